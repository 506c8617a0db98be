/*
 * Sends the HR requests and reads their answers in two ways. JSON answers pass through data, which
 * throws on a refusal and otherwise yields the payload for a model's fromJson or, for the
 * searches, for results. File downloads go through bytes instead, which gives raw content without
 * that check, so their callers work out the type from the content with HrFile::sniffMime. The
 * coroutines take their arguments by value, because a reference could dangle once the call is
 * suspended.
 */
#include "data/repositories/hr_repository.h"

#include "core/i18n.h"
#include "data/models/json_helpers.h"

#include <QJsonDocument>
#include <QRegularExpression>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

QString employeePath(qint64 employeeId)
{
    return u"/hr/employees/"_s + pathSegment(employeeId);
}

// The tail is joined as it stands, without pathSegment, so it may contain a slash of its own:
// employee 7 with "card/unlock" gives "/hr/employees/7/card/unlock". Pass fixed text here, not
// input.
QString employeePath(qint64 employeeId, QStringView tail)
{
    return employeePath(employeeId) + u'/' + tail;
}

/** The text with every white-space character removed. */
QString withoutSpaces(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        // QChar::isSpace follows Unicode, so no-break spaces and tabs go as well as plain spaces;
        // dashes and other punctuation stay.
        if (!c.isSpace())
            out.append(c);
    }
    return out;
}

}

HrRepository::HrRepository(ApiClient& client)
    : BaseRepository(client)
{
}

QJsonObject HrRepository::data(const QJsonObject& answer)
{
    const QJsonValue success = answer.value("success"_L1);
    // Only a boolean false counts as a refusal. An answer without "success", or with it sent as 0
    // or as text, is let through and read as a payload.
    if (success.isBool() && !success.toBool()) {
        const QString code = asTextOrNull(answer.value("code"_L1)).value_or(u"hr_error"_s);
        std::optional<QString> message = asTextOrNull(answer.value("message"_L1));
        if (!message)
            message = asTextOrNull(asMap(answer.value("data"_L1)).value("message"_L1));
        // The status is 422 whatever the HTTP status was, so a caller meets a refusal inside a
        // normal answer as the same exception type that bytes throws.
        throw ApiException(422, message ? *message : zvTr(u"Action impossible."_s), code);
    }
    return block(answer, { u"data"_s });
}

// Going through data first makes a refused search throw instead of looking like a search without
// hits. The template's body is visible in this source file alone, which is enough as long as the
// member stays private and its callers are here.
template <class T> QList<T> HrRepository::results(const QJsonObject& answer, T (*reader)(const QJsonObject&))
{
    return mapList<T>(data(answer).value("results"_L1), reader);
}

QString HrRepository::payslipFileName(qint64 employeeId, const std::optional<QString>& employeeName, int month, int year)
{
    // Static, so the pattern is built once. Accented letters are outside the class and join the
    // run around them: "Zoé Martin" for month 3 of 2024 becomes "Zo_Martin", and the file is
    // "Fiche_paie_Zo_Martin_2024_03.pdf".
    static const QRegularExpression others(u"[^A-Za-z0-9]+"_s);
    QString name = employeeName.value_or(QString()).trimmed();
    name.replace(others, u"_"_s);
    // The id stands in for an absent name and for one that is blank once trimmed.
    if (name.isEmpty())
        name = QString::number(employeeId);
    return u"Fiche_paie_"_s + name + u'_' + QString::number(year) + u'_' + QString::number(month).rightJustified(2, u'0') + u".pdf"_s;
}

QString HrRepository::idCardFileName(qint64 employeeId, HrCardSide side, const QString& mimeType)
{
    QString extension = u"jpg"_s;
    if (mimeType == "application/pdf"_L1)
        extension = u"pdf"_s;
    else if (mimeType == "image/png"_L1)
        extension = u"png"_s;
    else if (mimeType == "image/webp"_L1)
        extension = u"webp"_s;
    return u"id_card_"_s + QString::number(employeeId) + u'_' + hrCardSideName(side) + u'.' + extension;
}

// ---- home and employees ----

QCoro::Task<HrIndexData> HrRepository::index()
{
    const QJsonObject answer = co_await client().get(u"/hr"_s);
    co_return HrIndexData::fromJson(data(answer));
}

QCoro::Task<qint64> HrRepository::createEmployee(HrEmployee employee)
{
    const QJsonObject body = employee.toPayload();
    const QJsonObject answer = co_await client().post(u"/hr/employees"_s, body);
    co_return asInt(data(answer).value("id"_L1));
}

