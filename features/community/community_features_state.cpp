/*
 * Backs three QML pages about feature requests: a list under a sort and a status, one request with
 * its votes and comments, and a form proposing a new one. The free functions turn model data into
 * the maps that QML reads. Loads pass through PageState::load and user actions through act(), both
 * as coroutines that store the answer first and emit the change signal afterwards. The list takes
 * its route keys before it starts and reads nothing until contextReady(). Its counters come from a
 * separate walk over the backend's pages, independent of the tabs chosen.
 */
#include "community_features_state.h"

#include "app/pages/page_context.h"
#include "community_feed_state.h"
#include "community_membership.h"
#include "core/i18n.h"
#include "data/repositories/repositories.h"
#include "ui/components/format/ops_format.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Gives an empty text when the date is absent or invalid, so opsRelative() receives valid dates
// only.
QString featureAge(const std::optional<QDateTime>& when)
{
    return when && when->isValid() ? opsRelative(*when) : QString();
}

/** The status sent with the list: none for "all" (the repository leaves it out then). */
std::optional<QString> sentStatus(const QString& status)
{
    return status.isEmpty() || status == u"all"_s ? std::nullopt : std::optional<QString>(status);
}

} // namespace

// The order is a contract: chooseSort() receives a position in this list and sortIndex() gives one
// back, so the tabs in QML must follow it.
QStringList communityFeatureSorts()
{
    return { u"popular"_s, u"newest"_s, u"oldest"_s };
}

QStringList communityFeatureStatuses()
{
    return { u"all"_s, u"pending"_s, u"planned"_s, u"in_progress"_s, u"completed"_s };
}

int communityTabIndex(const QStringList& keys, const QString& key)
{
    // indexOf() gives -1 for an unknown key, which the maximum turns into 0. A route status such
    // as "archived" therefore highlights the first tab while m_status still holds, and sends,
    // "archived".
    return int(std::max<qsizetype>(0, keys.indexOf(key)));
}

QVariantMap communityFeatureVotes(qint64 votes)
{
    // The plus sign is added by hand because QString::number() writes a sign for negative values
    // only. The outer QString() makes the sum a real string even where Qt builds concatenations
    // lazily, so that it fits in the map.
    if (votes > 0)
        return { { u"text"_s, QString(u'+' + QString::number(votes)) }, { u"tone"_s, u"up"_s } };
    if (votes < 0)
        return { { u"text"_s, QString::number(votes) }, { u"tone"_s, u"down"_s } };
    return { { u"text"_s, u"0"_s }, { u"tone"_s, u"zero"_s } };
}

// Counts only what it is given, with one pass for each named status. A request of another status
// counts in "total" alone: two planned and one pending give total 3, planned 2, in_progress 0 and
// completed 0.
QVariantMap communityFeatureCounters(const QList<FeatureRequest>& requests)
{
    QVariantMap out { { u"total"_s, qint64(requests.size()) } };
    for (const QString& status : { u"planned"_s, u"in_progress"_s, u"completed"_s })
        out.insert(status, qint64(std::count_if(requests.cbegin(), requests.cend(), [&](const FeatureRequest& r) { return r.status == status; })));
    return out;
}

// The keys here are the role names listed in the CommunityFeaturesState constructor, with "id" as
// the row key. A value added to the card has to be added to that list too.
QVariantMap communityFeatureCard(const FeatureRequest& request)
{
    const QVariantMap votes = communityFeatureVotes(request.votesCount);
    return QVariantMap {
        { u"id"_s, request.id },
        { u"path"_s, QString(u"/community/features/"_s + QString::number(request.id)) },
        { u"title"_s, request.title },
        { u"votes"_s, votes.value(u"text"_s) },
        { u"voteTone"_s, votes.value(u"tone"_s) },
        { u"status"_s, request.status },
        { u"statusLabel"_s, featureStatusLabel(request.status) },
        { u"categoryLabel"_s, featureCategoryLabel(request.category.value_or(QString())) },
        { u"author"_s, request.author ? request.author->displayName : QString() },
        { u"age"_s, featureAge(request.createdAt) },
        { u"comments"_s, request.commentsCount },
    };
}

// ---- the list ----

