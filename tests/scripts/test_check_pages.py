#!/usr/bin/env python3
"""The page foundation's check refuses each way around it: a small tree per case, checked by scripts/check_pages.py."""
import pathlib
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import in_process  # noqa: E402

CHECK = pathlib.Path(__file__).resolve().parents[2] / "scripts" / "check_pages.py"
CHECKER = in_process.load(CHECK)

BASE = {
    "app/pages/page_state.h": "class PageState : public QObject {\n    Q_OBJECT\n};\n",
    "features/customers/customers_list_state.h": (
        "#include \"app/pages/page_state.h\"\n"
        "template <class T, class Base = PageState> class Rows : public Base {\n};\n"
        "class CustomersListPageState : public Rows<int> {\n    Q_OBJECT\n    QML_ELEMENT\n};\n"
    ),
    "features/customers/shared/party_form_state.h": "class PartyFormState : public PageState {\n    Q_OBJECT\n    QML_ELEMENT\n};\n",
    "features/suppliers/suppliers_list_state.cpp": "#include \"features/customers/shared/party_form_state.h\"\n",
}


def run(files):
    with tempfile.TemporaryDirectory() as folder:
        root = pathlib.Path(folder)
        for name, text in files.items():
            path = root / name
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text, encoding="utf-8")
        return in_process.run(CHECKER, ["--root", root])


