/*
 * Path helpers and query or body builders prepare each request, the base class's client sends it,
 * and the answer comes back as a model, raw JSON or bytes. Lookups by key accept alternative names
 * in a fixed order, and loosely typed lists are filtered down to their objects. Writes mostly
 * return an ApiAck, whose `success` is not tested here, so callers must check it. The methods
 * share no state beyond the client; each one makes a single request.
 */
#include "data/repositories/documents_repository.h"

#include "data/models/json_helpers.h"

#include <QJsonArray>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

// The root of the paths that concern one document: id 42 gives "/documents/42".
QString documentPath(qint64 id)
{
    return u"/documents/"_s + pathSegment(id);
}

// The tail is appended as it is, without `pathSegment`, so that it may hold slashes: 42 and
// "signature/pdf" give "/documents/42/signature/pdf". Pass only fixed text here; a variable part
// has to go through `pathSegment` first, as `linkPurchase` does with the second id.
QString documentPath(qint64 id, QStringView tail)
{
    return documentPath(id) + u'/' + tail;
}

// Both parts go through `pathSegment`, because `listAction` passes on an action chosen by its
// caller.
QString actionPath(qint64 id, const QString& action)
{
    return u"/document-actions/"_s + pathSegment(id) + u'/' + pathSegment(action);
}

// Ids for a JSON body, as numbers; a query takes the text of `joinIds` instead. Order and
// duplicates are kept, and an empty list gives an empty array.
QJsonArray idArray(const QList<qint64>& ids)
{
    QJsonArray out;
    for (qint64 id : ids)
        out.append(id);
    return out;
}

/** The object items of a list value; anything else gives an empty list. */
QList<QJsonObject> objectItems(const QJsonValue& value)
{
    QList<QJsonObject> out;
    if (!value.isArray())
        return out;
    // Const, so the loop uses const iterators and does not detach the shared array. Items of
    // another kind are skipped without an error: two objects with a number between them give two
    // entries.
    const QJsonArray items = value.toArray();
    for (const QJsonValue& item : items) {
        if (item.isObject())
            out.append(item.toObject());
    }
    return out;
}

}

DocumentsRepository::DocumentsRepository(ApiClient& client)
    : BaseRepository(client)
{
}

// Keeps order and duplicates: 3, 7, 7 gives "3,7,7". An empty list gives an empty string.
QString DocumentsRepository::joinIds(const QList<qint64>& ids)
{
    QStringList parts;
    parts.reserve(ids.size());
    for (qint64 id : ids)
        parts.append(QString::number(id));
    return parts.join(u',');
}

// The order of steps matters: the named filters come first, `extra` is laid over them, and `clean`
// runs last. With status "paid" and a null "status" in `extra`, the null replaces "paid" and is
// then dropped, so no status is sent. Cleaning before the merge would let that null through.
ApiQuery DocumentsRepository::listQuery(const ListOptions& options)
{
    // Generic, since it serves both the integer and the text filters; `fromValue` keeps the type
    // of each.
    const auto orNull = [](const auto& value) { return value ? QVariant::fromValue(*value) : QVariant(); };
    // Only the search is turned into null for being empty; the other filters are null only when
    // absent.
    ApiQuery query {
        { u"document_type_id"_s, orNull(options.documentTypeId) },
        { u"search"_s, options.search && !options.search->isEmpty() ? QVariant(*options.search) : QVariant() },
        { u"limit"_s, orNull(options.limit) },
        { u"offset"_s, orNull(options.offset) },
        { u"status"_s, orNull(options.status) },
        { u"from"_s, options.from ? QVariant(apiDate(*options.from)) : QVariant() },
        { u"to"_s, options.to ? QVariant(apiDate(*options.to)) : QVariant() },
    };
    if (options.extra) {
        for (const auto& [key, value] : options.extra->entries())
            query.insert(key, value);
    }
    return clean(query);
}

// ---- the documents themselves ----

QCoro::Task<Paginated<DocumentSummary>> DocumentsRepository::list(ListOptions options)
{
    const QJsonObject answer = co_await client().get(u"/documents"_s, listQuery(options));
    co_return Paginated<DocumentSummary>::fromResponse(answer, &DocumentSummary::fromJson, { u"data"_s, u"documents"_s });
}

QCoro::Task<DocumentDetail> DocumentsRepository::show(qint64 id)
{
    const QJsonObject answer = co_await client().get(documentPath(id));
    co_return DocumentDetail::fromJson(block(answer, { u"document"_s, u"data"_s }));
}

QCoro::Task<ApiAck> DocumentsRepository::create(QJsonObject body)
{
    const QJsonObject answer = co_await client().post(u"/documents"_s, body);
    co_return ApiAck::fromJson(answer);
}

