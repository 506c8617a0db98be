/*
 * Checks how the document records turn loosely typed JSON into typed fields and back into JSON. A
 * typical case loads a named object from a fixture file, passes it to a record's fromJson and
 * compares fields, computed values or the toJson output; a slot ending in _data supplies the rows
 * that Qt Test feeds to the slot of the same name. Golden cases compare a whole written object
 * with a stored file. The robustness cases compare next to nothing: they feed misplaced, extreme
 * or random values to the readers and expect the calls to return. The fixture helpers abort the
 * run when a file or case cannot be read, so a misspelt name cannot pass for an empty object.
 */
#include "data/models/document_detail.h"
#include "data/models/document_summary.h"

#include "json_fuzz.h"
#include "test_env.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QTest>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

// The file's cases, apart from those of the files built in the same batch.
namespace tst_document_records_cases {

namespace {

// The name is appended unchanged, so callers give it with its extension.
QString fixturePath(const QString& name)
{
    return testDataDir() + u"/documents/"_s + name;
}

// A bad fixture stops the whole program through qFatal instead of failing one test. The helper
// returns a value and is called inside larger expressions and from _data slots, where a test macro
// that returns from its function could not be used.
QJsonDocument readFixture(const QString& name)
{
    QFile file(fixturePath(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read fixture %s", qPrintable(name));
    QJsonParseError error {};
    // On a syntax error fromJson returns a null document, whose object() is empty. Without the
    // check below, a broken fixture would read like an object without keys, and cases that expect
    // defaults could pass on it.
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError)
        qFatal("fixture %s is not JSON: %s", qPrintable(name), qPrintable(error.errorString()));
    return document;
}

/** One named case of a fixture file holding {"case name": object}. */
QJsonObject fixtureCase(const QString& file, const QString& name)
{
    // A missing key gives an Undefined value, which isObject() rejects just like a text or a list,
    // so both a wrong case name and a wrongly shaped case stop here. The file is read and parsed
    // again on each call; nothing is cached between cases.
    const QJsonValue value = readFixture(file).object().value(name);
    if (!value.isObject())
        qFatal("fixture %s has no case \"%s\"", qPrintable(file), qPrintable(name));
    return value.toObject();
}

// QJsonObject keeps its keys sorted, so two objects with the same content give the same bytes
// whatever order they were filled in.
QByteArray compact(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

/** Compares a record's writer output with its golden file, showing both on a mismatch. */
bool matchesGolden(const QJsonObject& actual, const QString& goldenName, QString& report)
{
    // The report is written only on a mismatch; on a match it stays as the caller passed it.
    // Callers hand both to QVERIFY2, which evaluates the condition before the message, so the text
    // is ready when it is needed.
    const QJsonObject expected = readFixture(goldenName).object();
    if (actual == expected)
        return true;
    QStringList lines;
    // Joining the keys of both sides lets a key that exists on one side alone be reported too.
    // Duplicates go because the shared keys would otherwise be listed twice, and sorting gives the
    // report a stable order.
    QStringList keys = expected.keys() + actual.keys();
    keys.removeDuplicates();
    keys.sort();
    for (const QString& key : keys) {
        // A key that is absent reads as Undefined, which differs from null, so dropping a null key
        // counts as a difference. Both sides then print as [null], because a JSON array stores
        // Undefined as null.
        if (expected.value(key) != actual.value(key)) {
            // A QJsonDocument is built from an object or an array, not from a bare value, hence
            // the list of one element: a value of 5 shows as [5] in the report.
            lines.append(u"- %1: %2"_s.arg(key, QString::fromUtf8(QJsonDocument(QJsonArray { expected.value(key) }).toJson(QJsonDocument::Compact))));
            lines.append(u"+ %1: %2"_s.arg(key, QString::fromUtf8(QJsonDocument(QJsonArray { actual.value(key) }).toJson(QJsonDocument::Compact))));
        }
    }
    // The actual output beside the temporary files, to compare or to adopt as the new golden file.
    const QString actualPath = QDir::temp().filePath(goldenName + u".actual"_s);
    // Writing this file is a convenience. If it cannot be opened, the write is skipped and the
    // mismatch is still reported.
    QFile actualFile(actualPath);
    if (actualFile.open(QIODevice::WriteOnly))
        actualFile.write(QJsonDocument(actual).toJson(QJsonDocument::Indented));
    report = goldenName + u" differs (actual output in "_s + actualPath + u"):\n"_s + lines.join(u'\n');
    return false;
}

// Turns an empty optional into an invalid QVariant, so that one table column can expect either an
// id or the absence of one. An id of 0 stays distinct from no id.
QVariant orInvalid(const std::optional<qint64>& value)
{
    return value ? QVariant(*value) : QVariant();
}

/** Values of every kind a careless backend may send, for the readers to survive. */
QList<QJsonValue> oddValues()
{
    // The list holds null, a boolean, texts, numbers, lists and objects. Some texts look numeric
    // but fit no finite number: 1e999 exceeds the range of a double, about 1.8e308. The number
    // 1e300 is a valid double but far beyond qint64, whose maximum is 9223372036854775807. The
    // last objects have plausible keys holding the wrong type, such as data with 5 in place of a
    // list.
    return {
        QJsonValue(QJsonValue::Null),
        QJsonValue(true),
        QJsonValue(u""_s),
        QJsonValue(u"   "_s),
        QJsonValue(u"n'importe quoi"_s),
        QJsonValue(u"1e999"_s),
        QJsonValue(u"NaN"_s),
        QJsonValue(u"-Infinity"_s),
        QJsonValue(u"9999999999999999999999"_s),
        QJsonValue(1e300),
        QJsonValue(-1e300),
        QJsonValue(std::numeric_limits<qint64>::max()),
        QJsonValue(std::numeric_limits<qint64>::min()),
        QJsonValue(-0.5),
        QJsonValue(QJsonArray {}),
        QJsonValue(QJsonArray { 1, u"x"_s, QJsonValue(QJsonValue::Null), QJsonObject {} }),
        QJsonValue(QJsonObject {}),
        QJsonValue(QJsonObject { { u"data"_s, 5 } }),
        QJsonValue(QJsonObject { { u"data"_s, QJsonArray { u"x"_s } } }),
        QJsonValue(QJsonObject { { u"name"_s, QJsonArray {} } }),
    };
}

/** A random JSON value, nested up to `depth` levels. */
QJsonValue randomValue(QRandomGenerator& random, int depth)
{
    // Keys come from a small fixed pool that includes names the fixtures and checks here use, so
    // random objects reach the field conversions instead of being passed over as unknown keys.
    static const QStringList keys { u"id"_s, u"data"_s, u"name"_s, u"total"_s, u"items"_s, u"lines"_s, u"customer"_s, u"country"_s, u"quantity"_s, u"peppol"_s,
        u"files"_s, u"activity"_s, u"available_states"_s, u"transactions"_s, u"payment_type"_s, u"date"_s };
    // The depth bounds the recursion. At depth 0 the draw is 0 to 5, which are the plain values;
    // above that it is 0 to 8, which adds objects and lists. A new plain case must stay below the
    // first bound, and both bounds must follow any added case.
    switch (random.bounded(depth > 0 ? 9 : 6)) {
    case 0:
        return QJsonValue(QJsonValue::Null);
    case 1:
        return random.bounded(2) == 0;
    case 2:
        // All 64 bits are random, so half of the range is negative after the cast and many values
        // are beyond 2^53, where a double no longer holds every integer.
        return qint64(random.generate64());
    case 3:
        // The fraction lies between -0.5 and 0.5 and is scaled by a power of two from -1100 to
        // 1099. The ends go past what a double can hold: 0.25 scaled by 2^-1100 becomes 0, and
        // 0.25 scaled by 2^1099 becomes infinity.
        return std::ldexp(random.generateDouble() - 0.5, random.bounded(-1100, 1100));
    case 4: {
        // Texts on the edge of a conversion: a decimal comma, a 30 February, a time of 25:61, a
        // lone minus sign, a hexadecimal number and characters outside ASCII.
        static const QStringList texts { u""_s, u"0"_s, u"1,5"_s, u"oui"_s, u"2026-02-30"_s, u"31/12/2026 25:61"_s, u"-"_s, u"0x7fffffffffffffff"_s,
            u"\u00e9\u20ac"_s, u"1e308"_s };
        return texts.at(random.bounded(int(texts.size())));
    }
    case 5:
        // Undefined acts differently by container: inserted in an object it removes the key,
        // including one set by an earlier draw, while appended to a list it becomes null.
        return QJsonValue(QJsonValue::Undefined);
    case 6:
    // Two labels share this branch, so an object is drawn twice as often as a list.
    case 7: {
        QJsonObject object;
        const int count = random.bounded(6);
        // A key drawn twice is overwritten, so the object may end up with fewer than count
        // entries.
        for (int i = 0; i < count; ++i)
            object.insert(keys.at(random.bounded(int(keys.size()))), randomValue(random, depth - 1));
        return object;
    }
    // The remaining draw, 8, gives a list of 0 to 4 values, each one level shallower, with the
    // types mixed freely.
    default: {
        QJsonArray array;
        const int count = random.bounded(5);
        for (int i = 0; i < count; ++i)
            array.append(randomValue(random, depth - 1));
        return array;
    }
    }
}

/** Reads and writes an object with every reader, twice over (the writers' output must read again). */
void readEverything(const QJsonObject& object)
{
    // No result is compared: the call succeeds when every reader and writer returns. The same
    // object also goes to the readers of nested blocks, so a line or party reader is faced with
    // the keys of a whole document.
    const DocumentSummary summary = DocumentSummary::fromJson(object);
    const DocumentDetail detail = DocumentDetail::fromJson(object);
    (void)DocumentSummary::fromJson(summary.toJson()).toJson();
    (void)DocumentDetail::fromJson(detail.toJson()).toJson();
    (void)summary.partyName();
    (void)detail.isPaid();
    (void)DocumentLine::fromJson(object).toJson();
    (void)DocumentParty::fromJson(object).toJson();
    (void)DocumentTotals::fromJson(object).toJson();
    (void)DocumentPeppolState::fromJson(object).toJson();
    (void)DocumentFiles::fromJson(object).toJson();
    (void)DocumentActivity::fromJson(object).toJson();
}

} // namespace

/** The document records: alternate keys, defaults, lenient conversions, computed values and writers. */
class TstDocumentRecords : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // ---- summary ----

    void summaryTypeId_data()
    {
        // The rows separate two kinds of failing first key. A null counts as absent, so the 7
        // under the second key is used. An unreadable value counts as present: the result is no
        // id, and the second key is not consulted.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("null first key falls back") << u"type id from second key"_s << QVariant(qint64(7));
        QTest::newRow("unreadable first key does not") << u"type id unreadable first key"_s << QVariant();
        QTest::newRow("numeric text") << u"type id text"_s << QVariant(qint64(2));
        QTest::newRow("absent") << u"bare"_s << QVariant();
    }
    void summaryTypeId()
    {
        QFETCH(QString, name);
        QFETCH(QVariant, expected);
        QCOMPARE(orInvalid(DocumentSummary::fromJson(fixtureCase(u"summary_cases.json"_s, name)).documentTypeId), expected);
    }

    void summaryTotal_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("expected");
        // "1 210,50" holds a blank: not a number, and the present key does not fall through.
        QTest::newRow("amount_ttc with a blank") << u"total from amount_ttc"_s << 0.0;
        QTest::newRow("decimal comma") << u"total decimal comma"_s << 1210.5;
        // Contrast with a null: an object is a present value, so the reader stops at this key and
        // gives 0 instead of looking for an amount under the next one.
        QTest::newRow("object reads 0 and does not fall through") << u"total as object"_s << 0.0;
    }
    void summaryTotal()
    {
        QFETCH(QString, name);
        QFETCH(double, expected);
        // QCOMPARE allows doubles a relative tolerance, which shrinks to nothing at zero, so the
        // rows expecting 0.0 need an exact zero.
        QCOMPARE(DocumentSummary::fromJson(fixtureCase(u"summary_cases.json"_s, name)).total, expected);
    }

