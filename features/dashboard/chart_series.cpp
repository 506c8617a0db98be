/*
 * Turns the backend's text labels and amounts into evenly spaced day or month buckets for a chart.
 * build drives the rest: it parses each label to a date, adds the amounts per bucket, lays out the
 * period's buckets and writes new labels. If one label cannot be read, the delivered labels and
 * amounts are passed on instead, without summing or filling. The functions share no state beyond
 * constant tables and expressions.
 */
#include "chart_series.h"

#include <QLocale>
#include <QMap>
#include <QRegularExpression>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Written without accents and in lower case, because parseLabel compares them with text that fold
// has already reduced.
const QStringList& frenchMonths()
{
    static const QStringList months { u"janvier"_s, u"fevrier"_s, u"mars"_s, u"avril"_s, u"mai"_s, u"juin"_s, u"juillet"_s, u"aout"_s, u"septembre"_s,
        u"octobre"_s, u"novembre"_s, u"decembre"_s };
    return months;
}

// The amount lists may be shorter than the label list; a missing amount counts as 0.
double valueAt(const QList<double>& values, qsizetype index)
{
    return index < values.size() ? values.at(index) : 0.0;
}

} // namespace

QDate ChartSeries::normalised(int year, int month, int day)
{
    // Months roll over into years first, then the day is counted from the first of that month.
    const int monthIndex = month - 1;
    // Integer division rounds toward zero, so negative indexes need their own form to round down:
    // month 0 has index -1, which gives shift -1 and m 12, December of the year before.
    const int yearShift = monthIndex >= 0 ? monthIndex / 12 : -((11 - monthIndex) / 12);
    const int m = monthIndex - yearShift * 12 + 1;
    return QDate(year + yearShift, m, 1).addDays(day - 1);
}

QString ChartSeries::fold(const QString& text)
{
    QString out = text.toLower();
    static const std::pair<QString, QChar> replacements[]
        = { { u"éèêë"_s, u'e' }, { u"àâä"_s, u'a' }, { u"ûùü"_s, u'u' }, { u"ôö"_s, u'o' }, { u"îï"_s, u'i' } };
    for (QChar& c : out) {
        for (const auto& [from, to] : replacements) {
            if (from.contains(c)) {
                c = to;
                break;
            }
        }
    }
    static const QRegularExpression blanks(u"\\s+"_s);
    out.replace(blanks, u" "_s);
    return out;
}

// Tries each year from one before the period to one after it; a date inside the period has
// distance 0. For 15 December 2024 to 15 January 2025, 3 January lands in 2025. The strict
// comparison keeps the earlier year on a tie.
QDate ChartSeries::withYear(QDate date, QDate first, QDate last)
{
    const int month = date.month();
    const int day = date.day();
    constexpr qint64 none = qint64(1) << 40;
    qint64 best = none;
    QDate chosen;
    for (int year = first.year() - 1; year <= last.year() + 1; ++year) {
        if (!QDate::isValid(year, month, day))
            continue; // 29 February of a common year
        const QDate candidate(year, month, day);
        qint64 distance = 0;
        if (candidate < first)
            distance = candidate.daysTo(first);
        else if (candidate > last)
            distance = last.daysTo(candidate);
        if (distance < best) {
            best = distance;
            chosen = candidate;
        }
    }
    // Reached with no candidate when 29 February meets no leap year: a period within 2022 tries
    // 2021 to 2023, and normalised then gives 1 March 2022.
    return chosen.isValid() ? chosen : normalised(last.year(), month, day);
}

