/*
 * Drives the transactions listing, from the user's criteria to the rows shown and the actions on
 * them. A new tab, search, period or filter goes through reload() to loadTask(), whose answer
 * lands in m_result; rebuildRows() then filters, sorts and maps it into m_rows. Bank lines and
 * account status arrive later by their own tasks and cause another rebuild, so row code must cope
 * with their absence. The loading tasks take a guard before they wait and test it before they
 * touch members. Row changes pass through writeRow(), which loads the page again once the backend
 * has accepted.
 */
#include "transactions_listing_state.h"
#include "core/text_input.h"

#include "features/bank/bank_quick_justify.h"
#include "features/bank/sync_line.h"
#include "transaction_add_state.h"
#include "transaction_cells.h"
#include "transaction_filters_state.h"
#include "tx_detail_row.h"
#include "tx_export.h"
#include "tx_listing_fields.h"

#include "app/pages/page_context.h"
#include "core/app_session.h"
#include "core/files/save_file.h"
#include "core/i18n.h"
#include "core/json_values.h"
#include "data/models/api_ack.h"
#include "data/models/json_helpers.h"
#include "data/repositories/bank_repository.h"
#include "data/repositories/every_page.h"
#include "data/repositories/reference_repository.h"
#include "data/repositories/repositories.h"
#include "data/repositories/transactions_repository.h"
#include "ui/components/buttons/zv_glyph.h"
#include "ui/components/format/ops_format.h"
#include "ui/components/overlays/zv_file_dialogs.h"
#include "ui/components/overlays/zv_overlays.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QQuickItem>
#include <QSet>
#include <QTime>
#include <QUrl>

#include <memory>

#include <algorithm>
#include <exception>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Bounds the search for the bank lines of one page of rows, so that a line which never turns up
// can't make it run through the whole history.
constexpr int kBankLinePages = 6;
constexpr qint64 kExportPageSize = 500;
// A bound on the export's pages (50,000 rows), against a backend whose last page never comes.
constexpr qint64 kExportPageCap = 100;

QDateTime txDay(const QDate& date)
{
    // The filters hold bare days while the list options take date-times; the day is given as local
    // midnight.
    return QDateTime(date, QTime(0, 0));
}

QDateTime txSortDate(const Transaction& row)
{
    // A row without a date sorts as 1 January 1970, which puts it before later ones in ascending
    // order. It is static so that a long list doesn't build it again for each row.
    static const QDateTime epoch(QDate(1970, 1, 1), QTime(0, 0));
    return row.date ? *row.date : epoch;
}

/** The text cut to `length` characters, "..." added when it was longer. */
QString txCut(const QString& text, qsizetype length)
{
    // The dots come on top of the length: a text of 30 characters cut to 28 ends up 31 long.
    return text.size() > length ? text.left(length) + u"..."_s : text;
}

// Each chip carries the full set of keys, with empty text where a value doesn't apply, so its
// reader need not test for missing ones.
QVariantMap txChip(const QString& label, const QString& secondary, int icon, bool regular, const QString& colour, const QString& action, const QString& target,
    const QString& tooltip, bool bold = true, bool chevron = false)
{
    return { { u"kind"_s, u"chip"_s }, { u"label"_s, label }, { u"secondary"_s, secondary }, { u"icon"_s, icon }, { u"regular"_s, regular },
        { u"colour"_s, colour }, { u"action"_s, action }, { u"target"_s, target }, { u"tooltip"_s, tooltip }, { u"bold"_s, bold }, { u"chevron"_s, chevron } };
}

// An empty `typeTag` is replaced by the translated word for purchases or invoices, according to
// `purchase`.
QVariantMap txDocumentPiece(
    const QString& label, bool purchase, const QString& typeTag, const QString& path, qint64 id, bool removable, const QString& removeLabel)
{
    return { { u"kind"_s, u"document"_s }, { u"label"_s, label }, { u"purchase"_s, purchase },
        { u"typeTag"_s, typeTag.isEmpty() ? (purchase ? zvTr(u"Achats"_s) : zvTr(u"Factures"_s)) : typeTag }, { u"path"_s, path }, { u"id"_s, id },
        { u"removable"_s, removable }, { u"removeLabel"_s, removeLabel } };
}

QString txCompactIban(const std::optional<QString>& iban)
{
    // With blanks out and letters in upper case, "fr76 3000" and "FR763000" compare as equal; an
    // absent IBAN gives "".
    return TextInput::withoutWhiteSpace(iban.value_or(QString())).toUpper();
}

} // namespace

// m_tab is an index into this list, so the order here must follow the tabs on screen. The same
// keys are sent to the backend as `source` and matched against the rows.
QStringList txSourceTabKeys()
{
    return { u"all"_s, u"internal"_s, u"bank_sync"_s, u"stripe"_s, u"mollie"_s };
}

// The names given to the model are the keys that rowValues() fills, so a new column has to be
// added in both places. "id" is the model's key column.
TransactionsListingPageState::TransactionsListingPageState(QObject* parent)
    : PagedListState(25, { 25, 50, 100, 500 }, parent)
    , m_rows(new ZvRowsModel(
          { "id", "position", "dateText", "timeText", "amountText", "negative", "paymentTypeName", "contactName", "contactInitials", "contactLogo", "docPath",
              "documentNumber", "reason", "sourceLabel", "isBankSync", "isStripe", "isMollie", "canDelete", "justification", "needsJustif", "tint", "note",
              "paymentCell", "sourceBadge", "cell", "previewId", "canLink", "noteTooltip", "treasuryAccount" },
          "id", this))
    , m_justifier(new BankLineJustifier(this))
{
    showLoadingIn(m_rows);
}

void TransactionsListingPageState::contextReady()
{
    // Neither task waits for the other, so the bank status may come before or after the first
    // rows; each one rebuilds the rows when it is done.
    load();
    (void)loadSideTask();
}

