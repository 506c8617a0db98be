#!/usr/bin/env python3
"""Fails when a feature area's code goes around the page foundation or reaches into another area, or a QML file
takes a Qt class's name.

Four rules over features/:
- requests: no API request of a feature's own: no request method called on the API client (`client().get(...)`,
  `repositories()->client.post(...)`), no API client of its own, and no literal backend path ("/...") handed to a
  request method; a page asks its area's repository, which names the paths (data/repositories);
- uses: no global of the composition root or the kit (AppServices::instance(), ZvToasts::instance(),
  ZvOverlays::instance(), ZvI18n::instance()), no repositories holder, no session setter, none of the
  ops helpers that navigate, open addresses or report failures, and no desktop file dialog of its own
  (ZvSaveDialog, ZvOpenDialog): a page reaches them through its context;
  a view binds the global context to its state (`context: AppServices.pageContext`) and uses none of its
  members itself (`AppServices.pageContext.go(...)`): it goes through its state or the context the state holds;
- states: a QML-visible class named ...State or ...Controller derives from PageState (through any number of
  bases, templates included);
- load shape: no state declares again what the page state base gives every page (`loading`, an error text under
  any of its names, `hasError`) nor what the list base gives every list (`page`, `perPage`, `pageSize`), no
  code tests a 401 by hand in any form (`statusCode() == 401`, `!= 401`, `.unauthorized()`), which the page's report
  ends, and no write reads its answer's refusal by hand (`!ack.success`), which `act` does; the exceptions are named
  below with why;
- includes: an area includes another area's headers only where they are the shared pieces named below, and the
  graph of areas that include one another has no cycle;
- QML imports: no area's QML imports the QML module of a closed area (the URI its CMakeLists gives), whose pieces
  for the others live in the kit or in app/;
- first loads: no view starts its state's load or what its route asks (a call of `start`, `begin`, `load…`,
  `reload…`, `refresh…`, `search…`, `create…` or `open…` on an id or a typed property of a page state kind) from
  `Component.onCompleted`, `Qt.callLater` or a 0 ms `Timer`: the state starts it in its contextReady(), at the end of
  its first load, or on a property the page binds. An animation's `start()` is no load;
- swallowed failures: no empty `catch` (nothing in it but comments): a read beside the page's load is
  `PageState::read`, whose failure leaves what it feeds not read ("—", the card's error), never a default; a `try`
  that only rethrows a failure in hand to tell its kinds apart swallows nothing; the others are named below with why
  their failure changes nothing shown;
- presses: no bare TapHandler and no bare MouseArea that acts (a click, press, release, double click or long press
  handled): a press is the kit's ZvHover, which the keyboard reaches; the pointer's own gestures are named with why.

And two over features/, ui/ and app/:
- QML names: no QML file is named like a Qt class ("Q" and a capital, QLabel.qml), which reads as Qt's own type;
- lists: every list view is the kit's ZvListView, not a bare ListView, whose built-in highlight (drawn by no list)
  it moves and sizes toward the current row, frame after frame, for seconds after the rows come.

`--graph` prints the include graph of the areas instead; `--root DIR` checks another tree.
"""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
FEATURES = ROOT / "features"
APP = ROOT / "app"
UI = ROOT / "ui"


def use_root(root: pathlib.Path):
    """Checks another tree (the checker's own test)."""
    global ROOT, FEATURES, APP, UI
    ROOT, FEATURES, APP, UI = root, root / "features", root / "app", root / "ui"

FORBIDDEN = [
    (re.compile(r"\bAppServices::instance\(\)"), "AppServices::instance()"),
    (re.compile(r"\bZvToasts::instance\(\)"), "ZvToasts::instance()"),
    (re.compile(r"\bZvOverlays::instance\(\)"), "ZvOverlays::instance()"),
    (re.compile(r"\bZvI18n::instance\(\)"), "ZvI18n::instance()"),
    (re.compile(r"\bRepositoriesHolder\b"), "a repositories holder"),
    (re.compile(r"\bsetSession\("), "a session setter"),
    (re.compile(r"\bops(Go|OpenUrl|ReportError)\("), "an ops helper that navigates, opens or reports"),
    (re.compile(r"\bZv(Save|Open)Dialog\b"), "a desktop file dialog of its own"),
    (re.compile(r"\bshowZv(?:Modal|BottomSheet|Layer|Confirm|Popover)\s*\("), "an overlay opened through the kit's global"),
]
GLOBAL_OVERLAY = FORBIDDEN[-1][0]

# A request goes through a repository: the API client's request methods are called in data/repositories only.
REQUEST_METHODS = r"(?:get|getShared|post|put|deleteResource|postFile|getBytes)"
FORBIDDEN_REQUESTS = [
    (re.compile(r"\b(?:client|Client)\s*(?:\(\s*\))?\s*(?:\.|->)\s*" + REQUEST_METHODS + r"\s*\("), "a request on the API client"),
    (re.compile(r"\bApiClient\s+\w+\s*[({]"), "an API client of its own"),
    (re.compile(r"(?:\.|->)\s*" + REQUEST_METHODS + r"\s*\(\s*(?:u|QStringLiteral\(\s*)?\"/"), "a literal backend path in a request"),
]

