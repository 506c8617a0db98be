#include "await.h"
#include "core/api_exception.h"
#include "core/app_session.h"
#include "data/models/document_detail.h"
#include "data/repositories/repositories.h"
#include "features/customers/shared/duplicate_guard/duplicate_guard.h"
#include "features/documents/ocr/ocr_draft.h"
#include "features/documents/ocr/ocr_session.h"
#include "page_fixture.h"
#include "stand_in_backend.h"
#include "test_env.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <qcorotimer.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// These paths serve both to place faults and to count recorded requests, so they must match the
// paths the session sends exactly.
const QString kUpload = u"/api/mobile/ocr/upload"_s;
const QString kDocuments = u"/api/mobile/documents"_s;
// The text an entry must carry when its upload was accepted but no document could be tied to it;
// three tests compare it word for word.
const QString kNotFound = u"Document créé introuvable : vérifiez vos documents avant de renvoyer ce fichier."_s;

/** The session's clock: it moves forward by what the session waits, and the wait only lets the event loop turn. */
struct OcrTestTime {
    // In milliseconds, as the session's waits are added to it. The start value is fixed, so
    // elapsed time depends only on what the session waits.
    qint64 now = 1'800'000'000'000;
    // Durations in the order they were asked for, so a test can check a whole retry sequence and
    // not just its sum.
    QList<qint64> waits;
};

// The shared pointer is taken by value because a coroutine keeps its parameters in its frame: the
// clock stays alive while the sleep is suspended, even if the fixture goes away meanwhile.
QCoro::Task<> ocrTestSleep(std::shared_ptr<OcrTestTime> time, std::chrono::milliseconds duration)
{
    // The clock moves before the suspension, so whatever runs during it already reads the later
    // time.
    time->waits.append(duration.count());
    time->now += duration.count();
    // A zero delay still goes through the event loop, which lets real network replies and other
    // coroutines proceed. Returning without suspending could leave a polling loop running with no
    // reply handled.
    co_await QCoro::sleepFor(0ms);
}

/** A reading session signed in on the stand-in, on the fake clock. */
struct OcrFixture : PageFixture<OcrSession> {
    // Shared with the two timing callbacks. As a member of the derived class it is destroyed
    // before the session held by the base, so the callbacks need their own reference to the clock.
    std::shared_ptr<OcrTestTime> time = std::make_shared<OcrTestTime>();

    OcrFixture(StandInBackend& backend, const QString& prefsPath)
        : PageFixture(backend, prefsPath)
    {
        state->setContext(&context);
        std::shared_ptr<OcrTestTime> clock = time;
        // Both callbacks use the same clock: a 3000 ms wait is seen as 3000 ms gone at the
        // session's next reading of the time, which is what makes its time limits testable.
        state->setTiming([clock] { return clock->now; }, [clock](std::chrono::milliseconds d) { return ocrTestSleep(clock, d); });
    }
    // Loads the reference data and reports whether a document type was chosen by default. Tests
    // check the result first, since several of them then dereference documentTypeId().
    bool load()
    {
        await(state->loadReference());
        return !state->hasError() && state->documentTypeId();
    }
    /** Waits until every queued file has left pending, uploading and analyzing. */
    bool settled() const
    {
        // Errors and readings left in the background count as settled, so a test still has to
        // check the status it expects. An empty queue is settled too: where entries may appear
        // later, the wait must also check fileCount().
        for (OcrFileEntry* entry : state->files()) {
            const OcrFileStatus status = entry->status();
            if (status == OcrFileStatus::pending || status == OcrFileStatus::uploading || status == OcrFileStatus::analyzing)
                return false;
        }
        return true;
    }
    [[nodiscard]] int waitsOf(qint64 ms) const { return int(time->waits.count(ms)); }
};

QByteArray ocrTestPdf(const QByteArray& words = "facture")
{
    return "%PDF-1.4 " + words + ' ' + QByteArray::number(QRandomGenerator::global()->generate64());
}

/** A PNG of the given size whose header claims another: the picture a decompression bomb announces. */
QByteArray ocrTestPng(QSize real, QSize claimed)
{
    // A new QImage holds uninitialised pixels, hence the fill. Only this real size is ever
    // allocated, whatever the header is made to claim.
    QImage image(real, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    if (claimed == real)
        return png;
    // The IHDR chunk: length at 8, type at 12, width and height at 16 and 20, its CRC-32 over type and data at 29.
    const auto put = [&png](int at, quint32 value) {
        // Writes the value with its most significant byte first, as PNG requires. For 60000, which
        // is 0x0000EA60, the bytes are 00, 00, EA and 60.
        for (int i = 0; i < 4; ++i)
            png[at + i] = char((value >> (24 - 8 * i)) & 0xFF);
    };
    // Both sizes must be in place before the checksum below is computed, because it covers them.
    put(16, quint32(claimed.width()));
    put(20, quint32(claimed.height()));
    // The checksum has to match the changed header, otherwise a PNG reader would reject the file
    // as corrupt and the oversized picture would never be announced.
    quint32 crc = 0xFFFFFFFF;
    // Covers bytes 12 to 28, which are 17 bytes: the 4 of the chunk type and the 13 of its data.
    // The length field before them is not part of a PNG checksum.
    for (int i = 12; i < 29; ++i) {
        crc ^= quint8(png.at(i));
        // One bit at a time: when the lowest bit is 1, 0 - 1 wraps to a mask of all ones and the
        // polynomial is applied; when it is 0, the mask is 0 and the value is only shifted.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
    }
    put(29, ~crc);
    return png;
}

} // namespace

/** The reading session against the stand-in: screening, batches, job following, fallbacks, drafts and the import. */
class TestOcrSession : public QObject {
    Q_OBJECT

private:
    // One backend serves the whole run, and the records a test creates stay for the following
    // ones. Tests therefore compare with ids computed on the spot or with counts taken after
    // clearRequests().
    StandInBackend m_backend;
    QTemporaryDir m_dir;
    int m_prefs = 0;

    // The counter is raised first, giving prefs1.ini, prefs2.ini and so on, so no fixture starts
    // from preferences another one saved.
    QString prefsPath() { return m_dir.filePath(u"prefs%1.ini"_s.arg(++m_prefs)); }

