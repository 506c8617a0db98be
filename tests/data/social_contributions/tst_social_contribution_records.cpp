/*
 * Checks the values that social contributions derive from their JSON: totals, progress, period,
 * display name, overdue state, list counters and recap. Input comes from two named fixture cases
 * or from small objects built in place, and goes through the fromJson readers before a derived
 * value is compared. Whatever depends on the date takes it as an argument, and the tests pass one
 * fixed day, so the results don't change with the calendar. Amounts meant to be exact are compared
 * with ==, the others with QCOMPARE, which tolerates a tiny difference between doubles.
 */
#include "data/models/social_contribution.h"

#include "json_fuzz.h"
#include "test_env.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

using namespace Qt::StringLiterals;

// The file's cases, apart from those of the files built in the same batch.
namespace tst_social_contribution_records_cases {

namespace {

QJsonObject fixtureCase(const QString& name)
{
    // Parsed again on each call, so a test may change its copy, as the one inserting total_paid
    // does. An unknown name gives an empty object rather than a failure here.
    QFile file(testDataDir() + u"/social_contributions/contributions.json"_s);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read the contributions fixture");
    return QJsonDocument::fromJson(file.readAll()).object().value(name).toObject();
}

// The clock of every test: 15 March 2026.
const QDate today(2026, 3, 15);

QString typeLabel(const QString& key)
{
    // Passed to displayName() as the translation of a type key. One key is translated and any
    // other comes back as it is, which is enough to tell a translated label from a raw key.
    return key == u"provisional"_s ? u"Provisionnelle"_s : key;
}

}

/** Reading of social contributions, their derived totals and states, and the list's counters. */
class TstSocialContributionRecords : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void contributionReadsDefaultsAndSortsInstallments()
    {
        const SocialContribution c = SocialContribution::fromJson(fixtureCase(u"quarterly"_s));
        QCOMPARE(c.contributionType, u"provisional"_s);
        QCOMPARE(c.status, u"active"_s);
        QCOMPARE(c.frequency, u"quarterly"_s);
        QCOMPARE(c.installmentsCount, 4);
        QList<qint64> numbers;
        for (const SocialInstallment& i : c.installments)
            numbers.append(i.installmentNumber);
        // The instalment without a number reads 0 and comes first.
        QCOMPARE(numbers, (QList<qint64> { 0, 1, 2, 3 }));
        // The list is sorted by number and starts with the 0 read for the missing one, so here an
        // index equals the instalment number: at(1) is number 1.
        QCOMPARE(c.installments.at(1).transactionId, 7001);
        QCOMPARE(c.installments.at(2).document->label(), u"#8"_s);
        QCOMPARE(c.installments.at(2).files.size(), 1);
        QCOMPARE(c.installments.at(0).status, u"pending"_s); // no status sent
        QCOMPARE(c.enterpriseCounter->name, u"Xerius"_s);
        QCOMPARE(c.files.size(), 1);
    }

    void totalsFromInstallmentsOrBackend()
    {
        const SocialContribution c = SocialContribution::fromJson(fixtureCase(u"quarterly"_s));
        // Nothing was sent for the paid total, so it is summed from the instalments: 500 paid of
        // 1000 leaves 500 and a progress of 50 percent.
        QCOMPARE(c.totalPaid(), 500.0);
        QCOMPARE(c.remaining(), 500.0);
        QCOMPARE(c.progressPercent(), 50.0);
        QCOMPARE(c.paidCount(), 2);
        // Due yesterday and pending: overdue; due today: not yet.
        QCOMPARE(c.overdueCount(today), 1);

        QJsonObject withPaid = fixtureCase(u"quarterly"_s);
        // A paid total that is sent wins over the instalments, which still add up to 500: paid
        // reads 300, and remaining follows it with 1000 - 300 = 700.
        withPaid.insert(u"total_paid"_s, 300);
        const SocialContribution sent = SocialContribution::fromJson(withPaid);
        QCOMPARE(sent.totalPaid(), 300.0);
        QCOMPARE(sent.remaining(), 700.0);

        const SocialContribution summary = SocialContribution::fromJson(fixtureCase(u"summary"_s));
        QCOMPARE(summary.installmentsCount, 4);
        QCOMPARE(summary.paidCount(), 2);
        QCOMPARE(summary.overdueCount(today), 1);
        QCOMPARE(summary.progressPercent(), 20.0);
        QCOMPARE(summary.enterpriseCounter->name, u"Partena"_s);
        QVERIFY(!summary.enterpriseCounter->logo);
    }

