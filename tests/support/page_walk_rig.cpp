#include "page_walk_rig.h"

#include "app/app_services.h"
#include "app/router/app_router.h"
#include "app/router/app_routes.h"
#include "await.h"
#include "core/app_session.h"
#include "core/web_base.h"
#include "core/zv_i18n.h"
#include "generated_cash_receipts.h"
#include "press_controls.h"
#include "qml_scene.h"
#include "shell_pages.h"
#include "signed_in_services.h"
#include "test_env.h"
#include "test_services.h"
#include "ui/components/data_table/zv_sort.h"
#include "ui/components/dates/zv_dates.h"
#include "ui/components/display/zv_view_culling.h"
#include "ui/components/navigation/zv_chip_group.h"
#include "ui/theme/zv_theme_controller.h"
#include "wait_for.h"

#include "app/shell/shell_controller.h"
#include "app/shell/shop_context.h"

// Qt's private animation header (6.4) writes the `emit` keyword, which this project's build turns off.
#define emit
#include <QtCore/private/qabstractanimation_p.h>
#undef emit
#include <private/qquickitem_p.h>

#include <QJSValue>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPainter>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>

#include <algorithm>
#include <optional>
#include <vector>

using namespace Qt::StringLiterals;

namespace PageWalk {

// Compares class names up the inheritance chain, since a QML type's class name carries a generated
// suffix: "ZvTabs_QMLTYPE_12" matches "ZvTabs", while "ZvTabsBar_QMLTYPE_3" does not, as what
// follows the name must begin with "_QML". A type built on a kit type matches through its
// superclass.
bool madeOf(const QObject* object, QLatin1StringView type)
{
    for (const QMetaObject* meta = object->metaObject(); meta; meta = meta->superClass()) {
        const QLatin1StringView name(meta->className());
        if (name.startsWith(type) && (name.size() == type.size() || name.sliced(type.size()).startsWith("_QML"_L1)))
            return true;
        // A name without the QML mark is a C++ class, and its superclasses are C++ too, so no QML
        // type can follow.
        if (!name.contains("_QML"_L1))
            return false;
    }
    return false;
}

// Looks at the item's own culling, not its ancestors'; shown() adds that walk. With
// OutOfView::shown, an item culled merely for lying outside the view still counts as drawn.
bool drawn(const QQuickItem* item, OutOfView outOfView)
{
    return item->isVisible() && (!QQuickItemPrivate::get(item)->culled || (outOfView == OutOfView::shown && ZvViewCulling::culledOutOfView(item)));
}

// Opacity and culling are held per item, so one transparent or culled ancestor is enough to hide
// everything below it.
bool shown(const QQuickItem* item, OutOfView outOfView)
{
    for (const QQuickItem* at = item; at; at = at->parentItem()) {
        if (!drawn(at, outOfView) || at->opacity() <= 0.0)
            return false;
    }
    return true;
}

// Leaves out a hidden item together with its whole branch, so the children of a closed part cost
// nothing. With Faded::shown, transparent items are searched and returned too. A null root gives
// an empty list.
QList<QQuickItem*> shownOfTypes(QQuickItem* root, std::initializer_list<QLatin1StringView> types, Faded faded, OutOfView outOfView)
{
    QList<QQuickItem*> found;
    if (!root)
        return found;
    const bool countFaded = faded == Faded::shown;
    // Breadth first, through each item's own list of children: childItems() copies it, for every item of the window at
    // every look.
    std::vector<QQuickItem*> queue { root };
    // Walks by index because the insertion below may reallocate the vector, which would invalidate
    // iterators.
    for (std::size_t next = 0; next < queue.size(); ++next) {
        QQuickItem* item = queue[next];
        if (!drawn(item, outOfView) || (!countFaded && item->opacity() <= 0.0))
            continue;
        // The item's type read once for all the types (isOfType's match).
        const QLatin1StringView type = ShellPages::typeNameOf(item);
        // The walk has checked the ancestors from the root down; shown() also covers those above
        // the root. When faded items count, the ones above the root are not looked at.
        if (std::find(types.begin(), types.end(), type) != types.end() && (countFaded || shown(item, outOfView)))
            found.append(item);
        const QList<QQuickItem*>& children = ShellPages::childrenOf(item);
        queue.insert(queue.end(), children.cbegin(), children.cend());
    }
    return found;
}

// Takes a rectangle in the item's own coordinates and returns its visible part in scene
// coordinates, empty when nothing is left. A button 100 wide at x = 760 in a window 800 wide, with
// no scroller, gives a part 40 wide.
QRectF shownPart(const QQuickItem* item, const QRectF& rect)
{
    const QRectF whole = item->mapRectToScene(rect);
    qreal left = whole.left();
    qreal right = whole.right();
    qreal top = whole.top();
    qreal bottom = whole.bottom();
    bool scrollsX = false;
    bool scrollsY = false;
    // Narrows the rectangle to a clip, except along an axis that some scroller already passed can
    // move.
    const auto within = [&](const QRectF& clip) {
        if (!scrollsX) {
            left = std::max(left, clip.left());
            right = std::min(right, clip.right());
        }
        if (!scrollsY) {
            top = std::max(top, clip.top());
            bottom = std::min(bottom, clip.bottom());
        }
    };
    for (const QQuickItem* up = item->parentItem(); up; up = up->parentItem()) {
        // A scroller whose content is larger than it along an axis brings what it clips there into view.
        if (up->inherits("QQuickFlickable")) {
            // Set before the scroller's own clip is applied below, and kept for all ancestors
            // further up and for the window: what can be scrolled into view along an axis is not
            // cut on it. The extra pixel absorbs rounding, so content 300.5 wide in a scroller 300
            // wide does not count as scrolling.
            scrollsX = scrollsX || ShellPages::propertyOf(up, "contentWidth").toReal() > up->width() + 1;
            scrollsY = scrollsY || ShellPages::propertyOf(up, "contentHeight").toReal() > up->height() + 1;
        }
        if (up->clip())
            within(up->mapRectToScene(QRectF(0, 0, up->width(), up->height())));
    }
    if (const QQuickWindow* window = item->window())
        within(QRectF(0, 0, window->width(), window->height()));
    if (right <= left || bottom <= top)
        return {};
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}

// Reports controls that are partly visible, with their full size and the size shown. A missing
// pixel is tolerated on each axis: a control 120 wide showing 119 is whole, one showing 118 is
// cut.
QList<CutControl> cutControls(QQuickItem* root)
{
    QList<CutControl> found;
    for (const PressControls::Control& control : PressControls::controlsBelow(root)) {
        QQuickItem* item = control.item;
        if (!item || !shown(item))
            continue;
        const QRectF shownRect = shownPart(item, QRectF(0, 0, item->width(), item->height()));
        // Wholly hidden is not shown at all (scrolled away, a closed drawer).
        if (shownRect.isEmpty() || (shownRect.width() >= item->width() - 1 && shownRect.height() >= item->height() - 1))
            continue;
        found.append({ item, control.key, item->size(), shownRect.size() });
    }
    return found;
}

// Words each item as its type and the nearest object name, its own or an ancestor's. An unnamed
// "ZvSelect_QMLTYPE_7" below an item named "filters" reads "ZvSelect in filters"; with no name up
// to the top it ends in "?".
QString describe(const QList<QQuickItem*>& items)
{
    QStringList names;
    for (const QQuickItem* item : items) {
        QString name = item->objectName();
        for (const QQuickItem* at = item->parentItem(); name.isEmpty() && at; at = at->parentItem())
            name = at->objectName();
        names.append(QString::fromLatin1(item->metaObject()->className()).section(u'_', 0, 0) + u" in "_s + (name.isEmpty() ? u"?"_s : name));
    }
    return names.join(u", "_s);
}

namespace {

/** Where the item sits below the page by its ancestors' object names (its own type when it has none). */
QString placeOf(const QQuickItem* item, const QQuickItem* page)
{
    // Unnamed ancestors are skipped and the page itself is left out, but the item always adds a
    // part, so the path is not empty for an item below the page. The result looks like
    // "filters/statusSelect".
    QStringList parts;
    for (const QQuickItem* at = item; at && at != page; at = at->parentItem()) {
        if (const QString name = at->objectName(); !name.isEmpty() || at == item)
            parts.prepend(name.isEmpty() ? ShellPages::typeOf(at) : name);
    }
    return parts.join(u'/');
}

/** A QML list (a var property) as a list of variants. */
QVariantList listOf(const QVariant& value)
{
    // A JavaScript array may arrive wrapped in a QJSValue; it is turned into plain variants so
    // that callers can loop over either form alike.
    if (value.metaType() == QMetaType::fromType<QJSValue>())
        return value.value<QJSValue>().toVariant().toList();
    return value.toList();
}

/** A flag of a choice that tells it is the current one: its "selected", else its "active". */
std::optional<bool> currentFlag(const QQuickItem* item)
{
    // Only a real bool counts, so a missing property, or a "selected" that holds a value or an
    // index, is passed over. An empty result means the item carries no such flag, which differs
    // from false.
    for (const char* name : { "selected", "active" }) {
        const QVariant value = item->property(name);
        if (value.metaType() == QMetaType::fromType<bool>())
            return value.toBool();
    }
    return std::nullopt;
}

/** The first sortable column's key of a data table. */
QString sortableKey(const QQuickItem* table)
{
    for (const QObject* column : table->property("shownColumns").value<QList<QObject*>>()) {
        if (column->property("sortable").toBool() && !column->property("sortKey").toString().isEmpty())
            return column->property("sortKey").toString();
    }
    return {};
}

/** The period preset of the button's list whose range is not the button's. */
std::optional<int> otherPreset(const QQuickItem* button)
{
    // Compares ranges rather than preset numbers: another preset that covers the same days would
    // leave the page's parameter as it was.
    const ZvDateRange current = button->property("range").value<ZvDateRange>();
    for (const QVariant& preset : listOf(button->property("presets"))) {
        const int value = preset.toInt();
        if (value != ZvDatePreset::Custom && zvPresetRange(ZvDatePreset::Value(value)) != current)
            return value;
    }
    return std::nullopt;
}

/** The chip group's first value that is not its selected one. */
// A list page's status links are a chip group of their own: their "links", picked through select(value).
bool statusLinks(const QQuickItem* group)
{
    return madeOf(group, "SegmentedLinks"_L1);
}

// Invoking a signal by name emits it, so the page's own handler runs as it does for a pick. The
// result tells whether the call could be made, not whether the selection moved.
bool pickChip(QQuickItem* group, const QVariant& value)
{
    if (statusLinks(group))
        return QMetaObject::invokeMethod(group, "select", Q_ARG(QString, value.toString()));
    return QMetaObject::invokeMethod(group, "changed", Q_ARG(QVariant, value));
}

std::optional<QVariant> otherChip(const QQuickItem* group)
{
    const QVariant selected = group->property("selected");
    for (const QVariant& option : listOf(group->property(statusLinks(group) ? "links" : "items"))) {
        // An option is either the kit's C++ type or a script object with a "value" entry; both are
        // brought to the bare value.
        const QVariant value = option.canConvert<ZvChipOption>() ? option.value<ZvChipOption>().value : option.toMap().value(u"value"_s);
        if (!ZvChipGroupStyle::isSelected(value, selected))
            return value;
    }
    return std::nullopt;
}

/** The select's first item whose value is not its own. */
std::optional<QVariant> otherItem(const QQuickItem* select)
{
    const QVariant current = select->property("value");
    for (const QVariant& item : listOf(select->property("items"))) {
        const QVariant value = item.toMap().value(u"value"_s);
        // Entries with a missing or null value are not offered, so a select holding nothing else
        // besides its current value is reported as unusable.
        if (value.isValid() && !value.isNull() && value != current)
            return value;
    }
    return std::nullopt;
}

/** The page the pager offers besides its own: the next one, else the one before. */
std::optional<int> otherPage(const QQuickItem* pager)
{
    // Pages count from 1: on page 3 of 5 this gives 4, on page 5 of 5 it gives 4 again, and a
    // single page gives nothing.
    const int page = pager->property("page").toInt();
    const int count = pager->property("pageCount").toInt();
    if (count < 2)
        return std::nullopt;
    return page < count ? page + 1 : page - 1;
}

/** The pager's first size of a page that is not its own. */
std::optional<int> otherPageSize(const QQuickItem* pager)
{
    const int size = pager->property("pageSize").toInt();
    for (const QVariant& choice : listOf(pager->property("pageSizeChoices"))) {
        if (choice.toInt() > 0 && choice.toInt() != size)
            return choice.toInt();
    }
    return std::nullopt;
}

// Tells whether using the control now would ask for something different from its present state.
// useParameterControl() relies on it before dereferencing the optional results of the other...
// helpers.
bool usable(const ParameterControl& control)
{
    const QQuickItem* item = control.item;
    switch (control.kind) {
    case ParameterControl::tabs:
        return tabsOf(item).first >= 2;
    case ParameterControl::chips:
        return otherChip(item).has_value();
    case ParameterControl::choice:
        // An optional equals false only when it holds false, so an item without a flag is not
        // usable either.
        return currentFlag(item) == false;
    case ParameterControl::select:
        return item->isEnabled() && otherItem(item).has_value();
    case ParameterControl::sort:
        return item->property("sortTappable").toBool() && !sortableKey(item).isEmpty();
    case ParameterControl::search:
        return item->isEnabled();
    case ParameterControl::pager:
        return otherPage(item).has_value();
    case ParameterControl::pageSize:
        return otherPageSize(item).has_value();
    case ParameterControl::period:
        return otherPreset(item).has_value();
    }
    return false;
}

/** The kinds of parameter control the item is made as: none for an item that is none of the kit's controls. */
QList<ParameterControl::Kind> kindsOf(const QQuickItem* item)
{
    // One item can stand for several kinds: the pagination bar both turns pages and sets their
    // size. Everything listed here also stops the search from going into the item, except the data
    // table.
    static const QList<std::pair<QLatin1StringView, QList<ParameterControl::Kind>>> kinds {
        { "ZvTabs"_L1, { ParameterControl::tabs } },
        { "ZvUnderlineTabs"_L1, { ParameterControl::tabs } },
        { "ZvChipGroup"_L1, { ParameterControl::chips } },
        { "SegmentedLinks"_L1, { ParameterControl::chips } },
        { "ZvSelect"_L1, { ParameterControl::select } },
        { "ZvDataTable"_L1, { ParameterControl::sort } },
        { "ZvSearchBar"_L1, { ParameterControl::search } },
        { "ZvPagination"_L1, { ParameterControl::pager, ParameterControl::pageSize } },
        { "ZvDateRangeButton"_L1, { ParameterControl::period } },
    };
    for (const auto& [kitType, itsKinds] : kinds) {
        if (madeOf(item, kitType))
            return itsKinds;
    }
    // A row of choices of the page's own (an account's tab, a range's segment): chosen() and a current flag.
    if (item->metaObject()->indexOfSignal("chosen()") >= 0 && currentFlag(item).has_value())
        return { ParameterControl::choice };
    return {};
}

} // namespace

QString kindName(ParameterControl::Kind kind)
{
    // Indexed by the enum's value, so the names must stay in the order of ParameterControl::Kind,
    // with one for each kind.
    static const char* const names[] { "tabs", "chips", "choice", "select", "sort", "search", "pager", "page size", "period" };
    return QString::fromLatin1(names[kind]);
}

// Walks the page breadth first and returns the controls that can change something right now, each
// under a key made of its kind and place, such as "select filters/statusSelect". The list holds
// for the moment of the call: a control with nothing else to offer is absent and may appear after
// a load.
QList<ParameterControl> parameterControls(QQuickItem* page)
{
    QList<ParameterControl> found;
    QSet<QString> keys;
    if (!page)
        return found;
    QList<QQuickItem*> queue { page };
    QSet<const QQuickItem*> rows;
    while (!queue.isEmpty()) {
        QQuickItem* item = queue.takeFirst();
        // A branch is dropped at its topmost hidden item. The rows view of a table met earlier is
        // dropped here as well.
        if (!drawn(item) || item->opacity() <= 0.0 || rows.contains(item))
            continue;
        const QList<ParameterControl::Kind> kinds = kindsOf(item);
        // A control's own items are no controls of the page (a select's search box, a pager's size select), and nor
        // are a table's rows (their cells' choices write); a table's footer may hold the page's pager.
        if (kinds.isEmpty() || kinds.first() == ParameterControl::sort) {
            // Noted while the table is handled, before its descendants are taken from the queue,
            // so the rows are known by the time their turn comes.
            if (!kinds.isEmpty())
                rows.insert(item->property("rowsView").value<QQuickItem*>());
            queue.append(item->childItems());
        }
        if (kinds.isEmpty() || !shown(item))
            continue;
        for (const ParameterControl::Kind kind : kinds) {
            const ParameterControl control { kind, kindName(kind) + u' ' + placeOf(item, page), item };
            // The first usable control with a given key wins. An unusable one leaves no key
            // behind, so it does not keep out a later control at the same place.
            if (keys.contains(control.key) || !usable(control))
                continue;
            keys.insert(control.key);
            found.append(control);
        }
    }
    return found;
}

// Moves the control to another value by the route a user's action takes, its signal or method. It
// returns false when the item is gone or has nothing else to offer; true means the request was
// made, and the caller still has to wait for the page to load.
bool useParameterControl(const ParameterControl& control)
{
    QQuickItem* item = control.item;
    // Checked again because the page may have changed since the control was listed; the
    // dereferences below and the modulo on the tab count need it.
    if (!item || !usable(control))
        return false;
    switch (control.kind) {
    case ParameterControl::tabs: {
        const auto [count, selected] = tabsOf(item);
        // Wraps around: with three tabs and the last one selected, (2 + 1) % 3 picks the first.
        selectTab(item, (selected + 1) % count);
        return true;
    }
    case ParameterControl::chips:
        return pickChip(item, *otherChip(item));
    case ParameterControl::choice:
        return QMetaObject::invokeMethod(item, "chosen");
    case ParameterControl::select:
        return QMetaObject::invokeMethod(item, "changed", Q_ARG(QVariant, *otherItem(item)));
    case ParameterControl::sort: {
        // The new order is worked out from the table's current one for the first sortable column,
        // then requested; the table's "sort" property is not written here.
        const ZvSort next = item->property("sort").value<ZvSort>().tapped(sortableKey(item));
        return QMetaObject::invokeMethod(item, "sortRequested", Q_ARG(ZvSort, next));
    }
    case ParameterControl::search:
        // What a user types, once the field's pause has passed.
        item->setProperty("text", u"a"_s);
        return QMetaObject::invokeMethod(item, "changed", Q_ARG(QString, u"a"_s));
    case ParameterControl::pager:
        return QMetaObject::invokeMethod(item, "pageRequested", Q_ARG(int, *otherPage(item)));
    case ParameterControl::pageSize:
        return QMetaObject::invokeMethod(item, "pageSizeRequested", Q_ARG(int, *otherPageSize(item)));
    case ParameterControl::period: {
        // Picked once, so that the range and the preset number sent together belong to the same
        // choice.
        const int preset = *otherPreset(item);
        return QMetaObject::invokeMethod(item, "changed", Q_ARG(ZvDateRange, zvPresetRange(ZvDatePreset::Value(preset))), Q_ARG(int, preset));
    }
    }
    return false;
}

// Captures the control's value at the time of the call, so it has to run before
// useParameterControl(). The closure holds the item weakly and does nothing once it is gone, and
// it sends a request only if the value has moved since, which avoids a needless load.
std::function<void()> parameterPutBack(const ParameterControl& control)
{
    QPointer<QQuickItem> item = control.item;
    if (!item)
        return [] {};
    switch (control.kind) {
    case ParameterControl::tabs:
        return [item, selected = tabsOf(item).second] {
            if (item && tabsOf(item).second != selected)
                selectTab(item, selected);
        };
    case ParameterControl::chips:
        return [item, selected = item->property("selected")] {
            if (item && !ZvChipGroupStyle::isSelected(selected, item->property("selected")))
                pickChip(item, selected);
        };
    // Unlike the other kinds, the item to restore is not the control itself: a choice is listed
    // while it is not the current one, so putting back means choosing the sibling that was.
    case ParameterControl::choice: {
        // The choice of the row that is the current one now.
        QPointer<QQuickItem> current;
        for (QQuickItem* sibling : item->parentItem() ? item->parentItem()->childItems() : QList<QQuickItem*> {}) {
            if (sibling->metaObject()->indexOfSignal("chosen()") >= 0 && currentFlag(sibling) == true)
                current = sibling;
        }
        // With no current sibling found, the pointer is null and the closure does nothing.
        return [current] {
            if (current && currentFlag(current) == false)
                QMetaObject::invokeMethod(current, "chosen");
        };
    }
    case ParameterControl::select:
        return [item, value = item->property("value")] {
            if (item && item->property("value") != value)
                QMetaObject::invokeMethod(item, "changed", Q_ARG(QVariant, value));
        };
    case ParameterControl::sort:
        return [item, sort = item->property("sort").value<ZvSort>()] {
            if (item && !(item->property("sort").value<ZvSort>() == sort))
                QMetaObject::invokeMethod(item, "sortRequested", Q_ARG(ZvSort, sort));
        };
    case ParameterControl::search:
        return [item, text = item->property("text").toString()] {
            if (item && item->property("text").toString() != text) {
                // The field's text is restored as well as announced: the signal alone would leave
                // the typed letter in the field.
                item->setProperty("text", text);
                QMetaObject::invokeMethod(item, "changed", Q_ARG(QString, text));
            }
        };
    case ParameterControl::pager:
        return [item, page = item->property("page").toInt()] {
            if (item && item->property("page").toInt() != page)
                QMetaObject::invokeMethod(item, "pageRequested", Q_ARG(int, page));
        };
    case ParameterControl::pageSize:
        return [item, size = item->property("pageSize").toInt()] {
            if (item && item->property("pageSize").toInt() != size)
                QMetaObject::invokeMethod(item, "pageSizeRequested", Q_ARG(int, size));
        };
    case ParameterControl::period: {
        const ZvDateRange range = item->property("range").value<ZvDateRange>();
        // The button's signal needs a preset number beside the range, so it is found again by
        // comparing ranges. If several presets cover the same range the last one is sent; if none
        // does, Custom is.
        int preset = ZvDatePreset::Custom;
        for (const QVariant& value : listOf(item->property("presets"))) {
            if (value.toInt() != ZvDatePreset::Custom && zvPresetRange(ZvDatePreset::Value(value.toInt())) == range)
                preset = value.toInt();
        }
        return [item, range, preset] {
            if (item && item->property("range").value<ZvDateRange>() != range)
                QMetaObject::invokeMethod(item, "changed", Q_ARG(ZvDateRange, range), Q_ARG(int, preset));
        };
    }
    }
    return [] {};
}

// Goes through parameterControls(), so a bar with fewer than two tabs, or one inside another kit
// control, is left out.
QList<ParameterControl> tabBars(QQuickItem* page)
{
    QList<ParameterControl> bars;
    for (const ParameterControl& control : parameterControls(page)) {
        if (control.kind == ParameterControl::tabs)
            bars.append(control);
    }
    return bars;
}

std::pair<int, int> tabsOf(const QQuickItem* bar)
{
    return { int(listOf(bar->property("items")).size()), bar->property("selectedIndex").toInt() };
}

// Emits the bar's request without writing "selectedIndex", so the move depends on the handler;
// read tabsOf() again to see it.
void selectTab(QQuickItem* bar, int index)
{
    QMetaObject::invokeMethod(bar, "changed", Q_ARG(int, index));
}

// With demo set, leaves out the route patterns the router bars for a demo account. Each remaining
// pattern comes with a sample path that can be opened.
QList<TablePage> table(bool demo)
{
    QList<TablePage> pages;
    for (const QString& pattern : ShellPages::patterns()) {
        if (!demo || !AppRouter::isBarredForDemo(pattern))
            pages.append({ pattern, ShellPages::samplePath(pattern) });
    }
    return pages;
}

WalkShots::WalkShots()
    : m_folder(qEnvironmentVariable("ORVANTIS_WALK_SHOTS"))
{
}

void WalkShots::save(const QString& account, const QString& path, const QImage& image) const
{
    if (!wanted())
        return;
    QString name = path;
    // Slashes and question marks cannot stand in the file name: account "user" at "/clients?tab=2"
    // is saved as "user_clients_tab=2.png".
    name.replace(u'/', u'_').replace(u'?', u'_');
    image.save(m_folder + u'/' + account + name + u".png"_s);
}

// Saves the full picture at once and keeps a half-size copy for a contact sheet. A sheet is
// written after eight pictures; a shorter remainder waits for flush(), which belongs before a
// change of account because the sheet is named after the account passed.
void WalkShots::add(const QString& account, const QString& path, const QImage& image)
{
    if (!wanted())
        return;
    save(account, path, image);
    m_sheet.append({ account + u' ' + path, image.scaled(image.size() / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation) });
    if (m_sheet.size() == 8)
        flush(account);
}
void WalkShots::flush(const QString& account)
{
    if (m_sheet.isEmpty())
        return;
    // Every cell takes the size of the first picture plus 24 pixels for the caption, so the
    // pictures of one sheet should share a size.
    const QSize cell = m_sheet.first().second.size() + QSize(0, 24);
    // A window 1280 wide is halved to 640 and gets two columns; one 390 wide is halved to 195 and
    // gets four.
    const int columns = cell.width() > 400 ? 2 : 4;
    // The row count is rounded up: five pictures in two columns need (5 + 1) / 2 = 3 rows.
    QImage sheet(cell.width() * columns, cell.height() * ((int(m_sheet.size()) + columns - 1) / columns), QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    for (int i = 0; i < m_sheet.size(); ++i) {
        const QPoint at((i % columns) * cell.width(), (i / columns) * cell.height());
        painter.setPen(Qt::black);
        painter.drawText(QRect(at, QSize(cell.width(), 24)), Qt::AlignCenter, m_sheet.at(i).first);
        painter.drawImage(at + QPoint(0, 24), m_sheet.at(i).second);
        painter.setPen(Qt::red);
        painter.drawRect(QRect(at + QPoint(0, 24), m_sheet.at(i).second.size()));
    }
    painter.end();
    // The counter runs on across accounts, so the sheets of one WalkShots get different names,
    // numbered from 01.
    sheet.save(m_folder + u"/sheet-"_s + account + u'-' + QString::number(++m_sheets).rightJustified(2, u'0') + u".png"_s);
    m_sheet.clear();
}

} // namespace PageWalk

PageWalkRig::PageWalkRig() = default;

PageWalkRig::~PageWalkRig()
{
    stop();
}

// Takes effect only before start(), which moves both dialogs into the services' options; a later
// start() needs them set again.
void PageWalkRig::setFileDialogs(std::unique_ptr<SaveFileDialog> save, std::unique_ptr<OpenFileDialog> open)
{
    m_saveDialog = std::move(save);
    m_openDialog = std::move(open);
}

// The QVERIFY-style checks return from this function alone, so a caller has to look for a failed
// test before using the rig.
void PageWalkRig::start()
{
    // The backend's media (bank pictures, logos) are under the web front end: on a port no one serves, not the build's.
    WebBase::overrideForTests(closedLocalOrigin());
    QVERIFY(m_backend.start() > 0);
    m_backend.data().acceptCurrentTerms();
    // A few receipts of the register (ids from 40001), beside the ledger's own cash movements.
    addGeneratedCashReceipts(m_backend.data(), 20);
    AppServicesOptions options = testServicesOptions(m_backend.apiBaseUrl(), m_dir.filePath(u"prefs.ini"_s));
    options.saveDialog = std::move(m_saveDialog);
    options.openDialog = std::move(m_openDialog);
    m_services = std::make_unique<AppServices>(std::move(options));
    m_services->start();
    // The services reach the signed-out state on their own after starting; the scene is loaded and
    // the sign-in made only from there.
    QTRY_VERIFY(m_services->session().state() == SessionState::signedOut);
    if (qEnvironmentVariable("ORVANTIS_WALK_THEME") == "dark"_L1)
        m_services->themeController().setMode(ZvThemeController::Mode::dark);
    const int width = qEnvironmentVariableIsSet("ORVANTIS_WALK_WIDTH") ? qEnvironmentVariableIntValue("ORVANTIS_WALK_WIDTH") : 1280;
    m_scene = std::make_unique<QmlScene>(width, 800);
    QVERIFY2(m_scene->load("import QtQuick\nimport Orvantis.App\nOrvantisApp {}\n"), qPrintable(m_scene->errors().join(u'\n')));
    QVERIFY(signInEverydayUser(*m_services));
    // The language as a user picks it: kept in the profile, so that the profile's next reading keeps it too.
    if (const QString language = qEnvironmentVariable("ORVANTIS_WALK_LANGUAGE"); !language.isEmpty()) {
        await(m_services->shell().shop()->setLanguage(language));
        QCOMPARE(ZvI18n::instance()->code(), ZvI18n::normalize(language));
    }
    m_services->router().go(u"/dashboard"_s);
    QTRY_VERIFY_WITH_TIMEOUT(m_services->router().path() == "/dashboard"_L1 && settled(), 15000);
}

// Does nothing when neither the scene nor the services exist, so the destructor may follow an
// explicit call.
void PageWalkRig::stop()
{
    if (!m_services && !m_scene)
        return;
    // The scene goes first because its items use the services, which must outlive them.
    m_scene.reset();
    m_services.reset();
    WebBase::overrideForTests(QString());
}

QQuickItem* PageWalkRig::pageLoader() const
{
    return findItem(m_scene->root(), u"routerPageLoader"_s);
}

// Null while the loader has no item, as well as when no loader is found.
QQuickItem* PageWalkRig::page() const
{
    QQuickItem* loader = pageLoader();
    return loader ? loader->property("item").value<QQuickItem*>() : nullptr;
}

int PageWalkRig::repliesInFlight() const
{
    int count = 0;
    // Replies are children of their network manager and can remain so after they finish, until
    // they are deleted; hence the check on each one.
    for (const QNetworkReply* reply : m_services->network().findChildren<QNetworkReply*>())
        count += reply->isFinished() ? 0 : 1;
    return count;
}

// Three conditions together: the loader is ready (status 1 of a Qt Quick Loader) with an item, no
// reply is pending, and no loading view is drawn. The last catches a page that has its answers but
// still shows its placeholder.
bool PageWalkRig::settled() const
{
    QQuickItem* loader = pageLoader();
    if (!loader || loader->property("status").toInt() != 1 || loader->property("item").value<QQuickItem*>() == nullptr)
        return false;
    return repliesInFlight() == 0 && PageWalk::shownOfTypes(m_scene->root(), PageWalk::kLoadingViews).isEmpty();
}

QString PageWalkRig::stillLoading() const
{
    return PageWalk::describe(PageWalk::shownOfTypes(m_scene->root(), PageWalk::kLoadingViews)) + u", "_s + QString::number(repliesInFlight())
        + u" answers awaited"_s;
}

void PageWalkRig::open(const QString& path, Veil veil)
{
    m_services->router().go(path);
    // A path with a query ("?section=…") is the whole location.
    QTRY_COMPARE(path.contains(u'?') ? m_services->router().location() : m_services->router().path(), path);
    if (veil == Veil::skipped)
        ShellPages::skipWait(m_scene->root());
    // The message is built after the wait, so on a timeout it names what is still loading at the
    // end.
    QTRY_VERIFY2_WITH_TIMEOUT(settled(), qPrintable(path + u" still loading: "_s + stillLoading()), 20000);
}

// Grabs frame after frame until three comparisons in a row find no difference; one changed pixel
// starts the count again. It gives up after 200 frames, or when no frame comes within a second,
// and returns the latest picture either way.
QImage PageWalkRig::stillPicture()
{
    QImage picture = m_scene->grab();
    // Set up before the first update request, so a frame that comes quickly is not missed.
    QSignalSpy frames(&m_scene->window(), &QQuickWindow::frameSwapped);
    for (int alike = 0, frame = 0; alike < 3 && frame < 200; ++frame) {
        m_scene->window().requestUpdate();
        if (!frames.wait(1000))
            break;
        QImage next = m_scene->grab();
        alike = next == picture ? alike + 1 : 0;
        picture = std::move(next);
    }
    return picture;
}

// A lighter wait than stillPicture(): it compares the number of visible items and asks whether
// anything is animating, without grabbing pictures. It ends silently at maxFrames, so returning
// does not prove the window is still.
void PageWalkRig::waitStill(int maxFrames)
{
    // The items shown, and whether an entrance (the kit's reveal, which waits out its delay first) has still to end. A
    // hidden branch (a closed menu, the pages of other tabs) is not walked: what it holds is not on screen.
    const auto look = [](QQuickItem* root) {
        int count = 0;
        bool revealing = false;
        QList<QQuickItem*> queue { root };
        while (!queue.isEmpty()) {
            QQuickItem* item = queue.takeLast();
            if (!item->isVisible())
                continue;
            ++count;
            if (item->inherits("ZvRevealBase") && item->property("progress").toReal() < 1)
                revealing = true;
            queue.append(item->childItems());
        }
        return std::pair(count, revealing);
    };
    QSignalSpy frames(&m_scene->window(), &QQuickWindow::frameSwapped);
    // Starting from -1, which no count equals, the first look cannot pass as unchanged; at least
    // four drawn frames are needed for three matches.
    for (int alike = 0, frame = 0, last = -1; alike < 3 && frame < maxFrames; ++frame) {
        m_scene->window().requestUpdate();
        const bool drawn = frames.wait(100);
        const auto [count, revealing] = look(m_scene->window().contentItem());
        // No frame to draw, and nothing to come in, is a still window too.
        if (!drawn && !revealing)
            break;
        // An endless animation keeps this true, and then maxFrames is what ends the wait as long
        // as frames are drawn.
        const bool moving = revealing || QUnifiedTimer::instance()->runningAnimationCount() > 0;
        alike = count == last && !moving ? alike + 1 : 0;
        last = count;
    }
}

// Sets the size of the window and of the scene's root, then lays out the window so that
// measurements taken next see the new geometry.
void PageWalkRig::resize(const QSize& size)
{
    m_scene->window().resize(size);
    m_scene->root()->setSize(size);
    layOut(m_scene->window());
}

// Has the router's view make the current page anew and waits until a different page item is in
// place. It returns false when the view is not found among the root's direct children, the call
// fails or ten seconds pass. The new page may still be loading, so waitSettled() belongs after it.
bool PageWalkRig::rebuild()
{
    QQuickItem* view = nullptr;
    for (QQuickItem* child : m_scene->root()->childItems()) {
        if (PageWalk::isOfType(child, "AppRouterView"_L1))
            view = child;
    }
    // Read before the call, since the old page is what the wait compares against.
    QQuickItem* before = page();
    if (!view || !QMetaObject::invokeMethod(view, "rebuild", Q_ARG(QVariant, true)))
        return false;
    return waitForLook([&] { return page() != nullptr && page() != before; }, 10000);
}

// Reports a timeout by returning false, where open() fails the test.
bool PageWalkRig::waitSettled(int timeoutMs) const
{
    return waitForLook([&] { return settled(); }, timeoutMs);
}