QString TransactionsListingPageState::tabKey() const
{
    // An index outside the list reads as "all".
    return txSourceTabKeys().value(m_tab, u"all"_s);
}

// ---- loading ----

std::pair<std::optional<QDate>, std::optional<QDate>> TransactionsListingPageState::span() const
{
    // Each bound is chosen on its own, the filter's before the period's: a filter from 10 March
    // within a period of 1 to 31 March gives 10 to 31 March. An invalid period date leaves that
    // side open.
    const std::optional<QDate> from = m_filters.from ? m_filters.from : (m_periodFrom.isValid() ? std::optional<QDate>(m_periodFrom) : std::nullopt);
    const std::optional<QDate> to = m_filters.to ? m_filters.to : (m_periodTo.isValid() ? std::optional<QDate>(m_periodTo) : std::nullopt);
    return { from, to };
}

// The page load and the CSV export both start from these options, so a criterion added here
// applies to both.
TransactionListOptions TransactionsListingPageState::listOptions() const
{
    TransactionListOptions options;
    options.page = page();
    options.perPage = perPage();
    const auto [from, to] = span();
    if (from)
        options.from = txDay(*from);
    if (to)
        options.to = txDay(*to);
    options.paymentTypeId = m_filters.paymentTypeId;
    // An empty search stays unset instead of being passed on as an empty criterion.
    if (!m_search.isEmpty())
        options.search = m_search;
    ApiQuery extra;
    if (tabKey() != "all"_L1)
        extra.insert(u"source"_s, tabKey());
    // The filters' query is held for the loop: its entries live in it, and a temporary would be gone before the loop ran.
    const ApiQuery filters = m_filters.toQuery();
    for (const ApiQuery::Entry& entry : filters.entries())
        extra.insert(entry.first, entry.second);
    // The order goes to the backend as well, because it decides which rows fall on the page;
    // visibleOf() then sorts only the rows received.
    extra.insert(u"sort"_s, m_sortKey);
    extra.insert(u"order"_s, m_sortAscending ? u"asc"_s : u"desc"_s);
    options.extra = extra;
    return options;
}

void TransactionsListingPageState::load()
{
    (void)loadTask();
}

void TransactionsListingPageState::reload()
{
    // The page is reset before load() because listOptions() reads it: a search typed on page 4
    // would otherwise ask for page 4 of the new result.
    resetPage();
    Q_EMIT criteriaChanged();
    load();
}

void TransactionsListingPageState::pageMoved()
{
    // Unlike reload(), this keeps the page, which has just been chosen.
    Q_EMIT criteriaChanged();
    load();
}

QCoro::Task<> TransactionsListingPageState::loadTask()
{
    Repositories* repos = repositories();
    if (!repos)
        co_return;
    // The call is created first, the guard is taken next and the wait comes last. A QCoro task
    // runs at once up to its first suspension, so any change of generation made there is already
    // in place when the guard reads it.
    QCoro::Task<std::optional<Paginated<Transaction>>> call
        = PageState::load(repos->transactions.list(listOptions()), zvTr(u"Impossible de charger les transactions."_s));
    const Guard guard = currentGeneration();
    const std::optional<Paginated<Transaction>> answer = co_await std::move(call);
    // An outdated answer is dropped here, before it can replace the rows of a newer one.
    if (!guard)
        co_return;
    if (answer) {
        m_result = *answer;
        // The totals are read before the rows are rebuilt and the signals sent, so that listeners
        // find rows and header figures from the same answer.
        m_meta = TransactionsMeta::fromJson(answer->raw.value(u"meta"_s).toObject());
        setTotal(int(answer->total));
        ++m_dataVersion;
        // The rows are shown without waiting for their bank lines. Until those come, m_bankLines
        // still holds the previous ones, which is harmless to other rows as they are looked up by
        // id.
        rebuildRows();
        Q_EMIT loadStateChanged();
        Q_EMIT sideChanged();
        Q_EMIT loaded();
        (void)loadBankLines(answer->items, guard);
        co_return;
    }
    // Sent after a failed load too, so that a listener isn't left waiting; m_result keeps the
    // previous answer.
    Q_EMIT loaded();
}

// The items are taken by value: the coroutine goes on after its caller has returned, and a
// reference could outlive the list.
QCoro::Task<> TransactionsListingPageState::loadBankLines(QList<Transaction> items, Guard guard)
{
    QSet<qint64> ids;
    QList<QDate> dates;
    for (const Transaction& row : items) {
        // Only rows tied to a bank transaction have a line to look for.
        if (!row.bankTransactionId)
            continue;
        ids.insert(*row.bankTransactionId);
        if (row.date)
            dates.append(row.date->date());
    }
    // Nothing to look up: lines left from the previous page are dropped, and the rows are rebuilt
    // only if there were some.
    if (ids.isEmpty()) {
        if (guard && !m_bankLines.isEmpty()) {
            m_bankLines.clear();
            rebuildRows();
        }
        Q_EMIT bankLinesLoaded();
        co_return;
    }
    // Only the two ends are used: rows of 3, 9 and 5 March ask for the lines from 3 to 9 March.
    std::sort(dates.begin(), dates.end());
    Repositories* repos = repositories();
    if (!repos)
        co_return;
    ApiQuery query;
    // When no row has a date, the query has no bounds and the page limit alone ends the search.
    if (!dates.isEmpty()) {
        query.insert(u"from"_s, opsApiDate(dates.first()));
        query.insert(u"to"_s, opsApiDate(dates.last()));
    }
    // Gathered apart from m_bankLines, so that rows rebuilt in the meantime don't see a
    // half-filled set.
    QHash<qint64, QJsonObject> lines;
    try {
        for (int p = 1; p <= kBankLinePages; ++p) {
            const Paginated<BankTransaction> answer = co_await repos->bank.transactions(p, query);
            // Tested after each page, so an abandoned search stops instead of reading the pages
            // that remain.
            if (!guard)
                co_return;
            for (const BankTransaction& line : answer.items) {
                // The date range also brings in lines that belong to no row here; they are left
                // out.
                if (ids.contains(line.id))
                    lines.insert(line.id, line.raw);
            }
            // The search ends once each wanted id is found, at the backend's last page, or at the
            // page limit. Both sides count distinct ids, so two rows on one bank line don't keep
            // it going.
            if (lines.size() >= ids.size() || p >= answer.lastPage)
                break;
        }
    } catch (...) {
        // A failure ends the search: what was found stays.
    }
    // Needed in addition to the test in the loop, which a thrown error jumps over.
    if (!guard)
        co_return;
    // Replaced rather than merged, so the map covers the current page and doesn't grow from page
    // to page.
    m_bankLines = lines;
    rebuildRows();
    Q_EMIT bankLinesLoaded();
}