# In a view the global context is only bound, never used: a member after it is a use.
FORBIDDEN_QML = [
    (re.compile(r"\bAppServices\.pageContext\.\w"), "a member of AppServices.pageContext"),
]

# The pieces one area offers the others, by area: path prefixes under features/<area>/.
SHARED = {
    "auth": ["auth_strings.h", "auth_phone.h"],  # the sign-in screens' texts and phone field, reused by onboarding
    "tags": ["tag_selection.h", "tag_picker", "tag_chips", "entity_tags_card", "tag_filter_button", "tag_colors"],
    # the per-document preview and PDF download, reused by the depreciations page for an asset's source purchase
    "documents": ["shared/document_type_meta.h", "shared/documents_common.h", "preview/pdf_pages_view", "preview/pdf_zoom_state", "preview/document_file_preview",
                  "actions/document_actions_ops.h", "shared/document_action_target.h", "preview/document_preview_modal.h", "actions/document_list_actions.h"],
    "customers": ["shared/"],  # the party form parts, duplicate guard, party import and export, spreadsheet codecs
    "settings": ["frame/"],
    # the quick justification menu and link modal, and the bank lines' formats, reused by the transactions listing
    "bank": ["bank_quick_justify.h", "sync_line.h"],
    # the route sheets service, its records, the vehicle view and form and the vehicle fleet, reused by the shop settings'
    # vehicles section
    "route_sheets": ["route_sheets_service.h", "route_sheet_draft.h", "vehicle_form_state.h", "vehicle_fleet.h"],
    # the legal HTML model and its layout, reused by the shop settings' terms section and editor
    "legal_pages": ["legal_html_node.h", "legal_html_layout.h", "legal_css.h"],
}

# Areas whose QML module no other area imports: what they offered the others is the kit's or the application's (the
# credits' schedule pieces: ui/components/schedule/ and app/pages/schedule/).
CLOSED_QML_MODULES = {"credits"}

INCLUDE = re.compile(r'^\s*#\s*include\s+"features/([a-z_]+)/([^"]+)"')
CLASS = re.compile(r"^\s*(?:template\s*<([^>]*)>\s*)?(?:class|struct)\s+(\w+)\s*(?:final\s*)?:\s*([^{]+)\{", re.M | re.S)
QML_ELEMENT = re.compile(r"\bQML_(?:NAMED_)?ELEMENT\b")
QT_CLASS_NAME = re.compile(r"^Q[A-Z]")
BARE_LIST_VIEW = re.compile(r"(?<![\w.])ListView\s*\{")
AREA_URI = re.compile(r"\bURI\s+([\w.]+)")
QML_IMPORT = re.compile(r"^\s*import\s+([\w.]+)")


def sources(folder: pathlib.Path):
    for path in sorted(folder.rglob("*")):
        if path.suffix in (".h", ".cpp") and path.is_file():
            yield path


def views(folder: pathlib.Path):
    for path in sorted(folder.rglob("*.qml")):
        if path.is_file():
            yield path


def line_hits(text: str, patterns):
    """(line number, pattern, what) for each line of the text that a pattern finds, line by line and in the patterns'
    order. What no pattern finds in the whole text, none finds in a line of it: a text is looked at line by line only
    when one of them finds something in it (the patterns as one, a single pass)."""
    key = id(patterns)
    if key not in _ANY_OF:
        _ANY_OF[key] = re.compile("|".join(f"(?:{pattern.pattern})" for pattern, _ in patterns))
    if not _ANY_OF[key].search(text):
        return
    for number, line in enumerate(text.splitlines(), 1):
        for pattern, what in patterns:
            if pattern.search(line):
                yield number, pattern, what


_ANY_OF: dict[int, re.Pattern] = {}


def strip_comments(text: str) -> str:
    text = re.sub(r"/\*.*?\*/", lambda m: "\n" * m.group(0).count("\n"), text, flags=re.S)
    return re.sub(r"//[^\n]*", "", text)


def check_requests(faults):
    for path in sources(FEATURES):
        text = strip_comments(path.read_text(encoding="utf-8"))
        for number, pattern, what in line_hits(text, FORBIDDEN_REQUESTS):
            faults.append(f"{path.relative_to(ROOT)}:{number}: makes {what}; the area's repository in data/repositories names the API paths")


