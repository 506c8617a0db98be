// Reading the account, reference, payment and document set-up records: each fixture case reads an
// input object and compares the keys it names with the record's written form (and, under keys that
// start with "=", with computed values); every record also survives bad values of every kind.

#include "data/models/auth_result.h"
#include "data/models/country.h"
#include "data/models/document_edit_data.h"
#include "data/models/document_line_attribute.h"
#include "data/models/document_reminder.h"
#include "data/models/document_settings.h"
#include "data/models/document_template.h"
#include "data/models/document_type.h"
#include "data/models/enterprise_counter.h"
#include "data/models/fiduciary.h"
#include "data/models/income_category.h"
#include "data/models/json_helpers.h"
#include "data/models/language.h"
#include "data/models/legal_acceptance.h"
#include "data/models/legal_form.h"
#include "data/models/payment_provider.h"
#include "data/models/purchase_category.h"
#include "data/models/shop.h"
#include "data/models/shop_category.h"
#include "data/models/shop_options.h"
#include "data/models/transaction.h"
#include "data/models/transactions_meta.h"
#include "data/models/trashed_document.h"
#include "data/models/two_factor_challenge.h"
#include "data/models/unpaid_document.h"
#include "data/models/user.h"
#include "data/models/user_profile.h"
#include "data/models/vat_exemption_article.h"
#include "data/models/vat_reason.h"

#include "test_env.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMap>
#include <QRandomGenerator>
#include <QSet>
#include <QTest>

#include <functional>

using namespace Qt::StringLiterals;

