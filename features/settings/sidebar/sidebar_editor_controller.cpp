/*
 * Edits a sidebar customization on a working copy and shows the result live as a preview on the
 * sidebar tree. load() copies the tree's customization into both m_saved and m_working. Each edit
 * then builds a new value from m_working and passes it to apply(), which replaces the working
 * copy, counts the edit, sets the preview and notifies. The methods taking keys and slugs look
 * them up in freshly built sections and hand over to those taking whole sections and items.
 * discard() returns to m_saved, and detach() withdraws this editor's own preview and silences it
 * for good.
 */
#include "sidebar_editor_controller.h"

#include "app/sidebar/sidebar_tree.h"
#include "core/api_exception.h"
#include "core/i18n.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QTimer>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// No value means that the item stores no section of its own and stays in its default one.
std::optional<QString> customSectionKey(const SidebarEditorSection& section)
{
    if (section.custom)
        return section.key;
    return std::nullopt;
}

} // namespace

SidebarEditorController::SidebarEditorController(SidebarTreeController* tree, QObject* parent)
    : PageState(parent)
    , m_tree(tree)
{
}

SidebarEditorController::~SidebarEditorController()
{
    detach();
}

QList<SidebarEditorSection> SidebarEditorController::sections() const
{
    if (!m_tree)
        return {};
    // Built anew from the working copy at each call, so the sections and items handed out are
    // snapshots that later edits do not update.
    QList<SidebarEditorSection> out = m_tree->editorSections(m_working);
    for (SidebarEditorSection& section : out) {
        // A custom section's name is text the user typed, so it is not run through the
        // translation.
        if (!section.custom && !section.isTop())
            section.label = zvTr(section.label);
        for (SidebarEditorItem& item : section.items) {
            if (item.shortcut)
                continue;
            // A label set by the user is kept as typed; otherwise the item shows its translated
            // default.
            const bool relabelled = m_working.item(item.slug).label.has_value();
            item.defaultLabel = zvTr(item.defaultLabel);
            if (!relabelled)
                item.label = item.defaultLabel;
        }
    }
    return out;
}

QVariantList SidebarEditorController::sectionList() const
{
    QVariantList out;
    for (const SidebarEditorSection& section : sections())
        out.append(QVariant::fromValue(section));
    return out;
}

std::optional<SidebarEditorSection> SidebarEditorController::sectionOf(const QString& key) const
{
    for (const SidebarEditorSection& section : sections()) {
        if (section.key == key)
            return section;
    }
    return std::nullopt;
}

std::optional<SidebarEditorItem> SidebarEditorController::itemOf(const QString& slug) const
{
    for (const SidebarEditorSection& section : sections()) {
        for (const SidebarEditorItem& item : section.items) {
            // Shortcuts are found too, which is why the callers that move items test for them.
            if (item.slug == slug)
                return item;
        }
    }
    return std::nullopt;
}

namespace {

/** Reads the tree's definition: fails when it could not be read. */
QCoro::Task<> readTree(QPointer<SidebarTreeController> tree)
{
    if (!tree)
        throw std::runtime_error("no sidebar tree");
    co_await tree->load();
    // The tree may have been destroyed during the wait, hence the second test. Throwing here keeps
    // load() from copying a customization out of a tree without a definition.
    if (!tree || !tree->loaded())
        throw std::runtime_error("sidebar definition not read");
}

} // namespace

QCoro::Task<> SidebarEditorController::load()
{
    // The read starts here and is awaited further down, so that the notification in between lets
    // listeners show the loading state.
    QCoro::Task<bool> loading = PageState::load(readTree(m_tree), zvTr(u"Erreur de chargement."_s));
    const Guard current = currentGeneration();
    notify();
    const bool read = co_await std::move(loading);
    // A newer load or the end of this page makes the guard fail; the members are then left alone.
    if (!current)
        co_return;
    // After a failed read the working copy and its edit count stay as they were.
    if (read && m_tree) {
        m_saved = m_tree->customization();
        m_working = m_saved;
        m_pending = 0;
    }
    notify();
}

void SidebarEditorController::startLoad()
{
    // The returned task is dropped on purpose: a QCoro task starts at once and runs on without
    // being awaited.
    load();
}

SidebarCustomization SidebarEditorController::withColor(const SidebarEditorItem& item, const std::optional<QString>& color) const
{
    SidebarItemCustomization::Changes changes;
    // An empty colour is passed on as a change too: it removes the item's own colour.
    changes.color = color;
    return m_working.withItem(item.slug, m_working.item(item.slug).copyWith(changes));
}

void SidebarEditorController::setColor(const SidebarEditorItem& item, const std::optional<QString>& color)
{
    apply(withColor(item, color));
}

