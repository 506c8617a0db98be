/*
 * Checks how an OCR draft is filled from a job result or a created document, how its totals and
 * JSON encodings come out, and how a file entry edits it. Each case builds its own draft or entry,
 * so no state passes between slots and their order does not matter. Two helpers carry most checks:
 * one parses a JSON literal, the other flattens the lines of a draft into one string, so count,
 * order and values are compared at once. Slots ending in _data supply the rows that the slot of
 * the same name fetches by column name.
 */
#include "data/models/document_detail.h"
#include "features/documents/ocr/ocr_draft.h"
#include "features/documents/ocr/ocr_session.h"
#include "test_env.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Text that does not parse gives an empty object, so a typo in a literal shows up as missing
// fields and not as a parse error.
QJsonObject ocrDraftJson(const char* text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

// Writes each line as price x quantity @ rate : description, joined by " | ", with "-" for a
// missing price: 12.5x3@12:B. The discount is left out, and numbers keep six significant digits,
// so neither a discount nor a finer difference can be checked through this text.
QString ocrDraftLines(const OcrDraft& draft)
{
    // The description goes in last: the earlier arg calls would otherwise replace a %2 or %3
    // standing in it.
    QStringList out;
    for (const OcrLineDraft& line : draft.lines)
        out.append(u"%1x%2@%3:%4"_s.arg(line.unitPrice ? QString::number(*line.unitPrice) : u"-"_s).arg(line.quantity).arg(line.taxRate).arg(line.description));
    return out.join(u" | "_s);
}

} // namespace

