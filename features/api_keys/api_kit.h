#pragma once

#include "ui/components/buttons/zv_glyph.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

/**
 * What the API keys screens share: the labels and icons of the API's resources, the labels and colours of the HTTP
 * methods, the public API's base address and the placeholder key of the reference.
 */
class ApiKit : public QObject {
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
    explicit ApiKit(QObject* parent = nullptr);

    [[nodiscard]] static QString baseUrl();
    [[nodiscard]] static QString webHost();
    /** The fixed start of every key the backend issues. */
    [[nodiscard]] static QString keyPrefix() { return QStringLiteral("ovk_"); }
    [[nodiscard]] static QString placeholderKey() { return keyPrefix() + QStringLiteral("votre_cle_api"); }
    [[nodiscard]] static QString authHeader() { return QStringLiteral("Authorization: Bearer ") + keyPrefix() + QStringLiteral("..."); }
    /** The key the reference's examples show: the sample when it has text, else the placeholder. */
    Q_INVOKABLE static QString shownKey(const QString& sample);

    /** The resource's label, or the key itself for a resource outside the table. */
    Q_INVOKABLE static QString resourceLabel(const QString& resource);
    /** The resource's icon; a cube for any other resource. */
    Q_INVOKABLE static ZvGlyph resourceIcon(const QString& resource);
    /** What the method does, or the method itself for any other. */
    Q_INVOKABLE static QString methodLabel(const QString& method);
    /** {text, background} of the method in the theme; grey tones (the muted text colour given) for any other. */
    Q_INVOKABLE static QVariantMap methodColors(const QString& method, bool dark, const QColor& muted = QColor(0x6B7280));
};