QCoro::Task<> TransactionsListingPageState::loadSideTask()
{
    Repositories* repos = repositories();
    if (!repos)
        co_return;
    // This guard isn't tied to a page load: the side data serves the page as a whole, whatever
    // rows are shown.
    const Guard alive = guard();
    try {
        QList<PaymentType> types = co_await repos->reference.paymentTypes();
        if (!alive)
            co_return;
        m_paymentTypes = types;
        Q_EMIT sideChanged();
    } catch (...) {
        // A failed read of the payment types is passed over and the bank status is still asked
        // for, but not once the guard has lapsed, since read() is a call on this object.
        if (!alive)
            co_return;
    }
    // Not read: the rows carry no sync marks (`notRead` holds "bankStatus").
    std::optional<BankSyncStatus> status
        = co_await read(repos->bank.status(), zvTr(u"Impossible de charger l'état de la synchronisation bancaire."_s), { .name = u"bankStatus"_s });
    if (!status || !alive)
        co_return;
    m_bankStatus = std::move(*status);
    // The payment cells and the treasury chips read the accounts of the bank status, so rows built
    // before it came lack them.
    rebuildRows();
    Q_EMIT sideChanged();
}

// ---- criteria ----

void TransactionsListingPageState::selectTab(int index)
{
    // The current tab is refused as well, so clicking it again doesn't send the user back to the
    // first page.
    if (index < 0 || index >= txSourceTabKeys().size() || index == m_tab)
        return;
    m_tab = index;
    reload();
}

void TransactionsListingPageState::setSearch(const QString& text)
{
    if (text == m_search)
        return;
    m_search = text;
    reload();
}

void TransactionsListingPageState::setPeriod(const QDate& from, const QDate& to)
{
    // Invalid dates are stored as they are; span() reads them as an open bound.
    m_periodFrom = from;
    m_periodTo = to;
    reload();
}

void TransactionsListingPageState::setFilters(const TxFilters& filters)
{
    m_filters = filters;
    reload();
}

void TransactionsListingPageState::openFilters()
{
    (void)openFiltersTask();
}

QCoro::Task<> TransactionsListingPageState::openFiltersTask()
{
    const Guard alive = guard();
    const std::optional<TxFilters> chosen = co_await showTxFiltersModal(context(), m_filters, paymentTypesValue());
    // Cancelling gives no filters and leaves both the criteria and the page alone.
    if (!alive || !chosen)
        co_return;
    setFilters(*chosen);
}

void TransactionsListingPageState::sortBy(const QString& key, bool ascending)
{
    // Sorting rearranges the rows already loaded and sends no request; the backend receives the
    // new order with the next load. An empty key goes back to the date.
    m_sortKey = key.isEmpty() ? u"date"_s : key;
    m_sortAscending = ascending;
    Q_EMIT criteriaChanged();
    rebuildRows();
}

// ---- exports ----

void TransactionsListingPageState::exportCsv()
{
    if (!exporting())
        (void)exportCsvTask();
}

QCoro::Task<> TransactionsListingPageState::exportCsvTask()
{
    Repositories* repos = repositories();
    if (!repos)
        co_return;
    const Guard alive = guard();
    // Taken before the first wait, so that each page is requested with the same criteria even if
    // the user changes them meanwhile.
    const TransactionListOptions criteria = listOptions();
    // The read of every row and the save are one action: a second export does not start while it runs.
    const std::optional<CsvExport> done = co_await act(
        [=, this]() -> QCoro::Task<CsvExport> {
            // Every page of the criteria, 500 rows at a time, up to the answer's last page, four on their way at a time.
            TransactionListOptions options = criteria;
            // Replaces the listing's page size; the page number is set for each request below.
            options.perPage = kExportPageSize;
            TransactionsRepository* transactions = &repos->transactions;
            const QList<Transaction> all = co_await readPages<Transaction>(
                [transactions, options](qint64 page) {
                    // Each request works on its own copy, since several are under way at once and
                    // differ by their page.
                    TransactionListOptions pageOptions = options;
                    pageOptions.page = page;
                    return transactions->list(pageOptions);
                },
                kExportPageCap);
            if (!alive)
                co_return CsvExport {};
            // The same filter and sort as on screen are applied to the full set, so the file
            // follows the order of the table.
            const QList<Transaction> rows = visibleOf(all);
            if (rows.isEmpty())
                co_return CsvExport { .empty = true };
            const QString name = txCsvFileName(QDate::currentDate());
            SaveFileDialog* dialog = &saveFileDialog();
            const bool written = co_await saveTextFile(*dialog, txCsv(rows), name);
            co_return CsvExport { .written = written, .name = name };
        },
        zvTr(u"L'export n'a pas pu être produit."_s), { .name = u"export"_s });
    if (!alive)
        co_return;
    // A result that is neither empty nor written, as when nothing was saved, gets no message. The
    // signal below is sent in that case too.
    if (done && done->empty)
        toast(zvTr(u"Aucune transaction à exporter."_s), ZvToasts::Warning);
    else if (done && done->written)
        toast(zvTr(u"Export prêt : %1"_s).arg(done->name), ZvToasts::Success);
    Q_EMIT exported();
}

