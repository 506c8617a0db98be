/*
 * Works out instalment schedules in Decimal arithmetic and supplies the parsing, formatting,
 * sorting and label helpers around them. schedPreview leads the calculation: it takes one total
 * from schedTotalInterest, cuts the amounts with schedShareOf and dates each row with schedShift.
 * The progress text and colour both start from schedProgressClamp, so they treat out-of-range
 * input alike. Unusable input generally ends in a neutral value, such as 0, an empty list or an
 * invalid date, instead of an error.
 */
#include "zv_schedule_kit.h"
#include "core/text_input.h"

#include "core/api_exception.h"
#include "core/i18n.h"
#include "ui/components/format/ops_format.h"

#include <QDateTime>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

Decimal schedTotalInterest(int count, const Decimal& principal, const Decimal& ratePercent)
{
    if (count < 1)
        return {};
    const Decimal product = principal * ratePercent * Decimal::fromInt(count);
    // 1200 is 100 for the percentage times 12 for the months: 10 000 at 3.5 over 12 instalments is
    // 420 000 / 1200 = 350.00. Dividing once, at the end, means rounding only once.
    return product.divided(1200, 2).value_or(Decimal());
}

namespace {

// One whole-cent share of an amount spread over `count` instalments.
Decimal schedShareOf(const Decimal& amount, int count)
{
    // The cents lost or gained by rounding are not handled here; the last row of schedPreview
    // settles them. The count must be at least 1, which schedPreview checks first.
    return amount.divided(Decimal::fromInt(count), 2).value_or(Decimal());
}

} // namespace

QList<SchedulePreviewRow> schedPreview(int count, const QString& frequency, const Decimal& principal, const Decimal& ratePercent, const QDate& start,
    const Decimal& fees, const Decimal& insurance)
{
    QList<SchedulePreviewRow> rows;
    if (count < 1)
        return rows;
    const Decimal interest = schedTotalInterest(count, principal, ratePercent);
    const Decimal capitalShare = schedShareOf(principal, count);
    const Decimal interestShare = schedShareOf(interest, count);
    const Decimal insuranceShare = schedShareOf(insurance, count);
    // Counts all instalments ahead of the last one, not just the rows shown, because the remainder
    // belongs to the full schedule.
    const Decimal before = Decimal::fromInt(count - 1);
    const int shown = std::min(count, kSchedPreviewMaxRows);
    rows.reserve(shown);
    for (int i = 0; i < shown; ++i) {
        SchedulePreviewRow row;
        row.number = i + 1;
        row.dueDate = schedShift(start, frequency, i);
        // Compared with count, not with shown: of 36 instalments the 24 previewed rows all carry
        // plain shares, and no remainder appears. For 1000 over 3, the rows are 333.33, 333.33 and
        // 1000 - 666.66 = 333.34. With a single instalment, before is 0 and the row takes the full
        // amounts.
        if (row.number == count) {
            row.capital = principal - capitalShare * before;
            row.interest = interest - interestShare * before;
            row.insurance = insurance - insuranceShare * before;
        } else {
            row.capital = capitalShare;
            row.interest = interestShare;
            row.insurance = insuranceShare;
        }
        // Set outside the branch above, so a single instalment, first and last at once, still gets
        // the fees.
        row.fees = i == 0 ? fees : Decimal();
        rows.append(row);
    }
    return rows;
}

int schedMonthsPerStep(const QString& frequency)
{
    if (frequency == "quarterly"_L1)
        return 3;
    if (frequency == "yearly"_L1)
        return 12;
    return 1;
}

