/*
 * Reads the sidebar's JSON asset and builds from it the model that the sidebar shows and the rows
 * that its editor lists. loadText fills the entries, section order and labels; rebuild combines
 * them with the context and the customisation, or with the preview while one is set. load, update,
 * setCustomization and setPreview all end in rebuild, which replaces the model and emits
 * changed(). loadText alone does not rebuild, so a direct caller sees the old model until one of
 * the others runs. editorSections computes its result on request and leaves the model alone.
 */
#include "sidebar_tree.h"

#include "app/sidebar/sidebar_rules.h"

#include "app/router/app_routes.h"
#include "core/i18n.h"
#include "core/json_values.h"
#include "ui/components/buttons/fa_icons.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <stdexcept>

using namespace Qt::StringLiterals;
using namespace SidebarRules;

namespace {

Q_LOGGING_CATEGORY(lcSidebar, "orvantis.sidebar", QtWarningMsg)

[[noreturn]] void typeError(const QString& key, const char* expected)
{
    // The exception travels up through the nested parsing calls to loadText, which turns it into
    // its error text, such as "default_order" is not a number.
    throw std::runtime_error(QStringLiteral("\"%1\" is not %2").arg(key, QLatin1String(expected)).toStdString());
}

/** A key declared as a string: absent or null is none, a string is its value, anything else fails. */
std::optional<QString> stringKey(const QJsonObject& json, const QString& key)
{
    const QJsonValue value = json.value(key);
    if (value.isUndefined() || value.isNull())
        return std::nullopt;
    if (!value.isString())
        typeError(key, "a string");
    return value.toString();
}

/** The numbers 1 / the value true lock; anything else does not. */
bool flagKey(const QJsonObject& json, const QString& key)
{
    const QJsonValue value = json.value(key);
    return value.isBool() ? value.toBool() : (value.isDouble() && value.toDouble() == 1.0);
}

// Calls SidebarTreeItem::fromJson for each object, which calls back here for the children, so
// nesting of any depth is read. Elements that are not objects are skipped, whereas a value that is
// not an array fails the load. The key serves only the error message.
QList<SidebarTreeItem> itemsOf(const QJsonValue& value, const QString& key)
{
    QList<SidebarTreeItem> items;
    if (value.isUndefined() || value.isNull())
        return items;
    if (!value.isArray())
        typeError(key, "an array");
    for (const QJsonValue& element : value.toArray()) {
        if (element.isObject())
            items.append(SidebarTreeItem::fromJson(element.toObject()));
    }
    return items;
}

QStringList textsOf(const QJsonValue& value, const QString& key)
{
    QStringList texts;
    if (value.isUndefined() || value.isNull())
        return texts;
    if (!value.isArray())
        typeError(key, "an array");
    // Unlike itemsOf, no element is skipped: each is converted to text, and the order is kept
    // because it decides the order of rows or sections.
    for (const QJsonValue& element : value.toArray())
        texts.append(jsonTextForm(element));
    return texts;
}

} // namespace

