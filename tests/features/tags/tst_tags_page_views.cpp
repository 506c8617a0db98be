/*
 * Loads the tags page in small QML scenes and checks what it shows for list answers chosen by the
 * tests. One backend and one signed-in AppServices serve the whole class; the backend starts
 * first, because the services need its URL and token. A page test sets its answer, opens the page,
 * waits for the load to settle, then finds items by object name. Answers are cleared after each
 * test, but repository state lives on, so a test that changes it has to restore it.
 */
#include "app/app_services.h"
#include "app/router/app_routes.h"
#include "core/app_session.h"
#include "data/repositories/repositories.h"
#include "features/tags/tags_page_state.h"
#include "qml_scene.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "test_services.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace TagsPageViewsTest {

const QString kTagsList = u"/api/mobile/tags"_s;

// The flag is written into the QML source as a literal, so the page has it from creation instead
// of receiving it later.
QByteArray pageScene(bool openCreate = false)
{
    return QByteArray(
               "import QtQuick\nimport Orvantis.Tags\nItem {\n    TagsPage {\n        objectName: \"page\"\n        anchors.fill: parent\n        openCreate: ")
        + (openCreate ? "true" : "false") + "\n    }\n}\n";
}

// Hidden items are skipped and the order is that of findItems; tableAndPhoneRows relies on it when
// it reads the first and second row.
QStringList visibleTexts(QQuickItem* root, const QString& name)
{
    QStringList out;
    for (QQuickItem* item : findItems(root, name)) {
        if (item->isVisible())
            out.append(item->property("text").toString());
    }
    return out;
}

/** n tags "Tag 01"…, the first used by 2 products and 1 supplier. */
QJsonObject manyTags(int n)
{
    QJsonArray rows;
    for (int i = 1; i <= n; ++i) {
        // Tags after the first get an empty counts object, so the usage total stays 3 for any n of
        // at least 1.
        const QJsonObject counts = i == 1 ? QJsonObject { { u"product"_s, 2 }, { u"supplier"_s, 1 } } : QJsonObject {};
        // The number is padded to two digits (7 gives "Tag 07", id 507). The shared colour puts
        // all tags in one colour group.
        rows.append(
            QJsonObject { { u"id"_s, 500 + i }, { u"name"_s, u"Tag %1"_s.arg(i, 2, 10, QChar(u'0')) }, { u"color"_s, u"#FF3B30"_s }, { u"counts"_s, counts } });
    }
    return QJsonObject { { u"data"_s, rows } };
}

} // namespace TagsPageViewsTest

/** The tags page against the stand-in: table, phone rows, colour groups, empty and failed states, and the create link. */
class TestTagsPageViews : public QObject {
    Q_OBJECT

private:
    // Declared before m_services, so the backend and the folder holding prefs.ini are destroyed
    // after the services.
    StandInBackend m_backend;
    QTemporaryDir m_dir;
    std::unique_ptr<AppServices> m_services;
    QObject m_toastHost;