# What the page state base gives every page: a state declares none of it again, and tests no 401 by hand.
OWN_LOAD = [
    (re.compile(r"Q_PROPERTY\(bool loading\s+READ"), "a loading flag of its own; PageState gives `loading`"),
    (re.compile(r"Q_PROPERTY\(QString (?:error|errorMessage|errorText|loadError)\s+READ"), "an error text of its own; PageState gives `error`"),
    (re.compile(r"Q_PROPERTY\(bool hasError\s+READ"), "an error flag of its own; PageState gives `hasError`"),
    (re.compile(r"Q_PROPERTY\(int (?:page|perPage|pageSize)\s+READ"), "paging of its own; PagedListState gives `page` and `perPage`"),
]
HAND_401 = re.compile(r"statusCode\(\)\s*[!=]=\s*401|\.unauthorized\(\)")
# Named exceptions to the hand 401 of the forms other than `== 401`: path under features/ -> why.
HAND_401_EXCEPTIONS: dict[str, str] = {
    "community/community_membership.cpp": "a 401 still told apart here from the other failures, to go through the report",
    "settings/docset/accounting_section_state.cpp": "a 401 still told apart here from the other failures, to go through the report",
    "settings/docset/documents_section_state.cpp": "a 401 still told apart here from the other failures, to go through the report",
}
# A load's course set by hand: `load` shows loading from the state's making, clears and keeps the error, leaves the page
# as it is after a 401, awaits several calls as one and drops a late answer.
HAND_LOAD = re.compile(r"\bsetLoading\(\s*true\s*\)")
# Named exceptions, line by line: (path under features/, the line's code) -> (how many such lines the file holds, why).
# A line not named here fails, as does a named line the file no longer holds as often.
HAND_LOAD_EXCEPTIONS: dict[tuple[str, str], tuple[int, str]] = {
    ("bank/bank_sync_page_state.cpp", "setLoading(true);"): (
        1,
        "the first load is a chain of reads (the status, each account's unread lines, the total, then the lines and the review beside each other) that a later load repeats without showing loading",
    ),
    ("customer_groups/customer_group_form_state.cpp", "m_shownMembers->setLoading(true);"): (
        1,
        "the members card reads after the group, with a loading of its own beside the page's",
    ),
    ("customer_groups/customer_group_member_search.cpp", "m_resultRows->setLoading(true);"): (
        1,
        "the search's results, with a loading of their own at each search beside the page's",
    ),
    ("customers/shared/party_show/party_show_state.cpp", "setLoading(true);"): (
        1,
        "two reads where the detail's failure never fails the page, and a 404 shows the party's missing text",
    ),
    ("customers/shared/party_show/party_show_state.cpp", "m_transactionRows->setLoading(true);"): (
        1,
        "the transactions tab reads when it is first opened, with a loading of its own",
    ),
    ("dashboard/dashboard_data_controller.cpp", "setLoading(true);"): (
        1,
        "each card keeps its own answer of the load's many reads, and a failure of today's sales is forgotten",
    ),
    ("hr/hr_page_state.cpp", "setLoading(true);"): (
        1,
        "the access state (no shop, the module not installed) and the error text come from the kind of failure; one without a message shows the access state alone",
    ),
    ("hr/hr_prestations_state.cpp", "setLoading(true);"): (
        1,
        "the error text comes from the kind of failure (no shop, the module not installed)",
    ),
    ("messenger/messenger_page_state.cpp", "setLoading(true);"): (
        1,
        "the page counts its loads in flight and tells a dropped answer; a silent reload's failure keeps what is shown unless nothing was ever read",
    ),
    ("peppol/peppol_box_state.cpp", "setLoading(true);"): (
        1,
        "the two boxes and the statistics read together, each box page by page, and a poll's failure sets no error",
    ),
    ("settings/fleet/beneficiaries_section_state.cpp", "setLoading(true);"): (
        1,
        "each search of the dialog is its load: the user search, then the contacts when it fails, whose failure is only a toast",
    ),
    ("settings/pos/warehouses_section_state.cpp", "setLoading(true);"): (
        1,
        "two reads one after the other: the points of sale's failure only leaves their names out, and a service not offered by either means coming soon",
    ),
    ("supporting_documents/supporting_documents_page_state.cpp", "setLoading(true);"): (
        1,
        "a 404 or 405 of the list goes on, within the same load, to the reading of the bank lines",
    ),
    ("vat/vat_declaration_show_state.cpp", "m_salesRows->setLoading(true);"): (
        2,
        "the period's documents read after the declaration, with a loading of their own",
    ),
    ("vat/vat_declaration_show_state.cpp", "m_purchaseRows->setLoading(true);"): (
        2,
        "the period's documents read after the declaration, with a loading of their own",
    ),
}
# A write's answer read by hand: `act` treats `success: false` as a failure and reports it.
HAND_REFUSAL = re.compile(r"!\s*\w*(?:\.|->)success\b")
# Named exceptions: path under features/ -> why the file reads a refusal itself.
HAND_REFUSAL_EXCEPTIONS: dict[str, str] = {
    "customers/shared/party_import_modal/party_import_body_state.cpp": (
        "each row's write is a step of the import run: a refusal is that row's report line with status 422 "
        "(\"Erreur 422\" without a message) and the run goes on; act raises a refusal with 200"
    ),
}
# Named exceptions: path under features/ -> why the file keeps its own.
OWN_LOAD_EXCEPTIONS = {
    "auth/auth_strings.h": "loadError is a translated text of the sign-in screens, not a state's",
    "customers/shared/party_import_modal/party_import_body_state.h": "the import modal's check of the chosen file, beside the page's load",
    "dashboard/dashboard_card_feeds.h": "the cards' copy of the dashboard controller's loading; not a page state",
    "calendar/agenda_store.h": "the store the agenda's tabs share; not a page state",
    "documents/ocr/ocr_session.h": "the error of one file's row of the reading assistant, not the page's",
    "catalog/products_list_state.cpp": "a 401 of the list or of a category ends the session where a category's other failure skips it under the incomplete list's banner",
    "vat/vat_period_documents.cpp": "a 401 stops the remaining totals reads and goes to the page's report",
    "vat/vat_declaration_show_state.cpp": "a 401 fails the whole load where other failures of the detail are ignored",
    "vat_deduction/vat_deduction_page_state.cpp": "a 401 of the franchise read fails the load where other failures are ignored",
    "documents/editor/document_form_refs.cpp": "a 401 is kept and reported once every reference read has ended",
    "documents/actions/document_list_actions.cpp": "a 401 stops the e-mails' loop before it is reported, where another failure is one e-mail's refusal",
    "documents/list/documents_bulk_state.cpp": "a 401 stops a batch before it is reported, where another failure is one document's refusal",
    "documents/ocr/ocr_session.cpp": "a 401 stops the reading's retries before it is reported",
}


