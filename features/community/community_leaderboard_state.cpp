/*
 * Feeds the community's ranking, profile, profile edit, badge list and single badge pages, turning
 * repository answers into rows and maps of display values. Each page's doLoad() awaits
 * PageState::load, leaves the stored data alone when no answer comes, and otherwise stores it and
 * tells the view. The ranking also starts two side reads, for the levels and the user's own id,
 * which may finish in any order, so its rows are rebuilt after either the page or the id arrives.
 * The profile and badge list pages ask for their content and the membership status together, so
 * both reach the view with one signal. Level rows and badge cards come from free functions that
 * several pages share.
 */
#include "community_leaderboard_state.h"

#include "community_membership.h"
#include "community_pages.h"
#include "core/i18n.h"
#include "data/repositories/repositories.h"
#include "ui/components/format/ops_format.h"

#include <QVariantMap>

using namespace Qt::StringLiterals;

// The caller decides what "reached" means: the ranking passes false throughout, the badges page
// compares with the member's level.
QVariantMap communityLevelRow(const CommunityLevel& level, bool reached)
{
    return QVariantMap {
        { u"name"_s, level.name },
        { u"level"_s, QString(u"Lv."_s + QString::number(level.level)) },
        { u"minimum"_s, zvTr(u"{xp} XP minimum"_s, { { u"xp"_s, communityNumber(level.minXp) } }) },
        { u"glyph"_s, QVariant::fromValue(communityLevelIcon(level.level, level.icon)) },
        { u"color"_s, communityHex(level.color).value_or(QColor::fromRgba(0xFF6B7280)) },
        { u"reached"_s, reached },
    };
}

QVariantMap communityBadgeCard(const CommunityBadge& badge)
{
    // These fallbacks, 0xFF374151 on 0xFFF3F4F6, are the ones CommunityKit::badgeTone documents;
    // keep them equal so that a badge without colours looks alike everywhere.
    const QColor icon = communityHex(badge.iconColor).value_or(QColor::fromRgba(0xFF374151));
    const QColor tile = communityHex(badge.bgColor).value_or(QColor::fromRgba(0xFFF3F4F6));
    // A reward of 50 reads "+50 XP", while 0 gives an empty text rather than "+0 XP". The slug is
    // encoded so that it stays a single segment of the path.
    return QVariantMap {
        { u"name"_s, badge.name },
        { u"description"_s, badge.description.value_or(QString()) },
        { u"xp"_s, badge.xpReward > 0 ? zvTr(u"+{xp} XP"_s, { { u"xp"_s, QString::number(badge.xpReward) } }) : QString() },
        { u"earned"_s, badge.earned },
        { u"glyph"_s, QVariant::fromValue(communityBadgeIcon(badge.slug, badge.icon)) },
        { u"iconColor"_s, icon },
        { u"tileColor"_s, tile },
        { u"path"_s, QString(u"/community/badges/"_s + CommunityPages::encodedSegment(badge.slug)) },
    };
}

std::optional<CommunityBadge> communityFindBadge(const QList<CommunityBadge>& badges, const QString& slug)
{
    bool isNumber = false;
    // isNumber turns true only if the text parses as a decimal number: "12" can match a slug or an
    // id, "12a" only a slug.
    const qint64 id = slug.toLongLong(&isNumber, 10);
    for (const CommunityBadge& badge : badges) {
        // Slug and id are tested together for each badge, so the order of the list decides. For
        // "12", a badge with id 12 that stands earlier wins over a later one whose slug is "12".
        if (badge.slug == slug || (isNumber && badge.id == id))
            return badge;
    }
    return std::nullopt;
}

QString communityBadgeWebPath(const QString& slug)
{
    // Must stay the same path as the one communityBadgeCard() puts in its "path" entry.
    return u"/community/badges/"_s + CommunityPages::encodedSegment(slug);
}