SidebarTreeItem SidebarTreeItem::fromJson(const QJsonObject& json)
{
    SidebarTreeItem item;
    const QJsonValue slug = json.value("slug"_L1);
    item.slug = slug.isUndefined() ? QString() : jsonTextForm(slug);
    item.defaultSection = stringKey(json, u"default_section"_s);
    item.defaultIcon = stringKey(json, u"default_icon"_s);
    item.defaultColor = stringKey(json, u"default_color"_s);
    const QJsonValue order = json.value("default_order"_L1);
    // The fraction is cut toward zero, so 2.9 gives 2 and -2.9 gives -2, while 3000000000 ends at
    // 2147483647. An absent or null order keeps the member's default.
    if (!order.isUndefined() && !order.isNull()) {
        if (!order.isDouble())
            typeError(u"default_order"_s, "a number");
        // The integer part; out-of-range values are clamped rather than cast.
        item.defaultOrder = int(std::clamp(std::trunc(order.toDouble()), -2147483648.0, 2147483647.0));
    }
    item.routeName = stringKey(json, u"route_name"_s);
    item.routeUrl = stringKey(json, u"route_url"_s);
    const QJsonValue label = json.value("label_fr"_L1);
    // The slug stands in for a missing label, so it has to be read before this line.
    item.label = label.isUndefined() || label.isNull() ? item.slug : jsonTextForm(label);
    item.badgeSlug = stringKey(json, u"badge_slug"_s);
    item.requiredRole = stringKey(json, u"required_role"_s);
    const QJsonValue active = json.value("is_active"_L1);
    // Only false and the number 0 deactivate an entry. An absent key, null or the text "0" leaves
    // it active.
    item.isActive = !((active.isBool() && !active.toBool()) || (active.isDouble() && active.toDouble() == 0.0));
    item.lockHide = flagKey(json, u"lock_hide"_s);
    item.lockIcon = flagKey(json, u"lock_icon"_s);
    item.lockLabel = flagKey(json, u"lock_label"_s);
    item.lockColor = flagKey(json, u"lock_color"_s);
    // Dashboard and settings are locked to their section whatever the asset says, so
    // Effective::section ignores a section the user chose for them.
    item.lockSection = flagKey(json, u"lock_section"_s) || item.slug == "dashboard"_L1 || item.slug == "settings"_L1;
    const QJsonValue children = json.value("children"_L1);
    // Children of another type are ignored here, so they do not reach the array check in itemsOf
    // and do not fail the load.
    if (children.isArray())
        item.children = itemsOf(children, u"children"_s);
    return item;
}

// Reads hexadecimal text with the alpha byte first. "#1E90FF" has six digits and becomes FF1E90FF,
// an opaque colour, while "#801E90FF" keeps its own alpha of 80. Missing, empty or unreadable text
// gives none.
std::optional<QColor> sidebarColorFromText(const std::optional<QString>& text)
{
    if (!text)
        return std::nullopt;
    QString digits = text->trimmed();
    digits.remove(u'#');
    // Trimmed a second time because removing the hash can expose blanks, as in "# 1E90FF"; they
    // would spoil the length test below.
    digits = digits.trimmed();
    if (digits.size() == 6)
        digits.prepend("FF"_L1);
    bool ok = false;
    const qulonglong value = digits.toULongLong(&ok, 16);
    if (!ok || digits.isEmpty())
        return std::nullopt;
    // The parsed number may have up to 64 bits, so the mask keeps the low 32 that a QRgb holds.
    return QColor::fromRgba(QRgb(value & 0xFFFFFFFFULL));
}

QVariantList SidebarNode::childList() const
{
    QVariantList list;
    list.reserve(children.size());
    // Each variant holds a copy of the node, so the list stays valid after the model is replaced.
    for (const SidebarNode& child : children)
        list.append(QVariant::fromValue(child));
    return list;
}

bool operator==(const SidebarNode& a, const SidebarNode& b)
{
    // Comparing the children calls this operator again, so whole subtrees are compared.
    return a.slug == b.slug && a.label == b.label && a.icon == b.icon && a.path == b.path && a.color == b.color && a.children == b.children
        && a.badge == b.badge && a.count == b.count && a.external == b.external;
}

QString SidebarNode::demoTargetId() const
{
    return u"sidebar."_s + slug;
}

// Compares paths only, since QUrl::path drops the query and fragment. The node "/documents/quotes"
// matches "/documents/quotes/12?tab=1" because the location's path starts with
// "/documents/quotes/".
bool SidebarNode::match(const QString& nodePath, const QString& location)
{
    const QString node = QUrl(nodePath).path();
    const QString here = QUrl(location).path();
    if (node == here)
        return true;
    // The dashboard matches its exact path alone; pages below it do not mark it active.
    if (node == "/dashboard"_L1)
        return false;
    // The added slash keeps a node "/documents" from matching "/documents-archive".
    return here.startsWith(node + u'/');
}

bool SidebarNode::isActive(const QString& location) const
{
    // An external node never matches by its own path, but its children are still asked. A group
    // without a path, such as documents, is active only through them.
    if (path && !external && match(*path, location))
        return true;
    return std::any_of(children.cbegin(), children.cend(), [&](const SidebarNode& child) { return child.isActive(location); });
}

