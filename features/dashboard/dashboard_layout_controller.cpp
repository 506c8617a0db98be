/*
 * Holds the dashboard's tile arrangement in one layout value and derives the tile lists that the
 * page shows from it. Most edits build a changed copy of the layout and pass it to apply, which
 * publishes it through notify and then starts the save delay; load and reset replace the layout
 * and call notify without scheduling a write. notify stores the test answers and the visible
 * tiles, refills the four row models and emits changed last, so listeners find everything up to
 * date. The timer, the end of edit mode and a change of store write through flush, while dispose
 * makes the last write itself. After dispose, notify does nothing and the lists are computed on
 * demand.
 */
#include "dashboard_layout_controller.h"

#include "core/i18n.h"
#include "core/platform/prefs.h"
#include "dashboard_grid_math.h"
#include "ui/components/overlays/zv_overlays.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QSet>

#include <chrono>

using namespace Qt::StringLiterals;

namespace {

constexpr int saveDelayMs = 600;
constexpr int focusMs = 1600;
// setStatsMode gathers these tiles when the cards mode begins, and looks for them to place the
// overview when it ends. The order here has no effect, since the list is only searched.
const QStringList statCardIds { u"stat-ca"_s, u"stat-vat"_s, u"stat-tx"_s, u"stat-profit"_s };
const QString overviewId = u"stats-overview"_s;

// Turns a loosely typed value from QML into an optional id. An unset or null value and text that
// is not a number all give nullopt, so "12" becomes 12 and "abc" becomes no id, while 0 stays an
// id of its own.
std::optional<qint64> idFrom(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    bool ok = false;
    const qint64 id = value.toLongLong(&ok);
    return ok ? std::optional(id) : std::nullopt;
}

} // namespace

DashboardLayoutController::DashboardLayoutController(QObject* parent)
    : PageState(parent)
    , m_visibleRows(new ZvRowsModel({ "entries", "fillHeight" }, {}, this))
    , m_hidden(ZvRowsModel::forGadget<DashboardLayoutEntry>("id", this))
    , m_unavailable(ZvRowsModel::forGadget<DashboardLayoutEntry>("id", this))
    , m_editable(ZvRowsModel::forGadget<DashboardLayoutEntry>("id", this))
{
    // The models are filled from the built-in layout before any load, so they hold rows from the
    // start. No notification has happened yet, so visible() computes its list instead of reading
    // the empty cache.
    refill();
    m_saveTimer.setSingleShot(true);
    m_saveTimer.setInterval(saveDelayMs);
    m_focusTimer.setSingleShot(true);
    m_focusTimer.setInterval(focusMs);
    connect(&m_saveTimer, &QTimer::timeout, this, &DashboardLayoutController::flush);
    connect(&m_focusTimer, &QTimer::timeout, this, [this] {
        m_focusedId.clear();
        if (!m_disposed)
            Q_EMIT focusedIdChanged();
    });
}

DashboardLayoutController::DashboardLayoutController(DashboardLayoutStore store, QObject* parent)
    : DashboardLayoutController(parent)
{
    // The store is only kept here: nothing is read until load() runs, called directly or by
    // contextReady. The flag set next makes rebuildStore leave this store in place.
    m_store = std::move(store);
    m_storeGiven = true;
}

DashboardLayoutController::~DashboardLayoutController()
{
    if (!m_disposed)
        dispose();
}

void DashboardLayoutController::contextReady()
{
    // The store has to be in place before load(). As nothing is loaded yet on the first call,
    // setStore does not read it, and the arrangement is read once, below.
    rebuildStore();
    // The first arrangement, from the store of the user and shop the page gave.
    if (!m_loaded)
        load();
}

QVariant DashboardLayoutController::userIdValue() const
{
    return m_userId ? QVariant(*m_userId) : QVariant();
}

void DashboardLayoutController::setUserIdValue(const QVariant& value)
{
    const auto id = idFrom(value);
    if (id == m_userId)
        return;
    // The id is set before the rebuild because the new store is built from both ids. Changing user
    // and shop one after the other therefore rebuilds the store twice, each time with the ids as
    // they stand at that moment.
    m_userId = id;
    rebuildStore();
}

QVariant DashboardLayoutController::shopIdValue() const
{
    return m_shopId ? QVariant(*m_shopId) : QVariant();
}

void DashboardLayoutController::setShopIdValue(const QVariant& value)
{
    const auto id = idFrom(value);
    if (id == m_shopId)
        return;
    m_shopId = id;
    rebuildStore();
}

