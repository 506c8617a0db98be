#include "app/app_services.h"
#include "await.h"
#include "core/api_client.h"
#include "core/api_exception.h"
#include "core/platform/prefs.h"
#include "data/repositories/repositories.h"
#include "features/documents/preview/pdf_pages_view.h"
#include "features/documents/preview/pdf_preview_state.h"
#include "features/documents/preview/pdf_zoom_state.h"
#include "generated_pdf.h"
#include "qml_scene.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "test_page_context.h"
#include "test_services.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QBuffer>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QPdfDocument>
#include <QQuickItem>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>
#include <stdexcept>

using namespace Qt::StringLiterals;

/** The document preview and the review drawer against the stand-in: one download per address, the fallback, retrying. */
class TestPdfPreviewState : public QObject {
    Q_OBJECT

private:
    StandInBackend m_backend;
    // The client is given a pointer to this manager, so the manager stays declared above it:
    // members are destroyed in reverse order.
    QNetworkAccessManager m_network;
    // Holds the suite's settings files (prefs.ini, page.ini and app.ini), so no run reads the
    // user's own; the directory is removed with the test object.
    QTemporaryDir m_dir;
    std::unique_ptr<ApiClient> m_client;
    std::unique_ptr<Prefs> m_prefs;
    std::unique_ptr<Repositories> m_repositories;
    std::unique_ptr<TestPageContext> m_page; // the states' context, signed in on the stand-in
    std::unique_ptr<AppServices> m_services;
    // Registered as the toasts' host from initTestCase() to cleanupTestCase(), so the singleton
    // has let go of it before this member is destroyed.
    QObject m_toastHost;

    // The path carries no host, so the same string serves as the state's address, the key of a
    // fault and the filter for recorded requests: pdfPath(1) is /storage/documents/1/view.pdf.
    [[nodiscard]] QString pdfPath(qint64 id) const { return u"/storage/documents/%1/view.pdf"_s.arg(id); }
    // Joins a view to the state by hand, without QML. Zoom and loader are set before start(), so
    // the first load already uses them. The caller owns the view and declares it after the state,
    // so that the view, which works on the state's zoom, is destroyed first.
    std::unique_ptr<PdfPagesView> viewerOf(DocumentPdfPreviewState& state)
    {
        auto view = std::make_unique<PdfPagesView>();
        view->setZoom(state.zoomState());
        view->setLoader(state.loader());
        // No parent lays this view out, so it needs an explicit size to have an area to show pages
        // in.
        view->setSize(QSizeF(800, 600));
        view->start();
        return view;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Started first because the base URL and the token are asked of the running backend below.
        QVERIFY(m_backend.start() > 0);
        m_client = std::make_unique<ApiClient>(&m_network, m_backend.apiBaseUrl());
        m_client->setToken(m_backend.issueToken());
        m_prefs = std::make_unique<Prefs>(m_dir.filePath(u"prefs.ini"_s));
        // Built on the client and the prefs, so both must already exist here.
        m_repositories = std::make_unique<Repositories>(*m_client, *m_prefs);
        m_page = std::make_unique<TestPageContext>(m_backend, m_dir.filePath(u"page.ini"_s));
        m_services = std::make_unique<AppServices>(testServicesOptions(m_backend.apiBaseUrl(), m_dir.filePath(u"app.ini"_s)));
        ZvToasts::instance()->attachHost(&m_toastHost);
    }
    void cleanupTestCase() { ZvToasts::instance()->detachHost(&m_toastHost); }
    void init()
    {
        m_backend.clearFaults();
        // Qt Test calls init() before each test function and each data row. Without the clearing,
        // counts would add up: pdfPath(2) is downloaded by two tests, and each expects exactly one
        // request.
        m_backend.clearRequests();
    }