QVariantList SidebarSection::nodeList() const
{
    QVariantList list;
    list.reserve(nodes.size());
    for (const SidebarNode& node : nodes)
        list.append(QVariant::fromValue(node));
    return list;
}

QList<SidebarNode> SidebarModel::allNodes() const
{
    // Top nodes come first, then the sections in display order. Children stay inside their nodes,
    // so callers that need them must descend themselves.
    QList<SidebarNode> all = topNodes;
    for (const SidebarSection& section : sections)
        all.append(section.nodes);
    return all;
}

QVariantList SidebarModel::topNodeList() const
{
    QVariantList list;
    for (const SidebarNode& node : topNodes)
        list.append(QVariant::fromValue(node));
    return list;
}

QVariantList SidebarModel::sectionList() const
{
    QVariantList list;
    for (const SidebarSection& section : sections)
        list.append(QVariant::fromValue(section));
    return list;
}

SidebarTreeController::SidebarTreeController(QObject* parent)
    : QObject(parent)
{
}

// Nothing is awaited, so the file is read and the model rebuilt before the call returns. After a
// successful load further calls do nothing, not even a rebuild.
QCoro::Task<> SidebarTreeController::load()
{
    if (m_loaded)
        co_return;
    QFile file(m_assetPath);
    QString error;
    if (!file.open(QIODevice::ReadOnly))
        error = u"cannot open "_s + m_assetPath + u": "_s + file.errorString();
    else
        error = loadText(file.readAll());
    if (!error.isEmpty())
        qCWarning(lcSidebar).noquote() << u"sidebar tree: "_s + error;
    // Runs after a failure too, so listeners get changed() and a model is built from whatever
    // entries are held.
    rebuild();
}

// Returns the error text, which load takes as success when it is empty.
QString SidebarTreeController::loadText(const QByteArray& text)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(text, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return parseError.errorString();
    if (!document.isObject())
        return u"the asset is not a JSON object"_s;
    const QJsonObject root = document.object();
    // Covers the whole conversion, including children at any depth, so one wrongly typed key
    // anywhere ends it with a message instead of an exception leaving this method.
    try {
        m_items = itemsOf(root.value("items"_L1), u"items"_s);
        m_sectionOrder = textsOf(root.value("section_order"_L1), u"section_order"_s);
        const QJsonValue labels = root.value("section_labels_fr"_L1);
        // Collected in a local map and assigned only when complete, so labels of an earlier load
        // do not mix with the new ones.
        QMap<QString, QString> labelMap;
        if (!labels.isUndefined() && !labels.isNull()) {
            if (!labels.isObject())
                typeError(u"section_labels_fr"_s, "an object");
            const QJsonObject object = labels.toObject();
            for (auto it = object.begin(); it != object.end(); ++it)
                labelMap.insert(it.key(), jsonTextForm(it.value()));
        }
        m_sectionLabelsFr = labelMap;
        m_simplifiedOrder = textsOf(root.value("simplified_order"_L1), u"simplified_order"_s);
    } catch (const std::exception& failure) {
        return QString::fromStdString(failure.what());
    }
    // Set only once everything has been read, so that load can try again after a failure.
    m_loaded = true;
    return {};
}

void SidebarTreeController::update(const SidebarContext& context)
{
    m_context = context;
    rebuild();
}

void SidebarTreeController::setCustomization(const SidebarCustomization& customization)
{
    // While a preview is set the value is stored but not shown; it takes effect when the preview
    // is removed.
    m_customization = customization;
    rebuild();
}

void SidebarTreeController::setPreview(std::shared_ptr<const SidebarCustomization> preview)
{
    // Compares pointers, not contents: an equal customisation in a new object still rebuilds. To
    // show a changed preview, pass a new object. Null ends the preview and returns to the stored
    // customisation.
    if (preview == m_preview)
        return;
    m_preview = std::move(preview);
    rebuild();
}