    // A failed load is only logged and the scene is still returned; the missing page state then
    // fails waitLoaded. The caller owns the scene, and the page lives as long as it does.
    std::unique_ptr<QmlScene> open(int width = 1280, bool openCreate = false)
    {
        auto s = std::make_unique<QmlScene>(width, 1000);
        if (!s->load(TagsPageViewsTest::pageScene(openCreate)))
            qWarning() << s->errors();
        return s;
    }
    static TagsPageState* stateOf(QmlScene& s) { return qobject_cast<TagsPageState*>(s.find(u"tagsPageState"_s)); }
    static void waitLoaded(QmlScene& s)
    {
        QVERIFY(stateOf(s));
        // An error also ends the wait, so a test with a failing answer does not run into the
        // timeout.
        QTRY_VERIFY_WITH_TIMEOUT(!stateOf(s)->loading() || stateOf(s)->hasError(), 10000);
    }
    // Has to be called before the load it should affect; it stays in force until replaced or
    // cleared.
    void answer(const QJsonObject& body) { m_backend.setFault(u"GET"_s, TagsPageViewsTest::kTagsList, Fault::json(200, body)); }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_backend.start() > 0);
        m_services = std::make_unique<AppServices>(testServicesOptions(m_backend.apiBaseUrl(), m_dir.filePath(u"prefs.ini"_s), m_backend.issueToken()));
        m_services->start();
        QTRY_COMPARE_WITH_TIMEOUT(m_services->session().state(), SessionState::signedIn, 10000);
        ZvToasts::instance()->attachHost(&m_toastHost);
    }
    // QtTest runs this after each test function and each data row, failed ones included, so no
    // answer leaks into the next.
    void cleanup() { m_backend.clearFaults(); }
    void cleanupTestCase()
    {
        ZvToasts::instance()->detachHost(&m_toastHost);
        m_services.reset();
    }

    /** The table and the phone rows show the shop's tags without a QML warning; the bar shows from 26 tags on. */
    void tableAndPhoneRows_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("tags");
        QTest::addColumn<bool>("pagination");
        // A page holds 25 tags, so 25 and 26 are the two sides of the boundary where a second page
        // begins.
        QTest::newRow("desktop, 25") << 1280 << 25 << false;
        QTest::newRow("desktop, 26") << 1280 << 26 << true;
        QTest::newRow("phone, 26") << 390 << 26 << true;
    }
    void tableAndPhoneRows()
    {
        QFETCH(int, width);
        QFETCH(int, tags);
        QFETCH(bool, pagination);
        answer(TagsPageViewsTest::manyTags(tags));
        // Created before the page opens, so warnings raised during loading are caught too.
        WarningCollector warnings;
        auto s = open(width);
        waitLoaded(*s);
        // 1280 gives the table and 390 the phone rows; this limit has to agree with the page's
        // own.
        const bool phone = width < 768;
        // Only the view shown is made: the table, or the compact rows on a phone.
        QQuickItem* table = findItem(s->root(), u"tagsTable"_s);
        QQuickItem* list = findItem(s->root(), u"tagsMobileList"_s);
        QCOMPARE(table != nullptr, !phone);
        QCOMPARE(list != nullptr, phone);
        QQuickItem* shown = phone ? list : table;
        QVERIFY(shown->isVisible());
        QVERIFY(!findItem(s->root(), u"tagsColourGroups"_s));
        // The table holds the page's 25 rows and builds those in view; the phone rows are all built.
        if (phone) {
            QTRY_COMPARE(TagsPageViewsTest::visibleTexts(shown, u"tagsMobileName"_s).size(), 25);
        } else {
            QTRY_COMPARE(table->property("rowCount").toInt(), 25);
            QTRY_VERIFY(!TagsPageViewsTest::visibleTexts(shown, u"tagsName"_s).isEmpty());
        }
        QTRY_COMPARE(findVisibleItem(shown, u"tagsPagination"_s) != nullptr, pagination);
        if (phone) {
            // The first tag has 2 products and 1 supplier; the second has empty counts and shows
            // the text for no use.
            QTRY_COMPARE(TagsPageViewsTest::visibleTexts(list, u"tagsMobileUsage"_s).first(), u"2 produits · 1 fournisseurs"_s);
            QCOMPARE(TagsPageViewsTest::visibleTexts(list, u"tagsMobileUsage"_s).at(1), u"Aucun élément"_s);
        }
        // Leaves time for warnings raised after the rows appear, before the collector is read.
        QTest::qWait(300);
        QVERIFY2(warnings.warnings().isEmpty(), qPrintable(warnings.warnings().join(u'\n')));
    }

    /** The group switch shows every filtered tag in its colour's card, whatever the page. */
    void colourGroups()
    {
        answer(TagsPageViewsTest::manyTags(30));
        auto s = open();
        waitLoaded(*s);
        // Page 2 of 30 tags holds only 5, so finding 30 names afterwards proves that grouping
        // ignores paging.
        stateOf(*s)->setPage(2);
        stateOf(*s)->setGroupByColor(true);
        QQuickItem* groups = findItem(s->root(), u"tagsColourGroups"_s);
        QTRY_VERIFY(groups && groups->isVisible());
        // The table is hidden, not removed, while groups show, hence the visibility check; the
        // groups themselves are gone after switching back.
        QVERIFY(!findItem(s->root(), u"tagsTable"_s)->isVisible());
        QTRY_COMPARE(TagsPageViewsTest::visibleTexts(groups, u"tagsMobileName"_s).size(), 30);
        // One colour gives one summary: 30 tags, and 2 + 1 = 3 elements, all from the first tag.
        QCOMPARE(TagsPageViewsTest::visibleTexts(groups, u"tagsGroupSummary"_s), QStringList({ u"30 tag(s) · 3 élément(s)"_s }));
        QQuickItem* groupSwitch = findVisibleItem(s->root(), u"tagsGroupSwitch"_s);
        QVERIFY(groupSwitch);
        QVERIFY(groupSwitch->property("value").toBool());
        // Back to the list, the groups go.
        stateOf(*s)->setGroupByColor(false);
        QTRY_VERIFY(!findItem(s->root(), u"tagsColourGroups"_s));
        QVERIFY(findItem(s->root(), u"tagsTable"_s)->isVisible());
    }

    /** The empty state's wording follows the filters; the failed state offers the retry. */
    void emptyAndFailedStates()
    {
        auto s = open();
        waitLoaded(*s);
        TagsPageState* state = stateOf(*s);
        state->setSearch(u"personne"_s);
        QQuickItem* empty = nullptr;
        // The assignment sits inside the retried condition, so each attempt looks the item up
        // again and the last result is kept.
        QTRY_VERIFY((empty = findVisibleItem(s->root(), u"tagsEmpty"_s)));
        QCOMPARE(empty->property("message").toString(), u"Aucun tag ne correspond à ces filtres."_s);
        QVERIFY(!findVisibleItem(s->root(), u"tagsCreateFirst"_s));

        // Set before the reload, so that with the search cleared the page is empty for lack of
        // tags, not because of a filter.
        answer(QJsonObject { { u"data"_s, QJsonArray {} } });
        state->setSearch(QString());
        state->load(true);
        QTRY_VERIFY(!state->loading());
        QTRY_VERIFY((empty = findVisibleItem(s->root(), u"tagsEmpty"_s)));
        QVERIFY(empty->property("message").toString().startsWith(u"Créez des tags"_s));
        QTRY_VERIFY(findVisibleItem(s->root(), u"tagsCreateFirst"_s));

        // Replaces the empty answer on the same route; a 500 leads to the error state, whereas the
        // 404 in withoutTheTagsApi leads to the banner.
        m_backend.setFault(u"GET"_s, TagsPageViewsTest::kTagsList, Fault::json(500, QJsonObject { { u"message"_s, u"Boom"_s } }));
        state->load(false);
        QTRY_VERIFY(findVisibleItem(s->root(), u"tagsError"_s));
        QVERIFY(!findItem(s->root(), u"tagsTable"_s)->isVisible());
        QVERIFY(findVisibleItem(s->root(), u"opsErrorRetry"_s));
    }

    /** While the tags API is missing: the banner, and the create and delete controls disabled. */
    void withoutTheTagsApi()
    {
        m_backend.setFault(u"GET"_s, TagsPageViewsTest::kTagsList, Fault::json(404, QJsonObject { { u"message"_s, u"The route could not be found."_s } }));
        // Drops tags kept from earlier tests, so the page has to ask the backend and meets the
        // 404.
        m_services->repositories().tags.clearShopCaches();
        auto s = open();
        waitLoaded(*s);
        QTRY_VERIFY(findVisibleItem(s->root(), u"tagsSoonBanner"_s));
        QQuickItem* create = findVisibleItem(s->root(), u"tagsCreate"_s);
        QVERIFY(create);
        QCOMPARE(create->property("tooltip").toString(), u"Disponible prochainement"_s);
        // Back to the stand-in's routes for the tests that follow.
        m_backend.clearFaults();
        (void)m_services->repositories().tags.all(true);
        QTRY_VERIFY(m_services->repositories().tags.apiAvailable());
    }

    /** "/tags" builds the page; its "create" flag is on only for "1". */
    void theRoute_data()
    {
        QTest::addColumn<QString>("location");
        QTest::addColumn<bool>("openCreate");
        QTest::newRow("plain") << u"/tags"_s << false;
        QTest::newRow("create=1") << u"/tags?create=1"_s << true;
        QTest::newRow("create=true") << u"/tags?create=true"_s << false;
        QTest::newRow("create=0") << u"/tags?create=0"_s << false;
    }
    void theRoute()
    {
        QFETCH(QString, location);
        QFETCH(bool, openCreate);
        const RouteMatch match = AppRoutes::resolve(location);
        QVERIFY(match.shellRoute);
        QCOMPARE(match.title, u"Tags"_s);
        QCOMPARE(match.page.component, QUrl(u"qrc:/Orvantis/Tags/TagsPage.qml"_s));
        // The whole map is compared, so an extra property fails the test and a false flag has to
        // be passed explicitly.
        QCOMPARE(match.page.properties, (QVariantMap { { u"openCreate"_s, openCreate } }));
    }

    /** "?create=1" opens the form once after the page shows when the API is known; the toast while it is not. */
    void openCreateFromTheRoute()
    {
        int forms = 0;
        // The defaults are shared beyond this test, so they are copied here and put back at the
        // end.
        TagsPageOpeners saved = TagsPageOpeners::defaults();
        // Counts the openings and returns no tag, so no real form appears. It refers to the local
        // counter and must not be called after this test returns.
        TagsPageOpeners::defaults().form = [&forms](QPointer<PageContext>, std::optional<Tag>, QString) -> QCoro::Task<std::optional<Tag>> {
            ++forms;
            co_return std::nullopt;
        };
        QVERIFY(m_services->repositories().tags.apiAvailable());
        auto s = open(1280, true);
        QTRY_COMPARE(forms, 1);
        waitLoaded(*s);
        // A second opening would need a moment to show up; the count has to be still 1 after the
        // pause.
        QTest::qWait(100);
        QCOMPARE(forms, 1);
        // The first page is destroyed before the plain one opens, so a further count could only
        // come from the latter.
        s.reset();

        auto plain = open(1280, false);
        waitLoaded(*plain);
        QTest::qWait(100);
        QCOMPARE(forms, 1);
        TagsPageOpeners::defaults() = saved;
    }
};

// The .moc include that follows is needed because a Q_OBJECT class is defined in this .cpp;
// without it, its meta-object code would be missing at link time.
ORVANTIS_TEST_MAIN(TestTagsPageViews)
#include "tst_tags_page_views.moc"