    void summaryCanEdit_data()
    {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<bool>("expected");
        const QJsonObject cases = readFixture(u"can_edit_cases.json"_s).object();
        // Each entry of the fixture maps a row name to a pair: the object to read, then the
        // expected flag. An entry that is not such a pair reads as an empty object with false, and
        // the row fails, since an object without the key gives true.
        for (auto it = cases.begin(); it != cases.end(); ++it) {
            const QJsonArray pair = it.value().toArray();
            QTest::newRow(qPrintable(it.key())) << pair.at(0).toObject() << pair.at(1).toBool();
        }
    }
    void summaryCanEdit()
    {
        QFETCH(QJsonObject, json);
        QFETCH(bool, expected);
        QCOMPARE(DocumentSummary::fromJson(json).canEdit, expected);
        // can_delete follows the same rule under its own key.
        QJsonObject renamed;
        // The key is copied only when the row has it, so a row without can_edit also checks the
        // default of can_delete. The new object holds nothing else, which shows that canDelete
        // does not lean on can_edit.
        if (json.contains(u"can_edit"_s))
            renamed.insert(u"can_delete"_s, json.value(u"can_edit"_s));
        QCOMPARE(DocumentSummary::fromJson(renamed).canDelete, expected);
    }

    void summaryDefaults_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("empty object") << u"bare"_s;
        QTest::newRow("blocks that are not objects") << u"blocks not objects"_s;
    }
    void summaryDefaults()
    {
        QFETCH(QString, name);
        // Both rows go through the same checks: a block that has the wrong type must leave the
        // record as if the block were absent, without affecting the fields around it.
        const QJsonObject json = fixtureCase(u"summary_cases.json"_s, name);
        const DocumentSummary summary = DocumentSummary::fromJson(json);
        QCOMPARE(summary.id, 0);
        // A null and an empty QString compare equal, so these two checks accept either one.
        QCOMPARE(summary.documentNumber, QString());
        QCOMPARE(summary.status, QString());
        // The permissions default to true when the backend says nothing, while the other flags
        // below default to false.
        QVERIFY(summary.canEdit);
        QVERIFY(summary.canDelete);
        QVERIFY(!summary.isNonInvoice);
        QVERIFY(!summary.date.has_value());
        QVERIFY(!summary.peppol.enabled);
        QVERIFY(!summary.peppol.state.has_value());
        QVERIFY(summary.peppol.availableStates.isEmpty());
        QVERIFY(!summary.peppol.canChangeState);
        QVERIFY(!summary.files.hasOriginal);
        QVERIFY(!summary.files.viewUrl.has_value());
        QCOMPARE(summary.activity, DocumentActivity {});
        // The comparison above would still hold if the default count changed, because both sides
        // would change together. This check fixes the number itself.
        QCOMPARE(summary.activity.emailCount, 0);
        // The raw object is kept exactly as received, including blocks the reader could not use.
        QCOMPARE(summary.raw, json);
    }

