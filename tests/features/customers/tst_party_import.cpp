#include "await.h"
#include "core/app_session.h"
#include "core/files/save_file.h"
#include "core/off_thread.h"
#include "core/platform/allocator.h"
#include "core/zv_i18n.h"
#include "data/repositories/repositories.h"
#include "features/customers/shared/party_import_modal/party_import_body_state.h"
#include "features/customers/shared/party_io/party_io.h"
#include "qml_scene.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "test_page_context.h"
#include "ui/components/overlays/zv_overlays.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QAbstractItemModelTester>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QQuickItem>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTimer>

#include <ctime>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace tst_party_import {

const QString kCustomers = u"/api/mobile/customers"_s;

/** The import assistant's state on the stand-in, signed in as the first demo user, matched against the shop's customers. */
struct Fixture : TestPageContext {
    QList<Customer> customers;
    std::unique_ptr<PartyImportBodyState> state;

    Fixture(StandInBackend& backend, const QString& prefsPath, PartyKind kind = PartyKind::customer)
        : TestPageContext(backend, prefsPath)
    {
        customers = await(repositories.customers.list()).items;
        state = std::make_unique<PartyImportBodyState>(kind, customers, QList<Supplier>());
        state->setContext(&context);
    }

    /** Picks the file and analyses it; true once the analysis has ended (a million rows take half a minute). */
    bool analyse(const QString& path, int timeoutMs = 5000)
    {
        openDialog.answer = { path };
        state->pick();
        if (!QTest::qWaitFor([this] { return state->hasFile() || !state->errorText().isEmpty(); }, 3000))
            return false;
        state->analyze();
        return QTest::qWaitFor([this] { return !state->busy(); }, timeoutMs);
    }
    bool runToEnd()
    {
        state->run();
        return QTest::qWaitFor([this] { return state->step() == PartyImportBodyState::Done; }, 10000);
    }
};

QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return path;
}

QStringList statuses(const QList<ImportReportLine>& report)
{
    QStringList out;
    for (const ImportReportLine& line : report)
        out.append(u"%1 %2"_s.arg(line.line).arg(line.status));
    return out;
}

/** A plan written out whole, for comparing two plans with a readable difference. */
QString described(const ImportPlan& plan)
{
    QStringList out;
    for (const std::optional<QString>& field : plan.fields)
        out.append(field.value_or(u"-"_s));
    for (const ImportRow& row : plan.rows) {
        QStringList values;
        for (auto it = row.values.cbegin(); it != row.values.cend(); ++it)
            values.append(it.key() + u'=' + it.value());
        out.append(u"%1 %2 [%3] {%4} {%5} %6 %7"_s.arg(row.line)
                       .arg(int(row.action))
                       .arg(values.join(u';'), row.errors.join(u';'), row.notices.join(u';'), row.matchId ? QString::number(*row.matchId) : u"-"_s,
                           QString::fromUtf8(QJsonDocument(row.payload).toJson(QJsonDocument::Compact))));
    }
    return out.join(u'\n');
}

/**
 * The longest stretch the GUI thread spent without coming back to its event loop, from start() to stop(): a 0 ms timer
 * notes the thread's processor time at each turn, and a stretch is the time used between two turns. The processor time
 * of the thread itself, not the clock, so that a loaded machine that leaves the thread waiting lengthens no stretch.
 */
class LoopGapMeter {
public:
    LoopGapMeter()
    {
        m_tick.setInterval(0);
        QObject::connect(&m_tick, &QTimer::timeout, [this] {
            const qint64 now = threadNs();
            m_longest = std::max(m_longest, now - m_last);
            m_last = now;
        });
    }
    void start()
    {
        m_longest = 0;
        m_last = threadNs();
        m_tick.start();
    }
    /** The longest stretch in milliseconds, the one up to now included. */
    qint64 stop()
    {
        m_tick.stop();
        m_longest = std::max(m_longest, threadNs() - m_last);
        return m_longest / 1000000;
    }
    /** The processor time this thread has used, in nanoseconds. */
    static qint64 threadNs()
    {
        timespec now {};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
    }

private:
    QTimer m_tick;
    qint64 m_last = 0;
    qint64 m_longest = 0;
};

} // namespace tst_party_import

namespace tpi = tst_party_import;

