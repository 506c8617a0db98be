#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

/** A text style: family with fallbacks, pixel size, weight, line height (a multiple of the size, 0 for the font's own), letter spacing, colour. */
struct ZvTextStyle {
    Q_GADGET
    QML_VALUE_TYPE(zvTextStyle)
    Q_PROPERTY(QString family MEMBER family)
    Q_PROPERTY(QStringList fallbacks MEMBER fallbacks)
    Q_PROPERTY(qreal size MEMBER size)
    Q_PROPERTY(int weight MEMBER weight)
    Q_PROPERTY(qreal height MEMBER height)
    Q_PROPERTY(qreal letterSpacing MEMBER letterSpacing)
    Q_PROPERTY(QColor color MEMBER color)
    Q_PROPERTY(bool underline MEMBER underline)
    Q_PROPERTY(qreal lineHeightPx READ lineHeightPx)

public:
    QString family;
    QStringList fallbacks;
    qreal size = 14;
    int weight = 400;
    qreal height = 0;
    qreal letterSpacing = 0;
    QColor color;
    bool underline = false;

    /** The line's height in pixels, or 0 when the font's own is used. */
    [[nodiscard]] qreal lineHeightPx() const { return height > 0 ? size * height : 0; }

    Q_INVOKABLE ZvTextStyle withColor(const QColor& c) const;
    Q_INVOKABLE ZvTextStyle withWeight(int w) const;
    Q_INVOKABLE ZvTextStyle withSize(qreal s) const;

    friend bool operator==(const ZvTextStyle&, const ZvTextStyle&) = default;
};

/**
 * The kit's typography: named text styles on one Inter base, plus Poppins for the sign-in screens
 * and a monospace style for codes. QML calls them as ZvText.sm(color) and the like; a colour that
 * is not given (an invalid colour) and a weight of -1 take the style's defaults.
 */
class ZvText : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;
    static ZvText* create(QQmlEngine*, QJSEngine*);

    Q_INVOKABLE static ZvTextStyle sans(const QColor& color, qreal size, int weight = -1, qreal height = 0, qreal letterSpacing = 0, bool underline = false);
    Q_INVOKABLE static ZvTextStyle poppins(qreal size, const QColor& color = QColor(), qreal height = 0, qreal letterSpacing = 0, int weight = -1);
    Q_INVOKABLE static ZvTextStyle mono(const QColor& color = QColor(), qreal size = 12, int weight = -1);
    Q_INVOKABLE static ZvTextStyle upper(const QColor& color, qreal size, qreal tracking = 0.05, int weight = -1);

    Q_INVOKABLE static ZvTextStyle xxxs(const QColor& color = QColor(), int weight = -1);
    Q_INVOKABLE static ZvTextStyle xxs(const QColor& color = QColor(), int weight = -1);
    Q_INVOKABLE static ZvTextStyle tiny(const QColor& color = QColor(), int weight = -1);
    Q_INVOKABLE static ZvTextStyle xs11(const QColor& color = QColor(), int weight = -1);
    Q_INVOKABLE static ZvTextStyle xs(const QColor& color = QColor(), int weight = -1);
    Q_INVOKABLE static ZvTextStyle s13(const QColor& color = QColor(), int weight = -1);
    Q_INVOKABLE static ZvTextStyle sm(const QColor& color = QColor(), int weight = -1);
    Q_INVOKABLE static ZvTextStyle base(const QColor& color = QColor(), int weight = -1);
    Q_INVOKABLE static ZvTextStyle lg(const QColor& color = QColor(), int weight = -1);
    Q_INVOKABLE static ZvTextStyle xl(const QColor& color = QColor(), int weight = -1);
    Q_INVOKABLE static ZvTextStyle xxl(const QColor& color = QColor(), int weight = -1);
    Q_INVOKABLE static ZvTextStyle xxxl(const QColor& color = QColor());
    Q_INVOKABLE static ZvTextStyle label(const QColor& color = QColor());
    Q_INVOKABLE static ZvTextStyle helper(const QColor& color = QColor());
    Q_INVOKABLE static ZvTextStyle subtitle(const QColor& color = QColor());
    Q_INVOKABLE static ZvTextStyle cardTitle(const QColor& color = QColor());
    Q_INVOKABLE static ZvTextStyle pageTitle(const QColor& color = QColor());
    Q_INVOKABLE static ZvTextStyle button(const QColor& color, qreal size);
    Q_INVOKABLE static ZvTextStyle statValue(const QColor& color = QColor());
    Q_INVOKABLE static ZvTextStyle kpiValue(const QColor& color = QColor(), qreal size = 30);
    Q_INVOKABLE static ZvTextStyle wordmark(const QColor& color = QColor());
    Q_INVOKABLE static ZvTextStyle hero();
};