CommunityFeaturesState::CommunityFeaturesState(QObject* parent)
    : PagedListState(25, {}, parent) // the backend sizes the pages: no size to choose
    , m_cards(
          new ZvRowsModel({ "id", "path", "title", "votes", "voteTone", "status", "statusLabel", "categoryLabel", "author", "age", "comments" }, "id", this))
{
}

// An empty sort means the default, so a route without one and a route naming "popular" are the
// same key and cause no second load.
void CommunityFeaturesState::setSort(const QString& sort)
{
    const QString key = sort.isEmpty() ? u"popular"_s : sort;
    if (m_sort == key)
        return;
    m_sort = key;
    Q_EMIT sortChanged();
    keysMoved();
}

void CommunityFeaturesState::setStatus(const QString& status)
{
    const QString key = status.isEmpty() ? u"all"_s : status;
    if (m_status == key)
        return;
    m_status = key;
    Q_EMIT statusChanged();
    keysMoved();
}

void CommunityFeaturesState::keysMoved()
{
    // The page goes back to the first before loading because doLoad() reads page(). Until
    // contextReady() has run, the new key is just stored, so a route that sets both sort and
    // status causes one first load instead of three.
    resetPage();
    if (m_started)
        load();
}

void CommunityFeaturesState::contextReady()
{
    // Set before the load so that a later change of sort or status loads by itself through
    // keysMoved().
    m_started = true;
    load();
    doLoadStats();
    communityFollowMember(this, guard(), m_member, &CommunityFeaturesState::memberChanged);
}

void CommunityFeaturesState::load()
{
    doLoad();
}

void CommunityFeaturesState::chooseSort(int index)
{
    const QStringList keys = communityFeatureSorts();
    if (index < 0 || index >= keys.size())
        return;
    // exchange() returns the former key, which is then compared with the one just stored, so the
    // signal goes out on a real change only. The load below runs either way: pressing the current
    // tab reads its first page again.
    if (std::exchange(m_sort, keys.at(index)) != m_sort)
        Q_EMIT sortChanged();
    resetPage();
    load();
}

void CommunityFeaturesState::chooseStatus(int index)
{
    const QStringList keys = communityFeatureStatuses();
    if (index < 0 || index >= keys.size())
        return;
    if (std::exchange(m_status, keys.at(index)) != m_status)
        Q_EMIT statusChanged();
    resetPage();
    load();
}

QCoro::Task<> CommunityFeaturesState::doLoad()
{
    Repositories* repositories = this->repositories();
    if (!repositories)
        co_return;
    // A later load (a tab or page change) supersedes this one: its answer is dropped.
    const std::optional<FeatureRequestsPage> result
        = co_await PageState::load(m_failure.noting(repositories->community.features(page(), m_sort, sentStatus(m_status)), guard()), communityFailureText());
    if (!result)
        co_return;
    // The builder owns a copy of the requests, so it does not depend on this coroutine's result
    // still being there when it runs.
    m_cards->replaceBuilt([requests = result->features] {
        QVariantList cards;
        for (const FeatureRequest& request : requests)
            cards.append(communityFeatureCard(request));
        return cards;
    });
    // The backend may give another page than asked, and counts pages rather than rows.
    resetPage(int(std::max<qint64>(1, result->currentPage)));
    // Page numbers start at 1, so an answer whose last page is 0 still counts as one page.
    setPageCount(int(std::max<qint64>(1, result->lastPage)));
}

// Collects requests page by page and counts them here. It runs once, from contextReady(); changing
// tabs or pages does not repeat it.
QCoro::Task<> CommunityFeaturesState::doLoadStats()
{
    PageContext* context = this->context();
    if (!context)
        co_return;
    const Guard alive = guard();
    // The context may go away while a page is awaited, so the error path below reaches it through
    // a pointer that turns null.
    QPointer<PageContext> reporter(context);
    QList<FeatureRequest> collected;
    bool anyRead = false;
    // The walk ends at the last page or at the limit, whichever comes first. With 3 pages it sends
    // 3 requests; with 50 it stops after 20 and the total covers those 20 pages only.
    for (int page = 1; page <= kCommunityFeatureStatsPages; ++page) {
        try {
            // No status is sent, so the counters cover all statuses whatever tab is open.
            FeatureRequestsPage result = co_await context->repositories().community.features(page, u"newest"_s, std::nullopt);
            if (!alive)
                co_return;
            // Checked after each wait and before touching members: the page may have been closed
            // meanwhile.
            collected.append(result.features);
            anyRead = true;
            if (result.currentPage >= result.lastPage)
                break;
        } catch (...) {
            // The counters cover the pages read so far; a 401 ends the session all the same.
            if (communityHandleAuth(reporter.data(), std::current_exception()))
                co_return;
            // A failure on page 3 keeps the requests of pages 1 and 2; a failure on page 1 leaves
            // anyRead false.
            break;
        }
    }
    if (!alive)
        co_return;
    // With no page read the counters are not read: "—", never 0.
    m_stats = anyRead ? std::optional<QVariantMap>(communityFeatureCounters(collected)) : std::nullopt;
    // Set together with the counters and before the signal, because both stats properties are read
    // again on statsChanged.
    m_statsAnswered = true;
    Q_EMIT statsChanged();
}

