/*
 * Checks the functions that search, flatten and colour the forum's category tree, then the state
 * behind the forum's home page. The tree tests work on a small tree parsed from JSON and send no
 * request. The page tests put faults or fixed answers on a local backend, build a page fixture,
 * start it and wait with the QTRY macros until the state settles. Answers meant for the first load
 * must be in place before the fixture starts, because starting begins that load. A new backend is
 * made before each test and dropped after it, so faults and recorded requests stay within one
 * test.
 */
#include "await.h"
#include "community_test_support.h"
#include "core/app_session.h"
#include "data/repositories/repositories.h"
#include "features/community/community_forum_index_state.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <memory>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

const QString kCommunityForumCategories = u"/api/mobile/community/forum/categories"_s;

QString communityForumTopicsPath(qint64 category)
{
    return u"/api/mobile/community/forum/categories/%1/topics"_s.arg(category);
}

// Builds the body of a topics answer from pairs of id and creation date. An empty date is written
// as JSON null, so { 4, {} } becomes a topic with id 4, the title "Sujet 4" and no date.
QByteArray communityForumTopics(const QList<std::pair<qint64, QString>>& topics)
{
    QJsonArray list;
    for (const auto& [id, created] : topics)
        list.append(QJsonObject { { u"id"_s, id }, { u"title"_s, u"Sujet %1"_s.arg(id) },
            { u"created_at"_s, created.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(created) } });
    return QJsonDocument(QJsonObject { { u"topics"_s, list } }).toJson(QJsonDocument::Compact);
}

/** A tree of two roots, the first with two children and a grandchild; category 12's slug is "7". */
QList<ForumCategory> communityForumTree()
{
    QList<ForumCategory> out;
    // Category 12 has no colours of its own and 13 has both, which gives the look tests one child
    // that borrows and one that does not. The slug "7" on category 12 clashes on purpose with the
    // id of the second root.
    const QJsonArray roots = QJsonDocument::fromJson(R"([
        {"id":1,"slug":"general","bg_color":"#EEF2FF","icon_color":"#6366F1","children":[
            {"id":12,"slug":"7","children":[{"id":30,"slug":"deep"}]},
            {"id":13,"slug":"aide-technique","bg_color":"#FCE7F3","icon_color":"#DB2777"}]},
        {"id":7,"slug":"tva","children":[]}])")
                                 .array();
    for (const QJsonValue& root : roots)
        out.append(ForumCategory::fromJson(root.toObject()));
    return out;
}

} // namespace

/** The forum's tree functions and its home page: the category cards, the recent topics, the statistics. */
class TestCommunityForum : public QObject {
    Q_OBJECT

    std::unique_ptr<StandInBackend> m_backend;
    QTemporaryDir m_dir;
    // Counts the preference files handed out, so that two fixtures never share one.
    int m_prefs = 0;
    QObject m_toastHost;

    // Each call names a new file in the temporary directory: prefs1.ini, then prefs2.ini. Call it
    // once per fixture, since a second call gives another file.
    QString prefsPath() { return m_dir.filePath(u"prefs%1.ini"_s.arg(++m_prefs)); }
    StandInBackend& backend() { return *m_backend; }

private Q_SLOTS:
    // The toast list is a single shared instance, so the host is attached once for the whole class
    // and detached again before this object goes away.
    void initTestCase() { ZvToasts::instance()->attachHost(&m_toastHost); }
    void cleanupTestCase() { ZvToasts::instance()->detachHost(&m_toastHost); }
    void init()
    {
        m_backend = std::make_unique<StandInBackend>();
        // A result of zero or less fails the test here, before a page could load against a backend
        // that is not listening.
        QVERIFY(m_backend->start() > 0);
    }
    void cleanup() { m_backend.reset(); }

    // ---- the tree ----

