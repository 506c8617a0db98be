#!/usr/bin/env python3
"""Writes the program's icon as PNG images of the sizes given, for the Linux host: make_icon_png.py <folder> <size>...

The pictures are the Windows host's (win/make_icon.py makes them from the application's logo): one for both. Each
image goes to <folder>/app_icon_<size>.png, 32-bit RGBA.
"""
import struct
import sys
import zlib
from pathlib import Path


def drawing():
    sys.path.insert(0, str(Path(__file__).resolve().parent / "win"))
    import make_icon

    return make_icon


def chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)


def png(pixels, size):
    # The drawing's rows are bottom-up and BGRA, as the icon group holds them; PNG's are top-down and RGBA.
    stride = size * 4
    rows = [bytearray(pixels[offset:offset + stride]) for offset in range(0, len(pixels), stride)]
    raw = bytearray()
    for row in reversed(rows):
        row[0::4], row[2::4] = row[2::4], row[0::4]
        raw += b"\x00" + row  # filter: none
    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)  # 8 bits a channel, RGBA
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b"")


def main():
    folder = Path(sys.argv[1])
    folder.mkdir(parents=True, exist_ok=True)
    icon = drawing()
    for size in (int(arg) for arg in sys.argv[2:]):
        (folder / f"app_icon_{size}.png").write_bytes(png(icon.pixels(size), size))


if __name__ == "__main__":
    main()
