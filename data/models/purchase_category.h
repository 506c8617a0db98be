/*
 * Declares the purchase category record, whose nodes own their children by value, so copying a
 * node copies its subtree.
 */
#pragma once

#include "data/models/record_json.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

/** The category of a purchase, a tree with display classes; keeps the whole object. */
struct PurchaseCategory {
    // The macro leaves access private, so the nullable readers declared below are private and the
    // fields need the "public:" that follows. `children` is a plain C++ member, not a property.
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(QString name MEMBER name)
    ZV_NULLABLE_PROPERTY(code)
    ZV_NULLABLE_PROPERTY(image)
    ZV_NULLABLE_PROPERTY(iconUrl)
    ZV_NULLABLE_PROPERTY(iconClass)
    ZV_NULLABLE_PROPERTY(classColor)
    ZV_NULLABLE_PROPERTY(bgClassColor)
    ZV_NULLABLE_PROPERTY(parentId)
    Q_PROPERTY(QJsonObject raw MEMBER raw)

public:
    qint64 id = 0;
    QString name;
    std::optional<QString> code;
    std::optional<QString> image;
    std::optional<QString> iconUrl;
    std::optional<QString> iconClass;
    std::optional<QString> classColor;
    std::optional<QString> bgClassColor;
    // Independent of the nesting: fromJson takes it from the JSON key, not from the enclosing
    // node.
    std::optional<qint64> parentId;
    QList<PurchaseCategory> children; // to any depth
    QJsonObject raw;

    [[nodiscard]] static PurchaseCategory fromJson(const QJsonObject& json);
    [[nodiscard]] QJsonObject toJson() const;
};
