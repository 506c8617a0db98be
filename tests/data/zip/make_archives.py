"""Writes archives with Python's zipfile into the folder given as the first argument, and beside
them, under expected/, every member's bytes, so a reader test can compare what it reads."""
import io
import os
import sys
import zipfile

out = sys.argv[1]
os.makedirs(os.path.join(out, "expected"), exist_ok=True)

text = "".join(f"ligne {i % 97};Société n°{i};€ {i * 1.5}\n" for i in range(20000)).encode("utf-8")
noise = bytes((i * 7919 + (i >> 3) * 31) % 251 for i in range(100000))
members = {
    "xl/worksheets/sheet1.xml": text,
    "bruit.bin": noise,
    "vide.txt": b"",
    "dossier/été.txt": "déjà vu".encode("utf-8"),
}
for name, data in members.items():
    path = os.path.join(out, "expected", name.replace("/", "_"))
    with open(path, "wb") as f:
        f.write(data)


def write(path, compression, level=None):
    with zipfile.ZipFile(path, "w", compression=compression, compresslevel=level) as z:
        for name, data in members.items():
            z.writestr(name, data)


write(os.path.join(out, "stored.zip"), zipfile.ZIP_STORED)
write(os.path.join(out, "deflated.zip"), zipfile.ZIP_DEFLATED, 9)
write(os.path.join(out, "deflated-fast.zip"), zipfile.ZIP_DEFLATED, 1)

# ZIP64: with the limits lowered, every size, offset and the end of the central directory go
# through the ZIP64 extra fields and records, as they would for archives past 4 GiB.
saved = (zipfile.ZIP64_LIMIT, zipfile.ZIP_FILECOUNT_LIMIT)
zipfile.ZIP64_LIMIT, zipfile.ZIP_FILECOUNT_LIMIT = 1, 1
try:
    with zipfile.ZipFile(os.path.join(out, "zip64.zip"), "w", compression=zipfile.ZIP_DEFLATED) as z:
        for name, data in members.items():
            with z.open(name, "w", force_zip64=True) as f:
                f.write(data)
finally:
    zipfile.ZIP64_LIMIT, zipfile.ZIP_FILECOUNT_LIMIT = saved


# Streamed to an output that cannot seek: sizes and CRCs come after the data (data descriptors).
class Unseekable(io.RawIOBase):
    def __init__(self):
        self.buffer = bytearray()

    def writable(self):
        return True

    def write(self, b):
        self.buffer += b
        return len(b)


stream = Unseekable()
with zipfile.ZipFile(stream, "w", compression=zipfile.ZIP_DEFLATED) as z:
    for name, data in members.items():
        with z.open(name, "w") as f:
            f.write(data)
with open(os.path.join(out, "streamed.zip"), "wb") as f:
    f.write(stream.buffer)
