#pragma once

#include "data/models/api_ack.h"
#include "data/models/vat_declaration.h"
#include "data/repositories/base_repository.h"

#include <QDateTime>
#include <QJsonObject>
#include <QString>
#include <qcorotask.h>

#include <optional>

/**
 * The shop's VAT periods, computed and listed by the backend: the VAT page's feed, one declaration's detail, and what
 * happens to a period (submission, payment and its correction, advance payments). A period is addressed by its token,
 * which goes into the path as one encoded segment. Holds nothing between calls.
 */
class VatDeclarationsRepository : public BaseRepository {
public:
    explicit VatDeclarationsRepository(ApiClient& client);

    /** The payment body of `markPaid`, `updatePayment` and `addAdvancePayment`: "amount", "payment_type_id",
     *  "payment_reference" (trimmed, left out when empty) and "paid_at" (year-month-day), nulls dropped. */
    [[nodiscard]] static QJsonObject paymentBody(
        const std::optional<double>& amount, const std::optional<QDateTime>& date, const QString& reference, const std::optional<qint64>& paymentTypeId);

    /** GET "/vat-declarations" without filters: the periods of every year, their statistics and the tax office's account. */
    QCoro::Task<VatDeclarationsFeed> list();
    /** GET "/vat-declarations/<token>": the declaration under "declaration", else "data", else the whole answer. */
    QCoro::Task<VatDeclaration> show(QString token);

    /** POST "/vat-declarations/<token>/submit" with an empty body. */
    QCoro::Task<ApiAck> submit(QString token);
    /** POST "/vat-declarations/<token>/mark-paid" with the payment body. */
    QCoro::Task<ApiAck> markPaid(
        QString token, std::optional<double> amount, std::optional<QDateTime> date, QString reference = {}, std::optional<qint64> paymentTypeId = std::nullopt);
    /** POST "/vat-declarations/<token>/unmark-paid" with an empty body. */
    QCoro::Task<ApiAck> unmarkPaid(QString token);
    /** POST "/vat-declarations/<token>/update-payment" with the payment body. */
    QCoro::Task<ApiAck> updatePayment(
        QString token, std::optional<double> amount, std::optional<QDateTime> date, QString reference = {}, std::optional<qint64> paymentTypeId = std::nullopt);
    /** POST "/vat-declarations/<token>/advance-payment" with the payment body; the amount is required here. */
    QCoro::Task<ApiAck> addAdvancePayment(
        QString token, double amount, std::optional<QDateTime> date, QString reference = {}, std::optional<qint64> paymentTypeId = std::nullopt);
    /** POST "/vat-declarations/<token>/advance-payment/<id>/delete" with an empty body. */
    QCoro::Task<ApiAck> deleteAdvancePayment(QString token, qint64 paymentId);

private:
    QCoro::Task<ApiAck> action(QString token, QString tail, QJsonObject body);
};
