#include "community_page_state.h"

#include "app/shell/shell_links.h"
#include "core/i18n.h"
#include "data/repositories/repositories.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QUrl>
#include <QVariantMap>

#include <algorithm>

using namespace Qt::StringLiterals;

QCoro::Task<> communityReadIsMember(QPointer<PageContext> context, PageState::Guard alive, std::function<void(bool)> apply)
{
    const std::optional<CommunityStatus> status = co_await communityStatusOrNone(context);
    if (status && alive)
        apply(status->isMember);
}

CommunityPageState::CommunityPageState(QObject* parent)
    : PageState(parent)
{
    followLoad();
}

CommunityPagedListState::CommunityPagedListState(QObject* parent)
    : PagedListState(25, {}, parent) // the backend sizes the pages: no size to choose
{
    followLoad();
}

void CommunityPagedListState::takePaging(qint64 page, qint64 lastPage)
{
    resetPage(int(std::max<qint64>(1, page)));
    setPageCount(int(std::max<qint64>(1, lastPage)));
}

CommunityRecordState::CommunityRecordState(QString kind, QObject* parent)
    : CommunityPageState(parent)
    , m_kind(std::move(kind))
{
}

CommunityPagedRecordState::CommunityPagedRecordState(QString kind, QObject* parent)
    : CommunityPagedListState(parent)
    , m_kind(std::move(kind))
{
}

void CommunityRecordState::setRouteId(const QString& routeId)
{
    if (m_routeId == routeId)
        return;
    m_routeId = routeId;
    routeChanged();
    Q_EMIT routeIdChanged();
    if (context())
        contextReady();
}

void CommunityPagedRecordState::setRouteId(const QString& routeId)
{
    if (m_routeId == routeId)
        return;
    m_routeId = routeId;
    resetPage();
    Q_EMIT routeIdChanged();
    if (context())
        contextReady();
}

qint64 CommunityRecordState::routeNumber(const QString& routeId)
{
    bool isNumber = false;
    const qint64 id = routeId.toLongLong(&isNumber, 10);
    if (!isNumber)
        std::rethrow_exception(communityNotFound());
    return id;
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
    Q_EMIT changed();
}

void CommunityLikeState::setLikeableId(qint64 id)
{
    if (m_id == id)
        return;
    m_id = id;
    Q_EMIT changed();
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
    Q_EMIT changed();
}

void CommunityLikeState::toggle()
{
    PageContext* context = this->context();
    if (acting() || !context)
        return;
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
    Q_EMIT changed();
}

#include "moc_community_page_state.cpp"
