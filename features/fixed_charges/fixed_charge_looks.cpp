/*
 * Answers the questions the fixed charges screens ask about categories, statuses, frequencies and
 * supplier names, from tables built afresh at each call. Category lookups go through one exact-key
 * search, and the label, icon and tone functions each add their own fallback for a key it does not
 * find. The QML class holds no state: its methods turn a QVariant into optional text first, then
 * hand over to the plain functions C++ callers use. The supplier read and the web address helpers
 * serve the same screens.
 */
#include "fixed_charge_looks.h"

#include "app/shell/shell_links.h"
#include "core/i18n.h"
#include "data/repositories/every_page.h"
#include "data/repositories/repositories.h"
#include "ui/components/schedule/zv_schedule.h"

#include <QUrl>

using namespace Qt::StringLiterals;

QVariantMap FixedChargeTone::toVariant() const
{
    // QColor::fromRgb ignores the alpha byte, so the three colours come out opaque whatever the
    // first two hex digits of the constants say.
    return { { u"background"_s, QColor::fromRgb(background) }, { u"text"_s, QColor::fromRgb(foreground) }, { u"accent"_s, QColor::fromRgb(accent) } };
}

QList<FixedChargeCategory> kFcCategories()
{
    using G = ZvGlyph;
    // The order counts beyond display: the page state turns a tab index into a row of this list
    // and back, tab 1 being the first row. Moving a row moves its tab; changing a key changes the
    // value used to filter and to match stored charges.
    return {
        { u"rent"_s, zvTr(u"Loyer"_s), G::fa(G::FaSolid, 0xF015), { 0xFFDBEAFE, 0xFF1D4ED8, 0xFF3B82F6 } },
        { u"insurance"_s, zvTr(u"Assurance"_s), G::fa(G::FaSolid, 0xF3ED), { 0xFFD1FAE5, 0xFF047857, 0xFF10B981 } },
        { u"telecom"_s, zvTr(u"Télécom / Internet"_s), G::fa(G::FaSolid, 0xF1EB), { 0xFFEDE9FE, 0xFF6D28D9, 0xFF8B5CF6 } },
        { u"energy"_s, zvTr(u"Énergie (élec, gaz, eau)"_s), G::fa(G::FaSolid, 0xF0E7), { 0xFFFEF3C7, 0xFFB45309, 0xFFF59E0B } },
        { u"software"_s, zvTr(u"Logiciel / SaaS"_s), G::fa(G::FaSolid, 0xF121), { 0xFFE0E7FF, 0xFF4338CA, 0xFF6366F1 } },
        { u"accounting"_s, zvTr(u"Comptabilité"_s), G::fa(G::FaSolid, 0xF1EC), { 0xFFCFFAFE, 0xFF0E7490, 0xFF06B6D4 } },
        { u"leasing"_s, zvTr(u"Leasing"_s), G::fa(G::FaSolid, 0xF084), { 0xFFF3E8FF, 0xFF7E22CE, 0xFFA855F7 } },
        { u"maintenance"_s, zvTr(u"Entretien / Maintenance"_s), G::fa(G::FaSolid, 0xF7D9), { 0xFFFFEDD5, 0xFFC2410C, 0xFFF97316 } },
        { u"cleaning"_s, zvTr(u"Nettoyage"_s), G::fa(G::FaSolid, 0xF51A), { 0xFFCCFBF1, 0xFF0F766E, 0xFF14B8A6 } },
        { u"security"_s, zvTr(u"Sécurité / Alarme"_s), G::fa(G::FaRegular, 0xF0F3), { 0xFFFEE2E2, 0xFFB91C1C, 0xFFEF4444 } },
        { u"other"_s, zvTr(u"Autre"_s), G::fa(G::FaRegular, 0xF15C), { 0xFFF3F4F6, 0xFF4B5563, 0xFF9CA3AF } },
    };
}

std::optional<FixedChargeCategory> fcCategory(const std::optional<QString>& key)
{
    if (!key)
        return std::nullopt;
    // The table is a temporary that dies with the loop, so the match is returned as a copy, never
    // as a pointer or reference into it.
    for (const FixedChargeCategory& category : kFcCategories()) {
        if (category.key == *key)
            return category;
    }
    return std::nullopt;
}

QString fcCategoryLabel(const std::optional<QString>& key)
{
    if (const std::optional<FixedChargeCategory> category = fcCategory(key))
        return category->label;
    // A category this table does not know stays readable: "parking" shows as "parking", while an
    // absent or empty key shows as "-".
    if (key && !key->isEmpty())
        return *key;
    return u"-"_s;
}

ZvGlyph fcCategoryIcon(const std::optional<QString>& key)
{
    if (const std::optional<FixedChargeCategory> category = fcCategory(key))
        return category->icon;
    // Repeats the glyph of the "other" row by hand; change both together, or unknown categories
    // stop looking like "other".
    return ZvGlyph::fa(ZvGlyph::FaRegular, 0xF15C);
}

FixedChargeTone fcNeutralTone()
{
    // The same three values stand in the "other" row of the category table, and nothing but this
    // copy keeps them equal.
    return { 0xFFF3F4F6, 0xFF4B5563, 0xFF9CA3AF };
}

FixedChargeTone fcCategoryTone(const std::optional<QString>& key)
{
    if (const std::optional<FixedChargeCategory> category = fcCategory(key))
        return category->tone;
    return fcNeutralTone();
}

