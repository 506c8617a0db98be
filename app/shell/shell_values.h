#pragma once

#include <QList>
#include <QVariant>
#include <QVariantList>

#include <algorithm>
#include <limits>
#include <optional>

/** The shell's parts' conversions of their values for QML. */
namespace ShellValues {

template <class T> QVariantList gadgetList(const QList<T>& records)
{
    QVariantList out;
    out.reserve(records.size());
    for (const T& record : records)
        out.append(QVariant::fromValue(record));
    return out;
}

template <class T> QVariant optionalVariant(const std::optional<T>& value)
{
    return value ? QVariant::fromValue(*value) : QVariant();
}

/** A backend count as a non-negative int. */
inline int clampedCount(qint64 count)
{
    return int(std::clamp<qint64>(count, 0, std::numeric_limits<int>::max()));
}

}