    // Cents that a binary sum would leave a remainder of: paid and remaining are exact, so nothing is left.
    void paidAndRemainingAreExactSums()
    {
        // In doubles 0.1 + 0.2 gives 0.30000000000000004, and taking that from 0.3 leaves about
        // -5.6e-17 instead of 0. These amounts therefore fail as soon as a plain sum is used.
        const QJsonArray installments { QJsonObject { { u"amount"_s, 0.1 }, { u"amount_paid"_s, 0.1 }, { u"status"_s, u"paid"_s } },
            QJsonObject { { u"amount"_s, 0.2 }, { u"amount_paid"_s, 0.2 }, { u"status"_s, u"paid"_s } } };
        const SocialContribution c = SocialContribution::fromJson(
            QJsonObject { { u"year"_s, 2026 }, { u"status"_s, u"active"_s }, { u"total_amount"_s, 0.3 }, { u"installments"_s, installments } });
        // QCOMPARE would accept a nearly equal double and hide the remainder, hence the == here.
        // The message prints 17 significant digits, enough to tell any two doubles apart.
        QVERIFY2(c.totalPaid() == 0.3, qPrintable(QString::number(c.totalPaid(), 'g', 17)));
        QVERIFY2(c.remaining() == 0.0, qPrintable(QString::number(c.remaining(), 'g', 17)));

        const SocialContribution other = SocialContribution::fromJson(
            QJsonObject { { u"year"_s, 2026 }, { u"status"_s, u"active"_s }, { u"total_amount"_s, 0.3 }, { u"total_paid"_s, 0.2 }, { u"remaining"_s, 0.1 } });
        // The sums over the list must be exact too. Paid is 0.3 + 0.2 + 0.2 = 0.7; remaining is
        // 0.0 + 0.1 + 0.1 = 0.2. The three entries have the year of today, without which they
        // would not count as paid this year.
        const SocialContributionStats stats = SocialContributionStats::compute({ c, other, other }, today);
        QVERIFY2(stats.paidThisYear == 0.7, qPrintable(QString::number(stats.paidThisYear, 'g', 17)));
        QVERIFY2(stats.remaining == 0.2, qPrintable(QString::number(stats.remaining, 'g', 17)));

        // No totals are sent beside the rows, so the recap adds them up itself: 0.1 + 0.2 on both
        // sides, with nothing remaining.
        const SocialContributionRecap recap = SocialContributionRecap::fromJson(QJsonObject { { u"data"_s,
            QJsonArray { QJsonObject { { u"total_amount"_s, 0.1 }, { u"total_paid"_s, 0.1 } },
                QJsonObject { { u"total_amount"_s, 0.2 }, { u"total_paid"_s, 0.2 } } } } });
        QVERIFY2(recap.totalAmount == 0.3, qPrintable(QString::number(recap.totalAmount, 'g', 17)));
        QVERIFY2(recap.totalRemaining == 0.0, qPrintable(QString::number(recap.totalRemaining, 'g', 17)));
    }

    void progress_data()
    {
        QTest::addColumn<double>("total");
        QTest::addColumn<double>("paid");
        QTest::addColumn<double>("progress");
        QTest::addColumn<double>("remaining");
        // 1000 / 3000 is 33.333... percent, rounded to one decimal.
        QTest::newRow("a third") << 3000.0 << 1000.0 << 33.3 << 2000.0;
        // 3500 of 3000 would be 116.7 percent: progress stops at 100, while remaining is not
        // clamped and shows the 500 paid too much as a negative amount.
        QTest::newRow("overpaid") << 3000.0 << 3500.0 << 100.0 << -500.0;
        // Without a total there is nothing to divide by, so progress is 0 whatever was paid.
        QTest::newRow("no total") << 0.0 << 100.0 << 0.0 << -100.0;
        // 1 / 2000 is 0.05 percent, exactly between two decimals, and goes up to 0.1.
        QTest::newRow("half up") << 2000.0 << 1.0 << 0.1 << 1999.0;
        // Progress has an upper limit but no lower one: -100 of 1000 stays -10 percent.
        QTest::newRow("negative paid") << 1000.0 << -100.0 << -10.0 << 1100.0;
    }
    void progress()
    {
        QFETCH(double, total);
        QFETCH(double, paid);
        QFETCH(double, progress);
        QFETCH(double, remaining);
        const SocialContribution c = SocialContribution::fromJson(QJsonObject { { u"total_amount"_s, total }, { u"total_paid"_s, paid } });
        QCOMPARE(c.progressPercent(), progress);
        QCOMPARE(c.remaining(), remaining);
    }