/** The party import assistant against the stand-in: choosing and analysing a file, the run with its report, a 401, and the dialog's answer. */
class TestPartyImport : public QObject {
    Q_OBJECT

private:
    StandInBackend m_backend;
    QTemporaryDir m_dir;

private Q_SLOTS:
    void initTestCase()
    {
        // The application's allocator: what the GUI thread spends on memory that other threads freed depends on it.
        tuneAllocator();
        QVERIFY(m_backend.start() != 0);
    }
    void init()
    {
        m_backend.clearFaults();
        m_backend.clearRequests();
    }

    void choosingAFile()
    {
        tpi::Fixture f(m_backend, m_dir.filePath(u"choose.ini"_s));
        const QString first = tpi::writeFile(m_dir, u"clients.csv"_s, "company\nAcme\n");
        f.openDialog.answer = { first };
        f.state->pick();
        QTRY_VERIFY(f.state->hasFile());
        QCOMPARE(f.openDialog.extensions, (QStringList { u"csv"_s, u"xlsx"_s, u"xls"_s, u"txt"_s }));
        QCOMPARE(f.state->fileName(), u"clients.csv"_s);
        QCOMPARE(f.state->sizeText(), u"13 o"_s);

        // A PDF, a file of 12 MiB and a cancelled dialog keep the first file.
        const QString pdf = tpi::writeFile(m_dir, u"notes.pdf"_s, "%PDF");
        QFile big(m_dir.filePath(u"big.csv"_s));
        QVERIFY(big.open(QIODevice::WriteOnly));
        QVERIFY(big.resize(12 * 1024 * 1024));
        big.close();
        const QStringList answers { pdf, big.fileName(), QString() };
        const QStringList messages { u"Formats acceptés : .xlsx, .csv"_s, u"Fichier trop volumineux (10 Mo maximum)."_s,
            u"Fichier trop volumineux (10 Mo maximum)."_s };
        for (int i = 0; i < answers.size(); ++i) {
            f.openDialog.answer = { answers.at(i) };
            f.state->pick();
            QTRY_COMPARE(f.state->errorText(), messages.at(i));
            QCOMPARE(f.state->fileName(), u"clients.csv"_s);
            QCOMPARE(f.state->fileSize(), 13);
        }
        f.state->analyze();
        QTRY_COMPARE(f.state->step(), PartyImportBodyState::Preview);
        QCOMPARE(f.state->rowsCount(), 1);
        QCOMPARE(PartyImportBodyState::sizeText(1536), u"1,5 Ko"_s);
        QCOMPARE(PartyImportBodyState::sizeText(3 * 1048576), u"3,0 Mo"_s);
        QCOMPARE(PartyImportBodyState::sizeText(1200 * 1048576), u"1 200,0 Mo"_s);
    }

    void analysisOutcomes_data()
    {
        QTest::addColumn<bool>("supplier");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("error"); // empty: the preview opens
        QTest::newRow("only headings") << false << u"a.csv"_s << QByteArray("company;email\n") << u"Le fichier ne contient aucune ligne à importer."_s;
        QTest::newRow("old Excel name") << false << u"clients.XLS"_s << QByteArray("company\nAcme\n")
                                        << u"Le format Excel 97-2003 (.xls) n'est pas pris en charge : enregistrez le fichier en .xlsx ou .csv."_s;
        QTest::newRow("no name column") << false << u"b.csv"_s << QByteArray("email;tva\na@b.be;BE0123456789\n")
                                        << u"Colonnes introuvables : le fichier doit contenir au moins first_name, last_name ou company (voir le modèle)."_s;
        QTest::newRow("supplier without company") << true << u"c.csv"_s << QByteArray("contact;email\nJo;a@b.be\n")
                                                  << u"Colonne introuvable : le fichier doit contenir la colonne company (voir le modèle)."_s;
        QTest::newRow("damaged workbook") << false << u"d.xlsx"_s << QByteArray("PK\x03\x04garbage that is no archive") << u"*"_s;
        QTest::newRow("text file read as CSV") << false << u"e.txt"_s << QByteArray("Prénom;Nom\nJean;Dupont\n") << QString();
        QTest::newRow("supplier: Nom, TVA, Email") << true << u"f.csv"_s << QByteArray("Nom;TVA;Email\nFournil;BE0111222333;a@b.be\n") << QString();
        QTest::newRow("Windows-1252 text") << false << u"g.csv"_s << QByteArray("Soci\xe9t\xe9\nCaf\xe9 \x80\n") << QString();
    }
    void analysisOutcomes()
    {
        QFETCH(bool, supplier);
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, error);
        tpi::Fixture f(m_backend, m_dir.filePath(u"analyse.ini"_s), supplier ? PartyKind::supplier : PartyKind::customer);
        QAbstractItemModelTester tester(f.state->previewModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QVERIFY(f.analyse(tpi::writeFile(m_dir, name, bytes)));
        if (error.isEmpty()) {
            QCOMPARE(f.state->errorText(), QString());
            QCOMPARE(f.state->step(), PartyImportBodyState::Preview);
            QCOMPARE(f.state->rowsCount(), 1);
            QCOMPARE(f.state->previewModel()->count(), 1);
        } else {
            QVERIFY(f.state->previewModel()->empty());
            QCOMPARE(f.state->step(), PartyImportBodyState::Select);
            QVERIFY(f.state->hasFile());
            if (error == u"*"_s)
                QVERIFY(!f.state->errorText().isEmpty());
            else
                QCOMPARE(f.state->errorText(), error);
        }
        if (QTest::currentDataTag() == QByteArray("Windows-1252 text"))
            QCOMPARE(f.state->plan()->rows.constFirst().v(u"company"_s), u"Café €"_s);
    }

