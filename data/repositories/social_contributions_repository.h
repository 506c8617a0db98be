#pragma once

#include "data/models/api_ack.h"
#include "data/models/attached_file.h"
#include "data/models/social_contribution.h"
#include "data/repositories/base_repository.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <qcorotask.h>

#include <functional>
#include <optional>

/** One page of social contributions with its counters and paging. */
struct SocialContributionsFeed {
    QList<SocialContribution> contributions;
    SocialContributionStats stats; // the backend's, or computed from this page's contributions alone
    qint64 currentPage = 1;
    qint64 perPage = 0;
    qint64 total = 0;
    qint64 lastPage = 1;
};

/** The filters, order and page of SocialContributionsRepository::feed. */
struct SocialContributionsQuery {
    bool ascending = false;
    qint64 page = 1;
    qint64 perPage = 20;
    std::optional<QString> search {}; // trimmed, left out when empty
    std::optional<QString> sort {};
    std::optional<QString> status {}; // trimmed, left out when empty
    std::optional<QString> type {}; // sent as "contribution_type", trimmed, left out when empty
    std::optional<qint64> year {};
};

/** The self-employed person's social contributions ("/social-contributions"): the list, one contribution with its instalments,
 *  writing and deleting, the files of a contribution or an instalment, paying an instalment and linking it to a transaction or a
 *  document, the searches behind those links and the yearly recap. Holds nothing between calls. */
class SocialContributionsRepository : public BaseRepository {
public:
    explicit SocialContributionsRepository(ApiClient& client);

    /** The query of `feed`, in order: "search", "status", "contribution_type", "year", "sort", "sortOrder", "page", "per_page". */
    [[nodiscard]] static ApiQuery feedQuery(const SocialContributionsQuery& options);
    /** The contribution of a detail answer (under "data", else "contribution", else the answer itself), its instalments given the
     *  files listed beside it under "installmentFiles" or "installment_files" when none of them carries a file of its own. */
    [[nodiscard]] static SocialContribution readDetail(const QJsonObject& answer);

    /** GET "/social-contributions": rows under "data", else "contributions"; paging from "meta"; counters from "stats". */
    QCoro::Task<SocialContributionsFeed> feed(SocialContributionsQuery options = {});
    /** GET "/social-contributions/<id>", read by `readDetail`. */
    QCoro::Task<SocialContribution> show(qint64 id);
    /** POST "/social-contributions" with the form, cleaned. */
    QCoro::Task<ApiAck> create(QJsonObject fields);
    /** PUT "/social-contributions/<id>" with the form, nulls kept. */
    QCoro::Task<ApiAck> update(qint64 id, QJsonObject fields);
    /** DELETE "/social-contributions/<id>" (the backend's "delete"; the name is a C++ keyword). */
    QCoro::Task<ApiAck> remove(qint64 id);

    /** GET "/social-contributions/<id>/files": rows under "files", else "data". */
    QCoro::Task<QList<AttachedFile>> files(qint64 id);
    /** Multipart POST "/social-contributions/<id>/files": the one part "file". */
    QCoro::Task<ApiAck> uploadFile(qint64 id, QByteArray bytes, QString fileName, std::function<void(qint64 sent, qint64 total)> progress = {});
    /** DELETE "/social-contributions/<id>/files/<file id>". */
    QCoro::Task<ApiAck> deleteFile(qint64 id, qint64 fileId);
    /** Multipart POST "/social-contributions/installments/<id>/files": the one part "file". */
    QCoro::Task<ApiAck> uploadInstallmentFile(
        qint64 installmentId, QByteArray bytes, QString fileName, std::function<void(qint64 sent, qint64 total)> progress = {});
    /** DELETE "/social-contributions/installments/<id>/files/<file id>". */
    QCoro::Task<ApiAck> deleteInstallmentFile(qint64 installmentId, qint64 fileId);

    /** POST "/social-contributions/installments/<id>/mark-paid" with the payment form, cleaned. */
    QCoro::Task<ApiAck> markPaid(qint64 installmentId, QJsonObject fields);
    /** POST "/social-contributions/installments/<id>/link-transaction" with "transaction_id". */
    QCoro::Task<ApiAck> linkTransaction(qint64 installmentId, qint64 transactionId);
    /** DELETE "/social-contributions/installments/<id>/unlink-transaction". */
    QCoro::Task<ApiAck> unlinkTransaction(qint64 installmentId);
    /** POST "/social-contributions/installments/<id>/link-document" with "document_id". */
    QCoro::Task<ApiAck> linkDocument(qint64 installmentId, qint64 documentId);
    /** DELETE "/social-contributions/installments/<id>/unlink-document". */
    QCoro::Task<ApiAck> unlinkDocument(qint64 installmentId);

    /** GET "/social-contributions/transactions/search" with "q" trimmed, left out when empty; rows under "transactions", else "data". */
    QCoro::Task<QList<SocialTransactionOption>> searchTransactions(QString text);
    /** GET "/social-contributions/documents/search" with "q" trimmed, left out when empty; rows under "documents", else "data". */
    QCoro::Task<QList<SocialDocumentOption>> searchDocuments(QString text);
    /** POST "/social-contributions/transactions/create-inline" with the transaction's fields, cleaned. */
    QCoro::Task<ApiAck> createTransactionInline(QJsonObject fields);
    /** GET "/social-contributions/recap/<year>". */
    QCoro::Task<SocialContributionRecap> recap(qint64 year);
};
