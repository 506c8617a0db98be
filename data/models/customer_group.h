#pragma once

#include "data/models/record_json.h"

#include <QJsonObject>
#include <QString>

#include <optional>

/** A named, coloured group of customers; requests address it by its `token`. */
struct CustomerGroup {
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(QString token MEMBER token)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString color MEMBER color)
    ZV_NULLABLE_PROPERTY(icon)
    ZV_NULLABLE_PROPERTY(description)
    Q_PROPERTY(bool isActive MEMBER isActive)
    Q_PROPERTY(qint64 customersCount MEMBER customersCount)

public:
    qint64 id = 0;
    QString token;
    QString name;
    QString color = QStringLiteral("#6366f1");
    std::optional<QString> icon;
    std::optional<QString> description;
    bool isActive = true;
    qint64 customersCount = 0;

    [[nodiscard]] static CustomerGroup fromJson(const QJsonObject& json);
    /** What a group's save body is built from, named so that its four texts cannot be swapped by position. */
    struct PayloadFields {
        QString color;
        QString description;
        QString icon;
        bool isActive = true;
        QString name;
    };
    /** The save body of a group (create and update alike): trimmed name, colour as given, trimmed icon and description (null when blank), the flag. */
    [[nodiscard]] static QJsonObject payload(const PayloadFields& fields);

    friend bool operator==(const CustomerGroup&, const CustomerGroup&) = default;
};

/** A customer as listed in a group, with the other group it already belongs to. */
struct CustomerGroupMember {
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(QString name MEMBER name)
    ZV_NULLABLE_PROPERTY(company)
    ZV_NULLABLE_PROPERTY(email)
    ZV_NULLABLE_PROPERTY(code)
    ZV_NULLABLE_PROPERTY(avatar)
    ZV_NULLABLE_PROPERTY(otherGroupName)
    ZV_NULLABLE_PROPERTY(otherGroupColor)

public:
    qint64 id = 0;
    QString name;
    std::optional<QString> company;
    std::optional<QString> email;
    std::optional<QString> code;
    std::optional<QString> avatar;
    std::optional<QString> otherGroupName;
    std::optional<QString> otherGroupColor;

    [[nodiscard]] static CustomerGroupMember fromJson(const QJsonObject& json);

    friend bool operator==(const CustomerGroupMember&, const CustomerGroupMember&) = default;
};