    void lookupsAreFetchedOncePerOpening()
    {
        tpi::Fixture f(m_backend, m_dir.filePath(u"lookups.ini"_s));
        QVERIFY(f.analyse(tpi::writeFile(m_dir, u"l.csv"_s, "company;country\nAcme;Belgique\n")));
        QCOMPARE(f.state->step(), PartyImportBodyState::Preview);
        QVERIFY(f.state->lookups() && !f.state->lookups()->countries.isEmpty());
        f.state->back();
        f.state->analyze();
        QTRY_COMPARE(f.state->step(), PartyImportBodyState::Preview);
        QCOMPARE(m_backend.requestsTo(u"GET"_s, u"/api/mobile/countries"_s).size(), 1);
    }

    void runWritesRowByRowAndReports()
    {
        tpi::Fixture f(m_backend, m_dir.filePath(u"run.ini"_s));
        // An existing company, without a city when the shop has one: the file fills its city.
        Customer existing;
        for (const Customer& one : std::as_const(f.customers)) {
            if (one.company && !one.company->trimmed().isEmpty() && (existing.id == 0 || !one.city || one.city->isEmpty()))
                existing = one;
        }
        QVERIFY(existing.id != 0);
        // Lines: 2 create, 3 create, 4 refused by the backend (name too long), 5 create then archive, 6 update of an existing customer,
        // 7 duplicate of line 2, 8 no name, 9 create.
        const QByteArray csv = "id;Entreprise;Email;Ville;Statut\n"
                               ";Alpha SRL;alpha@ex.be;;\n"
                               ";Beta SRL;beta@ex.be;;\n"
                               ";"
            + QByteArray(300, 'L') + ";long@ex.be;;\n;Delta SRL;delta@ex.be;;Archivé\n" + QByteArray::number(existing.id) + ";" + existing.company->toUtf8()
            + ";;Ville remplie;\n;Alpha bis;ALPHA@ex.be;;\n;;;Mons;\n;Epsilon;eps@ex.be;;actif\n";
        QVERIFY(f.analyse(tpi::writeFile(m_dir, u"run.csv"_s, csv)));
        QCOMPARE(f.state->step(), PartyImportBodyState::Preview);
        QCOMPARE(f.state->toWrite(), existing.city && !existing.city->isEmpty() ? 5 : 6);
        const int toWrite = f.state->toWrite();
        QVERIFY(f.runToEnd());
        QCOMPARE(f.state->total(), toWrite);
        QCOMPARE(f.state->processed(), toWrite);
        QCOMPARE(f.state->created(), 4);
        QCOMPARE(f.state->updated(), toWrite - 5);

        QStringList expected { u"2 Créé"_s, u"3 Créé"_s, u"4 Erreur"_s, u"5 Créé"_s };
        if (toWrite == 6)
            expected.append(u"6 Mise à jour"_s);
        expected += QStringList { u"7 Ignorée"_s, u"8 Erreur"_s, u"9 Créé"_s };
        QCOMPARE(tpi::statuses(f.state->report()), expected);
        QCOMPARE(f.state->report().at(2).detail, u"Ce champ ne peut pas dépasser 255 caractères."_s);
        QVERIFY(f.state->reportHasErrors());
        QCOMPARE(f.state->skippedSummary(), u"1 ligne(s) ignorée(s), 2 ligne(s) en erreur."_s);
        QCOMPARE(f.state->errorLines().size(), 2);

        // One call at a time, in file order; the inactive row is archived right after its creation.
        QStringList calls;
        for (const RecordedRequest& request : m_backend.requests()) {
            if (request.path.startsWith(kCustomersPathPrefix()) && request.method != u"GET"_s)
                calls.append(request.method + u' ' + QJsonDocument::fromJson(request.body).object().value(u"company"_s).toString().left(5));
        }
        QStringList expectedCalls { u"POST Alpha"_s, u"POST Beta "_s, u"POST LLLLL"_s, u"POST Delta"_s, u"PUT Delta"_s };
        if (toWrite == 6)
            expectedCalls.append(u"PUT "_s + existing.company.value_or(QString()).left(5));
        expectedCalls.append(u"POST Epsil"_s);
        QCOMPARE(calls, expectedCalls);

        // The report as CSV.
        f.saveDialog.answer = m_dir.filePath(u"rapport.csv"_s);
        f.state->downloadReport();
        QTRY_VERIFY(QFile::exists(f.saveDialog.answer));
        QVERIFY(f.saveDialog.suggested.startsWith(u"rapport_import_clients_"_s));
        QFile report(f.saveDialog.answer);
        QVERIFY(report.open(QIODevice::ReadOnly));
        const QByteArray bytes = report.readAll();
        QVERIFY(bytes.startsWith("\xEF\xBB\xBFLigne;Nom;Résultat;Détail\r\n2;Alpha SRL;Créé;\r\n"));
        QVERIFY(f.state->wrote());
    }