class CheckPagesTest(unittest.TestCase):
    def test_a_tree_on_the_foundation_passes(self):
        code, out = run(BASE)
        self.assertEqual(code, 0, out)

    def test_each_way_around_the_context_is_refused(self):
        cases = {
            "composition root": "void f() { AppServices::instance()->session(); }\n",
            "toasts": "void f() { ZvToasts::instance()->show(m, 1); }\n",
            "overlays": "void f() { ZvOverlays::instance(); }\n",
            "language": "void f() { ZvI18n::instance()->code(); }\n",
            "holder": "RepositoriesHolder* holder = nullptr;\n",
            "session setter": "void f(S& s) { s.setSession(nullptr); }\n",
            "ops navigation": "void f() { opsGo(u\"/x\"_s); }\n",
            "ops address": "void f() { opsOpenUrl(u\"https://x\"_s); }\n",
            "ops report": "void f() { opsReportError(e); }\n",
            "save dialog": "auto dialog = std::make_unique<ZvSaveDialog>();\n",
            "open dialog": "void f() { ZvOpenDialog desktop; }\n",
            "global modal": "QCoro::Task<> f(ZvModalOptions o) { co_await showZvModal(o); }\n",
            "global question": "QCoro::Task<> f(ZvConfirmOptions o) { co_await showZvConfirm(o); }\n",
        }
        for what, text in cases.items():
            with self.subTest(what):
                code, out = run({**BASE, "features/customers/customers_list_state.cpp": text})
                self.assertEqual(code, 1, out)
                self.assertIn("customers_list_state.cpp:1: uses", out)
        code, out = run({**BASE, "features/customers/customers_list_state.cpp": "// opsGo(u\"/x\"_s) in a comment is no use\n"})
        self.assertEqual(code, 0, out)

    def test_an_api_request_of_a_feature_is_refused(self):
        cases = {
            "repository's client": ("co_await repositories->routeSheets.client().get(query);\n", "a request on the API client"),
            "registry's client": ("co_await repos->client.postFile(path, bytes, key, name);\n", "a request on the API client"),
            "client of its own": ("ApiClient publicClient(network, root);\n", "an API client of its own"),
            "literal path": ("co_await publicClient.get(u\"/legal/terms_of_sale\"_s, query);\n", "a literal backend path in a request"),
        }
        for what, (text, fault) in cases.items():
            with self.subTest(what):
                code, out = run({**BASE, "features/customers/customers_list_state.cpp": text})
                self.assertEqual(code, 1, out)
                self.assertIn(f"customers_list_state.cpp:1: makes {fault}", out)
        clean = (
            "const Paginated<Customer> page = co_await repositories()->customers.list(options);\n"
            "QNetworkAccessManager* network = repositories()->client.network();\n"
            "go(u\"/customers/create\"_s);\n"
            "// client().get(u\"/customers\"_s) in a comment is no request\n"
        )
        code, out = run({**BASE, "features/customers/customers_list_state.cpp": clean})
        self.assertEqual(code, 0, out)

    def test_the_page_state_bases_are_not_declared_again(self):
        cases = {
            "loading": ("    Q_PROPERTY(bool loading READ loading NOTIFY changed)\n", "a loading flag of its own"),
            "error": ("    Q_PROPERTY(QString error READ errorText NOTIFY changed)\n", "an error text of its own"),
            "error message": ("    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY changed)\n", "an error text of its own"),
            "load error": ("    Q_PROPERTY(QString loadError READ loadError NOTIFY changed)\n", "an error text of its own"),
            "has error": ("    Q_PROPERTY(bool hasError READ hasError NOTIFY changed)\n", "an error flag of its own"),
            "page": ("    Q_PROPERTY(int page READ page WRITE setPage NOTIFY changed)\n", "paging of its own"),
            "page size": ("    Q_PROPERTY(int pageSize READ pageSize CONSTANT)\n", "paging of its own"),
        }
        for what, (text, fault) in cases.items():
            with self.subTest(what):
                code, out = run({**BASE, "features/tags/tags_page_state.h": text})
                self.assertEqual(code, 1, out)
                self.assertIn(f"tags_page_state.h:1: declares {fault}", out)
        for hand in ("if (failure.statusCode() == 401)", "if (error.statusCode() != 401)", "if (readApiFailure(failure).unauthorized())"):
            with self.subTest(hand):
                code, out = run({**BASE, "features/tags/tags_page_state.cpp": hand + "\n"})
                self.assertEqual(code, 1, out)
                self.assertIn("tags_page_state.cpp:1: tests a 401 by hand", out)
        for hand in ("if (!ack.success)", "if (!answer->success) {"):
            with self.subTest(hand):
                code, out = run({**BASE, "features/tags/tags_page_state.cpp": hand + "\n"})
                self.assertEqual(code, 1, out)
                self.assertIn("tags_page_state.cpp:1: reads a write's refusal by hand", out)
        for hand in ("    setLoading(true);", "    m_rows->setLoading( true );"):
            with self.subTest(hand):
                code, out = run({**BASE, "features/tags/tag_probe_state.cpp": hand + "\n"})
                self.assertEqual(code, 1, out)
                self.assertIn("tag_probe_state.cpp:1: sets a load's course by hand", out)
        code, out = run({**BASE, "features/tags/tag_probe_state.cpp": "    setLoading(false);\n    // setLoading(true) in a comment\n"})
        self.assertEqual(code, 0, out)
        # A flag of another load, the page count and a named exception pass; so does a comment.
        clean = (
            "    Q_PROPERTY(bool loadingMore READ loadingMore NOTIFY changed)\n"
            "    Q_PROPERTY(QString saveError READ saveError NOTIFY changed)\n"
            "    Q_PROPERTY(int pageCount READ pageCount NOTIFY changed)\n"
            "    // Q_PROPERTY(bool loading READ loading) in a comment is no property\n"
        )
        code, out = run({**BASE, "features/tags/tags_page_state.h": clean, "features/calendar/agenda_store.h": "    Q_PROPERTY(bool loading READ loading NOTIFY changed)\n"})
        self.assertEqual(code, 0, out)

    def test_a_hand_load_is_named_by_its_line(self):
        # A named line passes where it stands (here, in a file also named for its own load shape).
        named = "void f()\n{\n    m_salesRows->setLoading(true);\n    m_purchaseRows->setLoading(true);\n}\n"
        # (The file also holds the empty catch it is named for.)
        caught = "void g()\n{\n    try {\n        h();\n    } catch (...) {\n    }\n}\n"
        code, out = run({**BASE, "features/vat/vat_declaration_show_state.cpp": named * 2 + caught})
        self.assertEqual(code, 0, out)
        cases = {
            "another line of a named file": (
                {"features/hr/hr_page_state.cpp": "    setLoading(true);\n    m_rows->setLoading(true);\n"},
                "hr_page_state.cpp:2: sets a load's course by hand",
            ),
            "a named line once more than named": (
                {"features/hr/hr_page_state.cpp": "    setLoading(true);\n    setLoading(false);\n        setLoading(true);\n"},
                "hr_page_state.cpp:3: sets a load's course by hand",
            ),
            "a file named for another rule": (
                {"features/vat/vat_period_documents.cpp": "    setLoading(true);\n"},
                "vat_period_documents.cpp:1: sets a load's course by hand",
            ),
            "a named line gone from its file": (
                {"features/hr/hr_page_state.cpp": "    setLoading(false);\n"},
                "hr_page_state.cpp: names 1 line(s) `setLoading(true);` as a hand load, the file holds 0",
            ),
        }
        for what, (files, fault) in cases.items():
            with self.subTest(what):
                code, out = run({**BASE, **files})
                self.assertEqual(code, 1, out)
                self.assertIn(fault, out)

    def test_an_empty_catch_is_refused_unless_named(self):
        state = "features/customers/customers_list_state.cpp"
        refused = {
            "a bare catch": "QCoro::Task<> f()\n{\n    try {\n        co_await g();\n    } catch (...) {\n    }\n}\n",
            "a catch with only a comment": "void f()\n{\n    try {\n        g();\n    } catch (const std::exception&) {\n        // the count keeps its value\n    }\n}\n",
            "the last of a chain": "void f()\n{\n    try {\n        g();\n    } catch (const ApiException& e) {\n        h(e);\n    } catch (...) {\n    }\n}\n",
        }
        for what, text in refused.items():
            with self.subTest(what):
                code, out = run({**BASE, state: text})
                self.assertEqual(code, 1, out)
                self.assertIn("customers_list_state.cpp:", out)
                self.assertIn("swallows a failure in an empty catch", out)
        passes = {
            "a catch that does something": "void f()\n{\n    try {\n        g();\n    } catch (...) {\n        failure = std::current_exception();\n    }\n}\n",
            "a failure in hand told apart": (
                "void f(std::exception_ptr failure)\n{\n    try {\n        std::rethrow_exception(failure);\n    } catch (const ApiException& e) {\n"
                "        missing = e.statusCode() == 404;\n    } catch (...) {\n    }\n}\n"
            ),
            "a side read": "QCoro::Task<> f()\n{\n    const auto count = co_await read(g(), u\"x\"_s, { .name = u\"count\"_s });\n}\n",
        }
        for what, text in passes.items():
            with self.subTest(what):
                code, out = run({**BASE, state: text})
                self.assertEqual(code, 0, out)
        # A named file passes with as many as named, fails with one more or one fewer.
        named = "features/bank/bank_connect_sheet.cpp"
        one = "void f()\n{\n    try {\n        g();\n    } catch (...) {\n    }\n}\n"
        code, out = run({**BASE, named: one})
        self.assertEqual(code, 0, out)
        code, out = run({**BASE, named: one + one})
        self.assertEqual(code, 1, out)
        self.assertIn("bank_connect_sheet.cpp:12: swallows a failure in an empty catch", out)
        code, out = run({**BASE, named: "void f() {}\n"})
        self.assertEqual(code, 1, out)
        self.assertIn("bank_connect_sheet.cpp: names 1 empty catch(es), the file holds 0", out)

    def test_a_view_binds_the_global_context_and_uses_none_of_it(self):
        page = "features/customers/CustomersListPage.qml"
        cases = {
            "navigation": "Item {\n    ZvButton { onClicked: AppServices.pageContext.go(\"/customers/new\") }\n}\n",
            "toast": "Item {\n    function done() { AppServices.pageContext.toast(qsTr(\"Fait\"), ZvToasts.Success); }\n}\n",
            "address": "Item {\n    TapHandler { onTapped: AppServices.pageContext.openUrl(\"https://x\") }\n}\n",
        }
        for what, text in cases.items():
            with self.subTest(what):
                code, out = run({**BASE, page: text})
                self.assertEqual(code, 1, out)
                self.assertIn("CustomersListPage.qml:2: uses a member of AppServices.pageContext", out)
        bound = (
            "Item {\n"
            "    CustomersListPageState { id: listState; context: AppServices.pageContext }\n"
            "    CommunityLink { context: AppServices.pageContext; path: \"/x\" }\n"
            "    ZvButton { onClicked: listState.go(\"/customers/new\") }\n"
            "    // AppServices.pageContext.go(\"/x\") in a comment is no use\n"
            "}\n"
        )
        code, out = run({**BASE, page: bound})
        self.assertEqual(code, 0, out)

    def test_a_state_off_the_page_state_is_refused(self):
        code, out = run({**BASE, "features/tags/tags_page_state.h": "class TagsPageState : public QObject {\n    Q_OBJECT\n    QML_ELEMENT\n};\n"})
        self.assertEqual(code, 1, out)
        self.assertIn("TagsPageState is a page state or controller that does not derive from PageState", out)

    def test_private_includes_and_cycles_are_refused(self):
        code, out = run({**BASE, "features/suppliers/x.cpp": "#include \"features/customers/customers_list_state.h\"\n"})
        self.assertEqual(code, 1, out)
        self.assertIn("not one of the pieces customers/ shares", out)
        code, out = run({**BASE, "features/customers/y.cpp": "#include \"features/suppliers/suppliers_list_state.cpp\"\n"})
        self.assertEqual(code, 1, out)
        self.assertIn("areas include one another: customers -> suppliers -> customers", out)

    def test_a_closed_areas_qml_module_is_imported_by_no_other_area(self):
        tree = {
            **BASE,
            "features/credits/CMakeLists.txt": "# URI Orvantis.Old in a comment is no module\norvantis_area_module(orvantis_credits\n  URI Orvantis.Credits\n)\n",
            "features/credits/CreditsPage.qml": "import QtQuick\nimport Orvantis.Ui\nimport Orvantis.Credits\nItem {}\n",
            "features/customers/CMakeLists.txt": "orvantis_area_module(orvantis_customers URI Orvantis.Customers)\n",
        }
        code, out = run({**tree, "features/vat/VatPaymentForm.qml": "import QtQuick\nimport Orvantis.Ui\nimport Orvantis.Credits\nItem {}\n"})
        self.assertEqual(code, 1, out)
        self.assertIn("features/vat/VatPaymentForm.qml:3: vat/ imports Orvantis.Credits, the QML module of credits/", out)
        # The area's own views, the kit, and the module of an area that is not closed pass; so does a comment.
        clean = {
            **tree,
            "features/vat/VatPaymentForm.qml": "import QtQuick\nimport Orvantis.Ui\n// import Orvantis.Credits\nItem {}\n",
            "features/suppliers/SuppliersPage.qml": "import QtQuick\nimport Orvantis.Customers\nItem {}\n",
        }
        code, out = run(clean)
        self.assertEqual(code, 0, out)

    def test_a_view_starts_no_load_of_its_state(self):
        page = "features/customers/CustomersListPage.qml"
        state = "    CustomersListPageState { id: listState; context: AppServices.pageContext }\n"
        cases = {
            "on completion": (state + "    Component.onCompleted: listState.reload()\n", "reload() from Component.onCompleted"),
            "in a completion block": (state + "    Component.onCompleted: {\n        root.ready = true;\n        listState.start();\n    }\n", "start() from Component.onCompleted"),
            "queued": (state + "    onVisibleChanged: Qt.callLater(() => listState.loadTags())\n", "loadTags() from Qt.callLater"),
            "0 ms timer": (state + "    Timer {\n        interval: 0\n        running: true\n        onTriggered: listState.refresh()\n    }\n", "refresh() from a 0 ms Timer"),
            "typed property": ("    property PartyFormState form: null\n    Component.onCompleted: { if (root.form) root.form.begin(); }\n", "begin() from Component.onCompleted"),
            "a first search": (state + "    Component.onCompleted: { if (listState) listState.search(\"\"); }\n", "search() from Component.onCompleted"),
            "the route's form": (state + "    Component.onCompleted: if (root.openCreate) Qt.callLater(() => listState.createAt())\n", "createAt() from Component.onCompleted"),
            "the route's flow": (state + "    Component.onCompleted: Qt.callLater(() => listState.openConnect(\"\", \"BE\", [], false))\n", "openConnect() from Component.onCompleted"),
        }
        for what, (body, fault) in cases.items():
            with self.subTest(what):
                code, out = run({**BASE, page: "Item {\n    id: root\n" + body + "}\n"})
                self.assertEqual(code, 1, out)
                self.assertIn(f"starts its state's {fault}", out)
        # An animation's start, a state's other calls, a timer that waits, a state's load on a click and a comment pass.
        clean = (
            "Item {\n"
            + state
            + "    NumberAnimation { id: enter; target: root; property: \"opacity\"; to: 1 }\n"
            "    Component.onCompleted: { enter.start(); listState.choose(1); }\n"
            "    Timer {\n        interval: 600\n        running: true\n        onTriggered: listState.reload()\n    }\n"
            "    ZvButton { onClicked: listState.reload() }\n"
            "    ZvSearchBar { onChanged: (text) => listState.search(text) }\n"
            "    // Component.onCompleted: listState.reload() in a comment is no load\n"
            "}\n"
        )
        code, out = run({**BASE, page: clean})
        self.assertEqual(code, 0, out)

    def test_a_qml_file_named_like_a_qt_class_is_refused(self):
        for folder in ("features/onboarding/kit", "ui/components", "app"):
            with self.subTest(folder):
                code, out = run({**BASE, f"{folder}/QLabel.qml": "Item {}\n"})
                self.assertEqual(code, 1, out)
                self.assertIn(f"{folder}/QLabel.qml: a QML file named like a Qt class", out)
        code, out = run({**BASE, "features/onboarding/kit/QuizLabel.qml": "Item {}\n"})
        self.assertEqual(code, 0, out)

    def test_a_bare_list_view_is_refused(self):
        for folder in ("features/messenger", "ui/components/forms", "app/shell"):
            with self.subTest(folder):
                view = f"{folder}/Picker.qml"
                code, out = run({**BASE, view: "Item {\n    ListView {\n        model: 3\n    }\n}\n"})
                self.assertEqual(code, 1, out)
                self.assertIn(f"{view}:2: a bare ListView", out)
        clean = "Item {\n    // not a ListView { in a comment\n    ZvListView {\n        delegate: Item { width: ListView.view.width }\n    }\n}\n"
        code, out = run({**BASE, "features/messenger/Picker.qml": clean, "ui/components/data_table/ZvListView.qml": "ListView {\n}\n"})
        self.assertEqual(code, 0, out)

    def test_a_bare_tap_handler_in_a_feature_is_refused(self):
        view = "features/messenger/Chip.qml"
        code, out = run({**BASE, view: "Item {\n    TapHandler { onTapped: root.chosen() }\n}\n"})
        self.assertEqual(code, 1, out)
        self.assertIn(f"{view}:2: a bare TapHandler", out)
        clean = "Item {\n    // not a TapHandler { in a comment\n    ZvHover { anchors.fill: parent; onTapped: root.chosen() }\n}\n"
        kit = "Item {\n    TapHandler { onTapped: root.tapped() }\n}\n"
        named = "Item {\n    TapHandler { onTapped: root.request.close(0) }\n}\n"
        code, out = run({**BASE, view: clean, "ui/components/buttons/ZvChip.qml": kit, "features/documents/ocr/OcrAssistant.qml": named})
        self.assertEqual(code, 0, out)

    def test_a_bare_mouse_area_that_acts_in_a_feature_is_refused(self):
        view = "features/messenger/Row.qml"
        for handler in ("onClicked: root.open()", "onPressed: root.open()", "onDoubleClicked: root.edit()", "onPressAndHold: root.menu()"):
            with self.subTest(handler):
                code, out = run({**BASE, view: "Item {\n    Item {\n        MouseArea {\n            anchors.fill: parent\n            " + handler + "\n        }\n    }\n}\n"})
                self.assertEqual(code, 1, out)
                self.assertIn(f"{view}:3: a bare MouseArea that acts", out)
        # A hover, a cursor or a click swallowed acts on nothing; the kit's own and a named pointer-only gesture pass.
        looks = "Item {\n    MouseArea { anchors.fill: parent; hoverEnabled: true; cursorShape: Qt.PointingHandCursor }\n    MouseArea { anchors.fill: parent }\n}\n"
        kit = "Item {\n    MouseArea { onClicked: root.tapped() }\n}\n"
        named = "Item {\n    MouseArea { onPressed: (m) => root.pick(m.x) }\n}\n"
        by_name = "Item {\n    MouseArea { objectName: \"agendaSlots\"; onClicked: (e) => root.createAt(e.y) }\n}\n"
        code, out = run({**BASE, view: looks, "ui/components/forms/ZvRow.qml": kit, "features/settings/vcard/VCardHsvPicker.qml": named,
                         "features/calendar/AgendaTimeGridView.qml": by_name})
        self.assertEqual(code, 0, out)
        # A name excepts that mouse area alone, not another of its file.
        other = by_name.replace("}\n}\n", "}\n    MouseArea { onClicked: root.open() }\n}\n")
        code, out = run({**BASE, "features/calendar/AgendaTimeGridView.qml": other})
        self.assertEqual(code, 1, out)
        self.assertIn("features/calendar/AgendaTimeGridView.qml:3: a bare MouseArea that acts", out)


if __name__ == "__main__":
    unittest.main()
