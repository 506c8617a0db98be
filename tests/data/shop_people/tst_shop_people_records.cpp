/*
 * Checks how owners and accountant contacts are read from JSON and written back. The tests pick
 * rows of one fixture file by position, so the order of the fixture's arrays is part of what they
 * rely on. Reading is checked field by field, writing by a round trip through fromJson and toJson,
 * and both run once more on malformed input whose results are discarded.
 */
#include "data/models/beneficiary.h"

#include "json_fuzz.h"
#include "test_env.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

using namespace Qt::StringLiterals;

// The file's cases, apart from those of the files built in the same batch.
namespace tst_shop_people_records_cases {

namespace {

QJsonArray rows(const QString& name)
{
    // Read anew on each call, so no test sees a change made by another. A missing file ends the
    // run through qFatal; an unknown name yields an empty array, whose at(0) then converts to an
    // empty object.
    QFile file(testDataDir() + u"/shop_people/people.json"_s);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read the people fixture");
    return QJsonDocument::fromJson(file.readAll()).object().value(name).toArray();
}

}

/** Reading and writing of the shop's beneficial owners and of the accountant's contacts. */
class TstShopPeopleRecords : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void beneficiariesRead()
    {
        const QJsonArray list = rows(u"beneficiaries"_s);
        const Beneficiary sophie = Beneficiary::fromJson(list.at(0).toObject());
        QCOMPARE(sophie.userId, 14);
        QCOMPARE(sophie.percentage, 60.5);
        QVERIFY(sophie.isFounder);
        QVERIFY(!sophie.avatarUrl);
        const Beneficiary marc = Beneficiary::fromJson(list.at(1).toObject());
        QVERIFY(!marc.userId);
        QVERIFY(marc.isFounder);
        QVERIFY(!Beneficiary::fromJson(list.at(2).toObject()).isFounder);
        // An object holding nothing but the flag is enough: the other keys may be missing.
        QVERIFY(Beneficiary::fromJson(QJsonObject { { u"is_founder"_s, true } }).isFounder);
    }

    void contactsRead_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<qint64>("userId");
        QTest::addColumn<QString>("displayName");
        QTest::addColumn<bool>("accountant");
        QTest::addColumn<bool>("management");
        QTest::newRow("full") << 0 << qint64(14) << u"Sophie Lambert"_s << true << true;
        QTest::newRow("id instead of user id, no last name") << 1 << qint64(22) << u"Koen"_s << true << false;
        // The display name is the bare last name, with no space left over from the missing first
        // name.
        QTest::newRow("last name only") << 2 << qint64(0) << u"Peeters"_s << false << false;
    }
    void contactsRead()
    {
        QFETCH(int, row);
        QFETCH(qint64, userId);
        QFETCH(QString, displayName);
        QFETCH(bool, accountant);
        QFETCH(bool, management);
        const AccountantContact contact = AccountantContact::fromJson(rows(u"contacts"_s).at(row).toObject());
        QCOMPARE(contact.userId, userId);
        QCOMPARE(contact.displayName(), displayName);
        QCOMPARE(contact.isAccountantContact, accountant);
        QCOMPARE(contact.isManagement, management);
    }

    void writersRoundTripWithNulls()
    {
        for (const QJsonValue row : rows(u"beneficiaries"_s)) {
            const QJsonObject written = Beneficiary::fromJson(row.toObject()).toJson();
            // Eight keys whichever row was read: a missing value is written as null, not left out.
            QCOMPARE(written.size(), 8);
            // Compares the second writing with the first, not with the fixture, which may leave
            // keys out.
            QCOMPARE(Beneficiary::fromJson(written).toJson(), written);
        }
        const QJsonObject contact = AccountantContact::fromJson(rows(u"contacts"_s).at(1).toObject()).toJson();
        QCOMPARE(contact.value(u"user_id"_s).toInteger(), 22);
        // value() gives Undefined for a missing key, and isNull() is false for Undefined, so this
        // also proves that the key is written.
        QVERIFY(contact.value(u"avatar_url"_s).isNull());
        QCOMPARE(AccountantContact::fromJson(contact).toJson(), contact);
    }

    void hostileValuesNeverThrow()
    {
        feedHostile(rows(u"beneficiaries"_s).at(0).toObject(), [](const QJsonObject& json) { (void)Beneficiary::fromJson(json).toJson(); });
        feedHostile(rows(u"contacts"_s).at(0).toObject(), [](const QJsonObject& json) {
            const AccountantContact contact = AccountantContact::fromJson(json);
            (void)contact.displayName();
            (void)contact.toJson();
        });
    }
};

} // namespace tst_shop_people_records_cases
using tst_shop_people_records_cases::TstShopPeopleRecords;

ORVANTIS_TEST_MAIN_CORE(TstShopPeopleRecords)
#include "tst_shop_people_records.moc"
