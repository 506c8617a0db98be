#pragma once

// The schedule kit's computations: the instalment preview of the credit and payment plan wizards, the
// month arithmetic that dates its rows, the reading of amounts typed in French notation, the short texts
// of money and rates, a null-tolerant comparison for sorting, the label tables and the load error of the
// schedule-style list pages. Pure functions and constant tables: no state, no I/O.

#include "core/decimal.h"

#include <QColor>
#include <QDate>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QVariant>

#include <exception>
#include <optional>
#include <utility>

/** One previewed instalment. Amounts are exact; the shares are whole cents except the last row's remainders. */
struct SchedulePreviewRow {
    Q_GADGET
    Q_PROPERTY(int number MEMBER number)
    Q_PROPERTY(QDate dueDate MEMBER dueDate)
    Q_PROPERTY(double capital READ capitalValue)
    Q_PROPERTY(double interest READ interestValue)
    Q_PROPERTY(double insurance READ insuranceValue)
    Q_PROPERTY(double fees READ feesValue)
    Q_PROPERTY(double total READ totalValue)

public:
    int number = 0;
    QDate dueDate;
    Decimal capital;
    Decimal interest;
    Decimal insurance;
    Decimal fees; // the whole fees amount on the first row, 0 on every other

    /** capital + interest + insurance + fees. */
    [[nodiscard]] Decimal total() const { return capital + interest + insurance + fees; }

    [[nodiscard]] double capitalValue() const { return capital.toDouble(); }
    [[nodiscard]] double interestValue() const { return interest.toDouble(); }
    [[nodiscard]] double insuranceValue() const { return insurance.toDouble(); }
    [[nodiscard]] double feesValue() const { return fees.toDouble(); }
    [[nodiscard]] double totalValue() const { return total().toDouble(); }

    friend bool operator==(const SchedulePreviewRow&, const SchedulePreviewRow&) = default;
};
Q_DECLARE_METATYPE(SchedulePreviewRow)

/** The most rows a preview holds; the preview table announces the rest. */
inline constexpr int kSchedPreviewMaxRows = 24;

/**
 * The total interest of a schedule: principal × rate/100 × count/12, simple interest over count/12 years
 * whatever the frequency (a quarterly or yearly schedule is deliberately not scaled), rounded to the cent.
 * The wizards' totals and the preview use this one figure, so they agree. A count below 1 gives 0.
 */
[[nodiscard]] Decimal schedTotalInterest(int count, const Decimal& principal, const Decimal& ratePercent);

/**
 * The first rows (at most 24) of a schedule of `count` instalments starting on `start`: the principal,
 * the total interest and the insurance spread in whole cents, the last instalment of the schedule taking
 * the remainders so that the rows add up to the totals to the cent; the fees all on the first row.
 * A count below 1 gives no row.
 */
[[nodiscard]] QList<SchedulePreviewRow> schedPreview(int count, const QString& frequency, const Decimal& principal, const Decimal& ratePercent,
    const QDate& start, const Decimal& fees = Decimal(), const Decimal& insurance = Decimal());

/** Months per step of a frequency key: 3 for "quarterly", 12 for "yearly", 1 for "monthly" and any other key. */
[[nodiscard]] int schedMonthsPerStep(const QString& frequency);

/**
 * The due date of the instalment at the 0-based index of a schedule starting on `start`: always measured
 * from the start, the last day of a short month absorbing a 29, 30 or 31. An invalid start gives an invalid date.
 */
[[nodiscard]] QDate schedShift(const QDate& start, const QString& frequency, int index);

/**
 * An amount typed in an amount field: spaces dropped, the comma read as the decimal point, trimmed, then read
 * as a decimal number (sign, digits with one point, exponent). Anything unreadable gives 0; it never fails.
 */
[[nodiscard]] Decimal schedParse(const QString& text);

/** The text an amount field keeps of what was typed or pasted: the digits, the point and the comma only. */
[[nodiscard]] QString schedDecimalFilter(const QString& text);

