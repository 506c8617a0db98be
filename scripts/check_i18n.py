#!/usr/bin/env python3
"""Fails when a French text of the interface has no English, Dutch or German entry.

Texts are the literal arguments of zvTr(u"...") in C++ and qsTr("...") in QML; the tables are
assets/i18n/<code>.json (French texts are the keys). With --merge FILE..., entries of fragment
files ({"French": {"en": ..., "nl": ..., "de": ...}}) are first merged into the tables.
"""
import json
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
CODES = ("en", "nl", "de")
SOURCE_DIRS = ("core", "data", "ui", "app", "features", "host")
CPP = re.compile(r'zvTr\(\s*(?:u"((?:[^"\\]|\\.)*)"_s|QStringLiteral\("((?:[^"\\]|\\.)*)"\))')
QML = re.compile(r'qsTr\(\s*(?:"((?:[^"\\]|\\.)*)"|\'((?:[^\'\\]|\\.)*)\')')


def unescape(text):
    return text.encode("utf-8").decode("unicode_escape").encode("latin-1").decode("utf-8") if "\\" in text else text


def texts():
    found = {}
    for folder in SOURCE_DIRS:
        base = ROOT / folder
        if not base.exists():
            continue
        for path in base.rglob("*"):
            if path.suffix in (".cpp", ".h"):
                pattern = CPP
            elif path.suffix == ".qml":
                pattern = QML
            else:
                continue
            for match in pattern.finditer(path.read_text(encoding="utf-8")):
                text = unescape(match.group(1) if match.group(1) is not None else match.group(2))
                found.setdefault(text, str(path.relative_to(ROOT)))
    return found


def load_tables():
    return {code: json.loads((ROOT / "assets" / "i18n" / f"{code}.json").read_text(encoding="utf-8")) for code in CODES}


def save_tables(tables):
    for code, table in tables.items():
        text = json.dumps(dict(sorted(table.items())), ensure_ascii=False, indent=2) + "\n"
        (ROOT / "assets" / "i18n" / f"{code}.json").write_text(text, encoding="utf-8")


def main(argv):
    tables = load_tables()
    if len(argv) > 1 and argv[1] == "--merge":
        for fragment in argv[2:]:
            for french, translations in json.loads(pathlib.Path(fragment).read_text(encoding="utf-8")).items():
                for code in CODES:
                    if translations.get(code):
                        tables[code][french] = translations[code]
        save_tables(tables)
    missing = []
    for text, where in sorted(texts().items()):
        for code in CODES:
            if not isinstance(tables[code].get(text), str) or not tables[code][text]:
                missing.append(f"{where}: {code}: {text!r}")
    if missing:
        print("i18n: texts without a translation:")
        print("\n".join("  " + line for line in missing))
        return 1
    print(f"i18n: {len(texts())} texts, all translated")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
