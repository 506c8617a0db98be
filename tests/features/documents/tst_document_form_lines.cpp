#include "app/app_services.h"
#include "core/app_session.h"
#include "features/documents/editor/document_draft_store.h"
#include "features/documents/editor/document_form_controller.h"
#include "features/documents/editor/document_form_lines_view.h"
#include "process_memory.h"
#include "qml_scene.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "test_services.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <qcorotask.h>

using namespace Qt::StringLiterals;

namespace {

// A new invoice of the stand-in (or the document of the id) and its lines card in a scrolling page, the card as wide as
// the window less 24.
QByteArray linesScene(const QByteArray& documentId = {})
{
    return "import QtQuick\n"
           "import Orvantis.App\n"
           "import Orvantis.Ui\n"
           "import Orvantis.Documents\n"
           "Item {\n"
           "    id: scene\n"
           "    property int saves: 0\n"
           "    DocumentFormController {\n"
           "        id: form\n"
           "        objectName: \"form\"\n"
           "        context: AppServices.pageContext\n"
           "        typeSlug: \"invoices\"\n"
           "        documentId: \""
        + documentId
        + "\"\n"
          "        Component.onCompleted: start()\n"
          "    }\n"
          "    Flickable {\n"
          "        objectName: \"page\"\n"
          "        anchors.fill: parent\n"
          "        contentHeight: card.height + 24\n"
          "        DocumentFormLines {\n"
          "            id: card\n"
          "            x: 12\n"
          "            y: 12\n"
          "            width: scene.width - 24\n"
          "            controller: form\n"
          "            onSaveRequested: scene.saves++\n"
          "        }\n"
          "    }\n"
          "}\n";
}

// Types ASCII text into the window's focused item, one key at a time.
void typeKeys(QWindow* window, const QString& text)
{
    for (const QChar c : text)
        QTest::keyClick(window, char(c.toLatin1()));
}

bool formLinesShown(QQuickItem* root, const QString& name)
{
    return findVisibleItem(root, name) != nullptr;
}

// The row of a line (the DocumentLineRow whose line has the uid).
QQuickItem* rowOf(QQuickItem* root, int uid)
{
    for (QQuickItem* row : findItems(root, u"lineRow"_s)) {
        auto* line = row->property("line").value<LineDraft*>();
        if (line && line->uid() == uid)
            return row;
    }
    return nullptr;
}

QQuickItem* editorIn(QQuickItem* root, const QString& field)
{
    QQuickItem* item = findVisibleItem(root, field);
    return item ? findItem(item, u"textFieldEditor"_s) : nullptr;
}

QString errorIn(QQuickItem* root, const QString& field)
{
    QQuickItem* item = findVisibleItem(root, field);
    return item ? item->property("errorText").toString() : u"<none>"_s;
}

} // namespace

/** The lines card in QML against the stand-in: width classes, modes, adding, editing, moving and removing lines, field
 *  errors under their line, the product picker's keys, the accounting code field and the global discount bar. */
class TestDocumentFormLines : public QObject {
    Q_OBJECT

private:
    StandInBackend m_backend;
    QTemporaryDir m_dir;
    std::unique_ptr<AppServices> m_services;

