#include "app/app_services.h"
#include "app/router/app_router.h"
#include "core/app_session.h"
#include "features/documents/editor/document_form_controller.h"
#include "features/documents/editor/document_form_page.h"
#include "qml_scene.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "test_motion.h"
#include "test_services.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace document_form_page_cases {

const QByteArray editorAppScene = "import QtQuick\nimport Orvantis.App\nOrvantisApp {}\n";

const ZvToastModel::Entry* newestToast()
{
    const auto& entries = ZvToasts::instance()->toasts()->entries();
    return entries.isEmpty() ? nullptr : &entries.last();
}

} // namespace document_form_page_cases

using namespace document_form_page_cases;

/** The document editor page in the application against the stand-in: routes, states, header, banners, save, draft. */
class TestDocumentFormPage : public QObject {
    Q_OBJECT

    StandInBackend m_backend;
    QTemporaryDir m_dir;
    std::unique_ptr<AppServices> m_services;
    std::unique_ptr<QmlScene> m_scene;

    [[nodiscard]] QString path() const { return QUrl(m_services->router().location()).path(); }
    [[nodiscard]] QQuickItem* page() const { return findVisibleItem(m_scene->root(), u"documentFormPage"_s); }
    [[nodiscard]] DocumentFormController* form() const
    {
        QQuickItem* item = page();
        return item ? item->findChild<DocumentFormController*>(u"documentFormController"_s) : nullptr;
    }
    [[nodiscard]] DocumentFormPageState* pageState() const
    {
        QQuickItem* item = page();
        return item ? item->findChild<DocumentFormPageState*>(u"documentFormPageState"_s) : nullptr;
    }
    [[nodiscard]] QQuickItem* shown(const QString& name) const { return findVisibleItem(m_scene->root(), name); }
    /** Opens the location and waits for the editor's form (or its error). */
    void open(const QString& location)
    {
        m_services->router().go(u"/dashboard"_s);
        QTRY_VERIFY_WITH_TIMEOUT(!page(), 5000);
        m_services->router().go(location);
        QTRY_VERIFY_WITH_TIMEOUT(form() && !form()->loading(), 10000);
        // The stand-in's user has terms to accept: the sheet that asks covers the page, whose keys it holds meanwhile.
        for (ZvOverlayRequest* request : ZvOverlays::instance()->openRequests())
            request->dismiss();
    }
    void resize(int width)
    {
        m_scene->window().resize(width, 900);
        m_scene->root()->setSize(QSizeF(width, 900));
    }

private Q_SLOTS:
    void initTestCase()
    {
        TestMotion::setSpeed(TestMotion::fast);
        QVERIFY(m_backend.start() > 0);
        m_services = std::make_unique<AppServices>(testServicesOptions(m_backend.apiBaseUrl(), m_dir.filePath(u"prefs.ini"_s), m_backend.issueToken()));
        m_services->start();
        QTRY_COMPARE_WITH_TIMEOUT(m_services->session().state(), SessionState::signedIn, 10000);
        m_scene = std::make_unique<QmlScene>(1280, 900);
        QVERIFY2(m_scene->load(editorAppScene), qPrintable(m_scene->errors().join(u'\n')));
    }
    void cleanup()
    {
        m_backend.clearFaults();
        resize(1280);
    }
    void cleanupTestCase()
    {
        m_scene.reset();
        m_services.reset();
    }

