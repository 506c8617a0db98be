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

C++ gets the same net: a string literal of a .cpp or .h that reads as a French text (an accented letter or a
French function word, and a word of three letters) is either the argument of zvTr, or has its entries in the
tables (code that keeps the French text and translates it where it is shown, as the tours and the status
tables do), or is marked as not shown by an "i18n-kept" comment, with the reason, at the end of its line or on
a line of its own above its statement (it covers the statement to its ";") (a server value matched, a character table, a file format's own word). Logging calls are left out.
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


# The French function words that mark a literal as a sentence of the interface.
FRENCH_WORD = re.compile(
    r"(?<![\w-])(le|la|les|des|du|de|une|un|est|et|ou|à|au|aux|en|pas|ne|aucun|aucune|votre|vos|pour|avec|sur|dans|par|ce|cette|ces)(?![\w-])"
    r"|(?<![\w-])[ldnLDN]'[a-zà-ÿ]",
    re.IGNORECASE,
)
FRENCH_LETTER = re.compile(r"[àâçéèêëîïôûùüÿœæÀÂÇÉÈÊËÎÏÔÛÙÜŸŒÆ]")
TEXT_WORD = re.compile(r"[A-Za-z\u00C0-\u017F]{3,}")
LOGGING = re.compile(r"\bq(C?Debug|C?Info|C?Warning|C?Critical|Fatal)\b")
TRANSLATED_BEFORE = re.compile(r"(zvTr\(\s*(QStringLiteral\(\s*)?|QT_TR_NOOP\(\s*|QT_TRANSLATE_NOOP\([^,]*,\s*)$")
KEPT_MARK = "i18n-kept"


def cpp_tokens(source):
    """The string literals (line, text, the code before it on its line) and the lines holding an i18n-kept comment."""
    literals, kept = [], set()
    i, line, n = 0, 1, len(source)
    line_start = 0
    while i < n:
        c = source[i]
        if c == "\n":
            line += 1
            line_start = i + 1
            i += 1
        elif source.startswith("//", i):
            end = source.find("\n", i)
            end = n if end < 0 else end
            if KEPT_MARK in source[i:end]:
                kept.add(line)
                if not source[line_start:i].strip():
                    # On a line of its own, the mark covers the statement below it, to its ";".
                    stop = source.find(";", end)
                    stop = n if stop < 0 else stop
                    kept.update(range(line, line + source.count("\n", i, stop) + 1))
            i = end
        elif source.startswith("/*", i):
            end = source.find("*/", i + 2)
            end = n if end < 0 else end + 2
            if KEPT_MARK in source[i:end]:
                kept.add(line)
            line += source.count("\n", i, end)
            i = end
        elif c == "'":
            # A character literal ('"' among them).
            j = i + 1
            while j < n and source[j] != "'" and source[j] != "\n":
                j += 2 if source[j] == "\\" else 1
            i = j + 1
        elif c == '"':
            before = source[line_start:i]
            if before.endswith("R") or before.endswith("u8R") or before.endswith("uR"):
                # A raw literal: R"delim( ... )delim".
                open_at = source.find("(", i)
                delim = source[i + 1:open_at]
                end = source.find(")" + delim + '"', open_at)
                end = n if end < 0 else end + len(delim) + 2
                line += source.count("\n", i, end)
                i = end
                continue
            j = i + 1
            while j < n and source[j] != '"' and source[j] != "\n":
                j += 2 if source[j] == "\\" else 1
            prefix = before[:-1] if before.endswith("u") else before[:-2] if before.endswith("u8") else before
            literals.append((line, source[i + 1:j], prefix))
            i = j + 1
        else:
            i += 1
    return literals, kept


def reads_as_french(text):
    if not TEXT_WORD.search(text):
        return False
    # A run of accented letters is a character table (for matching without accents), not a text.
    if re.fullmatch(r"[^\x00-\x7F]+", text):
        return False
    # A function word counts in a sentence only: one word alone ("AUX", a pattern) is a name or a code.
    return bool(FRENCH_LETTER.search(text) or (" " in text.strip() and FRENCH_WORD.search(text)))


def cpp_outside_tr(tables):
    """The C++ literals that read as French texts, outside zvTr and without their entries: (where, text)."""
    found = []
    for folder in SOURCE_DIRS:
        base = ROOT / folder
        if not base.exists():
            continue
        for path in sorted(base.rglob("*")):
            if path.suffix not in (".cpp", ".h"):
                continue
            parts = path.relative_to(ROOT).parts
            if "gallery" in parts or "demo" in parts:
                continue
            source = path.read_text(encoding="utf-8")
            lines = source.splitlines()
            literals, kept = cpp_tokens(source)
            for number, raw, before in literals:
                if number in kept:
                    continue
                if TRANSLATED_BEFORE.search(before) or LOGGING.search(lines[number - 1] if number <= len(lines) else ""):
                    continue
                try:
                    text = unescape(raw)
                except UnicodeError:
                    continue  # bytes, not a text
                if not reads_as_french(text) or text in KEPT_AS_IS:
                    continue
                if all(isinstance(tables[code].get(text), str) and tables[code][text] for code in CODES):
                    continue
                found.append((f"{path.relative_to(ROOT)}:{number}", text))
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
    untranslated_cpp = cpp_outside_tr(tables)
    if missing:
        print("i18n: texts without a translation:")
        print("\n".join("  " + line for line in missing))
    if untranslated:
        print("i18n: texts shown outside tr (wrap them in qsTr, or list them in KEPT_AS_IS):")
        print("\n".join(f"  {where}: {text!r}" for where, text in untranslated))
    if untranslated_cpp:
        print("i18n: French texts of C++ outside zvTr and without their entries (wrap them in zvTr, give them their")
        print("      entries where the code translates them when shown, or mark a text never shown with an i18n-kept comment):")
        print("\n".join(f"  {where}: {text!r}" for where, text in untranslated_cpp))
    if missing or untranslated or untranslated_cpp:
        return 1
    print(f"i18n: {len(texts())} texts, all translated")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
