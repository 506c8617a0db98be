/*
 * Holds the user's changes to the sidebar as values: per-item settings by slug, custom sections,
 * and ids by slug. The with and copy methods leave their object untouched and answer a changed
 * copy, which stays cheap because Qt containers share their data until written to. An item without
 * any setting is not stored, a rule kept by both the constructor and withItem(). The editor types
 * answer questions about one section's items and hand them to QML as variants.
 */
#include "sidebar_customization.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

template <class T> QVariant optionalValue(const std::optional<T>& value)
{
    return value ? QVariant::fromValue(*value) : QVariant();
}

template <class T> void apply(std::optional<T>& field, const std::optional<std::optional<T>>& change)
{
    // Two levels of optional tell three cases apart: an absent change leaves the field alone, a
    // change holding an empty optional clears it, and a change holding a value sets it.
    if (change)
        field = *change;
}

} // namespace

SidebarItemCustomization SidebarItemCustomization::copyWith(const Changes& changes) const
{
    SidebarItemCustomization next = *this;
    if (changes.hidden)
        next.hidden = *changes.hidden;
    if (changes.hiddenBySection)
        next.hiddenBySection = *changes.hiddenBySection;
    apply(next.label, changes.label);
    apply(next.icon, changes.icon);
    apply(next.color, changes.color);
    apply(next.order, changes.order);
    apply(next.sectionKey, changes.sectionKey);
    return next;
}

bool SidebarItemCustomization::isEmpty() const
{
    return !hidden && !hiddenBySection && !label && !icon && !color && !order && !sectionKey;
}

QVariant SidebarItemCustomization::labelValue() const
{
    return optionalValue(label);
}
QVariant SidebarItemCustomization::iconValue() const
{
    return optionalValue(icon);
}
QVariant SidebarItemCustomization::colorValue() const
{
    return optionalValue(color);
}
QVariant SidebarItemCustomization::orderValue() const
{
    return optionalValue(order);
}
QVariant SidebarItemCustomization::sectionKeyValue() const
{
    return optionalValue(sectionKey);
}

size_t qHash(const SidebarItemCustomization& item, size_t seed)
{
    // An absent optional hashes apart from every present value.
    const auto text = [](const std::optional<QString>& value) { return value ? u"1"_s + *value : u"0"_s; };
    // The order goes in with its presence flag, since value_or(0) alone would hash an absent order
    // like an order of 0. For texts the prefix does the same: a present empty text gives "1", an
    // absent one "0".
    return qHashMulti(seed, item.hidden, item.hiddenBySection, text(item.label), text(item.icon), text(item.color), item.order.has_value(),
        item.order.value_or(0), text(item.sectionKey));
}

QString SidebarCustomSection::key() const
{
    // Id 7 gives "custom_7"; SidebarEditorSection::customId() turns such a key back into the
    // number, so both must agree on the prefix.
    return u"custom_"_s + QString::number(id);
}

SidebarCustomization::SidebarCustomization(QMap<QString, SidebarItemCustomization> items, QList<SidebarCustomSection> sections, QMap<QString, int> ids)
    : m_items(std::move(items))
    , m_sections(std::move(sections))
    , m_ids(std::move(ids))
{
    // The map never holds an empty item customisation.
    m_items.removeIf([](const auto& entry) { return entry.value().isEmpty(); });
}

SidebarItemCustomization SidebarCustomization::item(const QString& slug) const
{
    // A slug without an entry yields a default-constructed item, so callers need no separate test
    // for a missing one.
    return m_items.value(slug);
}

std::optional<SidebarCustomSection> SidebarCustomization::section(const QString& key) const
{
    for (const SidebarCustomSection& section : m_sections) {
        if (section.key() == key)
            return section;
    }
    return std::nullopt;
}

QList<SidebarCustomSection> SidebarCustomization::sortedSections() const
{
    QList<SidebarCustomSection> sorted = m_sections;
    // Stable, so sections sharing a position keep their list order: A, B, C at positions 2, 1, 1
    // become B, C, A.
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.position < b.position; });
    return sorted;
}

std::optional<int> SidebarCustomization::idOf(const QString& slug) const
{
    // The ids given to the constructor win over the built-in table: "agenda" is 38 unless m_ids
    // holds another number for it.
    if (const auto it = m_ids.constFind(slug); it != m_ids.cend())
        return *it;
    const QHash<QString, int>& table = builtInIds();
    if (const auto it = table.constFind(slug); it != table.cend())
        return *it;
    return std::nullopt;
}

SidebarCustomization SidebarCustomization::withItem(const QString& slug, const SidebarItemCustomization& item) const
{
    SidebarCustomization next = *this;
    // Storing an empty item removes the entry, which is how a customisation is taken back.
    if (item.isEmpty())
        next.m_items.remove(slug);
    else
        next.m_items.insert(slug, item);
    return next;
}