def check_load_shape(faults):
    hand_loads: dict[tuple[str, str], list[int]] = {}
    for path in sources(FEATURES):
        where = path.relative_to(ROOT)
        name = str(path.relative_to(FEATURES))
        # A file named for its own load shape or hand 401 still names each of its hand loads.
        excused = name in OWN_LOAD_EXCEPTIONS
        text = strip_comments(path.read_text(encoding="utf-8"))
        for number, line in enumerate(text.splitlines(), 1):
            if HAND_LOAD.search(line):
                hand_loads.setdefault((name, line.strip()), []).append(number)
            if excused:
                continue
            if path.suffix == ".h":
                for pattern, what in OWN_LOAD:
                    if pattern.search(line):
                        faults.append(f"{where}:{number}: declares {what}")
            if HAND_401.search(line) and name not in HAND_401_EXCEPTIONS:
                faults.append(f"{where}:{number}: tests a 401 by hand; the page's report ends the session")
            if HAND_REFUSAL.search(line) and name not in HAND_REFUSAL_EXCEPTIONS:
                faults.append(f"{where}:{number}: reads a write's refusal by hand; PageState::act treats `success: false` as a failure")
    check_hand_loads(hand_loads, faults)


def check_hand_loads(hand_loads, faults):
    """Each line that sets a loading flag by hand is a named exception, held as many times as named; a named line that
    its file (still there) holds fewer times is named no longer."""
    unnamed = []
    for (name, code), numbers in hand_loads.items():
        allowed = HAND_LOAD_EXCEPTIONS.get((name, code), (0, ""))[0]
        unnamed.extend((name, number) for number in numbers[allowed:])
    for name, number in sorted(unnamed):
        faults.append(f"features/{name}:{number}: sets a load's course by hand; PageState::load shows it")
    for (name, code), (count, _why) in sorted(HAND_LOAD_EXCEPTIONS.items()):
        held = len(hand_loads.get((name, code), []))
        if (FEATURES / name).is_file() and held < count:
            faults.append(f"features/{name}: names {count} line(s) `{code}` as a hand load, the file holds {held}: name what it holds")

# Named exceptions to the overlay opened through the kit's global: path under features/ -> why.
GLOBAL_OVERLAY_EXCEPTIONS: dict[str, str] = {
    "legal_pages/legal_acceptance_gate.cpp": "the application's terms gate, a singleton over every page and none's: it opens over the window itself",
}


def check_uses(faults):
    for path in sources(FEATURES):
        text = strip_comments(path.read_text(encoding="utf-8"))
        excepted = str(path.relative_to(FEATURES)) in GLOBAL_OVERLAY_EXCEPTIONS
        for number, pattern, what in line_hits(text, FORBIDDEN):
            if pattern is GLOBAL_OVERLAY and excepted:
                continue
            faults.append(f"{path.relative_to(ROOT)}:{number}: uses {what}; a page reaches it through its context")
    for path in views(FEATURES):
        text = strip_comments(path.read_text(encoding="utf-8"))
        for number, pattern, what in line_hits(text, FORBIDDEN_QML):
            faults.append(f"{path.relative_to(ROOT)}:{number}: uses {what}; a view goes through its page state or the context it binds")


def class_table():
    """Class name -> (base names, QML-visible, where) over app/ and features/."""
    table = {}
    for folder in (APP, FEATURES):
        for path in sources(folder):
            if path.suffix != ".h":
                continue
            text = strip_comments(path.read_text(encoding="utf-8"))
            for match in CLASS.finditer(text):
                parameters, name, bases = match.group(1) or "", match.group(2), match.group(3)
                # Every identifier among the bases counts, template arguments included (ListPageRows<T, ListPageState>),
                # and so do the defaults of the template's parameters (class Base = ListPageState).
                defaults = " ".join(re.findall(r"=\s*([\w:<>, ]+)", parameters))
                names = set(re.findall(r"[A-Za-z_]\w*", bases + " " + defaults)) - {"public", "protected", "private", "virtual", "T", "Base", "class"}
                body_start = match.end()
                body = text[body_start : body_start + 600]
                visible = bool(QML_ELEMENT.search(body.split("\n};")[0]))
                number = text.count("\n", 0, match.start()) + 1
                table.setdefault(name, (names, visible, f"{path.relative_to(ROOT)}:{number}"))
    return table