    void findCategory_data()
    {
        // The key is text as it stands in a route. A key that reads as a number is matched against
        // ids, so "7" must give the root 7 and not category 12, whose slug is "7".
        QTest::addColumn<QString>("key");
        QTest::addColumn<qint64>("found"); // 0: none
        QTest::newRow("number by id, not by the slug \"7\"") << u"7"_s << qint64(7);
        QTest::newRow("slug of a child") << u"aide-technique"_s << qint64(13);
        QTest::newRow("grandchild is not searched") << u"deep"_s << qint64(0);
        QTest::newRow("grandchild id neither") << u"30"_s << qint64(0);
        QTest::newRow("nothing") << u"nope"_s << qint64(0);
    }
    void findCategory()
    {
        QFETCH(QString, key);
        QFETCH(qint64, found);
        const std::optional<ForumCategory> category = communityFindCategory(communityForumTree(), key);
        // No match is turned into 0 so that both outcomes fit one comparison; this works because
        // no category in the tree has the id 0.
        QCOMPARE(category ? category->id : 0, found);
    }

    void treeAndLooks()
    {
        const QList<ForumCategory> tree = communityForumTree();
        QList<qint64> flat;
        for (const ForumCategory& category : communityFlatten(tree))
            flat.append(category.id);
        // Each root is followed directly by its children, hence 12 and 13 before 7. The grandchild
        // 30 is left out, as in the search.
        QCOMPARE(flat, QList<qint64>({ 1, 12, 13, 7 }));
        const ForumCategory child = tree.first().children.first();
        QCOMPARE(communityParentOf(tree, child)->id, 1);
        // A root has no parent, so the result is an empty optional and must be tested before it is
        // read.
        QVERIFY(!communityParentOf(tree, tree.first()));
        // A child without background colour takes its parent's colours and keeps its own glyph.
        const CommunityCategoryLook borrowed = communityCategoryLook(child, tree.first(), true);
        // The expected values carry full opacity in the top byte: "#EEF2FF" becomes 0xFFEEF2FF.
        QCOMPARE(borrowed.background.rgba(), 0xFFEEF2FFu);
        QCOMPARE(borrowed.iconColor.rgba(), 0xFF6366F1u);
        QCOMPARE(borrowed.glyph, ZvGlyph::fa(ZvGlyph::FaRegular, 0xF07C));
        // Without a parent given: the defaults.
        const CommunityCategoryLook plain = communityCategoryLook(child, std::nullopt, false);
        // Only the background tells the defaults from borrowed colours here. The default icon
        // colour has the same value as the icon colour of the root "general".
        QCOMPARE(plain.background.rgba(), 0xFFF3F4F6u);
        QCOMPARE(plain.iconColor.rgba(), 0xFF6366F1u);
        // A child with its own colours keeps them.
        const CommunityCategoryLook own = communityCategoryLook(tree.first().children.at(1), tree.first(), true);
        QCOMPARE(own.background.rgba(), 0xFFFCE7F3u);
        QCOMPARE(own.glyph, ZvGlyph::fa(ZvGlyph::FaSolid, 0xF188));
        // In the dark theme the box is the icon colour at 18 % and the icon is lighter; in the light one as they are.
        const CommunityTone light = communityCategoryTone(false, borrowed.background, borrowed.iconColor);
        QCOMPARE(light.background.rgba(), 0xFFEEF2FFu);
        QCOMPARE(light.foreground.rgba(), 0xFF6366F1u);
        const CommunityTone dark = communityCategoryTone(true, borrowed.background, borrowed.iconColor);
        // rgb() leaves the opacity out, so the hue is compared here and the 18 % on its own in the
        // next check. That one rounds, because a colour stores its opacity in limited steps.
        QCOMPARE(dark.background.rgb(), QColor::fromRgb(0x6366F1).rgb());
        QCOMPARE(qRound(dark.background.alphaF() * 100), 18);
        QCOMPARE(dark.foreground, communityTowardsWhite(QColor::fromRgba(0xFF6366F1), 0.30));
    }

