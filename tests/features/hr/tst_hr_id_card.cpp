// The identity-card section against the stand-in: what a new employee, one without images and one with a picture
// and a PDF show; the upload's types, its size bound (10 MiB taken, one byte more refused before anything is sent),
// its base name and its refusals; a failed fetch and its retry; late answers after the employee changed; the
// journal's lock winning over the form's; the photo detection, the unlock, the eID reading started from the section,
// the download of the reader program, and a 401.

#include "await.h"
#include "core/app_session.h"
#include "features/hr/hr_employee_form_state.h"
#include "features/hr/hr_id_card_section_state.h"
#include "page_fixture.h"
#include "qml_scene.h"
#include "stand_in_backend.h"
#include "stand_in_eid_reader.h"
#include "test_env.h"
#include "ui/components/buttons/zv_press_gate.h"
#include "ui/components/overlays/zv_file_dialogs.h"

#include <QFile>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace hr_id_card_cases {

const QString kApi = u"/api/mobile"_s;

QString cardPath(qint64 id, const QString& rest = QString())
{
    return kApi + u"/hr/employees/%1/"_s.arg(id) + (rest.isEmpty() ? u"id-card"_s : rest);
}

HrEmployee cardEmployee(qint64 id, bool front, bool back, bool locked)
{
    HrEmployee e;
    e.id = id;
    e.firstName = u"Test"_s;
    e.hasCard = front;
    e.hasCardBack = back;
    e.cardLocked = locked;
    return e;
}

/** The card section (the state) and the employee form it belongs to, as the form's view joins them. */
struct CardFixture : PageFixture<HrIdCardSectionState> {
    AnsweredOpenDialog& dialog = openDialog;
    std::unique_ptr<HrEidLoopbackReader> reader;
    std::unique_ptr<HrEmployeeFormState> form = std::make_unique<HrEmployeeFormState>();

    CardFixture(StandInBackend& backend, const QString& prefsPath, std::optional<HrEmployee> employee, quint16 readerPort = 1)
        // A 10 MiB upload on a loaded machine needs more than the usual time limit.
        : PageFixture(backend, prefsPath, 60000ms)
        , reader(std::make_unique<HrEidLoopbackReader>(readerPort, 800ms))
    {
        form->setBelgium(true);
        form->setEmployee(employee);
        form->setLocked(employee && employee->cardLocked);
        form->setContext(&context);
        state->setLocalReader(reader.get());
        state->setPollInterval(30ms);
        state->setForm(form.get());
        state->setContext(&context);
    }
    // The section ends before the form and the reader it uses, as on the page.
    ~CardFixture() { state.reset(); }
    CardFixture(const CardFixture&) = delete;
    CardFixture& operator=(const CardFixture&) = delete;

    [[nodiscard]] QString content(bool back = false) const { return (back ? state->back() : state->front()).value(u"content"_s).toString(); }
    [[nodiscard]] QString sideError(bool back = false) const { return (back ? state->back() : state->front()).value(u"error"_s).toString(); }
    [[nodiscard]] bool uploading() const { return state->front().value(u"uploading"_s).toBool(); }
    bool settled() const
    {
        return QTest::qWaitFor(
            [this] {
                return !state->logsLoading() && content() != "loading"_L1 && content(true) != "loading"_L1 && !uploading() && !state->detecting()
                    && !state->unlocking();
            },
            90000);
    }
};

} // namespace hr_id_card_cases

using namespace hr_id_card_cases;

class TestHrIdCard : public QObject {
    Q_OBJECT

    StandInBackend m_backend;
    StandInEidReader m_reader;
    quint16 m_readerPort = 0;
    QTemporaryDir m_dir;
    int m_prefs = 0;

