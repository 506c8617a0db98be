/*
 * Decides which asset entries the sidebar shows and turns them into SidebarNode values. An entry
 * is first tested with visible, then nodeOf builds its row from the customised values that
 * Effective supplies. nodeOf hands the documents entry to documentsNode, which builds the children
 * from the context's document types. The functions keep no state of their own, so the same
 * arguments can be passed again for a rebuild or a preview.
 */
#include "app/sidebar/sidebar_rules.h"

#include "app/router/app_routes.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace SidebarRules {

const QString topKey = u"__top__"_s;
const QString customPrefix = u"custom_"_s;

bool startsWithHttp(const std::optional<QString>& path)
{
    return path && path->startsWith("http"_L1);
}

std::optional<QString> docTypeOf(const QString& slug)
{
    // The prefix has ten characters, so "documents-quotes" gives "quotes", while plain "documents"
    // gives none.
    if (slug.startsWith("documents-"_L1))
        return slug.mid(10);
    return std::nullopt;
}

std::optional<QString> pathOf(const SidebarTreeItem& item, const std::optional<QString>& documentType)
{
    return AppRoutes::pathFor(item.routeName, item.routeUrl, documentType);
}

bool visible(const SidebarTreeItem& item, const SidebarContext& context)
{
    if (!item.isActive)
        return false;
    // The default section counts as well as the role, so an entry filed under admin is dropped
    // even when it names no required role.
    if (item.requiredRole == "admin"_L1 || item.defaultSection == "admin"_L1)
        return false;
    if (item.requiredRole == "fiduciary"_L1)
        return context.fiduciary;
    return true;
}

SidebarNode codaNode()
{
    SidebarNode node;
    node.slug = u"coda"_s;
    node.label = u"CODA"_s;
    node.icon = FaIcons::resolveText(u"fa-solid fa-building-columns");
    node.path = u"/integrations/bank-sync"_s;
    return node;
}

SidebarNode documentsNode(const SidebarTreeItem& entry, const SidebarContext& context, const Effective& effective)
{
    SidebarNode group;
    group.slug = entry.slug;
    group.label = effective.label(entry);
    group.icon = effective.icon(entry);
    group.color = effective.color(entry);
    group.count = context.peppolPending;

    // Purchases are left out before the emptiness test, so a context that holds only purchases
    // falls back to the asset's children.
    QList<DocumentType> types;
    for (const DocumentType& type : context.documentTypes) {
        if (type.slug != "purchases"_L1)
            types.append(type);
    }
    if (!types.isEmpty()) {
        QHash<QString, const SidebarTreeItem*> bySlug;
        for (const SidebarTreeItem& child : entry.children)
            bySlug.insert(child.slug, &child);
        // Types without an asset child are numbered from 1000 in context order. Three types with
        // orders none, 2 and none get 1000, 2 and 1001, so the second one comes first and the
        // others keep their order.
        int fallback = 1000;
        QList<std::pair<int, SidebarNode>> built;
        for (const DocumentType& type : types) {
            const QString slug = u"documents-"_s + type.slug;
            const SidebarTreeItem* meta = bySlug.value(slug);
            const int position = meta ? meta->defaultOrder : fallback++;
            SidebarNode child;
            child.slug = slug;
            child.label = type.name;
            child.icon = FaIcons::resolveText(meta && meta->defaultIcon ? *meta->defaultIcon : u"fa-solid fa-file-lines"_s);
            child.path = u"/documents/"_s + type.slug;
            built.append({ position, child });
        }
        std::stable_sort(built.begin(), built.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (auto& [position, child] : built)
            group.children.append(std::move(child));
    } else {
        for (const SidebarTreeItem& child : entry.children) {
            if (child.slug.startsWith("documents-"_L1) && child.slug != "recurring-invoices"_L1)
                group.children.append(effective.leaf(child));
        }
    }

    // The inbox is appended whatever the types are, so the group always has a child. It repeats
    // the pending count that the group itself carries.
    SidebarNode inbox;
    inbox.slug = u"peppol-inbox-child"_s;
    inbox.label = u"Peppol Inbox"_s;
    inbox.icon = FaIcons::resolveText(u"fa-solid fa-globe");
    inbox.path = u"/peppol/inbox"_s;
    inbox.count = context.peppolPending;
    group.children.append(inbox);

    // Runs after the inbox is appended, which keeps the recurring invoices last; the first
    // matching child ends the search.
    for (const SidebarTreeItem& child : entry.children) {
        if (child.slug != "recurring-invoices"_L1)
            continue;
        SidebarNode recurring;
        recurring.slug = child.slug;
        recurring.label = child.label;
        recurring.icon = FaIcons::resolveText(child.defaultIcon.value_or(QString()));
        recurring.color = sidebarColorFromText(child.defaultColor);
        recurring.path = u"/documents/recurring"_s;
        group.children.append(recurring);
        break;
    }
    return group;
}

std::optional<SidebarNode> nodeOf(const SidebarTreeItem& entry, const SidebarContext& context, const Effective& effective)
{
    if (entry.slug == "documents"_L1)
        return documentsNode(entry, context, effective);
    QList<SidebarTreeItem> shown;
    for (const SidebarTreeItem& child : entry.children) {
        if (visible(child, context) && !effective.hiddenByUser(child))
            shown.append(child);
    }
    SidebarNode node;
    for (const SidebarTreeItem& child : effective.sorted(shown))
        node.children.append(effective.leaf(child));
    node.path = pathOf(entry);
    // Children are counted after filtering, so an entry without a path disappears once its last
    // child is hidden.
    if (node.children.isEmpty() && !node.path)
        return std::nullopt;
    node.slug = entry.slug;
    node.label = effective.label(entry);
    node.icon = effective.icon(entry);
    node.color = effective.color(entry);
    // An asset badge wins over the built-in one: the badge slug "new" shows "NEW", and repairs
    // shows "BETA" only without a badge slug.
    if (entry.badgeSlug)
        node.badge = entry.badgeSlug->toUpper();
    else if (entry.slug == "repairs"_L1)
        node.badge = u"BETA"_s;
    node.external = startsWithHttp(node.path);
    node.count = entry.slug == "peppol-inbox"_L1 ? context.peppolPending : 0;
    return node;
}

const SidebarTreeItem* findItem(const QList<SidebarTreeItem>& items, const QString& slug)
{
    // An entry's children are searched before the next entry, and the first match wins. The
    // returned pointer refers into the given list, so it must not outlive that list or a change to
    // it.
    for (const SidebarTreeItem& item : items) {
        if (item.slug == slug)
            return &item;
        for (const SidebarTreeItem& child : item.children) {
            if (child.slug == slug)
                return &child;
        }
    }
    return nullptr;
}

}
