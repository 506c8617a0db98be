/*
 * Checks how VatDeclaration and VatDeclarationsFeed are parsed from JSON, merged and written back.
 * Most cases parse feed.json anew through readFixture and period, so they share no state, but
 * their expected figures are tied to that fixture. The other cases build small objects in place to
 * isolate one rule. The last case repeats parsing, merging and writing on the inputs produced by
 * feedHostile and looks at no result.
 */
#include "data/models/vat_declaration.h"

#include "json_fuzz.h"
#include "test_env.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

using namespace Qt::StringLiterals;

// The file's cases, apart from those of the files built in the same batch.
namespace tst_vat_declaration_records_cases {

namespace {

// A fixture that cannot be opened ends the whole run through qFatal, since an empty object would
// let later comparisons fail for a misleading reason. Content that is not a JSON object still
// comes back as an empty object.
QJsonObject readFixture(const QString& name)
{
    QFile file(testDataDir() + u"/vat_declarations/"_s + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read fixture %s", qPrintable(name));
    return QJsonDocument::fromJson(file.readAll()).object();
}

// The index counts entries of the raw array, before the feed parser drops the bad ones: index 2 is
// valid here although the parsed feed holds two periods. An index past the end gives an empty
// object.
QJsonObject period(int index)
{
    return readFixture(u"feed.json"_s).value(u"periods"_s).toArray().at(index).toObject();
}

}

/** Reading of VAT periods in their list and detail forms, their merge and the VAT page's feed. */
class TstVatDeclarationRecords : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void listFormTakesIdentityOutsideAndFiguresInside()
    {
        const VatDeclaration vat = VatDeclaration::fromJson(period(0));
        QCOMPARE(vat.id, 12);
        QCOMPARE(vat.slug, u"2026-t1"_s);
        QCOMPARE(vat.label, u"1er trimestre 2026"_s);
        QCOMPARE(vat.token, u"vd_8f3a21"_s);
        QCOMPARE(vat.startDate, QDateTime(QDate(2026, 1, 1), QTime(0, 0)));
        QCOMPARE(vat.vatDeductible, 882.4);
        // The declaration's status wins over the period's.
        QCOMPARE(vat.status, u"submitted"_s);
        QVERIFY(vat.submitted);
        QCOMPARE(vat.remainingAmount, 1232.2); // from "remaining"
        QCOMPARE(vat.advancePayments.size(), 1);
        QCOMPARE(vat.advancePayments.at(0).amount, 500.0); // from "amount_paid"
        // raw keeps the entry whole, so keys the record has no field for stay readable through it.
        QCOMPARE(vat.raw, period(0));
    }

    void nestedPeriodAndAlternateKeys()
    {
        const VatDeclaration vat = VatDeclaration::fromJson(period(2));
        QCOMPARE(vat.slug, u"2025-t4"_s);
        // The nested period's label comes before the outer "name".
        QCOMPARE(vat.label, u"T4 2025"_s);
        QCOMPARE(vat.endDate, QDateTime(QDate(2025, 12, 31), QTime(0, 0)));
        QCOMPARE(vat.deadlineDate, QDateTime(QDate(2026, 1, 20), QTime(0, 0))); // from "deadline"

        // QJsonObject::value returns a copy, so the inner object is changed first and then put
        // back level by level. Without either insert the label would still be there and the result
        // would stay "T4 2025" instead of falling back to the outer "name".
        QJsonObject withoutLabel = period(2);
        QJsonObject declaration = withoutLabel.value(u"declaration"_s).toObject();
        QJsonObject nested = declaration.value(u"period"_s).toObject();
        nested.remove(u"label"_s);
        declaration.insert(u"period"_s, nested);
        withoutLabel.insert(u"declaration"_s, declaration);
        QCOMPARE(VatDeclaration::fromJson(withoutLabel).label, u"4e trimestre 2025"_s);
    }

    void detailFormHasNoIdAndReadsTheTop()
    {
        // The id of 99 is there to be ignored: a detail object gives a record without id. The net
        // amount is a string with a decimal comma, and "7,5" has to come out as 7.5.
        const QJsonObject detail { { u"id"_s, 99 }, { u"token"_s, u"vd_8f3a21"_s }, { u"vat_collected"_s, 10 }, { u"net_amount"_s, u"7,5"_s },
            { u"status"_s, u"paid"_s } };
        const VatDeclaration vat = VatDeclaration::fromJson(detail);
        QVERIFY(!vat.id);
        QCOMPARE(vat.token, u"vd_8f3a21"_s);
        QCOMPARE(vat.vatCollected, 10.0);
        QCOMPARE(vat.netAmount, 7.5);
        QCOMPARE(vat.status, u"paid"_s);
    }

