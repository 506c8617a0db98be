/*
 * Keeps the estimation list, its fetched details and the income folders for the page, and runs the
 * actions that change them. The list and the details share `m_records`, where a fetched detail
 * takes the place of its listed row; the filters and the sort only produce an order of positions
 * over it. Each modal action is a coroutine that waits for the dialog, tests its guard, and
 * reloads when something changed. A cached detail must be dropped before such a reload, or the old
 * record keeps covering the new row. Folders load on their own path, with their own loading flag,
 * error and signals.
 */
#include "tax_estimation_page_state.h"

#include "core/i18n.h"
#include "data/repositories/repositories.h"
#include "income_folder_action.h"
#include "tax_kit.h"
#include "ui/components/data_table/zv_rows_model.h"
#include "ui/components/overlays/zv_overlays.h"
#include "ui/components/overlays/zv_toasts.h"

#include <algorithm>
#include <stdexcept>

using namespace Qt::StringLiterals;

TaxEstimationPageState::TaxEstimationPageState(QObject* parent)
    : ScheduleListState(ZvRowsModel::forGadget<TaxEstimation>("id", nullptr), parent)
{
    // A load or a detail may leave fewer rows than the page shows: back onto the last page.
    const auto keepPageInRange = [this] {
        if (clampPage())
            refreshRows(false);
    };
    connect(this, &ScheduleListState::loaded, this, keepPageInRange);
    connect(this, &ScheduleListState::detailArrived, this, keepPageInRange);
}

TaxEstimationPageState::~TaxEstimationPageState() = default;

void TaxEstimationPageState::contextReady()
{
    // The flag limits the first folder load to one, however often the context becomes ready; the
    // base class still gets each call.
    if (!m_foldersStarted) {
        m_foldersStarted = true;
        loadFolders();
    }
    ScheduleListState::contextReady();
}

QString TaxEstimationPageState::emptyMessage() const
{
    // With no estimation listed at all, an active filter does not matter: the invitation to create
    // one is shown, since "no result" would suggest that hidden rows exist.
    const bool filtering = !m_search.isEmpty() || !m_status.isEmpty() || m_year.has_value();
    if (filtering && !m_records.listed.isEmpty())
        return zvTr(u"Aucun résultat"_s);
    return zvTr(u"Créez votre première estimation pour suivre votre impôt annuel."_s);
}

// The figures come from the first active estimation of `today`'s year in listed order; later
// matches are ignored. Search, status and year filters play no part, because the loop walks the
// whole list and not the filtered order.
QVariantMap TaxEstimationPageState::kpisOn(const QDate& today) const
{
    std::optional<TaxEstimation> current;
    for (const TaxEstimation& listed : m_records.listed) {
        // Status and year are tested on the merged record, so a fetched detail decides over the
        // listed row.
        const TaxEstimation estimation = row(listed);
        if (estimation.status == "active"_L1 && estimation.year == today.year()) {
            current = estimation;
            break;
        }
    }
    // Without a match the default record is never read for figures: `has` selects zeros. The
    // overdue count does not go through `figure`, so it stays a number even while the others are
    // null.
    const TaxEstimation e = current.value_or(TaxEstimation());
    const bool has = current.has_value();
    // Before the list's answer and after a failed load, the figures are not read: null, shown "—".
    const auto figure = [this](QVariant value) { return statsRead() ? value : QVariant::fromValue(nullptr); };
    return { { u"year"_s, today.year() }, { u"estimatedTax"_s, figure(has ? e.estimatedTax : 0.0) }, { u"remainingTax"_s, figure(has ? e.remainingTax : 0.0) },
        { u"monthlyProvision"_s, figure(has ? e.monthlyProvision : 0.0) }, { u"paidCount"_s, figure(has ? e.paidAdvanceCount : 0) },
        { u"overdueCount"_s, has ? e.overdueAdvanceCount : 0 } };
}

QVariantList TaxEstimationPageState::foldersValue() const
{
    QVariantList out;
    for (const IncomeCategory& folder : m_folders)
        out.append(QVariant::fromValue(folder));
    return out;
}