void SidebarEditorController::previewColor(const SidebarEditorItem& item, const QString& color)
{
    // Neither m_working nor the edit count changes, so the colour can be tried out and withdrawn
    // without a trace.
    show(std::make_shared<const SidebarCustomization>(withColor(item, color)));
}

void SidebarEditorController::cancelColorPreview()
{
    // With earlier edits the preview goes back to the working copy; with none it is removed, and
    // the tree shows its own customization again.
    show(m_pending >= 1 ? std::make_shared<const SidebarCustomization>(m_working) : nullptr);
}

void SidebarEditorController::setIcon(const SidebarEditorItem& item, const QString& icon)
{
    SidebarItemCustomization::Changes changes;
    changes.icon = std::optional<QString>(icon);
    apply(m_working.withItem(item.slug, m_working.item(item.slug).copyWith(changes)));
}

void SidebarEditorController::deleteSection(const SidebarEditorSection& section)
{
    const std::optional<int> id = section.customId();
    if (!id)
        return;
    QList<SidebarCustomSection> kept;
    for (const SidebarCustomSection& custom : m_working.sections()) {
        if (custom.id != *id)
            kept.append(custom);
    }
    SidebarCustomization next = m_working.withSections(kept);
    // Items name a custom section by this text: id -1 gives "custom_-1".
    const QString key = u"custom_"_s + QString::number(*id);
    for (auto it = m_working.items().cbegin(); it != m_working.items().cend(); ++it) {
        if (it.value().sectionKey != key)
            continue;
        SidebarItemCustomization::Changes changes;
        // An empty key sends the item back to its default section; otherwise it would point to a
        // section that no longer exists.
        changes.sectionKey = std::optional<QString>();
        next = next.withItem(it.key(), it.value().copyWith(changes));
    }
    apply(next);
}

void SidebarEditorController::resetAll()
{
    // Goes through apply() like any edit, so discard() can still bring back the saved
    // customization.
    apply(SidebarCustomization({}, {}, m_working.ids()));
}

void SidebarEditorController::createSection(const QString& name)
{
    const int id = m_nextSectionId;
    // The counter runs downwards, from -1 to -2 for example, so sections created one after the
    // other get different ids.
    m_nextSectionId = id - 1;
    SidebarCustomSection section;
    section.id = id;
    section.name = name;
    section.icon = u"fa-solid fa-folder"_s;
    // Two existing sections give position 102 and three give 103, so successive additions line up
    // in order.
    section.position = int(m_working.sections().size()) + 100;
    QList<SidebarCustomSection> all = m_working.sections();
    all.append(section);
    apply(m_working.withSections(all));
}

SidebarCustomization SidebarEditorController::reordered(
    const SidebarCustomization& base, const SidebarEditorSection& section, const QList<SidebarEditorItem>& items)
{
    // Set only for a standard section; the top group and custom sections leave it empty.
    const std::optional<QString> standard = !section.custom && !section.isTop() ? std::optional<QString>(section.key) : std::nullopt;
    SidebarCustomization next = base;
    for (int i = 0; i < items.size(); ++i) {
        const SidebarEditorItem& item = items.at(i);
        // The index still counts the shortcut: in a list of item, shortcut, item, the two items
        // get orders 0 and 2.
        if (item.shortcut)
            continue;
        // An item locked to its section keeps its settings when it is listed in a standard section
        // other than its default.
        if (item.lockSection && standard && standard != item.defaultSection)
            continue;
        // A custom section writes its own key. The top group, a locked item or the item's default
        // section writes none, and any other standard section writes its key. An item whose
        // default is "a" thus stores nothing in "a" and "b" in "b".
        std::optional<QString> key;
        if (section.custom)
            key = customSectionKey(section);
        else if (section.isTop() || item.lockSection || standard == item.defaultSection)
            key.reset();
        else
            key = standard;
        SidebarItemCustomization::Changes changes;
        changes.order = std::optional<int>(i);
        changes.sectionKey = key;
        next = next.withItem(item.slug, next.item(item.slug).copyWith(changes));
    }
    return next;
}

void SidebarEditorController::reorder(const SidebarEditorSection& section, const QList<SidebarEditorItem>& items)
{
    apply(reordered(m_working, section, items));
}

void SidebarEditorController::move(const SidebarEditorSection& section, const SidebarEditorItem& item, int step)
{
    QList<SidebarEditorItem> items = section.items;
    qsizetype index = -1;
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (items.at(i).slug == item.slug) {
            index = i;
            break;
        }
    }
    const qsizetype target = index + step;
    // An unknown item has index -1, and a step past either end is ignored: index 2 of three items
    // with step 1 gives target 3.
    if (index < 0 || target < 0 || target >= items.size())
        return;
    items.move(index, target);
    reorder(section, items);
}

