/*
 * Reads the membership status and, for a member, the hub in one task, then turns the hub into the
 * texts and rows the page binds to. A load stores both answers, rebuilds the posts model and emits
 * hubChanged; the other getters compute their values from m_hub at each call and keep no copy. The
 * posts live in a row model instead, so it has to be refreshed whenever m_hub or the language
 * changes. A successful join runs the same load again, which is how the hub takes the place of the
 * invitation.
 */
#include "community_hub_page.h"

#include "community_membership.h"
#include "core/i18n.h"
#include "data/repositories/repositories.h"
#include "ui/components/format/ops_format.h"

#include <QVariantMap>

using namespace Qt::StringLiterals;

namespace {

// A missing or invalid date gives an empty text, so a row is still built without its age.
QString communityHubAgo(const std::optional<QDateTime>& date)
{
    return date && date->isValid() ? opsRelative(*date) : QString();
}

QString communityHubAuthor(const std::optional<CommunityMember>& author)
{
    return author ? author->displayName : QString();
}

} // namespace

namespace {

/** The status read afresh and, for a member, the hub. */
QCoro::Task<std::pair<CommunityStatus, std::optional<CommunityHub>>> communityStatusAndHub(QPointer<PageContext> context)
{
    // The status has to come first, since its isMember decides whether the hub is asked for at
    // all.
    CommunityStatus status = co_await CommunityMembership::of(*context).load(true);
    std::optional<CommunityHub> hub;
    // The context can be destroyed while the status is awaited; the QPointer is then null and the
    // status is returned without a hub.
    if (status.isMember && context)
        hub = co_await context->repositories().community.hub();
    co_return std::pair { std::move(status), std::move(hub) };
}

} // namespace

// The names listed here match the keys of the maps that refreshPosts() builds; a key renamed in
// one place must be renamed in the other.
CommunityHubPageState::CommunityHubPageState(QObject* parent)
    : PageState(parent)
    , m_posts(new ZvRowsModel({ "name", "avatarUrl", "line", "text", "path" }, "path", this))
{
}

QString CommunityHubPageState::welcomeTitle() const
{
    return zvTr(u"Bienvenue, {name} !"_s, { { u"name"_s, m_hub ? m_hub->member.displayName : QString() } });
}

QString CommunityHubPageState::levelLine() const
{
    if (!m_hub)
        return QString();
    QString name;
    // The level named by the progress wins over the member's own levelName; with neither, the name
    // stays empty. Level 3 with a current level "Expert" gives "Niveau 3 · Expert".
    if (m_hub->progress.currentLevel)
        name = m_hub->progress.currentLevel->name;
    else
        name = m_hub->member.levelName.value_or(QString());
    return zvTr(u"Niveau {level} · {name}"_s, { { u"level"_s, m_hub->member.level }, { u"name"_s, name } });
}

// This getter, xpLeft() and xpRight() each compute the bar anew; they must pass the same
// arguments, or the bar and its two texts would disagree.
double CommunityHubPageState::xpFraction() const
{
    return m_hub ? communityXpBar(m_hub->member, m_hub->progress, false).fraction : 0.0;
}

QString CommunityHubPageState::xpLeft() const
{
    return m_hub ? communityXpBar(m_hub->member, m_hub->progress, false).left : QString();
}

QString CommunityHubPageState::xpRight() const
{
    return m_hub ? communityXpBar(m_hub->member, m_hub->progress, false).right : QString();
}

QVariantList CommunityHubPageState::counters() const
{
    // A default hub stands in before the first answer, so the four labelled entries are there from
    // the start.
    const CommunityHub hub = m_hub.value_or(CommunityHub());
    return {
        QVariantMap { { u"label"_s, zvTr(u"Membres"_s) }, { u"value"_s, hub.membersCount } },
        QVariantMap { { u"label"_s, zvTr(u"Sujets"_s) }, { u"value"_s, hub.topicsCount } },
        QVariantMap { { u"label"_s, zvTr(u"Demandes"_s) }, { u"value"_s, hub.featuresCount } },
        QVariantMap { { u"label"_s, zvTr(u"Événements"_s) }, { u"value"_s, hub.eventsCount } },
    };
}

QVariantList CommunityHubPageState::topics() const
{
    QVariantList rows;
    if (!m_hub)
        return rows;
    for (const ForumTopic& topic : m_hub->latestTopics) {
        // The three parts keep their places: author, category, age. A missing one leaves an empty
        // text between the separators.
        const QString second
            = QString(communityHubAuthor(topic.author) + u" · "_s + topic.categoryName.value_or(QString()) + u" · "_s + communityHubAgo(topic.createdAt));
        rows.append(QVariantMap { { u"title"_s, topic.title }, { u"subtitle"_s, second }, { u"views"_s, communityNumber(topic.viewsCount) },
            { u"replies"_s, communityNumber(topic.repliesCount) }, { u"path"_s, QString(u"/community/forum/topic/"_s + QString::number(topic.id)) } });
    }
    return rows;
}