FixedChargeTone fcStatusTone(const QString& status)
{
    // The comparison is exact, so "Active" gets the neutral tone, as does "completed", which has a
    // label but no colour of its own.
    if (status == "active"_L1)
        return { 0xFFDCFCE7, 0xFF15803D, 0xFF22C55E };
    if (status == "paused"_L1)
        return { 0xFFFEF9C3, 0xFFCA8A04, 0xFFF59E0B };
    return fcNeutralTone();
}

ScheduleLabels kFcStatusLabels()
{
    return { { u"active"_s, zvTr(u"Actif"_s) }, { u"paused"_s, zvTr(u"En pause"_s) }, { u"completed"_s, zvTr(u"Terminé"_s) } };
}

ScheduleLabels kFcDetectedFrequencyLabels()
{
    return { { u"weekly"_s, zvTr(u"Hebdomadaire"_s) }, { u"monthly"_s, zvTr(u"Mensuel"_s) }, { u"bimonthly"_s, zvTr(u"Bimestriel"_s) },
        { u"quarterly"_s, zvTr(u"Trimestriel"_s) }, { u"halfyearly"_s, zvTr(u"Semestriel"_s) }, { u"yearly"_s, zvTr(u"Annuel"_s) } };
}

std::optional<QString> fcLabelOf(const ScheduleLabels& table, const QString& key)
{
    for (const auto& [k, label] : table) {
        if (k == key)
            return label;
    }
    return std::nullopt;
}

QString kFcWebOnly()
{
    return zvTr(u"Disponible uniquement sur la version web"_s);
}

QString fcWebPageUrl()
{
    // The path is joined as plain text: a base address that ended in a slash would give two
    // slashes in a row.
    return ShellLinks::webBaseUrl() + u"/fixed-charges"_s;
}

QString fcWebHost()
{
    // Only the host remains: scheme, port and path are dropped.
    return QUrl(ShellLinks::webBaseUrl()).host();
}

QString fcSupplierName(const Supplier& supplier)
{
    if (!supplier.company.isEmpty())
        return supplier.company;
    // The contact is optional and may also be present but empty; both cases move on to the display
    // name, which is returned unchecked and so may itself be empty.
    if (supplier.contactPersonne && !supplier.contactPersonne->isEmpty())
        return *supplier.contactPersonne;
    return supplier.displayName;
}

QCoro::Task<QList<Supplier>> fcReadSuppliers(Repositories* repositories, int maxPages)
{
    // Without repositories the result is an empty list, which a caller cannot tell from a shop
    // without suppliers. A failing read is different: its exception reaches the awaiting caller,
    // which has to catch it.
    if (!repositories)
        co_return QList<Supplier>();
    SupplierListOptions criteria;
    criteria.archived = false;
    co_return co_await readEveryPage<Supplier, SupplierListOptions>(repositories->suppliers, maxPages, 1000, criteria);
}

ZvGradient FixedChargeGradients::orangeAmber()
{
    return ZvSchedule::gradient(0xFFF97316, 0xFFD97706);
}

ZvGradient FixedChargeGradients::redOrange()
{
    return ZvSchedule::gradient(0xFFEF4444, 0xFFEA580C);
}

ZvGradient FixedChargeGradients::roseRed()
{
    return ZvSchedule::gradient(0xFFF43F5E, 0xFFDC2626);
}

ZvGradient FixedChargeGradients::amberOrange()
{
    return ZvSchedule::gradient(0xFFF59E0B, 0xFFEA580C);
}

std::optional<QString> fcOptionalText(const QVariant& value)
{
    // Undefined from QML arrives as an invalid QVariant and null as a null one; both mean no
    // value. Numbers do convert, so 5 gives "5".
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    if (!value.canConvert<QString>())
        return std::nullopt;
    return value.toString();
}

QVariantList FixedChargeLooks::categories()
{
    QVariantList out;
    for (const FixedChargeCategory& category : kFcCategories())
        out.append(QVariantMap { { u"key"_s, category.key }, { u"label"_s, category.label }, { u"icon"_s, QVariant::fromValue(category.icon) },
            { u"tone"_s, category.tone.toVariant() } });
    return out;
}

QString FixedChargeLooks::categoryLabel(const QVariant& key)
{
    return fcCategoryLabel(fcOptionalText(key));
}

ZvGlyph FixedChargeLooks::categoryIcon(const QVariant& key)
{
    return fcCategoryIcon(fcOptionalText(key));
}

QVariantMap FixedChargeLooks::categoryTone(const QVariant& key)
{
    return fcCategoryTone(fcOptionalText(key)).toVariant();
}

QVariantMap FixedChargeLooks::statusTone(const QVariant& status)
{
    return fcStatusTone(fcOptionalText(status).value_or(QString())).toVariant();
}

QString FixedChargeLooks::statusLabel(const QVariant& status)
{
    const QString key = fcOptionalText(status).value_or(QString());
    // An unknown status is shown as it came, and an absent one gives an empty text, not the "-"
    // that categories use.
    return fcLabelOf(kFcStatusLabels(), key).value_or(key);
}

QVariantList FixedChargeLooks::statusLabels()
{
    QVariantList out;
    for (const auto& [key, label] : kFcStatusLabels())
        out.append(QVariantMap { { u"key"_s, key }, { u"label"_s, label } });
    return out;
}

QString FixedChargeLooks::webOnly()
{
    return kFcWebOnly();
}

QString FixedChargeLooks::webOnlyTooltip(const QString& label)
{
    // The label is translated here, so callers pass the untranslated French source text.
    return zvTr(label) + u" : "_s + kFcWebOnly();
}

int FixedChargeLooks::boxRadius(double size)
{
    return size >= 40 ? 12 : 8;
}

#include "moc_fixed_charge_looks.cpp"
