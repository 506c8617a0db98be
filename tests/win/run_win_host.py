#!/usr/bin/env python3
"""Builds the Windows form of the host (host/win) with mingw-w64 and runs it under wine.

usage: run_win_host.py <source-dir> <build-dir>

The program runs on a private X server, in a wine prefix of its own made for the run in the
temporary folder and removed after it (a prefix is some 700 MB: kept out of the build folder), against the
stand-in engine, which records what the host asked of it; a recording dwmapi.dll shows the
title-bar decision; glass_window_checks.exe checks the window and text helpers directly. Ends with 77 (skipped) only when wine is not installed.
"""
import os
import pathlib
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import time

SKIPPED = 77
RUN_TIMEOUT = 30
THEME_KEY = r"HKCU\Software\Microsoft\Windows\CurrentVersion\Themes\Personalize"
DESKTOP_KEY = r"HKCU\Control Panel\Desktop"
X11_KEY = r"HKCU\Software\Wine\X11 Driver"
PLUGINS = [
    "plugin file-dialogs registrar=FileDialogsPlugin",
    "plugin secure-storage registrar=SecureStoragePlugin",
    "plugin desktop-notifications registrar=DesktopNotificationsPlugin",
    "plugin pdf-render registrar=PdfRenderPlugin",
    "plugin url-launcher registrar=UrlLauncherPlugin",
]


def find_wine():
    for candidate in (shutil.which("wine64"), "/usr/lib/wine/wine64", shutil.which("wine")):
        if candidate and os.access(candidate, os.X_OK):
            return candidate
    return None


def hex_utf8(text):
    return text.encode("utf-8").hex()


class Case:
    """One start of the program: its settings, how it is started, what must hold afterwards."""

    def __init__(self, name, dpi, light_theme, arguments=(), actions="close", fail="", launch_raw=False, exit_code=0, expect=(), absent=()):
        self.name, self.dpi, self.light_theme = name, dpi, light_theme
        self.arguments, self.actions, self.fail, self.launch_raw = list(arguments), actions, fail, launch_raw
        self.exit_code, self.expect, self.absent = exit_code, list(expect), list(absent)


def started_lines(arguments, window, dwm):
    """What every normal start records, in this order."""
    lines = []
    if dwm is not None:
        lines.append("dwm-attribute 20 %d" % dwm)
    lines += ["project assets=data\\engine_assets icu=data\\icudtl.dat app=data\\app.so entrypoint=", "arguments %d" % len(arguments)]
    lines += ["argument " + a for a in arguments]
    lines += ["engine-started"] + PLUGINS + ["next-frame-callback", "force-redraw", "frame visible-before=0", "shown visible=1 show-command=1"]
    lines.append("window %d %d %d %d" % window)
    return lines


CASES = [
    Case("arguments with spaces and non-ASCII text, 144 DPI, dark title bar", 144, 0,
         arguments=["two words", "Liège – 中文 €", ""],
         expect=started_lines([hex_utf8("two words"), hex_utf8("Liège – 中文 €"), ""], (15, 15, 1920, 1080), 1) + ["view-controller-destroyed"]),
    Case("no arguments, 96 DPI, light title bar, messages to the running window", 96, 1,
         actions="fontchange,hook,resize,dpichanged,close",
         expect=started_lines([], (10, 10, 1280, 720), 0)
         + ["fonts-reloaded", "hook-result 42", "resized client 0 0 {cw} {ch} view-size {cw} {ch}", "dpichanged window 100 50 1000 800", "view-controller-destroyed"]),
    Case("168 DPI truncated, theme value missing", 168, None,
         expect=started_lines([], (17, 17, 2240, 1260), None) + ["view-controller-destroyed"], absent=["dwm-attribute"]),
    Case("an unpaired surrogate keeps its place as an empty argument, 120 DPI", 120, 1, launch_raw=True,
         arguments=["before", "\\uD800", "after"],
         expect=started_lines([hex_utf8("before"), "", hex_utf8("after")], (12, 12, 1600, 900), 0) + ["view-controller-destroyed"]),
    Case("the view cannot be created: exit code 1, never shown", 96, 1, fail="view", exit_code=1,
         expect=["engine-started", "view-controller-destroyed"], absent=["plugin ", "frame", "shown"]),
    Case("the engine cannot be created: exit code 1, never shown", 96, 1, fail="engine", exit_code=1,
         expect=["view-controller-destroyed"], absent=["engine-started", "plugin ", "frame", "shown"]),
]


def check_case(case, code, lines):
    faults = []
    if code != case.exit_code:
        faults.append("exit code %s, expected %d" % (code, case.exit_code))
    # The resize check compares the child with the client area, whatever the frame's size.
    client = next((line.split() for line in lines if line.startswith("resized client")), None)
    position = 0
    for wanted in case.expect:
        if client and "{cw}" in wanted:
            wanted = wanted.format(cw=client[4], ch=client[5])
        try:
            position = lines.index(wanted, position) + 1
        except ValueError:
            faults.append("missing, or out of order: %r" % wanted)
    for unwanted in case.absent:
        faults += ["unexpected: %r" % line for line in lines if line.startswith(unwanted)]
    if case.exit_code == 0 and lines and lines[-1] != "view-controller-destroyed":
        faults.append("the engine did not go last: %r" % lines[-1])
    return faults


