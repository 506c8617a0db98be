/*
 * Lists the depreciated assets page by page and starts the dialogs and document actions around
 * them. Category, search and status are filtered by the server, so changing one reloads the feed;
 * the year is filtered here, from m_feed into m_rows, and the current slice of m_rows goes to the
 * model. The create, detect and detail dialogs are coroutines that wait for their modal and reload
 * the list when something was created or deleted. A suggestion chosen in the detection dialog
 * becomes a prefill and goes through the same path as a plain creation.
 */
#include "depreciations_page_state.h"

#include "core/i18n.h"
#include "data/repositories/repositories.h"
#include "depreciation_detail_state.h"
#include "depreciation_detect_state.h"
#include "depreciation_formats.h"
#include "features/documents/actions/document_actions_ops.h"
#include "features/documents/actions/document_list_actions.h"
#include "features/documents/preview/document_preview_modal.h"
#include "features/documents/shared/document_action_target.h"
#include "features/documents/shared/document_type_meta.h"
#include "ui/components/overlays/zv_file_dialogs.h"

#include <QDate>
#include <QNetworkAccessManager>
#include <QVariantMap>

#include <algorithm>

using namespace Qt::StringLiterals;

DepreciationsPageState::DepreciationsPageState(QObject* parent)
    : PagedListState(25, { 25, 50, 100 }, parent)
    , m_model(ZvRowsModel::forGadget<Depreciation>("id", this))
{
    showLoadingIn(m_model);
}

DepreciationsPageState::~DepreciationsPageState() = default;

void DepreciationsPageState::contextReady()
{
    load(true);
}

bool DepreciationsPageState::filtered() const
{
    return !m_search.isEmpty() || m_status || m_category || m_year;
}

QVariantList DepreciationsPageState::yearItems() const
{
    QVariantList out;
    const int current = QDate::currentDate().year();
    // Next year comes first, then back ten years: in 2025 the list runs from 2026 to 2015, twelve
    // entries.
    for (int year = current + 1; year >= current - 10; --year)
        out.append(QVariantMap { { u"value"_s, year }, { u"label"_s, QString::number(year) } });
    return out;
}

QList<Depreciation> DepreciationsPageState::rowsOfYear(const QList<Depreciation>& assets, std::optional<int> year)
{
    if (!year)
        return assets;
    QList<Depreciation> out;
    for (const Depreciation& asset : assets) {
        // An asset without an acquisition date shows up when no year is set and drops out as soon
        // as one is.
        if (asset.acquisitionDate && asset.acquisitionDate->date().year() == *year)
            out.append(asset);
    }
    return out;
}

QList<Depreciation> DepreciationsPageState::pageRows() const
{
    const auto [from, to] = pageSlice(int(m_rows.size()));
    // pageSlice gives a half-open range, so to - from is the number of rows, fewer on a last page
    // that is not full.
    return m_rows.mid(from, to - from);
}

// Active and completed assets block their document from being depreciated again. A draft, a
// cancelled asset or one without a status leaves it available to the wizard.
QSet<qint64> DepreciationsPageState::depreciatedDocIdsOf(const QList<Depreciation>& assets)
{
    QSet<qint64> ids;
    for (const Depreciation& asset : assets) {
        const QString status = asset.status.value_or(QString());
        if (asset.documentId && (status == "active"_L1 || status == "completed"_L1))
            ids.insert(*asset.documentId);
    }
    return ids;
}

QSet<qint64> DepreciationsPageState::depreciatedDocIds() const
{
    return m_feed ? depreciatedDocIdsOf(m_feed->depreciations) : QSet<qint64>();
}

void DepreciationsPageState::refreshRows()
{
    // The old total has to be read before m_rows is replaced, or the comparison below could not
    // tell that the paging changed.
    const int before = total();
    m_rows = rowsOfYear(m_feed ? m_feed->depreciations : QList<Depreciation>(), m_year);
    m_model->replaceWith(pageRows());
    if (total() != before)
        Q_EMIT pagingChanged();
    Q_EMIT changed();
}

