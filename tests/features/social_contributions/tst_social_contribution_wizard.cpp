// The creation wizard's state against the stand-in: the quarter rules (start date, one instalment, a later year),
// the step checks (48 at most), card against account in the body, the exact body, the pending files (the limit, the
// same file twice, removal), reference answers that never override a choice, and the documents sent after the
// creation, one after the other (a failed one reported, a 401 ending the session).

#include "answered_dialogs.h"
#include "core/app_session.h"
#include "features/social_contributions/social_contribution_wizard_state.h"
#include "page_fixture.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace tst_social_contribution_wizard {

// The creation is posted to this address; the documents go to the same address followed by the new
// id and "/files".
const QString kBase = u"/api/mobile/social-contributions"_s;

QString lastToast()
{
    const auto entries = ZvToasts::instance()->toasts()->entries();
    return entries.isEmpty() ? QString() : entries.last().message;
}

// Makes a file of the given length in the folder and returns its path, or an empty string if it
// can't be opened or sized. resize() sets the length without writing content from here, which
// keeps even the 60 MB file cheap.
QString fileOf(const QTemporaryDir& dir, const QString& name, qint64 size)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !file.resize(size))
        return {};
    return path;
}

/** The wizard; `start` waits until its five reference lists have each answered. */
struct WizardFixture : PageFixture<SocialContributionWizardState> {
    using PageFixture::PageFixture;
    // The spy is created before setContext(), which sets off the loads, so that no answer is
    // missed. Returns false if fewer than five have arrived after ten seconds. A test that wants
    // to choose something before the answers must do so before calling this.
    bool start()
    {
        QSignalSpy loaded(state.get(), &SocialContributionWizardState::referenceLoaded);
        state->setContext(&context);
        return QTest::qWaitFor([&] { return loaded.size() >= 5; }, 10000);
    }
};

// The rules that need no server are tested on a bare state without a context. The other tests
// build a WizardFixture on the backend, which init() renews for every test and every data row.
class TestSocialContributionWizard : public QObject {
    Q_OBJECT

    std::unique_ptr<StandInBackend> m_backend;
    QTemporaryDir m_dir;
    int m_prefs = 0;

    AnsweredDialogs m_dialogs;

