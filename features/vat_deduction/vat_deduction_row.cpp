/*
 * Turns purchase categories into the two-level tree of deduction rates, and formats a row's rate
 * and icon. buildVatDeductionTree() picks the top categories and has fromCategory() make a row of
 * each one and of its children, reading the raw JSON first and the parsed fields as a fallback.
 * Rates stay optional throughout, so "not given" remains distinct from zero until vatRateText()
 * writes it out. The icon is resolved separately, from the class text kept in the row.
 */
#include "vat_deduction_row.h"

#include "data/models/json_helpers.h"
#include "ui/components/buttons/fa_icons.h"
#include "ui/components/format/ops_format.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Keys are icon names without the "fa-" prefix. The entry decides the style, not the class text:
// "fa-solid fa-building" gives the regular building, because that is the set stored here. The hash
// is filled once, on the first call, and then shared by reference.
const QHash<QString, ZvGlyph>& categoryIcons()
{
    static const QHash<QString, ZvGlyph> table = [] {
        struct Entry {
            QString name;
            ZvGlyph::Set set;
            char32_t codepoint;
        };
        const QList<Entry> entries {
            { u"bicycle"_s, ZvGlyph::FaSolid, 0xF206 },
            { u"bolt"_s, ZvGlyph::FaSolid, 0xF0E7 },
            { u"book-open"_s, ZvGlyph::FaSolid, 0xF518 },
            { u"box-open"_s, ZvGlyph::FaSolid, 0xF49E },
            { u"boxes-stacked"_s, ZvGlyph::FaSolid, 0xF468 },
            { u"briefcase"_s, ZvGlyph::FaSolid, 0xF0B1 },
            { u"broom"_s, ZvGlyph::FaSolid, 0xF51A },
            { u"brush"_s, ZvGlyph::FaSolid, 0xF55D },
            { u"building"_s, ZvGlyph::FaRegular, 0xF1AD },
            { u"building-columns"_s, ZvGlyph::FaSolid, 0xF19C },
            { u"bullhorn"_s, ZvGlyph::FaSolid, 0xF0A1 },
            { u"bus"_s, ZvGlyph::FaSolid, 0xF207 },
            { u"calculator"_s, ZvGlyph::FaSolid, 0xF1EC },
            { u"car"_s, ZvGlyph::FaSolid, 0xF1B9 },
            { u"car-side"_s, ZvGlyph::FaSolid, 0xF5E4 },
            { u"chart-line"_s, ZvGlyph::FaSolid, 0xF201 },
            { u"city"_s, ZvGlyph::FaSolid, 0xF64F },
            { u"clipboard-list"_s, ZvGlyph::FaSolid, 0xF46D },
            { u"cloud"_s, ZvGlyph::FaSolid, 0xF0C2 },
            { u"code"_s, ZvGlyph::FaSolid, 0xF121 },
            { u"computer"_s, ZvGlyph::FaSolid, 0xE4E5 },
            { u"couch"_s, ZvGlyph::FaSolid, 0xF4B8 },
            { u"cubes"_s, ZvGlyph::FaSolid, 0xF1B3 },
            { u"droplet"_s, ZvGlyph::FaSolid, 0xF043 },
            { u"envelope"_s, ZvGlyph::FaRegular, 0xF0E0 },
            { u"file-circle-exclamation"_s, ZvGlyph::FaSolid, 0xE4EB },
            { u"file-import"_s, ZvGlyph::FaSolid, 0xF56F },
            { u"file-invoice"_s, ZvGlyph::FaSolid, 0xF570 },
            { u"file-invoice-dollar"_s, ZvGlyph::FaSolid, 0xF571 },
            { u"fire-extinguisher"_s, ZvGlyph::FaSolid, 0xF134 },
            { u"folder"_s, ZvGlyph::FaRegular, 0xF07B },
            { u"gas-pump"_s, ZvGlyph::FaSolid, 0xF52F },
            { u"gears"_s, ZvGlyph::FaSolid, 0xF085 },
            { u"gift"_s, ZvGlyph::FaSolid, 0xF06B },
            { u"globe"_s, ZvGlyph::FaSolid, 0xF0AC },
            { u"graduation-cap"_s, ZvGlyph::FaSolid, 0xF19D },
            { u"hand-holding-dollar"_s, ZvGlyph::FaSolid, 0xF4C0 },
            { u"handshake"_s, ZvGlyph::FaRegular, 0xF2B5 },
            { u"helmet-safety"_s, ZvGlyph::FaSolid, 0xF807 },
            { u"hotel"_s, ZvGlyph::FaSolid, 0xF594 },
            { u"house"_s, ZvGlyph::FaSolid, 0xF015 },
            { u"id-card"_s, ZvGlyph::FaRegular, 0xF2C2 },
            { u"industry"_s, ZvGlyph::FaSolid, 0xF275 },
            { u"key"_s, ZvGlyph::FaSolid, 0xF084 },
            { u"keyboard"_s, ZvGlyph::FaRegular, 0xF11C },
            { u"landmark"_s, ZvGlyph::FaSolid, 0xF66F },
            { u"laptop-code"_s, ZvGlyph::FaSolid, 0xF5FC },
            { u"lock"_s, ZvGlyph::FaSolid, 0xF023 },
            { u"martini-glass-citrus"_s, ZvGlyph::FaSolid, 0xF561 },
            { u"microchip"_s, ZvGlyph::FaSolid, 0xF2DB },
            { u"money-check-dollar"_s, ZvGlyph::FaSolid, 0xF53D },
            { u"motorcycle"_s, ZvGlyph::FaSolid, 0xF21C },
            { u"mountain"_s, ZvGlyph::FaSolid, 0xF6FC },
            { u"mug-hot"_s, ZvGlyph::FaSolid, 0xF7B6 },
            { u"paint-roller"_s, ZvGlyph::FaSolid, 0xF5AA },
            { u"pen-ruler"_s, ZvGlyph::FaSolid, 0xF5AE },
            { u"people-group"_s, ZvGlyph::FaSolid, 0xE533 },
            { u"person-biking"_s, ZvGlyph::FaSolid, 0xF84A },
            { u"piggy-bank"_s, ZvGlyph::FaSolid, 0xF4D3 },
            { u"plane"_s, ZvGlyph::FaSolid, 0xF072 },
            { u"print"_s, ZvGlyph::FaSolid, 0xF02F },
            { u"receipt"_s, ZvGlyph::FaSolid, 0xF543 },
            { u"recycle"_s, ZvGlyph::FaSolid, 0xF1B8 },
            { u"scale-balanced"_s, ZvGlyph::FaSolid, 0xF24E },
            { u"screwdriver-wrench"_s, ZvGlyph::FaSolid, 0xF7D9 },
            { u"shield"_s, ZvGlyph::FaSolid, 0xF132 },
            { u"shield-halved"_s, ZvGlyph::FaSolid, 0xF3ED },
            { u"ship"_s, ZvGlyph::FaSolid, 0xF21A },
            { u"square-parking"_s, ZvGlyph::FaSolid, 0xF540 },
            { u"stamp"_s, ZvGlyph::FaSolid, 0xF5BF },
            { u"suitcase-rolling"_s, ZvGlyph::FaSolid, 0xF5C1 },
            { u"taxi"_s, ZvGlyph::FaSolid, 0xF1BA },
            { u"tower-broadcast"_s, ZvGlyph::FaSolid, 0xF519 },
            { u"triangle-exclamation"_s, ZvGlyph::FaSolid, 0xF071 },
            { u"trowel-bricks"_s, ZvGlyph::FaSolid, 0xE58A },
            { u"truck-pickup"_s, ZvGlyph::FaSolid, 0xF63C },
            { u"user-tie"_s, ZvGlyph::FaSolid, 0xF508 },
            { u"users-gear"_s, ZvGlyph::FaSolid, 0xF509 },
            { u"utensils"_s, ZvGlyph::FaSolid, 0xF0F5 },
            { u"wrench"_s, ZvGlyph::FaSolid, 0xF0AD },
        };
        QHash<QString, ZvGlyph> out;
        for (const Entry& entry : entries)
            out.insert(entry.name, ZvGlyph::fa(entry.set, entry.codepoint));
        return out;
    }();
    return table;
}

