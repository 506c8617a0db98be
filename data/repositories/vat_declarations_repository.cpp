/*
 * Reads VAT periods with list and show, and changes them through one private coroutine, action,
 * which the six writing methods call with their own path tail and body. The reads call
 * requireSuccess before parsing, while the writes turn the answer into an ApiAck. The methods that
 * record or correct a payment build their body with paymentBody, so they treat missing values
 * alike.
 */
#include "data/repositories/vat_declarations_repository.h"

#include "core/api_exception.h"
#include "data/models/json_helpers.h"

using namespace Qt::StringLiterals;

namespace {

QString declarationPath(const QString& token)
{
    // The token comes from an answer: one encoded segment, so that it cannot reach another route.
    return u"/vat-declarations/"_s + pathSegment(token);
}

}

VatDeclarationsRepository::VatDeclarationsRepository(ApiClient& client)
    : BaseRepository(client)
{
}

QJsonObject VatDeclarationsRepository::paymentBody(
    const std::optional<double>& amount, const std::optional<QDateTime>& date, const QString& reference, const std::optional<qint64>& paymentTypeId)
{
    const QString trimmed = reference.trimmed();
    // Missing values are first set to null and then removed by clean. An amount of 50 with a blank
    // reference, no date and no payment type gives a body holding only the amount; an invalid date
    // counts as no date.
    return clean(QJsonObject {
        { u"amount"_s, amount ? QJsonValue(*amount) : QJsonValue(QJsonValue::Null) },
        { u"payment_type_id"_s, paymentTypeId ? QJsonValue(*paymentTypeId) : QJsonValue(QJsonValue::Null) },
        { u"payment_reference"_s, trimmed.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(trimmed) },
        { u"paid_at"_s, date && date->isValid() ? QJsonValue(apiDate(*date)) : QJsonValue(QJsonValue::Null) },
    });
}

QCoro::Task<VatDeclarationsFeed> VatDeclarationsRepository::list()
{
    const QJsonObject answer = co_await client().get(u"/vat-declarations"_s);
    requireSuccess(answer);
    co_return VatDeclarationsFeed::fromJson(answer);
}

QCoro::Task<VatDeclaration> VatDeclarationsRepository::show(QString token)
{
    const QString path = declarationPath(token);
    const QJsonObject answer = co_await client().get(path);
    // Comes before block, which falls back to the whole answer and would hand a refusal on as a
    // declaration.
    requireSuccess(answer);
    co_return VatDeclaration::fromJson(block(answer, { u"declaration"_s, u"data"_s }));
}

// The tail is appended as given, so it must begin with a slash and any id inside it must already
// have gone through pathSegment. Only the token is encoded here.
QCoro::Task<ApiAck> VatDeclarationsRepository::action(QString token, QString tail, QJsonObject body)
{
    const QString path = declarationPath(token) + tail;
    const QJsonObject answer = co_await client().post(path, body);
    co_return ApiAck::fromJson(answer);
}

QCoro::Task<ApiAck> VatDeclarationsRepository::submit(QString token)
{
    // Not a coroutine itself: it returns the task of action directly. The token is moved into
    // action's by-value parameter and so lives in that coroutine's frame after this method has
    // returned.
    return action(std::move(token), u"/submit"_s, {});
}

QCoro::Task<ApiAck> VatDeclarationsRepository::markPaid(
    QString token, std::optional<double> amount, std::optional<QDateTime> date, QString reference, std::optional<qint64> paymentTypeId)
{
    // paymentBody finishes before action is entered and copies what it needs into the JSON, so its
    // reference parameters do not outlive this call. It does not read the token, so the move
    // beside it is harmless in either evaluation order.
    return action(std::move(token), u"/mark-paid"_s, paymentBody(amount, date, reference, paymentTypeId));
}

QCoro::Task<ApiAck> VatDeclarationsRepository::unmarkPaid(QString token)
{
    return action(std::move(token), u"/unmark-paid"_s, {});
}

QCoro::Task<ApiAck> VatDeclarationsRepository::updatePayment(
    QString token, std::optional<double> amount, std::optional<QDateTime> date, QString reference, std::optional<qint64> paymentTypeId)
{
    return action(std::move(token), u"/update-payment"_s, paymentBody(amount, date, reference, paymentTypeId));
}

QCoro::Task<ApiAck> VatDeclarationsRepository::addAdvancePayment(
    QString token, double amount, std::optional<QDateTime> date, QString reference, std::optional<qint64> paymentTypeId)
{
    // The plain double becomes a filled optional for paymentBody, so "amount" is set even when it
    // is 0.
    return action(std::move(token), u"/advance-payment"_s, paymentBody(amount, date, reference, paymentTypeId));
}

QCoro::Task<ApiAck> VatDeclarationsRepository::deleteAdvancePayment(QString token, qint64 paymentId)
{
    // Deletion is a POST with a "/delete" tail, not an HTTP DELETE; payment 12 gives the tail
    // "/advance-payment/12/delete".
    return action(std::move(token), u"/advance-payment/"_s + pathSegment(paymentId) + u"/delete"_s, {});
}