// The search does not stop at a hit, so the last match wins. When a group and its child share a
// path, the child's label is returned, because children are visited after their parent. Without a
// match the label stays empty.
QString SidebarTreeController::labelForPath(const QString& path) const
{
    QString label;
    for (const SidebarNode& node : m_model.allNodes()) {
        if (node.path == path)
            label = node.label;
        for (const SidebarNode& child : node.children) {
            if (child.path == path)
                label = child.label;
        }
    }
    return label;
}

void SidebarTreeController::rebuild()
{
    // A preview replaces the stored customisation as a whole; the two are not merged. Effective
    // keeps a reference to the chosen object, which must therefore stay alive and unchanged until
    // the model is built.
    const SidebarCustomization& customization = m_preview ? *m_preview : m_customization;
    const Effective effective(customization);
    SidebarModel model;
    // The simplified sidebar is a flat list in the asset's own order, using default labels, icons
    // and colours; the user's customisation is not applied.
    if (m_context.simplified) {
        model.simplified = true;
        for (const QString& slug : m_simplifiedOrder) {
            // This name is a placeholder for the bank synchronisation's row and is handled before
            // the lookup, as it is not meant as an entry's slug.
            if (slug == "__banksync__"_L1) {
                if (m_context.bankSync)
                    model.topNodes.append(codaNode());
                continue;
            }
            // The lookup also finds children, so the simplified list can raise a child to the top
            // level. Unknown slugs are skipped.
            const SidebarTreeItem* entry = findItem(m_items, slug);
            if (!entry)
                continue;
            std::optional<QString> path;
            if (!entry->children.isEmpty()) {
                QList<SidebarTreeItem> shown;
                for (const SidebarTreeItem& child : entry->children) {
                    if (visible(child, m_context))
                        shown.append(child);
                }
                // An entry that has children, none of them visible, is dropped even when it has a
                // path itself.
                if (shown.isEmpty())
                    continue;
                // The row opens its first visible child: with default orders 20 and 10, the path
                // of the second child is used. Ties keep asset order.
                std::stable_sort(shown.begin(), shown.end(), [](const auto& a, const auto& b) { return a.defaultOrder < b.defaultOrder; });
                path = pathOf(shown.first(), docTypeOf(shown.first().slug));
            } else {
                path = pathOf(*entry, docTypeOf(entry->slug));
            }
            if (!path)
                continue;
            SidebarNode node;
            node.slug = entry->slug;
            node.label = entry->label;
            node.icon = FaIcons::resolveText(entry->defaultIcon.value_or(QString()));
            node.color = sidebarColorFromText(entry->defaultColor);
            node.path = path;
            node.count = entry->slug == "peppol-inbox"_L1 ? m_context.peppolPending : 0;
            model.topNodes.append(node);
        }
    } else {
        QList<SidebarTreeItem> shown;
        for (const SidebarTreeItem& item : m_items) {
            // A hidden entry is dropped before nodeOf runs, so its children disappear with it.
            if (visible(item, m_context) && !effective.hiddenByUser(item))
                shown.append(item);
        }
        KeyedLists sections;
        // Sorting before the entries are distributed gives each section its rows in effective
        // order without a further sort.
        for (const SidebarTreeItem& item : effective.sorted(shown)) {
            std::optional<SidebarNode> node = nodeOf(item, m_context, effective);
            if (!node)
                continue;
            if (const std::optional<QString> key = effective.section(item))
                sections[*key].append(*node);
            else
                model.topNodes.append(*node);
        }
        // Added after the entries so that it comes first in its section. The lookup creates the
        // section when no entry was placed there, so the row is shown either way.
        if (m_context.bankSync)
            sections[u"treasury"_s].prepend(codaNode());

        // Asset sections come first, then custom ones by position, then remaining keys by first
        // appearance. With the order a, b, a custom section custom_3 and rows under x and b, the
        // result is a, b, custom_3, x.
        QStringList keys = m_sectionOrder;
        for (const SidebarCustomSection& custom : customization.sortedSections())
            keys.append(custom.key());
        for (const QString& key : std::as_const(sections.keys)) {
            if (!keys.contains(key))
                keys.append(key);
        }
        // The asset's order may name a key twice; without this set the section would be added
        // twice.
        QSet<QString> done;
        for (const QString& key : std::as_const(keys)) {
            if (done.contains(key))
                continue;
            done.insert(key);
            // value() gives an empty list for a key without rows, and such sections are left out,
            // custom ones included.
            const QList<SidebarNode> nodes = sections.lists.value(key);
            if (nodes.isEmpty())
                continue;
            SidebarSection section;
            section.key = key;
            section.nodes = nodes;
            if (const std::optional<SidebarCustomSection> custom = customization.section(key)) {
                section.label = custom->name;
                if (custom->icon)
                    section.icon = FaIcons::resolveText(*custom->icon);
                section.color = sidebarColorFromText(custom->color);
            } else {
                // A section without a label in the asset shows its key.
                section.label = m_sectionLabelsFr.value(key, key);
            }
            model.sections.append(section);
        }
    }
    // The finished model is assigned before the signal, so a slot that reads it never meets a
    // half-built one.
    m_model = model;
    Q_EMIT changed();
}

