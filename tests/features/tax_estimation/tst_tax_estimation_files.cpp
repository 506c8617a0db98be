// The files of the tax screens against the stand-in: the income documents queue (formats, the 20 MiB bound,
// newest on top and oldest sent first, one request at a time across picks, one pick for a double press, the result
// states, the names sent), the reading's one file, and the income folders (uploads with the 50 MiB bound, content,
// forms, deletions).

#include "answered_dialogs.h"
#include "core/app_session.h"
#include "features/tax_estimation/income_docs_section_state.h"
#include "features/tax_estimation/income_folder_content_state.h"
#include "features/tax_estimation/tax_estimation_detail_state.h"
#include "features/tax_estimation/tax_kit.h"
#include "page_fixture.h"
#include "qml_scene.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "test_page_context.h"
#include "time_limits.h"
#include "ui/components/overlays/zv_file_dialogs.h"

#include <QFile>
#include <QJsonObject>
#include <QQuickItem>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace tst_tax_estimation_files {

const QString kApi = u"/api/mobile"_s;

/** Every toast shown since the last reset, in order, even those already gone. */
struct ToastLog {
    // Emptied by init() between tests, while the ids in `seen` stay, so a toast that was already
    // logged does not come back into a later test's list.
    QStringList messages;
    QSet<int> seen;
    void attach()
    {
        // The lambda captures this log, so the log has to outlive the connection; the global
        // g_toasts does. The whole list is read again at each count change, which is why the ids
        // are needed: a toast still on screen when the next one arrives would otherwise be logged
        // twice.
        QObject::connect(ZvToasts::instance()->toasts(), &ZvToastModel::countChanged, ZvToasts::instance(), [this] {
            for (const auto& e : ZvToasts::instance()->toasts()->entries()) {
                if (!seen.contains(e.id)) {
                    seen.insert(e.id);
                    messages.append(e.message);
                }
            }
        });
    }
};
ToastLog g_toasts;

// Hands back a copy, so a comparison works on a fixed list even if another toast arrives
// meanwhile.
QStringList toasts()
{
    return g_toasts.messages;
}

/** Counts the changes a folder's content reports. */
class TaxChangeHookCounter : public QObject {
    Q_OBJECT

public:
    // One batch of uploads is expected to raise this by one, however many files it held.
    int count = 0;
    // Q_INVOKABLE puts the method in the meta-object, so it can be called by name on a plain
    // QObject pointer.
    Q_INVOKABLE void notify() { ++count; }
};

// Passes 60 seconds to the base, more than the longest signal wait in these tests, which is 40
// seconds.
template <class S> struct FilesFixture : PageFixture<S> {
    // The base depends on the template parameter, so its member is found only through `this->`.
    // The base is built before this reference is bound.
    AnsweredOpenDialog& dialog = this->openDialog;
    FilesFixture(StandInBackend& backend, const QString& prefsPath)
        : PageFixture<S>(backend, prefsPath, std::chrono::milliseconds(60000))
    {
    }
};

// Qt Test runs the slots in the order they are declared. init() does not itself restore the
// backend's records, and folderDeletion removes category 3, so it stands after the tests that load
// or edit that folder.
class TestTaxEstimationFiles : public QObject {
    Q_OBJECT

    StandInBackend m_backend;
    // Holds the settings files and the picked files, and is removed with the test object. Writing
    // a name again, such as a.pdf, truncates the earlier file.
    QTemporaryDir m_dir;
    AnsweredDialogs m_dialogs;
    int m_prefs = 0;

