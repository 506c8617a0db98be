// The documents tours: the list and bulk tours run over the real shell on the demo account against the stand-in
// backend; the create-invoice and reading tours' actions run against small fakes of the editor and the assistant.

#include "app/demo/tour_registry.h"
#include "await.h"
#include "features/documents/documents_tours.h"
#include "features/documents/list/documents_list_state.h"
#include "features/documents/ocr/ocr_assistant.h"
#include "features/documents/ocr/ocr_session.h"
#include "features/documents/shared/documents_demo_handles.h"
#include "test_env.h"
#include "tour_test_rig.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QQuickItem>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace documents_tours_cases {

/** An editor as the create-invoice tour sees it: lines, parties and a save that answers what the test says. */
class FakeEditor : public DocumentFormDemoHandle {
    Q_OBJECT
public:
    bool busy = false;
    QList<qint64> parties { 11, 12 };
    std::optional<qint64> party;
    QString subject;
    QList<DocumentFormDemoLine> rows;
    QStringList issues;
    std::optional<qint64> savedId;
    QString failure;
    int touched = 0;

    [[nodiscard]] bool loading() const override { return busy; }
    [[nodiscard]] QList<qint64> selectableParties() const override { return parties; }
    [[nodiscard]] std::optional<qint64> partyId() const override { return party; }
    void setParty(qint64 id) override { party = id; }
    void setSubject(const QString& text) override { subject = text; }
    [[nodiscard]] QList<DocumentFormDemoLine> lines() const override { return rows; }
    int addLine(const QString& kind) override
    {
        rows.append(DocumentFormDemoLine { .kind = kind });
        return int(rows.size()) - 1;
    }
    void pickProduct(int line, const Product& product) override
    {
        rows[line].title = product.name;
        rows[line].blank = false;
    }
    void setLineTitle(int line, const QString& text) override
    {
        rows[line].title = text;
        rows[line].blank = false;
    }
    void setLineQuantity(int line, const QString& text) override { rows[line].quantity = text; }
    void setLineUnitPrice(int line, const QString& text) override { rows[line].unitPrice = text; }
    void touch() override { ++touched; }
    [[nodiscard]] QStringList validate() override { return issues; }
    QCoro::Task<std::optional<qint64>> save() override { co_return savedId; }
    [[nodiscard]] QString lastFailureMessage() const override { return failure; }
};

/** The reading assistant's session, with types that may arrive late. */
class FakeOcr : public OcrSessionDemoHandle {
    Q_OBJECT
public:
    int current = 1;
    std::optional<qint64> type;
    QList<OcrOfferedType> types;
    QList<std::pair<QByteArray, QString>> files;
    int imported = 0;
    int finalized = 0;

    [[nodiscard]] int step() const override { return current; }
    [[nodiscard]] std::optional<qint64> chosenType() const override { return type; }
    [[nodiscard]] QList<OcrOfferedType> offeredTypes() const override { return types; }
    [[nodiscard]] int fileCount() const override { return int(files.size()); }
    [[nodiscard]] int importedCount() const override { return imported; }
    [[nodiscard]] bool hasReadyFile() const override { return !files.isEmpty(); }
    void goTo(int step) override { current = step; }
    void addFiles(QList<std::pair<QByteArray, QString>> added) override { files.append(added); }
    void selectType(qint64 id) override { type = id; }
    QCoro::Task<> finalizeAll() override
    {
        ++finalized;
        imported = int(files.size());
        co_return;
    }
};

bool hasFilledProduct(const QList<DocumentFormDemoLine>& lines)
{
    return std::any_of(lines.begin(), lines.end(), [](const DocumentFormDemoLine& line) { return line.kind == u"product" && !line.blank; });
}

const DemoStep& stepOf(const DemoTour& tour, int number)
{
    return tour.steps.at(number - 1);
}

}

using namespace documents_tours_cases;

class TestDocumentsTours : public QObject, protected TourTestRig {
    Q_OBJECT

