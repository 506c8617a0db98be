/*
 * Keeps the criteria of the stock overview, loads the page they describe, and gives the view its
 * products, options and filter tags. A change of criteria goes through reload, which returns to
 * the first page, while load keeps the current one. m_overview holds the last overview received
 * and m_shownFor the criteria it answers, so that after a failure the code can tell whether the
 * old rows may stay. A stock endpoint that the API does not offer is a state of its own, not an
 * error. The export runs beside the loads, one at a time.
 */
#include "inventory_page_state.h"

#include "core/api_exception.h"
#include "core/api_missing.h"
#include "core/files/save_file.h"
#include "core/i18n.h"
#include "data/repositories/repositories.h"
#include "inventory_formats.h"
#include "ui/components/buttons/zv_glyph.h"
#include "ui/components/overlays/zv_file_dialogs.h"
#include "ui/components/overlays/zv_overlays.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QUrl>

#include <memory>

using namespace Qt::StringLiterals;

namespace {
namespace InventoryPage {

QString stockApiMissing()
{
    return zvTr(u"Les données de stock ne sont pas encore exposées par l'API de l'application. Elles restent consultables sur la version web."_s);
}

QVariantMap tag(const QString& kind, const QString& label, uint icon, const QString& color)
{
    return { { u"kind"_s, kind }, { u"label"_s, label }, { u"icon"_s, QVariant::fromValue(ZvGlyph::fa(ZvGlyph::FaSolid, icon)) }, { u"color"_s, color } };
}

// Gives nothing when the id is not among the options; filterTags then falls back to the bare
// number, and exportFileName leaves the warehouse out.
std::optional<StockOption> optionWithId(const QList<StockOption>& options, qint64 id)
{
    for (const StockOption& option : options) {
        if (option.id == id)
            return option;
    }
    return std::nullopt;
}

} // namespace InventoryPage
} // namespace

InventoryPageState::InventoryPageState(QObject* parent)
    : PagedListState(25, { 25, 50, 100, 500 }, parent)
    , m_sort { u"name"_s, true }
    , m_date(QDate::currentDate())
{
    showLoadingIn(m_products);
}

InventoryPageState::~InventoryPageState() = default;

// ---- outputs ----

QList<StockProduct> InventoryPageState::productList() const
{
    // When the API is missing, an overview from an earlier load may still be held, so the flag is
    // tested first to keep its rows out of the list.
    if (m_apiMissing || !m_overview)
        return {};
    return m_overview->products;
}

// The model is a copy of productList and does not follow it: after a change of m_overview or
// m_apiMissing this has to be called.
void InventoryPageState::refreshProducts()
{
    m_products->replaceWith(productList());
}

QString InventoryPageState::currencySymbol() const
{
    if (!m_overview || m_overview->currencySymbol.isEmpty())
        return u"€"_s;
    return m_overview->currencySymbol;
}

QVariantList InventoryPageState::warehouseOptions() const
{
    // The value 0 stands for no filter: setWarehouse turns it back into an empty optional. The
    // categories use the same convention with applyFilters.
    QVariantList out { QVariantMap { { u"value"_s, 0 }, { u"label"_s, zvTr(u"Tous les entrepôts"_s) } } };
    if (m_overview) {
        for (const StockOption& warehouse : m_overview->warehouses)
            out.append(QVariantMap { { u"value"_s, warehouse.id }, { u"label"_s, warehouse.label() } });
    }
    return out;
}

QVariantList InventoryPageState::categoryOptions() const
{
    QVariantList out { QVariantMap { { u"value"_s, 0 }, { u"label"_s, zvTr(u"Toutes les catégories"_s) } } };
    if (m_overview) {
        for (const StockOption& category : m_overview->categories)
            out.append(QVariantMap { { u"value"_s, category.id }, { u"label"_s, category.name } });
    }
    return out;
}

