/*
 * Drives the fixed charges list: filters, sort and page number are kept as members, and each read
 * sends them together and publishes the answer to the rows model and the feed. Changing a filter
 * or the sort goes back to page 1 and reads again. Creating, editing and deleting wait for a modal
 * or a confirmation, then reload the list after a success. When the backend lacks the route, the
 * feed is emptied and these actions only show the web-only message. Work resumed after a wait
 * checks a guard before it touches the page.
 */
#include "fixed_charges_page_state.h"

#include "core/api_missing.h"
#include "core/i18n.h"
#include "data/repositories/repositories.h"
#include "fixed_charge_detect_state.h"
#include "fixed_charge_form_state.h"
#include "fixed_charge_looks.h"
#include "ui/components/overlays/zv_overlays.h"
#include "ui/components/overlays/zv_toasts.h"
#include "ui/components/schedule/zv_schedule_kit.h"

#include <QVariantMap>

#include <algorithm>

using namespace Qt::StringLiterals;

// Stands for page 1 of 1 with no rows, both before the first answer and when the route is missing.
// Its 25 per page matches the page size the constructor starts with.
FixedChargesFeed fcEmptyFeed()
{
    FixedChargesFeed feed;
    feed.currentPage = 1;
    feed.perPage = 25;
    feed.total = 0;
    feed.lastPage = 1;
    return feed;
}

FixedChargesPageState::FixedChargesPageState(QObject* parent)
    : PagedListState(25, { 25, 50, 100 }, parent)
    , m_rows(ZvRowsModel::forGadget<FixedCharge>("id", this))
    , m_feed(fcEmptyFeed())
{
    // The newest charges come first until the user picks another sort.
    m_sort.key = u"created_at"_s;
    m_sort.ascending = false;
    showLoadingIn(m_rows);
}

FixedChargesPageState::~FixedChargesPageState() = default;

void FixedChargesPageState::contextReady()
{
    // Neither read waits for the other: rows may show before the suppliers arrive, and until then
    // the supplier filter holds its first entry alone.
    load(true);
    loadSuppliers();
    askCreateFromRoute();
}

// The reverse of selectCategoryTab: tab 0 means all categories and the table starts at tab 1, so
// "insurance", the second row, gives 2.
int FixedChargesPageState::categoryTab() const
{
    if (m_category.isEmpty())
        return 0;
    const QList<FixedChargeCategory> categories = kFcCategories();
    for (int i = 0; i < categories.size(); ++i) {
        if (categories.at(i).key == m_category)
            return i + 1;
    }
    return 0;
}

QVariantList FixedChargesPageState::supplierItems() const
{
    // The value 0 stands for no supplier filter; setSupplierFilter turns it back into none.
    QVariantList items { QVariantMap { { u"value"_s, 0 }, { u"label"_s, zvTr(u"Tous les fournisseurs"_s) } } };
    for (const Supplier& supplier : m_suppliers)
        items.append(QVariantMap { { u"value"_s, supplier.id }, { u"label"_s, fcSupplierName(supplier) } });
    return items;
}

QString FixedChargesPageState::webHost() const
{
    return fcWebHost();
}

void FixedChargesPageState::reloadFromFirstPage()
{
    // A narrower filter can leave fewer pages than the current number, so the page is reset before
    // the read takes it.
    resetPage(1);
    load(false);
}

void FixedChargesPageState::load(bool initial)
{
    // The task is not awaited: it starts at once and runs on by itself. This method also hides the
    // base class's load, which is why loadTask calls PageState::load by its full name.
    loadTask(initial);
}

