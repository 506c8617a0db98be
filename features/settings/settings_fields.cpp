/*
 * Converts phone numbers and colours between their stored form and the text their fields show. A
 * stored phone is split into a country and grouped local digits, tidied when the field loses the
 * focus, and composed into the international form for saving. Colours are handled as upper-case
 * hexadecimal digits without "#". The phone and colour methods keep no values between calls.
 */
#include "settings_fields.h"
#include "core/text_input.h"

#include "features/customers/shared/contacts_format.h"
#include "shop_settings_page_state.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

QString SettingsFields::groupPhone(const QString& text)
{
    QString digits;
    for (const QChar c : text) {
        if (c >= u'0' && c <= u'9')
            digits.append(c);
    }
    if (digits.size() < 7)
        return digits;
    QStringList groups;
    // An odd count takes three digits first so that the rest falls into pairs: 470123456 gives
    // "470 12 34 56", and 12345678 gives "12 34 56 78".
    qsizetype at = digits.size() % 2 == 1 ? 3 : 2;
    groups.append(digits.left(at));
    for (; at < digits.size(); at += 2)
        groups.append(digits.mid(at, 2));
    return groups.join(u' ');
}

QVariantMap SettingsFields::splitPhone(const QString& stored, const QString& shopCountry)
{
    const QString value = stored.trimmed();
    if (const auto split = detectPhonePrefix(value))
        return { { u"country"_s, split->first }, { u"text"_s, groupPhone(split->second) } };
    return { { u"country"_s, shopCountry.toLower() }, { u"text"_s, value } };
}

QString SettingsFields::phoneOnLeave(const QString& text, const QString& country)
{
    QString t = text.trimmed();
    if (t.isEmpty())
        return text;
    if (country != u"it" && t.startsWith(u'0'))
        t.remove(0, 1);
    const QString grouped = groupPhone(t);
    return grouped;
}

QVariant SettingsFields::phoneValue(const QString& country, const QString& text)
{
    const QString e164 = composeE164(country, text);
    return e164.isEmpty() ? QVariant() : QVariant(e164);
}

bool SettingsFields::phoneOutOfDate(const QString& stored, const QString& country, const QString& text)
{
    const QString shown = composeE164(country, text);
    if (stored == shown)
        return false;
    // Blanks alone are no difference: a stored "+32 470 12 34 56" still matches a composed
    // "+32470123456".
    return TextInput::withoutWhiteSpace(stored) != shown;
}

QString SettingsFields::webOnlyHint()
{
    return ShopSettingsPageState::webOnlyHint();
}

bool SettingsFields::isWide(qreal width)
{
    return ShopSettingsPageState::isWide(width);
}

QString SettingsFields::colourInput(const QString& typed)
{
    QString out;
    for (const QChar c : typed) {
        if ((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F'))
            out.append(c.toUpper());
        // "#1a2b3c4d" stops here with "1A2B3C"; the "#" was skipped and does not count.
        if (out.size() == 6)
            break;
    }
    return out;
}

bool SettingsFields::isCompleteColour(const QString& text)
{
    static const QRegularExpression six(u"^[0-9A-F]{6}$"_s);
    return six.match(text).hasMatch();
}

QString SettingsFields::storedColour(const QVariant& stored, const QString& fallback)
{
    QString text = stored.isValid() && !stored.isNull() ? stored.toString() : QString();
    text.remove(u'#');
    text = text.toUpper();
    return text.isEmpty() ? fallback : text;
}

QColor SettingsFields::previewColour(const QString& text, const QString& fallback)
{
    QString digits = text;
    // A half-typed "12A" becomes "12A000", so the preview already has a colour.
    while (digits.size() < 6)
        digits.append(u'0');
    digits = digits.left(6);
    bool ok = false;
    const uint rgb = digits.toUInt(&ok, 16);
    // The fallback is parsed without a check, so it has to be hexadecimal digits without "#". The
    // leading FF is the alpha byte and makes the colour opaque.
    if (!ok)
        return QColor::fromRgba(0xFF000000u | fallback.toUInt(nullptr, 16));
    return QColor::fromRgba(0xFF000000u | rgb);
}

#include "moc_settings_fields.cpp"
