/*
 * Turns the JSON answer of a VAT lookup into a ViesResult, reading name, address and country
 * through one lenient text conversion and leaving an optional field unset when nothing usable is
 * found.
 */
#include "data/models/vies_result.h"

#include <QJsonValue>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

QString viesTextOf(const QJsonValue& value)
{
    if (value.isString())
        return value.toString();
    // With 15 significant digits a whole number up to that length prints without an exponent: 1000
    // gives "1000".
    if (value.isDouble())
        return QString::number(value.toDouble(), 'g', 15);
    if (value.isBool())
        return value.toBool() ? u"true"_s : u"false"_s;
    return {};
}

} // namespace

ViesResult ViesResult::fromJson(const QJsonObject& json)
{
    ViesResult result;
    const QJsonValue valid = json.value(u"valid"_s);
    result.valid = (valid.isBool() && valid.toBool()) || (valid.isDouble() && valid.toDouble() == 1.0) || (valid.isString() && valid.toString() == u"true");

    const QString name = viesTextOf(json.value(u"name"_s)).trimmed();
    if (!name.isEmpty())
        result.name = name;

    static const QRegularExpression separators(u"[\\n,]"_s);
    QStringList parts;
    for (const QString& part : viesTextOf(json.value(u"address"_s)).split(separators)) {
        const QString trimmed = part.trimmed();
        if (!trimmed.isEmpty())
            parts.append(trimmed);
    }
    if (!parts.isEmpty())
        result.street = parts.first();
    // Anchored at the digits, so "1000 Bruxelles" splits into "1000" and "Bruxelles", while
    // "B-1000 Bruxelles" does not match and is passed over.
    static const QRegularExpression locality(u"^(\\d{4,5})\\s+(.+)$"_s);
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QRegularExpressionMatch match = locality.match(parts.at(i));
        if (match.hasMatch()) {
            result.postcode = match.captured(1);
            result.city = match.captured(2);
            break;
        }
    }

    // Presence decides, not content: a "countryCode" that is null still wins and gives an empty
    // text.
    const QJsonValue code = json.contains(u"countryCode"_s) ? json.value(u"countryCode"_s) : json.value(u"country_code"_s);
    result.countryCode = viesTextOf(code);
    return result;
}
