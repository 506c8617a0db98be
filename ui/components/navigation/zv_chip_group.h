#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

/** One choice of a chip group: its value (any type), its label (French, translated when drawn) and an optional icon. */
struct ZvChipOption {
    Q_GADGET
    QML_VALUE_TYPE(zvChipOption)
    Q_PROPERTY(QVariant value MEMBER value)
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(QVariant icon MEMBER icon)
    Q_PROPERTY(bool hasIcon READ hasIcon)

public:
    QVariant value;
    QString label;
    QVariant icon;

    [[nodiscard]] bool hasIcon() const { return icon.isValid() && !icon.isNull() && !(icon.typeId() == QMetaType::QString && icon.toString().isEmpty()); }
    /** An option from a JS object { value, label, icon }. */
    [[nodiscard]] static ZvChipOption fromVariant(const QVariant& value);
};

/** How one chip is drawn: fill (or the selected gradient), content colour, border and shadow. */
struct ZvChipLook {
    Q_GADGET
    QML_VALUE_TYPE(zvChipLook)
    Q_PROPERTY(bool gradient MEMBER gradient)
    Q_PROPERTY(QColor background MEMBER background)
    Q_PROPERTY(QColor content MEMBER content)
    Q_PROPERTY(QColor border MEMBER border)
    Q_PROPERTY(qreal borderWidth MEMBER borderWidth)
    Q_PROPERTY(QColor shadow MEMBER shadow)

public:
    bool gradient = false;
    QColor background;
    QColor content;
    QColor border;
    qreal borderWidth = 0;
    QColor shadow;
};

/** Where a chip sits in its group: its padding, its corners, whether a separator precedes it, its right margin. */
struct ZvChipPlace {
    Q_GADGET
    QML_VALUE_TYPE(zvChipPlace)
    Q_PROPERTY(qreal paddingH MEMBER paddingH)
    Q_PROPERTY(qreal paddingV MEMBER paddingV)
    Q_PROPERTY(qreal leftRadius MEMBER leftRadius)
    Q_PROPERTY(qreal rightRadius MEMBER rightRadius)
    Q_PROPERTY(bool separatorBefore MEMBER separatorBefore)
    Q_PROPERTY(qreal marginRight MEMBER marginRight)

public:
    qreal paddingH = 16;
    qreal paddingV = 10;
    qreal leftRadius = 0;
    qreal rightRadius = 0;
    bool separatorBefore = false;
    qreal marginRight = 0;
};

/**
 * The rules of ZvChipGroup, for QML. The group keeps no selection: the page passes the selected
 * value, handles changed(value) and rebuilds the group. A pill's radius of 999 is drawn as half
 * its height.
 */
class ZvChipGroupStyle : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    /** The corner radius of a segmented bar and of its end chips. */
    Q_PROPERTY(qreal segmentRadius READ segmentRadius CONSTANT)

public:
    using QObject::QObject;

    static constexpr qreal kSegmentRadius = 10;
    static constexpr qreal kPillRadius = 999;

    [[nodiscard]] qreal segmentRadius() const { return kSegmentRadius; }

    /** The options of a page's list, read leniently. */
    Q_INVOKABLE static QVariantList options(const QVariant& list);
    /** Whether the option's value is the selected one (numbers compare by value whatever their type). */
    Q_INVOKABLE static bool isSelected(const QVariant& value, const QVariant& selected);
    /** Hovered counts only on a chip that is not selected. */
    Q_INVOKABLE static ZvChipLook look(bool selected, bool hovered, bool segmented, bool isDark);
    Q_INVOKABLE static ZvChipPlace place(int index, int count, bool segmented, bool compact);
};
