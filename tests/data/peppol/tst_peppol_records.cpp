/*
 * Checks that the fromJson readers of the e-invoice, statistics, settings and upload records fill
 * the expected fields, and that toJson writes a form the same reader takes back. Input comes from
 * peppol.json through fixtureCase, or from small inline objects where one key is under test. A
 * slot with a _data twin runs once per row of that twin. The class has no fields, so no slot
 * depends on another having run. The last slot hands the fixtures to feedHostile with a read,
 * write and read round trip whose results are discarded.
 */
#include "data/models/ocr_file.h"
#include "data/models/peppol_document.h"
#include "data/models/peppol_settings.h"
#include "data/models/peppol_stats.h"

#include "json_fuzz.h"
#include "test_env.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

using namespace Qt::StringLiterals;

// The file's cases, apart from those of the files built in the same batch.
namespace tst_peppol_records_cases {

namespace {

// Opens and parses the file again on each call and returns the object stored under the name. Both
// failures end in qFatal, which stops the whole program rather than failing one slot.
QJsonObject fixtureCase(const QString& name)
{
    QFile file(testDataDir() + u"/peppol/peppol.json"_s);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read the Peppol fixtures");
    // Malformed JSON gives a null document whose object is empty, so a parse error also surfaces
    // below as a missing case.
    const QJsonValue value = QJsonDocument::fromJson(file.readAll()).object().value(name);
    if (!value.isObject())
        qFatal("no fixture case %s", qPrintable(name));
    return value.toObject();
}

}

/** Reading Peppol e-invoices, statistics and settings, and the answer to an upload for reading. */
class TestPeppolRecords : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Both directions go through one reader and fill the same party fields. The two fixtures
    // complement each other on amounts: the first has a totalHt but no readable total, the second
    // a total but no totalHt.
    void receivedAndSentParties()
    {
        const PeppolDocument received = PeppolDocument::fromJson(fixtureCase(u"received"_s));
        QCOMPARE(received.documentNumber, u"INV-2026-118"_s);
        QCOMPARE(received.partyName, u"Brasserie Dupont"_s);
        QCOMPARE(received.partyIdentifier, u"0208:0123456789"_s);
        QCOMPARE(received.partyLogo, u"https://cdn.example.be/dupont.png"_s);
        // QDateTime equality compares moments in time, so this pins the instant in UTC.
        QCOMPARE(received.date, QDateTime(QDate(2026, 12, 2), QTime(7, 45), Qt::UTC));
        QCOMPARE(received.status, u"pending"_s);
        QCOMPARE(received.documentType, u"invoice"_s);
        QVERIFY(!received.hasPdf);
        QVERIFY(received.hasXml);
        // A Belgian thousands separator is not a number: absent, never a silent 0.
        QVERIFY(!received.total);
        // An empty optional never equals a plain number, so this also proves the amount is
        // present.
        QCOMPARE(received.totalHt, 1000.0);

        const PeppolDocument sent = PeppolDocument::fromJson(fixtureCase(u"sent"_s));
        QCOMPARE(sent.partyName, u"Garage Lambert"_s);
        QCOMPARE(sent.partyIdentifier, u"9925:BE0999888777"_s);
        QCOMPARE(sent.total, 484.0);
        QVERIFY(!sent.totalHt);
        const QJsonObject written = sent.toJson();
        QCOMPARE(written.value(u"party_name"_s).toString(), u"Garage Lambert"_s);
        QCOMPARE(written.value(u"party_identifier"_s).toString(), u"9925:BE0999888777"_s);
        QCOMPARE(written.value(u"document_number"_s).toString(), u"F2026-0042"_s);
        // An absent amount is written as an explicit null. A missing key would give Undefined, for
        // which isNull() is false.
        QVERIFY(written.value(u"total_ht"_s).isNull());
        // The source object kept in raw is not copied into the written form.
        QVERIFY(!written.contains(u"raw"_s));
    }

