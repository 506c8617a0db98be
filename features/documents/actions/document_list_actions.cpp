/*
 * Runs the list's batch operations, each as a coroutine that ends in toasts on the page's context.
 * The downloads (XML, ZIP, Excel) pass a file name and a fetch function to `save`, which owns the
 * fetching, the save dialog and the failure report. Deletion and e-mail sending first check the
 * number of targets, then ask the user, then call the repository and sum up its answer. Since the
 * page can close during a `co_await`, `context.alive()` is tested again before the user sees a
 * result. Coroutine parameters are taken by value so that they outlive each suspension.
 */
#include "document_list_actions.h"

#include "core/api_exception.h"
#include "core/decimal.h"
#include "core/files/save_file.h"
#include "core/i18n.h"
#include "data/repositories/documents_repository.h"
#include "ui/components/overlays/zv_overlays.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QDate>
#include <QJsonArray>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace DocumentListActions {

namespace {

// Turns a scalar JSON value into text, whichever type the backend used for it. Null, arrays,
// objects and absent values give an empty string.
QString text(const QJsonValue& value)
{
    if (value.isString())
        return value.toString();
    // Sixteen significant digits keep whole numbers such as 12345678 free of an exponent. The
    // default of six would give "1.23457e+07", which `sendEmails` could not read back as an id.
    if (value.isDouble())
        return QString::number(value.toDouble(), 'g', 16);
    if (value.isBool())
        return value.toBool() ? u"true"_s : u"false"_s;
    return {};
}

} // namespace

QString stamp()
{
    // With the year first, files sorted by name are also sorted by day.
    return QDate::currentDate().toString(u"yyyy-MM-dd"_s);
}

// Cleans character by character, then drops leading dots, trims and cuts. For example
// "../A/12.xml" becomes ".._A_12.xml", then "_A_12.xml". The fallback is returned as it is,
// without cleaning, so callers must pass a valid name.
QString safeFileName(const QString& name, const QString& fallback)
{
    QString out;
    out.reserve(name.size());
    // The loop reads UTF-16 units, so a character outside the basic plane, such as an emoji,
    // becomes two underscores.
    for (const QChar c : name)
        out += (c.isLetterOrNumber() || c == u' ' || c == u'-' || c == u'_' || c == u'.' || c == u',') ? c : u'_';
    while (out.startsWith(u'.'))
        out.remove(0, 1);
    // Trimming comes before the empty test, so a name made of blanks alone also gives the
    // fallback.
    out = out.trimmed().left(180);
    return out.isEmpty() ? fallback : out;
}

QString xmlFileName(const DocumentListTarget& target)
{
    const QString fallback = u"document-"_s + QString::number(target.id) + u".xml"_s;
    // The empty number is handled here because ".xml" alone would lose its dot in `safeFileName`
    // and come back as "xml", not as the fallback.
    if (target.number.isEmpty())
        return fallback;
    return safeFileName(target.number + u".xml"_s, fallback);
}

QVariant names(const QList<DocumentListTarget>& targets)
{
    QStringList labels;
    // `first(n)` requires n to be at most the list's size, hence the minimum. Ten targets give
    // eight labels here and 2 for the "autre(s)" part below.
    for (const DocumentListTarget& target : targets.first(std::min<qsizetype>(8, targets.size())))
        labels.append(target.number.isEmpty() ? u"#"_s + QString::number(target.id) : target.number);
    const QString shown = labels.join(u", "_s);
    if (targets.size() <= 8)
        return shown;
    // The closure holds the joined labels and the remaining number by value, so it can run after
    // `targets` is gone.
    return zvLater([shown, more = targets.size() - 8] { return zvTr(u"{shown} et {more} autre(s)"_s, { { u"shown"_s, shown }, { u"more"_s, more } }); });
}

// Reads the refusals of a batch answer. A missing or differently shaped "data" gives an empty
// list, and items that are not objects are skipped, so the size counts only usable entries.
QList<QJsonObject> failed(const ApiAck& ack)
{
    QList<QJsonObject> out;
    const QJsonValue data = ack.raw.value(u"data"_s);
    if (!data.isObject() || !data.toObject().value(u"failed"_s).isArray())
        return out;
    for (const QJsonValue& item : data.toObject().value(u"failed"_s).toArray()) {
        if (item.isObject())
            out.append(item.toObject());
    }
    return out;
}

