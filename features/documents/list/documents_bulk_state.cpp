/*
 * Runs the bulk operations on the selected documents, plus the export by period and the scan of a
 * file. QML calls the plain methods at the end, which turn variant lists into typed rows and start
 * the matching coroutine without waiting for it. Deletion and restoring share one batch runner
 * that calls the backend id by id, while e-mails, ZIPs, workbooks and permanent deletion go
 * through the shared document actions with a context built here. Backend calls run inside act(),
 * whose acting flag is what busy reports. Code that resumes after a wait checks a guard taken
 * beforehand before it touches this object again.
 */
#include "documents_bulk_state.h"

#include "core/platform/url_opener.h"
#include "data/repositories/repositories.h"
#include "ui/components/overlays/zv_file_dialogs.h"

#include "core/api_exception.h"
#include "core/i18n.h"
#include "core/json_values.h"
#include "core/platform/url_opener.h"
#include "data/models/json_helpers.h"
#include "data/repositories/documents_repository.h"
#include "features/documents/actions/document_actions_ops.h"
#include "features/documents/shared/document_action_target.h"
#include "features/documents/shared/documents_common.h"
#include "ui/components/overlays/zv_overlays.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QFile>
#include <QFileInfo>
#include <QJSValue>
#include <QJsonArray>
#include <QPointer>
#include <QUrl>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

/** A number or a numeric text; 0 otherwise. */
int lenientInt(const QJsonValue& value)
{
    // The fraction is cut off, not rounded: 3.9 gives 3, and so does the text " 3.9 ", which is
    // trimmed and parsed as a double first.
    if (value.isDouble())
        return int(value.toDouble());
    if (value.isString()) {
        bool ok = false;
        const double parsed = value.toString().trimmed().toDouble(&ok);
        return ok ? int(parsed) : 0;
    }
    // Null, a missing key, a boolean, an array or an object all count as 0, so the counters read
    // with this need no presence check.
    return 0;
}

// Unpacks the variants QML passes into typed rows, keeping their order. The result can be shorter
// than the input, because an entry that does not convert to T is skipped without a message.
template <class T> QList<T> gadgets(const QVariantList& rows)
{
    QList<T> out;
    for (const QVariant& row : rows) {
        if (row.canConvert<T>())
            out.append(row.value<T>());
    }
    return out;
}

// Turns what QML or the modal holds into a date. An undefined value, or a text that is no date,
// gives an invalid QDate and so an empty optional, which the callers read as "no bound chosen".
std::optional<QDate> periodDateOf(const QVariant& value)
{
    const QDate date = value.toDate();
    return date.isValid() ? std::optional(date) : std::nullopt;
}

} // namespace

DocumentsBulkState::DocumentsBulkState(QObject* parent)
    : PageState(parent)
{
    // busy() only returns acting(), so its change signal has to be forwarded from the base class;
    // without this the QML bindings on busy would stay at their first value.
    connect(this, &PageState::actingChanged, this, &DocumentsBulkState::busyChanged);
}

void DocumentsBulkState::setTypeSlug(const QString& slug)
{
    // Setting the same slug again emits nothing, so the bindings on it are not evaluated again for
    // no change.
    if (slug == m_typeSlug)
        return;
    m_typeSlug = slug;
    Q_EMIT typeChanged();
}

void DocumentsBulkState::setTypeId(qint64 id)
{
    if (id == m_typeId)
        return;
    // The id and the slug share one change signal but are set separately. exportBody sends both,
    // so the page has to keep them on the same document type.
    m_typeId = id;
    Q_EMIT typeChanged();
}

// Bundles what the shared document actions need from this state. The act entry forwards to this
// object's own act(), so an action started elsewhere still turns busy on here. It holds plain
// pointers to this state and its dialog, so it must not be used once the state is gone.
DocumentActionsContext DocumentsBulkState::actionsContext()
{
    return { .documents = documents(),
        .pageContext = context(),
        .saveDialog = &saveFileDialog(),
        .page = this,
        .act = [this](auto call, QString fallback, PageActOptions options) { return act(std::move(call), std::move(fallback), std::move(options)); } };
}

