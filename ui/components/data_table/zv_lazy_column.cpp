/*
 * Stacks a delegate item per model row in a column, but builds only the items near the part of the
 * column in view. Model signals keep m_rows in step with the model's top-level rows, and layout()
 * then builds, places and releases items against the shown extent. Heights measured from built
 * items feed a running mean that stands in for rows not measured yet. Scrolling is left to a
 * flickable among the ancestors, whose movement leads back to layout() through the ancestor watch.
 */
#include "zv_lazy_column.h"

#include "zv_shown_extent.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlInfo>
#include <QQuickWindow>
#include <QVariantMap>

#include <algorithm>
#include <cmath>

ZvLazyColumn::ZvLazyColumn(QQuickItem* parent)
    : QQuickItem(parent)
    , m_ancestors(new ZvAncestorWatch([this] { layoutLater(); }, this))
{
}

ZvLazyColumn::~ZvLazyColumn()
{
    // Deleting a focused row can change the window's active focus item, which must not call
    // focusMoved() on a column being torn down.
    disconnect(m_focusConnection);
    for (Row& row : m_rows) {
        delete row.item;
        row.item = nullptr;
    }
}

void ZvLazyColumn::setModel(QAbstractItemModel* model)
{
    if (m_model == model)
        return;
    for (const QMetaObject::Connection& connection : std::as_const(m_modelConnections))
        disconnect(connection);
    m_modelConnections.clear();
    m_model = model;
    if (model) {
        m_modelConnections = {
            connect(model, &QAbstractItemModel::modelReset, this, &ZvLazyColumn::onReset),
            connect(model, &QAbstractItemModel::rowsInserted, this, &ZvLazyColumn::onInserted),
            connect(model, &QAbstractItemModel::rowsRemoved, this, &ZvLazyColumn::onRemoved),
            connect(model, &QAbstractItemModel::rowsMoved, this, &ZvLazyColumn::onMoved),
            connect(model, &QAbstractItemModel::dataChanged, this, &ZvLazyColumn::onDataChanged),
            connect(model, &QObject::destroyed, this, [this] { setModel(nullptr); }),
        };
    }
    onReset();
    Q_EMIT modelChanged();
}

void ZvLazyColumn::setDelegate(QQmlComponent* delegate)
{
    if (m_delegate == delegate)
        return;
    // Items of the old delegate cannot be reused. The rows keep their measured heights, so the
    // column holds its extent until new items are measured.
    releaseAll();
    m_delegate = delegate;
    layoutLater();
    Q_EMIT delegateChanged();
}

void ZvLazyColumn::setEstimatedRowHeight(qreal height)
{
    // A height of zero would give unmeasured rows no extent, and layout() could then take all of
    // them to be in view.
    if (!std::isfinite(height) || height <= 0 || qFuzzyCompare(m_estimatedRowHeight, height))
        return;
    m_estimatedRowHeight = height;
    layoutLater();
    Q_EMIT estimatedRowHeightChanged();
}

void ZvLazyColumn::setCacheBuffer(qreal buffer)
{
    const qreal value = std::isfinite(buffer) ? std::max<qreal>(0, buffer) : 0;
    // One is added to both sides because qFuzzyCompare does not work against zero, which is a
    // valid buffer.
    if (qFuzzyCompare(m_cacheBuffer + 1, value + 1))
        return;
    m_cacheBuffer = value;
    layoutLater();
    Q_EMIT cacheBufferChanged();
}

int ZvLazyColumn::builtCount() const
{
    return int(std::count_if(m_rows.cbegin(), m_rows.cend(), [](const Row& row) { return row.item != nullptr; }));
}

QQuickItem* ZvLazyColumn::itemAt(int index) const
{
    return index >= 0 && index < m_rows.size() ? m_rows.at(index).item : nullptr;
}

// The height a row is drawn at now, which may be less than its full height while it grows in. A
// negative height marks a row not measured yet.
qreal ZvLazyColumn::heightOf(const Row& row) const
{
    return row.height >= 0 ? row.height : meanHeight();
}

