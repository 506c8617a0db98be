#pragma once

#include "core/files/xlsx_writer.h"
#include "data/models/api_ack.h"
#include "data/models/document_summary.h"
#include "data/models/trashed_document.h"
#include "features/documents/shared/document_actions_context.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <qcorotask.h>

#include <exception>
#include <functional>

/** The two fields of a document that the list actions read: its id and its number (may be empty). */
struct DocumentListTarget {
    qint64 id = 0;
    QString number;

    static DocumentListTarget fromSummary(const DocumentSummary& row) { return { row.id, row.documentNumber }; }
    static DocumentListTarget fromTrashed(const TrashedDocument& row) { return { row.id, row.documentNumber }; }
};

/**
 * Operations on one or several documents of the list that report their outcome with toasts: the
 * XML export of one document, the permanent deletion of trashed documents, the e-mail sending
 * with its preview, the ZIP download of several documents' files, and the common saving step.
 */
namespace DocumentListActions {

inline constexpr int maxBatch = 50;
inline constexpr int maxEmails = 10;

/** Today's local date as yyyy-MM-dd, the stamp of downloaded file names. */
[[nodiscard]] QString stamp();
/**
 * A file name that only names a file inside the chosen folder: characters other than letters,
 * digits, " ", "-", "_", "." and "," become "_", leading dots are dropped, and an empty result
 * becomes the fallback. Document numbers come from the backend and may hold "/" or "..".
 */
[[nodiscard]] QString safeFileName(const QString& name, const QString& fallback);
/** The number followed by ".xml", "document-<id>.xml" when the number is empty; cleaned. */
[[nodiscard]] QString xmlFileName(const DocumentListTarget& target);

/**
 * The documents of a confirmation, as a value of its texts: the first 8 labels (number, else "#id"), then "… et N
 * autre(s)" written in the language of the moment the confirmation is drawn.
 */
[[nodiscard]] QVariant names(const QList<DocumentListTarget>& targets);
/** The object items of the answer's "data"."failed" list. */
[[nodiscard]] QList<QJsonObject> failed(const ApiAck& ack);
/** The length of the answer's "data"."deleted" list, else the fallback. */
[[nodiscard]] int count(const ApiAck& ack, int fallback);
/** Reports a batch deletion: success, warning (some deleted, some refused) or error. */
void batchToast(const DocumentActionsContext& context, const ApiAck& ack, int requested);
/** True, after a warning toast, when the count exceeds 50. */
bool tooMany(const DocumentActionsContext& context, int count, int max = maxBatch);

/** The failure report of the document actions: 404/405 "not yet available", else the documents' error report. */
void fail(const DocumentActionsContext& context, std::exception_ptr error);
/** What a write of the actions shows beyond its failure. */
struct DocumentWriteOptions {
    /** The toast after a success: the answer's message, else this text; none when empty. */
    QString success;
    /** The success toast is `success` whatever the answer says. */
    bool fixedSuccess = false;
    /** A 404 or 405 shows the notice "not yet available" instead of its message. */
    bool unavailable = false;
};
/**
 * One write of the actions, the one step between an action and the page state's act: the write runs there as the
 * action `name` (a second of that name does not start while it runs) and gives its answer when it succeeded, after
 * the success toast the options ask for. A refusal shows its message or the fallback, a failure its message or the
 * fallback, or with `unavailable` the notice of a 404 or 405; a 401 ends the session.
 */
QCoro::Task<std::optional<ApiAck>> send(
    DocumentActionsContext context, QString name, std::function<QCoro::Task<ApiAck>()> call, QString fallback, DocumentWriteOptions options = {});
/** The documents' error report through the page's context: a 401 signs out (no toast), an ApiException shows its message, else the fallback. */
void reportError(const DocumentActionsContext& context, std::exception_ptr error, const QString& fallback = QString());

using Fetch = std::function<QCoro::Task<QByteArray>()>;
/** Fetches, asks where to save, writes, then reports; an empty body is the failure "Téléchargement impossible.". */
QCoro::Task<> save(DocumentActionsContext context, Fetch fetch, QString fileName, QString mimeType);
QCoro::Task<> exportXml(DocumentActionsContext context, DocumentListTarget target);
/** Permanent deletion of trashed documents after a danger confirmation; true when anything was deleted. */
QCoro::Task<bool> forceDelete(DocumentActionsContext context, QList<DocumentListTarget> targets);
/** E-mails after a preview, one request at a time; true when at least one e-mail went out. */
QCoro::Task<bool> sendEmails(DocumentActionsContext context, QList<DocumentListTarget> targets);
/** The ZIP of several documents' files, "pdf" or "xml". */
QCoro::Task<> downloadZip(DocumentActionsContext context, QList<qint64> ids, QString format, QString slug);
/** The list rows as a workbook sheet: the headings, one row per document, then the totals row. */
[[nodiscard]] XlsxSheet xlsSheet(const QList<DocumentSummary>& rows, const QString& sheetName);
/** The Excel export of list rows, saved as "<slug>-<date>.xlsx"; nothing without rows. */
QCoro::Task<> exportXls(DocumentActionsContext context, QList<DocumentSummary> rows, QString sheetName, QString slug);

} // namespace DocumentListActions
