#!/usr/bin/env python3
"""The run command installs what building and running need and builds the programs it starts, and starts the
application only against its own stand-in backend; the test command installs everything, the tests' tools among them.
The scripts run in a copy of scripts/ with stand-ins for the package tools, CMake, CTest and the built programs, which
record what they were asked."""
import os
import pathlib
import re
import shutil
import socket
import stat
import subprocess
import tempfile
import unittest

ROOT = pathlib.Path(__file__).resolve().parents[2]
SCRIPTS = ROOT / "scripts"

# What only the tests and checks use, and a few of what running needs.
TEST_ONLY = {"wine", "wine64", "g++-mingw-w64-x86-64-posix", "libreoffice-calc-nogui", "xvfb", "xauth", "clang-format",
             "desktop-file-utils", "zip", "unzip", "ccache"}
RUNNING = {"qt6-qpa-plugins", "qml6-module-qtquick-controls", "fonts-inter", "libcpp-httplib-dev", "clang", "cmake"}

# The Debian packages of each QML module the application imports, with those of the modules it imports in turn
# (QtQml brings its models and worker script, a style of the controls their templates).
QTQML = {"qml6-module-qtqml", "qml6-module-qtqml-models", "qml6-module-qtqml-workerscript"}
CONTROLS = {"qml6-module-qtquick-controls", "qml6-module-qtquick-templates"}
QML_IMPORTS = {
    "QtQml": QTQML,
    "QtQuick": {"qml6-module-qtquick"} | QTQML,
    "QtQuick.Window": {"qml6-module-qtquick-window"},
    "QtQuick.Controls": CONTROLS,
    "QtQuick.Controls.Basic": CONTROLS,
    "QtQuick.Templates": {"qml6-module-qtquick-templates"},
    "QtQuick.Layouts": {"qml6-module-qtquick-layouts"},
    "QtQuick.Shapes": {"qml6-module-qtquick-shapes"},
    "Qt5Compat.GraphicalEffects": {"qml6-module-qt5compat-graphicaleffects"},
}
# The Debian development packages of each Qt module the application's CMake files find or link.
QT_MODULES = {
    **dict.fromkeys(("Core", "Gui", "Network", "Widgets", "Test", "DBus", "Concurrent"), {"qt6-base-dev"}),
    **dict.fromkeys(("Qml", "Quick", "QuickControls2"), {"qt6-declarative-dev"}),
    "Svg": {"qt6-svg-dev"},
    "Pdf": {"qt6-pdf-dev"},
    **dict.fromkeys(("QmlPrivate", "QuickPrivate"), {"qt6-declarative-private-dev", "qt6-base-private-dev"}),
}
# The application's own sources: what they import and link is what running needs (the tests' are the test set's).
APPLICATION = ("app", "core", "data", "ui", "features", "host")


def application_qml_imports():
    """The QML modules the application imports, in its QML files and in the QML its C++ builds, other than its own."""
    imports = set()
    for folder in APPLICATION:
        for path in (ROOT / folder).rglob("*"):
            if path.suffix not in (".qml", ".cpp") or not path.is_file():
                continue
            text = path.read_text(encoding="utf-8", errors="replace")
            pattern = r"^\s*import\s+([A-Za-z][\w.]*)" if path.suffix == ".qml" else r"(?:\"|\\n)import ([A-Za-z][\w.]*)"
            imports.update(name for name in re.findall(pattern, text, re.MULTILINE) if not name.startswith("Orvantis"))
    return imports


def application_qt_modules():
    """The Qt modules the application's CMake files find, or link by name (a private part)."""
    modules = set()
    for path in [ROOT / "CMakeLists.txt", *(path for folder in APPLICATION for path in (ROOT / folder).rglob("CMakeLists.txt"))]:
        text = path.read_text(encoding="utf-8")
        for components in re.findall(r"find_package\(Qt6[^)]*?COMPONENTS([^)]*)\)", text):
            modules.update(components.split())
        modules.update(re.findall(r"Qt6::(\w+)", text))
    return modules

STAND_INS = {
    # Nothing is installed yet; apt-get and sudo record, CMake records and leaves a build folder, CTest passes.
    "dpkg-query": "exit 0",
    "sudo": 'exec "$@"',
    "apt-get": 'echo "apt-get $*" >> "$RECORD"',
    "cmake": 'echo "cmake $*" >> "$RECORD"',
    "ctest": 'echo "ctest $*" >> "$RECORD"',
    "node": "exit 0",
    "npm": "exit 0",
}


def executable(path, body):
    path.write_text("#!/usr/bin/env bash\n" + body + "\n", encoding="utf-8")
    path.chmod(path.stat().st_mode | stat.S_IXUSR | stat.S_IXGRP | stat.S_IXOTH)


