/*
 * Checks how the integration records are read from JSON and written back, without any backend.
 * Most input comes from named objects in one fixture file; sparse or altered objects show the
 * defaults. The round trips read a record, write it, read that output and write it again, then
 * compare the two JSON objects. The last slot passes damaged variants of the same fixtures through
 * the readers and writers.
 */
#include "data/models/integration.h"

#include "json_fuzz.h"
#include "test_env.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

using namespace Qt::StringLiterals;

// The file's cases, apart from those of the files built in the same batch.
namespace tst_integration_records_cases {

namespace {

// Returns one named object of the fixture file. A problem ends the process through qFatal instead
// of returning an empty object, because the record readers accept an empty object and the slots
// would then fail on misleading values.
QJsonObject fixtureCase(const QString& name)
{
    QFile file(testDataDir() + u"/integrations/integration_cases.json"_s);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read the integrations fixture");
    // A file that is not valid JSON gives a null document, whose object() is empty. It therefore
    // ends in the message about a missing case below, not in one about parsing.
    const QJsonValue value = QJsonDocument::fromJson(file.readAll()).object().value(name);
    if (!value.isObject())
        qFatal("fixture has no case \"%s\"", qPrintable(name));
    return value.toObject();
}

}

/** Reading of the integrations catalogue, the accounting channels and the linked accounting offices. */
class TstIntegrationRecords : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void catalog()
    {
        const IntegrationsCatalog catalog = IntegrationsCatalog::fromJson(fixtureCase(u"catalog"_s));
        QCOMPARE(catalog.integrations.size(), 2);
        const CatalogIntegration& accounting = catalog.integrations.at(0);
        QCOMPARE(accounting.tags, (QStringList { u"a"_s, u"b"_s }));
        QVERIFY(accounting.isFeatured);
        QCOMPARE(accounting.category->name, u"Comptabilité"_s);
        // The raw object keeps the keys that have no field of their own, such as "extra" here.
        QCOMPARE(accounting.raw.value(u"extra"_s), 1);
        QVERIFY(!accounting.isInternal());

        const CatalogIntegration& inbox = catalog.integrations.at(1);
        QVERIFY(inbox.tags.isEmpty()); // a text is not a list of tags
        QCOMPARE(inbox.category, std::nullopt);
        // isNull() is false for an undefined value, so this asks for more than an absent category:
        // the writer has to put the key in the object with an explicit null.
        QVERIFY(inbox.toJson().value(u"category"_s).isNull());
        QVERIFY(inbox.isInternal());
        // With nothing to go on, an entry counts as not internal.
        QVERIFY(!CatalogIntegration::fromJson(QJsonObject {}).isInternal());
    }

    void catalogWriterReadsBack()
    {
        // The raw object is left out of the written form, so unknown keys do not survive a write.
        // The comparison is therefore made between two written forms: reading the output and
        // writing it again must change nothing.
        const CatalogIntegration read = CatalogIntegration::fromJson(fixtureCase(u"catalog"_s).value(u"integrations"_s).toArray().at(0).toObject());
        const QJsonObject written = read.toJson();
        QVERIFY(!written.contains(u"raw"_s));
        QCOMPARE(written.value(u"category"_s).toObject(), (QJsonObject { { u"slug"_s, u"accounting"_s }, { u"name"_s, u"Comptabilité"_s } }));
        QCOMPARE(CatalogIntegration::fromJson(written).toJson(), written);
    }

    void channelSettingsAndCounters()
    {
        const AccountingIntegration channel = AccountingIntegration::fromJson(fixtureCase(u"channel"_s));
        QCOMPARE(channel.documentTypes.size(), 1);
        QCOMPARE(channel.config.rules.size(), 1);
        QVERIFY(channel.config.includeXml);
        QVERIFY(channel.config.autoSendEnabled);
        QCOMPARE(channel.config.autoSendDays, 7);
        QCOMPARE(channel.config.sendHour, 6);
        QCOMPARE(channel.failed, 2);
        // The expected time is built in UTC. QDateTime compares instants, so a reader that took
        // the text as local time would fail on a machine in another time zone.
        QCOMPARE(channel.lastSentAt, QDateTime(QDate(2024, 5, 2), QTime(6, 0), Qt::UTC));
        QVERIFY(!channel.isDefault);

        // The settings' writer is the base of every save: all seven keys, null values included, never the raw extras.
        const QJsonObject settings = channel.config.toJson();
        // keys() returns the names in alphabetical order, whatever order the writer inserts them
        // in, so the expected list is sorted too.
        QCOMPARE(settings.keys(),
            (QStringList { u"auto_send_days"_s, u"auto_send_enabled"_s, u"email_cc"_s, u"frequency"_s, u"include_xml"_s, u"rules"_s, u"send_hour"_s }));
        // The expected value is Null and not Undefined, which is what value() returns for a
        // missing key. An unset frequency therefore has to be written, as null.
        QCOMPARE(AccountingIntegrationConfig::fromJson(QJsonObject {}).toJson().value(u"frequency"_s), QJsonValue(QJsonValue::Null));

        const QJsonObject written = channel.toJson();
        QCOMPARE(AccountingIntegration::fromJson(written).toJson(), written);
    }

