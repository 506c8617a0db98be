#!/usr/bin/env python3
"""Writes the program's icon group: six 32-bit images of 256, 128, 64, 48, 32 and 16 pixels square.

The image is a plain rounded tile in the brand's blue with a lighter bar across it, drawn here so
that the build needs no binary asset.
"""
import struct
import sys

SIZES = (256, 128, 64, 48, 32, 16)


def pixels(size):
    rows = []
    radius = size / 5
    for y in range(size - 1, -1, -1):  # bottom-up rows
        row = bytearray()
        for x in range(size):
            cx = min(max(x + 0.5, radius), size - radius)
            cy = min(max(y + 0.5, radius), size - radius)
            inside = (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2 <= radius * radius
            if not inside:
                row += b"\x00\x00\x00\x00"
            elif size * 0.42 <= y < size * 0.58 and size * 0.2 <= x < size * 0.8:
                row += bytes((0xFA, 0xE8, 0xDB, 0xFF))  # BGRA
            else:
                row += bytes((0xD9, 0x6B, 0x1F, 0xFF))
        rows.append(bytes(row))
    return b"".join(rows)


def image(size):
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    mask_row = ((size + 31) // 32) * 4
    return header + pixels(size) + bytes(mask_row * size)


def main():
    images = [image(size) for size in SIZES]
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for size, data in zip(SIZES, images):
        out += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    out += b"".join(images)
    with open(sys.argv[1], "wb") as f:
        f.write(out)


if __name__ == "__main__":
    main()