QCoro::Task<ApiAck> DocumentsRepository::update(qint64 id, QJsonObject body)
{
    const QJsonObject answer = co_await client().put(documentPath(id), body);
    co_return ApiAck::fromJson(answer);
}

QCoro::Task<ApiAck> DocumentsRepository::updateLine(qint64 lineId, QJsonObject body)
{
    const QJsonObject answer = co_await client().put(u"/document-lines/"_s + pathSegment(lineId), body);
    co_return ApiAck::fromJson(answer);
}

QCoro::Task<ApiAck> DocumentsRepository::remove(qint64 id)
{
    const QJsonObject answer = co_await client().deleteResource(documentPath(id));
    co_return ApiAck::fromJson(answer);
}

// ---- reading ----

QCoro::Task<QList<DocumentLine>> DocumentsRepository::lines(qint64 id)
{
    const QJsonObject answer = co_await client().get(documentPath(id, u"lines"));
    co_return readList<DocumentLine>(answer, { u"data"_s, u"lines"_s }, &DocumentLine::fromJson);
}

QCoro::Task<QList<Transaction>> DocumentsRepository::transactions(qint64 id)
{
    const QJsonObject answer = co_await client().get(documentPath(id, u"transactions"));
    co_return readList<Transaction>(answer, { u"data"_s, u"transactions"_s }, &Transaction::fromJson);
}

QCoro::Task<QList<TrashedDocument>> DocumentsRepository::trash()
{
    const QJsonObject answer = co_await client().get(u"/documents/trash"_s);
    co_return readList<TrashedDocument>(answer, { u"data"_s, u"documents"_s }, &TrashedDocument::fromJson);
}

QCoro::Task<DocumentEditData> DocumentsRepository::editData(qint64 id)
{
    const QJsonObject answer = co_await client().get(documentPath(id, u"edit"));
    co_return DocumentEditData::fromJson(answer);
}

// No model is built, so callers must cope with missing keys themselves.
QCoro::Task<QJsonObject> DocumentsRepository::reviewData(qint64 id)
{
    co_return co_await client().get(documentPath(id, u"review"));
}

QCoro::Task<DocumentReminderData> DocumentsRepository::reminderData(qint64 id)
{
    const QJsonObject answer = co_await client().get(documentPath(id, u"reminder"));
    co_return DocumentReminderData::fromJson(answer);
}

QCoro::Task<QString> DocumentsRepository::nextNumber(qint64 documentTypeId)
{
    const QJsonObject answer = co_await client().get(u"/documents/next-number/"_s + pathSegment(documentTypeId));
    co_return asText(firstOf(answer, { "number"_L1, "next_number"_L1, "data"_L1 }));
}

QCoro::Task<QList<DocumentTemplate>> DocumentsRepository::templates()
{
    const QJsonObject answer = co_await client().get(u"/document-templates"_s);
    // Without a readable "selected_id" this has no value, and every row is read just as it came.
    const std::optional<qint64> selectedId = asIntOrNull(answer.value("selected_id"_L1));
    const auto reader = [selectedId](const QJsonObject& row) {
        // The mark is set on a copy, because the row is const, and before `fromJson` so that the
        // model is built from the marked row. With "selected_id" 7, the row with id 7 gets
        // "is_selected" true and row 5 is left alone. A row that already carries its own
        // "is_selected" keeps it, as nothing is cleared here.
        if (selectedId && asInt(row.value("id"_L1)) == *selectedId) {
            QJsonObject marked = row;
            marked.insert(u"is_selected"_s, true);
            return DocumentTemplate::fromJson(marked);
        }
        return DocumentTemplate::fromJson(row);
    };
    co_return readList<DocumentTemplate>(answer, { u"templates"_s, u"data"_s }, reader);
}

QCoro::Task<QList<DocumentLineAttribute>> DocumentsRepository::lineAttributes()
{
    const QJsonObject answer = co_await client().get(u"/document-line-attributes"_s);
    co_return readList<DocumentLineAttribute>(answer, { u"data"_s }, &DocumentLineAttribute::fromJson);
}

QCoro::Task<QList<QJsonObject>> DocumentsRepository::purchaseCreditCandidates(qint64 id, std::optional<QString> search)
{
    // No "q" is sent for an absent or empty search. The text is not trimmed, so a search of spaces
    // does go out.
    std::optional<ApiQuery> query;
    if (search && !search->isEmpty())
        query = ApiQuery { { u"q"_s, *search } };
    const QJsonObject answer = co_await client().get(documentPath(id, u"purchase-link/search"), query);
    co_return objectItems(answer.value("data"_L1));
}

QCoro::Task<QJsonObject> DocumentsRepository::purchaseCreditLinks(qint64 id)
{
    const QJsonObject answer = co_await client().get(documentPath(id, u"purchase-link"));
    // `toObject` gives an empty object for a missing "data" or one of another type, so callers
    // cannot tell these cases from an empty object.
    co_return answer.value("data"_L1).toObject();
}