void DashboardLayoutController::rebuildStore()
{
    if (m_storeGiven)
        return;
    Prefs* store = prefs();
    // Without preferences the controller has no store: load() then gives the built-in layout and
    // flush() writes nothing.
    setStore(store ? std::optional(DashboardLayoutStore(store, m_userId, m_shopId)) : std::nullopt);
    Q_EMIT storeChanged();
}

void DashboardLayoutController::setStore(std::optional<DashboardLayoutStore> store)
{
    // A change not written yet belongs to the user and shop it was made for.
    if (m_dirty)
        flush();
    m_saveTimer.stop();
    m_store = std::move(store);
    // Before the first load the store is only kept, and contextReady or an explicit load() reads
    // it later. After it, the layout on screen belongs to the former store and has to be read
    // again.
    if (m_loaded)
        load();
}

void DashboardLayoutController::setAvailabilityTest(const QJSValue& test)
{
    m_availabilityJs = test;
    Q_EMIT testsChanged();
    notify();
}

void DashboardLayoutController::setEmptinessTest(const QJSValue& test)
{
    m_emptinessJs = test;
    Q_EMIT testsChanged();
    notify();
}

void DashboardLayoutController::setAvailability(Test test)
{
    m_availability = std::move(test);
    notify();
}

void DashboardLayoutController::setEmptiness(Test test)
{
    m_emptiness = std::move(test);
    notify();
}

// Asks one test about one tile. The C++ function wins when both forms are set; the script is
// called only if it is callable, and a script that throws counts as no answer. The fallbacks,
// available and not empty, keep a tile on screen when its test is absent or fails.
bool DashboardLayoutController::callTest(const QJSValue& js, const Test& cpp, const QString& id, bool fallback) const
{
    if (cpp)
        return cpp(id);
    if (js.isCallable()) {
        const QJSValue answer = QJSValue(js).call({ QJSValue(id) });
        return answer.isError() ? fallback : answer.toBool();
    }
    return fallback;
}

bool DashboardLayoutController::isTileAvailable(const QString& id) const
{
    return callTest(m_availabilityJs, m_availability, id, true);
}

bool DashboardLayoutController::isTileEmpty(const QString& id) const
{
    return callTest(m_emptinessJs, m_emptiness, id, false);
}

bool DashboardLayoutController::inStatsMode(const QString& id) const
{
    return DashboardModes::eligible(DashboardCatalog::kindOf(id), m_layout.statsMode);
}

QList<DashboardLayoutEntry> DashboardLayoutController::visible() const
{
    // The cache is valid only between the first notification and dispose(). Before that it is
    // empty, and afterwards notify() no longer updates it, so both cases compute the list afresh.
    return m_notified && !m_disposed ? m_visible : computeVisible();
}

QList<DashboardLayoutEntry> DashboardLayoutController::computeVisible() const
{
    QList<DashboardLayoutEntry> list;
    for (const DashboardLayoutEntry& entry : m_layout.widgets) {
        // Edit mode lets empty tiles through so that they can still be arranged. This makes the
        // result depend on m_editing, which is why setEditing has to notify.
        if (!entry.hidden && inStatsMode(entry.id) && isTileAvailable(entry.id) && (m_editing || !isTileEmpty(entry.id)))
            list.append(entry);
    }
    return list;
}

QList<DashboardLayoutEntry> DashboardLayoutController::hidden() const
{
    QList<DashboardLayoutEntry> list;
    for (const DashboardLayoutEntry& entry : m_layout.widgets) {
        if (entry.hidden && inStatsMode(entry.id) && isTileAvailable(entry.id))
            list.append(entry);
    }
    return list;
}

QList<DashboardLayoutEntry> DashboardLayoutController::unavailable() const
{
    QList<DashboardLayoutEntry> list;
    for (const DashboardLayoutEntry& entry : m_layout.widgets) {
        if (inStatsMode(entry.id) && !isTileAvailable(entry.id))
            list.append(entry);
    }
    return list;
}

// Together with unavailable() this splits the tiles of the current stats mode in two. hidden() is
// the part of this list with the flag set; visible() comes from the other part, less the empty
// tiles outside edit mode.
QList<DashboardLayoutEntry> DashboardLayoutController::editable() const
{
    QList<DashboardLayoutEntry> list;
    for (const DashboardLayoutEntry& entry : m_layout.widgets) {
        if (inStatsMode(entry.id) && isTileAvailable(entry.id))
            list.append(entry);
    }
    return list;
}

