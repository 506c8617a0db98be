#include "app/app_services.h"
#include "await.h"
#include "core/app_session.h"
#include "data/repositories/repositories.h"
#include "features/documents/editor/document_form_controller.h"
#include "features/documents/list/documents_list_state.h"
#include "features/tags/entity_tags_card.h"
#include "features/tags/tag_selection.h"
#include "page_fixture.h"
#include "qml_scene.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "test_page_context.h"
#include "test_services.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace TagDocumentsTest {

/** A document form controller on the stand-in whose tags API is known to exist. */
struct EditorFixture : PageFixture<DocumentFormController> {
    EditorFixture(StandInBackend& backend, const QString& prefsPath, std::optional<qint64> documentId)
        : PageFixture(backend, prefsPath)
    {
        // Runs before the first load, so the tags API is already known when the controller loads
        // or saves its selection.
        await(repositories.tags.all());
        state->setTypeSlug(u"invoices"_s);
        // No id means a new document. Type and id must both be set before open() does the first
        // load.
        state->setDocumentId(documentId);
        QVERIFY(open()); // the first load
    }
};

// Leaves the colour at its default, as the tests here compare ids only.
Tag tag(qint64 id, const QString& name)
{
    Tag t;
    t.id = id;
    t.name = name;
    return t;
}

// Keeps the sent order. A body without tag_ids gives an empty list.
QList<qint64> sentIds(const RecordedRequest& request)
{
    QList<qint64> ids;
    for (const QJsonValue& v : request.json().value(u"tag_ids"_s).toArray())
        ids.append(v.toInteger());
    return ids;
}

} // namespace TagDocumentsTest

/** The tags in the documents pages: the editor's selection saved after the document, the document page's tags card and the list's tags filter. */
class TestTagComponentsDocuments : public QObject {
    Q_OBJECT

private:
    StandInBackend m_backend;
    QTemporaryDir m_dir;
    int m_prefs = 0;
    // Declared last, so it is destroyed before the directory and the backend it was set up with.
    std::unique_ptr<AppServices> m_services;

