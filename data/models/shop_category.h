/*
 * Declares a category that holds its subcategories by value, so copying one carries its subtree
 * along.
 */
#pragma once

#include "data/models/record_json.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

/** An activity category of a business, a tree. */
struct ShopCategory {
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(QString name MEMBER name)
    ZV_NULLABLE_PROPERTY(description)
    ZV_NULLABLE_PROPERTY(parentId)
    Q_PROPERTY(bool isActive MEMBER isActive)
    ZV_NULLABLE_PROPERTY(icon)
    ZV_NULLABLE_PROPERTY(iconClass)
    ZV_NULLABLE_PROPERTY(sfSymbol)
    ZV_NULLABLE_PROPERTY(slug)

public:
    qint64 id = 0;
    QString name;
    std::optional<QString> description;
    // An id, not a link to the parent record; finding the parent takes a search.
    std::optional<qint64> parentId;
    bool isActive = true;
    std::optional<QString> icon;
    std::optional<QString> iconClass;
    std::optional<QString> sfSymbol;
    std::optional<QString> slug;
    // Has no Q_PROPERTY, so code that reads the gadget's properties does not see the subtree.
    QList<ShopCategory> children; // to any depth

    [[nodiscard]] static ShopCategory fromJson(const QJsonObject& json);
    [[nodiscard]] QJsonObject toJson() const;
};