DocumentsRepository* DocumentsBulkState::documents() const
{
    // Gives a pointer into the shared repositories, which keep ownership, or null when there are
    // none.
    Repositories* repos = repositories();
    return repos ? &repos->documents : nullptr;
}

QCoro::Task<> DocumentsBulkState::bulkDelete(QList<DocumentSummary> rows)
{
    if (rows.isEmpty())
        co_return;
    // Deletion is all or nothing at this point: with five rows of which one is locked, the warning
    // is shown, no confirmation is asked and no row is deleted.
    for (const DocumentSummary& row : std::as_const(rows)) {
        if (!row.canDelete) {
            toast(zvTr(u"Suppression verrouillée : certains documents sélectionnés ne peuvent pas être supprimés."_s), ZvToasts::Warning);
            co_return;
        }
    }
    // The guard is taken before the first wait, because the page can close while the confirmation
    // is open.
    const Guard self = guard();
    ZvConfirmOptions confirm;
    confirm.title = u"Confirmer la suppression du document"_s;
    confirm.message = u"{rowsCount} document(s) seront déplacés dans la corbeille. Cette action est irréversible."_s;
    confirm.textValues = { { u"rowsCount"_s, rows.size() } };
    confirm.confirmLabel = u"Supprimer"_s;
    confirm.danger = true;
    // The answer is optional, and comparing it with true treats both a refusal and a missing
    // answer as "do not delete".
    const std::optional<bool> answer = co_await ask(confirm);
    if (answer != true || !self)
        co_return;
    QList<qint64> ids;
    for (const DocumentSummary& row : std::as_const(rows))
        ids.append(row.id);
    DocumentsRepository* documents = this->documents();
    co_await runBatch(ids, [documents](qint64 id) { return documents->remove(id); },
        { u"{done} document(s) supprimé(s)"_s, u"{count} n'ont pas pu être supprimé(s)."_s, u"Aucun document n'a pu être supprimé."_s });
}

// Awaits one call at a time within a single action, so busy stays on from the first id to the
// last. Callers pass a non-empty list: with no ids nothing would be refused and the success text
// would appear with a count of 0.
QCoro::Task<> DocumentsBulkState::runBatch(QList<qint64> ids, std::function<QCoro::Task<ApiAck>(qint64)> call, BatchTexts texts)
{
    // The batch is an action of the state: each refusal or failure is counted, not reported on its own; the page's end
    // and a 401 stop it.
    const Guard self = guard();
    const std::optional<int> done = co_await act(
        [=]() -> QCoro::Task<int> {
            int went = 0;
            for (const qint64 id : ids) {
                // The try block sits inside the loop so that one failing document does not keep
                // the ones after it from being tried.
                try {
                    // An answer that arrives but carries success = false is not counted, so it
                    // ends up among the refusals just like an exception.
                    if ((co_await call(id)).success)
                        ++went;
                } catch (const ApiException& api) {
                    if (api.statusCode() == 401)
                        throw; // the session has ended: the batch fails there, and its report ends the session
                } catch (...) {
                }
                // Checked after each call, so no request for the next id starts once the state is
                // gone.
                if (!self)
                    break;
            }
            co_return went;
        },
        QString());
    // No count means that the action itself ended early, as with the rethrown 401. The selection
    // is then kept and no outcome is shown.
    if (!done)
        co_return;
    Q_EMIT selectionCleared();
    // Only what went through is reported as done; the refusals are counted apart.
    const int refused = int(ids.size()) - *done;
    // With five ids and three successes, two are refused and one warning joins both texts. Five
    // successes give the success text alone, and zero give the error text.
    const QString doneText = zvTr(texts.done, { { u"done"_s, *done } });
    if (refused == 0)
        toast(doneText, ZvToasts::Success);
    else if (*done > 0)
        toast(doneText + u". "_s + zvTr(texts.partlyRefused, { { u"count"_s, refused } }), ZvToasts::Warning);
    else
        toast(zvTr(texts.noneDone), ZvToasts::Error);
    // Asked for even when nothing went through, so the list is read again after every batch that
    // ran to its end.
    Q_EMIT refreshRequested();
}

