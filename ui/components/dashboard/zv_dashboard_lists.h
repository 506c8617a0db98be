#pragma once

#include "ui/components/buttons/zv_paint.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

/** How a rank label draws: the medal, a gold "#n" or a faint "#n". */
namespace ZvRankLook {
Q_NAMESPACE
QML_ELEMENT
enum Value { Medal, Gold, Faint };
Q_ENUM_NS(Value)
/** The look of the rank at index (0 for the first), highlighted or not. */
[[nodiscard]] Value of(int index, bool highlight);
}

/** What a remote image shows for an address: the fallback, an SVG picture or a bitmap. */
namespace ZvRemoteImageKind {
Q_NAMESPACE
QML_ELEMENT
enum Value { Fallback, Svg, Bitmap };
Q_ENUM_NS(Value)
/** The kind of a resolved address (null or empty: the fallback). */
[[nodiscard]] Value of(const QVariant& address);
}

/**
 * The texts and numbers of the dashboard list rows: rank texts, count words, signed amounts, the
 * stock bar's fill and quantity, the skeleton's line widths and the initials of a name.
 */
class ZvDashboardLists : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /** "#" followed by index + 1. */
    Q_INVOKABLE static QString rankText(int index);
    Q_INVOKABLE static int rankLook(int index, bool highlight) { return ZvRankLook::of(index, highlight); }

    /** The count, a space and the singular word where the language writes the count in the singular (zvCountIsOne), the plural otherwise (the count rounded).
     */
    Q_INVOKABLE static QString countText(double count, const QString& singular, const QString& plural);
    /** "vente" / "ventes" after the rounded count. */
    Q_INVOKABLE static QString salesText(double count);
    /** "document" / "documents" after the count. */
    Q_INVOKABLE static QString documentsText(int count);

    /** "-" for an expense, else "+", then the text of the absolute value. */
    Q_INVOKABLE static QString signedAmount(const QString& formattedMagnitude, bool expense);

    /** The stock bar's fill: percent clamped to 0..100 over 100; not finite counts as 0. */
    Q_INVOKABLE static double stockFraction(double percent);
    /** No decimals when whole, else one decimal with a comma (12,5). */
    Q_INVOKABLE static QString stockQuantityText(double value);

    /** The skeleton's first line width for row i: 90 + (37 i mod 70). */
    Q_INVOKABLE static int skeletonPrimaryWidth(int row);
    /** The skeleton's second line width for row i: 60 + (23 i mod 40). */
    Q_INVOKABLE static int skeletonSecondaryWidth(int row);

    /** The initials of a name: "?" for none, two letters of a single word, else the first letters of the first two words. */
    Q_INVOKABLE static QString initialsOf(const QVariant& name);

    /** The brand gradient, top-left to bottom-right. */
    Q_INVOKABLE static ZvGradient brandGradient();

    Q_INVOKABLE static int remoteImageKind(const QVariant& address) { return ZvRemoteImageKind::of(address); }
};
