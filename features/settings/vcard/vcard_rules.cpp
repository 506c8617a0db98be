/*
 * Bridges QML values and the VCard functions: arguments arrive as QVariant or QColor, are turned
 * into JSON values or QRgb for the VCard call, and the result goes back as a colour, text or map.
 * The methods are static and keep no state, so a result depends on the arguments and, for
 * translated labels, on the current language. preview() is the largest: it builds a contact and a
 * JSON settings object, derives palette, rows and actions from them, and flattens it all into one
 * map for QML to draw.
 */
#include "vcard_rules.h"

#include "core/i18n.h"
#include "vcard_values.h"

#include <QJsonObject>
#include <QUrl>

using namespace Qt::StringLiterals;

QColor VCardRules::hexColor(const QVariant& value, const QColor& fallback)
{
    // fromRgb() ignores the alpha of a QRgb, so the result is opaque even when the fallback is
    // translucent.
    return QColor::fromRgb(VCard::hexColor(QJsonValue::fromVariant(value), fallback.rgba()));
}

QString VCardRules::colorHex(const QColor& colour)
{
    return VCard::colorHex(colour.rgba());
}

QVariantMap VCardRules::toHsv(const QColor& colour)
{
    const VCard::Hsv hsv = VCard::toHsv(colour.rgba());
    return { { u"hue"_s, hsv.hue }, { u"saturation"_s, hsv.saturation }, { u"value"_s, hsv.value } };
}

QColor VCardRules::fromHsv(qreal hue, qreal saturation, qreal value)
{
    // Out-of-range picker input is pulled to the nearest limit: hue 400 becomes 360 and saturation
    // -0.2 becomes 0.
    return QColor::fromRgb(VCard::fromHsv({ std::clamp(hue, 0.0, 360.0), std::clamp(saturation, 0.0, 1.0), std::clamp(value, 0.0, 1.0), 1 }));
}

ZvGlyph VCardRules::socialIcon(const QVariant& value)
{
    return VCard::socialIcon(QJsonValue::fromVariant(value));
}

bool VCardRules::validUrl(const QString& text)
{
    // Strict parsing rejects inner spaces instead of repairing them. The trim serves the check
    // alone: the caller's text keeps its outer spaces, and a bare host name fails for want of a
    // scheme.
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    return (scheme == u"http"_s || scheme == u"https"_s) && !url.host().isEmpty();
}

QVariantMap VCardRules::preview(const QVariantMap& settingsMap, const QVariantMap& contactMap)
{
    const QJsonObject settings = QJsonObject::fromVariantMap(settingsMap);
    // Only the text fields are copied. The photo and the socials are read straight from contactMap
    // further down, so derive() gets a contact on which they were not set.
    VCard::Contact contact;
    contact.firstName = contactMap.value(u"firstName"_s).toString();
    contact.lastName = contactMap.value(u"lastName"_s).toString();
    contact.email = contactMap.value(u"email"_s).toString();
    contact.phone = contactMap.value(u"phone"_s).toString();
    contact.mobile = contactMap.value(u"mobile"_s).toString();
    contact.address = contactMap.value(u"address"_s).toString();
    contact.city = contactMap.value(u"city"_s).toString();
    contact.postcode = contactMap.value(u"postcode"_s).toString();
    contact.country = contactMap.value(u"country"_s).toString();
    contact.company = contactMap.value(u"company"_s).toString();
    contact.website = contactMap.value(u"website"_s).toString();
    const VCard::Palette palette = VCard::Palette::of(settings);
    const VCard::Derived derived = VCard::derive(settings, contact);
    const QString hero = VCard::choice(settings, u"hero"_s, u"gradient"_s);
    const QString corners = VCard::choice(settings, u"corners"_s, u"soft"_s);

    // A missing or null setting becomes an empty string and does not reach textForm().
    const auto plain = [](const QJsonValue& value) { return value.isUndefined() || value.isNull() ? QString() : VCard::textForm(value); };
    // Shared by rows and actions, so both lists have the same shape in QML. Labels are translated
    // here; values pass unchanged.
    const auto rowList = [](const QList<VCard::Derived::Row>& rows) {
        QVariantList out;
        for (const auto& row : rows)
            out.append(QVariantMap { { u"icon"_s, QVariant::fromValue(row.icon) }, { u"label"_s, zvTr(row.label) }, { u"value"_s, row.value } });
        return out;
    };
    QVariantList socials;
    for (const QVariant& item : contactMap.value(u"socials"_s).toList()) {
        const QJsonObject link = QJsonObject::fromVariantMap(item.toMap());
        socials.append(QVariantMap {
            { u"name"_s, plain(link.value(u"name"_s)) },
            { u"icon"_s, QVariant::fromValue(VCard::socialIcon(link.value(u"icon"_s))) },
            { u"color"_s, QColor::fromRgb(VCard::hexColor(link.value(u"color"_s))) },
            { u"shortUrl"_s, VCard::shortUrl(link.value(u"url"_s).toString()) },
        });
    }
    const QString fullName = contact.fullName();
    // The keys are the contract with the QML that reads this map: renaming one breaks its reader
    // without a compile error. solid and aurora come from the same choice, so they cannot both be
    // true, and both are false for the gradient. The radius is 30 for round, 8 for sharp and 20
    // for whatever else. showCompany and showSocials also need something to show, so an enabled
    // switch with an empty company or no links gives false. An empty full name is replaced by a
    // translated word.
    return {
        { u"primary"_s, QColor::fromRgb(palette.primary) },
        { u"heroEnd"_s, QColor::fromRgb(palette.heroEnd) },
        { u"onHero"_s, QColor::fromRgb(palette.onHero) },
        { u"accentLight"_s, QColor::fromRgb(palette.accentLight) },
        { u"accentDark"_s, QColor::fromRgb(palette.accentDark) },
        { u"heroSoft"_s, QColor::fromRgb(palette.heroSoft) },
        { u"solid"_s, hero == u"solid"_s },
        { u"aurora"_s, hero == u"aurora"_s },
        { u"circle"_s, VCard::choice(settings, u"avatar"_s, u"circle"_s) == u"circle"_s },
        { u"radius"_s,
            corners == u"round"_s       ? 30
                : corners == u"sharp"_s ? 8
                                        : 20 },
        { u"socialsList"_s, VCard::choice(settings, u"socials_style"_s, u"icons"_s) == u"list"_s },
        { u"headline"_s, plain(settings.value(u"headline"_s)).trimmed() },
        { u"bio"_s, plain(settings.value(u"bio"_s)).trimmed() },
        { u"showCompany"_s, VCard::show(settings, u"show_company"_s) && !contact.company.isEmpty() },
        { u"showSocials"_s, VCard::show(settings, u"show_socials"_s) && !socials.isEmpty() },
        { u"showShare"_s, VCard::show(settings, u"show_share"_s) },
        { u"name"_s, fullName.isEmpty() ? zvTr(u"Contact"_s) : fullName },
        { u"initials"_s, contact.initials() },
        { u"company"_s, contact.company },
        { u"photoUrl"_s, contactMap.value(u"photoUrl"_s).toString() },
        { u"rows"_s, rowList(derived.rows) },
        { u"actions"_s, rowList(derived.actions) },
        { u"socials"_s, socials },
    };
}

#include "moc_vcard_rules.cpp"
