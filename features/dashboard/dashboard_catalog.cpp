/*
 * Keeps the fixed table of dashboard tiles, answers questions about it by id, and turns the
 * display modes into names and back. One static table without translations feeds everything: kind
 * and smallest width are read from it directly, while the functions that return whole specs copy
 * an entry and fill in its title in the current language on each call. The QML class at the end
 * holds no state and forwards to these functions and to DashboardGridMath.
 */
#include "dashboard_catalog.h"

#include "core/i18n.h"
#include "dashboard_grid_math.h"

using namespace Qt::StringLiterals;

namespace DashboardModes {

// The switch has no default, so the compiler can warn about a new enumerator, and the return after
// it still gives a name to any value that no case returns for.
QString kindName(DashboardWidgetKind kind)
{
    switch (kind) {
    case DashboardWidgetKind::statCard:
        return u"statCard"_s;
    case DashboardWidgetKind::overview:
        return u"overview"_s;
    case DashboardWidgetKind::normal:
        break;
    }
    return u"normal"_s;
}

QString statsName(DashboardStatsMode mode)
{
    switch (mode) {
    case DashboardStatsMode::summary:
        return u"summary"_s;
    case DashboardStatsMode::hero:
        return u"hero"_s;
    case DashboardStatsMode::cards:
        break;
    }
    return u"cards"_s;
}

QString bankName(DashboardBankMode mode)
{
    return mode == DashboardBankMode::cards ? u"cards"_s : u"compact"_s;
}

// Reads a name back by comparing it with statsName() of each mode, so the spelling lives in one
// place. The comparison is case-sensitive: "hero" gives hero, "Hero" gives none. A new mode must
// join this list or its name is never recognised.
std::optional<DashboardStatsMode> statsFromName(const QString& name)
{
    for (DashboardStatsMode mode : { DashboardStatsMode::cards, DashboardStatsMode::summary, DashboardStatsMode::hero }) {
        if (statsName(mode) == name)
            return mode;
    }
    return std::nullopt;
}

std::optional<DashboardBankMode> bankFromName(const QString& name)
{
    for (DashboardBankMode mode : { DashboardBankMode::compact, DashboardBankMode::cards }) {
        if (bankName(mode) == name)
            return mode;
    }
    return std::nullopt;
}

bool eligible(DashboardWidgetKind kind, DashboardStatsMode mode)
{
    switch (kind) {
    case DashboardWidgetKind::statCard:
        return mode == DashboardStatsMode::cards;
    case DashboardWidgetKind::overview:
        return mode != DashboardStatsMode::cards;
    case DashboardWidgetKind::normal:
        break;
    }
    return true;
}

} // namespace DashboardModes