    // The create, copy and edit locations open the editor in its mode, with the header of that mode.
    void routesOpenTheEditor_data()
    {
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("subtitle");
        QTest::newRow("create") << u"/documents/invoices/create"_s << u"create"_s << u"Créer un nouveau document"_s;
        QTest::newRow("duplicate") << u"/documents/invoices/create?source=10"_s << u"duplicate"_s << u"Créer un nouveau document"_s;
        QTest::newRow("edit") << u"/documents/invoices/10/edit"_s << u"edit"_s << u"Modifier le document"_s;
        QTest::newRow("purchase") << u"/documents/purchases/create"_s << u"create"_s << u"Créer un nouveau document"_s;
    }
    void routesOpenTheEditor()
    {
        QFETCH(QString, location);
        QFETCH(QString, mode);
        QFETCH(QString, subtitle);
        open(location);
        QVERIFY2(!form()->hasError(), qPrintable(form()->error()));
        QCOMPARE(form()->mode(), mode);
        QCOMPARE(pageState()->subtitle(), subtitle);
        QVERIFY(shown(u"documentFormGeneralCard"_s));
        QVERIFY(shown(u"documentFormSummaryCard"_s));
        QVERIFY(shown(u"documentFormNotesCard"_s));
        if (mode == u"edit") {
            QCOMPARE(pageState()->title(), form()->number());
            QVERIFY(!shown(u"documentFormSaveAndSend"_s) == false);
            QCOMPARE(findVisibleItem(m_scene->root(), u"documentFormSaveOutline"_s)->property("label").toString(), u"Enregistrer les modifications"_s);
        } else {
            QCOMPARE(pageState()->title(), form()->type().createTitle());
        }
        // Purchases have no "Enregistrer et envoyer" and no sending switches.
        const bool purchase = location.contains(u"purchases"_s);
        QCOMPARE(shown(u"documentFormSaveAndSend"_s) == nullptr, purchase);
        QCOMPARE(shown(u"documentFormSendSwitches"_s) == nullptr, purchase);
    }

    // A failed load shows the error card; "Réessayer" loads again.
    void loadFailureAndRetry()
    {
        m_backend.setFault(u"GET"_s, u"/api/mobile/documents/10/edit"_s, Fault::json(500, QJsonObject { { u"message"_s, u"Serveur indisponible"_s } }));
        m_backend.setFault(u"GET"_s, u"/api/mobile/documents/10"_s, Fault::json(500, QJsonObject { { u"message"_s, u"Serveur indisponible"_s } }));
        open(u"/documents/invoices/10/edit"_s);
        QVERIFY(form()->hasError());
        QVERIFY(shown(u"documentFormError"_s));
        QVERIFY(!shown(u"documentFormGeneralCard"_s));
        m_backend.clearFaults();
        pageState()->reload();
        QTRY_VERIFY_WITH_TIMEOUT(!form()->loading() && !form()->hasError(), 10000);
        QVERIFY(shown(u"documentFormGeneralCard"_s));
        QVERIFY(!shown(u"documentFormError"_s));
    }

    // An edit location whose id is no number opens no new document: the error card says the document is not found.
    void unreadableIdNamesNoDocument()
    {
        m_services->router().go(u"/dashboard"_s);
        QTRY_VERIFY_WITH_TIMEOUT(!page(), 5000);
        m_backend.clearRequests();
        m_services->router().go(u"/documents/invoices/abc/edit"_s);
        QTRY_VERIFY_WITH_TIMEOUT(shown(u"documentFormError"_s), 5000);
        QVERIFY(!shown(u"documentFormGeneralCard"_s));
        QVERIFY(!shown(u"documentFormRetry"_s));
        QVERIFY(m_backend.requestsTo(u"GET"_s, u"/api/mobile/documents/create"_s).isEmpty());
        pageState()->requestSave(false, false);
        QVERIFY(m_backend.requestsTo(u"POST"_s, u"/api/mobile/documents"_s).isEmpty());
    }

    // A locked invoice: the banner with its two actions, the disabled header button, a summary without buttons.
    void lockedInvoice()
    {
        open(u"/documents/invoices/7/edit"_s);
        QVERIFY(form()->locked());
        QVERIFY(shown(u"documentFormLockedBanner"_s));
        QVERIFY(shown(u"documentFormDuplicate"_s));
        QVERIFY(shown(u"documentFormCreditNote"_s));
        QQuickItem* save = shown(u"documentFormSave"_s);
        QVERIFY(save);
        QVERIFY(!save->isEnabled());
        QCOMPARE(save->property("label").toString(), u"Modification verrouillée"_s);
        QCOMPARE(pageState()->badge(), u"locked"_s);
        QVERIFY(!shown(u"documentFormSummaryActions"_s));
        // "Dupliquer" opens a copy of the document.
        pageState()->duplicate();
        QTRY_COMPARE(path(), u"/documents/invoices/create"_s);
        QTRY_VERIFY_WITH_TIMEOUT(form() && !form()->loading(), 10000);
        QCOMPARE(form()->mode(), u"duplicate"_s);
    }

