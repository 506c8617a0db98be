/*
 * Converts between loosely typed JSON and the values the routes compute with, holding no state of
 * its own. The readers stack up: intOf rests on integerOf, while lineSubtotal and documentAmounts
 * read their fields through numberOf and supply a default when it finds nothing. Amounts go
 * through roundCents per line and again after summing, so the totals agree with the cents of the
 * lines.
 */
#include "route_helpers.h"

#include <QDateTime>

#include <cmath>

using namespace Qt::StringLiterals;

QString nowUtc()
{
    // Qt's format stops at milliseconds, so the quoted '000Z' pads them to six digits.
    return QDateTime::currentDateTimeUtc().toString(u"yyyy-MM-dd'T'HH:mm:ss.zzz'000Z'"_s);
}

QString nowUtc(Qt::DateFormat format)
{
    return QDateTime::currentDateTimeUtc().toString(format);
}

QString todayIso()
{
    return QDate::currentDate().toString(Qt::ISODate);
}

double roundCents(double amount)
{
    // Halves go away from zero: 0.125 gives 0.13 and -0.125 gives -0.13.
    return std::round(amount * 100.0) / 100.0;
}

std::optional<double> accountsBalance(const QJsonObject& bankState)
{
    // Stays unset until a numeric balance turns up, which keeps "no balance known" apart from a
    // sum of 0.
    std::optional<double> sum;
    for (const QJsonValue& account : bankState.value(u"accounts"_s).toArray()) {
        const QJsonValue balance = account.toObject().value(u"balance"_s);
        if (balance.isDouble())
            sum = sum.value_or(0.0) + balance.toDouble();
    }
    return sum ? std::optional<double>(roundCents(*sum)) : std::nullopt;
}

std::optional<qint64> integerOf(const QJsonValue& value)
{
    if (value.isDouble())
        return value.toInteger();
    bool ok = false;
    // A value that is not a string reads as empty text here, fails to convert and ends as none.
    const qint64 number = value.toString().trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(number) : std::nullopt;
}

qint64 intOf(const QJsonValue& value)
{
    return integerOf(value).value_or(0);
}

std::optional<double> numberOf(const QJsonValue& value)
{
    if (value.isDouble())
        return value.toDouble();
    bool ok = false;
    const double number = value.toString().trimmed().replace(u',', u'.').toDouble(&ok);
    if (ok && std::isfinite(number))
        return number;
    return std::nullopt;
}

QDate dayOf(const QJsonValue& value)
{
    return QDate::fromString(value.toString().left(10), Qt::ISODate);
}

double lineSubtotal(const QJsonObject& line)
{
    const double quantity = numberOf(line.value(u"quantity"_s)).value_or(1.0);
    // A sale price of 0 counts as present; only an absent or unreadable one falls back to the unit
    // price.
    const double price = numberOf(line.value(u"sale_price"_s)).value_or(numberOf(line.value(u"unit_price"_s)).value_or(0.0));
    const double discount = numberOf(line.value(u"discount"_s)).value_or(0.0);
    // 3 × 19.99 less 10 % is 53.973, so 53.97.
    return roundCents(quantity * price * (1.0 - discount / 100.0));
}

DocumentAmounts documentAmounts(const QJsonObject& document)
{
    DocumentAmounts out;
    for (const QJsonValue& value : document.value(u"items"_s).toArray()) {
        const QJsonObject line = value.toObject();
        const double subtotal = lineSubtotal(line);
        out.totalHt += subtotal;
        // Three lines of 0.02 at 21 % add 0.00 each, where tax on their sum of 0.06 would give
        // 0.01.
        out.totalTax += roundCents(subtotal * numberOf(line.value(u"tax_rate"_s)).value_or(0.0) / 100.0);
    }
    out.totalHt = roundCents(out.totalHt);
    out.totalTax = roundCents(out.totalTax);
    out.total = roundCents(out.totalHt + out.totalTax);
    for (const QJsonValue& value : document.value(u"transactions"_s).toArray())
        out.totalPaid += numberOf(value.toObject().value(u"amount_paid"_s)).value_or(0.0);
    out.totalPaid = roundCents(out.totalPaid);
    // Negative when more was paid than the total.
    out.remaining = roundCents(out.total - out.totalPaid);
    return out;
}

QList<QJsonObject> objectsOf(const QJsonArray& array)
{
    QList<QJsonObject> out;
    out.reserve(array.size());
    for (const QJsonValue& value : array)
        out.append(value.toObject());
    return out;
}

QJsonArray arrayOf(const QList<QJsonObject>& objects)
{
    QJsonArray out;
    for (const QJsonObject& object : objects)
        out.append(object);
    return out;
}

QJsonObject ack(const QString& message, QJsonObject extra)
{
    // Inserted last, so these two keys win over the same keys in extra.
    extra.insert(u"success"_s, true);
    extra.insert(u"message"_s, message);
    return extra;
}

QJsonObject nack(const QString& message)
{
    return QJsonObject { { u"success"_s, false }, { u"message"_s, message } };
}