    // A non-null document_id marks the document as imported even when it cannot be read as a
    // number: "abc" gives imported true with no documentId. A null link counts as no link. An
    // explicit imported value is preferred to is_imported.
    void importedFlag_data()
    {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<bool>("imported");
        QTest::addColumn<std::optional<qint64>>("documentId");
        QTest::newRow("linked document") << QJsonObject { { u"document_id"_s, 812 } } << true << std::optional<qint64>(812);
        QTest::newRow("unreadable link still imported") << QJsonObject { { u"document_id"_s, u"abc"_s } } << true << std::optional<qint64>();
        QTest::newRow("is_imported only") << QJsonObject { { u"is_imported"_s, true } } << true << std::optional<qint64>();
        QTest::newRow("null link") << QJsonObject { { u"document_id"_s, QJsonValue::Null } } << false << std::optional<qint64>();
        QTest::newRow("neither") << QJsonObject {} << false << std::optional<qint64>();
        QTest::newRow("imported false wins over is_imported")
            << QJsonObject { { u"imported"_s, false }, { u"is_imported"_s, true } } << false << std::optional<qint64>();
    }
    void importedFlag()
    {
        QFETCH(QJsonObject, json);
        QFETCH(bool, imported);
        QFETCH(std::optional<qint64>, documentId);
        const PeppolDocument document = PeppolDocument::fromJson(json);
        QCOMPARE(document.imported, imported);
        QCOMPARE(document.documentId, documentId);
    }

    // A missing has_pdf reads as true, so a document counts as having a PDF unless the answer
    // denies it. Empty text is a denial, while text that is not recognised leaves the default of
    // true.
    void pdfFlag_data()
    {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<bool>("hasPdf");
        QTest::newRow("absent") << QJsonObject {} << true;
        QTest::newRow("false") << QJsonObject { { u"has_pdf"_s, false } } << false;
        QTest::newRow("empty text") << QJsonObject { { u"has_pdf"_s, u""_s } } << false;
        QTest::newRow("unknown text keeps the fallback") << QJsonObject { { u"has_pdf"_s, u"peut-être"_s } } << true;
    }
    void pdfFlag()
    {
        QFETCH(QJsonObject, json);
        QFETCH(bool, hasPdf);
        QCOMPARE(PeppolDocument::fromJson(json).hasPdf, hasPdf);
    }

    // The counters are spread over nested blocks, and the reading flattens part of them into
    // fields. The case covers a full fixture, its round trip, a malformed block and the empty
    // value.
    void statsReadBlocks()
    {
        const PeppolStats stats = PeppolStats::fromJson(fixtureCase(u"stats"_s));
        QCOMPARE(stats.outgoingThisMonth, 7);
        QCOMPARE(stats.pendingImport, 3);
        QCOMPARE(stats.usage.incoming, 62);
        QCOMPARE(stats.usage.outgoingPending, 1);
        QCOMPARE(stats.usage.raw.value(u"quota"_s).toInt(), 500);
        QCOMPARE(stats.monthlyAvg, 9.2);
        QCOMPARE(stats.year, 2026);
        QCOMPARE(stats.recentImported.size(), 2);
        QVERIFY(stats.recentImported.at(0).imported);

        // The written form has to rebuild the nested stats and aggregates blocks, since the second
        // reading below looks for its values there.
        const QJsonObject written = stats.toJson();
        QCOMPARE(written.value(u"stats"_s).toObject().value(u"outgoing_this_month"_s).toInteger(), 7);
        QCOMPARE(written.value(u"aggregates"_s).toObject().value(u"monthly_avg"_s).toDouble(), 9.2);
        const PeppolStats again = PeppolStats::fromJson(written);
        QCOMPARE(again.usage.incomingPending, stats.usage.incomingPending);
        QCOMPARE(again.recentImported.size(), 2);
        QCOMPARE(again.projectedAnnual, stats.projectedAnnual);

        // Text where the aggregates object belongs is treated like a missing block: the year, the
        // months and the average fall back to zero instead of failing.
        const PeppolStats bare = PeppolStats::fromJson({ { u"aggregates"_s, u"none"_s } });
        QCOMPARE(bare.year, 0);
        QCOMPARE(bare.monthsElapsed, 0);
        QCOMPARE(bare.monthlyAvg, 0.0);
        QCOMPARE(bare.usage.outgoing, 0);
        QCOMPARE(PeppolStats::empty().totalThisMonth, 0);
        QVERIFY(PeppolStats::empty().raw.isEmpty());
        QVERIFY(PeppolStats::empty().recentImported.isEmpty());
    }

