/*
 * Data-driven Qt tests that check how JSON answers become pages of rows, plain row lists and write
 * acknowledgements. A slot ending in `_data` fills a table, and Qt Test runs the slot of the same
 * name once per table row, which fetches the columns by name and compares them with the parsed
 * result. Fixtures are JSON text turned into objects by a helper that aborts on bad text, often
 * with a generated run of rows added. A small record type whose reader can be made to throw stands
 * in for real models. Since the expected columns spell out the parsing rules, a change in the
 * parsers shows up as a named table row that fails.
 */
#include "data/models/api_ack.h"
#include "data/models/paginated.h"

#include "test_env.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

#include <stdexcept>

using namespace Qt::StringLiterals;

// The file's cases, apart from those of the files built in the same batch.
namespace tst_paging_cases {

namespace {

// Parses fixture text and aborts the whole run when it is not a JSON object. Without the abort a
// typo would yield an empty object, which several cases accept as a valid answer, so they could
// pass for the wrong reason.
QJsonObject object(const QByteArray& text)
{
    QJsonParseError error {};
    const QJsonDocument doc = QJsonDocument::fromJson(text, &error);
    // Both checks are needed: text such as `[1]` parses without error but is no object, and
    // doc.object() would then quietly return an empty one.
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        qFatal("bad fixture %s: %s", text.constData(), qPrintable(error.errorString()));
    return doc.object();
}

/** Rows {"id": first} … {"id": first + count - 1}. */
QJsonArray rows(int count, int first = 1)
{
    QJsonArray out;
    for (int i = 0; i < count; ++i)
        out.append(QJsonObject { { u"id"_s, first + i } });
    return out;
}

// The ids that rows() with the same arguments holds, in the same order: idRange(3) is 1, 2, 3.
// Change both together, as the page cases compare one with the other.
QList<qint64> idRange(int count, int first = 1)
{
    QList<qint64> out;
    for (int i = 0; i < count; ++i)
        out.append(first + i);
    return out;
}

/** A record whose reader fails on rows marked "bad". */
struct Row {
    qint64 id = 0;
    // Handed by address to Paginated<Row>::fromResponse. The throw lets a case show that one
    // unreadable row is dropped while its neighbours are kept.
    static Row fromJson(const QJsonObject& json)
    {
        // Only the presence of the key counts, so `"bad": false` would throw as well.
        if (json.contains("bad"_L1))
            throw std::runtime_error("unreadable row");
        return Row { asInt(json.value("id"_L1)) };
    }
};

} // namespace

/** Pages of list answers in their several shapes, and write acknowledgements. */
class TstPaging : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this once, before the first test slot.
    void initTestCase() { pinTestEnvironment(); }

    void page_data();
    void page();
    void rowSearch_data();
    void rowSearch();
    void ack_data();
    void ack();
    void ackId_data();
    void ackId();
    void ackToJson();
};

