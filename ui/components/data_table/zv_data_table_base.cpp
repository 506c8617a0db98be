/*
 * Keeps the state behind a data table and works out its column widths, row height, header check
 * and hover. Settings that affect widths lead to relayout(), which publishes the new widths and
 * then has the live rows measured again. Rows, keys and selection are handed to the row model,
 * whose signals come back here to refresh what depends on them. Taps and toggles only emit what is
 * asked for; sort and selection change when the owner sets them. Inside a window, column edits and
 * measuring wait for the next polish, so that a burst of changes costs one pass.
 */
#include "zv_data_table_base.h"

#include <QJSEngine>
#include <QMetaMethod>
#include <QQmlEngine>
#include <QQmlInfo>
#include <QtNumeric>

using namespace Qt::StringLiterals;

ZvDataTableBase::ZvDataTableBase(QQuickItem* parent)
    : QQuickItem(parent)
    , m_actionsLabel(u"Actions"_s)
    , m_emptyText(u"Aucun résultat"_s)
    , m_rowModel(new ZvDataTableRows(this))
    , m_shownColumnModel(new ZvShownColumns(this))
    , m_ancestors(new ZvAncestorWatch([this] { placeRowsLater(); }, this))
{
    connect(m_rowModel, &ZvDataTableRows::countChanged, this, &ZvDataTableBase::rowCountChanged);
    connect(m_rowModel, &ZvDataTableRows::selectionStateChanged, this, &ZvDataTableBase::updateHeaderCheck);
    // Passing the hovered row itself with false always ends at -1, since after a reset the old
    // index may belong to another row or to none.
    connect(m_rowModel, &QAbstractItemModel::modelReset, this, [this] { setRowHovered(m_hoveredRow, false); });
    connect(m_rowModel, &QAbstractItemModel::modelReset, this, &ZvDataTableBase::remeasureRows);
    connect(m_rowModel, &ZvDataTableRows::countChanged, this, &ZvDataTableBase::rowsExtentChanged);
    connect(m_rowModel, &QAbstractItemModel::modelReset, this, &ZvDataTableBase::rowsReplaced);
    connect(m_rowModel, &QAbstractItemModel::rowsInserted, this, &ZvDataTableBase::rowsReplaced);
    connect(m_rowModel, &QAbstractItemModel::rowsRemoved, this, &ZvDataTableBase::rowsReplaced);
    connect(m_rowModel, &QAbstractItemModel::rowsMoved, this, &ZvDataTableBase::rowsReplaced);
    connect(m_rowModel, &QAbstractItemModel::layoutChanged, this, &ZvDataTableBase::rowsReplaced);
    relayout();
}

// Columns ---------------------------------------------------------------------------------------

QQmlListProperty<ZvColumn> ZvDataTableBase::columns()
{
    // The callbacks are static and get the table back from the list's object, which is why this is
    // passed first. The list's data pointer stays null because they do not need it.
    return { this, nullptr, &ZvDataTableBase::appendColumn, &ZvDataTableBase::columnCount, &ZvDataTableBase::columnAt, &ZvDataTableBase::clearColumns,
        &ZvDataTableBase::replaceColumn, &ZvDataTableBase::removeLastColumn };
}

void ZvDataTableBase::appendColumn(QQmlListProperty<ZvColumn>* list, ZvColumn* column)
{
    auto* table = static_cast<ZvDataTableBase*>(list->object);
    // A null entry is skipped, so the loops over the columns can dereference each one without a
    // test.
    if (!column)
        return;
    table->m_columns.append(column);
    table->watchColumn(column);
    table->columnsEdited();
}

qsizetype ZvDataTableBase::columnCount(QQmlListProperty<ZvColumn>* list)
{
    return static_cast<ZvDataTableBase*>(list->object)->m_columns.size();
}

ZvColumn* ZvDataTableBase::columnAt(QQmlListProperty<ZvColumn>* list, qsizetype index)
{
    const auto& columns = static_cast<ZvDataTableBase*>(list->object)->m_columns;
    return index >= 0 && index < columns.size() ? columns.at(index) : nullptr;
}