// The room a row takes once fully grown: with a natural height of 80 and a drawn height of 20 this
// gives 80.
qreal ZvLazyColumn::extentOf(const Row& row) const
{
    return row.natural >= 0 ? std::max(row.natural, row.height) : meanHeight();
}

// Measured rows of 40 and 60 make an unmeasured one count as 50; the estimate serves only while
// nothing is measured.
qreal ZvLazyColumn::meanHeight() const
{
    return m_measuredCount > 0 ? m_measuredSum / m_measuredCount : m_estimatedRowHeight;
}

// Sums the rows before the index, so an index equal to the row count gives the bottom of the
// column.
qreal ZvLazyColumn::rowY(int index) const
{
    qreal y = 0;
    const int end = std::clamp(index, 0, int(m_rows.size()));
    for (int i = 0; i < end; ++i)
        y += heightOf(m_rows.at(i));
    return y;
}

qreal ZvLazyColumn::rowHeight(int index) const
{
    return index >= 0 && index < m_rows.size() ? heightOf(m_rows.at(index)) : 0;
}

// The middle of a row decides the side. With two rows of 40, y 15 gives 0, y 30 gives 1, and y 70
// gives 2, which is after the last row.
int ZvLazyColumn::dropIndex(qreal y) const
{
    qreal top = 0;
    for (int i = 0; i < m_rows.size(); ++i) {
        const qreal height = heightOf(m_rows.at(i));
        if (y < top + height / 2)
            return i;
        top += height;
    }
    return int(m_rows.size());
}

void ZvLazyColumn::positionViewAtIndex(int index)
{
    if (index < 0 || index >= m_rows.size())
        return;
    const qreal top = rowY(index);
    scrollToShow(top, top + heightOf(m_rows.at(index)));
    // Builds the rows at the new position at once instead of waiting for the next frame.
    layout();
}

void ZvLazyColumn::scrollToShow(qreal top, qreal bottom)
{
    for (QQuickItem* item = parentItem(); item; item = item->parentItem()) {
        if (!zvIsFlickable(item))
            continue;
        // The flickable's top edge in this column's coordinates, comparable with row positions.
        // Only the nearest flickable is scrolled.
        const qreal viewTop = mapFromItem(item, QPointF(0, 0)).y();
        const qreal viewBottom = viewTop + item->height();
        // With 100 to 300 in view, a row from 280 to 340 scrolls by 40. One from 280 to 600
        // scrolls by 180, not 300, so that its top is not pushed out of view.
        if (top < viewTop)
            zvScrollFlickable(item, top - viewTop);
        else if (bottom > viewBottom)
            zvScrollFlickable(item, std::min(bottom - viewBottom, top - viewTop));
        return;
    }
}

void ZvLazyColumn::componentComplete()
{
    QQuickItem::componentComplete();
    layoutLater();
}

void ZvLazyColumn::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemParentHasChanged)
        m_ancestors->watch(this);
    else if (change == ItemSceneChange) {
        // The window is null when the column leaves its scene; the old focus connection is dropped
        // in that case too.
        watchWindow(value.window);
        m_ancestors->watch(this);
    } else if (change == ItemVisibleHasChanged && value.boolValue)
        layoutLater();
}

void ZvLazyColumn::watchWindow(QQuickWindow* window)
{
    disconnect(m_focusConnection);
    if (window)
        m_focusConnection = connect(window, &QQuickWindow::activeFocusItemChanged, this, &ZvLazyColumn::focusMoved);
}

void ZvLazyColumn::layoutLater()
{
    // Laid out once per frame, before it is drawn (a scroll moves several ancestors at once).
    if (window())
        polish();
}

void ZvLazyColumn::updatePolish()
{
    QQuickItem::updatePolish();
    layout();
}