QStringList DashboardLayoutController::visibleIds() const
{
    if (m_notified && !m_disposed)
        return m_visibleIds;
    QStringList ids;
    for (const DashboardLayoutEntry& entry : visible())
        ids.append(entry.id);
    return ids;
}

QVariantList DashboardLayoutController::toValues(const QList<DashboardLayoutEntry>& entries)
{
    QVariantList list;
    list.reserve(entries.size());
    for (const DashboardLayoutEntry& entry : entries)
        list.append(QVariant::fromValue(entry));
    return list;
}

QVariantList DashboardLayoutController::entriesValue() const
{
    return toValues(m_layout.widgets);
}

QVariantList DashboardLayoutController::visibleValue() const
{
    return toValues(visible());
}

QVariantList DashboardLayoutController::visibleRows() const
{
    QVariantList rows;
    for (const QList<DashboardLayoutEntry>& row : DashboardGridMath::rows(visible())) {
        // The two keys must match the names given to the m_visibleRows model in the constructor.
        rows.append(QVariantMap { { u"entries"_s, toValues(row) }, { u"fillHeight"_s, DashboardGridMath::sharesHeight(row) } });
    }
    return rows;
}

void DashboardLayoutController::refill()
{
    m_visibleRows->replace(visibleRows());
    m_hidden->replaceWith(hidden());
    m_unavailable->replaceWith(unavailable());
    m_editable->replaceWith(editable());
}

QVariantList DashboardLayoutController::hiddenValue() const
{
    return toValues(hidden());
}

QVariantList DashboardLayoutController::unavailableValue() const
{
    return toValues(unavailable());
}

QVariantList DashboardLayoutController::editableValue() const
{
    return toValues(editable());
}

QString DashboardLayoutController::statsModeName() const
{
    return DashboardModes::statsName(m_layout.statsMode);
}

QString DashboardLayoutController::bankModeName() const
{
    return DashboardModes::bankName(m_layout.bankMode);
}

QVariant DashboardLayoutController::entry(const QString& id) const
{
    const auto found = m_layout.entry(id);
    return found ? QVariant::fromValue(*found) : QVariant();
}

int DashboardLayoutController::visibleIndex(const QString& id) const
{
    return int(visibleIds().indexOf(id));
}

QString DashboardLayoutController::keyOf(const QString& id)
{
    auto found = m_keys.constFind(id);
    if (found == m_keys.constEnd())
        found = m_keys.insert(id, u"dash-"_s + id);
    return *found;
}

void DashboardLayoutController::attachTile(const QString& id, QQuickItem* item)
{
    if (item)
        m_tiles.insert(id, item);
}

void DashboardLayoutController::detachTile(const QString& id, QQuickItem* item)
{
    const auto found = m_tiles.constFind(id);
    // Removes the entry only if this very item is still the registered one. When a new tile for
    // the same id attaches before the old one detaches, the late detach leaves the new
    // registration alone.
    if (found != m_tiles.constEnd() && found->data() == item)
        m_tiles.remove(id);
}

QQuickItem* DashboardLayoutController::tileItem(const QString& id) const
{
    // An unknown id gives a default, null pointer, and a tile destroyed without detaching also
    // reads as null, because QPointer clears itself.
    return m_tiles.value(id).data();
}

void DashboardLayoutController::load()
{
    m_layout = m_store ? m_store->load() : DashboardLayout::builtin();
    // Read before the flag is set, so that loadedChanged is emitted for the first load only; later
    // loads are announced by notify() alone.
    const bool first = !m_loaded;
    m_loaded = true;
    if (first && !m_disposed)
        Q_EMIT loadedChanged();
    notify();
}

void DashboardLayoutController::dispose()
{
    if (m_disposed)
        return;
    m_disposed = true;
    // Saves directly rather than through flush(), so that no signal goes out during teardown. The
    // flag is already set at this point, which also makes a second call, such as the destructor's,
    // do nothing.
    if (m_dirty && m_store)
        m_store->save(m_layout);
    m_saveTimer.stop();
    m_focusTimer.stop();
}

void DashboardLayoutController::refresh()
{
    // The page calls this on every change of its data: the tiles are told only when an answer of the tests moved.
    if (m_notified && testAnswers() == m_answers)
        return;
    notify();
}