// Sends through the shared list action, which answers whether the sending took place. On false the
// selection stays as it was, so the user can try again with the same rows.
QCoro::Task<> DocumentsBulkState::bulkSendEmail(QList<DocumentSummary> rows)
{
    QList<DocumentListTarget> targets;
    for (const DocumentSummary& row : std::as_const(rows))
        targets.append(DocumentListTarget::fromSummary(row));
    const Guard self = guard();
    const bool sent = co_await DocumentListActions::sendEmails(actionsContext(), targets);
    if (sent && self) {
        Q_EMIT selectionCleared();
        Q_EMIT refreshRequested();
    }
}

QCoro::Task<> DocumentsBulkState::bulkZip(QList<qint64> ids, QString format)
{
    // The context and the slug are copied into locals and captured by value, so a change of
    // document type during the download does not alter the request.
    const DocumentActionsContext context = actionsContext();
    const QString slug = m_typeSlug;
    (void)co_await act([=] { return DocumentListActions::downloadZip(context, ids, format, slug); }, QString());
}

QCoro::Task<> DocumentsBulkState::bulkDownload(QList<DocumentSummary> rows, bool trash)
{
    // Only exactly one row outside the trash takes the direct PDF path. Two rows, or a single
    // trashed one, go through the ZIP with the "pdf" format.
    if (trash || rows.size() != 1) {
        QList<qint64> ids;
        for (const DocumentSummary& row : std::as_const(rows))
            ids.append(row.id);
        co_await bulkZip(ids, u"pdf"_s);
        co_return;
    }
    Repositories* repositories = this->repositories();
    QNetworkAccessManager* network = repositories ? repositories->client.network() : nullptr;
    // rows.first() is valid here because the branch above has returned for every size but one. The
    // download is not wrapped in act() at this place: the context carries act for the action to
    // use.
    const DocumentActionTarget target = DocumentActionTarget::fromSummary(rows.first(), DocumentTypeMeta::of(m_typeSlug));
    co_await DocumentActions::downloadPdf(actionsContext(), target, network);
}

// Unlike the ZIP, this passes the whole rows and not only their ids. As there, the slug is fixed
// before the action starts.
QCoro::Task<> DocumentsBulkState::bulkExportXls(QList<DocumentSummary> rows, QString sheetName)
{
    const DocumentActionsContext context = actionsContext();
    const QString slug = m_typeSlug;
    (void)co_await act([=] { return DocumentListActions::exportXls(context, rows, sheetName, slug); }, QString());
}

