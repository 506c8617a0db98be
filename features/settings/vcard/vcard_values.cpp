/*
 * Turns the loosely typed card settings and a contact record into what the card draws: colours,
 * visible rows, quick actions and display texts. Raw JSON values pass through valueText or
 * textForm first, so the colour, choice and comparison code works on plain strings whatever type
 * was stored. Palette::of then builds the colours from those readings, while derive joins the
 * show_ switches with the contact. The functions keep no state between calls beyond constant
 * patterns and tables, so they can be called in any order.
 */
#include "vcard_values.h"

#include "data/models/address_line.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <QRegularExpression>
#include <QUrl>

#include <cmath>

using namespace Qt::StringLiterals;

namespace VCard {

namespace {

// A missing or null value becomes an empty string here, where textForm gives "null"; that is what
// lets choice and hexColor fall back. A number keeps its digits, so a colour stored as the number
// 123456 still reads as six digits.
QString valueText(const QJsonValue& value)
{
    if (value.isString())
        return value.toString();
    if (value.isUndefined() || value.isNull())
        return QString();
    return textForm(value);
}

// Rounds halves away from zero, then clamps, so that a computed value just outside 0..255 cannot
// spill into the neighbouring byte of the colour.
int channel(double v)
{
    return std::clamp(int(std::round(v)), 0, 255);
}

double linear(int c)
{
    const double x = c / 255.0;
    // The sRGB decoding curve: very dark channels use a straight segment, the others a power. A
    // channel of 10 gives 0.0392 and stays on the segment; 11 gives 0.0431 and takes the power.
    return x <= 0.03928 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
}

} // namespace

QRgb hexColor(const QJsonValue& value, QRgb fallback)
{
    QString text = valueText(value).trimmed();
    text.remove(u'#');
    static const QRegularExpression six(u"^[0-9a-fA-F]{6}$"_s);
    if (!six.match(text).hasMatch())
        return fallback;
    // The match guarantees plain hexadecimal digits, so the number fills the low 24 bits and the
    // mask makes the colour opaque.
    return 0xFF000000u | text.toUInt(nullptr, 16);
}

QString colorHex(QRgb colour)
{
    // Number formatting drops leading zeros, so the padding is needed: 0xFF000A0F gives "a0f",
    // then "000a0f", then "#000A0F".
    return u"#"_s + QString::number(colour & 0xFFFFFFu, 16).rightJustified(6, u'0').toUpper();
}

std::optional<QString> safeUrl(const QString& text)
{
    QString address = text.trimmed();
    if (address.isEmpty())
        return std::nullopt;
    static const QRegularExpression scheme(u"^https?://"_s, QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression slashes(u"^/+"_s);
    // Leading slashes go before the scheme is added, otherwise a text that starts with "//" would
    // end up with four slashes in a row.
    if (!scheme.match(address).hasMatch())
        address = u"https://"_s + address.remove(slashes);
    // Strict mode makes malformed text invalid instead of letting QUrl repair it. The parsed form
    // is used just for the checks; the caller gets the text itself back.
    const QUrl url(address, QUrl::StrictMode);
    // A host needs a dot, so a single word such as "localhost" is refused even though it parses as
    // a valid address.
    if (!url.isValid() || url.host().isEmpty() || !url.host().contains(u'.'))
        return std::nullopt;
    return address;
}

ZvGlyph socialIcon(const QJsonValue& value)
{
    // Anchored at the end, so the last class of the text names the icon: in "fa-brands
    // fa-linkedin-in" the first class is followed by more text and fails, and "linkedin-in" is
    // captured. Upper-case names do not match.
    static const QRegularExpression name(u"fa-([a-z0-9-]+)\\s*$"_s);
    const QRegularExpressionMatch match = name.match(valueText(value).trimmed());
    const QString key = match.hasMatch() ? match.captured(1) : QString();
    struct Entry {
        const char16_t* name;
        ZvGlyph::Set set;
        char32_t codepoint;
    };
    static constexpr Entry table[] = {
        { u"facebook", ZvGlyph::FaBrands, 0xF09A },
        { u"facebook-f", ZvGlyph::FaBrands, 0xF39E },
        { u"twitter", ZvGlyph::FaBrands, 0xF099 },
        { u"x-twitter", ZvGlyph::FaBrands, 0xE61B },
        { u"instagram", ZvGlyph::FaBrands, 0xF16D },
        { u"linkedin", ZvGlyph::FaBrands, 0xF08C },
        { u"linkedin-in", ZvGlyph::FaBrands, 0xF0E1 },
        { u"youtube", ZvGlyph::FaBrands, 0xF167 },
        { u"tiktok", ZvGlyph::FaBrands, 0xE07B },
        { u"whatsapp", ZvGlyph::FaBrands, 0xF232 },
        { u"telegram", ZvGlyph::FaBrands, 0xF2C6 },
        { u"pinterest", ZvGlyph::FaBrands, 0xF0D2 },
        { u"pinterest-p", ZvGlyph::FaBrands, 0xF231 },
        { u"snapchat", ZvGlyph::FaBrands, 0xF2AB },
        { u"globe", ZvGlyph::FaSolid, 0xF0AC },
        { u"link", ZvGlyph::FaSolid, 0xF0C1 },
        { u"threads", ZvGlyph::FaBrands, 0xE618 },
        { u"discord", ZvGlyph::FaBrands, 0xF392 },
        { u"twitch", ZvGlyph::FaBrands, 0xF1E8 },
        { u"github", ZvGlyph::FaBrands, 0xF09B },
        { u"behance", ZvGlyph::FaBrands, 0xF1B4 },
        { u"dribbble", ZvGlyph::FaBrands, 0xF17D },
        { u"vimeo-v", ZvGlyph::FaBrands, 0xF27D },
        { u"spotify", ZvGlyph::FaBrands, 0xF1BC },
        { u"google", ZvGlyph::FaBrands, 0xF1A0 },
        { u"yelp", ZvGlyph::FaBrands, 0xF1E9 },
    };
    for (const Entry& entry : table) {
        // Whole names are compared, not prefixes, so "facebook" and "facebook-f" keep separate
        // glyphs. An empty key matches no entry and reaches the fallback below.
        if (key == QStringView(entry.name))
            return ZvGlyph::fa(entry.set, entry.codepoint);
    }
    return ZvGlyph::fa(ZvGlyph::FaSolid, 0xF0C1);
}

QRgb socialColor(const QJsonValue& value)
{
    return hexColor(value);
}

double luminance(QRgb colour)
{
    // The weights add up to 1, so white gives 1 and pure green 0.7152. The channels must be made
    // linear first, or mid tones would count as too bright for the thresholds in Palette::of.
    return 0.2126 * linear(qRed(colour)) + 0.7152 * linear(qGreen(colour)) + 0.0722 * linear(qBlue(colour));
}

QRgb mix(QRgb colour)
{
    constexpr double keep = 0.55;
    // The tiny shortfall decides ties: a channel of 5 gives 2.75 + 114.74999999999999, which
    // rounds to 117, where an exact 114.75 would give 118. Rewriting this expression can shift
    // colours by one step.
    const double white = 255 * (1 - keep); // 114.74999999999999, not 114.75
    return qRgb(channel(qRed(colour) * keep + white), channel(qGreen(colour) * keep + white), channel(qBlue(colour) * keep + white));
}

QRgb lighten(QRgb colour)
{
    // Stronger than mix, which keeps 55 % of the channel: 100 becomes 100 + 155 × 0.55 = 185.25,
    // so 185, while mix gives 170.
    const auto up = [](int c) { return channel(c + (255 - c) * 0.55); };
    return qRgb(up(qRed(colour)), up(qGreen(colour)), up(qBlue(colour)));
}

Palette Palette::of(const QJsonObject& settings)
{
    Palette p;
    p.primary = hexColor(settings.value(u"primary"_s), 0xFF3A0F65);
    const QRgb secondary = hexColor(settings.value(u"secondary"_s), kIndigo);
    // "solid" ends the hero on the colour it starts with, which makes it flat; any other text, or
    // none, ends it on the secondary colour.
    p.heroEnd = valueText(settings.value(u"hero"_s)) == u"solid"_s ? p.primary : secondary;
    // The text colour follows the mean luminance of both hero ends: near-black above 0.55, white
    // otherwise. With the default colours, about 0.02 and 0.19, the mean is near 0.10 and the text
    // is white.
    p.onHero = (luminance(p.primary) + luminance(p.heroEnd)) / 2 > 0.55 ? 0xFF16131F : 0xFFFFFFFF;
    // A secondary colour this bright would hardly show on a light background, so the primary takes
    // its place. The primary itself is not tested.
    p.accentLight = luminance(secondary) >= 0.6 ? p.primary : secondary;
    // On dark backgrounds a secondary that is too dark is lightened instead of replaced. The
    // default indigo, at about 0.185, passes just above the limit and stays as it is.
    p.accentDark = luminance(secondary) > 0.18 ? secondary : lighten(secondary);
    p.heroSoft = mix(p.heroEnd);
    return p;
}

bool show(const QJsonObject& settings, const QString& key)
{
    const QJsonValue value = settings.value(key);
    if (value.isUndefined() || value.isNull())
        return true;
    if (value.isBool())
        return value.toBool();
    if (value.isDouble())
        return value.toDouble() == 1;
    // Texts are compared exactly, without trimming or case folding, so "True" hides. Arrays and
    // objects reach the final return and hide too.
    if (value.isString())
        return value.toString() == u"1"_s || value.toString() == u"true"_s;
    return false;
}

QString choice(const QJsonObject& settings, const QString& key, const QString& fallback)
{
    // A stored 0 or false has a non-empty text form and is returned as such; the fallback is for
    // missing, null and empty text. The result is not checked against the options in choices().
    const QString text = valueText(settings.value(key));
    return text.isEmpty() ? fallback : text;
}

QString textForm(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Bool:
        return value.toBool() ? u"true"_s : u"false"_s;
    case QJsonValue::Double: {
        const double d = value.toDouble();
        // Whole numbers below 2^53 print as integers, without an exponent; the bound also keeps
        // the cast to qint64 in range. The number 1 and the text "1" thus have the same form,
        // while true gives "true".
        if (std::floor(d) == d && std::abs(d) < 9007199254740992.0)
            return QString::number(qint64(d));
        return QString::number(d, 'g', QLocale::FloatingPointShortest);
    }
    case QJsonValue::Array:
        return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    case QJsonValue::Object:
        return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    default:
        return u"null"_s;
    }
}

bool differs(const QJsonObject& stored, const QJsonObject& current)
{
    for (auto it = stored.constBegin(); it != stored.constEnd(); ++it) {
        // A key absent from the current map reads as undefined, whose form is "null", so dropping
        // a key that held null is no change.
        if (textForm(it.value()) != textForm(current.value(it.key())))
            return true;
    }
    // Covers keys the first pass could not see. With an empty stored map, an added null key leaves
    // the result false, while "avatar" set to "circle" makes it true.
    for (auto it = current.constBegin(); it != current.constEnd(); ++it) {
        if (!stored.contains(it.key()) && textForm(it.value()) != u"null"_s)
            return true;
    }
    return false;
}

Hsv toHsv(QRgb colour)
{
    const double r = qRed(colour) / 255.0;
    const double g = qGreen(colour) / 255.0;
    const double b = qBlue(colour) / 255.0;
    const double max = std::max({ r, g, b });
    const double min = std::min({ r, g, b });
    const double delta = max - min;
    double hue = 0;
    // Greys and black keep hue 0; without this test the divisions by delta below would divide by
    // zero.
    if (max != 0 && delta != 0) {
        if (max == r) {
            // fmod keeps the sign of a negative operand, hence the added 6. For red 255, green 0,
            // blue 128 the sector is -0.502, then 5.498, a hue of about 330.
            double sector = std::fmod((g - b) / delta, 6.0);
            if (sector < 0)
                sector += 6;
            hue = 60 * sector;
        } else if (max == g) {
            hue = 60 * ((b - r) / delta + 2);
        } else {
            hue = 60 * ((r - g) / delta + 4);
        }
    }
    return Hsv { hue, max == 0 ? 0 : delta / max, max, qAlpha(colour) / 255.0 };
}

QRgb fromHsv(const Hsv& hsv)
{
    const double chroma = hsv.saturation * hsv.value;
    // The second strongest channel rises and falls within each pair of 60° sectors. Hue 210 at
    // full saturation and value gives x = 0.5, so green 0.5 and blue 1, which end as 0, 128, 255.
    // Hue 360 lands in the last branch with x = 0, the same colour as hue 0.
    const double x = chroma * (1 - std::abs(std::fmod(hsv.hue / 60, 2.0) - 1));
    const double m = hsv.value - chroma;
    double r = 0, g = 0, b = 0;
    if (hsv.hue < 60) {
        r = chroma, g = x;
    } else if (hsv.hue < 120) {
        r = x, g = chroma;
    } else if (hsv.hue < 180) {
        g = chroma, b = x;
    } else if (hsv.hue < 240) {
        g = x, b = chroma;
    } else if (hsv.hue < 300) {
        r = x, b = chroma;
    } else {
        r = chroma, b = x;
    }
    return qRgba(channel((r + m) * 255), channel((g + m) * 255), channel((b + m) * 255), channel(hsv.alpha * 255));
}

// The keys and option values are the stored texts, not labels. "solid" must stay equal to the text
// Palette::of compares with, or the flat hero would stop working.
QList<Choice> choices()
{
    return {
        { u"appearance"_s, u"Apparence"_s, { { u"auto"_s, u"Automatique"_s }, { u"light"_s, u"Clair"_s }, { u"dark"_s, u"Sombre"_s } } },
        { u"hero"_s, u"Bandeau"_s, { { u"gradient"_s, u"Dégradé"_s }, { u"aurora"_s, u"Aurore"_s }, { u"solid"_s, u"Uni"_s } } },
        { u"avatar"_s, u"Photo"_s, { { u"circle"_s, u"Ronde"_s }, { u"rounded"_s, u"Carrée arrondie"_s } } },
        { u"corners"_s, u"Angles"_s, { { u"soft"_s, u"Doux"_s }, { u"round"_s, u"Très arrondis"_s }, { u"sharp"_s, u"Nets"_s } } },
        { u"socials_style"_s, u"Réseaux"_s, { { u"icons"_s, u"Icônes"_s }, { u"list"_s, u"Liste"_s } } },
    };
}

// derive reads several of these keys by their literal names. A key renamed here alone would leave
// its switch without effect there, because show treats a missing key as shown.
QList<Toggle> toggles()
{
    return {
        { u"show_company"_s, u"Entreprise"_s, u"Nom de l'entreprise sous votre nom"_s },
        { u"show_mobile"_s, u"Mobile"_s, u"Numéro de mobile"_s },
        { u"show_phone"_s, u"Téléphone"_s, u"Numéro fixe"_s },
        { u"show_email"_s, u"E-mail"_s, u"Adresse e-mail"_s },
        { u"show_website"_s, u"Site web"_s, u"Site de l'entreprise"_s },
        { u"show_address"_s, u"Adresse"_s, u"Adresse et itinéraire"_s },
        { u"show_socials"_s, u"Réseaux sociaux"_s, u"Réseaux de l'entreprise"_s },
        { u"show_share"_s, u"Bouton Partager"_s, u"Partage du lien de la carte"_s },
    };
}

QString Contact::fullName() const
{
    return QString(firstName + u' ' + lastName).trimmed();
}

QString Contact::initials() const
{
    // Takes a whole character: one outside the basic plane is stored as a surrogate pair, and
    // cutting it in half would leave an unprintable unit.
    const auto first = [](const QString& text) {
        if (text.isEmpty())
            return QString();
        return text.left(text.at(0).isHighSurrogate() && text.size() > 1 ? 2 : 1);
    };
    // The e-mail stands in for the first name alone, so an e-mail starting with "j" and the last
    // name "Dupont" give "JD".
    const QString out = (first(firstName.isEmpty() ? email : firstName) + first(lastName)).toUpper();
    return out.trimmed().isEmpty() ? u"?"_s : out;
}

QVariantMap Contact::toVariant() const
{
    QVariantList links;
    for (const QJsonObject& social : socials)
        links.append(social.toVariantMap());
    return {
        { u"firstName"_s, firstName },
        { u"lastName"_s, lastName },
        { u"email"_s, email },
        { u"phone"_s, phone },
        { u"mobile"_s, mobile },
        { u"address"_s, address },
        { u"city"_s, city },
        { u"postcode"_s, postcode },
        { u"country"_s, country },
        { u"company"_s, company },
        { u"website"_s, website },
        { u"photoUrl"_s, photoUrl.value_or(QString()) },
        { u"fullName"_s, fullName() },
        { u"initials"_s, initials() },
        { u"socials"_s, links },
    };
}

QList<QJsonObject> shownSocials(const QList<QJsonObject>& socials)
{
    QList<QJsonObject> out;
    for (const QJsonObject& social : socials) {
        // An explicit false drops the link; a missing or null flag keeps it.
        if (social.value(u"is_enabled"_s) == QJsonValue(false))
            continue;
        if (!safeUrl(valueText(social.value(u"url"_s))))
            continue;
        out.append(social);
    }
    return out;
}

QString shortUrl(const QString& url)
{
    static const QRegularExpression trailing(u"/+$"_s);
    static const QRegularExpression scheme(u"^https?://(www\\.)?"_s, QRegularExpression::CaseInsensitiveOption);
    return QString(url).remove(trailing).remove(scheme);
}

Derived derive(const QJsonObject& settings, const Contact& contact)
{
    // The website and address texts are filled whatever the show_ switches say; the switches
    // decide on the rows and actions further down.
    Derived out;
    const std::optional<QString> website = safeUrl(contact.website);
    if (website) {
        static const QRegularExpression trailing(u"/+$"_s);
        static const QRegularExpression scheme(u"^https?://"_s, QRegularExpression::CaseInsensitiveOption);
        out.websiteShown = QString(*website).remove(trailing).remove(scheme);
    }
    // A postcode or country alone does not count as an address, although addressLine still
    // receives them.
    const bool hasAddress = !contact.address.isEmpty() || !contact.city.isEmpty();
    out.addressLine = addressLine(contact.address, contact.postcode, contact.city, contact.country);
    const QString call = contact.mobile.isEmpty() ? contact.phone : contact.mobile;

    const ZvGlyph mobileIcon = ZvGlyph::fa(ZvGlyph::FaSolid, 0xF3CD);
    const ZvGlyph phoneIcon = ZvGlyph::fa(ZvGlyph::FaSolid, 0xF095);
    const ZvGlyph mailIcon = ZvGlyph::fa(ZvGlyph::FaSolid, 0xF0E0);
    const ZvGlyph globeIcon = ZvGlyph::fa(ZvGlyph::FaSolid, 0xF0AC);
    const ZvGlyph placeIcon = ZvGlyph::fa(ZvGlyph::FaSolid, 0xF3C5);
    const bool showMobile = show(settings, u"show_mobile"_s);
    const bool showPhone = show(settings, u"show_phone"_s);
    const bool showEmail = show(settings, u"show_email"_s);
    const bool showWebsite = show(settings, u"show_website"_s);
    const bool showAddress = show(settings, u"show_address"_s);

    if (showMobile && !contact.mobile.isEmpty())
        out.rows.append({ mobileIcon, u"Mobile"_s, contact.mobile });
    // A phone equal to the mobile is not listed twice. The texts are compared as written, so
    // different spacing counts as a different number.
    if (showPhone && !contact.phone.isEmpty() && contact.phone != contact.mobile)
        out.rows.append({ phoneIcon, u"Téléphone"_s, contact.phone });
    if (showEmail && !contact.email.isEmpty())
        out.rows.append({ mailIcon, u"E-mail"_s, contact.email });
    if (showWebsite && website)
        out.rows.append({ globeIcon, u"Site web"_s, out.websiteShown });
    if (showAddress && hasAddress)
        out.rows.append({ placeIcon, u"Adresse"_s, out.addressLine });

    // This action carries the number to dial, the mobile before the phone; the other actions leave
    // their value empty.
    if ((showMobile || showPhone) && !call.isEmpty())
        out.actions.append({ phoneIcon, u"Appeler"_s, call });
    if (showEmail && !contact.email.isEmpty())
        out.actions.append({ mailIcon, u"E-mail"_s, {} });
    if (showWebsite && website)
        out.actions.append({ globeIcon, u"Site"_s, {} });
    if (showAddress && hasAddress)
        out.actions.append({ placeIcon, u"Itinéraire"_s, {} });
    return out;
}

} // namespace VCard
