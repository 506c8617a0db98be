/*
 * Holds the community's content as plain value structs, each with a static fromJson that builds it
 * from one JSON object. Q_GADGET makes their properties readable by name from QML without turning
 * them into QObjects. Fields that may be missing are std::optional and exposed through
 * ZV_NULLABLE_PROPERTY, while the others use Q_PROPERTY and have a usable default. Of the lists of
 * records, only a poll's options and the hub's topMembers are properties; the others are reached
 * from C++. A new field that QML needs takes three edits: the property, the member and its line in
 * fromJson.
 */
#pragma once

#include "data/models/community_member.h"
#include "data/models/record_json.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

/** A forum category; categories form a tree, each child knowing its parent's id. */
struct ForumCategory {
    // The macro ends in a private section, which is why the struct needs "public:" again before
    // its fields; without it neither the readers' callers nor other code could reach them.
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString slug MEMBER slug)
    ZV_NULLABLE_PROPERTY(description)
    ZV_NULLABLE_PROPERTY(icon)
    ZV_NULLABLE_PROPERTY(iconColor)
    ZV_NULLABLE_PROPERTY(bgColor)
    Q_PROPERTY(qint64 topicsCount MEMBER topicsCount)
    ZV_NULLABLE_PROPERTY(parentId)

public:
    qint64 id = 0;
    QString name;
    QString slug;
    std::optional<QString> description;
    std::optional<QString> icon;
    std::optional<QString> iconColor;
    std::optional<QString> bgColor;
    qint64 topicsCount = 0;
    // QList keeps its elements on the heap, so it can be declared here while ForumCategory is
    // still incomplete. A direct or std::optional member of the struct's own type would not
    // compile.
    QList<ForumCategory> children;
    std::optional<qint64> parentId; // given by the reader, never read from the JSON

    // Leave parentId out for a top-level category. It applies to this record alone, as each level
    // hands its own id down: in a chain of ids 1, 4 and 9, category 9 gets parentId 4, not 1.
    [[nodiscard]] static ForumCategory fromJson(const QJsonObject& json, std::optional<qint64> parentId = std::nullopt);
};

/** A forum topic, as listed and as shown on its page. */
struct ForumTopic {
    // A gadget has no signals, so bindings are not told when a single field changes. Replace the
    // whole value in the object that owns it and let that object notify.
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(QString title MEMBER title)
    ZV_NULLABLE_PROPERTY(content)
    ZV_NULLABLE_PROPERTY(contentHtml)
    Q_PROPERTY(QString status MEMBER status)
    Q_PROPERTY(bool isPinned MEMBER isPinned)
    Q_PROPERTY(bool isLocked MEMBER isLocked)
    Q_PROPERTY(qint64 viewsCount MEMBER viewsCount)
    Q_PROPERTY(qint64 repliesCount MEMBER repliesCount)
    Q_PROPERTY(qint64 likesCount MEMBER likesCount)
    Q_PROPERTY(bool isLiked MEMBER isLiked)
    ZV_NULLABLE_PROPERTY(createdAt)
    ZV_NULLABLE_PROPERTY(author)
    ZV_NULLABLE_PROPERTY(categoryId)
    ZV_NULLABLE_PROPERTY(categoryName)
    Q_PROPERTY(bool isResolved READ isResolved)

public:
    qint64 id = 0;
    QString title;
    // Text and HTML come from separate keys and neither is derived from the other. Either can be
    // absent, so a view has to cope with one of them alone.
    std::optional<QString> content;
    std::optional<QString> contentHtml;
    // This initialiser counts only for records built without fromJson, which sets its own
    // fallback. Any word is accepted, so code that switches on the status needs a default branch.
    QString status = QStringLiteral("open");
    bool isPinned = false;
    bool isLocked = false;
    qint64 viewsCount = 0;
    // A number as sent; the replies themselves are not held here, so adding one does not change
    // it.
    qint64 repliesCount = 0;
    qint64 likesCount = 0;
    // Independent of likesCount. Code that toggles a like locally has to change both, for example
    // from 4 and false to 5 and true.
    bool isLiked = false;
    std::optional<QDateTime> createdAt;
    std::optional<CommunityMember> author;
    // Filled together with categoryName from one nested object, so both are absent when the topic
    // came without a category.
    std::optional<qint64> categoryId;
    std::optional<QString> categoryName;

