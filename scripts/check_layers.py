#!/usr/bin/env python3
"""Fails when a file includes a header of a layer above its own.

The layers, lowest first: core (API client, session, languages, platform), data (records and
repositories), ui (the component kit), app (composition root, router, shell), features (the
areas). Each may include its own headers and those of the layers it stands on. The link of each
layer's check library catches a use of a symbol from above; this catches the header-only ones.

Inside an area of features/ (features/<area>/), no two of its folders include each other both ways, directly,
folder to folder: what two folders both need sits in a folder below them (the documents' and the customers' shared/).
The area's root folder counts as one of its folders, so it is either what gathers the area (its page table, its
tours, their handles: it includes its sub-folders, none includes it back) or what they all stand on, never both. A
folder is the first one under the area: features/customers/shared/party_form/ counts as shared/. An include by a
bare name counts for the folder that holds the header, since the area's QML module finds such a header in any of
its folders; a header beside the including file is that file's own folder.

Arguments: the layers to check (all by default); `--root DIR` first checks another tree (the check's own test).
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
# An include of a header of one area: the area and the header's path inside it.
AREA_INCLUDE = re.compile(r'^\s*#\s*include\s+"features/([a-z_]+)/([^"]+)"')
# An include by a bare name, which an area's QML module finds in any of its folders.
BARE_INCLUDE = re.compile(r'^\s*#\s*include\s+"([A-Za-z0-9_.]+)"')


# The name of an area's root folder in the folder rule and its messages.
AREA_ROOT = "."


def area_folder(rel: pathlib.PurePath) -> str:
    """The folder of the area a path inside it belongs to: its first folder, or the root's."""
    return rel.parts[0] if len(rel.parts) > 1 else AREA_ROOT


def bare_folder(area: str, here: pathlib.Path, name: str) -> str | None:
    """The folder of the area a bare include names when it is not beside the file, else None."""
    if (here / name).exists():
        return None
    found = sorted((ROOT / "features" / area).rglob(name))
    return area_folder(found[0].relative_to(ROOT / "features" / area)) if found else None


def folder_name(folder: str) -> str:
    return "its root folder" if folder == AREA_ROOT else f"{folder}/"


def folder_loops() -> list[str]:
    """The pairs of folders of one area of features/, its root among them, that include each other, with one include
    each way."""
    # (area, from, to) -> the first include that makes the edge
    edges: dict[tuple[str, str, str], str] = {}
    for path in sorted((ROOT / "features").rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        parts = path.relative_to(ROOT / "features").parts
        if len(parts) < 2:
            continue  # a file of features/ itself, in no area
        area, folder = parts[0], area_folder(pathlib.PurePath(*parts[1:]))
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            match = AREA_INCLUDE.match(line)
            if match:
                target = area_folder(pathlib.PurePath(match.group(2))) if match.group(1) == area else None
            else:
                bare = BARE_INCLUDE.match(line)
                target = bare_folder(area, path.parent, bare.group(1)) if bare else None
            if target and target != folder:
                edges.setdefault((area, folder, target), f"{path.relative_to(ROOT)}:{number}")
    faults = []
    for (area, first, second), where in sorted(edges.items()):
        back = edges.get((area, second, first))
        if back and first < second:
            faults.append(
                f"{where}: features/{area}/: {folder_name(first)} includes {folder_name(second)}, and {back} includes it back"
            )
    return faults


def main() -> int:
    global ROOT
    args = sys.argv[1:]
    if args[:1] == ["--root"]:
        ROOT, args = pathlib.Path(args[1]).resolve(), args[2:]
    layers = args or sorted(ALLOWED)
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