def check_states(faults):
    table = class_table()
    kinds = state_kinds(table)
    for name, (_, visible, where) in sorted(table.items()):
        if not where.startswith("features/") or not visible:
            continue
        if name.endswith(("State", "Controller")) and name not in kinds:
            faults.append(f"{where}: {name} is a page state or controller that does not derive from PageState")


def include_graph(faults=None):
    graph = {}
    for path in sources(FEATURES):
        area = path.relative_to(FEATURES).parts[0]
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            match = INCLUDE.match(line)
            if not match or match.group(1) == area:
                continue
            target, rest = match.group(1), match.group(2)
            graph.setdefault(area, set()).add(target)
            if faults is not None and not any(rest.startswith(prefix) for prefix in SHARED.get(target, [])):
                faults.append(f"{path.relative_to(ROOT)}:{number}: {area}/ includes {target}/{rest}, which is not one of the pieces {target}/ shares")
    return graph


def check_cycles(graph, faults):
    state = {}
    stack = []

    def visit(area):
        state[area] = "open"
        stack.append(area)
        for target in sorted(graph.get(area, ())):
            if state.get(target) == "open":
                cycle = stack[stack.index(target) :] + [target]
                faults.append("features: areas include one another: " + " -> ".join(cycle))
            elif target not in state:
                visit(target)
        stack.pop()
        state[area] = "done"

    for area in sorted(graph):
        if area not in state:
            visit(area)


# A view's ways of running code once it is built, or just after: a state's load, or the form or flow its route asks
# for, started there belongs in the state.
ON_COMPLETED = re.compile(r"\bComponent\.onCompleted\s*:")
CALL_LATER = re.compile(r"\bQt\.callLater\s*\(")
TIMER = re.compile(r"\bTimer\s*\{")
ZERO_INTERVAL = re.compile(r"\binterval\s*:\s*0\b")
STATE_CALL = re.compile(r"\b(\w+)\s*\.\s*(start|begin|load\w*|reload\w*|refresh\w*|search\w*|create\w*|open\w*)\s*\(")
QML_OBJECT_ID = re.compile(r"\b([A-Z]\w*)\s*\{([^{}]*?)\bid\s*:\s*(\w+)")
QML_TYPED_PROPERTY = re.compile(r"\bproperty\s+([A-Z]\w*)\s+(\w+)")


def state_kinds(table=None):
    """The classes that derive from PageState (through any number of bases): a view's state is one of them."""
    table = class_table() if table is None else table
    memo = {}

    def reaches(name, seen=()):
        if name == "PageState":
            return True
        if name in memo:
            return memo[name]
        if name in seen or name not in table:
            return False
        memo[name] = any(reaches(base, seen + (name,)) for base in table[name][0])
        return memo[name]

    return {name for name in table if reaches(name)} | {"PageState"}


def expression_end(text, start):
    """The end of the handler or argument that begins at `start`: its brackets closed, and at a line's end."""
    depth = 0
    for index in range(start, len(text)):
        char = text[index]
        if char in "([{":
            depth += 1
        elif char in ")]}":
            depth -= 1
            if depth < 0:
                return index
        elif char == "\n" and depth == 0 and text[start:index].strip():
            return index
    return len(text)


def block_end(text, start):
    """The index after the brace that closes the block opened at `start` (a "{")."""
    depth = 0
    for index in range(start, len(text)):
        if text[index] == "{":
            depth += 1
        elif text[index] == "}":
            depth -= 1
            if depth == 0:
                return index + 1
    return len(text)


# Named exceptions: view under features/ -> why it starts its state's first call itself.
FIRST_LOAD_EXCEPTIONS: dict[str, str] = {}


def check_first_loads(faults):
    kinds = state_kinds()
    for path in views(FEATURES):
        if str(path.relative_to(FEATURES)) in FIRST_LOAD_EXCEPTIONS:
            continue
        text = strip_comments(path.read_text(encoding="utf-8"))
        states = {match.group(3) for match in QML_OBJECT_ID.finditer(text) if match.group(1) in kinds}
        states |= {match.group(2) for match in QML_TYPED_PROPERTY.finditer(text) if match.group(1) in kinds}
        if not states:
            continue
        spans = []
        for match in ON_COMPLETED.finditer(text):
            spans.append((match.end(), expression_end(text, match.end()), "Component.onCompleted"))
        for match in CALL_LATER.finditer(text):
            spans.append((match.end(), expression_end(text, match.end()), "Qt.callLater"))
        for match in TIMER.finditer(text):
            end = block_end(text, match.end() - 1)
            if ZERO_INTERVAL.search(text[match.end() : end]):
                spans.append((match.end(), end, "a 0 ms Timer"))
        seen = set()
        for begin, end, how in spans:
            for call in STATE_CALL.finditer(text, begin, end):
                if call.group(1) not in states or call.start() in seen:
                    continue
                seen.add(call.start())
                number = text.count("\n", 0, call.start()) + 1
                faults.append(
                    f"{path.relative_to(ROOT)}:{number}: starts its state's {call.group(2)}() from {how}; a state's first load starts in its "
                    "contextReady() (or on a property the page binds)"
                )


