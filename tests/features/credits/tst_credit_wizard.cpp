// The credit wizard's state against the stand-in: the step checks with the 600 maximum, the totals in exact
// decimals, the rate from a wished-for instalment, the preview, the creation body and endpoint, and refusals.

#include "core/app_session.h"
#include "features/credits/credit_wizard_state.h"
#include "page_fixture.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "test_page_context.h"
#include "ui/components/overlays/zv_toasts.h"
#include "ui/components/schedule/zv_schedule_kit.h"

#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace tst_credit_wizard {

/** The wizard's state on the stand-in, its two choice lists loaded. */
struct CreditWizardFixture : PageFixture<CreditWizardState> {
    CreditWizardFixture(StandInBackend& backend, const QString& prefsPath)
        : PageFixture(backend, prefsPath)
    {
        // Building the fixture is all the set-up the wizard needs: the tests call no load by hand,
        // and opensOnStepOneWithDefaults only waits for the payment types after this constructor
        // has run.
        state->setContext(&context);
    }
    /** Fills step 1 and moves to step 2. */
    void toStepTwo()
    {
        // The type and a lender that isn't blank are what step 1 asks for. The spaces around the
        // lender are deliberate: createsOnCreditsExt expects them trimmed in the body it reads
        // back. The helper checks nothing itself, so a caller that depends on the step has to
        // compare it.
        state->setCreditType(u"professionnel"_s);
        state->setProperty("lender", u"  Belfius  "_s);
        state->next();
    }
};

// One backend serves the whole run, while each test, and each data row of a test, builds its own
// fixture and so its own wizard. What the backend remembers between tests is wiped in init().
class TestCreditWizard : public QObject {
    Q_OBJECT

    StandInBackend m_backend;
    // Holds the preference files of the run; QTemporaryDir removes the directory when this object
    // is destroyed.
    QTemporaryDir m_dir;
    int m_prefs = 0;
    QObject m_toastHost;

    // The counter goes up before it is used, so the files are prefs1.ini, prefs2.ini and so on.
    // Every call names a new file, which keeps one test's preferences out of the next; call it
    // once per fixture.
    QString prefsPath() { return m_dir.filePath(u"prefs%1.ini"_s.arg(++m_prefs)); }
    [[nodiscard]] static QString lastToast() { return lastToastMessage(); }

private Q_SLOTS:
    void initTestCase()
    {
        // When a check fails in initTestCase, Qt Test runs none of the test functions, so a
        // backend that did not start gives one failure instead of a series of timeouts.
        QVERIFY(m_backend.start() > 0);
        ZvToasts::instance()->attachHost(&m_toastHost);
    }
    // The toasts instance is shared and does not belong to this object, whereas the host is a
    // member of it. The host is taken off here, after the last test, before it is destroyed.
    void cleanupTestCase() { ZvToasts::instance()->detachHost(&m_toastHost); }
    void init()
    {
        // Qt Test calls init() before every test function and every data row. Without it a refusal
        // set by one row of refusals would also answer later posts, and the count of one post in
        // createsOnCreditsExt would include those of other tests.
        m_backend.clearFaults();
        m_backend.clearRequests();
    }

    void opensOnStepOneWithDefaults()
    {
        CreditWizardFixture f(m_backend, prefsPath());
        QCOMPARE(f.state->step(), 1);
        // The rate starts as the text "0", not as an empty field. The "no amount keeps the rate"
        // row of rateFromDesired relies on this exact text.
        QCOMPARE(f.state->property("rateText").toString(), u"0"_s);
        QCOMPARE(f.state->count(), 12);
        QCOMPARE(f.state->frequency(), u"monthly"_s);
        // The defaults above can be read at once, but the payment types come with an answer from
        // the backend, hence the polling.
        QTRY_VERIFY_WITH_TIMEOUT(!f.state->paymentTypes().isEmpty(), 10000);
    }

