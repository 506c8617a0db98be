#pragma once

#include "core/api_query.h"
#include "data/models/api_ack.h"
#include "data/models/bank_records.h"
#include "data/models/bank_sync_status.h"
#include "data/models/paginated.h"
#include "data/repositories/base_repository.h"
#include "data/repositories/iban_bank.h"

#include <QByteArray>
#include <QFuture>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <qcorotask.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

/** The filters of BankRepository::transactionsPage; absent ones are not sent. */
struct BankTransactionsPageOptions {
    std::optional<QString> accountToken {}; // BankAccount::token
    std::optional<QString> from {}; // "yyyy-MM-dd", sent unchanged
    std::optional<QString> to {}; // "yyyy-MM-dd", sent unchanged
    std::optional<QString> q {}; // the search text, trimmed; blank sends nothing
    bool unreadOnly = false;
    qint64 page = 1;
    qint64 perPage = 100;
};

/**
 * The shop's bank synchronisation on the backend ("/bank-sync/..."): status, bank lines, their
 * justification, linking and review, bank connections, plus the bank directory, the identification
 * of an IBAN's bank and the bank links of documents.
 *
 * Its only state is the bank directory: the first call of `directory` loads it and every later
 * or overlapping call shares that one load; a failed load is forgotten so that the next call tries again.
 */
class BankRepository : public BaseRepository {
public:
    /** `webBaseUrl` is the web front end's address, under which the bank icons are served. */
    explicit BankRepository(ApiClient& client, QString webBaseUrl = defaultWebBaseUrl());

    [[nodiscard]] static QString defaultWebBaseUrl();
    [[nodiscard]] const QString& webBaseUrl() const { return m_webBaseUrl; }

    // ---- synchronisation state and bank lines ----

    /** GET "/bank-sync/status": the current shop's synchronisation state; callers that meet while it is on its way share it. */
    QCoro::Task<BankSyncStatus> status();
    /** As `status`, but an answer that came less than `kRecentStatus` ago, with nothing sent since, serves again: for the
     *  readers of one event (a shop switch: the shell and the dashboard), which would otherwise each ask. */
    QCoro::Task<BankSyncStatus> recentStatus();
    static constexpr std::chrono::milliseconds kRecentStatus { 30000 };
    /** GET "/bank-sync/status" sent afresh (it joins no read on its way): the status, its accounts in the answer's order. */
    QCoro::Task<BankSyncStatus> readStatus();
    /** GET "/bank-sync/status": the answer as it comes. */
    QCoro::Task<QJsonObject> statusRaw();
    /** GET "/bank-sync/transactions" with "page", "per_page" 100, then the further entries (which replace keys of the same
     *  name); null values are dropped. Rows under "transactions", else "data". */
    QCoro::Task<Paginated<BankTransaction>> transactions(qint64 page, ApiQuery further = {});
    /** GET "/bank-sync/transactions" with "account", "from", "to", "q", "unread" 1, "page", "per_page" (absent ones left out):
     *  the answer as it comes. */
    QCoro::Task<QJsonObject> transactionsPage(BankTransactionsPageOptions options = {});
    /** The query that `transactionsPage` sends. */
    [[nodiscard]] static ApiQuery transactionsPageQuery(const BankTransactionsPageOptions& options);

    // ---- justification ----

    /** GET "/bank-sync/vat-options": the VAT balance and the declarations a payment may settle. */
    QCoro::Task<VatJustifyOptions> vatOptions();
    /** POST "/bank-sync/justify-vat": "tx_id", "mode" ("solde" or "declaration"), "montant" with two decimals, "declaration_id"
     *  when given, "amende_interets" with two decimals when above half a cent. */
    QCoro::Task<ApiAck> justifyVat(
        qint64 transactionId, QString mode, double amount, std::optional<qint64> declarationId = std::nullopt, std::optional<double> penalties = std::nullopt);
    /** POST "/bank-sync/justify" with "tx_id" and "label": the line is justified by a free label. */
    QCoro::Task<ApiAck> justify(qint64 transactionId, QString label);

