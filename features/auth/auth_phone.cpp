/*
 * Brings a typed phone number into one international form by cleaning it, settling its prefix and
 * looking up the country's dial code in a fixed table.
 */
#include "auth_phone.h"

#include <QHash>

using namespace Qt::StringLiterals;

QString dialOf(const QString& countryCode)
{
    static const QHash<QString, QString> codes {
        { u"BE"_s, u"32"_s },
        { u"FR"_s, u"33"_s },
        { u"LU"_s, u"352"_s },
        { u"NL"_s, u"31"_s },
        { u"DE"_s, u"49"_s },
        { u"GB"_s, u"44"_s },
        { u"US"_s, u"1"_s },
        { u"ES"_s, u"34"_s },
        { u"IT"_s, u"39"_s },
        { u"PT"_s, u"351"_s },
        { u"AT"_s, u"43"_s },
        { u"CH"_s, u"41"_s },
        { u"IE"_s, u"353"_s },
        { u"PL"_s, u"48"_s },
        { u"CZ"_s, u"420"_s },
        { u"RO"_s, u"40"_s },
        { u"BG"_s, u"359"_s },
        { u"HU"_s, u"36"_s },
        { u"HR"_s, u"385"_s },
        { u"SK"_s, u"421"_s },
        { u"SI"_s, u"386"_s },
        { u"DK"_s, u"45"_s },
        { u"SE"_s, u"46"_s },
        { u"FI"_s, u"358"_s },
        { u"GR"_s, u"30"_s },
        { u"CY"_s, u"357"_s },
        { u"MT"_s, u"356"_s },
        { u"LV"_s, u"371"_s },
        { u"LT"_s, u"370"_s },
        { u"EE"_s, u"372"_s },
        { u"NO"_s, u"47"_s },
        { u"MA"_s, u"212"_s },
        { u"TN"_s, u"216"_s },
        { u"DZ"_s, u"213"_s },
        { u"TR"_s, u"90"_s },
        { u"CA"_s, u"1"_s },
    };
    // A code missing from the table gives value()'s default, the empty string.
    return codes.value(countryCode.toUpper());
}

QString toE164(const QString& countryCode, const QString& raw)
{
    QString number;
    for (const QChar c : raw) {
        if ((c >= u'0' && c <= u'9') || c == u'+')
            number.append(c);
    }
    if (number.isEmpty())
        return {};
    // This comes before the single "0" is handled: with BE, "0032470" becomes "+32470" here,
    // whereas the branch below would take it for a national number and put 32 in front again.
    if (number.startsWith(u"00"_s))
        number = u'+' + number.mid(2);
    const QString dial = dialOf(countryCode);
    if (!number.startsWith(u'+')) {
        if (number.startsWith(u'0'))
            number.remove(0, 1);
        number = u'+' + dial + number;
    }
    // Catches the trunk zero people write after the dial code: "+32 (0)470" is "+320470" once
    // cleaned, and removing the character at index 3 gives "+32470".
    if (!dial.isEmpty() && number.startsWith(u'+' + dial + u'0'))
        number.remove(1 + dial.size(), 1);
    return number;
}

#include "moc_auth_phone.cpp"
