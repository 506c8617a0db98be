#!/usr/bin/env python3
"""Fails when a file includes a header of a layer above its own.

The layers, lowest first: core (API client, session, languages, platform), data (records and
repositories), ui (the component kit), app (composition root, router, shell), features (the
areas). Each may include its own headers and those of the layers it stands on. The link of each
layer's check library catches a use of a symbol from above; this catches the header-only ones.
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
    for fault in faults:
        print(fault)
    if faults:
        print(f"check-layers: {len(faults)} include(s) of a layer above")
        return 1
    print("check-layers: ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