// The result holds positions in `m_records.listed`, not ids, so it is valid only for the list it
// was computed from. The three tests must all pass; rows are filtered first and sorted after.
QList<int> TaxEstimationPageState::computeOrder() const
{
    const QString q = m_search.trimmed().toLower();
    QList<int> order;
    order.reserve(m_records.listed.size());
    for (int i = 0; i < m_records.listed.size(); ++i) {
        const TaxEstimation& e = m_records.at(i);
        if (!m_status.isEmpty() && e.status != m_status)
            continue;
        if (m_year && e.year != *m_year)
            continue;
        // A hit in the reference, the notes or the year is enough. The year is matched as text:
        // "202" keeps both 2024 and 2025, and " 24 " is trimmed and keeps 2024. An empty search
        // keeps every row.
        if (!q.isEmpty() && !e.reference.value_or(QString()).toLower().contains(q) && !e.notes.value_or(QString()).toLower().contains(q)
            && !QString::number(e.year).contains(q))
            continue;
        order.append(i);
    }
    // An estimation without a reference sorts as an empty one.
    sortRecords(order, m_records,
        { schedSortKey("year"_L1, &TaxEstimation::year),
            { "reference"_L1,
                [](const TaxEstimation& x, const TaxEstimation& y) { return x.reference.value_or(QString()).compare(y.reference.value_or(QString())); } },
            schedSortKey("total_taxable_income"_L1, &TaxEstimation::totalTaxableIncome), schedSortKey("estimated_tax"_L1, &TaxEstimation::estimatedTax),
            schedSortKey("effective_tax_rate"_L1, &TaxEstimation::effectiveTaxRate), schedSortKey("status"_L1, &TaxEstimation::status) });
    return order;
}

QList<TaxEstimation> TaxEstimationPageState::pageRows() const
{
    // The slice is taken from the filtered count, so page limits follow the filters and not the
    // full list.
    const auto [from, to] = pageSlice(int(order().size()));
    return m_records.pick(order(), from, to);
}

void TaxEstimationPageState::showRows(ZvRowsModel* model, qsizetype from, qsizetype to) const
{
    model->replaceWith(m_records.pick(order(), from, to));
}

QString TaxEstimationPageState::loadFailureText() const
{
    return zvTr(u"Impossible de charger les estimations."_s);
}

// Nothing is stored while reading. The answer comes back as a closure that replaces the list when
// it is run, so a request that throws leaves the current rows untouched.
QCoro::Task<ScheduleListState::Apply> TaxEstimationPageState::readList()
{
    const QList<TaxEstimation> rows = co_await repositories()->taxEstimations.list();
    co_return Apply([this, rows] { m_records.listed = rows; });
}

QCoro::Task<ScheduleListState::Apply> TaxEstimationPageState::readDetail(qint64 id)
{
    const TaxEstimationDetail detail = co_await repositories()->taxEstimations.show(id);
    // Only the estimation part of the detail is kept, under the id that was asked for; `row` finds
    // it there.
    co_return Apply([this, id, detail] { m_records.details.insert(id, detail.estimation); });
}

void TaxEstimationPageState::setStatusFilter(const QString& status)
{
    m_status = status;
    refilterFromFirstPage();
}

void TaxEstimationPageState::setYearFilter(int year)
{
    m_year = year > 0 ? std::optional<int>(year) : std::nullopt;
    refilterFromFirstPage();
}

void TaxEstimationPageState::loadFolders()
{
    loadFoldersTask();
}

void TaxEstimationPageState::retryFolders()
{
    // The loading flag is raised here and not in `loadFolders`, so reloads after an edit keep the
    // shown folders in place without a spinner.
    m_foldersLoading = true;
    Q_EMIT foldersChanged();
    loadFolders();
}

QCoro::Task<> TaxEstimationPageState::loadFoldersTask()
{
    const Guard g = guard();
    // Two loads may overlap: only the answer of the latest one is shown.
    const quint64 mine = ++m_foldersGeneration;
    Repositories* repos = repositories();
    if (!repos)
        co_return;
    std::exception_ptr failure;
    QList<IncomeCategory> folders;
    try {
        folders = co_await repos->taxEstimations.incomeCategories();
    } catch (...) {
        // The exception is kept for later so that a failure passes the same guard and generation
        // tests as an answer; an outdated failure therefore never shows an error.
        failure = std::current_exception();
    }
    if (!g)
        co_return;
    // If loads 1 and 2 overlap, load 1 finds the counter at 2 and drops its result. It still emits
    // `foldersLoaded`, but leaves the flag and the error to load 2.
    if (mine != m_foldersGeneration) {
        Q_EMIT foldersLoaded();
        co_return;
    }
    if (failure) {
        // A refused session ends the sign-in and shows nothing; else the backend's message or "Erreur".
        std::optional<QString> message = report(failure, zvTr(u"Erreur"_s), PageContext::Report::Quiet);
        if (!message) {
            Q_EMIT foldersLoaded();
            co_return;
        }
        m_foldersLoading = false;
        // The folders from the last successful load stay in `m_folders` next to the error.
        m_foldersError = std::move(message);
    } else {
        m_folders = folders;
        m_foldersLoading = false;
        m_foldersError.reset();
    }
    Q_EMIT foldersChanged();
    Q_EMIT foldersLoaded();
}

void TaxEstimationPageState::requestCreate()
{
    Q_EMIT createRequested();
    createTask();
}

QCoro::Task<> TaxEstimationPageState::createTask()
{
    const Guard g = guard();
    const std::optional<TaxEstimation> created = co_await showTaxEstimationCreateModal(context());
    if (!g || !created)
        co_return;
    // The reload is awaited before the detail opens, so `row` can supply the full record if it was
    // fetched, else the created one.
    co_await loadTask(false);
    if (!g)
        co_return;
    co_await openTask(row(*created));
}