QCoro::Task<QList<QJsonObject>> DocumentsRepository::creditOffsets(qint64 id)
{
    const QJsonObject answer = co_await client().get(actionPath(id, u"credit-offsets"_s));
    co_return objectItems(answer.value("data"_L1));
}

QCoro::Task<QList<QJsonObject>> DocumentsRepository::emailPreview(QList<qint64> ids)
{
    const ApiQuery query { { u"ids"_s, joinIds(ids) } };
    const QJsonObject answer = co_await client().get(u"/document-actions/email-preview"_s, query);
    // Each step tolerates a missing level: without a "data" object, `toObject` gives an empty one,
    // its "documents" is undefined, and `objectItems` returns an empty list.
    co_return objectItems(answer.value("data"_L1).toObject().value("documents"_L1));
}

// Although a GET, this has an effect on the backend, so do not repeat or prefetch it like a plain
// read. The slug and the token are the caller's text and pass through `pathSegment` one by one,
// which keeps each within its own place in the path.
QCoro::Task<QJsonObject> DocumentsRepository::sendEmailData(QString typeSlug, qint64 shopId, QString token)
{
    const QString path = u"/documents/"_s + pathSegment(typeSlug) + u"/send-email/"_s + pathSegment(shopId) + u'/' + pathSegment(token);
    co_return co_await client().get(path);
}

// ---- byte downloads ----

QCoro::Task<QByteArray> DocumentsRepository::signaturePdf(qint64 id)
{
    co_return co_await client().getBytes(documentPath(id, u"signature/pdf"));
}

QCoro::Task<QByteArray> DocumentsRepository::exportXml(qint64 id)
{
    co_return co_await client().getBytes(actionPath(id, u"xml"_s));
}

QCoro::Task<QByteArray> DocumentsRepository::templatePreview(qint64 templateId)
{
    co_return co_await client().getBytes(u"/document-templates/"_s + pathSegment(templateId) + u"/preview"_s);
}

// The format is passed on unchecked, and an empty id list still sends the request with an empty
// "ids".
QCoro::Task<QByteArray> DocumentsRepository::downloadZip(QList<qint64> ids, QString format)
{
    const ApiQuery query { { u"ids"_s, joinIds(ids) }, { u"format"_s, format } };
    co_return co_await client().getBytes(u"/document-actions/zip"_s, query);
}

// ---- writes answering an acknowledgement ----

QCoro::Task<ApiAck> DocumentsRepository::reviewDone(qint64 id)
{
    // The path is a temporary that lives until the full expression ends, across the suspension
    // too, so it needs no named local. The writes below rely on the same rule.
    co_return ApiAck::fromJson(co_await client().post(documentPath(id, u"review-done")));
}

QCoro::Task<ApiAck> DocumentsRepository::sendPeppol(qint64 id)
{
    co_return ApiAck::fromJson(co_await client().post(documentPath(id, u"peppol/send")));
}

QCoro::Task<ApiAck> DocumentsRepository::toggleSubmitted(qint64 id)
{
    co_return ApiAck::fromJson(co_await client().post(documentPath(id, u"toggle-submitted")));
}

QCoro::Task<ApiAck> DocumentsRepository::restore(qint64 id)
{
    co_return ApiAck::fromJson(co_await client().post(documentPath(id, u"restore")));
}

QCoro::Task<ApiAck> DocumentsRepository::duplicateApprove(qint64 id)
{
    co_return ApiAck::fromJson(co_await client().post(documentPath(id, u"duplicate-approve")));
}

QCoro::Task<ApiAck> DocumentsRepository::duplicateReject(qint64 id)
{
    co_return ApiAck::fromJson(co_await client().post(documentPath(id, u"duplicate-reject")));
}

QCoro::Task<ApiAck> DocumentsRepository::duplicateMerge(qint64 id, QJsonObject body)
{
    co_return ApiAck::fromJson(co_await client().post(documentPath(id, u"duplicate-merge"), body));
}

QCoro::Task<ApiAck> DocumentsRepository::requestSignature(qint64 id, QJsonObject body)
{
    co_return ApiAck::fromJson(co_await client().post(documentPath(id, u"signature/request"), body));
}

QCoro::Task<ApiAck> DocumentsRepository::sendReminder(qint64 id, QJsonObject body)
{
    co_return ApiAck::fromJson(co_await client().post(documentPath(id, u"reminder"), body));
}

