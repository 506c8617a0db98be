/*
 * Passes purchase files and their readings to the backend; upload and createDocument parse the
 * answer into a model, while job returns the raw JSON.
 */
#include "data/repositories/ocr_repository.h"

using namespace Qt::StringLiterals;

OcrRepository::OcrRepository(ApiClient& client)
    : BaseRepository(client)
{
}

QCoro::Task<OcrFile> OcrRepository::upload(QByteArray bytes, QString fileName, std::optional<QMap<QString, QString>> fields)
{
    // Bytes, name and fields are by-value parameters, so the coroutine frame keeps them alive
    // while the upload is suspended.
    const QJsonObject answer = co_await client().postFile(u"/ocr/upload"_s, bytes, u"file"_s, fileName, fields);
    co_return OcrFile::fromJson(answer);
}

QCoro::Task<QJsonObject> OcrRepository::job(qint64 jobId)
{
    QJsonObject answer = co_await client().get(u"/ocr/jobs/"_s + QString::number(jobId));
    co_return answer;
}

QCoro::Task<ApiAck> OcrRepository::createDocument(QJsonObject body)
{
    const QJsonObject answer = co_await client().post(u"/documents/create-from-ocr"_s, body);
    co_return ApiAck::fromJson(answer);
}