    void withDetailMergesByField()
    {
        VatDeclaration list = VatDeclaration::fromJson(period(0));
        // Emptied so that the merged label can come from the detail alone.
        list.label.clear();
        VatDeclaration detail;
        detail.label = u"T1 2026"_s;
        detail.vatCollected = 3000;
        detail.notes = u"corrigé"_s;
        detail.advanceTotal = 999; // the list's advance figures stay
        detail.daysUntilDeadline = 3;
        // A date unlike the list's, to show that the merge keeps the list's start date.
        detail.startDate = QDateTime(QDate(2020, 1, 1), QTime(0, 0));
        const VatDeclaration merged = list.withDetail(detail);
        QCOMPARE(merged.label, u"T1 2026"_s);
        QCOMPARE(merged.vatCollected, 3000.0);
        QCOMPARE(merged.notes, u"corrigé"_s);
        QCOMPARE(merged.advanceTotal, 500.0);
        QCOMPARE(merged.daysUntilDeadline, 3);
        QCOMPARE(merged.startDate, list.startDate);
        // A null status of the detail keeps the list's; its null paidAt replaces the list's.
        QCOMPARE(merged.status, u"submitted"_s);
        QCOMPARE(merged.submittedAt, list.submittedAt);
        QCOMPARE(merged.token, list.token);
        QCOMPARE(merged.advancePayments.size(), 1);
    }

    void sentToFiduciary_data()
    {
        // The column holds a QJsonValue and not a string so that the null row can take the same
        // path as the others.
        QTest::addColumn<QJsonValue>("status");
        QTest::addColumn<bool>("expected");
        QTest::newRow("submitted") << QJsonValue(u"submitted"_s) << false;
        QTest::newRow("paid") << QJsonValue(u"paid"_s) << false;
        QTest::newRow("null") << QJsonValue(QJsonValue::Null) << false;
        QTest::newRow("sent") << QJsonValue(u"sent_to_fiduciary"_s) << true;
        QTest::newRow("validated") << QJsonValue(u"fiduciary_validated"_s) << true;
    }
    void sentToFiduciary()
    {
        QFETCH(QJsonValue, status);
        QFETCH(bool, expected);
        QCOMPARE(VatDeclaration::fromJson(QJsonObject { { u"status"_s, status } }).isSentToFiduciary(), expected);
    }

    void writtenListFormReadsBack()
    {
        // The two entries cover both input shapes, the plain list form and the one with a nested
        // period, which must end in the same written form.
        for (int index : { 0, 2 }) {
            const VatDeclaration vat = VatDeclaration::fromJson(period(index));
            const QJsonObject written = vat.toJson();
            QCOMPARE(written.value(u"start_date"_s).toString(), index == 0 ? u"2026-01-01"_s : u"2025-10-01"_s);
            VatDeclaration again = VatDeclaration::fromJson(written);
            // The written object does not bring submittedAt back, and raw follows the object that
            // was parsed. Both are restored from the first record so that the comparison of the
            // two outputs rests on the remaining fields.
            QVERIFY(!again.submittedAt);
            again.submittedAt = vat.submittedAt;
            again.raw = vat.raw;
            QCOMPARE(again.toJson(), written);
            QCOMPARE(again.id, vat.id);
            QCOMPARE(again.paidAt, vat.paidAt);
        }
    }

    void feedReadsBlocksAndSkipsBadPeriods()
    {
        const VatDeclarationsFeed feed = VatDeclarationsFeed::fromJson(readFixture(u"feed.json"_s));
        QCOMPARE(feed.periods.size(), 2);
        QCOMPARE(feed.pendingCount, 1);
        QCOMPARE(feed.regle, 500.0);
        QCOMPARE(feed.solde, 1232.2);
        QCOMPARE(feed.iban, u"BE39 6792 0022 9319"_s);
        QCOMPARE(feed.paymentTypes.size(), 1);
        // Two written forms are compared, not two feeds, so anything toJson leaves out goes
        // unnoticed here.
        const VatDeclarationsFeed again = VatDeclarationsFeed::fromJson(feed.toJson());
        QCOMPARE(again.toJson(), feed.toJson());

        // An empty answer is valid input: lists come out empty, sums zero and the optional fields
        // without a value.
        const VatDeclarationsFeed empty = VatDeclarationsFeed::fromJson({});
        QVERIFY(empty.periods.isEmpty() && empty.paymentTypes.isEmpty());
        QCOMPARE(empty.totalToPay, 0.0);
        QCOMPARE(empty.du, 0.0);
        QVERIFY(!empty.accountName && !empty.iban && !empty.bic && !empty.nextDeadline);
    }

    void hostileValuesNeverThrow()
    {
        // Passing means that the calls returned. The output of toJson is parsed as well, because a
        // value accepted on reading could still break the way back.
        feedHostile(readFixture(u"feed.json"_s), [](const QJsonObject& json) {
            const VatDeclarationsFeed feed = VatDeclarationsFeed::fromJson(json);
            (void)VatDeclarationsFeed::fromJson(feed.toJson());
        });
        feedHostile(period(0), [](const QJsonObject& json) {
            const VatDeclaration vat = VatDeclaration::fromJson(json);
            (void)vat.withDetail(VatDeclaration::fromJson(json)).isSentToFiduciary();
            (void)VatDeclaration::fromJson(vat.toJson());
        });
    }
};

} // namespace tst_vat_declaration_records_cases
using tst_vat_declaration_records_cases::TstVatDeclarationRecords;

// The using-declaration above lets the class be named here without its namespace. The moc include
// that follows is needed because a Q_OBJECT class is declared in a .cpp file.
ORVANTIS_TEST_MAIN_CORE(TstVatDeclarationRecords)
#include "tst_vat_declaration_records.moc"
