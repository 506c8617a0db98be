/*
 * Passes QML's values on to the ops formatters, after the conversion that a QVariant needs. The
 * date methods go through toDateTime(), so one reading of dates holds for them, and an unreadable
 * date reaches the formatter as an invalid QDateTime. The class keeps no state of its own.
 */
#include "ops.h"

#include "ops_format.h"

#include "core/decimal.h"

#include <QDateTime>

#include <cmath>

using namespace Qt::StringLiterals;

QString Ops::money(const QVariant& value)
{
    if (value.isNull() || !value.isValid())
        return opsMoney(std::nullopt);
    // A value that cannot be converted to a number takes the same path as null and prints as 0. A
    // NaN does convert, and opsMoney() gives an empty text for it.
    bool ok = false;
    const double amount = value.toDouble(&ok);
    return opsMoney(ok ? std::optional<double>(amount) : std::nullopt);
}

QString Ops::number(double value)
{
    return opsNumber(value);
}

QString Ops::integer(double value)
{
    return opsInt(value);
}

QString Ops::fixed(double value, int decimals)
{
    if (!std::isfinite(value))
        return {};
    return opsFixed(Decimal::fromDouble(value).value_or(Decimal()), decimals);
}

QString Ops::two(int value)
{
    return opsTwo(value);
}

QString Ops::keys(const QString& text)
{
#ifdef Q_OS_MACOS
    return text;
#else
    return QString(text).replace(QChar(0x2318), u"Ctrl+"_s);
#endif
}

QDateTime Ops::toDateTime(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return {};
    // The choice is made on the exact stored type, so a number is not taken for a timestamp: it
    // falls to the default, no date.
    switch (value.metaType().id()) {
    case QMetaType::QDateTime:
        return value.toDateTime();
    case QMetaType::QDate:
        // The first moment of the day, which is not 00:00 where a clock change skips midnight.
        return value.toDate().startOfDay();
    case QMetaType::QString: {
        const QString text = value.toString().trimmed();
        QDateTime parsed = QDateTime::fromString(text, Qt::ISODateWithMs);
        // The second try keeps the day when the text does not read as a date and time. If it fails
        // too, startOfDay() of an invalid date is itself an invalid QDateTime.
        if (!parsed.isValid())
            parsed = QDate::fromString(text, Qt::ISODate).startOfDay();
        return parsed;
    }
    default:
        return {};
    }
}

QString Ops::dateSlash(const QVariant& date)
{
    return opsDateSlash(toDateTime(date));
}

QString Ops::dateDash(const QVariant& date)
{
    return opsDateDash(toDateTime(date));
}

QString Ops::apiDate(const QVariant& date)
{
    return opsApiDate(toDateTime(date));
}

QString Ops::time(const QVariant& date)
{
    return opsTime(toDateTime(date));
}

QString Ops::longDate(const QVariant& date)
{
    return opsLongDate(toDateTime(date));
}

QString Ops::relative(const QVariant& date)
{
    return opsRelative(toDateTime(date));
}

QString Ops::shortAgo(const QVariant& date)
{
    return opsShortAgo(toDateTime(date));
}

QVariant Ops::absUrl(const QVariant& path)
{
    // A QVariant holding nullptr reaches JavaScript as null (an invalid QVariant as undefined).
    const QVariant none = QVariant::fromValue(nullptr);
    if (!path.isValid() || path.isNull())
        return none;
    const std::optional<QString> url = opsAbsUrl(path.toString());
    return url ? QVariant(*url) : none;
}

void Ops::go(const QString& location)
{
    opsGo(location);
}

void Ops::openUrl(const QString& text)
{
    opsOpenUrl(text);
}

qreal Ops::pagePadding(qreal windowWidth)
{
    return opsPagePadding(windowWidth);
}

int Ops::rowRevealDelay(int index)
{
    return opsRowRevealDelay(index);
}

QString Ops::rowRevealKey(int page, int index)
{
    return opsRowRevealKey(page, index);
}

QColor Ops::twBackground(const QString& classes, const QColor& fallback)
{
    return OpsTwColors::background(classes, fallback);
}

QColor Ops::twForeground(const QString& classes, const QColor& fallback)
{
    // An omitted fallback arrives as an invalid QColor; leaving it out of the call lets
    // foreground()'s own default apply.
    return fallback.isValid() ? OpsTwColors::foreground(classes, fallback) : OpsTwColors::foreground(classes);
}

#include "moc_ops.cpp"