void TransactionsListingPageState::exportPdf()
{
    (void)exportPdfTask();
}

QCoro::Task<> TransactionsListingPageState::exportPdfTask()
{
    Repositories* repos = repositories();
    AppSession* appSession = session();
    if (!repos || !appSession)
        co_return;
    const Guard alive = guard();
    const std::optional<QString> address = asTextOrNull(appSession->user().value(u"email"_s));
    const QString host = QUrl(repos->bank.webBaseUrl()).host();
    const std::optional<QString> typed = co_await showExportEmailModal(context(), address, host);
    // A dismissed modal and an empty address both end here, before anything is sent.
    if (!alive || !typed || typed->isEmpty())
        co_return;
    // Read after the modal has closed, so the statement covers the criteria in force when the
    // address was confirmed. The span, the search and the payment type are what the request
    // carries.
    const auto [from, to] = span();
    const std::optional<QDateTime> start = from ? std::optional<QDateTime>(txDay(*from)) : std::nullopt;
    const std::optional<QDateTime> end = to ? std::optional<QDateTime>(txDay(*to)) : std::nullopt;
    const QString search = m_search;
    const std::optional<qint64> paymentTypeId = m_filters.paymentTypeId;
    const std::optional<ApiAck> ack = co_await act([=] { return repos->transactions.exportPdfByEmail(start, end, search, paymentTypeId); },
        zvTr(u"L'envoi de l'e-mail a échoué."_s), { .name = u"exportPdf"_s });
    if (!alive)
        co_return;
    if (ack) {
        // The address reported by the backend is preferred, and the typed one stands in when the
        // answer has none.
        const QString recipient = asTextOrNull(ack->raw.value(u"recipient"_s)).value_or(*typed);
        const std::optional<qint64> count = asIntOrNull(ack->raw.value(u"count"_s));
        // The test is on presence: a count of 0 is still announced as 0.
        toast(count ? zvTr(u"Relevé de %1 transaction(s) envoyé à %2"_s).arg(*count).arg(recipient) : zvTr(u"Relevé envoyé à %1"_s).arg(recipient),
            ZvToasts::Success);
    }
    Q_EMIT exported();
}

// ---- rows ----

QList<Transaction> TransactionsListingPageState::visibleRows() const
{
    // Before the first answer there is nothing to filter, and the list is empty.
    return m_result ? visibleOf(m_result->items) : QList<Transaction>();
}

QList<Transaction> TransactionsListingPageState::visibleOf(const QList<Transaction>& items) const
{
    // Works on a copy: the tab's source takes the place of the filters' own for this match, and
    // m_filters stays as the user set it.
    TxFilters filters = m_filters;
    if (tabKey() != "all"_L1)
        filters = filters.copyWith({ .source = tabKey() });
    // The rows are ordered through their keys, computed once each, and copied once in their final order.
    struct Keyed {
        qsizetype index;
        double amount;
        QDateTime date;
        qint64 id;
    };
    // Any sort key other than "amount" orders by date.
    const bool byAmount = m_sortKey == "amount"_L1;
    std::vector<Keyed> keyed;
    keyed.reserve(size_t(items.size()));
    for (qsizetype i = 0; i < items.size(); ++i) {
        const Transaction& row = items.at(i);
        // Only the key in use is computed; the other gets a filler value that the comparison never
        // reads.
        if (filters.matches(row))
            keyed.push_back({ i, byAmount ? opsTxSigned(row) : 0.0, byAmount ? QDateTime() : txSortDate(row), row.id });
    }
    // Amounts are compared with their sign, so -200 comes before 50. Equal dates fall back to the
    // id, which gives rows of the same moment a fixed order.
    const auto before = [byAmount](const Keyed& a, const Keyed& b) {
        if (byAmount)
            return a.amount < b.amount;
        return a.date != b.date ? a.date < b.date : a.id < b.id;
    };
    // Descending order swaps the arguments instead of reversing the result. With a stable sort,
    // rows of equal amount then keep the order they arrived in, in both directions.
    if (m_sortAscending)
        std::stable_sort(keyed.begin(), keyed.end(), before);
    else
        std::stable_sort(keyed.begin(), keyed.end(), [&before](const Keyed& a, const Keyed& b) { return before(b, a); });
    QList<Transaction> out;
    out.reserve(qsizetype(keyed.size()));
    for (const Keyed& key : keyed)
        out.append(items.at(key.index));
    return out;
}

void TransactionsListingPageState::rebuildRows()
{
    const QList<Transaction> visible = visibleRows();
    QVariantList rows;
    rows.reserve(visible.size());
    // The figures are summed afresh on each rebuild, or they would grow with each one. They cover
    // the visible rows of the loaded page, not the whole result.
    m_totalAmount = 0.0;
    m_internalCount = 0;
    m_bankCount = 0;
    for (qsizetype i = 0; i < visible.size(); ++i) {
        const Transaction& row = visible.at(i);
        m_totalAmount += opsTxSigned(row);
        if (txSourceMatches(row.source, u"internal"_s))
            ++m_internalCount;
        if (txSourceMatches(row.source, u"bank_sync"_s))
            ++m_bankCount;
        rows.append(rowValues(row, i));
    }
    // The model is filled after the totals are complete, and the signal comes last, so a listener
    // reads both in their final state.
    m_rows->replace(std::move(rows));
    Q_EMIT rowsChanged();
}