QString communityRankText(const std::optional<qint64>& rank)
{
    // A missing rank becomes 0, matches no medal and reaches the default, which shows "0"; rank 4
    // shows "4".
    switch (rank.value_or(0)) {
    case 1:
        return u"🥇"_s;
    case 2:
        return u"🥈"_s;
    case 3:
        return u"🥉"_s;
    default:
        return QString::number(rank.value_or(0));
    }
}

// The names listed are the keys refreshRows() fills in, and have to change together with them.
CommunityLeaderboardState::CommunityLeaderboardState(QObject* parent)
    : PagedListState(25, {}, parent) // the backend sizes the pages: no size to choose
    , m_rows(new ZvRowsModel({ "id", "rank", "medal", "name", "avatarUrl", "level", "xp", "reputation", "badges", "own", "path" }, "id", this))
{
}

void CommunityLeaderboardState::contextReady()
{
    // The three reads are started without waiting for one another, so a slow or failed ladder or
    // status does not hold back the ranking.
    load();
    readLevels();
    readOwnId();
}

// Called when a page arrives, when the own id becomes known and when the language changes. It
// works only from stored data, so it can run at any of these moments.
void CommunityLeaderboardState::refreshRows()
{
    QVariantList out;
    if (!m_answer) {
        m_rows->clear();
        return;
    }
    for (const CommunityMember& member : m_answer->items) {
        // "medal" covers the same ranks as the medal cases of communityRankText(): rank 2 gives
        // the silver medal and true, rank 7 gives "7" and false, a missing rank "0" and false.
        // "own" stays false until the user's id is known.
        out.append(QVariantMap {
            { u"id"_s, member.id },
            { u"rank"_s, communityRankText(member.rank) },
            { u"medal"_s, member.rank && *member.rank >= 1 && *member.rank <= 3 },
            { u"name"_s, member.displayName },
            { u"avatarUrl"_s, member.avatarUrl.value_or(QString()) },
            { u"level"_s, QString(u"Lv."_s + QString::number(member.level)) },
            { u"xp"_s, communityNumber(member.xpPoints) },
            { u"reputation"_s, communityNumber(member.reputation) },
            { u"badges"_s, QString::number(member.badgesCount) },
            { u"own"_s, m_ownId && *m_ownId == member.id },
            { u"path"_s, QString(u"/community/profile/"_s + QString::number(member.id)) },
        });
    }
    m_rows->replace(std::move(out));
}

QVariantList CommunityLeaderboardState::levelRows() const
{
    QVariantList out;
    // The ladder beside the ranking does not mark reached levels, hence the fixed false.
    for (const CommunityLevel& level : m_levels)
        out.append(communityLevelRow(level, false));
    return out;
}

void CommunityLeaderboardState::load()
{
    doLoad();
}

QCoro::Task<> CommunityLeaderboardState::doLoad()
{
    // The local variable hides the method of the same name, so the call needs "this->".
    Repositories* repositories = this->repositories();
    if (!repositories)
        co_return;
    // Only the newest page asked for is shown: an older answer that arrives later is dropped.
    std::optional<Paginated<CommunityMember>> answer
        = co_await PageState::load(m_failure.noting(repositories->community.leaderboard(page()), guard()), communityFailureText());
    // Without an answer the rows and page numbers of the last successful load stay in place.
    if (!answer)
        co_return;
    m_answer = std::move(answer);
    // The backend may give another page than asked, and counts pages rather than rows.
    resetPage(int(std::max<qint64>(1, m_answer->page)));
    // At least one page is counted: a last page of 0 becomes 1, so the current page, also held at
    // 1 or more, has a count to fit in.
    setPageCount(int(std::max<qint64>(1, m_answer->lastPage)));
    refreshRows();
}

