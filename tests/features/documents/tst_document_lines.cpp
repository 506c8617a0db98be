/*
 * Feeds text, as typed in an editor, and JSON, as exchanged with a server, into line drafts, then
 * checks the figures and labels that come out. Lines made by productLine are either held by a
 * unique_ptr or handed to a DocumentLinesModel, which then owns them. Every test builds its own
 * drafts and model, so no state passes from one test to the next. Slots ending in _data fill a
 * table, and Qt Test runs the slot of the same name once per row. Expected amounts are compared as
 * fixed two-decimal text, which also pins the rounding.
 */
#include "core/decimal.h"
#include "data/models/document_line.h"
#include "features/documents/editor/document_fx_data.h"
#include "features/documents/editor/document_lines_model.h"
#include "features/documents/editor/document_vat_regime.h"
#include "test_env.h"

#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace tst_document_lines {
// Only for literals that parse: the optional is dereferenced without a test. Input that may be
// unreadable goes through Decimal::parseOr instead.
Decimal dec(const char* text)
{
    return *Decimal::parse(QString::fromUtf8(text));
}

// Quantity and price go in through the text setters, so they take the decimal comma, as in
// "19,99". With no parent given, the caller must pass the line to an owner.
LineDraft* productLine(const QString& qty, const QString& price, const QString& rate, QObject* parent = nullptr)
{
    auto* line = new LineDraft(Decimal::parseOr(rate), {}, parent);
    line->setTitle(u"Article"_s);
    line->setQuantityText(qty);
    line->setUnitPriceText(price);
    return line;
}

QStringList titles(const DocumentLinesModel& model)
{
    QStringList t;
    for (const LineDraft* l : model.lines())
        t.append(l->title());
    return t;
}
}
using namespace tst_document_lines;

