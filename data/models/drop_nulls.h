#pragma once

#include <QJsonObject>

/** The object without its null entries: the written form of records that send absent values as missing keys. */
[[nodiscard]] inline QJsonObject dropNulls(QJsonObject object)
{
    for (auto it = object.begin(); it != object.end();) {
        if (it.value().isNull())
            it = object.erase(it);
        else
            ++it;
    }
    return object;
}
