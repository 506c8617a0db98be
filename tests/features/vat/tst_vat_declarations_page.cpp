// The VAT periods page's state against the stand-in: every period in one load with its counters and years, the status
// and year filters over them (never reloading), the franchise feed, load failures with their messages and retry, the
// 401 that ends the session; the period actions: the submit confirmation (dismissed sends nothing), one action per
// period at a time, the card busy until the silent reload, refusals and failures shown without a reload, the
// payment form's answer, and the Intervat address through the opener.

#include "answered_dialogs.h"
#include "build_config.h"
#include "core/app_session.h"
#include "features/vat/vat_declarations_page_state.h"
#include "features/vat/vat_payment_form.h"
#include "features/vat/vat_shared.h"
#include "page_fixture.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "ui/components/overlays/zv_toasts.h"
#include "vat_test_toasts.h"

#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace tst_vat_declarations_page {

// The action paths are built from this one by adding a slash, the token and the action's name.
// GETs on it are counted to tell how many times the list was loaded.
const QString kVatPath = u"/api/mobile/vat-declarations"_s;
const QString kVatQ4 = u"5d08f2b6e4a9c731"_s; // 2026 Q4: not submitted
const QString kVatQ3 = u"e93b47a1c05d2f18"_s; // 2026 Q3: submitted, with the accountant
const QString kVatQ2 = u"7c2e5d90b13f4a68"_s; // 2026 Q2: paid
const QString kVat25Q3 = u"f41b6c09a2e73d58"_s; // 2025 Q3: paid, never submitted

/** The VAT page state on the stand-in, signed in as the everyday user on their first shop. */
struct VatPageFixture : PageFixture<VatDeclarationsPageState> {
    using PageFixture::PageFixture;

    // The slugs of the visible periods in display order, so that one comparison checks both what a
    // filter keeps and how it is sorted.
    [[nodiscard]] QStringList labels() const
    {
        QStringList out;
        for (const VatDeclaration& period : state->visible())
            out.append(period.slug);
        return out;
    }
};

class TestVatDeclarationsPage : public QObject {
    Q_OBJECT

    std::unique_ptr<StandInBackend> m_backend;
    QTemporaryDir m_dir;
    // Never reset, so no two fixtures of a run share a preferences file.
    int m_prefs = 0;
    AnsweredDialogs m_dialogs;