    // Checks the PDF generator itself, without any HTTP, so that a failure here tells a bad test
    // file from a fault of the preview.
    void theStandInServesMultiPagePdfs()
    {
        const QByteArray bytes = generatedPdf(5);
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        QPdfDocument document;
        // The document reads from the device, so the buffer is declared before it and outlives it.
        document.load(&buffer);
        QTRY_COMPARE(document.status(), QPdfDocument::Status::Ready);
        QCOMPARE(document.pageCount(), 5);
        // Pages are indexed from 0, so 4 is the fifth and last one; 595 by 842 points is A4
        // portrait.
        QCOMPARE(document.pagePointSize(4), QSizeF(595, 842));
    }

    // One value inside the range and one beyond each end: 125 is kept, 10 is raised to 25 and 500
    // is lowered to 300.
    void startZoom_data()
    {
        QTest::addColumn<int>("zoom");
        QTest::addColumn<double>("expected");
        QTest::newRow("125") << 125 << 125.0;
        QTest::newRow("10") << 10 << 25.0;
        QTest::newRow("500") << 500 << 300.0;
    }
    void startZoom()
    {
        QFETCH(int, zoom);
        QFETCH(double, expected);
        // Neither context nor address is set: the start zoom is settled before any file is
        // involved, and setting it also switches the fit mode to Custom.
        DocumentPdfPreviewState state;
        state.setZoom(zoom);
        QCOMPARE(state.zoomState()->fitMode(), PdfFitMode::Custom);
        QCOMPARE(state.zoomState()->effectiveZoom(), expected);
    }

    void downloadsOncePerAddress()
    {
        DocumentPdfPreviewState state;
        state.setContext(&m_page->context);
        state.setUrl(pdfPath(1));
        // Viewer and loader are shown together while the file is on its way; the sheet replaces
        // the viewer only when there is no address or the preview has failed.
        QVERIFY(state.showViewer() && state.showLoader() && !state.showSheet());
        const QByteArray first = await(state.loader()->load());
        const QByteArray second = await(state.loader()->load());
        const QByteArray third = await(state.loader()->load());
        QCOMPARE(first, second);
        QCOMPARE(first, third);
        QVERIFY(first.startsWith("%PDF"));
        // Three loads gave equal bytes but one request, so the second and third were answered from
        // what the first one fetched.
        QCOMPARE(m_backend.requestsTo(u"GET"_s, pdfPath(1)).size(), 1);

        auto view = viewerOf(state);
        QTRY_VERIFY(state.zoomState()->loaded());
        QVERIFY(state.zoomState()->pageCount() >= 2);
        QVERIFY(state.showViewer() && !state.showLoader());
        // Still one request after the view has loaded too: it was served the bytes already held
        // for this address.
        QCOMPARE(m_backend.requestsTo(u"GET"_s, pdfPath(1)).size(), 1);

        // Another zoom keeps the viewer; another address downloads the new file once.
        const int key = state.viewerKey();
        state.setZoom(150);
        QCOMPARE(state.viewerKey(), key);
        QCOMPARE(state.zoomState()->effectiveZoom(), 150.0);
        state.setUrl(pdfPath(2));
        // A changed key marks that the viewer has to be replaced, which a new address needs and a
        // new zoom does not.
        QVERIFY(state.viewerKey() != key);
        await(state.loader()->load());
        QCOMPARE(m_backend.requestsTo(u"GET"_s, pdfPath(2)).size(), 1);
        // One download for each of the two addresses, although load() was awaited four times and a
        // view loaded as well.
        QCOMPARE(state.downloadCount(), 2);
    }

