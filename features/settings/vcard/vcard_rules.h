#pragma once

#include "ui/components/buttons/zv_glyph.h"

#include <QColor>
#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

/** The card's rules for QML: colour texts, the picker's conversions, link checks and what the preview draws. */
class VCardRules : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE static QColor hexColor(const QVariant& value, const QColor& fallback = QColor(0xFF6366F1));
    Q_INVOKABLE static QString colorHex(const QColor& colour);
    /** {"hue", "saturation", "value"} of a colour. */
    Q_INVOKABLE static QVariantMap toHsv(const QColor& colour);
    Q_INVOKABLE static QColor fromHsv(qreal hue, qreal saturation, qreal value);
    Q_INVOKABLE static ZvGlyph socialIcon(const QVariant& value);
    /** A link address the social form accepts: an http or https address with a host. */
    Q_INVOKABLE static bool validUrl(const QString& text);
    /** Everything the preview draws from the settings and the contact (a VCard::Contact map). */
    Q_INVOKABLE static QVariantMap preview(const QVariantMap& settings, const QVariantMap& contact);
};