void SidebarEditorController::moveToSection(const SidebarEditorItem& item, const SidebarEditorSection& from, const SidebarEditorSection& to)
{
    if (item.lockSection) {
        Q_EMIT refused(zvTr(u"Cet item ne peut pas changer de section"_s), ZvToasts::Error);
        return;
    }
    QList<SidebarEditorItem> into = to.items;
    into.append(item);
    // The destination is renumbered first and the source on top of that result, so a single
    // apply() covers both and the move counts as one edit.
    SidebarCustomization next = reordered(m_working, to, into);
    QList<SidebarEditorItem> rest;
    for (const SidebarEditorItem& other : from.items) {
        // The moved item has to be left out, or renumbering the source would write the source's
        // section back to it.
        if (other.slug != item.slug)
            rest.append(other);
    }
    apply(reordered(next, from, rest));
}

void SidebarEditorController::toggleSection(const SidebarEditorSection& section)
{
    if (section.hasLockedItem()) {
        Q_EMIT refused(zvTr(u"Cette section ne peut pas être masquée"_s), ZvToasts::Error);
        return;
    }
    // A partly hidden section is hidden completely first; it is shown again only once all of it is
    // hidden.
    const bool hide = !section.allHidden();
    SidebarCustomization next = m_working;
    for (const SidebarEditorItem& item : section.items) {
        if (item.lockHide || item.shortcut)
            continue;
        const SidebarItemCustomization current = next.item(item.slug);
        SidebarItemCustomization::Changes changes;
        // The mark records which items the section's switch hid, so that showing the section
        // brings back only those. With one of three items hidden by hand, the switch hides the
        // other two, and the next switch shows those two while the first stays hidden.
        if (hide && !current.hidden) {
            changes.hidden = true;
            changes.hiddenBySection = true;
        } else if (!hide && current.hidden && current.hiddenBySection) {
            changes.hidden = false;
            changes.hiddenBySection = false;
        } else {
            continue;
        }
        next = next.withItem(item.slug, current.copyWith(changes));
    }
    apply(next);
}

void SidebarEditorController::toggleHidden(const SidebarEditorItem& item)
{
    if (item.lockHide || item.shortcut) {
        Q_EMIT refused(zvTr(u"Cet item ne peut pas être masqué"_s), ZvToasts::Error);
        return;
    }
    SidebarItemCustomization::Changes changes;
    changes.hidden = !item.hidden;
    // The choice is now the item's own: if hidden here, it stays hidden when its section is shown
    // again.
    changes.hiddenBySection = false;
    apply(m_working.withItem(item.slug, m_working.item(item.slug).copyWith(changes)));
}

void SidebarEditorController::setLabel(const SidebarEditorItem& item, const QString& text)
{
    if (item.lockLabel)
        return;
    const QString trimmed = text.trimmed();
    // Confirming an unchanged label is no edit; otherwise the translated default would be stored
    // as the user's own text and stop following the language.
    if (!trimmed.isEmpty() && trimmed == item.label)
        return;
    SidebarItemCustomization::Changes changes;
    // Blank text removes the user's label, so the default returns.
    changes.label = trimmed.isEmpty() ? std::optional<QString>() : std::optional<QString>(trimmed);
    apply(m_working.withItem(item.slug, m_working.item(item.slug).copyWith(changes)));
}

void SidebarEditorController::discard()
{
    m_working = m_saved;
    m_pending = 0;
    // Only the preview is withdrawn; the tree's own customization was not touched by the edits.
    show(nullptr);
    notify();
}

void SidebarEditorController::detach()
{
    if (m_detached)
        return;
    // Set before the rest, because it turns show() and notify() into no-ops: no later edit can put
    // a preview back.
    m_detached = true;
    // Kept as a pointer, since it serves below to recognise this editor's preview by identity.
    std::shared_ptr<const SidebarCustomization> mine = std::move(m_shown);
    m_shown.reset();
    if (!m_tree || !mine)
        return;
    // Deferred out of the section's teardown; another editor's preview, set meanwhile, is left alone.
    QPointer<SidebarTreeController> tree(m_tree);
    // The lambda captures no member of this controller, which may be destroyed before it runs.
    // With the tree as context object, the call is dropped if the tree goes first.
    QTimer::singleShot(0, m_tree.data(), [tree, mine]() {
        if (tree && tree->preview() == mine)
            tree->setPreview(nullptr);
    });
}

