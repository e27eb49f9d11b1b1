#!/usr/bin/env python3
"""Fails on an #include that breaks the layer table of docs/architecture.md.

Every .h and .cpp below src/ belongs to the layer whose folder is the longest prefix of its
path (a row may name single files: the run controller's share a folder with the core). A file may include its own layer, the layers its row says it may use (and what those
may use in turn), and the third-party libraries named along the way; anything else is
reported with its place. Standard and system headers are always allowed. A panel of the
game screen (src/ui/panels) includes no other panel's header: panels meet through the
screen controller or notifications.

Usage: tools/check_layers.py [--root DIR]   (default: the checkout holding this script)
"""

import argparse
import pathlib
import re
import sys

# Third-party headers by the names the table uses for their libraries.
THIRD_PARTY = [
    (re.compile(r"SDL_ttf\.h$"), "SDL2_ttf"),
    (re.compile(r"SDL_image\.h$"), "SDL2_image"),
    (re.compile(r"SDL(_\w+)?\.h$"), "SDL2"),
    (re.compile(r"(imgui\w*\.h|backends/imgui\w*\.h)$"), "Dear ImGui"),
    (re.compile(r"fontconfig/"), "fontconfig"),
    (re.compile(r"sqlite3\.h$"), "SQLite"),
    (re.compile(r"nlohmann/"), "nlohmann/json"),
    (re.compile(r"fmt/"), "fmt"),
    (re.compile(r"n?curses(w)?\.h$"), "ncursesw"),
]
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
PANELS = "src/ui/panels/"


class Layer:
    def __init__(self, name, folders, uses):
        self.name = name
        self.folders = folders
        self.uses = uses  # names as written in the table


def read_table(doc):
    """The rows of the table under '## Layers', top (highest) layer first."""
    layers = []
    in_section = False
    for line in doc.read_text(encoding="utf-8").splitlines():
        if line.startswith("## "):
            in_section = line.strip() == "## Layers"
            continue
        if not in_section or not line.startswith("|"):
            continue
        cells = [c.strip() for c in line.strip().strip("|").split("|")]
        if len(cells) < 4 or cells[0] in ("layer", "") or set(cells[0]) <= set("-: "):
            continue
        folders = re.findall(r"`([^`]+)`", cells[1])
        uses = [u.strip() for u in cells[3].split(",") if u.strip()]
        layers.append(Layer(cells[0], [f.rstrip("/") for f in folders], uses))
    return layers


def allowed_sets(layers):
    """For each layer: the layers and the libraries it may reach."""
    names = [l.name for l in layers]
    direct = {}
    for i, layer in enumerate(layers):
        reach = set()
        for use in layer.uses:
            if use == "everything below":
                reach.update(names[i + 1:])
            else:
                reach.add(use)
        direct[layer.name] = reach
    closed = {}

    def close(name, seen=()):
        if name in closed:
            return closed[name]
        out = set(direct.get(name, ()))
        for used in list(out):
            if used in direct and used not in seen:
                out |= close(used, seen + (name,))
        closed[name] = out
        return out

    for name in names:
        close(name)
    return closed


def layer_of(path, layers):
    best, best_len = None, -1
    for layer in layers:
        for folder in layer.folders:
            if (path == folder or path.startswith(folder + "/")) and len(folder) > best_len:
                best, best_len = layer, len(folder)
    return best


def check(root):
    doc = root / "docs" / "architecture.md"
    layers = read_table(doc)
    if not layers:
        return [f"{doc}: no layer table under '## Layers'"], 0
    reach = allowed_sets(layers)
    problems = []
    files = sorted(p for p in (root / "src").rglob("*") if p.suffix in (".h", ".cpp"))
    for file in files:
        rel = file.relative_to(root).as_posix()
        own = layer_of(rel, layers)
        if own is None:
            problems.append(f"{rel}: in no layer of {doc.relative_to(root)}")
            continue
        for number, line in enumerate(file.read_text(encoding="utf-8", errors="replace").splitlines(), 1):
            m = INCLUDE.match(line)
            if not m:
                continue
            kind, name = m.groups()
            target = None
            if kind == '"':
                if rel.startswith(PANELS) and name.startswith("ui/panels/"):
                    if pathlib.PurePosixPath(name).stem != pathlib.PurePosixPath(rel).stem:
                        problems.append(f'{rel}:{number}: a panel may not include another panel\'s "{name}"')
                    continue
                for candidate in (root / "src" / name, file.parent / name):
                    if candidate.is_file():
                        target = layer_of(candidate.resolve().relative_to(root.resolve()).as_posix(), layers)
                        break
                if target is None or target is own or target.name in reach[own.name]:
                    continue
                problems.append(f'{rel}:{number}: {own.name} may not include "{name}" ({target.name})')
            else:
                library = next((lib for pattern, lib in THIRD_PARTY if pattern.search(name)), None)
                if library is None or library in reach[own.name]:
                    continue
                problems.append(f"{rel}:{number}: {own.name} may not include <{name}> ({library})")
    return problems, len(files)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", type=pathlib.Path, default=pathlib.Path(__file__).resolve().parent.parent)
    args = parser.parse_args()
    problems, count = check(args.root)
    for p in problems:
        print(f"layers: {p}", file=sys.stderr)
    if problems:
        print(f"layers: {len(problems)} include(s) break the table in docs/architecture.md", file=sys.stderr)
        return 1
    print(f"layers: {count} files follow the table")
    return 0


if __name__ == "__main__":
    sys.exit(main())
