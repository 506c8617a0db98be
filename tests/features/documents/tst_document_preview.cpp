#include "app/app_services.h"
#include "await.h"
#include "core/api_client.h"
#include "core/api_exception.h"
#include "core/platform/prefs.h"
#include "data/repositories/repositories.h"
#include "demo_data.h"
#include "features/documents/actions/document_actions_payment.h"
#include "features/documents/list/documents_bulk_state.h"
#include "features/documents/preview/document_file_preview.h"
#include "features/documents/preview/document_preview_modal.h"
#include "features/documents/preview/document_review_drawer.h"
#include "features/documents/preview/pdf_preview_state.h"
#include "last_toast.h"
#include "qml_scene.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "test_services.h"
#include "ui/components/forms/zv_focus_follower.h"
#include "ui/components/overlays/zv_overlays.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <qcorotimer.h>

#include <memory>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// The id and the number are fixed, as the tests vary just the file address. An empty optional
// stands for a document without a PDF.
DocumentActionTarget targetWith(std::optional<QString> fileUrl)
{
    DocumentActionTarget target;
    target.id = 1;
    target.number = u"INV-2024-001"_s;
    target.fileUrl = std::move(fileUrl);
    return target;
}

// A path without a host. The same string serves as the file's address, as the key for a fault and
// as the key for counting requests, so the three must stay equal.
QString pdfPath(qint64 id)
{
    return u"/storage/documents/%1/view.pdf"_s.arg(id);
}

/** The result of an overlay's task, waiting at most 10 s for it to end. */
template <class T> std::optional<T> finish(QCoro::Task<std::optional<T>>& task)
{
    // QVERIFY ends its function with a plain return, which does not fit a function that returns a
    // value, so a timeout is reported by throwing.
    if (!QTest::qWaitFor([&task] { return task.isReady(); }, 10000))
        throw std::runtime_error("the overlay did not close");
    // The task is moved from here, so a test can call finish() once for a given task.
    return await(std::move(task));
}

/** An imported purchase of the stand-in that waits for its review (WH-2026-5521). */
constexpr qint64 kReviewed = 24;

// There is no page under the host: the tests open the overlays by calling the flows in C++.
const char* const kOverlayScene = "import QtQuick\nimport Orvantis.Ui\nItem { ZvOverlayHost { anchors.fill: parent } }";

} // namespace

/** The large document preview, the file preview, the payment modal's title and the review drawer. */
class TestDocumentPreview : public QObject {
    Q_OBJECT

private:
    StandInBackend m_backend;
    QTemporaryDir m_dir;
    std::unique_ptr<AppServices> m_services;
    // A plain QObject that fills the page field of the actions context; these tests need no real
    // page there.
    QObject m_page;
    DemoData::Snapshot m_data; // the stand-in's data once signed in: a review validated by one test is pending again for the next
    bool m_keepModals = false; // the modals a flow opens beside what a test awaits are set aside unless a test keeps them

    // Holds raw pointers into the services and to m_page, so it can be built after initTestCase()
    // has run and must not outlive this object.
    [[nodiscard]] DocumentActionsContext context()
    {
        DocumentActionsContext context;
        context.documents = &m_services->repositories().documents;
        context.pageContext = &m_services->pageContext();
        context.page = &m_page;
        return context;
    }
    /**
     * The editor of the open review drawer once its form, its review hints and its currency and bank payment cards
     * have answered (the cards' contents then stand still); null when it does not come within 10 s.
     */
    [[nodiscard]] QQuickItem* reviewEditorOf(QQuickItem* drawer)
    {
        // The editor is looked up once, before the wait, so callers first let the drawer finish
        // its opening (progress 1.0).
        QQuickItem* editor = findItem(drawer, u"reviewEditor"_s);
        const QString review = u"/api/mobile/documents/%1/review"_s.arg(kReviewed);
        // The two states are looked up again at each poll, since the cards that own them may be
        // created late. The count of review reads is meaningful because init() empties the
        // recorded requests; a test that clears them itself has to do so after this wait.
        const auto settled = [&] {
            QObject* fx = editor ? editor->findChild<QObject*>(u"documentFxState"_s) : nullptr;
            QObject* bank = editor ? editor->findChild<QObject*>(u"documentBankState"_s) : nullptr;
            return findVisibleItem(editor, u"documentFormMain"_s) && fx && bank && !fx->property("loading").toBool() && !bank->property("loading").toBool()
                && m_backend.requestsTo(u"GET"_s, review).size() >= 2;
        };
        return editor && QTest::qWaitFor(settled, 10000) ? editor : nullptr;
    }
    /**
     * The visible item of that name below root, its views scrolled until it lies inside the window and stands still (the
     * editor's cards above it may still be filling in, and its summary's buttons be made again); null when it does not
     * within 10 s. Looked for afresh at each look: the item found first may be gone.
     */
    [[nodiscard]] static QQuickItem* inViewAtRest(QQuickWindow& window, QQuickItem* root, const QString& name)
    {
        // Keeps the item's position from one poll to the next, because rest can be judged only by
        // comparing two looks.
        QPointF centre;
        QPointer<QQuickItem> item;
        const bool shown = QTest::qWaitFor(
            [&] {
                QQuickItem* now = findVisibleItem(root, name);
                // A different item under the same name must not be compared with the old one's
                // position, so the memory is cleared. The QPointer turns null when its item is
                // destroyed, which makes a rebuilt item count as new.
                if (now != item)
                    centre = {};
                item = now;
                if (!item)
                    return false;
                ZvFocusFollower::bringIntoView(item);
                // Scrolling changes positions that a pending layout may still move; laying out
                // first makes the box below match what is on screen.
                layOut(window);
                const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
                // The whole box has to fit, so an item taller or wider than the window would run
                // into the timeout.
                return QRectF(0, 0, window.width(), window.height()).contains(box) && itemAtRest(item, centre);
            },
            10000);
        return shown ? item.data() : nullptr;
    }
    [[nodiscard]] static DocumentPreviewModalState* openState(QmlScene& scene)
    {
        // The lambda stores what it finds in this pointer, which is why the wait's own result can
        // be dropped: after 5 s without a modal the pointer is still null, and so is the returned
        // state.
        QQuickItem* modal = nullptr;
        (void)QTest::qWaitFor([&] { return (modal = findItem(scene.root(), u"documentPreviewModal"_s)) != nullptr; }, 5000);
        return modal ? qvariant_cast<DocumentPreviewModalState*>(modal->property("modalState")) : nullptr;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The user has accepted the current terms: their blocking sheet would otherwise open over these tests' overlays
        // whenever the terms' check answers (a loaded machine answers it in the middle of a later test) and take the keys.
        m_backend.data().acceptCurrentTerms();
        // The services need the backend's address and a token, so it has to be running before they
        // are built. The sign-in is asynchronous, hence the timed wait before the data is
        // captured.
        QVERIFY(m_backend.start() > 0);
        m_services = std::make_unique<AppServices>(testServicesOptions(m_backend.apiBaseUrl(), m_dir.filePath(u"prefs.ini"_s), m_backend.issueToken()));
        m_services->start();
        QTRY_COMPARE_WITH_TIMEOUT(m_services->session().state(), SessionState::signedIn, 10000);
        m_data = m_backend.data().snapshot();
        // The modals the flows open beside what a test awaits are set aside.
        connect(ZvOverlays::instance(), &ZvOverlays::requestOpened, this, [this](ZvOverlayRequest* request) {
            // Layers pass, and the preview modal and the review drawer that the tests await are
            // among them. Other kinds of overlay are dismissed at once, or they would cover the
            // scene and take its clicks and keys. exportByPeriodModalSendsTheChosenPeriod() raises
            // m_keepModals to get its modal through.
            if (request->kind() != ZvOverlayRequest::Layer && !m_keepModals)
                request->dismiss();
        });
    }
    void init()
    {
        // Runs before each test function and also before each data row, so the "validated" row
        // cannot leave the review done for the one after it, and checks such as "one GET" do not
        // count an earlier row's traffic.
        m_backend.data().restore(m_data);
        m_backend.clearFaults();
        m_backend.clearRequests();
    }

