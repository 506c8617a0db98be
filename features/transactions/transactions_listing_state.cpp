#include "transactions_listing_state.h"

#include "features/bank/bank_sync_data.h"
#include "tx_export.h"
#include "tx_filters_state.h"
#include "tx_values.h"

#include "app/pages/page_context.h"
#include "core/app_session.h"
#include "core/files/save_file.h"
#include "core/i18n.h"
#include "core/json_values.h"
#include "data/models/json_helpers.h"
#include "data/repositories/bank_repository.h"
#include "data/repositories/reference_repository.h"
#include "data/repositories/repositories.h"
#include "data/repositories/transactions_repository.h"
#include "ui/components/format/ops_format.h"
#include "ui/components/overlays/zv_file_dialogs.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QTime>
#include <QUrl>

#include <memory>

#include <algorithm>
#include <exception>

using namespace Qt::StringLiterals;

namespace {

constexpr int kBankLinePages = 6;
constexpr qint64 kExportPageSize = 500;
// A bound on the export's pages (50,000 rows), against a backend whose last page never comes.
constexpr qint64 kExportPageCap = 100;

QDateTime txDay(const QDate& date)
{
    return QDateTime(date, QTime(0, 0));
}

QDateTime txSortDate(const Transaction& row)
{
    static const QDateTime epoch(QDate(1970, 1, 1), QTime(0, 0));
    return row.date ? *row.date : epoch;
}

QString txCompactIban(const std::optional<QString>& iban)
{
    QString out = iban.value_or(QString());
    out.remove(QRegularExpression(u"\\s+"_s));
    return out.toUpper();
}

} // namespace

QStringList txSourceTabKeys()
{
    return { u"all"_s, u"internal"_s, u"bank_sync"_s, u"stripe"_s, u"mollie"_s };
}

TransactionsListingPageState::TransactionsListingPageState(QObject* parent)
    : PageState(parent)
{
}

void TransactionsListingPageState::contextReady()
{
    if (m_started)
        return;
    m_started = true;
    load();
    (void)loadSideTask();
}

QString TransactionsListingPageState::tabKey() const
{
    return txSourceTabKeys().value(m_tab, u"all"_s);
}

// ---- loading ----

std::pair<std::optional<QDate>, std::optional<QDate>> TransactionsListingPageState::span() const
{
    const std::optional<QDate> from = m_filters.from ? m_filters.from : (m_periodFrom.isValid() ? std::optional<QDate>(m_periodFrom) : std::nullopt);
    const std::optional<QDate> to = m_filters.to ? m_filters.to : (m_periodTo.isValid() ? std::optional<QDate>(m_periodTo) : std::nullopt);
    return { from, to };
}

TransactionListOptions TransactionsListingPageState::listOptions() const
{
    TransactionListOptions options;
    options.page = m_page;
    options.perPage = m_perPage;
    const auto [from, to] = span();
    if (from)
        options.from = txDay(*from);
    if (to)
        options.to = txDay(*to);
    options.paymentTypeId = m_filters.paymentTypeId;
    if (!m_search.isEmpty())
        options.search = m_search;
    ApiQuery extra;
    if (tabKey() != "all"_L1)
        extra.insert(u"source"_s, tabKey());
    for (const ApiQuery::Entry& entry : m_filters.toQuery().entries())
        extra.insert(entry.first, entry.second);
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
    m_page = 1;
    Q_EMIT criteriaChanged();
    load();
}

QCoro::Task<> TransactionsListingPageState::loadTask()
{
    Repositories* repos = repositories();
    if (!repos)
        co_return;
    const Guard guard = newGeneration();
    m_loading = true;
    m_error.reset();
    Q_EMIT loadStateChanged();

    const TransactionListOptions options = listOptions();
    try {
        Paginated<Transaction> answer = co_await repos->transactions.list(options);
        if (!guard)
            co_return;
        m_result = answer;
        m_meta = TransactionsMeta::fromJson(answer.raw.value(u"meta"_s).toObject());
        m_loading = false;
        ++m_dataVersion;
        rebuildRows();
        Q_EMIT loadStateChanged();
        Q_EMIT sideChanged();
        Q_EMIT loaded();
        (void)loadBankLines(answer.items, guard);
    } catch (...) {
        if (!guard)
            co_return;
        const std::optional<QString> message = report(std::current_exception(), zvTr(u"Impossible de charger les transactions."_s), PageContext::Report::Quiet);
        m_loading = false;
        if (message)
            m_error = *message;
        Q_EMIT loadStateChanged();
        Q_EMIT loaded();
    }
}