    void unsuccessfulAcknowledgement()
    {
        tpi::Fixture f(m_backend, m_dir.filePath(u"ack.ini"_s));
        QVERIFY(f.analyse(tpi::writeFile(m_dir, u"ack.csv"_s, "company\nOne\nTwo\n")));
        m_backend.setFault(u"POST"_s, tpi::kCustomers, Fault::json(200, QJsonObject { { u"success"_s, false }, { u"message"_s, u""_s } }));
        QVERIFY(f.runToEnd());
        QCOMPARE(tpi::statuses(f.state->report()), (QStringList { u"2 Erreur"_s, u"3 Erreur"_s }));
        QCOMPARE(f.state->report().constFirst().detail, u"Erreur 422"_s);
        QCOMPARE(f.state->created(), 0);
        QVERIFY(!f.state->wrote());
    }

    void expiredSessionStopsTheRun()
    {
        tpi::Fixture f(m_backend, m_dir.filePath(u"expired.ini"_s));
        QVERIFY(f.analyse(tpi::writeFile(m_dir, u"expired.csv"_s, "company\nOne\nTwo\nThree\n")));
        m_backend.setFault(u"POST"_s, tpi::kCustomers, Fault::unauthorized());
        QVERIFY(f.runToEnd());
        QCOMPARE(m_backend.requestsTo(u"POST"_s, tpi::kCustomers).size(), 1);
        QCOMPARE(tpi::statuses(f.state->report()), QStringList { u"2 Erreur"_s });
        QTRY_COMPARE(f.session.state(), SessionState::signedOut);
    }

    void expiredSessionDuringTheAnalysis()
    {
        tpi::Fixture f(m_backend, m_dir.filePath(u"expired-analysis.ini"_s));
        m_backend.setFault(u"GET"_s, u"/api/mobile/countries"_s, Fault::unauthorized());
        QVERIFY(f.analyse(tpi::writeFile(m_dir, u"expired-analysis.csv"_s, "company\nOne\n")));
        QCOMPARE(f.state->step(), PartyImportBodyState::Select);
        QTRY_COMPARE(f.session.state(), SessionState::signedOut);
    }

