/*
 * Stands between QML and the schedule kit: loosely typed arguments are normalised here, the kit
 * computes, and the result goes back in a form QML can hold. Amounts pass through schedKitAmount
 * and dates through Ops::toDateTime before a calculation sees them, while label tables and preview
 * rows are repacked as variant lists. The input filter is the one object kept between calls; the
 * static methods hold no state.
 */
#include "zv_schedule.h"

#include "ui/components/format/ops.h"
#include "zv_schedule_kit.h"

#include <QVariantMap>

using namespace Qt::StringLiterals;

QString ZvScheduleDecimalFilter::filter(const QString& text)
{
    return schedDecimalFilter(text);
}

// The filter is a child of this object, so it is deleted with it and the pointer in decimalInput
// must not be used after that.
ZvSchedule::ZvSchedule(QObject* parent)
    : QObject(parent)
    , m_filter(new ZvScheduleDecimalFilter(this))
{
}

QVariantList ZvSchedule::decimalInput() const
{
    // Each read hands out the same filter instance, which the CONSTANT property relies on.
    return { QVariant::fromValue<QObject*>(m_filter) };
}

ZvGradient ZvSchedule::gradient(QRgb from, QRgb to)
{
    // fromRgba keeps the alpha byte, so a colour passed without its leading 0xFF would be drawn
    // transparent.
    return ZvGradients::linear({ QColor::fromRgba(from), QColor::fromRgba(to) }, {}, QPointF(-1, -1), QPointF(1, 1));
}

namespace {

// A QML amount: a number as its shortest text, a text as typed, anything else 0.
Decimal schedKitAmount(const QVariant& value)
{
    // Arguments left out in QML, such as fees and insurance, arrive as an empty variant and become
    // 0 here.
    if (!value.isValid() || value.isNull())
        return {};
    if (value.typeId() == QMetaType::QString)
        return schedParse(value.toString());
    bool ok = false;
    const double number = value.toDouble(&ok);
    return ok ? Decimal::fromDouble(number).value_or(Decimal()) : Decimal();
}

QVariantList schedKitLabels(const ScheduleLabels& table)
{
    // A list of small maps keeps the table's order; one QVariantMap would sort the entries by key.
    QVariantList list;
    for (const auto& [key, label] : table)
        list.append(QVariantMap { { u"key"_s, key }, { u"label"_s, label } });
    return list;
}

} // namespace

QVariantList ZvSchedule::preview(int count, const QString& frequency, const QVariant& principal, const QVariant& rate, const QVariant& start,
    const QVariant& fees, const QVariant& insurance)
{
    // Only the calendar day is used. If no valid date comes out, the rows still carry their
    // amounts, but schedShift leaves every due date invalid.
    const QDate first = Ops::toDateTime(start).date();
    QVariantList rows;
    for (const SchedulePreviewRow& row :
        schedPreview(count, frequency, schedKitAmount(principal), schedKitAmount(rate), first, schedKitAmount(fees), schedKitAmount(insurance)))
        rows.append(QVariant::fromValue(row));
    return rows;
}

QDate ZvSchedule::shift(const QVariant& start, const QString& frequency, int index)
{
    return schedShift(Ops::toDateTime(start).date(), frequency, index);
}

double ZvSchedule::parse(const QString& text)
{
    // Unreadable text also gives 0, so a caller cannot tell it from a typed zero.
    return schedParse(text).toDouble();
}

QString ZvSchedule::num(const QVariant& amount)
{
    return schedNum(schedKitAmount(amount));
}

QString ZvSchedule::rate(const QVariant& rate)
{
    // Going through schedKitAmount lets a typed "3,5" and the number 3.5 both give "3,5%".
    return schedRate(schedKitAmount(rate).toDouble());
}

int ZvSchedule::compare(const QVariant& a, const QVariant& b)
{
    return schedCompare(a, b);
}

QString ZvSchedule::frequencyLabel(const QVariant& frequency)
{
    // Null has to be caught before toString, which would make it an empty key, and an empty key
    // comes back as an empty label instead of "-".
    if (!frequency.isValid() || frequency.isNull())
        return ::frequencyLabel(std::nullopt);
    return ::frequencyLabel(frequency.toString());
}

QVariantList ZvSchedule::frequencyLabels()
{
    return schedKitLabels(kFrequencyLabels());
}

QVariantList ZvSchedule::installmentStatusLabels()
{
    return schedKitLabels(kInstallmentStatusLabels());
}

QVariantList ZvSchedule::planStatusLabels()
{
    return schedKitLabels(kPlanStatusLabels());
}

QString ZvSchedule::installmentStatusLabel(const QString& key)
{
    return schedLabelOf(kInstallmentStatusLabels(), key);
}

QString ZvSchedule::planStatusLabel(const QString& key)
{
    return schedLabelOf(kPlanStatusLabels(), key);
}

QString ZvSchedule::webOnly()
{
    return kSchedWebOnly();
}

QString ZvSchedule::webOnlyTooltip(const QString& label)
{
    return label + u" : "_s + kSchedWebOnly();
}

QVariantMap ZvSchedule::tone(const QColor& background, const QColor& text, const QColor& accent)
{
    return { { u"background"_s, background }, { u"text"_s, text }, { u"accent"_s, accent } };
}

double ZvSchedule::progressClamp(double percent)
{
    return schedProgressClamp(percent);
}

QString ZvSchedule::progressText(double percent)
{
    return schedProgressText(percent);
}

QColor ZvSchedule::progressColor(double percent, bool alert, const QColor& color)
{
    // The alpha channel is carried both ways, so a translucent colour comes back as given when the
    // kit picks it.
    return QColor::fromRgba(schedProgressColor(percent, alert, color.rgba()));
}

int ZvSchedule::kpiColumns(double width)
{
    return schedKpiColumns(width);
}

int ZvSchedule::summaryColumns(double width)
{
    return schedSummaryColumns(width);
}

double ZvSchedule::cellWidth(double width, int columns, double gap)
{
    return schedCellWidth(width, columns, gap);
}

QString ZvSchedule::previewOverflow(int count, const QString& unitLabel)
{
    return schedPreviewOverflow(count, unitLabel);
}

QString ZvSchedule::fieldAmount(double amount)
{
    return schedFieldAmount(amount);
}

#include "moc_zv_schedule.cpp"