QCoro::Task<> TransactionsListingPageState::loadBankLines(QList<Transaction> items, Guard guard)
{
    QSet<qint64> ids;
    QList<QDate> dates;
    for (const Transaction& row : items) {
        if (!row.bankTransactionId)
            continue;
        ids.insert(*row.bankTransactionId);
        if (row.date)
            dates.append(row.date->date());
    }
    if (ids.isEmpty()) {
        if (guard && !m_bankLines.isEmpty()) {
            m_bankLines.clear();
            rebuildRows();
        }
        Q_EMIT bankLinesLoaded();
        co_return;
    }
    std::sort(dates.begin(), dates.end());
    Repositories* repos = repositories();
    if (!repos)
        co_return;
    ApiQuery query;
    if (!dates.isEmpty()) {
        query.insert(u"from"_s, opsApiDate(dates.first()));
        query.insert(u"to"_s, opsApiDate(dates.last()));
    }
    QHash<qint64, QJsonObject> lines;
    try {
        for (int p = 1; p <= kBankLinePages; ++p) {
            const Paginated<BankTransaction> answer = co_await repos->bank.transactions(p, query);
            if (!guard)
                co_return;
            for (const BankTransaction& line : answer.items) {
                if (ids.contains(line.id))
                    lines.insert(line.id, line.raw);
            }
            if (lines.size() >= ids.size() || p >= answer.lastPage)
                break;
        }
    } catch (...) {
        // A failure ends the search: what was found stays.
    }
    if (!guard)
        co_return;
    m_bankLines = lines;
    rebuildRows();
    Q_EMIT bankLinesLoaded();
}

QCoro::Task<> TransactionsListingPageState::loadSideTask()
{
    Repositories* repos = repositories();
    if (!repos)
        co_return;
    const Guard alive = guard();
    try {
        QList<PaymentType> types = co_await repos->reference.paymentTypes();
        if (!alive)
            co_return;
        m_paymentTypes = types;
        Q_EMIT sideChanged();
    } catch (...) {
        if (!alive)
            co_return;
    }
    try {
        BankSyncStatus status = co_await repos->bank.status();
        if (!alive)
            co_return;
        m_bankStatus = status;
        rebuildRows();
        Q_EMIT sideChanged();
    } catch (...) {
    }
}

// ---- criteria ----

void TransactionsListingPageState::selectTab(int index)
{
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
    const std::optional<TxFilters> chosen = co_await showTxFiltersModal(m_filters, paymentTypesValue());
    if (!alive || !chosen)
        co_return;
    setFilters(*chosen);
}

void TransactionsListingPageState::goToPage(int page)
{
    if (page < 1)
        return;
    m_page = page;
    Q_EMIT criteriaChanged();
    load();
}

void TransactionsListingPageState::setPageSize(int perPage)
{
    if (perPage < 1)
        return;
    m_perPage = perPage;
    m_page = 1;
    Q_EMIT criteriaChanged();
    load();
}

void TransactionsListingPageState::sortBy(const QString& key, bool ascending)
{
    m_sortKey = key.isEmpty() ? u"date"_s : key;
    m_sortAscending = ascending;
    Q_EMIT criteriaChanged();
    rebuildRows();
}

// ---- exports ----

void TransactionsListingPageState::setExporting(bool exporting)
{
    if (m_exporting == exporting)
        return;
    m_exporting = exporting;
    Q_EMIT exportingChanged();
}

void TransactionsListingPageState::exportCsv()
{
    if (!m_exporting)
        (void)exportCsvTask();
}

