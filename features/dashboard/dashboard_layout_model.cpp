/*
 * Turns the dashboard's arrangement into JSON and back, and derives changed copies of it without
 * touching the original. Stored data comes in through normalize, which gathers candidate entries,
 * filters them against the catalogue and then appends the tiles still absent, so that its result
 * covers the whole catalogue whatever the input was. builtin gives the same shape straight from
 * the catalogue. toJson writes the keys that normalize reads, so the two have to change together.
 */
#include "dashboard_layout_model.h"

#include <QJsonArray>
#include <QJsonValue>
#include <QSet>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

QJsonObject DashboardLayoutEntry::toJson() const
{
    return { { u"id"_s, id }, { u"span"_s, span }, { u"hidden"_s, hidden } };
}

DashboardLayoutEntry DashboardLayoutEntry::copyWith(std::optional<int> newSpan, std::optional<bool> newHidden) const
{
    // An argument left out keeps the present value: copyWith(6) on a hidden tile of span 4 gives
    // span 6, still hidden. The span is taken as given; the limits of the tile are applied in
    // normalize.
    return { id, newSpan.value_or(span), newHidden.value_or(hidden) };
}

QJsonObject DashboardLayout::toJson() const
{
    QJsonArray list;
    for (const DashboardLayoutEntry& entry : widgets)
        list.append(entry.toJson());
    // The version is written but normalize does not read it: older data is recognised there by its
    // entries.
    return {
        { u"version"_s, 1 },
        { u"widgets"_s, list },
        { u"modes"_s, QJsonObject { { u"stats"_s, DashboardModes::statsName(statsMode) }, { u"bank"_s, DashboardModes::bankName(bankMode) } } },
    };
}

DashboardLayout DashboardLayout::copyWith(
    std::optional<QList<DashboardLayoutEntry>> newWidgets, std::optional<DashboardStatsMode> newStats, std::optional<DashboardBankMode> newBank) const
{
    return { newWidgets ? std::move(*newWidgets) : widgets, newStats.value_or(statsMode), newBank.value_or(bankMode) };
}

DashboardLayout DashboardLayout::replace(const QString& id, const std::function<DashboardLayoutEntry(const DashboardLayoutEntry&)>& mapper) const
{
    DashboardLayout copy = *this;
    for (DashboardLayoutEntry& entry : copy.widgets) {
        // The mapper's answer is stored unchecked, id included, so a mapper that changes the id
        // can leave a tile missing or doubled. With an unknown id the mapper is not called and the
        // copy equals the original.
        if (entry.id == id)
            entry = mapper(entry);
    }
    return copy;
}

std::optional<DashboardLayoutEntry> DashboardLayout::entry(const QString& id) const
{
    const int index = indexOf(id);
    // The test for -1 keeps at() within the list. The entry handed out is a copy, so changing it
    // leaves the layout as it was.
    return index < 0 ? std::nullopt : std::optional(widgets.at(index));
}

int DashboardLayout::indexOf(const QString& id) const
{
    for (qsizetype i = 0; i < widgets.size(); ++i) {
        if (widgets.at(i).id == id)
            return int(i);
    }
    return -1;
}

DashboardLayout DashboardLayout::builtin()
{
    DashboardLayout layout;
    // The modes are not set here: they come from the struct's default initialisers, so a change of
    // those defaults also changes the built-in layout.
    for (const DashboardWidgetSpec& tileInfo : DashboardCatalog::widgets())
        layout.widgets.append({ tileInfo.id, tileInfo.span, false });
    return layout;
}

namespace {

// The span of a stored entry: a number's integer part, else its text read as a decimal integer, else the default.
int spanOf(const QJsonValue& value, int fallback)
{
    // Undefined means that the key is absent. A JSON null goes on as the text "null", which does
    // not parse and ends at the default too.
    if (value.isUndefined())
        return fallback;
    // The fraction is cut towards zero: 6.9 gives 6 and -2.5 gives -2. The tile's own limits are
    // applied by the caller.
    if (value.isDouble()) {
        // Far beyond any span: cut before the conversion so that it stays defined.
        return int(std::trunc(std::clamp(value.toDouble(), -1.0e6, 1.0e6)));
    }
    QString text;
    if (value.isString())
        text = value.toString();
    else if (value.isBool())
        text = value.toBool() ? u"true"_s : u"false"_s;
    else
        text = u"null"_s;
    bool ok = false;
    // "8" gives 8, while "8.5", "true" and "null" do not parse and leave the default.
    const int number = text.toInt(&ok, 10);
    return ok ? number : fallback;
}

// Hidden only for true or the number 1; a text, another number, null or a missing key leaves the
// tile visible.
bool hiddenOf(const QJsonValue& value)
{
    return (value.isBool() && value.toBool()) || (value.isDouble() && value.toDouble() == 1.0);
}

} // namespace