    std::unique_ptr<QmlScene> open(int width = 1280, const QByteArray& documentId = {})
    {
        auto s = std::make_unique<QmlScene>(width, 1200);
        if (!s->load(linesScene(documentId)))
            qWarning() << s->errors();
        s->window().requestActivate();
        return s;
    }
    static DocumentFormController* formOf(QmlScene& s) { return qobject_cast<DocumentFormController*>(s.find(u"form"_s)); }
    static bool ready(QmlScene& s)
    {
        DocumentFormController* form = formOf(s);
        return form && !form->loading() && form->lines()->count() > 0 && !findItems(s.root(), u"lineRow"_s).isEmpty();
    }
    // Replaces the text of the field's editor by typing, after giving it the focus.
    static void typeInto(QmlScene& s, QQuickItem* editor, const QString& text)
    {
        QVERIFY(editor);
        editor->forceActiveFocus();
        QTest::keyClick(&s.window(), Qt::Key_A, Qt::ControlModifier);
        typeKeys(&s.window(), text);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_backend.start() > 0);
        m_services = std::make_unique<AppServices>(testServicesOptions(m_backend.apiBaseUrl(), m_dir.filePath(u"prefs.ini"_s), m_backend.issueToken()));
        m_services->start();
        QTRY_COMPARE_WITH_TIMEOUT(m_services->session().state(), SessionState::signedIn, 10000);
    }
    void cleanup()
    {
        m_backend.clearFaults();
        // The scene's form keeps a draft in the preferences as the editor does: every case starts from none.
        DocumentDraftStore::clearDraft(m_services->prefs(), u"invoices"_s);
    }
    void cleanupTestCase() { m_services.reset(); }

    // ---- the view helpers ----

    void accountingHelp_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("help");
        QTest::newRow("empty") << u"  "_s << u"4 à 8 chiffres"_s;
        QTest::newRow("common") << u"700000"_s << u"Ventes de marchandises"_s;
        QTest::newRow("common, padded") << u" 612000 "_s << u"Fournitures de bureau"_s;
        QTest::newRow("other") << u"604100"_s << u"Compte 604100"_s;
    }
    void accountingHelp()
    {
        QFETCH(QString, code);
        QFETCH(QString, help);
        QCOMPARE(DocumentFormLinesView::accountingHelp(code), help);
    }

    void accountingInput_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("letters") << u"70a0b"_s << u"700"_s;
        QTest::newRow("ninth digit") << u"123456789"_s << u"12345678"_s;
        QTest::newRow("blanks and signs") << u" 60-41 "_s << u"6041"_s;
    }
    void accountingInput()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QCOMPARE(DocumentFormLinesView::accountingInput(typed), kept);
    }

    // Recent codes come first (blank ones dropped, names of common codes given), then the nine common accounts.
    void accountingSuggestions()
    {
        const QVariantList none = DocumentFormLinesViewQml::accountingSuggestions({ u" "_s });
        QCOMPARE(none.size(), 10);
        QCOMPARE(none.first().toMap().value(u"label"_s).toString(), u"Comptes courants (PCMN)"_s);
        const QVariantList some = DocumentFormLinesViewQml::accountingSuggestions({ u"604000"_s, u""_s, u"612345"_s });
        QCOMPARE(some.size(), 13);
        QCOMPARE(some.at(0).toMap().value(u"label"_s).toString(), u"Récents"_s);
        QCOMPARE(some.at(1).toMap().value(u"code"_s).toString(), u"604000"_s);
        QCOMPARE(some.at(1).toMap().value(u"name"_s).toString(), u"Achats de marchandises"_s);
        QCOMPARE(some.at(2).toMap().value(u"name"_s).toString(), QString());
        QCOMPARE(some.at(3).toMap().value(u"label"_s).toString(), u"Comptes courants (PCMN)"_s);
    }

    // ---- the card ----

    void widthClasses_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("cards");
        QTest::addColumn<bool>("header");
        QTest::addColumn<bool>("hints");
        QTest::newRow("719") << 719 + 24 << true << false << false;
        QTest::newRow("720") << 720 + 24 << false << false << true;
        QTest::newRow("880") << 880 + 24 << false << true << true;
    }
    void widthClasses()
    {
        QFETCH(int, width);
        QFETCH(bool, cards);
        QFETCH(bool, header);
        QFETCH(bool, hints);
        WarningCollector warnings;
        auto s = open(width);
        QTRY_VERIFY_WITH_TIMEOUT(ready(*s), 10000);
        QCOMPARE(formLinesShown(s->root(), u"lineProductCard"_s), cards);
        QCOMPARE(formLinesShown(s->root(), u"lineProductRow"_s), !cards);
        QCOMPARE(formLinesShown(s->root(), u"linesHeader"_s), header);
        QCOMPARE(formLinesShown(s->root(), u"linesKeyboardHints"_s), hints);
        QCOMPARE(formLinesShown(s->root(), u"linesInlineTotals"_s), cards);
        QTest::qWait(300);
        QVERIFY2(warnings.warnings().isEmpty(), qPrintable(warnings.warnings().join(u'\n')));
    }

    // The keyboard hints name this platform's keys: the save key is Ctrl+Enter outside macOS.
    void keyboardHintsNameThisPlatformsKeys()
    {
        auto s = open();
        QTRY_VERIFY_WITH_TIMEOUT(ready(*s), 10000);
        QQuickItem* hints = findVisibleItem(s->root(), u"linesKeyboardHints"_s);
        QVERIFY(hints);
        QStringList keys;
        for (QQuickItem* key : findItems(hints, u"kbdText"_s))
            keys.append(key->property("text").toString());
#ifdef Q_OS_MACOS
        QCOMPARE(keys, (QStringList { u"Tab"_s, u"↵"_s, u"⌘↵"_s }));
#else
        QCOMPARE(keys, (QStringList { u"Tab"_s, u"↵"_s, u"Ctrl+↵"_s }));
#endif
    }

    // The simple mode hides the unit and discount cells, the extra add buttons and the discount bar; every kind stays.
    void modes()
    {
        auto s = open();
        QTRY_VERIFY_WITH_TIMEOUT(ready(*s), 10000);
        DocumentFormController* form = formOf(*s);
        form->setAdvancedMode(true);
        form->addLine(LineDraft::Section);
        form->addLine(LineDraft::PageBreak);
        QTRY_VERIFY(formLinesShown(s->root(), u"lineUnitSelect"_s));
        for (const QString& name : { u"lineDiscountField"_s, u"globalDiscountBar"_s, u"linesAddSection"_s, u"linesAddText"_s, u"linesAddPageBreak"_s })
            QVERIFY2(formLinesShown(s->root(), name), qPrintable(name));
        form->setAdvancedMode(false);
        QTRY_VERIFY(!formLinesShown(s->root(), u"lineUnitSelect"_s));
        for (const QString& name : { u"lineDiscountField"_s, u"globalDiscountBar"_s, u"linesAddSection"_s, u"linesAddText"_s, u"linesAddPageBreak"_s })
            QVERIFY2(!formLinesShown(s->root(), name), qPrintable(name));
        QVERIFY(formLinesShown(s->root(), u"lineSectionRow"_s));
        QVERIFY(formLinesShown(s->root(), u"linePageBreakRow"_s));
        QVERIFY(formLinesShown(s->root(), u"linesAddMenuButton"_s));
        // Four cells in the simple wide row: quantity, price, VAT, total.
        int cells = 0;
        for (const QString& name :
            { u"lineCellQuantity"_s, u"lineCellUnit"_s, u"lineCellPrice"_s, u"lineCellVat"_s, u"lineCellDiscount"_s, u"lineCellTotal"_s })
            cells += formLinesShown(findVisibleItem(s->root(), u"lineProductRow"_s), name) ? 1 : 0;
        QCOMPARE(cells, 4);
    }

    // "Ajouter une ligne" appends a product line whose title takes the focus; typing in its cells moves the totals;
    // its delete button takes it out.
    void addEditRemove()
    {
        auto s = open();
        QTRY_VERIFY_WITH_TIMEOUT(ready(*s), 10000);
        DocumentFormController* form = formOf(*s);
        const int before = form->lines()->count();
        QQuickItem* add = findVisibleItem(s->root(), u"linesAddProduct"_s);
        QVERIFY(add);
        QTest::mouseClick(&s->window(), Qt::LeftButton, {}, windowPoint(add));
        QTRY_COMPARE(form->lines()->count(), before + 1);
        LineDraft* line = form->lines()->lineAt(before);
        QTRY_VERIFY(rowOf(s->root(), line->uid()));
        QQuickItem* row = rowOf(s->root(), line->uid());
        QTRY_VERIFY(editorIn(row, u"productPickerField"_s) && editorIn(row, u"productPickerField"_s)->hasActiveFocus());

        typeKeys(&s->window(), u"Audit"_s);
        // The new row grows in once; editing its line does not play it again.
        QQuickItem* entrance = row->parentItem() ? row->parentItem()->parentItem() : nullptr;
        QVERIFY(entrance && entrance->objectName() == u"linesAnimatedRow"_s);
        QTRY_COMPARE(entrance->property("progress").toDouble(), 1.0);
        QCOMPARE(line->title(), u"Audit"_s);
        typeInto(*s, editorIn(row, u"lineQuantityField"_s), u"2,5"_s);
        typeInto(*s, editorIn(row, u"linePriceField"_s), u"100"_s);
        QCOMPARE(line->quantityText(), u"2,5"_s);
        QCOMPARE(line->totalHt(), Decimal(250));
        QTRY_COMPARE(findItem(row, u"lineTotalHt"_s)->property("text").toString(), line->property("totalHtText").toString());
        QCOMPARE(form->totals().netHt, Decimal(250)); // the first line is blank
        QVERIFY(form->dirty());
        QCOMPARE(entrance->property("progress").toDouble(), 1.0);
        QCOMPARE(rowOf(s->root(), line->uid()), row);

        QQuickItem* remove = findVisibleItem(row, u"lineDeleteButton"_s);
        QTest::mouseClick(&s->window(), Qt::LeftButton, {}, windowPoint(remove));
        QTRY_COMPARE(form->lines()->count(), before);
        QTRY_VERIFY(!rowOf(s->root(), line->uid()));
    }

    // Dragging the first of three rows below the third moves it to the end.
    void dragToReorder()
    {
        auto s = open();
        QTRY_VERIFY_WITH_TIMEOUT(ready(*s), 10000);
        DocumentFormController* form = formOf(*s);
        form->lines()->lineAt(0)->setTitle(u"A"_s);
        form->addLine(LineDraft::Product)->setTitle(u"B"_s);
        form->addLine(LineDraft::Product)->setTitle(u"C"_s);
        QTest::qWait(400); // the rows' entrance
        const int first = form->lines()->lineAt(0)->uid();
        QQuickItem* handle = findVisibleItem(rowOf(s->root(), first), u"lineDragHandle"_s);
        QQuickItem* last = rowOf(s->root(), form->lines()->lineAt(2)->uid());
        QVERIFY(handle && last);
        const QPoint from = windowPoint(handle);
        const QPoint to = windowPoint(last, 0.5, 0.9);
        QTest::mousePress(&s->window(), Qt::LeftButton, {}, from);
        for (int step = 1; step <= 6; ++step)
            QTest::mouseMove(&s->window(), QPoint(from.x(), from.y() + (to.y() - from.y()) * step / 6));
        QVERIFY(formLinesShown(s->root(), u"linesDropMarker"_s));
        QTest::mouseRelease(&s->window(), Qt::LeftButton, {}, QPoint(from.x(), to.y()));
        QTRY_COMPARE(form->lines()->lineAt(2)->uid(), first);
        QCOMPARE(form->lines()->lineAt(0)->title(), u"B"_s);
        QCOMPARE(form->lines()->lineAt(1)->title(), u"C"_s);
        QVERIFY(!formLinesShown(s->root(), u"linesDropMarker"_s));
    }

    // Validation problems show under the line they belong to, and the lines strip while no product line is filled;
    // the backend's field errors of a line show under its field too.
    void issuesUnderTheirLine()
    {
        auto s = open();
        QTRY_VERIFY_WITH_TIMEOUT(ready(*s), 10000);
        DocumentFormController* form = formOf(*s);
        QVERIFY(!formLinesShown(s->root(), u"linesIssue"_s));
        form->validate();
        QTRY_VERIFY(formLinesShown(s->root(), u"linesIssue"_s));

        LineDraft* good = form->lines()->lineAt(0);
        good->setTitle(u"Conseil"_s);
        good->setUnitPriceText(u"50"_s);
        LineDraft* bad = form->addLine(LineDraft::Product);
        bad->setTitle(u"Remise"_s);
        bad->setQuantityText(u"0"_s);
        bad->setUnitPriceText(u"-5"_s);
        form->touch();
        QVERIFY(formLinesShown(s->root(), u"linesIssue"_s)); // stays until the next save attempt
        form->validate();
        QTRY_VERIFY(!formLinesShown(s->root(), u"linesIssue"_s));
        QTRY_VERIFY(rowOf(s->root(), bad->uid()));
        QQuickItem* badRow = rowOf(s->root(), bad->uid());
        QQuickItem* goodRow = rowOf(s->root(), good->uid());
        QTRY_COMPARE(errorIn(badRow, u"linePriceField"_s), form->issueFor(u"price"_s, bad->uid()));
        QVERIFY(!errorIn(badRow, u"linePriceField"_s).isEmpty());
        QVERIFY(!errorIn(badRow, u"lineQuantityField"_s).isEmpty());
        QCOMPARE(errorIn(goodRow, u"linePriceField"_s), QString());

        // A 422 answer on the good line's quantity.
        bad->setQuantityText(u"1"_s);
        bad->setUnitPriceText(u"5"_s);
        form->validate();
        QTRY_COMPARE(errorIn(badRow, u"linePriceField"_s), QString());
        form->applyFieldErrors(QJsonObject { { u"errors"_s, QJsonObject { { u"lines.0.quantity"_s, QJsonArray { u"La quantité est trop grande."_s } } } } },
            { good->uid(), bad->uid() });
        QTRY_COMPARE(errorIn(goodRow, u"lineQuantityField"_s), u"La quantité est trop grande."_s);
        QCOMPARE(errorIn(badRow, u"lineQuantityField"_s), QString());
    }

    // Enter in the last product title inserts a product line under it and moves there; Enter in a section title
    // inserts a product line right after the section even when lines follow.
    void enterInserts()
    {
        auto s = open();
        QTRY_VERIFY_WITH_TIMEOUT(ready(*s), 10000);
        DocumentFormController* form = formOf(*s);
        LineDraft* first = form->lines()->lineAt(0);
        QQuickItem* title = editorIn(rowOf(s->root(), first->uid()), u"productPickerField"_s);
        title->forceActiveFocus();
        QTest::keyClick(&s->window(), Qt::Key_Return);
        QTRY_COMPARE(form->lines()->count(), 2);
        LineDraft* added = form->lines()->lineAt(1);
        QTRY_VERIFY(rowOf(s->root(), added->uid()));
        QTRY_VERIFY(editorIn(rowOf(s->root(), added->uid()), u"productPickerField"_s)->hasActiveFocus());

        // A product follows: Enter only moves on.
        title->forceActiveFocus();
        QTest::keyClick(&s->window(), Qt::Key_Return);
        QTest::qWait(50);
        QCOMPARE(form->lines()->count(), 2);
        QVERIFY(!title->hasActiveFocus());

        LineDraft* section = form->addLine(LineDraft::Section, 0);
        QTRY_VERIFY(rowOf(s->root(), section->uid()));
        editorIn(rowOf(s->root(), section->uid()), u"lineSectionTitleField"_s)->forceActiveFocus();
        QTest::keyClick(&s->window(), Qt::Key_Return);
        QTRY_COMPARE(form->lines()->count(), 4);
        LineDraft* afterSection = form->lines()->lineAt(1);
        QCOMPARE(afterSection->kind(), LineDraft::Product);
        QVERIFY(afterSection != first && afterSection != added);
        QTRY_VERIFY(rowOf(s->root(), afterSection->uid()) && editorIn(rowOf(s->root(), afterSection->uid()), u"productPickerField"_s)->hasActiveFocus());
    }

    // In a zero-VAT regime the VAT select is disabled and says why; the line then shows no TTC under its total.
    void zeroVatRegime()
    {
        auto s = open();
        QTRY_VERIFY_WITH_TIMEOUT(ready(*s), 10000);
        DocumentFormController* form = formOf(*s);
        LineDraft* line = form->lines()->lineAt(0);
        line->setUnitPriceText(u"100"_s);
        QQuickItem* row = rowOf(s->root(), line->uid());
        QQuickItem* select = findVisibleItem(row, u"lineVatSelect"_s);
        QVERIFY(select->isEnabled());
        QCOMPARE(findVisibleItem(row, u"lineVatTooltip"_s)->property("text").toString(), QString());
        QTRY_VERIFY(formLinesShown(row, u"lineTotalTtc"_s));
        std::optional<qint64> zero;
        for (const VatReason& reason : form->refs().vatReasons)
            if (!reason.taxIncluded)
                zero = reason.id;
        QVERIFY(zero);
        form->setVatReason(QVariant::fromValue(*zero));
        QTRY_VERIFY(!select->isEnabled());
        QCOMPARE(findVisibleItem(row, u"lineVatTooltip"_s)->property("text").toString(), u"Régime sans TVA : taux forcé à 0 %"_s);
        QCOMPARE(line->taxRate(), Decimal(0));
        QTRY_VERIFY(!formLinesShown(row, u"lineTotalTtc"_s));
    }

    // Ctrl+Enter in a field of a row asks the page to save.
    void ctrlEnterSaves()
    {
        auto s = open();
        QTRY_VERIFY_WITH_TIMEOUT(ready(*s), 10000);
        DocumentFormController* form = formOf(*s);
        QQuickItem* row = rowOf(s->root(), form->lines()->lineAt(0)->uid());
        editorIn(row, u"linePriceField"_s)->forceActiveFocus();
        QTest::keyClick(&s->window(), Qt::Key_Return, Qt::ControlModifier);
        QTRY_COMPARE(s->root()->property("saves").toInt(), 1);
    }

    // The picker's keys: typing opens the panel with the free row first; Enter takes it; arrow down then Enter takes
    // the first product; Escape closes and Enter then submits.
    void pickerKeys()
    {
        auto s = open();
        QTRY_VERIFY_WITH_TIMEOUT(ready(*s), 10000);
        DocumentFormController* form = formOf(*s);
        LineDraft* line = form->lines()->lineAt(0);
        QQuickItem* picker = findVisibleItem(rowOf(s->root(), line->uid()), u"lineTitlePicker"_s);
        QQuickItem* title = findItem(picker, u"textFieldEditor"_s);
        title->forceActiveFocus();
        typeKeys(&s->window(), u"  Logo sur mesure "_s);
        QTRY_VERIFY(picker->property("panelOpen").toBool());
        QTRY_VERIFY(formLinesShown(s->window().contentItem(), u"productPickerFreeRow"_s)); // the panel is drawn above the page
        QTest::keyClick(&s->window(), Qt::Key_Return);
        QTRY_VERIFY(!picker->property("panelOpen").toBool());
        QCOMPARE(line->title(), u"Logo sur mesure"_s);
        QVERIFY(!line->hasProduct());

        // Arrow down moves the highlight from the free row to the first product.
        typeInto(*s, title, u"logo"_s);
        QTRY_VERIFY(picker->property("panelOpen").toBool());
        QTest::keyClick(&s->window(), Qt::Key_Down);
        QTest::keyClick(&s->window(), Qt::Key_Return);
        QTRY_VERIFY(line->hasProduct());
        QCOMPARE(line->title(), u"Création de logo"_s);
        QVERIFY(!picker->property("panelOpen").toBool());

        // Escape closes; Enter then goes on (the last line: a new product line below).
        QTest::keyClick(&s->window(), Qt::Key_Down);
        QTRY_VERIFY(picker->property("panelOpen").toBool());
        QTest::keyClick(&s->window(), Qt::Key_Escape);
        QVERIFY(!picker->property("panelOpen").toBool());
        QTest::keyClick(&s->window(), Qt::Key_Return);
        QTRY_COMPARE(form->lines()->count(), 2);

        // Leaving the field with Tab closes its panel.
        title->forceActiveFocus();
        QTest::keyClick(&s->window(), Qt::Key_Down);
        QTRY_VERIFY(picker->property("panelOpen").toBool());
        QTest::keyClick(&s->window(), Qt::Key_Tab);
        QVERIFY(!title->hasActiveFocus());
        QTRY_VERIFY(!picker->property("panelOpen").toBool());
    }

    // Typed text shows the panel with the free row; Tab (or Shift+Tab) leaves the field without taking it and the panel
    // closes, in the cards of a phone as in the rows.
    void pickerClosesOnTab_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("back");
        QTest::newRow("phone cards, tab") << 390 << false;
        QTest::newRow("phone cards, back-tab") << 390 << true;
        QTest::newRow("rows, tab") << 1280 << false;
        QTest::newRow("rows, back-tab") << 1280 << true;
    }
    void pickerClosesOnTab()
    {
        QFETCH(int, width);
        QFETCH(bool, back);
        auto s = open(width);
        QTRY_VERIFY_WITH_TIMEOUT(ready(*s), 10000);
        LineDraft* line = formOf(*s)->lines()->lineAt(0);
        QQuickItem* picker = findVisibleItem(rowOf(s->root(), line->uid()), u"lineTitlePicker"_s);
        QVERIFY(picker);
        QQuickItem* title = findItem(picker, u"textFieldEditor"_s);
        typeInto(*s, title, u"Cadre"_s);
        QTRY_VERIFY(formLinesShown(s->window().contentItem(), u"productPickerFreeRow"_s));
        QTest::keyClick(&s->window(), Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
        QVERIFY(!title->hasActiveFocus());
        QTRY_VERIFY(!picker->property("panelOpen").toBool());
        QVERIFY(!formLinesShown(s->window().contentItem(), u"productPickerFreeRow"_s));
        QCOMPARE(line->title(), u"Cadre"_s);
        QVERIFY(!line->hasProduct());
    }
    // The only field of its window: Tab finds no other field to take the focus, and the panel still closes.
    void pickerClosesOnTabWhenAlone()
    {
        QmlScene s(800, 600);
        QVERIFY2(s.load("import QtQuick\nimport Orvantis.Documents\nItem {\n    DocumentProductPicker {\n        objectName: \"picker\"\n        width: 400\n  "
                        "  }\n}\n"),
            qPrintable(s.errors().join(u'\n')));
        auto* picker = qobject_cast<QQuickItem*>(s.find(u"picker"_s));
        QQuickItem* title = findItem(picker, u"textFieldEditor"_s);
        title->forceActiveFocus();
        typeKeys(&s.window(), u"Cadre"_s);
        QTRY_VERIFY(picker->property("panelOpen").toBool());
        QTest::keyClick(&s.window(), Qt::Key_Tab);
        QVERIFY(!picker->property("panelOpen").toBool());
    }

    // The panel is at least 360 wide, stays 8 inside the window's right edge, and opens above the field when 300 or
    // less remain below it.
    void pickerPanelPlacement_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("panelWidth");
        QTest::addColumn<int>("panelX");
        QTest::addColumn<bool>("above");
        QTest::addColumn<int>("fieldX");
        QTest::newRow("wide, top") << 20 << 20 << 500 << 478 << 42 << false << 42;
        QTest::newRow("narrow field") << 20 << 20 << 200 << 360 << 42 << false << 42;
        QTest::newRow("near the right edge") << 600 << 20 << 150 << 360 << 432 << false << 622;
        QTest::newRow("near the bottom") << 20 << 520 << 500 << 478 << 42 << true << 42;
    }
    void pickerPanelPlacement()
    {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(int, width);
        QFETCH(int, panelWidth);
        QFETCH(int, panelX);
        QFETCH(bool, above);
        QFETCH(int, fieldX);
        QmlScene s(800, 600);
        QVERIFY2(s.load("import QtQuick\nimport Orvantis.Documents\nItem {\n    DocumentProductPicker {\n        objectName: \"picker\"\n        x: "
                     + QByteArray::number(x) + "\n        y: " + QByteArray::number(y) + "\n        width: " + QByteArray::number(width) + "\n    }\n}\n"),
            qPrintable(s.errors().join(u'\n')));
        auto* picker = qobject_cast<QQuickItem*>(s.find(u"picker"_s));
        QQuickItem* field = findItem(picker, u"productPickerField"_s);
        QCOMPARE(qRound(field->mapToScene({ 0, 0 }).x()), fieldX);
        QQuickItem* title = findItem(picker, u"textFieldEditor"_s);
        title->forceActiveFocus();
        typeKeys(&s.window(), u"x"_s);
        QTRY_VERIFY(picker->property("panelOpen").toBool());
        QQuickItem* panel = findVisibleItem(s.window().contentItem(), u"productPickerPanel"_s);
        QVERIFY(panel);
        const QRectF box = panel->mapRectToScene(QRectF(0, 0, panel->width(), panel->height()));
        QCOMPARE(qRound(box.width()), panelWidth);
        QCOMPARE(qRound(box.x()), panelX);
        const qreal fieldTop = field->mapToScene({ 0, 0 }).y();
        QCOMPARE(box.bottom() <= fieldTop, above);
        QTest::keyClick(&s.window(), Qt::Key_Escape);
        QVERIFY(!picker->property("panelOpen").toBool());
        QCOMPARE(findItem(picker, u"textFieldEditor"_s)->property("text").toString(), u"x"_s);
    }

    // The accounting code field keeps digits only and names the account; the badge under the title follows.
    void accountingField()
    {
        auto s = open();
        QTRY_VERIFY_WITH_TIMEOUT(ready(*s), 10000);
        DocumentFormController* form = formOf(*s);
        LineDraft* line = form->lines()->lineAt(0);
        form->toggleAdvanced(line);
        QQuickItem* row = rowOf(s->root(), line->uid());
        QTRY_VERIFY(formLinesShown(row, u"accountingCodeField"_s));
        QQuickItem* field = findVisibleItem(row, u"accountingCodeField"_s);
        QCOMPARE(field->property("helperText").toString(), u"4 à 8 chiffres"_s);
        typeInto(*s, findItem(field, u"textFieldEditor"_s), u"70a0000"_s);
        QCOMPARE(line->accountingCode(), u"700000"_s);
        QCOMPARE(findItem(field, u"textFieldEditor"_s)->property("text").toString(), u"700000"_s);
        QCOMPARE(field->property("helperText").toString(), u"Ventes de marchandises"_s);
        typeKeys(&s->window(), u"123"_s);
        QCOMPARE(line->accountingCode(), u"70000012"_s);
        QTRY_VERIFY(formLinesShown(row, u"lineBadgeAccounting"_s));

        // Closing the drawer of a line with advanced data shows the dot.
        QVERIFY(!formLinesShown(row, u"lineDrawerDot"_s));
        form->toggleAdvanced(line);
        QTRY_VERIFY(formLinesShown(row, u"lineDrawerDot"_s));
    }

    // The global discount bar: a percentage, an amount shared over the gross, clamped.
    void globalDiscount_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("amount");
        QTest::addColumn<QString>("discount");
        QTest::newRow("10 %") << u"10"_s << false << u"10"_s;
        QTest::newRow("10 € of 59,97") << u"10"_s << true << u"16,68"_s;
        QTest::newRow("120 %") << u"120"_s << false << u"100"_s;
        QTest::newRow("negative") << u"-4"_s << false << QString();
    }
    void globalDiscount()
    {
        QFETCH(QString, typed);
        QFETCH(bool, amount);
        QFETCH(QString, discount);
        auto s = open();
        QTRY_VERIFY_WITH_TIMEOUT(ready(*s), 10000);
        DocumentFormController* form = formOf(*s);
        form->setAdvancedMode(true);
        LineDraft* first = form->lines()->lineAt(0);
        first->setTitle(u"Vis"_s);
        first->setQuantityText(u"3"_s);
        first->setUnitPriceText(u"19,99"_s);
        LineDraft* blank = form->addLine(LineDraft::Product);
        LineDraft* section = form->addLine(LineDraft::Section);
        QTRY_VERIFY(formLinesShown(s->root(), u"globalDiscountBar"_s));
        if (amount) {
            QQuickItem* tabs = findVisibleItem(s->root(), u"globalDiscountMode"_s);
            QMetaObject::invokeMethod(tabs, "changed", Q_ARG(int, 1));
            QVERIFY(form->globalDiscountIsAmount());
        }
        typeInto(*s, editorIn(s->root(), u"globalDiscountField"_s), typed);
        QCOMPARE(form->globalDiscount(), typed);
        QQuickItem* apply = findVisibleItem(s->root(), u"globalDiscountApply"_s);
        QTest::mouseClick(&s->window(), Qt::LeftButton, {}, windowPoint(apply));
        QTRY_COMPARE(first->discountText(), discount);
        QCOMPARE(blank->discountText(), discount);
        QCOMPARE(section->discountText(), QString());
        QCOMPARE(form->globalDiscount(), typed); // stays in its field
    }

    // A document of many lines opens with the rows in view built, not one row per line; the page scrolled to its end
    // shows the last line's row, and editing a line there moves the totals. ORVANTIS_BENCH_LINES sets the count and
    // prints the time to the first drawn rows and the memory.
    void manyLinesBuildOnlyTheRowsInView()
    {
        const int count = qEnvironmentVariableIsSet("ORVANTIS_BENCH_LINES") ? qEnvironmentVariableIntValue("ORVANTIS_BENCH_LINES") : 1000;
        QJsonObject answer = QCoro::waitFor(m_services->client().get(u"/documents/10/edit"_s));
        QJsonObject data = answer.value(u"data"_s).toObject();
        const QJsonObject model = data.value(u"lines"_s).toArray().first().toObject();
        QJsonArray lines;
        for (int i = 0; i < count; ++i) {
            QJsonObject line = model;
            line.insert(u"id"_s, 900000 + i);
            line.insert(u"product_name"_s, u"Ligne %1"_s.arg(i + 1));
            line.insert(u"quantity"_s, 1);
            line.insert(u"sale_price"_s, 10);
            line.insert(u"discount"_s, 0);
            lines.append(line);
        }
        data.insert(u"lines"_s, lines);
        answer.insert(u"data"_s, data);
        m_backend.setFault(u"GET"_s, u"/api/mobile/documents/10/edit"_s, Fault::json(200, answer));

        const qint64 before = processStatusKb("VmRSS:");
        QElapsedTimer clock;
        clock.start();
        auto s = open(1280, "10");
        QTRY_VERIFY_WITH_TIMEOUT(ready(*s), 60000);
        DocumentFormController* form = formOf(*s);
        QCOMPARE(form->lines()->count(), count);
        (void)s->grab();
        const qint64 drawn = clock.elapsed();
        qInfo().noquote() << u"%1 lines: rows drawn after %2 ms, %3 rows built, memory +%4 MB"_s.arg(count)
                                 .arg(drawn)
                                 .arg(findItems(s->root(), u"lineRow"_s).size())
                                 .arg(double(processStatusKb("VmRSS:") - before) / 1024.0, 0, 'f', 0);
        QVERIFY2(findItems(s->root(), u"lineRow"_s).size() < 80, "every line built its row");

        // The page scrolled to its end: the last line's row is there, without its entrance.
        auto* page = qobject_cast<QQuickItem*>(s->find(u"page"_s));
        QVERIFY(page);
        LineDraft* last = form->lines()->lineAt(count - 1);
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                page->setProperty("contentY", page->property("contentHeight").toReal() - page->height());
                return rowOf(s->root(), last->uid()) != nullptr;
            }(),
            20000);
        QQuickItem* row = rowOf(s->root(), last->uid());
        QVERIFY(row);
        QQuickItem* entrance = row->parentItem() ? row->parentItem()->parentItem() : nullptr;
        QVERIFY(entrance && entrance->objectName() == u"linesAnimatedRow"_s);
        QCOMPARE(entrance->property("progress").toDouble(), 1.0);
        QVERIFY(findVisibleItem(row, u"linePriceField"_s));
        typeInto(*s, editorIn(row, u"linePriceField"_s), u"20"_s);
        QCOMPARE(form->totals().netHt, Decimal(10 * (count - 1) + 20));
    }
};

ORVANTIS_TEST_MAIN(TestDocumentFormLines)
#include "tst_document_form_lines.moc"
