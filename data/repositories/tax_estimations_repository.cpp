/*
 * Each coroutine here builds a path and, where needed, a body, awaits one call on the client and
 * turns the JSON answer into a model or an ApiAck. The GET methods pass the answer through
 * taxRequireSuccess before parsing, so a refused read ends in an exception instead of an
 * empty-looking result. Salary and indemnity slips follow the same three steps on two different
 * routes, and share slipUpdateBody for changes. Parameters are taken by value because a coroutine
 * can be suspended after its caller's arguments are gone; the copies live in the coroutine frame.
 */
#include "data/repositories/tax_estimations_repository.h"

#include "core/api_exception.h"
#include "data/models/json_helpers.h"

using namespace Qt::StringLiterals;

namespace {

const QString kEstimations = u"/tax-estimations"_s;
// Slips have routes of their own under the estimations' prefix. A slip is changed or deleted by
// its own id alone, as in "/tax-estimations/salary-slips/7", and the estimation's id appears only
// in the creation body.
const QString kSalarySlips = u"/tax-estimations/salary-slips"_s;
const QString kIndemnitySlips = u"/tax-estimations/indemnity-slips"_s;
const QString kFolders = u"/income-categories"_s;

// Shared by show, recompute and remove, so the three address an estimation in the same way;
// recompute appends its own tail to the result.
QString estimationPath(qint64 id)
{
    return kEstimations + u'/' + pathSegment(id);
}

QString folderPath(qint64 id)
{
    return kFolders + u'/' + pathSegment(id);
}

// Keeps an absent value visible in the body as JSON null. A present but empty string stays an
// empty string: only nullopt becomes null.
QJsonValue orNull(const std::optional<QString>& value)
{
    return value ? QJsonValue(*value) : QJsonValue(QJsonValue::Null);
}

// Used for both creating and updating a folder, and not passed through a null filter, so the three
// keys are present in the body each time. With name "Rent", no icon and color "red" it gives name
// "Rent", icon null, color "red"; an update therefore has to carry the values to keep, not just
// the changed one.
QJsonObject folderBody(const QString& name, const std::optional<QString>& icon, const std::optional<QString>& color)
{
    return QJsonObject { { u"name"_s, name }, { u"icon"_s, orNull(icon) }, { u"color"_s, orNull(color) } };
}

}

TaxEstimationsRepository::TaxEstimationsRepository(ApiClient& client)
    : BaseRepository(client)
{
}

QJsonObject TaxEstimationsRepository::createBody(const QString& notes, qint64 year)
{
    // The year goes in unchecked, while notes made only of spaces produce no key at all: notes "
    // " and year 2024 give a body with just the year.
    QJsonObject body { { u"year"_s, year } };
    if (const QString trimmed = notes.trimmed(); !trimmed.isEmpty())
        body.insert(u"notes"_s, trimmed);
    return body;
}

QJsonObject TaxEstimationsRepository::slipUpdateBody(const IncomeSlip& slip)
{
    // toJson is called without an estimation id here, unlike in the create methods. Removing a key
    // that is not in a QJsonObject does nothing, so the three removals hold whichever of these
    // keys the slip wrote.
    QJsonObject body = slip.toJson();
    body.remove(u"month"_s);
    body.remove(u"year"_s);
    body.remove(u"tax_estimation_id"_s);
    return body;
}

// ---- estimations ----

namespace {

// A 200 read answer that says "success": false is a refusal, not data: it fails as one, with its message.
void taxRequireSuccess(const QJsonObject& answer)
{
    // Only a literal JSON false counts as a refusal. A missing "success" reads as undefined, which
    // differs from false, so answers without the flag pass. When "message" is missing or not a
    // string, the exception carries an empty text.
    if (answer.value("success"_L1) == QJsonValue(false))
        throw ApiException(200, answer.value("message"_L1).toString());
}

} // namespace

