/*
 * Loads and shapes the data of the leaderboard page. Once the context is ready, three coroutines
 * run independently: the ranking page, the level ladder and the signed-in member's id. Each one
 * stores its result and emits changed(), upon which the bound views read the row lists again,
 * built afresh from the stored answers. Only a failed ranking request is shown as an error; the
 * other two fail silently.
 */
#include "community_members_pages.h"

#include "community_shared.h"
#include "core/i18n.h"
#include "data/repositories/repositories.h"

#include <QVariantMap>

using namespace Qt::StringLiterals;

// Rank 2 gives the silver medal, rank 4 gives "4" and a missing rank gives "0".
QString communityRankText(const std::optional<qint64>& rank)
{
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

CommunityLeaderboardState::CommunityLeaderboardState(QObject* parent)
    : PageState(parent)
{
}

void CommunityLeaderboardState::contextReady()
{
    load();
    readLevels();
    readOwnId();
}

// Empty until the first answer. After that the rows of the last good answer stay available while
// another page loads or when it fails.
QVariantList CommunityLeaderboardState::rows() const
{
    QVariantList out;
    if (!m_answer)
        return out;
    for (const CommunityMember& member : m_answer->items) {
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
    return out;
}

// The glyph follows the level number first, and the backend's icon name counts only for levels
// without a fixed glyph. A missing or malformed colour becomes grey.
QVariantList CommunityLeaderboardState::levelRows() const
{
    QVariantList out;
    for (const CommunityLevel& level : m_levels) {
        out.append(QVariantMap {
            { u"name"_s, level.name },
            { u"level"_s, QString(u"Lv."_s + QString::number(level.level)) },
            { u"minimum"_s, zvTr(u"{xp} XP minimum"_s, { { u"xp"_s, communityNumber(level.minXp) } }) },
            { u"glyph"_s, QVariant::fromValue(communityLevelIcon(level.level, level.icon)) },
            { u"color"_s, communityHex(level.color).value_or(QColor::fromRgba(0xFF6B7280)) },
        });
    }
    return out;
}

void CommunityLeaderboardState::load()
{
    doLoad();
}

void CommunityLeaderboardState::goToPage(int page)
{
    // Only the lower bound is enforced here, so 0 or -3 asks for page 1. The number is kept so
    // that a later load() repeats this page, while page() goes on reporting the page of the last
    // answer.
    m_requested = std::max(1, page);
    doLoad();
}

QCoro::Task<> CommunityLeaderboardState::doLoad()
{
    PageContext* context = this->context();
    if (!context)
        co_return;
    // Only the newest page asked for is shown: an older answer that arrives later is dropped.
    const Guard alive = newGeneration();
    // The context can be destroyed during the request, so the failure path goes through this
    // pointer, which then reads as null.
    const QPointer<PageContext> contextGuard(context);
    m_loading = true;
    m_errorKind.clear();
    m_errorMessage.clear();
    // Emitted before the wait so that views show the loading state and drop the old error at once.
    Q_EMIT changed();
    try {
        const Paginated<CommunityMember> answer = co_await context->repositories().community.leaderboard(m_requested);
        if (!alive)
            co_return;
        m_answer = answer;
        m_loading = false;
        Q_EMIT changed();
    } catch (...) {
        const std::exception_ptr failure = std::current_exception();
        // The sign-in check comes first, so a 401 is reported even when a newer request has
        // replaced this one. It uses locals only; the members are touched after alive has been
        // tested.
        if (communityHandleAuth(contextGuard.data(), failure) || !alive)
            co_return;
        const CommunityLoadError error = communityLoadError(failure);
        m_errorKind = error.kind;
        m_errorMessage = error.message;
        m_loading = false;
        Q_EMIT changed();
    }
}

QCoro::Task<> CommunityLeaderboardState::readLevels()
{
    PageContext* context = this->context();
    if (!context)
        co_return;
    const Guard alive = guard();
    try {
        const CommunityBadgesFeed feed = co_await context->repositories().community.badgesFeed();
        if (!alive)
            co_return;
        m_levels = feed.levels;
        Q_EMIT changed();
    } catch (...) {
        // The ladder stays empty.
    }
}

QCoro::Task<> CommunityLeaderboardState::readOwnId()
{
    PageContext* context = this->context();
    if (!context)
        co_return;
    const Guard alive = guard();
    try {
        const CommunityStatus status = co_await CommunityMembership::of(*context).load();
        if (!alive)
            co_return;
        // A user who has not joined has no member record, so the id is emptied and no row is
        // marked as own.
        m_ownId = status.member ? std::optional<qint64>(status.member->id) : std::nullopt;
        Q_EMIT changed();
    } catch (...) {
        // No row is marked as the user's.
    }
}
