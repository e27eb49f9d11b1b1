#!/usr/bin/env python3
"""Writes every picture of the game as SVG under content/. Deterministic: the same code always
writes the same bytes, so the output is committed and the game never runs this."""

import argparse
import sys

import appicon
import calendar_pages
import fortunes
import icons
import medals
import portraits
import scenes
import sites


FAMILIES = [appicon, icons, sites, portraits, scenes, fortunes, calendar_pages, medals]


def main():
    argparse.ArgumentParser(description=__doc__).parse_args()
    count = 0
    for family in FAMILIES:
        count += len(family.build())
    print(f"art: {count} pictures written", file=sys.stderr)


if __name__ == "__main__":
    main()
