#pragma once

#include "core/api_query.h"
#include "core/decimal.h"
#include "data/models/customer.h"
#include "data/models/document_edit_data.h"
#include "data/models/paginated.h"
#include "data/models/transaction.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <qcorotask.h>

#include <optional>
#include <utility>

class Repositories;

/** The text said where a receipt would be saved, changed or deleted: the application reads receipts only. */
[[nodiscard]] QString cashReceiptsWriteNotice();

/** The operation types of a cash receipt, by key, in the fixed order of every menu that lists them. */
namespace CashOperation {
/** The keys in menu order: "sale", "consultation", "collection", "refund", "cash_out", "other". */
[[nodiscard]] const QStringList& keys();
/** Key and translated label, in menu order; built on each call so it follows the interface language. */
[[nodiscard]] QList<std::pair<QString, QString>> labels();
/** The translated label; empty for a key outside the table. */
[[nodiscard]] QString label(const QString& key);
/** Money leaving the cash register: "refund" and "cash_out". */
[[nodiscard]] bool isExit(const QString& key);
/** The key whose translated label, lower-cased, equals the text trimmed and lower-cased; none otherwise. */
[[nodiscard]] std::optional<QString> fromLabel(const QString& text);
}

/** One line of the register: a transaction whose source is "cash_receipt", with the values derived from it. */
struct CashReceiptRow {
    Transaction transaction;

    [[nodiscard]] qint64 id() const { return transaction.id; }
    /** Negative for an expense, whatever the sign received; else the amount as received. */
    [[nodiscard]] Decimal amount() const;
    /** The document number trimmed; "-" counts as none. */
    [[nodiscard]] QString number() const;
    /** The reason trimmed, without a trailing "#<number>". */
    [[nodiscard]] QString description() const;
    /** The customer's name trimmed; empty when it repeats the reason. */
    [[nodiscard]] QString customer() const;
    /** The operation type the description names, when its direction agrees with the amount's sign. */
    [[nodiscard]] std::optional<QString> operationType() const;
};

/** The register's totals over a period; the balance is entries − exits. */
struct CashReceiptTotals {
    Decimal entries;
    Decimal exits; // never negative
    bool partial = false; // the period has more than the pages read
};

/** One receipt as the form shows it, read from the document editor's data. */
struct CashReceiptDetail {
    std::optional<QDateTime> date;
    std::optional<QString> operationType;
    Decimal amount; // including VAT, never negative, in cents
    Decimal vatRate; // percent
    std::optional<qint64> customerId;
    QString object;
    QString notes;
    bool invoiced = false;

    [[nodiscard]] static CashReceiptDetail fromEditData(const DocumentEditData& data);
};

/** The VAT summary of an amount including VAT: HT in cents, VAT the rest, so the three always add up. */
struct CashReceiptVat {
    Decimal excluding;
    Decimal vat;
    Decimal including;

    [[nodiscard]] static CashReceiptVat of(const Decimal& including, const Decimal& rate);
};

/** The register's CSV: a header and one line per row, every field quoted, ";" between fields, a line feed after each line. */
[[nodiscard]] QString cashReceiptsCsv(const QList<CashReceiptRow>& rows);

/** Reads the cash receipts (transactions of source "cash_receipt") and one receipt's document; writes nothing. */
class CashReceiptsService {
public:
    /** Pages read by `all` at most (of kLargestPage rows). */
    static constexpr qint64 maxPages = 40;
    /** The rows of one register page, asked of the backend and counted by the pagination. */
    static constexpr qint64 pageSize = 30;

    explicit CashReceiptsService(Repositories& repositories);

    /** The extra query entries: "source", then "start_date" and "end_date" when given. */
    [[nodiscard]] static ApiQuery filters(const std::optional<QDate>& start, const std::optional<QDate>& end);

    /** One page of `perPage` rows (the register's pageSize unless told). */
    QCoro::Task<Paginated<Transaction>> page(
        std::optional<QDate> start, std::optional<QDate> end, qint64 page, std::optional<qint64> paymentTypeId, QString search, qint64 perPage = pageSize);
    /**
     * Every page at the largest page size, up to maxPages, four on their way at a time (see readPages), in the backend's
     * order; the flag is true when there were more. Any failed page fails the whole read.
     */
    QCoro::Task<std::pair<QList<CashReceiptRow>, bool>> all(
        std::optional<QDate> start, std::optional<QDate> end, QString search = {}, std::optional<qint64> paymentTypeId = std::nullopt);
    QCoro::Task<CashReceiptTotals> totals(std::optional<QDate> start, std::optional<QDate> end);
    QCoro::Task<QList<PaymentType>> paymentTypes();
    QCoro::Task<CashReceiptDetail> detail(qint64 documentId);
    /** The customers of the backend's first page, in its order. */
    QCoro::Task<QList<Customer>> customers();

private:
    Repositories& m_repositories;
};