// The file's cases, apart from those of the files built in the same batch.
namespace tst_reference_records_cases {

namespace {

/** How one record type is read in these tests: its written form with the computed values, and whether that form reads back the same. */
struct RecordKind {
    // Both readers are std::function members so that record types with unrelated classes fit in
    // one table. A default-constructed RecordKind holds empty functions, and calling one of those
    // throws, so look a name up with contains before using what value returns.
    std::function<QJsonObject(const QJsonObject&)> read;
    std::function<bool(const QJsonObject&)> readsBack;
};

using Extras = std::function<void(QJsonObject&)>;

// T needs a static fromJson and a toJson. Passing false for checkReadBack makes readsBack answer
// true without reading anything, for a record whose written form is not expected to come back the
// same.
template <class T> RecordKind kind(std::function<void(const T&, QJsonObject&)> extras = {}, bool checkReadBack = true)
{
    RecordKind out;
    // The extras are captured by copy because the returned RecordKind outlives this call. They run
    // after toJson and add their keys to the finished form, so an extra can also look at what the
    // record wrote.
    out.read = [extras](const QJsonObject& input) {
        const T record = T::fromJson(input);
        QJsonObject written = record.toJson();
        if (extras)
            extras(record, written);
        return written;
    };
    out.readsBack = [checkReadBack](const QJsonObject& input) {
        if (!checkReadBack)
            return true;
        const QJsonObject written = T::fromJson(input).toJson();
        // The comparison is between two written forms, not with the input. Keys that the record
        // drops, or values it normalises on the first read, are therefore no failure; only a loss
        // between the first and the second writing is.
        return T::fromJson(written).toJson() == written;
    };
    return out;
}

template <class T> void putRaw(const T& record, QJsonObject& out)
{
    // The leading "=" keeps this key apart from the record's own keys: fixtures can compare it,
    // while keysOf leaves it out when it gathers the keys to feed back in.
    out.insert(u"=raw"_s, record.raw);
}

template <class List> QJsonArray idsOf(const List& records)
{
    // Ids stay in the order of the list, and sameJson compares arrays by position, so a fixture
    // also pins the order of the records.
    QJsonArray ids;
    for (const auto& record : records)
        ids.append(record.id);
    return ids;
}

QJsonValue dateOrNull(const std::optional<QDateTime>& value)
{
    // A missing date becomes an explicit null, so the key is still present in the result and a
    // fixture can expect null for it.
    return value ? QJsonValue(apiDate(*value)) : QJsonValue(QJsonValue::Null);
}

const QMap<QString, RecordKind>& kinds()
{
    // Built once, on the first call, and then shared. The names must match the "record" text of
    // the fixture cases, and each entry also gets a row in badValuesNeverBreakAReader, so a record
    // type added here is covered there without further work.
    static const QMap<QString, RecordKind> table {
        { u"Shop"_s, kind<Shop>(putRaw<Shop>) },
        { u"User"_s, kind<User>([](const User& user, QJsonObject& out) {
             out.insert(u"=displayName"_s, user.displayName());
             out.insert(u"=shopIds"_s, idsOf(user.shops));
         }) },
        { u"UserProfile"_s, kind<UserProfile>([](const UserProfile& profile, QJsonObject& out) {
             out.insert(u"=userShopIds"_s, idsOf(profile.user.shops));
             out.insert(u"=userId"_s, profile.user.id);
         }) },
        { u"AuthResult"_s, kind<AuthResult>([](const AuthResult& result, QJsonObject& out) {
             // Null stands for an answer without a user, which keeps it distinct from a user whose
             // id fell back to 0.
             out.insert(u"=userId"_s, result.user ? QJsonValue(result.user->id) : QJsonValue(QJsonValue::Null));
         }) },
        { u"TwoFactorChallenge"_s, kind<TwoFactorChallenge>() },
        { u"LegalAcceptance"_s, kind<LegalAcceptance>() },
        { u"Country"_s, kind<Country>(putRaw<Country>) },
        { u"Language"_s, kind<Language>() },
        { u"LegalForm"_s, kind<LegalForm>(putRaw<LegalForm>) },
        { u"ShopCategory"_s, kind<ShopCategory>([](const ShopCategory& category, QJsonObject& out) {
             out.insert(u"=childIds"_s, idsOf(category.children));
             // The walk follows the first child at each level and stops at a category without
             // children. For a root with children A and C, where A holds B, it ends at B; a root
             // without children gives its own name. This shows that nesting deeper than one level
             // is read.
             const ShopCategory* deepest = &category;
             while (!deepest->children.isEmpty())
                 deepest = &deepest->children.first();
             out.insert(u"=deepest"_s, deepest->name);
         }) },
        { u"EnterpriseCounter"_s, kind<EnterpriseCounter>() },
        { u"PurchaseCategory"_s, kind<PurchaseCategory>([](const PurchaseCategory& category, QJsonObject& out) {
             out.insert(u"=childIds"_s, idsOf(category.children));
             out.insert(u"=raw"_s, category.raw);
         }) },
        { u"IncomeCategory"_s, kind<IncomeCategory>() },
        { u"VatReason"_s, kind<VatReason>() },
        { u"VatExemptionArticle"_s, kind<VatExemptionArticle>() },
        { u"NamedOption"_s, kind<NamedOption>() },
        { u"ShopOptions"_s, kind<ShopOptions>([](const ShopOptions& options, QJsonObject& out) {
             out.insert(u"=countryIds"_s, idsOf(options.countries));
             QJsonArray codes;
             // One entry is appended per devise, with or without a code, so that positions in the
             // array match positions in the list.
             for (const NamedOption& devise : options.devises)
                 codes.append(RecordJson::orNull(devise.code));
             out.insert(u"=deviseCodes"_s, codes);
         }) },
        { u"FiduciarySearchResult"_s, kind<FiduciarySearchResult>() },
        { u"LinkedFiduciary"_s, kind<LinkedFiduciary>() },
        { u"Transaction"_s, kind<Transaction>([](const Transaction& transaction, QJsonObject& out) {
             out.insert(u"=signedAmount"_s, transaction.signedAmount());
             out.insert(u"=raw"_s, transaction.raw);
         }) },
        { u"PaymentType"_s, kind<PaymentType>() },
        { u"Tax"_s, kind<Tax>() },
        { u"TransactionsMeta"_s, kind<TransactionsMeta>() },
        { u"PaymentProviderStatus"_s,
            RecordKind {
                [](const QJsonObject& input) { return PaymentProviderStatus::fromJson(input, u"mollie"_s).toJson(); },
                [](const QJsonObject& input) {
                    // This record's fromJson takes the provider's name as a second argument, which
                    // the kind template cannot pass, hence the hand-written entry. Both reads must
                    // be given the same name or the two forms could differ for that reason alone.
                    const QJsonObject written = PaymentProviderStatus::fromJson(input, u"mollie"_s).toJson();
                    return PaymentProviderStatus::fromJson(written, u"mollie"_s).toJson() == written;
                },
            } },
        { u"ProviderTransaction"_s, kind<ProviderTransaction>() },
        { u"DocumentType"_s,
            kind<DocumentType>([](const DocumentType& type, QJsonObject& out) { out.insert(u"=expectsSupplier"_s, type.expectsSupplier()); }) },
        // The lines' written form belongs to the document line record; only the counts are compared here.
        { u"DocumentEditData"_s,
            kind<DocumentEditData>(
                [](const DocumentEditData& data, QJsonObject& out) {
                    out.insert(u"=id"_s, data.id());
                    out.insert(u"=date"_s, dateOrNull(data.date()));
                    out.insert(u"=dueDate"_s, dateOrNull(data.dueDate()));
                    out.insert(u"=customerId"_s, RecordJson::orNull(data.customerId()));
                    out.insert(u"=supplierId"_s, RecordJson::orNull(data.supplierId()));
                    out.insert(u"=lineCount"_s, data.lines.size());
                    // The rates follow the order of the taxes, so an expected list must name them
                    // in that order.
                    QJsonArray rates;
                    for (const Tax& tax : data.taxes)
                        rates.append(tax.rate);
                    out.insert(u"=taxRates"_s, rates);
                },
                false) },
        { u"TrashedDocument"_s, kind<TrashedDocument>() },
        { u"UnpaidDocument"_s, kind<UnpaidDocument>([](const UnpaidDocument& row, QJsonObject& out) {
             out.insert(u"=isSupplier"_s, row.isSupplier);
             // This looks at the keys already written to out, not at the row: it shows which
             // family of names, customer or supplier, the written form uses for this row.
             out.insert(u"=hasCustomerKeys"_s, out.contains(u"customer_name"_s) || out.contains(u"customer_logo"_s));
             out.insert(u"=hasSupplierKeys"_s, out.contains(u"supplier_name"_s) || out.contains(u"supplier_logo"_s));
         }) },
        { u"DocumentReminderData"_s, kind<DocumentReminderData>() },
        { u"ReminderTemplate"_s, kind<ReminderTemplate>() },
        { u"DocumentSettingsBundle"_s, kind<DocumentSettingsBundle>([](const DocumentSettingsBundle& bundle, QJsonObject& out) {
             out.insert(u"=settingIds"_s, idsOf(bundle.settings));
             out.insert(u"=reminderRaw"_s, bundle.reminder.raw);
         }) },
        { u"DocumentSetting"_s, kind<DocumentSetting>(putRaw<DocumentSetting>) },
        { u"DocumentTemplate"_s, kind<DocumentTemplate>() },
        { u"DocumentLineAttribute"_s, kind<DocumentLineAttribute>() },
    };
    return table;
}

// These files feed fixtureCases, writtenFormsReadBack and keysOf alike. A new fixture file has to
// be listed here, otherwise its cases are never run.
const QStringList fixtureFiles { u"account_records.json"_s, u"reference_records.json"_s, u"transaction_records.json"_s, u"document_setup_records.json"_s };

QJsonArray loadCases(const QString& file)
{
    QFile in(testDataDir() + u"/reference/"_s + file);
    // A fixture that cannot be opened or parsed ends the whole run. Returning an empty array
    // instead would drop its cases and let the tests pass without them.
    if (!in.open(QIODevice::ReadOnly))
        qFatal("cannot read fixture %s", qPrintable(file));
    QJsonParseError error {};
    const QJsonDocument document = QJsonDocument::fromJson(in.readAll(), &error);
    if (error.error != QJsonParseError::NoError)
        qFatal("fixture %s: %s", qPrintable(file), qPrintable(error.errorString()));
    // A document without a "cases" array yields an empty array, so the file then adds no rows.
    return document.object().value(u"cases"_s).toArray();
}

/** Equal JSON values, numbers compared by value whether they are held as integers or reals. */
bool sameJson(const QJsonValue& a, const QJsonValue& b)
{
    // Both sides are compared as doubles, so 3 and 3.0 are equal. Integers above 2^53 lose their
    // last digits this way: 9007199254740993 and 9007199254740992 count as the same.
    if (a.isDouble() && b.isDouble())
        return a.toDouble() == b.toDouble();
    if (a.isArray() && b.isArray()) {
        const QJsonArray x = a.toArray(), y = b.toArray();
        if (x.size() != y.size())
            return false;
        for (qsizetype i = 0; i < x.size(); ++i) {
            if (!sameJson(x.at(i), y.at(i)))
                return false;
        }
        return true;
    }
    if (a.isObject() && b.isObject()) {
        const QJsonObject x = a.toObject(), y = b.toObject();
        // QJsonObject returns its keys sorted, so the order in which they were inserted plays no
        // part. Once the key lists are equal, looking up a key of x in y cannot miss.
        if (x.keys() != y.keys())
            return false;
        for (auto it = x.begin(); it != x.end(); ++it) {
            if (!sameJson(it.value(), y.value(it.key())))
                return false;
        }
        return true;
    }
    return a == b;
}

QByteArray text(const QJsonValue& value)
{
    if (value.isUndefined())
        return "(absent)";
    // QJsonDocument holds only an array or an object, so a plain value is wrapped in an array and
    // the brackets are cut off again: 5 is written as "[5]" and comes out as "5".
    return QJsonDocument(QJsonArray { value }).toJson(QJsonDocument::Compact).chopped(1).mid(1);
}

/** Values of every wrong kind: null, booleans, texts, huge and tiny numbers, lists and objects. */
QJsonArray badValues()
{
    // The reals are chosen around limits: 9.3e18 lies just above the largest 64-bit integer,
    // 9223372036854775807, and 1.5e-320 is below the smallest normal double. Some texts look like
    // numbers or dates but are out of range, and the last objects put wrong kinds under keys that
    // a reader may unwrap.
    return QJsonArray {
        QJsonValue::Null,
        true,
        false,
        u""_s,
        u"x"_s,
        u"  "_s,
        u"99999999999999999999999"_s,
        u"-1e400"_s,
        u"0x7fffffffffffffff"_s,
        u"2025-13-45T99:99:99Z"_s,
        1e300,
        -1e300,
        9.3e18,
        -9.3e18,
        1.5e-320,
        -0.5,
        QJsonArray {},
        QJsonArray { 1, u"a"_s, QJsonObject {}, QJsonValue::Null },
        QJsonObject {},
        QJsonObject { { u"data"_s, u"x"_s } },
        QJsonObject { { u"value"_s, QJsonObject {} }, { u"id"_s, QJsonArray {} } },
    };
}

/** The keys a record kind reads: those its empty record writes, and those its fixture inputs use. */
QStringList keysOf(const QString& record)
{
    QSet<QString> keys;
    // Reading an empty object makes the record write its defaults, which reveals its key names
    // without a second list to maintain here. Keys it leaves out when empty are picked up from the
    // fixture inputs below.
    const QJsonObject empty = kinds().value(record).read(QJsonObject {});
    for (auto it = empty.begin(); it != empty.end(); ++it) {
        if (!it.key().startsWith(u'='))
            keys.insert(it.key());
    }
    for (const QString& file : fixtureFiles) {
        for (const QJsonValue& value : loadCases(file)) {
            const QJsonObject testCase = value.toObject();
            if (testCase.value(u"record"_s).toString() != record)
                continue;
            const QJsonObject input = testCase.value(u"input"_s).toObject();
            for (auto it = input.begin(); it != input.end(); ++it)
                keys.insert(it.key());
        }
    }
    // Added for each kind, so that a bad value under "data" is tried even where no fixture has
    // that key.
    keys.insert(u"data"_s);
    QStringList out = keys.values();
    // The order of a QSet can change from one run to the next. Sorting fixes which key gets which
    // random draw in badValuesNeverBreakAReader, so its fixed seed gives the same inputs again.
    out.sort();
    return out;
}

} // namespace

/** The records of the account, the shop, the reference lists, payments and the document set-up, read leniently. */
class TstReferenceRecords : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void fixtureCases_data()
    {
        QTest::addColumn<QString>("record");
        QTest::addColumn<QJsonObject>("input");
        QTest::addColumn<QJsonObject>("expect");
        for (const QString& file : fixtureFiles) {
            for (const QJsonValue& value : loadCases(file)) {
                const QJsonObject testCase = value.toObject();
                const QString record = testCase.value(u"record"_s).toString();
                // The row label is the record's name and the case's name, which is what to pass on
                // the command line to run a single case.
                QTest::addRow("%s: %s", qPrintable(record), qPrintable(testCase.value(u"name"_s).toString()))
                    << record << testCase.value(u"input"_s).toObject() << testCase.value(u"expect"_s).toObject();
            }
        }
    }
    void fixtureCases()
    {
        QFETCH(QString, record);
        QFETCH(QJsonObject, input);
        QFETCH(QJsonObject, expect);
        // Checked before value is called, because an unknown name would give a RecordKind with
        // empty functions, and calling read on it would throw instead of naming the record.
        QVERIFY2(kinds().contains(record), qPrintable(u"no reader for "_s + record));
        const QJsonObject actual = kinds().value(record).read(input);
        // Only keys that the fixture names are compared. Further keys in the written form are
        // ignored, so a case can stay limited to what it is about.
        for (auto it = expect.begin(); it != expect.end(); ++it) {
            // Presence is checked apart from the value, so that a key the record did not write is
            // reported as such and not as a wrong value.
            QVERIFY2(actual.contains(it.key()), qPrintable(u"the written form has no "_s + it.key()));
            const QJsonValue got = actual.value(it.key());
            QVERIFY2(sameJson(got, it.value()),
                qPrintable(u"%1: got %2, expected %3"_s.arg(it.key(), QString::fromUtf8(text(got)), QString::fromUtf8(text(it.value())))));
        }
    }

