// The bank records: alternate keys, keys read inside a nested object, lenient conversions, the
// defaults, the written forms, and the synchronisation status read through the bank repository.

#include "data/models/bank_records.h"
#include "data/models/bank_sync_status.h"
#include "data/repositories/bank_repository.h"

#include "await.h"
#include "stand_in_backend.h"
#include "test_env.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QTest>

#include <functional>

using namespace Qt::StringLiterals;

// The file's cases, apart from those of the files built in the same batch.
namespace tst_bank_records_cases {

namespace {

QJsonObject readCases(const QString& name)
{
    QFile file(testDataDir() + u"/bank/"_s + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read fixture %s", qPrintable(name));
    return QJsonDocument::fromJson(file.readAll()).object();
}

/** The written form of a record read from the object. */
QJsonObject roundTrip(const QString& record, const QJsonObject& json)
{
    static const QHash<QString, std::function<QJsonObject(const QJsonObject&)>> readers {
        { u"BankSyncStatus"_s, [](const QJsonObject& j) { return BankSyncStatus::fromJson(j).toJson(); } },
        { u"BankAccount"_s, [](const QJsonObject& j) { return BankAccount::fromJson(j).toJson(); } },
        { u"BankTransaction"_s, [](const QJsonObject& j) { return BankTransaction::fromJson(j).toJson(); } },
        { u"Bank"_s, [](const QJsonObject& j) { return Bank::fromJson(j).toJson(); } },
        { u"BankConnectResult"_s, [](const QJsonObject& j) { return BankConnectResult::fromJson(j).toJson(); } },
        { u"BankConnectStatus"_s, [](const QJsonObject& j) { return BankConnectStatus::fromJson(j).toJson(); } },
        { u"ShopBankAccount"_s, [](const QJsonObject& j) { return ShopBankAccount::fromJson(j).toJson(); } },
        { u"ShopBankCard"_s, [](const QJsonObject& j) { return ShopBankCard::fromJson(j).toJson(); } },
        { u"VatJustifyOptions"_s, [](const QJsonObject& j) { return VatJustifyOptions::fromJson(j).toJson(); } },
        { u"IbanDetection"_s, [](const QJsonObject& j) { return IbanDetection::fromJson(j).toJson(); } },
    };
    const auto reader = readers.constFind(record);
    if (reader == readers.constEnd())
        qFatal("no reader for %s", qPrintable(record));
    return (*reader)(json);
}

/** Whether every key of `expected` is in `actual` with the same value; objects and lists of objects are compared the same way, key by key. */
bool contains(const QJsonValue& actual, const QJsonValue& expected, QString path, QString& mismatch)
{
    if (expected.isObject() && actual.isObject()) {
        const QJsonObject want = expected.toObject();
        const QJsonObject have = actual.toObject();
        for (auto it = want.begin(); it != want.end(); ++it) {
            if (!have.contains(it.key())) {
                mismatch = path + u'.' + it.key() + u" missing"_s;
                return false;
            }
            if (!contains(have.value(it.key()), it.value(), path + u'.' + it.key(), mismatch))
                return false;
        }
        return true;
    }
    if (expected.isArray() && actual.isArray()) {
        const QJsonArray want = expected.toArray();
        const QJsonArray have = actual.toArray();
        if (want.size() != have.size()) {
            mismatch = path + u": "_s + QString::number(have.size()) + u" items, expected "_s + QString::number(want.size());
            return false;
        }
        for (qsizetype i = 0; i < want.size(); ++i) {
            if (!contains(have.at(i), want.at(i), path + u'[' + QString::number(i) + u']', mismatch))
                return false;
        }
        return true;
    }
    if (expected.isDouble() && actual.isDouble() && qFuzzyCompare(1.0 + expected.toDouble(), 1.0 + actual.toDouble()))
        return true;
    if (actual == expected)
        return true;
    mismatch = path + u": "_s + QString::fromUtf8(QJsonDocument(QJsonArray { actual }).toJson(QJsonDocument::Compact)) + u" expected "_s
        + QString::fromUtf8(QJsonDocument(QJsonArray { expected }).toJson(QJsonDocument::Compact));
    return false;
}

} // namespace

class TstBankRecords : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void readAndWrite_data()
    {
        QTest::addColumn<QString>("record");
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<QJsonObject>("expect");
        const QJsonObject cases = readCases(u"bank_record_cases.json"_s);
        for (auto it = cases.begin(); it != cases.end(); ++it) {
            const QJsonObject row = it.value().toObject();
            QTest::newRow(qPrintable(it.key())) << row.value(u"record"_s).toString() << row.value(u"json"_s).toObject() << row.value(u"expect"_s).toObject();
        }
    }
    void readAndWrite()
    {
        QFETCH(QString, record);
        QFETCH(QJsonObject, json);
        QFETCH(QJsonObject, expect);
        QString mismatch;
        QVERIFY2(contains(roundTrip(record, json), expect, record, mismatch), qPrintable(mismatch));
    }