def area_modules():
    """QML module URI -> the area whose CMakeLists declares it."""
    modules = {}
    for lists in sorted(FEATURES.glob("*/CMakeLists.txt")):
        for uri in AREA_URI.findall(strip_cmake_comments(lists.read_text(encoding="utf-8"))):
            modules.setdefault(uri, lists.parent.name)
    return modules


def strip_cmake_comments(text: str) -> str:
    return re.sub(r"#[^\n]*", "", text)


def check_qml_imports(faults):
    modules = {uri: area for uri, area in area_modules().items() if area in CLOSED_QML_MODULES}
    for path in views(FEATURES):
        area = path.relative_to(FEATURES).parts[0]
        for number, line in enumerate(strip_comments(path.read_text(encoding="utf-8")).splitlines(), 1):
            match = QML_IMPORT.match(line)
            if match and modules.get(match.group(1), area) != area:
                owner = modules[match.group(1)]
                faults.append(f"{path.relative_to(ROOT)}:{number}: {area}/ imports {match.group(1)}, the QML module of {owner}/; the pieces areas share are the kit's (ui/)")


def check_qml_names(faults):
    for folder in (FEATURES, UI, APP):
        for path in sorted(folder.rglob("*.qml")):
            if QT_CLASS_NAME.match(path.name):
                faults.append(f"{path.relative_to(ROOT)}: a QML file named like a Qt class (Q and a capital); give it its area's prefix instead")


# A press in a feature goes through the kit's pressable region, ZvHover: a Tab stop, Space and Enter, the focus ring, the
# hand cursor and the press gate. A bare TapHandler is kept only where it is no control, by file under features/, with why.
BARE_TAP = re.compile(r"(?<![\w.])TapHandler\s*\{")
BARE_TAP_EXCEPTIONS: dict[str, str] = {
    "documents/ocr/OcrAssistant.qml": "the reading assistant's dimmed backdrop: a tap outside its window closes it",
    "legal_pages/LegalHtmlBlock.qml": "the right button over a selectable paragraph opens its copy menu; the keyboard copies with Ctrl+C",
    "dashboard/DashboardTile.qml": "the right button opens the tile's customising dialog; its options button (a ZvHover) offers the same",
    "dashboard/DashboardGrid.qml": "while editing, a press anywhere in the grid only gives the grid the focus, so that Escape reaches it",
}


def check_tap_handlers(faults):
    for path in sorted(FEATURES.rglob("*.qml")):
        if str(path.relative_to(FEATURES)) in BARE_TAP_EXCEPTIONS:
            continue
        text = strip_comments(path.read_text(encoding="utf-8"))
        for number, line in enumerate(text.splitlines(), 1):
            if BARE_TAP.search(line):
                faults.append(
                    f"{path.relative_to(ROOT)}:{number}: a bare TapHandler; press through the kit's ZvHover (a Tab stop, Space and Enter, "
                    "the focus ring, the press gate), or name the file in BARE_TAP_EXCEPTIONS with why it is no control"
                )


# A MouseArea that acts (a click, a press, a double click, a long press, a release handled) is as much a control as a
# tap: in a feature it is the kit's ZvHover, which the keyboard reaches. A MouseArea only for a hover, a cursor or to
# swallow clicks acts on nothing and passes. Kept are the pointer's own gestures, by file under features/ (every acting
# mouse area of the file) or by "file#objectName" (that one alone), with why.
BARE_MOUSE = re.compile(r"(?<![\w.])MouseArea\s*\{")
MOUSE_ACTS = re.compile(r"\bon(?:Clicked|Pressed|Released|DoubleClicked|PressAndHold)\s*:")
MOUSE_NAME = re.compile(r"\bobjectName\s*:\s*\"([^\"]+)\"")
POINTER_MENU = "a right click or a long press opens the event's menu (also in the toolbar's list view), over the ZvHover that Tab reaches and Space or Enter opens"
BARE_MOUSE_EXCEPTIONS: dict[str, str] = {
    "calendar/AgendaGridBlock.qml#agendaBlockPointer": POINTER_MENU + "; the block is dragged by the pointer alone, its times are edited in the form",
    "calendar/AgendaMonthLine.qml#agendaMonthLinePointer": POINTER_MENU + "; a drag onto another day is the pointer's, the form changes the date",
    "calendar/AgendaTimeGridView.qml#agendaAllDayChipPointer": POINTER_MENU,
    "calendar/AgendaTimeGridView.qml#agendaSlots": "a tap on the time grid creates at the time under the pointer; the keyboard creates with \"Nouveau\"",
    "calendar/EventsListRow.qml#eventsListRowPointer": POINTER_MENU,
    "dashboard/DashboardListEditor.qml": "the handle's drag reorders the lists; the pointer's only gesture",
    "dashboard/DashboardTile.qml": "the edge's drag resizes the tile; its options button (a ZvHover) sets the width too",
    "documents/editor/DocumentLineRowHandle.qml": "the handle's drag reorders the lines; the pointer's only gesture",
    "settings/sidebar/SidebarEditorRow.qml": "the handle's drag reorders the sidebar's entries; the pointer's only gesture",
    "documents/editor/DocumentProductPicker.qml": "a press outside the panel closes it (Escape does by keyboard), a press on the panel is swallowed",
    "documents/preview/DocumentPreviewModal.qml": "the dimmed backdrop: a click outside the panel closes it, Escape does by keyboard",
    "peppol/PeppolDetailDrawer.qml": "the dimmed backdrop: a click outside the drawer closes it, Escape does by keyboard",
    "reports/ReportDonut.qml": "a press on a slice shows its figures as the hover does; the legend gives them in text",
    "reports/ReportTurnoverChart.qml": "a press on a bar shows its figures as the hover does; the table gives them in text",
    "route_sheets/RouteSheetsChartCard.qml": "a press on a bar shows its figures as the hover does",
    "settings/legal/LegalEditablePage.qml": "a double click on the sheet toggles the HTML source, as the toolbar's button does",
    "settings/vcard/VCardHsvPicker.qml": "the colour square and hue bar follow the pointer; the hexadecimal field beside them takes a colour by keyboard",
}