QCoro::Task<> FixedChargesPageState::loadTask(bool initial)
{
    Repositories* repos = repositories();
    if (!repos)
        co_return;
    FixedChargesFilter filter;
    filter.search = m_search;
    filter.category = m_category;
    filter.supplierId = m_supplierId;
    filter.frequency = m_frequency;
    filter.sort = m_sort.key;
    filter.ascending = m_sort.ascending;
    filter.page = page();
    // Kept from before the wait, so that the answer is compared with the page it was asked for.
    const qint64 asked = page();
    // Without the route (a 404) the page offers the web application instead; a refused session ends the sign-in and
    // shows nothing more.
    QCoro::Task<std::optional<std::optional<FixedChargesFeed>>> pending = PageState::load(
        nothingWhenMissing(repos->fixedCharges.feed(perPage(), m_status, filter)), zvTr(u"Impossible de charger les charges fixes."_s), { .silent = !initial });
    // Taken once the read has started and tested after the wait; if it no longer holds, the answer
    // is dropped and rows, total and flags stay as they are. The signal that follows lets the view
    // update while the read is pending.
    const Guard current = currentGeneration();
    Q_EMIT changed();
    // Two levels of optional: an empty outer one means the read gave no answer, an empty inner one
    // means the route is missing, and both filled means a page of charges.
    const std::optional<std::optional<FixedChargesFeed>> answer = co_await std::move(pending);
    if (!current)
        co_return;
    if (!answer && !hasError())
        co_return; // a 401 ended the session: the page stays as it is while the router leaves
    if (answer && *answer) {
        const FixedChargesFeed& feed = **answer;
        // A page past the last one (its only row was deleted): the last page instead, else the user stays on an empty
        // page that the pagination, hidden at 25 or fewer, cannot leave.
        if (feed.charges.isEmpty() && asked > 1 && feed.total > 0 && feed.lastPage >= 1 && feed.lastPage < asked) {
            // With 25 rows left and page 2 asked, the last page is 1, so page 1 is read instead.
            // The new page is lower than the one asked each time, so the retries come to an end.
            resetPage(int(feed.lastPage));
            loadTask(initial);
            co_return;
        }
        m_feed = feed;
        m_statsRead = true;
        m_unavailable = false;
        ++m_loadCount;
    } else {
        // After a failed read the previous feed, rows and total stay on screen and only the
        // statistics count as unread. A missing route is the one case that empties the list and
        // marks the page unavailable.
        m_statsRead = false;
        if (answer) {
            m_unavailable = true;
            m_feed = fcEmptyFeed();
        }
    }
    if (answer) {
        setTotal(int(m_feed.total));
        m_rows->replaceWith(m_feed.charges);
    }
    // Both signals go out after the model and total are updated, and after a failure too, so a
    // listener must not take loaded() for a success.
    Q_EMIT changed();
    Q_EMIT loaded();
}

QCoro::Task<> FixedChargesPageState::loadSuppliers()
{
    const Guard g = guard();
    QList<Supplier> suppliers;
    try {
        suppliers = co_await fcReadSuppliers(repositories());
    } catch (...) {
        co_return; // the filter then offers "Tous les fournisseurs" alone
    }
    if (!g)
        co_return;
    // Names equal once lower-cased keep the order received. Accented initials come after "z":
    // "Élan" follows "Zeta".
    std::stable_sort(suppliers.begin(), suppliers.end(), [](const Supplier& a, const Supplier& b) {
        // Plain code-unit order of the lower-cased names, no collation.
        return fcSupplierName(a).toLower() < fcSupplierName(b).toLower();
    });
    m_suppliers = suppliers;
    Q_EMIT changed();
}

void FixedChargesPageState::selectCategoryTab(int index)
{
    const QList<FixedChargeCategory> categories = kFcCategories();
    // Tab 0 and an index outside the table both clear the filter; tab 2 selects the second row,
    // "insurance".
    m_category = index >= 1 && index <= categories.size() ? categories.at(index - 1).key : QString();
    reloadFromFirstPage();
}

void FixedChargesPageState::setStatusFilter(const QVariant& status)
{
    // An undefined or null choice becomes empty text. The status goes to the feed call as its own
    // argument, apart from the other filters.
    m_status = fcOptionalText(status).value_or(QString());
    reloadFromFirstPage();
}

void FixedChargesPageState::setFrequencyFilter(const QVariant& frequency)
{
    m_frequency = fcOptionalText(frequency).value_or(QString());
    reloadFromFirstPage();
}

void FixedChargesPageState::setSupplierFilter(const QVariant& id)
{
    bool ok = false;
    const qint64 value = id.isValid() && !id.isNull() ? id.toLongLong(&ok) : 0;
    // Text that is not a number, 0, null and undefined all mean no supplier filter; "12" filters
    // on 12.
    m_supplierId = ok && value != 0 ? std::optional<qint64>(value) : std::nullopt;
    reloadFromFirstPage();
}

void FixedChargesPageState::setSearch(const QString& text)
{
    // Each call starts a read at once, so a pause between keystrokes has to come from the caller.
    m_search = text;
    reloadFromFirstPage();
}

void FixedChargesPageState::setSort(const QString& key, bool ascending)
{
    m_sort.key = key;
    m_sort.ascending = ascending;
    reloadFromFirstPage();
}

std::optional<FixedCharge> FixedChargesPageState::find(qint64 id) const
{
    // Searches the loaded page only. The result is a copy, which stays valid when a reload
    // replaces the feed.
    for (const FixedCharge& charge : m_feed.charges) {
        if (charge.id == id)
            return charge;
    }
    return std::nullopt;
}

void FixedChargesPageState::webOnly(const QString& label) const
{
    toast(zvTr(label) + u" : "_s + kFcWebOnly() + u"."_s, ZvToasts::Info);
}

void FixedChargesPageState::openWeb()
{
    openUrl(fcWebPageUrl());
}

void FixedChargesPageState::requestCreate()
{
    createTask(std::nullopt);
}

void FixedChargesPageState::requestDetect()
{
    detectTask();
}

void FixedChargesPageState::requestEdit(qint64 id)
{
    // An unavailable page has an empty feed, so the search fails there and the web message
    // appears. On an available page an unknown id does nothing.
    if (const std::optional<FixedCharge> charge = find(id))
        editTask(*charge);
    else if (m_unavailable)
        webOnly(u"Modifier la charge"_s);
}

