/*
 * Turns the backend's cash receipt transactions into register rows, totals, a CSV and the form's
 * values. Register reads go through page(), which sets the filters and rejects a refusal sent with
 * status 200; all() runs it over many pages and wraps each transaction in a row, and totals() adds
 * up what all() returns. A row stores the transaction alone, so its amount, number, description
 * and operation type are worked out again on each call. The operation type is recognised by
 * comparing the description with the translated labels, so it depends on the interface language.
 * The coroutines use the service and its repositories after suspending, so both must outlive them.
 */
#include "cash_receipts_service.h"

#include "core/api_exception.h"
#include "core/files/csv_writer.h"
#include "core/i18n.h"
#include "data/models/json_helpers.h"
#include "data/repositories/every_page.h"
#include "data/repositories/repositories.h"

#include <memory>

using namespace Qt::StringLiterals;

namespace CashOperation {

const QStringList& keys()
{
    static const QStringList all { u"sale"_s, u"consultation"_s, u"collection"_s, u"refund"_s, u"cash_out"_s, u"other"_s };
    return all;
}

QList<std::pair<QString, QString>> labels()
{
    return {
        { u"sale"_s, zvTr(u"Vente"_s) },
        { u"consultation"_s, zvTr(u"Consultation"_s) },
        { u"collection"_s, zvTr(u"Encaissement"_s) },
        { u"refund"_s, zvTr(u"Remboursement"_s) },
        { u"cash_out"_s, zvTr(u"Sortie de caisse"_s) },
        { u"other"_s, zvTr(u"Autre"_s) },
    };
}

QString label(const QString& key)
{
    for (const auto& [k, text] : labels()) {
        if (k == key)
            return text;
    }
    return {};
}

bool isExit(const QString& key)
{
    return key == "refund"_L1 || key == "cash_out"_L1;
}

// The whole text has to match, not a part of it: with French labels " vente " gives "sale", while
// "Vente comptoir" gives none.
std::optional<QString> fromLabel(const QString& text)
{
    const QString wanted = text.trimmed().toLower();
    for (const auto& [key, label] : labels()) {
        if (label.toLower() == wanted)
            return key;
    }
    return std::nullopt;
}

} // namespace CashOperation

Decimal CashReceiptRow::amount() const
{
    // The sign is dropped before it is set, so an expense received as 50 or as -50 gives -50
    // either way. An amount that Decimal cannot take counts as 0.
    const Decimal received = Decimal::fromDouble(transaction.amountPaid).value_or(Decimal());
    return transaction.isExpense ? -received.abs() : received;
}

QString CashReceiptRow::number() const
{
    const QString number = transaction.documentNumber.value_or(QString()).trimmed();
    return number == "-"_L1 ? QString() : number;
}

QString CashReceiptRow::description() const
{
    const QString reason = transaction.reason.value_or(QString()).trimmed();
    const QString number = this->number();
    const QString ending = u'#' + number;
    // "Vente #12" with number 12 becomes "Vente", which fromLabel() can then recognise. Without a
    // number the ending would be a bare "#", so the test for an empty number keeps a reason that
    // ends in "#" whole.
    if (!number.isEmpty() && reason.endsWith(ending))
        return reason.first(reason.size() - ending.size()).trimmed();
    return reason;
}

QString CashReceiptRow::customer() const
{
    const QString name = transaction.customerName.value_or(QString()).trimmed();
    // The comparison is with the full reason, including any "#<number>" ending, and not with
    // description().
    return name == transaction.reason.value_or(QString()).trimmed() ? QString() : name;
}

std::optional<QString> CashReceiptRow::operationType() const
{
    const std::optional<QString> key = CashOperation::fromLabel(description());
    // A description reading "Remboursement" on an amount of +20 gives no type, since a refund is
    // an exit. The CSV then falls back on the plain entry or exit label.
    if (!key || CashOperation::isExit(*key) != amount().isNegative())
        return std::nullopt;
    return key;
}

namespace {

// A number unchanged, a text with "," read as "."; anything else 0.
Decimal cashReceiptNumber(const QJsonValue& value)
{
    if (value.isDouble())
        return Decimal::fromDouble(value.toDouble()).value_or(Decimal());
    if (value.isString())
        return Decimal::parse(QString(value.toString()).replace(u',', u'.')).value_or(Decimal());
    return {};
}

// A number is accepted as well as a text, so an object sent as 42 still shows; any other kind of
// value gives an empty text.
QString cashReceiptText(const QJsonValue& value)
{
    if (value.isDouble())
        return Decimal::fromDouble(value.toDouble()).value_or(Decimal()).toString();
    return value.isString() ? value.toString() : QString();
}

QString csvField(const QString& text)
{
    return u'"' + QString(text).replace(u"\""_s, u"\"\""_s) + u'"';
}

} // namespace

