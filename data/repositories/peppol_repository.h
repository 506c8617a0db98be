#pragma once

#include "core/api_query.h"
#include "data/models/api_ack.h"
#include "data/models/paginated.h"
#include "data/models/peppol_document.h"
#include "data/models/peppol_settings.h"
#include "data/models/peppol_stats.h"
#include "data/repositories/base_repository.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <functional>
#include <qcorotask.h>

/** The backend's Peppol e-invoicing: statistics, the inbox and outbox, one e-invoice with its history, imports, manual states,
 *  the shop's Peppol settings and its registration request. Holds nothing between calls. */
class PeppolRepository : public BaseRepository {
public:
    explicit PeppolRepository(ApiClient& client);

    /** The query of `outbox` and `inbox`: "per_page" 500 first, then the caller's entries (a key of the same name replaced), nulls dropped. */
    [[nodiscard]] static ApiQuery boxQuery(const ApiQuery& query);

    // ---- the boxes ----

    /** GET "/peppol/stats": the whole answer. */
    QCoro::Task<PeppolStats> stats();
    /** GET "/peppol/outbox": the sent e-invoices, rows under "peppolDocuments", else "documents", else "data". */
    QCoro::Task<Paginated<PeppolDocument>> outbox(ApiQuery query = {});
    /** GET "/peppol/inbox": the received e-invoices, read as `outbox`. */
    QCoro::Task<Paginated<PeppolDocument>> inbox(ApiQuery query = {});
    /** GET "/peppol/inbox/<id>": the e-invoice under "document", else "data", else "peppolDocument", else the whole answer. */
    QCoro::Task<PeppolDocument> inboxItem(qint64 id);
    /** GET "/peppol/outbox/<id>": read as `inboxItem`. */
    QCoro::Task<PeppolDocument> outboxItem(qint64 id);
    /** GET "/peppol/documents/<id>/events": the history of an e-invoice, rows under "events", else "data", as the backend sends them. */
    QCoro::Task<QList<QJsonObject>> events(qint64 id);
    /** GET "/peppol/inbox/<id>/pdf": the PDF rendering of a received e-invoice, the body as it comes (even empty). */
    QCoro::Task<QByteArray> inboxPdf(qint64 id);

    // ---- writes ----

    /** POST "/peppol/inbox/<id>/import" with an empty body: turns a received e-invoice into a purchase document. */
    QCoro::Task<ApiAck> importInbox(qint64 id);
    /** POST "/peppol/inbox/import-all" with an empty body: imports every pending received e-invoice. */
    QCoro::Task<ApiAck> importAll();
    /** POST "/peppol/documents/<id>/mark-as" with the state under both "state" and "status" (a manual state: "refused", "paid"...). */
    QCoro::Task<ApiAck> markAs(qint64 id, QString state);

    // ---- settings and registration ----

    /** GET "/peppol/settings": the whole answer. */
    QCoro::Task<PeppolSettings> settings();
    /** POST "/peppol/auto-import"; the notify flag is sent false whenever the import is off. The settings as the backend holds them
     *  afterwards: from the answer when it carries "auto_import", else read again with `settings` (a second request). An answer
     *  with "success" false fails with its message (an ApiException of its status). */
    QCoro::Task<PeppolSettings> setAutoImport(bool enabled, bool notifyByEmail);
    /** POST "/peppol/request" with an empty body: asks for the shop's registration on the Peppol network. */
    QCoro::Task<ApiAck> requestRegistration();
    /** Multipart POST "/peppol/request": the same request with a supporting document as the file part "file", no other field. */
    QCoro::Task<ApiAck> requestRegistrationWithFile(QByteArray bytes, QString fileName, std::function<void(qint64 sent, qint64 total)> progress = {});
    /** POST "/peppol/request/delete" with {"reason_type": "other"}: withdraws the pending registration request. */
    QCoro::Task<ApiAck> deleteRequest();
};