def check_mouse_areas(faults):
    for path in sorted(FEATURES.rglob("*.qml")):
        name = str(path.relative_to(FEATURES))
        if name in BARE_MOUSE_EXCEPTIONS:
            continue
        text = strip_comments(path.read_text(encoding="utf-8"))
        for found in BARE_MOUSE.finditer(text):
            end = block_end(text, found.end() - 1)
            if not MOUSE_ACTS.search(text, found.end(), end):
                continue
            named = MOUSE_NAME.search(text, found.end(), end)
            if named and f"{name}#{named.group(1)}" in BARE_MOUSE_EXCEPTIONS:
                continue
            number = text.count("\n", 0, found.start()) + 1
            faults.append(
                f"{path.relative_to(ROOT)}:{number}: a bare MouseArea that acts; press through the kit's ZvHover (a Tab stop, Space and "
                "Enter, the focus ring, the press gate), or name it in BARE_MOUSE_EXCEPTIONS with why the gesture is the pointer's only"
            )


# A failure swallowed by an empty catch: what the read fed shows a default (0, an empty list, a hidden row) with
# nothing said, and a 401 ends no session. A read beside the page's load goes through PageState::read. Named
# exceptions: path under features/ -> (how many empty catches the file holds, why their failure changes nothing shown).
# A file holding more than named fails, as does one holding fewer (name what it holds).
TRY = re.compile(r"\btry\s*\{")
CATCH = re.compile(r"\s*catch\s*\([^)]*\)\s*\{")
RETHROW_ONLY = re.compile(r"^\s*std::rethrow_exception\(\s*[\w:.>-]+\s*\)\s*;\s*$")
EMPTY_CATCH_EXCEPTIONS: dict[str, tuple[int, str]] = {
    # Writes whose answer lands nowhere: the page has gone, or the write is a courtesy the page never shows.
    "bank/bank_sync_page_state.cpp": (1, "marking the lines read is a courtesy once they are shown: its failure changes nothing on the page"),
    "messenger/messenger_thread_state.cpp": (2, "the read mark is not awaited: the thread is shown either way, the mark is sent again with the next poll"),
    "settings/fleet/beneficiaries_section_state.cpp": (
        2,
        "the lists still waiting are sent once the section has gone, with nothing to show their answers; a search that fails goes on to the "
        "contacts, whose failure is reported",
    ),
    "settings/shop_settings_controller.cpp": (1, "the controller went while the save waited for its keys: it is sent all the same and nothing shows its answer"),
    "settings/signature/signature_section_state.cpp": (1, "the change made just before leaving is sent all the same; its answer lands nowhere"),
    "profile/profile_edit_page_state.cpp": (1, "the session's restore after a saved profile only refreshes the header's name; the save is reported"),
    "onboarding/quiz_submission.cpp": (1, "the shop exists: an accountant that could not be linked is attached later from the settings"),
    "documents/editor/document_form_controller.cpp": (
        3,
        "a line's description sent after the save leaves the others to be sent; a number proposed or a review hint that cannot be read "
        "leaves the field as the user has it",
    ),
    # Asked again: a poll's next tick, or a warm-up whose first real use asks once more.
    "bank/bank_connect_sheet.cpp": (1, "a failed status call of the poll is ignored: the next tick asks again"),
    "tags/global_search.cpp": (1, "only a head start of the tags' cache: the first tag search asks again and reports"),
    "tags/tag_select_panel.cpp": (1, "only settles whether the tags are offered: the repository keeps what the failure says of it, and the controls follow it"),
    "route_sheets/vehicle_fleet.cpp": (1, "the brands are asked again when a form opens"),
    # A fallback the record itself gives: what is shown is the record's own value, not a default for a figure.
    "auth/auth_verify_email_state.cpp": (1, "without the country list the number is read as Belgian, as typed numbers mostly are"),
    "customers/listing/customer_listing_view_state.cpp": (1, "the issuer's country is the shop's, Belgium, without the list"),
    "customers/shared/duplicate_guard/duplicate_guard.cpp": (1, "the shop question only adds a match: a failure adds nothing, the other questions stand"),
    "documents/documents_tours.cpp": (1, "the tour's product line is filled with the defaults when the catalogue is not read"),
    "documents/ocr/ocr_session_finalize.cpp": (
        3,
        "looking for an existing party only saves a creation: without it the party is created, and that creation's failure is reported",
    ),
    "catalog/product_form_state.cpp": (1, "the image's failure is said below, once the upload ends, as a warning beside the saved product"),
    # The failure is said after the catch, from the empty value it leaves.
    "settings/enterprise_section_state.cpp": (1, "the Peppol network's check, a public lookup: no value means its error text, said below"),
    "settings/smtp/smtp_section_state.cpp": (1, "the SPF check, a public lookup: no result means its \"Vérification SPF impossible\" text, said below"),
    "settings/smtp/peppol_participant_lookup.cpp": (1, "the public Directory only adds details: without it the network's answer stands"),
    "settings/smtp/peppol_section_state.cpp": (1, "a file that cannot be read is said below as unreadable"),
    "settings/banking/bank_account_form_state.cpp": (1, "the bank's detection from an IBAN only fills empty fields; the user types them otherwise"),
    "transactions/transactions_listing_state.cpp": (1, "the bank lines' search of the rows shown ends at a failure: the lines found stay, the others show none"),
    "integrations/integrations_meta.cpp": (
        3,
        "a source not read leaves its integrations' state `unknown`, shown as such, never \"not active\"; the catalogue read beside them is the load, which "
        "reports",
    ),
    "settings/vcard/vcard_section_state.cpp": (1, "the user's profile only fills what the card leaves empty; the card's own read is the load, which reports"),
    # A 401 is told apart and thrown on: any other failure leaves the record as it was read.
    "documents/list/documents_bulk_state.cpp": (1, "a document's failure is counted as not done; a 401 stops the batch and is reported"),
    "documents/editor/document_form_refs.cpp": (1, "a reference list not read gives nothing; a 401 is reported once every read has ended"),
    "vat/vat_declaration_show_state.cpp": (1, "the detail's failure leaves the list's record of the period; a 401 fails the load"),
    "vat_deduction/vat_deduction_page_state.cpp": (1, "the franchise is \"no\" when the VAT feed is not read; a 401 fails the load"),
}


