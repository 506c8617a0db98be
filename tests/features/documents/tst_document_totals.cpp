/*
 * Checks document totals and the summary card's figures against amounts worked out by hand. Each
 * case is written as short text lines that buildLines() turns into owned LineDraft objects; raw()
 * lends their pointers to FormTotals::of() or DocumentSummaryFigures::of(), and the results are
 * compared as fixed two-decimal text, so a rounding slip of one cent shows up. The table-driven
 * tests get their cases from the _data() function of the same name, which Qt Test pairs with them.
 * Nothing here needs a backend or a signed-in page, and no test leaves state behind for the next.
 */
#include "core/decimal.h"
#include "data/models/vat_exemption_article.h"
#include "data/models/vat_reason.h"
#include "features/documents/editor/form_totals.h"
#include "features/documents/editor/line_draft.h"
#include "test_env.h"

#include <QJsonObject>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace tst_document_totals {

// One line per entry: "kind qty|price|discount|rate" with kind one of product, section, text, pageBreak.
std::vector<std::unique_ptr<LineDraft>> buildLines(const QStringList& lineTexts)
{
    // The vector owns the drafts, so a caller has to keep it alive for as long as it uses the
    // pointers that raw() takes from it.
    std::vector<std::unique_ptr<LineDraft>> lines;
    for (const QString& entryInfo : lineTexts) {
        const QString kind = entryInfo.section(u' ', 0, 0);
        // "product 2,5|3,33||21" leaves the fields "2,5", "3,33", "" and "21". The empty third
        // field keeps its place, so the rate stays at index 3. value() gives an empty string for
        // an index past the end, which lets an entry be shorter without reading out of range.
        const QStringList f = entryInfo.section(u' ', 1).split(u'|');
        LineDraftInit init;
        init.kind = LineDraft::kindOfName(kind);
        // The rate goes in through the constructor as a Decimal, while the quantity, price and
        // discount go in as text through the setters, so the draft's own number reading is part of
        // what the totals are tested on.
        auto line = std::make_unique<LineDraft>(Decimal::parseOr(f.value(3)), init);
        line->setQuantityText(f.value(0));
        line->setUnitPriceText(f.value(1));
        line->setDiscountText(f.value(2));
        // An entry without a price gets no title either. That makes it a blank line, which the
        // subtitle leaves out of its line count: see "one filled and one blank line" below.
        if (f.value(1).isEmpty())
            line->setTitle(QString());
        else
            line->setTitle(u"Article"_s);
        lines.push_back(std::move(line));
    }
    return lines;
}

// The pointers are borrowed, in the order of the vector. Passing a temporary vector and keeping
// the list would leave it dangling, which is why the tests hold the result of buildLines() in a
// local first.
QList<LineDraft*> raw(const std::vector<std::unique_ptr<LineDraft>>& lines)
{
    QList<LineDraft*> list;
    for (const auto& l : lines)
        list.append(l.get());
    return list;
}

// Flattens the amounts by rate into one string such as "6:0.63;21:21.72". The entries stay in the
// order FormTotals holds them, so comparing the string checks the sorting, the grouping and the
// amounts together. No entries give an empty string.
QString vatText(const FormTotals& t)
{
    QStringList parts;
    for (const VatRateAmount& e : t.vatByRate)
        parts.append(e.rate.toString() + u':' + e.amount.toFixed(2));
    return parts.join(u';');
}

}
using namespace tst_document_totals;

