#pragma once

#include "data/models/dashboard_summary.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <optional>

/** The sales and purchases of a period, one bucket per day or month, as the evolution chart draws them. */
struct ChartSeries {
    Q_GADGET
    QML_VALUE_TYPE(chartSeries)
    Q_PROPERTY(QStringList labels MEMBER labels)
    Q_PROPERTY(QList<double> ca MEMBER ca)
    Q_PROPERTY(QList<double> entries MEMBER entries)
    Q_PROPERTY(int count READ count)

public:
    QStringList labels; // shown under each bucket
    QList<double> ca; // sales including VAT
    QList<double> entries; // purchases

    [[nodiscard]] int count() const { return int(labels.size()); }
    [[nodiscard]] bool isEmpty() const { return labels.isEmpty(); }
    friend bool operator==(const ChartSeries&, const ChartSeries&) = default;

    /** Reads the backend's labels as dates, sums the amounts per bucket, fills the period's missing buckets with zeros and
     *  labels them in `locale` ("MMMM yyyy" by month, "dd MMM" by day). A label that cannot be read leaves the block as
     *  delivered. `first`/`last` are the period's calendar days. */
    [[nodiscard]] static ChartSeries build(const DashboardCharts& charts, const QString& groupBy, QDate first, QDate last, const QString& locale);
    /** One label as a calendar date: ISO, day/month with an optional year, or a French month name. */
    [[nodiscard]] static std::optional<QDate> parseLabel(const QString& label, QDate first, QDate last, bool byMonth);
    /** The day and month of `date` (built in 2000) in the year nearest to the period; earlier years win ties. */
    [[nodiscard]] static QDate withYear(QDate date, QDate first, QDate last);
    /** Lower case, French accents dropped, runs of blanks made one. */
    [[nodiscard]] static QString fold(const QString& text);
    [[nodiscard]] static QDate bucket(QDate date, bool byMonth);
    /** Buckets from first to last, both included. */
    [[nodiscard]] static qint64 count(QDate first, QDate last, bool byMonth);
    /** A date from year, month and day that rolls over out-of-range months and days (month 13, 31 April, day 0). */
    [[nodiscard]] static QDate normalised(int year, int month, int day);
};