void TransactionsListingPageState::retranslate()
{
    // The translated labels are stored inside the row values, so a change of language only shows
    // once the rows are built again.
    rebuildRows();
}

// `position` is the index after filtering and sorting, so it changes with the sort order while the
// id stays.
QVariantMap TransactionsListingPageState::rowValues(const Transaction& row, qsizetype position) const
{
    const TxListingFields fields = TxListingFields::of(row);
    const double signedAmount = opsTxSigned(row);
    const bool needs = needsJustif(row);
    // A row awaiting justification is tinted amber even though it also comes from the bank, as
    // that test precedes the blue one. A date whose time text is empty shows "00:00".
    QVariantMap out {
        { u"id"_s, row.id },
        { u"position"_s, position },
        { u"dateText"_s, row.date ? opsDateSlash(*row.date) : QString() },
        { u"timeText"_s, row.date && !opsTime(*row.date).isEmpty() ? opsTime(*row.date) : u"00:00"_s },
        { u"amountText"_s, opsMoney(signedAmount) },
        { u"negative"_s, signedAmount < 0 },
        { u"paymentTypeName"_s, row.paymentType ? row.paymentType->name : QString() },
        { u"contactName"_s, fields.contactName.value_or(QString()) },
        { u"contactInitials"_s, fields.contactName.value_or(QString()).left(2).toUpper() },
        { u"contactLogo"_s,
            opsAbsUrl(asTextOrNull(row.raw.value(u"customer_logo"_s)).value_or(asTextOrNull(row.raw.value(u"party_logo"_s)).value_or(QString())))
                .value_or(QString()) },
        { u"docPath"_s, row.documentId ? docPath(*row.documentId, opsTxIsPurchase(row)) : QString() },
        { u"documentNumber"_s, row.documentNumber.value_or(QString()) },
        { u"reason"_s, row.reason.value_or(QString()) },
        { u"sourceLabel"_s, opsSourceLabel(row.source) },
        { u"isBankSync"_s, fields.isBankSync },
        { u"isStripe"_s, fields.isStripe },
        { u"isMollie"_s, fields.isMollie },
        { u"canDelete"_s, fields.canDelete },
        { u"justification"_s, fields.justification.value_or(QString()) },
        { u"needsJustif"_s, needs },
        { u"tint"_s, needs ? u"amber"_s : (fields.isBankSync ? u"blue"_s : QString()) },
        { u"note"_s, asTextOrNull(row.raw.value(u"note"_s)).value_or(QString()) },
        { u"paymentCell"_s, txPaymentTypeCell(row, m_bankStatus ? m_bankStatus->accounts : QList<BankAccount>()) },
        { u"sourceBadge"_s, txSourceBadge(row) },
    };
    out.insert(u"cell"_s, pieceCell(row));
    // The row's own document goes first; without one, the first attached document with a readable
    // id is used and later ones don't replace it.
    std::optional<qint64> previewId = row.documentId;
    for (const QJsonObject& piece : attachments(row)) {
        if (!previewId && piece.value(u"kind"_s).toString() == "document"_L1)
            previewId = asIntOrNull(piece.value(u"id"_s));
    }
    // An invalid QVariant, not 0, stands for no document, so QML can tell it from an id.
    out.insert(u"previewId"_s, previewId ? QVariant(*previewId) : QVariant());
    out.insert(u"canLink"_s, fields.isBankSync && row.bankTransactionId.has_value());
    const QString note = asTextOrNull(row.raw.value(u"note"_s)).value_or(QString());
    // Only the tooltip is shortened; the `note` value keeps the full text for editing.
    out.insert(u"noteTooltip"_s, note.isEmpty() ? zvTr(u"Ajouter une remarque"_s) : zvTr(u"Remarque : %1"_s).arg(txCut(note, 300)));
    const std::optional<BankAccount> counterpart = treasuryCounterpart(row);
    out.insert(u"treasuryAccount"_s, counterpart ? counterpart->bankName.value_or(counterpart->name) : QString());
    return out;
}

std::optional<double> TransactionsListingPageState::treasury() const
{
    // Once a list answer has brought its meta, that figure is the one used. Until then the bank
    // status gives the total, so the header can fill before the rows do.
    if (m_meta)
        return m_meta->treasuryTotal;
    if (m_bankStatus && m_bankStatus->balanceTotal)
        return *m_bankStatus->balanceTotal;
    return std::nullopt;
}

QVariant TransactionsListingPageState::treasuryValue() const
{
    const std::optional<double> total = treasury();
    // An unknown total reaches QML as an invalid value and so stays distinct from a balance of 0.
    return total ? QVariant(*total) : QVariant();
}

QVariant TransactionsListingPageState::cashBalance() const
{
    return m_meta ? QVariant(m_meta->cashBalance) : QVariant();
}

QVariantList TransactionsListingPageState::treasuryBadges() const
{
    const QVariant cash = cashBalance();
    // The QVariant made for QML is turned back into an optional, so an unread cash balance leaves
    // its badge out instead of showing 0.
    return txTreasuryBadges(
        m_bankStatus ? m_bankStatus->accounts : QList<BankAccount>(), treasury(), cash.isValid() ? std::optional<double>(cash.toDouble()) : std::nullopt);
}

void TransactionsListingPageState::showDetail(qint64 id)
{
    // Only rows of the loaded page can be found; another id does nothing.
    const std::optional<Transaction> row = rowById(id);
    if (row)
        (void)showTransactionDetailModal(context(), *row);
}

void TransactionsListingPageState::previewDocument(qint64 documentId)
{
    (void)bankOpenDocument(context(), this, documentId);
}

