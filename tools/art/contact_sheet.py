#!/usr/bin/env python3
"""Draws pictures through the game's own renderer onto one PNG, to look at them as a player
would: contact_sheet.py GAME_BINARY OUT.png Folder/name [Folder/name ...] [--cols N --aspect W:H]."""

import argparse
import json
import os
import subprocess
import tempfile

import kit

REF_W, REF_H = 720, 1280
MARGIN = 8


def scene(names, cols, aspect):
    cell_w = (REF_W - MARGIN * (cols + 1)) / cols
    cell_h = cell_w * aspect
    widgets = []
    for i, name in enumerate(names):
        col, row = i % cols, i // cols
        x = MARGIN + col * (cell_w + MARGIN)
        y = MARGIN + row * (cell_h + MARGIN)
        widgets.append({"type": "Image", "name": f"p{i}", "picture": name, "pos": [round(x), round(y)],
                        "size": [round(cell_w), round(cell_h)]})
    return {"background": "#D9D4CA", "objects": [], "widgets": widgets}


def main():
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument("binary")
    ap.add_argument("out")
    ap.add_argument("names", nargs="+")
    ap.add_argument("--cols", type=int, default=4)
    ap.add_argument("--aspect", default="1:1", help="cell width:height")
    ap.add_argument("--scale", type=int, default=2)
    a = ap.parse_args()
    aw, ah = (float(v) for v in a.aspect.split(":"))
    with tempfile.TemporaryDirectory() as tmp:
        for entry in os.listdir(kit.CONTENT):
            os.symlink(os.path.join(kit.CONTENT, entry), os.path.join(tmp, entry))
        os.unlink(os.path.join(tmp, "scenes"))
        os.mkdir(os.path.join(tmp, "scenes"))
        with open(os.path.join(tmp, "scenes", "sheet.json"), "w") as f:
            json.dump(scene(a.names, a.cols, ah / aw), f)
        commands = [{"cmd": "screenshot", "path": os.path.abspath(a.out), "width": REF_W * a.scale,
                     "height": REF_H * a.scale}, {"cmd": "quit"}]
        feed = "".join(json.dumps(c) + "\n" for c in commands)
        done = subprocess.run([a.binary, "--content", tmp, "--scene", "scenes/sheet.json", "--drive",
                               "--profile", os.path.join(tmp, "profile")],
                              input=feed, capture_output=True, text=True, timeout=120)
        print(done.stdout.strip())
        if done.returncode != 0:
            print(done.stderr)


if __name__ == "__main__":
    main()
