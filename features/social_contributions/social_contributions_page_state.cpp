/*
 * Runs a list page whose searching, filtering, sorting and paging are done by the backend. The
 * filter setters store their value and go through reload(), which returns to page 1 and starts
 * loadTask(); that coroutine builds the query from the members and writes the answer back to the
 * rows, counters and flags. Create, open and delete requests start coroutines that wait for a
 * modal and then load the current page again if something changed. A missing endpoint switches the
 * page to a web-only mode, in which creating, deleting and the recap only show a toast.
 */
#include "social_contributions_page_state.h"

#include "build_config.h"
#include "core/api_exception.h"
#include "core/api_missing.h"
#include "core/i18n.h"
#include "core/web_base.h"
#include "data/repositories/repositories.h"
#include "show_social_contribution_modals.h"
#include "social_contribution_vocabulary.h"
#include "ui/components/data_table/zv_rows_model.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QDate>

using namespace Qt::StringLiterals;

// The 25 here is repeated as a literal in showPagination() in the header, which hides the
// pagination up to that total, so the two have to change together. The rows model is keyed by "id"
// and gets this object as its parent.
SocialContributionsPageState::SocialContributionsPageState(QObject* parent)
    : PagedListState(25, { 25, 50, 100 }, parent)
    , m_rows(ZvRowsModel::forGadget<SocialContribution>("id", this))
{
}

SocialContributionsPageState::~SocialContributionsPageState() = default;

void SocialContributionsPageState::contextReady()
{
    start();
}

void SocialContributionsPageState::start()
{
    // Both contextReady() and an outside caller can reach this method; the flag keeps the first
    // load and the route's create request from running twice.
    if (m_started)
        return;
    m_started = true;
    load(true);
    askCreateFromRoute();
}

int SocialContributionsPageState::typeTab() const
{
    // Tab 0 means all types, so the slug at index 2 gives tab 3. An empty or unknown slug ends at
    // 0. selectTypeTab() does the reverse and relies on the same order of kScTypes().
    const QList<SocialContributionTypeInfo> types = kScTypes();
    for (int i = 0; i < types.size(); ++i) {
        if (types.at(i).slug == m_type)
            return i + 1;
    }
    return 0;
}

int SocialContributionsPageState::statsYear() const
{
    return m_stats.year ? int(*m_stats.year) : QDate::currentDate().year();
}

bool SocialContributionsPageState::filtering() const
{
    // The sort is left out on purpose of the result: it reorders rows but can't make the list
    // empty, and emptyMessage() uses this to choose its text.
    return !m_search.isEmpty() || !m_type.isEmpty() || !m_status.isEmpty() || m_year.has_value();
}

QString SocialContributionsPageState::emptyMessage() const
{
    // Tested before the filters, because web-only mode also leaves an empty list and filters may
    // still be set from before.
    if (m_webOnly)
        return zvTr(u"La liste des cotisations sociales n'est pas encore disponible dans l'application."_s);
    return filtering() ? zvTr(u"Aucune cotisation ne correspond à ces filtres."_s) : zvTr(u"Créez votre première cotisation pour suivre vos paiements"_s);
}

void SocialContributionsPageState::load(bool initial)
{
    // The returned task is dropped. A QCoro task starts at once, so the query is built from the
    // current members before this call returns, and the rest runs when the answer arrives.
    loadTask(initial);
}

QCoro::Task<> SocialContributionsPageState::loadTask(bool initial)
{
    Repositories* repos = repositories();
    if (!repos)
        co_return;
    SocialContributionsQuery query;
    query.ascending = m_sort.ascending;
    query.page = page();
    query.perPage = perPage();
    query.search = m_search;
    query.sort = m_sort.key;
    query.status = m_status;
    query.type = m_type;
    if (m_year)
        query.year = *m_year;
    // A 404: the list is not in the application yet, the web-only notice instead of an error.
    QCoro::Task<std::optional<std::optional<SocialContributionsFeed>>> loading = PageState::load(
        nothingWhenMissing(repos->socialContributions.feed(query)), zvTr(u"Impossible de charger les cotisations sociales."_s), { .silent = !initial });
    // Taken after PageState::load() has been called, so that it stands for this load and not the
    // one before. If a newer load starts meanwhile, the check after the await drops this answer,
    // and a slow old search can't replace newer rows.
    const Guard current = currentGeneration();
    Q_EMIT changed();
    // Two levels of optional: the outer one is empty when the load failed, the inner one when the
    // endpoint answered 404. The tests below depend on keeping them apart.
    const std::optional<std::optional<SocialContributionsFeed>> answer = co_await std::move(loading);
    if (!current)
        co_return;
    if (!answer && !hasError())
        co_return; // a 401 ended the session: the page stays as it is while the router leaves
    if (!answer || !*answer) {
        // Reached by a failure and by a 404. A failure only marks the counters as unread and keeps
        // the rows, the total and the web-only flag; a 404 also empties all of the data.
        m_statsRead = false;
        if (answer) {
            m_webOnly = true;
            m_contributions.clear();
            m_stats = {};
            setTotal(0);
            m_rows->replaceWith(m_contributions);
        }
        Q_EMIT changed();
        Q_EMIT loaded();
        co_return;
    }
    const SocialContributionsFeed& feed = **answer;
    // A page past the last one (its only row was deleted, or the rows per page grew): the last page instead.
    if (feed.contributions.isEmpty() && page() > 1 && feed.lastPage >= 1 && page() > feed.lastPage) {
        // With page 4 requested and a last page of 3, the empty answer leads to a second load of
        // page 3. The new page is always lower than the old one, so the repetition comes to an
        // end. Returning right after leaves changed() and loaded() to the inner call, so they
        // aren't raised twice.
        resetPage(int(feed.lastPage));
        co_await loadTask(initial);
        co_return;
    }
    m_contributions = feed.contributions;
    m_stats = feed.stats;
    m_statsRead = true;
    setTotal(int(feed.total));
    m_webOnly = false;
    ++m_revision;
    m_rows->replaceWith(m_contributions);
    Q_EMIT changed();
    Q_EMIT loaded();
}