namespace DashboardCatalog {

namespace {

// Leaves `title` empty: only translated() fills it, in a copy, so the static table never holds the
// text of one language.
DashboardWidgetSpec entry(QString id, QString french, ZvGlyph icon, int span, int minSpan, DashboardWidgetKind kind = DashboardWidgetKind::normal)
{
    DashboardWidgetSpec tileInfo;
    tileInfo.id = std::move(id);
    tileInfo.sourceTitle = std::move(french);
    tileInfo.icon = icon;
    tileInfo.span = span;
    tileInfo.minSpan = minSpan;
    tileInfo.kind = kind;
    return tileInfo;
}

ZvGlyph solid(char32_t codepoint)
{
    return ZvGlyph::fa(ZvGlyph::FaSolid, codepoint);
}

ZvGlyph regular(char32_t codepoint)
{
    return ZvGlyph::fa(ZvGlyph::FaRegular, codepoint);
}

// The French titles, listed for the translation tables.
[[maybe_unused]] void titlesForTables()
{
    (void)zvTr(u"À faire aujourd’hui"_s);
    (void)zvTr(u"Chiffre d’affaires"_s);
    (void)zvTr(u"TVA"_s);
    (void)zvTr(u"Transactions"_s);
    (void)zvTr(u"Bénéfice"_s);
    (void)zvTr(u"Vue d’ensemble"_s);
    (void)zvTr(u"Liaison bancaire"_s);
    (void)zvTr(u"Balance ventes / achats"_s);
    (void)zvTr(u"Graphiques"_s);
    (void)zvTr(u"Meilleures ventes"_s);
    (void)zvTr(u"Dernières transactions"_s);
    (void)zvTr(u"Meilleurs clients"_s);
    (void)zvTr(u"Prochains rendez-vous"_s);
    (void)zvTr(u"Plans de paiement"_s);
    (void)zvTr(u"Crédits"_s);
    (void)zvTr(u"Charges mensuelles"_s);
    (void)zvTr(u"Impayés"_s);
    (void)zvTr(u"Zones géographiques"_s);
    (void)zvTr(u"Rapports additionnels"_s);
}

// The tiles with their French titles, made once: the layout asks for a tile's kind and widths on every
// binding that reads it, and only the titles change with the language.
const QList<DashboardWidgetSpec>& untranslated()
{
    using K = DashboardWidgetKind;
    // Built on first use and never changed afterwards, so the pointers untranslatedOf() hands out
    // stay valid. Ids must be unique: a lookup stops at the first match, while byId() would keep
    // the last. The two numbers are the default and the smallest width in columns: "balance"
    // starts at 12 and may shrink to 3. A new title also needs its line in titlesForTables().
    static const QList<DashboardWidgetSpec> tiles {
        entry(u"today-tasks"_s, u"À faire aujourd’hui"_s, solid(0xF0AE), 12, 6),
        entry(u"stat-ca"_s, u"Chiffre d’affaires"_s, solid(0xF555), 3, 3, K::statCard),
        entry(u"stat-vat"_s, u"TVA"_s, solid(0x0025), 3, 3, K::statCard),
        entry(u"stat-tx"_s, u"Transactions"_s, solid(0xE528), 3, 3, K::statCard),
        entry(u"stat-profit"_s, u"Bénéfice"_s, solid(0xF201), 3, 3, K::statCard),
        entry(u"stats-overview"_s, u"Vue d’ensemble"_s, solid(0xF00B), 12, 6, K::overview),
        entry(u"bank-link"_s, u"Liaison bancaire"_s, solid(0xF19C), 12, 4),
        entry(u"balance"_s, u"Balance ventes / achats"_s, solid(0xF24E), 12, 3),
        entry(u"charts"_s, u"Graphiques"_s, solid(0xE0E3), 12, 6),
        entry(u"best-seller"_s, u"Meilleures ventes"_s, solid(0xF091), 4, 3),
        entry(u"transactions"_s, u"Dernières transactions"_s, solid(0xE528), 4, 3),
        entry(u"top-customers"_s, u"Meilleurs clients"_s, solid(0xE561), 4, 3),
        entry(u"agenda-events"_s, u"Prochains rendez-vous"_s, regular(0xF073), 12, 4),
        entry(u"payment-plans"_s, u"Plans de paiement"_s, regular(0xF274), 12, 6),
        entry(u"credits"_s, u"Crédits"_s, solid(0xF4C0), 12, 6),
        entry(u"monthly-expenses"_s, u"Charges mensuelles"_s, solid(0xF555), 12, 6),
        entry(u"unpaid"_s, u"Impayés"_s, solid(0xF071), 12, 4),
        entry(u"top-postal-codes"_s, u"Zones géographiques"_s, solid(0xF3C5), 12, 3),
        entry(u"additional"_s, u"Rapports additionnels"_s, regular(0xF15C), 12, 6),
    };
    return tiles;
}

// Returns a pointer into the static table, which the caller does not own, or null for an unknown
// id. Nothing is translated or copied here, which keeps minSpan() and kindOf() cheap enough for
// bindings.
const DashboardWidgetSpec* untranslatedOf(const QString& id)
{
    for (const DashboardWidgetSpec& tileInfo : untranslated()) {
        if (tileInfo.id == id)
            return &tileInfo;
    }
    return nullptr;
}

// Takes the spec by value, so the title is written into a copy and the shared table stays as it
// is.
DashboardWidgetSpec translated(DashboardWidgetSpec tileInfo)
{
    tileInfo.title = zvTr(tileInfo.sourceTitle);
    return tileInfo;
}

} // namespace

// The titles are in the language of the moment of the call: a caller that keeps the list keeps the
// old titles after a language change and has to ask again.
QList<DashboardWidgetSpec> widgets()
{
    QList<DashboardWidgetSpec> tiles;
    tiles.reserve(untranslated().size());
    for (const DashboardWidgetSpec& tileInfo : untranslated())
        tiles.append(translated(tileInfo));
    return tiles;
}

// A hash has no useful order, so code that needs the layout's order reads widgets() instead.
QHash<QString, DashboardWidgetSpec> byId()
{
    QHash<QString, DashboardWidgetSpec> map;
    for (DashboardWidgetSpec& tileInfo : widgets())
        map.insert(tileInfo.id, std::move(tileInfo));
    return map;
}

std::optional<DashboardWidgetSpec> of(const QString& id)
{
    if (const DashboardWidgetSpec* tileInfo = untranslatedOf(id))
        return translated(*tileInfo);
    return std::nullopt;
}

int minSpan(const QString& id)
{
    const DashboardWidgetSpec* tileInfo = untranslatedOf(id);
    // The fallback of 3 equals the default of DashboardWidgetSpec::minSpan, so an unknown id
    // behaves like a spec left at its defaults.
    return tileInfo ? tileInfo->minSpan : 3;
}

DashboardWidgetKind kindOf(const QString& id)
{
    const DashboardWidgetSpec* tileInfo = untranslatedOf(id);
    return tileInfo ? tileInfo->kind : DashboardWidgetKind::normal;
}

} // namespace DashboardCatalog

// Each spec is wrapped as a gadget value, so a QML model can read `id`, `span` or `statKind` as
// properties of the entry.
QVariantList DashboardCatalogQml::widgets()
{
    QVariantList list;
    for (const DashboardWidgetSpec& tileInfo : DashboardCatalog::widgets())
        list.append(QVariant::fromValue(tileInfo));
    return list;
}

QVariant DashboardCatalogQml::tileInfo(const QString& id)
{
    const auto tileInfo = DashboardCatalog::of(id);
    return tileInfo ? QVariant::fromValue(*tileInfo) : QVariant();
}

int DashboardCatalogQml::minSpan(const QString& id)
{
    return DashboardCatalog::minSpan(id);
}

// This function and those below only pass on to DashboardGridMath, so the grid's rules are changed
// there.
QString DashboardCatalogQml::spanLabel(int span)
{
    return DashboardGridMath::spanLabel(span);
}

QList<int> DashboardCatalogQml::menuWidths(const QString& id)
{
    return DashboardGridMath::menuWidths(id);
}

int DashboardCatalogQml::step(const QString& id, int span, int delta)
{
    return DashboardGridMath::step(id, span, delta);
}

int DashboardCatalogQml::resizedSpan(const QString& id, int startSpan, qreal dx, qreal gridWidth)
{
    return DashboardGridMath::resizedSpan(id, startSpan, dx, gridWidth);
}

qreal DashboardCatalogQml::tileWidth(qreal gridWidth, int span, qreal gap)
{
    return DashboardGridMath::tileWidth(gridWidth, span, gap);
}

#include "moc_dashboard_catalog.cpp"
