/*
 * Pins the rules the documents list computes with on the client, as small tables of input and
 * expected result, with no backend running. Document JSON is parsed by DocumentSummary first, so
 * the status, filter and quarter checks cover the parsing as well as the rule. The filter checks
 * belong together: what a filter sends in its query is let through by the local match, and what it
 * can't send is tested on the row. Dates are judged by their local calendar day, so the expected
 * values hold only with the local zone on Brussels time.
 */
#include "data/models/document_summary.h"
#include "data/models/json_helpers.h"
#include "features/documents/list/document_list_filters.h"
#include "features/documents/shared/document_status.h"
#include "features/documents/shared/document_type_meta.h"
#include "features/documents/shared/documents_common.h"
#include "test_env.h"

#include <QJsonObject>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Goes through the real parser, so a table can describe a row as the backend would send it, with
// missing and null fields included.
DocumentSummary row(const QJsonObject& json)
{
    return DocumentSummary::fromJson(json);
}

} // namespace

/** The document types, the filter model with its VAT quarters, and the helpers the list page computes with. */
class TestDocumentsListModel : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The lenient lookup: it takes free text, tidies it, follows aliases and always ends on a
    // type. The expected value is the slug of the type found.
    void typeOf_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("slug");
        // Three repairs in one text: the capitals are lowered, the underscore becomes a hyphen and
        // the trailing space goes, giving "credit-notes".
        QTest::newRow("normalised") << u"Credit_Notes "_s << u"credit-notes"_s;
        QTest::newRow("devis") << u"devis"_s << u"estimates"_s;
        QTest::newRow("quotes") << u"quotes"_s << u"estimates"_s;
        QTest::newRow("expenses") << u"expenses"_s << u"purchases"_s;
        QTest::newRow("received") << u"received-invoices"_s << u"purchases"_s;
        QTest::newRow("sales") << u"sales"_s << u"invoices"_s;
        // Text that is empty still gives a type, invoices, so callers of this lookup have no "not
        // found" case to handle.
        QTest::newRow("empty") << QString() << u"invoices"_s;
        QTest::newRow("orders") << u"orders"_s << u"orders"_s;
    }
    void typeOf()
    {
        QFETCH(QString, text);
        QFETCH(QString, slug);
        QCOMPARE(DocumentTypeMeta::of(text).slug(), slug);
    }

    // The strict lookup, next to the lenient one above: capitals are ignored, but underscores and
    // aliases aren't accepted. When the slug finds nothing the id is tried, and when that fails
    // too there is no result.
    void typeBySlugOrId_data()
    {
        QTest::addColumn<QVariant>("slug");
        QTest::addColumn<QVariant>("id");
        QTest::addColumn<QString>("expected"); // empty: nothing
        QTest::newRow("capitals") << QVariant(u"CREDIT-NOTES"_s) << QVariant() << u"credit-notes"_s;
        // "credit_notes" matches no slug here, so the type comes from id 5.
        QTest::newRow("underscore falls to id") << QVariant(u"credit_notes"_s) << QVariant(5) << u"credit-notes"_s;
        // "quotes" gives estimates in the lenient lookup; here, with no id to fall back on, it
        // gives nothing.
        QTest::newRow("no alias") << QVariant(u"quotes"_s) << QVariant() << QString();
        // A slug that is present but empty is no match either, and id 7 decides.
        QTest::newRow("empty slug") << QVariant(QString()) << QVariant(7) << u"purchases"_s;
        QTest::newRow("type 3") << QVariant() << QVariant(3) << QString();
    }
    void typeBySlugOrId()
    {
        QFETCH(QVariant, slug);
        QFETCH(QVariant, id);
        QFETCH(QString, expected);
        // An invalid QVariant becomes an absent argument, while QVariant(QString()) is valid and
        // becomes a present, empty slug. The table needs both cases.
        const auto found = DocumentTypeMeta::bySlugOrId(
            slug.isValid() ? std::optional<QString>(slug.toString()) : std::nullopt, id.isValid() ? std::optional<qint64>(id.toLongLong()) : std::nullopt);
        // Nothing found is turned into an empty string, to compare with the empty expected value.
        QCOMPARE(found ? found->slug() : QString(), expected);
    }

    void typePaths()
    {
        const DocumentTypeMeta& receipts = DocumentTypeMeta::of(u"receipts"_s);
        QCOMPARE(receipts.showPath(42), u"/documents/receipts/42"_s);
        QCOMPARE(receipts.editPath(42), u"/documents/receipts/42/edit"_s);
        QVERIFY(!receipts.supportsSignature());
        QVERIFY(DocumentTypeMeta::of(u"orders"_s).supportsSignature());
        QVERIFY(!DocumentTypeMeta::of(u"orders"_s).feminine());
        // The other party is a supplier on purchases and a customer on credit notes, so the column
        // header follows the type.
        QCOMPARE(DocumentTypeMeta::of(u"purchases"_s).partyHeader(), u"Fournisseur"_s);
        QCOMPARE(DocumentTypeMeta::of(u"credit-notes"_s).partyHeader(), u"Client"_s);
    }

    void helpers()
    {
        // A plain space and a no-break space (U+00A0) are both accepted between thousands, and the
        // comma is the decimal sign. Text that is no number gives 0 rather than an error.
        QCOMPARE(DocumentsCommon::parseDecimal(u"1 234,50"_s), 1234.5);
        QCOMPARE(DocumentsCommon::parseDecimal(u"1\u00A0234,50"_s), 1234.5);
        QCOMPARE(DocumentsCommon::parseDecimal(u"abc"_s), 0.0);
        // Field text carries no needless decimals: 3.0 is written "3", and -0.5 is written "-0,5"
        // with a comma.
        QCOMPARE(DocumentsCommon::numToField(3.0), u"3"_s);
        QCOMPARE(DocumentsCommon::numToField(-0.5), u"-0,5"_s);
        QCOMPARE(DocumentsCommon::fmtMoney(-1234.56), u"-1 234,56 €"_s);
        QCOMPARE(DocumentsCommon::fmtMoney(0), u"0,00 €"_s);
        // The web form swaps the separators: a comma between thousands and a point before the
        // cents.
        QCOMPARE(DocumentsCommon::fmtWebMoney(1234.56), u"1,234.56 €"_s);
        const QDate today(2025, 3, 5);
        const QDateTime yesterday(today.addDays(-1), QTime(12, 0));
        // Two conditions make a document late: its due day is before today, and at least a cent is
        // left to pay. 0.01 counts and 0.009 does not.
        QVERIFY(DocumentsCommon::isOverdue(yesterday, 0.01, today));
        QVERIFY(!DocumentsCommon::isOverdue(yesterday, 0.009, today));
        QVERIFY(!DocumentsCommon::isOverdue(QDateTime(today, QTime(0, 0)), 10, today));
        // Due today in Brussels, the day written in UTC the evening before: not yet late.
        QVERIFY(!DocumentsCommon::isOverdue(asDateTime(QJsonValue(u"2025-03-04T23:00:00Z"_s)), 10, today));
        // One minute before midnight: 22:59 UTC on 4 March is 23:59 in Brussels (UTC+1 in winter),
        // still 4 March, so on the 5th it is late.
        QVERIFY(DocumentsCommon::isOverdue(asDateTime(QJsonValue(u"2025-03-04T22:59:00Z"_s)), 10, today));
        QCOMPARE(DocumentsCommon::fmtDate(QDateTime(today, QTime(9, 7))), u"05-03-2025"_s);
        QCOMPARE(DocumentsCommon::fmtDateTime(QDateTime(today, QTime(9, 7))), u"05/03/2025 09:07"_s);
        QCOMPARE(DocumentsCommon::fmtDate(std::nullopt), u"-"_s);
    }

    // The shown status combines the status text with the amounts. Each row fixes which of the two
    // wins.
    void statusOfSummary_data()
    {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<QString>("slug");
        QTest::addColumn<QString>("label");
        // The paid text wins over the 20 still open.
        QTest::newRow("paid text, money left") << QJsonObject { { u"status"_s, u"Payé"_s }, { u"total"_s, 100 }, { u"remaining"_s, 20 } } << u"paid"_s
                                               << u"Payé"_s;
        // Here the amounts win: a sent document of 120 with 0 remaining is shown as paid.
        QTest::newRow("sent, nothing left") << QJsonObject { { u"status"_s, u"Envoyé"_s }, { u"total"_s, 120 }, { u"remaining"_s, 0 } } << u"paid"_s
                                            << u"Payé"_s;
        // The same amounts as the row before, but a cancelled document must not turn into a paid
        // one.
        QTest::newRow("cancelled stays") << QJsonObject { { u"status"_s, u"Annulé"_s }, { u"total"_s, 120 }, { u"remaining"_s, 0 } } << u"cancelled"_s
                                         << u"Annulé"_s;
        QTest::newRow("empty") << QJsonObject { { u"status"_s, u""_s }, { u"total"_s, 10 }, { u"remaining"_s, 5 } } << QString() << u"-"_s;
        // A status outside the known ones keeps its own text as label, and the same text in lower
        // case as slug.
        QTest::newRow("unknown") << QJsonObject { { u"status"_s, u"Validé"_s }, { u"total"_s, 10 }, { u"remaining"_s, 5 } } << u"validé"_s << u"Validé"_s;
    }
    void statusOfSummary()
    {
        QFETCH(QJsonObject, json);
        QFETCH(QString, slug);
        QFETCH(QString, label);
        const DocStatus status = DocumentStatus::statusOfSummary(row(json));
        QCOMPARE(status.slug, slug);
        QCOMPARE(status.label, label);
    }

    // Each row starts from the default filters and applies `changes`. `overdue` and `key` are
    // handed to the match by the caller and not read from the JSON, so a row can set them apart
    // from its status text.
    void filterMatches_data()
    {
        QTest::addColumn<QVariantMap>("changes");
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<bool>("overdue");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("matches");
        // The common row: a sent invoice of customer 101, wholly unpaid, dated on the last day of
        // the third quarter. The tables below change one field of it at a time.
        const QJsonObject plain { { u"id"_s, 1 }, { u"status"_s, u"sent"_s }, { u"total"_s, 100 }, { u"remaining"_s, 100 }, { u"date"_s, u"2024-09-30"_s },
            { u"customer_id"_s, 101 } };
        // Works on a copy, so `plain` stays the same for the rows that follow.
        const auto with = [&plain](const QString& key, const QJsonValue& value) {
            QJsonObject out = plain;
            out.insert(key, value);
            return out;
        };
        QTest::newRow("default") << QVariantMap() << plain << false << u"sent"_s << true;
        QTest::newRow("overdue chosen, not overdue") << QVariantMap { { u"statuses"_s, QStringList { u"overdue"_s } } } << plain << false << u"sent"_s << false;
        QTest::newRow("overdue chosen, overdue") << QVariantMap { { u"statuses"_s, QStringList { u"overdue"_s } } } << plain << true << u"overdue"_s << true;
        // Overpaid starts at a whole cent below zero: -0.01 matches, while half a cent is taken as
        // rounding and does not.
        QTest::newRow("overpaid -0.01") << QVariantMap { { u"statuses"_s, QStringList { u"overpaid"_s } } } << with(u"remaining"_s, -0.01) << false << u"sent"_s
                                        << true;
        QTest::newRow("overpaid -0.005") << QVariantMap { { u"statuses"_s, QStringList { u"overpaid"_s } } } << with(u"remaining"_s, -0.005) << false
                                         << u"sent"_s << false;
        // The filter value "new" also accepts a row whose key is "created", though the two are
        // separate choices.
        QTest::newRow("new is created") << QVariantMap { { u"statuses"_s, QStringList { u"new"_s } } } << plain << false << u"created"_s << true;
        // The key is the lowered French text "accepté", not the filter's "accepted", so the match
        // has to know the label as well.
        QTest::newRow("accepted by label") << QVariantMap { { u"statuses"_s, QStringList { u"accepted"_s } } } << with(u"status"_s, u"ACCEPTÉ"_s) << false
                                           << u"accepté"_s << true;
        // The status still says sent; having a Peppol invoice id is enough for this choice.
        QTest::newRow("peppol sent by id") << QVariantMap { { u"statuses"_s, QStringList { u"peppol_sent"_s } } } << with(u"peppol_invoice_id"_s, 7) << false
                                           << u"sent"_s << true;
        // A single party goes to the backend with the request, so the local match leaves it alone:
        // customer 101 passes although 999 was chosen. Two or more parties aren't sent, and the
        // next rows show them tested here.
        QTest::newRow("one party not tested") << QVariantMap { { u"partyIds"_s, QVariantList { 999 } } } << plain << false << u"sent"_s << true;
        QTest::newRow("two parties, other") << QVariantMap { { u"partyIds"_s, QVariantList { 998, 999 } } } << plain << false << u"sent"_s << false;
        // This row has no customer, so the match must look at the supplier id too.
        QTest::newRow("two parties, supplier") << QVariantMap { { u"partyIds"_s, QVariantList { 201, 999 } } }
                                               << QJsonObject { { u"id"_s, 2 }, { u"supplier_id"_s, 201 }, { u"status"_s, u"paid"_s } } << false << u"paid"_s
                                               << true;
        // Both ends of a quarter belong to it: 30 September and 1 July match, and 1 October is
        // already the next one.
        QTest::newRow("Q3 last day") << QVariantMap { { u"tvaPeriods"_s, QStringList { u"2024-Q3"_s } } } << plain << false << u"sent"_s << true;
        QTest::newRow("Q3 first day") << QVariantMap { { u"tvaPeriods"_s, QStringList { u"2024-Q3"_s } } } << with(u"date"_s, u"2024-07-01"_s) << false
                                      << u"sent"_s << true;
        QTest::newRow("Q3 next day") << QVariantMap { { u"tvaPeriods"_s, QStringList { u"2024-Q3"_s } } } << with(u"date"_s, u"2024-10-01"_s) << false
                                     << u"sent"_s << false;
        // A row with no date is in no period, so choosing any period hides it.
        QTest::newRow("period, no date") << QVariantMap { { u"tvaPeriods"_s, QStringList { u"2024-Q3"_s } } } << with(u"date"_s, QJsonValue()) << false
                                         << u"sent"_s << false;
        // Like a single party, the Stripe source is the request's job, so a row with no sign of
        // Stripe passes. Duplicates, in the next row, are decided locally.
        QTest::newRow("stripe not tested") << QVariantMap { { u"source"_s, u"stripe"_s } } << plain << false << u"sent"_s << true;
        QTest::newRow("duplicates") << QVariantMap { { u"source"_s, u"duplicates"_s } } << plain << false << u"sent"_s << false;
        QTest::newRow("unsubmitted, submitted") << QVariantMap { { u"unsubmitted"_s, true } } << with(u"submitted_to_fiduciary"_s, true) << false << u"sent"_s
                                                << false;
    }
    void filterMatches()
    {
        QFETCH(QVariantMap, changes);
        QFETCH(QJsonObject, json);
        QFETCH(bool, overdue);
        QFETCH(QString, key);
        QFETCH(bool, matches);
        QCOMPARE(DocumentListFilters().copyWith(changes).matches(row(json), overdue, key), matches);
    }

    // Covers what the filters count as active, which of them become request parameters, and what
    // copying and clearing do to each field.
    void filterQueryAndCount()
    {
        const DocumentTypeMeta& invoices = DocumentTypeMeta::of(u"invoices"_s);
        const DocumentTypeMeta& purchases = DocumentTypeMeta::of(u"purchases"_s);
        DocumentListFilters filters;
        QCOMPARE(filters.activeCount(), 0);
        // The source and the unsubmitted switch don't add to the count, even when both are set.
        QCOMPARE(filters.copyWith({ { u"source"_s, u"stripe"_s }, { u"unsubmitted"_s, true } }).activeCount(), 0);
        // The count is of kinds of filter and not of values: three statuses are one.
        QCOMPARE(filters.copyWith({ { u"statuses"_s, QStringList { u"paid"_s, u"sent"_s, u"overdue"_s } } }).activeCount(), 1);
        QCOMPARE(filters.copyWith({ { u"amountMax"_s, 10 } }).activeCount(), 1);
        // Only one status can go with the request, and it must be one the backend can filter by.
        // "overdue" alone, or two statuses together, give nothing and stay with the local match.
        QCOMPARE(filters.copyWith({ { u"statuses"_s, QStringList { u"paid"_s } } }).serverStatus(), std::optional<QString>(u"paid"_s));
        QCOMPARE(filters.copyWith({ { u"statuses"_s, QStringList { u"overdue"_s } } }).serverStatus(), std::nullopt);
        QCOMPARE(filters.copyWith({ { u"statuses"_s, QStringList { u"paid"_s, u"sent"_s } } }).serverStatus(), std::nullopt);

        const DocumentListFilters full = filters.copyWith({ { u"from"_s, QDate(2024, 1, 5) }, { u"to"_s, QDate(2024, 3, 31) }, { u"amountMin"_s, 10.5 },
            { u"validated"_s, true }, { u"partyIds"_s, QVariantList { 201 } }, { u"source"_s, u"normal"_s } });
        const ApiQuery query = full.toQuery(purchases);
        QStringList keys;
        for (const auto& [key, value] : query.entries())
            keys.append(key);
        // The order of the parameters is checked as well as their presence. Unset fields such as
        // the upper amount leave no key, and the single party is sent as a supplier because the
        // type is purchases.
        QCOMPARE(keys, (QStringList { u"start_date"_s, u"end_date"_s, u"amount_min"_s, u"validated"_s, u"supplier_id"_s, u"payment_provider"_s }));
        QCOMPARE(query.value(u"start_date"_s).toString(), u"2024-01-05"_s);
        // The same filters on invoices name the party as a customer.
        QVERIFY(full.toQuery(invoices).contains(u"customer_id"_s));
        QVERIFY(!full.copyWith({ { u"partyIds"_s, QVariantList { 1, 2 } } }).toQuery(invoices).contains(u"customer_id"_s));
        QVERIFY(!filters.toQuery(invoices).contains(u"payment_provider"_s));

        // An explicit null clears a date or an amount; for the other fields it keeps the value.
        const DocumentListFilters cleared = full.copyWith({ { u"from"_s, QVariant() }, { u"validated"_s, QVariant() } });
        QVERIFY(!cleared.from);
        QVERIFY(cleared.to);
        QVERIFY(cleared.validated);
        // Clearing keeps the source and the unsubmitted switch, the two that the count ignores, so
        // the count is 0 afterwards.
        const DocumentListFilters reset = full.copyWith({ { u"unsubmitted"_s, true } }).cleared();
        QCOMPARE(reset.source, u"normal"_s);
        QVERIFY(reset.unsubmitted);
        QCOMPARE(reset.activeCount(), 0);
    }

    void vatQuarters()
    {
        // The list runs from the quarter holding the given day back to the first quarter of the
        // start year. 15 May 2024 lies in Q2, so with 2023 as start that makes two quarters of
        // 2024 and four of 2023.
        const QList<VatQuarter> quarters = VatQuarter::range(2023, QDate(2024, 5, 15));
        QStringList keys;
        for (const VatQuarter& q : quarters)
            keys.append(q.key());
        QCOMPARE(keys, (QStringList { u"2024-Q2"_s, u"2024-Q1"_s, u"2023-Q4"_s, u"2023-Q3"_s, u"2023-Q2"_s, u"2023-Q1"_s }));
        // A start year after the given day gives an empty list.
        QVERIFY(VatQuarter::range(2025, QDate(2024, 5, 15)).isEmpty());
        QCOMPARE((VatQuarter { 2024, 3 }).label(), u"T3 2024 (01/07/2024 - 30/09/2024)"_s);
        QCOMPARE((VatQuarter { 2024, 4 }).end(), QDate(2024, 12, 31));
        // A key is checked when read: a year has no fifth quarter, so there is no result.
        QVERIFY(!VatQuarter::fromKey(u"2024-Q5"_s));
    }

    // A row's instant falls in the quarter of its calendar day in Brussels (the pinned local zone), whatever zone it was written in.
    void vatQuarterOfAnInstant_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("key");
        // Midnight in Brussels on 1 January is 23:00 UTC the day before (UTC+1). Reading the UTC
        // date would put it in 2023-Q4.
        QTest::newRow("1 Jan 00:00 Brussels, written in UTC") << u"2023-12-31T23:00:00Z"_s << u"2024-Q1"_s;
        QTest::newRow("31 Dec 23:59 Brussels") << u"2024-12-31T22:59:59Z"_s << u"2024-Q4"_s;
        // Summer time began that morning, so 22:30 UTC is 00:30 on 1 April. With the winter offset
        // it would be 23:30 on 31 March, the wrong quarter.
        QTest::newRow("1 Apr 00:30 Brussels, after the spring change") << u"2024-03-31T22:30:00Z"_s << u"2024-Q2"_s;
        QTest::newRow("31 Mar 23:30 Brussels") << u"2024-03-31T21:30:00Z"_s << u"2024-Q1"_s;
        // The very instant of the change: at 01:00 UTC the clock goes from 02:00 to 03:00.
        QTest::newRow("spring change 31 Mar 03:00 summer time") << u"2024-03-31T01:00:00Z"_s << u"2024-Q1"_s;
        QTest::newRow("1 Jul 00:00 with its offset") << u"2024-07-01T00:00:00+02:00"_s << u"2024-Q3"_s;
        QTest::newRow("1 Jul 00:00 written in UTC") << u"2024-06-30T22:00:00Z"_s << u"2024-Q3"_s;
        QTest::newRow("30 Jun 23:59 Brussels") << u"2024-06-30T21:59:00Z"_s << u"2024-Q2"_s;
        QTest::newRow("1 Oct 00:30 Brussels") << u"2024-09-30T22:30:00Z"_s << u"2024-Q4"_s;
        QTest::newRow("30 Sep 23:30 Brussels") << u"2024-09-30T21:30:00Z"_s << u"2024-Q3"_s;
        // 02:30 occurs twice that night; 01:30 UTC is the second one, after the return to UTC+1.
        QTest::newRow("autumn change 27 Oct 02:30 winter time") << u"2024-10-27T01:30:00Z"_s << u"2024-Q4"_s;
        // Text with no zone is taken as local time, so neither this row nor the next shifts to
        // another day.
        QTest::newRow("a day without a time") << u"2024-07-01"_s << u"2024-Q3"_s;
        QTest::newRow("a local time without zone") << u"2024-06-30T23:30:00"_s << u"2024-Q2"_s;
    }
    void vatQuarterOfAnInstant()
    {
        QFETCH(QString, date);
        QFETCH(QString, key);
        const std::optional<QDateTime> when = asDateTime(QJsonValue(date));
        QVERIFY(when);
        QStringList containing;
        // The range reaches from 2023-Q1 to 2025-Q1, around every instant in the table. Gathering
        // all the quarters that contain the instant, and not stopping at the first, shows that
        // neighbouring quarters neither overlap nor leave a gap.
        for (const VatQuarter& quarter : VatQuarter::range(2023, QDate(2025, 1, 15))) {
            if (quarter.contains(when))
                containing.append(quarter.key());
        }
        QCOMPARE(containing, QStringList { key });
        DocumentListFilters filters;
        filters.tvaPeriods = { key };
        // The local name hides the helper `row`, so the parser is called directly.
        const DocumentSummary row = DocumentSummary::fromJson(QJsonObject { { u"id"_s, 1 }, { u"date"_s, date }, { u"total"_s, 10 } });
        // The filter must reach the same quarter through its period key.
        QVERIFY(filters.matches(row, false, u"sent"_s));
    }
};

// The class with Q_OBJECT is declared in a .cpp file, so its generated meta-object code is
// included after it.
ORVANTIS_TEST_MAIN(TestDocumentsListModel)
#include "tst_documents_list_model.moc"
