// The tax estimation's forms and detail against the stand-in: the wizard's paths both ways and its body, the slip
// form's checks and the bodies it sends, the detail's tabs, sync, recompute and slip deletion, and the reading
// panel's outcomes (none, one or three periods, duplicates, 422 against 500, the steps).

#include "answered_dialogs.h"
#include "app/app_services.h"
#include "core/app_session.h"
#include "features/tax_estimation/income_ocr_panel_state.h"
#include "features/tax_estimation/income_slip_form_state.h"
#include "features/tax_estimation/tax_create_wizard_state.h"
#include "features/tax_estimation/tax_estimation_detail_state.h"
#include "features/tax_estimation/tax_kit.h"
#include "page_fixture.h"
#include "qml_scene.h"
#include "signed_in_services.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "test_page_context.h"
#include "test_services.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace tst_tax_estimation_forms {

const QString kApi = u"/api/mobile"_s;

// Reads the toasts still in the model, not a history, and gives an empty string when there are
// none. The tests call it right after the signal or state they waited for, while the toast is
// still there.
QString lastToast()
{
    const auto entries = ZvToasts::instance()->toasts()->entries();
    return entries.isEmpty() ? QString() : entries.last().message;
}

template <class S> struct TaxFormFixture : PageFixture<S> {
    using PageFixture<S>::PageFixture;
    // Kept apart from construction because giving the context starts the detail's load and the
    // panel's reading. Everything these depend on, such as the estimation, the file name or a
    // fault, has to be set before the call.
    void bind() { this->state->setContext(&this->context); }
};

class TestTaxEstimationForms : public QObject {
    Q_OBJECT

    StandInBackend m_backend;
    QTemporaryDir m_dir;
    AnsweredDialogs m_dialogs;
    int m_prefs = 0;

    // A new file name at each call keeps one test's saved settings, including those of a session
    // that was ended, away from the next.
    QString prefsPath() { return m_dir.filePath(u"prefs%1.ini"_s.arg(++m_prefs)); }

private Q_SLOTS:
    void initTestCase()
    {
        // If this fails, Qt Test runs none of the test functions.
        QVERIFY(m_backend.start() > 0);
        QVERIFY(m_dialogs.attach());
    }
    void cleanupTestCase() { m_dialogs.detach(); }
    // Runs before each data row too, so rows of the same test do not see each other's requests or
    // toasts.
    void init()
    {
        m_backend.clearFaults();
        m_backend.clearRequests();
        m_dialogs.reset();
        ZvToasts::instance()->toasts()->replace({});
    }

    // ---- the wizard ----

    void wizardPaths_data()
    {
        QTest::addColumn<QString>("activity");
        QTest::addColumn<QList<int>>("forward");
        QTest::addColumn<QList<int>>("back");
        // The lists hold the step reached after each move, without the starting step 1. A main
        // activity goes 1 to 3 and straight back to 1; a complementary one goes 1, 2, 3 and back
        // through 2.
        QTest::newRow("main skips the employment") << u"main"_s << QList<int> { 3 } << QList<int> { 1 };
        QTest::newRow("complementary passes through it") << u"complementary"_s << QList<int> { 2, 3 } << QList<int> { 2, 1 };
    }
    void wizardPaths()
    {
        QFETCH(QString, activity);
        QFETCH(QList<int>, forward);
        QFETCH(QList<int>, back);
        // No context is given, as moving between steps needs no backend.
        TaxCreateWizardState wizard;
        wizard.setActivity(activity);
        QList<int> steps;
        while (wizard.step() < 3) {
            wizard.next();
            steps.append(wizard.step());
        }
        QCOMPARE(steps, forward);
        steps.clear();
        // The way back starts from step 3, where the first loop ended, so it must skip or visit
        // step 2 just as the way forward did.
        while (wizard.step() > 1) {
            wizard.previous();
            steps.append(wizard.step());
        }
        QCOMPARE(steps, back);
    }

