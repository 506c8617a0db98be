#pragma once

#include "data/models/api_ack.h"
#include "data/models/ocr_file.h"
#include "data/repositories/base_repository.h"

#include <QByteArray>
#include <QJsonObject>
#include <QMap>
#include <QString>
#include <qcorotask.h>

#include <optional>

/** The backend's automatic reading of purchase files: the upload of one file and the document made from a verified reading. */
class OcrRepository : public BaseRepository {
public:
    explicit OcrRepository(ApiClient& client);

    /** Multipart POST "/ocr/upload": the bytes as the file part "file" under the file name, plus the text fields (the assistant's
     *  "document_type_id"). An answer with "success" false or an "error" is returned, not raised: the caller reports it. */
    QCoro::Task<OcrFile> upload(QByteArray bytes, QString fileName, std::optional<QMap<QString, QString>> fields = std::nullopt);
    /** POST "/documents/create-from-ocr" with the reading assistant's payload, unchanged; the acknowledgement's id is the new document's. */
    QCoro::Task<ApiAck> createDocument(QJsonObject body);
    /** GET "/ocr/jobs/<id>": the answer as it came (the job under "job", else at the top, with its "result"). */
    QCoro::Task<QJsonObject> job(qint64 jobId);
};