QCoro::Task<> CommunityLeaderboardState::readLevels()
{
    PageContext* context = this->context();
    if (!context)
        co_return;
    // Taken before the wait; afterwards it tells whether this object still exists.
    const Guard alive = guard();
    // Set before the request is awaited, so retryLevels() cannot start a second read beside this
    // one.
    m_readingLevels = true;
    // The failure is handled here and not through PageState::load and m_failure, so an unread
    // ladder marks only its own card and the ranking stays visible.
    try {
        const CommunityBadgesFeed feed = co_await context->repositories().community.badgesFeed();
        // Nothing of the object may be touched once it is gone, not even the reading flag.
        if (!alive)
            co_return;
        m_levels = feed.levels;
        m_levelsFailed = false;
    } catch (...) {
        // A failed request can also end after the page has left, so the same test is needed before
        // reporting.
        if (!alive)
            co_return;
        // The ladder says it was not read; a 401 ends the session.
        (void)report(std::current_exception(), QString(), PageContext::Report::Quiet);
        // Levels of an earlier read are dropped, so the card does not show them together with its
        // failure.
        m_levels.clear();
        m_levelsFailed = true;
    }
    // Success and failure both end here. The flag is cleared before the signal, so a retry called
    // in response to it is accepted.
    m_readingLevels = false;
    Q_EMIT levelsChanged();
}

void CommunityLeaderboardState::retryLevels()
{
    // m_levelsFailed stays true while a retry runs and only a success clears it; the reading flag
    // is what stops a second press during that time.
    if (m_levelsFailed && !m_readingLevels)
        readLevels();
}

QCoro::Task<> CommunityLeaderboardState::readOwnId()
{
    PageContext* context = this->context();
    if (!context)
        co_return;
    // Not read: no row is marked as the user's.
    const std::optional<CommunityStatus> status = co_await read(CommunityMembership::of(*context).load(), QString(), { .name = u"member"_s });
    // An earlier known id is kept when the status cannot be read.
    if (!status)
        co_return;
    // A user who is no member has no id here, so no row is marked.
    m_ownId = status->member ? std::optional<qint64>(status->member->id) : std::nullopt;
    // The ranking may already be on show without the mark, so its rows are built again. If it has
    // not arrived yet, the model is merely cleared and doLoad() marks the row later.
    refreshRows();
}

namespace {

// A missing or invalid date gives an empty text instead of an age.
QString communityMemberAge(const std::optional<QDateTime>& when)
{
    return when && when->isValid() ? opsRelative(*when) : QString();
}

/** The profile the route names and the membership status, both asked for at once. */
QCoro::Task<std::pair<CommunityProfile, std::optional<CommunityStatus>>> profileOfRoute(QPointer<PageContext> context, QString routeId)
{
    // Both requests are created before either is awaited; awaiting the first before creating the
    // second would run them one after the other. The route id is taken by value because the
    // coroutine goes on after its caller's argument may have ended.
    auto profileRequest = context->repositories().community.profile(CommunityRoute::number(routeId));
    auto statusRequest = communityStatusOrNone(context);
    // A failed profile read throws from here and fails the whole load, whereas the status is
    // optional and may come back empty.
    CommunityProfile profile = co_await std::move(profileRequest);
    std::optional<CommunityStatus> status = co_await std::move(statusRequest);
    co_return std::pair { std::move(profile), std::move(status) };
}

/** The badges and levels and the membership status, both asked for at once. */
QCoro::Task<std::pair<CommunityBadgesFeed, std::optional<CommunityStatus>>> badgesWithStatus(QPointer<PageContext> context)
{
    // As in profileOfRoute(), both requests are under way before the first wait.
    auto feedRequest = context->repositories().community.badgesFeed();
    auto statusRequest = communityStatusOrNone(context);
    CommunityBadgesFeed feed = co_await std::move(feedRequest);
    std::optional<CommunityStatus> status = co_await std::move(statusRequest);
    co_return std::pair { std::move(feed), std::move(status) };
}

/** The badge the route names among the badges; none there fails as not found. */
QCoro::Task<CommunityBadge> badgeOfRoute(CommunityRepository* community, QString routeId)
{
    // The badge is looked up in the complete feed, so opening one badge reads them all.
    const CommunityBadgesFeed feed = co_await community->badgesFeed();
    std::optional<CommunityBadge> badge = communityFindBadge(feed.badges, routeId);
    // Throwing makes an unknown slug or id take the same way as a failed request: it ends in the
    // page's error view rather than in an empty card.
    if (!badge)
        std::rethrow_exception(communityNotFound());
    co_return std::move(*badge);
}

} // namespace