    /** What the written form gives back when read again: every record with a writer keeps its fields. */
    void writtenFormReadsBack()
    {
        const QJsonObject json { { u"installed"_s, true }, { u"linked"_s, true }, { u"balance_total"_s, 10.25 },
            { u"balance_at"_s, u"2026-12-14T06:00:00.000Z"_s }, { u"expired_banks"_s, QJsonArray { u"ING Belgique"_s } },
            { u"accounts"_s,
                QJsonArray { QJsonObject { { u"id"_s, 4 }, { u"token"_s, u"t"_s }, { u"name"_s, u"Pro"_s },
                    { u"bank"_s, QJsonObject { { u"name"_s, u"KBC Bank"_s } } }, { u"is_active"_s, false }, { u"unread"_s, 3 } } } } };
        const QJsonObject written = BankSyncStatus::fromJson(json).toJson();
        QCOMPARE(BankSyncStatus::fromJson(written).toJson(), written);
        const BankAccount account = BankSyncStatus::fromJson(written).accounts.value(0);
        QCOMPARE(account.bankName, u"KBC Bank"_s);
        QVERIFY(!account.isActive);
        // Fields without a writer stay out of the shop account's written form.
        const QJsonObject shopAccount = ShopBankAccount::fromJson(QJsonObject { { u"bank_image"_s, u"/x.png"_s } }).toJson();
        QVERIFY(!shopAccount.contains(u"bank_image"_s));
        QVERIFY(!shopAccount.contains(u"bank_bg_color"_s));
        // The raw object is kept as received, and never written.
        const QJsonObject line { { u"id"_s, 1 }, { u"extra"_s, u"kept"_s } };
        QCOMPARE(BankTransaction::fromJson(line).raw, line);
        QVERIFY(!BankTransaction::fromJson(line).toJson().contains(u"raw"_s));
    }

    /** The status of each demo shop through the repository: one with linked accounts, one without. */
    void statusOfEachShop_data()
    {
        QTest::addColumn<qint64>("shopId");
        QTest::addColumn<bool>("linked");
        QTest::addColumn<int>("accounts");
        QTest::newRow("shop with a bank") << qint64(1) << true << 2;
        QTest::newRow("shop without a bank") << qint64(2) << false << 0;
    }
    void statusOfEachShop()
    {
        QFETCH(qint64, shopId);
        QFETCH(bool, linked);
        QFETCH(int, accounts);
        StandInBackend backend;
        QVERIFY(backend.start() != 0);
        backend.data().update(u"users"_s, 1, QJsonObject { { u"default_shop_id"_s, shopId } });
        ApiClient client(&m_network, backend.apiBaseUrl());
        client.setToken(backend.issueToken(1));
        BankRepository repository(client);
        const BankSyncStatus status = await(repository.status());
        QCOMPARE(status.linked, linked);
        QVERIFY(status.available);
        QCOMPARE(status.accounts.size(), accounts);
        QCOMPARE(backend.requestsTo(u"GET"_s, u"/api/mobile/bank-sync/status"_s).size(), 1);
    }

private:
    QNetworkAccessManager m_network;
};

} // namespace tst_bank_records_cases
using tst_bank_records_cases::TstBankRecords;

ORVANTIS_TEST_MAIN_CORE(TstBankRecords)

#include "tst_bank_records.moc"
