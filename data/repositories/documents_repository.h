#pragma once

#include "core/api_query.h"
#include "data/models/api_ack.h"
#include "data/models/document_detail.h"
#include "data/models/document_edit_data.h"
#include "data/models/document_line.h"
#include "data/models/document_line_attribute.h"
#include "data/models/document_reminder.h"
#include "data/models/document_summary.h"
#include "data/models/document_template.h"
#include "data/models/paginated.h"
#include "data/models/transaction.h"
#include "data/models/trashed_document.h"
#include "data/repositories/base_repository.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <qcorotask.h>

#include <optional>

/** The filters of DocumentsRepository::list; every one is optional. */
struct DocumentListOptions {
    std::optional<qint64> documentTypeId {};
    std::optional<QString> search {}; // sent unchanged unless empty (callers trim)
    std::optional<qint64> limit {};
    std::optional<qint64> offset {}; // rows to skip
    std::optional<QString> status {}; // "created", "sent", "paid", "partial_paid", "cancelled"
    std::optional<QDateTime> from {}; // sent as "from", year-month-day
    std::optional<QDateTime> to {}; // sent as "to", year-month-day
    /** Further query keys ("start_date", "end_date", "amount_min", "amount_max", "validated", "customer_id",
     *  "supplier_id", "payment_provider", "tag_ids"); an entry replaces a key of the same name, a null one removes it. */
    std::optional<ApiQuery> extra {};
};

/** The backend's documents area: listing, reading and writing sales and purchase documents, their lines, payments, trash,
 *  reminders, signatures, duplicates, purchase links, sending, exports, templates and numbering. Holds nothing between calls. */
class DocumentsRepository : public BaseRepository {
public:
    using ListOptions = DocumentListOptions;

    explicit DocumentsRepository(ApiClient& client);

    /** The query that `list` sends: the filters in their order, then `extra`, null values dropped. */
    [[nodiscard]] static ApiQuery listQuery(const ListOptions& options);

    // ---- the documents themselves ----

    /** GET "/documents": one page of documents, rows under "data", else "documents". */
    QCoro::Task<Paginated<DocumentSummary>> list(ListOptions options = {});
    /** GET "/documents/<id>": the document under "document", else "data", else the whole answer. */
    QCoro::Task<DocumentDetail> show(qint64 id);
    /** POST "/documents" with the editor's payload, unchanged; the acknowledgement's id is the new document's. */
    QCoro::Task<ApiAck> create(QJsonObject body);
    /** PUT "/documents/<id>" with the editor's payload, unchanged. */
    QCoro::Task<ApiAck> update(qint64 id, QJsonObject body);
    /** PUT "/document-lines/<id>" with the caller's body (its "description" as HTML). */
    QCoro::Task<ApiAck> updateLine(qint64 lineId, QJsonObject body);
    /** DELETE "/documents/<id>": moves the document to the trash (the backend's "delete"; the name is a C++ keyword). */
    QCoro::Task<ApiAck> remove(qint64 id);

    // ---- reading ----

    /** GET "/documents/<id>/lines": rows under "data", else "lines". */
    QCoro::Task<QList<DocumentLine>> lines(qint64 id);
    /** GET "/documents/<id>/transactions": the payments of the document, rows under "data", else "transactions". */
    QCoro::Task<QList<Transaction>> transactions(qint64 id);
    /** GET "/documents/trash": rows under "data", else "documents". */
    QCoro::Task<QList<TrashedDocument>> trash();
    /** GET "/documents/<id>/edit": what the editor needs to change the document. */
    QCoro::Task<DocumentEditData> editData(qint64 id);
    /** GET "/documents/<id>/review": the answer as it comes. */
    QCoro::Task<QJsonObject> reviewData(qint64 id);
    /** GET "/documents/<id>/reminder": what the reminder form of an overdue document needs. */
    QCoro::Task<DocumentReminderData> reminderData(qint64 id);
    /** GET "/documents/next-number/<typeId>": "number", else "next_number", else "data", as text; empty when none. */
    QCoro::Task<QString> nextNumber(qint64 documentTypeId);
    /** GET "/document-templates": the rows under "templates", else "data", the one named by "selected_id" marked selected. */
    QCoro::Task<QList<DocumentTemplate>> templates();
    /** GET "/document-line-attributes": rows under "data". */
    QCoro::Task<QList<DocumentLineAttribute>> lineAttributes();
    /** GET "/documents/<id>/purchase-link/search" with "q" when there is a text: the object items of a "data" list. */
    QCoro::Task<QList<QJsonObject>> purchaseCreditCandidates(qint64 id, std::optional<QString> search = std::nullopt);
    /** GET "/documents/<id>/purchase-link": the "data" object, empty when it is not one. */
    QCoro::Task<QJsonObject> purchaseCreditLinks(qint64 id);
    /** GET "/document-actions/<id>/credit-offsets": the object items of a "data" list. */
    QCoro::Task<QList<QJsonObject>> creditOffsets(qint64 id);
    /** GET "/document-actions/email-preview" with "ids" joined by ",": the object items of "documents" inside a "data" object. */
    QCoro::Task<QList<QJsonObject>> emailPreview(QList<qint64> ids);
    /** GET "/documents/<slug>/send-email/<shopId>/<token>": the backend sends the document by e-mail; the answer as it comes. */
    QCoro::Task<QJsonObject> sendEmailData(QString typeSlug, qint64 shopId, QString token);