    // Saving an incomplete form lists what is missing in a warning toast and sends nothing.
    void saveWithIssues()
    {
        open(u"/documents/invoices/create"_s);
        form()->discardDraft();
        m_backend.clearRequests();
        pageState()->requestSave(false, false);
        const ZvToastModel::Entry* toast = newestToast();
        QVERIFY(toast);
        QCOMPARE(toast->title, u"Champs à compléter"_s);
        QCOMPARE(toast->type, int(ZvToasts::Warning));
        QVERIFY(toast->message.contains(u"Choisissez un client."_s));
        QVERIFY(m_backend.requestsTo(u"POST"_s, u"/api/mobile/documents"_s).isEmpty());
        // The party's error shows under its select.
        QTRY_COMPARE(shown(u"documentFormParty"_s)->property("errorText").toString(), u"Choisissez un client."_s);
    }

    // The backend's 422 shows its message as an error toast and the field's message under the field; the page stays.
    void saveRefusedWithFieldErrors()
    {
        open(u"/documents/invoices/10/edit"_s);
        form()->setPartyId(999999);
        pageState()->requestSave(false, false);
        QTRY_VERIFY_WITH_TIMEOUT(!form()->saving() && !form()->lastErrorMessage().isEmpty(), 10000);
        const ZvToastModel::Entry* toast = newestToast();
        QVERIFY(toast);
        QCOMPARE(toast->type, int(ZvToasts::Error));
        QCOMPARE(toast->message, form()->lastErrorMessage());
        QCOMPARE(path(), u"/documents/invoices/10/edit"_s);
        QTRY_COMPARE(shown(u"documentFormParty"_s)->property("errorText").toString(), u"Ce client n'existe pas."_s);
    }

    // A saved edit says so and leaves for the document's page; Ctrl+S while saving starts nothing more.
    void saveLeavesForTheDocument()
    {
        open(u"/documents/invoices/10/edit"_s);
        m_backend.setFault(u"PUT"_s, u"/api/mobile/documents/10"_s, Fault::delay(300));
        m_backend.clearRequests();
        form()->setObject(u"Pose de carrelage"_s);
        QCOMPARE(pageState()->badge(), u"draft"_s);
        pageState()->requestSave(false, false);
        QVERIFY(form()->saving());
        pageState()->requestSave(false, false);
        QTRY_COMPARE_WITH_TIMEOUT(path(), u"/documents/invoices/10"_s, 10000);
        QCOMPARE(m_backend.requestsTo(u"PUT"_s, u"/api/mobile/documents/10"_s).size(), 1);
        const ZvToastModel::Entry* toast = newestToast();
        QVERIFY(toast);
        QCOMPARE(toast->message, u"Enregistré"_s);
    }

    // Ctrl+S, wherever the focus is in the page, saves as the button does; the page has the focus once it opens.
    void ctrlSSaves()
    {
        open(u"/documents/invoices/10/edit"_s);
        m_backend.clearRequests();
        form()->setObject(u"Pose de parquet"_s);
        QVERIFY(m_scene->activate());
        QTest::keyClick(&m_scene->window(), Qt::Key_S, Qt::ControlModifier);
        QTRY_COMPARE_WITH_TIMEOUT(path(), u"/documents/invoices/10"_s, 10000);
        QCOMPARE(m_backend.requestsTo(u"PUT"_s, u"/api/mobile/documents/10"_s).size(), 1);
    }

    // A new document's changes come back after the editor closed, under the "Brouillon restauré" banner; "Repartir de
    // zéro" drops them.
    void draftRestoredAndDiscarded()
    {
        open(u"/documents/invoices/create"_s);
        form()->discardDraft();
        form()->setObject(u"Rénovation cuisine"_s);
        form()->flushDraft();
        open(u"/documents/invoices/create"_s);
        QVERIFY(form()->draftRestored());
        QCOMPARE(form()->object(), u"Rénovation cuisine"_s);
        QVERIFY(shown(u"documentFormDraftBanner"_s));
        pageState()->startOver();
        QTRY_VERIFY_WITH_TIMEOUT(!form()->loading() && !form()->draftRestored(), 10000);
        QVERIFY(form()->object().isEmpty());
        QVERIFY(!shown(u"documentFormDraftBanner"_s));
    }