    void periodAndDisplayName_data()
    {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<QString>("period");
        QTest::addColumn<QString>("name");
        // A name of its own wins over anything built from the counter, the type or the year.
        QTest::newRow("named") << QJsonObject { { u"name"_s, u"Cotisation T2"_s }, { u"year"_s, 2024 }, { u"quarter"_s, 2 } } << u"2024 Q2"_s
                               << u"Cotisation T2"_s;
        QTest::newRow("counter and year") << QJsonObject { { u"counter"_s, QJsonObject { { u"name"_s, u"C"_s } } }, { u"year"_s, 2024 } } << u"2024"_s
                                          << u"C - 2024"_s;
        // A dash takes the place of the missing year in the period. The display name keeps its
        // separator, so it ends in a space.
        QTest::newRow("counter without year") << QJsonObject { { u"counter"_s, QJsonObject { { u"name"_s, u"C"_s } } }, { u"quarter"_s, 3 } } << u"- Q3"_s
                                              << u"C - "_s;
        // A label that is sent wins over the callback, which would give Provisionnelle for the
        // default type. With no year, nothing follows the label.
        QTest::newRow("type label only") << QJsonObject { { u"type_label"_s, u"Régularisation"_s } } << u"-"_s << u"Régularisation"_s;
        // An empty counter name counts as no counter. The type is not sent and defaults to
        // provisional, which typeLabel turns into Provisionnelle, followed by the year.
        QTest::newRow("label of the key") << QJsonObject { { u"year"_s, 2026 }, { u"counter_name"_s, u""_s } } << u"2026"_s << u"Provisionnelle 2026"_s;
    }
    void periodAndDisplayName()
    {
        QFETCH(QJsonObject, json);
        QFETCH(QString, period);
        QFETCH(QString, name);
        const SocialContribution c = SocialContribution::fromJson(json);
        QCOMPARE(c.period(), period);
        QCOMPARE(c.displayName(typeLabel), name);
    }

    void installmentState_data()
    {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<bool>("overdue");
        QTest::addColumn<bool>("open");
        // No status is sent and pending is assumed. Overdue means strictly before today: the 14th
        // is, the 15th in the next row is not.
        QTest::newRow("pending due yesterday") << QJsonObject { { u"due_date"_s, u"2026-03-14"_s } } << true << true;
        QTest::newRow("pending due today") << QJsonObject { { u"due_date"_s, u"2026-03-15"_s } } << false << true;
        // A past due date makes a pending instalment overdue but not a partial one, which just
        // stays open.
        QTest::newRow("partial last month") << QJsonObject { { u"status"_s, u"partial"_s }, { u"due_date"_s, u"2026-02-15"_s } } << false << true;
        // The status overdue is enough by itself, with no due date to compare.
        QTest::newRow("marked overdue") << QJsonObject { { u"status"_s, u"overdue"_s } } << true << true;
        QTest::newRow("paid") << QJsonObject { { u"status"_s, u"paid"_s }, { u"due_date"_s, u"2026-01-01"_s } } << false << false;
        QTest::newRow("pending without date") << QJsonObject { { u"status"_s, u"pending"_s } } << false << true;
    }
    void installmentState()
    {
        QFETCH(QJsonObject, json);
        QFETCH(bool, overdue);
        QFETCH(bool, open);
        const SocialInstallment installment = SocialInstallment::fromJson(json);
        QCOMPARE(installment.isOverdue(today), overdue);
        QCOMPARE(installment.isOpen(), open);
    }

    void statsComputedOverTheList()
    {
        // No status is sent, so this one counts as active, as does the one of last year below.
        const SocialContribution active = SocialContribution::fromJson(QJsonObject {
            { u"year"_s, 2026 }, { u"total_amount"_s, 1000 }, { u"total_paid"_s, 200 }, { u"remaining"_s, 800 }, { u"overdue_installments_count"_s, 1 } });
        const SocialContribution completed = SocialContribution::fromJson(
            QJsonObject { { u"year"_s, 2026 }, { u"status"_s, u"completed"_s }, { u"total_paid"_s, 1000 }, { u"overdue_installments_count"_s, 3 } });
        const SocialContribution lastYear = SocialContribution::fromJson(QJsonObject { { u"year"_s, 2025 }, { u"total_paid"_s, 999 } });
        const SocialContribution noYear = SocialContribution::fromJson(QJsonObject { { u"status"_s, u"paused"_s }, { u"total_paid"_s, 5 } });
        const SocialContributionStats stats = SocialContributionStats::compute({ active, completed, lastYear, noYear }, today);
        // The counters filter differently: activeCount and remaining take active contributions of
        // any year, overdueCount leaves out the 3 of the completed one, and paidThisYear goes by
        // the year and ignores the status.
        QCOMPARE(stats.activeCount, 2); // the contribution of last year is active too
        // 200 of the active one and 1000 of the completed one. The 999 of 2025 and the 5 without a
        // year stay out.
        QCOMPARE(stats.paidThisYear, 1200.0);
        // Last year's contribution has no total, so its 999 paid count as -999 remaining and the
        // sum is -199.
        QCOMPARE(stats.remaining, 800.0 + (0.0 - 999.0));
        QCOMPARE(stats.overdueCount, 1);
        QCOMPARE(stats.year, 2026);

        // Counters sent by the backend are taken as they are, under shorter keys. An amount may be
        // text with a decimal comma: 1200,50 reads 1200.5.
        const SocialContributionStats sent = SocialContributionStats::fromJson(
            QJsonObject { { u"active"_s, 3 }, { u"paid_year"_s, u"1200,50"_s }, { u"total_remaining"_s, 400 }, { u"overdue"_s, 2 } });
        QCOMPARE(sent.activeCount, 3);
        QCOMPARE(sent.paidThisYear, 1200.5);
        QCOMPARE(sent.remaining, 400.0);
        QCOMPARE(sent.overdueCount, 2);
        QVERIFY(!sent.year);
    }