    /**
     * The plan is built off the UI thread, the progress bar following the reading and then the rows, and it is the
     * plan built at once over the same table; a change of the update flag builds it again the same way.
     */
    void planBuiltOffTheUiThread()
    {
        tpi::Fixture f(m_backend, m_dir.filePath(u"off-thread.ini"_s));
        QByteArray csv = "company;email;tva\n";
        for (int i = 0; i < 9000; ++i)
            csv += "Soci\xc3\xa9t\xc3\xa9 " + QByteArray::number(i) + ";s" + QByteArray::number(i % 4000) + "@exemple.be;\n";
        csv += f.customers.constFirst().company.value_or(f.customers.constFirst().displayName).toUtf8() + ";;\n";
        const QString path = tpi::writeFile(m_dir, u"off-thread.csv"_s, csv);
        QList<double> progress;
        connect(f.state.get(), &PartyImportBodyState::readProgressChanged, this, [&] { progress.append(f.state->readProgress()); });
        QVERIFY(f.analyse(path));
        QCOMPARE(f.state->step(), PartyImportBodyState::Preview);
        QVERIFY(!progress.isEmpty());
        QVERIFY(std::is_sorted(progress.cbegin(), progress.cend()));
        QCOMPARE(progress.constLast(), 1.0);
        const SheetTable table = PartyIo::readPartyTable(u"off-thread.csv"_s, csv);
        for (const bool update : { true, false }) {
            const ImportPlan here = PartyImport::buildImportPlan(table, PartyKind::customer, f.customers, {}, f.state->lookups(), update);
            if (!update) {
                f.state->setUpdateExisting(false);
                QVERIFY(f.state->busy());
                QTRY_VERIFY(!f.state->busy());
            }
            QCOMPARE(f.state->plan()->rows.size(), 9001);
            QCOMPARE(tpi::described(*f.state->plan()), tpi::described(here));
            QCOMPARE(f.state->previewModel()->rowCount(), PartyImportBodyState::maxPreviewRows);
        }
    }

    /**
     * A new plan for a changed update flag holds the GUI thread for no long stretch: the plan is built off it, the old
     * plan, whose rows are many allocations, is freed off it too, and the counts the assistant shows were tallied with
     * the plan, and the preview's maps made off it. A million rows may hold it 100 ms at most; the fixture's rows their
     * share of that, and at least 20 ms (what remains, taking the preview's rows, does not grow with the file).
     */
    void replanKeepsTheGuiThreadFree()
    {
        tpi::Fixture f(m_backend, m_dir.filePath(u"gap.ini"_s));
        const int rows = qEnvironmentVariableIntValue("ORVANTIS_IMPORT_GAP_ROWS") > 0 ? qEnvironmentVariableIntValue("ORVANTIS_IMPORT_GAP_ROWS") : 60000;
        QByteArray csv = "company\n";
        csv.reserve(rows * 8);
        for (int i = 0; i < rows; ++i)
            csv += "S" + QByteArray::number(i) + "\n";
        QVERIFY(f.analyse(tpi::writeFile(m_dir, u"gap.csv"_s, csv), 120000));
        QCOMPARE(f.state->rowsCount(), rows);
        QCOMPARE(f.state->plan()->count(ImportAction::create), rows);
        tpi::LoopGapMeter meter;
        meter.start();
        f.state->setUpdateExisting(!f.state->updateExisting());
        QVERIFY(f.state->busy());
        QTRY_VERIFY_WITH_TIMEOUT(!f.state->busy(), 60000);
        const qint64 longest = meter.stop();
        const qint64 budget = std::max<qint64>(20, 100LL * rows / 1000000);
        qInfo("longest GUI thread stretch of the new plan of %d rows: %lld ms (budget %lld ms)", rows, longest, budget);
        QVERIFY2(longest <= budget, qPrintable(u"%1 ms"_s.arg(longest)));
        QCOMPARE(f.state->rowsCount(), rows);
        QCOMPARE(f.state->plan()->count(ImportAction::create), rows);
    }

