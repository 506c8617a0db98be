#include "cash_receipts_page_state.h"

#include "app/pages/after_next_frame.h"
#include "cash_receipt_form.h"
#include "core/files/save_file.h"
#include "core/i18n.h"
#include "data/models/json_helpers.h"
#include "data/repositories/repositories.h"
#include "ui/components/overlays/zv_file_dialogs.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QQuickItem>
#include <QtConcurrent/QtConcurrentRun>
#include <qcorofuture.h>

using namespace Qt::StringLiterals;

QString cashReceiptsWriteNotice()
{
    // clang-format off
    return zvTr(u"L'enregistrement des reçus n'est pas encore disponible dans l'application : l'API mobile ne propose pas de route pour créer, modifier ou supprimer un reçu. Utilisez la version web."_s);
    // clang-format on
}

CashReceiptsPageState::CashReceiptsPageState(QObject* parent)
    : PagedListState(int(CashReceiptsService::pageSize), { int(CashReceiptsService::pageSize) }, parent)
    , m_rowModel(new ZvRowsModel({ "id", "index", "dateText", "timeText", "number", "type", "typeLabel", "typeGuessed", "description", "customer", "negative",
                                     "amount", "paymentType", "hasDocument" },
          "id", this))
{
}

CashReceiptsPageState::~CashReceiptsPageState() = default;

void CashReceiptsPageState::setCreate(bool create)
{
    if (m_create == create)
        return;
    m_create = create;
    Q_EMIT changed();
}

void CashReceiptsPageState::setDocumentId(qint64 id)
{
    const std::optional<qint64> next = id >= 0 ? std::optional<qint64>(id) : std::nullopt;
    if (m_documentId == next)
        return;
    m_documentId = next;
    Q_EMIT changed();
}

void CashReceiptsPageState::contextReady()
{
    loadRows(true, true);
}

CashReceiptsService* CashReceiptsPageState::service()
{
    return sharedService().get();
}

std::shared_ptr<CashReceiptsService> CashReceiptsPageState::sharedService()
{
    if (!m_service) {
        Repositories* repositories = this->repositories();
        if (!repositories)
            return nullptr;
        m_service = std::make_shared<CashReceiptsService>(*repositories);
    }
    return m_service;
}

void CashReceiptsPageState::refreshRows()
{
    QVariantList out;
    out.reserve(m_rows.size());
    for (qsizetype i = 0; i < m_rows.size(); ++i) {
        const CashReceiptRow& row = m_rows.at(i);
        const Decimal amount = row.amount();
        const std::optional<QString> type = row.operationType();
        const std::optional<QDateTime>& date = row.transaction.date;
        const bool timed = date && (date->time().hour() != 0 || date->time().minute() != 0);
        out.append(QVariantMap {
            { u"id"_s, row.id() },
            { u"index"_s, int(i) },
            { u"dateText"_s, date ? date->toString(u"dd/MM/yyyy"_s) : QString() },
            { u"timeText"_s, timed ? date->toString(u"HH:mm"_s) : QString() },
            { u"number"_s, row.number() },
            { u"type"_s, type.value_or(QString()) },
            { u"typeLabel"_s, type ? CashOperation::label(*type) : (amount.isNegative() ? zvTr(u"Sortie"_s) : zvTr(u"Entrée"_s)) },
            { u"typeGuessed"_s, !type.has_value() },
            { u"description"_s, row.description() },
            { u"customer"_s, row.customer() },
            { u"negative"_s, amount.isNegative() },
            { u"amount"_s, amount.abs().toDouble() },
            { u"paymentType"_s, row.transaction.paymentType ? row.transaction.paymentType->name : QString() },
            { u"hasDocument"_s, row.transaction.documentId.has_value() },
        });
    }
    m_rowModel->replace(std::move(out));
}

QString CashReceiptsPageState::partialText() const
{
    return m_totals && m_totals->partial ? zvTr(u" (partiel)"_s) : QString();
}

QVariantList CashReceiptsPageState::paymentTypesValue() const
{
    QVariantList out;
    for (const PaymentType& type : m_paymentTypes)
        out.append(QVariantMap { { u"value"_s, type.id }, { u"label"_s, type.name } });
    return out;
}