    DocumentsListPageState* listState() const
    {
        QQuickItem* page = findVisibleItem(m_scene->root(), u"documentsListPage"_s);
        return page ? page->findChild<DocumentsListPageState*>(u"documentsListPageState"_s) : nullptr;
    }
    [[nodiscard]] static const ZvToastModel::Entry* lastToast()
    {
        const auto& entries = ZvToasts::instance()->toasts()->entries();
        return entries.isEmpty() ? nullptr : &entries.last();
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(startServices(kTourTestTimings));
        DocumentsTours::setTimings({ .editorLoading = 400ms, .editorPoll = 10ms, .ocrTypes = 400ms, .ocrReady = 400ms, .ocrPoll = 10ms });
        QVERIFY(openDemoAccount());
        goToDashboard();
    }
    void cleanup()
    {
        await(demo().stopTourAsync());
        OcrAssistantHost::shared()->closeAssistant();
        QTRY_VERIFY_WITH_TIMEOUT(!OcrAssistantHost::shared()->isOpen(), 5000);
        OcrAssistantLauncher::remove();
    }
    void cleanupTestCase() { closeApp(); }

    // The area's four tours are joined first, in order, and offered.
    void toursComeFirstInTheCatalogue()
    {
        QStringList ids;
        for (const DemoTour& tour : DemoTourRegistry::available())
            ids.append(tour.id);
        QCOMPARE(ids.mid(0, 4), (QStringList { u"create-invoice"_s, u"documents-list"_s, u"documents-bulk"_s, u"kelo-ocr"_s }));
        QCOMPARE(&DocumentsTours::tours(), &DocumentsTours::tours());
        QVERIFY(DocumentsTours::createInvoiceTour().writes);
        QVERIFY(!DocumentsTours::documentsBulkTour().writes);
        QVERIFY(DocumentsTours::documentsBulkTour().cleanup);
    }

    // The list tour walks the real list: every step finds its own target, the row ones on the first row.
    void listTourPointsAtEachPart()
    {
        startTour(DocumentsTours::documentsListTour());
        QCOMPARE(path(), u"/documents/invoices"_s);
        QTRY_VERIFY(listState() && listState()->ready());
        const QStringList expected { u"documents.kpis"_s, u"documents.dateRange"_s, u"documents.search"_s, u"documents.tabs"_s, u"documents.row.status"_s,
            u"documents.row.actions"_s, u"documents.row.menu"_s };
        for (int i = 0; i < expected.size(); ++i) {
            if (i > 0)
                next(i);
            QCOMPARE(demo().targetId(), expected.at(i));
        }
        demo().next();
        QTRY_VERIFY(!demo().running());
        QVERIFY(demo().isSeen(u"documents-list"_s));
    }

    // The bulk tour checks two rows, opens the trash and leaves the list as it found it.
    void bulkTourSelectsOpensTheTrashAndResets()
    {
        startTour(DocumentsTours::documentsBulkTour(), 5000ms);
        QTRY_VERIFY(listState() && listState()->ready());
        DocumentsListPageState* state = listState();
        QVERIFY(state->total() >= 2);
        next(1);
        QCOMPARE(state->selectionCount(), 2);
        QCOMPARE(demo().targetId(), u"documents.bulkActions"_s);
        next(2);
        next(3);
        QCOMPARE(demo().targetId(), u"documents.exportPeriod"_s);
        next(4);
        next(5);
        // Entering the trash step cleared the selection; Next opens the trash.
        QCOMPARE(state->selectionCount(), 0);
        next(6);
        QVERIFY(state->trash());
        next(7);
        QCOMPARE(demo().stepNextLabel(), u"Terminer"_s);
        demo().next();
        QTRY_VERIFY(!demo().running());
        QVERIFY(!state->trash());
    }

    // Stopped in the trash view with rows checked, the cleanup returns to the plain list without a selection.
    void bulkTourStoppedInTheTrashResetsTheList()
    {
        startTour(DocumentsTours::documentsBulkTour(), 5000ms);
        QTRY_VERIFY(listState() && listState()->ready());
        DocumentsListPageState* state = listState();
        state->setTrash(true);
        QTRY_VERIFY(state->ready() && !state->loading());
        state->selectFirst(1);
        await(demo().stopTourAsync());
        QVERIFY(!state->trash());
        QCOMPARE(state->selectionCount(), 0);
    }