    // Each call gives a new path (prefs1.ini, then prefs2.ini), so call it once per fixture; a
    // second call would not find the settings of the first.
    QString prefsPath() { return m_dir.filePath(u"prefs%1.ini"_s.arg(++m_prefs)); }
    StandInBackend& backend() { return *m_backend; }

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_dialogs.attach()); }
    void cleanupTestCase() { m_dialogs.detach(); }
    // Qt Test calls this before each data row too, so every row of a data-driven test starts from
    // untouched periods and a clean dialog record.
    void init()
    {
        // A fresh data set for every test: the actions change it.
        m_backend = std::make_unique<StandInBackend>();
        QVERIFY(m_backend->start() > 0);
        m_dialogs.reset();
    }
    void cleanup() { m_backend.reset(); }

    // The unfiltered view right after the first load, which the other tests take as their starting
    // point.
    void loadsEveryPeriodWithItsCounters()
    {
        VatPageFixture f(backend(), prefsPath());
        // Loading is already true before open(), so the page has no moment at which it looks
        // loaded but empty.
        QVERIFY(f.state->loading());
        QVERIFY(f.open());
        QVERIFY(!f.state->loading());
        QVERIFY(!f.state->hasError());
        QVERIFY(!f.state->franchise());
        QCOMPARE(backend().requestsTo(u"GET"_s, kVatPath).size(), 1);
        // An empty query shows that neither status nor year is sent: the server gives the whole
        // list and the filtering is local.
        QVERIFY(backend().requestsTo(u"GET"_s, kVatPath).first().rawQuery.isEmpty());
        QCOMPARE(f.state->visible().size(), 8);
        // Not submitted: 2026 Q4 and 2025 Q3 (paid without a submission counts there and among the paid ones).
        QCOMPARE(f.state->notSubmittedCount(), 2);
        // The counters are not a partition of the list: 2 not submitted + 2 submitted + 5 paid
        // makes 9 for 8 periods, because 2025 Q3 is counted twice.
        QCOMPARE(f.state->submittedCount(), 2);
        QCOMPARE(f.state->paidCount(), 5);
        // Each year appears once, newest first, although each has four periods.
        QCOMPARE(f.state->years(), QList<int>({ 2026, 2025 }));
        QCOMPARE(f.state->emptyKind(), QString());
        // The cards keep the order of visible(), so the newest period comes first.
        QCOMPARE(f.state->cards().first().toMap().value(u"token"_s).toString(), kVatQ4);
    }

    // Year 0 stands for every year. The full list in the first row also fixes the order: newest
    // quarter first.
    void filtersWorkOnTheLoadedPeriods_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<int>("year");
        QTest::addColumn<QStringList>("slugs");
        QTest::newRow("all") << u"all"_s << 0
                             << QStringList { u"2026-t4"_s, u"2026-t3"_s, u"2026-t2"_s, u"2026-t1"_s, u"2025-t4"_s, u"2025-t3"_s, u"2025-t2"_s, u"2025-t1"_s };
        // The filter is narrower than the counter: notSubmittedCount() gives 2, but 2025 Q3 is
        // paid and so appears under "paid" and not here.
        QTest::newRow("pending: the paid one never submitted is not there") << u"pending"_s << 0 << QStringList { u"2026-t4"_s };
        QTest::newRow("submitted") << u"submitted"_s << 0 << QStringList { u"2026-t3"_s, u"2025-t2"_s };
        QTest::newRow("paid in 2025") << u"paid"_s << 2025 << QStringList { u"2025-t4"_s, u"2025-t3"_s, u"2025-t1"_s };
        // A year that is not among years() is accepted as it is and simply matches nothing.
        QTest::newRow("a year without periods") << u"all"_s << 2019 << QStringList {};
        // Only the status falls back; the year still applies, which leaves the four quarters of
        // 2026 out of eight periods.
        QTest::newRow("an unknown status is all") << u"late"_s << 2026 << QStringList { u"2026-t4"_s, u"2026-t3"_s, u"2026-t2"_s, u"2026-t1"_s };
    }
    // Sets both filters on a loaded page, checks the result, then resets them. The two combine:
    // "paid" has five periods, and 2025 narrows them to three.
    void filtersWorkOnTheLoadedPeriods()
    {
        QFETCH(QString, status);
        QFETCH(int, year);
        QFETCH(QStringList, slugs);
        VatPageFixture f(backend(), prefsPath());
        QVERIFY(f.open());
        f.state->setStatusFilter(status);
        f.state->setYearFilter(year);
        QCOMPARE(f.labels(), slugs);
        // "noResults" means that periods exist but the filters hide them all. With a non-empty
        // result the kind is an empty string.
        QCOMPARE(f.state->emptyKind(), slugs.isEmpty() ? u"noResults"_s : QString());
        // The counters ignore the filters, and filtering never reloads.
        QCOMPARE(f.state->paidCount(), 5);
        QCOMPARE(backend().requestsTo(u"GET"_s, kVatPath).size(), 1);
        // One call brings both filters back to their neutral values, "all" and 0, and the eight
        // periods return without another request.
        f.state->resetFilters();
        QCOMPARE(f.state->statusFilter(), u"all"_s);
        QCOMPARE(f.state->yearFilter(), 0);
        QCOMPARE(f.state->visible().size(), 8);
    }

    // The year filter belongs to the user, so a reload must not reset it even when the new list no
    // longer offers that year.
    void aChosenYearSurvivesAReloadWithoutIt()
    {
        VatPageFixture f(backend(), prefsPath());
        QVERIFY(f.open());
        f.state->setYearFilter(2025);
        // Replaces the feed by a single period with only a token and a start date. That is enough
        // for the year list, as 2027-01-01 gives 2027.
        backend().setFault(u"GET"_s, kVatPath,
            Fault::json(200, QJsonObject { { u"periods"_s, QJsonArray { QJsonObject { { u"token"_s, u"x"_s }, { u"start_date"_s, u"2027-01-01"_s } } } } }));
        QSignalSpy loaded(f.state.get(), &VatDeclarationsPageState::loaded);
        f.state->reload(false);
        QVERIFY(loaded.wait(10000));
        QCOMPARE(f.state->yearFilter(), 2025);
        QCOMPARE(f.state->years(), QList<int>({ 2027 }));
        // The 2027 period is loaded but hidden by the 2025 filter, hence "noResults".
        QCOMPARE(f.state->emptyKind(), u"noResults"_s);
        // The same spy serves for the second reload, since QSignalSpy::wait() waits for a new
        // signal and not for one already recorded.
        backend().setFault(u"GET"_s, kVatPath, Fault::json(200, QJsonObject { { u"periods"_s, QJsonArray {} } }));
        f.state->reload(false);
        QVERIFY(loaded.wait(10000));
        // With nothing loaded, "noPeriods" is reported even though the 2025 filter is still set:
        // an empty list takes precedence over filters that match nothing.
        QCOMPARE(f.state->emptyKind(), u"noPeriods"_s);
    }

    // A franchise answer carries no "periods" key at all. The page must take that as an empty list
    // and not as a malformed answer.
    void aFranchiseShopGetsItsMention()
    {
        // Set before the fixture opens, because the mention has to come with the first load.
        backend().setFault(u"GET"_s, kVatPath,
            Fault::json(
                200, QJsonObject { { u"franchise"_s, true }, { u"franchise_mention"_s, u"Régime particulier de franchise des petites entreprises"_s } }));
        VatPageFixture f(backend(), prefsPath());
        QVERIFY(f.open());
        QVERIFY(f.state->franchise());
        QCOMPARE(f.state->franchiseMention(), u"Régime particulier de franchise des petites entreprises"_s);
        QCOMPARE(f.state->emptyKind(), u"noPeriods"_s);
    }

    // The rows cover the sources of the text: a message sent by the server is shown as it is, an
    // unreadable body has its own wording, and a time-out gets the page's general one.
    void loadFailures_data()
    {
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<QString>("message");
        QTest::newRow("500 with a message") << Fault::json(500, QJsonObject { { u"message"_s, u"Serveur en maintenance"_s } }) << u"Serveur en maintenance"_s;
        QTest::newRow("malformed") << Fault::raw(200, "{not json") << u"La réponse du serveur est illisible."_s;
        // The HTTP status alone does not decide: "success": false in a 200 counts as a failed
        // load.
        QTest::newRow("refusal in a 200") << Fault::raw(200, R"({"success":false,"message":"Refusé"})") << u"Refusé"_s;
        // The delay is longer than the client's limit, so the client gives up before any answer
        // comes.
        QTest::newRow("time-out") << Fault::delay(TestLimits::beyond()) << u"Impossible de charger les déclarations TVA."_s;
    }
    // Fails the first load, checks the error state, then removes the cause and retries on the same
    // page.
    void loadFailures()
    {
        QFETCH(Fault, fault);
        QFETCH(QString, message);
        backend().setFault(u"GET"_s, kVatPath, fault);
        // Only the delayed row gets the brief limits, to reach its time-out quickly. The others
        // keep generous ones, so that a slow machine does not turn their expected message into a
        // time-out.
        VatPageFixture f(backend(), prefsPath(), fault.delayMs > 0 ? TestLimits::brief : TestLimits::generous);
        QVERIFY(f.open());
        QVERIFY(f.state->hasError());
        QVERIFY(!f.state->loading());
        QCOMPARE(f.state->error(), message);
        // None of these failures signs the user out; that is kept for a 401.
        QVERIFY(f.session.state() == SessionState::signedIn);
        backend().clearFaults();
        // Needed for the time-out row: under the brief limits the retry could be cut off as well.
        f.client.setTimeLimits(TestLimits::all(TestLimits::generous));
        QSignalSpy loaded(f.state.get(), &VatDeclarationsPageState::loaded);
        f.state->reload(true);
        // Checked before the event loop runs again: reload(true) has to show the loading state at
        // once, in place of the error.
        QVERIFY(f.state->loading());
        QVERIFY(loaded.wait(10000));
        QVERIFY(!f.state->hasError());
        QCOMPARE(f.state->visible().size(), 8);
    }

    // A 401 on the list goes to the session and not to the page.
    void unauthorizedExpiresTheSession()
    {
        backend().setFault(u"GET"_s, kVatPath, Fault::unauthorized());
        VatPageFixture f(backend(), prefsPath());
        // Giving the page its context is what starts the load. The test then waits on the session,
        // because that is where the outcome shows.
        f.state->setContext(&f.context);
        QTRY_VERIFY_WITH_TIMEOUT(f.session.state() == SessionState::signedOut, 10000);
        // The page must not show a load error on top of the end of the session.
        QVERIFY(!f.state->hasError());
    }

    void aDismissedConfirmationSendsNothing()
    {
        VatPageFixture f(backend(), prefsPath());
        QVERIFY(f.open());
        // An invalid QVariant plays a dialog closed without an answer; the submit test uses true
        // for a confirmation.
        m_dialogs.answer = QVariant();
        f.state->submit(kVatQ4);
        // Waiting for the dialog first gives the checks below their meaning: without it they would
        // also pass if submit() had done nothing yet.
        QTRY_COMPARE(m_dialogs.opened, 1);
        QCoreApplication::processEvents(); // the dismissed dialog's continuation runs
        QVERIFY(!f.state->isBusy(kVatQ4));
        QCOMPARE(backend().requestsTo(u"POST"_s, kVatPath + u"/"_s + kVatQ4 + u"/submit"_s).size(), 0);
    }

    // Follows one accepted submission from the confirmation to the refreshed list, and checks that
    // the card is busy for that whole time.
    void submitStaysBusyUntilTheReload()
    {
        VatPageFixture f(backend(), prefsPath());
        QVERIFY(f.open());
        m_dialogs.answer = true;
        const QString submitPath = kVatPath + u"/"_s + kVatQ4 + u"/submit"_s;
        // Set after open(), so only the reload is slowed, by 400 ms. An action that ended before
        // its reload would be caught by the checks after the wait.
        backend().setFault(u"GET"_s, kVatPath, Fault::delay(400));
        QSignalSpy finished(f.state.get(), &VatDeclarationsPageState::actionFinished);
        // The cards are built as the periods come: the write's start changes its card in place, the others stay.
        QAbstractItemModelTester tester(f.state->cardModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy resets(f.state->cardModel(), &QAbstractItemModel::modelReset);
        QSignalSpy changedCards(f.state->cardModel(), &QAbstractItemModel::dataChanged);
        f.state->submit(kVatQ4);
        // Polled, because the confirmation is answered first and the period need not be busy when
        // submit() returns.
        QTRY_VERIFY(f.state->isBusy(kVatQ4));
        QVERIFY(f.state->cards().first().toMap().value(u"busy"_s).toBool());
        // A reset would rebuild every card. Exactly one dataChanged, on row 0 where 2026 Q4
        // stands, shows that only its own card was touched.
        QCOMPARE(resets.count(), 0);
        QCOMPARE(changedCards.count(), 1);
        QCOMPARE(changedCards.first().at(0).toModelIndex().row(), 0);
        // While it runs, a second request for the same period is dropped, not queued.
        f.state->unmarkPaid(kVatQ4);
        // actionFinished comes after the reload, so the new list can be checked right away without
        // another wait.
        QVERIFY(finished.wait(10000));
        QCOMPARE(backend().requestsTo(u"POST"_s, submitPath).size(), 1);
        QCOMPARE(backend().requestsTo(u"POST"_s, kVatPath + u"/"_s + kVatQ4 + u"/unmark-paid"_s).size(), 0);
        // One GET from open() and one from the reload after the action.
        QCOMPARE(backend().requestsTo(u"GET"_s, kVatPath).size(), 2);
        QVERIFY(!f.state->isBusy(kVatQ4));
        QCOMPARE(vatLastToast(), u"Déclaration soumise avec succès."_s);
        // Down from 2 to 1: 2026 Q4 has left the count and 2025 Q3 remains.
        QCOMPARE(f.state->notSubmittedCount(), 1);
        QCOMPARE(f.state->visible().first().submitted, true);
    }

    // A refusal is either an HTTP error or a 200 with "success": false. The server's message is
    // preferred, and a general one stands in when there is none.
    void refusedOrFailedActions_data()
    {
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<QString>("toast");
        QTest::newRow("success false with a message") << Fault::json(200, QJsonObject { { u"success"_s, false }, { u"message"_s, u"Période verrouillée"_s } })
                                                      << u"Période verrouillée"_s;
        QTest::newRow("success false without a message")
            << Fault::json(200, QJsonObject { { u"success"_s, false } }) << u"Une erreur est survenue. Réessayez."_s;
        QTest::newRow("500") << Fault::json(500, QJsonObject { { u"message"_s, u"Erreur interne"_s } }) << u"Erreur interne"_s;
    }
    // Uses 2026 Q2 because it is paid, so unmarking it would change the paid count if the page
    // applied it in spite of the refusal.
    void refusedOrFailedActions()
    {
        QFETCH(Fault, fault);
        QFETCH(QString, toast);
        VatPageFixture f(backend(), prefsPath());
        QVERIFY(f.open());
        const QString path = kVatPath + u"/"_s + kVatQ2 + u"/unmark-paid"_s;
        // Only this POST fails. The list would still load normally, so a wrong reload would show
        // in the GET count.
        backend().setFault(u"POST"_s, path, fault);
        QSignalSpy finished(f.state.get(), &VatDeclarationsPageState::actionFinished);
        f.state->unmarkPaid(kVatQ2);
        // actionFinished is emitted for a failed action too; whoever waits on it must not take it
        // for success.
        QVERIFY(finished.wait(10000));
        QCOMPARE(vatLastToast(), toast);
        QCOMPARE(backend().requestsTo(u"GET"_s, kVatPath).size(), 1); // nothing reloaded
        QVERIFY(!f.state->isBusy(kVatQ2));
        QCOMPARE(f.state->paidCount(), 5);
    }

    // The first half is a plain success without a dialog, the second sends the same action for
    // another period and gets a 401.
    void unmarkPaidAtOnceAndA401()
    {
        VatPageFixture f(backend(), prefsPath());
        QVERIFY(f.open());
        QSignalSpy finished(f.state.get(), &VatDeclarationsPageState::actionFinished);
        f.state->unmarkPaid(kVat25Q3);
        QVERIFY(finished.wait(10000));
        QCOMPARE(m_dialogs.opened, 0); // no confirmation
        QCOMPARE(vatLastToast(), u"Paiement annulé."_s);
        // From 5 to 4, while the not submitted count stays at 2: 2025 Q3 was already in it while
        // paid, so unmarking adds nothing.
        QCOMPARE(f.state->paidCount(), 4);
        QCOMPARE(f.state->notSubmittedCount(), 2);

        backend().setFault(u"POST"_s, kVatPath + u"/"_s + kVatQ2 + u"/unmark-paid"_s, Fault::unauthorized());
        f.state->unmarkPaid(kVatQ2);
        QTRY_VERIFY_WITH_TIMEOUT(f.session.state() == SessionState::signedOut, 10000);
    }

    // The form itself does not run here. The prepared dialog answer takes its place, and that
    // answer alone decides whether the page reloads.
    void markPaidReloadsOnlyWhenTheFormSaved()
    {
        VatPageFixture f(backend(), prefsPath());
        QVERIFY(f.open());
        QSignalSpy finished(f.state.get(), &VatDeclarationsPageState::actionFinished);
        // The form closed without saving: the action still finishes, but the list is left alone.
        m_dialogs.answer = QVariant();
        f.state->markPaid(kVatQ3);
        QVERIFY(finished.wait(10000));
        // These are the values the page hands to the form. The mode travels as an int, and the
        // IBAN and payment types come from the loaded feed.
        QCOMPARE(m_dialogs.modalProperties.value(u"mode"_s).toInt(), int(VatPaymentMode::MarkPaid));
        QCOMPARE(m_dialogs.modalProperties.value(u"iban"_s).toString(), u"BE39 6792 0022 9319"_s);
        QCOMPARE(m_dialogs.modalProperties.value(u"paymentTypes"_s).toList().size(), 6);
        QCOMPARE(backend().requestsTo(u"GET"_s, kVatPath).size(), 1);
        // True is the form's answer after a save.
        m_dialogs.answer = true;
        // Waits for loaded and not for actionFinished, since the reload is what is being checked.
        QSignalSpy loaded(f.state.get(), &VatDeclarationsPageState::loaded);
        f.state->markPaid(kVatQ3);
        QVERIFY(loaded.wait(10000));
        QCOMPARE(backend().requestsTo(u"GET"_s, kVatPath).size(), 2);
    }

    void openAndIntervat()
    {
        VatPageFixture f(backend(), prefsPath());
        QVERIFY(f.open());
        f.state->open(kVatQ3);
        // The caller passes the token, but the address uses the period's slug, so the page has to
        // look the period up in its list.
        QCOMPARE(f.lastLocation(), u"/vat/2026-t3"_s);
        f.state->openIntervat();
        QCOMPARE(f.opener.opened.size(), 1);
        // The expected address comes from the build configuration, so the test holds for whatever
        // address the build sets.
        QCOMPARE(f.opener.opened.first(), QUrl(QStringLiteral(ORVANTIS_INTERVAT_URL)));
    }
};

ORVANTIS_TEST_MAIN(TestVatDeclarationsPage)
} // namespace tst_vat_declarations_page
#include "tst_vat_declarations_page.moc"