    void channelDefaults()
    {
        // Only the id is given. Numbers such as the days and the counters then fall back to 0,
        // while the frequency, hour and last sending stay empty, so "not set" remains distinct
        // from hour 0.
        const AccountingIntegration bare = AccountingIntegration::fromJson(QJsonObject { { u"id"_s, 8 } });
        QVERIFY(bare.config.rules.isEmpty());
        QVERIFY(!bare.config.includeXml);
        QVERIFY(!bare.config.autoSendEnabled);
        QCOMPARE(bare.config.autoSendDays, 0);
        QCOMPARE(bare.config.frequency, std::nullopt);
        QCOMPARE(bare.config.sendHour, std::nullopt);
        QCOMPARE(bare.sent + bare.failed + bare.pending, 0);
        QCOMPARE(bare.lastSentAt, std::nullopt);
    }

    void defaultFlag_data()
    {
        // The rows describe an "or": a channel is the default when its own flag says so or when
        // the list names its id. In the second row the list names 9, yet channel 8 keeps its own
        // flag and stays the default.
        QTest::addColumn<QJsonValue>("isDefault");
        QTest::addColumn<QVariant>("defaultId"); // invalid: none
        QTest::addColumn<bool>("expected");
        QTest::newRow("list names it") << QJsonValue(false) << QVariant(8) << true;
        QTest::newRow("own flag, list names another") << QJsonValue(true) << QVariant(9) << true;
        QTest::newRow("neither") << QJsonValue(false) << QVariant(9) << false;
        QTest::newRow("no list default") << QJsonValue(QJsonValue::Null) << QVariant() << false;
    }
    void defaultFlag()
    {
        QFETCH(QJsonValue, isDefault);
        QFETCH(QVariant, defaultId);
        QFETCH(bool, expected);
        const QJsonObject json { { u"id"_s, 8 }, { u"is_default"_s, isDefault } };
        // The validity test has to come first: toLongLong() on an invalid QVariant gives 0, which
        // would pass for a named id instead of for no default.
        const std::optional<qint64> listDefault = defaultId.isValid() ? std::optional<qint64>(defaultId.toLongLong()) : std::nullopt;
        QCOMPARE(AccountingIntegration::fromJson(json, listDefault).isDefault, expected);
    }

    void shopLinks()
    {
        const ShopAccountingLinks links = ShopAccountingLinks::fromJson(fixtureCase(u"links"_s));
        QCOMPARE(links.linked, 2);
        QCOMPARE(links.accepted, 1);
        QVERIFY(links.hasDefault);
        QCOMPARE(links.fiduciaries.size(), 2);
        QCOMPARE(links.defaultId, 3);
        const QJsonObject written = links.toJson();
        QCOMPARE(ShopAccountingLinks::fromJson(written).toJson(), written);

        // With "stats" removed, the counters drop to 0 and hasDefault to false although both
        // offices are still read. These values are taken from "stats" and are not recounted from
        // the list.
        QJsonObject withoutStats = fixtureCase(u"links"_s);
        withoutStats.remove(u"stats"_s);
        const ShopAccountingLinks bare = ShopAccountingLinks::fromJson(withoutStats);
        QCOMPARE(bare.linked + bare.accepted + bare.pending, 0);
        QVERIFY(!bare.hasDefault);
        QCOMPARE(bare.fiduciaries.size(), 2);
    }

    // The results are thrown away, since the point is that the calls return. Feeding the written
    // form back in also covers what the writers produce from damaged input.
    void hostileValuesNeverThrow()
    {
        feedHostile(fixtureCase(u"catalog"_s), [](const QJsonObject& json) {
            for (const CatalogIntegration& integration : IntegrationsCatalog::fromJson(json).integrations) {
                (void)integration.isInternal();
                (void)CatalogIntegration::fromJson(integration.toJson());
            }
        });
        feedHostile(fixtureCase(u"channel"_s), [](const QJsonObject& json) {
            // The list default matters here too: passing 8 takes the reader through the comparison
            // with the channel's id, which the second read leaves out.
            const AccountingIntegration channel = AccountingIntegration::fromJson(json, 8);
            (void)AccountingIntegration::fromJson(channel.toJson());
        });
        feedHostile(
            fixtureCase(u"links"_s), [](const QJsonObject& json) { (void)ShopAccountingLinks::fromJson(ShopAccountingLinks::fromJson(json).toJson()); });
    }
};

} // namespace tst_integration_records_cases
using tst_integration_records_cases::TstIntegrationRecords;

ORVANTIS_TEST_MAIN_CORE(TstIntegrationRecords)
#include "tst_integration_records.moc"