    // ---- byte downloads ----

    /** GET "/documents/<id>/signature/pdf". */
    QCoro::Task<QByteArray> signaturePdf(qint64 id);
    /** GET "/document-actions/<id>/xml". */
    QCoro::Task<QByteArray> exportXml(qint64 id);
    /** GET "/document-templates/<id>/preview". */
    QCoro::Task<QByteArray> templatePreview(qint64 templateId);
    /** GET "/document-actions/zip" with "ids" joined by "," and "format" ("pdf" or "xml"). */
    QCoro::Task<QByteArray> downloadZip(QList<qint64> ids, QString format);

    // ---- writes answering an acknowledgement ----

    /** POST "/documents/<id>/review-done". */
    QCoro::Task<ApiAck> reviewDone(qint64 id);
    /** POST "/documents/<id>/peppol/send". */
    QCoro::Task<ApiAck> sendPeppol(qint64 id);
    /** POST "/documents/<id>/toggle-submitted". */
    QCoro::Task<ApiAck> toggleSubmitted(qint64 id);
    /** POST "/documents/<id>/restore": out of the trash. */
    QCoro::Task<ApiAck> restore(qint64 id);
    /** POST "/documents/<id>/duplicate-approve". */
    QCoro::Task<ApiAck> duplicateApprove(qint64 id);
    /** POST "/documents/<id>/duplicate-reject". */
    QCoro::Task<ApiAck> duplicateReject(qint64 id);
    /** POST "/documents/<id>/duplicate-merge" with the caller's body. */
    QCoro::Task<ApiAck> duplicateMerge(qint64 id, QJsonObject body);
    /** POST "/documents/<id>/signature/request" with the caller's body. */
    QCoro::Task<ApiAck> requestSignature(qint64 id, QJsonObject body);
    /** POST "/documents/<id>/reminder" with the caller's body. */
    QCoro::Task<ApiAck> sendReminder(qint64 id, QJsonObject body);
    /** POST "/documents/<id>/purchase-link/<otherId>". */
    QCoro::Task<ApiAck> linkPurchase(qint64 id, qint64 otherId);
    /** DELETE "/documents/<id>/purchase-link/<otherId>". */
    QCoro::Task<ApiAck> unlinkPurchaseCredit(qint64 id, qint64 otherId);
    /** POST "/document-actions/<id>/<action>" with the caller's body ("cancel", "convert" with "target" and
     *  "target_type_id", "credit-note", "mark-sent"). */
    QCoro::Task<ApiAck> listAction(qint64 id, QString action, std::optional<QJsonObject> body = std::nullopt);
    /** POST "/document-actions/force-delete" with "ids". */
    QCoro::Task<ApiAck> forceDelete(QList<qint64> ids);
    /** POST "/document-actions/send-email" with "ids". */
    QCoro::Task<ApiAck> sendEmails(QList<qint64> ids);
    /** POST "/documents/export-by-period" with the caller's body. */
    QCoro::Task<ApiAck> exportByPeriod(QJsonObject body);
    /** POST "/document-templates/select" with "template_id". */
    QCoro::Task<ApiAck> selectTemplate(qint64 templateId);
    /** POST "/documents/<id>/transactions": "amount_paid", "date", "payment_type_id", "reason" (not when empty), then the
     *  extra entries ("reference", "time"), which replace base entries of the same key; null entries are dropped. */
    QCoro::Task<ApiAck> addPayment(qint64 id, double amount, QDate date, std::optional<qint64> paymentTypeId, QString reason, QJsonObject extra = {});

    // ---- writes answering the answer object ----

    /** POST "/documents/bulk-submit-preflight" with "document_ids". */
    QCoro::Task<QJsonObject> bulkSubmitPreflight(QList<qint64> ids);
    /** POST "/documents/bulk-toggle-submitted" with "document_ids", "submit" true and "cutoff_date" when given. */
    QCoro::Task<QJsonObject> bulkToggleSubmitted(QList<qint64> ids, std::optional<QString> cutoffDate = std::nullopt);
    /** POST "/documents/<id>/review-fx" with "currency" and "apply" (false previews the conversion). */
    QCoro::Task<QJsonObject> reviewFx(qint64 id, QString currency, bool apply = false);

    /** The ids in decimal joined by ",", as the query's "ids" carries them. */
    [[nodiscard]] static QString joinIds(const QList<qint64>& ids);
};
