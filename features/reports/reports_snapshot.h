#pragma once

#include "data/models/dashboard_summary.h"
#include "data/models/document_summary.h"
#include "data/models/transaction.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

class DocumentsRepository;
class Repositories;

/** One document as the reports see it; only `ht` and `tax` change after construction (set by the detail pass). */
struct ReportDoc {
    qint64 id = 0;
    QString number;
    std::optional<QDate> date;
    double total = 0.0; // including VAT
    bool isSale = false;
    bool isPurchase = false;
    std::optional<QString> token;
    std::optional<QString> typeSlug;
    std::optional<QString> partyName;
    std::optional<QString> partyLogo;
    std::optional<qint64> customerId;
    std::optional<qint64> supplierId;
    std::optional<QString> nature;
    std::optional<double> ht;
    std::optional<double> tax;

    [[nodiscard]] bool vatNotRecoverable() const { return nature && !nature->isEmpty(); }
    /** A purchase with a document nature counts its whole total excluding VAT and no deductible VAT. */
    [[nodiscard]] double purchaseHt() const { return vatNotRecoverable() ? total : ht.value_or(0.0); }
    [[nodiscard]] double purchaseTax() const { return vatNotRecoverable() ? 0.0 : tax.value_or(0.0); }
};
using ReportDocPtr = std::shared_ptr<ReportDoc>;

/** One payment type's group of transactions; `share` is a percentage kept with all its decimals. */
struct ReportTxRow {
    QString label;
    int count = 0;
    double sum = 0.0;
    double share = 0.0;
    friend bool operator==(const ReportTxRow&, const ReportTxRow&) = default;
};

/** The bars of the turnover chart: one label, one sales sum and one purchases sum each (totals including VAT). */
struct TurnoverSeries {
    QStringList labels;
    QList<double> sales;
    QList<double> purchases;
    friend bool operator==(const TurnoverSeries&, const TurnoverSeries&) = default;
};

/**
 * The figures of one period, computed in the client. `sales`, `purchases` and `docs` share their documents, so the
 * detail pass updates a document that is both a sale and a purchase once for all lists.
 */
struct ReportsSnapshot {
    QDate from;
    QDate to;
    QList<ReportDocPtr> sales;
    QList<ReportDocPtr> purchases;
    QList<ReportDocPtr> docs;
    QList<Transaction> transactions;
    QList<ReportTxRow> txRows;
    TurnoverSeries days;
    TurnoverSeries months;
    TurnoverSeries years;
    bool franchise = false;
    double franchiseThreshold = 0.0;
    double franchiseYearHt = 0.0;
    /** A bound stopped the reading (5,000 documents or 201 transaction pages): the figures leave rows out. */
    bool partial = false;
    /** A document's detail could not be read: its VAT, and so the VAT figures, are not read. */
    bool detailsMissing = false;

    [[nodiscard]] double salesTtc() const;
    [[nodiscard]] double purchasesTtc() const;
    [[nodiscard]] double salesHt() const;
    [[nodiscard]] double salesTax() const;
    [[nodiscard]] double purchasesHt() const;
    [[nodiscard]] double purchasesTax() const;
    [[nodiscard]] double netVat() const { return salesTax() - purchasesTax(); }
    [[nodiscard]] double txTotal() const;
};
using ReportsSnapshotPtr = std::shared_ptr<ReportsSnapshot>;

/** Fetches the raw material of the reports page and reduces it to a snapshot; a new loader is made for every load. */
class ReportsLoader {
public:
    static constexpr int kPageSize = 50;
    static constexpr int kDocumentCap = 5000;
    static constexpr int kTransactionPageCap = 200;
    static constexpr int kListBatch = 4;
    static constexpr int kDetailBatch = 6;

    explicit ReportsLoader(Repositories& repos)
        : m_repos(repos)
    {
    }

    /** Every document of the five-year window (widened to the period) and every transaction of the period, reduced.
     *  Fails as the document or transaction fetch fails; the summary and document types never make it fail. */
    QCoro::Task<ReportsSnapshotPtr> load(QDate from, QDate to);
    /** The amounts excluding VAT and the VAT of every sale and purchase whose `ht` is unset, six at a time. */
    static QCoro::Task<> loadDetails(
        DocumentsRepository& documents, ReportsSnapshotPtr snapshot, std::function<bool()> alive, std::function<void()> onProgress);

    /** The list rows of one reading, with whether a bound stopped it. */
    struct Fetched {
        QList<DocumentSummary> documents;
        QList<Transaction> transactions;
        QHash<qint64, QString> directions;
        std::optional<DashboardSummary> summary;
        bool partial = false;
    };
    /** Steps 4 to 8 of a load: everything but the fetching, at the moment `now`. */
    [[nodiscard]] static ReportsSnapshot reduce(const QDateTime& now, QDate from, QDate to, const Fetched& fetched);
    /** The five-year window of the year series, widened to the period. */
    [[nodiscard]] static std::pair<QDate, QDate> documentsWindow(const QDateTime& now, QDate from, QDate to);
    [[nodiscard]] static ReportDoc toDoc(const DocumentSummary& row, const QHash<qint64, QString>& directions);
    [[nodiscard]] static QList<ReportTxRow> groupTransactions(const QList<Transaction>& transactions);
    [[nodiscard]] static TurnoverSeries daysSeries(const QDate& today, const QList<ReportDocPtr>& rows);
    [[nodiscard]] static TurnoverSeries monthsSeries(const QDate& today, const QList<ReportDocPtr>& rows);
    [[nodiscard]] static TurnoverSeries yearsSeries(const QDate& today, const QList<ReportDocPtr>& rows);

    struct DocumentPages {
        QList<DocumentSummary> rows;
        bool capped = false;
    };
    QCoro::Task<DocumentPages> allDocuments(QDate from, QDate to);
    struct TransactionPages {
        QList<Transaction> rows;
        bool capped = false;
    };
    QCoro::Task<TransactionPages> allTransactions(QDate from, QDate to);
    QCoro::Task<QHash<qint64, QString>> directions();

private:
    Repositories& m_repos;
};