// Gives two answers per tile, availability then emptiness, so three tiles give six values and the
// tile at index 1 owns values 2 and 3. refresh() can compare the lists by position because each
// layout change notifies and stores a new list in the same order.
QList<bool> DashboardLayoutController::testAnswers() const
{
    QList<bool> answers;
    answers.reserve(m_layout.widgets.size() * 2);
    for (const DashboardLayoutEntry& entry : m_layout.widgets) {
        answers.append(isTileAvailable(entry.id));
        answers.append(isTileEmpty(entry.id));
    }
    return answers;
}

void DashboardLayoutController::notify()
{
    if (m_disposed)
        return;
    m_answers = testAnswers();
    m_visible = computeVisible();
    m_visibleIds.clear();
    for (const DashboardLayoutEntry& entry : std::as_const(m_visible))
        m_visibleIds.append(entry.id);
    // Must be set after the cache is filled and before refill(), which reads visible() and would
    // otherwise compute the list a second time.
    m_notified = true;
    ++m_revision;
    refill();
    Q_EMIT changed();
}

void DashboardLayoutController::setDirty(bool dirty)
{
    if (m_dirty == dirty)
        return;
    m_dirty = dirty;
    if (!m_disposed)
        Q_EMIT dirtyChanged();
}

void DashboardLayoutController::apply(DashboardLayout layout, bool save)
{
    m_layout = std::move(layout);
    // Listeners see the change at once; only the write is delayed. With save false, neither the
    // dirty flag nor the timer is touched, but the change is part of m_layout and goes along with
    // the next write.
    notify();
    if (save)
        scheduleSave();
}

void DashboardLayoutController::scheduleSave()
{
    if (m_disposed)
        return;
    setDirty(true);
    // Starting a running timer restarts it, so a burst of changes ends in one write: with the
    // default delay, changes at 0 and 400 ms are written together at 1000 ms.
    m_saveTimer.start();
}

// Writes the whole layout whether or not it is marked dirty. Without a store, or when the save
// fails, the dirty flag stays set, so the end of edit mode or dispose() tries again; savedTick
// moves only after a successful write.
void DashboardLayoutController::flush()
{
    m_saveTimer.stop();
    if (!m_store)
        return;
    const bool ok = m_store->save(m_layout);
    Q_EMIT saveAttempted(ok);
    if (!ok)
        return;
    setDirty(false);
    if (!m_disposed) {
        ++m_savedTick;
        Q_EMIT savedTickChanged();
    }
}

void DashboardLayoutController::setDelays(int saveMs, int focusDelayMs)
{
    m_saveTimer.setInterval(saveMs);
    m_focusTimer.setInterval(focusDelayMs);
}

void DashboardLayoutController::place(const QString& draggedId, const QString& targetId, bool after, bool reveal)
{
    if (draggedId == targetId)
        return;
    QList<DashboardLayoutEntry> list = m_layout.widgets;
    const int from = m_layout.indexOf(draggedId);
    if (from < 0)
        return;
    DashboardLayoutEntry dragged = list.takeAt(from);
    if (reveal)
        dragged.hidden = false;
    // The target is searched after the dragged tile has been taken out, so the index already fits
    // the shortened list. Dropping a after c in [a, b, c] leaves [b, c], finds c at 1 and inserts
    // at 2, giving [b, c, a]. An unknown target sends the tile to the end.
    qsizetype target = -1;
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (list.at(i).id == targetId) {
            target = i;
            break;
        }
    }
    if (target < 0)
        list.append(dragged);
    else
        list.insert(target + (after ? 1 : 0), dragged);
    apply(m_layout.copyWith(list));
}

void DashboardLayoutController::setSpan(const QString& id, int span, bool save)
{
    DashboardLayout layout = m_layout;
    // The rebalance works on the visible tiles and may return new spans for several of them. All
    // are gathered in one copy of the layout, so that listeners get one notification and never a
    // half-adjusted row.
    for (const auto& [tile, newSpan] : DashboardGridMath::rebalance(visible(), id, span)) {
        // Copied to a plain variable because a lambda cannot portably capture a structured
        // binding.
        const int value = newSpan;
        layout = layout.replace(tile, [value](const DashboardLayoutEntry& entry) { return entry.copyWith(value); });
    }
    apply(std::move(layout), save);
}

void DashboardLayoutController::stepSpan(const QString& id, int delta)
{
    const auto found = m_layout.entry(id);
    if (!found)
        return;
    setSpan(id, DashboardGridMath::step(id, found->span, delta));
}