// Turns the preflight answer into the properties of the modal, then waits for the choice. The
// result is "all" or a cut-off date as text, and bulkSubmit interprets it.
QCoro::Task<std::optional<QString>> DocumentsBulkState::showBulkSubmitModal(QJsonObject preflight)
{
    const QJsonObject counts = preflight.value(u"counts"_s).toObject();
    QStringList blocked;
    // Collects the numbers of the documents whose status is "blocked_peppol". One without a number
    // cannot be named, so it appears only in the counter.
    for (const QJsonValue& item : preflight.value(u"per_doc"_s).toArray()) {
        const QJsonObject doc = item.toObject();
        const QString number = doc.value(u"document_number"_s).toString();
        if (doc.value(u"status"_s).toString() == u"blocked_peppol"_s && !number.isEmpty())
            blocked.append(number);
    }
    // Kept as a raw value because its type matters: when "vat_cutoff" is missing or null, the
    // object read from it is empty, the dates become empty texts and onlyUpToCutoff is false.
    const QJsonValue cutoffValue = preflight.value(u"vat_cutoff"_s);
    const QJsonObject cutoff = cutoffValue.toObject();
    const QString endDate = cutoff.value(u"end_date"_s).toString();
    // Reverses the parts for display: "2024-09-30" becomes "30-09-2024". The modal also receives
    // the unreversed date.
    QStringList parts = endDate.split(u'-');
    std::reverse(parts.begin(), parts.end());
    ZvModalOptions options;
    options.content = QUrl(u"qrc:/Orvantis/Documents/DocumentsBulkSubmitModal.qml"_s);
    // At most eight blocked numbers are listed, while blockedPeppol carries the full count: twelve
    // blocked documents give eight names and the number 12. The minimum is required because
    // first() must not be asked for more items than the list has.
    options.properties = {
        { u"eligible"_s, lenientInt(counts.value(u"eligible"_s)) },
        { u"blockedPeppol"_s, lenientInt(counts.value(u"blocked_peppol"_s)) },
        { u"alreadySent"_s, lenientInt(counts.value(u"already_sent"_s)) },
        { u"noIntegration"_s, lenientInt(counts.value(u"no_integration"_s)) },
        { u"blockedNumbers"_s, blocked.first(std::min<qsizetype>(8, blocked.size())).join(u", "_s) },
        { u"cutoffEndDate"_s, endDate },
        { u"cutoffDisplayDate"_s, parts.join(u'-') },
        { u"cutoffLabel"_s, cutoff.value(u"label"_s).toString() },
        { u"eligibleBefore"_s, lenientInt(cutoff.value(u"eligible_before"_s)) },
        { u"onlyUpToCutoff"_s, cutoffValue.isObject() },
    };
    options.title = u"Envoyer au comptable"_s;
    options.size = ZvModalSize::Sm;
    const QVariant result = co_await modal(options);
    // Closing the modal without a choice does not give a non-empty text, so everything else is
    // read as a cancellation.
    if (result.typeId() != QMetaType::QString || result.toString().isEmpty())
        co_return std::nullopt;
    co_return result.toString();
}

// Submits in two requests: a preflight that describes the selection, then, after the user's choice
// in the modal, the submission itself. Both use the same candidate ids.
QCoro::Task<> DocumentsBulkState::bulkSubmit(QList<DocumentSummary> rows)
{
    // Candidates: not yet submitted and holding a public token; the repository names them by id.
    QList<qint64> candidates;
    // Of four rows, one already submitted and one without a token, two ids remain. The dropped
    // rows are not reported unless no candidate is left at all.
    for (const DocumentSummary& row : std::as_const(rows)) {
        if (!row.submittedToFiduciary && row.token && !row.token->isEmpty())
            candidates.append(row.id);
    }
    if (candidates.isEmpty()) {
        toast(zvTr(u"Les documents sélectionnés sont déjà transmis."_s), ZvToasts::Info);
        co_return;
    }
    const Guard self = guard();
    DocumentsRepository* documents = this->documents();
    // Whatever the failure, the page says the sending failed (a 401 ends the session).
    const auto failed = [this](const std::optional<QString>& message, std::exception_ptr) {
        if (message)
            toast(zvTr(u"Erreur lors de l'envoi"_s), ZvToasts::Error);
    };
    // The quiet report leaves the wording to the failed handler, so a failure gives one toast with
    // a fixed text. The handler shows nothing when it receives no message.
    const std::optional<QJsonObject> preflight = co_await act(
        [=] { return documents->bulkSubmitPreflight(candidates); }, QString(), { .name = u"submit"_s, .how = PageContext::Report::Quiet, .failed = failed });
    if (!preflight)
        co_return;
    // A cancelled modal stops here, before anything is submitted, and the selection is kept.
    const std::optional<QString> choice = co_await showBulkSubmitModal(*preflight);
    if (!choice || !self)
        co_return;
    // "all" becomes an absent cut-off; any other text, such as "2024-09-30", is passed on as the
    // cut-off date.
    const std::optional<QString> cutoffDate = *choice == u"all"_s ? std::nullopt : choice;
    const std::optional<QJsonObject> answer = co_await act([=] { return documents->bulkToggleSubmitted(candidates, cutoffDate); }, QString(),
        { .name = u"submit"_s, .how = PageContext::Report::Quiet, .failed = failed });
    if (!self)
        co_return;
    // No answer means that the call failed and its handler has dealt with the message, so only a
    // real answer is summed up here.
    if (answer) {
        const int sent = lenientInt(answer->value(u"sent_count"_s));
        const int failedCount = lenientInt(answer->value(u"failed_count"_s));
        const QString message = answer->value(u"message"_s).toString();
        const QString shown = message.isEmpty() ? zvTr(u"{done} document(s) transmis au comptable"_s, { { u"done"_s, sent } }) : message;
        // The order of the tests matters: no failures is a success, failures with nothing sent is
        // an error, and a mix is a warning. Four sent and one failed therefore give a warning.
        toast(shown, failedCount <= 0 ? ZvToasts::Success : sent <= 0 ? ZvToasts::Error : ZvToasts::Warning);
    }
    // Reached after a failed submission too, so the list is read again whatever the outcome.
    Q_EMIT selectionCleared();
    Q_EMIT refreshRequested();
}

