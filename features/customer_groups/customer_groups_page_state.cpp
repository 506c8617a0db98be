/*
 * Drives the customer groups list: loading a page for the current search, deleting a group after
 * confirmation, and going to the form. Starting, searching and deleting all end in the same load,
 * which fills the shared group cache, the stored result and the row model together. Row numbers
 * from the view index the stored result, so the model and the result have to change together.
 */
#include "customer_groups_page_state.h"

#include "core/api_missing.h"
#include "core/i18n.h"
#include "customer_groups_ui.h"
#include "data/repositories/repositories.h"
#include "ui/components/overlays/zv_overlays.h"
#include "ui/components/overlays/zv_toasts.h"

#include "ui/components/buttons/zv_glyph.h"

#include <QHash>
#include <QUrl>

using namespace Qt::StringLiterals;

CustomerGroupsPageState::CustomerGroupsPageState(QObject* parent)
    : PagedListState(25, { 25 }, parent)
{
    showLoadingIn(m_rows);
}

// Only stores the key and notifies. The list is not read again; the next load picks the key up.
void CustomerGroupsPageState::setShopKey(const QVariant& key)
{
    if (key == m_shopKey)
        return;
    m_shopKey = key;
    Q_EMIT shopKeyChanged();
}

// The text is used once, by start(); a later change has no effect on the running search.
void CustomerGroupsPageState::setInitialSearch(const QString& text)
{
    if (text == m_initialSearch)
        return;
    m_initialSearch = text;
    Q_EMIT initialSearchChanged();
}

// Later calls do nothing, so a repeated start neither resets the search nor loads twice.
void CustomerGroupsPageState::start()
{
    if (m_started)
        return;
    m_started = true;
    m_search = m_initialSearch.trimmed();
    Q_EMIT searchChanged();
    load();
}

void CustomerGroupsPageState::load()
{
    doLoad();
}

QCoro::Task<> CustomerGroupsPageState::doLoad()
{
    Repositories* repositories = this->repositories();
    if (!repositories)
        co_return;
    // Copied before the wait, so the answer is cached under the shop it was requested for even if
    // the key changes meanwhile.
    const QVariant shop = m_shopKey;
    // A 404 or 405: the groups are not published yet, a banner rather than an error.
    QCoro::Task<std::optional<std::optional<Paginated<CustomerGroup>>>> loading = PageState::load(
        nothingWhen(repositories->customerGroups.list(page(), m_search), customerGroupsUnavailable), zvTr(u"Impossible de charger les groupes de clients."_s));
    // QCoro tasks start running when called, so the guard is taken once the load is under way, and
    // the signal below lets the view show that state before the wait.
    const Guard current = currentGeneration();
    Q_EMIT stateChanged();
    std::optional<std::optional<Paginated<CustomerGroup>>> answer = co_await std::move(loading);
    if (!current)
        co_return;
    // An empty outer value without an error is the ended session; with an error it is a failed
    // load, handled in the last branch.
    if (!answer && !hasError()) {
        Q_EMIT loaded(); // a 401 ended the session: the page stays as it is while the router leaves
        co_return;
    }
    if (answer && *answer) {
        CustomerGroupsCache::useShop(shop);
        // The cache is filled before the result is moved out of the answer, as the items may be
        // gone from it afterwards.
        CustomerGroupsCache::putAll((*answer)->items);
        m_result = std::move(*answer);
        setTotal(int(m_result->total));
        m_unavailable = false;
        ++m_revealKey;
        m_rows->replaceWith(m_result->items);
    } else {
        // Here a present outer value means the inner one is empty, that is, the groups are
        // unavailable. A failed load has no outer value and leaves the flag false.
        m_unavailable = answer.has_value();
        m_result.reset();
        setTotal(0);
        m_rows->clear();
    }
    Q_EMIT stateChanged();
    Q_EMIT loaded();
}