// A "deleted" list wins over the fallback even when it is empty: an empty list means 0, a missing
// list means the fallback.
int count(const ApiAck& ack, int fallback)
{
    const QJsonValue data = ack.raw.value(u"data"_s);
    if (data.isObject() && data.toObject().value(u"deleted"_s).isArray())
        return int(data.toObject().value(u"deleted"_s).toArray().size());
    return fallback;
}

// Chooses one toast from the answer's flag, its refusals and the number deleted. The text of the
// first refusal stands for all of them, so the toast stays short.
void batchToast(const DocumentActionsContext& context, const ApiAck& ack, int requested)
{
    const QList<QJsonObject> refused = failed(ack);
    // Estimate used when the answer carries no "deleted" list: 5 requested and 2 refused give 3.
    // An unsuccessful answer counts as 0, so nothing is announced as deleted without proof.
    const int base = ack.success ? requested - int(refused.size()) : 0;
    const int deleted = count(ack, base);
    const QString doneText = zvTr(u"{done} document(s) supprimé(s) définitivement."_s, { { u"done"_s, deleted } });
    // Full success needs both the flag and an empty refusal list; a successful answer with
    // refusals goes on to the warning or the error.
    if (refused.isEmpty() && ack.success) {
        context.toast(ack.message.isEmpty() ? doneText : ack.message, ZvToasts::Success);
        return;
    }
    const QString first = refused.isEmpty() ? ack.message : text(refused.first().value(u"number"_s)) + u" : "_s + text(refused.first().value(u"reason"_s));
    if (deleted > 0) {
        context.toast(doneText + u' ' + zvTr(u"{count} refusé(s). {first}"_s, { { u"count"_s, refused.size() }, { u"first"_s, first } }), ZvToasts::Warning);
        return;
    }
    context.toast(first.trimmed().isEmpty() ? zvTr(u"L'action a échoué."_s) : first, ZvToasts::Error);
}

// The limit itself is allowed: with a maximum of 50, 50 passes and 51 is stopped. The warning is
// already shown here, so callers just return.
bool tooMany(const DocumentActionsContext& context, int count, int max)
{
    if (count <= max)
        return false;
    context.toast(zvTr(u"Sélectionnez au maximum {max} documents à la fois."_s, { { u"max"_s, max } }), ZvToasts::Warning);
    return true;
}

// Unlike `fail`, this still reports when the page has gone, but quietly, so the page context
// learns of the error without a toast. An empty fallback is replaced by the general message.
void reportError(const DocumentActionsContext& context, std::exception_ptr error, const QString& fallback)
{
    if (!context.pageContext)
        return;
    const QString message = fallback.isEmpty() ? zvTr(u"Une erreur est survenue. Veuillez réessayer."_s) : fallback;
    (void)context.pageContext->report(error, message, context.alive() ? PageContext::Report::Toast : PageContext::Report::Quiet);
}

namespace {

/** Whether the failure is the backend saying it lacks the action (404, 405). */
bool unavailableAction(std::exception_ptr error)
{
    // Rethrowing is how the type behind an `exception_ptr` is recovered. The pointer must hold an
    // exception; one that is not an `ApiException` gives false.
    try {
        std::rethrow_exception(error);
    } catch (const ApiException& api) {
        return api.statusCode() == 404 || api.statusCode() == 405;
    } catch (...) {
    }
    return false;
}

QString unavailableText()
{
    return zvTr(u"Action indisponible pour le moment : le serveur n'a pas encore reçu la mise à jour."_s);
}

} // namespace

// Does nothing once the page has gone. The 404/405 notice comes before the general report, which
// would otherwise show the error's own message.
void fail(const DocumentActionsContext& context, std::exception_ptr error)
{
    if (!context.alive())
        return;
    if (unavailableAction(error)) {
        context.toast(unavailableText(), ZvToasts::Error);
        return;
    }
    reportError(context, error);
}