/** One line draft (amounts, margin, blank, JSON forms), the lines model's operations, the VAT regime rules and the currency maths. */
class TestDocumentLines : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void marginAndBlank()
    {
        std::unique_ptr<LineDraft> line(productLine(u"1"_s, u"3"_s, u"21"_s));
        // No cost price means no margin at all, rather than a margin equal to the full price.
        QVERIFY(!line->cost());
        QVERIFY(!line->margin());
        QCOMPARE(line->marginHelp(), u"Pour calculer la marge"_s);
        line->setCostPriceText(u"2"_s);
        QCOMPARE(line->margin()->toFixed(2), u"1.00"_s);
        // The percentage is taken on the selling price, not on the cost: 1 / 3 gives 33.33, where
        // 1 / 2 would give 50.
        QCOMPARE(line->marginPercent()->toFixed(2), u"33.33"_s);
        line->setUnitPriceText(u"10"_s);
        line->setCostPriceText(u"8"_s);
        QCOMPARE(line->marginHelp(), u"Marge 2,00 € (20 %)"_s);
        // With the price emptied the margin can still be worked out, but its percentage would
        // divide by zero, so only the percentage is unset.
        line->setUnitPriceText(QString());
        QVERIFY(line->margin());
        QVERIFY(!line->marginPercent());

        // A new line already holds quantity 1, so that default must not count as content. A
        // description alone is enough to end the blank state.
        std::unique_ptr<LineDraft> fresh(new LineDraft(dec("21")));
        QVERIFY(fresh->isBlank());
        QCOMPARE(fresh->quantityText(), u"1"_s);
        QCOMPARE(fresh->unitPriceText(), QString());
        fresh->setDescriptionHtml(u"<p>Détail</p>"_s);
        QVERIFY(!fresh->isBlank());
        QVERIFY(fresh->hasAdvancedData());
        // A section counts as filled even without a title, yet adds nothing to the amounts.
        std::unique_ptr<LineDraft> section(new LineDraft(dec("21"), { .kind = LineDraft::Section }));
        QVERIFY(!section->isBlank());
        QVERIFY(section->totalHt().isZero());
    }

    void payloadAndDraft()
    {
        std::unique_ptr<LineDraft> line(productLine(u"2"_s, u"19,99"_s, u"21"_s));
        line->setLineId(7);
        QJsonObject json = line->toJson();
        QCOMPARE(json.value(u"id"_s).toInteger(), 7);
        QCOMPARE(json.value(u"quantity"_s).toDouble(), 2.0);
        QCOMPARE(json.value(u"unit_price"_s).toDouble(), 19.99);
        QCOMPARE(json.value(u"sale_price"_s).toDouble(), 19.99);
        QCOMPARE(json.value(u"discount"_s).toDouble(), 0.0);
        // The percent key is left out while there is no discount, although the discount amount is
        // still sent as 0. The same goes for product_id when no product is linked.
        QVERIFY(!json.contains(u"discount_percent"_s));
        QCOMPARE(json.value(u"total_ht"_s).toDouble(), 39.98);
        QVERIFY(!json.contains(u"product_id"_s));
        line->setDiscountText(u"12,5"_s);
        QCOMPARE(line->toJson().value(u"discount_percent"_s).toDouble(), 12.5);

        // A draft keeps the numbers parsed; 0 comes back as an empty price, the kind and rate by name and default.
        QJsonObject draft = line->toDraft();
        // Pins the number of keys in a draft: a field added to or dropped from toDraft() changes
        // it, and fromDraft() has to follow.
        QCOMPARE(draft.size(), 21);
        draft.insert(u"unit_price"_s, 0);
        draft.insert(u"kind"_s, u"weird"_s);
        draft.remove(u"tax_rate"_s);
        // Restoring tolerates damaged drafts: the unknown kind falls back to Product and the
        // missing rate to 21. The line id survives, but the uid is new, since it identifies the
        // object in memory and not the stored line.
        std::unique_ptr<LineDraft> restored(LineDraft::fromDraft(draft));
        QCOMPARE(restored->unitPriceText(), QString());
        QCOMPARE(restored->kind(), LineDraft::Product);
        QCOMPARE(restored->taxRate(), Decimal(21));
        QCOMPARE(restored->discountText(), u"12,5"_s);
        QCOMPARE(restored->lineId(), std::optional<qint64>(7));
        QVERIFY(restored->uid() != line->uid());

        // A duplicate drops the line id, so that saving it does not point at the stored line of
        // its source. Uids grow with each creation, hence the larger one.
        std::unique_ptr<LineDraft> copy(line->duplicate());
        QVERIFY(!copy->lineId());
        QCOMPARE(copy->totalHt(), line->totalHt());
        QVERIFY(copy->uid() > line->uid());
    }

    void fromApi()
    {
        DocumentLine api;
        api.id = 41;
        api.description = u"<p>Pose</p>"_s;
        api.quantity = 2.5;
        api.salePrice = 3.33;
        api.taxRate = 6;
        // Without a product name the plain text of the description becomes the title, and the
        // description is emptied so the same words don't appear twice. The flag true keeps the
        // line id, false drops it.
        std::unique_ptr<LineDraft> edited(LineDraft::fromApi(api, true));
        QCOMPARE(edited->title(), u"Pose"_s);
        QCOMPARE(edited->descriptionHtml(), QString());
        QCOMPARE(edited->lineId(), std::optional<qint64>(41));
        QCOMPARE(edited->quantityText(), u"2,5"_s);
        // 2.5 x 3.33 is exactly 8.325, and the half rounds up to 8.33.
        QCOMPARE(edited->grossHt().toFixed(2), u"8.33"_s);
        api.productName = u"Carrelage"_s;
        std::unique_ptr<LineDraft> copied(LineDraft::fromApi(api, false));
        QCOMPARE(copied->title(), u"Carrelage"_s);
        QCOMPARE(copied->descriptionHtml(), u"<p>Pose</p>"_s);
        QVERIFY(!copied->lineId());
    }

    // The target is an insertion position counted before the line is taken out: moving a from 0 to
    // 3 puts it in front of d, giving b,c,a,d, and 4 is needed to put it last. A target past the
    // end is clamped, while a source outside the list leaves the order alone.
    void moveLine_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("order");
        QTest::newRow("first to the end position") << 0 << 3 << u"b,c,a,d"_s;
        QTest::newRow("below the last") << 0 << 4 << u"b,c,d,a"_s;
        QTest::newRow("last to first") << 3 << 0 << u"d,a,b,c"_s;
        QTest::newRow("far beyond") << 1 << 99 << u"a,c,d,b"_s;
        QTest::newRow("outside") << 7 << 0 << u"a,b,c,d"_s;
        QTest::newRow("negative from") << -1 << 2 << u"a,b,c,d"_s;
    }
    void moveLine()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, order);
        DocumentLinesModel model;
        // The tester listens to the model's signals and turns a broken row notification into a
        // test failure, even where the final order is right.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        for (const char* t : { "a", "b", "c", "d" }) {
            auto* line = new LineDraft(Decimal(21));
            line->setTitle(QString::fromLatin1(t));
            model.appendLine(line);
        }
        model.moveLine(from, to);
        QCOMPARE(titles(model).join(u','), order);
        // Positions shown to the user start at 1, while rows start at 0.
        QCOMPARE(model.data(model.index(0), DocumentLinesModel::PositionRole).toInt(), 1);
    }

    void rowsFollowTheirLines()
    {
        DocumentLinesModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        LineDraft* line = productLine(u"3"_s, u"19,99"_s, u"21"_s);
        // Row 5 of an empty list is clamped to the end. The section then inserted at 0 pushes the
        // line to row 1, so the signals below also show that a line is found by its current row.
        model.insertLine(5, line);
        model.insertLine(0, new LineDraft(Decimal(21), { .kind = LineDraft::Section }));
        QCOMPARE(model.indexOf(line), 1);
        QSignalSpy rows(&model, &QAbstractItemModel::dataChanged);
        QSignalSpy totals(&model, &DocumentLinesModel::totalsChanged);
        line->setDiscountText(u"10"_s);
        QCOMPARE(rows.count(), 1);
        QCOMPARE(totals.count(), 1);
        // 3 x 19.99 = 59.97, less 10 % is 53.973, rounded to 53.97. VAT adds 11.33 for a total of
        // 65.30; rounding only once at the end would give 65.31.
        QCOMPARE(model.totals().ttc.toFixed(2), u"65.30"_s);
        QCOMPARE(model.data(model.index(1), DocumentLinesModel::TotalHtRole).toDouble(), 53.97);
        // The section is left out of this count, although its own isBlank() is false.
        QCOMPARE(model.filledCount(), 1);
        QCOMPARE(model.lineByUid(line->uid()), line);
    }

    // The totals read before a change of a line or of the list are never given again after it.
    void totalsFollowEveryChange_data()
    {
        // The starting total is 100 + 21 % and 2 x 50 + 6 %, so 121 + 106 = 227. Doubling the
        // first price gives 242 + 106 = 348, and the inserted line adds 12.10.
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("ttc");
        QTest::newRow("none") << u"none"_s << u"227.00"_s;
        QTest::newRow("price edited") << u"price"_s << u"348.00"_s;
        QTest::newRow("line inserted") << u"insert"_s << u"239.10"_s;
        QTest::newRow("line removed") << u"remove"_s << u"121.00"_s;
        QTest::newRow("lines replaced") << u"replace"_s << u"10.00"_s;
        QTest::newRow("zero VAT regime") << u"regime"_s << u"200.00"_s;
        QTest::newRow("cleared") << u"clear"_s << u"0.00"_s;
    }
    void totalsFollowEveryChange()
    {
        QFETCH(QString, change);
        QFETCH(QString, ttc);
        DocumentLinesModel model;
        LineDraft* first = productLine(u"1"_s, u"100"_s, u"21"_s);
        LineDraft* second = productLine(u"2"_s, u"50"_s, u"6"_s);
        model.appendLine(first);
        model.appendLine(second);
        // This read matters: it makes the model work out its totals before the change, so a value
        // kept from here would show up in the comparisons below.
        QCOMPARE(model.totals().ttc.toFixed(2), u"227.00"_s);
        if (change == "price"_L1)
            first->setUnitPriceText(u"200"_s);
        else if (change == "insert"_L1)
            model.insertLine(1, productLine(u"1"_s, u"10"_s, u"21"_s));
        else if (change == "remove"_L1)
            model.removeLine(second);
        else if (change == "replace"_L1)
            model.replaceLines({ productLine(u"1"_s, u"10"_s, u"0"_s) });
        else if (change == "regime"_L1)
            model.applyVatRegime(false, true, 3, 9, u"Autoliquidation"_s, Decimal(21));
        else if (change == "clear"_L1)
            model.clear();
        QCOMPARE(model.totals().ttc.toFixed(2), ttc);
        // FormTotals::of computes afresh from the lines, which makes it the reference for what the
        // model returns.
        QCOMPARE(model.totals().netHt, FormTotals::of(model.lines()).netHt);
        QCOMPARE(model.totals().vat, FormTotals::of(model.lines()).vat);
    }

    void removedLinesAreReleasedLaterButNeverOutliveTheModel()
    {
        // Declared outside the block so it can still be read once the model is gone; a QPointer
        // turns null when its object is destroyed.
        QPointer<LineDraft> removed;
        {
            DocumentLinesModel model;
            removed = productLine(u"1"_s, u"5"_s, u"21"_s);
            model.appendLine(removed);
            QVERIFY(model.removeLine(removed));
            QVERIFY(!model.removeLine(removed));
            // Removal takes the line out of the list at once but leaves the object alive, so code
            // still holding it in the same call chain can finish. No event loop runs in this
            // block, so the model's destruction has to release it.
            QVERIFY(removed);
            QCOMPARE(model.count(), 0);
        }
        QVERIFY(!removed);

        DocumentLinesModel model;
        QPointer<LineDraft> later = productLine(u"1"_s, u"5"_s, u"21"_s);
        model.appendLine(later);
        model.removeLine(later);
        // Here the model stays alive, and the line goes once QTRY_VERIFY lets the event loop run.
        QTRY_VERIFY(!later);
    }

    void vatRegimeRoundTrip()
    {
        DocumentLinesModel model;
        LineDraft* a = productLine(u"1"_s, u"100"_s, u"21"_s);
        LineDraft* b = productLine(u"1"_s, u"100"_s, u"6"_s);
        auto* section = new LineDraft(Decimal(21), { .kind = LineDraft::Section });
        model.appendLine(a);
        model.appendLine(b);
        model.appendLine(section);
        // Product lines drop to rate 0 and take the reason and mention; the section keeps its 21.
        model.applyVatRegime(false, true, 3, 9, u"Autoliquidation"_s, Decimal(21));
        QCOMPARE(a->taxRate(), Decimal());
        QCOMPARE(b->vatReasonId(), std::optional<qint64>(3));
        QCOMPARE(b->vatExemptionMention(), std::optional<QString>(u"Autoliquidation"_s));
        QCOMPARE(section->taxRate(), Decimal(21));
        QCOMPARE(model.totals().vat.toFixed(2), u"0.00"_s);
        // A mention made only of spaces is stored as unset, not as an empty text.
        model.applyExemption(std::nullopt, u"  "_s);
        QVERIFY(!a->vatExemptionMention());
        QVERIFY(!a->vatExemptionArticleId());
        LineDraft* added = productLine(u"1"_s, u"10"_s, u"0"_s);
        model.appendLine(added);
        // Going back to normal VAT restores the rate each line had before, 21 and 6. The line
        // added at 0 in the meantime has none to return to and takes the default passed last. The
        // remembered rate is then cleared, so a later switch starts fresh.
        model.applyVatRegime(true, false, std::nullopt, std::nullopt, QString(), dec("21"));
        QCOMPARE(a->taxRate(), Decimal(21));
        QCOMPARE(b->taxRate(), Decimal(6));
        QCOMPARE(added->taxRate(), Decimal(21));
        QVERIFY(!a->vatReasonId());
        QVERIFY(!a->rateBeforeExemption());
    }

    // An amount is turned into a percentage of the gross and rounded to two decimals: 10 / 59.97
    // is 16.675004 %, so 16,68. A typed percentage keeps its decimals and is capped at 100.
    // Negative or unreadable input, or an amount on a zero gross, empties the field.
    void globalDiscount_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("amount");
        QTest::addColumn<QString>("gross");
        QTest::addColumn<QString>("field");
        QTest::newRow("percent") << u"10"_s << false << u"59.97"_s << u"10"_s;
        QTest::newRow("amount on 59,97") << u"10"_s << true << u"59.97"_s << u"16,68"_s;
        QTest::newRow("amount 50 on 200") << u"50"_s << true << u"200"_s << u"25"_s;
        QTest::newRow("unrounded percent kept") << u"33,333"_s << false << u"10"_s << u"33,333"_s;
        QTest::newRow("above 100") << u"150"_s << false << u"10"_s << u"100"_s;
        QTest::newRow("negative") << u"-5"_s << false << u"10"_s << u""_s;
        QTest::newRow("zero gross") << u"10"_s << true << u"0"_s << u""_s;
        QTest::newRow("unreadable") << u"dix"_s << false << u"10"_s << u""_s;
    }
    void globalDiscount()
    {
        QFETCH(QString, text);
        QFETCH(bool, amount);
        QFETCH(QString, gross);
        QFETCH(QString, field);
        DocumentLinesModel model;
        auto* blank = new LineDraft(Decimal(21));
        auto* text_ = new LineDraft(Decimal(21), { .kind = LineDraft::Text });
        text_->setDiscountText(u"5"_s);
        model.appendLine(blank);
        model.appendLine(text_);
        // The discount reaches product lines even when blank, while the text line keeps its own 5.
        model.applyDiscountPercent(DocumentLinesModel::globalDiscountPercent(text, amount, Decimal::parseOr(gross)));
        QCOMPARE(blank->discountText(), field);
        QCOMPARE(text_->discountText(), u"5"_s);
    }

    void taxChoices()
    {
        // The current rate 5.5 is merged into the list even though it is not among the offered
        // ones; the result is sorted and the second 6 dropped.
        const QVariantList items = DocumentLinesModel::taxItems({ 0, 6, 21, 6 }, 5.5);
        QStringList labels;
        for (const QVariant& i : items)
            labels.append(i.toMap().value(u"label"_s).toString());
        QCOMPARE(labels, (QStringList { u"0 %"_s, u"5,5 %"_s, u"6 %"_s, u"21 %"_s }));
    }

    // Spaces, dots and letter case don't matter, but a two-letter country prefix does. Belgium is
    // refused as the home country, and CHE begins with CH, which is outside the EU.
    void intracom_data()
    {
        QTest::addColumn<QString>("vat");
        QTest::addColumn<bool>("intracom");
        QTest::newRow("French number") << u"FR 40.303.265.045"_s << true;
        QTest::newRow("Greek number uses EL") << u"el094259216"_s << true;
        QTest::newRow("Belgian number") << u"BE0123456789"_s << false;
        QTest::newRow("Swiss number") << u"CHE-123.456.789"_s << false;
        QTest::newRow("no prefix") << u"0123456789"_s << false;
        QTest::newRow("one letter") << u"F1234"_s << false;
        QTest::newRow("empty") << u""_s << false;
    }
    void intracom()
    {
        QFETCH(QString, vat);
        QTEST(DocumentVatRegime::isIntracomVatNumber(vat), "intracom");
    }
    void intracomCountries()
    {
        // Greece is accepted under both its VAT prefix EL and its ISO code GR.
        QVERIFY(DocumentVatRegime::isIntracomCountry(u"EL"));
        QVERIFY(DocumentVatRegime::isIntracomCountry(u"gr"));
        QVERIFY(!DocumentVatRegime::isIntracomCountry(u"BE"));
        QVERIFY(!DocumentVatRegime::isIntracomCountry(u"GB"));
        QCOMPARE(DocumentVatRegime::inheritedHint(true), u"Hérité du fournisseur par défaut, modifiable par document."_s);
        VatReason zero;
        zero.taxIncluded = false;
        QVERIFY(DocumentVatRegime::isZeroVat(zero));
        QVERIFY(!DocumentVatRegime::isZeroVat(std::nullopt));
    }

    void currency()
    {
        // A review without fx data means a euro document, which can be applied with no rate. An fx
        // value that is not an object is refused instead of being read as euros.
        const std::optional<DocumentFxData> none = DocumentFxData::fromReview({});
        QVERIFY(none);
        QCOMPARE(none->currency, u"EUR"_s);
        QCOMPARE(none->currencies.size(), 4);
        QCOMPARE(none->rateText(), u"Document en euros : aucune conversion."_s);
        QCOMPARE(none->applyLabel(), u"Ramener les montants en euros"_s);
        QVERIFY(none->canApply());
        QVERIFY(!DocumentFxData::fromReview({ { u"fx"_s, u"USD"_s } }));

        const QJsonObject fx { { u"currency"_s, u"usd"_s }, { u"rate"_s, 1.0842 }, { u"rate_date"_s, u"2024-03-01"_s }, { u"original_total"_s, 1234.5 },
            { u"detected"_s, QJsonObject { { u"code"_s, u"gbp"_s }, { u"hits"_s, 3 } } } };
        DocumentFxData usd = *DocumentFxData::fromReview({ { u"fx"_s, fx } });
        QCOMPARE(usd.currency, u"USD"_s);
        QCOMPARE(usd.rateText(), u"BCE au 2024-03-01 : 1 EUR = 1.0842 USD · 1 USD = 0.9223 €"_s);
        QCOMPARE(usd.originalTotalText(), u"Total d'origine : 1234.50 USD"_s);
        QCOMPARE(usd.detectedLabel(), u"Détecté dans le document : GBP (3 occurrences)"_s);
        // The rate counts dollars per euro, so converting divides: 1234.5 / 1.0842 = 1138.63.
        // Multiplying by the displayed inverse 0.9223 would give 1138.58.
        QCOMPARE(DocumentFxData::toEuro(dec("1234.5"), *usd.rate)->toFixed(2), u"1138.63"_s);
        QVERIFY(usd.canApply());

        // A preview without a rate blocks applying, and one without a date leaves the earlier date
        // in place.
        usd.applyPreview(u"CHF"_s, { { u"rate"_s, QJsonValue::Null } });
        QVERIFY(!usd.canApply());
        QCOMPARE(usd.rateText(), u"Taux indisponible pour CHF au 2024-03-01."_s);
        // A rate of 0 cannot be inverted: it counts as unavailable.
        usd.applyPreview(u"JPY"_s, { { u"rate"_s, 0 }, { u"rate_date"_s, u"2024-03-04"_s } });
        QCOMPARE(usd.rateText(), u"Taux indisponible pour JPY au 2024-03-04."_s);
        QVERIFY(!DocumentFxData::inverseRate(Decimal()));
    }
};

// The moc output is included below because the Q_OBJECT class is declared in this source file and
// not in a header.
ORVANTIS_TEST_MAIN(TestDocumentLines)
#include "tst_document_lines.moc"