CashReceiptDetail CashReceiptDetail::fromEditData(const DocumentEditData& data)
{
    CashReceiptDetail out;
    Decimal price;
    Decimal rate;
    // Price and rate come from the first line alone; without lines both stay 0, and so does the
    // amount.
    if (!data.lines.isEmpty()) {
        const QJsonObject& line = data.lines.first().raw;
        // The order is a priority, and the presence of a key decides, not its value: a
        // "sale_price" of null gives 0 and the later keys are not tried.
        for (const QString& key : { u"sale_price"_s, u"amount"_s, u"unit_price"_s }) {
            if (line.contains(key)) {
                price = cashReceiptNumber(line.value(key));
                break;
            }
        }
        rate = cashReceiptNumber(line.value(u"tax_rate"_s));
    }
    // The line's price excludes VAT: 100 at a rate of 20 gives 100 × 1.2 = 120.00. The division
    // keeps the largest scale so that rounding to cents happens once, at the end.
    out.amount = (price * (Decimal(1) + rate.divided(100, Decimal::maxScale).value_or(Decimal()))).abs().roundedMoney();
    out.vatRate = rate;
    const QJsonObject& document = data.document;
    if (const std::optional<QDateTime> date = asDateTime(document.value(u"date"_s)))
        out.date = date->toLocalTime();
    out.operationType = asTextOrNull(document.value(u"operation_type"_s));
    out.customerId = asIntOrNull(document.value(u"customer_id"_s));
    out.object = cashReceiptText(document.value(u"object"_s));
    out.notes = cashReceiptText(document.value(u"notes"_s));
    const QJsonValue invoice = document.value(u"aggregate_invoice_id"_s);
    // A key that is absent reads as undefined, so both a missing and a null invoice id mean not
    // invoiced.
    out.invoiced = !invoice.isUndefined() && !invoice.isNull();
    return out;
}

CashReceiptVat CashReceiptVat::of(const Decimal& including, const Decimal& rate)
{
    CashReceiptVat out { including, {}, including };
    // 100 at 20 % gives 100 / 1.2 = 83.33 excluding VAT, leaving 16.67 of VAT. With a rate of 0 or
    // less the initial values stand: the whole amount excludes VAT and the VAT is 0.
    if (rate.isPositive())
        out.excluding = including.divided(Decimal(1) + rate.divided(100, Decimal::maxScale).value_or(Decimal()), 2).value_or(including);
    // HT in cents and VAT as the rest, so that HT + VAT is the amount typed.
    out.vat = including - out.excluding;
    return out;
}

QString cashReceiptsCsv(const QList<CashReceiptRow>& rows)
{
    QString out;
    // A rough 80 characters a line, header included; it spares reallocations and does not limit
    // the length.
    out.reserve(80 * (rows.size() + 1));
    const auto line = [&out](const QStringList& fields) {
        for (qsizetype i = 0; i < fields.size(); ++i) {
            if (i > 0)
                out += u';';
            out += csvField(fields.at(i));
        }
        out += u'\n';
    };
    line({ u"Date"_s, zvTr(u"N° Reçu"_s), zvTr(u"Type d'opération"_s), zvTr(u"Description"_s), zvTr(u"Client"_s), zvTr(u"Montant"_s),
        zvTr(u"Moyen de paiement"_s) });
    const QString entry = zvTr(u"Entrée"_s);
    const QString exit = zvTr(u"Sortie"_s);
    for (const CashReceiptRow& row : rows) {
        const Decimal amount = row.amount();
        const std::optional<QString> type = row.operationType();
        const std::optional<QDateTime>& date = row.transaction.date;
        // The texts that come from the data pass through csvFormulaGuard; the date, the type and
        // the amount are formatted here and do not. An amount of -12.5 is written "-12,50", with a
        // decimal comma, which the ";" separator leaves free.
        line({
            date ? date->toString(u"dd/MM/yyyy"_s) : QString(),
            csvFormulaGuard(row.number()),
            type ? CashOperation::label(*type) : (amount.isNegative() ? exit : entry),
            csvFormulaGuard(row.description()),
            csvFormulaGuard(row.customer()),
            amount.toFixed(2).replace(u'.', u','),
            csvFormulaGuard(row.transaction.paymentType ? row.transaction.paymentType->name : QString()),
        });
    }
    return out;
}