// Restoring goes straight to the batch without a confirmation here. The empty check keeps an empty
// selection from producing a success message.
QCoro::Task<> DocumentsBulkState::bulkRestore(QList<TrashedDocument> rows)
{
    if (rows.isEmpty())
        co_return;
    QList<qint64> ids;
    for (const TrashedDocument& row : std::as_const(rows))
        ids.append(row.id);
    DocumentsRepository* documents = this->documents();
    co_await runBatch(ids, [documents](qint64 id) { return documents->restore(id); },
        { u"{done} document(s) restauré(s)"_s, u"{count} n'ont pas pu être restauré(s)."_s, u"Aucun document n'a pu être restauré."_s });
}

// Works like the e-mail sending: the shared action gets all targets at once, and the list is
// refreshed only when it reports that the deletion was done.
QCoro::Task<> DocumentsBulkState::bulkForceDelete(QList<TrashedDocument> rows)
{
    QList<DocumentListTarget> targets;
    for (const TrashedDocument& row : std::as_const(rows))
        targets.append(DocumentListTarget::fromTrashed(row));
    const Guard self = guard();
    const bool deleted = co_await DocumentListActions::forceDelete(actionsContext(), targets);
    if (deleted && self) {
        Q_EMIT selectionCleared();
        Q_EMIT refreshRequested();
    }
}

QJsonObject DocumentsBulkState::exportBody(QDate start, QDate end, const QString& delivery, const QString& email) const
{
    QJsonObject body {
        { u"start_date"_s, start.toString(u"yyyy-MM-dd"_s) },
        { u"end_date"_s, end.toString(u"yyyy-MM-dd"_s) },
        { u"document_type_id"_s, m_typeId },
        { u"type"_s, m_typeSlug },
        { u"delivery"_s, delivery },
    };
    // An address given with another delivery is left out, which lets callers pass the account's
    // e-mail without looking at the delivery first.
    if (delivery == u"email"_s && !email.isEmpty())
        body.insert(u"email"_s, email);
    return body;
}

QString DocumentsBulkState::archiveUrl(const QJsonObject& raw)
{
    // Takes the first entry that is a non-empty text, so { "url": "", "download_url": "x" } gives
    // "x". A missing "data" reads as an empty object and adds no candidate.
    for (const QJsonValue& value : { raw.value(u"url"_s), raw.value(u"download_url"_s), raw.value(u"data"_s).toObject().value(u"url"_s) }) {
        if (value.isString() && !value.toString().isEmpty())
            return value.toString();
    }
    return {};
}