    void settingsRead()
    {
        const PeppolSettings settings = PeppolSettings::fromJson(fixtureCase(u"settings"_s));
        QVERIFY(settings.identity);
        QVERIFY(!settings.pendingRequest);
        QCOMPARE(settings.sendableDocuments.size(), 2);
        QCOMPARE(settings.receivableDocuments.size(), 1);
        QVERIFY(settings.receptionEnabled);
        QVERIFY(settings.autoImport.enabled);
        QVERIFY(settings.autoImport.notifyEmail);
        const PeppolSettings again = PeppolSettings::fromJson(settings.toJson());
        // Compares the whole identity, so a key lost in the round trip would show here.
        QCOMPARE(again.identity, settings.identity);
        QVERIFY(again.autoImport.notifyEmail);

        // An empty answer describes a shop without an identity. It is written back as an explicit
        // null, not left out, as isNull() is false for a missing key.
        const PeppolSettings unregistered = PeppolSettings::fromJson({});
        QVERIFY(!unregistered.identity);
        QVERIFY(!unregistered.autoImport.enabled);
        QVERIFY(unregistered.toJson().value(u"identity"_s).isNull());
    }

    void uploadAnswer()
    {
        const OcrFile file = OcrFile::fromJson(fixtureCase(u"upload"_s));
        QCOMPARE(file.id, 77);
        QCOMPARE(file.name, u"facture-dupont.pdf"_s);
        QCOMPARE(file.url, u"https://files.example.be/77.pdf"_s);
        QCOMPARE(file.documentId, 55);
        QCOMPARE(file.message, u"Lecture en cours"_s);
        QVERIFY(file.success);
        // The full answer stays reachable through raw, here for the list of jobs.
        QCOMPARE(file.raw.value(u"jobs"_s).toArray().size(), 1);
        const OcrFile again = OcrFile::fromJson(file.toJson());
        QCOMPARE(again.documentId, file.documentId);
        QCOMPARE(again.createdAt, file.createdAt);
    }

    // Only the JSON boolean false means failure. The text "false", the number 0, null and a
    // missing key all read as success.
    void uploadSuccess_data()
    {
        QTest::addColumn<QJsonValue>("success");
        QTest::addColumn<bool>("expected");
        QTest::newRow("false") << QJsonValue(false) << false;
        QTest::newRow("text false") << QJsonValue(u"false"_s) << true;
        QTest::newRow("zero") << QJsonValue(0) << true;
        QTest::newRow("null") << QJsonValue(QJsonValue::Null) << true;
        QTest::newRow("absent") << QJsonValue(QJsonValue::Undefined) << true;
    }
    void uploadSuccess()
    {
        QFETCH(QJsonValue, success);
        QFETCH(bool, expected);
        QJsonObject json;
        // The Undefined row leaves the object empty, so that row reads an answer with no success
        // key at all.
        if (!success.isUndefined())
            json.insert(u"success"_s, success);
        QCOMPARE(OcrFile::fromJson(json).success, expected);
    }

    // A bare number under document is not taken as an id, so 55 gives no documentId. When both
    // forms are present the flat document_id wins: 9 is read, not the nested 55.
    void uploadDocumentOnlyFromAnObject()
    {
        QCOMPARE(OcrFile::fromJson({ { u"document"_s, 55 } }).documentId, std::optional<qint64>());
        QCOMPARE(OcrFile::fromJson({ { u"document_id"_s, 9 }, { u"document"_s, QJsonObject { { u"id"_s, 55 } } } }).documentId, 9);
    }

    // Each callback reads the altered JSON, writes it and reads the result again, so the writer
    // and its output are exercised too. There are no value checks; an exception leaving a callback
    // is what would fail the slot.
    void hostileValuesNeverThrow()
    {
        for (const char* name : { "received", "sent" })
            feedHostile(fixtureCase(QString::fromLatin1(name)),
                [](const QJsonObject& json) { (void)PeppolDocument::fromJson(PeppolDocument::fromJson(json).toJson()); });
        feedHostile(fixtureCase(u"stats"_s), [](const QJsonObject& json) { (void)PeppolStats::fromJson(PeppolStats::fromJson(json).toJson()); });
        feedHostile(fixtureCase(u"settings"_s), [](const QJsonObject& json) { (void)PeppolSettings::fromJson(PeppolSettings::fromJson(json).toJson()); });
        feedHostile(fixtureCase(u"upload"_s), [](const QJsonObject& json) { (void)OcrFile::fromJson(OcrFile::fromJson(json).toJson()); });
    }
};

} // namespace tst_peppol_records_cases
using tst_peppol_records_cases::TestPeppolRecords;

// The Q_OBJECT class is defined in a .cpp file, so its moc output is included after it. The using
// declaration above lets the macro name the class without its namespace.
ORVANTIS_TEST_MAIN_CORE(TestPeppolRecords)
#include "tst_peppol_records.moc"