QCoro::Task<QString> HrRepository::updateEmployee(qint64 employeeId, HrEmployee employee)
{
    const QString path = employeePath(employeeId);
    const QJsonObject body = employee.toPayload();
    const QJsonObject answer = co_await client().put(path, body);
    co_return asText(data(answer).value("message"_L1));
}

QCoro::Task<> HrRepository::deleteEmployee(qint64 employeeId)
{
    const QString path = employeePath(employeeId);
    // The payload is of no use here, but data must still see the answer: it is what turns a
    // refused deletion into an exception.
    const QJsonObject answer = co_await client().deleteResource(path);
    (void)data(answer);
}

// ---- the employee form's lookups ----

QCoro::Task<HrSalaryScale> HrRepository::salaryScale(QString category, QString jointCommittee, qint64 experienceYears)
{
    // The signature takes the category before the joint committee. Both are QString, so swapped
    // arguments would compile and send each value under the other's key. An experience of -2 is
    // sent as 0, and a category " b2 " as "B2".
    const ApiQuery query {
        { u"cp"_s, jointCommittee.trimmed() },
        { u"category"_s, category.trimmed().toUpper() },
        { u"experience"_s, std::max<qint64>(experienceYears, 0) },
        { u"scale"_s, u"I"_s },
    };
    const QJsonObject answer = co_await client().get(u"/hr/salary-scale"_s, query);
    co_return HrSalaryScale::fromJson(data(answer));
}

QCoro::Task<QList<HrJointCommittee>> HrRepository::searchCommittees(QString text)
{
    const ApiQuery query { { u"q"_s, text.trimmed() } };
    const QJsonObject answer = co_await client().get(u"/hr/committees/search"_s, query);
    co_return results<HrJointCommittee>(answer, &HrJointCommittee::fromJson);
}

QCoro::Task<QList<HrPosition>> HrRepository::positions(QString text)
{
    const ApiQuery query { { u"q"_s, text.trimmed() } };
    const QJsonObject answer = co_await client().get(u"/hr/positions"_s, query);
    co_return results<HrPosition>(answer, &HrPosition::fromJson);
}

QCoro::Task<QList<HrUserHit>> HrRepository::searchUsers(QString text)
{
    const QString trimmed = text.trimmed();
    // The length is taken after trimming, so " a " counts as one character and sends nothing.
    if (trimmed.size() < 2)
        co_return QList<HrUserHit> {};
    const ApiQuery query { { u"q"_s, trimmed } };
    const QJsonObject answer = co_await client().get(u"/hr/users/search"_s, query);
    co_return results<HrUserHit>(answer, &HrUserHit::fromJson);
}

QCoro::Task<HrBankDetection> HrRepository::detectBank(QString iban)
{
    // Inner spaces go too, not just those at the ends: "BE12 3456" is sent as "BE123456".
    const ApiQuery query { { u"iban"_s, withoutSpaces(iban) } };
    const QJsonObject answer = co_await client().get(u"/hr/detect-bank"_s, query);
    co_return HrBankDetection::fromJson(data(answer));
}

// ---- identity cards ----

QCoro::Task<HrEmployeeLogs> HrRepository::logs(qint64 employeeId)
{
    const QString path = employeePath(employeeId, u"logs");
    const QJsonObject answer = co_await client().get(path);
    co_return HrEmployeeLogs::fromJson(data(answer));
}

QCoro::Task<bool> HrRepository::unlockCard(qint64 employeeId)
{
    const QString path = employeePath(employeeId, u"card/unlock");
    const QJsonObject answer = co_await client().post(path);
    co_return asBool(data(answer).value("locked"_L1));
}

QCoro::Task<HrIdCardUpload> HrRepository::uploadIdCard(qint64 employeeId, QByteArray content, QString fileName, HrCardSide side)
{
    const QString path = employeePath(employeeId, u"id-card");
    const std::optional<QMap<QString, QString>> fields = QMap<QString, QString> { { u"side"_s, hrCardSideName(side) } };
    const QJsonObject answer = co_await client().postFile(path, content, u"file"_s, fileName, fields);
    co_return HrIdCardUpload::fromJson(data(answer));
}

QCoro::Task<HrFile> HrRepository::idCardImage(qint64 employeeId, HrCardSide side)
{
    const QString path = employeePath(employeeId, u"id-card");
    // The side is written with hrCardSideName here, in the upload's form field and in the file
    // name, so the three agree on its spelling.
    const ApiQuery query { { u"side"_s, hrCardSideName(side) } };
    QByteArray content = co_await bytes(path, query);
    // The type has to be read before the content is moved into the HrFile; it decides the file
    // extension as well.
    const QString mimeType = HrFile::sniffMime(content);
    co_return HrFile(std::move(content), idCardFileName(employeeId, side, mimeType), mimeType);
}

