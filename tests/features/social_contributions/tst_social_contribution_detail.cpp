// The social contribution detail against the stand-in: the pills and actions per instalment state, the status
// select, the loads (a newer one wins, 404 web-only, 401 ends the session), the status change, the payment and the
// deletion with the change flag; the payment form (prefill, default type, card or account, the body); the files
// (the 50 MiB limit to the byte, base names, one upload after the other, refusals and 401).

#include "answered_dialogs.h"
#include "core/app_session.h"
#include "features/social_contributions/social_contribution_detail_state.h"
#include "features/social_contributions/social_contribution_mark_paid_form_state.h"
#include "fixture_clock.h"
#include "page_fixture.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "ui/components/overlays/zv_file_dialogs.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace tst_social_contribution_detail {

const QString kBase = u"/api/mobile/social-contributions"_s;

// Reads the newest message from the toast singleton. An empty list gives an empty string, so a
// missing toast shows up as a failed comparison instead of a call to last() on an empty list.
QString lastToast()
{
    const auto entries = ZvToasts::instance()->toasts()->entries();
    return entries.isEmpty() ? QString() : entries.last().message;
}

// Builds the instalment through fromJson, so the rules under test see what parsing a server answer
// would give. The link keys are left out entirely when not wanted, rather than sent as null or 0.
SocialInstallment installmentOf(const QString& status, const QDate& due, double amount, double paid, bool transaction, bool document)
{
    QJsonObject json { { u"id"_s, 7 }, { u"installment_number"_s, 1 }, { u"due_date"_s, due.toString(Qt::ISODate) }, { u"amount"_s, amount },
        { u"amount_paid"_s, paid }, { u"status"_s, status } };
    if (transaction)
        json.insert(u"transaction_id"_s, 9001);
    if (document)
        json.insert(u"document_id"_s, 3);
    return SocialInstallment::fromJson(json);
}

/** The detail of contribution `id`; `action` runs one and waits for its end. */
struct DetailFixture : PageFixture<SocialContributionDetailState> {
    // The contribution id is set here, before the page gets its context, because the context
    // starts the loads and their paths contain the id.
    DetailFixture(StandInBackend& backend, const QString& prefsPath, qint64 id = 1, std::chrono::milliseconds limit = TestLimits::generous)
        : PageFixture(backend, prefsPath, limit)
    {
        state->setContributionId(id);
    }
    // An action that awaits nothing has ended already.
    bool action(const std::function<void()>& run) { return settle(&SocialContributionDetailState::actionDone, run, 15s); }
};

/** A file of `size` bytes (sparse: nothing is written). */
QString fileOf(const QTemporaryDir& dir, const QString& name, qint64 size)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    // resize extends the file to the wanted length without writing content, which keeps the 50 MiB
    // cases cheap. A failure returns an empty path.
    if (!file.open(QIODevice::WriteOnly) || !file.resize(size))
        return {};
    return path;
}

class TestSocialContributionDetail : public QObject {
    Q_OBJECT

    std::unique_ptr<StandInBackend> m_backend;
    QTemporaryDir m_dir;
    int m_prefs = 0;
    AnsweredDialogs m_dialogs;

