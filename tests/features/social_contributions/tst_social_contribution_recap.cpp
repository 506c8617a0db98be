// The yearly recap against the stand-in: the current year first, totals as sent or computed from the contributions,
// an empty year, a year changed before the older answer came (only the newer shows), the failures' texts and the
// 401 that ends the session.

#include "core/app_session.h"
#include "features/social_contributions/social_contribution_recap_state.h"
#include "fixture_clock.h"
#include "page_fixture.h"
#include "stand_in_backend.h"
#include "test_env.h"

#include <QDate>
#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace tst_social_contribution_recap {

QString recapPath(int year)
{
    return u"/api/mobile/social-contributions/recap/%1"_s.arg(year);
}

using RecapFixture = PageFixture<SocialContributionRecapState>;

// Without a label the key is left out altogether, not sent as null, so the state has to find a
// text from the type. The year stays 2024 even when the answer is served for another recap year.
QJsonObject contributionJson(qint64 id, double total, double paid, const QString& type, const QJsonValue& typeLabel = QJsonValue())
{
    QJsonObject json { { u"id"_s, id }, { u"reference"_s, u"CS-%1"_s.arg(id) }, { u"total_amount"_s, total }, { u"total_paid"_s, paid },
        { u"contribution_type"_s, type }, { u"year"_s, 2024 } };
    if (!typeLabel.isNull())
        json.insert(u"contribution_type_label"_s, typeLabel);
    return json;
}

class TestSocialContributionRecap : public QObject {
    Q_OBJECT

    std::unique_ptr<StandInBackend> m_backend;
    QTemporaryDir m_dir;
    int m_prefs = 0;

    // Each call names a new file, so no fixture reads preferences written by an earlier one.
    QString prefsPath() { return m_dir.filePath(u"prefs%1.ini"_s.arg(++m_prefs)); }
    StandInBackend& backend() { return *m_backend; }

private Q_SLOTS:
    void init()
    {
        m_backend = std::make_unique<StandInBackend>();
        QVERIFY(m_backend->start() > 0);
    }
    void cleanup() { m_backend.reset(); }

    void opensOnTheCurrentYear()
    {
        const int year = QDate::currentDate().year();
        RecapFixture f(backend(), prefsPath());
        // The state already reports loading before it is opened, so nothing can mistake the time
        // before the first answer for an empty year.
        QVERIFY(f.state->loading());
        QCOMPARE(f.state->year(), year);
        // Years run from the newest to the oldest, from next year to five years back: in 2026 the
        // list starts at 2027 and ends at 2021.
        QCOMPARE(f.state->years().first().toInt(), year + 1);
        QCOMPARE(f.state->years().last().toInt(), year - 5);
        QVERIFY(f.open());
        QCOMPARE(backend().requestsTo(u"GET"_s, recapPath(year)).size(), 1);
        QVERIFY(!f.state->loading());
        QVERIFY(!f.state->hasError());
        // The same year again asks nothing.
        f.state->chooseYear(year);
        // Zero is not a year on offer and must not cause another read of the current one either.
        f.state->chooseYear(0);
        QCOMPARE(backend().requestsTo(u"GET"_s, recapPath(year)).size(), 1);
    }