    void thePanelShowsThePdfOrTheSheet_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("viewer");
        QTest::addColumn<int>("downloads");
        QTest::newRow("a document's PDF") << pdfPath(3) << true << 1;
        QTest::newRow("no PDF") << QString() << false << 0;
        // The download is attempted and counted, yet the sheet is shown, which sets this row apart
        // from the one without an address, where the count stays 0.
        QTest::newRow("a PDF that cannot be downloaded") << pdfPath(999999) << false << 1;
    }
    void thePanelShowsThePdfOrTheSheet()
    {
        QFETCH(QString, url);
        QFETCH(bool, viewer);
        QFETCH(int, downloads);
        // Created before the scene, so that warnings raised while the QML loads are collected too.
        WarningCollector warnings;
        QmlScene scene(800, 700);
        // The address is pasted into a QML string literal without escaping, so a new row must not
        // hold a quote or a backslash.
        const QByteArray qml = "import QtQuick\nimport Orvantis.Documents\nItem { width: 800; height: 700\n"
                               "  Component { id: sheet; Text { text: \"F-1\" } }\n"
                               "  DocumentPdfPreview { objectName: \"preview\"; width: 800; url: \""
            + url.toUtf8() + "\"; zoom: 60; sheet: sheet } }";
        QVERIFY2(scene.load(qml), qPrintable(scene.errors().join(u'\n')));
        auto* preview = scene.find(u"preview"_s);
        QVERIFY(preview);
        auto* state = preview->property("previewState").value<DocumentPdfPreviewState*>();
        QVERIFY(state);
        // loaded() is awaited for the address that cannot be downloaded as well: it marks the end
        // of loading, not its success. Without an address nothing loads, and the wait would run
        // into its time-out.
        if (!url.isEmpty())
            QTRY_VERIFY(state->zoomState()->loaded());
        QCOMPARE(state->showViewer(), viewer);
        QCOMPARE(state->showSheet(), !viewer);
        QCOMPARE(state->downloadCount(), downloads);
        if (viewer) {
            QVERIFY(state->zoomState()->pageCount() >= 2);
            // The viewer inside the panel draws its first pages.
            std::function<PdfPagesView*(QQuickItem*)> pagesIn = [&pagesIn](QQuickItem* item) -> PdfPagesView* {
                // The item itself is tested before its children, so the search is depth first and
                // stops at the first view. It calls itself through the named std::function, which
                // a plain auto lambda could not do by name.
                if (auto* view = qobject_cast<PdfPagesView*>(item))
                    return view;
                // childItems() follows the visual tree rather than QObject ownership, so items
                // placed there by a loader are reached too.
                for (QQuickItem* child : item->childItems()) {
                    if (auto* view = pagesIn(child))
                        return view;
                }
                return nullptr;
            };
            PdfPagesView* pages = pagesIn(qobject_cast<QQuickItem*>(preview));
            QVERIFY(pages);
            // Both halves are needed: before the first rendering starts nothing is being rendered
            // either, so an idle view alone would not prove that a page was drawn.
            QTRY_VERIFY(!pages->rendering() && !pages->renderedPages().isEmpty());
            // Zoom 60 is a factor of 0.6, and a point is 96/72 = 4/3 pixels, so a page is rendered
            // at 0.8 pixels per point.
            QCOMPARE(pages->renderedScale(0), 0.6 * 4.0 / 3.0);
            // Scrolling the panel's flickable moves the pages and renders the pages it reaches.
            QQuickItem* flick = nullptr;
            // The flickable is looked for among the siblings of the pages view. Its C++ class is
            // private to Qt Quick, hence the match by class name and the access through properties
            // below.
            for (QQuickItem* child : pages->parentItem()->childItems()) {
                if (child->inherits("QQuickFlickable"))
                    flick = child;
            }
            QVERIFY(flick);
            QCOMPARE(flick->property("contentHeight").toReal(), pages->contentHeight());
            // The furthest scroll position: a content height of 2000 in a view 700 high would end
            // at 1300.
            const qreal bottom = pages->contentHeight() - pages->height();
            // If everything fitted in the view there would be nothing to scroll, and the checks
            // below would prove nothing.
            QVERIFY(bottom > 0);
            flick->setProperty("contentY", bottom);
            // Compared without waiting, because the pages follow the flickable at once; only the
            // rendering that this sets off takes time.
            QCOMPARE(pages->contentY(), bottom);
            // The rendered set must equal the wanted one, so pages that were scrolled away have to
            // be dropped as well as new ones drawn.
            QTRY_VERIFY(!pages->rendering() && pages->renderedPages() == pages->wantedPages());
            QVERIFY(pages->renderedPages().contains(pages->pageCount() - 1));
        }
        // The viewer's own diagnostic of a failed download is expected; nothing else may warn.
        QStringList unexpected = warnings.warnings();
        // Only the prefix is matched, so the reason after it may vary. The filter runs for all
        // rows; a failure in the row with a good PDF is caught by the showViewer() check instead.
        unexpected.removeIf([](const QString& line) { return line.startsWith(u"PdfPagesView: preview failed: "_s); });
        QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join(u'\n')));
    }

    void noAddressShowsTheSheetWithoutDownloading()
    {
        DocumentPdfPreviewState state;
        state.setContext(&m_page->context);
        // Blanks alone count as no address. The context is set, so the missing download is due to
        // the address and not to a state without a context.
        state.setUrl(u"  "_s);
        QVERIFY(!state.hasPdf());
        QVERIFY(state.showSheet() && !state.showViewer());
        QCOMPARE(state.downloadCount(), 0);
    }

    void aFailedPreviewShowsTheSheetUntilRetried()
    {
        DocumentPdfPreviewState state;
        state.setContext(&m_page->context);
        state.setUrl(pdfPath(1));
        // Set before the view starts, so its first load already meets the failure.
        m_backend.setFault(u"GET"_s, pdfPath(1), Fault::json(500, QJsonObject { { u"message"_s, u"Erreur"_s } }));
        // Has to be announced before the view runs; Qt Test also fails the test if the message
        // does not come. The text is the client's own, not the "Erreur" sent by the backend.
        QTest::ignoreMessage(QtWarningMsg, "PdfPagesView: preview failed: Téléchargement impossible.");
        auto view = viewerOf(state);
        QTRY_VERIFY(state.zoomState()->isFailed());
        // hasPdf() tells only that there is an address, so it stays true while the failure brings
        // up the sheet.
        QVERIFY(state.showSheet() && !state.showViewer() && state.hasPdf());

        // Another address does not reset the failure; a retry does, and downloads again.
        state.setUrl(pdfPath(2));
        QVERIFY(state.showSheet());
        const int key = state.viewerKey();
        state.retry();
        QVERIFY(state.viewerKey() != key);
        QVERIFY(state.showViewer() && state.showLoader());
        // The assignment destroys the failed view only after the new one has been built and
        // started, so both exist on the same zoom state for a moment.
        view = viewerOf(state);
        QTRY_VERIFY(state.zoomState()->loaded());
        QVERIFY(!state.zoomState()->isFailed());
        QVERIFY(state.zoomState()->pageCount() >= 2);
        // A single request in all: changing the address while the failure stood did not add a
        // download of its own.
        QCOMPARE(m_backend.requestsTo(u"GET"_s, pdfPath(2)).size(), 1);
    }

    void relativeAddressesAreOnTheApiOrigin_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("expected");
        QTest::newRow("path") << u"/storage/documents/7/view.pdf"_s << u"https://api.example.be/storage/documents/7/view.pdf"_s;
        QTest::newRow("absolute") << u"https://files.example.be/a.pdf"_s << u"https://files.example.be/a.pdf"_s;
        // A text that does not start as a path is returned unchanged, not emptied or put behind
        // the origin.
        QTest::newRow("not a path stays as it is") << u"javascript:alert(1)"_s << u"javascript:alert(1)"_s;
    }
    void relativeAddressesAreOnTheApiOrigin()
    {
        QFETCH(QString, address);
        QFETCH(QString, expected);
        // Only the origin of the API address is used: its /api/mobile part does not appear in the
        // expected result.
        QCOMPARE(PdfPreview::absoluteFileUrl(address, u"https://api.example.be/api/mobile"_s), expected);
    }

    void drawerTakesTheSourceFileAndNumber_data()
    {
        QTest::addColumn<QJsonObject>("document");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("title");
        // Both files are given, so the row proves the order: preferred_file_url wins over
        // files.view_url.
        QTest::newRow("preferred file") << QJsonObject { { u"id"_s, 1 }, { u"document_number"_s, u"F-2025-001"_s },
            { u"preferred_file_url"_s, u"/storage/a.pdf"_s }, { u"files"_s, QJsonObject { { u"view_url"_s, u"/storage/b.pdf"_s } } } }
                                        << u"/storage/a.pdf"_s << u"F-2025-001"_s;
        // An empty number and a null preferred address count as absent, which leads to the fixed
        // title and to files.view_url.
        QTest::newRow("view file, no number") << QJsonObject { { u"id"_s, 1 }, { u"document_number"_s, u""_s }, { u"preferred_file_url"_s, QJsonValue() },
            { u"files"_s, QJsonObject { { u"view_url"_s, u"/storage/b.pdf"_s } } } }
                                              << u"/storage/b.pdf"_s << u"Fichier source"_s;
        // Source and title are settled separately: a document without a file still shows its
        // number.
        QTest::newRow("no file") << QJsonObject { { u"id"_s, 1 }, { u"document_number"_s, u"A-1"_s } } << QString() << u"A-1"_s;
    }
    void drawerTakesTheSourceFileAndNumber()
    {
        QFETCH(QJsonObject, document);
        QFETCH(QString, source);
        QFETCH(QString, title);
        // The fault serves as a canned success here, so each row decides the whole document the
        // drawer reads.
        m_backend.setFault(u"GET"_s, u"/api/mobile/documents/1"_s, Fault::json(200, QJsonObject { { u"success"_s, true }, { u"document"_s, document } }));
        DocumentReviewDrawerState drawer;
        // The id goes in before the context, because setting the context is what starts the load.
        drawer.setDocumentId(1);
        drawer.setContext(&m_page->context); // the first load
        // True already before the event loop has run, so the drawer has no moment in which it
        // looks loaded but empty.
        QVERIFY(drawer.loading());
        QCOMPARE(drawer.zoomState()->fitMode(), PdfFitMode::Page);
        QTRY_VERIFY(!drawer.loading());
        QCOMPARE(drawer.sourceUrl(), source);
        QCOMPARE(drawer.paneTitle(), title);
        // Loading alone does not count as a change to the document.
        QVERIFY(!drawer.changedFlag());
    }

    void drawerFailureStopsLoadingWithoutASource()
    {
        m_backend.setFault(u"GET"_s, u"/api/mobile/documents/1"_s, Fault::json(404, QJsonObject { { u"message"_s, u"Document introuvable."_s } }));
        DocumentReviewDrawerState drawer;
        drawer.setDocumentId(1);
        drawer.setContext(&m_page->context); // the first load
        // Waits for the end of loading, which a 404 must bring about as a good answer does;
        // otherwise the drawer would stay busy for good.
        QTRY_VERIFY(!drawer.loading());
        QCOMPARE(drawer.sourceUrl(), QString());
        QCOMPARE(drawer.paneTitle(), u"Fichier source"_s);
    }

    void drawerClosedBeforeTheAnswerDropsIt()
    {
        m_backend.setFault(u"GET"_s, u"/api/mobile/documents/1"_s, Fault::delay(100));
        auto drawer = std::make_unique<DocumentReviewDrawerState>();
        drawer->setDocumentId(1);
        drawer->setContext(&m_page->context); // the first load
        // Destroys the drawer before the event loop has delivered any answer, with its load still
        // open.
        drawer.reset();
        // The request reaches the stand-in (late on a loaded machine), and its answer, 100 ms on, finds no drawer.
        QTRY_COMPARE(m_backend.requestsTo(u"GET"_s, u"/api/mobile/documents/1"_s).size(), 1);
        // Twice the 100 ms delay, with the event loop running, so the answer arrives while the
        // test still runs. There is no value to compare: the test passes if the answer touches
        // nothing that was destroyed.
        QTest::qWait(200);
    }
};

ORVANTIS_TEST_MAIN(TestPdfPreviewState)
#include "tst_pdf_preview.moc"
