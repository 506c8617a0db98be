#pragma once

#include "ui/components/buttons/zv_glyph.h"

#include <QColor>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QVariantList>

#include <optional>

// The rules of the shop's business card: its colour texts, link checks, network icons, palette, the settings
// readers of the preview, the change detection of the form, the HSV conversions of the colour picker and the
// contact record the card shows.
namespace VCard {

inline constexpr QRgb kIndigo = 0xFF6366F1;

/** A colour text: trimmed, every "#" removed, exactly six hexadecimal digits; anything else gives the fallback. */
[[nodiscard]] QRgb hexColor(const QJsonValue& value, QRgb fallback = kIndigo);
/** "#" and the six upper-case hexadecimal digits of the colour; alpha is dropped. */
[[nodiscard]] QString colorHex(QRgb colour);
/** The address a link can be shown and opened with (https:// put before a bare one), or absent. */
[[nodiscard]] std::optional<QString> safeUrl(const QString& text);
/** The network icon of a class text ("fa-brands fa-linkedin-in"); any unknown name gives the link icon. */
[[nodiscard]] ZvGlyph socialIcon(const QJsonValue& value);
/** A link's brand colour ("color" read as a colour text, indigo when unreadable). */
[[nodiscard]] QRgb socialColor(const QJsonValue& value);

/** The relative luminance of an opaque colour (0 black to 1 white). */
[[nodiscard]] double luminance(QRgb colour);
/** Each channel towards white: channel × 0.55 + 255 × 0.45 rounded, opaque. */
[[nodiscard]] QRgb mix(QRgb colour);
/** Each channel 55 % of the way to white, opaque. */
[[nodiscard]] QRgb lighten(QRgb colour);

/** The six colours the card is drawn with, from its settings. */
struct Palette {
    QRgb primary = 0;
    QRgb heroEnd = 0;
    QRgb onHero = 0;
    QRgb accentLight = 0;
    QRgb accentDark = 0;
    QRgb heroSoft = 0;
    [[nodiscard]] static Palette of(const QJsonObject& settings);
};

/** A display key as the card reads it: missing or null shows; true, 1, "1" and "true" show; anything else hides. */
[[nodiscard]] bool show(const QJsonObject& settings, const QString& key);
/** A choice key's text form (not trimmed), the fallback when empty. */
[[nodiscard]] QString choice(const QJsonObject& settings, const QString& key, const QString& fallback);
/** The text form the form compares values by: a text itself, null or missing "null", anything else its JSON text. */
[[nodiscard]] QString textForm(const QJsonValue& value);
/** Whether any key of either map has a different text form in the other. */
[[nodiscard]] bool differs(const QJsonObject& stored, const QJsonObject& current);

/** A colour in the hexcone model: hue 0..360, saturation, value and alpha 0..1. */
struct Hsv {
    double hue = 0;
    double saturation = 0;
    double value = 0;
    double alpha = 1;
};
[[nodiscard]] Hsv toHsv(QRgb colour);
[[nodiscard]] QRgb fromHsv(const Hsv& hsv);

/** One option or toggle of the form, labels in French (the caller translates). */
struct Choice {
    QString key;
    QString label;
    QList<std::pair<QString, QString>> options; // value, label
};
struct Toggle {
    QString key;
    QString title;
    QString description;
};
[[nodiscard]] QList<Choice> choices();
[[nodiscard]] QList<Toggle> toggles();

/** The contact details the card shows. */
struct Contact {
    QString firstName, lastName, email, phone, mobile, address, city, postcode, country, company, website;
    std::optional<QString> photoUrl;
    QList<QJsonObject> socials; // enabled links with a usable address, in the backend's order

    [[nodiscard]] QString fullName() const;
    /** First letter of the first name (of the e-mail without one) and of the last name, upper-cased; "?" when blank. */
    [[nodiscard]] QString initials() const;
    [[nodiscard]] QVariantMap toVariant() const;
};
/** The card's links that are switched on and have a usable address. */
[[nodiscard]] QList<QJsonObject> shownSocials(const QList<QJsonObject>& socials);

/** What the card derives from its settings and contact: the contact rows, the quick actions, the website and address. */
struct Derived {
    struct Row {
        ZvGlyph icon;
        QString label; // French
        QString value;
    };
    QList<Row> rows;
    QList<Row> actions; // value empty
    QString websiteShown;
    QString addressLine;
};
[[nodiscard]] Derived derive(const QJsonObject& settings, const Contact& contact);
/** A link's address as the list style shows it: no trailing slashes, no scheme, no "www.". */
[[nodiscard]] QString shortUrl(const QString& url);

} // namespace VCard