// Treats an empty text like a missing one, so that value_or() at the call can put another name in
// its place.
std::optional<QString> nonEmptyText(const QJsonValue& value)
{
    std::optional<QString> text = asTextOrNull(value);
    if (text && text->isEmpty())
        return std::nullopt;
    return text;
}

} // namespace

// Tells four cases apart. A missing key gives no rate, even when a fallback is passed; an explicit
// null gives the fallback; a string is parsed; any other value goes through Decimal::fromJson().
// Text or values that can't be read become a default Decimal, not an absent rate.
std::optional<Decimal> VatDeductionRow::rate(const QJsonObject& json, const QString& key, std::optional<Decimal> fallback)
{
    // Has to come before the null test: value() returns Undefined for a missing key, and isNull()
    // is false for that, so the key would otherwise fall through to the number conversion.
    if (!json.contains(key))
        return std::nullopt;
    const QJsonValue value = json.value(key);
    if (value.isNull())
        return fallback;
    // Accepts a decimal comma and surrounding blanks: " 62,5 " is parsed as 62.5.
    if (value.isString())
        return Decimal::parse(value.toString().trimmed().replace(u',', u'.')).value_or(Decimal());
    return Decimal::fromJson(value).value_or(Decimal());
}

VatDeductionRow VatDeductionRow::fromCategory(const PurchaseCategory& category, const QList<VatDeductionRow>& children)
{
    const QJsonObject& raw = category.raw;
    VatDeductionRow row;
    row.displayName = nonEmptyText(raw.value(u"translated_name"_s)).value_or(category.name);
    const QJsonValue name = raw.value(u"name"_s);
    // Sorting uses the raw name, not the translated one, so the order of sub-rows doesn't follow
    // the translation shown. Lower case makes the comparison ignore capitals.
    row.sortName = (name.isString() ? name.toString() : category.name).toLower();
    row.iconClass = asTextOrNull(raw.value(u"icon_class_safe"_s));
    // Only an absent text falls back to the parsed class. An empty one is kept, and
    // vatCategoryIcon() later answers it with its fallback glyph.
    if (!row.iconClass)
        row.iconClass = category.iconClass;
    // A null default rate means 100 here, while a missing key leaves the rate unset and is shown
    // as "n/d". The custom rate has no such fallback: null and missing both mean there is none.
    row.defaultRate = rate(raw, u"vat_deduction"_s, Decimal(100));
    row.customRate = rate(raw, u"custom_rate"_s);
    const QJsonValue custom = raw.value(u"is_custom"_s);
    // Only an explicit false discards the custom rate: custom_rate 50 with is_custom false leaves
    // the default in force. When the flag is missing or isn't a boolean, the 50 stays.
    if (custom.isBool() && !custom.toBool())
        row.customRate.reset();
    row.locked = asBool(raw.value(u"fiduciary_locked"_s));
    row.children = children;
    return row;
}