/** Drafts read from OCR results and created documents, their totals and the two line encodings sent back. */
class TestOcrDraft : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The rows also fix which source wins. Lines under "document" hide those under "gptData",
    // which is why the price 99 never appears. In the second row even the empty list hides them,
    // and the line comes from the totals: 106 on 100 gives 6 %.
    void readsLinesFromEachKeyShape_data()
    {
        QTest::addColumn<QByteArray>("result");
        QTest::addColumn<QString>("lines");
        QTest::newRow("document lines first") << QByteArray(
            R"({"document": {"document_lines": [{"unit_price": 10, "quantity": 2, "tax_rate": 6, "description": "A"}]},
                              "gptData": {"lignes": [{"prix_unitaire_ht": 99}]}})")
                                              << u"10x2@6:A"_s;
        QTest::newRow("an empty list is taken, the read total makes the line") << QByteArray(
            R"({"document": {"document_lines": []}, "gptData": {"lignes": [{"prix_unitaire_ht": 99}], "total_ht": 100, "total_ttc": 106, "description": "Tout"}})")
                                                                               << u"100x1@6:Tout"_s;
        QTest::newRow("French keys") << QByteArray(R"({"gptData": {"lignes": [{"prix_unitaire_ht": "12,50", "quantite": 3, "taux_tva": 12, "name": "B"}]}})")
                                     << u"12.5x3@12:B"_s;
        // The second entry has a price that is not a number and the third has none; both go, while
        // the first and last stay in order. With no rate given anywhere, 21 is used.
        QTest::newRow("unreadable prices dropped, order kept") << QByteArray(
            R"({"gptData": {"lines": [{"amount": 1, "description": "un"}, {"unit_price": "abc"}, {"description": "sans prix"}, {"total_ht": 3, "product_name": "trois"}]}})")
                                                               << u"1x1@21:un | 3x1@21:trois"_s;
        // The line names no rate of its own, so the one in the summary applies instead of 21.
        QTest::newRow("summary rate") << QByteArray(R"({"gptData": {"lines": [{"amount_without_tax": 5}]}, "ocr_summary": {"tax_rate": 6}})") << u"5x1@6:"_s;
        QTest::newRow("nothing read") << QByteArray(R"({"gptData": {}})") << QString();
    }
    void readsLinesFromEachKeyShape()
    {
        QFETCH(QByteArray, result);
        QFETCH(QString, lines);
        QCOMPARE(ocrDraftLines(OcrDraft::fromJobResult(QJsonDocument::fromJson(result).object(), std::nullopt)), lines);
    }

    // The sources overlap on purpose: the supplier's name must come from "gptData" and not be
    // "Autre", while the id 201 can only come from the document. No list of lines is given, so the
    // summary totals make the single line.
    void readsFieldsOfAResult()
    {
        const OcrDraft draft = OcrDraft::fromJobResult(ocrDraftJson(R"({
            "gptData": {"facture": "F-9", "fournisseur_nom": "Atelier Nord SRL", "fournisseur_tva": "BE0123", "client_nom": "Boulangerie",
                        "tva_client": "BE0456", "date": "2026-03-04", "description": "Travaux"},
            "file": {"id": 77, "public_url": "/storage/ocr/77/f.pdf"},
            "document": {"id": 5, "supplier": {"id": 201, "company": "Autre"}, "purchase_category_id": 3},
            "ocr_summary": {"total_without_tax": 10, "total_with_tax": 12.1}})"),
            7);
        QCOMPARE(draft.source, OcrDraftSource::jobResult);
        QCOMPARE(draft.documentNumber, u"F-9"_s);
        QCOMPARE(draft.supplierName, u"Atelier Nord SRL"_s);
        QCOMPARE(draft.supplierId, std::optional<qint64>(201));
        QCOMPARE(draft.supplierVat, u"BE0123"_s);
        QCOMPARE(draft.customerName, u"Boulangerie"_s);
        QCOMPARE(draft.customerVat, u"BE0456"_s);
        QCOMPARE(draft.cloudFileId, std::optional<qint64>(77));
        QCOMPARE(draft.documentId, std::optional<qint64>(5));
        QCOMPARE(draft.documentTypeId, std::optional<qint64>(7)); // the chosen type when the document names none
        QCOMPARE(draft.purchaseCategoryId, std::optional<qint64>(3));
        QCOMPARE(draft.date->date(), QDate(2026, 3, 4));
        QCOMPARE(draft.dueDate->date(), QDate(2026, 3, 4)); // no due date: the date
        QCOMPARE(draft.previewUrl.value_or(QString()), u"/storage/ocr/77/f.pdf"_s);
        QCOMPARE(draft.readTotalTtc.value_or(0), 12.1);
        QCOMPARE(ocrDraftLines(draft), u"10x1@21:Travaux"_s); // 12.1 / 10 gives 21 %
    }

    // The created document has neither a due date nor notes, so the draft must fall back to the
    // date and to an empty description.
    void readsACreatedDocument()
    {
        DocumentDetail document;
        document.id = 42;
        document.typeId = 7;
        document.documentNumber = u"A-1"_s;
        // The supplier has to be set before its members are written through the arrow.
        document.supplier = DocumentParty {};
        document.supplier->id = 201;
        document.supplier->name = u"Jean Dupont"_s;
        document.supplier->companyIdentification = u"BE0427118318"_s;
        document.notes = std::nullopt;
        document.date = QDateTime(QDate(2026, 1, 2), QTime(0, 0));
        DocumentLine line;
        line.id = 9;
        line.quantity = 0;
        line.salePrice = 4;
        line.taxRate = 6;
        line.productName = u"Produit"_s;
        document.lines = { line };
        document.totals.totalHt = 4;
        document.totals.total = 4.24;
        const OcrDraft draft = OcrDraft::fromDocument(document);
        QCOMPARE(draft.source, OcrDraftSource::createdDocument);
        QCOMPARE(draft.documentId, std::optional<qint64>(42));
        QCOMPARE(draft.supplierName, u"Jean Dupont"_s); // no company: the name
        QCOMPARE(draft.supplierVat, u"BE0427118318"_s);
        QCOMPARE(draft.dueDate, draft.date);
        QCOMPARE(draft.description, QString());
        QCOMPARE(ocrDraftLines(draft), u"4x1@6:Produit"_s); // quantity 0 reads as 1
        QVERIFY(!draft.cloudFileId);
    }

    // The expected texts are compact JSON with keys in alphabetical order, since QJsonObject keeps
    // them sorted; a new key must be put in its sorted place here.
    void encodesLines_data()
    {
        QTest::addColumn<double>("price"); // below 0: no price
        QTest::addColumn<double>("quantity");
        QTest::addColumn<double>("discount");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<QByteArray>("ocr");
        // 3.333 x 3 is 9.999, sent as a total of 10, while the unit price keeps its three
        // decimals.
        QTest::newRow("rounded total")
            << 3.333 << 3.0 << 0.0 << u"x"_s
            << QByteArray(
                   R"({"description":"x","discount":0,"product_name":"x","quantity":3,"sale_price":3.333,"tax_rate":21,"total_ht":10,"unit_price":3.333})")
            << QByteArray(R"({"amount":3.333,"description":"x","discount":0,"id":null,"quantity":3,"supplier_reference":null,"tax_rate":21})");
        // As a double 2.675 lies slightly below its written value, yet the total must be 2.68. The
        // empty description also differs by encoding: an empty string for the document, null for
        // the OCR one.
        QTest::newRow("half cent away from zero")
            << 2.675 << 1.0 << 0.0 << QString()
            << QByteArray(
                   R"({"description":"","discount":0,"product_name":"","quantity":1,"sale_price":2.675,"tax_rate":21,"total_ht":2.68,"unit_price":2.675})")
            << QByteArray(R"({"amount":2.675,"description":null,"discount":0,"id":null,"quantity":1,"supplier_reference":null,"tax_rate":21})");
        // A missing price is sent as 0 in both encodings. Only this row has a discount, and only
        // here does the document encoding carry discount_percent.
        QTest::newRow("no price, a discount")
            << -1.0 << 2.0 << 10.0 << u"d"_s
            << QByteArray(
                   R"({"description":"d","discount":10,"discount_percent":10,"product_name":"d","quantity":2,"sale_price":0,"tax_rate":21,"total_ht":0,"unit_price":0})")
            << QByteArray(R"({"amount":0,"description":"d","discount":10,"id":null,"quantity":2,"supplier_reference":null,"tax_rate":21})");
    }
    // The tax rate is not set, so the 21 in each expected text is the default of a new line.
    void encodesLines()
    {
        QFETCH(double, price);
        QFETCH(double, quantity);
        QFETCH(double, discount);
        QFETCH(QString, description);
        QFETCH(QByteArray, document);
        QFETCH(QByteArray, ocr);
        OcrLineDraft line;
        line.unitPrice = price < 0 ? std::nullopt : std::optional(price);
        line.quantity = quantity;
        line.discount = discount;
        line.description = description;
        QCOMPARE(QJsonDocument(line.toDocumentJson()).toJson(QJsonDocument::Compact), document);
        QCOMPARE(QJsonDocument(line.toOcrJson()).toJson(QJsonDocument::Compact), ocr);
    }

    // The total stays 9.999 where the encoded line would say 10. The second line has no price and
    // must add nothing; the factor 1.21 comes from the default rate.
    void keepsTotalsUnrounded()
    {
        OcrDraft draft;
        OcrLineDraft line;
        line.unitPrice = 3.333;
        line.quantity = 3;
        draft.lines = { line, OcrLineDraft {} };
        QCOMPARE(draft.totalHt(), 3.333 * 3);
        QCOMPARE(draft.totalTtc(), 3.333 * 3 * 1.21);
    }

    void writesNumbers_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << 12.0 << u"12"_s;
        QTest::newRow("one decimal") << 12.5 << u"12.5"_s;
        QTest::newRow("three decimals") << 0.125 << u"0.125"_s;
        QTest::newRow("cut to four") << 1.23456 << u"1.2346"_s;
        // Rounded to four decimals this is 12.0000, and one zero is kept because the value is not
        // whole; exactly 12 is written without decimals.
        QTest::newRow("almost whole") << 12.00004 << u"12.0"_s;
    }
    void writesNumbers()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(ocrNumberText(value), text);
    }

    // The total typed in includes tax, so the price is the total without tax, shared over the
    // quantity: 60.5 / 1.21 / 2 = 25. A quantity of 0 or a discount of 100 % would mean dividing
    // by zero; those rows and the unreadable one expect false and the old price 5.
    void computesTheUnitPriceFromTheTotal_data()
    {
        QTest::addColumn<double>("quantity");
        QTest::addColumn<double>("discount");
        QTest::addColumn<QString>("total");
        QTest::addColumn<bool>("changed");
        QTest::addColumn<QString>("price");
        QTest::newRow("121 at 21 %") << 1.0 << 0.0 << u"121"_s << true << u"100"_s;
        QTest::newRow("100 at 21 %") << 1.0 << 0.0 << u"100"_s << true << u"82.6446"_s;
        QTest::newRow("a comma") << 2.0 << 0.0 << u"60,5"_s << true << u"25"_s;
        QTest::newRow("quantity 0") << 0.0 << 0.0 << u"121"_s << false << u"5"_s;
        QTest::newRow("discount 100 %") << 1.0 << 100.0 << u"121"_s << false << u"5"_s;
        QTest::newRow("not a number") << 1.0 << 0.0 << u"abc"_s << false << u"5"_s;
    }
    void computesTheUnitPriceFromTheTotal()
    {
        QFETCH(double, quantity);
        QFETCH(double, discount);
        QFETCH(QString, total);
        QFETCH(bool, changed);
        QFETCH(QString, price);
        OcrFileEntry entry(u"1"_s, u"f.pdf"_s, QByteArray("x"));
        OcrDraft draft;
        OcrLineDraft line;
        line.unitPrice = 5;
        line.quantity = quantity;
        line.discount = discount;
        draft.lines = { line };
        entry.setDraft(draft);
        QCOMPARE(entry.setLineTotal(0, total), changed);
        QCOMPARE(ocrNumberText(*entry.draft()->lines.at(0).unitPrice), price);
    }

    // A new line takes the last and highest of the rates offered, 21 then 12, and 21 when the list
    // is empty.
    void editsLines()
    {
        OcrFileEntry entry(u"1"_s, u"f.pdf"_s, QByteArray("x"));
        entry.setDraft(OcrDraft {});
        entry.addLine({ 0, 6, 12, 21 });
        entry.addLine({ 6, 12 });
        entry.addLine({});
        QCOMPARE(ocrDraftLines(*entry.draft()), u"-x1@21: | -x1@12: | -x1@21:"_s);
        entry.setLineField(0, u"unitPrice"_s, u"12,5"_s);
        entry.setLineField(0, u"quantity"_s, QString()); // cleared: counts as 1
        // Unreadable input leaves the line without a price but keeps the line, unlike reading a
        // result, where such a line is dropped. Its total text is then empty.
        entry.setLineField(1, u"unitPrice"_s, u"abc"_s);
        QCOMPARE(ocrDraftLines(*entry.draft()), u"12.5x1@21: | -x1@12: | -x1@21:"_s);
        QCOMPARE(entry.draftValue().value(u"lines"_s).toList().at(1).toMap().value(u"totalTtcText"_s).toString(), QString());
        entry.removeLine(1);
        QCOMPARE(entry.draft()->lines.size(), 2);
        // A document date on a draft without due date sets both; later only the date.
        entry.setDraftField(u"date"_s, QDate(2026, 5, 1));
        entry.setDraftField(u"date"_s, QDate(2026, 5, 9));
        QCOMPARE(entry.draft()->date->date(), QDate(2026, 5, 9));
        QCOMPARE(entry.draft()->dueDate->date(), QDate(2026, 5, 1));
    }

    // The day is passed in, so the sample is the same on each run: the date is 3 days before it,
    // and the due date 30 days after that date.
    void buildsTheDemoSample()
    {
        const OcrDraft draft = DemoOcrFixture::draftFor(7, QDate(2025, 3, 20));
        QCOMPARE(draft.date->date(), QDate(2025, 3, 17));
        QCOMPARE(draft.dueDate->date(), QDate(2025, 4, 16));
        QCOMPARE(draft.documentNumber, u"OM-2025-04871 (démo)"_s);
        QCOMPARE(draft.description, u"Abonnement mobile + data, période mars 2025 (démo)"_s);
        QCOMPARE(draft.documentTypeId, std::optional<qint64>(7));
        QCOMPARE(ocrDraftLines(draft), u"32.23x2@21:Abonnement mobile, 2 lignes | 15.7x1@21:Data Europe 20 Go"_s);
    }
};

// The class has Q_OBJECT and is defined in a source file, so the moc output must be included here,
// after the class.
ORVANTIS_TEST_MAIN(TestOcrDraft)
#include "tst_ocr_draft.moc"
