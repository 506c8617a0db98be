/*
 * Checks how community JSON becomes records and how the status and member records are written
 * back. Short inputs stand in the data tables or inline, larger ones come from one fixture file
 * that fixtureCase reads afresh on each call, so the cases share no state and need no order among
 * themselves. The hub block of that fixture serves several cases, so a value changed there for one
 * can break another. The last case sends the same blocks through feedHostile and compares no
 * values, since it passes as long as nothing throws.
 */
#include "data/models/community_content.h"
#include "data/models/community_member.h"
#include "data/models/json_helpers.h"

#include "json_fuzz.h"
#include "test_env.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

using namespace Qt::StringLiterals;

// The file's cases, apart from those of the files built in the same batch.
namespace tst_community_records_cases {

namespace {

// Returns one top-level block of the fixture. An unreadable file or a block that is not an object
// ends the whole run through qFatal, because an empty object would read as defaults and could let
// a test pass without its data.
QJsonObject fixtureCase(const QString& name)
{
    QFile file(testDataDir() + u"/community/community_cases.json"_s);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read the community fixture");
    // Malformed JSON gives a null document whose object is empty, so a syntax error in the fixture
    // is reported below as a missing case.
    const QJsonValue value = QJsonDocument::fromJson(file.readAll()).object().value(name);
    if (!value.isObject())
        qFatal("fixture has no case \"%s\"", qPrintable(name));
    return value.toObject();
}

// Unlike fixtureCase, an unknown name does not stop the run: toObject turns it into an empty
// object and the record is then read from nothing.
QJsonObject contentCase(const QString& name)
{
    return fixtureCase(u"content"_s).value(name).toObject();
}

}

/** Reading of the community's members, progression and content. */
class TstCommunityRecords : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // ---- members and progression ----

    void status_data()
    {
        QTest::addColumn<QJsonObject>("json");
        // These two columns are expected results. The first row sends is_member as false and still
        // expects true, because a member object outweighs the flag.
        QTest::addColumn<bool>("isMember");
        QTest::addColumn<bool>("hasMember");
        QTest::newRow("member object overrides false")
            << QJsonObject { { u"is_member"_s, false }, { u"member"_s, QJsonObject { { u"id"_s, 3 } } } } << true << true;
        QTest::newRow("flag as text, no member") << QJsonObject { { u"is_member"_s, u"1"_s } } << true << false;
        // A text under the key is no member record, and it does not count as a sign of membership
        // either.
        QTest::newRow("member as text") << QJsonObject { { u"member"_s, u"Tom"_s } } << false << false;
        QTest::newRow("nothing") << QJsonObject {} << false << false;
    }
    void status()
    {
        QFETCH(QJsonObject, json);
        QFETCH(bool, isMember);
        QFETCH(bool, hasMember);
        const CommunityStatus status = CommunityStatus::fromJson(json);
        QCOMPARE(status.isMember, isMember);
        QCOMPARE(status.member.has_value(), hasMember);
        // isNull() is false for an absent key, which reads as undefined, so the rows without a
        // member also prove that the writer puts an explicit null.
        QCOMPARE(status.toJson().value(u"member"_s).isNull(), !hasMember);
    }

    void memberLevelAndBadges_data()
    {
        const QJsonArray threeBadges { QJsonObject { { u"id"_s, 1 } }, QJsonObject { { u"id"_s, 2 } }, QJsonObject { { u"id"_s, 3 } } };
        QTest::addColumn<QJsonObject>("json");
        // QFETCH needs the exact type a column was declared with, which is why the rows wrap their
        // numbers in qint64.
        QTest::addColumn<qint64>("level");
        QTest::addColumn<qint64>("badgesCount");
        QTest::newRow("no level") << QJsonObject {} << qint64(1) << qint64(0);
        QTest::newRow("level as text") << QJsonObject { { u"level"_s, u"3"_s } } << qint64(3) << qint64(0);
        // Zero is a readable level and must not be taken for a missing one, which becomes 1 as in
        // the rows around it.
        QTest::newRow("level zero stays") << QJsonObject { { u"level"_s, 0 } } << qint64(0) << qint64(0);
        QTest::newRow("unreadable level") << QJsonObject { { u"level"_s, u"haut"_s } } << qint64(1) << qint64(0);
        QTest::newRow("badges counted") << QJsonObject { { u"badges"_s, threeBadges } } << qint64(1) << qint64(3);
        // Three badges are listed but 10 is expected: the length of the list is just the fallback
        // for an absent count.
        QTest::newRow("backend count wins") << QJsonObject { { u"badges"_s, threeBadges }, { u"badges_count"_s, 10 } } << qint64(1) << qint64(10);
    }
    void memberLevelAndBadges()
    {
        QFETCH(QJsonObject, json);
        QFETCH(qint64, level);
        QFETCH(qint64, badgesCount);
        const CommunityMember member = CommunityMember::fromJson(json);
        QCOMPARE(member.level, level);
        QCOMPARE(member.badgesCount, badgesCount);
    }