    /**
     * A plan of a million rows freed by the pool's thread leaves the GUI thread nothing to do about it: what it does next
     * (the preview's rows of the new plan, which grow lists) takes no longer for the million blocks freed meanwhile.
     */
    void aFreedPlanCostsTheGuiThreadNothing()
    {
        const auto previewOnce = [](const QVariantList& preview) {
            ZvRowsModel model({ "line", "name", "details", "isError", "badge", "tone" }, "line");
            const qint64 start = tpi::LoopGapMeter::threadNs();
            model.replace(preview);
            return (tpi::LoopGapMeter::threadNs() - start) / 1000000;
        };
        ImportPlan small;
        for (int i = 0; i < PartyImportBodyState::maxPreviewRows; ++i)
            small.rows.append(ImportRow { .line = i + 2, .values = { { u"company"_s, u"S"_s + QString::number(i) } } });
        const QVariantList preview = PartyImportBodyState::buildPreviewRows(small);
        const qint64 alone = previewOnce(preview);

        // Built here, as a plan's rows are built on the thread of their analysis: each row a few small blocks.
        ImportPlan plan;
        plan.rows.reserve(1000000);
        for (int i = 0; i < 1000000; ++i) {
            const QString name = u"S"_s + QString::number(i);
            plan.rows.append(ImportRow { .line = i + 2, .values = { { u"company"_s, name } }, .payload = QJsonObject { { u"company"_s, name } } });
        }
        releaseOffUiThread(std::move(plan));
        QVERIFY(QThreadPool::globalInstance()->waitForDone(60000));
        const qint64 after = previewOnce(preview);
        qInfo("the preview's rows: %lld ms, %lld ms after a million-row plan was freed", alone, after);
        QVERIFY2(after <= alone + 20, qPrintable(u"%1 ms against %2 ms"_s.arg(after).arg(alone)));
    }

    /** The dialog's end while the plan is being built stops it: the state goes without a plan written, and nothing breaks. */
    void goingDialogStopsThePlan()
    {
        QmlScene scene(1280, 900);
        QVERIFY2(scene.load("import QtQuick\nimport Orvantis.Ui\nItem { width: 1280; height: 900; ZvOverlayHost { anchors.fill: parent } }"),
            qPrintable(scene.errors().join(u'\n')));
        tpi::Fixture f(m_backend, m_dir.filePath(u"going.ini"_s));
        QByteArray csv = "company;email\n";
        for (int i = 0; i < 150000; ++i)
            csv += "S" + QByteArray::number(i) + ";s" + QByteArray::number(i) + "@exemple.be\n";
        f.openDialog.answer = { tpi::writeFile(m_dir, u"going.csv"_s, csv) };
        auto task = showPartyImportModal(PartyImportContext { &f.context, {} }, PartyKind::customer, f.customers);
        ZvModalRequest* request = nullptr;
        QPointer<PartyImportBodyState> state;
        QTRY_VERIFY([&] {
            for (ZvOverlayRequest* open : ZvOverlays::instance()->openRequests()) {
                if (auto* modal = qobject_cast<ZvModalRequest*>(open)) {
                    request = modal;
                    state = qobject_cast<PartyImportBodyState*>(modal->properties().value(u"importState"_s).value<QObject*>());
                }
            }
            return state != nullptr;
        }());
        state->pick();
        QTRY_VERIFY(state->hasFile());
        state->analyze();
        // The rows are being planned: the file is read, no plan yet, and the assistant's bar shows how far it went.
        QTRY_VERIFY(state->readProgress() >= 0.5);
        QVERIFY(!state->plan());
        QQuickItem* bar = findVisibleItem(scene.root(), u"importProgress"_s);
        QVERIFY(bar);
        QTRY_VERIFY(findVisibleItem(scene.root(), u"importProgressFill"_s)->width() >= bar->width() / 2);
        bool planned = false;
        connect(state.data(), &PartyImportBodyState::changed, this, [&] { planned = planned || state->plan().has_value(); });
        request->dismiss();
        QCOMPARE(await(std::move(task)), std::nullopt);
        QTRY_VERIFY(state.isNull());
        QVERIFY(!planned);
        QTRY_COMPARE(ZvOverlays::instance()->openCount(), 0);
    }

