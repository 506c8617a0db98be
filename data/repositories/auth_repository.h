#pragma once

#include "data/models/api_ack.h"
#include "data/models/auth_result.h"
#include "data/models/shop_options.h"
#include "data/models/two_factor_challenge.h"
#include "data/models/user.h"
#include "data/models/user_profile.h"
#include "data/repositories/base_repository.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <qcorotask.h>

#include <functional>
#include <optional>

/** The account calls around a session: two-factor login, registration, activation, passwords, profile, challenges, default shop. */
class AuthRepository : public BaseRepository {
public:
    explicit AuthRepository(ApiClient& client);

    /** GET "/user/profile". */
    QCoro::Task<UserProfile> profile();
    /** GET "/user/profile/options": the lists the profile form offers. */
    QCoro::Task<ShopOptions> profileOptions();
    /** POST "/user/profile/update" with the caller's body; the user under "user", "data" or at the top level. */
    QCoro::Task<User> updateProfile(QJsonObject body);
    /** POST "/user/profile/update" with the caller's body: the answer as it came (the caller reads its "success" and "message"). */
    QCoro::Task<QJsonObject> sendProfileUpdate(QJsonObject body);
    /** Multipart POST "/user/profile/update" with the picture alone, as the file part "profile_image" under the file name, reporting the
     *  upload's progress: the answer as it came. */
    QCoro::Task<QJsonObject> uploadProfileImage(QByteArray bytes, QString fileName, std::function<void(qint64 sent, qint64 total)> progress = {});
    /** POST "/register" with the caller's body (the backend's "register"; the name is a C++ keyword). */
    QCoro::Task<AuthResult> registerAccount(QJsonObject body);
    /** POST "/login" again with the typed code, as "code" or, for a recovery code, "recovery_code"; no code sends neither. */
    QCoro::Task<AuthResult> loginWithCode(QString email, QString password, std::optional<QString> code, bool recovery);
    /** POST "/activation/sms" with the caller's body ("phone"). */
    QCoro::Task<ApiAck> activationSendSms(QJsonObject body);
    /** POST "/activation/verify" with the caller's body ("phone", "code"). */
    QCoro::Task<AuthResult> activationVerify(QJsonObject body);
    /** POST "/forgot-password" with "email". */
    QCoro::Task<ApiAck> forgotPassword(QString email);
    /** POST "/reset-password" with the caller's body ("token", "email", "password", "password_confirmation"). */
    QCoro::Task<ApiAck> resetPassword(QJsonObject body);

    /** POST "/user/set-password", for an account without a known password. */
    QCoro::Task<ApiAck> setPassword(QString password, QString confirmation);
    /** POST "/user/change-password". */
    QCoro::Task<ApiAck> changePassword(QString currentPassword, QString password, QString confirmation);
    /** GET "/two-factor/challenges": the rows under "challenges", else "data". */
    QCoro::Task<QList<TwoFactorChallenge>> twoFactorChallenges();
    /** POST "/two-factor/challenges/<token>/approve" with an empty body. */
    QCoro::Task<ApiAck> approveTwoFactor(QString challengeToken);
    /** POST "/two-factor/challenges/<token>/deny" with an empty body. */
    QCoro::Task<ApiAck> denyTwoFactor(QString challengeToken);
    /** POST "/user/delete-account" with the caller's body ("current_password", "delete_peppol"). */
    QCoro::Task<ApiAck> deleteAccount(QJsonObject body);
    /** POST "/user/default-shop" with "shop_id". */
    QCoro::Task<ApiAck> setDefaultShop(qint64 shopId);
};
