/*
 * Pure text functions for IBANs and card numbers, with no state kept between calls. They first
 * reduce the input to its bare characters, through cleanIban or digitsOf, so text already grouped
 * with blanks gives the same result as raw text; maskedIban alone works on the text as given.
 */
#include "banking_rules.h"
#include "core/text_input.h"

#include "core/i18n.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace BankingRules {

namespace {

QString grouped(const QString& text)
{
    QString out;
    out.reserve(text.size() + text.size() / 4);
    for (qsizetype i = 0; i < text.size(); ++i) {
        // The blank goes before the 5th, 9th, 13th character and so on, which leaves none at
        // either end: "12345678" becomes "1234 5678".
        if (i > 0 && i % 4 == 0)
            out.append(u' ');
        out.append(text.at(i));
    }
    return out;
}

} // namespace

QString cleanIban(const QString& text)
{
    return TextInput::withoutWhiteSpace(text).toUpper();
}

QString formatIban(const QString& text)
{
    return grouped(cleanIban(text));
}

bool validIban(const QString& text)
{
    const QString iban = cleanIban(text);
    if (iban.size() < 15 || iban.size() > 34)
        return false;
    // The shape admits ASCII capitals and digits alone, which the letter arithmetic below relies
    // on.
    static const QRegularExpression shape(u"^[A-Z]{2}[0-9]{2}[A-Z0-9]+$"_s);
    if (!shape.match(iban).hasMatch())
        return false;
    // The check runs with the country code and check digits at the end: "FR763000" is read as
    // "3000FR76".
    const QString moved = iban.mid(4) + iban.left(4);
    int remainder = 0;
    for (const QChar c : moved) {
        // A letter reads as its two-digit number (A = 10 … Z = 35), fed digit by digit.
        const QString part = c.unicode() >= 65 ? QString::number(c.unicode() - 55) : QString(c);
        // Reducing after each digit keeps the value at 969 or less before the modulo, so 34
        // characters cannot overflow an int.
        for (const QChar digit : part)
            remainder = (remainder * 10 + digit.digitValue()) % 97;
    }
    return remainder == 1;
}

QString maskedIban(const QString& iban)
{
    return u"•••• •••• •••• "_s + (iban.size() < 4 ? iban : iban.right(4));
}

QString digitsOf(const QString& text)
{
    QString out;
    for (const QChar c : text) {
        // Compared with '0' to '9' rather than by Unicode class, so digits of other scripts are
        // dropped.
        if (c >= u'0' && c <= u'9')
            out.append(c);
    }
    return out;
}

std::optional<QString> detectCardType(const QString& text)
{
    const QString digits = digitsOf(text);
    if (digits.isEmpty())
        return std::nullopt;
    // The first matching rule wins, so their order matters: "6221" is Discover through 622, while
    // "6250" falls through to UnionPay.
    const auto starts = [&digits](const QString& pattern) { return QRegularExpression(pattern).match(digits).hasMatch(); };
    if (starts(u"^3[47]"_s))
        return zvTr(u"American Express"_s);
    if (starts(u"^3(?:0[0-5]|[68])"_s))
        return zvTr(u"Diners Club"_s);
    if (starts(u"^(?:2131|1800|35\\d{3})"_s))
        return u"JCB"_s;
    if (starts(u"^(?:6011|65|64[4-9]|622)"_s))
        return zvTr(u"Discover"_s);
    if (starts(u"^(?:5018|5020|5038|6304|6759|676[1-3])"_s))
        return zvTr(u"Maestro"_s);
    if (starts(u"^5[1-5]"_s))
        return zvTr(u"Mastercard"_s);
    // This range needs four digits to be decided: "2221" is Mastercard, "222" matches nothing yet.
    if (digits.size() >= 4) {
        const int head = digits.left(4).toInt();
        if (head >= 2221 && head <= 2720)
            return zvTr(u"Mastercard"_s);
    }
    if (digits.startsWith(u'4'))
        return zvTr(u"Visa"_s);
    if (digits.startsWith(u"62"_s))
        return u"UnionPay"_s;
    return std::nullopt;
}

QString formatCardNumber(const QString& text)
{
    return grouped(digitsOf(text).left(16));
}

} // namespace BankingRules