// Gives no value, without running the call, when the context has no `act` or the page has gone.
// The caller therefore reads an empty result as "not done", whatever the cause.
QCoro::Task<std::optional<ApiAck>> send(
    DocumentActionsContext context, QString name, std::function<QCoro::Task<ApiAck>()> call, QString fallback, DocumentWriteOptions options)
{
    if (!context.act || !context.alive())
        co_return std::nullopt;
    const DocumentActionsContext shown = context;
    const bool unavailable = options.unavailable;
    // The report is quiet because the `failed` callback shows the toast itself; otherwise one
    // failure could appear twice. The callback captures copies, not references into this
    // coroutine.
    std::optional<ApiAck> ack = co_await context.act(std::move(call), fallback,
        { .name = name, .how = PageContext::Report::Quiet, .failed = [shown, unavailable](const std::optional<QString>& message, std::exception_ptr error) {
             if (!message || !shown.alive())
                 return; // a 401 has ended the session, or the page has gone
             shown.toast(unavailable && unavailableAction(error) ? unavailableText() : *message, ZvToasts::Error);
         } });
    // A closed page only loses the toast: the answer is still returned. With an empty `success`
    // text there is no toast, even if the answer has a message.
    if (ack && context.alive() && !options.success.isEmpty())
        context.toast(options.fixedSuccess || ack->message.isEmpty() ? options.success : ack->message, ZvToasts::Success);
    co_return ack;
}

// Common path of the downloads. The fetch is a function rather than ready bytes, so that it starts
// after the "Préparation" toast and its exceptions land in the catch below.
QCoro::Task<> save(DocumentActionsContext context, Fetch fetch, QString fileName, QString mimeType)
{
    context.toast(zvTr(u"Préparation du téléchargement..."_s), ZvToasts::Info);
    std::exception_ptr error;
    try {
        const QByteArray bytes = co_await fetch();
        // Thrown inside the `try` so that an empty body takes the same route as a backend failure
        // and never reaches the save dialog.
        if (bytes.isEmpty())
            throw ApiException(500, zvTr(u"Téléchargement impossible."_s));
        const QString path = co_await saveBytesFileImpl(*context.saveDialog, bytes, fileName, mimeType);
        if (!context.alive())
            co_return;
        // A cancelled dialog saved nothing: no success to report.
        if (!path.isEmpty())
            context.toast(zvTr(u"Fichier enregistré : {location}"_s, { { u"location"_s, path } }), ZvToasts::Success);
        co_return;
    } catch (...) {
        error = std::current_exception();
    }
    fail(context, error);
}

QCoro::Task<> exportXml(DocumentActionsContext context, DocumentListTarget target)
{
    DocumentsRepository* documents = context.documents;
    const qint64 id = target.id;
    // The lambda copies the repository pointer and the id, so it needs nothing else from the
    // target when `save` calls it.
    co_await save(
        context, [documents, id]() { return documents->exportXml(id); }, xmlFileName(target), u"application/xml"_s);
}

// Asks, deletes in one request and lets `batchToast` tell the outcome. An empty list returns
// silently, while a list over the limit has already shown its warning.
QCoro::Task<bool> forceDelete(DocumentActionsContext context, QList<DocumentListTarget> targets)
{
    if (targets.isEmpty() || tooMany(context, int(targets.size())))
        co_return false;
    ZvConfirmOptions confirm;
    confirm.title = u"Supprimer définitivement"_s;
    confirm.confirmLabel = u"Supprimer définitivement"_s;
    confirm.danger = true;
    confirm.icon = u"fa-solid fa-triangle-exclamation"_s;
    confirm.message = targets.size() == 1
        ? u"Le document {names} sera supprimé définitivement. Cette action est irréversible : il ne pourra plus être restauré."_s
        : u"{count} documents seront supprimés définitivement : {names}. Cette action est irréversible : ils ne pourront plus être restaurés."_s;
    // `names` may be a text written later in the language of the moment, so it is passed as a
    // value and not formatted into the message here.
    confirm.textValues = { { u"count"_s, targets.size() }, { u"names"_s, names(targets) } };
    const std::optional<bool> answer = co_await context.ask(confirm);
    // Comparing the optional with `true` treats a missing answer like a refusal: only an explicit
    // yes goes on.
    if (answer != true || !context.alive())
        co_return false;
    QList<qint64> ids;
    for (const DocumentListTarget& target : std::as_const(targets))
        ids.append(target.id);
    std::exception_ptr error;
    try {
        const ApiAck ack = co_await context.documents->forceDelete(ids);
        if (!context.alive())
            co_return false;
        batchToast(context, ack, int(targets.size()));
        // A partly refused batch still counts as a change: an unsuccessful answer listing 2
        // deleted documents gives true.
        co_return ack.success || count(ack, 0) > 0;
    } catch (...) {
        error = std::current_exception();
    }
    fail(context, error);
    co_return false;
}

