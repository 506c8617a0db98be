#include "app/app_services.h"
#include "core/app_session.h"
#include "features/documents/page/document_page_state.h"
#include "qml_scene.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "test_services.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Both values are pasted unescaped into QML string literals, so a quote or a backslash in them
// would break the scene. The page fills the root item, which lets the window width choose between
// desktop and phone layout.
QByteArray pageScene(const QByteArray& type, const QByteArray& id)
{
    return "import QtQuick\nimport Orvantis.Documents\nItem {\n    DocumentPage {\n        anchors.fill: parent\n        typeSlug: \"" + type
        + "\"\n        documentId: \"" + id + "\"\n    }\n}\n";
}

bool shown(QQuickItem* root, const QString& name)
{
    return findVisibleItem(root, name) != nullptr;
}

// Walks depth first, a parent's text before its children's, and keeps duplicates. An invisible
// item cuts off its whole subtree. Whatever has a non-empty "text" property counts, not just Text
// elements. The root is dereferenced at once and must not be null.
QStringList visibleTexts(QQuickItem* root)
{
    QStringList out;
    const QList<QQuickItem*> children = root->childItems();
    if (root->isVisible()) {
        const QVariant text = root->property("text");
        if (text.isValid() && !text.toString().isEmpty())
            out.append(text.toString());
        for (QQuickItem* child : children)
            out.append(visibleTexts(child));
    }
    return out;
}

} // namespace

/** The document page in QML against the stand-in: the frame's three states, the cards of each type, the phone layout. */
class TestDocumentPageViews : public QObject {
    Q_OBJECT

private:
    // Members are destroyed in reverse order, so the services go before the backend and the folder
    // they were given.
    StandInBackend m_backend;
    QTemporaryDir m_dir;
    std::unique_ptr<AppServices> m_services;

    // A scene that fails to load is still returned after its errors are logged; the caller's own
    // waits and checks then fail. The default width gives the desktop layout, 390 the phone one.
    std::unique_ptr<QmlScene> open(const QByteArray& type, const QByteArray& id, int width = 1280)
    {
        auto s = std::make_unique<QmlScene>(width, 1400);
        if (!s->load(pageScene(type, id)))
            qWarning() << s->errors();
        return s;
    }
    static DocumentPageState* stateOf(QmlScene& s) { return qobject_cast<DocumentPageState*>(s.find(u"documentPageState"_s)); }
    // The end of loading is not enough: the neighbouring documents must be there too, because
    // phoneNavigation() reads the previous and next paths right after this wait. An error also
    // counts as settled, so a test that needs success checks hasError() itself.
    static bool settled(QmlScene& s)
    {
        DocumentPageState* state = stateOf(s);
        return state && !state->loading() && (state->hasError() || state->siblingCount() > 0);
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The backend starts first because the services are built with its base URL and a token it
        // issues.
        QVERIFY(m_backend.start() > 0);
        m_services = std::make_unique<AppServices>(testServicesOptions(m_backend.apiBaseUrl(), m_dir.filePath(u"prefs.ini"_s), m_backend.issueToken()));
        m_services->start();
        QTRY_COMPARE_WITH_TIMEOUT(m_services->session().state(), SessionState::signedIn, 10000);
    }
    void cleanup() { m_backend.clearFaults(); }
    void cleanupTestCase() { m_services.reset(); }