namespace {

/** The request the route names (asked for at once; a route that is no number fails as not found). */
QCoro::Task<FeatureRequestDetail> featureOfRoute(CommunityRepository* community, QString routeId)
{
    // The route text is parsed inside the coroutine, so a bad one fails the task as a refused
    // request would and reaches the same error handling. The text is taken by value because it
    // must outlive the caller's temporary.
    co_return co_await community->feature(CommunityRoute::number(routeId));
}

} // namespace

// ---- one request ----

CommunityFeatureShowState::CommunityFeatureShowState(QObject* parent)
    : PageState(parent)
{
}

void CommunityFeatureShowState::setRouteId(const QString& routeId)
{
    m_route.take(this, routeId, started());
}

void CommunityFeatureShowState::contextReady()
{
    load();
    communityFollowMember(this, guard(), m_member, &CommunityFeatureShowState::memberChanged);
}

QVariantMap CommunityFeatureShowState::featureCard() const
{
    if (!m_detail)
        return {};
    const FeatureRequest& request = m_detail->feature;
    // The preview stands in only when the description is absent. One that is present but empty
    // still wins.
    const std::optional<QString> plain = request.description ? request.description : request.descriptionPreview;
    return QVariantMap {
        { u"id"_s, request.id },
        { u"title"_s, request.title },
        { u"status"_s, request.status },
        { u"statusLabel"_s, featureStatusLabel(request.status) },
        { u"categoryLabel"_s, featureCategoryLabel(request.category.value_or(QString())) },
        { u"hasAuthor"_s, request.author.has_value() },
        { u"authorName"_s, request.author ? request.author->displayName : QString() },
        { u"authorPath"_s, request.author ? QString(u"/community/profile/"_s + QString::number(request.author->id)) : QString() },
        { u"age"_s, featureAge(request.createdAt) },
        { u"comments"_s, request.commentsCount },
        { u"text"_s, communityRichText(request.descriptionHtml, plain) },
        { u"adminResponse"_s, request.adminResponse.value_or(QString()) },
    };
}

QVariantList CommunityFeatureShowState::commentRows() const
{
    return m_detail ? communityCommentRows(m_detail->comments, true) : QVariantList();
}

QString CommunityFeatureShowState::commentsTitle() const
{
    // Shows the count the backend gave with the request, not the number of rows read; it is 0
    // until the request is there.
    return zvTr(u"Commentaires"_s) + u" ("_s + QString::number(m_detail ? m_detail->feature.commentsCount : 0) + u')';
}

void CommunityFeatureShowState::load(bool silent)
{
    doLoad(silent);
}

bool CommunityFeatureShowState::voting() const
{
    // The name must match the one doVote() gives to act(), otherwise the button never shows as
    // busy. The same holds for "comment" and doComment().
    return isActing(u"vote"_s);
}

bool CommunityFeatureShowState::commenting() const
{
    return isActing(u"comment"_s);
}

void CommunityFeatureShowState::vote(int value)
{
    // Both the loaded request and the context are needed, since doVote() dereferences m_detail
    // without checking. Values other than 1 and -1, such as 0, send nothing.
    if (!m_detail || !context() || (value != 1 && value != -1))
        return;
    doVote(value);
}