void TstPaging::page_data()
{
    // Each row below must stream its values in this column order and with exactly these types.
    // That is why numbers are wrapped in qint64(...): a plain int literal does not match the
    // column type and Qt Test aborts.
    QTest::addColumn<QJsonObject>("answer");
    QTest::addColumn<QStringList>("rowKeys");
    QTest::addColumn<QList<qint64>>("ids");
    QTest::addColumn<qint64>("page");
    QTest::addColumn<qint64>("lastPage");
    QTest::addColumn<qint64>("total");
    QTest::addColumn<qint64>("perPage");
    QTest::addColumn<bool>("hasMore");

    const QStringList data { u"data"_s };
    // Takes the answer by value, so the insert changes only a copy. A value already under the key
    // would be replaced.
    const auto withRows = [](QJsonObject answer, const QString& key, const QJsonArray& list) {
        answer.insert(key, list);
        return answer;
    };

    // Page-numbered paging under "meta".
    QTest::newRow("meta, page 2 of 5") << withRows(object(R"({"meta": {"current_page": 2, "last_page": 5, "total": 90, "per_page": 20}})"), u"data"_s, rows(20))
                                       << data << idRange(20) << qint64(2) << qint64(5) << qint64(90) << qint64(20) << true;
    // The last page: 5 is not below 5, so nothing more follows.
    QTest::newRow("meta, page 5 of 5") << withRows(object(R"({"meta": {"current_page": 5, "last_page": 5, "total": 90, "per_page": 20}})"), u"data"_s, rows(10))
                                       << data << idRange(10) << qint64(5) << qint64(5) << qint64(90) << qint64(20) << false;
    // Shorter key names are read too. With no total given, the count of rows read (1) takes its
    // place, and a missing page size gives 0.
    QTest::newRow("meta page and last") << withRows(object(R"({"meta": {"page": 1, "last": 2}})"), u"data"_s, rows(1)) << data << idRange(1) << qint64(1)
                                        << qint64(2) << qint64(1) << qint64(0) << true;
    QTest::newRow("top-level numbers") << withRows(object(R"({"page": 3, "last_page": 4, "count": 70, "limit": 20})"), u"data"_s, rows(20)) << data
                                       << idRange(20) << qint64(3) << qint64(4) << qint64(70) << qint64(20) << true;
    // Numbers sent as text are accepted, with surrounding blanks ignored.
    QTest::newRow("numbers as texts") << withRows(object(R"({"current_page": "2", "last": "3", "total": "41", "per_page": " 20 "})"), u"data"_s, rows(20))
                                      << data << idRange(20) << qint64(2) << qint64(3) << qint64(41) << qint64(20) << true;

    // Offset paging under "pagination".
    QTest::newRow("offset 20 of 45, rows under items") << withRows(object(R"({"pagination": {"total": 45, "limit": 20, "offset": 20}})"), u"items"_s, rows(20))
                                                       << data << idRange(20) << qint64(1) << qint64(1) << qint64(45) << qint64(20) << true;
    // 40 + 5 rows reaches 45, so no more. At offset 20 above, 20 + 20 = 40 is still below 45. Page
    // and last page stay at 1, as the offset is not converted into a page number.
    QTest::newRow("offset 40 of 45") << withRows(object(R"({"pagination": {"total": 45, "limit": 20, "offset": 40}})"), u"items"_s, rows(5)) << data
                                     << idRange(5) << qint64(1) << qint64(1) << qint64(45) << qint64(20) << false;
    // The offset is worked out as 2 * (1 - 1) = 0, and 0 + 2 rows is below 5.
    QTest::newRow("no offset: perPage times (page - 1)") << withRows(object(R"({"per_page": 2, "total": 5})"), u"data"_s, rows(2)) << data << idRange(2)
                                                         << qint64(1) << qint64(1) << qint64(5) << qint64(2) << true;
    // "x" counts as no offset: 2 * (1 - 1) = 0, and 0 + 2 is below 3.
    QTest::newRow("unreadable offset gives the default")
        << withRows(object(R"({"pagination": {"per_page": 2, "total": 3, "offset": "x"}})"), u"data"_s, rows(2)) << data << idRange(2) << qint64(1) << qint64(1)
        << qint64(3) << qint64(2) << true;
    // 2 rows of 50 would suggest more, but without a page size the counts are not used.
    QTest::newRow("no per-page: no more") << withRows(object(R"({"total": 50})"), u"data"_s, rows(2)) << data << idRange(2) << qint64(1) << qint64(1)
                                          << qint64(50) << qint64(0) << false;
    QTest::newRow("zero total: no more") << withRows(object(R"({"total": 0, "per_page": 10})"), u"data"_s, rows(0)) << data << idRange(0) << qint64(1)
                                         << qint64(1) << qint64(0) << qint64(10) << false;

    // "has_more" wins when present.
    QTest::newRow("has_more true beats the counts") << withRows(
        object(R"({"pagination": {"has_more": true, "total": 1, "limit": 20, "offset": 0}})"), u"data"_s, rows(1))
                                                    << data << idRange(1) << qint64(1) << qint64(1) << qint64(1) << qint64(20) << true;
    // A null flag still counts as present and reads as false, although page 1 of 5 would give
    // true. The numbers behave differently: there a null is passed over.
    QTest::newRow("has_more null gives false") << withRows(
        object(R"({"pagination": {"has_more": null, "total": 90, "limit": 20}, "meta": {"current_page": 1, "last_page": 5}})"), u"data"_s, rows(20))
                                               << data << idRange(20) << qint64(1) << qint64(5) << qint64(90) << qint64(20) << false;
    QTest::newRow("has_more as text") << withRows(object(R"({"pagination": {"has_more": "yes"}})"), u"data"_s, rows(1)) << data << idRange(1) << qint64(1)
                                      << qint64(1) << qint64(1) << qint64(0) << true;

    // Where the numbers come from.
    QTest::newRow("bare list, no paging keys") << withRows(QJsonObject(), u"data"_s, rows(3)) << data << idRange(3) << qint64(1) << qint64(1) << qint64(3)
                                               << qint64(0) << false;
    // The rows are found inside "documents", yet the 3, 9, 50 and 2 beside them are ignored. Page
    // and last page are 1, and the total is the 2 rows read.
    QTest::newRow("rows' own block holds no paging numbers")
        << object(R"({"documents": {"data": [{"id": 1}, {"id": 2}], "current_page": 3, "last_page": 9, "total": 50, "per_page": 2}})")
        << QStringList { u"documents"_s } << idRange(2) << qint64(1) << qint64(1) << qint64(2) << qint64(0) << false;
    // Total 7 comes from "meta". The page size is missing there, so "pagination" supplies it,
    // where limit 3 goes before per_page 4. More follows because 0 + 1 is below 7.
    QTest::newRow("meta before pagination before top level")
        << withRows(object(R"({"meta": {"total": 7}, "pagination": {"total": 8, "limit": 3, "per_page": 4}, "total": 9, "per_page": 5})"), u"data"_s, rows(1))
        << data << idRange(1) << qint64(1) << qint64(1) << qint64(7) << qint64(3) << true;
    // A present but unreadable value ends the lookup and gives the default: page 1 rather than 4,
    // and total 2 from the rows rather than 99.
    QTest::newRow("unreadable value does not fall through")
        << withRows(object(R"({"meta": {"current_page": "abc", "total": [1]}, "page": 4, "total": 99})"), u"data"_s, rows(2)) << data << idRange(2) << qint64(1)
        << qint64(1) << qint64(2) << qint64(0) << false;
    QTest::newRow("null falls through") << withRows(object(R"({"meta": {"current_page": null}, "page": 4, "last_page": 6})"), u"data"_s, rows(1)) << data
                                        << idRange(1) << qint64(4) << qint64(6) << qint64(1) << qint64(0) << true;
    // A block that is not an object is treated as empty, so the top level supplies 2 and 3.
    QTest::newRow("malformed meta is empty") << withRows(object(R"({"meta": "x", "pagination": [1], "current_page": 2, "last_page": 3})"), u"data"_s, rows(1))
                                             << data << idRange(1) << qint64(2) << qint64(3) << qint64(1) << qint64(0) << true;

    // Rows left out.
    QTest::newRow("number row and failing row left out") << object(R"({"data": [{"id": 1}, 5, {"id": 2, "bad": true}, {"id": 3}], "total": 4})") << data
                                                         << QList<qint64> { 1, 3 } << qint64(1) << qint64(1) << qint64(4) << qint64(0) << false;
    // Three entries but two readable rows, so the default total is 2.
    QTest::newRow("total defaults to rows read") << object(R"({"data": [{"id": 1}, "x", {"id": 3}]})") << data << QList<qint64> { 1, 3 } << qint64(1)
                                                 << qint64(1) << qint64(2) << qint64(0) << false;

    // Numbers at the edges of 64 bits must not wrap.
    QTest::newRow("offset plus rows beyond 64 bits") << withRows(
        object(R"({"pagination": {"offset": 9223372036854775807, "limit": 1, "total": 9223372036854775807}})"), u"data"_s, rows(1))
                                                     << data << idRange(1) << qint64(1) << qint64(1) << std::numeric_limits<qint64>::max() << qint64(1)
                                                     << false;
    // Page minus one is exactly the lowest qint64, and multiplying it by the page size needs far
    // more than 64 bits. The exact offset lies far below 5, so more is expected; a wrapped product
    // could land anywhere.
    QTest::newRow("perPage times (page - 1) beyond 64 bits")
        << withRows(object(R"({"page": -9223372036854775807, "per_page": 9223372036854775807, "total": 5})"), u"data"_s, rows(1)) << data << idRange(1)
        << -std::numeric_limits<qint64>::max() << qint64(1) << qint64(5) << std::numeric_limits<qint64>::max() << true;
}

