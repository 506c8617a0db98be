/*
 * Describes national VAT numbers in one table and checks input against it. vatFormatFor finds a
 * country's entry, whose strip reduces the typed text to what matches can then test. Stripping
 * comes first, because matches accepts no separators.
 */
#include "vat_format.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

// Const globals are local to their file by default; the header's extern declaration is what makes
// this one visible elsewhere. It is filled at start-up, so static initialisers in other files must
// not rely on it.
const QList<std::pair<QString, VatFormat>> kVatFormats {
    { u"BE"_s, { uR"(\d{10})"_s, u"0XXX.XXX.XXX"_s, false } },
    { u"FR"_s, { uR"([0-9A-Z]{2}\d{9})"_s, u"XX 999999999"_s, true } },
    { u"LU"_s, { uR"(\d{8})"_s, u"99999999"_s, false } },
    { u"NL"_s, { uR"(\d{9}B\d{2})"_s, u"999999999B99"_s, true } },
    { u"DE"_s, { uR"(\d{9})"_s, u"999999999"_s, false } },
    { u"AT"_s, { uR"(U\d{8})"_s, u"U99999999"_s, true } },
    { u"IT"_s, { uR"(\d{11})"_s, u"99999999999"_s, false } },
    { u"ES"_s, { uR"([0-9A-Z]\d{7}[0-9A-Z])"_s, u"X9999999X"_s, true } },
    { u"PT"_s, { uR"(\d{9})"_s, u"999999999"_s, false } },
    { u"IE"_s, { uR"(\d[0-9A-Z]\d{5}[A-Z]{1,2})"_s, u"9X99999X"_s, true } },
    { u"PL"_s, { uR"(\d{10})"_s, u"9999999999"_s, false } },
    { u"CZ"_s, { uR"(\d{8,10})"_s, u"99999999"_s, false } },
    { u"RO"_s, { uR"(\d{2,10})"_s, u"9999999999"_s, false } },
    { u"BG"_s, { uR"(\d{9,10})"_s, u"999999999"_s, false } },
    { u"HU"_s, { uR"(\d{8})"_s, u"99999999"_s, false } },
    { u"HR"_s, { uR"(\d{11})"_s, u"99999999999"_s, false } },
    { u"SK"_s, { uR"(\d{10})"_s, u"9999999999"_s, false } },
    { u"SI"_s, { uR"(\d{8})"_s, u"99999999"_s, false } },
    { u"DK"_s, { uR"(\d{8})"_s, u"99 99 99 99"_s, false } },
    { u"SE"_s, { uR"(\d{12})"_s, u"999999999999"_s, false } },
    { u"FI"_s, { uR"(\d{8})"_s, u"99999999"_s, false } },
    { u"EL"_s, { uR"(\d{9})"_s, u"999999999"_s, false } },
    { u"CY"_s, { uR"(\d{8}[A-Z])"_s, u"99999999X"_s, true } },
    { u"MT"_s, { uR"(\d{8})"_s, u"99999999"_s, false } },
    { u"LV"_s, { uR"(\d{11})"_s, u"99999999999"_s, false } },
    { u"LT"_s, { uR"(\d{9,12})"_s, u"999999999"_s, false } },
    { u"EE"_s, { uR"(\d{9})"_s, u"999999999"_s, false } },
};

bool VatFormat::matches(const QString& text) const
{
    // Anchored at the very start and end: "$" alone would also accept a trailing line break.
    const QRegularExpression expression(QRegularExpression::anchoredPattern(pattern));
    return expression.match(text).hasMatch();
}

QString VatFormat::strip(const QString& typed) const
{
    // Numbers with letters pass through unchanged, spaces and lower case included.
    if (letters)
        return typed;
    QString digits;
    for (const QChar c : typed) {
        // Compares with ASCII digits only, as QChar::isDigit would also accept other scripts'
        // digits. For BE, "0123.456.789" becomes "0123456789", which fits the ten digits of the
        // pattern.
        if (c >= u'0' && c <= u'9')
            digits.append(c);
    }
    return digits;
}

const VatFormat* vatFormatFor(QStringView prefix)
{
    // Bound by reference so that the returned address points into the table, not at a loop copy.
    // The comparison is exact: "be" finds nothing, nor does "GR", as Greece is listed under "EL".
    for (const auto& [code, format] : kVatFormats) {
        if (code == prefix)
            return &format;
    }
    return nullptr;
}