    // The counter goes up before it is used, giving prefs1.ini, then prefs2.ini and so on. A
    // fixture therefore never starts from settings an earlier one wrote, which matters after the
    // tests that sign the session out.
    QString prefsPath() { return m_dir.filePath(u"prefs%1.ini"_s.arg(++m_prefs)); }
    /** A file of `size` bytes in the test's folder (sparse beyond its first bytes). */
    QString file(const QString& name, qint64 size = 64)
    {
        const QString path = m_dir.filePath(name);
        QFile f(path);
        // The header text is 9 bytes long, so the resize never goes below 9 and cannot cut it. A
        // failure aborts the run, since QVERIFY returns without a value and cannot be used in a
        // function that returns a QString.
        if (!f.open(QIODevice::WriteOnly) || f.write("%PDF-1.4\n") < 0 || !f.resize(std::max<qint64>(size, 9)))
            qFatal("cannot write the fixture file");
        return path;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // A failed check here keeps Qt Test from running the test functions at all, so none of
        // them meets a backend that did not start.
        QVERIFY(m_backend.start() > 0);
        QVERIFY(m_dialogs.attach());
        // Attached once for the whole run; the tests only clear the messages.
        g_toasts.attach();
    }
    void cleanupTestCase() { m_dialogs.detach(); }
    // Faults go first, so an answer scripted by one test never reaches the next one.
    void init()
    {
        m_backend.clearFaults();
        m_backend.clearRequests();
        m_dialogs.reset();
        // The toast model is emptied before the log, so anything logged during the replacement is
        // dropped as well.
        ZvToasts::instance()->toasts()->replace({});
        g_toasts.messages.clear();
    }

    // ---- the income documents ----

    void queueKeepsSupportedFiles()
    {
        FilesFixture<IncomeDocsSectionState> f(m_backend, prefsPath());
        f.state->setContext(&f.context);
        // Four cases in one choice: a plain PDF, a refused extension, an accepted extension in
        // upper case, and a name with no extension at all.
        f.dialog.answers = { file(u"a.pdf"_s), file(u"b.txt"_s), file(u"c.PNG"_s), file(u"scan"_s) };
        QSignalSpy picked(f.state.get(), &IncomeDocsSectionState::picked);
        QSignalSpy idle(f.state.get(), &IncomeDocsSectionState::idle);
        f.state->pick();
        // The cards exist once `picked` has come; the uploads may still be running then, so what
        // was sent is checked only after `idle`.
        QTRY_VERIFY_WITH_TIMEOUT(!picked.isEmpty(), 10000);
        // c.PNG on top; a.pdf, the oldest, sent first.
        QCOMPARE(f.state->cardList().size(), 2);
        QCOMPARE(f.state->cardList().at(0).name, u"c.PNG"_s);
        QCOMPARE(f.state->cardList().at(1).name, u"a.pdf"_s);
        // Each refused file gets its own toast, prefixed with its name and in the order of the
        // choice. The accepted files are silent.
        QCOMPARE(toasts(), QStringList({ u"b.txt : Format non supporté (PDF, JPG, PNG)"_s, u"scan : Format non supporté (PDF, JPG, PNG)"_s }));
        QTRY_VERIFY_WITH_TIMEOUT(!idle.isEmpty(), 10000);
        const QList<RecordedRequest> sent = m_backend.requestsTo(u"POST"_s, kApi + u"/tax-estimations/income-documents"_s);
        QCOMPARE(sent.size(), 2);
        // The order sent is the reverse of the order shown: a.pdf is the lower card but the first
        // request.
        QCOMPARE(sent.at(0).parts.first().fileName, u"a.pdf"_s);
        QCOMPARE(sent.at(1).parts.first().fileName, u"c.PNG"_s);
        // Sent cards no longer hold their bytes.
        for (const IncomeDocsSectionState::Card& c : f.state->cardList()) {
            QVERIFY(c.bytes.isEmpty());
            QCOMPARE(c.state, IncomeDocsSectionState::CardState::Done);
        }
    }