void TstPaging::page()
{
    QFETCH(QJsonObject, answer);
    QFETCH(QStringList, rowKeys);
    QFETCH(QList<qint64>, ids);
    QFETCH(qint64, page);
    QFETCH(qint64, lastPage);
    QFETCH(qint64, total);
    QFETCH(qint64, perPage);
    QFETCH(bool, hasMore);

    // The reader is passed in, so the same paging code can serve other record types.
    const auto result = Paginated<Row>::fromResponse(answer, &Row::fromJson, rowKeys);
    QList<qint64> got;
    for (const Row& row : result.items)
        got.append(row.id);
    // Compares order as well as content. QCOMPARE leaves the slot on the first mismatch, so the
    // later fields are then not checked.
    QCOMPARE(got, ids);
    QCOMPARE(result.page, page);
    QCOMPARE(result.lastPage, lastPage);
    QCOMPARE(result.total, total);
    QCOMPARE(result.perPage, perPage);
    QCOMPARE(result.hasMore, hasMore);
    // The answer is kept whole, including rows that were left out of the items.
    QCOMPARE(result.raw, answer);
}

void TstPaging::rowSearch_data()
{
    QTest::addColumn<QJsonObject>("answer");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QList<qint64>>("ids");

    QTest::newRow("keys in the order given") << object(R"({"data": [{"id": 1}], "documents": [{"id": 2}]})") << QStringList { u"documents"_s, u"data"_s }
                                             << QList<qint64> { 2 };
    // An empty list under a requested key is a valid result, so the search does not go on to
    // "rows".
    QTest::newRow("given key with an empty list ends the search")
        << object(R"({"data": [], "rows": [{"id": 1}]})") << QStringList { u"data"_s } << QList<qint64> {};
    // "a" is text, "b" holds its list under "items" rather than "data", and "z" is missing. Only
    // "c" has an inner "data" list, which gives 3.
    QTest::newRow("text and object without data list move on") << object(R"({"a": "x", "b": {"items": [{"id": 1}]}, "c": {"data": [{"id": 3}]}})")
                                                               << QStringList { u"a"_s, u"b"_s, u"z"_s, u"c"_s } << QList<qint64> { 3 };
    // No requested key matches, so the object's own keys are scanned. QJsonObject keeps them
    // sorted, so "a_empty" comes before "rows" however the fixture is written.
    QTest::newRow("empty list first in the object's order wins")
        << object(R"({"a_empty": [], "rows": [{"id": 1}]})") << QStringList { u"data"_s } << QList<qint64> {};
    // "a" is passed over because it starts with a number. In "b" the stray 6 is dropped, leaving 5
    // and 7.
    QTest::newRow("list of numbers passed over") << object(R"({"a": [1, 2], "b": [{"id": 5}, 6, {"id": 7}]})") << QStringList {} << QList<qint64> { 5, 7 };
    // "a" starts with text and is skipped as a whole, even though an object follows.
    QTest::newRow("first item decides") << object(R"({"a": ["x", {"id": 1}], "b": [{"id": 2}]})") << QStringList {} << QList<qint64> { 2 };
    QTest::newRow("no list anywhere") << object(R"({"data": {"id": 1}, "n": 3})") << QStringList { u"data"_s } << QList<qint64> {};
    // An inner "data" list is opened only under a requested key, as with "c" above; the scan stays
    // at the top level.
    QTest::newRow("scan does not look inside objects") << object(R"({"block": {"data": [{"id": 1}]}})") << QStringList {} << QList<qint64> {};
}