def check_resources(program):
    """The version block, the manifest and the icon group embedded in the program."""
    data = program.read_bytes()
    faults = []
    fixed = data.find(struct.pack("<II", 0xFEEF04BD, 0x00010000))
    if fixed < 0 or struct.unpack_from("<IIII", data, fixed + 8) != (0x00010002, 0x00030006, 0x00010002, 0x00030006):
        faults.append("the fixed version is not 1.2.3.6")
    for key, value in (("FileVersion", "1.2.3+6"), ("ProductVersion", "1.2.3+6"), ("ProductName", "orvantis_glass"), ("FileDescription", "orvantis_glass"),
                       ("InternalName", "orvantis_glass"), ("OriginalFilename", "orvantis_glass.exe")):
        if not re.search(re.escape(key.encode("utf-16-le")) + b"(\x00\x00)+" + re.escape(value.encode("utf-16-le")) + b"\x00\x00", data):
            faults.append("version entry %s is not %r" % (key, value))
    if "040904e4".encode("utf-16-le") not in data or struct.pack("<HH", 0x0409, 1252) not in data:
        faults.append("no translation entry 0x0409 / 1252")
    for text in (b"PerMonitorV2", b'level="asInvoker" uiAccess="false"', b"{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}", b"{35138b9a-5d96-4fbd-8e2d-a2440225f93a}"):
        if text not in data:
            faults.append("the manifest lacks %r" % text.decode())
    # The icon group: six 32-bit images of 256 (written 0), 128, 64, 48, 32 and 16 pixels.
    group = b"\x00\x00\x01\x00\x06\x00" + b"".join(bytes((size % 256, size % 256)) + b"\x00\x00\x01\x00\x20\x00...." + b".." for size in (256, 128, 64, 48, 32, 16))
    if not re.search(group, data, re.DOTALL):
        faults.append("no icon group of six 32-bit images of 256 to 16 pixels")
    return faults


def run(command, env, timeout=RUN_TIMEOUT, check=True):
    # Output to a file, not a pipe: wine's background processes inherit it and would hold a pipe
    # open for seconds after the program ended.
    with tempfile.TemporaryFile() as output:
        result = subprocess.run(command, env=env, timeout=timeout, stdout=output, stderr=subprocess.STDOUT)
        if check and result.returncode != 0:
            output.seek(0)
            raise RuntimeError("%s failed (%d):\n%s" % (" ".join(map(str, command)), result.returncode, output.read().decode(errors="replace")))
    return result


def reg(wine, env, *arguments):
    """One change to the prefix's registry, checked. Wine's tools now and then fail to start on a
    busy machine (the kernel32 load failure above); a change that silently did not happen would leave
    the last case's value in place, so a failure gets one more try and then stops the run."""
    try:
        run([wine, "reg"] + list(arguments), env)
    except RuntimeError as failure:
        print("wine reg failed once, trying again:\n%s" % failure)
        run([wine, "reg"] + list(arguments), env)


