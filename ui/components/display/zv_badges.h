#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <utility>

/** A colour of the palette with an opacity applied (1 keeps the colour's own alpha). */
[[nodiscard]] QColor zvColorWithOpacity(QRgb rgb, qreal opacity = 1.0);

/** The colour variants of badges, in their order. */
namespace ZvBadgeVariant {
Q_NAMESPACE
QML_ELEMENT
enum Value { Success, Danger, Warning, Info, Neutral, Indigo, Purple, Dark, Outline };
Q_ENUM_NS(Value)
/** The variant of a number; neutral for a number that is none. */
[[nodiscard]] Value of(int value);
}

/** The sizes of badges; Xs, the smallest, is the status pill of the schedule pages. */
namespace ZvBadgeSize {
Q_NAMESPACE
QML_ELEMENT
enum Value { Sm, Md, Lg, Xs };
Q_ENUM_NS(Value)
/** The size of a number; md for a number that is none. */
[[nodiscard]] Value of(int value);
}

/** A badge variant's colours in one theme: the soft background, the text colour and the solid fill. */
struct ZvBadgeColors {
    Q_GADGET
    QML_VALUE_TYPE(zvBadgeColors)
    Q_PROPERTY(QColor soft MEMBER soft)
    Q_PROPERTY(QColor text MEMBER text)
    Q_PROPERTY(QColor solid MEMBER solid)

public:
    QColor soft;
    QColor text;
    QColor solid;

    [[nodiscard]] static ZvBadgeColors of(ZvBadgeVariant::Value variant, bool dark);
};

/** What a badge draws: its fill, text colour, border, insets, font size and line height (a factor of the font size). */
struct ZvBadgeLook {
    Q_GADGET
    QML_VALUE_TYPE(zvBadgeLook)
    Q_PROPERTY(QColor background MEMBER background)
    Q_PROPERTY(QColor textColor MEMBER textColor)
    Q_PROPERTY(qreal borderWidth MEMBER borderWidth)
    Q_PROPERTY(QColor borderColor MEMBER borderColor)
    Q_PROPERTY(qreal paddingH MEMBER paddingH)
    Q_PROPERTY(qreal paddingV MEMBER paddingV)
    Q_PROPERTY(qreal fontSize MEMBER fontSize)
    Q_PROPERTY(qreal lineHeight MEMBER lineHeight)

public:
    QColor background;
    QColor textColor;
    qreal borderWidth = 0;
    QColor borderColor;
    qreal paddingH = 9;
    qreal paddingV = 4;
    qreal fontSize = 11.5;
    qreal lineHeight = 1.2;
};

/**
 * A backend status resolved for display: its label translated, the French label it comes from (the
 * status itself when it is not a known key) and its badge variant.
 */
struct ZvStatusLabel {
    Q_GADGET
    QML_VALUE_TYPE(zvStatusLabel)
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(QString source MEMBER source)
    Q_PROPERTY(bool known MEMBER known)
    Q_PROPERTY(int variant MEMBER variant)

public:
    QString label;
    QString source;
    bool known = false;
    /** A ZvBadgeVariant. */
    int variant = ZvBadgeVariant::Neutral;
};

/** Resolution of backend status keys ("paid", "en retard" …) to a French label and a badge variant. */
class ZvStatusBadge {
public:
    /**
     * The status lower-cased and trimmed is compared with the known keys; the label is translated.
     * An unknown status comes back unchanged with the neutral variant.
     */
    [[nodiscard]] static std::pair<QString, ZvBadgeVariant::Value> resolve(const QString& status);
    /** The French label of a known status, untranslated; none for an unknown status. */
    [[nodiscard]] static std::optional<std::pair<QString, ZvBadgeVariant::Value>> lookup(const QString& status);
};

/**
 * The badges' look for QML: ZvBadgeStyle.look(variant, size, solid, …) gives the fill, text colour,
 * border and metrics of a badge in the current theme, resolveStatus() a status badge's label and
 * variant, countText() the text of a count bubble. Variants are ZvBadgeVariant values and sizes
 * ZvBadgeSize values; other numbers draw as neutral and md.
 */
class ZvBadgeStyle : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE static ZvBadgeColors colors(int variant, bool dark);
    /** The overrides are colours (or colour names); anything else (undefined, null) means no override. */
    Q_INVOKABLE static ZvBadgeLook look(
        int variant, int size, bool solid, bool dark, const QVariant& background = QVariant(), const QVariant& textColor = QVariant());
    Q_INVOKABLE static ZvStatusLabel resolveStatus(const QString& status);
    /** The count, or the maximum followed by "+" when the count is above it. */
    Q_INVOKABLE static QString countText(qint64 count, qint64 maximum);
};