void TstPaging::rowSearch()
{
    QFETCH(QJsonObject, answer);
    QFETCH(QStringList, keys);
    QFETCH(QList<qint64>, ids);
    QList<qint64> got;
    for (const QJsonObject& row : findRows(answer, keys))
        got.append(asInt(row.value("id"_L1)));
    QCOMPARE(got, ids);
}

void TstPaging::ack_data()
{
    QTest::addColumn<QJsonObject>("answer");
    QTest::addColumn<bool>("success");
    QTest::addColumn<QString>("message");

    // No sign of failure counts as success, with an empty message.
    QTest::newRow("empty") << QJsonObject() << true << QString();
    QTest::newRow("error text, no message") << object(R"({"error": "Refusé"})") << false << u"Refusé"_s;
    QTest::newRow("success as text no") << object(R"({"success": "no", "message": "Non"})") << false << u"Non"_s;
    // An error that is not null overrides an explicit success.
    QTest::newRow("success true with an error key") << object(R"({"success": true, "error": "x"})") << false << u"x"_s;
    // Being present and not null is enough, whatever the value. With no message given, the error's
    // text form, here "false", is used.
    QTest::newRow("error false still fails") << object(R"({"error": false})") << false << u"false"_s;
    QTest::newRow("null error") << object(R"({"success": 1, "error": null, "message": "OK"})") << true << u"OK"_s;
    QTest::newRow("message before error") << object(R"({"message": "m", "error": "e"})") << false << u"m"_s;
    QTest::newRow("null message falls to error") << object(R"({"message": null, "error": "e"})") << false << u"e"_s;
    QTest::newRow("unreadable success keeps true") << object(R"({"success": "maybe"})") << true << QString();
    QTest::newRow("success 0") << object(R"({"success": 0})") << false << QString();
    // The text form writes keys without quotes.
    QTest::newRow("error object in text form") << object(R"({"error": {"code": 3}})") << false << u"{code: 3}"_s;
}