void ZvDataTableBase::clearColumns(QQmlListProperty<ZvColumn>* list)
{
    auto* table = static_cast<ZvDataTableBase*>(list->object);
    // Cuts every connection from the column to this table, including the one on its destruction. A
    // dropped column then no longer triggers a layout here; the column itself is not deleted.
    for (ZvColumn* column : std::as_const(table->m_columns))
        disconnect(column, nullptr, table, nullptr);
    table->m_columns.clear();
    table->columnsEdited();
}

void ZvDataTableBase::replaceColumn(QQmlListProperty<ZvColumn>* list, qsizetype index, ZvColumn* column)
{
    auto* table = static_cast<ZvDataTableBase*>(list->object);
    if (index < 0 || index >= table->m_columns.size() || !column)
        return;
    // The old column is disconnected while the list still holds it; after the assignment its
    // pointer would be gone.
    disconnect(table->m_columns.at(index), nullptr, table, nullptr);
    table->m_columns[index] = column;
    table->watchColumn(column);
    table->columnsEdited();
}

void ZvDataTableBase::removeLastColumn(QQmlListProperty<ZvColumn>* list)
{
    auto* table = static_cast<ZvDataTableBase*>(list->object);
    if (table->m_columns.isEmpty())
        return;
    disconnect(table->m_columns.takeLast(), nullptr, table, nullptr);
    table->columnsEdited();
}

void ZvDataTableBase::watchColumn(ZvColumn* column)
{
    connect(column, &ZvColumn::changed, this, &ZvDataTableBase::relayoutLater);
    connect(column, &ZvColumn::titleWidthChanged, this, &ZvDataTableBase::relayoutLater);
    // When destroyed is emitted the ZvColumn part has already been torn down, so the pointer is
    // only compared, never dereferenced. The edit is announced only if the column was still
    // listed.
    connect(column, &QObject::destroyed, this, [this, column] {
        if (m_columns.removeAll(column) > 0)
            columnsEdited();
    });
}

void ZvDataTableBase::columnsEdited()
{
    // A list given to the columns arrives as a clear and one append per column (each time its binding runs again):
    // laid out once for the whole list.
    relayoutLater();
    Q_EMIT columnsChanged();
}

// Parameters ------------------------------------------------------------------------------------

void ZvDataTableBase::setRows(const QVariant& rows)
{
    m_rows = rows;
    // There is no equality test: each assignment hands the rows to the model again. The signal
    // comes last, so its listeners find the model already given the new source.
    m_rowModel->setSource(rows);
    Q_EMIT rowsChanged();
}

void ZvDataTableBase::setRowKey(const QJSValue& rowKey)
{
    if (m_rowKey.strictlyEquals(rowKey))
        return;
    m_rowKey = rowKey;
    updateKeyFunction();
    Q_EMIT rowKeyChanged();
}

void ZvDataTableBase::updateKeyFunction()
{
    if (!m_rowKey.isCallable()) {
        // Anything that is not callable, undefined included, clears the model's key function.
        m_rowModel->setKeyFunction({});
        return;
    }
    // The lambda reads the stored function when it is called, not when it is installed. It needs
    // the QML engine to convert the row; a table without an engine yields an invalid key.
    m_rowModel->setKeyFunction([this](const QVariant& row, int index) -> QVariant {
        QJSEngine* engine = qjsEngine(this);
        if (!engine)
            return {};
        const QJSValue key = m_rowKey.call({ engine->toScriptValue(row), QJSValue(index) });
        // An exception thrown by the script is reported as a warning and gives this row an invalid
        // key, so the other rows can still be keyed.
        if (key.isError()) {
            qmlWarning(this) << key.toString();
            return {};
        }
        return key.toVariant();
    });
}

void ZvDataTableBase::setSelectable(bool selectable)
{
    if (m_selectable == selectable)
        return;
    m_selectable = selectable;
    // The model is told first because updateHeaderCheck() reads its selected count. The layout
    // follows because selectability enters the width arithmetic.
    m_rowModel->setSelection(m_selected, m_selectable);
    relayout();
    updateHeaderCheck();
    Q_EMIT selectableChanged();
}

void ZvDataTableBase::setSelected(const QVariantList& selected)
{
    m_selected = selected;
    // The model must have the new keys before the header check is worked out from its count.
    m_rowModel->setSelection(m_selected, m_selectable);
    updateHeaderCheck();
    Q_EMIT selectedChanged();
}

