// Community pages in QML against the stand-in: the look of what the page states alone do not show.

#include "app/app_services.h"
#include "app/pages/page_context.h"
#include "qml_scene.h"
#include "signed_in_services.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "test_services.h"
#include "ui/components/overlays/zv_overlays.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace community_views {

QByteArray pageScene(const QByteArray& page, const QByteArray& properties, int width)
{
    return "import QtQuick\nimport Orvantis.Ui\nimport Orvantis.Community\nItem {\n    width: " + QByteArray::number(width) + "; height: 1000\n    " + page
        + " { anchors.fill: parent; " + properties + " }\n    ZvOverlayHost { anchors.fill: parent }\n}\n";
}

} // namespace community_views

class TestCommunityViews : public QObject {
    Q_OBJECT

    StandInBackend m_backend;
    QTemporaryDir m_dir;
    std::unique_ptr<AppServices> m_services;
    std::unique_ptr<QmlScene> m_scene;

    void open(const QByteArray& page, const QByteArray& properties, int width)
    {
        m_scene = std::make_unique<QmlScene>(width, 1000);
        QVERIFY2(m_scene->load(community_views::pageScene(page, properties, width)), qPrintable(m_scene->errors().join(u'\n')));
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_backend.start() > 0);
        m_services = std::make_unique<AppServices>(testServicesOptions(m_backend.apiBaseUrl(), m_dir.filePath(u"prefs.ini"_s)));
        QVERIFY(signInEverydayUser(*m_services));
    }
    void cleanup() { m_scene.reset(); }
    void cleanupTestCase() { m_services.reset(); }

    // A double-click on a vote sends one vote, also when the answer comes between its two presses.
    void voteDoubleClickedSendsOneVote()
    {
        open("CommunityFeatureShowPage", R"(routeId: "1")", 1280);
        QTRY_VERIFY_WITH_TIMEOUT(findVisibleItem(m_scene->root(), u"communityVoteAgainst"_s), 10000);
        const QString path = u"/api/mobile/community/features/1/vote"_s;
        m_backend.clearRequests();
        QQuickItem* against = findVisibleItem(m_scene->root(), u"communityVoteAgainst"_s);
        const auto votes = [&] { return m_backend.requestsTo(u"POST"_s, path).size(); };
        // The second press comes once the answer is shown and the button takes clicks again.
        QVERIFY(doubleClickAcross(m_scene->window(), against, [&] { return votes() == 1 && against->property("interactive").toBool(); }));
        QVERIFY(!QTest::qWaitFor([&] { return votes() > 1; }, 1000));
        // A click of its own is a vote of its own (here it takes the vote back); the user's vote for it is put back.
        QVERIFY(tapItem(m_scene->window(), against));
        QTRY_COMPARE(m_backend.requestsTo(u"POST"_s, path).size(), 2);
        QTRY_VERIFY(!against->property("sending").toBool());
        QQuickItem* voteFor = findVisibleItem(m_scene->root(), u"communityVoteFor"_s);
        QVERIFY(tapItem(m_scene->window(), voteFor));
        QTRY_VERIFY(voteFor->property("filled").toBool());
    }

    // The kit's plain icon button draws its background only under the pointer: the user's own vote must stand out at rest.
    void ownVoteIsFilled_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("desktop") << 1280;
        QTest::newRow("phone") << 390;
    }
    void ownVoteIsFilled()
    {
        QFETCH(int, width);
        open("CommunityFeatureShowPage", R"(routeId: "1")", width);
        QTRY_VERIFY_WITH_TIMEOUT(findVisibleItem(m_scene->root(), u"communityVoteFor"_s), 10000);
        QVERIFY(findVisibleItem(m_scene->root(), u"communityVoteFor"_s)->property("filled").toBool());
        QVERIFY(!findVisibleItem(m_scene->root(), u"communityVoteAgainst"_s)->property("filled").toBool());
    }

    // The shared components have no state of their own: each goes through the context its page hands it.
    void componentsGoThroughTheirPagesContext_data()
    {
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QByteArray>("properties");
        QTest::addColumn<QString>("component");
        QTest::addColumn<QString>("location");
        QTest::addColumn<bool>("exact");
        QTest::newRow("header back, page without a state")
            << QByteArray("CommunityDirectoryPage") << QByteArray() << u"communityBack"_s << u"/community"_s << true;
        QTest::newRow("header back") << QByteArray("CommunityFeaturesPage") << QByteArray() << u"communityBack"_s << u"/community"_s << true;
        QTest::newRow("back link") << QByteArray("CommunityFeatureShowPage") << QByteArray(R"(routeId: "1")") << u"communityBackLink"_s
                                   << u"/community/features"_s << true;
        QTest::newRow("error view") << QByteArray("CommunityFeatureShowPage") << QByteArray(R"(routeId: "99")") << u"communityErrorBack"_s << u"/community"_s
                                    << true;
        QTest::newRow("section's view all") << QByteArray("CommunityHubPage") << QByteArray() << u"communityViewAll"_s << u"/community/forum"_s << true;
        QTest::newRow("topic row") << QByteArray("CommunityForumCategoryPage") << QByteArray(R"(routeId: "2")") << u"communityTopicRow"_s
                                   << u"/community/forum/topic/"_s << false;
        QTest::newRow("badge card") << QByteArray("CommunityBadgesPage") << QByteArray() << u"communityBadgeCard"_s << u"/community/badges/"_s << false;
    }
    void componentsGoThroughTheirPagesContext()
    {
        QFETCH(QByteArray, page);
        QFETCH(QByteArray, properties);
        QFETCH(QString, component);
        QFETCH(QString, location);
        QFETCH(bool, exact);
        open(page, properties, 1280);
        QSignalSpy navigated(&m_services->pageContext(), &PageContext::navigated);
        QTRY_VERIFY_WITH_TIMEOUT(findVisibleItem(m_scene->root(), component), 10000);
        QVERIFY(tapItem(m_scene->window(), findVisibleItem(m_scene->root(), component)));
        QTRY_COMPARE(navigated.size(), 1);
        const QString went = navigated.first().first().toString();
        QVERIFY2(exact ? went == location : went.startsWith(location) && went.size() > location.size(), qPrintable(went));
    }

    // A long event place is cut inside the hub's narrow side column instead of running past the card.
    void hubEventPlaceStaysInItsRow()
    {
        open("CommunityHubPage", "", 1040);
        QTRY_VERIFY_WITH_TIMEOUT(!findItems(m_scene->root(), u"communityHubEventPlace"_s).isEmpty(), 10000);
        bool cut = false;
        for (QQuickItem* place : findItems(m_scene->root(), u"communityHubEventPlace"_s)) {
            QQuickItem* column = place->parentItem();
            QVERIFY(column);
            QVERIFY2(place->width() <= column->width() + 0.5, qPrintable(u"%1 > %2"_s.arg(place->width()).arg(column->width())));
            cut = cut || place->width() >= column->width() - 0.5;
        }
        QVERIFY2(cut, "the stand-in's long place should reach the column's width");
    }
};

ORVANTIS_TEST_MAIN(TestCommunityViews)
#include "tst_community_views.moc"
