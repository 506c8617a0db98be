#pragma once

#include "ui/components/buttons/zv_glyph.h"
#include "ui/theme/zv_tr.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

/**
 * The looks of the API's resources and HTTP methods on the API keys screens: their labels, icons and colours. A binding
 * that shows a label reads `language` with it, so that it follows a switch.
 */
class ApiKeyLooks : public ZvTextTable {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using ZvTextTable::ZvTextTable;

    /** The resource's label, or the key itself for a resource outside the table. */
    Q_INVOKABLE static QString resourceLabel(const QString& resource);
    /** The resource's icon; a cube for any other resource. */
    Q_INVOKABLE static ZvGlyph resourceIcon(const QString& resource);
    /** What the method does, or the method itself for any other. */
    Q_INVOKABLE static QString methodLabel(const QString& method);
    /** {text, background} of the method in the theme; grey tones (the muted text colour given) for any other. */
    Q_INVOKABLE static QVariantMap methodColors(const QString& method, bool dark, const QColor& muted = QColor(0x6B7280));
};