QCoro::Task<> TransactionsListingPageState::exportCsvTask()
{
    Repositories* repos = repositories();
    if (!repos)
        co_return;
    const Guard alive = guard();
    setExporting(true);
    QList<Transaction> all;
    try {
        // Every page of the criteria, 500 rows at a time, up to the answer's last page.
        TransactionListOptions options = listOptions();
        options.perPage = kExportPageSize;
        for (qint64 page = 1; page <= kExportPageCap; ++page) {
            options.page = page;
            const Paginated<Transaction> answer = co_await repos->transactions.list(options);
            if (!alive)
                co_return;
            all.append(answer.items);
            if (answer.items.isEmpty() || page >= answer.lastPage)
                break;
        }
    } catch (...) {
        if (alive) {
            (void)report(std::current_exception(), zvTr(u"L'export n'a pas pu être produit."_s));
            setExporting(false);
            Q_EMIT exported();
        }
        co_return;
    }
    const QList<Transaction> rows = visibleOf(all);
    if (rows.isEmpty()) {
        toast(zvTr(u"Aucune transaction à exporter."_s), ZvToasts::Warning);
        setExporting(false);
        Q_EMIT exported();
        co_return;
    }
    const QString name = txCsvFileName(QDate::currentDate());
    try {
        std::unique_ptr<SaveFileDialog> own;
        SaveFileDialog* dialog = m_saveDialog;
        if (!dialog) {
            own = std::make_unique<ZvSaveDialog>();
            dialog = own.get();
        }
        const bool written = co_await saveTextFile(*dialog, txCsv(rows), name);
        if (!alive)
            co_return;
        if (written)
            toast(zvTr(u"Export prêt : %1"_s).arg(name), ZvToasts::Success);
    } catch (...) {
        if (!alive)
            co_return;
        toast(zvTr(u"L'export n'a pas pu être produit."_s), ZvToasts::Error);
    }
    setExporting(false);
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
    const std::optional<QString> typed = co_await showExportEmailModal(address, host);
    if (!alive || !typed || typed->isEmpty())
        co_return;
    const auto [from, to] = span();
    try {
        const ApiAck ack = co_await repos->transactions.exportPdfByEmail(from ? std::optional<QDateTime>(txDay(*from)) : std::nullopt,
            to ? std::optional<QDateTime>(txDay(*to)) : std::nullopt, m_search, m_filters.paymentTypeId);
        if (!alive)
            co_return;
        if (!ack.success) {
            toast(ack.message.isEmpty() ? zvTr(u"L'envoi de l'e-mail a échoué."_s) : ack.message, ZvToasts::Error);
            Q_EMIT exported();
            co_return;
        }
        const QString recipient = asTextOrNull(ack.raw.value(u"recipient"_s)).value_or(*typed);
        const std::optional<qint64> count = asIntOrNull(ack.raw.value(u"count"_s));
        toast(count ? zvTr(u"Relevé de %1 transaction(s) envoyé à %2"_s).arg(*count).arg(recipient) : zvTr(u"Relevé envoyé à %1"_s).arg(recipient),
            ZvToasts::Success);
    } catch (...) {
        if (alive)
            (void)report(std::current_exception(), zvTr(u"L'envoi de l'e-mail a échoué."_s));
    }
    Q_EMIT exported();
}

// ---- rows ----

QList<Transaction> TransactionsListingPageState::visibleRows() const
{
    return m_result ? visibleOf(m_result->items) : QList<Transaction>();
}

QList<Transaction> TransactionsListingPageState::visibleOf(const QList<Transaction>& items) const
{
    TxFilters filters = m_filters;
    if (tabKey() != "all"_L1)
        filters = filters.copyWith({ .source = tabKey() });
    QList<Transaction> out;
    for (const Transaction& row : items) {
        if (filters.matches(row))
            out.append(row);
    }
    const bool byAmount = m_sortKey == "amount"_L1;
    const auto before = [byAmount](const Transaction& a, const Transaction& b) {
        if (byAmount)
            return opsTxSigned(a) < opsTxSigned(b);
        const QDateTime da = txSortDate(a);
        const QDateTime db = txSortDate(b);
        return da != db ? da < db : a.id < b.id;
    };
    if (m_sortAscending)
        std::stable_sort(out.begin(), out.end(), before);
    else
        std::stable_sort(out.begin(), out.end(), [&before](const Transaction& a, const Transaction& b) { return before(b, a); });
    return out;
}

