// The payslip modal's state against the stand-in: the file and its name, the wording of each failure (a JSON
// refusal in place of the PDF among them), the 401 that ends the session, the viewer's failure, retry with a fresh
// viewer, and the download into the private temporary folder.

#include "core/app_session.h"
#include "data/repositories/hr_repository.h"
#include "features/documents/preview/pdf_zoom_state.h"
#include "features/hr/hr_payslip_state.h"
#include "page_fixture.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "test_page_context.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

const QString kPayslipPath = u"/api/mobile/hr/employees/1/payslip"_s;

struct HrPayslipFixture : PageFixture<HrPayslipState> {
    // These values must be set before start(): month and year go into the request's query, and the
    // name goes into the file name.
    HrPayslipFixture(StandInBackend& backend, const QString& prefsPath)
        : PageFixture(backend, prefsPath)
    {
        state->setEmployeeId(1);
        state->setEmployeeName(u"Sophie Lejeune"_s);
        state->setMonth(3);
        state->setYear(2025);
    }
    // Waits for this modal's own signal, since a payslip is fetched rather than loaded like a
    // page.
    bool start() { return openUntil(&HrPayslipState::fetched); }
};

} // namespace

class TestHrPayslip : public QObject {
    Q_OBJECT

    StandInBackend m_backend;
    QTemporaryDir m_dir;
    int m_prefs = 0;
    // A plain QObject is enough as toast host. It is attached for the whole run and detached in
    // cleanupTestCase(), before this member is destroyed.
    QObject m_toastHost;