void DashboardLayoutController::hide(const QString& id)
{
    apply(m_layout.replace(id, [](const DashboardLayoutEntry& entry) { return entry.copyWith(std::nullopt, true); }));
}

void DashboardLayoutController::show(const QString& id)
{
    apply(m_layout.replace(id, [](const DashboardLayoutEntry& entry) { return entry.copyWith(std::nullopt, false); }));
}

void DashboardLayoutController::hideWithUndo(const QString& id)
{
    const auto tileInfo = DashboardCatalog::of(id);
    hide(id);
    ZvToastOptions options;
    options.icon = QVariant::fromValue(ZvGlyph::fa(ZvGlyph::FaRegular, 0xF070));
    options.duration = std::chrono::milliseconds(6000);
    // The toast can outlive the controller, so the guard is tested before any member is touched.
    // The tap changes the layout as it is then, so other edits made since the hiding are kept.
    options.onTap = [this, alive = guard(), id] {
        if (alive && !m_disposed)
            show(id);
    };
    const QString title = tileInfo ? tileInfo->title : id;
    if (context())
        context()->toasts().show(title + u" · "_s + zvTr(u"masqué"_s) + u" · "_s + zvTr(u"Annuler"_s), ZvToasts::Info, options);
}

void DashboardLayoutController::setStatsMode(const QString& mode)
{
    // An unknown name is ignored and the current mode stays.
    if (const auto parsed = DashboardModes::statsFromName(mode))
        setStatsMode(*parsed);
}

// Switches the mode and moves tiles so that the new ones appear where the old ones stood. Only
// entering or leaving the cards mode reorders the list; a change between two other modes keeps the
// order.
void DashboardLayoutController::setStatsMode(DashboardStatsMode mode)
{
    const DashboardStatsMode current = m_layout.statsMode;
    if (mode == current)
        return;
    QList<DashboardLayoutEntry> list = m_layout.widgets;
    const auto indexIn = [](const QList<DashboardLayoutEntry>& entries, const QString& id) {
        for (qsizetype i = 0; i < entries.size(); ++i) {
            if (entries.at(i).id == id)
                return i;
        }
        return qsizetype(-1);
    };
    if (mode == DashboardStatsMode::cards) {
        // The stat cards are pulled out in their present order and put back as a block just before
        // the overview, or at the front when there is none. For example [x, stats-overview,
        // stat-ca, y, stat-tx] becomes [x, stat-ca, stat-tx, stats-overview, y].
        QList<DashboardLayoutEntry> cards;
        QList<DashboardLayoutEntry> rest;
        for (const DashboardLayoutEntry& entry : std::as_const(list))
            (statCardIds.contains(entry.id) ? cards : rest).append(entry);
        qsizetype at = indexIn(rest, overviewId);
        if (at < 0)
            at = 0;
        for (qsizetype i = 0; i < cards.size(); ++i)
            rest.insert(at + i, cards.at(i));
        list = rest;
    } else if (current == DashboardStatsMode::cards) {
        const qsizetype overviewAt = indexIn(list, overviewId);
        if (overviewAt >= 0) {
            const DashboardLayoutEntry overview = list.takeAt(overviewAt);
            // The overview goes before the first card that is not hidden. With [x, stat-ca hidden,
            // stat-vat] left after its removal, that is index 2, between the two cards.
            qsizetype at = -1;
            for (qsizetype i = 0; i < list.size() && at < 0; ++i) {
                if (statCardIds.contains(list.at(i).id) && !list.at(i).hidden)
                    at = i;
            }
            // Runs only when the first search found nothing: if all the cards are hidden, the
            // first of them marks the place. With no card at all the index stays at −1 and the
            // insertion below uses the front.
            for (qsizetype i = 0; i < list.size() && at < 0; ++i) {
                if (statCardIds.contains(list.at(i).id))
                    at = i;
            }
            list.insert(std::max<qsizetype>(at, 0), overview);
        }
    }
    apply(m_layout.copyWith(list, mode));
}

void DashboardLayoutController::setBankMode(const QString& mode)
{
    if (const auto parsed = DashboardModes::bankFromName(mode))
        setBankMode(*parsed);
}

void DashboardLayoutController::setBankMode(DashboardBankMode mode)
{
    if (mode == m_layout.bankMode)
        return;
    apply(m_layout.copyWith(std::nullopt, std::nullopt, mode));
}