void ZvLazyColumn::layout()
{
    // Creating items and changing the implicit height can lead back here, for instance through a
    // model change; the flag keeps a nested call from working on rows being walked.
    if (m_laying || !isComponentComplete())
        return;
    m_laying = true;
    const bool canBuild = m_delegate && window() && isVisible();
    // Built rows take their measured height, which moves what is in view: a few passes settle it.
    for (int pass = 0; pass < 4; ++pass) {
        const ZvShownExtent shown = canBuild ? ZvShownExtent::of(this) : ZvShownExtent {};
        const qreal from = shown.top - m_cacheBuffer;
        const qreal to = shown.bottom + m_cacheBuffer;
        bool measuredAnew = false;
        // Rows are placed by their drawn heights; what is in view is reckoned with their full ones, so that rows
        // growing in do not draw every row after them into view.
        qreal top = 0;
        // Three rows of natural height 50 that are still drawn at 0 all have top 0, but their
        // extent tops are 0, 50 and 100.
        qreal extentTop = 0;
        for (int i = 0; i < m_rows.size(); ++i) {
            Row& row = m_rows[i];
            const qreal extent = extentOf(row);
            // With 200 to 600 shown and a buffer of 100, a row from 60 to 110 is wanted and one
            // starting at 700 is not. When no part of the column is shown, the buffer alone builds
            // nothing.
            const bool wanted = canBuild && shown.bottom > shown.top && extentTop < to && extentTop + extent > from;
            if (wanted && !row.item) {
                // A row reckoned at 40 that measures 100 shifts the rows after it and changes the
                // mean, so another pass checks which rows are wanted.
                if (build(i) && std::abs(extentOf(row) - extent) > 0.5)
                    measuredAnew = true;
            } else if (!wanted && row.item && !holdsFocus(row.item)) {
                // A row with the active focus stays built even out of view or while the column is
                // hidden, since releasing it would take the focus from the field in use.
                release(row);
            }
            if (row.item)
                row.item->setY(top);
            top += heightOf(row);
            extentTop += extentOf(row);
        }
        setImplicitHeight(top);
        if (!measuredAnew)
            break;
    }
    if (m_firstShow && canBuild && !m_rows.isEmpty()) {
        // What was not in view when the rows were first shown is not new when it is scrolled to.
        m_firstShow = false;
        for (Row& row : m_rows)
            row.entrance = false;
    }
    // Cleared before the signal, so that a handler changing the model still gets its layout.
    m_laying = false;
    const int built = builtCount();
    if (built != m_lastBuilt) {
        m_lastBuilt = built;
        Q_EMIT builtCountChanged();
    }
}