    // A new file name on each call keeps one fixture's settings away from the next.
    QString prefsPath() { return m_dir.filePath(u"prefs%1.ini"_s.arg(++m_prefs)); }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_backend.start() > 0);
        ZvToasts::instance()->attachHost(&m_toastHost);
    }
    void cleanupTestCase() { ZvToasts::instance()->detachHost(&m_toastHost); }
    // Tests read the last recorded request and expect the normal PDF unless they set a fault, so
    // both logs and faults start empty for each row.
    void init()
    {
        m_backend.clearFaults();
        m_backend.clearRequests();
    }

    // The id replaces the name only when the name is blank. "@@ éé" is not blank, so it does not
    // fall back to 42: its five characters become a single underscore, which gives three in a row
    // with the two separators around it. An accented letter is replaced, not stripped of its
    // accent, so "Émile" becomes "_mile". The month is padded to two digits, 3 giving "03".
    void fileNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("month");
        QTest::addColumn<QString>("file");
        QTest::newRow("no name: the id") << QString() << 3 << u"Fiche_paie_42_2025_03.pdf"_s;
        QTest::newRow("blanks only: the id") << u"   "_s << 3 << u"Fiche_paie_42_2025_03.pdf"_s;
        QTest::newRow("only separators") << u"@@ éé"_s << 3 << u"Fiche_paie___2025_03.pdf"_s;
        QTest::newRow("accented letter") << u"Test Employé"_s << 3 << u"Fiche_paie_Test_Employ__2025_03.pdf"_s;
        QTest::newRow("leading accent") << u"Émile"_s << 11 << u"Fiche_paie__mile_2025_11.pdf"_s;
    }
    void fileNames()
    {
        QFETCH(QString, name);
        QFETCH(int, month);
        QFETCH(QString, file);
        QCOMPARE(HrRepository::payslipFileName(42, name, month, 2025), file);
    }

    void fetchShowsThePdf()
    {
        HrPayslipFixture f(m_backend, prefsPath());
        QVERIFY(f.start());
        QVERIFY(f.state->hasFile());
        QVERIFY(!f.state->showError());
        QCOMPARE(f.state->fileName(), u"Fiche_paie_Sophie_Lejeune_2025_03.pdf"_s);
        // "%PDF" is the signature that PDF files start with; the failures test covers a body
        // without it.
        QVERIFY(f.state->file()->bytes.startsWith("%PDF"));
        const RecordedRequest sent = m_backend.requestsTo(u"GET"_s, kPayslipPath).last();
        // The query carries the month unpadded, "3", unlike the "03" of the file name.
        QCOMPARE(sent.queryValue(u"month"), u"3"_s);
        QCOMPARE(sent.queryValue(u"year"), u"2025"_s);
        // The zoom bar waits for the viewer.
        QVERIFY(!f.state->showZoomBar());
        // Plays the part of the viewer reporting that it is ready; the other combination,
        // update(0, true), is its failure.
        f.state->zoomState()->update(1, false);
        QVERIFY(f.state->showZoomBar());
    }

    // For an HTTP error the server's own message "x" is never shown: the status picks a fixed
    // text, and even "no_shop" gets the general one. In a 200 the body decides: a JSON message is
    // shown as it is, with or without a "success" key, and bytes that are neither JSON nor a PDF
    // get a text of their own.
    void failures_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<QString>("message");
        QTest::newRow("404") << 404 << QByteArray(R"({"message":"x"})") << QByteArray("application/json") << u"Fichier introuvable."_s;
        QTest::newRow("405") << 405 << QByteArray(R"({"message":"x"})") << QByteArray("application/json")
                             << u"Cette fonctionnalité n'est pas encore disponible sur le serveur."_s;
        QTest::newRow("500") << 500 << QByteArray(R"({"message":"x"})") << QByteArray("application/json") << u"Téléchargement impossible."_s;
        QTest::newRow("403 no_shop") << 403 << QByteArray(R"({"message":"x","code":"no_shop"})") << QByteArray("application/json")
                                     << u"Téléchargement impossible."_s;
        QTest::newRow("refusal in place of the PDF") << 200 << QByteArray(R"({"success":false,"message":"Aucun contrat ce mois-ci"})")
                                                     << QByteArray("application/json") << u"Aucun contrat ce mois-ci"_s;
        QTest::newRow("message in place of the PDF") << 200 << QByteArray(R"({"message":"Calcul en cours"})") << QByteArray("application/json")
                                                     << u"Calcul en cours"_s;
        QTest::newRow("bytes that are no PDF") << 200 << QByteArray("GIF89a....") << QByteArray("image/gif") << u"Le fichier reçu n'est pas un PDF."_s;
    }
    void failures()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, type);
        QFETCH(QString, message);
        m_backend.setFault(u"GET"_s, kPayslipPath, Fault::raw(status, body, type));
        HrPayslipFixture f(m_backend, prefsPath());
        QVERIFY(f.start());
        QVERIFY(!f.state->hasFile());
        QVERIFY(f.state->showError());
        QCOMPARE(f.state->error(), message);
        QVERIFY((f.session.state() == SessionState::signedIn));
        // "Réessayer" fetches again with a fresh viewer.
        m_backend.clearFaults();
        // The number is compared with its earlier value, not with a constant. It goes up within
        // fetch() itself, and the old error is cleared then too, both before the answer arrives.
        const int before = f.state->fetchNumber();
        QSignalSpy fetched(f.state.get(), &HrPayslipState::fetched);
        f.state->fetch();
        QCOMPARE(f.state->fetchNumber(), before + 1);
        QVERIFY(f.state->error().isEmpty());
        QVERIFY(fetched.wait(10000));
        QVERIFY(f.state->hasFile());
        QVERIFY(!f.state->showError());
    }

    void unauthorizedEndsTheSession()
    {
        m_backend.setFault(u"GET"_s, kPayslipPath, Fault::unauthorized());
        HrPayslipFixture f(m_backend, prefsPath());
        QVERIFY(f.start());
        // The modal has its own text for the expired session as soon as the fetch ends; the
        // sign-out may follow later, so it is polled.
        QCOMPARE(f.state->error(), u"Session expirée. Reconnectez-vous."_s);
        QTRY_VERIFY_WITH_TIMEOUT(f.session.state() == SessionState::signedOut, 10000);
    }

    void viewerFailureOffersTheDownload()
    {
        HrPayslipFixture f(m_backend, prefsPath());
        QVERIFY(f.start());
        // The fetch succeeded and only the display failed. The error view therefore shows with an
        // empty error() text, and the file is kept so that it can still be downloaded.
        f.state->zoomState()->update(0, true);
        QVERIFY(f.state->showError());
        QVERIFY(f.state->error().isEmpty());
        QVERIFY(!f.state->showZoomBar());
        f.state->download();
        // Read with no wait, because download() writes the file and calls the opener before it
        // returns. The fixture's opener records the address, which is how the test finds the file.
        QCOMPARE(f.opener.opened.size(), 1);
        const QString path = f.opener.opened.first().toLocalFile();
        // The leading slash makes this a check of the whole file name, not just of its ending.
        QVERIFY2(path.endsWith(u"/Fiche_paie_Sophie_Lejeune_2025_03.pdf"_s), qPrintable(path));
        QFile written(path);
        QVERIFY(written.open(QIODevice::ReadOnly));
        // The file on disk must hold exactly the fetched bytes; the download needs no second
        // request for that.
        QCOMPARE(written.readAll(), f.state->file()->bytes);
    }
};

// The moc include that follows is needed because the Q_OBJECT class lives in this .cpp file.
ORVANTIS_TEST_MAIN(TestHrPayslip)
#include "tst_hr_payslip.moc"
