#!/usr/bin/env python3
"""Checks that pictures and the names content gives them agree: every picture a table, a scene
or the code names exists, and every picture under content/ is named by one of them.
Prints both lists and exits 1 when either is not empty."""

import argparse
import csv
import glob
import json
import os
import re
import sys

import kit

CONTENT = kit.CONTENT
ROOT = os.path.dirname(CONTENT)
PICTURE_FOLDERS = ["AppIcon", "AttriImage", "SiteImage", "EventIamge", "FortuneImage", "NpcImage", "AchiveIamge",
                   "CalendarImage"]
EVENT_IMAGE_COLUMNS = ("eventImage", "yesImage", "noImage")


def source(rel):
    with open(os.path.join(ROOT, rel), encoding="utf-8") as f:
        return f.read()


def fixed_names():
    names = {"AppIcon/rookie-designer", "AttriImage/Attr_default", "AttriImage/Icon_Up", "AttriImage/Icon_Down",
             "EventIamge/Event_default", "EventIamge/Events_Special", "FortuneImage/Fortune_default",
             "NpcImage/Npc_default", "AchiveIamge/Achive_default"}
    # The stat table's named rows and older names, and the other pictured keys of StatNames.
    table = source("src/data/StatTable.h")
    keys = dict(re.findall(r'inline constexpr std::string_view (\w+) = "(\w+)";', table))
    pictured = re.findall(r'\.key = stat::(\w+),\s*\.displayName = "[^"]', table)
    pictured += re.findall(r'\{stat::(\w+), stat::\w+\}', table)
    names |= {"AttriImage/Attr_" + keys[k] for k in pictured}
    names |= {"AttriImage/Attr_" + k for k in re.findall(r'\{"(\w+)", "', source("src/core/StatNames.cpp"))}
    names |= {"FortuneImage/" + k for k in re.findall(r'"(Fortune_\w+)"', source("src/buff/FortunePool.cpp"))}
    names |= {"NpcImage/" + k for k in re.findall(r'"(Npc_npc\d+)"', source("src/core/NPCManager.cpp"))}
    names |= {f"SiteImage/Site_{s}" for s in ("home", "office", "road", "restaurant", "mall", "park")}
    for month in range(1, 13):
        days = 29 if month == 2 else (30 if month in (4, 6, 9, 11) else 31)
        names |= {f"CalendarImage/{month}_{day}" for day in range(1, days + 1)}
    return names


def table_names():
    names = set()
    with open(os.path.join(CONTENT, "tables", "events.csv"), encoding="utf-8") as f:
        rows = list(csv.reader(f))
    header = rows[0]
    columns = [header.index(c) for c in EVENT_IMAGE_COLUMNS if c in header]
    for row in rows[1:]:
        for c in columns:
            if c < len(row) and row[c].strip():
                name = row[c].strip()
                # special results fall back to the portraits
                names.add(("NpcImage/" if name.startswith("Npc_") else "EventIamge/") + name)
    for endings in glob.glob(os.path.join(CONTENT, "tables", "ending*.csv")):
        with open(endings, encoding="utf-8") as f:
            for row in list(csv.reader(f))[1:]:
                if len(row) >= 5 and row[1].strip():
                    names.add("AchiveIamge/" + row[1].strip())
    return names


def scene_names():
    names = set()

    def walk(node):
        if isinstance(node, dict):
            for key, value in node.items():
                if isinstance(value, str) and ("picture" in key.lower() or "image" in key.lower()):
                    names.add(value)
                walk(value)
        elif isinstance(node, list):
            for value in node:
                walk(value)
    for scene in glob.glob(os.path.join(CONTENT, "scenes", "*.json")):
        with open(scene, encoding="utf-8") as f:
            walk(json.load(f))
    return names


def main():
    argparse.ArgumentParser(description=__doc__).parse_args()
    named = fixed_names() | table_names() | scene_names()
    present = set()
    for folder in PICTURE_FOLDERS:
        for file in glob.glob(os.path.join(CONTENT, folder, "*.svg")):
            present.add(folder + "/" + os.path.splitext(os.path.basename(file))[0])
    missing = sorted(n for n in named if n.split("/")[0] in PICTURE_FOLDERS and n not in present)
    unnamed = sorted(present - named)
    for n in missing:
        print("named but not drawn:", n)
    for n in unnamed:
        print("drawn but not named:", n)
    return 1 if missing or unnamed else 0


if __name__ == "__main__":
    sys.exit(main())
