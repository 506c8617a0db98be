/*
 * Checks how repositories strip nulls from requests and pick rows or a single record out of
 * answers of different shapes, and how the arrival order of JSON keys is recovered. QJsonObject
 * sorts its keys, so that order has to be recorded when the answer is decoded. The tests of rows,
 * maps and blocks therefore go through parse(), while topLevelKeys() is tested on the raw bytes.
 */
#include "core/api_client.h"
#include "core/json_key_order.h"
#include "data/repositories/base_repository.h"
#include "test_env.h"

#include <QJsonArray>
#include <QJsonDocument>

using namespace Qt::StringLiterals;

namespace {
// Decoded as the client decodes an answer, so the order the keys arrived in is known.
QJsonObject parse(const char* json)
{
    return ApiClient::decode(200, QByteArray(json));
}
// Turns rows into compact JSON so that one byte comparison covers their number, order and content.
// Expected texts must have no spaces and, within an object, sorted keys.
QByteArray dump(const QList<QJsonObject>& rows)
{
    QJsonArray array;
    for (const auto& row : rows)
        array.append(row);
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}
}

/** The request and answer helpers every repository uses. */
class TestBaseRepository : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Empty texts, false, zero and empty containers are real values and must survive. In a query,
    // both an invalid QVariant and one that wraps a JSON null count as null.
    void cleanDropsOnlyNulls()
    {
        const QJsonObject cleaned = BaseRepository::clean(QJsonObject {
            { u"a"_s, QJsonValue::Null }, { u"b"_s, u""_s }, { u"c"_s, false }, { u"d"_s, 0 }, { u"e"_s, QJsonArray {} }, { u"f"_s, QJsonObject {} } });
        QCOMPARE(cleaned.keys(), QStringList({ u"b"_s, u"c"_s, u"d"_s, u"e"_s, u"f"_s }));
        const ApiQuery query = BaseRepository::clean(
            ApiQuery { { u"z"_s, 1 }, { u"y"_s, QVariant() }, { u"w"_s, QVariant::fromValue(QJsonValue(QJsonValue::Null)) }, { u"x"_s, u""_s } });
        QCOMPARE(query, (ApiQuery { { u"z"_s, 1 }, { u"x"_s, u""_s } }));
    }

    // The named keys are tried first, including a list nested under "data". After that the other
    // members are scanned, and the first list that is empty or holds objects is taken.
    void rows_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QByteArray>("expected");
        const QStringList keys { u"data"_s, u"documents"_s };
        // The bare 2 is not an object and is left out of the rows.
        QTest::newRow("first key list") << QByteArray(R"({"data":[{"id":1},2,{"id":3}]})") << keys << QByteArray(R"([{"id":1},{"id":3}])");
        QTest::newRow("nested data list") << QByteArray(R"({"data":{"data":[{"id":1}],"total":1}})") << keys << QByteArray(R"([{"id":1}])");
        // "data" is present but holds a text, so the search moves on to the next key.
        QTest::newRow("second key") << QByteArray(R"({"data":"x","documents":[{"id":2}]})") << keys << QByteArray(R"([{"id":2}])");
        QTest::newRow("scan skips texts") << QByteArray(R"({"a":["x"],"b":[{"id":4}]})") << keys << QByteArray(R"([{"id":4}])");
        // An empty list is a valid answer of no rows, so the scan stops at "a" and does not go on
        // to id 4.
        QTest::newRow("scan takes empty list") << QByteArray(R"({"a":[],"b":[{"id":4}]})") << keys << QByteArray("[]");
        QTest::newRow("nothing") << QByteArray(R"({"a":1})") << keys << QByteArray("[]");
        // The scan follows the order the server wrote, not the sorted order QJsonObject keeps.
        QTest::newRow("scan in arrival order") << QByteArray(R"({"tags":["a"],"rows":[{"id":2}],"archived":[{"id":3}]})") << keys
                                               << QByteArray(R"([{"id":2}])");
        // "errors" sorts before "items", so a scan in sorted order would stop at the empty list
        // and lose the row.
        QTest::newRow("list before an empty one") << QByteArray(R"({"items":[{"id":1}],"errors":[]})") << keys << QByteArray(R"([{"id":1}])");
        // The reverse case: "z" arrives first and ends the scan, where sorted order would have
        // returned id 4 from "b".
        QTest::newRow("empty list before the rows") << QByteArray(R"({"z":[],"b":[{"id":4}]})") << keys << QByteArray("[]");
    }
    void rows()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QStringList, keys);
        QFETCH(QByteArray, expected);
        QCOMPARE(dump(BaseRepository::rows(parse(answer.constData()), keys)), expected);
    }

    void topLevelKeys_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QStringList>("keys");
        QTest::newRow("as written") << QByteArray(R"({"z":1,"a":[2],"m":{"b":3}})") << QStringList { u"z"_s, u"a"_s, u"m"_s };
        // The value of "q" contains a comma, a brace, an escaped quote and a bracket. Counting
        // delimiters inside texts would end the value too soon and give wrong keys.
        QTest::newRow("nested and quoted delimiters stepped over")
            << QByteArray("{ \"q\" : \"a,}\\\"]\" , \"n\":[{\"x\":[1,{}]},\"]\"],\"e\":{} }") << QStringList { u"q"_s, u"n"_s, u"e"_s };
        // Keys come back with their escapes decoded, so they match the ones QJsonObject uses.
        QTest::newRow("escaped key") << QByteArray("{\"\\u00e9t\\\"e\":1,\"b\":true}") << QStringList { u"\u00e9t\"e"_s, u"b"_s };
        QTest::newRow("repeated key at its first place") << QByteArray(R"({"b":1,"a":2,"b":3})") << QStringList { u"b"_s, u"a"_s };
        QTest::newRow("not an object") << QByteArray(R"([{"a":1}])") << QStringList {};
        QTest::newRow("empty object") << QByteArray(" {} ") << QStringList {};
    }
    void topLevelKeys()
    {
        QFETCH(QByteArray, json);
        QFETCH(QStringList, keys);
        QCOMPARE(JsonKeyOrder::topLevelKeys(json), keys);
    }

    // Arrival order is kept for nested maps of plain values. Where a member is itself an object,
    // the keys come back sorted.
    void memberKeys_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QStringList>("path"); // the members leading to the map
        QTest::addColumn<QStringList>("keys");
        const QStringList breakdown { u"breakdown"_s };
        QTest::newRow("a map of figures, as written") << QByteArray(R"({"total":9,"breakdown":{"z":4,"a":"3","m":null}})") << breakdown
                                                      << QStringList { u"z"_s, u"a"_s, u"m"_s };
        QTest::newRow("after a nested list") << QByteArray(R"({"l":[{"x":1}],"breakdown":{"b":1,"a":2}})") << breakdown << QStringList { u"b"_s, u"a"_s };
        // "b" arrives first but holds an object, so the result is the sorted a, b.
        QTest::newRow("a record is not a map of figures") << QByteArray(R"({"breakdown":{"b":{"n":1},"a":2}})") << breakdown << QStringList { u"a"_s, u"b"_s };
        // The object beside it, "detected", does not spoil the order of "currencies"; sorted, the
        // list would start with CHF.
        QTest::newRow("two levels down, beside a record")
            << QByteArray(R"({"success":true,"fx":{"currency":"USD","currencies":{"EUR":"€","USD":"$","GBP":"£","CHF":"CHF"},"detected":{"code":"X"}}})")
            << QStringList { u"fx"_s, u"currencies"_s } << QStringList { u"EUR"_s, u"USD"_s, u"GBP"_s, u"CHF"_s };
        QTest::newRow("three levels down") << QByteArray(R"({"data":{"stats":{"by_status":{"sent":2,"draft":1,"paid":4}}}})")
                                           << QStringList { u"data"_s, u"stats"_s, u"by_status"_s } << QStringList { u"sent"_s, u"draft"_s, u"paid"_s };
    }
    void memberKeys()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QStringList, path);
        QFETCH(QStringList, keys);
        QJsonObject map = parse(answer.constData());
        // A missing or mistyped member turns into an empty object here, so a wrong path shows up
        // as an empty key list.
        for (const QString& member : path)
            map = map.value(member).toObject();
        QCOMPARE(JsonKeyOrder::keys(map), keys);
    }

    // The first named key that holds an object gives the block; if none does, the whole answer is
    // the block.
    void block_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("second key object") << QByteArray(R"({"document":"x","data":{"id":1}})") << QByteArray(R"({"id":1})");
        QTest::newRow("first key object") << QByteArray(R"({"document":{"id":2},"data":{"id":1}})") << QByteArray(R"({"id":2})");
        QTest::newRow("the answer itself") << QByteArray(R"({"id":3})") << QByteArray(R"({"id":3})");
    }
    void block()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QByteArray, expected);
        // The order of this list decides, not the order in the object: with both present,
        // "document" and its id 2 win although "data" sorts first.
        const QJsonObject result = BaseRepository::block(parse(answer.constData()), { u"document"_s, u"data"_s });
        QCOMPARE(QJsonDocument(result).toJson(QJsonDocument::Compact), expected);
    }
};

ORVANTIS_TEST_MAIN_CORE(TestBaseRepository)
#include "tst_base_repository.moc"