DashboardLayout DashboardLayout::normalize(const QJsonObject& map)
{
    const QHash<QString, DashboardWidgetSpec> catalogue = DashboardCatalog::byId();

    QList<QJsonObject> candidates;
    const QJsonValue widgets = map.value(u"widgets"_s);
    if (widgets.isArray()) {
        for (const QJsonValue& element : widgets.toArray()) {
            if (!element.isObject())
                continue;
            const QJsonObject object = element.toObject();
            const QJsonValue id = object.value(u"id"_s);
            if (id.isString() && id.toString() == u"stats"_s) {
                // The combined key-figures block of an earlier version: the tiles that replaced it.
                const bool hidden = object.value(u"hidden"_s).isBool() && object.value(u"hidden"_s).toBool();
                // The replacements enter at the block's own position and so keep its place on the
                // page. A name that the catalogue lacks gets the span of a default-built spec here
                // and is dropped in the second pass.
                for (const QString& expanded :
                    { u"stat-ca"_s, u"stat-vat"_s, u"stat-tx"_s, u"stat-profit"_s, u"stats-overview"_s, u"bank-link"_s, u"balance"_s })
                    candidates.append({ { u"id"_s, expanded }, { u"span"_s, catalogue.value(expanded).span }, { u"hidden"_s, hidden } });
                continue;
            }
            candidates.append(object);
        }
    }

    DashboardLayout layout;
    QSet<QString> taken;
    for (const QJsonObject& candidate : std::as_const(candidates)) {
        const QJsonValue idValue = candidate.value(u"id"_s);
        if (!idValue.isString())
            continue;
        const QString id = idValue.toString();
        const auto tileInfo = catalogue.constFind(id);
        // The first occurrence of an id settles its place, span and visibility; later ones and
        // unknown ids are skipped.
        if (tileInfo == catalogue.constEnd() || taken.contains(id))
            continue;
        taken.insert(id);
        // With a minimum of 3, a stored 40 becomes 12 and a stored 1 becomes 3. std::clamp
        // requires that minSpan is not above 12.
        const int span = std::clamp(spanOf(candidate.value(u"span"_s), tileInfo->span), tileInfo->minSpan, 12);
        layout.widgets.append({ id, span, hiddenOf(candidate.value(u"hidden"_s)) });
    }
    // Tiles the stored list does not name follow at the end, visible and in catalogue order, so a
    // tile added to the catalogue also reaches users with a saved layout. For an empty map this
    // loop alone produces the list.
    for (const DashboardWidgetSpec& tileInfo : DashboardCatalog::widgets()) {
        if (!taken.contains(tileInfo.id))
            layout.widgets.append({ tileInfo.id, tileInfo.span, false });
    }

    const QJsonValue modesValue = map.value(u"modes"_s);
    const QJsonObject modes = modesValue.isObject() ? modesValue.toObject() : QJsonObject();
    const QJsonValue stats = modes.value(u"stats"_s);
    const QJsonValue bank = modes.value(u"bank"_s);
    // A value that is no text and a text that names no mode both end at the default. The two modes
    // are judged apart, so a bad name for one leaves the other as stored.
    layout.statsMode = stats.isString() ? DashboardModes::statsFromName(stats.toString()).value_or(DashboardStatsMode::cards) : DashboardStatsMode::cards;
    layout.bankMode = bank.isString() ? DashboardModes::bankFromName(bank.toString()).value_or(DashboardBankMode::compact) : DashboardBankMode::compact;
    return layout;
}

#include "moc_dashboard_layout_model.cpp"
