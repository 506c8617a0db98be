/*
 * Works out the look of bank items from plain texts: chip colours, operation icons and the badge
 * of a bank. The functions keep no state and answer unknown input with a default or with none, so
 * a view can call them with whatever the server sent. The type and icon lookups are ordered tests
 * for parts of words, where the first hit decides. The badge builds on bsHex and falls back to
 * initials data when there is no logo.
 */
#include "bank_views.h"

#include "ui/components/format/ops_format.h"

#include <cmath>
#include <initializer_list>

using namespace Qt::StringLiterals;

namespace {
namespace BankWidgetsHelpers {

bool bankContainsAny(const QString& text, std::initializer_list<QStringView> needles)
{
    for (const QStringView needle : needles) {
        if (text.contains(needle))
            return true;
    }
    return false;
}

} // namespace BankWidgetsHelpers
} // namespace

using namespace BankWidgetsHelpers;

std::optional<QColor> bsHex(const std::optional<QString>& text)
{
    if (!text)
        return std::nullopt;
    QString hex = text->trimmed();
    // Each # is removed wherever it stands, so the length tests below count digits only.
    hex.remove(u'#');
    if (hex.size() == 3)
        hex = QString(2, hex.at(0)) + QString(2, hex.at(1)) + QString(2, hex.at(2));
    if (hex.size() != 6)
        return std::nullopt;
    bool ok = false;
    // The ff in front is the alpha byte that fromRgba expects, which makes the colour opaque: 0d9
    // becomes 00dd99, then ff00dd99. A character that is not a hex digit clears ok.
    const uint value = QString(u"ff"_s + hex).toUInt(&ok, 16);
    if (!ok)
        return std::nullopt;
    return QColor::fromRgba(value);
}

// The order of the tests matters: a type such as "facture d'achat" holds two of the words and gets
// the purchase colours, because achat is tested before facture.
BsColors bsDocColors(const QString& type)
{
    const QString t = type.toLower();
    if (bankContainsAny(t, { u"crédit", u"credit" })) // i18n-kept: an account type matched
        return { u"#FFF1F2"_s, u"#FECDD3"_s, u"#9F1239"_s };
    if (bankContainsAny(t, { u"achat", u"purchase" }))
        return { u"#FFFBEB"_s, u"#FDE68A"_s, u"#92400E"_s };
    if (bankContainsAny(t, { u"facture", u"invoice" }))
        return { u"#EEF2FF"_s, u"#C7D2FE"_s, u"#3730A3"_s };
    if (bankContainsAny(t, { u"reçu", u"ticket", u"receipt" }))
        return { u"#F0F9FF"_s, u"#BAE6FD"_s, u"#075985"_s };
    if (bankContainsAny(t, { u"devis", u"estimate" }))
        return { u"#ECFEFF"_s, u"#A5F3FC"_s, u"#155E75"_s };
    return { u"#F5F3FF"_s, u"#DDD6FE"_s, u"#5B21B6"_s };
}

// Narrow words come before wide ones: bank-card-line holds both card and bank, and must stop at
// the card test.
ZvGlyph bsRemixIcon(const QString& name)
{
    const QString n = name.toLower();
    if (n.contains(u"card"))
        return ZvGlyph::fa(ZvGlyph::FaRegular, 0xF09D); // credit-card
    if (n.contains(u"bank"))
        return ZvGlyph::fa(ZvGlyph::FaSolid, 0xF19C); // building-columns
    if (bankContainsAny(n, { u"repeat", u"refresh" }))
        return ZvGlyph::fa(ZvGlyph::FaSolid, 0xF021); // arrows-rotate
    if (bankContainsAny(n, { u"arrow-down", u"download", u"inbox" }))
        return ZvGlyph::fa(ZvGlyph::FaSolid, 0xF063);
    if (bankContainsAny(n, { u"arrow-up", u"upload", u"send" }))
        return ZvGlyph::fa(ZvGlyph::FaSolid, 0xF062);
    if (bankContainsAny(n, { u"cash", u"money", u"coin" }))
        return ZvGlyph::fa(ZvGlyph::FaSolid, 0xF0D6); // money-bill
    if (n.contains(u"percent"))
        return ZvGlyph::fa(ZvGlyph::FaSolid, 0x25);
    if (n.contains(u"calendar"))
        return ZvGlyph::fa(ZvGlyph::FaRegular, 0xF073); // calendar-days
    return ZvGlyph::fa(ZvGlyph::FaSolid, 0xF362); // right-left
}

QVariantMap BankViews::badge(const QVariant& bgColor, const QVariant& logo, const QString& name, qreal size)
{
    const QString logoText = logo.isNull() ? QString() : logo.toString();
    const std::optional<QString> url = logoText.trimmed().isEmpty() ? std::nullopt : opsAbsUrl(logoText);
    // A null or empty colour is treated as none; the badge then keeps the light fill and the
    // border.
    const std::optional<QColor> colour = bsHex(bgColor.isNull() || bgColor.toString().isEmpty() ? std::nullopt : std::optional<QString>(bgColor.toString()));
    bool dark = false;
    if (colour) {
        // Undoes the sRGB curve for each channel, as the weighted sum below gives a relative
        // luminance only on linear values. White gives 1 and stays light, black gives 0 and is
        // dark.
        const auto channel = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
        const double luminance = 0.2126 * channel(colour->redF()) + 0.7152 * channel(colour->greenF()) + 0.0722 * channel(colour->blueF());
        dark = luminance < 0.7;
    }
    const QString trimmed = name.trimmed();
    const QString initials = trimmed.isEmpty() ? u"BQ"_s : trimmed.left(2).toUpper();
    QString path = url.value_or(QString()).toLower();
    // The query is cut off before the suffix test, so logo.SVG?v=2, already lower-cased, still
    // counts as an SVG.
    path = path.left(path.indexOf(u'?') < 0 ? path.size() : path.indexOf(u'?'));
    const bool svg = url && path.endsWith(u".svg"_s);
    // An SVG or a dark badge leaves more room around the image: at size 40 it is 24.8 wide instead
    // of 32.
    return QVariantMap {
        { u"url"_s, url.value_or(QString()) },
        { u"svg"_s, svg },
        { u"fill"_s, colour ? colour->name() : u"#eef2ff"_s },
        { u"dark"_s, dark },
        { u"border"_s, !dark },
        { u"initials"_s, initials },
        { u"initialsColor"_s, dark ? u"#ffffff"_s : u"#4f46e5"_s },
        { u"initialsFill"_s, dark && colour ? colour->name() : u"#eef2ff"_s },
        { u"imageSize"_s, (svg || dark) ? 0.62 * size : 0.8 * size },
        { u"radius"_s, size >= 28 ? 8 : 6 },
    };
}

#include "moc_bank_views.cpp"