// Runs after each load that changes m_hub and at a language change, because the age texts are
// fixed when the rows are built.
void CommunityHubPageState::refreshPosts()
{
    QVariantList rows;
    if (!m_hub) {
        m_posts->clear();
        return;
    }
    for (const CommunityFeedPost& post : m_hub->latestFeedPosts) {
        // The HTML form is preferred and the plain content is the fallback; both go through the
        // same conversion. Line breaks then become spaces, so the text runs on as one line.
        QString text = communityHtmlToText(post.contentHtml.value_or(post.content));
        text.replace(u'\n', u' ');
        const QString name = communityHubAuthor(post.author).trimmed();
        rows.append(QVariantMap { { u"name"_s, name }, { u"avatarUrl"_s, post.author ? post.author->avatarUrl.value_or(QString()) : QString() },
            { u"line"_s, QString(name + u" · "_s + communityHubAgo(post.createdAt)) }, { u"text"_s, text },
            { u"path"_s, QString(u"/community/feed/"_s + QString::number(post.id)) } });
    }
    m_posts->replace(std::move(rows));
}

QVariantList CommunityHubPageState::features() const
{
    QVariantList rows;
    if (!m_hub)
        return rows;
    for (const FeatureRequest& feature : m_hub->topFeatures) {
        rows.append(QVariantMap { { u"title"_s, feature.title }, { u"author"_s, communityHubAuthor(feature.author) },
            { u"votes"_s, QString::number(feature.votesCount) }, { u"path"_s, QString(u"/community/features/"_s + QString::number(feature.id)) } });
    }
    return rows;
}

QVariantList CommunityHubPageState::events() const
{
    QVariantList rows;
    if (!m_hub)
        return rows;
    for (const CommunityEvent& event : m_hub->upcomingEvents) {
        // An online event says so even if it also has a location; one that is neither online nor
        // located shows "-".
        const QString place = event.isOnline ? zvTr(u"En ligne"_s) : event.location.value_or(u"-"_s);
        rows.append(QVariantMap { { u"title"_s, event.title }, { u"start"_s, communityDateTime(event.startsAt) }, { u"place"_s, place },
            { u"path"_s, QString(u"/community/events/"_s + QString::number(event.id)) } });
    }
    return rows;
}

QVariantList CommunityHubPageState::contributors() const
{
    QVariantList rows;
    if (!m_hub)
        return rows;
    static const QRgb positions[] = { 0xFFF59E0B, 0xFF9CA3AF, 0xFFF97316 };
    int position = 0;
    for (const CommunityMember& member : m_hub->topMembers) {
        ++position;
        // Positions count from 1 and the array from 0: the second member takes positions[1],
        // 0xFF9CA3AF, while the fourth and later ones take 0xFFD1D5DB without touching the array.
        const QColor colour = QColor::fromRgba(position <= 3 ? positions[position - 1] : 0xFFD1D5DB);
        rows.append(QVariantMap { { u"position"_s, position }, { u"positionColor"_s, colour }, { u"name"_s, member.displayName },
            { u"avatarUrl"_s, member.avatarUrl.value_or(QString()) },
            { u"xp"_s, zvTr(u"{xpPoints} XP"_s, { { u"xpPoints"_s, communityNumber(member.xpPoints) } }) },
            { u"path"_s, QString(u"/community/profile/"_s + QString::number(member.id)) } });
    }
    return rows;
}

QVariantList CommunityHubPageState::badges() const
{
    QVariantList out;
    if (!m_hub)
        return out;
    // Whole CommunityBadge values are handed out rather than maps; CommunityKit::badgeIcon accepts
    // them in that form.
    for (const CommunityBadge& badge : m_hub->member.badges)
        out.append(QVariant::fromValue(badge));
    return out;
}

void CommunityHubPageState::load()
{
    doLoad();
}

void CommunityHubPageState::openOnWeb(const QString& path) const
{
    openUrl(communityWebUrl(path));
}

void CommunityHubPageState::join()
{
    // doJoin() dereferences the context, so nothing is started without one.
    if (context())
        doJoin();
}

QCoro::Task<> CommunityHubPageState::doLoad()
{
    if (!context())
        co_return;
    const Guard alive = guard();
    // The base class's load is named in full because this class's own load() hides it.
    std::optional<std::pair<CommunityStatus, std::optional<CommunityHub>>> answer
        = co_await PageState::load(m_failure.noting(communityStatusAndHub(QPointer<PageContext>(context())), guard()), communityFailureText());
    // No answer does not always mean an error: when hasError() is false, the hub already shown
    // stays as it is.
    if (!answer) {
        // This test comes before any member is touched, since the object may have been destroyed
        // during the wait.
        if (!alive)
            co_return; // the state went with its page
        // m_status keeps its earlier value here, but member() also needs m_hub and so turns false
        // with the reset.
        if (hasError()) {
            // Nothing of an earlier load is shown with the error.
            m_hub.reset();
            refreshPosts();
            Q_EMIT hubChanged();
        }
        co_return;
    }
    // Status, hub and posts are all replaced before the signal, so whoever reacts to it reads
    // values of the same answer.
    m_status = std::move(answer->first);
    m_hub = std::move(answer->second);
    refreshPosts();
    Q_EMIT hubChanged();
}

QCoro::Task<> CommunityHubPageState::doJoin()
{
    // The membership is the context's: the join is kept even when the page has left meanwhile.
    const std::optional<CommunityMember> member = co_await act([this] { return CommunityMembership::of(*context()).join(); }, communityFailureText(),
        { .success = zvTr(u"Bienvenue dans la communauté Orvantis !"_s) });
    // The status is read again rather than patched with the returned member, because member()
    // needs both a member status and a hub. A join without result leaves the page as it was.
    if (member)
        load();
}

#include "moc_community_hub_page.cpp"