/** The money text of opsMoney without the currency sign, trimmed ("1 234,50"); null counts as 0. */
[[nodiscard]] QString schedNum(std::optional<double> amount);
[[nodiscard]] QString schedNum(const Decimal& amount);

/** A rate in percent as a short French text: four decimals at most, trailing zeros dropped, a comma, "%" ("3,5%", "10%"). */
[[nodiscard]] QString schedRate(double ratePercent);

/** Null-tolerant comparison for list sorting: nulls come after every value in an ascending sort. */
template <typename T> [[nodiscard]] int schedCompare(const std::optional<T>& a, const std::optional<T>& b)
{
    if (!a && !b)
        return 0;
    if (!a)
        return 1;
    if (!b)
        return -1;
    if (*a < *b)
        return -1;
    if (*b < *a)
        return 1;
    return 0;
}
/** The same for texts, compared by their characters. */
[[nodiscard]] int schedCompare(const std::optional<QString>& a, const std::optional<QString>& b);
/** The same for QML values: null and undefined are the nulls; texts, numbers and dates compare naturally. */
[[nodiscard]] int schedCompare(const QVariant& a, const QVariant& b);

/** A label table: keys in the order selects and tabs list them, labels translated at this read. */
using ScheduleLabels = QList<std::pair<QString, QString>>;
[[nodiscard]] ScheduleLabels kFrequencyLabels();
[[nodiscard]] ScheduleLabels kInstallmentStatusLabels();
[[nodiscard]] ScheduleLabels kPlanStatusLabels();
/** The label of a key, else the key unchanged. */
[[nodiscard]] QString schedLabelOf(const ScheduleLabels& table, const QString& key);
/** The frequency's label; a key outside the table as it is; none gives "-". */
[[nodiscard]] QString frequencyLabel(const std::optional<QString>& frequency);
/** The notice appended to the label of an action only the web front end offers, translated. */
[[nodiscard]] QString kSchedWebOnly();

/** The error state of a schedule-style list page after a failed load. */
class ScheduleLoadError {
public:
    /** The ApiException's message, else (a time-out, a network failure, anything else) the page's fallback. */
    [[nodiscard]] static ScheduleLoadError from(const std::exception_ptr& failure, const QString& fallback);
    [[nodiscard]] const QString& message() const { return m_message; }
    /** The message a failed load shows: the ApiException's, the fallback when there is none or it is empty. */
    [[nodiscard]] static QString messageOr(const std::exception_ptr& failure, const QString& fallback)
    {
        const QString message = from(failure, fallback).message();
        return message.isEmpty() ? fallback : message;
    }

private:
    explicit ScheduleLoadError(QString message)
        : m_message(std::move(message))
    {
    }
    QString m_message;
};

// --- What the schedule components draw --------------------------------------------------------------

/** The progress bar's percentage within 0..100 (a non-finite value counts as 0). */
[[nodiscard]] double schedProgressClamp(double percent);
/** The progress text without "%": the clamped value's digits when whole, else one decimal with a comma (99.96 gives "100,0"). */
[[nodiscard]] QString schedProgressText(double percent);
/** The fill: red when alerting, green from 100, the given colour from 50, else amber. */
[[nodiscard]] QRgb schedProgressColor(double percent, bool alert, QRgb color);
/** Columns of the KPI grid: 4 from 1100 px, 2 from 560 px, else 1. */
[[nodiscard]] int schedKpiColumns(double width);
/** Columns of the summary grid: 4 from 520 px, else 2. */
[[nodiscard]] int schedSummaryColumns(double width);
/** The width of one cell of a grid of `columns` columns `gap` apart. */
[[nodiscard]] double schedCellWidth(double width, int columns, double gap);
/** The footer of a preview of `count` instalments: "... +N unit" past 24, else nothing. */
[[nodiscard]] QString schedPreviewOverflow(int count, const QString& unitLabel);
/** The amount text a mark-paid form opens with: two decimals and a comma (125.5 gives "125,50"). */
[[nodiscard]] QString schedFieldAmount(double amount);
