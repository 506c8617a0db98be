#pragma once

#include "app/app_services.h"
#include "await.h"
#include "core/app_session.h"
#include "data/models/auth_result.h"
#include "data/repositories/repositories.h"
#include "demo_data.h"

#include <QJsonObject>

#include <optional>

/**
 * Signs the application's session in as the stand-in's everyday user through the sign-in endpoint, as the sign-in
 * page does, and adopts the token with the user record of the answer. False when no token came back.
 */
inline bool signInEverydayUser(AppServices& services)
{
    const AuthResult answer = await(services.repositories().auth.loginWithCode(DemoData::userEmail(), DemoData::userPassword(), std::nullopt, false));
    if (!answer.token)
        return false;
    await(services.session().adoptToken(*answer.token, answer.user ? std::optional<QJsonObject>(answer.user->raw) : std::nullopt));
    return true;
}
