#!/usr/bin/env python3
"""Fails when a French text of the interface has no English, Dutch or German entry.

Texts are the literal arguments of zvTr(u"...") in C++ and qsTr("...") in QML (qsTr("...", "context") as
"...|context", for a word that needs two translations); the tables are
assets/i18n/<code>.json (French texts are the keys). With --merge FILE..., entries of fragment
files ({"French": {"en": ..., "nl": ..., "de": ...}}) are first merged into the tables.

It also fails on words shown outside tr in QML: a literal bound to `text:` (drawn as it stands), and a
literal bound to another visible-text property of a kit component (`label:`, `title:`, `placeholder:`…,
which the kit looks up at display) that the tables do not hold. Names, codes and samples that stay as
they are in every language are listed in KEPT_AS_IS. The component gallery and the demo data are left out.
"""
import json
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
CODES = ("en", "nl", "de")
SOURCE_DIRS = ("core", "data", "ui", "app", "features", "host")
CPP = re.compile(r'zvTr\(\s*(?:u"((?:[^"\\]|\\.)*)"_s|QStringLiteral\("((?:[^"\\]|\\.)*)"\))')
QML = re.compile(r'qsTr\(\s*(?:"((?:[^"\\]|\\.)*)"|\'((?:[^\'\\]|\\.)*)\')(?:\s*,\s*"([^"]*)")?')


# The visible-text properties whose literals the QML scan reads.
VISIBLE = re.compile(
    r'\b(text|label|title|subtitle|placeholder|placeholderText|caption|linkLabel|helperText|emptyText|tooltip|message|description|hint)'
    r'\s*:\s*"((?:[^"\\]|\\.)*)"'
)
WORD = re.compile(r"[A-Za-z\u00C0-\u00FF]{2,}")
# A colour ("#RGB" to "#AARRGGBB") is not a text.
COLOUR = re.compile(r"^#[0-9A-Fa-f]{3,8}$")
# Shown the same in every language: product and brand names, codes, formats and sample values, and the
# "NEW" badge kept untranslated on purpose.
KEPT_AS_IS = {
    # the slips table's headers read the same in every language
    "MOIS", "BRUT", "NET",
    "Orvantis", "Peppol", "Peppol · ", "PCMN ", "Bank Sync", "WinAuditor Connect", "Brisquel", "SMS", "NEW",
    "fa-", "REF-001", "EAN / UPC", "HH:mm", "pc", "GEBABEBB", "https://", "https://www.exemple.be", "contact@exemple.be",
    "BE0123456789", "BE 0123.456.789", "OCR", "Paris",
}


def shown_outside_tr(tables):
    """The QML literals shown untranslated: (where, text)."""
    found = []
    for folder in SOURCE_DIRS:
        base = ROOT / folder
        if not base.exists():
            continue
        for path in base.rglob("*.qml"):
            parts = path.relative_to(ROOT).parts
            if "gallery" in parts or "demo" in parts:
                continue
            for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
                for match in VISIBLE.finditer(line):
                    text = unescape(match.group(2))
                    if not WORD.search(text) or text in KEPT_AS_IS or text.lstrip().startswith("<") or COLOUR.match(text):
                        continue
                    if match.group(1) == "text" or text not in tables["en"]:
                        found.append((f"{path.relative_to(ROOT)}:{number}", text))
    return found


# The tables of status and type labels, by key ({ u"created"_s, u"Créé"_s }, a label begins with a capital): each
# label is shown through tr, so each needs its entries even where the code looks it up by a variable.
LABEL_TABLES = (
    "features/documents/documents_common.cpp",
    "features/documents/document_status.cpp",
)
LABEL_PAIR = re.compile(r'\{\s*u"([a-z][a-z0-9_]*)"(?:_s)?\s*,\s*u"([A-Z\u00C0-\u00DD][^"]*)"(?:_s)?')


def table_labels():
    found = {}
    for name in LABEL_TABLES:
        path = ROOT / name
        if not path.exists():
            continue
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            for match in LABEL_PAIR.finditer(line):
                found.setdefault(unescape(match.group(2)), f"{name}:{number}")
    return found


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
                # qsTr(text, context): the tables hold it as "text|context".
                if pattern is QML and match.group(3):
                    text = f"{text}|{match.group(3)}"
                found.setdefault(text, str(path.relative_to(ROOT)))
    return found


def load_tables():
    return {code: json.loads((ROOT / "assets" / "i18n" / f"{code}.json").read_text(encoding="utf-8")) for code in CODES}


def save_tables(tables):
    for code, table in tables.items():
        text = json.dumps(dict(sorted(table.items())), ensure_ascii=False, indent=2) + "\n"
        (ROOT / "assets" / "i18n" / f"{code}.json").write_text(text, encoding="utf-8")


def main(argv):
    global ROOT
    if len(argv) > 2 and argv[1] == "--root":
        # A tree of its own (the check's test): its sources and its assets/i18n tables.
        ROOT = pathlib.Path(argv[2]).resolve()
        argv = [argv[0]] + argv[3:]
    tables = load_tables()
    if len(argv) > 1 and argv[1] == "--merge":
        for fragment in argv[2:]:
            for french, translations in json.loads(pathlib.Path(fragment).read_text(encoding="utf-8")).items():
                for code in CODES:
                    if translations.get(code):
                        tables[code][french] = translations[code]
        save_tables(tables)
    missing = []
    for text, where in sorted({**table_labels(), **texts()}.items()):
        for code in CODES:
            if not isinstance(tables[code].get(text), str) or not tables[code][text]:
                missing.append(f"{where}: {code}: {text!r}")
    untranslated = shown_outside_tr(tables)
    if missing:
        print("i18n: texts without a translation:")
        print("\n".join("  " + line for line in missing))
    if untranslated:
        print("i18n: texts shown outside tr (wrap them in qsTr, or list them in KEPT_AS_IS):")
        print("\n".join(f"  {where}: {text!r}" for where, text in untranslated))
    if missing or untranslated:
        return 1
    print(f"i18n: {len(texts())} texts, all translated")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