void CustomerGroupsPageState::setSearchText(const QString& text)
{
    const QString trimmed = text.trimmed();
    // Compares trimmed texts, so typing a trailing space does not load again.
    if (trimmed == m_search)
        return;
    m_search = trimmed;
    // A new search starts on the first page, since the current page number may not exist in its
    // results.
    resetPage(1);
    Q_EMIT searchChanged();
    load();
}

void CustomerGroupsPageState::deleteGroup(int row)
{
    if (!m_result || row < 0 || row >= m_result->items.size())
        return;
    doDelete(m_result->items.at(row));
}

// Takes a copy of the group, because a load during the dialog could replace the list it came from.
QCoro::Task<> CustomerGroupsPageState::doDelete(CustomerGroup group)
{
    const Guard guard = this->guard();
    Repositories* repositories = this->repositories();
    ZvConfirmOptions options;
    options.title = u"Supprimer ce groupe ?"_s;
    options.message = u"Êtes-vous sûr de vouloir supprimer le groupe « {name} » ?"_s;
    options.textValues = { { u"name"_s, group.name } };
    options.confirmLabel = u"Oui, supprimer"_s;
    options.cancelLabel = u"Annuler"_s;
    options.danger = true;
    options.icon = QVariant::fromValue(ZvGlyph::fa(ZvGlyph::FaSolid, 0xF2ED));
    const bool confirmed = co_await confirm(options);
    if (!guard || !repositories || !confirmed) {
        if (guard)
            Q_EMIT deleteFinished(false);
        co_return;
    }
    // Uses the count from the loaded list and stops before any request is sent.
    if (group.customersCount > 0) {
        toast(zvTr(u"Impossible de supprimer ce groupe : des clients y sont affiliés"_s), ZvToasts::Error);
        Q_EMIT deleteFinished(false);
        co_return;
    }
    const std::optional<ApiAck> removed
        = co_await act([repositories, token = group.token] { return repositories->customerGroups.remove(token); }, zvTr(u"Erreur lors de la suppression"_s),
            { .name = u"delete:"_s + group.token,
                .success = zvTr(u"Groupe supprimé"_s),
                .how = PageContext::Report::Quiet,
                .failed = [this](const std::optional<QString>& message, std::exception_ptr failure) {
                    customerGroupsShowFailure(context(), message, failure);
                    Q_EMIT deleteFinished(false);
                } });
    // The failure callback has already shown the error and sent the signal.
    if (!removed)
        co_return;
    CustomerGroupsCache::remove(group.token);
    // Deleting the only row of page 3 moves to page 2, so the reload does not ask for a page left
    // empty. Page 1 stays.
    if (m_result && m_result->items.size() <= 1 && page() > 1)
        resetPage(page() - 1);
    Q_EMIT deleteFinished(true);
    load();
}

void CustomerGroupsPageState::create()
{
    go(u"/customer-groups/create"_s);
}

void CustomerGroupsPageState::edit(int row)
{
    if (m_result && row >= 0 && row < m_result->items.size())
        go(editPath(m_result->items.at(row).token));
}

void CustomerGroupsPageState::openWeb() const
{
    openUrl(CustomerGroupsUi::webPage());
}

// Returns the row of the group on the loaded page, or 0 when it is absent or nothing is loaded:
// with ids 7, 9 and 12, asking for 9 gives 1 and asking for 5 gives 0.
int CustomerGroupsPageState::revealIndex(qint64 groupId) const
{
    int found = 0;
    if (m_result) {
        for (int i = 0; i < m_result->items.size(); ++i) {
            if (m_result->items.at(i).id == groupId)
                found = i;
        }
    }
    return found;
}

// The token is percent-encoded so that it stays one path segment: "a/b" gives
// "/customer-groups/a%2Fb/edit".
QString CustomerGroupsPageState::editPath(const QString& token)
{
    return u"/customer-groups/"_s + QString::fromUtf8(QUrl::toPercentEncoding(token)) + u"/edit"_s;
}

#include "moc_customer_groups_page_state.cpp"
