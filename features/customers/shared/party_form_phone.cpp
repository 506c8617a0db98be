/*
 * Keeps a phone field's text and its country choice in step, in both directions, and builds the
 * entries of the country menu.
 */
#include "party_form_phone.h"

#include "contacts_format.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

QString PartyFormPhone::textAfterPick(const QString& text, const QString& country, bool separatePrefix)
{
    if (separatePrefix)
        return text;
    // One to four digits after the plus count as a bare prefix: "+32" is replaced by the picked
    // country's prefix, while "+32470" has five and stays.
    static const QRegularExpression barePrefix(u"^\\+\\d{1,4}$"_s);
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() || barePrefix.match(trimmed).hasMatch())
        return dialPrefixFor(country);
    return text;
}

QVariantMap PartyFormPhone::afterEdit(const QString& text, const QString& currentCountry, bool separatePrefix)
{
    // Stays empty when no prefix is detected or the detected country is already current, so empty
    // means no change.
    QString country;
    QString newText = text;
    if (const auto hit = detectPhonePrefix(text)) {
        if (hit->first.compare(currentCountry, Qt::CaseInsensitive) != 0)
            country = hit->first;
        if (separatePrefix)
            newText = hit->second;
    }
    return { { u"country"_s, country }, { u"text"_s, newText } };
}

QVariantList PartyFormPhone::menuEntries()
{
    QVariantList out;
    for (const DialPrefixRow& row : dialPrefixTable())
        out.append(QVariantMap { { u"country"_s, row.country }, { u"label"_s, QString(row.country.toUpper() + u"  +"_s + row.prefix) } });
    return out;
}

#include "moc_party_form_phone.cpp"