// Works on the customisation it is given, so an unsaved draft can be listed without touching the
// stored one or the preview.
QList<SidebarEditorSection> SidebarTreeController::editorSections(const SidebarCustomization& customization) const
{
    const Effective effective(customization);
    QList<SidebarTreeItem> shown;
    for (const SidebarTreeItem& item : m_items) {
        // Entries the user has hidden are kept, unlike in rebuild, since the editor must offer
        // them for showing again; the row's hidden flag marks them.
        if (visible(item, m_context))
            shown.append(item);
    }
    QList<SidebarEditorItem> top;
    QStringList keys;
    QHash<QString, QList<SidebarEditorItem>> lists;
    for (const SidebarTreeItem& item : effective.sorted(shown)) {
        const SidebarItemCustomization custom = effective.custom(item);
        SidebarEditorItem row;
        row.slug = item.slug;
        row.label = custom.label.value_or(item.label);
        row.defaultLabel = item.label;
        row.icon = custom.icon ? *custom.icon : item.defaultIcon.value_or(QString());
        row.color = custom.color ? custom.color : item.defaultColor;
        row.hidden = custom.hidden;
        row.defaultSection = item.defaultSection;
        row.lockIcon = item.lockIcon;
        row.lockColor = item.lockColor;
        row.lockLabel = item.lockLabel;
        row.lockSection = item.lockSection;
        row.lockHide = item.lockHide;
        if (const std::optional<QString> key = effective.section(item)) {
            if (!lists.contains(*key))
                keys.append(*key);
            lists[*key].append(row);
        } else {
            top.append(row);
        }
    }
    // The shortcut is no asset entry, so its row is made by hand and flagged. It leads the
    // treasury rows when there are some, else it closes the top list.
    if (m_context.bankSync) {
        SidebarEditorItem shortcut;
        shortcut.slug = u"bank-sync-shortcut"_s;
        shortcut.label = zvTr(u"CODA"_s);
        shortcut.defaultLabel = shortcut.label;
        shortcut.icon = u"fa-solid fa-building-columns"_s;
        shortcut.defaultSection = u"treasury"_s;
        shortcut.shortcut = true;
        if (lists.contains(u"treasury"_s))
            lists[u"treasury"_s].prepend(shortcut);
        else
            top.append(shortcut);
    }
    QList<SidebarEditorSection> sections;
    if (!top.isEmpty())
        sections.append({ topKey, zvTr(u"Items principaux"_s), top, false });
    // Standard sections without rows are left out, and their order is the asset's.
    for (const QString& key : m_sectionOrder) {
        const QList<SidebarEditorItem> items = lists.value(key);
        if (!items.isEmpty())
            sections.append({ key, m_sectionLabelsFr.value(key, key), items, false });
    }
    // Custom sections are listed even when empty, so a newly created one appears before anything
    // is moved into it.
    for (const SidebarCustomSection& custom : customization.sortedSections())
        sections.append({ custom.key(), custom.name, lists.value(custom.key()), true });
    return sections;
}

#include "moc_sidebar_tree.cpp"
