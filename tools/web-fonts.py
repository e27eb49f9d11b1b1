#!/usr/bin/env python3
"""Cuts the installed faces down to the characters the game can show, for the browser build.

The characters are read from every text file under content/ and src/ at build time, so a
new text never shows a box. Writes the faces under the names the bundled font loader expects.
"""

import argparse
import pathlib
import subprocess
import tempfile

TEXT_SUFFIXES = {".csv", ".json", ".cpp", ".h", ".txt", ".md"}

# (file written, fontconfig pattern, whether only emoji code points go in)
FACES = [
    ("NotoSansCJKsc-Regular.otf", "Noto Sans CJK SC:lang=zh-cn", False),
    ("NotoSansCJKsc-Bold.otf", "Noto Sans CJK SC:lang=zh-cn:weight=bold", False),
    ("DejaVuSans.ttf", "DejaVu Sans", False),
    ("DejaVuSans-Bold.ttf", "DejaVu Sans:weight=bold", False),
    ("NotoColorEmoji.ttf", "Noto Color Emoji", True),
]


def used_code_points(folders):
    points = set(range(0x20, 0x7F))  # typed text, numbers and the overlay's Latin
    for folder in folders:
        for path in pathlib.Path(folder).rglob("*"):
            if path.suffix in TEXT_SUFFIXES and path.is_file():
                points.update(ord(c) for c in path.read_text(encoding="utf-8", errors="ignore"))
    points.update((0xFFFD, 0xFE0F, 0x2026))  # replacement sign, emoji selector, the ellipsis
    return {p for p in points if p >= 0x20}


def is_emoji_block(cp):
    return 0x1F000 <= cp <= 0x1FAFF or 0x2190 <= cp <= 0x2BFF or cp in (0xFE0F, 0x200D, 0x20E3)


def installed(pattern):
    out = subprocess.run(["fc-match", "-f", "%{file}\t%{index}", pattern], check=True,
                         capture_output=True, text=True).stdout
    file, index = out.split("\t")
    return file, int(index) & 0xFFFF


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("out_dir", type=pathlib.Path, help="where the cut faces go")
    parser.add_argument("sources", nargs="+", help="folders whose text files name the characters")
    args = parser.parse_args()
    out_dir = args.out_dir
    out_dir.mkdir(parents=True, exist_ok=True)
    points = used_code_points(args.sources)
    for name, pattern, emoji_only in FACES:
        file, index = installed(pattern)
        wanted = sorted(p for p in points if is_emoji_block(p)) if emoji_only else sorted(points)
        with tempfile.NamedTemporaryFile("w", suffix=".txt") as unicodes:
            unicodes.write(",".join(f"{p:X}" for p in wanted))
            unicodes.flush()
            # Layout tables stay out: the text is shaped without them, code point by code point.
            subprocess.run(["pyftsubset", file, f"--font-number={index}", f"--unicodes-file={unicodes.name}",
                            f"--output-file={out_dir / name}", "--layout-features=", "--no-hinting",
                            "--desubroutinize", "--name-IDs=*", "--notdef-outline"], check=True)
        print(f"web fonts: {name} from {pathlib.Path(file).name} ({len(wanted)} code points asked)")


if __name__ == "__main__":
    main()
