/*
 * Turns a stored signature configuration into what the settings screen needs: the template list,
 * an edited list of social networks and the values the preview draws. The functions keep no state
 * between calls apart from constants built on first use, so each result depends on the arguments
 * alone. Configuration text passes through the small helpers first, then colours fall back to
 * defaults and networks are filtered to objects before anything is derived from them.
 */
#include "signature_template.h"

#include "core/json_values.h"
#include "data/models/json_helpers.h"

#include <QColor>
#include <QRegularExpression>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {
namespace SignatureValues {

QString textOf(const QJsonValue& value)
{
    return asText(value, QString());
}

QString trimmed(const QJsonObject& config, const QString& key)
{
    return textOf(config.value(key)).trimmed();
}

// Writes the alpha first, as "#ff4f46e5", the eight-digit order that QML colours read.
QString colourName(QRgb rgb)
{
    return QColor::fromRgba(rgb).name(QColor::HexArgb);
}

} // namespace SignatureValues
} // namespace

const QList<SignatureTemplate>& signatureTemplates()
{
    // Built once on the first call and kept until the program ends, so callers may hold the
    // returned reference.
    static const QList<SignatureTemplate> list {
        { u"modern"_s, u"Moderne"_s, u"Barre colorée, photo ronde, coordonnées"_s },
        { u"classic"_s, u"Classique"_s, u"Logo en tête, filet, coordonnées"_s },
        { u"minimal"_s, u"Minimal"_s, u"Texte compact, sans image"_s },
        { u"corporate"_s, u"Corporate"_s, u"Deux colonnes, photo à gauche"_s },
        { u"banner"_s, u"Bannière"_s, u"Bandeau coloré pleine largeur"_s },
        { u"elegant"_s, u"Élégant"_s, u"Centré, lignes décoratives"_s },
    };
    return list;
}

QRgb sigColor(const QString& text, QRgb fallback)
{
    QString digits = text;
    digits.remove(u'#');
    static const QRegularExpression six(u"^[0-9a-fA-F]{6}$"_s);
    // Exactly six digits are required: "#fff" gives the fallback, which is returned untouched and
    // so must carry its own alpha.
    if (!six.match(digits).hasMatch())
        return fallback;
    // Six digits leave the top byte at zero, which would be fully transparent; the OR sets alpha
    // to 255, so "#4f46e5" becomes 0xFF4F46E5.
    return 0xFF000000u | digits.toUInt(nullptr, 16);
}

QJsonArray signatureObjectItems(const QJsonValue& list)
{
    QJsonArray out;
    if (!list.isArray())
        return out;
    // Dropping the other items here lets callers use toObject() on every element without testing
    // it again.
    for (const QJsonValue& item : list.toArray()) {
        if (item.isObject())
            out.append(item.toObject());
    }
    return out;
}

bool signatureSocialMatches(const QJsonObject& item, const QJsonObject& entry)
{
    using SignatureValues::textOf;
    if (textOf(item.value(u"icon"_s)) == textOf(entry.value(u"icon"_s)))
        return true;
    return textOf(item.value(u"name"_s)).toLower() == textOf(entry.value(u"name"_s)).toLower();
}

// An empty "on" means the call only edits the address. Ticking a network already present adds no
// second entry; it changes the address only when one is given.
QJsonArray signatureSetSocial(const QJsonValue& socials, const QJsonObject& entry, std::optional<bool> on, std::optional<QString> url)
{
    using SignatureValues::textOf;
    QJsonArray items = signatureObjectItems(socials);
    qsizetype found = -1;
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (signatureSocialMatches(items.at(i).toObject(), entry)) {
            found = i;
            break;
        }
    }
    // An empty optional is not equal to false, so an address edit does not land here; testing
    // "!on" would remove the network instead.
    if (on == false) {
        if (found >= 0)
            items.removeAt(found);
    } else if (found < 0 && on == true) {
        QString address = url.value_or(QString());
        // Only an absent address takes the catalogue's; one given as an empty string is stored
        // empty.
        if (!url) {
            const QString shopUrl = textOf(entry.value(u"shop_url"_s));
            address = shopUrl.isEmpty() ? textOf(entry.value(u"default_url"_s)) : shopUrl;
        }
        items.append(QJsonObject { { u"name"_s, textOf(entry.value(u"name"_s)) }, { u"icon"_s, textOf(entry.value(u"icon"_s)) }, { u"url"_s, address } });
    } else if (found >= 0 && url) {
        // QJsonArray hands out a copy, so the changed object has to be put back. Its other keys
        // survive.
        QJsonObject item = items.at(found).toObject();
        item.insert(u"url"_s, *url);
        items.replace(found, item);
    }
    // New networks go at the end, so with eight already present the one just appended is the one
    // cut.
    while (items.size() > 8)
        items.removeLast();
    return items;
}