QQuickItem* ZvLazyColumn::build(int index)
{
    Row& row = m_rows[index];
    // A component that is not ready leaves the row unbuilt at its reckoned height; a later
    // layout() tries again.
    if (!m_delegate->isReady()) {
        if (m_delegate->isError())
            qmlWarning(this) << m_delegate->errorString();
        return nullptr;
    }
    QQmlContext* context = m_delegate->creationContext() ? m_delegate->creationContext() : qmlContext(this);
    QObject* object = m_delegate->beginCreate(context);
    auto* item = qobject_cast<QQuickItem*>(object);
    if (!item) {
        // A creation that was begun has to be completed before the object is deleted, even when it
        // is not an item.
        if (object)
            m_delegate->completeCreate();
        delete object;
        return nullptr;
    }
    // Keeps the QML engine from collecting the item; its lifetime is handled by release() and the
    // destructor.
    QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
    const QMetaObject* meta = item->metaObject();
    QVariantMap initial;
    // Values are passed only for properties the delegate has, so it can leave out index, entrance
    // or a role.
    if (meta->indexOfProperty("index") >= 0)
        initial.insert(QStringLiteral("index"), index);
    if (meta->indexOfProperty("entrance") >= 0)
        initial.insert(QStringLiteral("entrance"), row.entrance);
    if (m_model) {
        // A model may name its roles once it has rows (a QML ListModel does).
        if (m_roleNames.isEmpty())
            m_roleNames = m_model->roleNames();
        const QModelIndex modelIndex = m_model->index(index, 0);
        for (auto it = m_roleNames.cbegin(); it != m_roleNames.cend(); ++it) {
            if (meta->indexOfProperty(it.value().constData()) >= 0)
                initial.insert(QString::fromUtf8(it.value()), m_model->data(modelIndex, it.key()));
        }
    }
    // Values and parents are set between beginCreate and completeCreate, so that required
    // properties are met and the delegate's completion handlers already see them.
    m_delegate->setInitialProperties(item, initial);
    item->setParent(this);
    item->setParentItem(this);
    m_delegate->completeCreate();
    row.item = item;
    row.entrance = false;
    // Finds the row by its item, because the index at build time goes stale once rows are
    // inserted, removed or moved.
    const auto measured = [this, item] {
        const int at = rowOfItem(item);
        if (at < 0)
            return;
        Row& owner = m_rows[at];
        // The old measure leaves the sum before the new one enters: rows of 40 and 60 sum to 100,
        // and when the 60 becomes 80 the sum is 120, still over two rows.
        if (owner.natural >= 0) {
            m_measuredSum -= owner.natural;
            --m_measuredCount;
        }
        owner.height = item->height();
        // The implicit height is the full height while an entrance animates the drawn one; items
        // without one count by their drawn height.
        owner.natural = item->implicitHeight() > 0 ? item->implicitHeight() : item->height();
        m_measuredSum += owner.natural;
        ++m_measuredCount;
        layoutLater();
    };
    connect(item, &QQuickItem::heightChanged, this, measured);
    connect(item, &QQuickItem::implicitHeightChanged, this, measured);
    measured();
    return item;
}

void ZvLazyColumn::release(Row& row)
{
    QQuickItem* item = row.item;
    // Cleared before the item is hidden and detached, so that handlers run by those steps no
    // longer find it as a row.
    row.item = nullptr;
    if (!item)
        return;
    // Built again, it shows at once at its full height (its entrance, if it was playing, is not played again).
    if (row.natural >= 0)
        row.height = row.natural;
    // Height changes of the outgoing item must not reach the measurements, which stay in the sum
    // for when the row is built again.
    disconnect(item, nullptr, this, nullptr);
    item->setVisible(false);
    item->setParentItem(nullptr);
    // Deleted later, since the release may come from a handler of the item itself, such as a
    // button that removes its own row.
    item->deleteLater();
}

void ZvLazyColumn::releaseAll()
{
    for (Row& row : m_rows)
        release(row);
}

int ZvLazyColumn::rowOfItem(const QQuickItem* item) const
{
    for (int i = 0; i < m_rows.size(); ++i) {
        if (m_rows.at(i).item == item)
            return i;
    }
    return -1;
}

bool ZvLazyColumn::holdsFocus(const QQuickItem* item) const
{
    const QQuickWindow* w = window();
    for (const QQuickItem* focus = w ? w->activeFocusItem() : nullptr; focus; focus = focus->parentItem()) {
        if (focus == item)
            return true;
    }
    return false;
}

void ZvLazyColumn::focusMoved()
{
    QQuickWindow* w = window();
    QQuickItem* focus = w ? w->activeFocusItem() : nullptr;
    // Focus changes caused by a layout in progress must not scroll the page.
    if (!focus || m_laying)
        return;
    // The focus arrived in a row (Tab from the row above): the scroller brings the focused field into view.
    for (QQuickItem* item = focus; item; item = item->parentItem()) {
        if (item->parentItem() != this)
            continue;
        if (rowOfItem(item) < 0)
            return;
        // Shows the focused item rather than its whole row, which may be taller than the view.
        const qreal top = mapFromItem(focus, QPointF(0, 0)).y();
        scrollToShow(top, top + focus->height());
        layoutLater();
        return;
    }
}

