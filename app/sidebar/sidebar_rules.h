#pragma once

#include "app/sidebar/sidebar_tree.h"
#include "ui/components/buttons/fa_icons.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

/** The rules by which the sidebar tree is built from its entries, the context and a customisation. */
namespace SidebarRules {

/** The customisation's key of the top-level items. */
extern const QString topKey;
/** The prefix of the keys of the user's own sections. */
extern const QString customPrefix;

[[nodiscard]] bool startsWithHttp(const std::optional<QString>& path);
/** The document type of a "documents-<type>" slug. */
[[nodiscard]] std::optional<QString> docTypeOf(const QString& slug);
[[nodiscard]] std::optional<QString> pathOf(const SidebarTreeItem& item, const std::optional<QString>& documentType = std::nullopt);

/** The entry's values under one customisation: the rules the tree and the editor share. */
class Effective {
public:
    explicit Effective(const SidebarCustomization& customization)
        : m_c(customization)
    {
    }

    [[nodiscard]] SidebarItemCustomization custom(const SidebarTreeItem& item) const { return m_c.item(item.slug); }

    [[nodiscard]] bool hiddenByUser(const SidebarTreeItem& item) const { return custom(item).hidden && !item.lockHide; }

    [[nodiscard]] QString label(const SidebarTreeItem& item) const
    {
        const auto custom = this->custom(item);
        return custom.label && !custom.label->trimmed().isEmpty() ? *custom.label : item.label;
    }

    [[nodiscard]] ZvGlyph icon(const SidebarTreeItem& item) const
    {
        const auto custom = this->custom(item);
        const std::optional<QString> classes = !item.lockIcon && custom.icon ? custom.icon : item.defaultIcon;
        return FaIcons::resolveText(classes.value_or(QString()));
    }

    [[nodiscard]] std::optional<QColor> color(const SidebarTreeItem& item) const
    {
        const auto custom = this->custom(item);
        return sidebarColorFromText(!item.lockColor && custom.color ? custom.color : item.defaultColor);
    }

    [[nodiscard]] int order(const SidebarTreeItem& item) const { return custom(item).order.value_or(item.defaultOrder); }

    [[nodiscard]] std::optional<QString> section(const SidebarTreeItem& item) const
    {
        if (item.lockSection)
            return item.defaultSection;
        const std::optional<QString> key = custom(item).sectionKey;
        if (!key)
            return item.defaultSection;
        if (*key == topKey || (key->startsWith(customPrefix) && !m_c.section(*key)))
            return item.defaultSection;
        return key;
    }

    /** The entries sorted by ascending effective order, ties in asset order. */
    [[nodiscard]] QList<SidebarTreeItem> sorted(QList<SidebarTreeItem> items) const
    {
        std::stable_sort(items.begin(), items.end(), [this](const auto& a, const auto& b) { return order(a) < order(b); });
        return items;
    }

    [[nodiscard]] SidebarNode leaf(const SidebarTreeItem& child) const
    {
        SidebarNode node;
        node.slug = child.slug;
        node.label = label(child);
        node.icon = icon(child);
        node.color = color(child);
        node.path = pathOf(child, docTypeOf(child.slug));
        node.external = startsWithHttp(node.path);
        return node;
    }

private:
    const SidebarCustomization& m_c;
};

/** Whether an entry is shown in the context: active, not an admin one, fiduciary ones to fiduciaries only. */
[[nodiscard]] bool visible(const SidebarTreeItem& item, const SidebarContext& context);
/** The bank synchronisation's entry. */
[[nodiscard]] SidebarNode codaNode();
/** The documents group: the shop's document types (else the asset's), the Peppol inbox, the recurring invoices. */
[[nodiscard]] SidebarNode documentsNode(const SidebarTreeItem& entry, const SidebarContext& context, const Effective& effective);
/** A top-level entry with its shown children; none when it has neither children nor a path. */
[[nodiscard]] std::optional<SidebarNode> nodeOf(const SidebarTreeItem& entry, const SidebarContext& context, const Effective& effective);

/** Lists by key in order of first appearance. */
struct KeyedLists {
    QStringList keys;
    QHash<QString, QList<SidebarNode>> lists;

    QList<SidebarNode>& operator[](const QString& key)
    {
        if (!lists.contains(key))
            keys.append(key);
        return lists[key];
    }
};

/** The entry of that slug at the top level or among the children; null when there is none. */
[[nodiscard]] const SidebarTreeItem* findItem(const QList<SidebarTreeItem>& items, const QString& slug);

}
