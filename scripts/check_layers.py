#!/usr/bin/env python3
"""Fails when a file includes a header of a layer above its own.

The layers, lowest first: core (API client, session, languages, platform), data (records and
repositories), ui (the component kit), app (composition root, router, shell), features (the
areas). Each may include its own headers and those of the layers it stands on. The link of each
layer's check library catches a use of a symbol from above; this catches the header-only ones.

Inside an area of features/ (features/<area>/), no two of its sub-folders include each other both ways,
directly, folder to folder: what two folders both need sits in a folder below them. The area's own root
folder is left out of that rule: it holds both what the area's folders share and what gathers them (its
page table, its tours' handles). An include by a bare name counts for the sub-folder that holds the header,
since the area's QML module finds such a header in any of its folders.
"""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
# What each folder may include, besides itself.
ALLOWED = {
    "core": set(),
    "data": {"core"},
    "ui": {"core"},
    "app": {"core", "data", "ui"},
    "features": {"core", "data", "ui", "app"},
}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([a-z_]+)/')
# An include of a header of one area's sub-folder: the area and the sub-folder.
AREA_INCLUDE = re.compile(r'^\s*#\s*include\s+"features/([a-z_]+)/([a-z_]+)/')
# An include by a bare name, which an area's QML module finds in any of its folders.
BARE_INCLUDE = re.compile(r'^\s*#\s*include\s+"([A-Za-z0-9_.]+)"')


def bare_folder(area: str, here: pathlib.Path, name: str) -> str | None:
    """The sub-folder of the area a bare include names when it is not beside the file, else None."""
    if (here / name).exists():
        return None
    found = sorted(p for p in (ROOT / "features" / area).glob(f"*/{name}"))
    return found[0].parent.name if found else None


def folder_loops() -> list[str]:
    """The pairs of sub-folders of one area of features/ that include each other, with one include each way."""
    # (area, from, to) -> the first include that makes the edge
    edges: dict[tuple[str, str, str], str] = {}
    for path in sorted((ROOT / "features").rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        parts = path.relative_to(ROOT / "features").parts
        if len(parts) < 3:
            continue  # a file of an area's root folder
        area, folder = parts[0], parts[1]
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            match = AREA_INCLUDE.match(line)
            if match:
                target = match.group(2) if match.group(1) == area else None
            else:
                bare = BARE_INCLUDE.match(line)
                target = bare_folder(area, path.parent, bare.group(1)) if bare else None
            if target and target != folder:
                edges.setdefault((area, folder, target), f"{path.relative_to(ROOT)}:{number}")
    faults = []
    for (area, first, second), where in sorted(edges.items()):
        back = edges.get((area, second, first))
        if back and first < second:
            faults.append(f"{where}: features/{area}/{first}/ includes {second}/, and {back} includes it back")
    return faults


def main() -> int:
    layers = sys.argv[1:] or sorted(ALLOWED)
    faults = []
    for layer in layers:
        allowed = ALLOWED[layer] | {layer}
        for path in sorted((ROOT / layer).rglob("*")):
            if path.suffix not in (".h", ".cpp"):
                continue
            for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
                match = INCLUDE.match(line)
                if match and match.group(1) in ALLOWED and match.group(1) not in allowed:
                    faults.append(f"{path.relative_to(ROOT)}:{number}: {layer}/ includes {match.group(1)}/")
    loops = folder_loops() if "features" in layers else []
    for fault in faults + loops:
        print(fault)
    if faults or loops:
        if faults:
            print(f"check-layers: {len(faults)} include(s) of a layer above")
        if loops:
            print(f"check-layers: {len(loops)} pair(s) of an area's folders that include each other")
        return 1
    print("check-layers: ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