void ZvDataTableBase::setRowActions(QQmlComponent* rowActions)
{
    if (m_rowActions == rowActions)
        return;
    m_rowActions = rowActions;
    // Having actions at all reserves width for them, so setting or clearing the component changes
    // the columns' share.
    relayout();
    Q_EMIT rowActionsChanged();
}

void ZvDataTableBase::setActionsAlwaysVisible(bool visible)
{
    if (m_actionsAlwaysVisible == visible)
        return;
    m_actionsAlwaysVisible = visible;
    Q_EMIT actionsAlwaysVisibleChanged();
}

void ZvDataTableBase::setActionsLabel(const QString& label)
{
    if (m_actionsLabel == label)
        return;
    m_actionsLabel = label;
    Q_EMIT actionsLabelChanged();
}

void ZvDataTableBase::setActionsWidth(qreal width)
{
    const qreal value = qIsFinite(width) ? std::max<qreal>(0, width) : 0;
    if (qFuzzyCompare(m_actionsWidth, value))
        return;
    m_actionsWidth = value;
    relayout();
    Q_EMIT actionsWidthChanged();
}

void ZvDataTableBase::setActionsTitleWidth(qreal width)
{
    // A width that is not finite counts as 0, and so does a negative one.
    const qreal value = qIsFinite(width) ? std::max<qreal>(0, width) : 0;
    if (qFuzzyCompare(m_actionsTitleWidth, value))
        return;
    m_actionsTitleWidth = value;
    relayout();
    // Shares its signal with the set actions width, so a binding on that signal also runs again
    // when the title is measured.
    Q_EMIT actionsWidthChanged();
}

void ZvDataTableBase::setSort(const ZvSort& sort)
{
    if (m_sort == sort)
        return;
    m_sort = sort;
    Q_EMIT sortChanged();
}

void ZvDataTableBase::setLoading(bool loading)
{
    if (m_loading == loading)
        return;
    m_loading = loading;
    Q_EMIT loadingChanged();
}

void ZvDataTableBase::setSkeletonRows(int rows)
{
    rows = std::max(0, rows);
    if (m_skeletonRows == rows)
        return;
    m_skeletonRows = rows;
    Q_EMIT skeletonRowsChanged();
}

void ZvDataTableBase::setEmptyState(QQmlComponent* emptyState)
{
    if (m_emptyState == emptyState)
        return;
    m_emptyState = emptyState;
    Q_EMIT emptyStateChanged();
}

void ZvDataTableBase::setEmptyText(const QString& text)
{
    if (m_emptyText == text)
        return;
    m_emptyText = text;
    Q_EMIT emptyTextChanged();
}

void ZvDataTableBase::setRowHeight(qreal height)
{
    if (!qIsFinite(height) || qFuzzyCompare(m_rowHeight, height))
        return;
    // Taken before the change, because the uniform height is derived from the stored one. The row
    // extent is announced only if the result really moved.
    const qreal uniform = uniformRowHeight();
    m_rowHeight = std::max<qreal>(0, height);
    Q_EMIT rowHeightChanged();
    if (uniformRowHeight() != uniform) {
        Q_EMIT uniformRowHeightChanged();
        Q_EMIT rowsExtentChanged();
    }
}

void ZvDataTableBase::measureRow(qreal height)
{
    // A single row can only raise the measured height, and by more than half a pixel: at 48, a
    // report of 48.4 is ignored and 49 is taken. This keeps rounding differences from setting off
    // one layout after another. Lowering it is left to measureLiveRows(), which looks at the live
    // rows together.
    if (qIsFinite(height) && height > m_measuredRowHeight + 0.5)
        setMeasuredRowHeight(height);
}

void ZvDataTableBase::setMeasuredRowHeight(qreal height)
{
    // The height in use before the change. A new measurement that leaves it as it was is stored
    // without a signal or a new placement.
    const qreal uniform = uniformRowHeight();
    m_measuredRowHeight = height;
    if (uniformRowHeight() == uniform)
        return;
    Q_EMIT uniformRowHeightChanged();
    Q_EMIT rowsExtentChanged();
    placeRowsLater();
}

