// Community pages in QML against the stand-in: the look of what the page states alone do not show.

#include "app/app_services.h"
#include "app/pages/page_context.h"
#include "held_key_clock.h"
#include "qml_scene.h"
#include "signed_in_services.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "test_services.h"
#include "ui/components/buttons/zv_hover.h"
#include "ui/components/buttons/zv_press_gate.h"
#include "ui/components/overlays/zv_overlays.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>

#include <QQuickItem>
#include <QScopeGuard>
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
    RecordingUrlOpener* m_opener = nullptr;
    std::unique_ptr<QmlScene> m_scene;
    DemoData::Snapshot m_data; // the stand-in's data once signed in
    QElapsedTimer m_lastSpace;

    /** Space to the focused item, as a person presses: once the last press is older than the double-click interval. */
    void pressSpace()
    {
        (void)QTest::qWaitFor([this] { return !m_lastSpace.isValid() || m_lastSpace.elapsed() >= ZvPressGate::interval(); });
        QTest::keyClick(&m_scene->window(), Qt::Key_Space);
        m_lastSpace.start();
    }

    void open(const QByteArray& page, const QByteArray& properties, int width)
    {
        m_scene = std::make_unique<QmlScene>(width, 1000);
        QVERIFY2(m_scene->load(community_views::pageScene(page, properties, width)), qPrintable(m_scene->errors().join(u'\n')));
    }

    /** A click at the point whose press the platform times at `timestamp` (QTest's clock). */
    void clickAt(QPoint point, int timestamp)
    {
        QTest::lastMouseTimestamp = timestamp - 1; // a press adds one
        QTest::mouseClick(&m_scene->window(), Qt::LeftButton, Qt::NoModifier, point);
    }

    /** The everyday member's registration for event 1 and vote on request 1 as the demo data has them: none, and "for". */
    void resetCommunityWrites()
    {
        DemoData& data = m_backend.data();
        for (const QJsonValue& value : data.list(u"community_event_registrations"_s)) {
            const QJsonObject registration = value.toObject();
            if (registration.value(u"event_id"_s).toInteger() == 1 && registration.value(u"member_id"_s).toInteger() == 1)
                data.remove(u"community_event_registrations"_s, registration.value(u"id"_s).toInteger());
        }
        for (const QJsonValue& value : data.list(u"community_feature_votes"_s)) {
            const QJsonObject vote = value.toObject();
            if (vote.value(u"feature_id"_s).toInteger() == 1 && vote.value(u"member_id"_s).toInteger() == 1)
                data.update(u"community_feature_votes"_s, vote.value(u"id"_s).toInteger(), QJsonObject { { u"vote"_s, 1 } });
        }
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_backend.start() > 0);
        m_services = std::make_unique<AppServices>(testServicesOptions(m_backend.apiBaseUrl(), m_dir.filePath(u"prefs.ini"_s), std::nullopt, &m_opener));
        QVERIFY(signInEverydayUser(*m_services));
        m_data = m_backend.data().snapshot();
    }
    void cleanup()
    {
        m_scene.reset();
        m_backend.clearFaults();
        resetCommunityWrites();
        m_backend.data().restore(m_data);
    }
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

    // Presses 40 to 150 ms apart on a write's control: one write is sent and the page ends as one press leaves it. The
    // backend answers at once (each press then waits for the page to show the answer: "S'inscrire" has become
    // "Annuler l'inscription", the arrow is filled), or it takes a while, and the presses past the double-click
    // interval come while the write or the reload that shows it is still under way.
    void aBurstOfPressesWritesOnce_data()
    {
        QTest::addColumn<QString>("control"); // "register" or "vote"
        QTest::addColumn<int>("gap"); // ms between two presses, on the platform's clock
        QTest::addColumn<int>("presses");
        QTest::addColumn<int>("answerMs"); // 0: at once; else the write (vote) or the reload after it (register) waits that long
        const int past = ZvPressGate::interval() / 150 + 2; // presses 150 ms apart that reach past the interval
        QTest::newRow("register twice 80 ms apart") << u"register"_s << 80 << 2 << 0;
        QTest::newRow("register twice 40 ms apart") << u"register"_s << 40 << 2 << 0;
        QTest::newRow("register three times 150 ms apart") << u"register"_s << 150 << 3 << 0;
        QTest::newRow("register, its reload after 350 ms") << u"register"_s << 150 << past << 350;
        QTest::newRow("vote three times 40 ms apart") << u"vote"_s << 40 << 3 << 0;
        QTest::newRow("vote three times 80 ms apart") << u"vote"_s << 80 << 3 << 0;
        QTest::newRow("vote answered after 350 ms") << u"vote"_s << 150 << past << 350;
    }
    void aBurstOfPressesWritesOnce()
    {
        QFETCH(QString, control);
        QFETCH(int, gap);
        QFETCH(int, presses);
        QFETCH(int, answerMs);
        const bool registering = control == u"register"_s;
        const QString writePath = registering ? u"/api/mobile/community/events/1/register"_s : u"/api/mobile/community/features/1/vote"_s;
        const QString cancelPath = u"/api/mobile/community/events/1/cancel"_s;
        const QString readPath = u"/api/mobile/community/events/1"_s;
        const QString button = registering ? u"communityEventRegister"_s : u"communityVoteAgainst"_s;
        if (registering)
            open("CommunityEventShowPage", R"(routeId: "1")", 1280);
        else
            open("CommunityFeatureShowPage", R"(routeId: "1")", 1280);
        QTRY_VERIFY_WITH_TIMEOUT(findVisibleItem(m_scene->root(), button), 10000);
        QObject* state = m_scene->find(registering ? u"communityEventShowState"_s : u"communityFeatureShowState"_s);
        QVERIFY(state);
        const auto writes = [&] { return m_backend.requestsTo(u"POST"_s, writePath).size(); };
        const auto reads = [&] { return m_backend.requestsTo(u"GET"_s, readPath).size(); };
        // The page shows the answer: the registration's block or the vote's arrow.
        const auto shown = [&] {
            if (registering)
                return state->property("event").toMap().value(u"block"_s).toString() == u"cancel"_s;
            return state->property("myVote").toInt() == -1 && !state->property("voting").toBool();
        };
        m_backend.clearRequests();
        if (answerMs > 0)
            m_backend.setFault(registering ? u"GET"_s : u"POST"_s, registering ? readPath : writePath, Fault::delay(answerMs));
        QTest::lastMouseTimestamp += 10 * ZvPressGate::interval(); // no press of before is fresh
        const int first = int(QTest::lastMouseTimestamp) + 1;
        // Every press lands where the first one did: on the control that took its place once the answer is shown.
        const QPoint point = windowPoint(findVisibleItem(m_scene->root(), button));
        clickAt(point, first);
        QTRY_COMPARE(writes(), 1);
        if (answerMs == 0)
            QTRY_VERIFY(shown());
        else if (registering)
            QTRY_COMPARE(reads(), 1); // the write is answered, the reload that shows it is awaited
        for (int press = 1; press < presses; ++press) {
            clickAt(point, first + press * gap);
            if (answerMs == 0)
                QTRY_VERIFY(shown());
        }
        QTRY_VERIFY_WITH_TIMEOUT(shown(), 10000);
        QVERIFY(!QTest::qWaitFor([&] { return writes() > 1 || m_backend.requestsTo(u"POST"_s, cancelPath).size() > 0; }, 600));
        QVERIFY(shown());
    }

    // By the keyboard: Return on "S'inscrire" registers once; the key that follows presses what took its place,
    // "Annuler l'inscription", once the double-click interval has passed (never the hidden "S'inscrire" again), and
    // nothing within it. The keys are timed by the gate's clock, held by the test.
    void keysAfterRegisteringPressWhatIsShown_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("delay"); // ms after the first Return
        QTest::addColumn<int>("cancels");
        const int past = ZvPressGate::interval() + 60;
        QTest::newRow("Space past the interval") << int(Qt::Key_Space) << past << 1;
        QTest::newRow("Return past the interval") << int(Qt::Key_Return) << past << 1;
        QTest::newRow("Return 150 ms after") << int(Qt::Key_Return) << 150 << 0;
    }
    void keysAfterRegisteringPressWhatIsShown()
    {
        QFETCH(int, key);
        QFETCH(int, delay);
        QFETCH(int, cancels);
        const QString registerPath = u"/api/mobile/community/events/1/register"_s;
        const QString cancelPath = u"/api/mobile/community/events/1/cancel"_s;
        open("CommunityEventShowPage", R"(routeId: "1")", 1280);
        QTRY_VERIFY_WITH_TIMEOUT(findVisibleItem(m_scene->root(), u"communityEventRegister"_s), 10000);
        QObject* state = m_scene->find(u"communityEventShowState"_s);
        QVERIFY(state);
        QVERIFY(m_scene->activate());
        QQuickItem* region = findItem(findVisibleItem(m_scene->root(), u"communityEventRegister"_s), u"zvButtonHover"_s);
        QVERIFY(region);
        region->forceActiveFocus(Qt::TabFocusReason);
        QTRY_VERIFY(region->hasActiveFocus());
        m_backend.clearRequests();
        HeldKeyClock clock;
        const qint64 first = HeldKeyClock::fresh();
        clock.at(first);
        QTest::keyClick(&m_scene->window(), Qt::Key_Return);
        QTRY_COMPARE(m_backend.requestsTo(u"POST"_s, registerPath).size(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(state->property("event").toMap().value(u"block"_s).toString() == u"cancel"_s, 10000);
        QTRY_VERIFY(findItem(findVisibleItem(m_scene->root(), u"communityEventCancel"_s), u"zvButtonHover"_s)->hasActiveFocus());
        clock.at(first + delay);
        QTest::keyClick(&m_scene->window(), Qt::Key(key));
        if (cancels > 0)
            QTRY_COMPARE_WITH_TIMEOUT(m_backend.requestsTo(u"POST"_s, cancelPath).size(), cancels, 10000);
        QVERIFY(!QTest::qWaitFor([&] { return m_backend.requestsTo(u"POST"_s, cancelPath).size() > cancels; }, 300));
        QCOMPARE(m_backend.requestsTo(u"POST"_s, registerPath).size(), 1);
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

    // The shared components have no state of their own: each raises a signal, and its page goes there through its state.
    void componentsAskTheirPageToGo_data()
    {
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QByteArray>("properties");
        QTest::addColumn<QString>("component");
        QTest::addColumn<QString>("location");
        QTest::addColumn<bool>("exact");
        QTest::newRow("header back, directory") << QByteArray("CommunityDirectoryPage") << QByteArray() << u"communityBack"_s << u"/community"_s << true;
        QTest::newRow("header back") << QByteArray("CommunityFeaturesPage") << QByteArray() << u"communityBack"_s << u"/community"_s << true;
        QTest::newRow("back link") << QByteArray("CommunityFeatureShowPage") << QByteArray(R"(routeId: "1")") << u"communityBackLink"_s
                                   << u"/community/features"_s << true;
        QTest::newRow("error view") << QByteArray("CommunityFeatureShowPage") << QByteArray(R"(routeId: "99")") << u"communityErrorBack"_s << u"/community"_s
                                    << true;
        QTest::newRow("section's view all") << QByteArray("CommunityHubPage") << QByteArray() << u"communityViewAll"_s << u"/community/forum"_s << true;
        QTest::newRow("topic row") << QByteArray("CommunityForumCategoryPage") << QByteArray(R"(routeId: "2")") << u"communityTopicRow"_s
                                   << u"/community/forum/topic/"_s << false;
        QTest::newRow("badge card") << QByteArray("CommunityBadgesPage") << QByteArray() << u"communityBadgeCard"_s << u"/community/badges/"_s << false;
        QTest::newRow("feed card's comments") << QByteArray("CommunityFeedIndexPage") << QByteArray() << u"communityFeedComments"_s << u"/community/feed/"_s
                                              << false;
        QTest::newRow("topic's breadcrumb") << QByteArray("CommunityForumTopicPage") << QByteArray(R"(routeId: "1")") << u"communityBreadcrumbForum"_s
                                            << u"/community/forum"_s << true;
    }
    void componentsAskTheirPageToGo()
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

    // What opens outside the application (the web front end's page, a post's picture) and the notice of an action only
    // the web front end performs go through the page's state.
    void outsideThroughTheState_data()
    {
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QByteArray>("properties");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("opened"); // the web path opened, or empty
        QTest::addColumn<QString>("toast"); // the notice shown, or empty
        QTest::newRow("directory") << QByteArray("CommunityDirectoryPage") << QByteArray() << u"communityOpenWeb"_s << u"/community/directory"_s << QString();
        QTest::newRow("badge's members") << QByteArray("CommunityBadgeShowPage") << QByteArray(R"(slug: "entraide")") << u"communityBadgeWeb"_s
                                         << u"/community/badges/entraide"_s << QString();
        QTest::newRow("event proposal") << QByteArray("CommunityEventCreatePage") << QByteArray() << u"communityEventSubmit"_s << QString()
                                        << u"Soumettre : Disponible uniquement sur la version web"_s;
        QTest::newRow("poll proposal") << QByteArray("CommunityPollCreatePage") << QByteArray() << u"communityPollSubmit"_s << QString()
                                       << u"Soumettre : Disponible uniquement sur la version web"_s;
        QTest::newRow("a post's picture") << QByteArray("CommunityFeedPostPage") << QByteArray(R"(routeId: "3")") << u"communityMedia"_s
                                          << u"/storage/community/feed/lemaire-logo.png"_s << QString();
    }
    void outsideThroughTheState()
    {
        QFETCH(QByteArray, page);
        QFETCH(QByteArray, properties);
        QFETCH(QString, control);
        QFETCH(QString, opened);
        QFETCH(QString, toast);
        m_opener->opened.clear();
        const auto toasts = [] {
            QStringList out;
            for (const ZvToastModel::Entry& entry : ZvToasts::instance()->toasts()->entries())
                out.append(entry.message);
            return out;
        };
        open(page, properties, 1280);
        QTRY_VERIFY_WITH_TIMEOUT(findVisibleItem(m_scene->root(), control), 10000);
        QVERIFY(tapItem(m_scene->window(), findVisibleItem(m_scene->root(), control)));
        if (!opened.isEmpty()) {
            QTRY_COMPARE(m_opener->opened.size(), 1);
            QVERIFY2(m_opener->opened.first().path().endsWith(opened), qPrintable(m_opener->opened.first().toString()));
        } else {
            QTRY_VERIFY2(toasts().contains(toast), qPrintable(toasts().join(u" | "_s)));
            QVERIFY(m_opener->opened.isEmpty());
        }
    }

    // A composer sends what the user typed (the kit's text area reports each edit and keeps nothing: the composer
    // keeps it), and is empty again once the text is accepted.
    void composerSendsWhatIsTyped_data()
    {
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QByteArray>("properties");
        QTest::addColumn<QString>("path"); // the write the text goes with
        QTest::newRow("a post of the feed") << QByteArray("CommunityFeedIndexPage") << QByteArray() << u"/api/mobile/community/feed"_s;
        QTest::newRow("a post's comment") << QByteArray("CommunityFeedPostPage") << QByteArray(R"(routeId: "1")") << u"/api/mobile/community/feed/1/comments"_s;
        QTest::newRow("a topic's reply") << QByteArray("CommunityForumTopicPage") << QByteArray(R"(routeId: "1")")
                                         << u"/api/mobile/community/forum/topics/1/posts"_s;
        QTest::newRow("a request's comment") << QByteArray("CommunityFeatureShowPage") << QByteArray(R"(routeId: "1")")
                                             << u"/api/mobile/community/features/1/comments"_s;
    }
    void composerSendsWhatIsTyped()
    {
        QFETCH(QByteArray, page);
        QFETCH(QByteArray, properties);
        QFETCH(QString, path);
        open(page, properties, 1280);
        QTRY_VERIFY_WITH_TIMEOUT(findVisibleItem(m_scene->root(), u"communityComposerInput"_s), 10000);
        QQuickItem* editor = findVisibleItem(findVisibleItem(m_scene->root(), u"communityComposerInput"_s), u"textFieldEditor"_s);
        QVERIFY(editor);
        editor->forceActiveFocus(Qt::TabFocusReason);
        QTRY_VERIFY(editor->hasActiveFocus());
        for (const char c : QByteArrayView("Bonne idee"))
            QTest::keyClick(&m_scene->window(), c);
        m_backend.clearRequests();
        const QList<ZvHover*> send = findVisibleItem(m_scene->root(), u"communityComposerSend"_s)->findChildren<ZvHover*>();
        QCOMPARE(send.size(), 1);
        send.first()->forceActiveFocus(Qt::TabFocusReason);
        pressSpace();
        QTRY_COMPARE(m_backend.requestsTo(u"POST"_s, path).size(), 1);
        QCOMPARE(m_backend.requestsTo(u"POST"_s, path).first().json().value(u"content"_s).toString(), u"Bonne idee"_s);
        QTRY_COMPARE(editor->property("text").toString(), QString());
    }

    // The community's small pressable parts are Tab stops pressed by Space: a like, a reply's solution mark, a poll's
    // choice (which lets "Voter" send).
    void smallPartsTakeTheKeyboard_data()
    {
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QByteArray>("properties");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("path"); // the write the press sends (its path's start); empty: "Voter" can send
        QTest::newRow("a topic's like") << QByteArray("CommunityForumTopicPage") << QByteArray(R"(routeId: "1")") << u"communityTopicLike"_s
                                        << u"/api/mobile/community/like"_s;
        QTest::newRow("a reply's solution mark") << QByteArray("CommunityForumTopicPage") << QByteArray(R"(routeId: "2")") << u"communityMarkSolution"_s
                                                 << u"/api/mobile/community/forum/posts/"_s;
        QTest::newRow("a poll's choice") << QByteArray("CommunityPollShowPage") << QByteArray(R"(routeId: "1")") << u"communityPollChoice"_s << QString();
    }
    void smallPartsTakeTheKeyboard()
    {
        QFETCH(QByteArray, page);
        QFETCH(QByteArray, properties);
        QFETCH(QString, control);
        QFETCH(QString, path);
        open(page, properties, 1280);
        QTRY_VERIFY_WITH_TIMEOUT(findVisibleItem(m_scene->root(), control), 10000);
        const QList<ZvHover*> regions = findVisibleItem(m_scene->root(), control)->findChildren<ZvHover*>();
        QCOMPARE(regions.size(), 1);
        ZvHover* region = regions.first();
        QTRY_VERIFY(region->tappable());
        QVERIFY(region->activeFocusOnTab());
        m_backend.clearRequests();
        region->forceActiveFocus(Qt::TabFocusReason);
        QTRY_VERIFY(region->focusShown());
        pressSpace();
        if (path.isEmpty())
            QTRY_VERIFY(findVisibleItem(m_scene->root(), u"communityPollVote"_s)->isEnabled());
        else
            QTRY_COMPARE(std::count_if(m_backend.requests().cbegin(), m_backend.requests().cend(),
                             [&](const RecordedRequest& request) { return request.method == "POST"_L1 && request.path.startsWith(path); }),
                1);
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
