#pragma once

#include "data/models/user.h"

#include <QJsonObject>
#include <QString>

#include <optional>

/** The answer of registration, account activation and the second step of a two-factor login. */
struct AuthResult {
    bool success = false; // true by default when a token came back
    std::optional<QString> token; // an empty token counts as none
    std::optional<User> user;
    QString message;
    bool twoFactorRequired = false;

    [[nodiscard]] static AuthResult fromJson(const QJsonObject& json);
    [[nodiscard]] QJsonObject toJson() const;
};