    // The counter goes up before it is used, so each call gives a new file: prefs1.ini, then
    // prefs2.ini. Two wizards in one test therefore don't read each other's preferences.
    QString prefsPath() { return m_dir.filePath(u"prefs%1.ini"_s.arg(++m_prefs)); }
    // Valid between init() and cleanup(), since the pointer is empty outside them.
    StandInBackend& backend() { return *m_backend; }

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_dialogs.attach()); }
    void cleanupTestCase() { m_dialogs.detach(); }
    void init()
    {
        m_backend = std::make_unique<StandInBackend>();
        QVERIFY(m_backend->start() > 0);
    }
    // The fixtures are locals of the test functions, so they are already gone when the backend
    // they use is destroyed.
    void cleanup() { m_backend.reset(); }

    void quarterRules()
    {
        SocialContributionWizardState state;
        state.chooseYear(2026);
        // A quarter fixes three things at once. Quarter 3 begins in month (3 - 1) * 3 + 1 = 7, so
        // the start date becomes 1 July of the chosen year, with one instalment and a quarterly
        // frequency.
        state.setQuarter(3);
        QCOMPARE(state.startDate(), QDate(2026, 7, 1));
        QCOMPARE(state.countText(), u"1"_s);
        QCOMPARE(state.frequency(), u"quarterly"_s);
        // The year is changed while the quarter stands, and the start date has to follow it from
        // 2026 to 2025.
        state.chooseYear(2025);
        QCOMPARE(state.startDate(), QDate(2025, 7, 1));
        // Year 0 is not taken: the previous year stays.
        state.chooseYear(0);
        QCOMPARE(state.year(), 2025);
        // Back to no quarter: four instalments, the start date kept.
        state.setQuarter(0);
        QCOMPARE(state.countText(), u"4"_s);
        QCOMPARE(state.startDate(), QDate(2025, 7, 1));
        QCOMPARE(state.quarterValue(), 0);
    }

    // The step column is where the second next() must end: 3 when the amounts are accepted, 2 when
    // the wizard stays and shows the error.
    void stepChecks_data()
    {
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("count");
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("error");
        QTest::newRow("1234,50 over 2 passes") << u"1234,50"_s << u"2"_s << 3 << QString();
        QTest::newRow("48 passes") << u"100"_s << u"48"_s << 3 << QString();
        QTest::newRow("49") << u"100"_s << u"49"_s << 2 << u"Nombre d'échéances : 48 maximum"_s;
        // A count of 0 is refused under the total's message; the message about the maximum belongs
        // to counts above 48.
        QTest::newRow("0 instalments") << u"100"_s << u"0"_s << 2 << u"Montant total"_s;
        // The comma is the decimal mark. A point for the thousands makes the text unreadable as a
        // number, and it is refused just like an empty total.
        QTest::newRow("thousands point unreadable") << u"1.234,50"_s << u"2"_s << 2 << u"Montant total"_s;
        QTest::newRow("no total") << QString() << u"4"_s << 2 << u"Montant total"_s;
    }
    void stepChecks()
    {
        QFETCH(QString, total);
        QFETCH(QString, count);
        QFETCH(int, step);
        QFETCH(QString, error);
        SocialContributionWizardState state;
        // Without a type, next() stays on step 1 and sets the error. Choosing a type clears the
        // error straight away, before next() is tried again.
        state.next();
        QCOMPARE(state.step(), 1);
        QCOMPARE(state.stepError(), u"Type de cotisation"_s);
        state.chooseType(u"provisional"_s);
        QCOMPARE(state.stepError(), QString());
        state.next();
        QCOMPARE(state.step(), 2);
        state.setTotalText(total);
        state.setCountText(count);
        state.next();
        QCOMPARE(state.step(), step);
        QCOMPARE(state.stepError(), error);
        // Back keeps everything.
        state.back();
        QCOMPARE(state.totalText(), total);
    }

    void perInstallmentSummary()
    {
        SocialContributionWizardState state;
        state.setTotalText(u"1234,50"_s);
        state.setCountText(u"2"_s);
        QCOMPARE(state.totalValue(), 1234.5);
        // 1234.5 / 2 = 617.25. Both values can be held exactly by a double, so no rounding enters
        // the comparison.
        QCOMPARE(state.installmentValue(), 617.25);
        // The two ends of the text are checked, and the form of the decimals in between is left
        // open.
        QVERIFY2(state.installmentText().startsWith(u"617"_s) && state.installmentText().endsWith(u" €"_s), qPrintable(state.installmentText()));
        // Letters and blanks are dropped while the text is being set: "12a 34" is kept as "1234".
        state.setTotalText(u"12a 34"_s);
        QCOMPARE(state.totalText(), u"1234"_s);
    }

    // Whole texts can be compared because QJsonObject keeps its keys sorted and the compact form
    // adds no spaces. A new key in the body has to be inserted here at its alphabetical place.
    void exactBody_data()
    {
        QTest::addColumn<qint64>("paymentType");
        QTest::addColumn<QString>("json");
        QTest::newRow("transfer with its account, a quarter")
            << qint64(2)
            << uR"({"bank_account_id":11,"contribution_type":"regularization","description":"Revenus 2023","enterprise_counter_id":3,"frequency":"quarterly","installments_count":1,"payment_type_id":2,"quarter":3,"start_date":"2026-07-01","total_amount":642.18,"year":2026})"_s;
        // The test chooses account 11 in this row too. With a card type the key stays in the body
        // but its value is null.
        QTest::newRow("bancontact: no account")
            << qint64(3)
            << uR"({"bank_account_id":null,"contribution_type":"regularization","description":"Revenus 2023","enterprise_counter_id":3,"frequency":"quarterly","installments_count":1,"payment_type_id":3,"quarter":3,"start_date":"2026-07-01","total_amount":642.18,"year":2026})"_s;
    }
    void exactBody()
    {
        QFETCH(qint64, paymentType);
        QFETCH(QString, json);
        WizardFixture f(backend(), prefsPath());
        QVERIFY(f.start());
        f.state->chooseCounter(3);
        f.state->chooseYear(2026);
        // The expected start_date, installments_count and frequency aren't set anywhere in this
        // test: they come from this quarter and the year above.
        f.state->setQuarter(3);
        f.state->chooseType(u"regularization"_s);
        f.state->setTotalText(u"642,18"_s);
        f.state->setNotes(u"  Revenus 2023 "_s);
        // The account is chosen before the payment type, so the second row also shows that a later
        // card choice wins over an account already picked.
        f.state->chooseBankAccount(11);
        f.state->choosePaymentType(paymentType);
        QCOMPARE(QString::fromUtf8(QJsonDocument(f.state->body()).toJson(QJsonDocument::Compact)), json);
    }

    void referenceAnswersNeverOverrideAChoice()
    {
        // Gives the shop a counter of its own before any wizard loads. The first wizard, where
        // nothing is chosen, has to take that counter 2 as its default.
        backend().data().update(u"shops"_s, 1, QJsonObject { { u"enterprise_counter_id"_s, 2 } });
        {
            WizardFixture f(backend(), prefsPath());
            QVERIFY(f.start());
            QCOMPARE(f.state->counterIdValue(), qint64(2));
            QCOMPARE(f.state->paymentTypeIdValue(), qint64(1));
            QCOMPARE(f.state->counters().first().name, u"Acerta Guichet d'entreprises"_s);
        }
        WizardFixture f(backend(), prefsPath());
        // Chosen before any answer arrived.
        f.state->chooseCounter(5);
        f.state->choosePaymentType(6);
        QVERIFY(f.start());
        // The shop still names counter 2, and all five lists have answered by now, yet the choices
        // 5 and 6 made before start() must stand.
        QCOMPARE(f.state->counterIdValue(), qint64(5));
        QCOMPARE(f.state->paymentTypeIdValue(), qint64(6));
    }

    void pendingFiles()
    {
        QTemporaryDir dir;
        const QString big = fileOf(dir, u"avis 60.pdf"_s, 60 * 1000 * 1000);
        // 52428800 is 50 * 1024 * 1024, the largest size accepted. The file of 60,000,000 bytes
        // above it is left out.
        const QString limit = fileOf(dir, u"limit.pdf"_s, 52428800);
        const QString image = fileOf(dir, u"scan.png"_s, 1024 * 1024);
        SocialContributionWizardState state;
        // Four paths give three entries: the big file is dropped, and the image given twice is
        // kept twice, as paths are not compared with each other.
        state.addPaths({ big, limit, image, image });
        QCOMPARE(state.pendingFiles().size(), 3);
        QCOMPARE(state.pendingFiles().at(0).name, u"limit.pdf"_s);
        QCOMPARE(state.pendingFiles().at(1).name, u"scan.png"_s);
        QCOMPARE(state.pendingFiles().at(2).name, u"scan.png"_s);
        // 1024 * 1024 bytes divided by 1024 gives 1024 Ko.
        QCOMPARE(state.pendingFilesValue().at(1).toMap().value(u"kilobytes"_s).toString(), u"1024 Ko"_s);
        // Entries are removed by position: 1 takes away the first of the two images and leaves the
        // other. Position 9 doesn't exist and is ignored.
        state.removePending(1);
        state.removePending(9);
        QCOMPARE(state.pendingFiles().size(), 2);
        QCOMPARE(state.pendingFiles().at(1).name, u"scan.png"_s);
    }

    // The expected toast is left empty in the last row, which means that it isn't compared there.
    void creationThenItsDocuments_data()
    {
        QTest::addColumn<Fault>("uploadFault");
        QTest::addColumn<int>("uploads");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<bool>("signedIn");
        QTest::newRow("both sent") << Fault {} << 2 << u"Cotisation créée."_s << true;
        // The answer has status 200 but says success false. That counts as a failed document
        // without stopping the series: both are sent, and the toast counts 2.
        QTest::newRow("refused uploads reported") << Fault::raw(200, R"({"success":false,"message":"Quota"})") << 2
                                                  << u"2 document(s) non envoyé(s) : ajoutez-les depuis le détail de la cotisation."_s << true;
        // After the first 401 the second document is no longer sent, hence one upload.
        QTest::newRow("a 401 stops them") << Fault::unauthorized() << 1 << QString() << false;
    }
    void creationThenItsDocuments()
    {
        QFETCH(Fault, uploadFault);
        QFETCH(int, uploads);
        QFETCH(QString, toast);
        QFETCH(bool, signedIn);
        QTemporaryDir dir;
        WizardFixture f(backend(), prefsPath());
        QVERIFY(f.start());
        f.state->chooseType(u"voluntary"_s);
        f.state->setTotalText(u"300"_s);
        f.state->addPaths({ fileOf(dir, u"a.pdf"_s, 1000), fileOf(dir, u"b.png"_s, 2000) });
        const qint64 next = 4; // the stand-in's next contribution id
        // A plain Fault {} means no fault. The status alone can't tell, because the refused row is
        // also a 200; its body makes the difference.
        if (uploadFault.status != 200 || !uploadFault.body.isEmpty())
            backend().setFault(u"POST"_s, kBase + u"/"_s + QString::number(next) + u"/files"_s, uploadFault);
        QSignalSpy created(f.state.get(), &SocialContributionWizardState::created);
        f.state->submit();
        QVERIFY(f.state->submitting());
        QVERIFY(created.wait(15000));
        QCOMPARE(backend().requestsTo(u"POST"_s, kBase).size(), 1);
        // The uploads are counted right after the created signal, so that signal has to come once
        // the documents are done with, also when they were refused or stopped.
        const QList<RecordedRequest> sent = backend().requestsTo(u"POST"_s, kBase + u"/"_s + QString::number(next) + u"/files"_s);
        QCOMPARE(sent.size(), uploads);
        // Files are sent in the order in which they were added.
        QCOMPARE(sent.first().parts.first().fileName, u"a.pdf"_s);
        if (!toast.isEmpty())
            QCOMPARE(lastToast(), toast);
        if (signedIn)
            QVERIFY(f.session.state() == SessionState::signedIn);
        else
            QTRY_VERIFY_WITH_TIMEOUT(f.session.state() == SessionState::signedOut, 10000);
    }

    // Three ways to refuse a creation. The message "x" of the 404 must not appear: that status has
    // its own fixed text.
    void aRefusedCreationKeepsTheWizard_data()
    {
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<QString>("toast");
        QTest::newRow("refusal in a 200") << Fault::raw(200, R"({"success":false,"message":"Doublon"})") << u"Doublon"_s;
        QTest::newRow("422") << Fault::json(422, QJsonObject { { u"message"_s, u"Année invalide"_s } }) << u"Année invalide"_s;
        QTest::newRow("404") << Fault::json(404, QJsonObject { { u"message"_s, u"x"_s } }) << u"Disponible uniquement sur la version web"_s;
    }
    void aRefusedCreationKeepsTheWizard()
    {
        QFETCH(Fault, fault);
        QFETCH(QString, toast);
        // The fault is tied to POST on this address, so the reference lists that start() waits for
        // still answer.
        backend().setFault(u"POST"_s, kBase, fault);
        WizardFixture f(backend(), prefsPath());
        QVERIFY(f.start());
        f.state->chooseType(u"voluntary"_s);
        f.state->setTotalText(u"300"_s);
        QSignalSpy failed(f.state.get(), &SocialContributionWizardState::submitFailed);
        f.state->submit();
        QVERIFY(failed.wait(10000));
        QVERIFY(!f.state->submitting());
        QCOMPARE(lastToast(), toast);
        // What was typed is still there after the refusal, and submitting() is false again, so the
        // user can correct it and send it once more.
        QCOMPARE(f.state->totalText(), u"300"_s);
    }
};

ORVANTIS_TEST_MAIN(TestSocialContributionWizard)
} // namespace tst_social_contribution_wizard
#include "tst_social_contribution_wizard.moc"
