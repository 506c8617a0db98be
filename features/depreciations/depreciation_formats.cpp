/*
 * Turns the raw values of depreciations into what the views show: amounts, dates, labels, icons
 * and colors. The dep functions do the work for C++ callers, and the DepreciationFormats methods
 * wrap them for QVariant input, passing keys through depOptionalText() so that null and empty ones
 * count as missing. Categories come from one static table, which also sets their order in lists.
 * Labels are translated at each call, and a key without a label of its own is shown as it is.
 */
#include "depreciation_formats.h"

#include "app/shell/shell_links.h"
#include "core/i18n.h"
#include "ui/components/format/ops_format.h"

#include <QUrl>
#include <QVariantMap>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

QString depNumber(double value)
{
    const QString text = opsPlainAmount(value);
    // An amount for which opsPlainAmount() returns no text shows as a dash, and depMoney() still
    // puts the currency after it.
    return text.isEmpty() ? u"-"_s : text;
}

QString depMoney(double value, const QString& currency)
{
    return depNumber(value) + u' ' + currency;
}

QString depDate(const std::optional<QDateTime>& date)
{
    if (!date || !date->isValid())
        return u"-"_s;
    const QDate day = date->date();
    // Day and month are padded to two digits with zeros: 5 March 2024 gives "05/03/2024".
    return u"%1/%2/%3"_s.arg(day.day(), 2, 10, QLatin1Char('0')).arg(day.month(), 2, 10, QLatin1Char('0')).arg(day.year());
}

namespace {

struct DepCategoryRow {
    QLatin1StringView key;
    // Kept as the untranslated UTF-8 source text; depCategoryLabel() translates it when asked, so
    // the static table does not tie the labels to one language.
    const char* label;
    ZvGlyph icon;
    QRgb base;
};

const QList<DepCategoryRow>& depCategoryRows()
{
    // Built on the first call and kept until the program ends, which is why depRowOf() can return
    // pointers into it. The order of the rows is the order of depCategoryKeys(), and thus of the
    // chips and the category list.
    static const QList<DepCategoryRow> rows {
        { "vehicle"_L1, "Véhicule", ZvGlyph::fa(ZvGlyph::FaSolid, 0xF1B9), 0xFF2563EB },
        { "equipment"_L1, "Équipement", ZvGlyph::fa(ZvGlyph::FaSolid, 0xF7D9), 0xFF7C3AED },
        { "real_estate"_L1, "Immobilier", ZvGlyph::fa(ZvGlyph::FaRegular, 0xF1AD), 0xFFD97706 },
        { "it_equipment"_L1, "Informatique", ZvGlyph::fa(ZvGlyph::FaSolid, 0xE4E5), 0xFF0891B2 },
        { "furniture"_L1, "Mobilier", ZvGlyph::fa(ZvGlyph::FaSolid, 0xF4B8), 0xFFE11D48 },
        { "other"_L1, "Autre", ZvGlyph::fa(ZvGlyph::FaSolid, 0xF49E), 0xFF4B5563 },
    };
    return rows;
}

const DepCategoryRow* depRowOf(const std::optional<QString>& key)
{
    if (!key)
        return nullptr;
    for (const DepCategoryRow& row : depCategoryRows()) {
        if (row.key == *key)
            return &row;
    }
    // A key that is not in the table gives null just like a missing one, so callers need a
    // fallback for both.
    return nullptr;
}

QColor depMix(const QColor& a, const QColor& b, double t)
{
    // Blends linearly per channel: t = 0 gives a and t = 1 gives b. The alpha of the inputs is not
    // carried over, and the result is opaque.
    return QColor::fromRgbF(
        float(a.redF() + (b.redF() - a.redF()) * t), float(a.greenF() + (b.greenF() - a.greenF()) * t), float(a.blueF() + (b.blueF() - a.blueF()) * t));
}

} // namespace

QStringList depCategoryKeys()
{
    QStringList keys;
    for (const DepCategoryRow& row : depCategoryRows())
        keys.append(QString(row.key));
    return keys;
}

QString depCategoryLabel(const std::optional<QString>& key)
{
    // A missing category reads the same as "other"; an unknown key, by contrast, falls through to
    // the end and is returned unchanged.
    if (!key || *key == "other"_L1)
        return zvTr(u"Autre"_s);
    if (const DepCategoryRow* row = depRowOf(key))
        return zvTr(QString::fromUtf8(row->label));
    return *key;
}

ZvGlyph depCategoryIcon(const std::optional<QString>& key)
{
    if (const DepCategoryRow* row = depRowOf(key))
        return row->icon;
    // The same glyph as the table's "other" row; the two must be changed together to stay alike.
    return ZvGlyph::fa(ZvGlyph::FaSolid, 0xF49E);
}

std::pair<QColor, QColor> depCategoryColors(bool dark, const std::optional<QString>& key)
{
    const DepCategoryRow* row = depRowOf(key);
    // The fallback equals the base color of the "other" row, so unknown categories look like that
    // one.
    const QColor base = QColor::fromRgb(row ? row->base : 0xFF4B5563);
    // In the light theme the background is the base moved 92% of the way to white: a red channel
    // of 37 becomes 37 + 218 × 0.92, about 238.
    if (!dark)
        return { base, depMix(base, Qt::white, 0.92) };
    // In the dark theme the background is the base at 18% opacity, letting the surface behind show
    // through, and the foreground is lightened by 35% to stand out: a red channel of 37 becomes
    // about 113.
    QColor background = base;
    background.setAlphaF(0.18f);
    return { depMix(base, Qt::white, 0.35), background };
}