// The two ids are not interchangeable in the path: 42 and 77 give
// "/documents/42/purchase-link/77". `unlinkPurchaseCredit` uses the same path and differs only in
// the verb, so change both together.
QCoro::Task<ApiAck> DocumentsRepository::linkPurchase(qint64 id, qint64 otherId)
{
    co_return ApiAck::fromJson(co_await client().post(documentPath(id, u"purchase-link/") + pathSegment(otherId)));
}

QCoro::Task<ApiAck> DocumentsRepository::unlinkPurchaseCredit(qint64 id, qint64 otherId)
{
    co_return ApiAck::fromJson(co_await client().deleteResource(documentPath(id, u"purchase-link/") + pathSegment(otherId)));
}

// Because this is a coroutine, that exception surfaces when the caller awaits the task, not at the
// call itself.
QCoro::Task<ApiAck> DocumentsRepository::listAction(qint64 id, QString action, std::optional<QJsonObject> body)
{
    // pathSegment throws before any request for an action that is not one segment.
    const QString path = actionPath(id, action);
    co_return ApiAck::fromJson(co_await client().post(path, body));
}

// There is no guard for an empty list: the request then goes out with an empty "ids" array.
QCoro::Task<ApiAck> DocumentsRepository::forceDelete(QList<qint64> ids)
{
    const QJsonObject body { { u"ids"_s, idArray(ids) } };
    co_return ApiAck::fromJson(co_await client().post(u"/document-actions/force-delete"_s, body));
}

QCoro::Task<ApiAck> DocumentsRepository::sendEmails(QList<qint64> ids)
{
    const QJsonObject body { { u"ids"_s, idArray(ids) } };
    co_return ApiAck::fromJson(co_await client().post(u"/document-actions/send-email"_s, body));
}

QCoro::Task<ApiAck> DocumentsRepository::exportByPeriod(QJsonObject body)
{
    co_return ApiAck::fromJson(co_await client().post(u"/documents/export-by-period"_s, body));
}

QCoro::Task<ApiAck> DocumentsRepository::selectTemplate(qint64 templateId)
{
    const QJsonObject body { { u"template_id"_s, templateId } };
    co_return ApiAck::fromJson(co_await client().post(u"/document-templates/select"_s, body));
}

QCoro::Task<ApiAck> DocumentsRepository::addPayment(
    qint64 id, double amount, QDate date, std::optional<qint64> paymentTypeId, QString reason, QJsonObject extra)
{
    // Missing values are put in as JSON null so that the later `clean` can remove them: an invalid
    // date, no payment type or an empty reason leaves no key behind. An amount of 0 is a number,
    // not a null, and stays.
    QJsonObject body {
        { u"amount_paid"_s, amount },
        { u"date"_s, date.isValid() ? QJsonValue(apiDate(date)) : QJsonValue(QJsonValue::Null) },
        { u"payment_type_id"_s, paymentTypeId ? QJsonValue(*paymentTypeId) : QJsonValue(QJsonValue::Null) },
        { u"reason"_s, reason.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(reason) },
    };
    // Runs before `clean`, so an extra entry can replace a base one, and a null extra removes it.
    // Amount 50 with an invalid date, no type, an empty reason and the extra "reference" "A1"
    // sends just "amount_paid" and "reference".
    for (auto it = extra.constBegin(); it != extra.constEnd(); ++it)
        body.insert(it.key(), it.value());
    const QJsonObject answer = co_await client().post(documentPath(id, u"transactions"), clean(body));
    co_return ApiAck::fromJson(answer);
}

// ---- writes answering the answer object ----

QCoro::Task<QJsonObject> DocumentsRepository::bulkSubmitPreflight(QList<qint64> ids)
{
    // The two bulk calls name their list "document_ids", while the "/document-actions" writes use
    // "ids".
    const QJsonObject body { { u"document_ids"_s, idArray(ids) } };
    co_return co_await client().post(u"/documents/bulk-submit-preflight"_s, body);
}

QCoro::Task<QJsonObject> DocumentsRepository::bulkToggleSubmitted(QList<qint64> ids, std::optional<QString> cutoffDate)
{
    // "submit" is fixed to true, so despite the method's name a call can only ask for documents to
    // be submitted, not for the reverse.
    QJsonObject body { { u"document_ids"_s, idArray(ids) }, { u"submit"_s, true } };
    // Only absence is tested: an empty text would still be sent as "cutoff_date".
    if (cutoffDate)
        body.insert(u"cutoff_date"_s, *cutoffDate);
    co_return co_await client().post(u"/documents/bulk-toggle-submitted"_s, body);
}

QCoro::Task<QJsonObject> DocumentsRepository::reviewFx(qint64 id, QString currency, bool apply)
{
    // "apply" is sent even when false, so the request states outright whether it is a preview.
    const QJsonObject body { { u"currency"_s, currency }, { u"apply"_s, apply } };
    co_return co_await client().post(documentPath(id, u"review-fx"), body);
}