QCoro::Task<HrIdCardDetection> HrRepository::detectIdCard(qint64 employeeId)
{
    const QString path = employeePath(employeeId, u"id-card/detect");
    const QJsonObject answer = co_await client().post(path);
    co_return HrIdCardDetection::fromJson(data(answer));
}

QCoro::Task<HrEidPair> HrRepository::eidPair()
{
    const QJsonObject answer = co_await client().post(u"/hr/eid/pair"_s);
    co_return HrEidPair::fromJson(data(answer));
}

QCoro::Task<HrEidResult> HrRepository::eidResult(QString pairingCode)
{
    const ApiQuery query { { u"code"_s, pairingCode.trimmed() } };
    QJsonObject answer;
    bool refused = false;
    try {
        answer = co_await client().get(u"/hr/eid/result"_s, query);
    } catch (const ApiException& error) {
        // Only a 422 means "not ready yet". Any other status is rethrown, so a caller that polls
        // sees a real failure instead of waiting on an empty result.
        if (error.statusCode() != 422)
            throw;
        refused = true;
    }
    if (refused)
        co_return HrEidResult {};
    // Until the card has been read the backend refuses the poll; that is the normal answer while waiting.
    const QJsonValue success = answer.value("success"_L1);
    // This test has to come before data, which would throw on the same answer and turn normal
    // waiting into an error.
    if (success.isBool() && !success.toBool())
        co_return HrEidResult {};
    co_return HrEidResult::fromJson(data(answer));
}

// ---- payslips and prestations ----

QCoro::Task<HrFile> HrRepository::payslip(qint64 employeeId, std::optional<QString> employeeName, int month, int year)
{
    const QString path = employeePath(employeeId, u"payslip");
    const ApiQuery query { { u"month"_s, month }, { u"year"_s, year } };
    QByteArray content = co_await bytes(path, query);
    // The download skips the JSON envelope: a refusal answered as JSON would otherwise be kept as the PDF.
    if (HrFile::sniffMime(content) != "application/pdf"_L1) {
        // Bytes that are not JSON give a null document, whose object is empty. data then finds no
        // refusal in it and returns, and the exception below reports the wrong file type.
        const QJsonDocument document = QJsonDocument::fromJson(content);
        const QJsonObject answer = document.object();
        (void)data(answer);
        // Reached only when data did not throw, for instance for JSON with a "message" but no
        // "success". That message is used unless it is blank.
        const std::optional<QString> message = asTextOrNull(answer.value("message"_L1));
        throw ApiException(422, message && !message->trimmed().isEmpty() ? *message : zvTr(u"Le fichier reçu n'est pas un PDF."_s), u"not_pdf"_s);
    }
    co_return HrFile(std::move(content), payslipFileName(employeeId, employeeName, month, year), u"application/pdf"_s);
}

QCoro::Task<HrPrestationsMonth> HrRepository::prestations(qint64 employeeId, int month, int year)
{
    const QString path = employeePath(employeeId, u"prestations");
    const ApiQuery query { { u"month"_s, month }, { u"year"_s, year } };
    const QJsonObject answer = co_await client().get(path, query);
    co_return HrPrestationsMonth::fromJson(data(answer));
}

QCoro::Task<HrPrestationSaveResult> HrRepository::savePrestation(qint64 employeeId, QString code, QDate day, std::optional<double> hours)
{
    const QString path = employeePath(employeeId, u"prestations");
    const QString trimmedCode = code.trimmed();
    // All three keys are sent each time, with an explicit null for what is missing. Hours are
    // tested for presence, so 0 hours is sent as 0 and not as null, while a code of spaces alone
    // counts as empty.
    const QJsonObject body {
        { u"day"_s, day.isValid() ? QJsonValue(apiDate(day)) : QJsonValue(QJsonValue::Null) },
        { u"code"_s, trimmedCode.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(trimmedCode) },
        { u"hours"_s, hours ? QJsonValue(*hours) : QJsonValue(QJsonValue::Null) },
    };
    const QJsonObject answer = co_await client().post(path, body);
    co_return HrPrestationSaveResult::fromJson(data(answer));
}

// ---- byte downloads ----

QCoro::Task<QByteArray> HrRepository::bytes(QString path, ApiQuery query)
{
    try {
        co_return co_await client().getBytes(path, query);
    } catch (const ApiException& error) {
        // Only a 404 without a code of its own gets the general "not found" message below. One
        // that carries a code, like every other status, is rethrown unchanged, so its details
        // reach the caller.
        if (error.statusCode() != 404 || error.code())
            throw;
    }
    throw ApiException(404, zvTr(u"Fichier introuvable."_s), u"not_found"_s);
}