void TaxEstimationPageState::requestOpen(qint64 id)
{
    Q_EMIT openRequested(id);
    // An id that is not listed opens a placeholder; the detail loads it by id.
    openTask(m_records.find(id).value_or(TaxEstimation::withId(id)));
}

QCoro::Task<> TaxEstimationPageState::openTask(TaxEstimation estimation)
{
    const Guard g = guard();
    const bool changed = co_await showTaxEstimationDetailModal(context(), estimation);
    if (!g || !changed)
        co_return;
    // The reload refetches details for the first rows only. Without this removal, an edited
    // estimation further down would keep its old figures.
    m_records.details.remove(estimation.id);
    load(false);
    loadFolders();
}

void TaxEstimationPageState::requestDelete(qint64 id)
{
    // An id that is not listed does nothing here, unlike `requestOpen`, which opens a placeholder.
    if (const std::optional<TaxEstimation> estimation = m_records.find(id))
        deleteTask(*estimation);
}

QCoro::Task<> TaxEstimationPageState::deleteTask(TaxEstimation estimation)
{
    const Guard g = guard();
    const bool confirmed = co_await confirmTaxEstimationDeletion(context(), estimation);
    if (!g || !confirmed)
        co_return;
    // The action's name carries the id, so deletions of estimations 7 and 8 are named "delete:7"
    // and "delete:8". The lambda copies the pointer and the id and does not refer to this
    // coroutine's parameter.
    const std::optional<ApiAck> deleted = co_await act([repos = repositories(), id = estimation.id] { return deleteTaxEstimation(repos, id); },
        zvTr(u"Erreur"_s), { .name = u"delete:%1"_s.arg(estimation.id), .success = zvTr(u"Estimation fiscale supprimée."_s) });
    if (!deleted)
        co_return;
    m_records.details.remove(estimation.id);
    load(false);
}

void TaxEstimationPageState::openFolder(qint64 folderId)
{
    for (const IncomeCategory& folder : m_folders) {
        if (folder.id == folderId) {
            openFolderTask(folder);
            return;
        }
    }
}

// `folder` is taken by value because the callback below can reload and replace `m_folders` while
// the modal is open. The callback holds its own copy of the guard and tests it before touching the
// page.
QCoro::Task<> TaxEstimationPageState::openFolderTask(IncomeCategory folder)
{
    const Guard g = guard();
    const std::optional<IncomeFolderAction> action = co_await showIncomeFolderModal(context(), folder, [this, alive = g] {
        if (alive)
            loadFolders();
    });
    if (!g || !action)
        co_return;
    // When an action carries both a folder and an estimation, the folder form wins.
    if (action->editFolder) {
        co_await editFolderTask(*action->editFolder);
    } else if (action->estimationId) {
        requestOpen(*action->estimationId);
    }
}

void TaxEstimationPageState::editFolder(qint64 folderId)
{
    std::optional<IncomeCategory> folder;
    for (const IncomeCategory& f : m_folders) {
        if (f.id == folderId)
            folder = f;
    }
    editFolderTask(folderId < 0 ? std::nullopt : folder);
}

QCoro::Task<> TaxEstimationPageState::editFolderTask(std::optional<IncomeCategory> folder)
{
    const Guard g = guard();
    const bool saved = co_await showIncomeCategoryModal(context(), folder);
    if (g && saved)
        loadFolders();
}

// Folders are reloaded even when nothing was detected; the estimations only after a detection,
// once the cached details of those affected are dropped.
void TaxEstimationPageState::onIngested(const IncomeDocIngestResult& result)
{
    loadFolders();
    if (!result.detected)
        return;
    for (qint64 id : result.estimationIds)
        m_records.details.remove(id);
    load(false);
}

QCoro::Task<bool> confirmTaxEstimationDeletion(QPointer<PageContext> context, TaxEstimation estimation)
{
    if (!context)
        co_return false;
    ZvConfirmOptions options;
    options.title = u"Êtes-vous sûr de vouloir supprimer cette estimation ?"_s;
    options.message = u"Estimation fiscale {year}"_s;
    options.textValues = { { u"year"_s, QString::number(estimation.year) } };
    options.confirmLabel = u"Supprimer"_s;
    options.cancelLabel = u"Annuler"_s;
    options.danger = true;
    const bool confirmed = co_await context->confirm(options);
    // The context can disappear while the question is open, so a yes counts only if it still
    // exists.
    co_return confirmed&& context;
}

QCoro::Task<ApiAck> deleteTaxEstimation(Repositories* repositories, qint64 id)
{
    // Throwing sends missing repositories down the same path as a failed request: the caller meets
    // both at its `co_await`.
    if (!repositories)
        throw std::runtime_error("no repositories");
    co_return co_await repositories->taxEstimations.remove(id);
}

#include "moc_tax_estimation_page_state.cpp"