void DepreciationsPageState::load(bool initial)
{
    loadTask(initial);
}

QCoro::Task<> DepreciationsPageState::loadTask(bool initial)
{
    Repositories* repos = repositories();
    if (!repos)
        co_return;
    // A reload keeps the rows and their counters until its answer (silent), but not the error of the last one.
    if (!initial)
        setError(std::nullopt);
    // The request is started here and awaited further down, so that changed goes out while it is
    // under way and the screen can show the loading state.
    QCoro::Task<std::optional<DepreciationsFeed>> pending = PageState::load(
        repos->depreciations.list(m_category, m_search, m_status), zvTr(u"Impossible de charger les amortissements."_s), { .silent = !initial });
    const Guard g = currentGeneration();
    Q_EMIT changed();
    std::optional<DepreciationsFeed> feed = co_await std::move(pending);
    // The generation has moved on, so this answer no longer belongs on the page and must not
    // overwrite its rows or counters.
    if (!g)
        co_return;
    if (!feed) {
        if (!hasError())
            co_return; // a 401 ended the session
        Q_EMIT changed();
        Q_EMIT loaded();
        co_return;
    }
    m_feed = std::move(feed);
    // Raised before refreshRows, whose changed signal then announces the new rows and the new
    // generation together.
    ++m_revealGeneration;
    refreshRows();
    Q_EMIT loaded();
    // The wizard of the address opens over the first list that loaded, not over its error.
    askCreateFromRoute();
}

void DepreciationsPageState::setSearch(const QString& text)
{
    m_search = text;
    // The page number goes back to 1 before the reload, since the new result may have fewer pages
    // than the one being viewed.
    resetPage(1);
    load(false);
}

void DepreciationsPageState::setStatusFilter(const QVariant& status)
{
    m_status = depOptionalText(status);
    resetPage(1);
    load(false);
}

void DepreciationsPageState::setCategoryFilter(const QVariant& category)
{
    m_category = depOptionalText(category);
    resetPage(1);
    load(false);
}

void DepreciationsPageState::setYearFilter(const QVariant& year)
{
    bool ok = false;
    // Null, text that is not a number, zero and negative values all remove the year filter.
    const int value = year.isValid() && !year.isNull() ? year.toInt(&ok) : 0;
    m_year = ok && value > 0 ? std::optional<int>(value) : std::nullopt;
    resetPage(1);
    // No request is needed: the feed already holds each year, and the rows are cut from it again.
    refreshRows();
}

QCoro::Task<QSet<qint64>> DepreciationsPageState::excludedDocIds()
{
    const QSet<qint64> listed = depreciatedDocIds();
    // A search, status or category filter narrows m_feed, so documents of hidden assets would be
    // offered again; the full list is then fetched. The year does not count here because it
    // narrows m_rows and leaves m_feed whole.
    const bool backendFiltered = !m_search.trimmed().isEmpty() || m_status || m_category;
    Repositories* repos = repositories();
    if (!backendFiltered || !repos)
        co_return listed;
    try {
        const DepreciationsFeed all = co_await repos->depreciations.list();
        co_return depreciatedDocIdsOf(all.depreciations);
    } catch (...) {
        co_return listed; // what the page knows is better than nothing
    }
}

DepreciationPrefill DepreciationsPageState::prefillOf(const DepreciationSuggestion& s)
{
    DepreciationPrefill prefill;
    prefill.documentId = s.documentId;
    const QString supplier = s.supplier.value_or(QString());
    prefill.documentLabel = supplier.isEmpty() ? s.documentNumber : s.documentNumber + u" · "_s + supplier;
    prefill.name = s.name;
    prefill.acquisitionCost = s.acquisitionCost;
    prefill.date = s.date;
    prefill.category = s.category;
    prefill.usefulLifeYears = s.usefulLifeYears;
    return prefill;
}