    void optionsAndRecap()
    {
        // The sign is dropped: a debit of -120 is offered as 120.
        QCOMPARE(SocialTransactionOption::fromJson(QJsonObject { { u"amount"_s, -120 } }).amount, 120.0);
        QCOMPARE(SocialTransactionOption::fromJson(QJsonObject { { u"amount_paid"_s, u"45,5"_s } }).amount, 45.5);
        // The id replaces a reference that is missing, but not one that is sent empty, as the next
        // check shows.
        QCOMPARE(SocialDocumentOption::fromJson(QJsonObject { { u"id"_s, 15 } }).reference, u"#15"_s);
        QCOMPARE(SocialDocumentOption::fromJson(QJsonObject { { u"id"_s, 15 }, { u"reference"_s, u""_s } }).reference, QString());
        // The raw number is preferred to the formatted text beside it.
        QCOMPARE(SocialDocumentOption::fromJson(QJsonObject { { u"amount_raw"_s, 10 }, { u"amount"_s, u"10,00 €"_s } }).amount, 10.0);

        const QJsonArray contributions { fixtureCase(u"quarterly"_s), QJsonObject { { u"total_amount"_s, 500 }, { u"total_paid"_s, 100 } } };
        // Summed from the rows: 1000 + 500 in total, 500 + 100 paid, so 900 remaining. The paid
        // amount of the first row comes from its instalments.
        const SocialContributionRecap summed = SocialContributionRecap::fromJson(QJsonObject { { u"data"_s, contributions } });
        QCOMPARE(summed.contributions.size(), 2);
        QCOMPARE(summed.totalAmount, 1500.0);
        QCOMPARE(summed.totalPaid, 600.0);
        QCOMPARE(summed.totalRemaining, 900.0);
        // Totals that are sent replace the sums of the same rows, in either spelling of the key,
        // and the list is found under contributions as well as data. Remaining follows them: 1000
        // - 400 = 600, not 900.
        const SocialContributionRecap sent
            = SocialContributionRecap::fromJson(QJsonObject { { u"contributions"_s, contributions }, { u"total_amount"_s, 1000 }, { u"totalPaid"_s, 400 } });
        QCOMPARE(sent.totalRemaining, 600.0);

        // A bare number or text where an object is expected reads as no value, not as an empty
        // record.
        QVERIFY(!SocialLinkedDocument::fromJsonOrNull(QJsonValue(8)));
        QVERIFY(!SocialCounterRef::fromJsonOrNull(QJsonValue(u"Xerius"_s)));
    }

    void hostileValuesNeverThrow()
    {
        for (const QString& name : { u"quarterly"_s, u"summary"_s }) {
            // Reading alone is not enough: a bad value may do its harm later, in a sum or a date
            // comparison, so the derived values are computed too. The same object also goes to the
            // option readers, whose shape it doesn't have.
            feedHostile(fixtureCase(name), [](const QJsonObject& json) {
                const SocialContribution c = SocialContribution::fromJson(json);
                (void)c.progressPercent();
                (void)c.remaining();
                (void)c.paidCount();
                (void)c.overdueCount(today);
                (void)c.period();
                (void)c.displayName(typeLabel);
                (void)SocialContributionStats::compute({ c }, today);
                (void)SocialContributionRecap::fromJson(QJsonObject { { u"contributions"_s, QJsonArray { json } } });
                (void)SocialTransactionOption::fromJson(json);
                (void)SocialDocumentOption::fromJson(json);
            });
        }
    }
};

} // namespace tst_social_contribution_records_cases
using tst_social_contribution_records_cases::TstSocialContributionRecords;

ORVANTIS_TEST_MAIN_CORE(TstSocialContributionRecords)
#include "tst_social_contribution_records.moc"