    // What a record writes, it reads back to the same record (the document editor's answer aside:
    // its lines' written form is the document line record's own business).
    void writtenFormsReadBack_data()
    {
        QTest::addColumn<QString>("record");
        QTest::addColumn<QJsonObject>("input");
        for (const QString& file : fixtureFiles) {
            for (const QJsonValue& value : loadCases(file)) {
                const QJsonObject testCase = value.toObject();
                // A case without "readBack" counts as true, so leaving a case out takes an
                // explicit false in the fixture.
                if (!testCase.value(u"readBack"_s).toBool(true))
                    continue; // the case says why its written form is not faithful
                const QString record = testCase.value(u"record"_s).toString();
                QTest::addRow("%s: %s", qPrintable(record), qPrintable(testCase.value(u"name"_s).toString()))
                    << record << testCase.value(u"input"_s).toObject();
            }
        }
    }
    void writtenFormsReadBack()
    {
        QFETCH(QString, record);
        QFETCH(QJsonObject, input);
        QVERIFY(kinds().value(record).readsBack(input));
    }

    // Every key of a record given the same bad value, then keys given a mixture of them: no reader fails or crashes.
    void badValuesNeverBreakAReader_data()
    {
        QTest::addColumn<QString>("record");
        // The rows come from the table and not from the fixtures, so a kind without a single
        // fixture case is exercised too.
        for (auto it = kinds().begin(); it != kinds().end(); ++it)
            QTest::newRow(qPrintable(it.key())) << it.key();
    }
    void badValuesNeverBreakAReader()
    {
        QFETCH(QString, record);
        // QMap::value returns a copy; binding it to a const reference keeps that copy alive until
        // the end of the function.
        const RecordKind& reader = kinds().value(record);
        const QStringList keys = keysOf(record);
        const QJsonArray bad = badValues();
        for (const QJsonValue& value : bad) {
            QJsonObject input;
            for (const QString& key : keys)
                input.insert(key, value);
            const QJsonObject written = reader.read(input);
            // Even when no value is usable the record must write its keys; an empty object would
            // mean that the reader gave up.
            QVERIFY(!written.isEmpty());
            QVERIFY(!QJsonDocument(written).toJson().isEmpty());
        }
        // The seed is fixed, so a failure in one of the 40 rounds shows up again on the next run.
        // bounded gives 0 to 20 for the 21 bad values, which keeps at within the array.
        QRandomGenerator random(20250314);
        for (int round = 0; round < 40; ++round) {
            QJsonObject input;
            for (const QString& key : keys)
                input.insert(key, bad.at(random.bounded(int(bad.size()))));
            QVERIFY(!reader.read(input).isEmpty());
        }
    }

    // The readers' integer fields never take an out-of-range real's undefined conversion.
    void hugeNumbersGiveTheDefaults()
    {
        // None of these fits a 64-bit integer: 9.3e18 exceeds 9223372036854775807 by a little, the
        // other two by far. C++ leaves such a conversion undefined, so the readers have to check
        // the range first.
        const QJsonObject huge { { u"id"_s, 1e300 }, { u"country_id"_s, -1e300 }, { u"peppol_pending_count"_s, 9.3e18 } };
        const Shop shop = Shop::fromJson(huge);
        QCOMPARE(shop.id, 0);
        // An optional field falls back to no value, where the plain integers fall back to 0.
        QCOMPARE(shop.countryId, std::nullopt);
        QCOMPARE(shop.peppolPendingCount, 0);
    }
};

} // namespace tst_reference_records_cases
using tst_reference_records_cases::TstReferenceRecords;

// The class lives in the file's own namespace, and the using line above lets the macro take its
// plain name. The .moc include has to stay after the class, since Q_OBJECT is used in a source
// file and not in a header.
ORVANTIS_TEST_MAIN_CORE(TstReferenceRecords)
#include "tst_reference_records.moc"