    void stepChecks_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("lender");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("count");
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("error");
        // The step column is where the wizard must stand at the end, and the error is empty when
        // it got through. The first two rows stop at step 1, so their missing amount is never
        // looked at.
        QTest::newRow("no type") << QString() << u"BNP"_s << QString() << u"12"_s << 1 << u"Type de crédit"_s;
        QTest::newRow("blank lender") << u"auto"_s << u"   "_s << QString() << u"12"_s << 1 << u"Organisme prêteur"_s;
        // A missing amount and an unusable count share one message naming both fields.
        QTest::newRow("no amount") << u"auto"_s << u"BNP"_s << QString() << u"12"_s << 2 << u"Montant emprunté & Nombre de mensualités"_s;
        QTest::newRow("count 0") << u"auto"_s << u"BNP"_s << u"1000"_s << u"0"_s << 2 << u"Montant emprunté & Nombre de mensualités"_s;
        // The count must be a number as a whole: "12a" is refused, not read as 12.
        QTest::newRow("count not a number") << u"auto"_s << u"BNP"_s << u"1000"_s << u"12a"_s << 2 << u"Montant emprunté & Nombre de mensualités"_s;
        // Both sides of the limit are covered: 601 is refused with a message of its own, and 600
        // in the next row is still accepted.
        QTest::newRow("count 601") << u"auto"_s << u"BNP"_s << u"1000"_s << u"601"_s << 2 << u"Nombre de mensualités : 600 maximum"_s;
        QTest::newRow("count 600 passes") << u"auto"_s << u"BNP"_s << u"1000"_s << u"600"_s << 3 << QString();
        QTest::newRow("count 360 passes") << u"auto"_s << u"BNP"_s << u"1000"_s << u"360"_s << 3 << QString();
    }
    void stepChecks()
    {
        QFETCH(QString, type);
        QFETCH(QString, lender);
        QFETCH(QString, amount);
        QFETCH(QString, count);
        QFETCH(int, step);
        QFETCH(QString, error);
        CreditWizardFixture f(m_backend, prefsPath());
        f.state->setDirection(u"granted"_s); // the lender's message is the same in both directions
        f.state->setCreditType(type);
        f.state->setProperty("lender", lender);
        f.state->setProperty("borrowedText", amount);
        f.state->setProperty("countText", count);
        f.state->next();
        // The second next() is for rows meant to pass step 1: "count 601" goes from 1 to 2, then
        // is held at 2. Rows expecting a step 1 error are left out, so if one slipped through, the
        // comparison below would report step 2, where it went wrong, and not a later state.
        if (f.state->step() == 2 && error != u"Type de crédit"_s && error != u"Organisme prêteur"_s)
            f.state->next();
        QCOMPARE(f.state->step(), step);
        QCOMPARE(f.state->stepError(), error);
    }

    void errorStaysWhenGoingBack()
    {
        CreditWizardFixture f(m_backend, prefsPath());
        f.toStepTwo();
        // toStepTwo() fills in no amount, so this call is refused and leaves the error that the
        // rest of the test follows.
        f.state->next();
        QVERIFY(!f.state->stepError().isEmpty());
        f.state->back();
        QCOMPARE(f.state->step(), 1);
        QVERIFY(!f.state->stepError().isEmpty());
        // Going back keeps the message; changing a field clears it. The helper had chosen
        // "professionnel", so "auto" is a real change of value.
        f.state->setCreditType(u"auto"_s);
        QVERIFY(f.state->stepError().isEmpty());
    }

    void totals_data()
    {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<QString>("insurance");
        QTest::addColumn<QString>("fees");
        QTest::addColumn<QString>("frequency");
        QTest::addColumn<QString>("installment");
        QTest::addColumn<QString>("interest");
        QTest::addColumn<QString>("total");
        QTest::addColumn<bool>("interestLine");
        // 10,000 over 12 is 833.33, yet the total must stay 10000.00. Multiplying the rounded
        // instalment back would give 9999.96, so the total can't be derived from the displayed
        // figure.
        QTest::newRow("no interest") << u"10 000"_s << u"0"_s << QString() << QString() << u"monthly"_s << u"833.33"_s << u"0.00"_s << u"10000.00"_s << false;
        // (10,000 + 100) / 12 = 841.67. The interest is zero, but the fees alone are enough to
        // make the line appear.
        QTest::newRow("fees show the interest line") << u"10000"_s << u"0"_s << QString() << u"100"_s << u"monthly"_s << u"841.67"_s << u"0.00"_s
                                                     << u"10100.00"_s << true;
        // Interest is 10,000 × 3.5 % × 12 / 12 = 350. With 120 of insurance and 150 of fees, each
        // counted once for the whole credit, the total is 10,620, or 885 for each of 12
        // instalments.
        QTest::newRow("hand-checked") << u"10000"_s << u"3,5"_s << u"120"_s << u"150"_s << u"monthly"_s << u"885.00"_s << u"350.00"_s << u"10620.00"_s << true;
        // Twelve quarterly payments span three years, but the interest is still 12,000 × 5 % × 12
        // / 12 = 600. The frequency does not enter the calculation, and the yearly row must give
        // the same figures.
        QTest::newRow("quarterly not scaled") << u"12000"_s << u"5"_s << QString() << QString() << u"quarterly"_s << u"1050.00"_s << u"600.00"_s
                                              << u"12600.00"_s << true;
        QTest::newRow("yearly not scaled") << u"12000"_s << u"5"_s << QString() << QString() << u"yearly"_s << u"1050.00"_s << u"600.00"_s << u"12600.00"_s
                                           << true;
    }
    void totals()
    {
        QFETCH(QString, amount);
        QFETCH(QString, rate);
        QFETCH(QString, insurance);
        QFETCH(QString, fees);
        QFETCH(QString, frequency);
        QFETCH(QString, installment);
        QFETCH(QString, interest);
        QFETCH(QString, total);
        QFETCH(bool, interestLine);
        // The count is not set, so every row works with the default of 12 instalments.
        CreditWizardFixture f(m_backend, prefsPath());
        f.state->setProperty("borrowedText", amount);
        f.state->setProperty("rateText", rate);
        f.state->setProperty("insuranceText", insurance);
        f.state->setProperty("feesText", fees);
        f.state->setFrequency(frequency);
        // The figures are compared as text with two decimals, so a difference of one cent fails
        // where a comparison of doubles might let it pass.
        QCOMPARE(f.state->installment().toFixed(2), installment);
        QCOMPARE(f.state->totalInterest().toFixed(2), interest);
        QCOMPARE(f.state->grandTotal().toFixed(2), total);
        QCOMPARE(f.state->showInterestLine(), interestLine);
        QVERIFY(f.state->grandTotalText().endsWith(u" €"_s));
        // The preview's rows add up to the total cost to the cent.
        double sum = 0;
        // This sum covers the whole credit only because 12 instalments fit in the preview, which
        // stops at 24 rows. In the first row the lines can't all be 833.33, since they have to
        // reach 10000.00. Rounding to two decimals afterwards removes the noise of adding doubles.
        for (const QVariant& row : f.state->previewRows())
            sum += row.value<SchedulePreviewRow>().totalValue();
        QCOMPARE(Decimal::fromDouble(sum)->toFixed(2), total);
    }

    void rateFromDesired_data()
    {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("desired");
        QTest::addColumn<QString>("rate");
        // 900 × 12 = 10,800, which is 800 of interest on 10,000 over twelve months, so 8 %.
        QTest::newRow("900 gives 8.00") << u"10000"_s << u"900"_s << u"8.00"_s;
        // 800 × 12 = 9,600 does not even repay the 10,000. The rate would be negative and is held
        // at zero.
        QTest::newRow("below the principal share") << u"10000"_s << u"800"_s << u"0.00"_s;
        // The expected text is "0" and not "0.00": with no amount to divide by, the rate field is
        // not rewritten at all.
        QTest::newRow("no amount keeps the rate") << QString() << u"900"_s << u"0"_s;
        QTest::newRow("comma amount") << u"12 000"_s << u"1 100,00"_s << u"10.00"_s;
    }
    void rateFromDesired()
    {
        QFETCH(QString, amount);
        QFETCH(QString, desired);
        QFETCH(QString, rate);
        CreditWizardFixture f(m_backend, prefsPath());
        // The amount has to be in place first, because the rate is worked out from it when the
        // wished-for instalment is set.
        f.state->setProperty("borrowedText", amount);
        f.state->setDesiredText(desired);
        QCOMPARE(f.state->property("rateText").toString(), rate);
        // Closes the loop for one row: the instalment computed back from the 8.00 rate must be the
        // 900 that was asked for.
        if (rate == u"8.00"_s)
            QCOMPARE(f.state->installmentText(), u"900,00 €"_s);
    }

    void previewOfThirtySix()
    {
        CreditWizardFixture f(m_backend, prefsPath());
        f.state->setProperty("borrowedText", u"3600"_s);
        f.state->setProperty("countText", u"36"_s);
        // The preview is cut at 24 rows while the count itself stays at 36, so the number of rows
        // must not be used as the number of instalments.
        QCOMPARE(f.state->previewRows().size(), 24);
        QCOMPARE(f.state->count(), 36);
    }

    void createsOnCreditsExt()
    {
        CreditWizardFixture f(m_backend, prefsPath());
        f.toStepTwo();
        f.state->setProperty("borrowedText", u"10 000"_s);
        f.state->setProperty("rateText", u"3,5"_s);
        f.state->setProperty("countText", u"24"_s);
        f.state->setStartDate(QDate(2026, 3, 31));
        f.state->next();
        QCOMPARE(f.state->step(), 3);
        // The spy is connected before submit() so that the signal can't be missed.
        QSignalSpy finished(f.state.get(), &CreditWizardState::finished);
        f.state->submit();
        // The flag is up as soon as submit() returns, before any answer has come.
        QVERIFY(f.state->submitting());
        QVERIFY(finished.wait(10000));
        QCOMPARE(finished.first().first().toBool(), true);
        QCOMPARE(lastToast(), u"Crédit créé avec succès"_s);
        const QList<RecordedRequest> posts = m_backend.requestsTo(u"POST"_s, u"/api/mobile/credits-ext"_s);
        QCOMPARE(posts.size(), 1);
        // QJsonObject returns its keys in alphabetical order, so the list they are compared with
        // has to be written in that order too. A field added to the body makes the comparison fail
        // until it is listed.
        const QJsonObject sent = QJsonDocument::fromJson(posts.first().body).object();
        // Empty texts and zero insurance and fees are left out; the direction is always there.
        QCOMPARE(sent.keys(),
            QStringList({ u"borrowed_amount"_s, u"credit_type"_s, u"direction"_s, u"frequency"_s, u"installments_count"_s, u"interest_rate"_s, u"lender_name"_s,
                u"start_date"_s }));
        QCOMPARE(sent.value(u"lender_name"_s).toString(), u"Belfius"_s);
        QCOMPARE(sent.value(u"borrowed_amount"_s).toDouble(), 10000.0);
        QCOMPARE(sent.value(u"interest_rate"_s).toDouble(), 3.5);
        QCOMPARE(sent.value(u"installments_count"_s).toInt(), 24);
        QCOMPARE(sent.value(u"start_date"_s).toString(), u"2026-03-31"_s);
        // The test never chooses a direction; "borrowed" is the wizard's default.
        QCOMPARE(sent.value(u"direction"_s).toString(), u"borrowed"_s);
    }

    void refusals_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("toast");
        // A 200 is not enough to count as created: "success": false in the body is a refusal, and
        // with no message to show the wizard falls back on its own text.
        QTest::newRow("refusal without message") << 200 << QByteArray(R"({"success":false})") << u"Erreur lors de la création du crédit"_s;
        QTest::newRow("refusal with message") << 200 << QByteArray(R"({"success":false,"message":"Doublon"})") << u"Doublon"_s;
        QTest::newRow("500") << 500 << QByteArray(R"({"message":"Panne"})") << u"Panne"_s;
    }
    void refusals()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, toast);
        m_backend.setFault(u"POST"_s, u"/api/mobile/credits-ext"_s, Fault::raw(status, body));
        CreditWizardFixture f(m_backend, prefsPath());
        f.toStepTwo();
        // With the count left at 12, an amount is all step 2 needs to let the wizard through to
        // step 3.
        f.state->setProperty("borrowedText", u"1000"_s);
        f.state->next();
        QSignalSpy finished(f.state.get(), &CreditWizardState::finished);
        f.state->submit();
        // A refusal emits no finished signal that could be waited for, so the test polls until the
        // submission is over.
        QTRY_VERIFY_WITH_TIMEOUT(!f.state->submitting(), 10000);
        QCOMPARE(lastToast(), toast);
        // No signal and no change of step: after a refusal the user is still on step 3 and can
        // submit again.
        QCOMPARE(finished.count(), 0);
        QCOMPARE(f.state->step(), 3);
    }

    void unauthorizedExpiresTheSession()
    {
        m_backend.setFault(u"POST"_s, u"/api/mobile/credits-ext"_s, Fault::unauthorized());
        CreditWizardFixture f(m_backend, prefsPath());
        f.toStepTwo();
        f.state->setProperty("borrowedText", u"1000"_s);
        f.state->next();
        f.state->submit();
        // A 401 is handled at the level of the session, not as a refusal with a toast, so the
        // session's state is what has to change.
        QTRY_VERIFY_WITH_TIMEOUT(f.session.state() == SessionState::signedOut, 10000);
    }
};

ORVANTIS_TEST_MAIN(TestCreditWizard)
} // namespace tst_credit_wizard
#include "tst_credit_wizard.moc"
