/*
 * Lets QML call the schedule computations by turning its loose values into the kit's types and the
 * results back into values QML can read. Amounts pass through schedKitAmount(), dates through
 * Ops::toDateTime(), and tables come back through schedKitLabels(). The calls are static and keep
 * no state; the one object held is the input filter.
 */
#include "sched_kit_qml.h"

#include "sched_kit.h"
#include "ui/components/format/ops.h"

#include <QVariantMap>

using namespace Qt::StringLiterals;

QString SchedDecimalFilter::filter(const QString& text)
{
    return schedDecimalFilter(text);
}

// The filter is a child of the kit, so it lives as long as the kit and every read of decimalInput
// hands out the same object.
SchedKit::SchedKit(QObject* parent)
    : QObject(parent)
    , m_filter(new SchedDecimalFilter(this))
{
}

QVariantList SchedKit::decimalInput() const
{
    return { QVariant::fromValue<QObject*>(m_filter) };
}

namespace {

// A QML amount: a number as its shortest text, a text as typed, anything else 0.
Decimal schedKitAmount(const QVariant& value)
{
    // A missing amount counts as zero, which is what the omitted fees and insurance of preview()
    // become.
    if (!value.isValid() || value.isNull())
        return {};
    if (value.typeId() == QMetaType::QString)
        return schedParse(value.toString());
    bool ok = false;
    const double number = value.toDouble(&ok);
    // Zero also replaces a value with no numeric form and a double that Decimal::fromDouble()
    // refuses, so callers get a usable amount in each case.
    return ok ? Decimal::fromDouble(number).value_or(Decimal()) : Decimal();
}

// The result is a list of small maps because a single QVariantMap would sort its keys and lose the
// table's order.
QVariantList schedKitLabels(const SchedLabels& table)
{
    QVariantList list;
    for (const auto& [key, label] : table)
        list.append(QVariantMap { { u"key"_s, key }, { u"label"_s, label } });
    return list;
}

} // namespace

QVariantList SchedKit::preview(int count, const QString& frequency, const QVariant& principal, const QVariant& rate, const QVariant& start,
    const QVariant& fees, const QVariant& insurance)
{
    // Only the calendar day of the start is kept; its time of day plays no part in the due dates.
    const QDate first = Ops::toDateTime(start).date();
    QVariantList rows;
    for (const SchedPreviewRow& row :
        schedPreview(count, frequency, schedKitAmount(principal), schedKitAmount(rate), first, schedKitAmount(fees), schedKitAmount(insurance)))
        rows.append(QVariant::fromValue(row));
    return rows;
}

QDate SchedKit::shift(const QVariant& start, const QString& frequency, int index)
{
    return schedShift(Ops::toDateTime(start).date(), frequency, index);
}

double SchedKit::parse(const QString& text)
{
    return schedParse(text).toDouble();
}

QString SchedKit::num(const QVariant& amount)
{
    return schedNum(schedKitAmount(amount));
}

QString SchedKit::rate(const QVariant& rate)
{
    return schedRate(schedKitAmount(rate).toDouble());
}

int SchedKit::compare(const QVariant& a, const QVariant& b)
{
    return schedCompare(a, b);
}

QString SchedKit::frequencyLabel(const QVariant& frequency)
{
    // An undefined or null frequency is passed on as "none", distinct from an empty text. The
    // leading :: is needed: without it the name would find this method again and recurse.
    if (!frequency.isValid() || frequency.isNull())
        return ::frequencyLabel(std::nullopt);
    return ::frequencyLabel(frequency.toString());
}

QVariantList SchedKit::frequencyLabels()
{
    return schedKitLabels(kFrequencyLabels());
}

QVariantList SchedKit::installmentStatusLabels()
{
    return schedKitLabels(kInstallmentStatusLabels());
}

QVariantList SchedKit::planStatusLabels()
{
    return schedKitLabels(kPlanStatusLabels());
}

QString SchedKit::installmentStatusLabel(const QString& key)
{
    return schedLabelOf(kInstallmentStatusLabels(), key);
}

QString SchedKit::planStatusLabel(const QString& key)
{
    return schedLabelOf(kPlanStatusLabels(), key);
}

QString SchedKit::webOnly()
{
    return kSchedWebOnly();
}

QString SchedKit::webOnlyTooltip(const QString& label)
{
    return label + u" : "_s + kSchedWebOnly();
}

QVariantMap SchedKit::tone(const QColor& background, const QColor& text, const QColor& accent)
{
    return { { u"background"_s, background }, { u"text"_s, text }, { u"accent"_s, accent } };
}

double SchedKit::progressClamp(double percent)
{
    return schedProgressClamp(percent);
}

QString SchedKit::progressText(double percent)
{
    return schedProgressText(percent);
}

QColor SchedKit::progressColor(double percent, bool alert, const QColor& color)
{
    // The colour travels as a QRgb in both directions; rgba() and fromRgba() keep its alpha, which
    // fromRgb() would drop.
    return QColor::fromRgba(schedProgressColor(percent, alert, color.rgba()));
}

int SchedKit::kpiColumns(double width)
{
    return schedKpiColumns(width);
}

int SchedKit::summaryColumns(double width)
{
    return schedSummaryColumns(width);
}

double SchedKit::cellWidth(double width, int columns, double gap)
{
    return schedCellWidth(width, columns, gap);
}

QString SchedKit::previewOverflow(int count, const QString& unitLabel)
{
    return schedPreviewOverflow(count, unitLabel);
}

QString SchedKit::fieldAmount(double amount)
{
    return schedFieldAmount(amount);
}

#include "moc_sched_kit_qml.cpp"