SidebarCustomization SidebarCustomization::withSections(QList<SidebarCustomSection> sections) const
{
    SidebarCustomization next = *this;
    // Only the list is replaced; items keep their sectionKey even when it names a section no
    // longer in it.
    next.m_sections = std::move(sections);
    return next;
}

const QHash<QString, int>& SidebarCustomization::builtInIds()
{
    // Built once, on the first call, and alive until the program ends, so the returned reference
    // stays valid. The ids are not positions and have gaps, with 13 followed by 15 and 54 by 103,
    // so they cannot be derived from the order of the rows.
    static const QHash<QString, int> table {
        { u"dashboard"_s, 1 },
        { u"fiduciary-access"_s, 2 },
        { u"documents"_s, 4 },
        { u"documents-invoices"_s, 5 },
        { u"documents-estimates"_s, 6 },
        { u"documents-orders"_s, 7 },
        { u"documents-credit-notes"_s, 8 },
        { u"documents-receipts"_s, 9 },
        { u"peppol-inbox"_s, 10 },
        { u"customers"_s, 11 },
        { u"documents-purchases"_s, 12 },
        { u"suppliers"_s, 13 },
        { u"catalogue"_s, 15 },
        { u"catalogue-products"_s, 16 },
        { u"catalogue-product-categories"_s, 17 },
        { u"catalogue-inventory"_s, 18 },
        { u"catalogue-tags"_s, 19 },
        { u"repairs"_s, 20 },
        { u"transactions"_s, 21 },
        { u"cash-management"_s, 22 },
        { u"cash-receipts"_s, 23 },
        { u"cash-book"_s, 24 },
        { u"cash-register"_s, 25 },
        { u"aggregate-invoices"_s, 26 },
        { u"payment-plans"_s, 27 },
        { u"credits"_s, 28 },
        { u"vat"_s, 29 },
        { u"vat-declarations"_s, 30 },
        { u"vat-deductions"_s, 31 },
        { u"fixed-charges"_s, 32 },
        { u"leases"_s, 33 },
        { u"social-contributions"_s, 34 },
        { u"tax-estimation"_s, 35 },
        { u"depreciations"_s, 36 },
        { u"contracts"_s, 37 },
        { u"agenda"_s, 38 },
        { u"saphren"_s, 39 },
        { u"route-sheets"_s, 40 },
        { u"consultations"_s, 41 },
        { u"marketing"_s, 42 },
        { u"reports"_s, 43 },
        { u"reports-general"_s, 44 },
        { u"reports-income-statement"_s, 45 },
        { u"community"_s, 46 },
        { u"integrations"_s, 47 },
        { u"api"_s, 48 },
        { u"settings"_s, 49 },
        { u"changelog"_s, 50 },
        { u"legal"_s, 51 },
        { u"legal-terms"_s, 52 },
        { u"legal-mentions"_s, 53 },
        { u"legal-cookies"_s, 54 },
        { u"customer-list"_s, 103 },
        { u"customer-groups"_s, 104 },
        { u"recurring-invoices"_s, 105 },
        { u"hr"_s, 106 },
        { u"supporting-documents"_s, 107 },
    };
    return table;
}

QVariant SidebarEditorItem::colorValue() const
{
    return optionalValue(color);
}
QVariant SidebarEditorItem::defaultSectionValue() const
{
    return optionalValue(defaultSection);
}

std::optional<int> SidebarEditorSection::customId() const
{
    if (!custom)
        return std::nullopt;
    QString rest = key;
    // The 7 is the length of "custom_": "custom_12" leaves "12" and gives 12. A rest that is no
    // number, such as the empty one left by "custom_" alone, gives no id.
    if (const qsizetype at = rest.indexOf("custom_"_L1); at >= 0)
        rest.remove(at, 7);
    bool ok = false;
    const int id = rest.toInt(&ok);
    return ok ? std::optional<int>(id) : std::nullopt;
}

bool SidebarEditorSection::allHidden() const
{
    // The test for emptiness is needed because std::all_of() is true for an empty range. Locked
    // items do not stand in the way: one hidden and one locked item make the section count as all
    // hidden, and so do locked items alone.
    return !items.isEmpty() && std::all_of(items.cbegin(), items.cend(), [](const SidebarEditorItem& item) { return item.hidden || item.lockHide; });
}

bool SidebarEditorSection::hasLockedItem() const
{
    return std::any_of(items.cbegin(), items.cend(), [](const SidebarEditorItem& item) { return item.lockHide; });
}

QVariantList SidebarEditorSection::itemList() const
{
    QVariantList list;
    list.reserve(items.size());
    // Each item is wrapped as a copy, so the list does not depend on this section staying alive.
    for (const SidebarEditorItem& item : items)
        list.append(QVariant::fromValue(item));
    return list;
}

#include "moc_sidebar_customization.cpp"