void FixedChargesPageState::requestDelete(qint64 id)
{
    if (const std::optional<FixedCharge> charge = find(id))
        deleteTask(*charge);
    else if (m_unavailable)
        webOnly(u"Supprimer la charge"_s);
}

QCoro::Task<> FixedChargesPageState::createTask(std::optional<FixedChargeSuggestion> suggestion)
{
    if (m_unavailable) {
        webOnly(u"Nouvelle charge"_s);
        co_return;
    }
    const Guard g = guard();
    Q_EMIT formRequested(QVariant(), suggestion ? QVariant::fromValue(*suggestion) : QVariant());
    // The form gets the suppliers as they stand now, an empty list if their read has not finished.
    const std::optional<bool> saved = co_await showFixedChargeFormModal(context(), m_suppliers, std::nullopt, suggestion);
    // Cancelling gives none, which is not equal to true, so only a real save reloads.
    if (g && saved == true)
        load(false);
}

QCoro::Task<> FixedChargesPageState::detectTask()
{
    if (m_unavailable) {
        webOnly(u"Détecter automatiquement"_s);
        co_return;
    }
    const Guard g = guard();
    Q_EMIT detectRequested();
    const std::optional<FixedChargeSuggestion> chosen = co_await showFixedChargeDetectModal(context());
    // The form opens only after the detection modal has closed with a choice, and the page may
    // have gone meanwhile, hence the guard. The suggestion prefills a new charge.
    if (g && chosen)
        co_await createTask(*chosen);
}

// The charge is taken by value because the coroutine outlives its caller's local copy while the
// modal is open.
QCoro::Task<> FixedChargesPageState::editTask(FixedCharge charge)
{
    if (m_unavailable) {
        webOnly(u"Modifier la charge"_s);
        co_return;
    }
    const Guard g = guard();
    Q_EMIT formRequested(QVariant::fromValue(charge), QVariant());
    const std::optional<bool> saved = co_await showFixedChargeFormModal(context(), m_suppliers, charge, std::nullopt);
    if (g && saved == true)
        load(false);
}

QCoro::Task<> FixedChargesPageState::deleteTask(FixedCharge charge)
{
    if (m_unavailable) {
        webOnly(u"Supprimer la charge"_s);
        co_return;
    }
    const Guard g = guard();
    ZvConfirmOptions options;
    options.title = u"Supprimer cette charge fixe ?"_s;
    options.message = u"{name}\nCette action est irréversible."_s;
    options.textValues = { { u"name"_s, charge.name } };
    options.confirmLabel = u"Supprimer"_s;
    options.danger = true;
    const bool confirmed = co_await confirm(options);
    if (!g || !confirmed)
        co_return;
    Repositories* repos = repositories();
    if (!repos)
        co_return;
    // A refusal in a 200 answer deletes nothing: it is shown as the failure it is, and the list stays.
    const qint64 id = charge.id;
    // The action name carries the id, as in "delete:42", so deletions of different charges have
    // different names. The lambda copies the id and the repositories pointer.
    const std::optional<ApiAck> ack
        = co_await act([=] { return repos->fixedCharges.remove(id); }, zvTr(u"Erreur réseau"_s), { .name = u"delete:"_s + QString::number(id) });
    if (!ack)
        co_return;
    toast(ack->message.isEmpty() ? zvTr(u"Charge fixe supprimée avec succès."_s) : ack->message, ZvToasts::Success);
    // If that was the only row of the last page, loadTask steps back to the page before.
    load(false);
}

QString FixedChargesPageState::initials(const QString& name)
{
    // A name shorter than two characters gives what it has, and an empty one gives an empty text:
    // "loyer" becomes "LO", "a" becomes "A".
    return name.left(2).toUpper();
}

QString FixedChargesPageState::supplierName(const QVariant& value)
{
    // A QVariant holding something else yields a default-constructed charge, not an error.
    const FixedCharge charge = value.value<FixedCharge>();
    return charge.supplier ? charge.supplier->displayName() : QString();
}

QString FixedChargesPageState::cardLine(const QVariant& value)
{
    const FixedCharge charge = value.value<FixedCharge>();
    const QString supplier = charge.supplier ? charge.supplier->displayName() : QString();
    QStringList parts { supplier.isEmpty() ? zvTr(u"Sans fournisseur"_s) : supplier, frequencyLabel(charge.frequency) };
    // The day is left out when the charge has none. Without a supplier and with day 5, the line
    // reads "Sans fournisseur", the frequency label, then "Jour 5", separated by middle dots.
    if (charge.dayOfMonth)
        parts.append(zvTr(u"Jour {dayOfMonth}"_s, { { u"dayOfMonth"_s, *charge.dayOfMonth } }));
    return parts.join(u" · "_s);
}

#include "moc_fixed_charges_page_state.cpp"