    // A zero-VAT reason turns the regime block amber with its article and mention, and the summary shows the mention;
    // a reason with VAT hides them again.
    void zeroVatRegimeShowsItsMention()
    {
        open(u"/documents/invoices/10/edit"_s);
        form()->setAdvancedMode(true);
        std::optional<qint64> zero;
        std::optional<qint64> normal;
        for (const VatReason& reason : form()->refs().vatReasons)
            (reason.taxIncluded ? normal : zero) = reason.id;
        QVERIFY(zero && normal);
        form()->setVatReason(*zero);
        QTRY_VERIFY(shown(u"documentFormVatArticle"_s));
        QTRY_VERIFY(shown(u"documentFormVatMention"_s));
        QVERIFY(!form()->legalMention().isEmpty());
        QTRY_VERIFY(shown(u"documentFormLegalMention"_s));
        QCOMPARE(shown(u"documentFormVatBlock"_s)->property("zero").toBool(), true);
        form()->setVatReason(*normal);
        QTRY_VERIFY(!shown(u"documentFormVatArticle"_s));
        QTRY_VERIFY(!shown(u"documentFormVatMention"_s));
        QTRY_VERIFY(!shown(u"documentFormLegalMention"_s));
    }

    // In review mode the header has no "Retour", the badge reads "À revoir" and the summary offers validation and "Fermer".
    void reviewModeHeaderAndActions()
    {
        QmlScene scene(1280, 1400);
        QVERIFY2(scene.load("import QtQuick\nimport Orvantis.Documents\nItem {\n    DocumentFormPage {\n        anchors.fill: parent\n"
                            "        typeSlug: \"purchases\"\n        documentIdText: \"21\"\n        reviewMode: true\n    }\n}\n"),
            qPrintable(scene.errors().join(u'\n')));
        auto* controller = qobject_cast<DocumentFormController*>(scene.find(u"documentFormController"_s));
        QVERIFY(controller);
        QTRY_VERIFY_WITH_TIMEOUT(!controller->loading(), 10000);
        QVERIFY2(!controller->hasError(), qPrintable(controller->error()));
        auto* state = qobject_cast<DocumentFormPageState*>(scene.find(u"documentFormPageState"_s));
        QCOMPARE(state->badge(), controller->locked() ? u"locked"_s : u"review"_s);
        QCOMPARE(state->subtitle(), u"Corrigez le fournisseur, les montants et la TVA, puis validez."_s);
        QVERIFY(!findVisibleItem(scene.root(), u"documentFormBack"_s));
        if (controller->locked())
            QSKIP("the stand-in's purchase 21 is locked");
        QVERIFY(!findVisibleItem(scene.root(), u"documentFormSaveAndSend"_s)); // a purchase
        QVERIFY(findVisibleItem(scene.root(), u"documentFormValidateReview"_s));
        QCOMPARE(findVisibleItem(scene.root(), u"documentFormSaveOutline"_s)->property("label").toString(), u"Enregistrer les modifications"_s);
        QCOMPARE(findVisibleItem(scene.root(), u"documentFormCancel"_s)->property("label").toString(), u"Fermer"_s);
    }

    // From 1640 of usable width the summary sits beside the main column, below it otherwise.
    void columns_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("beside");
        // The window holds the sidebar too: 2240 leaves the page more than 1640 of usable width.
        QTest::newRow("2240") << 2240 << true;
        QTest::newRow("1600") << 1600 << false;
        QTest::newRow("390") << 390 << false;
    }
    void columns()
    {
        QFETCH(int, width);
        QFETCH(bool, beside);
        open(u"/documents/invoices/10/edit"_s);
        resize(width);
        QQuickItem* main = shown(u"documentFormMain"_s);
        QQuickItem* summary = shown(u"documentFormSummaryColumn"_s);
        QVERIFY(main && summary);
        QTRY_COMPARE(page()->property("twoColumns").toBool(), beside);
        if (beside) {
            QTRY_COMPARE(summary->width(), 340.0);
            QTRY_VERIFY2(summary->mapToScene({ 0, 0 }).x() >= main->mapToScene({ 0, 0 }).x() + main->width() + 24,
                qPrintable(u"%1 %2 %3"_s.arg(summary->mapToScene({ 0, 0 }).x()).arg(main->mapToScene({ 0, 0 }).x()).arg(main->width())));
        } else {
            QTRY_COMPARE(summary->width(), main->width());
            QTRY_VERIFY(summary->mapToScene({ 0, 0 }).y() >= main->mapToScene({ 0, 0 }).y() + main->height());
        }
    }
};

ORVANTIS_TEST_MAIN(TestDocumentFormPage)
#include "tst_document_form_page.moc"
#include "ui/components/overlays/zv_overlays.h"