QString depMethodLabel(const std::optional<QString>& method)
{
    if (!method)
        return u"-"_s;
    if (*method == "linear"_L1)
        return zvTr(u"Linéaire"_s);
    if (*method == "declining_balance"_L1)
        return zvTr(u"Dégressif"_s);
    // An unknown method is shown by its raw key rather than hidden behind the dash of a missing
    // one.
    return *method;
}

QStringList depStatusKeys()
{
    // Sets the order in which statuses() lists them; a key added here also needs its text in
    // depStatusLabel(), or the raw key is shown.
    return { u"active"_s, u"completed"_s, u"draft"_s, u"cancelled"_s };
}

QString depStatusLabel(const std::optional<QString>& status)
{
    if (!status)
        return u"-"_s;
    if (*status == "active"_L1)
        return zvTr(u"Actif"_s);
    if (*status == "completed"_L1)
        return zvTr(u"Terminé"_s);
    if (*status == "draft"_L1)
        return zvTr(u"Brouillon"_s);
    if (*status == "cancelled"_L1)
        return zvTr(u"Annulé"_s);
    return *status;
}

QString depReasonLabel(const QString& reason)
{
    if (reason == "category"_L1)
        return zvTr(u"Catégorie d'achat"_s);
    if (reason == "keywords"_L1)
        return zvTr(u"Libellé"_s);
    if (reason == "sector"_L1)
        return zvTr(u"Secteur"_s);
    return reason;
}

QColor depAccent(bool dark)
{
    return QColor::fromRgb(dark ? 0xFFFBBF24 : 0xFFD97706);
}

ZvGradient depHeaderGradient(bool dark)
{
    if (!dark)
        return ZvGradients::linear({ QColor(0xFFFFFBEB), QColor(0xFFFFF7ED) });
    QColor from(0xFFF59E0B);
    from.setAlphaF(0.14f);
    QColor to(0xFFF97316);
    to.setAlphaF(0.10f);
    return ZvGradients::linear({ from, to });
}

QString kDepApiMissingHint()
{
    // Only the host name of the web address is shown, without scheme or path.
    return zvTr(u"Non pris en charge par l'API mobile pour l'instant : disponible sur "_s) + QUrl(ShellLinks::webBaseUrl()).host() + u"."_s;
}

QColor depConfidenceColor(int confidence)
{
    const int c = std::clamp(confidence, 0, 100);
    // The bounds are inclusive: 80 gets the first color, 79 and 65 the second, 64 the last.
    if (c >= 80)
        return QColor(0xFF10B981);
    if (c >= 65)
        return QColor(0xFFF59E0B);
    return QColor(0xFF9CA3AF);
}

std::optional<QString> depOptionalText(const QVariant& value)
{
    // Covers undefined and null coming from QML as well as values that have no text form.
    if (!value.isValid() || value.isNull() || !value.canConvert<QString>())
        return std::nullopt;
    const QString text = value.toString();
    // Empty text counts as missing, so categoryLabel() of an empty key gives the "other" label,
    // where depCategoryLabel() would return the empty key itself.
    return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
}

QString DepreciationFormats::money(double value, const QString& currency)
{
    return depMoney(value, currency.isEmpty() ? u"€"_s : currency);
}

QString DepreciationFormats::date(const QVariant& date)
{
    if (!date.isValid() || date.isNull())
        return u"-"_s;
    // A bare date is taken at the start of its day, which keeps the calendar day when depDate()
    // reads it back.
    if (date.typeId() == QMetaType::QDate)
        return depDate(date.toDate().startOfDay());
    // A value that does not convert gives an invalid date and time, which depDate() shows as a
    // dash.
    return depDate(date.toDateTime());
}

QVariantList DepreciationFormats::categories()
{
    QVariantList out;
    for (const QString& key : depCategoryKeys())
        out.append(QVariantMap { { u"key"_s, key }, { u"label"_s, depCategoryLabel(key) }, { u"icon"_s, QVariant::fromValue(depCategoryIcon(key)) } });
    return out;
}

QVariantList DepreciationFormats::statuses()
{
    QVariantList out;
    for (const QString& key : depStatusKeys())
        out.append(QVariantMap { { u"key"_s, key }, { u"label"_s, depStatusLabel(key) } });
    return out;
}

QString DepreciationFormats::categoryLabel(const QVariant& key)
{
    return depCategoryLabel(depOptionalText(key));
}

ZvGlyph DepreciationFormats::categoryIcon(const QVariant& key)
{
    return depCategoryIcon(depOptionalText(key));
}

QVariantMap DepreciationFormats::categoryColors(bool dark, const QVariant& key)
{
    // Splits the pair into a map with named entries, since QML can read those by name.
    const auto [foreground, background] = depCategoryColors(dark, depOptionalText(key));
    return { { u"foreground"_s, foreground }, { u"background"_s, background } };
}

QString DepreciationFormats::methodLabel(const QVariant& method)
{
    return depMethodLabel(depOptionalText(method));
}

QString DepreciationFormats::statusLabel(const QVariant& status)
{
    return depStatusLabel(depOptionalText(status));
}

QString DepreciationFormats::statusVariant(const QVariant& status)
{
    const QString s = depOptionalText(status).value_or(QString());
    if (s == "active"_L1)
        return u"success"_s;
    if (s == "completed"_L1)
        return u"info"_s;
    if (s == "cancelled"_L1)
        return u"danger"_s;
    // Drafts, missing statuses and unknown ones share the neutral look.
    return u"neutral"_s;
}

double DepreciationFormats::progressValue(double percent)
{
    // Tested first because std::clamp() would let NaN through: its comparisons with the bounds are
    // all false.
    if (std::isnan(percent))
        return 0.0;
    // Converts a percent to a fraction from 0 to 1: 37.5 gives 0.375, and 140 is held at 1.
    return std::clamp(percent, 0.0, 100.0) / 100.0;
}

#include "moc_depreciation_formats.cpp"
