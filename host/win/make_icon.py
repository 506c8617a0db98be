#!/usr/bin/env python3
"""Writes the program's icon group: make_icon.py <out.ico> [<logo.png>]

Six 32-bit images of 256, 128, 64, 48, 32 and 16 pixels square, each the application's logo (the brand image
assets/orvantis_icon.png unless another is given) scaled to its size and clipped to a rounded tile, its corners
transparent. The Linux host's PNG icons are the same pictures (make_icon_png.py draws them through pixels()).
"""
import functools
import struct
import sys
import zlib
from pathlib import Path

SIZES = (256, 128, 64, 48, 32, 16)
LOGO = Path(__file__).resolve().parents[2] / "assets" / "orvantis_icon.png"


@functools.lru_cache(maxsize=None)
def read_png(path):
    """The image as (width, height, rows), each row bytes of RGBA; 8-bit RGB or RGBA, not interlaced."""
    data = Path(path).read_bytes()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path}: not a PNG")
    offset, header, compressed = 8, None, bytearray()
    while offset < len(data):
        (length,) = struct.unpack_from(">I", data, offset)
        kind = data[offset + 4:offset + 8]
        body = data[offset + 8:offset + 8 + length]
        offset += 12 + length
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            compressed += body
        elif kind == b"IEND":
            break
    if header is None:
        raise ValueError(f"{path}: no header")
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in (2, 6) or interlace:
        raise ValueError(f"{path}: only 8-bit RGB or RGBA images without interlacing are read")
    channels = 3 if colour == 2 else 4
    stride = width * channels
    raw = zlib.decompress(bytes(compressed))
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            if kind == 1:
                line[i] = (line[i] + left) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + up) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 0xFF
            elif kind == 4:
                corner = previous[i - channels] if i >= channels else 0
                estimate = left + up - corner
                pa, pb, pc = abs(estimate - left), abs(estimate - up), abs(estimate - corner)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 0xFF
        previous = line
        if channels == 3:
            rgba = bytearray(width * 4)
            rgba[0::4], rgba[1::4], rgba[2::4] = line[0::3], line[1::3], line[2::3]
            rgba[3::4] = b"\xff" * width
            line = rgba
        rows.append(bytes(line))
    return width, height, rows


def weights(source, target):
    """For each target pixel, the source pixels it covers and their shares (an area average)."""
    scale = source / target
    out = []
    for t in range(target):
        start, end = t * scale, (t + 1) * scale
        taps = []
        for s in range(int(start), min(source, int(end) + 1)):
            share = min(end, s + 1) - max(start, s)
            if share > 1e-9:
                taps.append((s, share / scale))
        out.append(taps)
    return out


def scaled(image, size):
    """The image scaled to size × size: rows of RGBA floats."""
    width, height, rows = image
    across, down = weights(width, size), weights(height, size)
    narrow = []
    for row in rows:
        line = []
        for taps in across:
            pixel = [0.0, 0.0, 0.0, 0.0]
            for s, share in taps:
                for c in range(4):
                    pixel[c] += row[s * 4 + c] * share
            line.append(pixel)
        narrow.append(line)
    out = []
    for taps in down:
        line = []
        for x in range(size):
            pixel = [0.0, 0.0, 0.0, 0.0]
            for s, share in taps:
                source = narrow[s][x]
                for c in range(4):
                    pixel[c] += source[c] * share
            line.append(pixel)
        out.append(line)
    return out


def tile_coverage(x, y, size):
    """How much of the pixel lies inside the rounded tile (its corners' radius a fifth of the size), 4 × 4 samples."""
    radius = size / 5
    inside = 0
    for sy in range(4):
        for sx in range(4):
            px, py = x + (sx + 0.5) / 4, y + (sy + 0.5) / 4
            cx = min(max(px, radius), size - radius)
            cy = min(max(py, radius), size - radius)
            inside += (px - cx) ** 2 + (py - cy) ** 2 <= radius * radius
    return inside / 16


def pixels(size, logo=LOGO):
    """The icon of the size as the icon group holds it: bottom-up rows of BGRA."""
    picture = scaled(read_png(logo), size)
    rows = []
    for y in range(size - 1, -1, -1):
        row = bytearray()
        for x in range(size):
            r, g, b, a = picture[y][x]
            alpha = round(a * tile_coverage(x, y, size))
            row += bytes((min(255, round(b)), min(255, round(g)), min(255, round(r)), alpha))
        rows.append(bytes(row))
    return b"".join(rows)


def image(size, logo=LOGO):
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    mask_row = ((size + 31) // 32) * 4
    return header + pixels(size, logo) + bytes(mask_row * size)


def main():
    logo = Path(sys.argv[2]) if len(sys.argv) > 2 else LOGO
    images = [image(size, logo) for size in SIZES]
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
