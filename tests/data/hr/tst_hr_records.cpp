#include "core/api_exception.h"
#include "data/models/hr_card.h"
#include "data/models/hr_employee.h"
#include "data/models/hr_prestation.h"

#include "json_fuzz.h"
#include "test_env.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

using namespace Qt::StringLiterals;

// The file's cases, apart from those of the files built in the same batch.
namespace tst_hr_records_cases {

namespace {

QJsonObject fixtureCase(const QString& name)
{
    QFile file(testDataDir() + u"/hr/hr_cases.json"_s);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read the HR fixture");
    const QJsonValue value = QJsonDocument::fromJson(file.readAll()).object().value(name);
    if (!value.isObject())
        qFatal("fixture has no case \"%s\"", qPrintable(name));
    return value.toObject();
}

QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (const int value : values)
        out.append(static_cast<char>(value));
    return out;
}

}

/** Reading and writing of the HR module's employees, prestations and identity-card answers. */
class TstHrRecords : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // ---- employees ----

    void employeeReadsEveryField()
    {
        const HrEmployee employee = HrEmployee::fromJson(fixtureCase(u"employee"_s));
        QCOMPARE(employee.fullName(), u"Sofie Claes"_s);
        QVERIFY(employee.isMonthly());
        QCOMPARE(employee.hourlyRate, std::nullopt);
        QCOMPARE(employee.monthlySalary, 2450.75);
        QCOMPARE(employee.experienceYears, 4);
        QCOMPARE(employee.hiredAt->date(), QDate(2021, 9, 1));
        // People's data stays exactly as sent.
        QCOMPARE(employee.nationalNumber, u"85.07.30-033.61"_s);
        QCOMPARE(employee.iban, u"BE68 5390 0754 7034"_s);
        QCOMPARE(employee.userId, 12);
        QCOMPARE(employee.user->name, u"Sofie C."_s);
        QVERIFY(employee.cardLocked);
        QVERIFY(employee.hasCard);
        QVERIFY(!employee.hasCardBack);
    }

    void employeeUserLink_data()
    {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<QVariant>("userId"); // invalid: absent
        QTest::addColumn<bool>("hasUser");
        QTest::newRow("id inside user") << QJsonObject { { u"user"_s, QJsonObject { { u"id"_s, 12 } } } } << QVariant(12) << true;
        QTest::newRow("user_id wins") << QJsonObject { { u"user_id"_s, 5 }, { u"user"_s, QJsonObject { { u"id"_s, 12 } } } } << QVariant(5) << true;
        QTest::newRow("user as text") << QJsonObject { { u"user"_s, u"12"_s } } << QVariant() << false;
        QTest::newRow("unreadable user_id") << QJsonObject { { u"user_id"_s, u"douze"_s }, { u"user"_s, QJsonObject { { u"id"_s, 12 } } } } << QVariant(12)
                                            << true;
    }
    void employeeUserLink()
    {
        QFETCH(QJsonObject, json);
        QFETCH(QVariant, userId);
        QFETCH(bool, hasUser);
        const HrEmployee employee = HrEmployee::fromJson(json);
        QCOMPARE(employee.userId.has_value(), userId.isValid());
        if (userId.isValid())
            QCOMPARE(*employee.userId, userId.toLongLong());
        QCOMPARE(employee.user.has_value(), hasUser);
        if (hasUser)
            QCOMPARE(employee.user->name, QString());
    }

    void isActive_data()
    {
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<bool>("isActive");
        QTest::newRow("absent") << QJsonValue(QJsonValue::Undefined) << true;
        QTest::newRow("null") << QJsonValue(QJsonValue::Null) << true;
        QTest::newRow("zero") << QJsonValue(0) << false;
        QTest::newRow("empty text") << QJsonValue(u""_s) << false;
        QTest::newRow("unknown word") << QJsonValue(u"peut-être"_s) << true;
    }
    void isActive()
    {
        QFETCH(QJsonValue, value);
        QFETCH(bool, isActive);
        QJsonObject json;
        if (!value.isUndefined())
            json.insert(u"is_active"_s, value);
        QCOMPARE(HrEmployee::fromJson(json).isActive, isActive);
    }

    void payloadNormalisesTexts()
    {
        HrEmployee employee;
        employee.firstName = u"  ab "_s;
        employee.lastName = u"   "_s;
        employee.email = u""_s;
        employee.city = u" Gent "_s;
        employee.isActive = false;
        const QJsonObject payload = employee.toPayload();
        QCOMPARE(payload.size(), 25);
        QCOMPARE(payload.value(u"first_name"_s), u"ab"_s);
        QVERIFY(payload.value(u"last_name"_s).isNull());
        QVERIFY(payload.value(u"email"_s).isNull());
        QCOMPARE(payload.value(u"city"_s), u"Gent"_s);
        QVERIFY(payload.contains(u"hired_at"_s));
        QVERIFY(payload.value(u"hired_at"_s).isNull());
        QVERIFY(payload.contains(u"user_id"_s));
        QVERIFY(payload.value(u"user_id"_s).isNull());
        QCOMPARE(payload.value(u"is_active"_s), false);
        for (const char* notSent : { "id", "user", "card_locked", "has_card", "has_card_back" })
            QVERIFY2(!payload.contains(QLatin1StringView(notSent)), notSent);

        employee.hiredAt = QDateTime(QDate(2024, 3, 1), QTime(0, 0));
        QCOMPARE(employee.toPayload().value(u"hired_at"_s), u"2024-03-01"_s);
    }

    void payloadReadsBackToItself()
    {
        const QJsonObject payload = HrEmployee::fromJson(fixtureCase(u"employee"_s)).toPayload();
        QCOMPARE(HrEmployee::fromJson(payload).toPayload(), payload);
        QCOMPARE(HrEmployee::fromJson(payload).toJson(), payload);
        QCOMPARE(payload.value(u"user_id"_s), 12);
    }

    void fullName_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QVariant>("last"); // invalid: absent
        QTest::addColumn<QString>("fullName");
        QTest::newRow("no last name") << u"Jan"_s << QVariant() << u"Jan"_s;
        QTest::newRow("blank first name") << u"  "_s << QVariant(u"Peeters"_s) << u"Peeters"_s;
        QTest::newRow("parts kept untrimmed") << u"Jan "_s << QVariant(u"Peeters"_s) << u"Jan  Peeters"_s;
        QTest::newRow("nothing") << QString() << QVariant(u" "_s) << QString();
    }
    void fullName()
    {
        QFETCH(QString, first);
        QFETCH(QVariant, last);
        QFETCH(QString, fullName);
        HrEmployee employee;
        employee.firstName = first;
        if (last.isValid())
            employee.lastName = last.toString();
        QCOMPARE(employee.fullName(), fullName);
    }

    void isMonthly_data()
    {
        QTest::addColumn<QVariant>("contractType");
        QTest::addColumn<bool>("isMonthly");
        QTest::newRow("monthly") << QVariant(u"monthly"_s) << true;
        QTest::newRow("hourly") << QVariant(u"hourly"_s) << false;
        QTest::newRow("absent") << QVariant() << false;
        QTest::newRow("capital M") << QVariant(u"Monthly"_s) << false;
    }
    void isMonthly()
    {
        QFETCH(QVariant, contractType);
        QFETCH(bool, isMonthly);
        HrEmployee employee;
        if (contractType.isValid())
            employee.contractType = contractType.toString();
        QCOMPARE(employee.isMonthly(), isMonthly);
    }

    void accessOf_data()
    {
        QTest::addColumn<int>("status"); // 0: a time-out, not an HTTP answer
        QTest::addColumn<QString>("code"); // empty: no code
        QTest::addColumn<int>("state");
        QTest::newRow("401") << 401 << QString() << int(HrAccessState::unauthenticated);
        QTest::newRow("403 no shop") << 403 << u"no_shop"_s << int(HrAccessState::noShop);
        QTest::newRow("403 other code") << 403 << u"forbidden"_s << int(HrAccessState::error);
        QTest::newRow("404 not found") << 404 << u"not_found"_s << int(HrAccessState::error);
        QTest::newRow("404 no module") << 404 << QString() << int(HrAccessState::notInstalled);
        QTest::newRow("405 no code") << 405 << QString() << int(HrAccessState::notInstalled);
        QTest::newRow("402") << 402 << QString() << int(HrAccessState::error);
        QTest::newRow("500") << 500 << QString() << int(HrAccessState::error);
        QTest::newRow("time-out") << 0 << QString() << int(HrAccessState::error);
    }
    void accessOf()
    {
        QFETCH(int, status);
        QFETCH(QString, code);
        QFETCH(int, state);
        std::exception_ptr error;
        try {
            if (status == 0)
                throw ApiTimeoutException(u"Délai dépassé"_s);
            throw ApiException(status, u"Refusé"_s, code.isEmpty() ? std::nullopt : std::optional(code));
        } catch (...) {
            error = std::current_exception();
        }
        QCOMPARE(int(HrAccess::of(error)), state);
    }

    void indexAndLookups()
    {
        const HrIndexData index = HrIndexData::fromJson(fixtureCase(u"index"_s));
        QCOMPARE(index.employees.size(), 2);
        QCOMPARE(index.stats.employees, 2);
        QCOMPARE(index.stats.payroll, 4900.5);
        QVERIFY(index.isBelgium);
        QVERIFY(!HrIndexData::fromJson(QJsonObject {}).isBelgium);

        const HrSalaryScale scale = HrSalaryScale::fromJson(fixtureCase(u"salary scale"_s));
        QVERIFY(scale.found);
        QCOMPARE(scale.seniority, 4);
        QCOMPARE(scale.monthlyAmount, 2070.48);
        QCOMPARE(scale.effectiveFrom->date(), QDate(2024, 1, 1));
        QCOMPARE(hrCardSideName(HrCardSide::front), u"front"_s);
        QCOMPARE(hrCardSideName(HrCardSide::back), u"back"_s);
    }

    // ---- prestations ----

    void monthDefaults_data()
    {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<qint64>("month");
        QTest::addColumn<qint64>("year");
        QTest::addColumn<qint64>("daysInMonth");
        QTest::newRow("from the clock, leap February") << QJsonObject {} << qint64(2) << qint64(2024) << qint64(29);
        QTest::newRow("February 2023") << QJsonObject { { u"month"_s, 2 }, { u"year"_s, u"2023"_s } } << qint64(2) << qint64(2023) << qint64(28);
        QTest::newRow("days given") << QJsonObject { { u"month"_s, 4 }, { u"days_in_month"_s, 31 } } << qint64(4) << qint64(2024) << qint64(31);
        QTest::newRow("month 13 carries over") << QJsonObject { { u"month"_s, 13 }, { u"year"_s, 2023 } } << qint64(13) << qint64(2023) << qint64(31);
        QTest::newRow("absurd year") << QJsonObject { { u"month"_s, 5 }, { u"year"_s, 9.2e18 } } << qint64(5) << qint64(9200000000000000000) << qint64(0);
        QTest::newRow("absurd month") << QJsonObject { { u"month"_s, -9.2e18 }, { u"year"_s, 2024 } } << qint64(-9200000000000000000) << qint64(2024)
                                      << qint64(0);
    }
    void monthDefaults()
    {
        QFETCH(QJsonObject, json);
        QFETCH(qint64, month);
        QFETCH(qint64, year);
        QFETCH(qint64, daysInMonth);
        const HrPrestationsMonth read = HrPrestationsMonth::fromJson(json, QDate(2024, 2, 10));
        QCOMPARE(read.month, month);
        QCOMPARE(read.year, year);
        QCOMPARE(read.daysInMonth, daysInMonth);
    }

    void parseDays_data()
    {
        const QJsonObject day { { u"code"_s, u"P"_s } };
        QTest::addColumn<QJsonValue>("days");
        QTest::addColumn<QList<qint64>>("keys");
        QTest::newRow("object by day") << QJsonValue(QJsonObject { { u"1"_s, day }, { u"15"_s, day }, { u"0"_s, day }, { u"x"_s, day }, { u"3"_s, u"PR"_s } })
                                       << QList<qint64> { 1, 15 };
        QTest::newRow("list with day numbers") << QJsonValue(QJsonArray { day, QJsonObject { { u"day"_s, u" 10 "_s } }, QJsonObject { { u"day"_s, 2.7 } } })
                                               << QList<qint64> { 1, 2, 10 };
        QTest::newRow("list skips non-objects") << QJsonValue(QJsonArray { day, 5, day }) << QList<qint64> { 1, 3 };
        QTest::newRow("unreadable day uses position") << QJsonValue(QJsonArray { QJsonObject { { u"day"_s, u"lundi"_s } }, QJsonObject { { u"day"_s, true } } })
                                                      << QList<qint64> { 1, 2 };
        QTest::newRow("later item replaces") << QJsonValue(
            QJsonArray { QJsonObject { { u"day"_s, 2 } }, QJsonObject { { u"day"_s, 2 }, { u"code"_s, u"CM"_s } } })
                                             << QList<qint64> { 2 };
        QTest::newRow("text") << QJsonValue(u"1,2,3"_s) << QList<qint64> {};
    }
    void parseDays()
    {
        QFETCH(QJsonValue, days);
        QFETCH(QList<qint64>, keys);
        const QMap<qint64, HrPrestationDay> read = HrPrestationsMonth::parseDays(days);
        QCOMPARE(read.keys(), keys);
        if (qstrcmp(QTest::currentDataTag(), "later item replaces") == 0)
            QCOMPARE(read.value(2).code, u"CM"_s);
    }

    void monthReadsTotalsAtTopLevel()
    {
        const HrPrestationsMonth month = HrPrestationsMonth::fromJson(fixtureCase(u"month"_s));
        QCOMPARE(month.summary.workedDays, 18); // the "summary" object of this answer is not read
        QCOMPARE(month.summary.workedHours, 136.8);
        QCOMPARE(month.days.value(1).hours, 7.6);
        QCOMPARE(month.days.value(4).status, u"sick"_s);
        QCOMPARE(month.days.value(4).hours, std::nullopt);

        const HrPrestationSaveResult saved
            = HrPrestationSaveResult::fromJson(QJsonObject { { u"status"_s, QJsonValue::Null }, { u"summary"_s, QJsonObject { { u"worked_hours"_s, 120 } } } });
        QCOMPARE(saved.status, std::nullopt);
        QCOMPARE(saved.summary.workedHours, 120.0);
    }

    void statusForCode_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QVariant>("status"); // invalid: none
        QTest::newRow("sick, blanks and case") << u" cm "_s << QVariant(u"sick"_s);
        QTest::newRow("recup") << u"RECUP"_s << QVariant(u"recovery"_s);
        QTest::newRow("worked") << u"pr"_s << QVariant(u"worked"_s);
        QTest::newRow("public holiday") << u"JF"_s << QVariant(u"public_holiday"_s);
        QTest::newRow("holiday") << u"ca"_s << QVariant(u"holiday"_s);
        QTest::newRow("absent") << u"AB"_s << QVariant(u"absent"_s);
        QTest::newRow("unknown") << u"XY"_s << QVariant(u"unpaid"_s);
        QTest::newRow("empty") << QString() << QVariant();
        QTest::newRow("blanks") << u"   "_s << QVariant();
    }
    void statusForCode()
    {
        QFETCH(QString, code);
        QFETCH(QVariant, status);
        const std::optional<QString> read = HrOptions::statusForCode(code);
        QCOMPARE(read.has_value(), status.isValid());
        if (read)
            QCOMPARE(*read, status.toString());
    }

    void prestationStatus()
    {
        QCOMPARE(HrOptions::prestationStatuses().size(), 7);
        const std::optional<HrPrestationStatus> holiday = HrOptions::prestationStatus(u"public_holiday"_s);
        QVERIFY(holiday);
        QCOMPARE(holiday->label, u"Férié"_s);
        QCOMPARE(holiday->color.rgba(), 0xFF8B5CF6u);
        QVERIFY(!HrOptions::prestationStatus(u"Sick"_s));
        QVERIFY(!HrOptions::prestationStatus(std::nullopt));
        // Every code maps to a status that has a label and a colour.
        for (const QString& code : { u"P"_s, u"M"_s, u"V"_s, u"F"_s, u"R"_s, u"A"_s, u"Z"_s })
            QVERIFY2(HrOptions::prestationStatus(HrOptions::statusForCode(code)), qPrintable(code));
    }

    // ---- identity card and files ----

    void sniffMime_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("mime");
        QTest::newRow("pdf") << QByteArray("%PDF-1.7\n") << u"application/pdf"_s;
        QTest::newRow("jpeg") << bytes({ 0xFF, 0xD8, 0xFF, 0xE0 }) << u"image/jpeg"_s;
        QTest::newRow("jpeg too short") << bytes({ 0xFF, 0xD8 }) << u"application/octet-stream"_s;
        QTest::newRow("png") << bytes({ 0x89, 'P', 'N', 'G', 0x0D, 0x0A }) << u"image/png"_s;
        QTest::newRow("webp") << QByteArray("RIFF\x24\x00\x00\x00WEBPVP8 ", 16) << u"image/webp"_s;
        QTest::newRow("wave") << QByteArray("RIFF\x24\x00\x00\x00WAVEfmt ", 16) << u"application/octet-stream"_s;
        QTest::newRow("riff cut short") << QByteArray("RIFF\x24\x00\x00\x00WEB", 11) << u"application/octet-stream"_s;
        QTest::newRow("empty") << QByteArray() << u"application/octet-stream"_s;
    }
    void sniffMime()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, mime);
        QCOMPARE(HrFile::sniffMime(content), mime);
    }

    void fileFromByteValues()
    {
        const HrFile file(QList<quint8> { 0x25, 0x50, 0x44, 0x46, 0xFF }, u"fiche.pdf"_s, u"application/pdf"_s);
        QCOMPARE(file.bytes, QByteArray("%PDF\xFF"));
        QCOMPARE(file.fileName, u"fiche.pdf"_s);
    }

    void eidPairCode_data()
    {
        QTest::addColumn<QJsonValue>("code");
        QTest::addColumn<QString>("text");
        QTest::newRow("four-digit number") << QJsonValue(4821) << u"004821"_s;
        QTest::newRow("four-digit text") << QJsonValue(u"4821"_s) << u"4821"_s;
        QTest::newRow("real number") << QJsonValue(4821.9) << u"004821"_s;
        QTest::newRow("seven digits") << QJsonValue(1234567) << u"1234567"_s;
        QTest::newRow("beyond 64 bits") << QJsonValue(1e20) << u"100000000000000000000"_s;
        QTest::newRow("absent") << QJsonValue(QJsonValue::Undefined) << QString();
    }
    void eidPairCode()
    {
        QFETCH(QJsonValue, code);
        QFETCH(QString, text);
        QJsonObject json;
        if (!code.isUndefined())
            json.insert(u"code"_s, code);
        const HrEidPair pair = HrEidPair::fromJson(json);
        QCOMPARE(pair.code, text);
        QVERIFY(pair.ok);
    }

    void eidResult_data()
    {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<bool>("ready");
        QTest::addColumn<bool>("hasFields");
        QTest::newRow("fields null") << QJsonObject { { u"ready"_s, u"1"_s }, { u"fields"_s, QJsonValue::Null } } << true << false;
        QTest::newRow("fields list") << QJsonObject { { u"fields"_s, QJsonArray { u"Lucas"_s } } } << false << false;
        QTest::newRow("fields object") << QJsonObject { { u"ready"_s, true }, { u"fields"_s, QJsonObject {} } } << true << true;
    }
    void eidResult()
    {
        QFETCH(QJsonObject, json);
        QFETCH(bool, ready);
        QFETCH(bool, hasFields);
        const HrEidResult result = HrEidResult::fromJson(json);
        QCOMPARE(result.ready, ready);
        QCOMPARE(result.fields.has_value(), hasFields);
    }

    void cardFieldsAreTrimmed()
    {
        const HrCardFields fields = HrCardFields::fromJson(fixtureCase(u"card"_s));
        QCOMPARE(fields.firstName, u"Lucas"_s);
        QCOMPARE(fields.city, std::nullopt);
        QCOMPARE(fields.birthDate->date(), QDate(1990, 2, 1));
        QCOMPARE(fields.validUntil->date(), QDate(2031, 2, 1));
        QVERIFY(!fields.isEmpty());

        const HrIdCardDetection detection = HrIdCardDetection::fromJson(QJsonObject {});
        QVERIFY(detection.ok);
        QVERIFY(detection.fields.isEmpty());
        QVERIFY(!HrIdCardUpload::fromJson(QJsonObject { { u"ok"_s, 0 } }).ok);
    }

    void logEntries()
    {
        const HrEmployeeLogs logs = HrEmployeeLogs::fromJson(fixtureCase(u"logs"_s));
        QVERIFY(logs.locked);
        QCOMPARE(logs.logs.size(), 4);
        QCOMPARE(logs.logs.at(0).label, u"Déverrouillage des données carte"_s);
        QCOMPARE(logs.logs.at(0).by, u"Marc Dubois"_s);
        QCOMPARE(logs.logs.at(1).label, u"export"_s);
        QCOMPARE(logs.logs.at(2).label, u"Adresse modifiée"_s);
        QCOMPARE(logs.logs.at(2).changes, QStringList { u"city: Gent → Antwerpen"_s });
        QCOMPARE(logs.logs.at(3).label, u"Création"_s);
        QCOMPARE(logs.logs.at(3).changes, (QStringList { u"first_name"_s, u"last_name"_s }));
    }

    void hostileValuesNeverThrow()
    {
        feedHostile(fixtureCase(u"employee"_s), [](const QJsonObject& json) {
            const HrEmployee employee = HrEmployee::fromJson(json);
            (void)employee.fullName();
            (void)employee.isMonthly();
            (void)HrEmployee::fromJson(employee.toPayload());
        });
        feedHostile(fixtureCase(u"index"_s), [](const QJsonObject& json) { (void)HrIndexData::fromJson(json); });
        feedHostile(fixtureCase(u"salary scale"_s), [](const QJsonObject& json) {
            (void)HrSalaryScale::fromJson(json);
            (void)HrBankDetection::fromJson(json);
            (void)HrJointCommittee::fromJson(json);
            (void)HrUserHit::fromJson(json);
            (void)HrPosition::fromJson(json);
        });
        feedHostile(fixtureCase(u"month"_s), [](const QJsonObject& json) {
            const HrPrestationsMonth month = HrPrestationsMonth::fromJson(json, QDate(2024, 2, 10));
            for (const HrPrestationDay& day : month.days)
                (void)HrOptions::prestationStatus(day.status);
            (void)HrPrestationSaveResult::fromJson(json);
        });
        feedHostile(fixtureCase(u"card"_s), [](const QJsonObject& json) {
            (void)HrCardFields::fromJson(json).isEmpty();
            (void)HrEidPair::fromJson(json);
            (void)HrEidResult::fromJson(QJsonObject { { u"fields"_s, json } });
        });
        feedHostile(QJsonObject { { u"ok"_s, true }, { u"code"_s, 4821 } }, [](const QJsonObject& json) { (void)HrEidPair::fromJson(json); });
        feedHostile(fixtureCase(u"logs"_s), [](const QJsonObject& json) { (void)HrEmployeeLogs::fromJson(json); });
    }
};

} // namespace tst_hr_records_cases
using tst_hr_records_cases::TstHrRecords;

ORVANTIS_TEST_MAIN_CORE(TstHrRecords)
#include "tst_hr_records.moc"