QCoro::Task<> DocumentsBulkState::exportByPeriod(std::optional<QDate> start, std::optional<QDate> end, QString delivery, QString email)
{
    // Presence is tested before validity, because the optionals may be dereferenced only when they
    // hold a date.
    if (!start || !end || !start->isValid() || !end->isValid()) {
        toast(zvTr(u"Sélectionner une plage de dates"_s), ZvToasts::Warning);
        co_return;
    }
    // Only a start after the end is refused; the same day for both is a valid period of one day.
    if (*start > *end) {
        toast(zvTr(u"La date de début doit être antérieure à la date de fin."_s), ZvToasts::Warning);
        co_return;
    }
    DocumentsRepository* documents = this->documents();
    const QJsonObject body = exportBody(*start, *end, delivery, email);
    const std::optional<ApiAck> ack = co_await act([=] { return documents->exportByPeriod(body); }, DocumentsCommon::genericError());
    if (!ack)
        co_return;
    const QString url = archiveUrl(ack->raw);
    // Only a web address of the backend is handed to the browser; anything else is not opened.
    if (!url.isEmpty() && isWebUrl(QUrl(url))) {
        openUrl(url);
    } else if (!url.isEmpty()) {
        toast(zvTr(u"Téléchargement impossible."_s), ZvToasts::Error);
    } else {
        // Without an address the archive is not ready to open. The server's message is shown when
        // there is one, otherwise a text that depends on the delivery.
        const QString fallback = delivery == u"email"_s ? zvTr(u"Archive envoyée par email."_s) : zvTr(u"Export lancé."_s);
        toast(ack->message.isEmpty() ? fallback : ack->message, ZvToasts::Success);
    }
}

QCoro::Task<> DocumentsBulkState::exportByPeriodFlow(std::optional<QDate> filterFrom, std::optional<QDate> filterTo, QString accountEmail)
{
    const Guard self = guard();
    const QDate today = QDate::currentDate();
    ZvModalOptions options;
    options.content = QUrl(u"qrc:/Orvantis/Documents/DocumentsExportPeriodModal.qml"_s);
    // A bound missing from the list's filters gets a default: opened on 15 May 2025 without
    // filters, the modal proposes 1 January 2025 to 15 May 2025.
    options.properties = {
        { u"startDate"_s, filterFrom.value_or(QDate(today.year(), 1, 1)) },
        { u"endDate"_s, filterTo.value_or(today) },
        { u"accountEmail"_s, accountEmail },
    };
    options.title = u"Exporter par période"_s;
    options.subtitle = u"Sélectionnez une période, choisissez la livraison, exportez."_s;
    options.icon = u"fa-solid fa-file-export"_s;
    options.size = ZvModalSize::Md;
    QVariant result = co_await modal(options);
    // The modal closes with a JavaScript object, which QML hands over as a QJSValue.
    if (result.metaType() == QMetaType::fromType<QJSValue>())
        result = result.value<QJSValue>().toVariant();
    // This test has to follow the conversion above, since only then is the result a map. A modal
    // closed without one ends the flow.
    if (!self || result.typeId() != QMetaType::QVariantMap)
        co_return;
    const QVariantMap chosen = result.toMap();
    co_await exportByPeriod(
        periodDateOf(chosen.value(u"startDate"_s)), periodDateOf(chosen.value(u"endDate"_s)), chosen.value(u"delivery"_s).toString(), accountEmail);
}

bool DocumentsBulkState::scanSucceeded(const QJsonObject& raw)
{
    const QJsonValue error = raw.value(u"error"_s);
    // Only an explicit false fails, so an answer without "success" passes. An "error" holding an
    // empty text still counts as an error, because only null or a missing key is accepted.
    return raw.value(u"success"_s) != QJsonValue(false) && (error.isNull() || error.isUndefined());
}

bool DocumentsBulkState::scanQueued(const QJsonObject& raw)
{
    // The presence of "document_id", not its value, decides which id is read; "document"."id" is
    // used only when that key is absent.
    const QJsonValue document = raw.contains(u"document_id"_s) ? raw.value(u"document_id"_s) : asMap(raw.value(u"document"_s)).value(u"id"_s);
    if (asIntOrNull(document))
        return false;
    const QString status = asText(raw.value(u"status"_s));
    // Without a document id, a status of "pending" or one entry in "jobs" is enough. With neither
    // jobs nor one of the three statuses, the scan is not seen as queued.
    return !asMapList(raw.value(u"jobs"_s)).isEmpty() || status == "queued"_L1 || status == "pending"_L1 || status == "processing"_L1;
}