QVariantMap signaturePreviewValues(const QJsonObject& config, const QJsonObject& assets, const QString& webBase)
{
    using SignatureValues::trimmed;
    QVariantMap out;
    const QRgb primary = sigColor(trimmed(config, u"primary_color"_s), 0xFF4F46E5u);
    const QRgb text = sigColor(trimmed(config, u"text_color"_s), 0xFF333333u);
    out.insert(u"primary"_s, SignatureValues::colourName(primary));
    out.insert(u"text"_s, SignatureValues::colourName(text));
    for (const QString& key : { u"full_name"_s, u"job_title"_s, u"company"_s, u"tagline"_s, u"phone"_s, u"mobile"_s, u"email"_s, u"address"_s })
        out.insert(key, trimmed(config, key));

    static const QRegularExpression scheme(u"^https?://"_s, QRegularExpression::CaseInsensitiveOption);
    QString website = trimmed(config, u"website"_s);
    website.remove(scheme);
    if (website.endsWith(u'/'))
        website.chop(1);
    out.insert(u"website"_s, website);

    const bool showAddress = asBool(config.value(u"show_address"_s), false);
    const bool showPhoto = asBool(config.value(u"show_profile_image"_s), false);
    out.insert(u"show_address"_s, showAddress);

    QVariantList contacts;
    // Empty values add no line, so the list order is that of the calls below.
    auto line = [&contacts](const QString& letter, const QString& value, bool accent) {
        if (!value.isEmpty())
            contacts.append(QVariantMap { { u"letter"_s, letter }, { u"value"_s, value }, { u"accent"_s, accent } });
    };
    line(u"T"_s, trimmed(config, u"phone"_s), false);
    line(u"M"_s, trimmed(config, u"mobile"_s), false);
    line(u"E"_s, trimmed(config, u"email"_s), true);
    line(u"W"_s, website, true);
    if (showAddress)
        line(u"A"_s, trimmed(config, u"address"_s), false);
    out.insert(u"contacts"_s, contacts);

    const std::optional<QString> avatar = asTextOrNull(assets.value(u"avatar"_s));
    out.insert(u"photo"_s, showPhoto && avatar ? *avatar : QString());

    const QString variant = asText(config.value(u"logo_variant"_s), u"none"_s);
    const std::optional<QString> logo = asTextOrNull(assets.value(u"logo"_s));
    const std::optional<QString> icon = asTextOrNull(assets.value(u"icon"_s));
    QString brand;
    bool brandIsIcon = false;
    if (variant == u"logo") {
        // A missing logo falls back to the icon and brandIsIcon says so; with neither, brand is
        // empty and the flag false.
        brand = logo ? *logo : icon.value_or(QString());
        brandIsIcon = !logo && icon;
    } else if (variant == u"icon") {
        brand = icon.value_or(QString());
        brandIsIcon = true;
    }
    out.insert(u"brand"_s, brand);
    out.insert(u"brandIsIcon"_s, brandIsIcon);

    const QString style = asText(config.value(u"social_style"_s), u"primary"_s);
    // Any style other than "primary" and "brand" is drawn as "dark".
    const QString round = style == u"primary" ? u"primary"_s : (style == u"brand" ? u"brand"_s : u"dark"_s);
    out.insert(u"socialStyle"_s, round);
    QVariantList socials;
    for (const QJsonValue& item : signatureObjectItems(config.value(u"socials"_s))) {
        const QJsonObject entry = item.toObject();
        const QString slug = asText(entry.value(u"icon"_s), u"website"_s);
        // Encoding keeps the slug within one path segment: "a/b" becomes "a%2Fb".
        const QString encoded = QString::fromLatin1(QUrl::toPercentEncoding(slug));
        // "primary" uses the white 16 image; "brand" gives "_brand_20.png" and "dark" gives
        // "_dark_20.png".
        const QString suffix = round == u"primary" ? u"_white_16.png"_s : QString(u"_"_s + round + u"_20.png"_s);
        socials.append(QVariantMap { { u"slug"_s, slug }, { u"name"_s, SignatureValues::textOf(entry.value(u"name"_s)) },
            { u"image"_s, QString(webBase + u"/images/icons/socials/v2/"_s + encoded + suffix) } });
    }
    out.insert(u"socials"_s, socials);
    return out;
}
