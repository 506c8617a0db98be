#pragma once

#include <QJsonValue>
#include <QList>
#include <QVariant>
#include <QVariantList>

#include <optional>

#include "data/models/json_helpers.h"

// Small shared pieces of the financing, VAT, tax and dashboard records: their lists of gadgets for
// QML and their calendar dates in JSON.

namespace RecordLists {

/** Each gadget of a list as a QVariant, for a QML list property. */
template <class T> [[nodiscard]] QVariantList variants(const QList<T>& items)
{
    QVariantList out;
    out.reserve(items.size());
    for (const T& item : items)
        out.append(QVariant::fromValue(item));
    return out;
}

/** The calendar date of an instant as the backend writes it ("yyyy-MM-dd"), or JSON null. */
[[nodiscard]] inline QJsonValue apiDateOrNull(const std::optional<QDateTime>& value)
{
    if (!value || !value->isValid())
        return QJsonValue::Null;
    return apiDate(*value);
}

/** Drops the entries whose value is null. */
[[nodiscard]] inline QJsonObject withoutNulls(QJsonObject object)
{
    for (auto it = object.begin(); it != object.end();) {
        if (it->isNull())
            it = object.erase(it);
        else
            ++it;
    }
    return object;
}

}
