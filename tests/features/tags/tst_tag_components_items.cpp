/*
 * Tests the path of a tagged record from its JSON to the page it opens, and the modal that lists
 * the records of one tag. The services and a scene with an overlay host are created once; each
 * test plans the answer for tag 5, opens the modal, and checks its state object and the items
 * drawn. Between tests the faults are cleared, the modals closed and the tags listed again, in
 * that order, so that each one starts with a working tags API and no overlay. The last test signs
 * the session out.
 */
#include "app/app_services.h"
#include "app/router/app_router.h"
#include "await.h"
#include "core/app_session.h"
#include "data/repositories/repositories.h"
#include "features/tags/tagged_items.h"
#include "qml_scene.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "test_services.h"
#include "ui/components/overlays/zv_overlays.h"

#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace TagItemsTest {

// The modal is not part of this scene: it is opened through the overlay host, so the scene needs
// nothing else.
const QByteArray hostScene = "import QtQuick\nimport Orvantis.Ui\nItem {\n    ZvOverlayHost { anchors.fill: parent }\n}\n";

// The id and title are inserted after the extra fields and replace any with the same keys.
QJsonObject item(qint64 id, const QString& title, const QJsonObject& extra = {})
{
    QJsonObject out = extra;
    out.insert(u"id"_s, id);
    out.insert(u"title"_s, title);
    return out;
}

// The id 5 is also part of the request paths planned and counted below, so the two must change
// together.
Tag promo()
{
    Tag tag;
    tag.id = 5;
    tag.name = u"Promo"_s;
    tag.color = u"#FF9500"_s;
    return tag;
}

} // namespace TagItemsTest

/** The records carrying one tag: where each leads, and the modal's groups, empty, error and coming-soon states against the stand-in. */
class TestTagComponentsItems : public QObject {
    Q_OBJECT

private:
    StandInBackend m_backend;
    QTemporaryDir m_dir;
    std::unique_ptr<AppServices> m_services;
    // Declared after the services, so the scene is destroyed before them.
    std::unique_ptr<QmlScene> m_scene;

    TagsRepository& tags() const { return m_services->repositories().tags; }
    // Counts only this tag's item requests, so listing the tags does not disturb the number.
    [[nodiscard]] qsizetype itemRequests() const { return m_backend.requestsTo(u"GET"_s, u"/api/mobile/tags/5/items"_s).size(); }

    /** Opens the modal for the tag and answers its state once it has settled. */
    TaggedItemsState* openModal(const Tag& tag)
    {
        showTagItemsModal(&m_services->pageContext(), tag);
        TaggedItemsState* state = nullptr;
        // The waiting macros leave the enclosing function with a plain return when they fail,
        // which would not compile in a function returning a pointer. Inside the lambda a failure
        // is recorded and ends only the lambda, and the state is returned as far as it was found.
        [&] {
            QTRY_VERIFY_WITH_TIMEOUT((state = qobject_cast<TaggedItemsState*>(m_scene->find(u"taggedItemsState"_s))) != nullptr, 5000);
            QTRY_VERIFY_WITH_TIMEOUT(!state->loading(), 5000);
        }();
        return state;
    }
    void closeAll()
    {
        for (ZvOverlayRequest* request : ZvOverlays::instance()->openRequests())
            request->dismiss();
        // Dismissing does not remove the modal at once. Without this wait the next test could find
        // the old state object and read its results.
        QTRY_VERIFY_WITH_TIMEOUT(!m_scene->find(u"taggedItemsState"_s), 5000);
    }
    void answerItems(const QJsonObject& items)
    {
        // Planned as a fault, but with status 200, so it simply takes the place of the backend's
        // usual answer for this path.
        m_backend.setFault(u"GET"_s, u"/api/mobile/tags/5/items"_s, Fault::json(200, QJsonObject { { u"items"_s, items } }));
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_backend.start() > 0);
        m_services = std::make_unique<AppServices>(testServicesOptions(m_backend.apiBaseUrl(), m_dir.filePath(u"prefs.ini"_s), m_backend.issueToken()));
        m_services->start();
        QTRY_COMPARE_WITH_TIMEOUT(m_services->session().state(), SessionState::signedIn, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(m_services->router().location(), u"/dashboard"_s, 10000); // past the splash
        m_scene = std::make_unique<QmlScene>(1280, 900);
        QVERIFY2(m_scene->load(TagItemsTest::hostScene), qPrintable(m_scene->errors().join(u'\n')));
        // Gives overlays that open during the start 200 ms to appear, so the loop below can
        // dismiss them before the first test.
        QTest::qWait(200);
        for (ZvOverlayRequest* request : ZvOverlays::instance()->openRequests())
            request->dismiss();
    }
    void init()
    {
        // Lists the tags afresh, which also makes the API available again after a row that ended
        // with it missing. It runs before the requests are cleared, so it is not counted.
        await(tags().all(true));
        m_backend.clearRequests();
    }
    void cleanup()
    {
        // Must come before the next init(), whose listing would otherwise still meet a planned
        // error.
        m_backend.clearFaults();
        closeAll();
    }
    void cleanupTestCase()
    {
        // The scene goes first, as the modals in it are given the services' page context.
        m_scene.reset();
        m_services.reset();
    }