void SocialContributionsPageState::reload()
{
    // A new filter or order changes which rows a page number stands for, so the old number has no
    // meaning any more.
    resetPage(1);
    load(false);
}

void SocialContributionsPageState::setSearch(const QString& text)
{
    m_search = text.trimmed();
    reload();
}

void SocialContributionsPageState::selectTypeTab(int index)
{
    const QList<SocialContributionTypeInfo> types = kScTypes();
    // Tab 1 is the first type, at index 0. Index 0, a negative index or one beyond the list gives
    // an empty slug, which stands for all types.
    m_type = index >= 1 && index <= types.size() ? types.at(index - 1).slug : QString();
    reload();
}

void SocialContributionsPageState::setStatusFilter(const QString& status)
{
    m_status = status;
    reload();
}

void SocialContributionsPageState::setYearFilter(int year)
{
    // Zero and negative years clear the filter, and loadTask() then leaves the year of the query
    // untouched.
    m_year = year > 0 ? std::optional<int>(year) : std::nullopt;
    reload();
}

void SocialContributionsPageState::setSort(const QString& key, bool ascending)
{
    m_sort = ZvSort { key, ascending };
    reload();
}

void SocialContributionsPageState::webOnlyToast(const QString& label) const
{
    toast(label + u" : "_s + scWebOnly() + u"."_s, ZvToasts::Info);
}

void SocialContributionsPageState::openWeb()
{
    openUrl(WebBase::url() + u"/cotisations-sociales"_s);
}

void SocialContributionsPageState::requestCreate()
{
    if (m_webOnly) {
        webOnlyToast(zvTr(u"Nouvelle cotisation"_s));
        return;
    }
    Q_EMIT createRequested();
    createTask();
}

QCoro::Task<> SocialContributionsPageState::createTask()
{
    const Guard g = guard();
    const bool created = co_await showSocialContributionCreateModal(context());
    // The page may be gone once the modal closes, so the guard is tested before load() touches it.
    // load() and not reload(): the user stays on the current page.
    if (g && created)
        load(false);
}

void SocialContributionsPageState::requestRecap()
{
    if (m_webOnly) {
        webOnlyToast(zvTr(u"Récapitulatif annuel"_s));
        return;
    }
    Q_EMIT recapRequested();
    recapTask();
}

QCoro::Task<> SocialContributionsPageState::recapTask()
{
    // Needs no guard, since nothing of the page is used after the wait.
    co_await showSocialContributionRecapModal(context());
}

void SocialContributionsPageState::requestOpen(qint64 id)
{
    // Looks only at the rows currently loaded; an id that isn't among them does nothing.
    for (const SocialContribution& contribution : std::as_const(m_contributions)) {
        if (contribution.id == id) {
            Q_EMIT openRequested(QVariant::fromValue(contribution));
            openTask(contribution);
            return;
        }
    }
}

// The contribution is taken by value, so the coroutine owns its copy. A reference into
// m_contributions would dangle if a load replaced the list while the modal is open.
QCoro::Task<> SocialContributionsPageState::openTask(SocialContribution contribution)
{
    const Guard g = guard();
    const bool changedIt = co_await showSocialContributionDetailModal(context(), contribution);
    if (g && changedIt)
        load(false);
}

void SocialContributionsPageState::requestDelete(qint64 id)
{
    // Comes before the search because web-only mode empties m_contributions: the loop would find
    // nothing and the user would get no response.
    if (m_webOnly) {
        webOnlyToast(zvTr(u"Supprimer cette cotisation ?"_s));
        return;
    }
    for (const SocialContribution& contribution : std::as_const(m_contributions)) {
        if (contribution.id == id) {
            deleteTask(contribution);
            return;
        }
    }
}

QCoro::Task<> SocialContributionsPageState::deleteTask(SocialContribution contribution)
{
    const Guard g = guard();
    const bool yes = co_await confirmSocialContributionDeletion(context(), contribution);
    Repositories* repos = repositories();
    if (!g)
        co_return;
    // Stays empty if the user declines, if there are no repositories or if the request fails. All
    // three end in deleteFinished(false), without a success toast or a new load.
    std::optional<ApiAck> ack;
    if (yes && repos)
        ack = co_await act([repos, id = contribution.id] { return repos->socialContributions.remove(id); }, zvTr(u"Erreur"_s),
            { .name = u"delete"_s, .how = PageContext::Report::Quiet, .failed = scShowFailure(context()) });
    if (!g)
        co_return;
    if (ack) {
        toast(scAckText(*ack, zvTr(u"Cotisation sociale supprimée"_s)), ZvToasts::Success);
        // Keeps the page number. If the deleted row was the only one on the last page, loadTask()
        // moves to the new last page by itself.
        load(false);
    }
    Q_EMIT deleteFinished(ack.has_value());
}

#include "moc_social_contributions_page_state.cpp"