    void initial_data()
    {
        QTest::addColumn<QString>("displayName");
        QTest::addColumn<QString>("initial");
        // The space is skipped and the accent survives the change to upper case.
        QTest::newRow("leading space, accented") << u" émilie"_s << u"É"_s;
        QTest::newRow("plain") << u"tom"_s << u"T"_s;
        QTest::newRow("blank") << u"   "_s << u"?"_s;
        QTest::newRow("empty") << QString() << u"?"_s;
        // This letter takes two UTF-16 units in a QString, so cutting after one QChar would return
        // half a character.
        QTest::newRow("outside the basic plane") << u"𝒜lice"_s << u"𝒜"_s;
    }
    void initial()
    {
        QFETCH(QString, displayName);
        QFETCH(QString, initial);
        CommunityMember member;
        // Set directly, so the result depends on initial() and not on anything fromJson does to
        // the name.
        member.displayName = displayName;
        QCOMPARE(member.initial(), initial);
    }

    void memberWriterLeavesOutReadOnlyFields()
    {
        const CommunityMember member = CommunityHub::fromJson(fixtureCase(u"hub"_s)).member;
        const QJsonObject written = member.toJson();
        // QJsonObject gives its keys sorted, so this list must stay alphabetical. Fields such as
        // rank and badges, which hub() reads from the same member, are checked by being absent
        // from it.
        QCOMPARE(written.keys(),
            (QStringList { u"avatar_url"_s, u"bio"_s, u"display_name"_s, u"id"_s, u"level"_s, u"level_name"_s, u"reputation"_s, u"xp_points"_s }));
        QVERIFY(written.value(u"avatar_url"_s).isNull());
        QCOMPARE(written.value(u"level"_s), 3);
        // The comparison is made on the JSON, because the member read from the hub still holds
        // fields that the writer drops and the second one does not.
        QCOMPARE(CommunityMember::fromJson(written).toJson(), written);
    }

    void progress()
    {
        const CommunityProgress progress = CommunityHub::fromJson(fixtureCase(u"hub"_s)).progress;
        QCOMPARE(progress.progress, 72.5);
        QCOMPARE(progress.currentLevel->minXp, 1000);
        QCOMPARE(progress.nextLevel, std::nullopt); // a text is not a level
        // A level number sent as text does not keep the other fields of the level from being read.
        QCOMPARE(CommunityLevel::fromJson(QJsonObject { { u"level"_s, u"2"_s }, { u"min_xp"_s, 500 } }).minXp, 500);
    }

    // ---- content ----

    void hub()
    {
        const CommunityHub hub = CommunityHub::fromJson(fixtureCase(u"hub"_s));
        // The leading space is kept on reading, and skipping it is left to initial().
        QCOMPARE(hub.member.displayName, u" émilie Dubois"_s);
        QCOMPARE(hub.member.rank, 4);
        QCOMPARE(hub.member.badges.size(), 2);
        QCOMPARE(hub.member.badges.at(0).xpReward, 50);
        QCOMPARE(hub.latestTopics.size(), 2);
        QCOMPARE(hub.latestFeedPosts.at(0).media.size(), 2);
        QCOMPARE(hub.upcomingEvents.at(0).organizer->displayName, u"Tom"_s);
        QCOMPARE(hub.topFeatures.at(0).votesCount, 41);
        // A missing level would read as 1, so this 0 must come from the fixture.
        QCOMPARE(hub.topMembers.at(0).level, 0);
        QCOMPARE(hub.membersCount, 1280);
        QCOMPARE(hub.topicsCount, 312);

        const CommunityHub empty = CommunityHub::fromJson(QJsonObject {});
        QCOMPARE(empty.member.level, 1);
        QCOMPARE(empty.progress.currentXp, 0);
        // The four counts are checked as one sum, so a failure here does not tell which of them is
        // off.
        QCOMPARE(empty.membersCount + empty.topicsCount + empty.featuresCount + empty.eventsCount, 0);
        QCOMPARE(CommunityProfile::fromJson(QJsonObject {}).member.displayName, QString());
    }

    void topics()
    {
        const CommunityHub hub = CommunityHub::fromJson(fixtureCase(u"hub"_s));
        // Both topics are references into the hub's list, so hub must outlive them.
        const ForumTopic& open = hub.latestTopics.at(0);
        QCOMPARE(open.status, u"open"_s); // an empty status is open
        QVERIFY(!open.isResolved());
        QVERIFY(open.isPinned);
        QCOMPARE(open.categoryId, std::nullopt); // a category given as a number names nothing
        QCOMPARE(open.categoryName, std::nullopt);
        QCOMPARE(open.author->displayName, u"Émilie"_s);

        const ForumTopic& resolved = hub.latestTopics.at(1);
        QVERIFY(resolved.isResolved());
        QCOMPARE(resolved.categoryId, 2);
        QCOMPARE(resolved.categoryName, u"Peppol"_s);
        QCOMPARE(resolved.author, std::nullopt);
    }

