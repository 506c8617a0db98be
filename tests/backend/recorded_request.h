#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringView>

#include <utility>

/** One part of a multipart form as the stand-in backend received it. */
struct RecordedPart {
    QString name;
    QString fileName; // empty for a text part
    QString contentType; // empty when the part carries none
    QByteArray content;
};

/** One request as the stand-in backend received it, kept for the tests to inspect. */
struct RecordedRequest {
    QString method;
    QString path; // without the query, as received (still percent-encoded)
    QString rawQuery; // as received, without '?'
    QList<std::pair<QString, QString>> query; // decoded, in order
    QList<std::pair<QString, QString>> headers; // names lower-cased, sorted by name (the HTTP library keeps no arrival order)
    QByteArray body; // raw body, multipart forms included
    QList<RecordedPart> parts; // multipart form parts, in order

    [[nodiscard]] QString header(QStringView name) const; // empty when absent
    [[nodiscard]] bool hasHeader(QStringView name) const;
    [[nodiscard]] QString queryValue(QStringView key) const; // the first value of the key, empty when absent
    [[nodiscard]] QJsonObject json() const; // body parsed as a JSON object (empty when not)
    [[nodiscard]] QString decodedPath() const; // path with its percent-encoding undone
};
