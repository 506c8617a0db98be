#pragma once

#include "data/models/api_ack.h"
#include "data/models/attached_file.h"
#include "data/models/credit.h"
#include "data/repositories/base_repository.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <qcorotask.h>

#include <functional>
#include <optional>

/** The credits page's payload: the credits of the answer in its order and the counters above them. */
struct CreditsFeed {
    QList<Credit> credits;
    CreditStats stats; // all defaults when the answer carries no "stats" object
};

/** Loans taken or granted on the backend: the plain credits ("/credits") and the credits with a direction ("/credits-ext"),
 *  their detail, attached files and instalment payments. Holds nothing between calls. */
class CreditsRepository : public BaseRepository {
public:
    explicit CreditsRepository(ApiClient& client);

    /** The query of `feed`, in order: "type" and "status" unless empty, "direction" unless absent. */
    [[nodiscard]] static ApiQuery feedQuery(const QString& status, const std::optional<QString>& direction, const std::optional<QString>& type);

    /** GET "/credits-ext" when a direction ("borrowed", "granted") is given, else GET "/credits"; rows under "credits", else "data"; an answer with "success"
     * false throws. */
    QCoro::Task<CreditsFeed> feed(QString status, std::optional<QString> direction = std::nullopt, std::optional<QString> type = std::nullopt);
    /** POST "/credits-ext" when the map holds the key "direction" (even as null), else POST "/credits"; the body cleaned. */
    QCoro::Task<ApiAck> create(QJsonObject fields);
    /** GET "/credits/<id>": the credit under "credit", else "data", else the whole answer. */
    QCoro::Task<Credit> show(qint64 id);
    /** GET "/credits/<id>/files": rows under "files", else "data". */
    QCoro::Task<QList<AttachedFile>> files(qint64 id);
    /** Multipart POST "/credits/<id>/files": the one part "file", no other field; `progress` told the bytes sent. */
    QCoro::Task<ApiAck> uploadFile(qint64 id, QByteArray bytes, QString fileName, std::function<void(qint64 sent, qint64 total)> progress = {});
    /** POST "/credits/installments/<id>/mark-paid" with the payment form, cleaned. */
    QCoro::Task<ApiAck> markInstallmentPaid(qint64 installmentId, QJsonObject fields);
};