QVariantList InventoryPageState::filterTags() const
{
    using InventoryPage::optionWithId;
    using InventoryPage::tag;
    QVariantList out;
    const QList<StockOption> warehouses = m_overview ? m_overview->warehouses : QList<StockOption> {};
    const QList<StockOption> categories = m_overview ? m_overview->categories : QList<StockOption> {};
    if (m_warehouseId) {
        // The warehouse may be unknown here, for instance after a failed load has dropped the
        // overview. The tag then shows "#12" for id 12, so the filter can still be seen and
        // removed.
        const std::optional<StockOption> found = optionWithId(warehouses, *m_warehouseId);
        out.append(tag(u"warehouse"_s, found ? found->label() : u"#"_s + QString::number(*m_warehouseId), 0xF1AD, u"#4F46E5"_s));
    }
    if (m_categoryId) {
        const std::optional<StockOption> found = optionWithId(categories, *m_categoryId);
        out.append(tag(u"category"_s, found ? found->name : u"#"_s + QString::number(*m_categoryId), 0xF07B, u"#7C3AED"_s));
    }
    // Only the label of the style is used, so the value given for the dark theme makes no
    // difference.
    if (!m_status.isEmpty())
        out.append(tag(u"status"_s, zvTr(InventoryFormats::invStatus(m_status, false).label), 0xF5FD, u"#B45309"_s));
    // Today is the neutral date and gets no tag, which is why removeTag sets the date back to
    // today instead of emptying it.
    if (m_date != today())
        out.append(tag(u"date"_s, zvTr(u"Inventaire au {date}"_s, { { u"date"_s, m_date.toString(u"dd/MM/yyyy"_s) } }), 0xF133, u"#1D4ED8"_s));
    return out;
}

QString InventoryPageState::exportFileName(const QString& format) const
{
    std::optional<QString> warehouse;
    if (m_warehouseId && m_overview) {
        if (const std::optional<StockOption> found = InventoryPage::optionWithId(m_overview->warehouses, *m_warehouseId))
            warehouse = found->name;
    }
    return InventoryFormats::exportFileName(m_date, warehouse, format);
}

// ---- loading ----

void InventoryPageState::load()
{
    loadTask();
}

void InventoryPageState::reload()
{
    // Other criteria can give fewer pages, and the current page number might no longer exist for
    // them.
    resetPage();
    load();
}

QCoro::Task<> InventoryPageState::loadTask()
{
    Repositories* repositories = this->repositories();
    if (!repositories)
        co_return;
    StockOverviewOptions options;
    options.search = m_search;
    options.categoryId = m_categoryId;
    options.stockStatus = m_status;
    options.warehouseId = m_warehouseId;
    // The option takes a moment in time, so the chosen day is passed as its first instant in local
    // time.
    options.date = m_date.startOfDay();
    options.sort = m_sort.key;
    options.ascending = m_sort.ascending;
    options.page = page();
    options.perPage = perPage();
    // The criteria the answer is for: a reload of the overview shown keeps it and says in a toast that it failed, a
    // failure for other criteria leaves the error card in its place.
    const QVariantList asked { m_search, QVariant::fromValue(m_categoryId.value_or(0)), m_status, QVariant::fromValue(m_warehouseId.value_or(0)), m_date,
        m_sort.key, m_sort.ascending, page(), perPage() };

    // The two optionals mean different things: an empty outer one is a failed load, an empty inner
    // one an endpoint that the API does not have. The second counts as an answer, so it leads to
    // the missing-API state and not to the error message.
    QCoro::Task<std::optional<std::optional<StockOverview>>> loading = PageState::load(nothingWhenMissing(repositories->stock.overview(std::move(options))),
        zvTr(u"Impossible de charger l'inventaire."_s), { .how = m_shownFor.failureReport(asked) });
    // Taken after the call to PageState::load, so that the guard stands for this load; a newer one
    // makes the code below stop.
    const Guard current = currentGeneration();
    Q_EMIT changed();
    const std::optional<std::optional<StockOverview>> answer = co_await std::move(loading);
    // A 401 ended the session and the router leaves for the sign-in page: nothing more here.
    if (!current || (!answer && !hasError()))
        co_return;
    // True only when this load brought a real overview: a failure and a missing endpoint both make
    // it false.
    m_statsRead = answer && answer->has_value();
    if (answer) {
        // Only an answer decides this flag; a failure says nothing about the endpoint and leaves
        // it unchanged.
        m_apiMissing = !answer->has_value();
        if (!m_apiMissing) {
            m_overview = **answer;
            // The criteria are stored together with the overview. If they came apart, holds would
            // keep rows that belong to another search, or drop the right ones.
            m_shownFor.set(asked);
            setTotal(int(m_overview->total));
            // Goes up once for each overview accepted, and not after a failure or a missing
            // endpoint.
            ++m_revealGeneration;
        }
    } else if (!m_shownFor.holds(asked)) {
        // The rows, totals and options of other criteria are not this load's.
        m_overview.reset();
        m_shownFor.clear();
    }
    // The model is refilled before the signals, so whoever reacts to them finds the rows in step
    // with the other values.
    refreshProducts();
    Q_EMIT changed();
    Q_EMIT loaded();
}

// ---- criteria ----

void InventoryPageState::setSearch(const QString& text)
{
    m_search = text;
    reload();
}

void InventoryPageState::setWarehouse(qint64 id)
{
    m_warehouseId = id > 0 ? std::optional<qint64>(id) : std::nullopt;
    reload();
}