QVariantList TransactionsListingPageState::paymentTypesValue() const
{
    QVariantList out;
    for (const PaymentType& type : m_paymentTypes)
        out.append(QVariantMap { { u"id"_s, type.id }, { u"name"_s, type.name } });
    return out;
}

// The first case that applies decides the cell: the linked document, the bank line's pieces, a
// justification, a treasury movement, a missing justification, a payment plan, then a VAT
// declaration. Moving a case changes what rows with several of these show.
QVariantList TransactionsListingPageState::pieceCell(const Transaction& row) const
{
    const QList<QJsonObject> pieces = attachments(row);
    const bool purchase = opsTxIsPurchase(row);
    const double signedAmount = opsTxSigned(row);
    const QString justification = TxListingFields::of(row).justification.value_or(QString());
    if (row.documentId) {
        // The document can be removed only when the bank line lists that same one, because
        // unlinking acts on the bank line. Before the lines are loaded, it therefore shows as not
        // removable.
        bool removable = false;
        for (const QJsonObject& piece : pieces)
            removable = removable || (piece.value(u"kind"_s).toString() == "document"_L1 && asIntOrNull(piece.value(u"id"_s)) == row.documentId);
        // Without a number the label falls back to the id, as in "#42".
        return { txDocumentPiece(row.documentNumber.value_or(u"#"_s + QString::number(*row.documentId)), purchase, QString(),
            docPath(*row.documentId, purchase), *row.documentId, removable, row.documentNumber.value_or(QString())) };
    }
    QVariantList out;
    if (!pieces.isEmpty()) {
        // One entry is added for each piece of a known kind, in the bank line's order; other kinds
        // add nothing.
        for (const QJsonObject& piece : pieces) {
            const QString kind = piece.value(u"kind"_s).toString();
            const qint64 id = asIntOrNull(piece.value(u"id"_s)).value_or(0);
            const QString label = asTextOrNull(piece.value(u"label"_s)).value_or(QString());
            const QString type = asTextOrNull(piece.value(u"type"_s)).value_or(QString());
            if (kind == "document"_L1) {
                // A piece counts as a purchase if its type mentions "achat" in any case, or if
                // money went out. An "Avoir" on a row of -80 thus opens under the purchases path.
                const bool purchasePiece = type.toLower().contains(u"achat"_s) || signedAmount < 0;
                out.append(txDocumentPiece(label, purchasePiece, type, docPath(id, purchasePiece), id, true, label));
            } else if (kind == "credit"_L1) {
                out.append(
                    txChip(label.isEmpty() ? zvTr(u"Crédit"_s) : label, {}, 0xF4C0, false, u"fuchsia"_s, u"go"_s, u"/credits/"_s + QString::number(id), {}));
            } else if (kind == "payment_plan"_L1) {
                out.append(txChip(label.isEmpty() ? u"#"_s + QString::number(id) : label, {}, 0xF133, true, u"blue"_s, u"go"_s,
                    u"/payment-plans/"_s + QString::number(id), {}));
            } else if (kind == "vat_declaration"_L1) {
                out.append(txChip(type, label, 0xF66F, false, u"violet"_s, {}, {}, {}));
            } else if (kind == "offset"_L1) {
                // The amount may come as text or as a number: "12,50" is read as 12.5, and text
                // that can't be read gives 0.
                const QString amountText = piece.value(u"amount"_s).isString() ? piece.value(u"amount"_s).toString().replace(u',', u'.') : QString();
                const double amount = piece.value(u"amount"_s).isDouble() ? piece.value(u"amount"_s).toDouble() : amountText.toDouble();
                out.append(txChip(zvTr(u"Compensation"_s), label, 0xF362, false, u"teal"_s, u"go"_s, u"/bank-sync"_s,
                    zvTr(u"Compensation avec le mouvement du %1 (%2)"_s).arg(label, opsMoney(amount))));
            }
        }
        // A justification can accompany the pieces; it is cut at 28 characters here and at 40 when
        // it stands alone.
        if (!justification.isEmpty())
            out.append(txChip(txCut(justification, 28), {}, 0xF02E, true, u"slate"_s, u"justify"_s, {},
                zvTr(u"Justification saisie à la main : cliquer pour modifier"_s), false, true));
        return out;
    }
    // The bank transaction is required because the chip opens justifyMenu(), which does nothing
    // without one.
    if (!justification.isEmpty() && row.bankTransactionId)
        return { txChip(
            txCut(justification, 40), {}, 0xF02E, true, u"slate"_s, u"justify"_s, {}, zvTr(u"Justification rapide · cliquer pour modifier"_s), true, true) };
    // Tested before needsJustif(), so that a movement between two known accounts is shown as
    // treasury and not as lacking a document.
    if (const std::optional<BankAccount> account = treasuryCounterpart(row)) {
        // The sign gives the direction: money received comes from the other account, money paid
        // out goes to it.
        const QString dir = signedAmount >= 0 ? u"depuis"_s : u"vers"_s;
        const QString name = account->bankName.value_or(QString()).isEmpty() ? account->name : *account->bankName;
        return { txChip(
            zvTr(u"Trésorerie"_s), dir + u' ' + name, 0xF362, false, u"teal"_s, u"go"_s, u"/bank-sync"_s, zvTr(u"Trésorerie : %1 %2"_s).arg(dir, name)) };
    }
    if (needsJustif(row))
        return { txChip(
            zvTr(u"À justifier"_s), {}, 0xF06A, false, u"amber"_s, u"justify"_s, {}, zvTr(u"Aucune pièce liée · justifier ou lier"_s), true, true) };
    if (!row.paymentPlanReference.value_or(QString()).isEmpty())
        return { txChip(*row.paymentPlanReference, {}, 0xF133, true, u"violet"_s, {}, {}, {}) };
    if (!row.vatDeclarationLabel.value_or(QString()).isEmpty())
        return { txChip(zvTr(u"TVA"_s), *row.vatDeclarationLabel, 0xF66F, false, u"violet"_s, {}, {}, {}) };
    // A lone "none" entry says that there is nothing to show.
    return { QVariantMap { { u"kind"_s, u"none"_s } } };
}

