#pragma once

#include "data/models/record_json.h"

#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>

/** One legal text of the service in one language, as HTML: from the public legal API or from the copy delivered with the application. */
struct LegalDocument {
    Q_GADGET
    Q_PROPERTY(QString type MEMBER type)
    Q_PROPERTY(QString locale MEMBER locale)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString content MEMBER content)
    ZV_NULLABLE_PROPERTY(updatedAt)
    Q_PROPERTY(bool fromServer MEMBER fromServer)

public:
    QString type; // the slug asked for, or the answer's "type"
    QString locale;
    QString title;
    QString content; // HTML
    std::optional<QDateTime> updatedAt;
    bool fromServer = false;

    /** Reads an API answer for the requested locale. */
    [[nodiscard]] static LegalDocument fromJson(const QJsonObject& json, const QString& locale);
    /** Reads a delivered HTML file, which may open with a one-line "zv-legal" comment holding a JSON object with "title" and "updated_at". */
    [[nodiscard]] static LegalDocument fromSnapshot(const QString& text, const QString& locale, const QString& slug);
    /** A text given plainly or per language: the locale's entry, else "fr", else the first entry, else the empty text. */
    [[nodiscard]] static QString _pick(const QJsonValue& value, const QString& locale);
};
