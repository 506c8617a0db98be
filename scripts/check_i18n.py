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

Three nets for what a table does not show:
- a backend value shown raw: a visible-text property of QML bound to a model's field whose name says it holds a
  code (`row.status`, `modelData.type.toUpperCase()`…) rather than to the label a table gives it; the few such fields
  that hold names are listed in RAW_KEPT, with why;
- a text in the wrong language: a French source text that holds an English word (ENGLISH_WORD: "Progress",
  "invoicing"…), and an entry of the en, nl or de table left equal to its French text where that text reads as
  French; words the same in both languages are listed in SAME_IN, with the language;
- a number written by hand in QML: toFixed() or toLocaleString() without the application's formatter, and a "%"
  joined to a bare value or to Math.round(…) in a visible text; figures go through Ops (Ops.number, Ops.money,
  Ops.integer) or a state's formatter, which write the locale's decimal comma.
A net for plurals: a French plural ending joined to a text, as a placeholder ("client{s}") or chosen by a count
(`count >= 2 ? u"s"_s : QString()`), reads "2 Kundes" in German; the singular and the plural are texts of their own.
And one net for the overlays' texts: the kit translates the French texts of a confirmation, a modal or a sheet as it
draws them (so that an open dialog follows a switch of language), and fills their {placeholders} with the options'
textValues. A text field of those options (title, subtitle, message, confirmLabel, cancelLabel) given, in C++ of
features/ or app/, a text already translated (zvTr, I18n::tr, tr, qsTr) or built with its values (+, .arg, .replace)
would stay in the language it opened in: it gets the French template, and its values go in textValues. The literal
texts given to those fields need their entries in the tables whatever they read like, as the texts of tr do.
"""
import json
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
CODES = ("en", "nl", "de")
SOURCE_DIRS = ("core", "data", "ui", "app", "features", "host")
CPP = re.compile(r'zvTr\(\s*(?:u"((?:[^"\\]|\\.)*)"_s|QStringLiteral\("((?:[^"\\]|\\.)*)"\))')
# zvTrCount(count, u"one"_s, u"many"_s, …): both forms are texts of the tables.
CPP_COUNT = re.compile(r'zvTrCount\([^;]*?,\s*u"((?:[^"\\]|\\.)*)"_s\s*,\s*u"((?:[^"\\]|\\.)*)"_s')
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


# A model's field bound as it stands to a visible text: the fields named for codes of the backend.
RAW_FIELD = re.compile(
    r"\b(text|label|title|subtitle|caption|placeholder|tooltip|description|hint)\s*:\s*"
    r"((?:[A-Za-z_]\w*\.)*(?:modelData|row|model)\.(?:[A-Za-z_]\w*\.)*"
    r"(status|type|kind|category|releaseType|release_type|frequency|resource|role|priority|level|state|mode|scope|method|source|unit|channel|provider|plan|visibility|direction))"
    r"(\.toUpperCase\(\)|\.toLowerCase\(\))?\s*(?:;|$|\})"
)
# Fields of those names that hold names, the same in every language (a file's name and the field, or the field alone).
RAW_KEPT = {
    "method": "HTTP method names (GET, POST, PUT, DELETE)",
    "PeppolDetailDrawer.qml:state": "the network's own state label of a duplicate (state_label), sent as it is shown",
}


def raw_fields():
    """The QML visible texts bound to a backend code as it stands: (where, expression)."""
    found = []
    for path in qml_files():
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            for match in RAW_FIELD.finditer(line):
                field = match.group(3)
                if field in RAW_KEPT or f"{path.name}:{field}" in RAW_KEPT:
                    continue
                found.append((f"{path.relative_to(ROOT)}:{number}", match.group(2) + (match.group(4) or "")))
    return found


# English words that are not French: a French source text holding one was left in English.
ENGLISH_WORD = re.compile(
    r"(?<![\w-])(the|and|with|your|progress|feature|features|improvement|improvements|minor|major|patch|hotfix|search|settings|"
    r"loading|invoicing|banking|reports|save|delete|edit|cancel|error|failed|upload|download|week|month|year|today|yes|new|"
    r"show|hide|remove|open|close|send|sent|paid|unpaid|pending|overdue|draft|amount|invoice|invoices|customer|customers|"
    r"supplier|suppliers|account|password|back|next|previous|submit|update|updated|created|view|details|help|unknown|none)(?![\w-])",
    re.IGNORECASE,
)
# French source texts that hold English words on purpose, with why.
ENGLISH_KEPT = {
    "Liste · ex: invoices, quotes, orders": "samples of the backend's list names, typed as they are",
}
PLACEHOLDER = re.compile(r"\{[A-Za-z_][A-Za-z0-9_]*\}")
# French endings that mark a word of one piece as French ("Provisionnelle", "Professionnel").
FRENCH_ENDING = re.compile(r"[a-zà-ÿ](?:elle|elles|nnel|nnels|euse|euses|eux|aire|aires|ique|iques|oire|oires)\b", re.IGNORECASE)
# Entries rightly equal to their French text in one language, with the language.
SAME_IN = {
    "nl": {"Privé"},
}


def english_in_french(sources):
    """The French source texts (of tr, and QML literals shown) that hold an English word: (where, text)."""
    found = []
    for text, where in sorted(sources.items()):
        plain = PLACEHOLDER.sub("", text.split("|")[0])
        if text in ENGLISH_KEPT or text in KEPT_AS_IS or reads_as_french(plain) or not ENGLISH_WORD.search(plain):
            continue
        found.append((where, text))
    return found


def french_left(tables):
    """The entries of the other tables left equal to a French text: (code, text)."""
    found = []
    for code in CODES:
        for french, text in sorted(tables[code].items()):
            if text != french or french in KEPT_AS_IS or french in SAME_IN.get(code, ()) or "@" in french:
                continue
            if reads_as_french(french) or FRENCH_ENDING.search(french):
                found.append((code, french))
    return found


# A figure written by hand: toFixed, toLocaleString without the application's locale, or "%" joined to a bare value
# or to a rounding (a value whose name ends in Text or Label is a text a formatter wrote).
BY_HAND = re.compile(r"\.toFixed\(|\.toLocaleString\(\s*\)")
PERCENT_AFTER = re.compile(r"(Math\.(?:round|floor|ceil)\((?:[^()]|\([^()]*\))*\)|[\w.\]]+)\s*\+\s*(?:\"\s?%\"|'\s?%')")
PERCENT_BEFORE = re.compile(r"(?:\"%\s?\"|'%\s?')\s*\+\s*(Math\.(?:round|floor|ceil)\(|[\w.]+(?![\w.(]))")
VISIBLE_BINDING = re.compile(r"\b(text|label|title|subtitle|caption|placeholder|tooltip|value|hint)\s*:")
FORMATTED = re.compile(r"(Text|Label)$")


def percent_by_hand(code):
    for match in list(PERCENT_AFTER.finditer(code)) + list(PERCENT_BEFORE.finditer(code)):
        operand = match.group(1)
        if operand.startswith("Math.") or not FORMATTED.search(operand.rstrip("]").split(".")[-1]):
            return True
    return False


def numbers_by_hand():
    """The QML lines that write a figure by hand: (where, line)."""
    found = []
    for path in qml_files():
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            code = line.split("//")[0]
            if BY_HAND.search(code) or (VISIBLE_BINDING.search(code) and percent_by_hand(code)):
                found.append((f"{path.relative_to(ROOT)}:{number}", code.strip()))
    return found


def qml_files():
    for folder in SOURCE_DIRS:
        base = ROOT / folder
        if not base.exists():
            continue
        for path in sorted(base.rglob("*.qml")):
            parts = path.relative_to(ROOT).parts
            if "gallery" in parts or "demo" in parts:
                continue
            yield path


def shown_literals():
    """The QML literals bound to a visible text, with where: {text: where}."""
    found = {}
    for path in qml_files():
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            for match in VISIBLE.finditer(line):
                found.setdefault(unescape(match.group(2)), f"{path.relative_to(ROOT)}:{number}")
    return found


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
    "features/documents/shared/documents_common.cpp",
    "features/documents/shared/document_status.cpp",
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


# What the scanners below stop at: the code between is taken whole.
CPP_STOP = re.compile(r"[\n/'\"]")
CODE_STOP = re.compile(r"[/'\"]")


def cpp_tokens(source):
    """The string literals (line, text, the code before it on its line) and the lines holding an i18n-kept comment."""
    literals, kept = [], set()
    i, line, n = 0, 1, len(source)
    line_start = 0
    while i < n:
        stop = CPP_STOP.search(source, i)
        if stop is None:
            break
        i = stop.start()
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
    for path in cpp_files(SOURCE_DIRS):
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


def cpp_files(folders):
    """The C++ files of the folders, the component gallery and the demo data left out."""
    for folder in folders:
        base = ROOT / folder
        if not base.exists():
            continue
        for path in sorted(base.rglob("*")):
            parts = path.relative_to(ROOT).parts
            if path.suffix in (".cpp", ".h") and "gallery" not in parts and "demo" not in parts:
                yield path


# The overlays' options whose texts the kit translates when it draws them, and their text fields.
OVERLAY_OPTIONS = re.compile(r"\b(?:ZvConfirmOptions|ZvModalOptions|ZvBottomSheetOptions|ZvPanelOptions)\s+([A-Za-z_]\w*)\s*[;={(]")
OVERLAY_TEXT = re.compile(r"\b([A-Za-z_]\w*)\.(title|subtitle|message|confirmLabel|cancelLabel)\s*=(?!=)")
# A text translated already, or built with values, outside a literal.
BUILT_TEXT = re.compile(r"\b(?:zvTr|I18n::tr|tr|qsTr)\s*\(|\+|\.arg\(|\.replace\(")
OVERLAY_DIRS = ("features", "app")


def code_only(source):
    """The source with its comments and the insides of its literals blanked (lines kept)."""
    out, i, n = [], 0, len(source)
    while i < n:
        stop = CODE_STOP.search(source, i)
        if stop is None:
            out.append(source[i:])
            break
        out.append(source[i:stop.start()])
        i = stop.start()
        if source.startswith("//", i):
            end = source.find("\n", i)
            end = n if end < 0 else end
            out.append(" " * (end - i))
            i = end
        elif source.startswith("/*", i):
            end = source.find("*/", i + 2)
            end = n if end < 0 else end + 2
            out.append(re.sub(r"[^\n]", " ", source[i:end]))
            i = end
        elif source[i] in "\"'":
            quote, j = source[i], i + 1
            while j < n and source[j] != quote and source[j] != "\n":
                j += 2 if source[j] == "\\" else 1
            out.append(quote + " " * (j - i - 1) + quote)
            i = j + 1
        else:
            out.append(source[i])
            i += 1
    return "".join(out)


def overlay_texts_built():
    """The overlay option texts given a translated or composed text in C++: (where, field)."""
    found = []
    for folder in OVERLAY_DIRS:
        base = ROOT / folder
        if not base.exists():
            continue
        for path in sorted(base.rglob("*")):
            name = str(path.relative_to(ROOT))
            if path.suffix not in (".cpp", ".h"):
                continue
            code = code_only(path.read_text(encoding="utf-8"))
            options = set(OVERLAY_OPTIONS.findall(code))
            if not options:
                continue
            for match in OVERLAY_TEXT.finditer(code):
                if match.group(1) not in options:
                    continue
                end = code.find(";", match.end())
                value = code[match.end():len(code) if end < 0 else end]
                if BUILT_TEXT.search(value):
                    found.append((f"{name}:{code.count(chr(10), 0, match.start()) + 1}", f"{match.group(1)}.{match.group(2)}"))
    return found


OPTION_LITERAL = re.compile(r'\bu"((?:[^"\\]|\\.)*)"(?:_s)?|QStringLiteral\(\s*"((?:[^"\\]|\\.)*)"\s*\)')


def overlay_literals():
    """The literal texts given to the overlays' text fields in C++, which the kit translates as it draws them: {text: where}.

    They need their entries whatever they read like: a title of two plain words ("Tout importer") holds no accent and
    no function word, so the net of French-looking literals lets it through."""
    found = {}
    for path in cpp_files(OVERLAY_DIRS):
        source = path.read_text(encoding="utf-8")
        options = set(OVERLAY_OPTIONS.findall(code_only(source)))
        for match in OVERLAY_TEXT.finditer(source) if options else ():
            if match.group(1) not in options:
                continue
            end = source.find(";", match.end())
            for literal in OPTION_LITERAL.finditer(source[match.end():len(source) if end < 0 else end]):
                text = unescape(literal.group(1) if literal.group(1) is not None else literal.group(2))
                # Placeholders alone ("{name}", "{month} {year}") hold no word to translate.
                if WORD.search(PLACEHOLDER.sub("", text)):
                    found.setdefault(text, f"{path.relative_to(ROOT)}:{source.count(chr(10), 0, match.start()) + 1}")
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
            if pattern is CPP:
                for match in CPP_COUNT.finditer(path.read_text(encoding="utf-8")):
                    for form in match.groups():
                        found.setdefault(unescape(form), str(path.relative_to(ROOT)))
    return found


# A French plural ending joined to a text: a placeholder that holds an ending ("client{s}", "réseau{x}"), or a
# literal ending chosen by a count (count >= 2 ? u"s"_s : QString()). The tables write each form whole (zvTrCount).
SUFFIX_PLACEHOLDER = re.compile(r"\w\{(s|x|es)\}")
SUFFIX_CHOSEN = re.compile(r'\?\s*(?:u"(?:s|x|es)"(?:_s)?|"(?:s|x|es)")\s*:|\?[^?;:]*:\s*(?:u"(?:s|x|es)"(?:_s)?|"(?:s|x|es)")')


def suffixes_joined():
    """The texts that take a French plural ending, and the code that joins one: (where, what)."""
    found = [(where, text) for text, where in sorted(texts().items()) if SUFFIX_PLACEHOLDER.search(text)]
    for folder in SOURCE_DIRS:
        base = ROOT / folder
        if not base.exists():
            continue
        for path in sorted(base.rglob("*")):
            if path.suffix not in (".cpp", ".h", ".qml"):
                continue
            for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
                if SUFFIX_CHOSEN.search(line.split("//")[0]):
                    found.append((f"{path.relative_to(ROOT)}:{number}", line.strip()))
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
    for text, where in sorted({**overlay_literals(), **table_labels(), **texts()}.items()):
        for code in CODES:
            if not isinstance(tables[code].get(text), str) or not tables[code][text]:
                missing.append(f"{where}: {code}: {text!r}")
    untranslated = shown_outside_tr(tables)
    untranslated_cpp = cpp_outside_tr(tables)
    raw = raw_fields()
    english = english_in_french({**shown_literals(), **texts()})
    left = french_left(tables)
    by_hand = numbers_by_hand()
    overlays = overlay_texts_built()
    suffixes = suffixes_joined()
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
    if raw:
        print("i18n: backend codes shown as they stand (show the label of a table, or list a field that holds names in RAW_KEPT):")
        print("\n".join(f"  {where}: {text}" for where, text in raw))
    if english:
        print("i18n: English words in French texts (write the French text, or list a sample in ENGLISH_KEPT):")
        print("\n".join(f"  {where}: {text!r}" for where, text in english))
    if left:
        print("i18n: French texts left as the translation (translate them, or list a word the same in that language in SAME_IN):")
        print("\n".join(f"  {code}: {text!r}" for code, text in left))
    if by_hand:
        print("i18n: numbers written by hand (format them with Ops.number, Ops.money, Ops.integer or the state's formatter):")
        print("\n".join(f"  {where}: {text}" for where, text in by_hand))
    if overlays:
        print("i18n: overlay texts translated or built before the kit draws them (give the French template, its values in textValues):")
        print("\n".join(f"  {where}: {field}" for where, field in overlays))
    if suffixes:
        print("i18n: French plural endings joined to a text (give the singular and the plural as texts of their own, zvTrCount):")
        print("\n".join(f"  {where}: {text}" for where, text in suffixes))
    if missing or untranslated or untranslated_cpp or raw or english or left or by_hand or overlays or suffixes:
        return 1
    print(f"i18n: {len(texts())} texts, all translated")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
