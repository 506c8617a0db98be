#!/usr/bin/env python3
"""symbols_in_order.py PROGRAM OUT FIRST_CALLS...: the functions of PROGRAM (its symbol table) that hold the addresses
of the FIRST_CALLS files, in their first order, one mangled name a line, into OUT."""
import bisect
import subprocess
import sys

program, out, traces = sys.argv[1], sys.argv[2], sys.argv[3:]
starts, names = [], []
for line in subprocess.run(["nm", "-n", "--defined-only", program], capture_output=True, text=True, check=True).stdout.splitlines():
    parts = line.split()
    if len(parts) == 3 and parts[1] in "tTwW":
        starts.append(int(parts[0], 16))
        names.append(parts[2])
seen, order = set(), []
for trace in traces:
    for line in open(trace):
        i = bisect.bisect_right(starts, int(line, 16)) - 1
        if i >= 0 and names[i] not in seen:
            seen.add(names[i])
            order.append(names[i])
with open(out, "w") as f:
    f.write("".join(name + "\n" for name in order))
print(f"{len(order)} functions")
