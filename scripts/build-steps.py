#!/usr/bin/env python3
"""Splits a ninja build's step time (.ninja_log) by kind of step: automoc, unity units, precompiled
headers, QML tooling, resources, links, other compiles and the rest.

    python3 scripts/build-steps.py BUILD_DIR
"""
import re
import sys
from pathlib import Path

KINDS = [
    ("automoc", re.compile(r"_autogen/(timestamp|mocs_compilation\.cpp)$|_autogen\.dir|autogen/include")),
    ("precompiled headers", re.compile(r"cmake_pch\.hxx\.pch$")),
    ("unity units", re.compile(r"/Unity/unity_\d+_cxx\.cxx\.o$")),
    ("moc units", re.compile(r"mocs_compilation\.cpp\.o$")),
    ("QML tooling", re.compile(r"qmlcache|qmltyperegistrations|\.qmltypes$|_qmllint|qml_loader_file_list|qmldir$|\.qrc\.cpp$|_qml\.cpp\.o$|cachegen|qmlcache_loader")),
    ("resources", re.compile(r"qrc_.*\.cpp(\.o)?$|\.rcc/")),
    ("links", re.compile(r"(\.so(\.\d+)*|\.a|/bin/[^/.]+|tests/[a-z_]+_tests)$")),
    ("other compiles", re.compile(r"\.o$")),
]


def main():
    log = Path(sys.argv[1]) / ".ninja_log"
    # Each line: start end mtime output hash (ms); a step with several outputs is listed once per output.
    steps = {}
    for line in log.read_text().splitlines()[1:]:
        start, end, _mtime, output, command_hash = line.split("\t")
        steps.setdefault((command_hash, start), (int(end) - int(start), []))[1].append(output)
    totals = {}
    for duration, outputs in steps.values():
        kind = next((name for name, pattern in KINDS if any(pattern.search(o) for o in outputs)), "other")
        count, seconds = totals.get(kind, (0, 0.0))
        totals[kind] = (count + 1, seconds + duration / 1000)
    whole = sum(seconds for _count, seconds in totals.values())
    print(f"{'kind':22} {'steps':>6} {'step time s':>12} {'share':>6}")
    for kind, (count, seconds) in sorted(totals.items(), key=lambda item: -item[1][1]):
        print(f"{kind:22} {count:6} {seconds:12.1f} {100 * seconds / whole:5.1f}%")
    print(f"{'all':22} {sum(c for c, _s in totals.values()):6} {whole:12.1f}")


if __name__ == "__main__":
    main()