    // ---- linking and review ----

    /** GET "/bank-sync/link-options" with "tx", "q" (not when empty) and "dt" (not when absent or 0): the answer as it comes. */
    QCoro::Task<QJsonObject> linkOptions(QString search, qint64 transactionId, std::optional<qint64> docTypeId = std::nullopt);
    /** POST "/bank-sync/link-manual" with "tx_id", "target_type" ("document", "credit", "transaction") and "target_id". */
    QCoro::Task<ApiAck> linkManual(qint64 transactionId, QString targetType, qint64 targetId);
    /** POST "/bank-sync/unlink-tx" with "tx_id". */
    QCoro::Task<ApiAck> unlinkTransaction(qint64 transactionId);
    /** GET "/bank-sync/review": the links the backend suggests, as the answer comes. */
    QCoro::Task<QJsonObject> reviewItems();
    /** POST "/bank-sync/review/link" with "tx_id", "document_id" and "amount" with two decimals. */
    QCoro::Task<ApiAck> reviewLinkDocument(qint64 transactionId, qint64 documentId, double amount);
    /** POST "/bank-sync/mark-read" with {"all": 1}. */
    QCoro::Task<ApiAck> markAllRead();

    // ---- bank connections ----

    /** GET "/bank-sync/banks": the banks a connection can be started with (rows under "banks", else "data"). */
    QCoro::Task<QList<Bank>> syncBanks();
    /** POST "/bank-sync/connect" with "aspsp" (the bank's name), "country" and "psu_type" ("business" or "personal"). */
    QCoro::Task<BankConnectResult> connect(QString institution, QString country, QString psuType);
    /** GET "/bank-sync/connect-status/<token>": where the connection attempt stands. */
    QCoro::Task<BankConnectStatus> connectStatus(QString token);

    // ---- bank directory and IBAN identification ----

    /** GET "/banks": the backend's bank directory (rows under "banks", else "data"). */
    QCoro::Task<QList<Bank>> banks();
    /** The bank directory, loaded once (`banks`) and shared by every caller, overlapping ones included. */
    QCoro::Task<QList<Bank>> directory();
    /**
     * GET "/bank-sync/detect-iban" with "iban" as given. For an IBAN of the Belgian code table the local bank wins when the
     * backend names another institution (completed with the directory's id, colour and image), and a failed request is
     * answered from the local table; for any other IBAN the backend's answer is taken as it is and its failures pass on.
     */
    QCoro::Task<IbanDetection> detectIban(QString iban);

    // ---- bank links of documents ----

    /** GET "/documents/<id>/bank-suggestions": the answer as it comes. */
    QCoro::Task<QJsonObject> documentBankSuggestions(qint64 documentId);
    /** POST "/documents/<id>/bank-link" with "tx_id" and, only when given, "amount". */
    QCoro::Task<ApiAck> linkDocumentTransaction(qint64 documentId, qint64 transactionId, std::optional<double> amount = std::nullopt);
    /** DELETE "/bank-links/<id>". */
    QCoro::Task<ApiAck> unlinkBankLink(qint64 linkId);
    /** Multipart POST "/bank-sync/attach-file": the file in the part "file", the line id in the field "tx_id". */
    QCoro::Task<ApiAck> attachFile(QByteArray bytes, QString fileName, qint64 transactionId, std::function<void(qint64, qint64)> progress = {});

    /** An amount as the justification requests send it: fixed point, two decimals ("150.00"). */
    [[nodiscard]] static QString amountText(double amount);

private:
    struct DirectoryCache {
        std::optional<QFuture<QList<Bank>>> load; // the pending or finished load; empty at start and after a failure
    };

    QString m_webBaseUrl;
    std::shared_ptr<DirectoryCache> m_directory; // shared with a pending load, which may outlive the repository
};
