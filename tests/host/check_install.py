#!/usr/bin/env python3
"""Installs the build into a temporary prefix and checks what a desktop needs of it.

check_install.py <cmake> <build folder> <desktop id>: the desktop entry share/applications/<id>.desktop passes
desktop-file-validate and names the installed program and icon; the icon is in the hicolor theme at each size, a PNG
of that size, the application's logo; the installed program starts from the prefix (offscreen) and quits half a second
after its first frame, once its splash has handed its pictures on (a sanitized build checks its leaks at exit).
"""
import configparser
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
from pathlib import Path

SOURCE = Path(__file__).resolve().parents[2]


def png_size(path):
    data = path.read_bytes()[:24]
    if data[:8] != b"\x89PNG\r\n\x1a\n" or data[12:16] != b"IHDR":
        return None
    return struct.unpack(">II", data[16:24])


def logo_faults(icon):
    """The icon of 256 pixels is the application's logo at its own size, on a tile with transparent corners."""
    sys.path.insert(0, str(SOURCE / "host" / "win"))
    import make_icon

    width, height, rows = make_icon.read_png(icon)
    _, _, logo = make_icon.read_png(SOURCE / "assets" / "orvantis_icon.png")
    faults = []
    if rows[0][3] != 0 or rows[-1][-1] != 0:
        faults.append(f"{icon}: its corners are not transparent")
    worst = max(abs(rows[y][i] - logo[y][i]) for y in range(height // 5, height - height // 5) for i in range(width // 5 * 4, (width - width // 5) * 4))
    if worst > 2:
        faults.append(f"{icon}: not the logo of assets/orvantis_icon.png (a channel {worst} apart)")
    return faults


def main():
    cmake, build, desktop_id = sys.argv[1:4]
    failures = []
    with tempfile.TemporaryDirectory(prefix="orvantis-install-") as tmp:
        prefix = Path(tmp) / "prefix"
        subprocess.run([cmake, "--install", build, "--prefix", str(prefix)], check=True, stdout=subprocess.DEVNULL)

        entry = prefix / "share" / "applications" / f"{desktop_id}.desktop"
        if not entry.is_file():
            failures.append(f"no desktop entry at {entry}")
        else:
            validate = shutil.which("desktop-file-validate")
            if not validate:
                failures.append("desktop-file-validate is not installed (scripts/setup.sh installs desktop-file-utils)")
            else:
                result = subprocess.run([validate, str(entry)], capture_output=True, text=True)
                if result.returncode != 0 or result.stdout.strip():
                    failures.append(f"desktop-file-validate: {result.stdout.strip()} {result.stderr.strip()}")
            parser = configparser.ConfigParser(interpolation=None)
            parser.optionxform = str
            parser.read(entry, encoding="utf-8")
            fields = parser["Desktop Entry"]
            program = fields.get("Exec", "").split()[0] if fields.get("Exec") else ""
            if not (prefix / "bin" / program).is_file() or not os.access(prefix / "bin" / program, os.X_OK):
                failures.append(f"Exec names {program!r}, which is not an installed program in bin/")
            if fields.get("Icon") != desktop_id:
                failures.append(f"Icon is {fields.get('Icon')!r}, not {desktop_id!r}")

        icons = sorted((prefix / "share" / "icons" / "hicolor").glob(f"*/apps/{desktop_id}.png"))
        sizes = set()
        for icon in icons:
            folder = re.fullmatch(r"(\d+)x(\d+)", icon.parent.parent.name)
            size = png_size(icon)
            if not folder or size != (int(folder.group(1)), int(folder.group(2))):
                failures.append(f"{icon}: a PNG of {size}, in {icon.parent.parent.name}")
            elif size:
                sizes.add(size[0])
        for wanted in (16, 32, 48, 64, 128, 256):
            if wanted not in sizes:
                failures.append(f"no {wanted}x{wanted} icon")
        largest = prefix / "share" / "icons" / "hicolor" / "256x256" / "apps" / f"{desktop_id}.png"
        if largest.is_file():
            failures += logo_faults(largest)

        # The program runs from the prefix alone: its library and QML modules are found there, not in the build.
        home = Path(tmp) / "home"
        home.mkdir()
        environment = dict(os.environ, HOME=str(home), XDG_CONFIG_HOME=str(home / ".config"), XDG_DATA_HOME=str(home / ".local/share"),
                           QT_QPA_PLATFORM="offscreen", QT_QUICK_BACKEND="software", ORVANTIS_QUIT_AFTER_MS="500")
        environment.pop("LD_LIBRARY_PATH", None)
        environment.pop("QML_IMPORT_PATH", None)
        environment.pop("QML2_IMPORT_PATH", None)
        try:
            run = subprocess.run([str(prefix / "bin" / "orvantis_glass")], env=environment, cwd=tmp, capture_output=True, text=True, timeout=120)
            if run.returncode != 0:
                failures.append(f"the installed program ended with {run.returncode}: {run.stderr.strip()[-2000:]}")
        except subprocess.TimeoutExpired:
            failures.append("the installed program did not quit after its first frame within 120 s")

    for failure in failures:
        print(f"FAIL: {failure}")
    if failures:
        return 1
    print("host install: ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
