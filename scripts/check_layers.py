#!/usr/bin/env python3
"""Checks that the source folders include one another in one direction only.

Each folder of src/ has one rule: either the only folders it may include ("only") or the folders
it must not include ("not"). Every breach is printed on its own line as
    src/<file>:<line>: <folder>/ includes <other>/ (<rule>)
and the script exits with 1 when there is any.

    scripts/check_layers.py [source root]   (default: the project's src/)
"""
import pathlib
import re
import sys

GAME_ABOVE_SDK = {"data", "ads", "analytics", "audio", "localization", "notifications",
                  "tutorial", "ui", "gameplay", "boot"}

RULES = {
    "engine": ("only", {"engine"}),
    "services": ("only", {"engine", "services"}),
    "foundation": ("only", {"engine", "services", "foundation"}),
    "data": ("not", {"gameplay", "tutorial", "ui", "boot"}),
    "gameplay": ("not", {"ui", "boot"}),
    "ads": ("not", {"ui", "boot"}),
    "tutorial": ("not", {"boot"}),
    "ui": ("not", {"boot"}),
    "sdk": ("not", GAME_ABOVE_SDK),
}

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"/]+)/')


def breaches(root):
    for folder, (kind, names) in sorted(RULES.items()):
        base = root / folder
        if not base.is_dir():
            continue
        for path in sorted(base.rglob("*")):
            if path.suffix not in (".h", ".hpp", ".cpp", ".cc", ".inl"):
                continue
            for number, line in enumerate(path.read_text(errors="replace").splitlines(), 1):
                m = INCLUDE.match(line)
                if not m or not (root / m.group(1)).is_dir():
                    continue
                other = m.group(1)
                bad = other not in names if kind == "only" else other in names
                if bad:
                    rule = ("may include only " + ", ".join(f"{n}/" for n in sorted(names)) if kind == "only"
                            else "must not include " + ", ".join(f"{n}/" for n in sorted(names)))
                    yield folder, other, f"{path.relative_to(root.parent)}:{number}: {folder}/ includes {other}/ ({folder}/ {rule})"


def main():
    args = sys.argv[1:]
    root = pathlib.Path(args[0]) if args else pathlib.Path(__file__).resolve().parent.parent / "src"
    if not root.is_dir():
        print(f"check_layers: no source folder {root}")
        return 2
    failing = 0
    for _folder, _other, line in breaches(root.resolve()):
        failing += 1
        print(line)
    if failing:
        print(f"check_layers: {failing} include(s) against the layering")
        return 1
    print("check_layers: layering holds")
    return 0


if __name__ == "__main__":
    sys.exit(main())
