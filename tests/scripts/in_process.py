"""Runs one of the project's check scripts in this process, as its command line would: each run of a test's small
trees pays for the check's work only, not for a Python's start and the script's compiling."""
import contextlib
import importlib.machinery
import io
import pathlib
import sys
import types


def load(script: pathlib.Path):
    """The script as a module, its `main` not run."""
    loader = importlib.machinery.SourceFileLoader(script.stem, str(script))
    module = types.ModuleType(loader.name)
    module.__file__ = str(script)
    loader.exec_module(module)
    return module


def run(module, arguments, main_takes_argv=False):
    """The exit code and the standard output of the script's main() given the arguments."""
    out = io.StringIO()
    argv = sys.argv
    sys.argv = [module.__file__] + [str(argument) for argument in arguments]
    try:
        with contextlib.redirect_stdout(out):
            code = module.main(sys.argv) if main_takes_argv else module.main()
    finally:
        sys.argv = argv
    return code, out.getvalue()