    void totals_data()
    {
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<double>("total");
        QTest::addColumn<double>("paid");
        QTest::addColumn<double>("remaining");
        // No totals are sent, so they are summed: 600 + 400 = 1000, 400 + 0 = 400 paid, and 1000 -
        // 400 = 600 remaining.
        QTest::newRow("computed: 1000 with 400 paid") << QJsonObject {
            { u"contributions"_s, QJsonArray { contributionJson(1, 600, 400, u"provisional"_s), contributionJson(2, 400, 0, u"special"_s) } }
        } << true << 1000.0 << 400.0 << 600.0;
        // The totals sent differ on purpose from what the single contribution would give (600, 400
        // and 200), so a state that recomputed them would fail.
        QTest::newRow("as sent") << QJsonObject { { u"contributions"_s, QJsonArray { contributionJson(1, 600, 400, u"provisional"_s) } },
            { u"total_amount"_s, 650 }, { u"total_paid"_s, 410 }, { u"total_remaining"_s, 240 } }
                                 << true << 650.0 << 410.0 << 240.0;
        // Each missing total is filled in separately: 99 is kept as sent, the paid sum of an empty
        // list is 0, and 99 - 0 leaves 99. Whether a recap is shown depends on the contributions,
        // not on these amounts.
        QTest::newRow("no contributions, whatever the totals")
            << QJsonObject { { u"contributions"_s, QJsonArray {} }, { u"total_amount"_s, 99 } } << false << 99.0 << 0.0 << 99.0;
    }
    void totals()
    {
        QFETCH(QJsonObject, answer);
        QFETCH(bool, shown);
        QFETCH(double, total);
        QFETCH(double, paid);
        QFETCH(double, remaining);
        // Set before the fixture opens, because opening sends the read for the current year at
        // once.
        backend().setFault(u"GET"_s, recapPath(QDate::currentDate().year()), Fault::json(200, answer));
        RecapFixture f(backend(), prefsPath());
        QVERIFY(f.open());
        QCOMPARE(f.state->hasRecap(), shown);
        QCOMPARE(f.state->recapValue().totalAmount, total);
        QCOMPARE(f.state->recapValue().totalPaid, paid);
        QCOMPARE(f.state->recapValue().totalRemaining, remaining);
    }

    void linesOfTheContributions()
    {
        const QJsonObject answer { { u"contributions"_s,
            QJsonArray { contributionJson(1, 600, 400, u"provisional"_s), contributionJson(2, 400, 0, u"special"_s),
                contributionJson(3, 100, 100, u"voluntary"_s, u"Volontaire"_s) } } };
        backend().setFault(u"GET"_s, recapPath(QDate::currentDate().year()), Fault::json(200, answer));
        RecapFixture f(backend(), prefsPath());
        QVERIFY(f.open());
        const QVariantList lines = f.state->lines();
        QCOMPARE(lines.size(), 3);
        // Three sources of a label, in turn: a known type gets its French text, an unknown type is
        // shown as received, and a label sent with the contribution is used as it is.
        QCOMPARE(lines.at(0).toMap().value(u"typeLabel"_s).toString(), u"Acompte provisionnel"_s);
        QCOMPARE(lines.at(1).toMap().value(u"typeLabel"_s).toString(), u"special"_s);
        QCOMPARE(lines.at(2).toMap().value(u"typeLabel"_s).toString(), u"Volontaire"_s);
        // The paid part without its euro sign, over the total with it.
        const QString paidLine = lines.at(0).toMap().value(u"paidLine"_s).toString();
        // Only the two ends are compared, which leaves open the kind of space printed before the
        // euro sign.
        QVERIFY2(paidLine.startsWith(u"400,00 / "_s) && paidLine.endsWith(u"€"_s), qPrintable(paidLine));
        QCOMPARE(lines.at(0).toMap().value(u"progress"_s).toDouble(), f.state->recapValue().contributions.first().progressPercent());
        // 400 of 600 is 66.67 percent. The 0.05 tolerance accepts that value as well as one
        // rounded to 66.7.
        QVERIFY(qAbs(lines.at(0).toMap().value(u"progress"_s).toDouble() - 66.7) < 0.05);
    }