QVariantList CashReceiptsPageState::operationTypes()
{
    QVariantList out;
    for (const auto& [key, label] : CashOperation::labels())
        out.append(QVariantMap { { u"value"_s, key }, { u"label"_s, label } });
    return out;
}

void CashReceiptsPageState::reload(bool initial, bool withTotals)
{
    loadRows(initial, withTotals);
}

QCoro::Task<> CashReceiptsPageState::loadRows(bool initial, bool withTotals)
{
    // Held by this load: the page may go before its answer comes.
    const std::shared_ptr<CashReceiptsService> service = sharedService();
    if (!service)
        co_return;
    if (initial)
        loadPaymentTypes();
    // A page move keeps the totals, unless they are still on their way for the filters it keeps.
    if (withTotals || m_totalsLoading)
        loadTotals();
    const std::optional<Paginated<Transaction>> page = co_await load(service->page(m_start, m_end, this->page(), m_paymentType, m_search),
        zvTr(u"Impossible de charger les reçus."_s), { .how = PageContext::Report::Quiet });
    if (!page)
        co_return;
    m_rows.clear();
    for (const Transaction& transaction : page->items)
        m_rows.append(CashReceiptRow { transaction });
    refreshRows();
    setTotal(int(page->total));
    ++m_rowsVersion;
    Q_EMIT changed();
    handleDeepLink();
}

QCoro::Task<> CashReceiptsPageState::loadTotals()
{
    // Held by this load: the page may go before its answer comes.
    const std::shared_ptr<CashReceiptsService> service = sharedService();
    if (!service)
        co_return;
    const Guard alive = guard();
    const std::optional<QDate> start = m_start;
    const std::optional<QDate> end = m_end;
    const quint64 asked = ++m_totalsAsked;
    m_totalsLoading = true;
    Q_EMIT changed();
    // Not read: the cards show "—", not the totals of an earlier period or load.
    const std::optional<CashReceiptTotals> totals
        = co_await read(service->totals(start, end), zvTr(u"Impossible de charger les totaux."_s), { .name = u"totals"_s });
    // The totals of a period the filters no longer apply are not shown, nor those a newer read replaced: the read of
    // the period applied brings its own.
    if (!alive || asked != m_totalsAsked || start != m_start || end != m_end)
        co_return;
    m_totals = totals;
    m_totalsLoading = false;
    Q_EMIT changed();
}

QCoro::Task<> CashReceiptsPageState::loadPaymentTypes()
{
    // Held by this load: the page may go before its answer comes.
    const std::shared_ptr<CashReceiptsService> service = sharedService();
    if (!service)
        co_return;
    // Not read: the payment method lists stay as they are and say so (`notRead` holds "paymentTypes").
    const std::optional<QList<PaymentType>> types
        = co_await read(service->paymentTypes(), zvTr(u"Impossible de charger les méthodes de paiement."_s), { .name = u"paymentTypes"_s });
    if (!types)
        co_return;
    m_paymentTypes = *types;
    Q_EMIT changed();
}

void CashReceiptsPageState::handleDeepLink()
{
    if (m_deepLinkHandled)
        return;
    m_deepLinkHandled = true;
    if (!m_create && !m_documentId)
        return;
    const std::optional<qint64> id = m_create ? std::nullopt : m_documentId;
    // After the frame that shows the list, as a click on a row would open it; not once the router has taken the page
    // off its window (the form would open over the next page).
    afterNextFrame(this, [this, id] {
        if (!pageGone())
            formTask(id, QString(), true);
    });
}

void CashReceiptsPageState::setPendingStart(const QDate& date)
{
    m_pendingStart = date.isValid() ? std::optional<QDate>(date) : std::nullopt;
    Q_EMIT changed();
}

void CashReceiptsPageState::setPendingEnd(const QDate& date)
{
    m_pendingEnd = date.isValid() ? std::optional<QDate>(date) : std::nullopt;
    Q_EMIT changed();
}