std::optional<QList<SidebarEditorItem>> SidebarEditorController::dropped(const QList<SidebarEditorItem>& items, int from, int to)
{
    if (from < 0 || from >= items.size())
        return std::nullopt;
    // The target is a gap counted before the item is taken out, so moving down shifts it by one.
    // For A B C D, from 0 to 3 becomes 2 and gives B C A D, while from 0 to 1 becomes 0 and
    // changes nothing.
    if (from < to)
        --to;
    // The test of the source index has already ruled out an empty list, so the upper bound is at
    // least 0.
    to = std::clamp(to, 0, int(items.size()) - 1);
    if (from == to)
        return std::nullopt;
    QList<SidebarEditorItem> next = items;
    next.move(from, to);
    return next;
}

void SidebarEditorController::moveBy(const QString& sectionKey, const QString& slug, int step)
{
    const std::optional<SidebarEditorSection> section = sectionOf(sectionKey);
    const std::optional<SidebarEditorItem> item = itemOf(slug);
    // A key or slug that no longer matches anything is ignored without a message, as in the other
    // methods working by key.
    if (section && item && !item->shortcut)
        move(*section, *item, step);
}

void SidebarEditorController::drop(const QString& sectionKey, int from, int to)
{
    const std::optional<SidebarEditorSection> section = sectionOf(sectionKey);
    // The range is tested before at(), which requires a valid index.
    if (!section || from < 0 || from >= section->items.size() || section->items.at(from).shortcut)
        return;
    if (const std::optional<QList<SidebarEditorItem>> order = dropped(section->items, from, to))
        reorder(*section, *order);
}

void SidebarEditorController::moveTo(const QString& slug, const QString& fromKey, const QString& toKey)
{
    const std::optional<SidebarEditorItem> item = itemOf(slug);
    const std::optional<SidebarEditorSection> from = sectionOf(fromKey);
    const std::optional<SidebarEditorSection> to = sectionOf(toKey);
    if (item && from && to && !item->shortcut)
        moveToSection(*item, *from, *to);
}

void SidebarEditorController::toggleSectionOf(const QString& sectionKey)
{
    if (const std::optional<SidebarEditorSection> section = sectionOf(sectionKey))
        toggleSection(*section);
}

void SidebarEditorController::toggleHiddenOf(const QString& slug)
{
    if (const std::optional<SidebarEditorItem> item = itemOf(slug))
        toggleHidden(*item);
}

void SidebarEditorController::setLabelOf(const QString& slug, const QString& text)
{
    if (const std::optional<SidebarEditorItem> item = itemOf(slug))
        setLabel(*item, text);
}

void SidebarEditorController::setColorOf(const QString& slug, const QVariant& color)
{
    const std::optional<SidebarEditorItem> item = itemOf(slug);
    if (!item)
        return;
    const QString text = color.isNull() || !color.isValid() ? QString() : color.toString();
    // A null, invalid or empty colour clears the item's own colour instead of storing an empty
    // text.
    setColor(*item, text.isEmpty() ? std::nullopt : std::optional<QString>(text));
}

void SidebarEditorController::previewColorOf(const QString& slug, const QString& color)
{
    if (const std::optional<SidebarEditorItem> item = itemOf(slug))
        previewColor(*item, color);
}

void SidebarEditorController::setIconOf(const QString& slug, const QString& icon)
{
    if (const std::optional<SidebarEditorItem> item = itemOf(slug))
        setIcon(*item, icon);
}

void SidebarEditorController::deleteSectionOf(const QString& sectionKey)
{
    if (const std::optional<SidebarEditorSection> section = sectionOf(sectionKey))
        deleteSection(*section);
}

QVariantList SidebarEditorController::targetsOf(const QString& sectionKey, const QString& slug) const
{
    const std::optional<SidebarEditorItem> item = itemOf(slug);
    QVariantList out;
    if (!item)
        return out;
    for (const SidebarEditorSection& section : sections()) {
        if (section.key == sectionKey)
            continue;
        // The top group is written as an empty section key, which would send an item with a
        // default section back there, so it is not offered as a target.
        if (section.isTop() && item->defaultSection.has_value())
            continue;
        out.append(QVariantMap { { u"key"_s, section.key }, { u"label"_s, section.label } });
    }
    return out;
}

void SidebarEditorController::apply(const SidebarCustomization& customization)
{
    m_working = customization;
    // Counts edits, not differences: changing a value and changing it back counts twice.
    ++m_pending;
    // The preview gets its own copy, so what the tree holds does not change under it when
    // m_working does.
    show(std::make_shared<const SidebarCustomization>(m_working));
    notify();
}

void SidebarEditorController::notify()
{
    if (!m_detached)
        Q_EMIT changed();
}

void SidebarEditorController::show(std::shared_ptr<const SidebarCustomization> preview)
{
    if (m_detached || !m_tree)
        return;
    // Remembered so that detach() can tell this editor's preview from another's; a null preview
    // clears both.
    m_shown = preview;
    m_tree->setPreview(std::move(preview));
}

#include "moc_sidebar_editor_controller.cpp"