void TransactionsListingPageState::rebuildRows()
{
    const QList<Transaction> visible = visibleRows();
    m_rows.clear();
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
        m_rows.append(rowValues(row, i));
    }
    Q_EMIT rowsChanged();
}

QVariantMap TransactionsListingPageState::rowValues(const Transaction& row, qsizetype position) const
{
    const TxListingFields fields = TxListingFields::of(row);
    const double signedAmount = opsTxSigned(row);
    const bool needs = needsJustif(row);
    QVariantMap out {
        { u"id"_s, row.id },
        { u"position"_s, position },
        { u"record"_s, QVariant::fromValue(row) },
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
    };
    QVariantList pieces;
    for (const QJsonObject& piece : attachments(row))
        pieces.append(piece.toVariantMap());
    out.insert(u"attachments"_s, pieces);
    const std::optional<BankAccount> counterpart = treasuryCounterpart(row);
    out.insert(u"treasuryAccount"_s, counterpart ? counterpart->bankName.value_or(counterpart->name) : QString());
    return out;
}

double TransactionsListingPageState::treasury() const
{
    if (m_meta)
        return m_meta->treasuryTotal;
    if (m_bankStatus && m_bankStatus->balanceTotal)
        return *m_bankStatus->balanceTotal;
    return 0.0;
}

QVariant TransactionsListingPageState::cashBalance() const
{
    return m_meta ? QVariant(m_meta->cashBalance) : QVariant();
}

QVariantList TransactionsListingPageState::paymentTypesValue() const
{
    QVariantList out;
    for (const PaymentType& type : m_paymentTypes)
        out.append(QVariantMap { { u"id"_s, type.id }, { u"name"_s, type.name } });
    return out;
}

// ---- row derivations ----

std::optional<QJsonObject> TransactionsListingPageState::bankLine(const Transaction& row) const
{
    if (!row.bankTransactionId)
        return std::nullopt;
    const auto it = m_bankLines.constFind(*row.bankTransactionId);
    return it == m_bankLines.constEnd() ? std::nullopt : std::optional<QJsonObject>(*it);
}

QList<QJsonObject> TransactionsListingPageState::attachments(const Transaction& row) const
{
    const std::optional<QJsonObject> line = bankLine(row);
    return line ? asMapList(line->value(u"attachments"_s)) : QList<QJsonObject>();
}

bool TransactionsListingPageState::needsJustif(const Transaction& row) const
{
    const TxListingFields fields = TxListingFields::of(row);
    if (!fields.isBankSync || !row.bankTransactionId || row.documentId || !fields.justification.value_or(QString()).isEmpty())
        return false;
    if (bankLine(row))
        return attachments(row).isEmpty();
    return asBool(row.raw.value(u"needs_justif"_s));
}

std::optional<BankAccount> TransactionsListingPageState::treasuryCounterpart(const Transaction& row) const
{
    const std::optional<QJsonObject> line = bankLine(row);
    if (!line || !m_bankStatus)
        return std::nullopt;
    const QString iban = bankNormIban(asTextOrNull(line->value(u"counterpart_iban"_s)));
    if (iban.isEmpty())
        return std::nullopt;
    const QString token = line->value(u"account_token"_s).toString();
    for (const BankAccount& account : m_bankStatus->accounts) {
        if (txCompactIban(account.iban) == iban && account.token.value_or(QString()) != token)
            return account;
    }
    return std::nullopt;
}

QString TransactionsListingPageState::docPath(qint64 documentId, bool purchase)
{
    return (purchase ? u"/documents/purchases/"_s : u"/documents/invoices/"_s) + QString::number(documentId);
}