void ZvLazyColumn::refreshIndexes(int from)
{
    for (int i = std::max(0, from); i < m_rows.size(); ++i) {
        if (QQuickItem* item = m_rows.at(i).item; item && item->metaObject()->indexOfProperty("index") >= 0)
            item->setProperty("index", i);
    }
}

void ZvLazyColumn::setRoleValues(QObject* item, int index, const QList<int>& roles)
{
    if (!m_model)
        return;
    const QModelIndex modelIndex = m_model->index(index, 0);
    for (auto it = m_roleNames.cbegin(); it != m_roleNames.cend(); ++it) {
        // An empty role list means that any role may have changed, as in the model's dataChanged
        // signal.
        if (!roles.isEmpty() && !roles.contains(it.key()))
            continue;
        if (item->metaObject()->indexOfProperty(it.value().constData()) < 0)
            continue;
        const QVariant value = m_model->data(modelIndex, it.key());
        if (item->property(it.value().constData()) != value)
            item->setProperty(it.value().constData(), value);
    }
}

void ZvLazyColumn::onReset()
{
    // Items are released before the rows are cleared, as the rows hold the pointers by which they
    // are found.
    releaseAll();
    m_rows.clear();
    m_measuredSum = 0;
    m_measuredCount = 0;
    // A reset may bring other roles, so the names are read afresh; if still empty, build() asks
    // again.
    m_roleNames = m_model ? m_model->roleNames() : QHash<int, QByteArray> {};
    const int rows = m_model ? m_model->rowCount() : 0;
    m_rows.resize(rows);
    m_firstShow = true;
    for (Row& row : m_rows)
        row.entrance = true;
    layout();
    Q_EMIT countChanged();
}

void ZvLazyColumn::onInserted(const QModelIndex& parent, int first, int last)
{
    // Child rows of a tree model are ignored; the column shows the top level only.
    if (parent.isValid())
        return;
    Row inserted;
    inserted.entrance = true;
    // First 2 and last 4 insert three rows, so indexes change from row 5 on.
    m_rows.insert(first, last - first + 1, inserted);
    refreshIndexes(last + 1);
    // Rows come and go at once, as the model changes, like a repeater's.
    layout();
    Q_EMIT countChanged();
}

void ZvLazyColumn::onRemoved(const QModelIndex& parent, int first, int last)
{
    if (parent.isValid())
        return;
    for (int i = first; i <= last && i < m_rows.size(); ++i) {
        // A removed row leaves the mean here, because release() keeps the measure of rows that
        // merely scroll away.
        if (m_rows.at(i).natural >= 0) {
            m_measuredSum -= m_rows.at(i).natural;
            --m_measuredCount;
        }
        release(m_rows[i]);
    }
    m_rows.remove(first, std::min<qsizetype>(last - first + 1, m_rows.size() - first));
    refreshIndexes(first);
    layout();
    Q_EMIT countChanged();
}

void ZvLazyColumn::onMoved(const QModelIndex& parent, int first, int last, const QModelIndex& destination, int row)
{
    if (parent.isValid() || destination.isValid())
        return;
    // The model counts the destination before the move.
    const QList<Row> moved = m_rows.mid(first, last - first + 1);
    m_rows.remove(first, moved.size());
    // Moving rows 1 and 2 before row 5 gives 5 - 2 = 3, turning A B C D E F into A D E B C F. An
    // upward move needs no correction.
    const int at = row > first ? row - int(moved.size()) : row;
    for (int i = 0; i < moved.size(); ++i)
        m_rows.insert(at + i, moved.at(i));
    // The moved rows carry their items along, so built delegates are kept and need only new
    // indexes.
    refreshIndexes(std::min(first, at));
    layout();
}

void ZvLazyColumn::onDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles)
{
    // Rows without an item are skipped, as build() reads the model's current values.
    for (int i = topLeft.row(); i <= bottomRight.row() && i < m_rows.size(); ++i) {
        if (QQuickItem* item = m_rows.at(i).item)
            setRoleValues(item, i, roles);
    }
}