    /** True exactly when the status is "resolved". */
    [[nodiscard]] bool isResolved() const;

    [[nodiscard]] static ForumTopic fromJson(const QJsonObject& json);
};

/** A reply in a forum topic; replies can nest. */
struct ForumPost {
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(QString content MEMBER content)
    ZV_NULLABLE_PROPERTY(contentHtml)
    Q_PROPERTY(qint64 likesCount MEMBER likesCount)
    Q_PROPERTY(bool isLiked MEMBER isLiked)
    Q_PROPERTY(bool isSolution MEMBER isSolution)
    ZV_NULLABLE_PROPERTY(createdAt)
    ZV_NULLABLE_PROPERTY(author)

public:
    qint64 id = 0;
    QString content;
    std::optional<QString> contentHtml;
    qint64 likesCount = 0;
    bool isLiked = false;
    // Held per post and not linked to ForumTopic::status. Marking a solution here does not make
    // the topic's isResolved() true, and nothing stops two posts from both having the flag.
    bool isSolution = false;
    std::optional<QDateTime> createdAt;
    std::optional<CommunityMember> author;
    // Direct answers only; deeper ones hang under their own parent. A full count or a search has
    // to walk the tree.
    QList<ForumPost> replies;

    [[nodiscard]] static ForumPost fromJson(const QJsonObject& json);
};

/** A post of the community's social feed. */
struct CommunityFeedPost {
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(QString content MEMBER content)
    ZV_NULLABLE_PROPERTY(contentHtml)
    Q_PROPERTY(QString type MEMBER type)
    Q_PROPERTY(QStringList media MEMBER media)
    Q_PROPERTY(qint64 likesCount MEMBER likesCount)
    Q_PROPERTY(qint64 commentsCount MEMBER commentsCount)
    Q_PROPERTY(bool isLiked MEMBER isLiked)
    Q_PROPERTY(bool isPinned MEMBER isPinned)
    ZV_NULLABLE_PROPERTY(createdAt)
    ZV_NULLABLE_PROPERTY(author)

public:
    qint64 id = 0;
    QString content;
    std::optional<QString> contentHtml;
    QString type = QStringLiteral("post"); // "announcement", "milestone", "showcase" or "post"
    QStringList media; // picture addresses
    qint64 likesCount = 0;
    qint64 commentsCount = 0;
    bool isLiked = false;
    bool isPinned = false;
    std::optional<QDateTime> createdAt;
    std::optional<CommunityMember> author;

    [[nodiscard]] static CommunityFeedPost fromJson(const QJsonObject& json);
};

/** A comment on a feed post or a feature request; comments can nest. */
struct CommunityComment {
    // The record carries no id, so a comment cannot be addressed through it; the author's id names
    // the member, not the comment.
    Q_GADGET
    Q_PROPERTY(QString content MEMBER content)
    Q_PROPERTY(bool isOfficial MEMBER isOfficial)
    ZV_NULLABLE_PROPERTY(createdAt)
    ZV_NULLABLE_PROPERTY(author)

public:
    QString content;
    bool isOfficial = false;
    std::optional<QDateTime> createdAt;
    std::optional<CommunityMember> author;
    // Same nesting as ForumPost::replies, and likewise no property, so QML does not see the
    // answers through the gadget.
    QList<CommunityComment> replies;

    [[nodiscard]] static CommunityComment fromJson(const QJsonObject& json);
};

/** One answer of a poll. */
struct CommunityPollOption {
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(qint64 votesCount MEMBER votesCount)
    Q_PROPERTY(double percentage MEMBER percentage)
    Q_PROPERTY(bool isSelected MEMBER isSelected)

public:
    qint64 id = 0;
    QString label;
    qint64 votesCount = 0;
    double percentage = 0.0; // share of the votes, 0 to 100, from the backend
    bool isSelected = false; // the user chose it

    // CommunityPoll exposes a list of these as a MEMBER property, and the setter Qt generates for
    // one compares the old and new values, so the element type needs equality. It covers every
    // field, with percentage compared exactly: 33.3 and 33.33 make two options unequal.
    friend bool operator==(const CommunityPollOption&, const CommunityPollOption&) = default;