/** The document totals against hand-computed invoices, and the summary card's figures. */
class TestDocumentTotals : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The column names have to match the QFETCH variables and the QTEST names in invoices(), and
    // the values of a row follow the order of the columns.
    void invoices_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("gross");
        QTest::addColumn<QString>("discount");
        QTest::addColumn<QString>("net");
        QTest::addColumn<QString>("vat");
        QTest::addColumn<QString>("byRate");
        QTest::addColumn<QString>("ttc");

        // 2.5 × 3.33 is 8.325 exactly: the half cent rounds up (a binary product would hold 8.32499…).
        QTest::newRow("half cent of a product") << QStringList { u"product 2,5|3,33||21"_s } << u"2.5"_s << u"8.33"_s << u"0.00"_s << u"8.33"_s << u"1.75"_s
                                                << u"21:1.75"_s << u"10.08"_s;
        // 21 % of 0.50 is 0.105, again a half cent, this time in the tax: it rounds up to 0.11 and
        // the total becomes 0.61.
        QTest::newRow("half cent of VAT") << QStringList { u"product 1|0,50||21"_s } << u"1"_s << u"0.50"_s << u"0.00"_s << u"0.50"_s << u"0.11"_s
                                          << u"21:0.11"_s << u"0.61"_s;
        // 10 % of 59.97 is 5.997, rounded to 6.00 before it is taken off. VAT is worked out on the
        // rounded net: 21 % of 53.97 is 11.3337, so 11.33.
        QTest::newRow("line discount") << QStringList { u"product 3|19,99|10|21"_s } << u"3"_s << u"59.97"_s << u"6.00"_s << u"53.97"_s << u"11.33"_s
                                       << u"21:11.33"_s << u"65.30"_s;
        // The two 21 % lines share one entry although a 6 % line stands between them: 21.00 on 100
        // plus 0.72 on 3.45 makes 21.72. The 6 % entry comes first, so the order follows the rate
        // and not the position of the lines.
        QTest::newRow("mixed rates, ascending") << QStringList { u"product 2|50||21"_s, u"product 1|10,5||6"_s, u"product 3|1,15||21"_s } << u"6"_s
                                                << u"113.95"_s << u"0.00"_s << u"113.95"_s << u"22.35"_s << u"6:0.63;21:21.72"_s << u"136.30"_s;
        // 16.68 % of 59.97 is 10.002996, which rounds to the round 10.00 that was meant as an
        // amount.
        QTest::newRow("global amount discount spread as 16,68 %")
            << QStringList { u"product 3|19,99|16,68|21"_s } << u"3"_s << u"59.97"_s << u"10.00"_s << u"49.97"_s << u"10.49"_s << u"21:10.49"_s << u"60.46"_s;
        QTest::newRow("reduced rate 5,5") << QStringList { u"product 1|9,99||5,5"_s } << u"1"_s << u"9.99"_s << u"0.00"_s << u"9.99"_s << u"0.55"_s
                                          << u"5.5:0.55"_s << u"10.54"_s;
        QTest::newRow("per-line VAT rounding adds up") << QStringList { u"product 1|0,05||21"_s, u"product 1|0,05||21"_s, u"product 1|0,05||21"_s } << u"3"_s
                                                       << u"0.15"_s << u"0.00"_s << u"0.15"_s << u"0.03"_s << u"21:0.03"_s << u"0.18"_s;
        // -2.5 × 3.33 is -8.325 and becomes -8.33, the mirror image of the first row, so a credit
        // note cancels its invoice to the cent.
        QTest::newRow("credit note lines round away from zero")
            << QStringList { u"product -2,5|3,33||21"_s } << u"-2.5"_s << u"-8.33"_s << u"0.00"_s << u"-8.33"_s << u"-1.75"_s << u"21:-1.75"_s << u"-10.08"_s;
        // The entry exists because the lines have a net amount, even though its tax is 0.00. The
        // blank line further down has no amount and yields no entry.
        QTest::newRow("zero-VAT regime keeps a 0 % entry") << QStringList { u"product 1|1000||0"_s, u"product 4|12,5||0"_s } << u"5"_s << u"1050.00"_s
                                                           << u"0.00"_s << u"1050.00"_s << u"0.00"_s << u"0:0.00"_s << u"1050.00"_s;
        QTest::newRow("sections, texts and page breaks count nothing") << QStringList { u"section 5|10||21"_s, u"text 1|1||21"_s, u"pageBreak 1|1||21"_s }
                                                                       << u"0"_s << u"0.00"_s << u"0.00"_s << u"0.00"_s << u"0.00"_s << u""_s << u"0.00"_s;
        QTest::newRow("no lines") << QStringList {} << u"0"_s << u"0.00"_s << u"0.00"_s << u"0.00"_s << u"0.00"_s << u""_s << u"0.00"_s;
        QTest::newRow("one blank line counts its quantity")
            << QStringList { u"product 1|||21"_s } << u"1"_s << u"0.00"_s << u"0.00"_s << u"0.00"_s << u"0.00"_s << u""_s << u"0.00"_s;
        // A discount of 150 counts as 100 and one of -5 as 0, so the first two lines give 10 - 10
        // and 20 - 0. The quantity "abc" and the price "1,2,3" both read as 0: the quantities add
        // up to 1 + 2 + 0 + 1 = 4, and the net of 20.00 bears 4.20 of VAT.
        QTest::newRow("discounts beyond the range and unreadable numbers")
            << QStringList { u"product 1|10|150|21"_s, u"product 2|10|-5|21"_s, u"product abc|10||21"_s, u"product 1|1,2,3||21"_s } << u"4"_s << u"30.00"_s
            << u"10.00"_s << u"20.00"_s << u"4.20"_s << u"21:4.20"_s << u"24.20"_s;
    }
    void invoices()
    {
        QFETCH(QStringList, lines);
        const auto built = buildLines(lines);
        const FormTotals t = FormTotals::of(raw(built));
        QTEST(t.quantity.toString(), "quantity");
        QTEST(t.grossHt.toFixed(2), "gross");
        QTEST(t.discount.toFixed(2), "discount");
        QTEST(t.netHt.toFixed(2), "net");
        QTEST(t.vat.toFixed(2), "vat");
        QTEST(vatText(t), "byRate");
        QTEST(t.ttc.toFixed(2), "ttc");
    }

    // With no lines there is still one row, labelled without a rate, so the card has a VAT row to
    // show. With two rates there is one row per rate, with a decimal comma in the label, and the
    // separate VAT total is switched on.
    void vatRowsAndFlags()
    {
        const auto none = buildLines({});
        const FormTotals empty = FormTotals::of(raw(none));
        QCOMPARE(empty.vatRows().size(), 1);
        QCOMPARE(empty.vatRows().first().toMap().value(u"label"_s).toString(), u"TVA"_s);
        QVERIFY(!empty.showTotalVat());
        QVERIFY(!empty.hasDiscount());

        const auto mixed = buildLines({ u"product 1|10||21"_s, u"product 1|10|10|5,5"_s });
        const FormTotals t = FormTotals::of(raw(mixed));
        const QVariantList rows = t.vatRows();
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows.at(0).toMap().value(u"label"_s).toString(), u"TVA 5,5 %"_s);
        QCOMPARE(rows.at(1).toMap().value(u"label"_s).toString(), u"TVA 21 %"_s);
        QVERIFY(t.showTotalVat());
        QVERIFY(t.hasDiscount());
        QCOMPARE(t.quantityText(), u"2"_s);
    }

    void summarySubtitleAndPaid_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QJsonObject>("raw");
        QTest::addColumn<QString>("subtitle");
        QTest::addColumn<bool>("hasPaid");
        QTest::addColumn<QString>("remaining");
        QTest::addColumn<bool>("due");
        // Lines and quantity are counted differently: the blank line is not one of the "1 ligne",
        // yet its 2 adds to 1.5 to make 3.5. The amount comes from the filled line, 150 plus 21 %,
        // so 181.50.
        QTest::newRow("one filled and one blank line")
            << QStringList { u"product 1,5|100||21"_s, u"product 2|||21"_s } << QJsonObject() << u"1 ligne · qté 3,5"_s << false << u"181.50"_s << true;
        QTest::newRow("two lines, whole quantity") << QStringList { u"product 1|50||21"_s, u"product 2|25||21"_s } << QJsonObject() << u"2 lignes · qté 3"_s
                                                   << false << u"121.00"_s << true;
        QTest::newRow("paid 50 of 121") << QStringList { u"product 1|100||21"_s } << QJsonObject { { u"paid_amount"_s, 50 } } << u"1 ligne · qté 1"_s << true
                                        << u"71.00"_s << true;
        // 121 - 150 would be negative; the remainder stops at 0.00 and nothing is due any more.
        QTest::newRow("paid more than the total") << QStringList { u"product 1|100||21"_s } << QJsonObject { { u"total_paid"_s, 150 } } << u"1 ligne · qté 1"_s
                                                  << true << u"0.00"_s << false;
        QTest::newRow("paid as text") << QStringList { u"product 1|100||21"_s } << QJsonObject { { u"amount_paid"_s, u"50"_s } } << u"1 ligne · qté 1"_s << true
                                      << u"71.00"_s << true;
        // It is the presence of a readable amount that makes hasPaid() true, not its size.
        QTest::newRow("paid 0 still shows") << QStringList { u"product 1|100||21"_s } << QJsonObject { { u"paid_amount"_s, 0 } } << u"1 ligne · qté 1"_s << true
                                            << u"121.00"_s << true;
        // total_paid is looked at before paid_amount. Once found, it settles the matter: its "?"
        // does not make the search go on to the 50, so the full 121.00 remains due.
        QTest::newRow("first present key decides, unreadable gives none")
            << QStringList { u"product 1|100||21"_s } << QJsonObject { { u"total_paid"_s, u"?"_s }, { u"paid_amount"_s, 50 } } << u"1 ligne · qté 1"_s << false
            << u"121.00"_s << true;
    }
    void summarySubtitleAndPaid()
    {
        QFETCH(QStringList, lines);
        QFETCH(QJsonObject, raw);
        const auto built = buildLines(lines);
        // The fetched JSON object is also named raw and hides the helper inside this function,
        // hence the qualified call.
        const DocumentSummaryFigures f = DocumentSummaryFigures::of(tst_document_totals::raw(built), raw);
        QTEST(f.subtitle(), "subtitle");
        QTEST(f.hasPaid(), "hasPaid");
        QTEST(f.remaining().toFixed(2), "remaining");
        QTEST(f.remainingDue(), "due");
    }

    // The sources are tried in order: the typed text, trimmed, then the article's mention, then
    // the reason's description. Text made of spaces counts as not typed, and an article without a
    // mention passes on to the reason. With none of them the result is empty.
    void legalMention()
    {
        VatExemptionArticle article;
        article.mention = u"Autoliquidation"_s;
        VatExemptionArticle silent;
        VatReason reason;
        reason.description = u"Exonération art. 44"_s;
        QCOMPARE(DocumentSummaryFigures::legalMention(u"  Tapée  "_s, article, reason), u"Tapée"_s);
        QCOMPARE(DocumentSummaryFigures::legalMention(u"  "_s, article, reason), u"Autoliquidation"_s);
        QCOMPARE(DocumentSummaryFigures::legalMention(QString(), silent, reason), u"Exonération art. 44"_s);
        QCOMPARE(DocumentSummaryFigures::legalMention(QString(), std::nullopt, std::nullopt), QString());
    }
};

// The class with Q_OBJECT lives in this .cpp, so the moc output has to be included here, after the
// class, for its slots and meta-object to be linked.
ORVANTIS_TEST_MAIN(TestDocumentTotals)
#include "tst_document_totals.moc"