    void paths_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("path"); // empty: none
        // A document whose type is not given leads to the invoices.
        QTest::newRow("document without type") << QByteArray(R"j({"id":7,"type":"document"})j") << u"/documents/invoices/7"_s;
        QTest::newRow("document with its type") << QByteArray(R"j({"id":7,"type":"document","document_type":"estimates"})j") << u"/documents/estimates/7"_s;
        // A missing kind is read as a document and then takes the same default type.
        QTest::newRow("no kind: a document") << QByteArray(R"j({"id":9})j") << u"/documents/invoices/9"_s;
        QTest::newRow("product") << QByteArray(R"j({"id":501,"type":"product"})j") << u"/products/501/edit"_s;
        QTest::newRow("customer") << QByteArray(R"j({"id":101,"type":"customer"})j") << u"/customers/101"_s;
        QTest::newRow("supplier") << QByteArray(R"j({"id":202,"type":"supplier"})j") << u"/suppliers/202"_s;
        // A file leads to the page of its document, so the path holds 42 and not the file's own id
        // 3. Without a type it goes to the purchases, not to the invoices as a document does.
        QTest::newRow("file with its document") << QByteArray(R"j({"id":3,"type":"cloud_file","document_id":42})j") << u"/documents/purchases/42"_s;
        // A file names its document's type under document_type_slug, while a document uses
        // document_type.
        QTest::newRow("file with a typed document") << QByteArray(R"j({"id":3,"type":"cloud_file","document_id":42,"document_type_slug":"expenses"})j")
                                                    << u"/documents/expenses/42"_s;
        QTest::newRow("file without document") << QByteArray(R"j({"id":3,"type":"cloud_file"})j") << QString();
        // Only a JSON number counts as a document id. The text "42" is not converted, so the file
        // has no path.
        QTest::newRow("file, document id a text") << QByteArray(R"j({"id":3,"type":"cloud_file","document_id":"42"})j") << QString();
        QTest::newRow("file, document id null") << QByteArray(R"j({"id":3,"type":"cloud_file","document_id":null})j") << QString();
    }
    void paths()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, path);
        const TaggedItem item = TaggedItem::fromJson(QJsonDocument::fromJson(json).object());
        // A record without a path gives an empty optional, turned into an empty string here to
        // match the column.
        QCOMPARE(taggedItemPath(item).value_or(QString()), path);
        // The row handed to the view must carry the same path as the function gives, empty when
        // there is none.
        QCOMPARE(TaggedItems::rowOf(QVariant::fromValue(item)).value(u"path"_s).toString(), path);
    }

    void groupsInKindOrder()
    {
        const QJsonObject extra { { u"subtitle"_s, u"Facture"_s } };
        // The answer's keys are plural, such as "suppliers", while the groups checked below carry
        // the singular kind. The third document brings a tag of its own so that its row has a chip
        // to draw.
        answerItems(QJsonObject {
            { u"suppliers"_s, QJsonArray { TagItemsTest::item(202, u"Imprimerie Durand"_s) } },
            { u"documents"_s,
                QJsonArray { TagItemsTest::item(1, u"F-2026-001"_s, extra), TagItemsTest::item(2, u"F-2026-002"_s),
                    TagItemsTest::item(3, u"F-2026-003"_s,
                        QJsonObject {
                            { u"tags"_s, QJsonArray { QJsonObject { { u"id"_s, 5 }, { u"name"_s, u"Promo"_s }, { u"color"_s, u"#FF9500"_s } } } } }) } },
        });
        TaggedItemsState* state = openModal(TagItemsTest::promo());
        // Watches the model from here on and reports any broken model rule as a test failure.
        QAbstractItemModelTester tester(state->groups(), QAbstractItemModelTester::FailureReportingMode::QtTest); // the modal loads once
        QVERIFY(state->error().isEmpty());
        QVERIFY(!state->empty());
        const QVariantList groups = state->groups()->values();
        // Kinds that are absent from the answer get no group, so two keys give two groups.
        QCOMPARE(groups.size(), 2);
        QCOMPARE(groups.at(0).toMap().value(u"type"_s).toString(), u"document"_s);
        QCOMPARE(groups.at(0).toMap().value(u"count"_s).toInt(), 3);
        QCOMPARE(groups.at(1).toMap().value(u"type"_s).toString(), u"supplier"_s);
        QCOMPARE(groups.at(1).toMap().value(u"count"_s).toInt(), 1);
        // The modal asks for at most 50 records, whatever the number answered.
        QCOMPARE(m_backend.requestsTo(u"GET"_s, u"/api/mobile/tags/5/items"_s).first().queryValue(u"limit"), u"50"_s);

        // As drawn: documents first with a badge of 3, rows with or without subtitle and chips.
        QQuickItem* documents = findVisibleItem(m_scene->root(), u"taggedItemsGroup_document"_s);
        QQuickItem* suppliers = findVisibleItem(m_scene->root(), u"taggedItemsGroup_supplier"_s);
        QVERIFY(documents && suppliers);
        // The column places its groups when it is polished, which a loaded machine may not have done yet.
        QTRY_VERIFY(documents->mapToScene({}).y() < suppliers->mapToScene({}).y());
        QCOMPARE(findItem(documents, u"taggedItemsGroupCount"_s)->property("count").toInt(), 3);
        QCOMPARE(findItem(suppliers, u"taggedItemsGroupCount"_s)->property("count").toInt(), 1);
        // The rows follow the answer: the first has a subtitle, the second neither subtitle nor
        // tags, the third only tags.
        const QList<QQuickItem*> rows = findItems(documents, u"taggedItemRow"_s);
        QCOMPARE(rows.size(), 3);
        QVERIFY(findItem(rows.at(0), u"taggedItemSubtitle"_s)->isVisible());
        QVERIFY(!findItem(rows.at(1), u"taggedItemSubtitle"_s)->isVisible());
        QVERIFY(!findItem(rows.at(1), u"taggedItemChips"_s)->isVisible());
        // The record's one tag is the tag the modal was opened for, and it is still shown as a
        // chip.
        QVERIFY(findItem(rows.at(2), u"taggedItemChips"_s)->isVisible());
        QVERIFY(findItem(rows.at(0), u"taggedItemChevron"_s)->isVisible());
    }

    void rowOpensPageAndClosesModal()
    {
        // The customer has a page of its own. The file comes without a document id, so it has no
        // path.
        answerItems(QJsonObject { { u"customers"_s, QJsonArray { TagItemsTest::item(101, u"Brasserie du Parc"_s) } },
            { u"cloud_files"_s, QJsonArray { TagItemsTest::item(3, u"scan.pdf"_s) } } });
        openModal(TagItemsTest::promo());
        QQuickItem* file = findItem(findVisibleItem(m_scene->root(), u"taggedItemsGroup_cloud_file"_s), u"taggedItemRow"_s);
        // The chevron marks rows that lead somewhere, so it is hidden for this file.
        QVERIFY(!findItem(file, u"taggedItemChevron"_s)->isVisible());
        QQuickItem* customer = findItem(findVisibleItem(m_scene->root(), u"taggedItemsGroup_customer"_s), u"taggedItemRow"_s);
        QVERIFY(customer);
        // The column places its groups when it is polished, which a loaded machine may not have done yet: until then
        // the file's row lies where the customer's will be.
        const auto sceneRect = [](QQuickItem* item) { return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())); };
        QTRY_VERIFY(!sceneRect(file).intersects(sceneRect(customer)));
        const QString before = m_services->router().location();
        QTest::mouseClick(&m_scene->window(), Qt::LeftButton, {}, windowPoint(file));
        // Nothing is expected to happen, so there is no state to wait for. The pause gives a wrong
        // reaction time to show before the checks.
        QTest::qWait(100);
        // A file without its document leads nowhere: the modal stays.
        QVERIFY(m_scene->find(u"taggedItemsState"_s));
        QCOMPARE(m_services->router().location(), before);
        QTest::mouseClick(&m_scene->window(), Qt::LeftButton, {}, windowPoint(customer));
        // The customer's row does both things: the modal closes and the router moves to the
        // customer's path.
        QTRY_VERIFY_WITH_TIMEOUT(!m_scene->find(u"taggedItemsState"_s), 5000);
        QTRY_COMPARE(m_services->router().location(), u"/customers/101"_s);
    }

    void emptyErrorAndComingSoon_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("requests");
        QTest::newRow("nothing carries the tag") << u"empty"_s << u"taggedItemsEmpty"_s << u"Aucun élément"_s << 1;
        // The backend's own message becomes the title. A 404 for one tag's items is an ordinary
        // error and does not mean that the tags API is missing.
        QTest::newRow("server error") << u"error"_s << u"taggedItemsError"_s << u"Tag introuvable"_s << 1;
        // No title is fixed for a body that cannot be parsed, so the test asks only that some
        // error text is set.
        QTest::newRow("unreadable answer") << u"unreadable"_s << u"taggedItemsError"_s << QString() << 1;
        // No item request may be sent when the API is known to be missing, hence the 0.
        QTest::newRow("no tags API") << u"soon"_s << u"taggedItemsError"_s << u"Disponible prochainement"_s << 0;
    }
    void emptyErrorAndComingSoon()
    {
        QFETCH(QString, mode);
        QFETCH(QString, shown);
        QFETCH(QString, title);
        QFETCH(int, requests);
        if (mode == "empty"_L1)
            answerItems(QJsonObject {});
        else if (mode == "error"_L1)
            m_backend.setFault(u"GET"_s, u"/api/mobile/tags/5/items"_s, Fault::json(404, QJsonObject { { u"message"_s, u"Tag introuvable"_s } }));
        else if (mode == "unreadable"_L1)
            m_backend.setFault(u"GET"_s, u"/api/mobile/tags/5/items"_s, Fault::raw(200, "{not json"));
        else {
            // A 405 on the list itself is what marks the tags API as missing. The tags are asked
            // for again so that the repository meets this answer after the successful listing in
            // init().
            m_backend.setFault(u"GET"_s, u"/api/mobile/tags"_s, Fault::json(405, QJsonObject { { u"message"_s, u"Method not allowed"_s } }));
            await(tags().all(true));
            QVERIFY(!tags().apiAvailable());
        }
        TaggedItemsState* state = openModal(TagItemsTest::promo());
        QQuickItem* item = findVisibleItem(m_scene->root(), shown);
        QVERIFY(item);
        if (!title.isEmpty())
            QCOMPARE(item->property("title").toString(), title);
        else
            QVERIFY(!state->error().isEmpty());
        // The loading placeholder must be gone in every outcome, including the one that sends no
        // request.
        QVERIFY(!findVisibleItem(m_scene->root(), u"taggedItemsSkeleton"_s));
        QCOMPARE(itemRequests(), requests);
    }

    // Last: it ends the session.
    void unauthorizedExpiresSession()
    {
        // A refused token on this one request must end the whole session, not just show an error
        // in the modal.
        m_backend.setFault(u"GET"_s, u"/api/mobile/tags/5/items"_s, Fault::unauthorized());
        showTagItemsModal(&m_services->pageContext(), TagItemsTest::promo());
        // Qt Test runs the slots in the order they are declared, so no later test needs the
        // session that ends here.
        QTRY_COMPARE_WITH_TIMEOUT(m_services->session().state(), SessionState::signedOut, 5000);
    }
};

ORVANTIS_TEST_MAIN(TestTagComponentsItems)
#include "tst_tag_components_items.moc"
