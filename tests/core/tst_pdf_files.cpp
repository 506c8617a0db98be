#include "await.h"
#include "core/api_exception.h"
#include "core/pdf_files.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "time_limits.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

/** Downloading PDFs from the backend's absolute links and handing them to the viewer. */
class TestPdfFiles : public QObject {
    Q_OBJECT

private:
    StandInBackend m_backend;
    QNetworkAccessManager m_network;

private Q_SLOTS:
    // If the backend does not start, QtTest skips the test functions, so none of them runs against
    // a missing server.
    void initTestCase() { QVERIFY(m_backend.start() > 0); }
    // QtTest calls this before each test function and each data row. Without it a fault from one
    // row would leak into the next, and requests().first() could return an older request.
    void init()
    {
        m_backend.clearFaults();
        m_backend.clearRequests();
    }

    // The line between success and failure lies at 400: 399 still returns its body. An empty body
    // with status 200 is a success too, so callers may receive no bytes without an exception.
    void fetchStatuses_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("ok");
        QTest::newRow("200") << 200 << QByteArray("%PDF-1.7") << true;
        QTest::newRow("200 empty") << 200 << QByteArray() << true;
        QTest::newRow("399 still success") << 399 << QByteArray("x") << true;
        QTest::newRow("400 first failure") << 400 << QByteArray(R"({"message":"no"})") << false;
        QTest::newRow("404 expired link") << 404 << QByteArray(R"({"message":"gone"})") << false;
    }
    void fetchStatuses()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, ok);
        m_backend.setFault(u"GET"_s, u"/storage/docs/F-1.pdf"_s, Fault::raw(status, body, "application/pdf"));
        const QString url = m_backend.origin() + u"/storage/docs/F-1.pdf"_s;
        if (ok) {
            QCOMPARE(await(fetchPdfBytes(&m_network, url)), body);
        } else {
            try {
                await(fetchPdfBytes(&m_network, url));
                // Reached when the fetch did not throw; without it a missing exception would pass
                // unnoticed.
                QFAIL("no exception");
            } catch (const ApiException& error) {
                QCOMPARE(error.statusCode(), status);
                // The error carries a fixed French text instead of the backend's own message ("no"
                // or "gone"), and no error code.
                QCOMPARE(error.message(), u"Téléchargement impossible."_s);
                QVERIFY(!error.code());
            }
        }
        const RecordedRequest request = m_backend.requests().first();
        // A download sends no authorization header and does not ask for JSON, which sets it apart
        // from an API call.
        QVERIFY(!request.hasHeader(u"authorization"));
        QVERIFY(!request.header(u"accept").contains(u"application/json"_s));
    }

    void fetchTimesOut()
    {
        // The answer is delayed beyond the same 300 ms that the fetch is given as its limit, so
        // the time limit has to end the wait.
        m_backend.setFault(u"GET"_s, u"/slow.pdf"_s, Fault { .status = 200, .body = "x", .delayMs = TestLimits::beyond(300ms) });
        QVERIFY_THROWS_EXCEPTION(ApiTimeoutException, await(fetchPdfBytes(&m_network, m_backend.origin() + u"/slow.pdf"_s, 300ms)));
    }

    // A relative path is refused, not completed with the backend's address; file links are refused
    // as well.
    void fetchRefusesOtherAddresses_data()
    {
        QTest::addColumn<QString>("url");
        QTest::newRow("file") << u"file:///etc/passwd"_s;
        QTest::newRow("relative") << u"/storage/a.pdf"_s;
        QTest::newRow("garbage") << u"::not a url"_s;
    }
    void fetchRefusesOtherAddresses()
    {
        QFETCH(QString, url);
        QVERIFY_THROWS_EXCEPTION(ApiNetworkException, await(fetchPdfBytes(&m_network, url)));
        // The refusal comes before any request reaches the backend.
        QVERIFY(m_backend.requests().isEmpty());
    }

    void safeNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << u"F2024-001.pdf"_s << u"F2024-001.pdf"_s;
        QTest::newRow("slash") << u"2024/001.pdf"_s << u"2024_001.pdf"_s;
        QTest::newRow("backslash") << u"a\\b.pdf"_s << u"a_b.pdf"_s;
        // Slashes become underscores, giving .._.._etc_x.pdf, and the leading dots are then
        // dropped. The inner dots are harmless without a separator.
        QTest::newRow("climbing") << u"../../etc/x.pdf"_s << u"_.._etc_x.pdf"_s;
        QTest::newRow("no ending") << u"F-7-signature"_s << u"F-7-signature.pdf"_s;
        // An ending in another case is replaced rather than doubled into A.PDF.pdf.
        QTest::newRow("upper ending") << u"A.PDF"_s << u"A.pdf"_s;
        QTest::newRow("empty") << QString() << u"document.pdf"_s;
        // Once the dots are dropped nothing is left, so the fallback name is used, as for an empty
        // name.
        QTest::newRow("only dots") << u".."_s << u"document.pdf"_s;
        QTest::newRow("accents kept") << u"Facture é.pdf"_s << u"Facture é.pdf"_s;
        // Each refused character becomes its own underscore, so * and ? leave two.
        QTest::newRow("controls") << u"a\nb:c*?.pdf"_s << u"a_b_c__.pdf"_s;
    }
    void safeNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, expected);
        QCOMPARE(safePdfFileName(name), expected);
    }

    void openWritesInsideTheFolderAndOpens()
    {
        QTemporaryDir dir;
        RecordingUrlOpener opener;
        const QString path = openPdfBytes("first", u"2024/001.pdf"_s, opener, dir.path());
        QCOMPARE(QFileInfo(path).absolutePath(), QDir(dir.path()).absolutePath());
        QCOMPARE(QFileInfo(path).fileName(), u"2024_001.pdf"_s);
        // The same name is opened again to show that the file is overwritten, not numbered, and
        // that the viewer is called a second time.
        openPdfBytes("second", u"2024/001.pdf"_s, opener, dir.path());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("second"));
        QCOMPARE(opener.opened.size(), 2);
        QCOMPARE(opener.opened.first(), QUrl::fromLocalFile(path));
    }

    void defaultFolderIsPrivate()
    {
        RecordingUrlOpener opener;
        const QString path = openPdfBytes("x", u"doc"_s, opener);
        const QFileInfo folder(QFileInfo(path).absolutePath());
        QVERIFY(folder.isDir());
        // The mask keeps the read and write bits of group and others; the result must be empty, so
        // other accounts can neither list the folder nor add files to it.
        QCOMPARE(folder.permissions() & (QFile::ReadOther | QFile::WriteOther | QFile::ReadGroup | QFile::WriteGroup), QFile::Permissions());
    }

    void unwritableFolderFails()
    {
        RecordingUrlOpener opener;
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, openPdfBytes("x", u"doc"_s, opener, u"/nonexistent/folder"_s));
        // Writing comes before opening: when it fails, the viewer is not called with a file that
        // does not exist.
        QVERIFY(opener.opened.isEmpty());
    }
};

ORVANTIS_TEST_MAIN_CORE(TestPdfFiles)
#include "tst_pdf_files.moc"