QDate schedShift(const QDate& start, const QString& frequency, int index)
{
    if (!start.isValid())
        return {};
    // Widened before multiplying, since a large index times 12 could overflow an int.
    const qint64 k = qint64(index) * schedMonthsPerStep(frequency);
    const qint64 t = start.month() - 1 + k;
    qint64 year = start.year() + t / 12;
    qint64 month = t % 12;
    // C++ division rounds toward zero, so a negative index can leave a negative month. One month
    // before January 2024, t is -1: the year stays 2024 and the month is -1, corrected here to 11
    // (December) of 2023.
    if (month < 0) {
        month += 12;
        year -= 1;
    }
    // The 0-based target month and the rounded-toward-zero year, as the schedule counts them.
    const QDate first(int(year), int(month) + 1, 1);
    // The target year can fall outside what QDate accepts, year 0 for instance, so this is checked
    // before the month's length is asked for.
    if (!first.isValid())
        return {};
    // The day comes from the start, not from the previous due date, so a short month does not
    // shorten the later ones: 31 January 2024 gives 29 February, then 31 March.
    return QDate(first.year(), first.month(), std::min(start.day(), first.daysInMonth()));
}

Decimal schedParse(const QString& text)
{
    QString cleaned = TextInput::withoutWhiteSpace(text);
    // Every comma becomes a point, so "1,234.50" ends up with two points and reads as 0; a comma
    // is not accepted as a thousands separator.
    cleaned.replace(QLatin1Char(','), QLatin1Char('.'));
    return Decimal::parseOr(cleaned);
}

QString schedDecimalFilter(const QString& text)
{
    QString kept;
    kept.reserve(text.size());
    for (const QChar c : text) {
        // Only ASCII digits pass, and a minus sign is dropped: "-12,5" becomes "12,5". Repeated
        // separators are kept, leaving schedParse to judge the whole text.
        if ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.') || c == QLatin1Char(','))
            kept.append(c);
    }
    return kept;
}

QString schedNum(std::optional<double> amount)
{
    // The sign is removed before trimming, so that a space it leaves at the end goes too.
    return opsMoney(amount.value_or(0.0)).remove(QChar(0x20AC)).trimmed();
}

QString schedNum(const Decimal& amount)
{
    return schedNum(std::optional<double>(amount.toDouble()));
}

QString schedRate(double ratePercent)
{
    const std::optional<Decimal> rate = Decimal::fromDouble(ratePercent);
    QString text = rate ? rate->toFixed(4) : u"0.0000"_s;
    // The four fixed decimals guarantee a point, which stops this loop before the integer digits:
    // "10.0000" becomes "10.", then "10", never "1".
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    // A tiny negative rate can round to zero and keep its sign; it is shown as plain 0.
    if (text == "-0"_L1)
        text = u"0"_s;
    text.replace(QLatin1Char('.'), QLatin1Char(','));
    return text + u"%"_s;
}

int schedCompare(const std::optional<QString>& a, const std::optional<QString>& b)
{
    if (!a && !b)
        return 0;
    if (!a)
        return 1;
    if (!b)
        return -1;
    // Compares code units, case-sensitively and without locale rules, so "É" sorts after "Z".
    // Callers may rely only on the sign of the result, which is not limited to -1, 0 and 1.
    return a->compare(*b);
}

namespace {

bool schedIsNull(const QVariant& value)
{
    // QML's undefined arrives as an invalid variant and null as one holding a null pointer; both
    // count as null.
    return !value.isValid() || value.isNull();
}

} // namespace

int schedCompare(const QVariant& a, const QVariant& b)
{
    const bool aNull = schedIsNull(a);
    const bool bNull = schedIsNull(b);
    if (aNull && bNull)
        return 0;
    if (aNull)
        return 1;
    if (bNull)
        return -1;
    const QPartialOrdering order = QVariant::compare(a, b);
    if (order == QPartialOrdering::Less)
        return -1;
    if (order == QPartialOrdering::Greater)
        return 1;
    if (order == QPartialOrdering::Equivalent)
        return 0;
    // Reached when QVariant finds no order, as between types it cannot compare or with NaN; the
    // texts then decide.
    return a.toString().compare(b.toString());
}

// The keys are the ones schedMonthsPerStep tests. A frequency added here alone would be listed but
// would advance by one month per step.
ScheduleLabels kFrequencyLabels()
{
    return {
        { u"monthly"_s, zvTr(u"Mensuel"_s) },
        { u"quarterly"_s, zvTr(u"Trimestriel"_s) },
        { u"yearly"_s, zvTr(u"Annuel"_s) },
    };
}