void DepreciationsPageState::requestCreate()
{
    createTask(std::nullopt);
}

void DepreciationsPageState::requestDetect()
{
    detectTask();
}

void DepreciationsPageState::requestDetail(qint64 id)
{
    // The id is looked up in all rows of the chosen year, not just the visible page. The task
    // receives a copy, so a reload during the dialog does not touch its asset.
    for (const Depreciation& asset : m_rows) {
        if (asset.id == id) {
            detailTask(asset);
            return;
        }
    }
}

QCoro::Task<> DepreciationsPageState::createTask(std::optional<DepreciationPrefill> prefill)
{
    const Guard g = guard();
    const QSet<qint64> excluded = co_await excludedDocIds();
    if (!g)
        co_return;
    QVariantList ids;
    for (qint64 id : excluded)
        ids.append(id);
    // Emitted before the modal opens, with the ids the wizard will leave out and whether it starts
    // prefilled.
    Q_EMIT wizardRequested(ids, prefill.has_value());
    const std::optional<bool> created = co_await showDepreciationCreateModal(context(), currency(), excluded, prefill);
    // The guard is checked again because the modal can stay open for long. None, the result of a
    // plain close, does not equal true and causes no reload.
    if (g && created == true)
        load(false);
}

QCoro::Task<> DepreciationsPageState::detectTask()
{
    const Guard g = guard();
    const std::optional<DepreciationSuggestion> chosen = co_await showDepreciationDetectModal(context(), currency());
    // createTask works out the excluded documents afresh and handles the reload, so nothing is
    // left to do here.
    if (g && chosen)
        co_await createTask(prefillOf(*chosen));
}

QCoro::Task<> DepreciationsPageState::detailTask(Depreciation asset)
{
    const Guard g = guard();
    Q_EMIT detailRequested(asset.id);
    const bool deleted = co_await showDepreciationDetailModal(context(), currency(), asset);
    if (g && deleted)
        load(false);
}

void DepreciationsPageState::openDocument(qint64 documentId)
{
    go(u"/documents/purchases/"_s + QString::number(documentId));
}

void DepreciationsPageState::previewDocument(qint64 documentId)
{
    documentAction(documentId, false);
}

void DepreciationsPageState::downloadDocument(qint64 documentId)
{
    documentAction(documentId, true);
}

// Both actions need a target built from the full document, so the detail is fetched first. A
// failure there is reported as a document not found and ends the action.
QCoro::Task<> DepreciationsPageState::documentAction(qint64 documentId, bool download)
{
    Repositories* repos = repositories();
    if (!repos)
        co_return;
    const Guard g = guard();
    std::optional<DocumentActionTarget> target;
    try {
        const DocumentDetail detail = co_await repos->documents.show(documentId);
        if (!g)
            co_return;
        // A detail without a type slug is treated as a purchase.
        target = DocumentActionTarget::fromDetail(detail, DocumentTypeMeta::of(detail.typeSlug.value_or(u"purchases"_s)));
    } catch (...) {
        if (g)
            (void)report(std::current_exception(), zvTr(u"Document introuvable"_s));
        co_return;
    }
    // The actions run their calls through this page's own act, with the wrapper passing the
    // fallback text and options along unchanged.
    const DocumentActionsContext actions { .documents = &repos->documents,
        .pageContext = context(),
        .saveDialog = &saveFileDialog(),
        .page = this,
        .act = [this](auto call, QString fallback, PageActOptions options) { return act(std::move(call), std::move(fallback), std::move(options)); } };
    if (download) {
        // Created at the first download and owned by the page, then reused by later ones.
        if (!m_network)
            m_network = new QNetworkAccessManager(this);
        co_await DocumentActions::downloadPdf(actions, *target, m_network);
    } else {
        co_await DocumentActions::preview(actions, &repos->client, *target);
    }
}

#include "moc_depreciations_page_state.cpp"