bool ZvDataTableBase::deferToPolish(bool& pending)
{
    // Outside a window no polish comes: the caller does the work at once.
    if (!window())
        return false;
    // The flag records which work is waiting, and repeated requests before the polish collapse
    // into one. The caller must not do the work itself once this returns true.
    pending = true;
    polish();
    return true;
}

void ZvDataTableBase::remeasureRows()
{
    // Measured at the next polish, once the live rows have laid themselves out for the new rows or widths (their sizes
    // now are the old ones).
    if (!deferToPolish(m_remeasurePending))
        measureLiveRows();
}

void ZvDataTableBase::measureLiveRows()
{
    // The live rows say what they need now; the others report theirs when they are built.
    m_remeasurePending = false;
    // Starting from 0 lets the height fall again after tall rows are gone; with no view or no
    // visible row the measurement becomes 0.
    qreal tallest = 0;
    if (m_rowsView) {
        if (const QQuickItem* content = m_rowsView->property("contentItem").value<QQuickItem*>()) {
            for (const QQuickItem* row : content->childItems()) {
                // Hidden items in the view's content do not count. An item without a naturalHeight
                // property reads as 0 and so cannot win.
                if (row->isVisible())
                    tallest = std::max(tallest, row->property("naturalHeight").toReal());
            }
        }
    }
    setMeasuredRowHeight(tallest);
}

void ZvDataTableBase::setHeaderHeight(qreal height)
{
    if (!qIsFinite(height) || qFuzzyCompare(m_headerHeight, height))
        return;
    m_headerHeight = std::max<qreal>(0, height);
    Q_EMIT headerHeightChanged();
}

qreal ZvDataTableBase::minTableWidth() const
{
    return m_minTableWidth.value_or(qQNaN());
}

void ZvDataTableBase::setMinTableWidth(qreal width)
{
    // A width that is not finite means no minimum at all, which is how resetMinTableWidth() clears
    // it by passing NaN. A negative width is kept as a minimum of 0.
    const std::optional<qreal> value = qIsFinite(width) ? std::optional<qreal>(std::max<qreal>(0, width)) : std::nullopt;
    if (m_minTableWidth == value)
        return;
    m_minTableWidth = value;
    relayout();
    Q_EMIT minTableWidthChanged();
}

void ZvDataTableBase::resetMinTableWidth()
{
    setMinTableWidth(qQNaN());
}

void ZvDataTableBase::setCard(bool card)
{
    if (m_card == card)
        return;
    m_card = card;
    Q_EMIT cardChanged();
}

void ZvDataTableBase::setFooter(QQmlComponent* footer)
{
    if (m_footer == footer)
        return;
    m_footer = footer;
    Q_EMIT footerChanged();
}

void ZvDataTableBase::setRowColor(const QJSValue& rowColor)
{
    if (m_rowColor.strictlyEquals(rowColor))
        return;
    m_rowColor = rowColor;
    Q_EMIT rowColorChanged();
}

// Layout ----------------------------------------------------------------------------------------

namespace {

// How many times one layout runs again for what its own changes report (each coming column's title, at most).
constexpr int kRelayoutPasses = 16;

} // namespace

void ZvDataTableBase::relayoutLater()
{
    // The titles report their widths one by one as they are made (and made again when the shown columns change), and
    // the columns arrive one by one: laid out once for them all, before the next frame is drawn.
    if (!deferToPolish(m_relayoutPending))
        relayout();
}

void ZvDataTableBase::relayout()
{
    // The columns arrive one by one while the table is made: laid out once it is complete.
    if (!isComponentComplete())
        return;
    // Cleared before the work starts, so that a request made during the layout can be queued again
    // and is not lost.
    m_relayoutPending = false;
    // A title or cell made for a coming column reports its width as it is made, which asks for a layout while the
    // shown columns' model is inserting it: that layout runs once this one is done, with the widths then known.
    if (m_relayouting) {
        // A nested call only leaves a mark. Running it here would change the shown columns' model
        // in the middle of its own insertion.
        m_relayoutAgain = true;
        return;
    }
    m_relayouting = true;
    // Usually a pass that raises no new request ends the loop. The limit is for widths that keep
    // changing each other, which would otherwise hang the interface.
    for (int pass = 0; pass < kRelayoutPasses; ++pass) {
        m_relayoutAgain = false;
        relayoutOnce();
        if (!m_relayoutAgain)
            break;
    }
    m_relayouting = false;
}