    void wizardBody_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<QString>("notes");
        QTest::addColumn<QJsonObject>("body");
        // Blank notes leave the key out of the body altogether; they are not sent as an empty
        // string.
        QTest::newRow("blank notes") << 2021 << u"   "_s << QJsonObject { { u"year"_s, 2021 } };
        QTest::newRow("trimmed notes") << 2020 << u"  Année de reprise "_s << QJsonObject { { u"year"_s, 2020 }, { u"notes"_s, u"Année de reprise"_s } };
    }
    void wizardBody()
    {
        QFETCH(int, year);
        QFETCH(QString, notes);
        QFETCH(QJsonObject, body);
        TaxFormFixture<TaxCreateWizardState> f(m_backend, prefsPath());
        f.bind();
        f.state->setYear(year);
        f.state->setNotes(notes);
        // This choice stays in the wizard: the expected bodies hold only the year and the notes,
        // and the comparison would fail on a further key.
        f.state->setSkipSlips(true);
        QSignalSpy created(f.state.get(), &TaxCreateWizardState::created);
        f.state->submit();
        // The flag is up as soon as submit() returns, before any answer can have been handled.
        QVERIFY(f.state->submitting());
        QTRY_VERIFY_WITH_TIMEOUT(!created.isEmpty(), 10000);
        QCOMPARE(m_backend.requestsTo(u"POST"_s, kApi + u"/tax-estimations"_s).last().json(), body);
        // The signal carries the estimation as created, so a listener can open it without looking
        // it up.
        QCOMPARE(created.first().first().value<TaxEstimation>().year, year);
    }

    void wizardFailureThenSuccess()
    {
        TaxFormFixture<TaxCreateWizardState> f(m_backend, prefsPath());
        f.bind();
        f.state->setYear(2022);
        // A plain text answer carries no JSON message, so the wizard has to cope without one.
        m_backend.setFault(u"POST"_s, kApi + u"/tax-estimations"_s, Fault::raw(500, "oops", "text/plain"));
        QSignalSpy failed(f.state.get(), &TaxCreateWizardState::failed);
        f.state->submit();
        QTRY_VERIFY_WITH_TIMEOUT(!failed.isEmpty(), 10000);
        // Once the failure is told the wizard is no longer submitting, which is what lets the
        // second submit() through.
        QVERIFY(!f.state->submitting());
        QVERIFY(f.state->hasSubmitError());
        // Without this the same fault would answer the second attempt as well.
        m_backend.clearFaults();
        QSignalSpy created(f.state.get(), &TaxCreateWizardState::created);
        f.state->submit();
        // The old error disappears when the new attempt starts, not when it succeeds.
        QVERIFY(!f.state->hasSubmitError());
        QTRY_VERIFY_WITH_TIMEOUT(!created.isEmpty(), 10000);
        QCOMPARE(lastToast(), u"Estimation fiscale créée avec succès."_s);
    }

    // ---- the slip form ----

    void slipChecks_data()
    {
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("gross");
        QTest::addColumn<QString>("social");
        QTest::addColumn<QString>("error");
        // The year is read without its surrounding blanks, and both ends of the range count: 2000
        // and 2100 pass, 1999 and 2101 do not.
        QTest::newRow("year with blanks") << u" 2025 "_s << u"100"_s << u"0,00"_s << QString();
        QTest::newRow("2000") << u"2000"_s << u"100"_s << u"0,00"_s << QString();
        QTest::newRow("2100") << u"2100"_s << u"100"_s << u"0,00"_s << QString();
        QTest::newRow("1999") << u"1999"_s << u"100"_s << u"0,00"_s << u"Année invalide"_s;
        QTest::newRow("2101") << u"2101"_s << u"100"_s << u"0,00"_s << u"Année invalide"_s;
        // Both the year and the gross amount are wrong here, and the year is the one reported.
        QTest::newRow("year before amounts") << u"abc"_s << u""_s << u"0,00"_s << u"Année invalide"_s;
        // An amount made of blanks counts as missing, which has a message of its own, apart from
        // an amount that cannot be read.
        QTest::newRow("gross missing") << u"2025"_s << u"  "_s << u"0,00"_s << u"Brut, net et précompte sont requis"_s;
        // The comma is the decimal sign, and a dot between the thousands is refused rather than
        // guessed at.
        QTest::newRow("unreadable amount") << u"2025"_s << u"1.234,50"_s << u"0,00"_s << u"Montant invalide"_s;
        // Contributions are the one amount that may be left empty; gross, net and withholding are
        // required.
        QTest::newRow("empty contributions are 0") << u"2025"_s << u"100"_s << u""_s << QString();
    }
    void slipChecks()
    {
        QFETCH(QString, year);
        QFETCH(QString, gross);
        QFETCH(QString, social);
        QFETCH(QString, error);
        IncomeSlipFormState form;
        // The last argument stands in for today's date, so the month a new slip starts on is June
        // on whatever day the test runs.
        form.open(2, 2025, false, std::nullopt, std::nullopt, std::nullopt, QDate(2025, 6, 3));
        QCOMPARE(form.month(), 6);
        QCOMPARE(form.social(), u"0,00"_s);
        form.setYearText(year);
        form.setGross(gross);
        form.setNet(u"80"_s);
        form.setWithholding(u"10"_s);
        form.setSocial(social);
        // Gives either the finished slip or the text of the first error, so a caller has to see
        // which of the two it holds before using it.
        const auto built = form.built();
        if (error.isEmpty()) {
            QVERIFY(std::holds_alternative<IncomeSlip>(built));
            QCOMPARE(std::get<IncomeSlip>(built).socialContributions, 0.0);
        } else {
            QCOMPARE(std::get<QString>(built), error);
        }
    }

    void slipBodies_data()
    {
        QTest::addColumn<bool>("indemnity");
        QTest::addColumn<bool>("editing");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QJsonObject>("body");
        QTest::addColumn<QString>("toast");
        // The year comes from open(), and month 4 from the date handed to it. No indemnity type is
        // in the body of a salary slip.
        QTest::newRow("new salary slip") << false << false << u"POST"_s << u"/tax-estimations/salary-slips"_s
                                         << QJsonObject { { u"tax_estimation_id"_s, 2 }, { u"year"_s, 2025 }, { u"month"_s, 4 }, { u"gross_salary"_s, 1234.5 },
                                                { u"net_salary"_s, 1000.01 }, { u"withholding_tax"_s, 200.0 }, { u"social_contributions"_s, 0.0 } }
                                         << u"Fiche de salaire enregistrée."_s;
        // An existing slip keeps its period and notes; an unknown stored type goes out as "other".
        QTest::newRow("edited indemnity slip") << true << true << u"PUT"_s << u"/tax-estimations/indemnity-slips/4"_s
                                               << QJsonObject { { u"indemnity_type"_s, u"other"_s }, { u"gross_amount"_s, 1234.5 },
                                                      { u"net_amount"_s, 1000.01 }, { u"withholding_tax"_s, 200.0 }, { u"social_contributions"_s, 0.0 },
                                                      { u"notes"_s, u"Mutualité"_s } }
                                               << u"Fiche d'indemnité mise à jour."_s;
    }
    void slipBodies()
    {
        QFETCH(bool, indemnity);
        QFETCH(bool, editing);
        QFETCH(QString, method);
        QFETCH(QString, path);
        QFETCH(QJsonObject, body);
        QFETCH(QString, toast);
        TaxFormFixture<IncomeSlipFormState> f(m_backend, prefsPath());
        f.bind();
        std::optional<IncomeSlip> slip;
        if (editing) {
            // The stored period, February 2026, differs on purpose from the year 2025 and the
            // April date passed to open(), so a form that took those for an edit would be noticed.
            IncomeSlip s;
            s.id = 4;
            s.kind = u"indemnity"_s;
            s.year = 2026;
            s.month = 2;
            s.indemnityType = u"maladie"_s;
            s.notes = u"Mutualité"_s;
            slip = s;
        }
        f.state->open(indemnity ? 1 : 2, 2025, indemnity, slip, std::nullopt, std::nullopt, QDate(2025, 4, 1));
        if (editing)
            QCOMPARE(f.state->indemnityType(), u"other"_s);
        // Amounts typed with blanks and more than two decimals go out to the cent.
        f.state->setGross(u"1 234,5"_s);
        // 1000,005 has half a cent too many and goes out as 1000.01, while "1 234,5" becomes
        // 1234.5.
        f.state->setNet(u"1000,005"_s);
        f.state->setWithholding(u"200"_s);
        // The emptied contributions must still be sent, as 0.0, and not left out of the body.
        f.state->setSocial(QString());
        QSignalSpy saved(f.state.get(), &IncomeSlipFormState::saved);
        f.state->save();
        QVERIFY(f.state->saving());
        QTRY_VERIFY_WITH_TIMEOUT(!saved.isEmpty(), 10000);
        const QJsonObject sent = m_backend.requestsTo(method, kApi + path).last().json();
        // For the edit this also shows that the estimation's id, the year and the month are not
        // sent.
        QCOMPARE(sent, body);
        QVERIFY(!sent.contains(u"indemnity_type"_s) || indemnity);
        QCOMPARE(lastToast(), toast);
    }

    void slipSaveFailures_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("error");
        // Three ways to fail: a 200 whose body refuses, a 422 with a message, and a 500 with
        // nothing readable, for which the form makes its own text with the status in it.
        QTest::newRow("refusal in a 200") << 200 << QByteArray(R"({"success":false,"message":"Période close"})") << u"Période close"_s;
        QTest::newRow("422") << 422 << QByteArray(R"({"message":"Le mois est invalide."})") << u"Le mois est invalide."_s;
        QTest::newRow("500 without message") << 500 << QByteArray("x") << u"Erreur serveur (500)"_s;
    }
    void slipSaveFailures()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, answer);
        QFETCH(QString, error);
        TaxFormFixture<IncomeSlipFormState> f(m_backend, prefsPath());
        f.bind();
        f.state->open(2, 2025, false, std::nullopt, std::nullopt, std::nullopt);
        f.state->setGross(u"10"_s);
        f.state->setNet(u"8"_s);
        f.state->setWithholding(u"1"_s);
        m_backend.setFault(u"POST"_s, kApi + u"/tax-estimations/salary-slips"_s, Fault::raw(status, answer));
        QSignalSpy changed(f.state.get(), &IncomeSlipFormState::stateChanged);
        f.state->save();
        // `saved` does not tell of a failure, so the wait is for the saving flag to drop.
        QTRY_VERIFY_WITH_TIMEOUT(!f.state->saving(), 10000);
        QCOMPARE(f.state->saveError(), error);
        // What was typed survives a failed save, so the user can correct it and send it again.
        QCOMPARE(f.state->gross(), u"10"_s);
    }

    void slipSave401EndsTheSession()
    {
        TaxFormFixture<IncomeSlipFormState> f(m_backend, prefsPath());
        f.bind();
        f.state->open(2, 2025, false, std::nullopt, std::nullopt, std::nullopt);
        f.state->setGross(u"10"_s);
        f.state->setNet(u"8"_s);
        f.state->setWithholding(u"1"_s);
        // The same path as in the failures above, but a 401 belongs to the session and not to the
        // form.
        m_backend.setFault(u"POST"_s, kApi + u"/tax-estimations/salary-slips"_s, Fault::unauthorized());
        f.state->save();
        QTRY_VERIFY_WITH_TIMEOUT(f.session.state() == SessionState::signedOut, 10000);
    }

    void slipPrefill()
    {
        IncomeOcrPeriod p;
        p.month = 3;
        p.year = 2026;
        p.gross = 1234.5;
        p.net = 1000;
        p.withholdingTax = 12;
        IncomeSlipFormState form;
        // The period read from the document wins over the year 2025 passed in.
        form.open(1, 2025, true, std::nullopt, p, u"disability"_s);
        QCOMPARE(form.month(), 3);
        QCOMPARE(form.yearText(), u"2026"_s);
        // Amounts are filled in with a decimal comma, two decimals and no separator between the
        // thousands: 1234.5 becomes 1234,50, a form the same field can read back.
        QCOMPARE(form.gross(), u"1234,50"_s);
        QCOMPARE(form.indemnityType(), u"disability"_s);
        // A prefilled form is still a new slip; only an existing slip passed to open() makes it an
        // edit.
        QVERIFY(!form.editing());
    }

    // ---- the detail ----

    void detailTabsAndLoad()
    {
        TaxFormFixture<TaxEstimationDetailState> f(m_backend, prefsPath());
        TaxEstimation given = TaxEstimation::withId(1);
        given.isComplementary = false;
        f.state->setEstimation(given);
        QSignalSpy loaded(f.state.get(), &TaxEstimationDetailState::loaded);
        // The tab is chosen before anything is loaded, when it is not yet known which tabs there
        // will be.
        f.state->setTab(2);
        f.bind();
        QTRY_VERIFY_WITH_TIMEOUT(!loaded.isEmpty(), 10000);
        QVERIFY(f.state->hasDetail());
        // Not complementary and without salary slips: four tabs, and the chosen salary tab falls back to the first.
        QCOMPARE(f.state->tabs().size(), 4);
        QCOMPARE(f.state->shownTab(), 0);
        QVERIFY(f.state->showBreakdown());
    }

    void detailFailures_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("error");
        QTest::newRow("404 with message") << 404 << u"Estimation introuvable."_s;
        QTest::newRow("502 without message") << 502 << u"Erreur serveur (502)"_s;
    }
    void detailFailures()
    {
        QFETCH(int, status);
        QFETCH(QString, error);
        TaxFormFixture<TaxEstimationDetailState> f(m_backend, prefsPath());
        f.state->setEstimation(TaxEstimation::withId(99));
        if (status != 404)
            m_backend.setFault(u"GET"_s, kApi + u"/tax-estimations/99"_s, Fault::raw(status, "x", "text/plain"));
        QSignalSpy loaded(f.state.get(), &TaxEstimationDetailState::loaded);
        f.bind();
        QTRY_VERIFY_WITH_TIMEOUT(!loaded.isEmpty(), 10000);
        // `loaded` marks the end of the attempt, not its success. After a failure there is an
        // error text and no detail.
        QVERIFY(!f.state->hasDetail());
        QVERIFY(!f.state->error().isEmpty());
        if (status != 404)
            QCOMPARE(f.state->error(), error);
    }

    void detail401EndsTheSession()
    {
        TaxFormFixture<TaxEstimationDetailState> f(m_backend, prefsPath());
        f.state->setEstimation(TaxEstimation::withId(1));
        m_backend.setFault(u"GET"_s, kApi + u"/tax-estimations/1"_s, Fault::unauthorized());
        f.bind();
        QTRY_VERIFY_WITH_TIMEOUT(f.session.state() == SessionState::signedOut, 10000);
        // A rejected session is left to the sign-out, and the page does not add an error of its
        // own.
        QVERIFY(!f.state->hasError());
    }

    void syncAndRecompute_data()
    {
        QTest::addColumn<bool>("recompute");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<bool>("changed");
        // The last column tells whether the action must leave the detail marked as changed. A
        // refusal in a 200 shows the backend's message and leaves it unmarked.
        QTest::newRow("sync") << false << QByteArray() << u"Données synchronisées et impôt recalculé."_s << true;
        QTest::newRow("recompute") << true << QByteArray() << u"Impôt recalculé avec succès."_s << true;
        QTest::newRow("recompute refused in a 200") << true << QByteArray(R"({"success":false,"message":"Calcul indisponible"})") << u"Calcul indisponible"_s
                                                    << false;
    }
    void syncAndRecompute()
    {
        QFETCH(bool, recompute);
        QFETCH(QByteArray, answer);
        QFETCH(QString, toast);
        QFETCH(bool, changed);
        TaxFormFixture<TaxEstimationDetailState> f(m_backend, prefsPath());
        f.state->setEstimation(TaxEstimation::withId(1));
        QSignalSpy loaded(f.state.get(), &TaxEstimationDetailState::loaded);
        f.bind();
        // The load has to be over first, so the spy and the flags below belong to the action
        // alone.
        QTRY_VERIFY_WITH_TIMEOUT(!loaded.isEmpty(), 10000);
        if (!answer.isEmpty())
            m_backend.setFault(u"POST"_s, kApi + u"/tax-estimations/1/recompute"_s, Fault::raw(200, answer));
        QSignalSpy done(f.state.get(), &TaxEstimationDetailState::actionFinished);
        recompute ? f.state->recompute() : f.state->sync();
        // Each action has its own busy flag, raised before the call returns.
        QVERIFY(recompute ? f.state->recomputing() : f.state->syncing());
        QTRY_VERIFY_WITH_TIMEOUT(!done.isEmpty(), 10000);
        QCOMPARE(lastToast(), toast);
        QCOMPARE(f.state->changed(), changed);
        // Both flags must be down after success and after refusal alike.
        QVERIFY(!f.state->recomputing() && !f.state->syncing());
    }

    void deleteLastSalarySlip()
    {
        TaxFormFixture<TaxEstimationDetailState> f(m_backend, prefsPath());
        f.state->setEstimation(TaxEstimation::withId(2));
        QSignalSpy loaded(f.state.get(), &TaxEstimationDetailState::loaded);
        f.bind();
        QTRY_VERIFY_WITH_TIMEOUT(!loaded.isEmpty(), 10000);
        m_dialogs.answer = true;
        // A copy of the list: the deletions change the state's own list while the loop is still
        // going through the slips.
        const QList<IncomeSlip> slips = f.state->current().salarySlips;
        QVERIFY(!slips.isEmpty());
        for (const IncomeSlip& s : slips) {
            // A new spy for each slip, so the wait cannot be met by the end of the deletion before
            // it.
            QSignalSpy done(f.state.get(), &TaxEstimationDetailState::actionFinished);
            // The second argument tells the kind of slip: false for a salary slip, true for an
            // indemnity one.
            f.state->deleteSlip(s.id, false);
            QTRY_VERIFY_WITH_TIMEOUT(!done.isEmpty(), 10000);
        }
        // The dialog helper holds the message of the latest question, so this checks the last slip
        // only: the confirmation names its month and year.
        QCOMPARE(m_dialogs.confirmMessage, TaxKit::month(slips.last().month) + u" "_s + QString::number(*slips.last().year));
        // The slips must also be gone from the detail held by the state, not just from the
        // backend.
        QVERIFY(f.state->current().salarySlips.isEmpty());
        QVERIFY(f.state->changed());
        QCOMPARE(lastToast(), u"Fiche de salaire supprimée."_s);
    }

    void slipDeletionRefused()
    {
        TaxFormFixture<TaxEstimationDetailState> f(m_backend, prefsPath());
        f.state->setEstimation(TaxEstimation::withId(1));
        QSignalSpy loaded(f.state.get(), &TaxEstimationDetailState::loaded);
        f.bind();
        QTRY_VERIFY_WITH_TIMEOUT(!loaded.isEmpty(), 10000);
        // Without a slip to delete, the first() below would read from an empty list.
        QVERIFY(!f.state->current().indemnitySlips.isEmpty());
        const qint64 slipId = f.state->current().indemnitySlips.first().id;
        m_dialogs.answer = true;
        m_backend.setFault(u"DELETE"_s, kApi + u"/tax-estimations/indemnity-slips/"_s + QString::number(slipId),
            Fault::raw(200, R"({"success":false,"message":"Fiche verrouillée"})"));
        QSignalSpy done(f.state.get(), &TaxEstimationDetailState::actionFinished);
        // The confirmation is answered with yes, so the refusal comes from the backend and not
        // from the dialog.
        f.state->deleteSlip(slipId, true);
        QTRY_VERIFY_WITH_TIMEOUT(!done.isEmpty(), 10000);
        QCOMPARE(lastToast(), u"Fiche verrouillée"_s);
        // Nothing was deleted, so a page that refreshes on change has no reason to do so.
        QVERIFY(!f.state->changed());
    }

    void advancePayments()
    {
        TaxEstimation e;
        TaxAdvancePayment late;
        // The number is put behind a T as it is, with no limit to four: 5 gives T5.
        late.quarter = 5;
        // Due on 10 April 2026 and looked at on 17 December 2026 with no status set here, so the
        // payment is shown as overdue.
        late.dueDate = QDateTime(QDate(2026, 4, 10), QTime(0, 0));
        late.advantageRate = 0.09;
        TaxAdvancePayment linked;
        linked.quarter = 2;
        linked.status = u"paid"_s;
        linked.amountPaid = 900;
        linked.transactionId = 77;
        // A rate of zero is shown as a dash and not as 0,0%, whereas 0.09 becomes 9,0%.
        linked.advantageRate = 0.0;
        e.advancePayments = { late, linked };
        // A static function that takes the date as an argument, so being overdue does not depend
        // on the clock of the machine.
        const QVariantList cards = TaxEstimationDetailState::advancesOf(e, QDate(2026, 12, 17));
        const QVariantMap first = cards.at(0).toMap();
        QCOMPARE(first.value(u"status"_s).toString(), u"overdue"_s);
        QCOMPARE(first.value(u"quarter"_s).toString(), u"T5"_s);
        QCOMPARE(first.value(u"advantage"_s).toString(), u"9,0%"_s);
        // The overdue payment is still open; the paid one, linked to transaction 77, is not.
        QVERIFY(first.value(u"open"_s).toBool());
        const QVariantMap second = cards.at(1).toMap();
        QCOMPARE(second.value(u"advantage"_s).toString(), u"-"_s);
        QCOMPARE(second.value(u"transactionId"_s).toLongLong(), 77);
        QVERIFY(!second.value(u"open"_s).toBool());
    }

    // ---- the reading panel ----

    void panelOutcomes_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("defaultIndemnity");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("indemnity");
        // An empty mode stands for the panel staying open on its result instead of finishing by
        // itself.
        QTest::newRow("no period: by hand") << u"scan-illisible.pdf"_s << false << u"manual"_s << false;
        // The panel was opened for an indemnity, yet the document is read as a salary slip: what
        // was read wins over what was expected.
        QTest::newRow("one salary period") << u"fiche-mars.pdf"_s << true << u"period"_s << false;
        QTest::newRow("three periods: the result view") << u"releve-trimestre.pdf"_s << false << QString() << true;
    }
    void panelOutcomes()
    {
        QFETCH(QString, file);
        QFETCH(bool, defaultIndemnity);
        QFETCH(QString, mode);
        QFETCH(bool, indemnity);
        TaxFormFixture<IncomeOcrPanelState> f(m_backend, prefsPath());
        f.state->setBytes("%PDF-1.4");
        f.state->setFileName(file);
        f.state->setIndemnity(defaultIndemnity);
        // Attached before bind(), which starts the reading.
        QSignalSpy finished(f.state.get(), &IncomeOcrPanelState::finished);
        QSignalSpy changed(f.state.get(), &IncomeOcrPanelState::stateChanged);
        f.bind(); // the reading starts
        if (mode.isEmpty()) {
            QTRY_VERIFY_WITH_TIMEOUT(f.state->hasResult(), 10000);
            QCOMPARE(f.state->step(), 5);
            QCOMPARE(f.state->resultIndemnity(), indemnity);
            QCOMPARE(f.state->periods().size(), 3);
            // With several periods the choice is left to the user, so the panel must not have
            // finished on its own.
            QVERIFY(finished.isEmpty());
            return;
        }
        QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty(), 10000);
        const QVariantMap outcome = finished.first().first().toMap();
        QCOMPARE(outcome.value(u"mode"_s).toString(), mode);
        // The kind is compared only when a period was read. With none, a toast sends the user to
        // typing by hand.
        if (mode == "period"_L1)
            QCOMPARE(outcome.value(u"indemnity"_s).toBool(), indemnity);
        else
            QCOMPARE(lastToast(), u"Type de document non reconnu, saisissez manuellement."_s);
    }

    void panelScanRunsOnlyWhileReading()
    {
        // The panel is created from QML here and is handed no context by the test, so whole
        // application services with a signed-in user stand behind it.
        AppServices services(testServicesOptions(m_backend.apiBaseUrl(), prefsPath()));
        QVERIFY(signInEverydayUser(services));
        // Holds the answer back, so that the reading is still under way when the scan line is
        // looked at.
        m_backend.setFault(u"POST"_s, kApi + u"/tax-estimations/ocr/analyze"_s, Fault::late(600));
        QmlScene scene(480, 700);
        QVERIFY2(scene.load("import QtQuick\nimport Orvantis.TaxEstimation\n"
                            "Item { IncomeOcrPanel { width: 420; fileName: 'releve-trimestre.pdf'; bytes: '%PDF-1.4' } }"),
            qPrintable(scene.errors().join(u'\n')));
        QQuickItem* pulse = findItem(scene.root(), u"incomeOcrScanPulse"_s);
        // Checked before its properties are read, as a lookup that found nothing would give a null
        // pointer.
        QVERIFY(pulse);
        // The scan line sweeps while the document is read, then stops with the result.
        QVERIFY(pulse->property("active").toBool());
        // An active flag alone would not show movement; a value above zero does.
        QTRY_VERIFY(pulse->property("value").toReal() > 0);
        auto* panel = findItem(scene.root(), u"incomeOcrPanel"_s);
        QTRY_VERIFY_WITH_TIMEOUT(panel->property("panelState").value<IncomeOcrPanelState*>()->hasResult(), 10000);
        QVERIFY(!pulse->property("active").toBool());
        // The line also goes back to its start and does not freeze where the result caught it.
        QCOMPARE(pulse->property("value").toReal(), 0.0);
    }

    void panelFailures_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("toast");
        // Both rows send the same message in the body. Only the 422 shows it, as it speaks of the
        // file; the 500 is put down to the analysis engine and gets a fixed text.
        QTest::newRow("422 shows its message") << 422 << u"Fichier illisible."_s;
        QTest::newRow("500 is the engine") << 500 << u"Moteur d'analyse indisponible, réessayez."_s;
    }
    void panelFailures()
    {
        QFETCH(int, status);
        QFETCH(QString, toast);
        TaxFormFixture<IncomeOcrPanelState> f(m_backend, prefsPath());
        f.state->setFileName(u"a.pdf"_s);
        m_backend.setFault(u"POST"_s, kApi + u"/tax-estimations/ocr/analyze"_s, Fault::json(status, QJsonObject { { u"message"_s, u"Fichier illisible."_s } }));
        QSignalSpy finished(f.state.get(), &IncomeOcrPanelState::finished);
        f.bind(); // the reading starts
        QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty(), 10000);
        // An empty outcome tells the listener that nothing was read, so it is distinct from the
        // "manual" mode, which does carry a value.
        QVERIFY(finished.first().first().toMap().isEmpty());
        QCOMPARE(lastToast(), toast);
    }

    void panel401EndsTheSession()
    {
        TaxFormFixture<IncomeOcrPanelState> f(m_backend, prefsPath());
        f.state->setFileName(u"a.pdf"_s);
        m_backend.setFault(u"POST"_s, kApi + u"/tax-estimations/ocr/analyze"_s, Fault::unauthorized());
        f.bind(); // the reading starts
        QTRY_VERIFY_WITH_TIMEOUT(f.session.state() == SessionState::signedOut, 10000);
        // The sign-out must not come with a toast blaming the analysis engine.
        QVERIFY(lastToast() != u"Moteur d'analyse indisponible, réessayez."_s);
    }

    void panelStepsUntilTheAnswer()
    {
        TaxFormFixture<IncomeOcrPanelState> f(m_backend, prefsPath());
        f.state->setFileName(u"releve-trimestre.pdf"_s);
        // The answer comes after the first step moved (1.2 s) and before the second (5 s).
        m_backend.setFault(u"POST"_s, kApi + u"/tax-estimations/ocr/analyze"_s, Fault::delay(3000));
        f.bind(); // the reading starts
        // Read right after bind(), before the event loop has run, so no timer can have moved the
        // step yet.
        QCOMPARE(f.state->step(), 1);
        // The wait must meet step 2 while it lasts, from 1.2 s until the answer at about 3 s.
        QTRY_COMPARE_WITH_TIMEOUT(f.state->step(), 2, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(f.state->hasResult(), 10000);
        // The result ends the steps at once: they go from 2 to 5 without waiting for the remaining
        // timers.
        QCOMPARE(f.state->step(), 5);
    }

    void addAllCountsRealCreations()
    {
        TaxFormFixture<IncomeOcrPanelState> f(m_backend, prefsPath());
        // The estimation already holds January 2026 of this type.
        TaxEstimation e = TaxEstimation::withId(1);
        // Month, year and type all match the first period in the document, which is what marks
        // that period as already there.
        IncomeSlip jan;
        jan.kind = u"indemnity"_s;
        jan.month = 1;
        jan.year = 2026;
        jan.indemnityType = u"incapacity"_s;
        e.indemnitySlips = { jan };
        // Given before the reading starts, so the periods can be compared with the slips the
        // estimation holds.
        f.state->setEstimation(e);
        f.state->setFileName(u"releve-trimestre.pdf"_s);
        f.bind(); // the reading starts
        QTRY_VERIFY_WITH_TIMEOUT(f.state->hasResult(), 10000);
        const QVariantList periods = f.state->periods();
        // The mark is set for each period separately: January is known, the next month is not.
        QVERIFY(periods.at(0).toMap().value(u"exists"_s).toBool());
        QVERIFY(!periods.at(1).toMap().value(u"exists"_s).toBool());
        // Days are written with a decimal comma only when there is a fraction: 10,5 j here, but 21
        // j below.
        QVERIFY(periods.at(1).toMap().value(u"line"_s).toString().contains(u" · 10,5 j"_s));
        QVERIFY(periods.at(0).toMap().value(u"line"_s).toString().contains(u" · 21 j"_s));
        // One creation is refused in a 200: it is not counted.
        QSignalSpy finished(f.state.get(), &IncomeOcrPanelState::finished);
        Fault refusal = Fault::raw(200, R"({"success":false,"message":"Doublon"})");
        refusal.times = 1;
        m_backend.setFault(u"POST"_s, kApi + u"/tax-estimations/indemnity-slips"_s, refusal);
        f.state->addAll();
        // The creations run in the background; `finished` comes when they are over, whatever the
        // result of each.
        QVERIFY(f.state->adding());
        QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty(), 10000);
        QCOMPARE(finished.first().first().toMap().value(u"mode"_s).toString(), u"all"_s);
        const QList<RecordedRequest> sent = m_backend.requestsTo(u"POST"_s, kApi + u"/tax-estimations/indemnity-slips"_s);
        // All three periods are sent, the one marked as existing included, and the refused one
        // does not stop the rest.
        QCOMPARE(sent.size(), 3);
        QCOMPARE(sent.first().json().value(u"indemnity_type"_s).toString(), u"incapacity"_s);
        // Three were sent and one was refused, so the toast counts two.
        QCOMPARE(lastToast(), u"2 fiche(s) ajoutée(s)"_s);
    }
};

// Both test files keep their names, such as kApi, in a namespace of their own, so the same names
// do not collide if they are built together.
ORVANTIS_TEST_MAIN(TestTaxEstimationForms)
} // namespace tst_tax_estimation_forms
#include "tst_tax_estimation_forms.moc"