    [[nodiscard]] static CommunityPollOption fromJson(const QJsonObject& json);
};

/** A poll of the community. */
struct CommunityPoll {
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(QString title MEMBER title)
    ZV_NULLABLE_PROPERTY(description)
    Q_PROPERTY(QString type MEMBER type)
    Q_PROPERTY(bool isAnonymous MEMBER isAnonymous)
    ZV_NULLABLE_PROPERTY(endsAt)
    Q_PROPERTY(bool isExpired MEMBER isExpired)
    Q_PROPERTY(qint64 votesCount MEMBER votesCount)
    Q_PROPERTY(bool hasVoted MEMBER hasVoted)
    ZV_NULLABLE_PROPERTY(createdAt)
    ZV_NULLABLE_PROPERTY(author)
    Q_PROPERTY(QList<CommunityPollOption> options MEMBER options)

public:
    qint64 id = 0;
    QString title;
    std::optional<QString> description;
    QString type = QStringLiteral("single_choice"); // "single_choice", "multiple_choice" or "rating"
    bool isAnonymous = false;
    std::optional<QDateTime> endsAt;
    bool isExpired = false;
    qint64 votesCount = 0;
    // Separate from the options' isSelected flags. A vote applied locally has to update this flag,
    // the chosen options and the counts, or the record contradicts itself.
    bool hasVoted = false;
    std::optional<QDateTime> createdAt;
    std::optional<CommunityMember> author;
    QList<CommunityPollOption> options;

    [[nodiscard]] static CommunityPoll fromJson(const QJsonObject& json);
};

/** An event of the community: a meeting, webinar, workshop and the like. */
struct CommunityEvent {
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(QString title MEMBER title)
    ZV_NULLABLE_PROPERTY(descriptionPreview)
    ZV_NULLABLE_PROPERTY(type)
    ZV_NULLABLE_PROPERTY(location)
    Q_PROPERTY(bool isOnline MEMBER isOnline)
    ZV_NULLABLE_PROPERTY(onlineUrl)
    ZV_NULLABLE_PROPERTY(coverImageUrl)
    ZV_NULLABLE_PROPERTY(startsAt)
    ZV_NULLABLE_PROPERTY(endsAt)
    ZV_NULLABLE_PROPERTY(maxAttendees)
    Q_PROPERTY(qint64 attendeesCount MEMBER attendeesCount)
    Q_PROPERTY(bool isFull MEMBER isFull)
    Q_PROPERTY(bool isRegistrationOpen MEMBER isRegistrationOpen)
    Q_PROPERTY(bool isRegistered MEMBER isRegistered)
    Q_PROPERTY(bool isFeatured MEMBER isFeatured)
    Q_PROPERTY(QString status MEMBER status)
    ZV_NULLABLE_PROPERTY(organizer)

public:
    qint64 id = 0;
    QString title;
    std::optional<QString> descriptionPreview;
    std::optional<QString> type; // "meetup", "salon", "webinar", "workshop", "conference" or another
    std::optional<QString> location;
    bool isOnline = false;
    // Not tied to isOnline: an event can be marked online with no address, so test this field
    // itself before opening it.
    std::optional<QString> onlineUrl;
    std::optional<QString> coverImageUrl;
    // Both times can be absent independently, and nothing checks that the start comes before the
    // end. Sorting or formatting code has to handle a missing value.
    std::optional<QDateTime> startsAt;
    std::optional<QDateTime> endsAt;
    std::optional<qint64> maxAttendees; // absent: no limit
    qint64 attendeesCount = 0;
    // Sent by the backend, not computed. With maxAttendees 30 and attendeesCount raised locally to
    // 30, it stays false until it is set or read again.
    bool isFull = false;
    bool isRegistrationOpen = false;
    // Independent of attendeesCount, so a local registration has to change both.
    bool isRegistered = false;
    bool isFeatured = false;
    QString status = QStringLiteral("upcoming"); // "upcoming", "ongoing", "completed" or "cancelled"
    std::optional<CommunityMember> organizer;

    [[nodiscard]] static CommunityEvent fromJson(const QJsonObject& json);
};