    void readBound_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("queued");
        // The bound is inclusive: a file of exactly kMaxReadBytes is queued, and a single byte
        // more is refused.
        QTest::newRow("exactly 20 MiB") << TaxKit::kMaxReadBytes << true;
        QTest::newRow("one byte more") << TaxKit::kMaxReadBytes + 1 << false;
    }
    void readBound()
    {
        QFETCH(qint64, size);
        QFETCH(bool, queued);
        FilesFixture<IncomeDocsSectionState> f(m_backend, prefsPath());
        f.state->setContext(&f.context);
        f.dialog.answers = { file(u"big.pdf"_s, size) };
        QSignalSpy picked(f.state.get(), &IncomeDocsSectionState::picked);
        f.state->pick();
        // `picked` also comes when the choice leaves nothing to queue, so the same wait serves the
        // refused row.
        QTRY_VERIFY_WITH_TIMEOUT(!picked.isEmpty(), 10000);
        QCOMPARE(f.state->cardList().size(), queued ? 1 : 0);
        // One comparison covers both rows: the toast must be there when the file was refused and
        // must be absent when it was queued.
        QCOMPARE(toasts().contains(u"big.pdf : Fichier trop volumineux (max 20 Mo)"_s), !queued);
        if (queued) {
            // A 20 MiB upload: waited for in an unbroken event loop (see folderUploads).
            QSignalSpy idle(f.state.get(), &IncomeDocsSectionState::idle);
            QVERIFY(!idle.isEmpty() || idle.wait(20000));
        }
    }

    void pickWhileAnalysing()
    {
        FilesFixture<IncomeDocsSectionState> f(m_backend, prefsPath());
        f.state->setContext(&f.context);
        // Slow enough that the first is still being analysed when the test looks, however loaded the machine.
        Fault slow = Fault::delay(TestLimits::beyond());
        // Both documents go to this path, so the delay has to be in place before the first pick.
        m_backend.setFault(u"POST"_s, kApi + u"/tax-estimations/income-documents"_s, slow);
        f.dialog.answers = { file(u"premier.pdf"_s) };
        // Attached before the first pick and counted at the end: a single `idle` for two documents
        // shows that the queue did not report itself empty between them.
        QSignalSpy idle(f.state.get(), &IncomeDocsSectionState::idle);
        f.state->pick();
        // Waiting for the first card to be in analysis makes sure the second pick lands on a busy
        // queue rather than on an idle one.
        QTRY_VERIFY_WITH_TIMEOUT(!f.state->cardList().isEmpty() && f.state->cardList().first().state == IncomeDocsSectionState::CardState::Analyzing, 10000);
        f.dialog.answers = { file(u"second-inconnu.pdf"_s) };
        // Created after the first pick has been handled, so what it records belongs to the second.
        QSignalSpy picked(f.state.get(), &IncomeDocsSectionState::picked);
        f.state->pick();
        QTRY_VERIFY_WITH_TIMEOUT(!picked.isEmpty(), 10000);
        // The second waits its turn: one request at a time.
        QCOMPARE(f.state->cardList().first().state, IncomeDocsSectionState::CardState::Queued);
        // The first request may still be on its way to the backend.
        QTRY_COMPARE(m_backend.requestsTo(u"POST"_s, kApi + u"/tax-estimations/income-documents"_s).size(), 1);
        // Attached while the first answer is still held back, so that both results are recorded.
        QSignalSpy ingested(f.state.get(), &IncomeDocsSectionState::ingested);
        QTRY_VERIFY_WITH_TIMEOUT(!idle.isEmpty(), 40000);
        QCOMPARE(idle.size(), 1);
        // Index 0 is the second file, which ends as Unknown; index 1 is the first, which ends as
        // Done.
        QCOMPARE(f.state->cardList().at(0).state, IncomeDocsSectionState::CardState::Unknown);
        QCOMPARE(f.state->cardList().at(1).state, IncomeDocsSectionState::CardState::Done);
        // The unknown document's result is handed on too.
        QCOMPARE(ingested.size(), 2);
        // The files are sent one after the other, so the last result is that of the second
        // document.
        QVERIFY(!ingested.last().first().value<IncomeDocIngestResult>().detected);
    }

    // The drop zone pressed twice within a double click opens one file choice: the second press of a hurried hand
    // picks no second copy to send.
    void dropzoneDoublePressPicksOnce()
    {
        FilesFixture<IncomeDocsSectionState> f(m_backend, prefsPath());
        f.state->setContext(&f.context);
        f.dialog.answers = { file(u"une-fois.pdf"_s) };
        QmlScene scene(600, 300);
        // `docs` is null while the scene loads. The arrow function reads it only when the zone is
        // pressed, so setting it after loading is enough.
        QVERIFY2(scene.load("import QtQuick\nimport Orvantis.TaxEstimation\nItem {\n    property QtObject docs: null\n"
                            "    TaxDropzone { objectName: \"zone\"; width: 560; title: \"Glissez\"; action: () => parent.docs.pick() }\n}\n"),
            qPrintable(scene.errors().join(u'\n')));
        scene.root()->setProperty("docs", QVariant::fromValue<QObject*>(f.state.get()));
        QSignalSpy idle(f.state.get(), &IncomeDocsSectionState::idle);
        // The condition handed over turns true once the first press has opened the file choice.
        QVERIFY(doubleClickAcross(scene.window(), findVisibleItem(scene.root(), u"zone"_s), [&] { return f.dialog.opened == 1; }));
        QCOMPARE(f.dialog.opened, 1);
        QTRY_VERIFY_WITH_TIMEOUT(!idle.isEmpty(), 10000);
        // Checked after `idle`: a second pick would have queued a second copy and shown up here as
        // a second request.
        QCOMPARE(m_backend.requestsTo(u"POST"_s, kApi + u"/tax-estimations/income-documents"_s).size(), 1);
    }

    void failedIngestionAndRemoval()
    {
        FilesFixture<IncomeDocsSectionState> f(m_backend, prefsPath());
        f.state->setContext(&f.context);
        // An error with an empty object gives the state no message to show.
        m_backend.setFault(u"POST"_s, kApi + u"/tax-estimations/income-documents"_s, Fault::json(500, QJsonObject {}));
        f.dialog.answers = { file(u"a.pdf"_s) };
        QSignalSpy idle(f.state.get(), &IncomeDocsSectionState::idle);
        f.state->pick();
        // A failed document still lets the queue come to rest; `idle` does not mean that
        // everything succeeded.
        QTRY_VERIFY_WITH_TIMEOUT(!idle.isEmpty(), 10000);
        QCOMPARE(f.state->cardList().first().state, IncomeDocsSectionState::CardState::Error);
        // The failure is told by the card's state alone, with no toast. The card stays until it is
        // removed by its id.
        QVERIFY(toasts().isEmpty());
        f.state->remove(f.state->cardList().first().id);
        QVERIFY(f.state->cardList().isEmpty());
    }

    void ingestion401EndsTheSession()
    {
        FilesFixture<IncomeDocsSectionState> f(m_backend, prefsPath());
        f.state->setContext(&f.context);
        m_backend.setFault(u"POST"_s, kApi + u"/tax-estimations/income-documents"_s, Fault::unauthorized());
        f.dialog.answers = { file(u"a.pdf"_s) };
        f.state->pick();
        // There is no spy here, because the outcome looked for is in the session and not in the
        // queue.
        QTRY_VERIFY_WITH_TIMEOUT(f.session.state() == SessionState::signedOut, 10000);
    }

    void doneCardSummary()
    {
        // pillText() is static and works on the result alone, so no fixture is needed. The type's
        // label follows the separator: "incapacity" gives "Incapacité de travail", "maladie"
        // leaves the label empty, and an unset type drops the separator too.
        IncomeDocIngestResult r;
        r.documentType = u"indemnity_statement"_s;
        r.indemnityType = u"maladie"_s;
        QCOMPARE(IncomeDocsSectionState::pillText(r), u"Relevé d'indemnités · "_s);
        r.indemnityType = u"incapacity"_s;
        QCOMPARE(IncomeDocsSectionState::pillText(r), u"Relevé d'indemnités · Incapacité de travail"_s);
        r.indemnityType.reset();
        QCOMPARE(IncomeDocsSectionState::pillText(r), u"Relevé d'indemnités"_s);
        // A salary slip is named by its document type alone.
        r.documentType = u"salary_slip"_s;
        QCOMPARE(IncomeDocsSectionState::pillText(r), u"Fiche de paie"_s);
    }

    // ---- the reading's one file ----

    void readingRefusesATooLargeFileUnread()
    {
        FilesFixture<TaxEstimationDetailState> f(m_backend, prefsPath());
        // One byte over the bound, the smallest size that is refused.
        f.dialog.answers = { file(u"fiche.pdf"_s, TaxKit::kMaxReadBytes + 1) };
        // Set before the context, since giving the context starts the load and the load needs the
        // estimation's id.
        f.state->setEstimation(TaxEstimation::withId(1));
        QSignalSpy loaded(f.state.get(), &TaxEstimationDetailState::loaded);
        f.state->setContext(&f.context);
        QTRY_VERIFY_WITH_TIMEOUT(!loaded.isEmpty(), 10000);
        QSignalSpy done(f.state.get(), &TaxEstimationDetailState::actionFinished);
        f.state->scan(false);
        // The action reports its end even when the file is turned down before anything is sent.
        QTRY_VERIFY_WITH_TIMEOUT(!done.isEmpty(), 10000);
        QCOMPARE(toasts().last(), u"Fichier trop volumineux (max 20 Mo)"_s);
        QVERIFY(m_backend.requestsTo(u"POST"_s, kApi + u"/tax-estimations/ocr/analyze"_s).isEmpty());
        // A refused file leaves the estimation unmarked, as nothing was altered on the backend.
        QVERIFY(!f.state->changed());
    }

    // ---- the income folders ----

    void folderUploads()
    {
        FilesFixture<IncomeFolderContentState> f(m_backend, prefsPath());
        IncomeCategory folder;
        // Category 3 is an ordinary folder holding one file at this point; category 1, used
        // further down, is a system one.
        folder.id = 3;
        folder.name = u"Avertissements"_s;
        f.state->setFolder(folder);
        TaxChangeHookCounter hook;
        f.state->setHook(&hook);
        QSignalSpy loaded(f.state.get(), &IncomeFolderContentState::loaded);
        f.state->setContext(&f.context);
        QTRY_VERIFY_WITH_TIMEOUT(!loaded.isEmpty(), 10000);
        QVERIFY(!f.state->isSystem());
        QCOMPARE(f.state->files().size(), 1);
        // The refused file stands between two accepted ones, which shows that one refusal does not
        // end the batch. The last file is exactly at the bound and must pass.
        f.dialog.answers = { file(u"un.pdf"_s), file(u"deux.pdf"_s, TaxKit::kMaxFolderBytes + 1), file(u"trois.png"_s, TaxKit::kMaxFolderBytes) };
        QSignalSpy done(f.state.get(), &IncomeFolderContentState::actionFinished);
        f.state->upload();
        // The flag is already up when upload() returns, before the event loop has run.
        QVERIFY(f.state->uploading());
        // The body is handed to the network thread piece by piece through the event loop: a QTRY's pauses
        // between its turns would stretch a 50 MB upload to tens of seconds, so the loop runs unbroken.
        QVERIFY(!done.isEmpty() || done.wait(30000));
        const QList<RecordedRequest> sent = m_backend.requestsTo(u"POST"_s, kApi + u"/income-categories/3/files"_s);
        // On failure this prints the toasts, where a refusal or an upload error would show.
        QVERIFY2(sent.size() == 2, qPrintable(toasts().join(u" | "_s)));
        QCOMPARE(sent.at(0).parts.first().fileName, u"un.pdf"_s);
        QCOMPARE(sent.at(1).parts.first().fileName, u"trois.png"_s);
        // The refusal names its file, while the two successful uploads share a single closing
        // toast.
        QCOMPARE(toasts(), QStringList({ u"deux.pdf : PDF, JPG, PNG · max 50 Mo"_s, u"Fichier téléversé."_s }));
        // The change is reported once for the batch, not once for each file.
        QCOMPARE(hook.count, 1);
        // One file from the start plus the two uploaded makes three, so the list was brought up to
        // date before the action ended.
        QCOMPARE(f.state->files().size(), 3);
        QVERIFY(!f.state->uploading());
    }

    void allSkippedSaysNothingUploaded()
    {
        FilesFixture<IncomeFolderContentState> f(m_backend, prefsPath());
        IncomeCategory folder;
        folder.id = 3;
        f.state->setFolder(folder);
        QSignalSpy loaded(f.state.get(), &IncomeFolderContentState::loaded);
        f.state->setContext(&f.context);
        QTRY_VERIFY_WITH_TIMEOUT(!loaded.isEmpty(), 10000);
        f.dialog.answers = { file(u"gros.pdf"_s, TaxKit::kMaxFolderBytes + 1) };
        QSignalSpy done(f.state.get(), &IncomeFolderContentState::actionFinished);
        f.state->upload();
        QTRY_VERIFY_WITH_TIMEOUT(!done.isEmpty(), 10000);
        // The exact list matters: with no file uploaded, the success toast must not follow the
        // refusal.
        QCOMPARE(toasts(), QStringList({ u"gros.pdf : PDF, JPG, PNG · max 50 Mo"_s }));
    }

    void folderLoad401EndsTheSession()
    {
        FilesFixture<IncomeFolderContentState> f(m_backend, prefsPath());
        IncomeCategory folder;
        folder.id = 1;
        f.state->setFolder(folder);
        // In place before the context is set, because the load starts with it.
        m_backend.setFault(u"GET"_s, kApi + u"/income-categories/1/files"_s, Fault::unauthorized());
        f.state->setContext(&f.context);
        QTRY_VERIFY_WITH_TIMEOUT(f.session.state() == SessionState::signedOut, 10000);
        // A rejected session ends in a sign-out and is not also shown as a load error of the
        // folder.
        QVERIFY(!f.state->hasError());
    }

    void systemFolderIsNotDeleted()
    {
        FilesFixture<IncomeFolderContentState> f(m_backend, prefsPath());
        IncomeCategory folder;
        folder.id = 1;
        f.state->setFolder(folder);
        QSignalSpy loaded(f.state.get(), &IncomeFolderContentState::loaded);
        f.state->setContext(&f.context);
        QTRY_VERIFY_WITH_TIMEOUT(!loaded.isEmpty(), 10000);
        QVERIFY(f.state->isSystem());
        // The scripted answer is yes, so a confirmation, if one opened, would be accepted. The
        // count of 0 shows that the deletion stops before asking.
        m_dialogs.answer = true;
        f.state->deleteFolder();
        QCOMPARE(m_dialogs.opened, 0);
    }

    void categoryForm_data()
    {
        QTest::addColumn<QVariant>("icon");
        QTest::addColumn<QVariant>("color");
        QTest::addColumn<QString>("startIcon");
        QTest::addColumn<QString>("startColor");
        QTest::addColumn<bool>("swatch10b981");
        // "receipt" is not an icon the form offers, so it falls back to the folder icon. With no
        // colour stored, the form starts on #6366f1, and the #10b981 swatch is not the chosen one.
        QTest::newRow("unknown icon, no colour") << QVariant(u"receipt"_s) << QVariant() << u"fa-solid fa-folder-open"_s << u"#6366f1"_s << false;
        QTest::newRow("known icon, upper-case colour")
            << QVariant(u"fa-solid fa-car"_s) << QVariant(u"#10B981"_s) << u"fa-solid fa-car"_s << u"#10B981"_s << true;
    }
    void categoryForm()
    {
        QFETCH(QVariant, icon);
        QFETCH(QVariant, color);
        QFETCH(QString, startIcon);
        QFETCH(QString, startColor);
        QFETCH(bool, swatch10b981);
        IncomeCategory folder;
        folder.id = 3;
        folder.name = u"Primes"_s;
        // An invalid QVariant stands for "not stored" and leaves the optional field unset, which
        // is not the same as an empty string.
        if (icon.isValid())
            folder.icon = icon.toString();
        if (color.isValid())
            folder.color = color.toString();
        IncomeCategoryFormState form;
        form.setFolder(folder);
        QCOMPARE(form.icon(), startIcon);
        QCOMPARE(form.color(), startColor);
        // The colour keeps the case it was stored in, while the swatch comparison ignores case:
        // #10B981 matches #10b981.
        QCOMPARE(form.isChosenColor(u"#10b981"_s), swatch10b981);
    }

    void categorySave_data()
    {
        QTest::addColumn<bool>("isNew");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("toast");
        // In these rows an empty answer leaves the backend to reply by itself, and an empty error
        // means that the save must succeed.
        QTest::newRow("blank name") << true << u"   "_s << QByteArray() << u"Le nom est requis"_s << QString();
        QTest::newRow("created") << true << u" Primes "_s << QByteArray() << QString() << u"Dossier créé"_s;
        QTest::newRow("edited") << false << u"Primes"_s << QByteArray() << QString() << u"Dossier modifié"_s;
        // The HTTP status alone does not decide: a 200 whose body says success is false counts as
        // a refusal, and its message is shown.
        QTest::newRow("refused in a 200") << true << u"Primes"_s << QByteArray(R"({"success":false,"message":"Nom déjà pris"})") << u"Nom déjà pris"_s
                                          << QString();
    }
    void categorySave()
    {
        QFETCH(bool, isNew);
        QFETCH(QString, name);
        QFETCH(QByteArray, answer);
        QFETCH(QString, error);
        QFETCH(QString, toast);
        TestPageContext ctx(m_backend, prefsPath());
        IncomeCategoryFormState form;
        form.setContext(&ctx.context);
        if (!isNew) {
            IncomeCategory folder;
            folder.id = 3;
            folder.name = u"Avant"_s;
            form.setFolder(folder);
        }
        // Comes after setFolder(), so that for an edit the typed name replaces "Avant".
        form.setName(name);
        if (!answer.isEmpty())
            m_backend.setFault(u"POST"_s, kApi + u"/income-categories"_s, Fault::raw(200, answer));
        QSignalSpy saved(&form, &IncomeCategoryFormState::saved);
        form.save();
        if (!error.isEmpty()) {
            // Polling suits both kinds of error: the blank name, found by the form itself, and the
            // refusal that comes back from the backend.
            QTRY_COMPARE_WITH_TIMEOUT(form.saveError(), error, 10000);
            QVERIFY(!form.saving());
            // `saved` must not come on an error, and the form must be free for another try.
            QVERIFY(saved.isEmpty());
            return;
        }
        QTRY_VERIFY_WITH_TIMEOUT(!saved.isEmpty(), 10000);
        QCOMPARE(toasts().last(), toast);
        // A new folder is posted to the collection; an existing one is put to its own path, with
        // its id.
        const QString method = isNew ? u"POST"_s : u"PUT"_s;
        const QString path = isNew ? kApi + u"/income-categories"_s : kApi + u"/income-categories/3"_s;
        const QJsonObject body = m_backend.requestsTo(method, path).last().json();
        // The name goes out trimmed: " Primes " is sent as "Primes".
        QCOMPARE(body.value(u"name"_s).toString(), name.trimmed());
        // No icon is chosen in these rows, so the default one is sent.
        QCOMPARE(body.value(u"icon"_s).toString(), u"fa-solid fa-folder-open"_s);
    }

    void folderDeletion()
    {
        FilesFixture<IncomeFolderContentState> f(m_backend, prefsPath());
        IncomeCategory folder;
        folder.id = 3;
        f.state->setFolder(folder);
        QSignalSpy loaded(f.state.get(), &IncomeFolderContentState::loaded);
        f.state->setContext(&f.context);
        QTRY_VERIFY_WITH_TIMEOUT(!loaded.isEmpty(), 10000);
        m_dialogs.answer = true;
        QSignalSpy closed(f.state.get(), &IncomeFolderContentState::closeWith);
        f.state->deleteFolder();
        QTRY_VERIFY_WITH_TIMEOUT(!closed.isEmpty(), 10000);
        // The folder was given with an id only, so its name came from the load. Without this
        // check, an empty name would make the next comparison look for empty quotation marks.
        QVERIFY(!f.state->current().name.isEmpty());
        QVERIFY(m_dialogs.confirmMessage.contains(u"« "_s + f.state->current().name + u" »"_s));
        // Deleting a folder does not delete its files; the toast tells where they went.
        QCOMPARE(toasts().last(), u"Dossier supprimé, fichiers déplacés vers Autres revenus"_s);
        QVERIFY(m_backend.data().record(u"tax_income_categories"_s, 3).isEmpty());
    }
};

// The Q_OBJECT classes are defined in this source file, so their generated code has to be included
// at its end, after the definitions.
ORVANTIS_TEST_MAIN(TestTaxEstimationFiles)
} // namespace tst_tax_estimation_files
#include "tst_tax_estimation_files.moc"