// ---- row actions ----

std::optional<Transaction> TransactionsListingPageState::rowById(qint64 id) const
{
    // Returns a copy, so the coroutines that use it can keep the row across a wait while a load
    // replaces m_result.
    if (m_result) {
        for (const Transaction& row : m_result->items) {
            if (row.id == id)
                return row;
        }
    }
    return std::nullopt;
}

// The arguments are taken by value because they are used after the caller has returned. The
// action's name includes the row id, as in "row:42", which keeps writes to different rows apart.
QCoro::Task<> TransactionsListingPageState::writeRow(qint64 id, std::function<QCoro::Task<ApiAck>()> call, QString success, QString failure)
{
    // A refusal keeps the rows as they are; a done write reloads them.
    const std::optional<ApiAck> ack = co_await act(std::move(call), failure, { .name = u"row:"_s + QString::number(id) });
    if (!ack)
        co_return;
    // With no success text the backend's own message is shown; unlinkTask() relies on this.
    toast(success.isEmpty() ? ack->message : success, ZvToasts::Success);
    // load() and not reload(), so the user stays on the same page after a change.
    load();
}

// The lambda captures nothing and takes the page and the guard as parameters. A coroutine copies
// its parameters into its frame, whereas captures live in the lambda object, which is gone after
// this statement.
void TransactionsListingPageState::add()
{
    (void)[](TransactionsListingPageState * self, Guard alive)->QCoro::Task<>
    {
        const std::optional<bool> saved = co_await showTransactionAddModal(self->context());
        if (saved.value_or(false) && alive)
            self->load();
    }
    (this, guard());
}

void TransactionsListingPageState::deleteRow(qint64 id)
{
    (void)deleteTask(id);
}

QCoro::Task<> TransactionsListingPageState::deleteTask(qint64 id)
{
    Repositories* repos = repositories();
    if (!repos)
        co_return;
    const Guard alive = guard();
    ZvConfirmOptions options;
    options.title = u"Supprimer cette transaction ?"_s;
    options.message = u"Cette action est irréversible."_s;
    options.confirmLabel = u"Supprimer"_s;
    options.danger = true;
    const bool confirmed = co_await confirm(options);
    // The guard is tested first, as the page may have gone while the question was open.
    if (!alive || !confirmed)
        co_return;
    co_await writeRow(
        id, [=] { return repos->transactions.remove(id); }, zvTr(u"Transaction supprimée avec succès."_s), zvTr(u"Suppression impossible."_s));
}

QString TransactionsListingPageState::noteSubtitle(const Transaction& row)
{
    const QString reason = row.reason.value_or(QString());
    const TxListingFields fields = TxListingFields::of(row);
    // The reason is used, or the contact's name when it is empty, cut to 50 characters. The amount
    // is shown without its sign.
    return txCut(reason.isEmpty() ? fields.contactName.value_or(QString()) : reason, 50) + u" · "_s + opsMoney(fields.absAmount);
}

void TransactionsListingPageState::editNote(qint64 id)
{
    (void)noteTask(id);
}

// A given `typed` text skips the modal and is written as it is; only the modal's answer is
// trimmed.
QCoro::Task<> TransactionsListingPageState::noteTask(qint64 id, std::optional<QString> typed)
{
    Repositories* repos = repositories();
    const std::optional<Transaction> row = rowById(id);
    if (!repos || !row)
        co_return;
    const Guard alive = guard();
    std::optional<QString> text = typed;
    if (!text) {
        ZvModalOptions options;
        options.content = QUrl(u"qrc:/Orvantis/Transactions/NoteBody.qml"_s);
        options.title = u"Remarque"_s;
        options.subtitle = noteSubtitle(*row);
        options.icon = QVariant::fromValue(ZvGlyph::fa(ZvGlyph::FaRegular, 0xF249));
        options.size = ZvModalSize::Md;
        options.padding = QMarginsF();
        options.properties = { { u"note"_s, asTextOrNull(row->raw.value(u"note"_s)).value_or(QString()) } };
        const QVariant result = co_await modal(options);
        // An invalid or null result means the modal was dismissed. An empty string is a real
        // answer and goes on, to remove the note.
        if (!alive || !result.isValid() || result.isNull())
            co_return;
        text = result.toString().trimmed();
    }
    const QString note = *text;
    co_await writeRow(
        id, [=] { return repos->transactions.setNote(id, note); }, note.isEmpty() ? zvTr(u"Remarque supprimée"_s) : zvTr(u"Remarque enregistrée"_s),
        zvTr(u"Erreur"_s));
}

ZvConfirmOptions TransactionsListingPageState::unlinkQuestion(const QString& label, qsizetype count)
{
    ZvConfirmOptions options;
    options.title = u"Retirer cette pièce ?"_s;
    // The removal works on the bank line as a whole, so with two or more pieces the question says
    // that all of them go. The placeholders are filled from `textValues`.
    options.message = count >= 2
        ? u"Retirer cette pièce de la transaction ? Le document repasse « à payer » et reste disponible pour un nouveau rapprochement.\n{label}\n\nLes {count} pièces liées à cette ligne bancaire seront retirées."_s
        : u"Retirer cette pièce de la transaction ? Le document repasse « à payer » et reste disponible pour un nouveau rapprochement.\n{label}"_s;
    options.textValues = { { u"label"_s, label }, { u"count"_s, count } };
    options.confirmLabel = u"Retirer"_s;
    options.type = ZvConfirmType::Warning;
    return options;
}

