#pragma once

#include "zv_dates.h"

#include <QColor>
#include <QDate>
#include <QList>
#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

/** One cell of the month grid: its day and what it is in the shown month and range. */
struct ZvCalendarDay {
    Q_GADGET
    QML_VALUE_TYPE(zvCalendarDay)
    Q_PROPERTY(QDate date MEMBER date)
    Q_PROPERTY(QString key READ key)
    Q_PROPERTY(int day READ day)
    Q_PROPERTY(bool outside MEMBER outside)
    Q_PROPERTY(bool disabled MEMBER disabled)
    Q_PROPERTY(bool start MEMBER start)
    Q_PROPERTY(bool end MEMBER end)
    Q_PROPERTY(bool inRange MEMBER inRange)
    Q_PROPERTY(bool today MEMBER today)

public:
    QDate date;
    bool outside = false;
    bool disabled = false;
    bool start = false;
    bool end = false;
    bool inRange = false;
    bool today = false;

    /** The day as "yyyy-MM-dd", the form the calendar's signals carry. */
    [[nodiscard]] QString key() const { return date.toString(Qt::ISODate); }
    [[nodiscard]] int day() const { return date.day(); }
};

/** How one day cell is drawn; a gradient fill for the range's ends, square sides inside the range. */
struct ZvCalendarCellLook {
    Q_GADGET
    QML_VALUE_TYPE(zvCalendarCellLook)
    Q_PROPERTY(bool gradient MEMBER gradient)
    Q_PROPERTY(QColor fill MEMBER fill)
    Q_PROPERTY(QColor border MEMBER border)
    Q_PROPERTY(qreal borderWidth MEMBER borderWidth)
    Q_PROPERTY(qreal radius MEMBER radius)
    Q_PROPERTY(bool roundLeft MEMBER roundLeft)
    Q_PROPERTY(bool roundRight MEMBER roundRight)
    Q_PROPERTY(QColor text MEMBER text)
    Q_PROPERTY(int weight MEMBER weight)

public:
    bool gradient = false;
    QColor fill = Qt::transparent;
    QColor border = Qt::transparent;
    qreal borderWidth = 0;
    qreal radius = 0;
    bool roundLeft = false;
    bool roundRight = false;
    QColor text;
    int weight = 500;
};

/** The look of a day: its flags, whether the pointer is over it, and the theme. */
[[nodiscard]] ZvCalendarCellLook zvCalendarCellLook(const ZvCalendarDay& day, bool hovered, bool dark);

/** What the month grid is built from; a start with no end and a hover day previews a range. */
struct ZvMonthGridInput {
    QDate month;
    QDate start;
    QDate end;
    QDate hover;
    QDate lastSelectable;
    QDate today;
};

/** The range the grid draws: the chosen one, or the one the hover day would close. */
[[nodiscard]] ZvDateRange zvEffectiveRange(QDate start, QDate end, QDate hover);
/** The 42 days from the Monday on or before the 1st of the month, six weeks of seven. */
[[nodiscard]] QList<ZvCalendarDay> zvMonthGrid(const ZvMonthGridInput& input);

/** Cards per row of the preset grid: 4 below 420 wide, else all of them in one row. */
[[nodiscard]] int zvPresetColumns(qreal width, int count);

/**
 * The day a key moves to in a month grid of `count` days, seven a row: Left and Right the day before and after, Up and
 * Down the same weekday a week before and after; the day itself at the grid's edge. -1 for any other key, or a key with
 * a modifier.
 */
[[nodiscard]] int zvKeyedDay(int from, int key, Qt::KeyboardModifiers modifiers, int count);

/** The month grid for QML: ZvCalendar.grid(month, start, end, hover, lastSelectable). */
class ZvCalendar : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /** The grid as of today; each date argument takes a QDate, a JS Date, an ISO text or nothing. */
    Q_INVOKABLE static QVariantList grid(
        const QVariant& month, const QVariant& start, const QVariant& end, const QVariant& hover, const QVariant& lastSelectable);
    /** The look of a cell in the current theme. */
    Q_INVOKABLE static ZvCalendarCellLook look(const ZvCalendarDay& day, bool hovered);
    Q_INVOKABLE static int presetColumns(qreal width, int count) { return zvPresetColumns(width, count); }
    /** zvKeyedDay for a grid's key handler. */
    Q_INVOKABLE static int keyedDay(int from, int key, int modifiers, int count) { return zvKeyedDay(from, key, Qt::KeyboardModifiers(modifiers), count); }
};
