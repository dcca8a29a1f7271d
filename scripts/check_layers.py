#!/usr/bin/env python3
"""Checks that the source folders include one another in one direction only.

Every folder of src/ has a rank; a file may include its own folder and folders of a lower rank:

    engine < services < foundation < sdk < data < {audio, localization, analytics, notifications}
           < ads < gameplay < ui < tutorial < boot

Folders of one rank do not include one another. An include against the rank is printed as
    src/<file>:<line>: <folder>/ includes <other>/ (rank <a> may not include rank <b>)
A second check looks for loops: no two folders may reach each other through any chain of
includes (each loop is printed with the folders it holds). A folder that has no rank fails too,
so a new folder is given its place. The script exits with 1 on any finding.

    scripts/check_layers.py [source root]   (default: the project's src/)
"""
import pathlib
import re
import sys

# Lowest first; one inner list is one rank.
RANKS = [
    ["engine"],
    ["services"],
    ["foundation"],
    ["sdk"],
    ["data"],
    ["audio", "localization", "analytics", "notifications"],
    ["ads"],
    ["gameplay"],
    ["ui"],
    ["tutorial"],
    ["boot"],
]
RANK = {folder: i for i, names in enumerate(RANKS) for folder in names}

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"/]+)/')
SOURCES = (".h", ".hpp", ".cpp", ".cc", ".inl")


def includes(root):
    """(folder, other folder, "file:line") for every include of another folder of root."""
    for path in sorted(root.rglob("*")):
        if path.suffix not in SOURCES:
            continue
        folder = path.relative_to(root).parts[0]
        if folder == path.name:
            continue  # a file at the top (main.cpp) sits above every folder
        for number, line in enumerate(path.read_text(errors="replace").splitlines(), 1):
            m = INCLUDE.match(line)
            if not m or not (root / m.group(1)).is_dir() or m.group(1) == folder:
                continue
            yield folder, m.group(1), f"{path.relative_to(root.parent)}:{number}"


def rank_breaches(root, edges):
    unranked = sorted({p.name for p in root.iterdir() if p.is_dir()} - RANK.keys())
    for folder in unranked:
        yield f"src/{folder}/: the folder has no rank in scripts/check_layers.py"
    for folder, other, where in edges:
        if folder in RANK and other in RANK and RANK[other] >= RANK[folder]:
            yield (f"{where}: {folder}/ includes {other}/ "
                   f"(rank {RANK[folder]} may not include rank {RANK[other]})")


def loops(edges):
    """Sets of two or more folders that reach one another (strongly connected components)."""
    graph = {}
    for folder, other, _where in edges:
        graph.setdefault(folder, set()).add(other)
        graph.setdefault(other, set())
    index, low, stack, on_stack, found = {}, {}, [], set(), []

    def visit(v):
        index[v] = low[v] = len(index)
        stack.append(v)
        on_stack.add(v)
        for w in sorted(graph[v]):
            if w not in index:
                visit(w)
                low[v] = min(low[v], low[w])
            elif w in on_stack:
                low[v] = min(low[v], index[w])
        if low[v] == index[v]:
            component = []
            while True:
                w = stack.pop()
                on_stack.discard(w)
                component.append(w)
                if w == v:
                    break
            if len(component) > 1:
                found.append(sorted(component))

    for v in sorted(graph):
        if v not in index:
            visit(v)
    return found


def main():
    args = sys.argv[1:]
    root = pathlib.Path(args[0]) if args else pathlib.Path(__file__).resolve().parent.parent / "src"
    if not root.is_dir():
        print(f"check_layers: no source folder {root}")
        return 2
    root = root.resolve()
    edges = list(includes(root))
    failing = 0
    for line in rank_breaches(root, edges):
        failing += 1
        print(line)
    for component in loops(edges):
        failing += 1
        print("loop: " + ", ".join(f"{f}/" for f in component) + " reach one another through includes")
    if failing:
        print(f"check_layers: {failing} finding(s) against the layering")
        return 1
    print("check_layers: layering holds")
    return 0


if __name__ == "__main__":
    sys.exit(main())