void TransactionsListingPageState::unlinkPieces(qint64 id, const QString& label)
{
    (void)unlinkTask(id, label);
}

QCoro::Task<> TransactionsListingPageState::unlinkTask(qint64 id, QString label)
{
    Repositories* repos = repositories();
    const std::optional<Transaction> row = rowById(id);
    // Without a bank transaction there is no line to detach the piece from.
    if (!repos || !row || !row->bankTransactionId)
        co_return;
    const Guard alive = guard();
    // The count comes from the loaded bank line; when that line isn't loaded it is 0 and the
    // shorter question is asked.
    const bool confirmed = co_await confirm(unlinkQuestion(label, attachments(*row).size()));
    if (!alive || !confirmed)
        co_return;
    // The backend's message says what was removed; without one, "Pièce retirée".
    const qint64 lineId = *row->bankTransactionId;
    co_await writeRow(
        id,
        [=]() -> QCoro::Task<ApiAck> {
            ApiAck ack = co_await repos->bank.unlinkTransaction(lineId);
            // The replacement text is set only on success, and the empty success text passed below
            // lets it through to the message.
            if (ack.success && ack.message.isEmpty())
                ack.message = zvTr(u"Pièce retirée"_s);
            co_return ack;
        },
        QString(), zvTr(u"Impossible de retirer la pièce."_s));
}

// Takes its values as coroutine parameters for the same reason as add(): captures would not last
// until the modal answers.
void TransactionsListingPageState::linkPiece(qint64 id)
{
    const std::optional<Transaction> row = rowById(id);
    if (!row || !row->bankTransactionId)
        return;
    (void)[](TransactionsListingPageState * self, Guard alive, qint64 lineId)->QCoro::Task<>
    {
        const bool linked = co_await showBankLinkModal(self->context(), lineId);
        // `alive` is tested before `self` is used, since the page may be gone when the modal
        // closes.
        if (linked && alive)
            self->load();
    }
    (this, guard(), *row->bankTransactionId);
}

void TransactionsListingPageState::justifyMenu(QObject* anchor, qint64 id)
{
    const std::optional<Transaction> row = rowById(id);
    if (!row || !row->bankTransactionId)
        return;
    const TxListingFields fields = TxListingFields::of(*row);
    const Guard alive = guard();
    // The menu's presets are written by the listing's justifier, on the listing's context.
    if (m_justifier->context() != context())
        m_justifier->setContext(context());
    // The amount is given without its sign, with the direction as a separate flag: -45 is passed
    // as 45 and false.
    showQuickJustifyMenu(
        m_justifier, qobject_cast<QQuickItem*>(anchor), fields.absAmount, opsTxSigned(*row) >= 0, fields.justification,
        txCut(row->reason.value_or(QString()), 60),
        [this, alive]() {
            // The menu can answer long after it was opened, so the callback checks the guard
            // before it uses the page.
            if (alive)
                load();
        },
        *row->bankTransactionId);
}

// ---- row derivations ----

std::optional<QJsonObject> TransactionsListingPageState::bankLine(const Transaction& row) const
{
    // No result means either that the row has no bank transaction or that its line hasn't been
    // found by loadBankLines(). Callers must not take it as proof that the line doesn't exist.
    if (!row.bankTransactionId)
        return std::nullopt;
    const auto it = m_bankLines.constFind(*row.bankTransactionId);
    return it == m_bankLines.constEnd() ? std::nullopt : std::optional<QJsonObject>(*it);
}

QList<QJsonObject> TransactionsListingPageState::attachments(const Transaction& row) const
{
    const std::optional<QJsonObject> line = bankLine(row);
    // The list is empty both for a line without pieces and for a line not loaded; needsJustif()
    // tells the two apart through bankLine().
    return line ? asMapList(line->value(u"attachments"_s)) : QList<QJsonObject>();
}

bool TransactionsListingPageState::needsJustif(const Transaction& row) const
{
    const TxListingFields fields = TxListingFields::of(row);
    // A document or a non-empty justification settles the row, and rows from other sources are
    // never asked for one.
    if (!fields.isBankSync || !row.bankTransactionId || row.documentId || !fields.justification.value_or(QString()).isEmpty())
        return false;
    // A loaded line decides by its pieces; until then the flag sent with the row is used, so the
    // mark can change when the lines arrive.
    if (bankLine(row))
        return attachments(row).isEmpty();
    return asBool(row.raw.value(u"needs_justif"_s));
}

std::optional<BankAccount> TransactionsListingPageState::treasuryCounterpart(const Transaction& row) const
{
    const std::optional<QJsonObject> line = bankLine(row);
    // Both the bank line and the account list are required, so no counterpart is found until the
    // two side reads are done.
    if (!line || !m_bankStatus)
        return std::nullopt;
    const QString iban = bankNormIban(asTextOrNull(line->value(u"counterpart_iban"_s)));
    // Without this test, an account with no IBAN would equal an empty counterpart and be taken for
    // the other side.
    if (iban.isEmpty())
        return std::nullopt;
    const QString token = line->value(u"account_token"_s).toString();
    for (const BankAccount& account : m_bankStatus->accounts) {
        // The token rules out the line's own account: a movement whose counterpart IBAN is that of
        // the account it was booked on isn't a transfer. An account without a token compares as
        // empty text.
        if (txCompactIban(account.iban) == iban && account.token.value_or(QString()) != token)
            return account;
    }
    return std::nullopt;
}

QString TransactionsListingPageState::docPath(qint64 documentId, bool purchase)
{
    // For example, 42 gives "/documents/purchases/42" for a purchase and "/documents/invoices/42"
    // otherwise.
    return (purchase ? u"/documents/purchases/"_s : u"/documents/invoices/"_s) + QString::number(documentId);
}

#include "moc_transactions_listing_state.cpp"