    QString prefsPath() { return m_dir.filePath(u"prefs%1.ini"_s.arg(++m_prefs)); }
    QString writeFile(const QString& name, qint64 size, const QByteArray& head = QByteArray("\x89PNG\r\n\x1a\n", 8))
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return QString();
        QByteArray bytes = head.left(size);
        bytes.append(QByteArray(size - bytes.size(), '\0'));
        file.write(bytes);
        return path;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_backend.start() > 0);
        m_readerPort = m_reader.start();
        QVERIFY(m_readerPort > 0);
    }
    void init()
    {
        m_backend.clearFaults();
        m_backend.clearRequests();
        m_reader.setMode(StandInEidReader::Mode::TopLevel);
    }

    void whatIsFetchedAndShown_data()
    {
        QTest::addColumn<int>("employeeId"); // 0: a new employee
        QTest::addColumn<bool>("front");
        QTest::addColumn<bool>("back");
        QTest::addColumn<QString>("frontContent");
        QTest::addColumn<QString>("backContent");
        QTest::addColumn<int>("imageRequests");
        QTest::newRow("new employee: nothing fetched") << 0 << false << false << u"empty"_s << u"empty"_s << 0;
        QTest::newRow("no card images: the journal alone") << 2 << false << false << u"empty"_s << u"empty"_s << 0;
        QTest::newRow("a picture and a PDF") << 1 << true << true << u"image"_s << u"pdf"_s << 2;
    }
    void whatIsFetchedAndShown()
    {
        QFETCH(int, employeeId);
        QFETCH(bool, front);
        QFETCH(bool, back);
        QFETCH(QString, frontContent);
        QFETCH(QString, backContent);
        QFETCH(int, imageRequests);
        CardFixture f(m_backend, prefsPath(), employeeId ? std::optional(cardEmployee(employeeId, front, back, employeeId == 1)) : std::nullopt);
        QCOMPARE(f.state->hasEmployee(), employeeId != 0);
        QVERIFY(f.settled());
        QCOMPARE(f.content(), frontContent);
        QCOMPARE(f.content(true), backContent);
        QCOMPARE(m_backend.requestsTo(u"GET"_s, cardPath(employeeId)).size(), imageRequests);
        QCOMPARE(m_backend.requestsTo(u"GET"_s, cardPath(employeeId, u"logs"_s)).size(), employeeId ? 1 : 0);
        if (employeeId == 1) {
            QVERIFY(f.state->front().value(u"source"_s).toString().startsWith("data:image/png;base64,"_L1));
            QVERIFY(f.state->logs().size() >= 3);
            // Backend texts reach the view as they are, for plain-text labels.
            QCOMPARE(f.state->logs().last().toMap().value(u"icon"_s).toInt(), 0x2B);
        }
    }

    void uploads_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<QString>("error"); // empty: sent
        const QString format = u"Format non accepté (JPG, PNG, WEBP ou PDF)."_s;
        QTest::newRow("capital extension") << u"carte.JPEG"_s << qint64(2048) << QString();
        QTest::newRow("exactly 10 MiB") << u"recto.png"_s << HrIdCardSectionState::kMaxFileBytes << QString();
        QTest::newRow("one byte more") << u"grand.png"_s << HrIdCardSectionState::kMaxFileBytes + 1 << u"Le fichier dépasse 10 Mo."_s;
        QTest::newRow("no dot") << u"carte"_s << qint64(100) << format;
        QTest::newRow("another type") << u"carte.gif"_s << qint64(100) << format;
    }
    void uploads()
    {
        QFETCH(QString, name);
        QFETCH(qint64, size);
        QFETCH(QString, error);
        CardFixture f(m_backend, prefsPath(), cardEmployee(3, false, false, false));
        QVERIFY(f.settled());
        const bool lockedBefore = f.form->locked();
        m_backend.clearRequests();
        f.dialog.answer = writeFile(name, size);
        QVERIFY(!f.dialog.answer.isEmpty());
        f.state->pickAndUpload(u"front"_s);
        if (!error.isEmpty()) {
            QTRY_COMPARE_WITH_TIMEOUT(f.sideError(), error, 10000);
            QVERIFY(!f.uploading());
            QCOMPARE(f.content(), u"empty"_s);
            QCOMPARE(m_backend.requestsTo(u"POST"_s, cardPath(3)).size(), 0);
            QCOMPARE(f.form->locked(), lockedBefore);
            return;
        }
        // The body goes to the network thread piece by piece through the event loop, which runs unbroken here.
        QVERIFY(waitInEventLoop([&] { return f.content() == u"image"_s; }, 90000));
        QVERIFY(f.settled());
        QVERIFY(f.sideError().isEmpty());
        const QList<RecordedRequest> sent = m_backend.requestsTo(u"POST"_s, cardPath(3));
        QCOMPARE(sent.size(), 1);
        bool found = false;
        for (const RecordedPart& part : sent.first().parts)
            if (part.name == "file"_L1) {
                found = true;
                QCOMPARE(part.fileName, name); // the base name only
                QCOMPARE(part.content.size(), size);
            }
        QVERIFY(found);
        // Shown without a fetch back; the form is told the data are locked, and the journal reloads (and agrees).
        QCOMPARE(m_backend.requestsTo(u"GET"_s, cardPath(3)).size(), 0);
        QVERIFY(f.form->locked());
        QCOMPARE(m_backend.requestsTo(u"GET"_s, cardPath(3, u"logs"_s)).size(), 1);
    }

    void uploadRefusals_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("error");
        QTest::newRow("ok false") << 200 << QByteArray(R"({"success":true,"data":{"ok":false}})") << u"Envoi impossible."_s;
        QTest::newRow("server message") << 422 << QByteArray(R"({"success":false,"message":"Image illisible."})") << u"Image illisible."_s;
        QTest::newRow("blank message") << 500 << QByteArray(R"({"success":false,"message":"  "})") << u"Envoi impossible."_s;
        QTest::newRow("success false") << 200 << QByteArray(R"({"success":false,"message":"Refusé."})") << u"Refusé."_s;
    }
    void uploadRefusals()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, error);
        CardFixture f(m_backend, prefsPath(), cardEmployee(2, false, false, false));
        QVERIFY(f.settled());
        m_backend.setFault(u"POST"_s, cardPath(2), Fault::raw(status, body));
        f.dialog.answer = writeFile(u"refus.png"_s, 64);
        f.state->pickAndUpload(u"front"_s);
        QTRY_COMPARE_WITH_TIMEOUT(f.sideError(), error, 10000);
        QVERIFY(!f.uploading());
        QCOMPARE(f.content(), u"empty"_s);
        QVERIFY(!f.form->locked());
    }

    void failedFetchOffersRetry()
    {
        m_backend.setFault(u"GET"_s, cardPath(1), Fault::raw(500, R"({"message":"panne"})"));
        CardFixture f(m_backend, prefsPath(), cardEmployee(1, true, false, true));
        QVERIFY(f.settled());
        QCOMPARE(f.content(), u"missing"_s);
        QVERIFY(f.state->front().value(u"retry"_s).toBool());
        m_backend.clearFaults();
        f.state->loadImage(u"front"_s);
        QTRY_COMPARE_WITH_TIMEOUT(f.content(), u"image"_s, 10000);
        QVERIFY(!f.state->front().value(u"retry"_s).toBool());
    }

    void anotherEmployeeVoidsLateAnswers()
    {
        m_backend.setFault(u"GET"_s, cardPath(1), Fault::late(600));
        m_backend.setFault(u"GET"_s, cardPath(1, u"logs"_s), Fault::late(600));
        CardFixture f(m_backend, prefsPath(), cardEmployee(1, true, true, true));
        QTRY_COMPARE_WITH_TIMEOUT(m_backend.requestsTo(u"GET"_s, cardPath(1)).size(), 2, 10000);
        f.form->setEmployee(cardEmployee(2, false, false, false));
        f.form->setLocked(false);
        QVERIFY(f.settled());
        QCOMPARE(m_backend.requestsTo(u"GET"_s, cardPath(2, u"logs"_s)).size(), 1);
        // A probe sent after the first employee's requests arrived is answered after them: once it is back, they are.
        (void)await(f.repositories.hr.idCardImage(1, HrCardSide::front));
        // The first employee's answers arrived after the switch and changed nothing.
        QCOMPARE(f.content(), u"empty"_s);
        QCOMPARE(f.content(true), u"empty"_s);
        QVERIFY(!f.form->locked());
    }

    void journalLockWins()
    {
        // The form says locked; the backend's journal says employee 2 is not: the notice goes.
        CardFixture f(m_backend, prefsPath(), cardEmployee(2, false, false, true));
        QVERIFY(f.form->locked());
        QVERIFY(f.settled());
        QVERIFY(!f.form->locked());
    }

    void journalFailure()
    {
        m_backend.setFault(u"GET"_s, cardPath(1, u"logs"_s), Fault::raw(500, R"({"message":"panne"})"));
        CardFixture f(m_backend, prefsPath(), cardEmployee(1, false, false, true));
        QVERIFY(f.settled());
        QVERIFY(f.state->logsFailed());
        m_backend.clearFaults();
        f.state->loadLogs();
        QVERIFY(f.settled());
        QVERIFY(!f.state->logsFailed());
        QVERIFY(!f.state->logs().isEmpty());
        // Markup in the backend's words reaches the styled journal line escaped.
        m_backend.setFault(u"GET"_s, cardPath(1, u"logs"_s),
            Fault::raw(200, R"({"success":true,"data":{"locked":true,"logs":[{"action":"update","label":"<img src=x>","changes":["a<b"]}]}})"));
        f.state->loadLogs();
        QVERIFY(f.settled());
        const QVariantMap row = f.state->logs().value(0).toMap();
        QCOMPARE(row.value(u"labelHtml"_s).toString(), u"&lt;img src=x&gt;"_s);
        QCOMPARE(row.value(u"changesHtml"_s).toString(), u" · a&lt;b"_s);
        QCOMPARE(row.value(u"icon"_s).toInt(), 0xF304);
    }

    void photoDetection_data()
    {
        QTest::addColumn<QByteArray>("body"); // empty: the stand-in's reading of employee 1
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("firstName");
        QTest::newRow("fields read") << QByteArray() << 200 << u"Données détectées (6 champ(s)). Vérifiez puis enregistrez."_s << int(HrIdCardSectionState::Ok)
                                     << u"Sophie"_s;
        QTest::newRow("nothing readable") << QByteArray(R"({"success":true,"data":{"ok":true,"fields":{}}})") << 200 << u"Aucune donnée lisible sur la photo."_s
                                          << int(HrIdCardSectionState::Err) << u"Test"_s;
        QTest::newRow("ok false") << QByteArray(R"({"success":true,"data":{"ok":false}})") << 200 << u"Détection impossible."_s
                                  << int(HrIdCardSectionState::Err) << u"Test"_s;
        QTest::newRow("server message") << QByteArray(R"({"success":false,"message":"Photo floue."})") << 422 << u"Photo floue."_s
                                        << int(HrIdCardSectionState::Err) << u"Test"_s;
    }
    void photoDetection()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        QFETCH(QString, message);
        QFETCH(int, kind);
        QFETCH(QString, firstName);
        if (!body.isEmpty())
            m_backend.setFault(u"POST"_s, cardPath(1, u"id-card/detect"_s), Fault::raw(status, body));
        CardFixture f(m_backend, prefsPath(), cardEmployee(1, false, false, true));
        QVERIFY(f.settled());
        f.form->setLocked(true);
        f.state->detectOcr();
        QVERIFY(f.state->detecting());
        QCOMPARE(f.state->statusKind(), int(HrIdCardSectionState::Info));
        f.state->detectOcr(); // one detection at a time
        QVERIFY(f.settled());
        QCOMPARE(m_backend.requestsTo(u"POST"_s, cardPath(1, u"id-card/detect"_s)).size(), 1);
        QCOMPARE(f.state->status(), message);
        QCOMPARE(f.state->statusKind(), kind);
        QCOMPARE(f.form->field(u"firstName"_s), firstName);
        // Applied fields, even none, make the form editable; a failure leaves the lock as it was (the log agrees).
        if (kind == int(HrIdCardSectionState::Ok))
            QCOMPARE(f.form->field(u"nationalNumber"_s), u"91.04.12-264.54"_s);
    }

    void unlock()
    {
        m_backend.setFault(u"POST"_s, cardPath(1, u"card/unlock"_s), Fault::raw(422, R"({"success":false,"message":"Aucune carte."})"));
        CardFixture f(m_backend, prefsPath(), cardEmployee(1, false, false, true));
        QVERIFY(f.settled());
        f.state->unlock();
        QVERIFY(f.settled());
        QCOMPARE(f.state->unlockError(), u"Aucune carte."_s);
        QVERIFY(f.form->locked());
        m_backend.clearFaults();
        f.state->unlock();
        QVERIFY(f.state->unlocking());
        QVERIFY(f.settled());
        QVERIFY(f.state->unlockError().isEmpty());
        QVERIFY(!f.form->locked());
    }

    void eidFromTheSection()
    {
        CardFixture f(m_backend, prefsPath(), cardEmployee(2, false, false, false), m_readerPort);
        QVERIFY(f.settled());
        f.form->setLocked(true);
        f.state->detectEid();
        QCOMPARE(f.state->status(), u"Lecture de la carte via le lecteur eID…"_s);
        QTRY_COMPARE_WITH_TIMEOUT(f.state->statusKind(), int(HrIdCardSectionState::Ok), 10000);
        QVERIFY(f.state->status().startsWith("Carte lue ("_L1));
        QCOMPARE(f.form->field(u"firstName"_s), StandInEidReader::demoCard().value(u"first_name"_s).toString());
        QVERIFY(!f.form->locked());
        // A list is a reading without usable data.
        m_reader.setMode(StandInEidReader::Mode::List);
        f.state->detectEid();
        QTRY_COMPARE_WITH_TIMEOUT(f.state->status(), u"Carte lue mais aucune donnée exploitable."_s, 10000);
        QCOMPARE(f.state->statusKind(), int(HrIdCardSectionState::Err));
    }

    // A double click on "Détecter via lecteur eID" starts one reading: its second press comes before anything is
    // written (the local reader is asked first) and must not cancel the reading to start it again.
    void eidDoubleClickedReadsOnce()
    {
        m_reader.setMode(StandInEidReader::Mode::NotJson); // no card read locally: the reading pairs
        CardFixture f(m_backend, prefsPath(), cardEmployee(2, false, false, false), m_readerPort);
        QVERIFY(f.settled());
        QmlScene scene(200, 100);
        QVERIFY2(scene.load("import QtQuick\nItem { signal tapped; MouseArea { anchors.fill: parent; onClicked: parent.tapped() } }"),
            qPrintable(scene.errors().join(u'\n')));
        QVERIFY(scene.activate());
        // The button's press, as the section's view makes it.
        QSignalSpy presses(scene.root(), SIGNAL(tapped()));
        QObject::connect(scene.root(), SIGNAL(tapped()), f.state.get(), SLOT(detectEid()));
        QTest::lastMouseTimestamp += 10 * ZvPressGate::interval(); // no press of before is fresh
        const ulong first = QTest::lastMouseTimestamp + 1;
        for (const ulong at : { first, first + 150 }) {
            QTest::lastMouseTimestamp = at - 1; // a press adds one
            QTest::mouseClick(&scene.window(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 50));
        }
        QTRY_VERIFY2_WITH_TIMEOUT(f.state->status().startsWith(u"Ouvrez l'intégration ID"_s), qPrintable(f.state->status()), 10000);
        QCOMPARE(presses.size(), 1);
        QCOMPARE(m_backend.requestsTo(u"POST"_s, kApi + u"/hr/eid/pair"_s).size(), 1);
    }

    void photoDetectionCancelsThePairing()
    {
        // Nothing listens on the reader's port: the reading pairs, then the photo detection ends it silently.
        m_backend.setFault(u"GET"_s, kApi + u"/hr/eid/result"_s, Fault::raw(200, R"({"success":true,"data":{"ready":false}})"));
        CardFixture f(m_backend, prefsPath(), cardEmployee(1, false, false, true));
        QVERIFY(f.settled());
        f.state->setPollInterval(60ms);
        f.state->detectEid();
        QTRY_VERIFY2_WITH_TIMEOUT(f.state->status().startsWith(u"Ouvrez l'intégration ID"_s), qPrintable(f.state->status()), 10000);
        f.state->detectOcr();
        QVERIFY(!f.state->eidRunning());
        QVERIFY(f.settled());
        const QString detected = f.state->status();
        QVERIFY(detected.startsWith(u"Données détectées"_s));
        // The ended wait reports nothing, not even its expiry 45 ticks on.
        QVERIFY(!QTest::qWaitFor([&] { return f.state->status() != detected; }, 3500));
    }

    void downloadIntegration()
    {
        CardFixture f(m_backend, prefsPath(), cardEmployee(2, false, false, false));
        f.state->downloadIntegration();
        QCOMPARE(f.opener.opened.size(), 1);
        QCOMPARE(f.opener.opened.first().path(), u"/downloads/orvantis-eid-integration.zip"_s);
        QVERIFY(f.state->status().isEmpty());
        f.opener.answer = false;
        f.state->downloadIntegration();
        QCOMPARE(f.state->status(), u"Impossible d'ouvrir le téléchargement."_s);
        QCOMPARE(f.state->statusKind(), int(HrIdCardSectionState::Err));
    }

    void unauthorizedEndsTheSession()
    {
        m_backend.setFault(u"GET"_s, cardPath(2, u"logs"_s), Fault::unauthorized());
        CardFixture f(m_backend, prefsPath(), cardEmployee(2, false, false, false));
        QTRY_VERIFY_WITH_TIMEOUT(f.session.state() == SessionState::signedOut, 10000);
    }
};

ORVANTIS_TEST_MAIN(TestHrIdCard)
#include "tst_hr_id_card.moc"