ScheduleLabels kInstallmentStatusLabels()
{
    return {
        { u"pending"_s, zvTr(u"En attente"_s) },
        { u"paid"_s, zvTr(u"Payé"_s) },
        { u"partial"_s, zvTr(u"Partiel"_s) },
        { u"overdue"_s, zvTr(u"En retard"_s) },
        { u"cancelled"_s, zvTr(u"Annulé"_s) },
    };
}

ScheduleLabels kPlanStatusLabels()
{
    return {
        { u"active"_s, zvTr(u"Actif"_s) },
        { u"completed"_s, zvTr(u"Terminé"_s) },
        { u"cancelled"_s, zvTr(u"Annulé"_s) },
        { u"paused"_s, zvTr(u"En pause"_s) },
    };
}

QString schedLabelOf(const ScheduleLabels& table, const QString& key)
{
    for (const auto& [k, label] : table) {
        if (k == key)
            return label;
    }
    return key;
}

QString frequencyLabel(const std::optional<QString>& frequency)
{
    if (!frequency)
        return u"-"_s;
    return schedLabelOf(kFrequencyLabels(), *frequency);
}

QString kSchedWebOnly()
{
    return zvTr(u"Disponible uniquement sur la version web (route absente de l'API mobile)"_s);
}

ScheduleLoadError ScheduleLoadError::from(const std::exception_ptr& failure, const QString& fallback)
{
    try {
        // An exception_ptr can only be examined by rethrowing it, and rethrowing a null one is
        // undefined, hence the test. With no failure, control simply reaches the fallback below.
        if (failure)
            std::rethrow_exception(failure);
    } catch (const ApiException& api) {
        // An empty message is kept as it is; messageOr is where the fallback replaces it.
        return ScheduleLoadError(api.message());
    } catch (...) {
    }
    return ScheduleLoadError(fallback);
}

double schedProgressClamp(double percent)
{
    // std::clamp would let NaN through to the integer cast in schedProgressText. Infinity also
    // gives 0, not 100.
    if (!std::isfinite(percent))
        return 0.0;
    return std::clamp(percent, 0.0, 100.0);
}

QString schedProgressText(double percent)
{
    const double p = schedProgressClamp(percent);
    if (p == std::floor(p))
        return QString::number(qint64(p));
    return QString::number(p, 'f', 1).replace(QLatin1Char('.'), QLatin1Char(','));
}

QRgb schedProgressColor(double percent, bool alert, QRgb color)
{
    const double p = schedProgressClamp(percent);
    // Tested first, so an alert stays red even at 100.
    if (alert)
        return 0xFFEF4444;
    // Uses the unrounded value: 99.96 is written "100,0" but does not turn green yet.
    if (p >= 100.0)
        return 0xFF10B981;
    if (p >= 50.0)
        return color;
    return 0xFFF59E0B;
}

int schedKpiColumns(double width)
{
    if (width >= 1100)
        return 4;
    if (width >= 560)
        return 2;
    return 1;
}

int schedSummaryColumns(double width)
{
    return width >= 520 ? 4 : 2;
}

double schedCellWidth(double width, int columns, double gap)
{
    // Zero or negative columns count as one, which avoids dividing by zero. For 1000 px, 4 columns
    // and a gap of 16, a cell is (1000 - 48) / 4 = 238.
    const int n = std::max(1, columns);
    return (width - gap * (n - 1)) / n;
}

QString schedPreviewOverflow(int count, const QString& unitLabel)
{
    if (count <= kSchedPreviewMaxRows)
        return {};
    const QString unit = unitLabel.isEmpty() ? zvTr(u"échéances"_s) : unitLabel;
    // For 30 instalments and no unit label this gives "... +6 échéances".
    return u"... +"_s + QString::number(count - kSchedPreviewMaxRows) + u" "_s + unit;
}

QString schedFieldAmount(double amount)
{
    const std::optional<Decimal> value = Decimal::fromDouble(amount);
    // No thousands separator is added, and schedParse reads the comma back, so the text can be
    // edited and parsed again.
    return (value ? value->toFixed(2) : u"0.00"_s).replace(QLatin1Char('.'), QLatin1Char(','));
}

#include "moc_zv_schedule_kit.cpp"