    void aStaleYearIsDropped()
    {
        // The stand-in's contribution of last year, asked for after a year that answers late.
        const int stale = FixtureClock::year(2024);
        const int wanted = FixtureClock::year(2025);
        RecapFixture f(backend(), prefsPath());
        QVERIFY(f.open());
        // Only the stale year's path is slow, so the wanted year, though asked for second, answers
        // first.
        backend().setFault(u"GET"_s, recapPath(stale), Fault::late(800));
        // Attached after the opening has finished, so the first year's own emission is not
        // counted.
        QSignalSpy loaded(f.state.get(), &SocialContributionRecapState::loaded);
        f.state->chooseYear(stale);
        f.state->chooseYear(wanted);
        QVERIFY(loaded.wait(10000));
        QCOMPARE(f.state->year(), wanted);
        const SocialContributionRecap shown = f.state->recapValue();
        QCOMPARE(shown.contributions.size(), 1);
        QCOMPARE(shown.contributions.first().reference, FixtureClock::years(u"CS-2025-004"_s));
        QTRY_COMPARE_WITH_TIMEOUT(backend().requestsTo(u"GET"_s, recapPath(stale)).size(), 1, 10000);
        // 1500 ms leaves the answer held for 800 ms time to arrive; it must neither emit loaded
        // nor change the contribution shown.
        QVERIFY(!loaded.wait(1500));
        QCOMPARE(f.state->recapValue().contributions.first().reference, FixtureClock::years(u"CS-2025-004"_s));
    }

    void failures_data()
    {
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<QString>("message");
        // A 404 has its own fixed text and the message sent with it is ignored, whereas the 500
        // below shows the server's message.
        QTest::newRow("404") << Fault::json(404, QJsonObject { { u"message"_s, u"Not found"_s } }) << u"Disponible uniquement sur la version web"_s;
        QTest::newRow("500") << Fault::json(500, QJsonObject { { u"message"_s, u"Calcul indisponible"_s } }) << u"Calcul indisponible"_s;
        QTest::newRow("refusal in a 200") << Fault::raw(200, R"({"success":false,"message":"Refusé"})") << u"Refusé"_s;
        // No answer arrives within the limit, so there is no message to show and the general text
        // is used.
        QTest::newRow("time-out") << Fault::delay(TestLimits::beyond()) << u"Erreur"_s;
    }
    void failures()
    {
        QFETCH(Fault, fault);
        QFETCH(QString, message);
        backend().setFault(u"GET"_s, recapPath(QDate::currentDate().year()), fault);
        // Only the row with a delay gets the brief limit. The others keep the generous one, so a
        // slow machine cannot turn their failure into a time-out.
        RecapFixture f(backend(), prefsPath(), fault.delayMs > 0 ? TestLimits::brief : TestLimits::generous);
        // open() succeeds here as well: it waits for the load to end, whether in a recap or in an
        // error.
        QVERIFY(f.open());
        QVERIFY(f.state->hasError());
        QCOMPARE(f.state->error(), message);
        QVERIFY(!f.state->hasRecap());
        // Another year loads again.
        backend().clearFaults();
        // The time-out row created its client with the brief limit, which would still apply to the
        // next read, so it is raised before the year changes.
        f.client.setTimeLimits(TestLimits::all(TestLimits::generous));
        QSignalSpy loaded(f.state.get(), &SocialContributionRecapState::loaded);
        f.state->chooseYear(FixtureClock::year(2025));
        QVERIFY(loaded.wait(10000));
        // A successful load must clear the earlier error, not merely add the recap beside it.
        QVERIFY(!f.state->hasError());
        QVERIFY(f.state->hasRecap());
    }

    void unauthorizedEndsTheSession()
    {
        backend().setFault(u"GET"_s, recapPath(QDate::currentDate().year()), Fault::unauthorized());
        RecapFixture f(backend(), prefsPath());
        // Sets the context without waiting for a load, since the outcome awaited is the session's
        // state. It is polled because the 401 arrives asynchronously.
        f.state->setContext(&f.context);
        QTRY_VERIFY_WITH_TIMEOUT(f.session.state() == SessionState::signedOut, 10000);
    }
};

ORVANTIS_TEST_MAIN(TestSocialContributionRecap)
} // namespace tst_social_contribution_recap
#include "tst_social_contribution_recap.moc"
