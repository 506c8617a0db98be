#include "core/api_path.h"

#include <QUrl>

InvalidPathSegment::InvalidPathSegment()
    : std::invalid_argument("value cannot stand as a path segment")
{
}

QString pathSegment(const QString& value)
{
    // Percent-encoded dots are read as dots by URL parsers, so dot segments are refused
    // rather than escaped.
    if (value.isEmpty() || value == QLatin1StringView(".") || value == QLatin1StringView(".."))
        throw InvalidPathSegment();
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

QString pathSegment(qint64 id)
{
    return QString::number(id);
}