void ZvDataTableBase::relayoutOnce()
{
    // A snapshot of the columns as the width arithmetic wants them, with title widths already
    // worked in.
    QList<ZvTableLayout::Column> columns;
    columns.reserve(m_columns.size());
    for (const ZvColumn* column : std::as_const(m_columns))
        columns.append(column->layoutColumn());
    // No value means there is no actions column, which the arithmetic receives as something
    // different from an actions column 0 wide.
    const std::optional<qreal> actions = m_rowActions ? std::optional<qreal>(shownActionsWidth()) : std::nullopt;
    const qreal minWidth = ZvTableLayout::minWidth(columns, m_selectable, actions, m_minTableWidth);
    const qreal offered = width();
    // Every column stays: a table narrower than its columns keeps its minimum width and scrolls sideways.
    QList<QObject*> shown;
    shown.reserve(m_columns.size());
    for (ZvColumn* column : std::as_const(m_columns))
        shown.append(column);
    const qreal contentWidth = ZvTableLayout::contentWidth(minWidth, offered);
    const bool scrolls = ZvTableLayout::scrolls(minWidth, offered);
    const QList<qreal> widths = ZvTableLayout::columnWidths(columns, contentWidth, m_selectable, actions);
    // The minimum width does not depend on the offered width: it notifies on its own, so that
    // an implicit width bound to it does not loop through a resize.
    if (minWidth != m_minWidth) {
        m_minWidth = minWidth;
        Q_EMIT minWidthChanged();
    }
    // Compared before the model is updated, since afterwards the two lists would be equal.
    const bool shownChanged = shown != m_shownColumnModel->columns();
    // An unchanged result stops here without a signal or a new measurement, which is what lets
    // repeated layouts settle.
    if (!shownChanged && contentWidth == m_contentWidth && scrolls == m_scrolls && widths == m_columnWidths)
        return;
    // All three are stored before the model or a signal runs other code, so that handlers never
    // see new widths beside an old content width.
    m_contentWidth = contentWidth;
    m_scrolls = scrolls;
    m_columnWidths = widths;
    // The titles and cells of a coming column are made with the new widths at hand.
    m_shownColumnModel->setColumns(shown);
    Q_EMIT columnLayoutChanged();
    // New widths can wrap the cells' text differently, so the row heights have to be taken again.
    remeasureRows();
    if (shownChanged)
        Q_EMIT shownColumnsChanged();
}

void ZvDataTableBase::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // Only the width enters the column layout, so a change of height or position costs nothing
    // here.
    if (newGeometry.width() != oldGeometry.width())
        relayout();
}

// Selection -------------------------------------------------------------------------------------

QVariant ZvDataTableBase::headerCheck() const
{
    return m_headerCheck;
}

void ZvDataTableBase::updateHeaderCheck()
{
    // With 5 rows, none selected gives false, 2 give null (mixed) and 5 give true. An empty table
    // stays false because the count must be above 0 before it is compared with the rows.
    QVariant check = false;
    if (m_selectable) {
        const int selected = m_rowModel->selectedCount();
        if (selected > 0 && selected == m_rowModel->count())
            check = true;
        else if (selected > 0)
            check = QVariant::fromValue(nullptr);
    }
    // The type is compared as well as the value, so that a step between mixed and unchecked is
    // always announced.
    if (check.metaType() == m_headerCheck.metaType() && check == m_headerCheck)
        return;
    m_headerCheck = check;
    Q_EMIT headerCheckChanged();
}

void ZvDataTableBase::toggleRow(int row)
{
    if (row < 0 || row >= m_rowModel->count())
        return;
    // Works on a copy and leaves the stored selection alone. With 3 and 7 selected, toggling the
    // row with key 7 asks for 3 alone, and key 9 asks for 3, 7 and 9. Keys that match no current
    // row are carried over.
    const QVariant key = m_rowModel->keyAt(row);
    QVariantList next;
    next.reserve(m_selected.size() + 1);
    bool removed = false;
    for (const QVariant& selected : std::as_const(m_selected)) {
        // Keys that come from QML may be wrapped JavaScript values; they are unwrapped so that
        // they compare with the model's keys and leave in plain form.
        const QVariant value = selected.metaType() == QMetaType::fromType<QJSValue>() ? selected.value<QJSValue>().toVariant() : selected;
        if (ZvKeySet::same(value, key))
            removed = true;
        else
            next.append(value);
    }
    // The key was not in the selection, so the toggle adds it at the end and keeps the order of
    // the others.
    if (!removed)
        next.append(key);
    Q_EMIT selectionChanged(next);
}