void DashboardLayoutController::setEditing(bool on)
{
    if (on == m_editing)
        return;
    m_editing = on;
    if (!m_disposed)
        Q_EMIT editingChanged();
    // Edit mode decides whether empty tiles are listed, so the cached lists must be rebuilt.
    // editingChanged went out just before, so its handlers still read the former visible list.
    notify();
    if (!on && m_dirty)
        flush();
}

void DashboardLayoutController::focus(const QString& id)
{
    m_focusedId = id;
    if (!m_disposed)
        Q_EMIT focusedIdChanged();
    // A new call restarts the delay, so the highlight lasts its full length from the latest call,
    // even for the same tile.
    m_focusTimer.start();
}

void DashboardLayoutController::move(const QString& id, const QString& beforeId)
{
    if (id == beforeId)
        return;
    QList<DashboardLayoutEntry> list = m_layout.widgets;
    const int from = m_layout.indexOf(id);
    if (from < 0)
        return;
    const DashboardLayoutEntry moved = list.takeAt(from);
    // Both the end position and the search refer to the list without the moved tile. Moving a
    // before c in [a, b, c] leaves [b, c], finds c at 1 and gives [b, a, c].
    qsizetype at = list.size();
    if (!beforeId.isEmpty()) {
        for (qsizetype i = 0; i < list.size(); ++i) {
            if (list.at(i).id == beforeId) {
                at = i;
                break;
            }
        }
    }
    list.insert(at, moved);
    apply(m_layout.copyWith(list));
}

void DashboardLayoutController::moveEditable(int from, int drop)
{
    QStringList ids;
    for (const DashboardLayoutEntry& entry : editable())
        ids.append(entry.id);
    if (from < 0 || from >= ids.size() || drop < 0 || drop > ids.size())
        return;
    const QString id = ids.takeAt(from);
    // The drop position counts the gaps between rows before the row is removed, so a gap below the
    // row shifts up by one. In [a, b, c], from 0 and drop 2 inserts at 1 and gives [b, a, c]; a
    // drop equal to from or from + 1 keeps the order.
    ids.insert(drop > from ? drop - 1 : drop, id);
    reorderVisible(ids);
}

// Puts the given ids first, in their order, then all remaining tiles in their existing order, so
// no tile is lost. Unknown and repeated ids are skipped: [c, a, c] on a layout of [a, b, c, d]
// gives [c, a, b, d].
void DashboardLayoutController::reorderVisible(const QStringList& ids)
{
    QList<DashboardLayoutEntry> list;
    QSet<QString> listed;
    for (const QString& id : ids) {
        const auto found = m_layout.entry(id);
        if (found && !listed.contains(id)) {
            list.append(*found);
            listed.insert(id);
        }
    }
    for (const DashboardLayoutEntry& entry : m_layout.widgets) {
        if (!listed.contains(entry.id))
            list.append(entry);
    }
    apply(m_layout.copyWith(list));
}

void DashboardLayoutController::reset()
{
    // The pending write is dropped first, otherwise the timer would save the built-in layout right
    // after the stored one was reset. For the same reason this calls notify() and not apply().
    m_saveTimer.stop();
    setDirty(false);
    m_layout = m_store ? m_store->reset() : DashboardLayout::builtin();
    notify();
}

void DashboardLayoutController::confirmReset()
{
    // The returned task is dropped on purpose: a QCoro task starts at once and carries on without
    // being awaited.
    doConfirmReset();
}

QCoro::Task<bool> DashboardLayoutController::doConfirmReset()
{
    // Taken before the wait because the controller may be destroyed while the question is open.
    // After the wait it is tested first, since m_disposed can be read only if the object still
    // exists.
    const Guard guard = this->guard();
    ZvConfirmOptions question;
    question.title = u"Réinitialiser"_s;
    question.message = u"Réinitialiser la disposition par défaut ?"_s;
    question.confirmLabel = u"Réinitialiser"_s;
    question.cancelLabel = u"Annuler"_s;
    const bool confirmed = co_await confirm(question);
    if (!guard || m_disposed || !confirmed)
        co_return false;
    reset();
    ZvToastOptions options;
    options.duration = std::chrono::milliseconds(3000);
    if (context())
        context()->toasts().show(zvTr(u"Disposition réinitialisée"_s), ZvToasts::Success, options);
    co_return true;
}

#include "moc_dashboard_layout_controller.cpp"