    void summaryPartyName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        // A company of blanks counts as no company, so the customer's name is taken, without its
        // surrounding blanks. When both are usable, the company wins.
        QTest::newRow("blank company, customer name trimmed") << u"party blank company"_s << u"Julie Lambert"_s;
        QTest::newRow("neither gives empty text") << u"party neither"_s << QString();
        QTest::newRow("company wins, trimmed") << u"party company"_s << u"Garage Delvaux SA"_s;
        QTest::newRow("absent") << u"bare"_s << QString();
    }
    void summaryPartyName()
    {
        QFETCH(QString, name);
        QFETCH(QString, expected);
        const QString partyName = DocumentSummary::fromJson(fixtureCase(u"summary_cases.json"_s, name)).partyName();
        QCOMPARE(partyName, expected);
        // QCOMPARE cannot tell a null text from an empty one, so this is checked apart: partyName
        // gives an empty text, not a null one, when there is no party.
        QVERIFY(!partyName.isNull());
    }

    void summaryLenientValues()
    {
        // Optional texts treat an empty text like a missing one, so code that uses the record
        // needs to test only for presence.
        const DocumentSummary empties = DocumentSummary::fromJson(fixtureCase(u"summary_cases.json"_s, u"empty texts read as null"_s));
        QVERIFY(!empties.typeSlug.has_value());
        QVERIFY(!empties.token.has_value());
        QVERIFY(!empties.statusColor.has_value());
        QVERIFY(!empties.deleteLockReason.has_value());

        // Ids and amounts sent as texts read like numbers, and a negative amount keeps its sign.
        // An id that could not be read would leave the optional empty, which the comparison also
        // catches.
        const DocumentSummary numbers = DocumentSummary::fromJson(fixtureCase(u"summary_cases.json"_s, u"numbers as texts"_s));
        QCOMPARE(numbers.id, 42);
        QCOMPARE(numbers.customerId, std::optional<qint64>(101));
        QCOMPARE(numbers.shopId, std::optional<qint64>(1));
        QCOMPARE(numbers.remaining, -5.25);
    }

    void summaryGolden()
    {
        const QJsonObject json = readFixture(u"summary_full.json"_s).object();
        const DocumentSummary summary = DocumentSummary::fromJson(json);
        QCOMPARE(summary.partyName(), u"Boulangerie Lemaire SRL"_s);
        QCOMPARE(summary.peppol.availableStates, QStringList({ u"delivered"_s, u"paid"_s }));
        QString report;
        QVERIFY2(matchesGolden(summary.toJson(), u"summary_full.expected.json"_s, report), qPrintable(report));
        // What the writer gives reads back to the same record.
        QCOMPARE(DocumentSummary::fromJson(summary.toJson()).toJson(), summary.toJson());
    }

    // ---- detail ----

    void detailIsPaid_data()
    {
        // The rows pin two separate ways to be paid: the exact status, or a total above zero with
        // nothing remaining. The zero total matters because a record read without amounts has 0
        // for both total and remaining, and would otherwise pass as paid.
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("expected");
        QTest::newRow("nothing remains of a positive total") << u"paid by amounts"_s << true;
        QTest::newRow("zero total is not paid by amounts") << u"zero total not paid"_s << false;
        QTest::newRow("zero total paid by status") << u"zero total paid by status"_s << true;
        QTest::newRow("status paid despite a remainder") << u"remaining but status paid"_s << true;
        QTest::newRow("overpaid") << u"overpaid"_s << true;
        QTest::newRow("status comparison is exact") << u"status case matters"_s << false;
    }
    void detailIsPaid()
    {
        QFETCH(QString, name);
        QFETCH(bool, expected);
        QCOMPARE(DocumentDetail::fromJson(fixtureCase(u"detail_cases.json"_s, name)).isPaid(), expected);
    }

    void detailIsPaidNotANumber()
    {
        // Amounts are never NaN once read from JSON, but a record built by hand may hold one: the status decides.
        DocumentDetail detail;
        // Comparisons with NaN are false, so a test such as remaining <= 0 fails as wanted, while
        // its negated form, not remaining > 0, would wrongly hold. A rewrite of isPaid has to keep
        // this difference.
        detail.totals.total = 100.0;
        detail.totals.remaining = std::nan("");
        QVERIFY(!detail.isPaid());
        detail.status = u"paid"_s;
        QVERIFY(detail.isPaid());
        // The status moves away from paid first, so that only the amounts can decide while the NaN
        // sits in the total.
        detail.status = u"sent"_s;
        detail.totals.remaining = 0.0;
        detail.totals.total = std::nan("");
        QVERIFY(!detail.isPaid());
    }

    void detailParties()
    {
        // A party given as a bare id carries no name or address, so the optional stays empty
        // rather than holding a party made of defaults.
        const DocumentDetail ids = DocumentDetail::fromJson(fixtureCase(u"detail_cases.json"_s, u"customer is an id"_s));
        QVERIFY(!ids.customer.has_value());
        QVERIFY(!ids.supplier.has_value());

        // The full fixture has a customer and no supplier, which shows that the two are read
        // independently.
        const DocumentDetail full = DocumentDetail::fromJson(readFixture(u"detail_full.json"_s).object());
        QVERIFY(full.customer.has_value());
        QCOMPARE(full.customer->id, 102);
        QCOMPARE(full.customer->country, std::optional<QString>(u"Belgique"_s));
        QVERIFY(!full.supplier.has_value());
    }

    void detailLines_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("expected");
        // The fallback from items to lines depends on presence, not on content: unreadable items
        // give an empty list even though lines could have been read. A list wrapped in a data key
        // inside items is unwrapped.
        QTest::newRow("under lines, non-objects skipped") << u"lines under lines"_s << QStringList { u"Création de logo"_s, u"Charte graphique"_s };
        QTest::newRow("items wins") << u"items wins over lines"_s << QStringList { u"A"_s };
        QTest::newRow("unreadable items, no fallback") << u"items unreadable no fallback"_s << QStringList {};
        QTest::newRow("items holding a data list") << u"items under data"_s << QStringList { u"A"_s, u"B"_s };
        QTest::newRow("none") << u"paid by amounts"_s << QStringList {};
    }
    void detailLines()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, expected);
        QStringList names;
        // The loop runs over a data member of a temporary, and the language keeps the whole record
        // alive until the loop ends. The same would not hold in general if the list came from a
        // method returning a reference.
        for (const DocumentLine& line : DocumentDetail::fromJson(fixtureCase(u"detail_cases.json"_s, name)).lines)
            names.append(line.productName);
        QCOMPARE(names, expected);
    }

    void detailTotals_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QList<double>>("expected"); // ht, tax, total, paid, remaining
        QTest::newRow("amount keys") << u"amount keys"_s << QList<double> { 100.0, 21.0, 121.0, 0.0, 0.0 };
        // The 55.5 goes to the total alone; the remaining amount is not derived from it and stays
        // 0.
        QTest::newRow("total_due last") << u"total due only"_s << QList<double> { 0.0, 0.0, 55.5, 0.0, 0.0 };
        // The -5 is not raised to 0, so an overpayment stays visible in the record.
        QTest::newRow("negative remaining stays") << u"overpaid"_s << QList<double> { 0.0, 0.0, 100.0, 0.0, -5.0 };
        QTest::newRow("nothing") << u"customer is an id"_s << QList<double> { 0.0, 0.0, 0.0, 0.0, 0.0 };
    }
    void detailTotals()
    {
        QFETCH(QString, name);
        QFETCH(QList<double>, expected);
        const DocumentTotals totals = DocumentDetail::fromJson(fixtureCase(u"detail_cases.json"_s, name)).totals;
        // The extra parentheses are needed because the preprocessor splits macro arguments at
        // commas inside braces, but not at those inside parentheses.
        QCOMPARE((QList<double> { totals.totalHt, totals.totalTax, totals.total, totals.totalPaid, totals.remaining }), expected);
    }

    void detailTypeId_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QVariant>("expected");
        // This fixture holds 5 under type_id and 2 under document_type_id, so the result shows
        // which key the reader tried first.
        QTest::newRow("type_id first") << u"type id prefers type_id"_s << QVariant(qint64(5));
        QTest::newRow("document_type_id second") << u"type id falls back"_s << QVariant(qint64(2));
    }
    void detailTypeId()
    {
        QFETCH(QString, name);
        QFETCH(QVariant, expected);
        const QJsonObject json = fixtureCase(u"detail_cases.json"_s, name);
        QCOMPARE(orInvalid(DocumentDetail::fromJson(json).typeId), expected);
        // The summary reads the same two keys the other way round.
        if (name == "type id prefers type_id"_L1)
            QCOMPARE(DocumentSummary::fromJson(json).documentTypeId, std::optional<qint64>(2));
    }

    void detailListsAndMaps()
    {
        // Entries that are not payments are dropped instead of being kept as empty ones, so index
        // 1 is the second readable payment.
        const DocumentDetail payments = DocumentDetail::fromJson(fixtureCase(u"detail_cases.json"_s, u"transactions skip bad"_s));
        QCOMPARE(payments.transactions.size(), 2);
        QCOMPARE(payments.transactions.at(1).amountPaid, 5.5);

        // One wrongly shaped block costs only itself: the link is absent, while the e-mail log is
        // still read and the flags keep their defaults.
        const DocumentDetail odd = DocumentDetail::fromJson(fixtureCase(u"detail_cases.json"_s, u"purchase link not object"_s));
        QVERIFY(!odd.purchaseLink.has_value());
        QCOMPARE(odd.emailLogs.size(), 1);
        QVERIFY(odd.canDelete);
        QVERIFY(!odd.isSigned);
    }

    void detailGolden()
    {
        const QJsonObject json = readFixture(u"detail_full.json"_s).object();
        const DocumentDetail detail = DocumentDetail::fromJson(json);
        QCOMPARE(detail.raw, json);
        QCOMPARE(detail.lines.size(), 2);
        // Each line keeps its own source object, so a key can still be reached through raw.
        QCOMPARE(detail.lines.at(0).raw.value(u"subtotal"_s).toDouble(), 1450.0);
        QCOMPARE(detail.transactions.size(), 1);
        QVERIFY(!detail.isPaid());
        QString report;
        QVERIFY2(matchesGolden(detail.toJson(), u"detail_full.expected.json"_s, report), qPrintable(report));
        // The written objects are compared rather than the records, because raw would differ: the
        // first record holds the fixture, the second holds the writer's output.
        QCOMPARE(DocumentDetail::fromJson(detail.toJson()).toJson(), detail.toJson());
    }

    /** Every value of the full fixtures swapped for hostile ones: the readers, their computed values and writers never throw. */
    void hostileValuesNeverThrow()
    {
        feedHostile(readFixture(u"summary_full.json"_s).object(), [](const QJsonObject& json) {
            const DocumentSummary summary = DocumentSummary::fromJson(json);
            (void)summary.partyName();
            (void)DocumentSummary::fromJson(summary.toJson());
        });
        feedHostile(readFixture(u"detail_full.json"_s).object(), [](const QJsonObject& json) {
            const DocumentDetail detail = DocumentDetail::fromJson(json);
            (void)detail.isPaid();
            (void)DocumentDetail::fromJson(detail.toJson());
        });
    }

    void detailWritesNullParties()
    {
        // Starting from an empty object shows what the writer gives for each absent value. Parties
        // and the date are written as null; a key left out would read as Undefined, for which
        // isNull() is false.
        const QJsonObject written = DocumentDetail::fromJson(QJsonObject {}).toJson();
        QVERIFY(written.contains(u"customer"_s));
        QVERIFY(written.value(u"customer"_s).isNull());
        QVERIFY(written.value(u"supplier"_s).isNull());
        QVERIFY(written.value(u"date"_s).isNull());
        QCOMPARE(written.value(u"items"_s).toArray().size(), 0);
        // toBool() gives false for a missing key, so true proves that the default was really
        // written.
        QCOMPARE(written.value(u"can_delete"_s).toBool(), true);
        // The totals are written at the top level, not as a block.
        QVERIFY(!written.contains(u"totals"_s));
        QVERIFY(written.contains(u"total_paid"_s));
        QVERIFY(!written.contains(u"raw"_s));
    }

    // ---- lines ----

    void lineTexts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("productName");
        QTest::addColumn<QString>("description"); // "<null>" when absent
        // The description doubles as the product name when there is no name, markup included, and
        // is still kept as the description.
        QTest::newRow("only description") << u"only description"_s << u"<p>Retouche photo</p>"_s << u"<p>Retouche photo</p>"_s;
        QTest::newRow("name before description") << u"name before description"_s << u"Retouche photo"_s << u"<p>Détourage</p>"_s;
        QTest::newRow("text as description") << u"text as description"_s << u"Atelier"_s << u"Journée complète"_s;
        QTest::newRow("nothing") << u"no quantity"_s << u"A"_s << u"<null>"_s;
    }
    void lineTexts()
    {
        QFETCH(QString, name);
        QFETCH(QString, productName);
        QFETCH(QString, description);
        const DocumentLine line = DocumentLine::fromJson(fixtureCase(u"line_cases.json"_s, name));
        QCOMPARE(line.productName, productName);
        // The marker text stands for an absent description, which keeps it distinct from an empty
        // one in a plain text column.
        QCOMPARE(line.description.value_or(u"<null>"_s), description);
    }

    void lineNumbers_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("quantity");
        QTest::addColumn<double>("salePrice");
        // Quantity departs from the other numbers: a missing or unreadable one gives 1 instead of
        // 0, so the line still counts once. An explicit 0 is respected.
        QTest::newRow("no quantity gives 1") << u"no quantity"_s << 1.0 << 0.0;
        QTest::newRow("quantity 0 stays 0") << u"quantity zero"_s << 0.0 << 0.0;
        QTest::newRow("decimal comma") << u"quantity decimal comma"_s << 2.5 << 0.0;
        QTest::newRow("unreadable quantity gives 1") << u"quantity unreadable"_s << 1.0 << 0.0;
        QTest::newRow("unit_price") << u"only unit_price"_s << 1.0 << 10.0;
        // A null price counts as absent, so the search goes on to the amount, 12.4.
        QTest::newRow("null price falls to amount") << u"price then amount"_s << 1.0 << 12.4;
    }
    void lineNumbers()
    {
        QFETCH(QString, name);
        QFETCH(double, quantity);
        QFETCH(double, salePrice);
        const DocumentLine line = DocumentLine::fromJson(fixtureCase(u"line_cases.json"_s, name));
        QCOMPARE(line.quantity, quantity);
        QCOMPARE(line.salePrice, salePrice);
    }

    void lineWriter()
    {
        // The price is written under both names, whichever one it was read from, so a reader of
        // either key finds it.
        const QJsonObject unit = DocumentLine::fromJson(fixtureCase(u"line_cases.json"_s, u"only unit_price"_s)).toJson();
        QCOMPARE(unit.value(u"sale_price"_s).toDouble(), 10.0);
        QCOMPARE(unit.value(u"unit_price"_s).toDouble(), 10.0);
        // Absent ids are left out of a line altogether, unlike the parties of a document, which
        // are written as null. The description takes a third course and is written as an empty
        // text.
        QVERIFY(!unit.contains(u"id"_s));
        QVERIFY(!unit.contains(u"product_id"_s));
        QVERIFY(!unit.contains(u"attribute_id"_s));
        QVERIFY(!unit.contains(u"vat_exemption_mention"_s));
        QCOMPARE(unit.value(u"description"_s), QJsonValue(u""_s));

        const DocumentLine second = DocumentLine::fromJson(fixtureCase(u"line_cases.json"_s, u"attribute second key"_s));
        QCOMPARE(second.attributeId, std::optional<qint64>(4));

        const QJsonObject everything = fixtureCase(u"line_cases.json"_s, u"everything"_s);
        const DocumentLine line = DocumentLine::fromJson(everything);
        QCOMPARE(line.raw, everything);
        // Whole numbers are written without a fraction, 3.0 as 3, so integer literals match the
        // doubles held by the line.
        const QJsonObject expected {
            { u"id"_s, 1003 },
            { u"product_id"_s, 505 },
            { u"product_name"_s, u"Impression flyers A5 (500 ex.)"_s },
            { u"description"_s, u"<p>Recto-verso</p>"_s },
            { u"quantity"_s, 3 },
            { u"sale_price"_s, 180 },
            { u"unit_price"_s, 180 },
            { u"discount"_s, 10 },
            { u"tax_rate"_s, 21 },
            { u"attribute_id"_s, 1 },
            { u"purchase_category_id"_s, 2 },
            { u"vat_reason_id"_s, 1 },
            { u"vat_exemption_article_id"_s, 1 },
            { u"vat_exemption_mention"_s, u"TVA non applicable."_s },
        };
        // Comparing the compact texts makes a failure print both objects in full.
        QCOMPARE(compact(line.toJson()), compact(expected));
    }

    // ---- party ----

    void party_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("expected"); // name, email, phone, zip, country, company identification ("<null>" when absent)
        // The country may be an object or a text: the object gives its name, the text is taken as
        // it stands, and an object without a name gives no country.
        QTest::newRow("country object") << u"country object"_s
                                        << QStringList { u"Boulangerie Lemaire"_s, u"<null>"_s, u"<null>"_s, u"<null>"_s, u"Belgique"_s, u"<null>"_s };
        QTest::newRow("country text") << u"country text"_s
                                      << QStringList { u"Boulangerie Lemaire"_s, u"<null>"_s, u"<null>"_s, u"<null>"_s, u"BE"_s, u"<null>"_s };
        QTest::newRow("country object without name") << u"country object without name"_s
                                                     << QStringList { QString(), u"<null>"_s, u"<null>"_s, u"<null>"_s, u"<null>"_s, u"<null>"_s };
        QTest::newRow("second keys") << u"second keys"_s
                                     << QStringList { u"Julie Lambert"_s, u"julie.lambert@skynet.be"_s, u"+32496318822"_s, u"4000"_s, u"<null>"_s,
                                            u"BE0431882590"_s };
        QTest::newRow("company as name") << u"company as name"_s
                                         << QStringList { u"Garage Delvaux SA"_s, u"<null>"_s, u"<null>"_s, u"<null>"_s, u"<null>"_s, u"<null>"_s };
        QTest::newRow("nulls fall through") << u"null name falls through"_s
                                            << QStringList { u"Garage Delvaux SA"_s, u"<null>"_s, u"<null>"_s, u"<null>"_s, u"<null>"_s, u"<null>"_s };
        // The phone 3281224517 is above 2147483647, the largest signed 32-bit value, so the
        // conversion to text must not pass through an int.
        QTest::newRow("numbers read as text") << u"number as text"_s
                                              << QStringList { QString(), u"<null>"_s, u"3281224517"_s, u"5000"_s, u"<null>"_s, u"<null>"_s };
    }
    void party()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, expected);
        const DocumentParty party = DocumentParty::fromJson(fixtureCase(u"party_cases.json"_s, name));
        const QString none = u"<null>"_s;
        QCOMPARE((QStringList { party.name, party.email.value_or(none), party.phone.value_or(none), party.zip.value_or(none), party.country.value_or(none),
                     party.companyIdentification.value_or(none) }),
            expected);
    }

    // ---- robustness ----

    void oddValuesEverywhere()
    {
        // Every key of the full fixtures, and of their nested blocks, gets every odd value in turn.
        const QList<QJsonObject> bases { readFixture(u"detail_full.json"_s).object(), readFixture(u"summary_full.json"_s).object(),
            fixtureCase(u"line_cases.json"_s, u"everything"_s) };
        const QList<QJsonValue> odd = oddValues();
        // Counts the calls, so that the check after the loops can tell a thorough run from one
        // over nearly empty fixtures.
        int readings = 0;
        for (const QJsonObject& base : bases) {
            for (auto it = base.begin(); it != base.end(); ++it) {
                for (const QJsonValue& value : odd) {
                    // A fresh copy for each value means one key is wrong at a time, so a failure
                    // points to that key and value.
                    QJsonObject changed = base;
                    changed.insert(it.key(), value);
                    readEverything(changed);
                    ++readings;
                    if (it.value().isObject()) {
                        for (const QString& inner : it.value().toObject().keys()) {
                            // The block is copied from the base, not from the changed object, so
                            // it keeps its other keys intact. It then replaces the odd value put
                            // under the outer key just before. Only one level of nesting is
                            // covered.
                            QJsonObject block = it.value().toObject();
                            block.insert(inner, value);
                            changed.insert(it.key(), block);
                            readEverything(changed);
                            ++readings;
                        }
                    }
                }
            }
        }
        // With 20 odd values, each outer key and each inner key adds 20 readings, so passing 1000
        // takes at least 51 keys across the three bases.
        QVERIFY(readings > 1000);

        // A huge number is no id, and no count: the readers give their defaults rather than a wrapped value.
        const DocumentSummary huge = DocumentSummary::fromJson(QJsonObject { { u"id"_s, 1e300 }, { u"customer_id"_s, -1e300 } });
        // The two ids differ in their default: the record's own id falls back to 0, while the
        // optional customer id stays empty.
        QCOMPARE(huge.id, 0);
        QVERIFY(!huge.customerId.has_value());
        const DocumentActivity counts = DocumentActivity::fromJson(QJsonObject { { u"email_count"_s, u"9999999999999999999999"_s } });
        QCOMPARE(counts.emailCount, 0);
    }

    void randomObjects()
    {
        // The fixed seed makes the generator deliver the same numbers on each run, so a failure
        // can be reproduced.
        QRandomGenerator random(20261215);
        for (int i = 0; i < 3000; ++i) {
            const QJsonValue value = randomValue(random, 4);
            // A value that is no object is placed under three keys, to reach the list, the party
            // and the number conversions at once. An Undefined draw inserts nothing and leaves an
            // empty object.
            readEverything(value.isObject() ? value.toObject() : QJsonObject { { u"items"_s, value }, { u"customer"_s, value }, { u"total"_s, value } });
        }
    }
};

} // namespace tst_document_records_cases
using tst_document_records_cases::TstDocumentRecords;

// The moc output is included after the class because Q_OBJECT is used in a source file: without it
// the meta-object code would be missing at link time.
ORVANTIS_TEST_MAIN_CORE(TstDocumentRecords)
#include "tst_document_records.moc"
