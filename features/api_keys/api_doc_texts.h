#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

/**
 * The texts the API keys screens show of the public API: its base address, the web front end's host, the keys'
 * prefix, the placeholder key of the reference and the header of every request.
 */
class ApiDocTexts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString baseUrl READ baseUrl CONSTANT)
    /** The web front end's host name (its base URL when that has none). */
    Q_PROPERTY(QString webHost READ webHost CONSTANT)
    Q_PROPERTY(QString keyPrefix READ keyPrefix CONSTANT)
    Q_PROPERTY(QString placeholderKey READ placeholderKey CONSTANT)
    /** The header of every request, with the prefix and three dots. */
    Q_PROPERTY(QString authHeader READ authHeader CONSTANT)

public:
    using QObject::QObject;

    [[nodiscard]] static QString baseUrl();
    [[nodiscard]] static QString webHost();
    /** The fixed start of every key the backend issues. */
    [[nodiscard]] static QString keyPrefix() { return QStringLiteral("ovk_"); }
    [[nodiscard]] static QString placeholderKey() { return keyPrefix() + QStringLiteral("votre_cle_api"); }
    [[nodiscard]] static QString authHeader() { return QStringLiteral("Authorization: Bearer ") + keyPrefix() + QStringLiteral("..."); }
    /** The key the reference's examples show: the sample when it has text, else the placeholder. */
    Q_INVOKABLE static QString shownKey(const QString& sample);
};