    void recentTopics()
    {
        // Makes a topic with just the fields the merge looks at; std::nullopt stands for a topic
        // without a date.
        const auto topic = [](qint64 id, std::optional<QDateTime> created, const QString& title = {}) {
            ForumTopic t;
            t.id = id;
            t.createdAt = created;
            t.title = title;
            return t;
        };
        // A fixed time in UTC keeps the order independent of the clock and time zone of the
        // machine.
        const QDateTime base(QDate(2026, 11, 1), QTime(8, 0), Qt::UTC);
        // Six different topics are spread over three lists. By days after the base, the dated ones
        // are 3 (5), 6 (4), 5 (3), 4 (2) and 1 (1), which is the expected order, newest first.
        const QList<QList<ForumTopic>> lists {
            { topic(1, base.addDays(1), u"old"_s), topic(2, std::nullopt) },
            { topic(1, base.addDays(1), u"new"_s), topic(3, base.addDays(5)), topic(4, base.addDays(2)) },
            { topic(5, base.addDays(3)), topic(6, base.addDays(4)) },
        };
        const QList<ForumTopic> recent = communityRecentTopics(lists);
        QList<qint64> ids;
        for (const ForumTopic& t : recent)
            ids.append(t.id);
        // Topic 1 once (the later copy), the undated one dropped out of the five.
        QCOMPARE(ids, QList<qint64>({ 3, 6, 5, 4, 1 }));
        QCOMPARE(recent.last().title, u"new"_s);
        // With room to spare an undated topic is kept, but it comes after a dated one even when it
        // was given first.
        QCOMPARE(communityRecentTopics({ { topic(9, std::nullopt), topic(8, base) } }).first().id, 8);
    }

    // ---- the page ----

    void loadsTreeThenRecent()
    {
        // Topic 1 is in the lists of categories 1 and 2, topic 4 has no date, and category 4
        // answers with an error. The merged list must therefore be 3, 1, 4: newest first, topic 1
        // once, the undated one last.
        backend().setFault(u"GET"_s, communityForumTopicsPath(1), Fault::raw(200, communityForumTopics({ { 1, u"2026-11-01T08:00:00Z"_s } })));
        backend().setFault(u"GET"_s, communityForumTopicsPath(2), Fault::raw(200, communityForumTopics({ { 1, u"2026-11-01T08:00:00Z"_s }, { 4, {} } })));
        backend().setFault(u"GET"_s, communityForumTopicsPath(4), Fault::json(500, QJsonObject { { u"message"_s, u"boom"_s } }));
        backend().setFault(u"GET"_s, communityForumTopicsPath(5), Fault::raw(200, communityForumTopics({ { 3, u"2026-11-18T20:00:00Z"_s } })));
        CommunityPageFixture<CommunityForumIndexState> f(backend(), prefsPath());
        f.start();
        // These two checks run before the event loop has handled an answer, so they see the page
        // as it is while the first load is pending.
        QCOMPARE(communityShows(*f.state), u"loading"_s);
        QCOMPARE(f.state->categoriesCount(), u"—"_s); // not read yet
        QTRY_VERIFY(!f.state->loadingRecent());
        QCOMPARE(communityListShows(*f.state, f.state->categories().isEmpty()), u"list"_s);
        QVERIFY(f.state->member());
        // Roots 1, 4 and 5 with the child 2 under 1; the grandchild is not asked.
        QCOMPARE(f.state->categories().size(), 3);
        QCOMPARE(f.state->categoryRows().first().toMap().value(u"children"_s).toList().size(), 1);
        // Category 3 is the grandchild, so no topics request may go out for it.
        QVERIFY(backend().requestsTo(u"GET"_s, communityForumTopicsPath(3)).isEmpty());
        QList<qint64> ids;
        for (const ForumTopic& topic : f.state->recent())
            ids.append(topic.id);
        QCOMPARE(ids, QList<qint64>({ 3, 1, 4 }));
        // The topic statistic adds up the counts of the roots alone, without adding those of the
        // children.
        qint64 sum = 0;
        for (const ForumCategory& category : f.state->categories())
            sum += category.topicsCount;
        QCOMPARE(f.state->topicsCount(), QString::number(sum));
        // One category that fails costs the page its topics but raises no toast and leaves the
        // list on view.
        QVERIFY(ZvToasts::instance()->toasts()->count() == 0);
    }