def empty_catches(text):
    """The offsets of the empty catches of the text, but those of a try that only rethrows the failure in hand."""
    found = []
    for opened in TRY.finditer(text):
        body_end = block_end(text, opened.end() - 1)
        rethrows = bool(RETHROW_ONLY.match(text[opened.end() : body_end - 1]))
        at = body_end
        while True:
            handler = CATCH.match(text, at)
            if not handler:
                break
            end = block_end(text, handler.end() - 1)
            if not text[handler.end() : end - 1].strip() and not rethrows:
                found.append(handler.start() + len(handler.group(0)) - len(handler.group(0).lstrip()))
            at = end
    return found


def check_empty_catches(faults):
    held: dict[str, list[int]] = {}
    for path in sources(FEATURES):
        text = strip_comments(path.read_text(encoding="utf-8"))
        numbers = [text.count("\n", 0, offset) + 1 for offset in empty_catches(text)]
        if numbers:
            held[str(path.relative_to(FEATURES))] = numbers
    for name, numbers in sorted(held.items()):
        allowed = EMPTY_CATCH_EXCEPTIONS.get(name, (0, ""))[0]
        for number in numbers[allowed:] if len(numbers) > allowed else []:
            faults.append(
                f"features/{name}:{number}: swallows a failure in an empty catch; read it through PageState::read (what it feeds shows "
                "\"—\" and the error), or name the file in EMPTY_CATCH_EXCEPTIONS with why its failure changes nothing shown"
            )
    for name, (count, _why) in sorted(EMPTY_CATCH_EXCEPTIONS.items()):
        holds = len(held.get(name, []))
        if (FEATURES / name).is_file() and holds < count:
            faults.append(f"features/{name}: names {count} empty catch(es), the file holds {holds}: name what it holds")


def check_list_views(faults):
    for folder in (FEATURES, UI, APP):
        for path in sorted(folder.rglob("*.qml")):
            if path.name == "ZvListView.qml":
                continue
            text = strip_comments(path.read_text(encoding="utf-8"))
            for number, line in enumerate(text.splitlines(), 1):
                if BARE_LIST_VIEW.search(line):
                    faults.append(f"{path.relative_to(ROOT)}:{number}: a bare ListView; use the kit's ZvListView, whose highlight stays still")


def main() -> int:
    args = sys.argv[1:]
    if "--root" in args:
        use_root(pathlib.Path(args[args.index("--root") + 1]).resolve())
    if "--graph" in args:
        for area, targets in sorted(include_graph().items()):
            print(f"{area} -> {', '.join(sorted(targets))}")
        return 0
    faults = []
    check_requests(faults)
    check_uses(faults)
    check_states(faults)
    check_load_shape(faults)
    graph = include_graph(faults)
    check_cycles(graph, faults)
    check_qml_imports(faults)
    check_first_loads(faults)
    check_qml_names(faults)
    check_list_views(faults)
    check_tap_handlers(faults)
    check_mouse_areas(faults)
    check_empty_catches(faults)
    for fault in faults:
        print(fault)
    if faults:
        print(f"check-pages: {len(faults)} fault(s)")
        return 1
    print("check-pages: ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
