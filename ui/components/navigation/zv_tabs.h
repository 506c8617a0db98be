#pragma once

#include <QColor>
#include <QJSValue>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

/** The three heights of a ZvTabs bar. */
namespace ZvTabsSize {
Q_NAMESPACE
QML_ELEMENT
enum Value { Sm, Md, Lg };
Q_ENUM_NS(Value)
}

/** The three looks of a ZvTabs bar: tabs in a tray, dark selected tab, separate pills. */
namespace ZvTabsLook {
Q_NAMESPACE
QML_ELEMENT
enum Value { Segmented, Dark, Pill };
Q_ENUM_NS(Value)
}

/** Height, label size and side padding of one tab of a given size. */
struct ZvTabMetrics {
    Q_GADGET
    QML_VALUE_TYPE(zvTabMetrics)
    Q_PROPERTY(qreal height MEMBER height)
    Q_PROPERTY(qreal fontSize MEMBER fontSize)
    Q_PROPERTY(qreal paddingH MEMBER paddingH)

public:
    qreal height = 36;
    qreal fontSize = 13;
    qreal paddingH = 16;
};

/** How one tab is drawn: its fill, text, border and corners, and whether it casts a shadow. */
struct ZvTabColors {
    Q_GADGET
    QML_VALUE_TYPE(zvTabColors)
    Q_PROPERTY(QColor background MEMBER background)
    Q_PROPERTY(QColor text MEMBER text)
    Q_PROPERTY(QColor border MEMBER border)
    Q_PROPERTY(qreal borderWidth MEMBER borderWidth)
    Q_PROPERTY(bool fullyRounded MEMBER fullyRounded)
    Q_PROPERTY(qreal radius MEMBER radius)
    Q_PROPERTY(bool shadow MEMBER shadow)
    Q_PROPERTY(QColor countText MEMBER countText)
    Q_PROPERTY(QColor countBackground MEMBER countBackground)

public:
    QColor background;
    QColor text;
    QColor border;
    qreal borderWidth = 0;
    bool fullyRounded = false;
    qreal radius = 0;
    bool shadow = false;
    QColor countText;
    QColor countBackground;
};

/** One tab as a bar reads it from the page's list: label (French, translated when drawn), optional icon and count. */
struct ZvTab {
    Q_GADGET
    QML_VALUE_TYPE(zvTab)
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(QVariant icon MEMBER icon)
    Q_PROPERTY(bool hasCount MEMBER hasCount)
    Q_PROPERTY(int count MEMBER count)

public:
    QString label;
    QVariant icon;
    bool hasCount = false;
    int count = 0;

    /** A tab from a JS object { label, icon, count } (or a bare string label); a null or absent count is no count. */
    [[nodiscard]] static ZvTab fromVariant(const QVariant& value);
};

/**
 * The rules of the kit's two tab bars, for QML (ZvTabsStyle.look(dark, pill) and the rest). The bars
 * hold no selection of their own: the page passes the selected index and a change function, and a
 * tap only calls that function.
 */
class ZvTabsStyle : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /** The dark flag wins over the pill flag; neither gives the segmented look. */
    Q_INVOKABLE static int look(bool dark, bool pill);
    Q_INVOKABLE static ZvTabMetrics metrics(int size);
    /** A ZvTabs tab's colours for its look, state and the theme. */
    Q_INVOKABLE static ZvTabColors tabColors(int look, bool selected, bool hovered, bool isDark);
    /** A ZvUnderlineTabs tab's colours: text, underline, count text and count fill. */
    Q_INVOKABLE static ZvTabColors underlineColors(bool selected, bool hovered);
    /** The space between two tabs of a ZvTabs bar. */
    Q_INVOKABLE static qreal spacing(int look) { return look == ZvTabsLook::Pill ? 10 : 4; }
    /** The tabs of a page's list, read leniently. */
    Q_INVOKABLE static QVariantList tabs(const QVariant& list);
    /** Whether the index names a tab of a list of count tabs (outside: no tab is selected). */
    Q_INVOKABLE static bool isSelected(int index, int selectedIndex, int count)
    {
        return selectedIndex >= 0 && selectedIndex < count && index == selectedIndex;
    }
};