std::optional<QDate> ChartSeries::parseLabel(const QString& label, QDate first, QDate last, bool byMonth)
{
    const QString text = fold(label.trimmed());
    if (text.isEmpty())
        return std::nullopt;
    static const QRegularExpression iso(u"^(\\d{4})-(\\d{1,2})(?:-(\\d{1,2}))?$"_s);
    static const QRegularExpression numeric(u"^(\\d{1,2})[/.-](\\d{1,2})(?:[/.-](\\d{2,4}))?$"_s);
    static const QRegularExpression named(u"^(?:(\\d{1,2})\\s+)?([a-z]+)\\.?(?:\\s+(\\d{4}))?$"_s);

    if (const auto m = iso.match(text); m.hasMatch()) {
        const int day = m.captured(3).isEmpty() ? 1 : m.captured(3).toInt();
        return normalised(m.captured(1).toInt(), m.captured(2).toInt(), day);
    }
    if (const auto m = numeric.match(text); m.hasMatch()) {
        const int a = m.captured(1).toInt();
        const int b = m.captured(2).toInt();
        const QString yearText = m.captured(3);
        std::optional<int> year;
        if (!yearText.isEmpty())
            year = yearText.size() == 2 ? 2000 + yearText.toInt() : yearText.toInt();
        // By month, "03/04" is March and the second number is ignored; by day it is 3 April. A
        // first number above 12 cannot be a month, so "15/04" is 15 April in both cases.
        const bool monthOnly = byMonth && a <= 12;
        const int month = monthOnly ? a : b;
        const int day = monthOnly ? 1 : a;
        if (year)
            return normalised(*year, month, day);
        // 2000 is a leap year, so 29 February survives until withYear picks the real year.
        return withYear(normalised(2000, month, day), first, last);
    }
    if (const auto m = named.match(text); m.hasMatch()) {
        const QString word = m.captured(2);
        int month = 0;
        for (int i = 0; i < 12; ++i) {
            const QString& name = frenchMonths().at(i);
            // Accepts abbreviations ("janv") as well as longer words that begin with a month's
            // name. The first match in calendar order wins, so "jui" is read as June and July
            // needs at least "juil".
            if (name.startsWith(word) || word.startsWith(name)) {
                month = i + 1;
                break;
            }
        }
        if (month == 0)
            return std::nullopt;
        const int day = m.captured(1).isEmpty() ? 1 : m.captured(1).toInt();
        if (!m.captured(3).isEmpty())
            return normalised(m.captured(3).toInt(), month, day);
        return withYear(normalised(2000, month, day), first, last);
    }
    return std::nullopt;
}

// By month, all dates of a month share its first day as their key, so their amounts add up and
// addMonths in build steps from key to key.
QDate ChartSeries::bucket(QDate date, bool byMonth)
{
    return byMonth ? QDate(date.year(), date.month(), 1) : date;
}

qint64 ChartSeries::count(QDate first, QDate last, bool byMonth)
{
    // November 2024 to February 2025: 12 + 2 - 11 + 1 = 4 buckets.
    if (byMonth)
        return qint64(last.year() - first.year()) * 12 + last.month() - first.month() + 1;
    return first.daysTo(last) + 1;
}

ChartSeries ChartSeries::build(const DashboardCharts& charts, const QString& groupBy, QDate first, QDate last, const QString& locale)
{
    const bool byMonth = groupBy == "month"_L1;
    const qsizetype n = charts.xAxis.size();
    QList<std::optional<QDate>> parsed;
    parsed.reserve(n);
    bool unreadable = false;
    for (const QString& label : charts.xAxis) {
        parsed.append(parseLabel(label, first, last, byMonth));
        unreadable = unreadable || !parsed.last();
    }
    if (n > 0 && unreadable) {
        ChartSeries raw;
        raw.labels = charts.xAxis;
        for (qsizetype i = 0; i < n; ++i) {
            raw.ca.append(valueAt(charts.ca, i));
            raw.entries.append(valueAt(charts.entries, i));
        }
        return raw;
    }

    QMap<QDate, std::pair<double, double>> sums;
    for (qsizetype i = 0; i < n; ++i) {
        // Labels that fall in the same bucket add up. Each optional holds a date here, since an
        // unreadable label has already returned above.
        auto& sum = sums[bucket(*parsed.at(i), byMonth)];
        sum.first += valueAt(charts.ca, i);
        sum.second += valueAt(charts.entries, i);
    }

    QList<QDate> buckets;
    const QDate firstBucket = bucket(first, byMonth);
    const QDate lastBucket = bucket(last, byMonth);
    // Without a usable period, or with more than 400 buckets to draw, only the dates that carry
    // amounts are kept and no gaps are filled.
    if (!first.isValid() || !last.isValid() || lastBucket < firstBucket || count(firstBucket, lastBucket, byMonth) > 400) {
        buckets = sums.keys(); // ascending
    } else {
        for (QDate day = firstBucket; day <= lastBucket; day = byMonth ? day.addMonths(1) : day.addDays(1))
            buckets.append(day);
        // Amounts dated outside the period are kept as extra buckets. They are appended at the
        // end, so the list must be sorted again to stay in date order.
        bool outside = false;
        for (auto it = sums.keyBegin(); it != sums.keyEnd(); ++it) {
            if (*it < firstBucket || *it > lastBucket) {
                buckets.append(*it);
                outside = true;
            }
        }
        if (outside)
            std::sort(buckets.begin(), buckets.end());
    }

    ChartSeries series;
    const QLocale format(locale);
    const QString pattern = byMonth ? u"MMMM yyyy"_s : u"dd MMM"_s;
    for (const QDate& day : std::as_const(buckets)) {
        // A bucket without amounts gets zeros; with a valid period and no labels at all, the whole
        // series is zeros.
        const auto sum = sums.value(day, { 0.0, 0.0 });
        series.labels.append(format.toString(day, pattern));
        series.ca.append(sum.first);
        series.entries.append(sum.second);
    }
    return series;
}

#include "moc_chart_series.cpp"