    void setOption(const QString& key, const QJsonValue& value)
    {
        // An update needs a record to change, so record 1 is created the first time an option is
        // set.
        if (m_backend.data().record(u"stand_in_options"_s, 1).isEmpty())
            m_backend.data().insert(u"stand_in_options"_s, QJsonObject { { u"id"_s, 1 } });
        m_backend.data().update(u"stand_in_options"_s, 1, QJsonObject { { key, value } });
    }
    /** The id the stand-in gives the next record of a collection. */
    qint64 nextId(const QString& collection)
    {
        // Takes the highest id plus one: ids 3 and 7 give 8, an empty collection gives 1. Call it
        // before the upload, as the result is a prediction that the next insertion makes outdated.
        qint64 top = 0;
        for (const QJsonValue& row : m_backend.data().list(collection))
            top = std::max(top, row.toObject().value(u"id"_s).toInteger());
        return top + 1;
    }
    // Counts from the last clearRequests(), so a test that wants only its own step clears the log
    // just before it.
    int countTo(const QString& method, const QString& path) { return int(m_backend.requestsTo(method, path).size()); }

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_backend.start() > 0); }
    void init()
    {
        // Qt Test runs this before each test function and before each row of a data-driven one, so
        // a fault or request from one row does not reach the next.
        m_backend.clearFaults();
        m_backend.clearRequests();
        // Puts back the options that several tests switch. An option missing from this list
        // survives into later tests, so the test that sets it has to reset it itself, as
        // bindsOnlyTheUploadsDocument does.
        m_backend.data().update(u"stand_in_options"_s, 1,
            QJsonObject { { u"ocr_job_polls"_s, 0 }, { u"ocr_job_outcome"_s, QString() }, { u"ocr_jobs_route"_s, QString() }, { u"ocr_answer"_s, QString() } });
    }

    // ---- screening ----

    void screensFiles_data()
    {
        // Qt Test calls a slot named after a test with "_data" added to fill that test's table,
        // then runs the test once per row. Here a refused file with an empty message is one that
        // must be skipped silently.
        QTest::addColumn<QString>("name");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("queued");
        QTest::addColumn<QString>("message");
        // 20 x 1024 x 1024 is 20971520 bytes, and that size is still accepted: the limit is
        // inclusive, and the next row is refused for a single extra byte.
        QTest::newRow("exactly 20 MiB") << u"gros.pdf"_s << qint64(20971520) << true << QString();
        QTest::newRow("one byte more") << u"gros.pdf"_s << qint64(20971521) << false << u"gros.pdf : fichier trop volumineux (max 20 Mo)"_s;
        QTest::newRow("upper-case extension") << u"Facture.PDF"_s << qint64(10) << true << QString();
        QTest::newRow("spreadsheet") << u"achats.xlsx"_s << qint64(10) << true << QString();
        // Without an extension there is nothing to name, so the message ends with empty brackets.
        QTest::newRow("no extension") << u"scan"_s << qint64(10) << false << u"scan : format non supporté ()"_s;
        QTest::newRow("other format") << u"photo.tiff"_s << qint64(10) << false << u"photo.tiff : format non supporté (tiff)"_s;
        // This name ends in .pdf, so the extension alone would let it in: the name as a whole has
        // to be looked at before the extension. Such system files give the user no message.
        QTest::newRow("resource fork") << u"._facture.pdf"_s << qint64(10) << false << QString();
        QTest::newRow("folder settings") << u".DS_Store"_s << qint64(10) << false << QString();
    }
    void screensFiles()
    {
        QFETCH(QString, name);
        QFETCH(qint64, size);
        QFETCH(bool, queued);
        QFETCH(QString, message);
        OcrFixture f(m_backend, prefsPath());
        f.state->setDemoMode(true); // nothing is sent: only the screening counts here
        const QStringList messages = f.state->addFiles({ { name, QByteArray(size, 'x') } });
        // The count and the messages can be read at once, as addFiles() screens before it returns.
        QCOMPARE(f.state->fileCount(), queued ? 1 : 0);
        QCOMPARE(messages, message.isEmpty() ? QStringList() : QStringList { message });
        if (queued)
            QCOMPARE(f.state->files().constFirst()->name(), name);
    }

    void readsLocalFilesByTheirBaseName()
    {
        // Local files come as URLs and are read by the session itself, so refusals arrive through
        // the filesRejected signal and not as a return value.
        OcrFixture f(m_backend, prefsPath());
        QVERIFY(f.load());
        QDir folder(m_dir.path());
        // The space in the folder name checks that the path survives its trip through a file URL.
        QVERIFY(folder.mkpath(u"dossier client/2026"_s));
        const QString small = m_dir.filePath(u"dossier client/2026/facture.pdf"_s);
        const QString large = m_dir.filePath(u"dossier client/2026/gros.pdf"_s);
        QFile smallFile(small);
        QVERIFY(smallFile.open(QIODevice::WriteOnly));
        smallFile.write(ocrTestPdf());
        smallFile.close();
        QFile largeFile(large);
        QVERIFY(largeFile.open(QIODevice::WriteOnly));
        QVERIFY(largeFile.resize(20971521)); // sparse: its size is known without writing it
        largeFile.close();
        // The spy must exist before the files are added, or a rejection emitted during the call
        // would be missed.
        QSignalSpy rejected(f.state.get(), &OcrSession::filesRejected);
        m_backend.clearRequests();
        f.state->addLocalFiles({ QUrl::fromLocalFile(small), QUrl::fromLocalFile(large) });
        // settled() alone would pass on a queue that is still empty, so the count is part of the
        // wait.
        QTRY_VERIFY_WITH_TIMEOUT(f.state->fileCount() == 1 && f.settled(), 20000);
        QCOMPARE(rejected.size(), 1);
        // The first constFirst() takes the first emission, the second its first argument, which is
        // the whole list of messages.
        QCOMPARE(rejected.constFirst().constFirst().toStringList(), QStringList { u"gros.pdf : fichier trop volumineux (max 20 Mo)"_s });
        QCOMPARE(f.state->files().constFirst()->name(), u"facture.pdf"_s);
        // The backend receives the file's name, never the local folder it came from.
        const QList<RecordedRequest> uploads = m_backend.requestsTo(u"POST"_s, kUpload);
        QCOMPARE(uploads.size(), 1);
        QStringList names;
        for (const RecordedPart& part : uploads.constFirst().parts) {
            if (part.name == "file"_L1)
                names.append(part.fileName);
        }
        QCOMPARE(names, QStringList { u"facture.pdf"_s });
    }

    void thumbnailsOnlySmallPictures_data()
    {
        // The announced size is what a reader finds in the header alone. An invalid QSize stands
        // for bytes in which no picture header can be read.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QSize>("announced");
        QTest::addColumn<bool>("thumbnail");
        QTest::newRow("picture") << u"photo.png"_s << ocrTestPng({ 400, 200 }, { 400, 200 }) << QSize(400, 200) << true;
        // The file really holds 4 x 4 pixels. At the claimed 60000 x 60000 it would take 3.6
        // billion pixels, or 14.4 GB at four bytes each, so the decision must rest on the header
        // and come before any decoding.
        QTest::newRow("decompression bomb") << u"bombe.png"_s << ocrTestPng({ 4, 4 }, { 60000, 60000 }) << QSize(60000, 60000) << false;
        QTest::newRow("not a picture") << u"faux.jpg"_s << QByteArray("pas une image") << QSize() << false;
        QTest::newRow("a PDF") << u"facture.pdf"_s << ocrTestPdf() << QSize() << false;
    }
    void thumbnailsOnlySmallPictures()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QSize, announced);
        QFETCH(bool, thumbnail);
        QBuffer header(&bytes);
        QCOMPARE(QImageReader(&header).size(), announced); // the bomb's header reads, and announces its huge picture
        OcrFixture f(m_backend, prefsPath());
        f.state->setDemoMode(true);
        // All four files are accepted, the oversized picture included: its size costs it the
        // thumbnail, not its place in the queue.
        QVERIFY(f.state->addFiles({ { name, bytes } }).isEmpty());
        const QString url = f.state->files().constFirst()->thumbnailUrl();
        QCOMPARE(url.startsWith(u"data:image/png;base64,"_s), thumbnail);
        // A file without a thumbnail must have an empty URL, not one of another kind. For the real
        // picture, the part after the comma is decoded from base64 and must be at most 192 pixels
        // wide, so the 400 pixel source has to have been scaled down.
        if (!thumbnail)
            QVERIFY(url.isEmpty());
        else
            QVERIFY(QImage::fromData(QByteArray::fromBase64(url.mid(url.indexOf(u',') + 1).toLatin1())).width() <= 192);
    }

    void formatsSizes_data()
    {
        // Units change at 1024: 1023 stays in bytes, 1536 / 1024 gives 1.5 and 20971520 / 1048576
        // gives 20.0. From kilobytes on, one decimal is shown even when it is zero.
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("bytes") << qint64(1023) << u"1023 o"_s;
        QTest::newRow("kilobytes") << qint64(1536) << u"1.5 Ko"_s;
        QTest::newRow("megabytes") << qint64(20971520) << u"20.0 Mo"_s;
    }
    void formatsSizes()
    {
        QFETCH(qint64, bytes);
        QFETCH(QString, text);
        QCOMPARE(formatOcrFileSize(bytes), text);
    }

    void offersReadableTypes()
    {
        OcrFixture f(m_backend, prefsPath());
        QVERIFY(f.load());
        const QList<DocumentType> offered = f.state->offeredTypes();
        QVERIFY(!offered.isEmpty());
        // Receipts are ruled out both by slug and by name, so a type that carries only the French
        // word in its name must be left out as well.
        for (const DocumentType& type : offered) {
            QVERIFY2(type.slug != u"receipts"_s, qPrintable(type.slug));
            QVERIFY(!type.name.toLower().contains(u"reçu"_s));
        }
        // Supplier types first, and the default type is the first of them.
        QCOMPARE(offered.constFirst().partyKind.value_or(QString()), u"supplier"_s);
        // The dereference relies on load() having returned true, which requires a chosen type.
        QCOMPARE(*f.state->documentTypeId(), offered.constFirst().id);
    }

    void failedTypesLoadIsReported()
    {
        m_backend.setFault(u"GET"_s, u"/api/mobile/document-types"_s, Fault::json(500, QJsonObject { { u"message"_s, u"Panne des types."_s } }));
        OcrFixture f(m_backend, prefsPath());
        // loadReference() is awaited directly because load() would only return false, while this
        // test needs the message and the state left behind by the failure.
        await(f.state->loadReference());
        QCOMPARE(f.state->error(), u"Panne des types."_s);
        // The loading flag has to fall on failure too, otherwise the page would go on showing a
        // load that has ended.
        QVERIFY(!f.state->loading());
        QVERIFY(f.state->offeredTypes().isEmpty());
    }

    // ---- the queue ----

    void uploadsInBatchesOfThree()
    {
        OcrFixture f(m_backend, prefsPath());
        QVERIFY(f.load());
        QList<std::pair<QString, QByteArray>> files;
        // Seven files make batches of 3, 3 and 1. The last one, being incomplete, shows that a
        // batch need not be full to leave.
        for (int i = 0; i < 7; ++i)
            files.append({ u"facture-%1.pdf"_s.arg(i), ocrTestPdf() });
        QVERIFY(f.state->addFiles(files).isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(f.settled(), 30000);
        for (OcrFileEntry* entry : f.state->files())
            QCOMPARE(entry->status(), OcrFileStatus::done);
        // One 500 ms pause between batches: three batches have two gaps, and no pause follows the
        // last.
        QCOMPARE(f.waitsOf(500), 2);
        // The fourth upload leaves only once the three files before it have been read to the end.
        const QList<RecordedRequest> sent = m_backend.requests();
        // These hold positions in the full request log, so comparing two of them tells which
        // request reached the backend first.
        QList<int> uploads;
        QList<int> polls;
        for (int i = 0; i < sent.size(); ++i) {
            if (sent.at(i).path == kUpload)
                uploads.append(i);
            else if (sent.at(i).path.startsWith(u"/api/mobile/ocr/jobs/"_s))
                polls.append(i);
        }
        QCOMPARE(uploads.size(), 7);
        // One poll per file, since with ocr_job_polls at 0 a job has ended by the time it is first
        // asked about.
        QCOMPARE(polls.size(), 7);
        // Positions count from 0: the third poll must come before the fourth upload.
        QVERIFY(polls.at(2) < uploads.at(3));
        QVERIFY(uploads.at(2) < polls.at(0) || uploads.at(2) < polls.at(2));
        // The same rule at the next boundary: the sixth poll comes before the seventh upload.
        QVERIFY(polls.at(5) < uploads.at(6));
        // The first batch is the first three files; the chosen type goes with every file.
        QStringList firstBatch;
        for (int i = 0; i < 3; ++i) {
            // Reset for each upload, so a type sent with one file cannot hide its absence from
            // another.
            bool typeSent = false;
            for (const RecordedPart& part : sent.at(uploads.at(i)).parts) {
                if (part.name == "document_type_id"_L1)
                    typeSent = QString::fromUtf8(part.content) == QString::number(*f.state->documentTypeId());
                if (part.name == "file"_L1)
                    firstBatch.append(part.fileName);
            }
            QVERIFY(typeSent);
        }
        // Uploads of one batch may reach the backend in any order, so only the set of names is
        // compared.
        firstBatch.sort();
        QCOMPARE(firstBatch, (QStringList { u"facture-0.pdf"_s, u"facture-1.pdf"_s, u"facture-2.pdf"_s }));
    }

    void followsJobToItsEnd_data()
    {
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("error");
        QTest::newRow("completed") << QString() << u"done"_s << QString();
        QTest::newRow("failed") << u"failed"_s << u"error"_s << u"Le document est illisible."_s;
    }
    void followsJobToItsEnd()
    {
        QFETCH(QString, outcome);
        QFETCH(QString, status);
        QFETCH(QString, error);
        // The job answers three times that it is still processing before it ends. Each of those
        // answers leads to one 3000 ms wait, hence the three waits checked below.
        setOption(u"ocr_job_polls"_s, 3);
        setOption(u"ocr_job_outcome"_s, outcome);
        OcrFixture f(m_backend, prefsPath());
        QVERIFY(f.load());
        f.state->addFiles({ { u"hayoit.pdf"_s, ocrTestPdf("imprimerie hayoit") } });
        OcrFileEntry* entry = f.state->files().constFirst();
        QList<double> seen;
        // Records the progress at each change, to check that it does not go backwards. Equal
        // neighbouring values are allowed, as the entry also signals changes that leave the
        // progress alone.
        connect(entry, &OcrFileEntry::changed, this, [&] { seen.append(entry->progress()); });
        QTRY_VERIFY_WITH_TIMEOUT(f.settled(), 20000);
        QCOMPARE(entry->statusKey(), status);
        QCOMPARE(entry->errorText(), error);
        QCOMPARE(f.waitsOf(3000), 3);
        QVERIFY(std::is_sorted(seen.begin(), seen.end()));
        if (status == "done"_L1) {
            QVERIFY(entry->draft());
            QCOMPARE(entry->draft()->supplierName, u"Imprimerie Hayoit SRL"_s);
            QVERIFY(entry->draft()->cloudFileId);
        }
    }

    void backsOffOnBusyAnswers()
    {
        OcrFixture f(m_backend, prefsPath());
        QVERIFY(f.load());
        // The fault is tied to the job's own path, so the id has to be predicted before the upload
        // creates the job.
        const qint64 job = nextId(u"ocr_jobs"_s);
        Fault busy = Fault::json(503, QJsonObject { { u"message"_s, u"Service indisponible."_s } });
        // Four polls get the 503, and the fifth reaches the real route and finds the job finished.
        busy.times = 4;
        m_backend.setFault(u"GET"_s, u"/api/mobile/ocr/jobs/%1"_s.arg(job), busy);
        f.state->addFiles({ { u"facture.pdf"_s, ocrTestPdf() } });
        QTRY_VERIFY_WITH_TIMEOUT(f.settled(), 20000);
        QCOMPARE(f.state->files().constFirst()->status(), OcrFileStatus::done);
        // The wait doubles after each busy answer: 3000, 6000, 12000, 24000. Comparing the whole
        // list also shows that a lone file brings no pause between batches.
        QCOMPARE(f.time->waits, (QList<qint64> { 3000, 6000, 12000, 24000 }));
    }

    void givesUpAfterTenRetries()
    {
        OcrFixture f(m_backend, prefsPath());
        QVERIFY(f.load());
        const qint64 job = nextId(u"ocr_jobs"_s);
        // With no number of times given, the fault keeps answering, so the session has to stop by
        // its own limit.
        m_backend.setFault(u"GET"_s, u"/api/mobile/ocr/jobs/%1"_s.arg(job), Fault::json(429, QJsonObject { { u"message"_s, u"Trop de requêtes."_s } }));
        f.state->addFiles({ { u"facture.pdf"_s, ocrTestPdf() } });
        QTRY_VERIFY_WITH_TIMEOUT(f.settled(), 20000);
        OcrFileEntry* entry = f.state->files().constFirst();
        QCOMPARE(entry->status(), OcrFileStatus::error);
        QCOMPARE(entry->errorText(), u"Trop de requêtes."_s);
        // Doubling 24000 would give 48000, but the wait is capped at 30000. The ten waits add up
        // to 225 seconds on the fake clock and surround eleven requests, the last of which ends
        // the file with the backend's message.
        QCOMPARE(f.time->waits, (QList<qint64> { 3000, 6000, 12000, 24000, 30000, 30000, 30000, 30000, 30000, 30000 }));
    }

    void readsUploadAnswers_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("error");
        // An upload reported as a success but naming no job leaves nothing to follow, so it must
        // end as an error and not wait forever.
        QTest::newRow("no job") << QByteArray(R"({"success": true, "jobs": []})") << u"error"_s << u"Réponse invalide du serveur (job manquant)"_s;
        QTest::newRow("refused") << QByteArray(R"({"success": false, "message": "Quota atteint."})") << u"error"_s << u"Quota atteint."_s;
        QTest::newRow("refused without text") << QByteArray(R"({"success": false})") << u"error"_s << u"L'analyse OCR a échoué"_s;
        // The reading comes with the upload's own answer, and the file is done without any job.
        QTest::newRow("direct reading") << QByteArray(R"({"success": true, "gptData": {"total_ht": 10, "reference": "D-1"}, "file": {"id": 5}})") << u"done"_s
                                        << QString();
    }
    void readsUploadAnswers()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QString, status);
        QFETCH(QString, error);
        // Each answer has HTTP status 200, so a refusal can only be recognised from the body.
        m_backend.setFault(u"POST"_s, kUpload, Fault::raw(200, answer));
        OcrFixture f(m_backend, prefsPath());
        QVERIFY(f.load());
        f.state->addFiles({ { u"facture.pdf"_s, ocrTestPdf() } });
        QTRY_VERIFY_WITH_TIMEOUT(f.settled(), 20000);
        OcrFileEntry* entry = f.state->files().constFirst();
        QCOMPARE(entry->statusKey(), status);
        QCOMPARE(entry->errorText(), error);
        QCOMPARE(countTo(u"GET"_s, u"/api/mobile/ocr/jobs/1"_s), 0);
    }

    void flagsDuplicates()
    {
        // The upload then returns the reading directly, which keeps jobs out of this test.
        setOption(u"ocr_answer"_s, u"direct"_s);
        OcrFixture f(m_backend, prefsPath());
        QVERIFY(f.load());
        const QByteArray bytes = ocrTestPdf();
        f.state->addFiles({ { u"une.pdf"_s, bytes } });
        QTRY_VERIFY_WITH_TIMEOUT(f.settled(), 20000);
        // The same bytes under another name: a duplicate is recognised by its content. The first
        // file has settled by now, so finished files still count in the comparison.
        f.state->addFiles({ { u"deux.pdf"_s, bytes } });
        QTRY_VERIFY_WITH_TIMEOUT(f.settled() && f.state->fileCount() == 2, 20000);
        QVERIFY(!f.state->files().at(0)->isDuplicate());
        QVERIFY(f.state->files().at(1)->isDuplicate());
        // A duplicate is only flagged, and it is still read to its end.
        QCOMPARE(f.state->files().at(1)->status(), OcrFileStatus::done);
    }

    // ---- when the backend makes the document itself ----

    void findsCreatedDocumentsWithoutJobs()
    {
        // With the jobs route gone, the session has to look for the document the backend made from
        // the upload, and remember for later files that jobs are not supported.
        setOption(u"ocr_jobs_route"_s, u"missing"_s);
        OcrFixture f(m_backend, prefsPath());
        QVERIFY(f.load());
        f.state->addFiles({ { u"a.pdf"_s, ocrTestPdf("hayoit") } });
        QTRY_VERIFY_WITH_TIMEOUT(f.settled(), 20000);
        QVERIFY(f.state->jobsUnsupported());
        OcrFileEntry* first = f.state->files().at(0);
        QCOMPARE(first->status(), OcrFileStatus::done);
        QCOMPARE(first->draft()->source, OcrDraftSource::createdDocument);

        // A later queue lists the documents once for all its files, before any upload, and follows no job.
        m_backend.clearRequests();
        f.state->addFiles({ { u"b.pdf"_s, ocrTestPdf("ardenne") }, { u"c.pdf"_s, ocrTestPdf("collignon") } });
        QTRY_VERIFY_WITH_TIMEOUT(f.settled() && f.state->fileCount() == 3, 20000);
        const QList<RecordedRequest> sent = m_backend.requests();
        // Stops counting at the first upload. Later listings are expected, since that is how the
        // new documents are found; what matters is one common list of the documents that were
        // already there.
        int listingsBeforeUpload = 0;
        for (const RecordedRequest& request : sent) {
            if (request.path == kUpload)
                break;
            if (request.path == kDocuments)
                ++listingsBeforeUpload;
        }
        QCOMPARE(listingsBeforeUpload, 1);
        QCOMPARE(countTo(u"GET"_s, u"/api/mobile/ocr/jobs/%1"_s.arg(nextId(u"ocr_jobs"_s) - 1)), 0);
        // Two files read together take two documents.
        const qint64 b = *f.state->files().at(1)->draft()->documentId;
        const qint64 c = *f.state->files().at(2)->draft()->documentId;
        QVERIFY(b != c);
        QVERIFY(b != *first->draft()->documentId && c != *first->draft()->documentId);
    }

    void failedSnapshotBindsNoOldDocument_data()
    {
        QTest::addColumn<bool>("backendCreates");
        QTest::newRow("no new document") << false;
        QTest::newRow("a new document") << true;
    }
    void failedSnapshotBindsNoOldDocument()
    {
        QFETCH(bool, backendCreates);
        // In both rows the job request fails below. This option decides whether the backend also
        // makes a document from the upload.
        if (backendCreates)
            setOption(u"ocr_jobs_route"_s, u"missing"_s);
        // The documents earlier tests made date from long before this upload (the stand-in dates to the second).
        for (const QJsonValue& row : m_backend.data().list(u"documents"_s)) {
            if (!row.toObject().value(u"created_at"_s).isNull())
                m_backend.data().update(
                    u"documents"_s, row.toObject().value(u"id"_s).toInteger(), QJsonObject { { u"created_at"_s, u"2020-01-01T00:00:00Z"_s } });
        }
        OcrFixture f(m_backend, prefsPath());
        QVERIFY(f.load());
        const qint64 job = nextId(u"ocr_jobs"_s);
        m_backend.setFault(u"GET"_s, u"/api/mobile/ocr/jobs/%1"_s.arg(job), Fault::json(404, QJsonObject { { u"message"_s, u"Not Found"_s } }));
        Fault down = Fault::json(500, QJsonObject { { u"message"_s, u"Panne."_s } });
        // Once these three are used up, listing works again. The session then sees old and new
        // documents together, with no earlier list to tell them apart.
        down.times = 3; // every attempt of the snapshot
        m_backend.setFault(u"GET"_s, kDocuments, down);
        // Read before the upload, so it is the id of the document that this upload will create, if
        // any.
        const qint64 expected = nextId(u"documents"_s);
        f.state->addFiles({ { u"facture.pdf"_s, ocrTestPdf() } });
        QTRY_VERIFY_WITH_TIMEOUT(f.settled(), 60000);
        OcrFileEntry* entry = f.state->files().constFirst();
        if (backendCreates) {
            QCOMPARE(entry->status(), OcrFileStatus::done);
            QCOMPARE(*entry->draft()->documentId, expected);
        } else {
            // With no new document, the honest result is an error: taking an old one would tie the
            // file to somebody's earlier purchase.
            QCOMPARE(entry->status(), OcrFileStatus::error);
            QCOMPARE(entry->errorText(), kNotFound);
            QVERIFY(!entry->draft());
        }
    }

    /**
     * Without a jobs route the file takes only the document tied to its upload (its stored file), whatever came
     * meanwhile and however the backend's clock reads; when none can be tied it says so and takes nothing.
     */
    void bindsOnlyTheUploadsDocument_data()
    {
        QTest::addColumn<QJsonObject>("options");
        QTest::addColumn<bool>("made");
        QTest::newRow("the upload's document") << QJsonObject {} << true;
        QTest::newRow("another made meanwhile") << QJsonObject { { u"ocr_meanwhile_document"_s, true } } << true;
        QTest::newRow("server clock behind") << QJsonObject { { u"ocr_server_clock"_s, u"behind"_s } } << true;
        QTest::newRow("server time without a zone") << QJsonObject { { u"ocr_server_clock"_s, u"zoneless"_s } } << true;
        // The hardest accepted row: neither the creation time nor being the only new document can
        // single out the right one, so the link through the stored file has to decide.
        QTest::newRow("behind, and another made meanwhile")
            << QJsonObject { { u"ocr_server_clock"_s, u"behind"_s }, { u"ocr_meanwhile_document"_s, true } } << true;
        QTest::newRow("only someone else's document") << QJsonObject { { u"ocr_makes_no_document"_s, true }, { u"ocr_meanwhile_document"_s, true } } << false;
    }
    void bindsOnlyTheUploadsDocument()
    {
        QFETCH(QJsonObject, options);
        QFETCH(bool, made);
        setOption(u"ocr_jobs_route"_s, u"missing"_s);
        for (auto it = options.constBegin(); it != options.constEnd(); ++it)
            setOption(it.key(), it.value());
        OcrFixture f(m_backend, prefsPath());
        QVERIFY(f.load());
        // The first document created from here on. Where the upload makes its own, it takes this
        // id, even if another is created meanwhile; in the last row the id goes to the other
        // person's document.
        const qint64 first = nextId(u"documents"_s);
        f.state->addFiles({ { u"ticket.png"_s, ocrTestPdf("hayoit") } });
        QTRY_VERIFY_WITH_TIMEOUT(f.settled(), 60000);
        // The setup before each test does not know these options, so they are set to null here, or
        // they would change the uploads of later tests.
        for (auto it = options.constBegin(); it != options.constEnd(); ++it)
            setOption(it.key(), QJsonValue());
        OcrFileEntry* entry = f.state->files().constFirst();
        if (made) {
            QCOMPARE(entry->status(), OcrFileStatus::done);
            QCOMPARE(*entry->draft()->documentId, first);
            // The number belongs to the reading of "hayoit", so this shows that the draft was
            // filled from the document and not merely given its id.
            QCOMPARE(entry->draft()->documentNumber, u"HY/2026/1345"_s);
        } else {
            QCOMPARE(entry->status(), OcrFileStatus::error);
            QCOMPARE(entry->errorText(), kNotFound);
            QVERIFY(!entry->draft());
            // Someone else's purchase was listed, never read as this file's.
            QCOMPARE(countTo(u"GET"_s, kDocuments + u"/%1"_s.arg(first)), 0);
        }
    }

    void leavesSlowReadingsToTheBackground_data()
    {
        QTest::addColumn<bool>("jobs");
        // Patience on the fake clock in milliseconds: 600000 is ten minutes for a job that still
        // answers, 300000 is five minutes for a document that does not appear.
        QTest::addColumn<qint64>("waited");
        QTest::newRow("job still processing") << true << qint64(600000);
        QTest::newRow("document never found") << false << qint64(300000);
    }
    void leavesSlowReadingsToTheBackground()
    {
        QFETCH(bool, jobs);
        QFETCH(qint64, waited);
        OcrFixture f(m_backend, prefsPath());
        QVERIFY(f.load());
        if (jobs) {
            // Far more polls than the time limit allows: at 3000 ms apart, ten minutes hold about
            // 200. The limit must therefore end the following, not the job.
            setOption(u"ocr_job_polls"_s, 100000);
        } else {
            const qint64 job = nextId(u"ocr_jobs"_s);
            // A 405 on the job has to be treated like a missing jobs route: the session turns to
            // the documents list, where the backend has made nothing.
            m_backend.setFault(u"GET"_s, u"/api/mobile/ocr/jobs/%1"_s.arg(job), Fault::json(405, QJsonObject { { u"message"_s, u"Method Not Allowed"_s } }));
        }
        // Taken after loading, so only the time spent on the file is measured.
        const qint64 start = f.time->now;
        f.state->addFiles({ { u"facture.pdf"_s, ocrTestPdf() } });
        QTRY_VERIFY_WITH_TIMEOUT(f.settled(), 120000);
        OcrFileEntry* entry = f.state->files().constFirst();
        QVERIFY(f.time->now - start >= waited);
        // The limit is noticed between waits, so the last one may overrun it. The margin of 4000
        // ms leaves room for one 3000 ms wait.
        QVERIFY(f.time->now - start <= waited + 4000);
        // Progress must stay short of the end while the reading has no result, however long it
        // lasts.
        QVERIFY(entry->progress() < 0.95);
        if (jobs) {
            QCOMPARE(entry->status(), OcrFileStatus::background);
        } else {
            // A document never found is said to the user, the file left in its row to be removed and sent again.
            QCOMPARE(entry->status(), OcrFileStatus::error);
            QCOMPARE(entry->errorText(), kNotFound);
        }
    }

    void removedFileStopsBeingFollowed()
    {
        setOption(u"ocr_job_polls"_s, 100000);
        OcrFixture f(m_backend, prefsPath());
        QVERIFY(f.load());
        const qint64 job = nextId(u"ocr_jobs"_s);
        const QString jobPath = u"/api/mobile/ocr/jobs/%1"_s.arg(job);
        f.state->addFiles({ { u"lent.pdf"_s, ocrTestPdf() } });
        // A guarded pointer, because removing the file may destroy its entry.
        QPointer<OcrFileEntry> entry = f.state->files().constFirst();
        // Two polls show that the following is well under way, so the removal interrupts a running
        // loop and not an upload.
        QTRY_VERIFY_WITH_TIMEOUT(countTo(u"GET"_s, jobPath) >= 2, 20000);
        f.state->removeFile(entry);
        // Counted right after the removal. A request already on its way may be recorded later,
        // which is why the final check allows one more.
        const int polls = countTo(u"GET"_s, jobPath);
        QCOMPARE(f.state->fileCount(), 0);
        // A later file is read to its end while the removed one is polled at most once more (the request under way).
        setOption(u"ocr_job_polls"_s, 0);
        f.state->addFiles({ { u"vite.pdf"_s, ocrTestPdf() } });
        QTRY_VERIFY_WITH_TIMEOUT(f.settled() && f.state->fileCount() == 1, 20000);
        QCOMPARE(f.state->files().constFirst()->name(), u"vite.pdf"_s);
        QVERIFY(countTo(u"GET"_s, jobPath) <= polls + 1);
    }

    void demoReadingSendsNothing()
    {
        OcrFixture f(m_backend, prefsPath());
        QVERIFY(f.load());
        // Loading the reference data does send requests, so the log is cleared after it. From here
        // on it must stay empty up to the last line of the test.
        m_backend.clearRequests();
        f.state->setDemoMode(true);
        f.state->addFiles({ { u"facture-demo.pdf"_s, ocrTestPdf() } });
        QTRY_VERIFY_WITH_TIMEOUT(f.settled(), 20000);
        OcrFileEntry* entry = f.state->files().constFirst();
        QCOMPARE(entry->status(), OcrFileStatus::done);
        // The demo reading is paced by six steps of 260 ms, or 1560 ms on the fake clock.
        QCOMPARE(f.waitsOf(260), 6);
        QCOMPARE(entry->draft()->lines.size(), 2);
        // The fallback of 0 makes a missing total fail the comparison instead of dereferencing an
        // empty optional.
        QCOMPARE(entry->draft()->readTotalTtc.value_or(0), 97.0);
        QVERIFY(entry->draft()->documentNumber.contains(u"(démo)"_s));

        // A demo import goes through the same call as a real one: it waits 700 ms, counts the file
        // and empties the queue, but must not reach the backend.
        const QStringList errors = await(f.state->finalizeAll());
        QVERIFY(errors.isEmpty());
        QCOMPARE(f.state->importedCount(), 1);
        QCOMPARE(f.state->fileCount(), 0);
        QCOMPARE(f.waitsOf(700), 1);
        QVERIFY(m_backend.requests().isEmpty());
    }

    // ---- the import ----

    void importsEveryReadyFileAndKeepsTheRefusedOne()
    {
        OcrFixture f(m_backend, prefsPath());
        QVERIFY(f.load());
        f.state->addFiles({ { u"un.pdf"_s, ocrTestPdf("hayoit") }, { u"deux.pdf"_s, ocrTestPdf("ardenne") }, { u"trois.pdf"_s, ocrTestPdf("collignon") } });
        // settled() also accepts failed files, so the number of ready files confirms that all
        // three have a usable draft.
        QTRY_VERIFY_WITH_TIMEOUT(f.settled() && f.state->readyFiles().size() == 3, 20000);
        // The backend refuses a document without lines.
        OcrFileEntry* second = f.state->files().at(1);
        // Removing index 0 until nothing is left empties the draft whatever number of lines was
        // read.
        while (!second->draft()->lines.isEmpty())
            second->removeLine(0);
        // With this name set, the third draft cannot be stopped for lack of a supplier, so the
        // second is the only one expected to fail.
        f.state->files().at(2)->setDraftField(u"supplierName"_s, u"Papeterie Collignon SRL"_s);
        m_backend.clearRequests();
        const QStringList errors = await(f.state->finalizeAll());
        QCOMPARE(errors, QStringList { u"deux.pdf : Le document doit avoir au moins une ligne."_s });
        QCOMPARE(f.state->importedCount(), 2);
        // Imported files leave the queue, while the refused one stays with its draft so that the
        // user can correct it and try again. A failure in the middle does not stop the file after
        // it.
        QCOMPARE(f.state->fileCount(), 1);
        QCOMPARE(f.state->files().constFirst()->name(), u"deux.pdf"_s);
        QVERIFY(!f.state->finalizing());
        // An OCR result goes to the creation route with the names: no party is created by the client, no tag is sent.
        const QList<RecordedRequest> created = m_backend.requestsTo(u"POST"_s, u"/api/mobile/documents/create-from-ocr"_s);
        // Three requests for two imports: the draft without lines was sent as well, and its
        // refusal comes from the backend's answer.
        QCOMPARE(created.size(), 3);
        const QJsonObject body = created.constFirst().json();
        QCOMPARE(body.value(u"supplier"_s).toString(), u"Imprimerie Hayoit SRL"_s);
        QCOMPARE(body.value(u"party_kind"_s).toString(), u"supplier"_s);
        QVERIFY(body.contains(u"cloud_file_id"_s));
        QCOMPARE(countTo(u"POST"_s, u"/api/mobile/suppliers"_s), 0);
        QCOMPARE(countTo(u"POST"_s, u"/api/mobile/tags/attach"_s), 0);
    }

    void attachesTagsWithoutFailingTheImport_data()
    {
        // The attached column lists the targets asked for, in order, and includes a request that
        // failed.
        QTest::addColumn<QString>("tagsApi");
        QTest::addColumn<QStringList>("attached");
        QTest::addColumn<bool>("signedIn");
        QTest::newRow("available") << u"available"_s << QStringList { u"document"_s, u"cloud_file"_s } << true;
        QTest::newRow("unavailable") << u"missing"_s << QStringList() << true;
        // The document is tagged first, and when that fails the stored file is not tried, so one
        // request is expected here and not two.
        QTest::newRow("document refuses its tags") << u"refusing"_s << QStringList { u"document"_s } << true;
        QTest::newRow("refused sign-in") << u"unauthorized"_s << QStringList { u"document"_s } << false;
    }
    void attachesTagsWithoutFailingTheImport()
    {
        QFETCH(QString, tagsApi);
        QFETCH(QStringList, attached);
        QFETCH(bool, signedIn);
        OcrFixture f(m_backend, prefsPath());
        QVERIFY(f.load());
        if (tagsApi == "missing"_L1)
            m_backend.setFault(u"GET"_s, u"/api/mobile/tags"_s, Fault::json(404, QJsonObject { { u"message"_s, u"The route could not be found."_s } }));
        else if (tagsApi == "refusing"_L1)
            m_backend.setFault(u"POST"_s, u"/api/mobile/tags/attach"_s, Fault::json(500, QJsonObject { { u"message"_s, u"Panne."_s } }));
        else if (tagsApi == "unauthorized"_L1)
            m_backend.setFault(u"POST"_s, u"/api/mobile/tags/attach"_s, Fault::unauthorized());
        // The tags are fetched beforehand so that the repository already knows whether the API
        // exists when the import decides to send them.
        await(f.repositories.tags.all(true));
        QCOMPARE(f.repositories.tags.apiAvailable(), tagsApi != "missing"_L1);
        Tag tag;
        // Looks for a tag of shop 1; if several match, the last one is kept. The check below stops
        // the test when there is none.
        for (const QJsonValue& row : m_backend.data().list(u"tags"_s)) {
            if (row.toObject().value(u"shop_id"_s).toInteger() == 1)
                tag.id = row.toObject().value(u"id"_s).toInteger();
        }
        QVERIFY(tag.id);
        f.state->addFiles({ { u"facture.pdf"_s, ocrTestPdf("hayoit") } });
        QTRY_VERIFY_WITH_TIMEOUT(f.settled(), 20000);
        f.state->files().constFirst()->setDraftTags({ QVariant::fromValue(tag) });
        m_backend.clearRequests();
        // In every row the import succeeds without an error message: a tag that cannot be attached
        // must not cost the user the imported document.
        QCOMPARE(await(f.state->finalizeAll()), QStringList());
        QCOMPARE(f.state->importedCount(), 1);
        QStringList sent;
        for (const RecordedRequest& request : m_backend.requestsTo(u"POST"_s, u"/api/mobile/tags/attach"_s)) {
            sent.append(request.json().value(u"taggable_type"_s).toString());
            QCOMPARE(request.json().value(u"tag_ids"_s).toArray(), (QJsonArray { tag.id }));
        }
        QCOMPARE(sent, attached);
        // Compares two truths, signed out or not against the row's expectation. It retries because
        // the session may expire shortly after the import has returned.
        QTRY_COMPARE_WITH_TIMEOUT(f.session.state() == SessionState::signedOut, !signedIn, 10000);
    }

    void refusesDraftsMissingTheirParty_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("message");
        // Two spaces count as an empty name, so the value has to be trimmed before it is checked.
        QTest::newRow("no supplier") << u"supplierName"_s << QVariant(u"  "_s) << u"facture.pdf : Veuillez saisir un fournisseur"_s;
        // Changing the type to 2 changes the kind of party needed: the supplier read from the file
        // no longer helps, and the message asks for a customer.
        QTest::newRow("no customer") << u"documentTypeId"_s << QVariant(2) << u"facture.pdf : Veuillez saisir un client"_s;
    }
    void refusesDraftsMissingTheirParty()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, value);
        QFETCH(QString, message);
        OcrFixture f(m_backend, prefsPath());
        QVERIFY(f.load());
        f.state->addFiles({ { u"facture.pdf"_s, ocrTestPdf("hayoit") } });
        QTRY_VERIFY_WITH_TIMEOUT(f.settled(), 20000);
        f.state->files().constFirst()->setDraftField(key, value);
        QCOMPARE(await(f.state->finalizeAll()), QStringList { message });
        // A draft refused for its missing party must not be counted as imported.
        QCOMPARE(f.state->importedCount(), 0);
    }

    void completesCreatedDocuments_data()
    {
        QTest::addColumn<QString>("supplier");
        QTest::addColumn<bool>("creates");
        QTest::newRow("existing supplier by name") << u"Wallonie Hosting SRL"_s << false;
        QTest::newRow("new supplier") << u"Nouvelle Société SRL"_s << true;
    }
    void completesCreatedDocuments()
    {
        QFETCH(QString, supplier);
        QFETCH(bool, creates);
        // Without jobs the backend has already created the document, so the import has to complete
        // that one by an update and not create a second.
        setOption(u"ocr_jobs_route"_s, u"missing"_s);
        OcrFixture f(m_backend, prefsPath());
        QVERIFY(f.load());
        f.state->addFiles({ { u"facture.pdf"_s, ocrTestPdf("hayoit") } });
        QTRY_VERIFY_WITH_TIMEOUT(f.settled(), 20000);
        OcrFileEntry* entry = f.state->files().constFirst();
        QCOMPARE(entry->status(), OcrFileStatus::done);
        const qint64 documentId = *entry->draft()->documentId;
        entry->setDraftField(u"supplierName"_s, supplier);
        // The id and the VAT number from the reading are cleared, leaving the name alone to decide
        // between an existing supplier and a new one.
        entry->setDraftField(u"supplierId"_s, QVariant());
        entry->setDraftField(u"supplierVat"_s, QString());
        entry->setDraftField(u"description"_s, QString());
        // Predicted before the import, for the row in which the supplier is created. The cleared
        // log below then holds only the import's requests.
        const qint64 newSupplier = nextId(u"suppliers"_s);
        m_backend.clearRequests();
        QCOMPARE(await(f.state->finalizeAll()), QStringList());
        QCOMPARE(countTo(u"POST"_s, u"/api/mobile/suppliers"_s), creates ? 1 : 0);
        const QList<RecordedRequest> updates = m_backend.requestsTo(u"PUT"_s, u"/api/mobile/documents/%1"_s.arg(documentId));
        QCOMPARE(updates.size(), 1);
        const QJsonObject body = updates.constFirst().json();
        // A known name leads to the existing supplier 204; an unknown one leads to the record just
        // created, whose id has to reach the update.
        QCOMPARE(body.value(u"supplier_id"_s).toInteger(), creates ? newSupplier : qint64(204));
        QVERIFY(!body.contains(u"notes"_s)); // an empty description is left out of an update
        QVERIFY(body.value(u"lines"_s).toArray().first().toObject().contains(u"total_ht"_s));
        // A supplier created during an import joins the session's own list, at its head, so it can
        // be chosen for the next file without a reload.
        if (creates)
            QCOMPARE(f.state->suppliers().constFirst().id, newSupplier);
    }

    void discardsTheCreatedDocument()
    {
        setOption(u"ocr_jobs_route"_s, u"missing"_s);
        OcrFixture f(m_backend, prefsPath());
        QVERIFY(f.load());
        f.state->addFiles({ { u"facture.pdf"_s, ocrTestPdf() } });
        QTRY_VERIFY_WITH_TIMEOUT(f.settled(), 20000);
        // Discarding takes the entry out of the queue and may destroy it, hence the guarded
        // pointer and the document id read beforehand.
        QPointer<OcrFileEntry> entry = f.state->files().constFirst();
        const qint64 documentId = *entry->draft()->documentId;
        await(f.state->discardCreatedDocument(entry));
        QCOMPARE(f.state->fileCount(), 0);
        // Exactly one deletion of that very document: removing only the row would leave behind
        // what the backend had created from the upload.
        QCOMPARE(countTo(u"DELETE"_s, u"/api/mobile/documents/%1"_s.arg(documentId)), 1);
    }

    void findsPartiesBeyondTheFirstPage()
    {
        // 600 new customers exceed the 500 the session holds after loading, so some exist only on
        // the backend.
        m_backend.data().addGeneratedCustomers(1, 600);
        OcrFixture f(m_backend, prefsPath());
        QVERIFY(f.load());
        QCOMPARE(f.state->customers().size(), 500);
        // A customer the first page does not hold is found, not created again.
        QList<qint64> held;
        for (const Customer& customer : f.state->customers())
            held.append(customer.id);
        QJsonObject beyond;
        QMap<QString, int> names;
        const QJsonArray all = m_backend.data().list(u"customers"_s);
        // Counts names in their normalised form, because two spellings that normalise alike would
        // make the expected match ambiguous.
        for (const QJsonValue& row : all)
            ++names[DuplicatePartyGuard::normalizeName(row.toObject().value(u"company"_s).toString())];
        for (const QJsonValue& row : all) {
            const QJsonObject customer = row.toObject();
            const QString company = customer.value(u"company"_s).toString();
            // Keeps a customer of shop 1 that was not loaded, with a name of at least 3 characters
            // that no other customer shares. If several qualify, the last one is used.
            if (customer.value(u"shop_id"_s).toInteger() == 1 && !held.contains(customer.value(u"id"_s).toInteger()) && company.size() >= 3
                && names.value(DuplicatePartyGuard::normalizeName(company)) == 1)
                beyond = customer;
        }
        QVERIFY(!beyond.isEmpty());
        m_backend.clearRequests();
        // In spite of its name, createCustomer() has to look on the backend first: it must return
        // the existing customer, and the check below confirms that nothing was posted.
        const Customer found = await(f.state->createCustomer(beyond.value(u"company"_s).toString(), QString()));
        QCOMPARE(found.id, beyond.value(u"id"_s).toInteger());
        QCOMPARE(countTo(u"POST"_s, u"/api/mobile/customers"_s), 0);
    }

    // ---- a refused sign-in ----

    void unauthorizedExpiresTheSession_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("missingJobs");
        QTest::newRow("upload") << u"POST"_s << kUpload << false;
        // "job" and "document" are replaced when the row runs, because the real paths contain ids
        // that are not known while the table is being filled.
        QTest::newRow("job") << u"GET"_s << u"job"_s << false;
        // The jobs route works in this row, so the test also relies on the documents being listed
        // before the session knows whether it will need them.
        QTest::newRow("listing") << u"GET"_s << kDocuments << false;
        QTest::newRow("reading") << u"GET"_s << u"document"_s << true;
        QTest::newRow("import") << u"POST"_s << u"/api/mobile/documents/create-from-ocr"_s << false;
        // The same path as the reading row but with PUT: a fault applies to one method, so the
        // document can still be read and only its update is refused.
        QTest::newRow("completion") << u"PUT"_s << u"document"_s << true;
    }
    void unauthorizedExpiresTheSession()
    {
        QFETCH(QString, method);
        QFETCH(QString, path);
        QFETCH(bool, missingJobs);
        if (missingJobs)
            setOption(u"ocr_jobs_route"_s, u"missing"_s);
        OcrFixture f(m_backend, prefsPath());
        QVERIFY(f.load());
        if (path == "job"_L1)
            path = u"/api/mobile/ocr/jobs/%1"_s.arg(nextId(u"ocr_jobs"_s));
        else if (path == "document"_L1)
            path = u"/api/mobile/documents/%1"_s.arg(nextId(u"documents"_s));
        // Placed after loading and predicting the ids, so the sign-in is valid until the step
        // under test.
        m_backend.setFault(method, path, Fault::unauthorized());
        f.state->addFiles({ { u"facture.pdf"_s, ocrTestPdf("hayoit") } });
        QTRY_VERIFY_WITH_TIMEOUT(f.settled(), 30000);
        // The import and the completion only happen on finalizing, and their refusal is also
        // reported as an error for the file. In the other rows the refusal has already come while
        // the file was being read.
        if (path.endsWith(u"create-from-ocr"_s) || method == "PUT"_L1) {
            const QStringList errors = await(f.state->finalizeAll());
            QCOMPARE(errors.size(), 1);
        }
        // Whatever step was refused, the result must be the same: the whole session signs out, and
        // not just the file fails.
        QTRY_VERIFY_WITH_TIMEOUT(f.session.state() == SessionState::signedOut, 10000);
    }
};

// The class with Q_OBJECT is declared in a .cpp file, so its generated moc code has to be included
// at the end, once the class is complete.
ORVANTIS_TEST_MAIN(TestOcrSession)
#include "tst_ocr_session.moc"