def start_x_server(env):
    xvfb = shutil.which("Xvfb")
    if not xvfb:
        raise RuntimeError("Xvfb is not installed (scripts/setup.sh installs it)")
    read_end, write_end = os.pipe()
    server = subprocess.Popen([xvfb, "-displayfd", str(write_end), "-screen", "0", "3200x2000x24", "-nolisten", "tcp"],
                              pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as pipe:
        display = pipe.readline().strip()
    if not display:
        server.kill()
        raise RuntimeError("Xvfb did not start")
    env["DISPLAY"] = ":" + display
    return server


def main():
    source, build = pathlib.Path(sys.argv[1]).resolve(), pathlib.Path(sys.argv[2]).resolve()
    wine = find_wine()
    if wine is None:
        print("SKIP: wine64 is not installed (scripts/setup.sh installs it); the Windows host was not run")
        return SKIPPED
    started = time.monotonic()
    win_build = build / "win"
    env = dict(os.environ)
    for name in ("GLASS_STAND_IN_LOG", "GLASS_STAND_IN_ACTIONS", "GLASS_STAND_IN_FAIL"):
        env.pop(name, None)

    # Each program's sources in one unit: every file of the host parses <windows.h> and the standard
    # headers, which is most of what the cross compiler spends (35 s of CPU one file a unit, 24 s so).
    if not (win_build / "build.ninja").exists():
        run(["cmake", "-S", source / "host/win", "-B", win_build, "-G", "Ninja", "-DCMAKE_BUILD_TYPE=Release", "-DGLASS_BUILD_CHECKS=ON",
             "-DCMAKE_UNITY_BUILD=ON", "-DCMAKE_UNITY_BUILD_BATCH_SIZE=0",
             "-DCMAKE_TOOLCHAIN_FILE=%s" % (source / "cmake/mingw-w64-x86_64.cmake")], env, timeout=120)
    run(["cmake", "--build", win_build, "-j2"], env, timeout=300)
    print("built the Windows host in %.1f s" % (time.monotonic() - started))
    faults = ["resources: " + fault for fault in check_resources(win_build / "bin" / "orvantis_glass.exe")]
    print("%s: version block, manifest and icon group" % ("ok" if not faults else "FAIL"))

    # No prompts to fetch wine's .NET and HTML engines, no desktop menu entries.
    prefix_dir = tempfile.TemporaryDirectory(prefix="orvantis-wine-")
    prefix = pathlib.Path(prefix_dir.name) / "prefix"
    env.update(WINEPREFIX=str(prefix), WINEDEBUG="-all", WINEDLLOVERRIDES="dwmapi=n,b;winemenubuilder.exe=d;mscoree=d;mshtml=d", LANG="C.UTF-8", LC_ALL="C.UTF-8")
    wineserver = shutil.which("wineserver") or "/usr/lib/wine/wineserver"
    server = start_x_server(env)
    try:
        if not (prefix / "system.reg").exists():
            # Wine's first start on a busy machine now and then fails to load its own kernel32.dll
            # ("could not load kernel32.dll, status c0000135") and leaves a half-made prefix: that
            # is wine's set-up, not the host under test, so a fresh prefix gets a second try.
            try:
                run([wine, "wineboot", "-i"], env, timeout=120)
            except RuntimeError as failure:
                print("wineboot failed once, trying a fresh prefix:\n%s" % failure)
                subprocess.run([wineserver, "-k"], env=env, timeout=30)
                subprocess.run([wineserver, "-w"], env=env, timeout=30)
                shutil.rmtree(prefix, ignore_errors=True)
                run([wine, "wineboot", "-i"], env, timeout=120)
            print("created the wine prefix in %.1f s" % (time.monotonic() - started))
        # Without a window manager on the X server, a managed window waits a second for each
        # unmapping; unmanaged windows need no window manager.
        reg(wine, env, "add", X11_KEY, "/v", "Managed", "/t", "REG_SZ", "/d", "N", "/f")
        log = win_build / "stand_in.log"
        for case in CASES:
            case_started = time.monotonic()
            reg(wine, env, "add", DESKTOP_KEY, "/v", "LogPixels", "/t", "REG_DWORD", "/d", str(case.dpi), "/f")
            # A missing value is made by writing it and deleting it, so that the delete, too, must succeed.
            reg(wine, env, "add", THEME_KEY, "/v", "AppsUseLightTheme", "/t", "REG_DWORD", "/d", str(case.light_theme or 0), "/f")
            if case.light_theme is None:
                reg(wine, env, "delete", THEME_KEY, "/v", "AppsUseLightTheme", "/f")
            log.unlink(missing_ok=True)
            case_env = dict(env, GLASS_STAND_IN_LOG="Z:" + str(log).replace("/", "\\"), GLASS_STAND_IN_ACTIONS=case.actions, GLASS_STAND_IN_FAIL=case.fail)
            program = win_build / "bin" / "orvantis_glass.exe"
            if case.launch_raw:
                command = [wine, win_build / "bin" / "glass_launch.exe", "Z:" + str(program).replace("/", "\\")] + case.arguments
            else:
                command = [wine, program] + case.arguments
            try:
                code = run(command, case_env, check=False).returncode
            except subprocess.TimeoutExpired:
                code = "none: still running after %d s" % RUN_TIMEOUT
            lines = log.read_text(encoding="utf-8").splitlines() if log.exists() else []
            case_faults = check_case(case, code, lines)
            print("%s: %s (%.1f s)" % ("ok" if not case_faults else "FAIL", case.name, time.monotonic() - case_started))
            if case_faults:
                faults += ["%s: %s" % (case.name, fault) for fault in case_faults]
                print("  recorded:\n    " + "\n    ".join(lines))
        # The window and text checks that run without the program.
        with tempfile.TemporaryFile() as output:
            checks = subprocess.run([wine, win_build / "bin" / "glass_window_checks.exe"], env=env, timeout=RUN_TIMEOUT, stdout=output, stderr=subprocess.STDOUT)
            output.seek(0)
            report = output.read().decode(errors="replace")
        print("%s: window and text checks" % ("ok" if checks.returncode == 0 else "FAIL"))
        if checks.returncode != 0:
            faults += ["window and text checks: " + line for line in report.splitlines() if line.startswith("FAIL")] or ["window and text checks: exit code %d" % checks.returncode]
    finally:
        subprocess.run([wineserver, "-k"], env=env, timeout=30)
        subprocess.run([wineserver, "-w"], env=env, timeout=30)
        server.terminate()
        server.wait(timeout=10)
        prefix_dir.cleanup()
    for fault in faults:
        print(fault)
    print("%d fault(s), %.1f s in all" % (len(faults), time.monotonic() - started))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