    /** The assistant's sentences about the parties are each language's own, with its word for a customer or a supplier. */
    void updateHintInTheUserLanguage_data()
    {
        QTest::addColumn<PartyKind>("kind");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("hint");
        QTest::newRow("customers, nl")
            << PartyKind::customer << u"nl"_s
            << u"Als de ID, het btw-nummer of het e-mailadres bestaat, wordt de klant bijgewerkt. Anders wordt een nieuwe aangemaakt."_s;
        QTest::newRow("suppliers, de")
            << PartyKind::supplier << u"de"_s
            << u"Wenn die ID, die USt-IdNr. oder die E-Mail existiert, wird der Lieferant aktualisiert. Andernfalls wird ein neuer angelegt."_s;
        QTest::newRow("suppliers, fr") << PartyKind::supplier << u"fr"_s
                                       << u"Si l'ID, le numéro de TVA ou l'e-mail existe, le fournisseur sera mis à jour. Sinon, un nouveau sera créé."_s;
    }
    void updateHintInTheUserLanguage()
    {
        QFETCH(PartyKind, kind);
        QFETCH(QString, language);
        QFETCH(QString, hint);
        ZvI18n* i18n = ZvI18n::instance();
        const auto restore = qScopeGuard([i18n] { QCoro::waitFor(i18n->setLanguage(u"fr"_s)); });
        QCoro::waitFor(i18n->setLanguage(language));
        QmlScene scene(1280, 900);
        QVERIFY2(scene.load("import QtQuick\nimport Orvantis.Ui\nItem { width: 1280; height: 900; ZvOverlayHost { anchors.fill: parent } }"),
            qPrintable(scene.errors().join(u'\n')));
        tpi::Fixture f(m_backend, m_dir.filePath(u"hint.ini"_s), kind);
        auto task = showPartyImportModal(PartyImportContext { &f.context, {} }, kind, f.customers);
        QQuickItem* label = nullptr;
        QTRY_VERIFY((label = findVisibleItem(scene.root(), u"importUpdateHint"_s)));
        QCOMPARE(label->property("text").toString(), hint);
        ZvOverlays::instance()->openRequests().constFirst()->dismiss();
        QCOMPARE(await(std::move(task)), std::nullopt);
        QTRY_COMPARE(ZvOverlays::instance()->openCount(), 0);
    }

    /** The dialog as the list opens it: drawn by a real overlay host, its answer, and no dismissal while the run goes on. */
    void theDialogAndItsAnswer()
    {
        QmlScene scene(1280, 900);
        QVERIFY2(scene.load("import QtQuick\nimport Orvantis.Ui\nItem { width: 1280; height: 900; ZvOverlayHost { anchors.fill: parent } }"),
            qPrintable(scene.errors().join(u'\n')));
        tpi::Fixture f(m_backend, m_dir.filePath(u"dialog.ini"_s));
        const auto open = [&f]() {
            PartyImportContext context { &f.context, {} };
            return showPartyImportModal(context, PartyKind::customer, f.customers);
        };
        const auto current = []() -> std::pair<ZvOverlayRequest*, PartyImportBodyState*> {
            for (ZvOverlayRequest* request : ZvOverlays::instance()->openRequests()) {
                if (auto* modal = qobject_cast<ZvModalRequest*>(request))
                    return { modal, qobject_cast<PartyImportBodyState*>(modal->properties().value(u"importState"_s).value<QObject*>()) };
            }
            return { nullptr, nullptr };
        };

        // "Annuler" before anything: false; the close control: nothing.
        for (const bool cancel : { true, false }) {
            auto task = open();
            QTRY_VERIFY(current().second);
            QTRY_VERIFY(findVisibleItem(scene.root(), u"importFileZone"_s));
            if (cancel)
                current().second->close();
            else
                current().first->dismiss();
            const std::optional<bool> answer = await(std::move(task));
            QCOMPARE(answer, cancel ? std::optional<bool>(false) : std::nullopt);
            QTRY_COMPARE(ZvOverlays::instance()->openCount(), 0);
        }

        // A run: the dialog cannot be dismissed while it writes; dismissed after writes, the list still reloads.
        auto task = open();
        QTRY_VERIFY(current().second);
        auto [request, state] = current();
        f.openDialog.answer = { tpi::writeFile(m_dir, u"dialog.csv"_s, "company\nDialogue SA\n") };
        state->pick();
        QTRY_VERIFY(state->hasFile());
        state->analyze();
        QTRY_COMPARE(state->step(), PartyImportBodyState::Preview);
        QTRY_VERIFY(findVisibleItem(scene.root(), u"importRun"_s));
        m_backend.setFault(u"POST"_s, tpi::kCustomers, Fault::delay(300));
        state->run();
        QCOMPARE(state->step(), PartyImportBodyState::Running);
        QVERIFY(!request->dismissible());
        QVERIFY(ZvOverlays::instance()->escape());
        request->barrierTapped();
        QVERIFY(!request->isDone());
        QTRY_COMPARE(state->step(), PartyImportBodyState::Done);
        QVERIFY(request->dismissible());
        QTRY_VERIFY(findVisibleItem(scene.root(), u"importSummary"_s));
        request->dismiss();
        QCOMPARE(await(std::move(task)), std::optional<bool>(true));
    }

private:
    static QString kCustomersPathPrefix() { return tpi::kCustomers; }
};

ORVANTIS_TEST_MAIN(TestPartyImport)
#include "tst_party_import.moc"