void CommunityFeatureShowState::comment(const QString& text)
{
    const QString trimmed = text.trimmed();
    // A refused text is answered with commentFinished(false), so the composer is not left waiting.
    // Text made of spaces counts as empty.
    if (commenting() || trimmed.isEmpty() || !m_detail || !context()) {
        Q_EMIT commentFinished(false);
        return;
    }
    doComment(trimmed);
}

QCoro::Task<> CommunityFeatureShowState::doLoad(bool silent)
{
    Repositories* repositories = this->repositories();
    if (!repositories)
        co_return;
    std::optional<FeatureRequestDetail> detail = co_await PageState::load(
        m_failure.noting(featureOfRoute(&repositories->community, routeId()), guard()), communityFailureText(), { .silent = silent });
    if (!detail)
        co_return;
    // The score and the own vote are copied out before the detail is moved. They live apart from
    // it so that a vote can update them without reading the request again.
    m_votes = detail->feature.votesCount;
    m_myVote = detail->feature.myVote;
    m_detail = std::move(*detail);
    Q_EMIT featureChanged();
    Q_EMIT voteChanged();
}

QCoro::Task<> CommunityFeatureShowState::doVote(int value)
{
    // Copied before the wait because a reload may replace m_detail meanwhile.
    const qint64 featureId = m_detail->feature.id;
    const std::optional<FeatureVoteResult> answer = co_await act(
        [this, featureId, value] { return repositories()->community.voteFeature(featureId, value); }, communityFailureText(), { .name = u"vote"_s });
    // An answer without the count tells nothing about the score: what is shown stays.
    if (!answer || !answer->hasVotesCount)
        co_return;
    m_votes = answer->votesCount;
    m_myVote = answer->myVote;
    Q_EMIT voteChanged();
}

QCoro::Task<> CommunityFeatureShowState::doComment(QString text)
{
    const Guard alive = guard();
    const qint64 featureId = m_detail->feature.id;
    const std::optional<CommunityComment> written = co_await act([this, featureId, text] { return repositories()->community.commentFeature(featureId, text); },
        communityFailureText(), { .name = u"comment"_s, .success = zvTr(u"Commentaire publié."_s) });
    if (!alive)
        co_return;
    // Reads the request again silently so that the new comment and the count appear. The signal
    // below does not wait for that reload.
    if (written)
        load(true);
    Q_EMIT commentFinished(written.has_value());
}

// ---- the proposal form ----

void CommunityFeatureCreateState::setTitle(const QString& title)
{
    if (m_title == title)
        return;
    m_title = title;
    Q_EMIT titleChanged();
}

void CommunityFeatureCreateState::setCategory(const QString& category)
{
    if (m_category == category)
        return;
    m_category = category;
    Q_EMIT categoryChanged();
}

void CommunityFeatureCreateState::setDescription(const QString& description)
{
    if (m_description == description)
        return;
    m_description = description;
    Q_EMIT descriptionChanged();
}

void CommunityFeatureCreateState::submit()
{
    if (acting() || !context())
        return;
    const QString required = zvTr(u"Ce champ est obligatoire."_s);
    // Both fields are checked before returning, so two blank fields show two errors at once. A
    // field that is now filled gets its former error cleared here.
    m_titleError = m_title.trimmed().isEmpty() ? required : QString();
    m_descriptionError = m_description.trimmed().isEmpty() ? required : QString();
    Q_EMIT fieldErrorsChanged();
    if (!m_titleError.isEmpty() || !m_descriptionError.isEmpty())
        return;
    doSubmit();
}

QCoro::Task<> CommunityFeatureCreateState::doSubmit()
{
    // The lambda holds trimmed copies, so typing while the request is sent does not change what
    // goes out.
    const QString category = m_category.trimmed();
    const QString description = m_description.trimmed();
    const QString title = m_title.trimmed();
    const std::optional<FeatureRequest> request = co_await act(
        [this, category, description, title] {
            // A blank category is left out of the request instead of being sent as an empty text.
            // Mind the argument order: category, description, title.
            return repositories()->community.createFeature(category.isEmpty() ? std::nullopt : std::optional<QString>(category), description, title);
        },
        communityFailureText(), { .success = zvTr(u"Votre demande a été soumise pour approbation."_s) });
    // An answer that names no request (id 0) has nothing to open: the form stays.
    if (request && request->id > 0)
        go(u"/community/features/"_s + QString::number(request->id));
}

#include "moc_community_features_state.cpp"
