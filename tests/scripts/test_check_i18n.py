#!/usr/bin/env python3
"""The i18n check refuses words shown outside tr in QML and C++, backend codes shown as they stand, texts left in the
wrong language and numbers written by hand: a small tree per case, checked by scripts/check_i18n.py."""
import json
import pathlib
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import in_process  # noqa: E402

CHECK = pathlib.Path(__file__).resolve().parents[2] / "scripts" / "check_i18n.py"
CHECKER = in_process.load(CHECK)

TABLES = {"Voir tout": {"en": "See all", "nl": "Alles bekijken", "de": "Alle anzeigen"}}


def run(qml, tables=None):
    tables = TABLES if tables is None else tables
    with tempfile.TemporaryDirectory() as folder:
        root = pathlib.Path(folder)
        for code in ("en", "nl", "de"):
            path = root / "assets" / "i18n" / f"{code}.json"
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(json.dumps({french: texts[code] for french, texts in tables.items()}), encoding="utf-8")
        for name, text in qml.items():
            path = root / name
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text, encoding="utf-8")
        return in_process.run(CHECKER, ["--root", root], main_takes_argv=True)


class CheckI18nTest(unittest.TestCase):
    def test_texts_through_tr_and_kept_names_pass(self):
        code, out = run({
            "features/a/Page.qml": 'Item {\n    ZvLabel { text: qsTr("Voir tout") }\n    ZvButton { label: "Voir tout" }\n'
            '    ZvLabel { text: "Peppol" }\n    ZvLabel { text: "42 %" }\n}\n',
            "ui/components/gallery/Sample.qml": 'ZvLabel { text: "Exemple de la galerie" }\n',
        })
        self.assertEqual(code, 0, out)

    def test_each_untranslated_literal_is_refused(self):
        cases = {
            "a text drawn as it stands": 'ZvLabel { text: "Voir tout" }\n',
            "a kit label without an entry": 'ZvButton { label: "Imprimer / PDF" }\n',
            "a placeholder without an entry": 'ZvTextField { placeholder: "aaaa-mm-jj" }\n',
            "a link label without an entry": 'ZvListCard { linkLabel: "Tout afficher" }\n',
        }
        for case, text in cases.items():
            with self.subTest(case):
                code, out = run({"features/a/Page.qml": text})
                self.assertEqual(code, 1, out)
                self.assertIn("features/a/Page.qml:1", out)

    def test_a_qstr_text_without_its_entries_is_refused(self):
        code, out = run({"app/shell/Bar.qml": 'ZvLabel { text: qsTr("Nouveau texte") }\n'})
        self.assertEqual(code, 1, out)
        self.assertIn("Nouveau texte", out)

    def test_a_status_label_of_a_label_table_needs_its_entries(self):
        table = 'static const QHash<QString, QString> labels {\n    { u"paid"_s, u"Voir tout"_s },\n    { u"overdue"_s, u"En retard"_s },\n};\n'
        code, out = run({"features/documents/shared/documents_common.cpp": table})
        self.assertEqual(code, 1, out)
        self.assertIn("En retard", out)
        self.assertNotIn("Voir tout", out)

    def test_a_text_with_a_context_needs_its_own_entry(self):
        code, out = run({"features/a/Tabs.qml": 'ZvLabel { text: qsTr("Voir tout", "onglet") }\n'})
        self.assertEqual(code, 1, out)
        self.assertIn("Voir tout|onglet", out)


    def test_cpp_texts_translated_or_marked_pass(self):
        source = (
            '#include "core/i18n.h"\n'
            '// Une remarque en français dans un commentaire : « à voir ».\n'
            'QString a() { return zvTr(u"Voir tout"_s); }\n'
            'QString b() { return zvTr(QStringLiteral("Voir tout")); }\n'
            '/* Le texte ci-dessous est traduit là où il est affiché. */\n'
            'const QString later = u"Voir tout"_s;\n'
            'void c() { qWarning() << u"Échec de la lecture du fichier"_s; }\n'
            'const QString key = u"payment_method"_s, url = u"https://exemple.be/api/v1"_s, code = u"AUX"_s;\n'
            'const QString accents = u"àâäéèêëîïôöùûü"_s;\n'
            'const QString alias = u"en retard"_s; // i18n-kept: a server status matched\n'
            '// i18n-kept: the template\'s sample row\n'
            'const QStringList sample {\n    u"Ma Société SPRL"_s,\n    u"Rue de la Loi"_s };\n'
        )
        code, out = run({"features/a/state.cpp": source, "core/b/codec.h": 'inline const char* css = "font: \'URW Chancery L\', cursive";\n'})
        self.assertEqual(code, 0, out)

    def test_each_cpp_text_outside_tr_is_refused(self):
        cases = {
            "a toast built from a literal": ('void f() { toast(QString::number(n) + u" clients supprimés."_s); }\n', " clients supprimés."),
            "a row label for a view": ('QVariantMap row { { u"label"_s, u"Carte de crédit"_s } };\n', "Carte de crédit"),
            "a getter's sentence": ('QString S::hint() const { return u"Aucun document pour cette période"_s; }\n', "Aucun document pour cette période"),
            "an error message in a header": ('inline const QString failed = QStringLiteral("L\'analyse a échoué");\n', "L'analyse a échoué"),
            "a mark that covers only the statement below it": (
                '// i18n-kept: a status matched\nconst QString a = u"annulé"_s;\nconst QString b = u"Paiement refusé"_s;\n', "Paiement refusé"),
        }
        for case, (source, text) in cases.items():
            with self.subTest(case):
                code, out = run({"features/a/state.cpp": source})
                self.assertEqual(code, 1, out)
                self.assertIn(f"features/a/state.cpp:{source.count(chr(10))}: {text!r}", out)
                self.assertNotIn("'annulé'", out)

    def test_cpp_texts_of_the_gallery_and_demo_data_are_left_out(self):
        code, out = run({"ui/components/gallery/sample.cpp": 'const QString s = u"Exemple de la galerie"_s;\n',
                         "app/demo/data.cpp": 'const QString s = u"Prestation de démonstration"_s;\n'})
        self.assertEqual(code, 0, out)

    def test_backend_codes_shown_as_they_stand_are_refused(self):
        cases = {
            "a row's status": "ZvCellText { text: row.status }\n",
            "a change's type upper-cased": "ZvLabel { text: change.modelData.type.toUpperCase(); font.bold: true }\n",
            "a card's category in a pill": "CommunityPill { label: card.modelData.category }\n",
            "a resource of a model": "ZvLabel { text: model.resource }\n",
        }
        for case, text in cases.items():
            with self.subTest(case):
                code, out = run({"features/a/Row.qml": text})
                self.assertEqual(code, 1, out)
                self.assertIn("backend codes shown as they stand", out)
                self.assertIn("features/a/Row.qml:1", out)

    def test_labels_of_a_table_and_kept_names_pass(self):
        code, out = run({"features/a/Row.qml": (
            "Item {\n    ZvCellText { text: Kit.statusLabel(row.status) }\n    ZvCellText { text: row.statusLabel }\n"
            "    Text { text: parent.modelData.method }\n    ZvLabel { text: root.status }\n"
            "    ZvLabel { visible: row.type.length > 0 }\n}\n")})
        self.assertEqual(code, 0, out)

    def test_english_in_a_french_text_is_refused(self):
        tables = {**TABLES, "Progress": {"en": "Progress", "nl": "Voortgang", "de": "Fortschritt"}}
        for case, text in {
            "a column's heading through tr": 'ZvColumn { label: qsTr("Progress") }\n',
            "a kit label": 'ZvButton { label: "Save" }\n',
        }.items():
            with self.subTest(case):
                code, out = run({"features/a/Table.qml": text}, tables)
                self.assertEqual(code, 1, out)
                self.assertIn("English words in French texts", out)

    def test_french_words_shared_with_english_pass(self):
        tables = {**TABLES, "Total {amount}": {"en": "Total {amount}", "nl": "Totaal {amount}", "de": "Summe {amount}"},
                  "Liste · ex: invoices, quotes, orders": {"en": "List · e.g. invoices, quotes, orders",
                                                           "nl": "Lijst · bv. invoices, quotes, orders", "de": "Liste · z. B. invoices, quotes, orders"}}
        code, out = run({"features/a/Table.qml": 'Item {\n    ZvLabel { text: qsTr("Total {amount}") }\n'
                         '    ZvTextField { placeholder: qsTr("Liste · ex: invoices, quotes, orders") }\n}\n'}, tables)
        self.assertEqual(code, 0, out)

    def test_a_french_text_left_as_a_translation_is_refused(self):
        for case, (french, texts) in {
            "an adjective left in Dutch": ("Provisionnelle", {"en": "Provisional", "nl": "Provisionnelle", "de": "Vorläufig"}),
            "an accented word left in English": ("Trimestrielle à venir", {"en": "Trimestrielle à venir", "nl": "Komend kwartaal", "de": "Kommendes Quartal"}),
        }.items():
            with self.subTest(case):
                code, out = run({"features/a/Row.qml": 'ZvLabel { text: qsTr("Voir tout") }\n'}, {**TABLES, french: texts})
                self.assertEqual(code, 1, out)
                self.assertIn("French texts left as the translation", out)
                self.assertIn(repr(french), out)

    def test_words_the_same_in_a_language_pass(self):
        tables = {**TABLES, "Total": {"en": "Total", "nl": "Totaal", "de": "Summe"},
                  "Privé": {"en": "Private", "nl": "Privé", "de": "Privat"}}
        code, out = run({"features/a/Row.qml": 'ZvLabel { text: qsTr("Voir tout") }\n'}, tables)
        self.assertEqual(code, 0, out)

    def test_numbers_written_by_hand_are_refused(self):
        cases = {
            "toFixed": "ZvLabel { text: value.toFixed(1).replace('.', ',') }\n",
            "a formatter of toFixed": "readonly property var avgFormat: (v) => v.toFixed(1)\n",
            "toLocaleString without the locale": "ZvLabel { text: total.toLocaleString() }\n",
            "a bare value and %": 'ZvLabel { text: row.progressPercent + "%" }\n',
            "a rounding and %": 'ZvLabel { text: uploading ? Math.round(progress * 100) + " %" : "" }\n',
            "% before the value": 'ZvLabel { text: "%" + share }\n',
        }
        for case, text in cases.items():
            with self.subTest(case):
                code, out = run({"features/a/Figure.qml": text})
                self.assertEqual(code, 1, out)
                self.assertIn("numbers written by hand", out)
                self.assertIn("features/a/Figure.qml:1", out)

    def test_numbers_through_a_formatter_pass(self):
        code, out = run({"features/a/Figure.qml": (
            'Item {\n    ZvLabel { text: Ops.number(share) + "%" }\n    ZvLabel { text: Ops.integer(progress * 100) + " %" }\n'
            '    ZvLabel { text: row.rateText + "%" }\n    ZvLabel { text: "42 %" }\n    ZvLabel { text: Ops.money(total) }\n}\n')})
        self.assertEqual(code, 0, out)

    def test_overlay_texts_translated_or_built_are_refused(self):
        cases = {
            "a message translated with its value": 'ZvConfirmOptions options;\noptions.message = zvTr(u"Voir tout"_s, { { u"n"_s, n } });\n',
            "a title filled in by replace": 'ZvConfirmOptions options;\noptions.title = zvTr(u"Voir tout"_s).replace(u"{n}"_s, n);\n',
            "a title filled in by arg": 'ZvModalOptions options;\noptions.title = zvTr(u"Voir tout"_s).arg(n);\n',
            "a message joined to a value": 'ZvConfirmOptions options;\noptions.message = name + u"\\n"_s + zvTr(u"Voir tout"_s);\n',
            "a subtitle of values": 'ZvBottomSheetOptions sheet;\nsheet.subtitle = opsMoney(x) + u" du "_s + date;\n',
            "a label translated": 'ZvConfirmOptions ask;\nask.confirmLabel = tr("Voir tout");\n',
            "a statement over two lines": 'ZvPanelOptions panel;\npanel.title\n    = I18n::tr(u"Voir tout"_s);\n',
        }
        for case, source in cases.items():
            with self.subTest(case):
                code, out = run({"app/a/state.cpp": source})
                self.assertEqual(code, 1, out)
                self.assertIn("overlay texts translated or built", out)
                self.assertIn("app/a/state.cpp:2", out)

    def test_overlay_literals_need_their_entries(self):
        # Two plain words, no accent and no function word: only the field they are given to says they are shown.
        cases = {
            "a title": ('ZvConfirmOptions options;\noptions.title = u"Tout importer"_s;\n', "Tout importer"),
            "a button of a choice": ('ZvConfirmOptions ask;\nask.confirmLabel = all ? u"Tout importer"_s : u"Voir tout"_s;\n', "Tout importer"),
            "a modal's subtitle": ('ZvModalOptions modal;\nmodal.subtitle = QStringLiteral("Mettre en pause");\n', "Mettre en pause"),
        }
        for case, (source, text) in cases.items():
            with self.subTest(case):
                code, out = run({"features/a/state.cpp": source})
                self.assertEqual(code, 1, out)
                self.assertIn(f"features/a/state.cpp:2: en: {text!r}", out)

    def test_plural_endings_joined_to_a_text_are_refused(self):
        tables = {**TABLES, "{n} client{s}": {"en": "{n} customer{s}", "nl": "{n} klant{s}", "de": "{n} Kunde{s}"},
                  " actif": {"en": " active", "nl": " actief", "de": " aktiv"}}
        cases = {
            "an ending as a placeholder": ('features/a/state.cpp', 'auto t = zvTr(u"{n} client{s}"_s, { { u"s"_s, s } });\n'),
            "an ending chosen in C++": ('features/a/state.cpp', 'auto t = zvTr(u" actif"_s) + (n >= 2 ? u"s"_s : QString());\n'),
            "an ending chosen in QML": ('features/a/Page.qml', 'ZvLabel { text: n + qsTr(" actif") + (n > 1 ? "s" : "") }\n'),
        }
        for case, (name, source) in cases.items():
            with self.subTest(case):
                code, out = run({name: source}, tables)
                self.assertEqual(code, 1, out)
                self.assertIn("French plural endings joined", out)
                self.assertIn(name, out)

    def test_both_forms_of_a_count_need_their_entries(self):
        source = 'auto t = zvTrCount(n, u"{n} client"_s, u"{n} clients"_s, { { u"n"_s, n } });\nItem { property: "x"; name: "x" }\n'
        tables = {**TABLES, "{n} client": {"en": "{n} customer", "nl": "{n} klant", "de": "{n} Kunde"}}
        code, out = run({"features/a/state.cpp": source}, tables)
        self.assertEqual(code, 1, out)
        self.assertIn("en: '{n} clients'", out)
        self.assertNotIn("plural endings", out)
        tables["{n} clients"] = {"en": "{n} customers", "nl": "{n} klanten", "de": "{n} Kunden"}
        code, out = run({"features/a/state.cpp": source}, tables)
        self.assertEqual(code, 0, out)

    def test_overlay_templates_with_their_values_pass(self):
        source = (
            'ZvConfirmOptions options;\n'
            'options.title = edited ? u"Voir tout"_s : u"Voir tout"_s;\n'
            'options.message = u"{name} + {count}"_s; // the kit fills it in\n'
            'options.textValues = { { u"name"_s, a + b } };\n'
            'other.title = zvTr(u"Voir tout"_s);\n'
            'options.danger = x == y;\n'
        )
        code, out = run({"features/a/state.cpp": source, "core/a/state.cpp": 'ZvConfirmOptions o;\no.message = zvTr(u"Voir tout"_s) + n;\n'})
        self.assertEqual(code, 0, out)


if __name__ == "__main__":
    unittest.main()