/** A member registered for an event, as listed on the event page. */
struct CommunityEventAttendee {
    // Only a name and a picture are kept, with no member id, so an entry cannot be matched to a
    // CommunityMember or lead to a profile.
    Q_GADGET
    Q_PROPERTY(QString displayName MEMBER displayName)
    ZV_NULLABLE_PROPERTY(avatarUrl)

public:
    QString displayName; // trimmed
    std::optional<QString> avatarUrl;

    [[nodiscard]] static CommunityEventAttendee fromJson(const QJsonObject& json);
};

/** A proposal of a new feature of the service, voted on by members. */
struct FeatureRequest {
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(QString title MEMBER title)
    ZV_NULLABLE_PROPERTY(descriptionPreview)
    ZV_NULLABLE_PROPERTY(description)
    ZV_NULLABLE_PROPERTY(descriptionHtml)
    Q_PROPERTY(QString status MEMBER status)
    ZV_NULLABLE_PROPERTY(category)
    Q_PROPERTY(qint64 votesCount MEMBER votesCount)
    Q_PROPERTY(qint64 commentsCount MEMBER commentsCount)
    Q_PROPERTY(qint64 myVote MEMBER myVote)
    ZV_NULLABLE_PROPERTY(adminResponse)
    ZV_NULLABLE_PROPERTY(createdAt)
    ZV_NULLABLE_PROPERTY(author)

public:
    qint64 id = 0;
    QString title;
    std::optional<QString> descriptionPreview;
    // Preview, full text and HTML are three separate keys and none fills in for another. A view
    // that wants the full text with the preview as a substitute has to choose that itself.
    std::optional<QString> description;
    std::optional<QString> descriptionHtml;
    QString status = QStringLiteral("pending");
    std::optional<QString> category;
    qint64 votesCount = 0;
    qint64 commentsCount = 0;
    // votesCount does not follow from this field, so changing one leaves the other as it was.
    qint64 myVote = 0; // 1 for, -1 against, 0 none
    std::optional<QString> adminResponse; // the service's official answer
    std::optional<QDateTime> createdAt;
    std::optional<CommunityMember> author;

    [[nodiscard]] static FeatureRequest fromJson(const QJsonObject& json);
};

/** A member's profile page. */
struct CommunityProfile {
    Q_GADGET
    Q_PROPERTY(CommunityMember member MEMBER member)
    Q_PROPERTY(CommunityProgress progress MEMBER progress)

public:
    CommunityMember member;
    CommunityProgress progress;
    // The two lists are not properties, so QML gets them only if C++ passes them on, for example
    // through a model.
    QList<ForumTopic> recentTopics;
    QList<CommunityFeedPost> recentFeedPosts;

    [[nodiscard]] static CommunityProfile fromJson(const QJsonObject& json);
};

/** The community's home for a member. */
struct CommunityHub {
    Q_GADGET
    Q_PROPERTY(CommunityMember member MEMBER member)
    Q_PROPERTY(CommunityProgress progress MEMBER progress)
    Q_PROPERTY(QList<CommunityMember> topMembers MEMBER topMembers)
    Q_PROPERTY(qint64 membersCount MEMBER membersCount)
    Q_PROPERTY(qint64 topicsCount MEMBER topicsCount)
    Q_PROPERTY(qint64 featuresCount MEMBER featuresCount)
    Q_PROPERTY(qint64 eventsCount MEMBER eventsCount)

public:
    CommunityMember member;
    CommunityProgress progress;
    // This list and the next three have element types without operator==. Exposing one as a MEMBER
    // property, as is done for topMembers, would first require adding it, since the generated
    // setter compares values.
    QList<ForumTopic> latestTopics;
    QList<CommunityFeedPost> latestFeedPosts;
    QList<CommunityEvent> upcomingEvents;
    QList<FeatureRequest> topFeatures;
    QList<CommunityMember> topMembers;
    // This and the next three counters are totals from the backend. They are not the sizes of the
    // lists above, which hold only a selection.
    qint64 membersCount = 0;
    qint64 topicsCount = 0;
    qint64 featuresCount = 0;
    qint64 eventsCount = 0;

    [[nodiscard]] static CommunityHub fromJson(const QJsonObject& json);
};