class Sandbox:
    def __init__(self, folder):
        self.root = pathlib.Path(folder) / "tree"
        shutil.copytree(SCRIPTS, self.root / "scripts")
        # The fonts are fetched already: the stamp that setup.sh looks for.
        stamp = re.search(r'^stamp="([^"]+)"', (SCRIPTS / "setup.sh").read_text(encoding="utf-8"), re.MULTILINE).group(1)
        fonts = self.root / "third_party" / "fonts"
        fonts.mkdir(parents=True)
        (fonts / ".done").write_text(stamp + "\n", encoding="utf-8")
        self.bin = pathlib.Path(folder) / "bin"
        self.bin.mkdir()
        for name, body in STAND_INS.items():
            executable(self.bin / name, body)
        self.build = pathlib.Path(folder) / "build"
        (self.build / "bin").mkdir(parents=True)
        (self.build / "build.ninja").write_text("", encoding="utf-8")
        # The build's API address names a port free now, which the stand-in backend is started on.
        with socket.socket() as probe:
            probe.bind(("127.0.0.1", 0))
            self.port = probe.getsockname()[1]
        (self.build / "CMakeCache.txt").write_text(f"ORVANTIS_API_BASE_URL:STRING=http://127.0.0.1:{self.port}/api/mobile\n", encoding="utf-8")
        # Like the real one, the backend names its address once it listens ("--port N" its arguments).
        self.backend("echo \"orvantis_backend $*\" >> \"$RECORD\"; echo \"stand-in backend on http://127.0.0.1:$2/api/mobile\"; exec sleep 60")
        executable(self.build / "bin" / "orvantis_glass", 'echo "orvantis_glass $*" >> "$RECORD"')
        self.record = pathlib.Path(folder) / "record"
        self.record.write_text("", encoding="utf-8")

    def backend(self, body):
        executable(self.build / "bin" / "orvantis_backend", body)

    def run(self, script, *args):
        environment = dict(os.environ, PATH=f"{self.bin}:{os.environ.get('PATH', '/usr/bin:/bin')}", RECORD=str(self.record),
                           ORVANTIS_BUILD_DIR=str(self.build))
        environment.pop("ORVANTIS_CMAKE_ARGS", None)
        done = subprocess.run(["bash", str(self.root / "scripts" / script), *args], env=environment, capture_output=True, text=True,
                              timeout=120)
        return done.returncode, self.record.read_text(encoding="utf-8").splitlines(), done.stdout + done.stderr

    @staticmethod
    def installed(lines):
        packages = set()
        for line in lines:
            if line.startswith("apt-get ") and " install " in line:
                packages.update(word for word in line.split()[1:] if not word.startswith("-") and word != "install")
        return packages


class SetupSetsTest(unittest.TestCase):
    def test_run_command_installs_the_running_set_and_builds_what_it_starts(self):
        with tempfile.TemporaryDirectory() as folder:
            sandbox = Sandbox(folder)
            code, lines, output = sandbox.run("run.sh", "--demo")
            self.assertEqual(code, 0, output)
            installed = Sandbox.installed(lines)
            self.assertLessEqual(RUNNING, installed, lines)
            self.assertFalse(installed & TEST_ONLY, sorted(installed & TEST_ONLY))
            builds = [line for line in lines if line.startswith("cmake --build")]
            self.assertEqual(len(builds), 1, lines)
            self.assertEqual(builds[0].split()[-3:], ["--target", "orvantis_glass", "orvantis_backend"])
            self.assertIn("orvantis_glass --demo", lines)
            # The stand-in keeps its request lines to itself unless ORVANTIS_LOG_REQUESTS=1.
            self.assertIn(f"orvantis_backend --port {sandbox.port} --quiet", lines)

    def test_run_set_holds_the_qt_modules_the_application_uses_and_no_other(self):
        with tempfile.TemporaryDirectory() as folder:
            code, lines, output = Sandbox(folder).run("setup.sh", "run")
            self.assertEqual(code, 0, output)
            installed = Sandbox.installed(lines)
        imports = application_qml_imports()
        self.assertFalse(imports - QML_IMPORTS.keys(), "QML modules imported that this test does not know the package of")
        wanted = set().union(*(QML_IMPORTS[name] for name in imports))
        self.assertEqual({name for name in installed if name.startswith("qml6-module-")}, wanted)
        modules = application_qt_modules()
        self.assertFalse(modules - QT_MODULES.keys(), "Qt modules found or linked that this test does not know the package of")
        wanted = set().union(*(QT_MODULES[name] for name in modules))
        self.assertEqual({name for name in installed if re.fullmatch(r"qt6-[\w-]+-dev", name)}, wanted)

    def test_run_command_stops_when_its_port_is_not_its_own(self):
        # Something else listens on the port, or the backend cannot listen (it ends at once, as the real one does).
        for case in ("port taken", "backend cannot listen"):
            with self.subTest(case), tempfile.TemporaryDirectory() as folder:
                sandbox = Sandbox(folder)
                with socket.socket() as other:
                    if case == "port taken":
                        other.bind(("127.0.0.1", sandbox.port))
                        other.listen()
                    else:
                        sandbox.backend('echo "orvantis_backend: cannot listen" >&2; exit 1')
                    code, lines, output = sandbox.run("run.sh")
                self.assertNotEqual(code, 0, output)
                self.assertIn(str(sandbox.port), output)
                self.assertFalse([line for line in lines if line.startswith("orvantis_glass")], lines)
                if case == "port taken":
                    # Found before anything is installed or built.
                    self.assertFalse([line for line in lines if line.startswith(("apt-get", "cmake"))], lines)

    def test_test_command_installs_everything_and_builds_everything(self):
        with tempfile.TemporaryDirectory() as folder:
            code, lines, output = Sandbox(folder).run("test.sh")
            self.assertEqual(code, 0, output)
            installed = Sandbox.installed(lines)
            self.assertLessEqual(RUNNING | TEST_ONLY, installed, lines)
            builds = [line for line in lines if line.startswith("cmake --build")]
            self.assertEqual(len(builds), 1, lines)
            self.assertNotIn("--target", builds[0])
            self.assertTrue(any(line.startswith("ctest ") for line in lines), lines)

    def test_setup_refuses_an_unknown_set(self):
        with tempfile.TemporaryDirectory() as folder:
            code, lines, output = Sandbox(folder).run("setup.sh", "tests")
            self.assertEqual(code, 2, output)
            self.assertEqual(lines, [])


if __name__ == "__main__":
    unittest.main()
