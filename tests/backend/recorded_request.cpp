/*
 * Lookups over the stored fields of a recorded request; each call scans or parses them afresh and
 * keeps no cache.
 */
#include "recorded_request.h"

#include <QJsonDocument>
#include <QUrl>

QString RecordedRequest::header(QStringView name) const
{
    for (const auto& [key, value] : headers) {
        if (name.compare(key, Qt::CaseInsensitive) == 0)
            return value;
    }
    // A null QString, so isEmpty() holds for an absent header as for one sent empty; hasHeader
    // tells the two apart.
    return {};
}

bool RecordedRequest::hasHeader(QStringView name) const
{
    for (const auto& entry : headers) {
        if (name.compare(entry.first, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QString RecordedRequest::queryValue(QStringView key) const
{
    for (const auto& [name, value] : query) {
        if (name == key)
            return value;
    }
    return {};
}

QJsonObject RecordedRequest::json() const
{
    // A failed parse gives a null document, whose object() is empty.
    return QJsonDocument::fromJson(body).object();
}

QString RecordedRequest::decodedPath() const
{
    return QUrl::fromPercentEncoding(path.toUtf8());
}