// ---- profile ----

CommunityProfileState::CommunityProfileState(QObject* parent)
    : PageState(parent)
{
}

void CommunityProfileState::setRouteId(const QString& routeId)
{
    m_route.take(this, routeId, started());
}

bool CommunityProfileState::own() const
{
    // Both ids must be known; while either is missing the profile counts as someone else's.
    return m_profile && m_ownId && *m_ownId == m_profile->member.id;
}

QVariantMap CommunityProfileState::identity() const
{
    if (!m_profile)
        return {};
    const CommunityMember& member = m_profile->member;
    // Same order as the hub's level line: the progress's current level first, then the member's
    // own level name, then an empty text.
    const QString levelName = m_profile->progress.currentLevel ? m_profile->progress.currentLevel->name : member.levelName.value_or(QString());
    const CommunityXpBarText bar = communityXpBar(member, m_profile->progress, true);
    // The values are ready to show, except xpFraction, which stays a number for the bar. Three
    // badges give the title "Badges (3)".
    return QVariantMap {
        { u"name"_s, member.displayName },
        { u"initial"_s, member.initial() },
        { u"avatarUrl"_s, member.avatarUrl.value_or(QString()) },
        { u"levelPill"_s, zvTr(u"Lv.{level} · {levelName}"_s, { { u"level"_s, QString::number(member.level) }, { u"levelName"_s, levelName } }) },
        { u"xp"_s, zvTr(u"{xpPoints} XP"_s, { { u"xpPoints"_s, communityNumber(member.xpPoints) } }) },
        { u"reputation"_s, QString(communityNumber(member.reputation) + u' ' + zvTr(u"Réputation"_s)) },
        { u"joined"_s, QString(zvTr(u"Membre depuis"_s) + u' ' + communityMonthYear(member.joinedAt)) },
        { u"bio"_s, member.bio.value_or(QString()) },
        { u"xpLeft"_s, bar.left },
        { u"xpRight"_s, bar.right },
        { u"xpFraction"_s, bar.fraction },
        { u"badgesTitle"_s, QString(zvTr(u"Badges"_s) + u" ("_s + QString::number(member.badges.size()) + u')') },
    };
}

QVariantList CommunityProfileState::topicRows() const
{
    QVariantList rows;
    if (!m_profile)
        return rows;
    for (const ForumTopic& topic : m_profile->recentTopics) {
        // Unlike the hub's topic rows, the subtitle has no author: only the category and the age.
        rows.append(QVariantMap { { u"title"_s, topic.title },
            { u"subtitle"_s, QString(topic.categoryName.value_or(QString()) + u" · "_s + communityMemberAge(topic.createdAt)) },
            { u"path"_s, QString(u"/community/forum/topic/"_s + QString::number(topic.id)) } });
    }
    return rows;
}

QVariantList CommunityProfileState::postRows() const
{
    QVariantList rows;
    if (!m_profile)
        return rows;
    for (const CommunityFeedPost& post : m_profile->recentFeedPosts) {
        const QString source = post.contentHtml ? *post.contentHtml : post.content;
        // Line breaks turn into spaces after the conversion, so those that come from the HTML are
        // caught too.
        rows.append(QVariantMap { { u"text"_s, communityHtmlToText(source).replace(u'\n', u' ') }, { u"age"_s, communityMemberAge(post.createdAt) },
            { u"path"_s, QString(u"/community/feed/"_s + QString::number(post.id)) } });
    }
    return rows;
}