void ZvDataTableBase::toggleAll(const QVariant& next)
{
    // Only a real boolean true selects everything; false, null and values of other types ask for
    // an empty selection. That empties it completely, including keys whose rows are not in the
    // table.
    const bool selectAll = next.metaType() == QMetaType::fromType<bool>() && next.toBool();
    Q_EMIT selectionChanged(selectAll ? m_rowModel->distinctKeys() : QVariantList());
}

// Sort, taps and hover --------------------------------------------------------------------------

bool ZvDataTableBase::isActive(ZvColumn* column) const
{
    // The comparison uses the column's key, so a column without a sort key is matched by its
    // label.
    return column && m_sort.isOn(column->key());
}

void ZvDataTableBase::tapTitle(ZvColumn* column)
{
    if (!column || !column->sortable())
        return;
    // The sort that follows a tap is computed from the current one but not stored; the title
    // changes state only once the owner passes it to setSort().
    Q_EMIT sortRequested(m_sort.tapped(column->key()));
}

void ZvDataTableBase::tapRow(int row)
{
    if (row < 0 || row >= m_rowModel->count())
        return;
    Q_EMIT rowTapped(m_rowModel->rowAt(row), row);
}

void ZvDataTableBase::setRowHovered(int row, bool hovered)
{
    // A leave counts only if it comes from the hovered row. Moving from row 2 to row 3 may report
    // the enter on 3 before the leave from 2, and that late leave must not clear row 3.
    int next = m_hoveredRow;
    if (hovered)
        next = row;
    else if (row == m_hoveredRow)
        next = -1;
    if (next == m_hoveredRow)
        return;
    m_hoveredRow = next;
    Q_EMIT hoveredRowChanged();
}

qreal ZvDataTableBase::skeletonWidth(ZvColumn* column, int row)
{
    if (column && column->numeric())
        return 70;
    // Rows cycle through widths of 90, 120 and 150; a negative row is treated as row 0.
    return 90 + (std::max(0, row) % 3) * 30;
}

// Handlers of the page --------------------------------------------------------------------------

void ZvDataTableBase::componentComplete()
{
    // The base class goes first: until it has run, the item does not count as complete and
    // relayout() would return without doing anything.
    QQuickItem::componentComplete();
    updateHandlers();
    relayout();
}

void ZvDataTableBase::connectNotify(const QMetaMethod& signal)
{
    QQuickItem::connectNotify(signal);
    // Only these two signals decide whether rows and titles react to taps, so connections to other
    // signals are ignored.
    if (signal == QMetaMethod::fromSignal(&ZvDataTableBase::rowTapped) || signal == QMetaMethod::fromSignal(&ZvDataTableBase::sortRequested))
        updateHandlers();
}

void ZvDataTableBase::disconnectNotify(const QMetaMethod& signal)
{
    QQuickItem::disconnectNotify(signal);
    if (signal == QMetaMethod::fromSignal(&ZvDataTableBase::rowTapped) || signal == QMetaMethod::fromSignal(&ZvDataTableBase::sortRequested))
        updateHandlers();
}

void ZvDataTableBase::updateHandlers()
{
    // QML handlers (onRowTapped) count as connections, as do C++ connections.
    const bool rows = isSignalConnected(QMetaMethod::fromSignal(&ZvDataTableBase::rowTapped));
    const bool sorts = isSignalConnected(QMetaMethod::fromSignal(&ZvDataTableBase::sortRequested));
    // The flags say whether there is a listener, not how many, so a second handler on the same
    // signal announces nothing.
    if (rows == m_rowsTappable && sorts == m_sortTappable)
        return;
    m_rowsTappable = rows;
    m_sortTappable = sorts;
    Q_EMIT handlersChanged();
}

#include "moc_zv_data_table_base.cpp"