    // Which cards each type shows; purchases have no e-mail history nor Peppol, receipts no payment button.
    void cardsOfEachType_data()
    {
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<QByteArray>("id");
        // This column drives four checks: the e-mail history, the Peppol card, the heading of the
        // party card and, inverted, the review button.
        QTest::addColumn<bool>("sales");
        QTest::addColumn<bool>("payment");
        QTest::addColumn<bool>("activity");
        QTest::newRow("invoice") << QByteArray("invoices") << QByteArray("1") << true << true << true;
        QTest::newRow("invoice without e-mail") << QByteArray("invoices") << QByteArray("7") << true << true << false;
        QTest::newRow("quote by token") << QByteArray("estimates") << QByteArray("56845da45b9cd373ee7b5f03") << true << true << true;
        QTest::newRow("receipt") << QByteArray("receipts") << QByteArray("16") << true << false << true;
        QTest::newRow("purchase") << QByteArray("purchases") << QByteArray("18") << false << true << false;
    }
    void cardsOfEachType()
    {
        QFETCH(QByteArray, type);
        QFETCH(QByteArray, id);
        QFETCH(bool, sales);
        QFETCH(bool, payment);
        QFETCH(bool, activity);
        // Created before the scene, so that warnings raised while the QML loads are collected as
        // well.
        WarningCollector warnings;
        auto s = open(type, id);
        QTRY_VERIFY_WITH_TIMEOUT(settled(*s), 10000);
        QVERIFY2(!stateOf(*s)->hasError(), qPrintable(stateOf(*s)->error()));
        QVERIFY(shown(s->root(), u"documentPageContent"_s));
        QVERIFY(!shown(s->root(), u"documentPageSkeleton"_s));
        for (const QString& card : { u"documentPageNavBar"_s, u"documentCardPreview"_s, u"documentCardPayments"_s, u"documentCardAccounting"_s,
                 u"documentCardParty"_s, u"documentCardAmounts"_s, u"documentCardFiles"_s })
            QVERIFY2(shown(s->root(), card), qPrintable(card));
        QCOMPARE(shown(s->root(), u"documentCardEmailHistory"_s), sales);
        QCOMPARE(shown(s->root(), u"documentCardPeppol"_s), sales);
        QCOMPARE(shown(s->root(), u"documentPaymentButton"_s), payment);
        QCOMPARE(shown(s->root(), u"documentCardActivity"_s), activity);
        QCOMPARE(shown(s->root(), u"documentReviewButton"_s), !sales);
        const QStringList texts = visibleTexts(s->root());
        QVERIFY(texts.contains(u"Document n° "_s + stateOf(*s)->detail()->documentNumber));
        QVERIFY(texts.contains(sales ? u"Informations client"_s : u"Informations fournisseur"_s));
        // Leaves 300 ms for late bindings to run, so their warnings arrive before the list is
        // checked.
        QTest::qWait(300);
        QVERIFY2(warnings.warnings().isEmpty(), qPrintable(warnings.warnings().join(u'\n')));
    }

    void skeletonWhileLoading()
    {
        // Must be set before open(): the 800 ms delay holds the page in its loading state long
        // enough for the two checks that follow the load.
        Fault slow = Fault::delay(800);
        m_backend.setFault(u"GET"_s, u"/api/mobile/documents/2"_s, slow);
        auto s = open("invoices", "2");
        QVERIFY(shown(s->root(), u"documentPageSkeleton"_s));
        QVERIFY(!shown(s->root(), u"documentPageContent"_s));
        QTRY_VERIFY_WITH_TIMEOUT(shown(s->root(), u"documentPageContent"_s), 5000);
        QVERIFY(!shown(s->root(), u"documentPageSkeleton"_s));
    }

    void errorCard()
    {
        WarningCollector warnings;
        auto s = open("invoices", "unknown-token");
        QTRY_VERIFY_WITH_TIMEOUT(shown(s->root(), u"documentPageError"_s), 10000);
        QVERIFY(!shown(s->root(), u"documentPageContent"_s));
        // Reads the error card alone, so the texts must come from it and not from another part of
        // the page.
        const QStringList texts = visibleTexts(findVisibleItem(s->root(), u"documentPageError"_s));
        QVERIFY(texts.contains(u"Document indisponible"_s));
        QVERIFY(texts.contains(u"Document introuvable."_s));
        QVERIFY(texts.contains(u"Retour à la liste"_s));
        QVERIFY2(warnings.warnings().isEmpty(), qPrintable(warnings.warnings().join(u'\n')));
    }

    // On a phone the steps read "Précédent" and "Suivant" and the back control shows only its arrow.
    void phoneNavigation()
    {
        auto s = open("invoices", "3", 390);
        QTRY_VERIFY_WITH_TIMEOUT(settled(*s), 10000);
        DocumentPageState* state = stateOf(*s);
        // Document 3 must have a neighbour on both sides, or the two step labels would prove
        // nothing.
        QVERIFY(!state->previousPath().isEmpty() && !state->nextPath().isEmpty());
        QQuickItem* bar = findVisibleItem(s->root(), u"documentPageNavBar"_s);
        const QStringList texts = visibleTexts(bar);
        QVERIFY(texts.contains(u"Précédent"_s));
        QVERIFY(texts.contains(u"Suivant"_s));
        QVERIFY(!texts.contains(u"Retour à la liste"_s));
        QVERIFY(!texts.contains(state->previousNumber()));
    }
};

// The Q_OBJECT class is defined in a .cpp file, so moc's output for it has to be included after
// the class.
ORVANTIS_TEST_MAIN(TestDocumentPageViews)
#include "tst_document_page_views.moc"