// Returns top categories in the order received, each with its children sorted by name. Children
// are made into rows without children of their own, so deeper levels don't appear. An empty list
// gives an empty tree.
QList<VatDeductionRow> buildVatDeductionTree(const QList<PurchaseCategory>& categories)
{
    // The ids are gathered in a pass of their own because a child may be listed before its parent.
    // With category 1 holding child 2, and the list giving 2, 1, 3, the result is 1 and 3, with 2
    // found only under 1.
    QSet<qint64> childIds;
    for (const PurchaseCategory& category : categories) {
        for (const PurchaseCategory& child : category.children)
            childIds.insert(child.id);
    }
    QList<VatDeductionRow> out;
    for (const PurchaseCategory& category : categories) {
        // Either sign is enough to keep a category off the top level: its own parent id, or its id
        // among another's children. Sub-rows come from the children lists alone, so a parent id by
        // itself doesn't attach a category anywhere.
        if (category.parentId || childIds.contains(category.id))
            continue;
        QList<VatDeductionRow> children;
        for (const PurchaseCategory& child : category.children)
            children.append(VatDeductionRow::fromCategory(child));
        // A stable sort keeps children whose names are equal in the order received, so their rows
        // don't swap places between loads of the same data.
        std::stable_sort(children.begin(), children.end(), [](const VatDeductionRow& a, const VatDeductionRow& b) { return a.sortName < b.sortName; });
        out.append(VatDeductionRow::fromCategory(category, children));
    }
    return out;
}

QString vatRateText(const std::optional<Decimal>& rate)
{
    // An unset rate is not zero: a rate of 0 is printed as a number.
    if (!rate)
        return u"n/d"_s;
    // Whole values without decimals; else in the locale's form, with a decimal comma.
    return opsNumber(rate->toDouble());
}

// Tries the table first, then the general resolver, then the caller's fallback. Blank or missing
// text goes straight to the fallback.
ZvGlyph vatCategoryIcon(const std::optional<QString>& iconClass, ZvGlyph fallback)
{
    const QString text = iconClass.value_or(QString()).trimmed();
    if (text.isEmpty())
        return fallback;
    static const QRegularExpression blanks(u"\\s+"_s);
    const QStringList tokens = text.split(blanks, Qt::SkipEmptyParts);
    const QHash<QString, ZvGlyph>& table = categoryIcons();
    // Read from the end because class lists usually put the style before the name: "fa-solid
    // fa-car" tries "car" first and stops. With "fa-car fa-fw", "fw" isn't in the table and the
    // loop goes on to "car". Names without the prefix match as well; matching is case-sensitive.
    for (auto it = tokens.crbegin(); it != tokens.crend(); ++it) {
        const QString name = it->startsWith("fa-"_L1) ? it->mid(3) : *it;
        const auto found = table.constFind(name);
        if (found != table.cend())
            return *found;
    }
    const ZvGlyph resolved = FaIcons::resolveText(text);
    // The resolver marks a miss by returning its own fallback glyph, which is swapped for the
    // caller's, so sub-rows keep the icon chosen for them. Text that really resolves to that same
    // glyph is swapped too.
    return resolved == FaIcons::fallback() ? fallback : resolved;
}