void TstPaging::ack()
{
    QFETCH(QJsonObject, answer);
    QFETCH(bool, success);
    QFETCH(QString, message);
    const ApiAck ack = ApiAck::fromJson(answer);
    QCOMPARE(ack.success, success);
    QCOMPARE(ack.message, message);
    QCOMPARE(ack.raw, answer);
}

void TstPaging::ackId_data()
{
    QTest::addColumn<QJsonObject>("answer");
    // QVariant lets the column carry "no id", which a plain qint64 could not tell from a real
    // number.
    QTest::addColumn<QVariant>("id"); // invalid: absent

    QTest::newRow("none") << QJsonObject() << QVariant();
    QTest::newRow("top-level id") << object(R"({"id": 12, "data": {"id": 5}})") << QVariant(qint64(12));
    QTest::newRow("document id") << object(R"({"document": {"id": 7}})") << QVariant(qint64(7));
    QTest::newRow("id as text") << object(R"({"id": "12"})") << QVariant(qint64(12));
    // As with the paging numbers, an unreadable value ends the search, so 5 is not used. The next
    // row shows that null does move on.
    QTest::newRow("unreadable id stops the search") << object(R"({"id": "abc", "data": {"id": 5}})") << QVariant();
    QTest::newRow("null id moves on") << object(R"({"id": null, "data": {"id": 5}})") << QVariant(qint64(5));
    QTest::newRow("data before document") << object(R"({"document": {"id": 7}, "data": {"id": 5}})") << QVariant(qint64(5));
    // A list under "data" is not searched for an id, so the search goes on to "customer".
    QTest::newRow("data not an object") << object(R"({"data": [{"id": 5}], "customer": {"id": 3}})") << QVariant(qint64(3));
    QTest::newRow("supplier") << object(R"({"data": {"id": null}, "supplier": {"id": 4}})") << QVariant(qint64(4));
    // Text with a 0x prefix is read as hexadecimal: 0x10 is 16.
    QTest::newRow("product last") << object(R"({"product": {"id": "0x10"}})") << QVariant(qint64(16));
    QTest::newRow("unreadable inner id stops the search") << object(R"({"customer": {"id": true}, "product": {"id": 9}})") << QVariant();
}

void TstPaging::ackId()
{
    QFETCH(QJsonObject, answer);
    QFETCH(QVariant, id);
    const std::optional<qint64> got = ApiAck::fromJson(answer).id();
    // Presence is compared first, so the value is read only when both sides have one.
    QCOMPARE(got.has_value(), id.isValid());
    if (got)
        QCOMPARE(*got, id.toLongLong());
}

// Only success and message are written back. The input's id is dropped, and its error comes out as
// the message with success false. Key order does not affect the comparison.
void TstPaging::ackToJson()
{
    const ApiAck ack = ApiAck::fromJson(object(R"({"error": "e", "id": 3})"));
    QCOMPARE(ack.toJson(), object(R"({"success": false, "message": "e"})"));
}

} // namespace tst_paging_cases
using tst_paging_cases::TstPaging;

// The Q_OBJECT class is declared in a .cpp file, so the generated moc code must be included here,
// after the class. The using declaration lets the macro and that code name the class without its
// namespace.
ORVANTIS_TEST_MAIN_CORE(TstPaging)
#include "tst_paging.moc"