    // Without a list to check rows on, Next warns and the tour goes on; the trash step fails without a list.
    void bulkTourWithoutAList()
    {
        m_services->router().go(u"/dashboard"_s);
        // The list unregisters its handle when it goes.
        QTRY_VERIFY(!findVisibleItem(m_scene->root(), u"documentsListPage"_s));
        QTRY_VERIFY(!demo().handle(u"documents.list"_s));
        const DemoTour& tour = DocumentsTours::documentsBulkTour();
        QCOMPARE(failureOf(stepOf(tour, 1).onNext, context()), QString());
        QVERIFY(lastToast());
        QCOMPARE(lastToast()->message, u"Aucun document à cocher sur le compte de démonstration : la suite est présentée sans sélection."_s);
        QCOMPARE(lastToast()->type, int(ZvToasts::Warning));
        QCOMPARE(failureOf(stepOf(tour, 6).onNext, context()), u"La liste des documents n'est pas ouverte."_s);
        // The cleanup has nothing to reset and does not fail.
        QCOMPARE(failureOf(tour.cleanup, context()), QString());
    }

    // The create-invoice tour's first steps skip their action when the user already did it.
    void createInvoiceDoneChecks_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("location");
        QTest::addColumn<bool>("done");
        QTest::newRow("1: on the invoices list") << 1 << u"/documents/invoices"_s << true;
        QTest::newRow("1: on the quotes list") << 1 << u"/documents/quotes"_s << false;
        QTest::newRow("1: on the dashboard") << 1 << u"/dashboard"_s << false;
        QTest::newRow("2: in the editor") << 2 << u"/documents/invoices/create"_s << true;
        QTest::newRow("2: on the list") << 2 << u"/documents/invoices"_s << false;
        QTest::newRow("6: still in the editor") << 6 << u"/documents/invoices/create"_s << false;
        QTest::newRow("6: on the saved document") << 6 << u"/documents/invoices/42"_s << true;
    }
    void createInvoiceDoneChecks()
    {
        QFETCH(int, step);
        QFETCH(QString, location);
        QFETCH(bool, done);
        m_services->router().go(location);
        QTRY_COMPARE(path(), location);
        QCOMPARE(stepOf(DocumentsTours::createInvoiceTour(), step).isDone(context()), done);
    }

    // Step 3 picks the first party, or fails on an account without customers or without the editor.
    void createInvoiceChoosesTheClient()
    {
        const DemoStep& party = stepOf(DocumentsTours::createInvoiceTour(), 3);
        QCOMPARE(failureOf(party.onNext, context()), u"Le formulaire de document n'est pas ouvert."_s);

        FakeEditor editor;
        editor.busy = true;
        demo().registerHandle(u"documents.form"_s, &editor);
        QTimer::singleShot(50ms, &editor, [&editor] { editor.busy = false; });
        QVERIFY(!party.isDone(context()));
        QCOMPARE(failureOf(party.onNext, context()), QString());
        QCOMPARE(editor.party, std::optional<qint64>(11));
        QCOMPARE(editor.subject, u"Prestation de démonstration (démo)"_s);
        QCOMPARE(editor.touched, 1);
        QVERIFY(party.isDone(context()));

        editor.parties.clear();
        QCOMPARE(failureOf(party.onNext, context()), u"Aucun client sur le compte de démonstration."_s);
        demo().unregisterHandle(u"documents.form"_s, &editor);
    }

    // Step 4 fills the first blank product line, else adds one; a filled line means there is nothing to do.
    void createInvoiceFillsALine_data()
    {
        QTest::addColumn<QList<DocumentFormDemoLine>>("lines");
        QTest::addColumn<bool>("catalogue");
        QTest::addColumn<int>("expectedCount");
        QTest::addColumn<int>("filled");
        QTest::addColumn<QString>("price");
        const DocumentFormDemoLine text { .kind = u"text"_s, .blank = true };
        const DocumentFormDemoLine blank { .kind = u"product"_s, .blank = true, .unitPrice = u"0"_s };
        const DocumentFormDemoLine priced { .kind = u"product"_s, .blank = true, .unitPrice = u"12,5"_s };
        QTest::newRow("no line: one is added") << QList<DocumentFormDemoLine> {} << false << 1 << 0 << u"150"_s;
        QTest::newRow("a blank product line is filled") << QList<DocumentFormDemoLine> { text, blank } << false << 2 << 1 << u"150"_s;
        QTest::newRow("a text line is not a product line") << QList<DocumentFormDemoLine> { text } << false << 2 << 1 << u"150"_s;
        QTest::newRow("a positive price stays") << QList<DocumentFormDemoLine> { priced } << false << 1 << 0 << u"12,5"_s;
        QTest::newRow("from the catalogue") << QList<DocumentFormDemoLine> {} << true << 1 << 0 << u"150"_s;
    }
    void createInvoiceFillsALine()
    {
        QFETCH(QList<DocumentFormDemoLine>, lines);
        QFETCH(bool, catalogue);
        QFETCH(int, expectedCount);
        QFETCH(int, filled);
        QFETCH(QString, price);
        const DemoStep& line = stepOf(DocumentsTours::createInvoiceTour(), 4);
        FakeEditor editor;
        editor.rows = lines;
        demo().registerHandle(u"documents.form"_s, &editor);
        QVERIFY(!line.isDone(context()));
        // Without repositories the catalogue cannot be read: the line gets the defaults.
        const DemoStepContext withCatalogue = catalogue ? context() : DemoStepContext(&demo(), nullptr);
        QCOMPARE(failureOf(line.onNext, withCatalogue), QString());
        QCOMPARE(editor.rows.size(), expectedCount);
        const DocumentFormDemoLine& result = editor.rows.at(filled);
        if (catalogue)
            QVERIFY(!result.title.isEmpty());
        else
            QCOMPARE(result.title, u"Prestation de conseil"_s);
        QCOMPARE(result.quantity, u"2"_s);
        QCOMPARE(result.unitPrice, price);
        QVERIFY(line.isDone(context()));
        demo().unregisterHandle(u"documents.form"_s, &editor);
    }

    // Step 6: an invalid form fails with its first issue; a saved invoice is reported for deletion; a failed save
    // says why.
    void createInvoiceSaves_data()
    {
        QTest::addColumn<QStringList>("issues");
        QTest::addColumn<std::optional<qint64>>("savedId");
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("expected");
        QTest::newRow("invalid: first issue") << QStringList { u"Choisissez un client."_s, u"Ajoutez une ligne."_s } << std::optional<qint64>(7) << QString()
                                              << u"Choisissez un client."_s;
        QTest::newRow("saved") << QStringList() << std::optional<qint64>(4242) << QString() << QString();
        QTest::newRow("refused with a message") << QStringList() << std::optional<qint64>() << u"Numéro déjà utilisé"_s << u"Numéro déjà utilisé"_s;
        QTest::newRow("refused without a message") << QStringList() << std::optional<qint64>() << QString() << u"La facture n'a pas pu être enregistrée."_s;
    }
    void createInvoiceSaves()
    {
        QFETCH(QStringList, issues);
        QFETCH(std::optional<qint64>, savedId);
        QFETCH(QString, failure);
        QFETCH(QString, expected);
        FakeEditor editor;
        editor.issues = issues;
        editor.savedId = savedId;
        editor.failure = failure;
        demo().registerHandle(u"documents.form"_s, &editor);
        const int before = demo().createdCount();
        QCOMPARE(failureOf(stepOf(DocumentsTours::createInvoiceTour(), 6).onNext, context()), expected);
        if (expected.isEmpty()) {
            QCOMPARE(demo().createdCount(), before + 1);
            QCOMPARE(demo().created().last().id, *savedId);
            QCOMPARE(demo().created().last().label, u"Facture (démo)"_s);
        } else {
            QCOMPARE(demo().createdCount(), before);
        }
        demo().unregisterHandle(u"documents.form"_s, &editor);
    }

    // The create-invoice tour on the real editor: Next alone goes from the sidebar to a saved invoice and its page, then
    // the cleanup deletes it.
    void createInvoiceTourRunsThroughTheEditor()
    {
        // The saved invoice's page loads its preview: give the step the time the real tour has.
        DemoTimings patient;
        patient.targetAfterRoute = 3000ms;
        patient.targetAfterEnter = 3000ms;
        patient.settle = 10ms;
        patient.handle = 2000ms;
        patient.handlePoll = 10ms;
        demo().setTimings(patient);
        m_backend.clearRequests();
        startTour(DocumentsTours::createInvoiceTour(), 5000ms);
        next(1);
        QCOMPARE(path(), u"/documents/invoices"_s);
        next(2);
        QCOMPARE(path(), u"/documents/invoices/create"_s);
        QTRY_VERIFY_WITH_TIMEOUT(findVisibleItem(m_scene->root(), u"documentFormGeneralCard"_s), 5000);
        next(3);
        const auto* form = demo().handleAs<DocumentFormDemoHandle>(u"documents.form"_s);
        QVERIFY(form);
        QVERIFY(form->partyId().has_value());
        next(4);
        QVERIFY(hasFilledProduct(form->lines()));
        next(5);
        next(6);
        QTRY_VERIFY_WITH_TIMEOUT(path().startsWith(u"/documents/invoices/"_s) && !path().endsWith(u"/create"_s), 5000);
        const QList<RecordedRequest> created = m_backend.requestsTo(u"POST"_s, u"/api/mobile/documents"_s);
        QCOMPARE(created.size(), 1);
        QVERIFY(demo().createdCount() >= 1);
        const qint64 id = demo().created().last().id;
        QCOMPARE(path(), u"/documents/invoices/"_s + QString::number(id));
        while (demo().stepIndex() < 8)
            next(demo().stepIndex() + 1);
        demo().next();
        QTRY_VERIFY_WITH_TIMEOUT(!demo().running(), 10000);
        const auto deleted = [this, id] {
            const QList<RecordedRequest> all = m_backend.requests();
            return std::any_of(
                all.begin(), all.end(), [id](const RecordedRequest& r) { return r.method == u"DELETE" && r.path.endsWith(u'/' + QString::number(id)); });
        };
        QTRY_VERIFY_WITH_TIMEOUT(deleted(), 10000);
        patient.targetAfterEnter = 300ms;
        demo().setTimings(patient);
    }

    // The reading tour end to end on the demo account: the real assistant opened from the purchases list, the
    // sample read by the demo fixture, its card shown, the import simulated without a request, the assistant closed.
    void readingTourRunsOnTheDemoAccount()
    {
        OcrAssistantHost* host = OcrAssistantHost::shared();
        host->install();
        m_backend.clearRequests();
        startTour(DocumentsTours::keloOcrTour(), 5000ms);
        next(1);
        QVERIFY(host->isOpen());
        OcrSession* session = host->session();
        QVERIFY(session);
        QVERIFY(session->demoMode());
        QTRY_VERIFY_WITH_TIMEOUT(findVisibleItem(m_scene->root(), u"ocrWindow"_s), 5000);
        next(2);
        next(3);
        QCOMPARE(session->partyKindOf(session->documentTypeValue()), u"supplier"_s);
        next(4);
        QCOMPARE(session->step(), 2);
        next(5);
        QCOMPARE(session->fileCount(), 1);
        next(6);
        QTRY_VERIFY_WITH_TIMEOUT(session->anyReady() && !session->anyBusy(), 10000); // the demo fixture's reading
        next(7);
        QCOMPARE(session->step(), 3);
        QTRY_VERIFY_WITH_TIMEOUT(findVisibleItem(m_scene->root(), u"ocrCard_facture-demo.pdf"_s), 5000);
        next(8);
        QCOMPARE(session->importedCount(), 0);
        next(9);
        QVERIFY(session->importedCount() > 0);
        QTRY_VERIFY(lastToast() && lastToast()->message == u"Import simulé en démo"_s);
        demo().next();
        QTRY_VERIFY_WITH_TIMEOUT(!demo().running(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!host->isOpen(), 5000);
        // The demo reads and imports nothing through the backend.
        const QList<RecordedRequest> all = m_backend.requests();
        const auto sent = std::find_if(all.begin(), all.end(), [](const RecordedRequest& r) {
            return r.method != u"GET" && (r.path.contains(u"ocr") || r.path.contains(u"/documents") || r.path.contains(u"/suppliers"));
        });
        QVERIFY2(sent == all.end(), sent == all.end() ? "" : qPrintable(sent->method + u' ' + sent->path));
    }

    // The reading tour drives the assistant: opened through its launcher, a type chosen among those offered (also
    // late ones), the sample PDF dropped, the files imported, the assistant closed.
    void readingTourDrivesTheAssistant()
    {
        const DemoTour& tour = DocumentsTours::keloOcrTour();
        QCOMPARE(failureOf(stepOf(tour, 1).onNext, context()), u"Contexte indisponible."_s);

        FakeOcr ocr;
        int opened = 0;
        int closed = 0;
        OcrAssistantLauncher::install({ [&] {
                                           ++opened;
                                           demo().registerHandle(u"ocr.session"_s, &ocr);
                                       },
            [&] {
                ++closed;
                demo().unregisterHandle(u"ocr.session"_s, &ocr);
            } });
        QVERIFY(!stepOf(tour, 1).isDone(context()));
        QCOMPARE(failureOf(stepOf(tour, 1).onNext, context()), QString());
        QCOMPARE(opened, 1);
        QVERIFY(stepOf(tour, 1).isDone(context()));

        // The types arrive after a while; the first purchase type is taken.
        QTimer::singleShot(100ms, &ocr, [&ocr] { ocr.types = { { 1, u"invoices"_s, false }, { 2, u"credit-notes"_s, false }, { 3, u"purchases"_s, true } }; });
        QVERIFY(!stepOf(tour, 3).isDone(context()));
        QCOMPARE(failureOf(stepOf(tour, 3).onNext, context()), QString());
        QCOMPARE(ocr.type, std::optional<qint64>(3));
        QVERIFY(stepOf(tour, 3).isDone(context()));

        QCOMPARE(failureOf(stepOf(tour, 4).onNext, context()), QString());
        QCOMPARE(ocr.current, 2);
        QCOMPARE(failureOf(stepOf(tour, 5).onNext, context()), QString());
        QCOMPARE(ocr.files.size(), 1);
        QCOMPARE(ocr.files.first().second, u"facture-demo.pdf"_s);
        QVERIFY(ocr.files.first().first.startsWith("%PDF-"));
        QCOMPARE(failureOf(stepOf(tour, 6).onEnter, context()), QString());
        QCOMPARE(failureOf(stepOf(tour, 7).onNext, context()), QString());
        QCOMPARE(ocr.current, 3);

        QVERIFY(!stepOf(tour, 9).isDone(context()));
        QCOMPARE(failureOf(stepOf(tour, 9).onNext, context()), QString());
        QCOMPARE(ocr.finalized, 1);
        QCOMPARE(lastToast()->message, u"Import simulé en démo"_s);
        // Already imported: Next skips the import.
        QVERIFY(stepOf(tour, 9).isDone(context()));

        QCOMPARE(failureOf(stepOf(tour, 10).onNext, context()), QString());
        QCOMPARE(closed, 1);
        // Closed already: nothing more to close.
        QCOMPARE(failureOf(stepOf(tour, 10).onNext, context()), QString());
        QCOMPARE(closed, 1);
    }

    // Without the assistant, or without any type offered, the reading tour's steps fail with their messages.
    void readingTourFailures_data()
    {
        QTest::addColumn<bool>("open");
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("expected");
        QTest::newRow("type, assistant closed") << false << 3 << u"La fenêtre Orvantis Intelligence n'est pas ouverte."_s;
        QTest::newRow("continue, assistant closed") << false << 4 << u"La fenêtre Orvantis Intelligence n'est pas ouverte."_s;
        QTest::newRow("import, assistant closed") << false << 9 << u"La fenêtre Orvantis Intelligence n'est pas ouverte."_s;
        QTest::newRow("type, none offered") << true << 3 << u"Aucun type de document disponible."_s;
    }
    void readingTourFailures()
    {
        QFETCH(bool, open);
        QFETCH(int, step);
        QFETCH(QString, expected);
        FakeOcr ocr;
        if (open)
            demo().registerHandle(u"ocr.session"_s, &ocr);
        QCOMPARE(failureOf(stepOf(DocumentsTours::keloOcrTour(), step).onNext, context()), expected);
        demo().unregisterHandle(u"ocr.session"_s, &ocr);
    }
};

ORVANTIS_TEST_MAIN(TestDocumentsTours)
#include "tst_documents_tours.moc"