QCoro::Task<QList<TaxEstimation>> TaxEstimationsRepository::list()
{
    const QJsonObject answer = co_await client().get(kEstimations);
    taxRequireSuccess(answer);
    const auto reader = [](const QJsonObject& row) { return TaxEstimation::fromJson(row); };
    // The keys are tried in the order given, so "estimations" wins over "data" when an answer has
    // both.
    co_return readList<TaxEstimation>(answer, { u"estimations"_s, u"data"_s }, reader);
}

QCoro::Task<TaxEstimationDetail> TaxEstimationsRepository::show(qint64 estimationId)
{
    const QJsonObject answer = co_await client().get(estimationPath(estimationId));
    // The check has to come before fromJson, which would otherwise be given a refusal as if it
    // were an estimation.
    taxRequireSuccess(answer);
    co_return TaxEstimationDetail::fromJson(answer);
}

QCoro::Task<TaxEstimation> TaxEstimationsRepository::create(QString notes, qint64 year)
{
    const QJsonObject body = createBody(notes, year);
    const QJsonObject answer = co_await client().post(kEstimations, body);
    co_return TaxEstimation::fromJson(block(answer, { u"estimation"_s, u"data"_s }));
}

QCoro::Task<ApiAck> TaxEstimationsRepository::recompute(qint64 estimationId)
{
    // The answer is read as an ApiAck, not as a TaxEstimationDetail; show is the method here that
    // reads the detail.
    const QJsonObject answer = co_await client().post(estimationPath(estimationId) + u"/recompute"_s, QJsonObject());
    co_return ApiAck::fromJson(answer);
}

QCoro::Task<ApiAck> TaxEstimationsRepository::remove(qint64 estimationId)
{
    const QJsonObject answer = co_await client().deleteResource(estimationPath(estimationId));
    co_return ApiAck::fromJson(answer);
}

// ---- slips ----

QCoro::Task<ApiAck> TaxEstimationsRepository::createSalarySlip(qint64 estimationId, IncomeSlip slip)
{
    // Passing the estimation id ties the new slip to its estimation; the period stays in the body,
    // since only slipUpdateBody strips it.
    const QJsonObject body = slip.toJson(estimationId);
    const QJsonObject answer = co_await client().post(kSalarySlips, body);
    co_return ApiAck::fromJson(answer);
}

QCoro::Task<ApiAck> TaxEstimationsRepository::updateSalarySlip(qint64 slipId, IncomeSlip slip)
{
    // The estimation and the period cannot be changed through this call, because slipUpdateBody
    // drops them even when the caller's slip has them filled in.
    const QJsonObject body = slipUpdateBody(slip);
    const QJsonObject answer = co_await client().put(kSalarySlips + u'/' + pathSegment(slipId), body);
    co_return ApiAck::fromJson(answer);
}

QCoro::Task<ApiAck> TaxEstimationsRepository::deleteSalarySlip(qint64 slipId)
{
    const QJsonObject answer = co_await client().deleteResource(kSalarySlips + u'/' + pathSegment(slipId));
    co_return ApiAck::fromJson(answer);
}

QCoro::Task<ApiAck> TaxEstimationsRepository::createIndemnitySlip(qint64 estimationId, IncomeSlip slip)
{
    // Same body as for a salary slip; the route alone tells the backend which kind of slip this
    // is.
    const QJsonObject body = slip.toJson(estimationId);
    const QJsonObject answer = co_await client().post(kIndemnitySlips, body);
    co_return ApiAck::fromJson(answer);
}

QCoro::Task<ApiAck> TaxEstimationsRepository::updateIndemnitySlip(qint64 slipId, IncomeSlip slip)
{
    const QJsonObject body = slipUpdateBody(slip);
    const QJsonObject answer = co_await client().put(kIndemnitySlips + u'/' + pathSegment(slipId), body);
    co_return ApiAck::fromJson(answer);
}

QCoro::Task<ApiAck> TaxEstimationsRepository::deleteIndemnitySlip(qint64 slipId)
{
    const QJsonObject answer = co_await client().deleteResource(kIndemnitySlips + u'/' + pathSegment(slipId));
    co_return ApiAck::fromJson(answer);
}