    // ---- the file preview ----

    void fileKind_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("mime");
        QTest::addColumn<bool>("pdf");
        QTest::addColumn<bool>("image");
        // The extension is read without regard to case and without the query: "a.png" after the
        // question mark does not make this link an image.
        QTest::newRow("upper-case PDF with a query") << u"https://files.test/scan.PDF?sig=a.png"_s << QString() << true << false;
        // This link has no extension, so the MIME type alone decides.
        QTest::newRow("image mime, any link") << u"https://files.test/download/42"_s << u"image/jpeg"_s << false << true;
        QTest::newRow(".jpeg") << u"https://files.test/photo.jpeg"_s << QString() << false << true;
        QTest::newRow(".jpegx is no image") << u"https://files.test/photo.jpegx"_s << QString() << false << false;
        // The two flags do not exclude each other: ".pdf" counts although ".png" follows it, and
        // the name gives both.
        QTest::newRow("both") << u"https://files.test/invoice.pdf.png"_s << QString() << true << true;
        QTest::newRow("other") << u"https://files.test/notes.docx"_s << QString() << false << false;
    }
    void fileKind()
    {
        QFETCH(QString, link);
        QFETCH(QString, mime);
        QFETCH(bool, pdf);
        QFETCH(bool, image);
        const FilePreview::Kind kind = FilePreview::kindOf(link, mime);
        QCOMPARE(kind.isPdf, pdf);
        QCOMPARE(kind.isImage, image);
    }

    void fileBodyHeight_data()
    {
        QTest::addColumn<double>("window");
        QTest::addColumn<double>("expected");
        // 390 is 78 % of 500. The same share of 300 would be 234 and of 1600 would be 1248, but
        // the expected values are 320 and 1000, so these two rows pin the lower and upper limits.
        QTest::newRow("500") << 500.0 << 390.0;
        QTest::newRow("300") << 300.0 << 320.0;
        QTest::newRow("1600") << 1600.0 << 1000.0;
    }
    void fileBodyHeight()
    {
        QFETCH(double, window);
        QFETCH(double, expected);
        QCOMPARE(FilePreview::bodyHeight(window), expected);
    }

    void fileBodyShowsPdfImageOrFallback()
    {
        // Anything else: the fallback at once, and no download.
        QmlScene other(896, 700);
        QVERIFY2(other.load("import QtQuick\nimport Orvantis.Documents\nDocumentFilePreviewBody { width: 896; url: \"" + m_backend.apiBaseUrl().toUtf8()
                     + "/files/notes.docx\" }"),
            qPrintable(other.errors().join(u'\n')));
        // The body exposes its C++ state as a property of the root item; the cast gives null if
        // the property is missing or holds another type.
        auto* otherState = qvariant_cast<DocumentFilePreviewState*>(other.root()->property("previewState"));
        QVERIFY(otherState && otherState->showFallback());
        QVERIFY(findVisibleItem(other.root(), u"filePreviewFallback"_s));
        // A download started late would still be counted, because the event loop runs for 100 ms
        // before the counter is read.
        QTest::qWait(100);
        QCOMPARE(otherState->downloadCount(), 0);

        // A PDF: only "Télécharger" while it downloads, then its zoom and page count; one download.
        QmlScene pdf(896, 700);
        QVERIFY2(
            pdf.load("import QtQuick\nimport Orvantis.Documents\nDocumentFilePreviewBody { width: 896; isPdf: true; url: \"" + pdfPath(1).toUtf8() + "\" }"),
            qPrintable(pdf.errors().join(u'\n')));
        auto* state = qvariant_cast<DocumentFilePreviewState*>(pdf.root()->property("previewState"));
        QVERIFY(state && state->showPdf());
        // Checked straight after the load, before the test waits on the download: the zoom tools
        // depend on a loaded document, while the download button does not.
        QVERIFY(!findVisibleItem(pdf.root(), u"filePreviewZoom"_s));
        QVERIFY(findVisibleItem(pdf.root(), u"fileDownload"_s));
        QTRY_VERIFY_WITH_TIMEOUT(state->showZoomTools(), 10000);
        QVERIFY(findVisibleItem(pdf.root(), u"filePreviewZoom"_s));
        // Two independent counts have to agree: the state's own counter and the requests that
        // really reached the backend.
        QCOMPARE(state->downloadCount(), 1);
        QCOMPARE(m_backend.requestsTo(u"GET"_s, pdfPath(1)).size(), 1);

        // A PDF that cannot be downloaded falls back.
        m_backend.setFault(u"GET"_s, pdfPath(2), Fault::json(500, QJsonObject { { u"message"_s, u"Erreur"_s } }));
        QmlScene failed(896, 700);
        QVERIFY(failed.load(
            "import QtQuick\nimport Orvantis.Documents\nDocumentFilePreviewBody { width: 896; isPdf: true; url: \"" + pdfPath(2).toUtf8() + "\" }"));
        auto* failedState = qvariant_cast<DocumentFilePreviewState*>(failed.root()->property("previewState"));
        // Here the link is declared a PDF, so the fallback can appear only after the request has
        // failed; the wait covers that round trip.
        QTRY_VERIFY_WITH_TIMEOUT(failedState->showFallback(), 10000);
    }

    // ---- the payment modal's title ----

    void paymentTitle_data()
    {
        QTest::addColumn<double>("remaining");
        QTest::addColumn<QString>("expected");
        // Half a cent counts as paid. One cent, in the next row, is the smallest amount here that
        // turns the title into an invitation to add a payment.
        QTest::newRow("0.005") << 0.005 << u"F-12 - Paiements"_s;
        QTest::newRow("0.01") << 0.01 << u"F-12 - Ajouter un paiement"_s;
        QTest::newRow("paid") << 0.0 << u"F-12 - Paiements"_s;
    }
    void paymentTitle()
    {
        QFETCH(double, remaining);
        QFETCH(QString, expected);
        QCOMPARE(DocumentPayment::modalTitle(u"F-12"_s, remaining), expected);
    }

    // ---- the preview modal's state ----

    void modalTexts()
    {
        // With empty options the mode alone chooses the title and the button's label. The last
        // argument, the function that fetches the bytes, can stay empty because nothing is loaded
        // here.
        const DocumentPreviewModalState preview(targetWith(pdfPath(1)), DocumentPreviewMode::Preview, {}, {});
        QCOMPARE(preview.title(), u"Aperçu"_s);
        QCOMPARE(preview.confirmLabel(), u"Ouvrir le PDF"_s);
        const DocumentPreviewModalState send(targetWith(pdfPath(1)), DocumentPreviewMode::ConfirmSend, {}, {});
        QCOMPARE(send.title(), u"Confirmer l'envoi"_s);
        QCOMPARE(send.confirmLabel(), u"Envoyer"_s);
        // Texts given in the options win over those of the mode: the same ConfirmSend mode now
        // shows both given strings.
        DocumentPreviewOptions options;
        options.title = u"Confirmer l'envoi via Peppol"_s;
        options.confirmLabel = u"Transmettre"_s;
        const DocumentPreviewModalState given(targetWith(pdfPath(1)), DocumentPreviewMode::ConfirmSend, options, {});
        QCOMPARE(given.title(), u"Confirmer l'envoi via Peppol"_s);
        QCOMPARE(given.confirmLabel(), u"Transmettre"_s);

        // Rounded to a whole percent, with the half going up: 66.5 becomes 67.
        QCOMPARE(DocumentPreviewModalState::percentText(66.5), u"67 %"_s);
        QCOMPARE(DocumentPreviewModalState::percentText(99.6), u"100 %"_s);
        QCOMPARE(DocumentPreviewModalState::pageCountText(1), u"1 page"_s);
        QCOMPARE(DocumentPreviewModalState::pageCountText(3), u"3 pages"_s);
        QCOMPARE(DocumentPreviewModalState::leftInset(1024), 282);
        QCOMPARE(DocumentPreviewModalState::leftInset(800), 106);
        QCOMPARE(DocumentPreviewModalState::leftInset(390), 16);
        // The bar needs both conditions: a width of 768 or more and a true second argument. 767
        // fails on the width, the last line on the flag.
        QVERIFY(!DocumentPreviewModalState::zoomBarShown(767, true));
        QVERIFY(DocumentPreviewModalState::zoomBarShown(768, true));
        QVERIFY(!DocumentPreviewModalState::zoomBarShown(1280, false));
    }

    void modalKeys_data()
    {
        // Keys, modifiers and fit modes travel through the table as plain ints, so the fit mode is
        // cast back to int for its comparison.
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("zoomable");
        QTest::addColumn<bool>("handled");
        QTest::addColumn<double>("zoom");
        QTest::addColumn<int>("fitMode");
        // From a width fit of 96.8 %.
        QTest::newRow("keypad +") << int(Qt::Key_Plus) << int(Qt::KeypadModifier) << true << true << 100.0 << int(PdfFitMode::Custom);
        // Steps land on round tens instead of adding ten: from 96.8 one step up gives 100, not
        // 106.8, and one step down gives 90, not 86.8.
        QTest::newRow("=") << int(Qt::Key_Equal) << 0 << true << true << 100.0 << int(PdfFitMode::Custom);
        QTest::newRow("-") << int(Qt::Key_Minus) << 0 << true << true << 90.0 << int(PdfFitMode::Custom);
        // The zoom value is the same before and after, so the fit mode is what proves the key
        // worked: it goes from Page to Width. The rows for unhandled keys stay on Page, the mode a
        // new state starts with.
        QTest::newRow("0") << int(Qt::Key_0) << 0 << true << true << 96.8 << int(PdfFitMode::Width);
        QTest::newRow("other key") << int(Qt::Key_A) << 0 << true << false << 96.8 << int(PdfFitMode::Page);
        QTest::newRow("+ while not zoomable") << int(Qt::Key_Plus) << 0 << false << false << 96.8 << int(PdfFitMode::Page);
    }
    void modalKeys()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, zoomable);
        QFETCH(bool, handled);
        QFETCH(double, zoom);
        QFETCH(int, fitMode);
        DocumentPreviewModalState state(targetWith(pdfPath(1)), DocumentPreviewMode::Preview, {}, {});
        // Gives the state a fitted zoom without a viewer. While no custom zoom is set, this is the
        // effective zoom and the point from which the keys step.
        state.zoomState()->setFitZoom(96.8);
        // The same call plays the failed load in modalLayers(). A state without a usable PDF must
        // leave the zoom keys unhandled.
        if (!zoomable)
            state.zoomState()->update(std::nullopt, true, false);
        QCOMPARE(state.handleKey(key, modifiers), handled);
        QCOMPARE(state.zoomState()->effectiveZoom(), zoom);
        QCOMPARE(int(state.zoomState()->fitMode()), fitMode);
        QVERIFY(!state.handleKey(Qt::Key_Plus, 0, true)); // a repeat is ignored
    }

    void modalWheelAndPinch()
    {
        DocumentPreviewModalState state(targetWith(pdfPath(1)), DocumentPreviewMode::Preview, {}, {});
        // Without a modifier the wheel is not taken, which leaves the event to whoever scrolls.
        QVERIFY(!state.handleWheel(-120, Qt::NoModifier));
        state.zoomState()->setZoom(25);
        // At a limit the event still counts as handled although the zoom stays: 25 is the lowest
        // value and 300 the highest. A Ctrl+wheel that can zoom no further therefore does not turn
        // into scrolling.
        QVERIFY(state.handleWheel(120, Qt::ControlModifier)); // towards the user at 25 %
        QCOMPARE(state.zoomState()->effectiveZoom(), 25.0);
        state.zoomState()->setZoom(300);
        QVERIFY(state.handleWheel(-120, Qt::MetaModifier)); // away at 300 %
        QCOMPARE(state.zoomState()->effectiveZoom(), 300.0);
        state.zoomState()->setZoom(100);
        // A negative delta enlarges, by the same step as the plus key: 100 becomes 110.
        QVERIFY(state.handleWheel(-120, Qt::ControlModifier));
        QCOMPARE(state.zoomState()->effectiveZoom(), 110.0);

        state.zoomState()->setZoom(100);
        // The scale of a pinch is relative to the zoom at its start, so the start has to be
        // announced before the updates.
        state.pinchStarted();
        state.pinchUpdated(1.5, 1); // one finger: ignored
        QCOMPARE(state.zoomState()->effectiveZoom(), 100.0);
        // Five times 100 would be 500; the result is held at the upper limit of 300. A pinch also
        // leaves the fitted modes and makes the zoom custom.
        state.pinchUpdated(5, 2);
        QCOMPARE(state.zoomState()->effectiveZoom(), 300.0);
        QCOMPARE(state.zoomState()->fitMode(), PdfFitMode::Custom);
    }

    void modalLayers_data()
    {
        QTest::addColumn<bool>("hasPdf");
        QTest::addColumn<bool>("withFallback");
        QTest::addColumn<bool>("failed");
        QTest::addColumn<bool>("viewer");
        QTest::addColumn<bool>("fallback");
        QTest::addColumn<bool>("notice");
        // While a PDF loads, the viewer is already present and the loading layer shows with it;
        // that layer has no column because its value follows from the address and the failure.
        QTest::newRow("loading") << true << true << false << true << false << false;
        QTest::newRow("failed with a fallback") << true << true << true << false << true << false;
        QTest::newRow("failed without a fallback") << true << false << true << false << false << true;
        // The fallback replaces a PDF that failed, not one that never existed: without an address
        // the notice shows even though a fallback was given.
        QTest::newRow("no address, with a fallback") << false << true << false << false << false << true;
    }
    void modalLayers()
    {
        QFETCH(bool, hasPdf);
        QFETCH(bool, withFallback);
        QFETCH(bool, failed);
        QFETCH(bool, viewer);
        QFETCH(bool, fallback);
        QFETCH(bool, notice);
        // The engine and the component are declared before the options and the state, so they are
        // destroyed after them; the options hold just a pointer to the component.
        QQmlEngine engine;
        QQmlComponent sheet(&engine);
        sheet.setData("import QtQuick\nItem {}", QUrl());
        DocumentPreviewOptions options;
        if (withFallback)
            options.fallback = &sheet;
        DocumentPreviewModalState state(targetWith(hasPdf ? std::optional(pdfPath(1)) : std::nullopt), DocumentPreviewMode::Preview, options, {});
        if (failed)
            state.zoomState()->update(std::nullopt, true, false);
        QCOMPARE(state.showViewer(), viewer);
        QCOMPARE(state.showFallback(), fallback);
        QCOMPARE(state.showNotice(), notice);
        QCOMPARE(state.showLoading(), hasPdf && !failed);
    }

    void modalLoaderFetchesOnceOrFailsWithoutAddress()
    {
        DocumentPreviewModalState none(targetWith(std::nullopt), DocumentPreviewMode::Preview, {}, DocumentActions::fetchFileBytes(&m_services->client()));
        try {
            // The exception from the load comes out of await(). If the load returned normally, the
            // QFAIL after it would end the test.
            await(none.loader()->load());
            QFAIL("a preview without a PDF loaded something");
        } catch (const ApiException& error) {
            // With no address there is nothing to request, yet the caller gets an ordinary
            // ApiException with a 404 and a message fit for display.
            QCOMPARE(error.statusCode(), 404);
            QCOMPARE(error.message(), u"Aucun PDF"_s);
        }
        DocumentPreviewModalState state(targetWith(pdfPath(3)), DocumentPreviewMode::Preview, {}, DocumentActions::fetchFileBytes(&m_services->client()));
        // The second load has to be answered from the bytes of the first: the data is equal, the
        // state counts one download and the backend saw one GET.
        const QByteArray first = await(state.loader()->load());
        const QByteArray second = await(state.loader()->load());
        QVERIFY(first.startsWith("%PDF"));
        QCOMPARE(first, second);
        QCOMPARE(state.downloadCount(), 1);
        QCOMPARE(m_backend.requestsTo(u"GET"_s, pdfPath(3)).size(), 1);
    }

    // ---- the preview modal on screen ----

    void modalClosesWithFalseFromEachControl_data()
    {
        // Apart from "escape", which stands for the key, these values are the object names of the
        // controls to click.
        QTest::addColumn<QString>("control");
        QTest::newRow("Escape") << u"escape"_s;
        QTest::newRow("close button") << u"previewClose"_s;
        QTest::newRow("Annuler") << u"previewCancel"_s;
        QTest::newRow("beside the panel") << u"previewBarrier"_s;
    }
    void modalClosesWithFalseFromEachControl()
    {
        QFETCH(QString, control);
        QmlScene scene(1280, 900);
        QVERIFY2(scene.load(kOverlayScene), qPrintable(scene.errors().join(u'\n')));
        auto task = DocumentActions::showDocumentPreviewModal(context(), &m_services->client(), targetWith(pdfPath(1)), DocumentPreviewMode::Preview);
        DocumentPreviewModalState* state = openState(scene);
        QVERIFY(state);
        // Closing is tried on a loaded preview, and the zoom bar checked next needs the document
        // as well.
        QTRY_VERIFY_WITH_TIMEOUT(state->zoomState()->loaded(), 10000);
        QVERIFY(findVisibleItem(scene.root(), u"previewZoomBar"_s));
        if (control == u"escape"_s)
            QTest::keyClick(&scene.window(), Qt::Key_Escape);
        else if (control == u"previewBarrier"_s)
            QTest::mouseClick(&scene.window(), Qt::LeftButton, {}, QPoint(100, 450));
        else
            QTest::mouseClick(&scene.window(), Qt::LeftButton, {}, windowPoint(findVisibleItem(scene.root(), control)));
        const std::optional<bool> result = finish(task);
        // An optional holding false is a real answer; an empty optional would not compare equal to
        // it.
        QCOMPARE(result, std::optional<bool>(false));
    }

    void modalKeysZoomOnScreen()
    {
        QmlScene scene(700, 800);
        QVERIFY(scene.load(kOverlayScene));
        auto task = DocumentActions::showDocumentPreviewModal(context(), &m_services->client(), targetWith(pdfPath(1)), DocumentPreviewMode::Preview);
        DocumentPreviewModalState* state = openState(scene);
        QVERIFY(state);
        // A known page count shows that the document is loaded. The bar cannot serve as the sign
        // here, since this window is too narrow for it.
        QTRY_VERIFY_WITH_TIMEOUT(state->zoomState()->pageCount() > 0, 10000);
        // Narrower than 768: no zoom bar, but the keys still zoom.
        QVERIFY(!findVisibleItem(scene.root(), u"previewZoomBar"_s));
        // The keys go to the active window's focused item: the panel, once the overlay host has given the new layer
        // its focus (it does so again in a queued call after the layer is made).
        QVERIFY(scene.activate());
        QQuickItem* panel = findItem(scene.root(), u"previewPanel"_s);
        QVERIFY(panel);
        QTRY_VERIFY(panel->hasActiveFocus());
        // Sets a known start, because the fitted zoom depends on the page and the window. From
        // 100, plus gives 110, and two presses of minus go through 100 to 90.
        state->zoomState()->setZoom(100);
        QTest::keyClick(&scene.window(), Qt::Key_Plus);
        QCOMPARE(state->zoomState()->effectiveZoom(), 110.0);
        QTest::keyClick(&scene.window(), Qt::Key_Minus);
        QTest::keyClick(&scene.window(), Qt::Key_Minus);
        QCOMPARE(state->zoomState()->effectiveZoom(), 90.0);
        QTest::keyClick(&scene.window(), Qt::Key_0);
        // The mode alone is compared here: the zoom that fits the width depends on the size of the
        // page.
        QCOMPARE(state->zoomState()->fitMode(), PdfFitMode::Width);
        QTest::keyClick(&scene.window(), Qt::Key_Escape);
        QCOMPARE(finish(task), std::optional<bool>(false));
    }

    void confirmSendEndsWithTrueAlsoWhenTheSendingFails_data()
    {
        QTest::addColumn<bool>("fails");
        QTest::newRow("sent") << false;
        QTest::newRow("failed") << true;
    }
    void confirmSendEndsWithTrueAlsoWhenTheSendingFails()
    {
        QFETCH(bool, fails);
        QmlScene scene(1280, 900);
        QVERIFY(scene.load(kOverlayScene));
        // Holds the sending open until the test has looked at the busy modal. Both flags are
        // captured by reference, so they must live until the task has finished.
        bool release = false;
        bool ran = false;
        DocumentPreviewOptions options;
        options.message = u"Vérifiez le document avant l'envoi."_s;
        options.onConfirm = [&release, &ran, fails]() -> QCoro::Task<> {
            // Sleeping in a coroutine gives control back to the event loop, so clicks and keys are
            // still processed while the sending is pending.
            while (!release)
                co_await QCoro::sleepFor(std::chrono::milliseconds(10));
            ran = true;
            // Thrown after ran is set, so both rows can check that the callback was reached.
            if (fails)
                throw ApiException(422, u"Adresse invalide"_s);
        };
        auto task
            = DocumentActions::showDocumentPreviewModal(context(), &m_services->client(), targetWith(std::nullopt), DocumentPreviewMode::ConfirmSend, options);
        DocumentPreviewModalState* state = openState(scene);
        QVERIFY(state);
        // Without a PDF: the notice, and the sending can still be confirmed.
        QVERIFY(findVisibleItem(scene.root(), u"previewNotice"_s));
        QTest::mouseClick(&scene.window(), Qt::LeftButton, {}, windowPoint(findVisibleItem(scene.root(), u"previewPrimary"_s)));
        QTRY_VERIFY(state->busy());
        // While it runs, Escape and "Annuler" close nothing.
        QTest::keyClick(&scene.window(), Qt::Key_Escape);
        // Cancelling through the state as well shows that the refusal sits there and does not
        // depend on a disabled button.
        state->cancel();
        // Gives a wrongly accepted close time to happen; checked at once, the modal might merely
        // not have gone yet.
        QTest::qWait(50);
        QVERIFY(findItem(scene.root(), u"documentPreviewModal"_s));
        release = true;
        // True in both rows: the result says that the user confirmed, not that the sending
        // succeeded.
        QCOMPARE(finish(task), std::optional<bool>(true));
        QVERIFY(ran);
    }

    // A double-click on "Envoyer" sends once, also when the sending ends between its two presses.
    void confirmSendDoubleClickedSendsOnce()
    {
        QmlScene scene(1280, 900);
        QVERIFY(scene.load(kOverlayScene));
        int sent = 0;
        DocumentPreviewOptions options;
        // Ends without suspending, so the sending can be over before the second press arrives.
        options.onConfirm = [&sent]() -> QCoro::Task<> {
            ++sent;
            co_return;
        };
        auto task
            = DocumentActions::showDocumentPreviewModal(context(), &m_services->client(), targetWith(std::nullopt), DocumentPreviewMode::ConfirmSend, options);
        QVERIFY(openState(scene));
        QQuickItem* primary = findVisibleItem(scene.root(), u"previewPrimary"_s);
        QPointF centre;
        // A panel still moving could slip from under the pointer between the two presses.
        QTRY_VERIFY(itemAtRest(primary, centre));
        // The condition is given to the helper to place the second press after the sending has
        // run, the moment at which a second send could slip in.
        QVERIFY(doubleClickAcross(scene.window(), primary, [&sent] { return sent == 1; }));
        QCOMPARE(finish(task), std::optional<bool>(true));
        QCOMPARE(sent, 1);
    }

    // ---- the review drawer ----

    void reviewDrawerGeometry_data()
    {
        QTest::addColumn<double>("window");
        QTest::addColumn<double>("drawer");
        QTest::addColumn<bool>("stacked");
        QTest::addColumn<double>("editor");
        // 48 % of the 1320 wide drawer would be 633.6, so the expected 600 shows a cap on the
        // editor. In the other rows the drawer fills the window and the share holds: 480 of 1000
        // and 432 of 900.
        QTest::newRow("1600") << 1600.0 << 1320.0 << false << 600.0;
        QTest::newRow("1000") << 1000.0 << 1000.0 << false << 480.0;
        QTest::newRow("900") << 900.0 << 900.0 << true << 432.0;
    }
    void reviewDrawerGeometry()
    {
        QFETCH(double, window);
        QFETCH(double, drawer);
        QFETCH(bool, stacked);
        QFETCH(double, editor);
        QCOMPARE(DocumentReviewDrawerLayout::drawerWidth(window), drawer);
        QCOMPARE(DocumentReviewDrawerLayout::stacked(window), stacked);
        QCOMPARE(DocumentReviewDrawerLayout::editorWidth(window), editor);
        // The source's height when stacked is 40 % of the height given, here 400 of 1000.
        QCOMPARE(DocumentReviewDrawerLayout::sourceHeight(1000), 400.0);
        QCOMPARE(DocumentReviewDrawerLayout::pageCountText(1), u"1 page"_s);
        QCOMPARE(DocumentReviewDrawerLayout::pageCountText(2), u"2 pages"_s);
    }

    // The drawer's result comes from its editor: closed (the header's button, or the editor's "Fermer") without a save,
    // a plain save then a close, and "Valider le document", which marks the review done and closes at once.
    void reviewDrawerResults_data()
    {
        QTest::addColumn<QString>("flow");
        QTest::addColumn<bool>("expected");
        QTest::newRow("closed without saving") << u"close"_s << false;
        QTest::newRow("the editor's Fermer") << u"editor-close"_s << false;
        QTest::newRow("saved, then closed") << u"save-close"_s << true;
        QTest::newRow("validated") << u"validate"_s << true;
    }
    void reviewDrawerResults()
    {
        QFETCH(QString, flow);
        QFETCH(bool, expected);
        QmlScene scene(1000, 800);
        QVERIFY(scene.load(kOverlayScene));
        auto task = DocumentActions::showDocumentReviewDrawer(context(), kReviewed, DocumentTypeMeta::of(u"purchases"_s));
        QQuickItem* drawer = nullptr;
        // The drawer appears after the flow has begun, so the lookup is repeated inside the wait
        // and its result kept for the rest of the test.
        QTRY_VERIFY_WITH_TIMEOUT((drawer = findItem(scene.root(), u"documentReviewDrawer"_s)), 5000);
        auto* state = qobject_cast<DocumentReviewDrawerState*>(drawer->findChild<QObject*>(u"reviewDrawerState"_s));
        QVERIFY(state);
        QTRY_VERIFY_WITH_TIMEOUT(!state->loading(), 10000);
        QVERIFY(!state->sourceUrl().isEmpty());
        // The opening animation has to end before widths are measured or buttons clicked.
        QTRY_COMPARE(drawer->property("progress").toReal(), 1.0);
        // 1000 wide: side by side, the editor at 48 %.
        QCOMPARE(findItem(drawer, u"reviewEditorPanel"_s)->width(), 480.0);
        // The page count becomes visible once the source has been read, so the flow starts on a
        // drawer with both halves filled.
        QTRY_VERIFY_WITH_TIMEOUT(findVisibleItem(drawer, u"reviewPageCount"_s), 10000);
        QQuickItem* editor = reviewEditorOf(drawer);
        QVERIFY(editor);
        const QString updated = u"/api/mobile/documents/%1"_s.arg(kReviewed);
        const QString reviewed = u"/api/mobile/documents/%1/review-done"_s.arg(kReviewed);
        // Finds the button again and scrolls to it for each press, because the form may rebuild it
        // or keep it below the visible part.
        const auto press = [&](const QString& name) {
            QQuickItem* button = inViewAtRest(scene.window(), editor, name);
            QVERIFY2(button, qPrintable(name));
            QVERIFY(tapItem(scene.window(), button));
        };
        if (flow == u"close"_s) {
            QTest::mouseClick(&scene.window(), Qt::LeftButton, {}, windowPoint(findVisibleItem(drawer, u"reviewDrawerClose"_s)));
        } else if (flow == u"editor-close"_s) {
            press(u"documentFormCancel"_s);
        } else if (flow == u"save-close"_s) {
            press(u"documentFormSaveOutline"_s);
            QTRY_COMPARE_WITH_TIMEOUT(m_backend.requestsTo(u"PUT"_s, updated).size(), 1, 10000);
            // The drawer stays open after a plain save, until it is closed.
            QTRY_VERIFY(state->changedFlag());
            // The save is done but the result is still pending: the drawer merely remembers the
            // change. Escape then closes it, and the remembered change turns the result into true.
            QVERIFY(!task.isReady());
            QTest::keyClick(&scene.window(), Qt::Key_Escape);
        } else {
            press(u"documentFormValidateReview"_s);
        }
        QCOMPARE(finish(task), std::optional<bool>(expected));
        // A plain save must not mark the review done; the extra POST belongs to validation alone.
        QCOMPARE(m_backend.requestsTo(u"POST"_s, reviewed).size(), flow == u"validate"_s ? 1 : 0);
    }

    /**
     * The open drawer's editor panel, beside the source at 1280 and under it at 390: the purchase's form in its review
     * mode (its number as title, "À revoir", no "Retour"), its fields, the currency and bank payment cards read for this
     * document (not for an id they did not have yet), and the summary's "Valider le document", "Enregistrer les
     * modifications" and "Fermer" (no "Enregistrer et envoyer" for a purchase), each shown inside the panel once scrolled to.
     */
    void reviewDrawerPanel_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("desktop 1280") << 1280 << 860;
        QTest::newRow("phone 390") << 390 << 844;
    }
    void reviewDrawerPanel()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        // Set up before the scene so that warnings from loading the drawer and its form count too.
        WarningCollector warnings;
        QmlScene scene(width, height);
        QVERIFY(scene.load(kOverlayScene));
        auto task = DocumentActions::showDocumentReviewDrawer(context(), kReviewed, DocumentTypeMeta::of(u"purchases"_s));
        QQuickItem* drawer = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((drawer = findItem(scene.root(), u"documentReviewDrawer"_s)), 5000);
        QTRY_COMPARE(drawer->property("progress").toReal(), 1.0);
        QQuickItem* editor = reviewEditorOf(drawer);
        QVERIFY(editor);
        QQuickItem* panel = findItem(drawer, u"reviewEditorPanel"_s);
        QQuickItem* source = findItem(drawer, u"reviewSourcePanel"_s);
        // Boxes are mapped to scene coordinates, because the two panels' own positions are
        // relative to their parents and could not be compared directly.
        const QRectF panelBox = panel->mapRectToScene(QRectF(0, 0, panel->width(), panel->height()));
        const QRectF sourceBox = source->mapRectToScene(QRectF(0, 0, source->width(), source->height()));
        // The editor has to fill its panel exactly, neither spilling over nor leaving a gap.
        QCOMPARE(editor->mapRectToScene(QRectF(0, 0, editor->width(), editor->height())), panelBox);
        QVERIFY(panelBox.width() > 300 && panelBox.height() > 300);
        // The expected arrangement comes from the layout's own rule: at 390 the panel lies below
        // the source over the full width, at 1280 to its right and up to the window's edge.
        if (DocumentReviewDrawerLayout::stacked(width))
            QVERIFY(panelBox.top() > sourceBox.bottom() && panelBox.width() == width);
        else
            QVERIFY(panelBox.left() > sourceBox.right() && panelBox.right() == width);

        QCOMPARE(findVisibleItem(editor, u"documentFormHeader"_s)->property("title").toString(), u"WH-2026-5521"_s);
        QCOMPARE(findVisibleItem(editor, u"documentFormBadge"_s)->property("text").toString(), u"À revoir"_s);
        QVERIFY(!findVisibleItem(editor, u"documentFormBack"_s));
        // The party field is compared by the id it holds, not by the name it displays.
        QCOMPARE(findVisibleItem(editor, u"documentFormParty"_s)->property("value").toLongLong(), 204);
        QCOMPARE(fieldText(findVisibleItem(editor, u"documentFormNumber"_s)), u"WH-2026-5521"_s);
        QCOMPARE(fieldText(findVisibleItem(editor, u"documentFormDate"_s)), u"01-12-2026"_s);
        QCOMPARE(findVisibleItem(editor, u"fxRateText"_s)->property("text").toString(), u"Document en euros : aucune conversion."_s);
        QCOMPARE(findVisibleItem(editor, u"bankRemaining"_s)->property("text").toString(), u"Reste 174,24 €"_s);
        // A request for document 0 would mean that a card asked before it was given its document's
        // id.
        QVERIFY(m_backend.requestsTo(u"GET"_s, u"/api/mobile/documents/0/bank-suggestions"_s).isEmpty());
        QVERIFY(m_backend.requestsTo(u"GET"_s, u"/api/mobile/documents/0/review"_s).isEmpty());

        QVERIFY(!findVisibleItem(editor, u"documentFormSaveAndSend"_s));
        for (const auto& [name, label] : { std::pair { u"documentFormValidateReview"_s, u"Valider le document"_s },
                 std::pair { u"documentFormSaveOutline"_s, u"Enregistrer les modifications"_s }, std::pair { u"documentFormCancel"_s, u"Fermer"_s } }) {
            QQuickItem* button = inViewAtRest(scene.window(), editor, name);
            QVERIFY2(button, qPrintable(name));
            QCOMPARE(button->property("label").toString(), label);
            // Being inside the window is not enough: when stacked, the upper part of the window
            // belongs to the source, and a button there would lie outside its panel.
            const QRectF box = button->mapRectToScene(QRectF(0, 0, button->width(), button->height()));
            QVERIFY2(panelBox.contains(box), qPrintable(u"%1 lies outside the editor panel"_s.arg(name)));
        }
        // Nothing was edited or saved, so closing has to report false.
        QTest::keyClick(&scene.window(), Qt::Key_Escape);
        QCOMPARE(finish(task), std::optional<bool>(false));
        QVERIFY2(warnings.warnings().isEmpty(), qPrintable(warnings.warnings().join(u'\n')));
    }

    /**
     * As a hand does it: the imported purchase is opened for review from the purchases list (its row's "Réviser le
     * document", at 1280) or from its page ("Édition rapide", at 390), its reference corrected in the drawer's editor and
     * "Valider le document" pressed. The correction is saved, the review marked done once, the drawer closes and what
     * opened it reloads without its skeleton: the list's row has neither "À revoir" nor its review button any more.
     */
    void reviewCorrectsAndValidates_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("width");
        QTest::newRow("the list at 1280") << u"list"_s << 1280;
        QTest::newRow("the document page at 390") << u"page"_s << 390;
    }
    void reviewCorrectsAndValidates()
    {
        QFETCH(QString, from);
        QFETCH(int, width);
        const bool list = from == u"list"_s;
        QmlScene scene(width, list ? 900 : 844);
        const QByteArray opener = list ? "DocumentsListPage { anchors.fill: parent; typeSlug: \"purchases\" }"
                                       : "DocumentPage { anchors.fill: parent; typeSlug: \"purchases\"; documentId: \"24\" }";
        // The overlay host comes after the page, so it is stacked above it and the drawer opens
        // over the page that called it.
        QVERIFY2(scene.load("import QtQuick\nimport Orvantis.Ui\nimport Orvantis.Documents\nItem {\n    " + opener
                     + "\n    ZvOverlayHost { anchors.fill: parent }\n}\n"),
            qPrintable(scene.errors().join(u'\n')));
        QObject* opened = scene.find(list ? u"documentsListPageState"_s : u"documentPageState"_s);
        QVERIFY(opened);
        // The list also has to report itself ready, a condition the document page is not asked
        // for.
        QTRY_VERIFY_WITH_TIMEOUT(!opened->property("loading").toBool() && (!list || opened->property("ready").toBool()), 10000);
        // The imported purchase's row, found by its number.
        const auto row = [&]() -> QQuickItem* {
            // Run afresh at each call, since a reload may replace the rows and leave an earlier
            // pointer dangling. It starts at the visible number text and climbs the parents to the
            // row that contains it.
            for (QQuickItem* number : findVisibleItems(scene.root(), u"documentNumber"_s)) {
                if (number->property("text").toString() != u"WH-2026-5521"_s)
                    continue;
                for (QQuickItem* at = number; at; at = at->parentItem()) {
                    // A row's name is "row" followed by a digit. The digit test keeps out names
                    // such as "rowBadge_review", and the size test guards the access to index 3.
                    if (at->objectName().startsWith(u"row"_s) && at->objectName().size() > 3 && at->objectName().at(3).isDigit())
                        return at;
                }
            }
            // Null means the row is not there yet, which the timed waits below use to go on
            // polling.
            return nullptr;
        };
        QQuickItem* press = nullptr;
        if (list) {
            QTRY_VERIFY_WITH_TIMEOUT(row(), 10000);
            QVERIFY(findVisibleItem(row(), u"rowBadge_review"_s));
            press = inViewAtRest(scene.window(), row(), u"actionReview"_s);
        } else {
            press = inViewAtRest(scene.window(), scene.root(), u"documentReviewButton"_s);
        }
        QVERIFY(press);
        QVERIFY(tapItem(scene.window(), press));
        QQuickItem* drawer = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((drawer = findItem(scene.root(), u"documentReviewDrawer"_s)), 5000);
        QTRY_COMPARE(drawer->property("progress").toReal(), 1.0);
        // The phone width stacks the source above the editor; the list's 1280 does not.
        QCOMPARE(drawer->property("stacked").toBool(), !list);
        QQuickItem* editor = reviewEditorOf(drawer);
        QVERIFY(editor);

        QQuickItem* reference = inViewAtRest(scene.window(), editor, u"documentFormObject"_s);
        QVERIFY(reference);
        QVERIFY(typeInto(scene.window(), reference, u"Hebergement 2027"_s));
        // Watched from here: the quiet reload never shows the skeleton.
        QSignalSpy loadings(opened, SIGNAL(loadingChanged()));
        QQuickItem* validate = inViewAtRest(scene.window(), editor, u"documentFormValidateReview"_s);
        QVERIFY(validate);
        // Cleared after the editor has settled and just before the press, so the counts below
        // cover the validation and the reload it causes, not the reads made while opening.
        m_backend.clearRequests();
        QVERIFY(tapItem(scene.window(), validate));

        const QString document = u"/api/mobile/documents/24"_s;
        // The drawer has to be gone first: from then on the saving is finished and its requests
        // can be counted exactly.
        QTRY_VERIFY_WITH_TIMEOUT(!findItem(scene.root(), u"documentReviewDrawer"_s), 10000);
        const QList<RecordedRequest> saves = m_backend.requestsTo(u"PUT"_s, document);
        QCOMPARE(saves.size(), 1);
        // Reads the body that was sent, which proves that the typed text went out and not merely
        // that a save took place.
        QCOMPARE(QJsonDocument::fromJson(saves.first().body).object().value(u"object"_s).toString(), u"Hebergement 2027"_s);
        QCOMPARE(m_backend.requestsTo(u"POST"_s, document + u"/review-done"_s).size(), 1);
        if (list) {
            QTRY_VERIFY_WITH_TIMEOUT(m_backend.requestsTo(u"GET"_s, u"/api/mobile/documents"_s).size() >= 1, 10000);
            // The row and its badge are tested together, because the row can be missing for a
            // moment while the list is rebuilt.
            QTRY_VERIFY_WITH_TIMEOUT(row() && !findVisibleItem(row(), u"rowBadge_review"_s), 10000);
            QVERIFY(!findVisibleItem(row(), u"actionReview"_s));
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(m_backend.requestsTo(u"GET"_s, document).size() >= 1, 10000);
            QTRY_VERIFY(!opened->property("loading").toBool());
            QVERIFY(findVisibleItem(scene.root(), u"documentPageContent"_s));
        }
        // The spy was attached after the first load had ended, so a single loadingChanged here
        // would come from the reload.
        QVERIFY2(loadings.isEmpty(), "the reload after the review showed the skeleton");
    }

    void reviewDrawerWithoutItsDocument()
    {
        // The fault concerns the document itself, so the drawer opens without a file to show and
        // must still be closable.
        m_backend.setFault(u"GET"_s, u"/api/mobile/documents/1"_s, Fault::json(404, QJsonObject { { u"message"_s, u"Document introuvable."_s } }));
        QmlScene scene(900, 800);
        QVERIFY(scene.load(kOverlayScene));
        auto task = DocumentActions::showDocumentReviewDrawer(context(), 1, DocumentTypeMeta::of(u"purchases"_s));
        QQuickItem* drawer = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((drawer = findItem(scene.root(), u"documentReviewDrawer"_s)), 5000);
        // The drawer stays open and says that there is no source, instead of closing on the error.
        QTRY_VERIFY_WITH_TIMEOUT(findVisibleItem(drawer, u"reviewNoSource"_s), 10000);
        // Narrower than 980: the source panel above, 40 % of the height.
        QCOMPARE(findItem(drawer, u"reviewSourcePanel"_s)->height(), 320.0);
        QTest::keyClick(&scene.window(), Qt::Key_Escape);
        QCOMPARE(finish(task), std::optional<bool>(false));
    }
    // ---- the export by period modal on screen ----

    void exportByPeriodModalSendsTheChosenPeriod_data()
    {
        QTest::addColumn<QString>("delivery");
        QTest::addColumn<QString>("toast");
        QTest::newRow("Télécharger") << u"download"_s << u"Export lancé."_s;
        QTest::newRow("Par email") << u"email"_s << u"Archive envoyée par email."_s;
    }
    void exportByPeriodModalSendsTheChosenPeriod()
    {
        QFETCH(QString, delivery);
        QmlScene scene(1280, 900);
        QVERIFY(scene.load(kOverlayScene));
        // Handles what is already queued while m_keepModals is still false, so a modal asked for
        // by it is set aside and does not stay beside the export modal.
        QCoreApplication::processEvents();
        m_keepModals = true;
        const QString path = u"/api/mobile/documents/export-by-period"_s;
        m_backend.setFault(u"POST"_s, path, Fault::json(200, QJsonObject { { u"success"_s, true } }));
        DocumentsBulkState state;
        state.setContext(&m_services->pageContext());
        auto flow = state.exportByPeriodFlow(QDate(2026, 1, 1), QDate(2026, 3, 31), u"marc@exemple.be"_s);
        QQuickItem* submit = nullptr;
        QTRY_VERIFY((submit = findVisibleItem(scene.root(), u"documentsExportPeriodSubmit"_s)) != nullptr);
        QPointF centre;
        // Clicks are aimed at a position on screen, so the modal has to stop moving first.
        QTRY_VERIFY(itemAtRest(submit, centre));
        // Download is the choice the modal opens with, so that row taps nothing here.
        if (delivery == u"email"_s)
            QVERIFY(tapItem(scene.window(), findVisibleItem(scene.root(), u"documentsExportDelivery_email"_s)));
        QVERIFY(tapItem(scene.window(), submit));
        QTRY_VERIFY_WITH_TIMEOUT(flow.isReady(), 10000);
        // Later tests expect stray modals to be set aside again.
        m_keepModals = false;
        const QList<RecordedRequest> sent = m_backend.requestsTo(u"POST"_s, path);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().json().value(u"start_date"_s).toString(), u"2026-01-01"_s);
        QCOMPARE(sent.first().json().value(u"end_date"_s).toString(), u"2026-03-31"_s);
        // For a download the address must not be sent: a key missing from the JSON reads as an
        // empty string, which equals QString().
        QCOMPARE(sent.first().json().value(u"email"_s).toString(), delivery == u"email"_s ? u"marc@exemple.be"_s : QString());
        QFETCH(QString, toast);
        QCOMPARE(lastToastMessage(), toast);
    }
};

// As the Q_OBJECT class is defined in this .cpp, its moc output has to be included here, after the
// definition.
ORVANTIS_TEST_MAIN(TestDocumentPreview)
#include "tst_document_preview.moc"
