#pragma once

#include "data/models/api_ack.h"
#include "data/models/supporting_document.h"
#include "data/repositories/base_repository.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>
#include <qcorotask.h>

#include <functional>
#include <optional>

/**
 * Supporting documents (receipts and other justifications of bank movements): the screen's feed, storing a document with
 * its file, linking it to a bank transaction, the current accounts a bank line can be booked to, the purchase categories
 * and the bank lines a document may justify. Holds nothing between calls.
 */
class SupportingDocumentsRepository : public BaseRepository {
public:
    explicit SupportingDocumentsRepository(ApiClient& client);

    /** The bank lines of the current-account search are read over at most this many pages of kLargestPage. */
    static constexpr int kBankSyncMaxPages = 5;
    static constexpr qsizetype kMaxPendingLines = 50;
    static constexpr qsizetype kMaxCandidates = 15;

    /** The query of `feed`: "q" (trimmed), "category", "page", "per_page"; the texts left out when empty. */
    [[nodiscard]] static ApiQuery feedQuery(const QString& category, qint64 page, qint64 perPage, const QString& search);
    /** The text fields of `store`: "label", "category", then "purchase_category_id", "amount" (two decimals), "doc_date",
     *  "counterparty_name" and "notes" (trimmed), each only when given. */
    [[nodiscard]] static QMap<QString, QString> storeFields(const std::optional<double>& amount, const QString& category, const QString& counterparty,
        const std::optional<QDateTime>& date, const QString& label, const QString& notes, const std::optional<qint64>& purchaseCategoryId);
    /** The candidates still to justify (more than a cent left), nearest to |amount| first when an amount above 0 is given, at most 15. */
    [[nodiscard]] static QList<SupportingTxCandidate> chooseCandidates(QList<SupportingTxCandidate> candidates, std::optional<double> amount);
    /** The bank line of a current-account justification, or none when its "justification" does not mention "compte courant". */
    [[nodiscard]] static std::optional<PendingAssignment> currentAccountLine(const QJsonObject& row);

    /** GET "/supporting-documents": one page of documents with the accounts, the lines to assign and the counters. */
    QCoro::Task<SupportingFeed> feed(QString category, qint64 page, qint64 perPage, QString search);
    /** POST "/supporting-documents/assign" with {"transaction_id", "current_account_id"}. */
    QCoro::Task<ApiAck> assign(qint64 currentAccountId, qint64 transactionId);
    /** The bank lines justified as current account, read from "/bank-sync/transactions" at the largest page size (at most
     *  five pages, side by side, see readPages), newest first (lines without date last), at most 50. Any failed page fails
     *  the whole read. */
    QCoro::Task<QList<PendingAssignment>> currentAccountLinesFromBankSync();

    /** Multipart POST "/supporting-documents": the file part "file" and the text fields of `storeFields`; `progress`
     *  hears the bytes sent. */
    QCoro::Task<ApiAck> store(std::optional<double> amount, QByteArray bytes, QString category, QString counterparty, std::optional<QDateTime> date,
        QString fileName, QString label, QString notes, std::optional<qint64> purchaseCategoryId, std::function<void(qint64, qint64)> progress = {});
    /** POST "/supporting-documents/<id>/link" with "tx_id", "classification" ("purchase" or "current_account") and
     *  "current_account_id" when given. */
    QCoro::Task<ApiAck> link(qint64 documentId, QString classification, qint64 transactionId, std::optional<qint64> currentAccountId = std::nullopt);
    /** DELETE "/supporting-documents/<id>". */
    QCoro::Task<ApiAck> destroy(qint64 documentId);
    /** POST "/supporting-documents/accounts" with "label", "counterparty_name" and "notes" (trimmed, left out when empty). */
    QCoro::Task<ApiAck> storeAccount(QString counterparty, QString label, QString notes);
    /** DELETE "/supporting-documents/accounts/<id>". */
    QCoro::Task<ApiAck> destroyAccount(qint64 accountId);
    /** GET "/purchase-categories/dropdown": rows under "data", else "categories", sorted by name without regard to case. */
    QCoro::Task<QList<SupportingPurchaseCategory>> purchaseCategories();
    /** GET "/bank-sync/transactions" with "q" (trimmed), "per_page" 40 and "page" 1: the candidates of `chooseCandidates`. */
    QCoro::Task<QList<SupportingTxCandidate>> searchTransactions(std::optional<double> amount, QString text);
};