QVariantList CommunityProfileState::badgeTiles() const
{
    QVariantList rows;
    if (!m_profile)
        return rows;
    for (const CommunityBadge& badge : m_profile->member.badges) {
        // "iconColor" and "tint" read the same field and differ only in their fallback: without a
        // usable colour the first is 0xFF374151 and the second 0xFF6B7280. A badge without an
        // award date has an empty date text.
        rows.append(QVariantMap { { u"name"_s, badge.name }, { u"date"_s, badge.awardedAt ? communityDate(badge.awardedAt) : QString() },
            { u"glyph"_s, QVariant::fromValue(communityBadgeIcon(badge.slug, badge.icon)) },
            { u"iconColor"_s, communityHex(badge.iconColor).value_or(QColor::fromRgba(0xFF374151)) },
            { u"tint"_s, communityHex(badge.iconColor).value_or(QColor::fromRgba(0xFF6B7280)) },
            { u"tileColor"_s, communityHex(badge.bgColor).value_or(QColor::fromRgba(0xFFF3F4F6)) } });
    }
    return rows;
}

void CommunityProfileState::load()
{
    doLoad();
}

QCoro::Task<> CommunityProfileState::doLoad()
{
    if (!context())
        co_return;
    std::optional<std::pair<CommunityProfile, std::optional<CommunityStatus>>> answer
        = co_await PageState::load(m_failure.noting(profileOfRoute(QPointer<PageContext>(context()), routeId()), guard()), communityFailureText());
    // A reload that brings no answer keeps the profile last shown.
    if (!answer)
        co_return;
    // A reference into the answer; it stays good below because only the pair's first half is moved
    // away.
    const std::optional<CommunityStatus>& status = answer->second;
    // Set anew with each profile: a load whose status is missing clears the id, and own() turns
    // false.
    m_ownId = status && status->member ? std::optional<qint64>(status->member->id) : std::nullopt;
    m_profile = std::move(answer->first);
    Q_EMIT profileChanged();
}

// ---- profile edit ----

CommunityProfileEditState::CommunityProfileEditState(QObject* parent)
    : PageState(parent)
{
}

void CommunityProfileEditState::setName(const QString& name)
{
    // An unchanged value returns without a signal, so a text field bound both ways does not set
    // off a loop of updates.
    if (m_name == name)
        return;
    m_name = name;
    Q_EMIT nameChanged();
}

void CommunityProfileEditState::setBio(const QString& bio)
{
    if (m_bio == bio)
        return;
    m_bio = bio;
    Q_EMIT bioChanged();
}

QString CommunityProfileEditState::cancelPath() const
{
    return m_member ? u"/community/profile/"_s + QString::number(m_member->id) : u"/community"_s;
}

void CommunityProfileEditState::load()
{
    doLoad();
}

void CommunityProfileEditState::showWebOnly(const QString& label) const
{
    communityWebOnlyToast(context(), label);
}

void CommunityProfileEditState::save()
{
    // A second press during a save is ignored. Saving also waits for the member to be read, since
    // until then the fields do not hold the stored name and biography.
    if (acting() || !m_member || !context())
        return;
    // The name is trimmed first, so one made only of spaces counts as missing.
    const QString nameError = m_name.trimmed().isEmpty() ? zvTr(u"Ce champ est obligatoire."_s) : QString();
    // std::exchange stores the new error and returns the old one, so the signal goes out only when
    // the text differs. A corrected name clears the message here before the save starts.
    if (std::exchange(m_nameError, nameError) != nameError)
        Q_EMIT nameErrorChanged();
    if (!m_nameError.isEmpty())
        return;
    doSave();
}

QCoro::Task<> CommunityProfileEditState::doLoad()
{
    Repositories* repositories = this->repositories();
    if (!repositories)
        co_return;
    const std::optional<CommunityProfile> profile
        = co_await PageState::load(m_failure.noting(repositories->community.myProfile(), guard()), communityFailureText());
    if (!profile)
        co_return;
    m_member = profile->member;
    Q_EMIT memberChanged();
    // The setters are used so that each field signals its own change; a successful load replaces
    // whatever the fields held.
    setName(profile->member.displayName);
    setBio(profile->member.bio.value_or(QString()));
}