    // The counter gives every fixture a fresh settings file inside the shared temporary directory.
    QString prefsPath() { return m_dir.filePath(u"prefs%1.ini"_s.arg(++m_prefs)); }
    StandInBackend& backend() { return *m_backend; }

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_dialogs.attach()); }
    void cleanupTestCase() { m_dialogs.detach(); }
    void init()
    {
        m_backend = std::make_unique<StandInBackend>();
        QVERIFY(m_backend->start() > 0);
        // The dialog helper lives as long as the test class, unlike the backend, so its state is
        // cleared before each row; fileDeletion expects exactly one opened dialog.
        m_dialogs.reset();
    }
    void cleanup() { m_backend.reset(); }

    void pillsAndActionsPerInstallment_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<int>("dueIn"); // days from today
        QTest::addColumn<bool>("transaction");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("pay");
        QTest::addColumn<bool>("link");
        QTest::addColumn<bool>("unlink");
        // Overdue is not a status the server sends here: it follows from pending plus a due date
        // before today. The next row fixes the boundary, as an instalment due today still counts
        // as pending.
        QTest::newRow("pending due yesterday: overdue") << u"pending"_s << -1 << false << u"overdue"_s << true << true << false;
        QTest::newRow("pending due today: not yet") << u"pending"_s << 0 << false << u"pending"_s << true << true << false;
        // Link and unlink exclude each other: a linked transaction swaps one for the other, and
        // payment stays possible.
        QTest::newRow("pending, a transaction linked") << u"pending"_s << 10 << true << u"pending"_s << true << false << true;
        QTest::newRow("partial") << u"partial"_s << 10 << false << u"partial"_s << true << true << false;
        // A paid instalment offers no unlink even though a transaction is attached, so the status
        // outweighs the link.
        QTest::newRow("paid with a transaction: the document only") << u"paid"_s << -30 << true << u"paid"_s << false << false << false;
        QTest::newRow("cancelled") << u"cancelled"_s << -30 << false << u"cancelled"_s << false << false << false;
    }
    void pillsAndActionsPerInstallment()
    {
        QFETCH(QString, status);
        QFETCH(int, dueIn);
        QFETCH(bool, transaction);
        QFETCH(QString, key);
        QFETCH(bool, pay);
        QFETCH(bool, link);
        QFETCH(bool, unlink);
        // The due date is computed from today when the row runs, so the rows do not age. Amounts
        // and document stay the same throughout, leaving status, date and transaction as the
        // inputs that vary.
        const SocialInstallment installment = installmentOf(status, QDate::currentDate().addDays(dueIn), 250, 0, transaction, false);
        // The rules are static and take a QVariant, so no page or backend is needed to check them.
        const QVariantMap pill = SocialContributionDetailState::installmentPill(QVariant::fromValue(installment));
        QCOMPARE(pill.value(u"key"_s).toString(), key);
        const QVariantMap actions = SocialContributionDetailState::installmentActions(QVariant::fromValue(installment));
        QCOMPARE(actions.value(u"pay"_s).toBool(), pay);
        QCOMPARE(actions.value(u"link"_s).toBool(), link);
        QCOMPARE(actions.value(u"unlink"_s).toBool(), unlink);
    }

    void proposedAmount_data()
    {
        QTest::addColumn<double>("amount");
        QTest::addColumn<double>("paid");
        QTest::addColumn<double>("proposed");
        QTest::addColumn<QString>("text");
        // 250 minus 100 leaves 150. When nothing remains (250 minus 250 is 0) or the rest is
        // negative (1234.5 minus 1300 is -65.5), the whole amount is proposed instead. The text
        // has a decimal comma, two decimals and no thousands separator.
        QTest::newRow("what remains") << 250.0 << 100.0 << 150.0 << u"150,00"_s;
        QTest::newRow("fully paid: the whole") << 250.0 << 250.0 << 250.0 << u"250,00"_s;
        QTest::newRow("over paid: the whole") << 1234.5 << 1300.0 << 1234.5 << u"1234,50"_s;
    }
    void proposedAmount()
    {
        QFETCH(double, amount);
        QFETCH(double, paid);
        QFETCH(double, proposed);
        QFETCH(QString, text);
        // The status is "partial" in all three rows, so the fallback to the whole amount has to
        // come from the figures and not from a paid status.
        const double value = SocialContributionDetailState::proposedAmount(installmentOf(u"partial"_s, QDate::currentDate(), amount, paid, false, false));
        QCOMPARE(value, proposed);
        QCOMPARE(scAmountText(value), text);
    }

    void loadsTheRecordAndItsFiles()
    {
        DetailFixture f(backend(), prefsPath());
        // The page already counts as loading before it is opened, so it does not pass for an empty
        // record in the meantime.
        QVERIFY(f.state->loading());
        QVERIFY(f.open());
        QVERIFY(!f.state->loading());
        QVERIFY(!f.state->hasError());
        QCOMPARE(f.state->contribution().reference, FixtureClock::years(u"CS-2026-001"_s));
        QCOMPARE(f.state->contribution().installments.size(), 4);
        // The files are fetched by a request of their own, which may still be on its way when
        // open() returns, hence the polling.
        QTRY_COMPARE_WITH_TIMEOUT(backend().requestsTo(u"GET"_s, kBase + u"/1/files"_s).size(), 1, 10000);
        QCOMPARE(f.state->fileCount(), 1);
        // "Terminée" is offered only to a completed contribution.
        QCOMPARE(f.state->statusItems().size(), 3);
        // Loading alone does not raise the change flag; in the tests below it follows a successful
        // write.
        QVERIFY(!f.state->changed());
    }

    void aNewerLoadWins()
    {
        DetailFixture f(backend(), prefsPath());
        QVERIFY(f.open());
        backend().setFault(u"GET"_s, kBase + u"/1"_s, Fault::late(800));
        f.state->load();
        backend().clearFaults();
        // The record is changed between the two loads, so the description tells which answer the
        // page is showing.
        backend().data().update(u"social_contributions"_s, 1, QJsonObject { { u"description"_s, u"Nouvelle note"_s } });
        QSignalSpy loaded(f.state.get(), &SocialContributionDetailState::loaded);
        f.state->load();
        QVERIFY(loaded.wait(10000));
        QCOMPARE(f.state->contribution().description.value_or(QString()), u"Nouvelle note"_s);
        // The older answer (the record before the change) arrives later and is dropped.
        QVERIFY(!loaded.wait(1500));
        QCOMPARE(f.state->contribution().description.value_or(QString()), u"Nouvelle note"_s);
    }

    void loadFailures_data()
    {
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<bool>("webOnly");
        QTest::addColumn<QString>("message");
        // A 404 replaces the server's own message with the web-only text, a 500 shows the server's
        // message, and a time-out, which has no message to show, falls back to "Erreur".
        QTest::newRow("404") << Fault::json(404, QJsonObject { { u"message"_s, u"x"_s } }) << true << u"Disponible uniquement sur la version web"_s;
        QTest::newRow("500") << Fault::json(500, QJsonObject { { u"message"_s, u"Panne"_s } }) << false << u"Panne"_s;
        QTest::newRow("time-out") << Fault::delay(TestLimits::beyond()) << false << u"Erreur"_s;
    }
    void loadFailures()
    {
        QFETCH(Fault, fault);
        QFETCH(bool, webOnly);
        QFETCH(QString, message);
        backend().setFault(u"GET"_s, kBase + u"/1"_s, fault);
        // The short limit is used just for the row with a delay, so that the time-out comes
        // quickly. The other rows keep the generous limit, as they must fail through their status
        // code and not through slowness.
        DetailFixture f(backend(), prefsPath(), 1, fault.delayMs > 0 ? TestLimits::brief : TestLimits::generous);
        // open() returns true although the load fails: it reports that the load ended, not that it
        // succeeded.
        QVERIFY(f.open());
        QVERIFY(f.state->hasError());
        QVERIFY(!f.state->loading());
        QCOMPARE(f.state->webOnly(), webOnly);
        QCOMPARE(f.state->error(), message);
        backend().clearFaults();
        // The time-out row began with the brief limit, which could cut off the retry too, so the
        // generous one is restored before loading again.
        f.client.setTimeLimits(TestLimits::all(TestLimits::generous));
        QSignalSpy loaded(f.state.get(), &SocialContributionDetailState::loaded);
        f.state->load();
        QVERIFY(loaded.wait(10000));
        // A successful retry on the same page has to clear the earlier error.
        QVERIFY(!f.state->hasError());
    }

    void unauthorizedEndsTheSession_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("the record") << kBase + u"/1"_s;
        QTest::newRow("the files") << kBase + u"/1/files"_s;
    }
    void unauthorizedEndsTheSession()
    {
        QFETCH(QString, path);
        backend().setFault(u"GET"_s, path, Fault::unauthorized());
        DetailFixture f(backend(), prefsPath());
        // The context is set directly rather than through open(), as the outcome awaited is the
        // sign-out. Either of the two requests sent at opening must be enough to cause it.
        f.state->setContext(&f.context);
        QTRY_VERIFY_WITH_TIMEOUT(f.session.state() == SessionState::signedOut, 10000);
    }

    void statusChange()
    {
        DetailFixture f(backend(), prefsPath());
        QVERIFY(f.open());
        // The record is already active, so choosing that status again is no change, and an empty
        // choice is ignored. Neither may send a PUT.
        f.state->setStatus(u"active"_s);
        f.state->setStatus(QString());
        QCOMPARE(backend().requestsTo(u"PUT"_s, kBase + u"/1"_s).size(), 0);
        // Attached before the action, because the reload that follows the write belongs to what is
        // being observed.
        QSignalSpy loaded(f.state.get(), &SocialContributionDetailState::loaded);
        QVERIFY(f.action([&] { f.state->setStatus(u"paused"_s); }));
        const QList<RecordedRequest> puts = backend().requestsTo(u"PUT"_s, kBase + u"/1"_s);
        QCOMPARE(puts.size(), 1);
        const QJsonObject body = QJsonDocument::fromJson(puts.first().body).object();
        QCOMPARE(body.value(u"status"_s).toString(), u"paused"_s);
        // The PUT carries the existing description along with the new status, so changing the
        // status does not send a body that lacks it.
        QCOMPARE(body.value(u"description"_s).toString(), FixtureClock::years(u"Indépendante à titre principal, revenus de référence 2023"_s));
        QVERIFY(f.state->changed());
        QCOMPARE(lastToast(), u"Cotisation mise à jour."_s);
        // The action ends when the write is answered; the reload it starts ends later. Only after
        // this wait does the record hold the new status.
        QVERIFY(loaded.wait(10000));
        QCOMPARE(f.state->contribution().status, u"paused"_s);
    }

    void aRefusedWriteChangesNothing()
    {
        DetailFixture f(backend(), prefsPath());
        QVERIFY(f.open());
        // The refusal comes with HTTP 200 and success false in the body, so the page has to read
        // the body and not just the status code.
        backend().setFault(u"PUT"_s, kBase + u"/1"_s, Fault::raw(200, R"({"success":false,"message":"Statut verrouillé"})"));
        QVERIFY(f.action([&] { f.state->setStatus(u"cancelled"_s); }));
        QCOMPARE(lastToast(), u"Statut verrouillé"_s);
        QVERIFY(!f.state->changed());
        // The shown status stays as loaded: the page does not adopt the requested value ahead of
        // the server's agreement.
        QCOMPARE(f.state->contribution().status, u"active"_s);
    }

    void paymentSentAndReloaded()
    {
        DetailFixture f(backend(), prefsPath());
        QVERIFY(f.open());
        const qint64 open = f.state->contribution().installments.last().id;
        // The card is null because the payment goes through an account. The check on the sent body
        // expects that key to be absent, so payTask has to drop null entries before posting.
        const QJsonObject body { { u"amount_paid"_s, 878.1 }, { u"paid_date"_s, u"2026-12-15"_s }, { u"payment_type_id"_s, 2 }, { u"bank_account_id"_s, 11 },
            { u"bank_card_id"_s, QJsonValue(QJsonValue::Null) } };
        QSignalSpy loaded(f.state.get(), &SocialContributionDetailState::loaded);
        QVERIFY(f.action([&] { f.state->payTask(open, body); }));
        const QString path = kBase + u"/installments/"_s + QString::number(open) + u"/mark-paid"_s;
        QCOMPARE(backend().requestsTo(u"POST"_s, path).size(), 1);
        const QJsonObject sent = QJsonDocument::fromJson(backend().requestsTo(u"POST"_s, path).first().body).object();
        QVERIFY(!sent.contains(u"bank_card_id"_s));
        QCOMPARE(sent.value(u"amount_paid"_s).toDouble(), 878.1);
        QVERIFY(f.state->changed());
        QVERIFY(loaded.wait(10000));
        QCOMPARE(f.state->contribution().installments.last().status, u"paid"_s);
    }

    void deletionClosesWithTheChange()
    {
        DetailFixture f(backend(), prefsPath());
        QVERIFY(f.open());
        // Answers the confirmation with yes; this has to be set before the action opens the
        // dialog.
        m_dialogs.answer = true;
        QSignalSpy deleted(f.state.get(), &SocialContributionDetailState::deleted);
        QVERIFY(f.action([&] { f.state->deleteContribution(); }));
        // No wait is needed here: the deleted signal has been emitted, exactly once, by the time
        // the action ends.
        QCOMPARE(deleted.size(), 1);
        QVERIFY(f.state->changed());
        QCOMPARE(backend().requestsTo(u"DELETE"_s, kBase + u"/1"_s).size(), 1);
    }

    void uploadsOneAfterTheOther_data()
    {
        QTest::addColumn<QList<qint64>>("sizes");
        QTest::addColumn<QStringList>("sent");
        QTest::addColumn<QString>("toast");
        // 50 MiB is 50 × 1024 × 1024 = 52428800 bytes, and the limit is inclusive. The middle file
        // is one byte over and is skipped without stopping the one after it, and the last toast is
        // still the success message.
        QTest::newRow("exactly 50 MiB passes, a byte more is left out")
            << QList<qint64> { 52428800, 52428801, 2048 } << QStringList { u"a0.pdf"_s, u"a2.pdf"_s } << u"Document uploadé avec succès"_s;
        // With nothing left to send, no request goes out and the toast states the limit.
        QTest::newRow("all too large") << QList<qint64> { 52428801, 60000000 } << QStringList {} << u"PDF, JPG, PNG · 50 Mo maximum"_s;
    }
    void uploadsOneAfterTheOther()
    {
        QFETCH(QList<qint64>, sizes);
        QFETCH(QStringList, sent);
        QFETCH(QString, toast);
        QTemporaryDir dir;
        QStringList paths;
        for (qsizetype i = 0; i < sizes.size(); ++i)
            paths.append(fileOf(dir, u"a%1.pdf"_s.arg(i), sizes.at(i)));
        DetailFixture f(backend(), prefsPath());
        QVERIFY(f.open());
        QVERIFY(f.action([&] { f.state->uploadPaths(paths); }));
        QStringList names;
        // Names are gathered in the order the requests were recorded, so the comparison checks the
        // sequence as well as the selection. Each upload is a request of its own with the file as
        // its first part.
        for (const RecordedRequest& request : backend().requestsTo(u"POST"_s, kBase + u"/1/files"_s))
            names.append(request.parts.first().fileName);
        QCOMPARE(names, sent);
        QCOMPARE(lastToast(), toast);
        // The flag follows what was sent: a batch that was skipped entirely leaves it down.
        QCOMPARE(f.state->changed(), !sent.isEmpty());
        QVERIFY(!f.state->uploading());
        if (!sent.isEmpty())
            QTRY_COMPARE_WITH_TIMEOUT(f.state->fileCount(), 1 + int(sent.size()), 10000);
    }

    void uploadRefusals_data()
    {
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<int>("requests");
        // A refusal inside a 200 concerns one file, so the second is still tried and 2 requests
        // are recorded. A 500 ends the batch after the first.
        QTest::newRow("success false") << Fault::raw(200, R"({"success":false,"message":"Quota atteint"})") << u"Quota atteint"_s << 2;
        QTest::newRow("500 stops the rest") << Fault::json(500, QJsonObject { { u"message"_s, u"Stockage indisponible"_s } }) << u"Stockage indisponible"_s
                                            << 1;
    }
    void uploadRefusals()
    {
        QFETCH(Fault, fault);
        QFETCH(QString, toast);
        QFETCH(int, requests);
        QTemporaryDir dir;
        const QStringList paths { fileOf(dir, u"a.pdf"_s, 1000), fileOf(dir, u"b.png"_s, 1000) };
        // The fault covers POST alone; the GET on the same path still works, so the page opens
        // with its one file.
        backend().setFault(u"POST"_s, kBase + u"/1/files"_s, fault);
        DetailFixture f(backend(), prefsPath());
        QVERIFY(f.open());
        QVERIFY(f.action([&] { f.state->uploadPaths(paths); }));
        QCOMPARE(backend().requestsTo(u"POST"_s, kBase + u"/1/files"_s).size(), requests);
        QCOMPARE(lastToast(), toast);
        QVERIFY(!f.state->changed());
        // Refused files are not added to the list, which still holds the one file from the
        // opening.
        QCOMPARE(f.state->fileCount(), 1);
    }

    void anUploadEndedByA401()
    {
        QTemporaryDir dir;
        const QStringList paths { fileOf(dir, u"a.pdf"_s, 1000), fileOf(dir, u"b.pdf"_s, 1000) };
        DetailFixture f(backend(), prefsPath());
        QVERIFY(f.open());
        // Set after opening, so the loads pass and the 401 first hits an upload.
        backend().setFault(u"POST"_s, kBase + u"/1/files"_s, Fault::unauthorized());
        QVERIFY(f.action([&] { f.state->uploadPaths(paths); }));
        // Two files were given but one request went out: the batch stops at the 401 instead of
        // repeating it for the second file.
        QCOMPARE(backend().requestsTo(u"POST"_s, kBase + u"/1/files"_s).size(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(f.session.state() == SessionState::signedOut, 10000);
    }

    void installmentUpload_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("sent");
        QTest::addColumn<QString>("toast");
        // The same inclusive limit applies to a single instalment file, which takes a separate
        // method and route.
        QTest::newRow("exactly 50 MiB") << qint64(52428800) << true << u"Document uploadé avec succès"_s;
        QTest::newRow("a byte more") << qint64(52428801) << false << u"PDF, JPG, PNG · 50 Mo maximum"_s;
    }
    void installmentUpload()
    {
        QFETCH(qint64, size);
        QFETCH(bool, sent);
        QFETCH(QString, toast);
        QTemporaryDir dir;
        const QString path = fileOf(dir, u"preuve T4.pdf"_s, size);
        // Sending 50 MiB to the stand-in outlasts the usual request limit on a loaded machine.
        DetailFixture f(backend(), prefsPath(), 1, 60s);
        QVERIFY(f.open());
        const qint64 id = f.state->contribution().installments.last().id;
        const QString route = kBase + u"/installments/"_s + QString::number(id) + u"/files"_s;
        QVERIFY(f.action([&] { f.state->uploadInstallmentPath(id, path); }));
        // A file over the limit is turned away before any request is made, so the route stays
        // untouched.
        QCOMPARE(backend().requestsTo(u"POST"_s, route).size(), sent ? 1 : 0);
        if (sent)
            QCOMPARE(backend().requestsTo(u"POST"_s, route).first().parts.first().fileName, u"preuve T4.pdf"_s);
        QCOMPARE(lastToast(), toast);
        QCOMPARE(f.state->changed(), sent);
        // The value is an instalment id, with 0 meaning that no upload is running; it must return
        // to 0 after a rejected file too.
        QCOMPARE(f.state->uploadingInstallment(), qint64(0));
    }

    void fileDeletion_data()
    {
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<int>("files");
        QTest::newRow("deleted") << Fault {} << u"Fichier supprimé."_s << 0;
        QTest::newRow("refused in a 200") << Fault::raw(200, R"({"success":false,"message":"Pièce justificative"})") << u"Pièce justificative"_s << 1;
    }
    void fileDeletion()
    {
        QFETCH(Fault, fault);
        QFETCH(QString, toast);
        QFETCH(int, files);
        DetailFixture f(backend(), prefsPath());
        QVERIFY(f.open());
        // Lets the opening request for the files go out before the deletion, so the two do not
        // overlap from the start.
        QTRY_COMPARE_WITH_TIMEOUT(backend().requestsTo(u"GET"_s, kBase + u"/1/files"_s).size(), 1, 10000);
        if (!fault.body.isEmpty())
            backend().setFault(u"DELETE"_s, kBase + u"/1/files/71"_s, fault);
        m_dialogs.answer = true;
        QVERIFY(f.action([&] { f.state->deleteFile(71); }));
        // Exactly one confirmation is asked, and its message is the name of the file, which the
        // page looks up from the id 71.
        QCOMPARE(m_dialogs.opened, 1);
        QCOMPARE(m_dialogs.confirmMessage, FixtureClock::years(u"avis-cotisations-2026.pdf"_s));
        QCOMPARE(lastToast(), toast);
        // The count is compared without polling, so the list has to be up to date when the action
        // ends: 0 after a deletion, still 1 after a refusal.
        QCOMPARE(f.state->fileCount(), files);
        // Zero files left stands for the successful row, the one case here in which the change
        // flag is raised.
        QCOMPARE(f.state->changed(), files == 0);
    }
};

ORVANTIS_TEST_MAIN(TestSocialContributionDetail)
} // namespace tst_social_contribution_detail
#include "tst_social_contribution_detail.moc"