CashReceiptsService::CashReceiptsService(Repositories& repositories)
    : m_repositories(repositories)
{
}

ApiQuery CashReceiptsService::filters(const std::optional<QDate>& start, const std::optional<QDate>& end)
{
    // The source entry is present whatever the dates, as it is what narrows the transactions to
    // cash receipts.
    ApiQuery query { { u"source"_s, u"cash_receipt"_s } };
    if (start)
        query.insert(u"start_date"_s, apiDate(*start));
    if (end)
        query.insert(u"end_date"_s, apiDate(*end));
    return query;
}

QCoro::Task<Paginated<Transaction>> CashReceiptsService::page(
    std::optional<QDate> start, std::optional<QDate> end, qint64 page, std::optional<qint64> paymentTypeId, QString search, qint64 perPage)
{
    TransactionListOptions options;
    options.page = page;
    // The pagination counts pageSize rows a page: the backend's own default would skip rows between pages.
    options.perPage = perPage;
    options.paymentTypeId = paymentTypeId;
    options.search = search;
    options.extra = filters(start, end);
    const Paginated<Transaction> answer = co_await m_repositories.transactions.list(options);
    // A refusal sent with 200 is a failure, never an empty register.
    if (answer.raw.value(u"success"_s).isBool() && !answer.raw.value(u"success"_s).toBool())
        throw ApiException(200, answer.raw.value(u"message"_s).toString(zvTr(u"Impossible de charger les reçus."_s)));
    co_return answer;
}

namespace {

/** One page of the whole register for `all`; the first answer's last page is noted in `lastPage`. */
QCoro::Task<Paginated<Transaction>> cashReceiptsWholePage(CashReceiptsService* service, std::optional<QDate> start, std::optional<QDate> end, qint64 number,
    std::optional<qint64> paymentTypeId, QString search, std::shared_ptr<qint64> lastPage)
{
    Paginated<Transaction> answer = co_await service->page(start, end, number, paymentTypeId, search, kLargestPage);
    if (number == 1)
        *lastPage = answer.lastPage;
    co_return answer;
}

} // namespace

QCoro::Task<std::pair<QList<CashReceiptRow>, bool>> CashReceiptsService::all(
    std::optional<QDate> start, std::optional<QDate> end, QString search, std::optional<qint64> paymentTypeId)
{
    // Shared because the page coroutines write it while this one waits. It starts at 1, the value
    // for a register that fits in one page.
    const auto lastPage = std::make_shared<qint64>(1);
    // The lambda is not a coroutine itself: it calls a free one whose parameters are copied into
    // its own frame, so a page in flight does not depend on the lambda's captures.
    const QList<Transaction> read
        = co_await readPages<Transaction>([this, start, end, paymentTypeId, search, lastPage](
                                              qint64 number) { return cashReceiptsWholePage(this, start, end, number, paymentTypeId, search, lastPage); },
            maxPages);
    QList<CashReceiptRow> rows;
    rows.reserve(read.size());
    for (const Transaction& transaction : read)
        rows.append(CashReceiptRow { transaction });
    // With maxPages at 40, a register of 40 pages is complete and one of 41 is partial.
    co_return std::pair { rows, *lastPage > maxPages };
}

QCoro::Task<CashReceiptTotals> CashReceiptsService::totals(std::optional<QDate> start, std::optional<QDate> end)
{
    // Search and payment type keep their empty defaults, so the totals cover the whole period
    // whatever the list is filtered on.
    const auto [rows, partial] = co_await all(start, end);
    CashReceiptTotals out;
    out.partial = partial;
    for (const CashReceiptRow& row : rows) {
        const Decimal amount = row.amount();
        // Subtracting a negative amount makes exits grow: amounts of 80 and -30 give entries 80
        // and exits 30.
        if (amount.isNegative())
            out.exits -= amount;
        else
            out.entries += amount;
    }
    co_return out;
}

QCoro::Task<QList<PaymentType>> CashReceiptsService::paymentTypes()
{
    co_return co_await m_repositories.reference.paymentTypes();
}

QCoro::Task<CashReceiptDetail> CashReceiptsService::detail(qint64 documentId)
{
    const DocumentEditData data = co_await m_repositories.documents.editData(documentId);
    co_return CashReceiptDetail::fromEditData(data);
}

QCoro::Task<QList<Customer>> CashReceiptsService::customers()
{
    const Paginated<Customer> answer = co_await m_repositories.customers.list();
    co_return answer.items;
}
