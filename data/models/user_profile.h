#pragma once

#include "data/models/shop.h"
#include "data/models/user.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

/** The profile answer: the user, the shops the user belongs to, and what onboarding still has to collect. */
struct UserProfile {
    User user; // its shops are always the answer's top-level "shops"
    QList<Shop> shops;
    bool profileIncomplete = false;
    QStringList missing; // the profile fields still to be filled
    std::optional<QString> nextRoute; // the page where onboarding continues

    [[nodiscard]] static UserProfile fromJson(const QJsonObject& json);
    [[nodiscard]] QJsonObject toJson() const;
};