void CashReceiptsPageState::setPendingPaymentType(qint64 id)
{
    m_pendingPaymentType = id > 0 ? std::optional<qint64>(id) : std::nullopt;
    Q_EMIT changed();
}

void CashReceiptsPageState::applyFilters(const QString& search)
{
    // The filters applied already, their rows or totals still on their way (the same Enter heard twice, or Enter then
    // "Filtrer"): those reads answer it, no second pair is sent.
    const bool same
        = search.trimmed() == m_search && m_pendingStart == m_start && m_pendingEnd == m_end && m_pendingPaymentType == m_paymentType && page() == 1;
    if (same && (loading() || m_totalsLoading))
        return;
    m_search = search.trimmed();
    m_start = m_pendingStart;
    m_end = m_pendingEnd;
    m_paymentType = m_pendingPaymentType;
    resetPage(1);
    loadRows(false, true);
}

void CashReceiptsPageState::resetFilters()
{
    m_pendingStart.reset();
    m_pendingEnd.reset();
    m_pendingPaymentType.reset();
    m_search.clear();
    m_start.reset();
    m_end.reset();
    m_paymentType.reset();
    resetPage(1);
    loadRows(false, true);
}

void CashReceiptsPageState::pageMoved()
{
    loadRows(false, false);
}

void CashReceiptsPageState::edit(int index)
{
    if (index < 0 || index >= m_rows.size())
        return;
    const CashReceiptRow& row = m_rows.at(index);
    if (!row.transaction.documentId) {
        toast(zvTr(u"Document du reçu introuvable."_s), ZvToasts::Warning);
        return;
    }
    formTask(row.transaction.documentId, row.number(), false);
}

void CashReceiptsPageState::deleteUnavailable() const
{
    toast(cashReceiptsWriteNotice(), ZvToasts::Info, 5000);
}

void CashReceiptsPageState::showForm(qint64 documentId, const QString& number, bool backToList)
{
    formTask(documentId >= 0 ? std::optional<qint64>(documentId) : std::nullopt, number, backToList);
}

QCoro::Task<> CashReceiptsPageState::formTask(std::optional<qint64> documentId, QString number, bool backToList)
{
    const Guard g = guard();
    co_await showCashReceiptFormModal(context(), documentId, number, m_paymentTypes);
    if (g && backToList)
        go(u"/cash-receipts"_s);
}

void CashReceiptsPageState::exportCsv()
{
    exportTask();
}

QCoro::Task<> CashReceiptsPageState::exportTask()
{
    // Held by this export: the page may go before its answer comes.
    const std::shared_ptr<CashReceiptsService> service = sharedService();
    if (!service)
        co_return;
    const std::optional<Export> exported
        = co_await act([=, this] { return writeCsv(service); }, zvTr(u"Impossible d'exporter les reçus."_s), { .name = u"export"_s });
    if (!exported || !exported->written)
        co_return;
    if (exported->partial)
        toast(zvTr(u"Export CSV téléchargé (limité aux {rowsCount} premiers reçus)."_s, { { u"rowsCount"_s, exported->rows } }), ZvToasts::Warning);
    else
        toast(zvTr(u"Export CSV téléchargé."_s), ZvToasts::Success);
}

QCoro::Task<CashReceiptsPageState::Export> CashReceiptsPageState::writeCsv(std::shared_ptr<CashReceiptsService> service)
{
    const Guard alive = guard();
    const auto [rows, partial] = co_await service->all(m_start, m_end, m_search, m_paymentType);
    if (!alive)
        co_return Export {};
    // The text of thousands of rows is built off the UI thread; the save puts one byte-order mark before it.
    QList<CashReceiptRow> toWrite = rows;
    const QString text = co_await QtConcurrent::run([toWrite]() -> QString { return cashReceiptsCsv(toWrite); });
    if (!alive)
        co_return Export {};
    const QString name = u"recus-"_s + apiDate(QDate::currentDate()) + u".csv"_s;
    SaveFileDialog* dialog = &saveFileDialog();
    const bool written = co_await saveTextFile(*dialog, text, name);
    co_return Export { written, rows.size(), partial };
}

#include "moc_cash_receipts_page_state.cpp"