    // Counts up on every call, giving tags1.ini, then tags2.ini, so no fixture reads preferences
    // written by an earlier one.
    QString prefsPath() { return m_dir.filePath(u"tags%1.ini"_s.arg(++m_prefs)); }
    [[nodiscard]] QList<RecordedRequest> attaches() const { return m_backend.requestsTo(u"POST"_s, u"/api/mobile/tags/attach"_s); }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_backend.start() > 0);
        m_services = std::make_unique<AppServices>(testServicesOptions(m_backend.apiBaseUrl(), m_dir.filePath(u"prefs.ini"_s), m_backend.issueToken()));
        m_services->start();
        // The QML pages need a signed-in session, so no test starts before the token has been
        // accepted.
        QTRY_COMPARE_WITH_TIMEOUT(m_services->session().state(), SessionState::signedIn, 10000);
    }
    void init() { m_backend.clearRequests(); }
    void cleanup() { m_backend.clearFaults(); }
    // Ends the services while the backend is still running and the preferences directory still
    // exists.
    void cleanupTestCase() { m_services.reset(); }

    // ---- the editor ----

    void editorLoadsTagsAndSavesThemAfterTheDocument()
    {
        // Invoice 8 carries "Prioritaire" (1) and "Récurrent" (2).
        TagDocumentsTest::EditorFixture f(m_backend, prefsPath(), 8);
        TagSelection* tags = f.state->tagSelection();
        // The tags can arrive after open() has finished, so their set is waited for. It must
        // arrive as a baseline, leaving both the selection and the form clean.
        QTRY_COMPARE(tags->idSet(), (QSet<qint64> { 1, 2 }));
        QVERIFY(!tags->dirty());
        QVERIFY(!f.state->dirty());

        tags->toggle(TagDocumentsTest::tag(1, u"Prioritaire"_s));
        QCOMPARE(await(f.state->save()), std::optional<qint64>(8));
        // The document is sent even though only a tag changed, and its tags follow in a request of
        // their own.
        QCOMPARE(m_backend.requestsTo(u"PUT"_s, u"/api/mobile/documents/8"_s).size(), 1);
        QCOMPARE(attaches().size(), 1);
        QCOMPARE(attaches().first().json().value(u"taggable_type"_s).toString(), u"document"_s);
        QCOMPARE(attaches().first().json().value(u"taggable_id"_s).toInteger(), 8);
        // Taking tag 1 out of 1 and 2 leaves 2, and the remaining set is what is sent.
        QCOMPARE(TagDocumentsTest::sentIds(attaches().first()), QList<qint64> { 2 });
        QVERIFY(!tags->dirty());

        // Saved again without a tag change: no tags call.
        QCOMPARE(await(f.state->save()), std::optional<qint64>(8));
        // Still the one request from the first save: the selection became clean there, so the
        // second save skips it.
        QCOMPARE(attaches().size(), 1);
    }

    void editorTagsFailureDoesNotFailTheSave()
    {
        TagDocumentsTest::EditorFixture f(m_backend, prefsPath(), 10);
        TagSelection* tags = f.state->tagSelection();
        // Waits until the tags request has gone out, so the toggle below comes after the editor
        // began loading them.
        QTRY_VERIFY(m_backend.requestsTo(u"GET"_s, u"/api/mobile/tags/map"_s).size() >= 1);
        m_backend.setFault(u"POST"_s, u"/api/mobile/tags/attach"_s, Fault::json(500, QJsonObject { { u"message"_s, u"Erreur"_s } }));
        tags->toggle(TagDocumentsTest::tag(3, u"Horeca"_s));
        // The id is returned although the attach request got a 500, so the caller sees the
        // document as saved. The only trace checked is the selection staying dirty.
        QCOMPARE(await(f.state->save()), std::optional<qint64>(10));
        QCOMPARE(attaches().size(), 1);
        QVERIFY(tags->dirty()); // kept for the next save
    }

    void newDocumentTagsGoToTheCreatedId()
    {
        TagDocumentsTest::EditorFixture f(m_backend, prefsPath(), std::nullopt);
        QCOMPARE(f.state->tagSelection()->count(), 0);
        // The references are filled by the first load in the fixture, so a party can be picked
        // without waiting.
        const QList<PartyOption> parties = f.state->refs().parties;
        QVERIFY(!parties.isEmpty());
        f.state->setPartyId(parties.first().id);
        // A new document already has a line, which is filled in here instead of adding one.
        LineDraft* line = f.state->lines()->lines().first();
        line->setTitle(u"Conseil"_s);
        line->setQuantityText(u"1"_s);
        line->setUnitPriceText(u"100"_s);
        f.state->tagSelection()->toggle(TagDocumentsTest::tag(2, u"Récurrent"_s));
        const std::optional<qint64> id = await(f.state->save());
        QVERIFY2(id.has_value(), qPrintable(f.state->lastErrorMessage()));
        QCOMPARE(attaches().size(), 1);
        // This id exists only once the backend has answered the creation, so the attach request
        // cannot be sent before it.
        QCOMPARE(attaches().first().json().value(u"taggable_id"_s).toInteger(), *id);
        QCOMPARE(TagDocumentsTest::sentIds(attaches().first()), QList<qint64> { 2 });
    }

    // ---- the document page and the list ----

    void documentPageShowsItsTags()
    {
        QmlScene scene(1280, 1400);
        QVERIFY2(
            scene.load(
                "import QtQuick\nimport Orvantis.Documents\nItem {\n    DocumentPage { anchors.fill: parent; typeSlug: \"invoices\"; documentId: \"1\" }\n}\n"),
            qPrintable(scene.errors().join(u'\n')));
        EntityTagsCardState* card = nullptr;
        // The cast is repeated on each try, because the card's state appears only after the page
        // has built it. The null check comes first, so recordId() is not called on a missing card.
        // The page's text "1" must arrive there as the number 1.
        QTRY_VERIFY_WITH_TIMEOUT((card = qobject_cast<EntityTagsCardState*>(scene.find(u"entityTagsCardState"_s))) && card->recordId() == 1, 10000);
        QCOMPARE(card->taggableType(), TaggableType::document);
        // Invoice 1 carries "Prioritaire" (1).
        QTRY_COMPARE_WITH_TIMEOUT(card->selection()->idSet(), QSet<qint64> { 1 }, 5000);
        QTRY_VERIFY(findVisibleItem(scene.root(), u"documentCardTags"_s));
    }

    void listSearchRowFiltersByTags()
    {
        QmlScene scene(1280, 1000);
        QVERIFY2(scene.load("import QtQuick\nimport Orvantis.Documents\nItem {\n    DocumentsListPage { anchors.fill: parent; typeSlug: \"invoices\" }\n}\n"),
            qPrintable(scene.errors().join(u'\n')));
        auto* list = qobject_cast<DocumentsListPageState*>(scene.find(u"documentsListPageState"_s));
        QVERIFY(list);
        // The filter is changed only after the list's first load has ended.
        QTRY_VERIFY_WITH_TIMEOUT(!list->loading(), 10000);
        QObject* button = scene.find(u"documentsTagFilter"_s);
        QVERIFY(button);
        const QVariantList ids { 1, 2 };
        // Calls changed by name in place of clicking through the tags. The ids go in as one
        // QVariant holding a list, which must match the parameter's type.
        QVERIFY(QMetaObject::invokeMethod(button, "changed", Q_ARG(QVariant, ids)));
        QCOMPARE(list->tagIds(), (QSet<qint64> { 1, 2 }));
        // The label counts the chosen tags, two here. It is waited for, while the page state above
        // must have its ids at once.
        QTRY_COMPARE(scene.find(u"tagFilterButtonButton"_s)->property("label").toString(), u"Tags (2)"_s);
    }
};

ORVANTIS_TEST_MAIN(TestTagComponentsDocuments)
#include "tst_tag_components_documents.moc"
