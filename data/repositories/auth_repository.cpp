/*
 * Carries the account calls around a session: each method calls one endpoint and hands back the
 * answer, mapped to a model or as it came. This class stores none of it, so the caller must act on
 * what it gets. Bodies handed in as a QJsonObject are sent unchanged, while those built here from
 * single arguments fix the key names the backend is sent.
 */
#include "data/repositories/auth_repository.h"

#include "data/models/json_helpers.h"

using namespace Qt::StringLiterals;

AuthRepository::AuthRepository(ApiClient& client)
    : BaseRepository(client)
{
}

QCoro::Task<UserProfile> AuthRepository::profile()
{
    const QJsonObject answer = co_await client().get(u"/user/profile"_s);
    co_return UserProfile::fromJson(answer);
}

QCoro::Task<ShopOptions> AuthRepository::profileOptions()
{
    const QJsonObject answer = co_await client().get(u"/user/profile/options"_s);
    co_return ShopOptions::fromJson(answer);
}

QCoro::Task<User> AuthRepository::updateProfile(QJsonObject body)
{
    const QJsonObject answer = co_await client().post(u"/user/profile/update"_s, body);
    co_return User::fromJson(block(answer, { u"user"_s, u"data"_s }));
}

QCoro::Task<QJsonObject> AuthRepository::sendProfileUpdate(QJsonObject body)
{
    // Same endpoint as updateProfile, whose User result would lose whatever stands beside the user
    // in the answer.
    QJsonObject answer = co_await client().post(u"/user/profile/update"_s, body);
    co_return answer;
}

QCoro::Task<QJsonObject> AuthRepository::uploadProfileImage(QByteArray bytes, QString fileName, std::function<void(qint64, qint64)> progress)
{
    // The nullopt means no text fields go along with the file; progress may be an empty function,
    // its default, and is moved on to the client.
    QJsonObject answer = co_await client().postFile(u"/user/profile/update"_s, bytes, u"profile_image"_s, fileName, std::nullopt, std::move(progress));
    co_return answer;
}

QCoro::Task<AuthResult> AuthRepository::registerAccount(QJsonObject body)
{
    const QJsonObject answer = co_await client().post(u"/register"_s, body);
    co_return AuthResult::fromJson(answer);
}

QCoro::Task<AuthResult> AuthRepository::loginWithCode(QString email, QString password, std::optional<QString> code, bool recovery)
{
    // A missing code becomes null, which clean then removes, so the key vanishes rather than being
    // sent as null.
    const QJsonValue codeValue = code ? QJsonValue(*code) : QJsonValue(QJsonValue::Null);
    // The recovery flag picks the key, not the value: code "123456" goes as {"code": "123456"}
    // when it is false and as {"recovery_code": "123456"} when it is true, beside email and
    // password.
    const QJsonObject body = clean(QJsonObject {
        { u"email"_s, email },
        { u"password"_s, password },
        { recovery ? u"recovery_code"_s : u"code"_s, codeValue },
    });
    const QJsonObject answer = co_await client().post(u"/login"_s, body);
    co_return AuthResult::fromJson(answer);
}

QCoro::Task<ApiAck> AuthRepository::activationSendSms(QJsonObject body)
{
    const QJsonObject answer = co_await client().post(u"/activation/sms"_s, body);
    co_return ApiAck::fromJson(answer);
}

QCoro::Task<AuthResult> AuthRepository::activationVerify(QJsonObject body)
{
    const QJsonObject answer = co_await client().post(u"/activation/verify"_s, body);
    // Read as a full AuthResult, as after registration and login, whereas sending the SMS yields
    // only an ack.
    co_return AuthResult::fromJson(answer);
}

QCoro::Task<ApiAck> AuthRepository::forgotPassword(QString email)
{
    const QJsonObject body { { u"email"_s, email } };
    const QJsonObject answer = co_await client().post(u"/forgot-password"_s, body);
    co_return ApiAck::fromJson(answer);
}

QCoro::Task<ApiAck> AuthRepository::resetPassword(QJsonObject body)
{
    const QJsonObject answer = co_await client().post(u"/reset-password"_s, body);
    co_return ApiAck::fromJson(answer);
}

QCoro::Task<ApiAck> AuthRepository::setPassword(QString password, QString confirmation)
{
    // The two passwords are not compared here; a mismatch is sent as it is, so any early check
    // belongs to the caller.
    const QJsonObject body { { u"password"_s, password }, { u"password_confirmation"_s, confirmation } };
    const QJsonObject answer = co_await client().post(u"/user/set-password"_s, body);
    co_return ApiAck::fromJson(answer);
}

QCoro::Task<ApiAck> AuthRepository::changePassword(QString currentPassword, QString password, QString confirmation)
{
    const QJsonObject body {
        { u"current_password"_s, currentPassword },
        { u"password"_s, password },
        { u"password_confirmation"_s, confirmation },
    };
    const QJsonObject answer = co_await client().post(u"/user/change-password"_s, body);
    co_return ApiAck::fromJson(answer);
}

QCoro::Task<QList<TwoFactorChallenge>> AuthRepository::twoFactorChallenges()
{
    const QJsonObject answer = co_await client().get(u"/two-factor/challenges"_s);
    co_return JsonHelpers::readRows<TwoFactorChallenge>(rows(answer, { u"challenges"_s, u"data"_s }), TwoFactorChallenge::fromJson);
}

QCoro::Task<ApiAck> AuthRepository::approveTwoFactor(QString challengeToken)
{
    // pathSegment keeps the token within one segment, so a slash in it cannot change which
    // endpoint is called.
    const QString path = u"/two-factor/challenges/"_s + pathSegment(challengeToken) + u"/approve"_s;
    const QJsonObject answer = co_await client().post(path, QJsonObject());
    co_return ApiAck::fromJson(answer);
}

QCoro::Task<ApiAck> AuthRepository::denyTwoFactor(QString challengeToken)
{
    const QString path = u"/two-factor/challenges/"_s + pathSegment(challengeToken) + u"/deny"_s;
    const QJsonObject answer = co_await client().post(path, QJsonObject());
    co_return ApiAck::fromJson(answer);
}

QCoro::Task<ApiAck> AuthRepository::deleteAccount(QJsonObject body)
{
    const QJsonObject answer = co_await client().post(u"/user/delete-account"_s, body);
    co_return ApiAck::fromJson(answer);
}

QCoro::Task<ApiAck> AuthRepository::setDefaultShop(qint64 shopId)
{
    const QJsonObject body { { u"shop_id"_s, shopId } };
    const QJsonObject answer = co_await client().post(u"/user/default-shop"_s, body);
    co_return ApiAck::fromJson(answer);
}