    // A parent is set from the nesting. The root has id 1, so its child gets parent 1, and that
    // child, with id 2, becomes the parent of the next level.
    void categoryTreeCarriesParents()
    {
        const QJsonArray categories = fixtureCase(u"forum"_s).value(u"categories"_s).toArray();
        const ForumCategory top = ForumCategory::fromJson(categories.at(0).toObject());
        QCOMPARE(top.parentId, std::nullopt); // "parent_id" in the answer is not read
        QCOMPARE(top.children.size(), 1);
        QCOMPARE(top.children.at(0).parentId, 1);
        QCOMPARE(top.children.at(0).children.at(0).parentId, 2);
    }

    void defaultsOfContent()
    {
        // A null type gets the same default as an absent one would, not an empty text.
        QCOMPARE(CommunityFeedPost::fromJson(QJsonObject { { u"type"_s, QJsonValue::Null } }).type, u"post"_s);
        QCOMPARE(CommunityPoll::fromJson(QJsonObject {}).type, u"single_choice"_s);
        const CommunityEvent event = CommunityEvent::fromJson(contentCase(u"event"_s));
        QCOMPARE(event.maxAttendees, std::nullopt);
        QCOMPARE(event.status, u"upcoming"_s);
        QVERIFY(event.isOnline);
        QCOMPARE(FeatureRequest::fromJson(contentCase(u"feature"_s)).myVote, 0);
        QCOMPARE(FeatureRequest::fromJson(contentCase(u"feature"_s)).status, u"pending"_s);
        QCOMPARE(CommunityEventAttendee::fromJson(contentCase(u"attendee"_s)).displayName, u"Jan Peeters"_s);
    }

    void nestedRepliesAndOptions()
    {
        const ForumPost post = ForumPost::fromJson(contentCase(u"post"_s));
        QVERIFY(post.isSolution);
        QCOMPARE(post.replies.size(), 1);
        // This text lies two levels below the post, so a reader that stops at the first level of
        // replies fails here.
        QCOMPARE(post.replies.at(0).replies.at(0).content, u"👍"_s);

        const CommunityComment comment = CommunityComment::fromJson(contentCase(u"comment"_s));
        QVERIFY(comment.isOfficial);
        QCOMPARE(comment.replies.at(0).content, u"Prévu pour l'été"_s);

        const CommunityPoll poll = CommunityPoll::fromJson(contentCase(u"poll"_s));
        QCOMPARE(poll.options.size(), 2);
        QCOMPARE(poll.options.at(0).percentage, 60.0);
        QVERIFY(poll.options.at(0).isSelected);
    }

    void hostileValuesNeverThrow()
    {
        // Besides reading, the lambda uses what was read, as in initial(), toJson() and
        // isResolved(), because a bad value can be stored without trouble and fail at its first
        // use.
        feedHostile(fixtureCase(u"hub"_s), [](const QJsonObject& json) {
            const CommunityHub hub = CommunityHub::fromJson(json);
            (void)hub.member.initial();
            (void)CommunityMember::fromJson(hub.member.toJson());
            for (const ForumTopic& topic : hub.latestTopics)
                (void)topic.isResolved();
            (void)CommunityProfile::fromJson(json);
            (void)CommunityStatus::fromJson(json).toJson();
        });
        feedHostile(fixtureCase(u"forum"_s), [](const QJsonObject& json) {
            for (const QJsonObject& category : asMapList(json.value(u"categories"_s)))
                (void)ForumCategory::fromJson(category);
        });
        // Each reader is called whatever its key holds, so no check made here shields it from an
        // odd value.
        feedHostile(fixtureCase(u"content"_s), [](const QJsonObject& json) {
            (void)ForumPost::fromJson(asMap(json.value(u"post"_s)));
            (void)CommunityComment::fromJson(asMap(json.value(u"comment"_s)));
            (void)CommunityPoll::fromJson(asMap(json.value(u"poll"_s)));
            (void)CommunityEvent::fromJson(asMap(json.value(u"event"_s)));
            (void)CommunityEventAttendee::fromJson(asMap(json.value(u"attendee"_s)));
            (void)FeatureRequest::fromJson(asMap(json.value(u"feature"_s)));
        });
    }
};

} // namespace tst_community_records_cases
using tst_community_records_cases::TstCommunityRecords;

// The moc include has to stay below the class: with Q_OBJECT in a .cpp file, the generated code
// needs the full class definition in the same file.
ORVANTIS_TEST_MAIN_CORE(TstCommunityRecords)
#include "tst_community_records.moc"
