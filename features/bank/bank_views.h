#pragma once

#include "ui/components/buttons/zv_glyph.h"

#include <QColor>
#include <QString>

#include <optional>

// The display functions the bank screens share: colours from hex texts, the colours of a document chip by its type,
// and the icon of an operation by the server's icon name.

/** A chip's three colours, as "#RRGGBB". */
struct BsColors {
    QString background;
    QString border;
    QString foreground;
};

/** "#0D9488", "0d9" (each digit doubled): an opaque colour; anything else none. */
[[nodiscard]] std::optional<QColor> bsHex(const std::optional<QString>& text);
/** By the lower-cased type: credit notes, purchases, invoices, receipts, estimates, else violet (first match wins). */
[[nodiscard]] BsColors bsDocColors(const QString& type);
/** By the lower-cased name: card, bank, repeat/refresh, down, up, cash, percent, calendar, else right-left arrows. */
[[nodiscard]] ZvGlyph bsRemixIcon(const QString& name);

#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

/** What the bank views compute from their arguments: the bank badge's look. */
class BankViews : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /**
     * The bank badge of side `size`: "url" (the logo's address, empty without one), "svg", "fill", "dark" (the colour's
     * luminance below 0.7), "border" (a light colour gets one), "initials", "initialsColor", "imageSize", "radius".
     */
    Q_INVOKABLE static QVariantMap badge(const QVariant& bgColor, const QVariant& logo, const QString& name, qreal size);
};