// ---- income documents ----

QCoro::Task<IncomeOcrResult> TaxEstimationsRepository::analyzeSlip(QByteArray bytes, QString fileName)
{
    // The bytes and the name are moved out of the coroutine frame to spare a copy, so neither may
    // be read after this statement. Only the nested "result" block is parsed, whereas
    // ingestIncomeDocument parses the whole answer.
    const QJsonObject answer = co_await client().postFile(kEstimations + u"/ocr/analyze"_s, std::move(bytes), u"file"_s, std::move(fileName));
    co_return IncomeOcrResult::fromJson(asMap(answer.value("result"_L1)));
}

QCoro::Task<IncomeDocIngestResult> TaxEstimationsRepository::ingestIncomeDocument(
    QByteArray bytes, QString fileName, std::function<void(qint64 sent, qint64 total)> progress)
{
    // std::nullopt fills the optional argument that stands before the progress callback, which can
    // only be passed by position. When the caller gives no callback, an empty std::function is
    // handed on as it is.
    const QJsonObject answer = co_await client().postFile(
        kEstimations + u"/income-documents"_s, std::move(bytes), u"file"_s, std::move(fileName), std::nullopt, std::move(progress));
    co_return IncomeDocIngestResult::fromJson(answer);
}

// ---- income folders ----

QCoro::Task<QList<IncomeCategory>> TaxEstimationsRepository::incomeCategories()
{
    const QJsonObject answer = co_await client().get(kFolders);
    taxRequireSuccess(answer);
    co_return readList<IncomeCategory>(answer, { u"categories"_s, u"data"_s }, &IncomeCategory::fromJson);
}

QCoro::Task<ApiAck> TaxEstimationsRepository::createIncomeCategory(QString name, std::optional<QString> icon, std::optional<QString> color)
{
    const QJsonObject body = folderBody(name, icon, color);
    const QJsonObject answer = co_await client().post(kFolders, body);
    co_return ApiAck::fromJson(answer);
}

QCoro::Task<ApiAck> TaxEstimationsRepository::updateIncomeCategory(qint64 folderId, QString name, std::optional<QString> icon, std::optional<QString> color)
{
    const QJsonObject body = folderBody(name, icon, color);
    const QJsonObject answer = co_await client().put(folderPath(folderId), body);
    co_return ApiAck::fromJson(answer);
}

QCoro::Task<ApiAck> TaxEstimationsRepository::deleteIncomeCategory(qint64 folderId)
{
    const QJsonObject answer = co_await client().deleteResource(folderPath(folderId));
    co_return ApiAck::fromJson(answer);
}

QCoro::Task<IncomeFolderContent> TaxEstimationsRepository::incomeCategoryFiles(qint64 folderId)
{
    const QJsonObject answer = co_await client().get(folderPath(folderId) + u"/files"_s);
    taxRequireSuccess(answer);
    co_return IncomeFolderContent::fromJson(answer);
}

QCoro::Task<ApiAck> TaxEstimationsRepository::uploadIncomeFile(
    qint64 folderId, QByteArray bytes, QString fileName, std::function<void(qint64 sent, qint64 total)> progress)
{
    // The path is built from the folder id alone; the file's name travels in the multipart part.
    // As in ingestIncomeDocument, bytes, name and callback are moved away and must not be used
    // afterwards.
    const QJsonObject answer
        = co_await client().postFile(folderPath(folderId) + u"/files"_s, std::move(bytes), u"file"_s, std::move(fileName), std::nullopt, std::move(progress));
    co_return ApiAck::fromJson(answer);
}

QCoro::Task<ApiAck> TaxEstimationsRepository::deleteIncomeFile(qint64 folderId, qint64 fileId)
{
    // Both ids are needed, since a file is addressed inside its folder: folder 3 and file 9 give
    // "/income-categories/3/files/9".
    const QJsonObject answer = co_await client().deleteResource(folderPath(folderId) + u"/files/"_s + pathSegment(fileId));
    co_return ApiAck::fromJson(answer);
}