// Fetches a preview for all targets, shows it, then sends one by one the documents the backend
// marked as sendable. The confirmed number comes from the preview, not from the selection.
QCoro::Task<bool> sendEmails(DocumentActionsContext context, QList<DocumentListTarget> targets)
{
    if (targets.isEmpty())
        co_return false;
    if (tooMany(context, int(targets.size()), maxEmails))
        co_return false;
    QList<qint64> ids;
    for (const DocumentListTarget& target : std::as_const(targets))
        ids.append(target.id);
    QList<QJsonObject> preview;
    std::exception_ptr error;
    try {
        preview = co_await context.documents->emailPreview(ids);
    } catch (...) {
        error = std::current_exception();
    }
    if (error) {
        fail(context, error);
        co_return false;
    }
    if (!context.alive())
        co_return false;
    QList<qint64> sendable;
    QVariantList items;
    // `items` receives each previewed document, including those that cannot go out, with their
    // reason. `sendable` receives only those with `can_send` and a readable id: 5 previews with 1
    // blocked show 5 rows and send 4.
    for (const QJsonObject& item : std::as_const(preview)) {
        QVariantMap shown;
        for (const QString& key : { u"id"_s, u"number"_s, u"recipient_name"_s, u"recipient_email"_s, u"subject"_s, u"message"_s, u"reason"_s })
            shown.insert(key, text(item.value(key)));
        shown.insert(u"can_send"_s, item.value(u"can_send"_s).toBool());
        items.append(shown);
        if (item.value(u"can_send"_s).toBool()) {
            bool ok = false;
            // Going through `text` accepts an id sent as a number or as a string; a missing one
            // becomes empty text, fails to parse and is left out.
            const qint64 id = text(item.value(u"id"_s)).toLongLong(&ok);
            if (ok)
                sendable.append(id);
        }
    }
    ZvModalOptions modal;
    modal.content = QUrl(u"qrc:/Orvantis/Documents/DocumentsBulkEmailPreview.qml"_s);
    modal.properties = { { u"items"_s, items }, { u"sendableCount"_s, sendable.size() } };
    modal.title = u"Confirmer l'envoi par e-mail"_s;
    modal.subtitle = u"{count} e-mail(s) seront envoyés immédiatement aux destinataires."_s;
    modal.textValues = { { u"count"_s, sendable.size() } };
    modal.icon = u"fa-solid fa-envelope"_s;
    modal.size = ZvModalSize::Lg;
    const QVariant confirmed = co_await context.modal(modal);
    // Only the value `true` confirms; a modal that closes with an invalid variant sends nothing.
    if (confirmed != QVariant(true) || !context.alive())
        co_return false;

    int sent = 0;
    QString firstRefusal;
    bool refusalRecorded = false;
    // One id per request ties each answer to one document, so a refusal does not stop the others.
    for (const qint64 id : std::as_const(sendable)) {
        std::exception_ptr stop;
        try {
            const ApiAck ack = co_await context.documents->sendEmails({ id });
            if (ack.success) {
                ++sent;
            } else if (!refusalRecorded) {
                // The separate flag marks the first refusal because its message may be empty;
                // testing the text would let a later refusal take its place.
                firstRefusal = ack.message;
                refusalRecorded = true;
            }
        } catch (const ApiException& api) {
            // An ended session, a missing action or a throttled server fails the whole loop; another failure is one refusal.
            if (api.statusCode() == 401 || api.statusCode() == 404 || api.statusCode() == 405 || api.statusCode() == 429) {
                stop = std::current_exception();
            } else if (!refusalRecorded) {
                firstRefusal = api.message();
                refusalRecorded = true;
            }
        } catch (...) {
            stop = std::current_exception();
        }
        if (stop) {
            fail(context, stop);
            co_return false;
        }
        // Closing the page ends the loop, so the remaining e-mails are not requested.
        if (!context.alive())
            co_return false;
    }
    if (!context.alive())
        co_return false;
    const QString sentText = zvTr(u"{done} e-mail(s) envoyé(s)."_s, { { u"done"_s, sent } });
    // Both numbers refer to the sendable documents. With 4 of them and 3 sent, the toast is a
    // warning with 3 sent and 1 refused; with 0 sent it is an error.
    if (sent == sendable.size()) {
        context.toast(sentText, ZvToasts::Success);
    } else {
        const QString refused = zvTr(u"{count} refusé(s). {first}"_s, { { u"count"_s, sendable.size() - sent }, { u"first"_s, firstRefusal } });
        context.toast(sentText + u' ' + refused, sent > 0 ? ZvToasts::Warning : ZvToasts::Error);
    }
    co_return sent > 0;
}