QCoro::Task<> DocumentsBulkState::scan()
{
    const Guard self = guard();
    OpenFileDialog* dialog = &openFileDialog();
    const QString path = co_await dialog->chooseOpenPath(zvTr(u"Documents"_s), { u"pdf"_s, u"jpg"_s, u"jpeg"_s, u"png"_s, u"xml"_s });
    if (!self || path.isEmpty())
        co_return;
    Repositories* repos = repositories();
    if (!repos)
        co_return;
    const std::optional<OcrFile> answer = co_await act(
        [=]() -> QCoro::Task<OcrFile> {
            // The file is read inside the action, so one that cannot be opened throws and is
            // handled like a failed upload. The whole content is held in memory.
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                throw std::runtime_error("the chosen file cannot be read");
            const QByteArray bytes = file.readAll();
            file.close();
            co_return co_await repos->ocr.upload(bytes, QFileInfo(path).fileName());
        },
        DocumentsCommon::genericError());
    if (!answer)
        co_return;
    if (scanSucceeded(answer->raw)) {
        toast(scanQueued(answer->raw) ? zvTr(u"Fichier envoyé : sa lecture est en attente, le document apparaîtra une fois lu."_s)
                                      : zvTr(u"Document analysé et créé depuis le fichier."_s),
            ZvToasts::Success);
        Q_EMIT refreshRequested();
        co_return;
    }
    // The server's own words when it gave any; an empty text says nothing, so the next one is tried.
    QString shown;
    for (const QJsonValue& value : { answer->raw.value(u"error"_s), answer->raw.value(u"message"_s) }) {
        shown = asText(value);
        if (!shown.isEmpty())
            break;
    }
    toast(shown.isEmpty() ? zvTr(u"L'analyse du fichier a échoué."_s) : shown, ZvToasts::Error);
}

void DocumentsBulkState::scanFile()
{
    // The coroutine runs up to its first wait and then continues by itself, so this returns to QML
    // before the scan is finished. The row methods below start their work the same way.
    scan();
}

void DocumentsBulkState::deleteRows(const QVariantList& rows)
{
    bulkDelete(gadgets<DocumentSummary>(rows));
}
void DocumentsBulkState::sendEmailRows(const QVariantList& rows)
{
    bulkSendEmail(gadgets<DocumentSummary>(rows));
}
void DocumentsBulkState::submitRows(const QVariantList& rows)
{
    bulkSubmit(gadgets<DocumentSummary>(rows));
}
void DocumentsBulkState::restoreRows(const QVariantList& rows)
{
    // The trash methods expect TrashedDocument rows; entries that do not convert to that type are
    // dropped before the batch starts.
    bulkRestore(gadgets<TrashedDocument>(rows));
}
void DocumentsBulkState::forceDeleteRows(const QVariantList& rows)
{
    bulkForceDelete(gadgets<TrashedDocument>(rows));
}

void DocumentsBulkState::zipRows(const QVariantList& rows, const QString& format)
{
    QList<qint64> ids;
    for (const DocumentSummary& row : gadgets<DocumentSummary>(rows))
        ids.append(row.id);
    bulkZip(ids, format);
}

void DocumentsBulkState::downloadRows(const QVariantList& rows, bool trash)
{
    bulkDownload(gadgets<DocumentSummary>(rows), trash);
}

void DocumentsBulkState::exportXlsRows(const QVariantList& rows, const QString& sheetName)
{
    bulkExportXls(gadgets<DocumentSummary>(rows), sheetName);
}

void DocumentsBulkState::exportByPeriodFrom(const QVariant& from, const QVariant& to, const QString& accountEmail)
{
    // Undefined bounds from QML become empty optionals, which the flow replaces with its default
    // period.
    exportByPeriodFlow(periodDateOf(from), periodDateOf(to), accountEmail);
}

#include "moc_documents_bulk_state.cpp"