void InventoryPageState::setDate(const QDate& date)
{
    // An invalid date changes nothing and starts no load.
    if (!date.isValid())
        return;
    m_date = date;
    reload();
}

void InventoryPageState::setSort(const QString& key, bool ascending)
{
    m_sort = ZvSort { key, ascending };
    reload();
}

void InventoryPageState::applyFilters(qint64 categoryId, const QString& status)
{
    // Category and status are set together so that the dialog's answer costs one load and not two.
    m_categoryId = categoryId > 0 ? std::optional<qint64>(categoryId) : std::nullopt;
    m_status = status;
    reload();
}

void InventoryPageState::removeTag(const QString& kind)
{
    // These names must match the kinds that filterTags writes. An unknown one returns before the
    // reload, so it starts no load.
    if (kind == "warehouse"_L1)
        m_warehouseId.reset();
    else if (kind == "category"_L1)
        m_categoryId.reset();
    else if (kind == "status"_L1)
        m_status.clear();
    else if (kind == "date"_L1)
        m_date = today();
    else
        return;
    reload();
}

void InventoryPageState::openFilters()
{
    openFiltersTask();
}

QCoro::Task<> InventoryPageState::openFiltersTask()
{
    const Guard guard = this->guard();
    ZvModalOptions options;
    options.content = QUrl(u"qrc:/Orvantis/Inventory/InventoryFiltersDialog.qml"_s);
    options.title = u"Filtres"_s;
    options.icon = QVariant::fromValue(ZvGlyph::fa(ZvGlyph::FaSolid, 0xF0B0));
    options.size = ZvModalSize::Sm;
    options.properties = {
        { u"categories"_s, categoryOptions() },
        { u"initialCategory"_s, categoryIdValue() },
        { u"initialStatus"_s, m_status },
    };
    const QVariant result = co_await modal(options);
    // The wait lasts as long as the dialog is open, so the guard is tested before any member is
    // touched. An empty result leaves the filters as they were, without a load.
    if (!guard || !result.isValid() || result.isNull())
        co_return;
    const QVariantMap answer = result.toMap();
    // A key missing from the answer reads as 0 or as an empty text, and so removes that filter.
    applyFilters(answer.value(u"categoryId"_s).toLongLong(), answer.value(u"status"_s).toString());
}

// ---- export ----

void InventoryPageState::exportAs(const QString& format)
{
    exportTask(format);
}

// The format is taken by value: the coroutine is still running after exportAs has returned, when a
// reference to the caller's text could be dangling.
QCoro::Task<> InventoryPageState::exportTask(QString format)
{
    Repositories* repositories = this->repositories();
    // m_exporting is both the format being exported and the busy mark, so a second request during
    // an export is dropped.
    if (!m_exporting.isEmpty() || !repositories)
        co_return;
    const Guard guard = this->guard();
    m_exporting = format;
    Q_EMIT changed();

    StockInventoryExportOptions options;
    options.categoryId = m_categoryId;
    options.date = m_date.startOfDay();
    options.format = format;
    options.search = m_search;
    options.warehouseId = m_warehouseId;
    const bool pdf = format == "pdf"_L1;
    // The name is fixed before the wait, like the options, so a filter changed during the export
    // does not give the file a name that disagrees with its content.
    const QString fileName = exportFileName(format);

    SaveFileDialog* dialog = &saveFileDialog();
    std::exception_ptr failure;
    QString path;
    try {
        const QByteArray bytes = co_await repositories->stock.exportInventory(options);
        // Tested between the two waits too, so that no save dialog opens once the guard no longer
        // holds.
        if (!guard)
            co_return;
        path = co_await saveBytesFileImpl(
            *dialog, bytes, fileName, pdf ? u"application/pdf"_s : u"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet"_s);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!guard)
        co_return;
    if (failure) {
        // A 404 is taken as an endpoint that the API lacks and gets an information message, not
        // the failure report.
        if (readApiFailure(failure).status == 404)
            toast(InventoryPage::stockApiMissing(), ZvToasts::Info);
        else
            report(failure, zvTr(u"Impossible d'exporter l'inventaire."_s));
    } else if (!path.isEmpty()) {
        toast(zvTr(u"Export enregistré : {file}"_s, { { u"file"_s, fileName } }), ZvToasts::Success);
    }
    // Reached after a success, a failure and an empty path alike; without it no further export
    // could start.
    m_exporting.clear();
    Q_EMIT changed();
}

void InventoryPageState::openProduct(qint64 id)
{
    go(u"/products/"_s + QString::number(id) + u"/edit"_s);
}

#include "moc_inventory_page_state.cpp"