    void nonMemberHasNoNewTopic()
    {
        // The last argument picks the signed-in user, and user 3 is not a member of the community.
        CommunityPageFixture<CommunityForumIndexState> f(backend(), prefsPath(), 3);
        f.start();
        QTRY_VERIFY(!f.state->loadingRecent());
        QVERIFY(!f.state->member());
    }

    void emptyForum()
    {
        // A successful answer without categories is the "empty" view and not an error. The recent
        // topics must still finish loading, although there is no category to ask.
        backend().setFault(u"GET"_s, kCommunityForumCategories, Fault::raw(200, R"({"categories":[]})"));
        CommunityPageFixture<CommunityForumIndexState> f(backend(), prefsPath());
        f.start();
        QTRY_VERIFY(!f.state->loadingRecent());
        QCOMPARE(communityListShows(*f.state, f.state->categories().isEmpty()), u"empty"_s);
        QVERIFY(f.state->recent().isEmpty());
    }

    void categoriesFailThenRetry()
    {
        backend().setFault(u"GET"_s, kCommunityForumCategories, Fault::json(500, QJsonObject { { u"message"_s, u"Forum indisponible."_s } }));
        CommunityPageFixture<CommunityForumIndexState> f(backend(), prefsPath());
        f.start();
        QTRY_COMPARE(communityShows(*f.state), u"error"_s);
        // The message in the body of the error answer is what the page shows.
        QCOMPARE(f.state->error(), u"Forum indisponible."_s);
        QVERIFY(!f.state->loadingRecent());
        // The statistics of a tree not read are "—", not 0.
        QCOMPARE(f.state->categoriesCount(), u"—"_s);
        QCOMPARE(f.state->topicsCount(), u"—"_s);
        backend().clearFaults();
        // The same state object loads again, so this also checks that the earlier error is
        // cleared.
        f.state->load();
        QTRY_COMPARE(communityListShows(*f.state, f.state->categories().isEmpty()), u"list"_s);
        QCOMPARE(f.state->categoriesCount(), QString::number(f.state->categories().size()));
        // A reload that fails leaves them not read again.
        backend().setFault(u"GET"_s, kCommunityForumCategories, Fault::drop());
        f.state->load();
        // The list was already on view, yet a failed reload replaces it with the error and does
        // not keep the old figures.
        QTRY_COMPARE(communityShows(*f.state), u"error"_s);
        QCOMPARE(f.state->categoriesCount(), u"—"_s);
        QCOMPARE(f.state->topicsCount(), u"—"_s);
    }

    // The session must end whether the refusal meets the first request or one of the later topics
    // requests.
    void unauthorized_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("categories") << kCommunityForumCategories;
        QTest::newRow("one category's topics") << communityForumTopicsPath(4);
    }
    void unauthorized()
    {
        QFETCH(QString, path);
        backend().setFault(u"GET"_s, path, Fault::unauthorized());
        CommunityPageFixture<CommunityForumIndexState> f(backend(), prefsPath());
        f.start();
        QTRY_COMPARE(f.session.state(), SessionState::signedOut);
        // The page shows no error block of its own, since signing out takes over.
        QVERIFY(communityErrorBlock(*f.state).isEmpty());
    }
};

// The .moc include that follows is needed because the Q_OBJECT class is declared in a .cpp;
// without it the class's meta-object code would be missing when linking.
ORVANTIS_TEST_MAIN(TestCommunityForum)
#include "tst_community_forum.moc"
