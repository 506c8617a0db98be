/*
 * Backs the like button and two helpers that community pages share: a membership read and the
 * parsing of route identifiers. Values set from outside overwrite the shown pair, while a tap
 * passes the checks in toggle and then doToggle, where the backend's answer replaces that pair and
 * leaves the inputs as they were.
 */
#include "community_page_state.h"

#include "core/i18n.h"
#include "data/repositories/repositories.h"
#include "ui/components/overlays/zv_toasts.h"

using namespace Qt::StringLiterals;

QCoro::Task<> communityReadIsMember(QPointer<PageContext> context, PageState::Guard alive, std::function<void(bool)> apply)
{
    const std::optional<CommunityStatus> status = co_await communityStatusOrNone(context);
    // Tested after the await, because the state that `apply` writes to may be destroyed while the
    // status is being read.
    if (status && alive)
        apply(status->isMember);
}

qint64 CommunityRoute::number(const QString& id)
{
    bool isNumber = false;
    // "12" gives 12; an empty text, "12a" or a number beyond 64 bits fails, while "-5" passes as
    // -5.
    const qint64 value = id.toLongLong(&isNumber, 10);
    if (!isNumber)
        std::rethrow_exception(communityNotFound());
    return value;
}

CommunityLikeState::CommunityLikeState(QObject* parent)
    : PageState(parent)
{
}

void CommunityLikeState::setLikeableType(const QString& type)
{
    if (m_type == type)
        return;
    m_type = type;
    Q_EMIT likeableChanged();
}

void CommunityLikeState::setLikeableId(qint64 id)
{
    if (m_id == id)
        return;
    m_id = id;
    Q_EMIT likeableChanged();
}

void CommunityLikeState::setCount(qint64 count)
{
    m_count = count;
    takeInputs();
}

void CommunityLikeState::setLiked(bool liked)
{
    m_liked = liked;
    takeInputs();
}

void CommunityLikeState::takeInputs()
{
    m_shownCount = m_count;
    m_shownLiked = m_liked;
    Q_EMIT shownChanged();
}

void CommunityLikeState::toggle()
{
    PageContext* context = this->context();
    if (acting() || !context)
        return;
    // Only a cached status can refuse the tap; with none cached the like is sent.
    const std::optional<CommunityStatus>& cached = CommunityMembership::of(*context).cached();
    if (cached && !cached->isMember) {
        toast(zvTr(u"Rejoindre la communauté"_s), ZvToasts::Info);
        return;
    }
    doToggle();
}

QCoro::Task<> CommunityLikeState::doToggle()
{
    const std::optional<CommunityLikeResult> result
        = co_await act([this, id = m_id, type = m_type] { return repositories()->community.like(id, type); }, communityFailureText());
    if (!result)
        co_return;
    m_shownLiked = result->liked;
    m_shownCount = result->likesCount;
    Q_EMIT shownChanged();
}

#include "moc_community_page_state.cpp"