QCoro::Task<> CommunityProfileEditState::doSave()
{
    // Trimmed copies are made before the request and captured by value, so typing during the save
    // does not alter what is sent.
    const QString bio = m_bio.trimmed();
    const QString name = m_name.trimmed();
    const std::optional<CommunityMember> saved = co_await act([this, bio, name] { return repositories()->community.updateProfile(bio, name); },
        communityFailureText(), { .success = zvTr(u"Profil mis à jour avec succès."_s) });
    // The path uses the id in the server's answer. A failed save stays on the page with the typed
    // text intact.
    if (saved)
        go(u"/community/profile/"_s + QString::number(saved->id));
}

// ---- badges ----

CommunityBadgesState::CommunityBadgesState(QObject* parent)
    : PageState(parent)
{
}

QVariantList CommunityBadgesState::badgeCards() const
{
    QVariantList out;
    if (!m_feed)
        return out;
    for (const CommunityBadge& badge : m_feed->badges)
        out.append(communityBadgeCard(badge));
    return out;
}

QVariantList CommunityBadgesState::levelRows() const
{
    QVariantList out;
    if (!m_feed)
        return out;
    // With the member at level 4, levels 1 to 4 are marked as reached and 5 is not; without a
    // member none is.
    for (const CommunityLevel& level : m_feed->levels)
        out.append(communityLevelRow(level, m_member && m_member->level >= level.level));
    return out;
}

void CommunityBadgesState::load()
{
    doLoad();
}

QCoro::Task<> CommunityBadgesState::doLoad()
{
    if (!context())
        co_return;
    std::optional<std::pair<CommunityBadgesFeed, std::optional<CommunityStatus>>> answer
        = co_await PageState::load(m_failure.noting(badgesWithStatus(QPointer<PageContext>(context())), guard()), communityFailureText());
    if (!answer)
        co_return;
    const std::optional<CommunityStatus>& status = answer->second;
    // An unread status or a user who is no member gives no member; the badges and levels are shown
    // all the same, with no level reached.
    m_member = status ? status->member : std::nullopt;
    m_feed = std::move(answer->first);
    // One signal covers both lists, because they come from the same feed and the levels also
    // depend on m_member set just before.
    Q_EMIT badgesChanged();
}

// ---- one badge ----

CommunityBadgeShowState::CommunityBadgeShowState(QObject* parent)
    : PageState(parent)
{
}

void CommunityBadgeShowState::setRouteId(const QString& routeId)
{
    m_route.take(this, routeId, started());
}

QVariantMap CommunityBadgeShowState::badgeCard() const
{
    // Built at each call, so its texts follow the language in use at that moment.
    return m_badge ? communityBadgeCard(*m_badge) : QVariantMap();
}

QString CommunityBadgeShowState::webPath() const
{
    return m_badge ? communityBadgeWebPath(m_badge->slug) : QString();
}

void CommunityBadgeShowState::load()
{
    doLoad();
}

void CommunityBadgeShowState::openOnWeb(const QString& path) const
{
    openUrl(communityWebUrl(path));
}

QCoro::Task<> CommunityBadgeShowState::doLoad()
{
    Repositories* repositories = this->repositories();
    if (!repositories)
        co_return;
    std::optional<CommunityBadge> badge
        = co_await PageState::load(m_failure.noting(badgeOfRoute(&repositories->community, routeId()), guard()), communityFailureText());
    // After a failed load the badge read before stays stored; only a new answer replaces it.
    if (!badge)
        co_return;
    m_badge = std::move(*badge);
    // The card and the web path both derive from m_badge, so this one signal updates both.
    Q_EMIT badgeChanged();
}

#include "moc_community_leaderboard_state.cpp"
