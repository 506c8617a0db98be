/*
 * Gives QML one singleton for the dashboard cards' helpers. It holds no state: each call passes
 * its arguments on unchanged to TodayTasksData, DashboardCardFeeds or ZvFormats, so a rule about
 * columns, colours, times or amounts is changed there and not here.
 */
#pragma once

#include "app/formats/zv_formats.h"
#include "features/dashboard/dashboard_card_feeds.h"

#include <QColor>
#include <QObject>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

/** QML's face of the cards' small helpers: colours, times, dates, the month calendar's texts, directions. */
class DashboardCards : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE static int todayColumns(int blocks, qreal width) { return TodayTasksData::columns(blocks, width); }
    /* Takes a QVariant so that a binding can hand over a model field as it is, even null or
       undefined. */
    Q_INVOKABLE static QColor hexColor(const QVariant& text, const QColor& fallback) { return DashboardCardFeeds::hexColor(text, fallback); }
    Q_INVOKABLE static QString hm(const QVariant& dateTime) { return DashboardCardFeeds::hm(dateTime); }
    Q_INVOKABLE static QString dateShort(const QVariant& dateTime) { return DashboardCardFeeds::dateShort(dateTime); }
    /** Whole euros: "1 235 €". */
    Q_INVOKABLE static QString moneyInt(double value) { return ZvFormats::moneyInt(value); }
    Q_INVOKABLE static void openDirections(PageContext* context, const QString& location) { DashboardCardFeeds::openDirections(context, location); }
};