QCoro::Task<> downloadZip(DocumentActionsContext context, QList<qint64> ids, QString format, QString slug)
{
    if (ids.isEmpty() || tooMany(context, int(ids.size())))
        co_return;
    DocumentsRepository* documents = context.documents;
    // Gives "<slug>-pdf-<stamp>.zip" for the format "pdf". The whole name is cleaned, since the
    // slug is passed in by the caller.
    const QString name = safeFileName(slug + u'-' + format + u'-' + stamp() + u".zip"_s, u"documents.zip"_s);
    co_await save(
        context, [documents, ids, format]() { return documents->downloadZip(ids, format); }, name, u"application/zip"_s);
}

// Builds the sheet in memory without touching a file. Headers, document rows and the totals row
// share one order of eight columns, so a column added to one must be added to the others.
XlsxSheet xlsSheet(const QList<DocumentSummary>& rows, const QString& sheetName)
{
    XlsxSheet sheet;
    // Excel allows at most 31 characters in a sheet name.
    sheet.name = sheetName.left(31);
    sheet.headers = { zvTr(u"Numéro"_s), zvTr(u"Client / Fournisseur"_s), zvTr(u"N° d'entreprise"_s), zvTr(u"Date d'émission"_s), zvTr(u"Échéance"_s),
        zvTr(u"Statut"_s), zvTr(u"Montant TTC"_s), zvTr(u"Reste à payer"_s) };
    const auto day = [](const std::optional<QDateTime>& date) { return date ? date->date().toString(u"dd-MM-yyyy"_s) : QString(); };
    // The amounts are exact decimals (the JSON number's shortest text), so that their sums carry no binary remainder.
    const auto amount = [](double value) { return Decimal::fromDouble(value).value_or(Decimal()); };
    Decimal total;
    Decimal remaining;
    for (const DocumentSummary& row : rows) {
        // An absent and an empty customer name are treated alike: both fall back to the company,
        // then to an empty cell.
        const QString party = row.customerName.value_or(QString()).isEmpty() ? row.company.value_or(QString()) : *row.customerName;
        sheet.rows.append({ row.documentNumber, party, row.companyIdentification.value_or(QString()), day(row.date), day(row.dueDate), row.status,
            QVariant::fromValue(amount(row.total)), QVariant::fromValue(amount(row.remaining)) });
        // The totals add the same decimals that the cells hold, so they match the visible column:
        // 0.1 and 0.2 sum to exactly 0.3.
        total += amount(row.total);
        remaining += amount(row.remaining);
    }
    // Five empty cells put the "Total" label in the sixth column, so that the two sums fall under
    // the seventh and eighth, the amounts they add up.
    sheet.rows.append({ u""_s, u""_s, u""_s, u""_s, u""_s, QVariant::fromValue(XlsxCell { u"Total"_s, XlsxStyle::Header }), QVariant::fromValue(total),
        QVariant::fromValue(remaining) });
    sheet.accent = u"10B981"_s;
    sheet.striped = sheet.freezeHeader = sheet.autoFilter = true;
    return sheet;
}

QCoro::Task<> exportXls(DocumentActionsContext context, QList<DocumentSummary> rows, QString sheetName, QString slug)
{
    if (rows.isEmpty())
        co_return;
    const XlsxSheet sheet = xlsSheet(rows, sheetName);
    const QString name = safeFileName(slug + u'-' + stamp() + u".xlsx"_s, u"documents.xlsx"_s);
    // The workbook is built inside the fetch so that an exception from `buildXlsx` is reported by
    // `save`. This lambda is itself a coroutine: its captured sheet lives in the closure, which
    // `save` keeps as its parameter until the fetch has finished.
    co_await save(
        context, [sheet]() -> QCoro::Task<QByteArray> { co_return buildXlsx(sheet); }, name,
        u"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet"_s);
}

} // namespace DocumentListActions
