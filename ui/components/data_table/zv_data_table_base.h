#pragma once

#include "zv_column.h"
#include "zv_data_table_rows.h"
#include "zv_shown_columns.h"
#include "zv_shown_extent.h"
#include "zv_sort.h"

#include <QJSValue>
#include <QList>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlListProperty>
#include <QQuickItem>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <algorithm>

/**
 * The logic under ZvDataTable: its parameters, the width arithmetic of its columns, the header's
 * select-all box, the sorts and selections it reports, and the hovered row. The table never
 * sorts, filters or pages: it reports a sort (sortRequested), a new set of selected keys
 * (selectionChanged) or a tapped row (rowTapped), and the page hands the new values back.
 *
 * Rows are given as an item model (a row is then a map of its role names) or as a list of values.
 * A row's key is what rowKey answers for it, or the row itself when rowKey is absent or answers
 * null or undefined.
 */
class ZvDataTableBase : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<ZvColumn> columns READ columns NOTIFY columnsChanged)
    Q_PROPERTY(QVariant rows READ rows WRITE setRows NOTIFY rowsChanged)
    /** A function (row, index) giving the row's key, or null. */
    Q_PROPERTY(QJSValue rowKey READ rowKey WRITE setRowKey NOTIFY rowKeyChanged)
    Q_PROPERTY(bool selectable READ selectable WRITE setSelectable NOTIFY selectableChanged)
    /** The page's selected keys; the table never changes this list. */
    Q_PROPERTY(QVariantList selected READ selected WRITE setSelected NOTIFY selectedChanged)
    /** The actions of one row: created per row like a cell (`row`, `rowIndex`); null for no actions column. */
    Q_PROPERTY(QQmlComponent* rowActions READ rowActions WRITE setRowActions NOTIFY rowActionsChanged)
    Q_PROPERTY(bool actionsAlwaysVisible READ actionsAlwaysVisible WRITE setActionsAlwaysVisible NOTIFY actionsAlwaysVisibleChanged)
    Q_PROPERTY(QString actionsLabel READ actionsLabel WRITE setActionsLabel NOTIFY actionsLabelChanged)
    Q_PROPERTY(qreal actionsWidth READ actionsWidth WRITE setActionsWidth NOTIFY actionsWidthChanged)
    /** What the actions column's title needs (the view gives it): the column is never narrower, whatever actionsWidth says. */
    Q_PROPERTY(qreal actionsTitleWidth READ actionsTitleWidth WRITE setActionsTitleWidth NOTIFY actionsWidthChanged)
    /** The actions column's width as laid out: actionsWidth, or what its title needs when that is more. */
    Q_PROPERTY(qreal shownActionsWidth READ shownActionsWidth NOTIFY actionsWidthChanged)
    Q_PROPERTY(ZvSort sort READ sort WRITE setSort NOTIFY sortChanged)
    Q_PROPERTY(bool loading READ loading WRITE setLoading NOTIFY loadingChanged)
    Q_PROPERTY(int skeletonRows READ skeletonRows WRITE setSkeletonRows NOTIFY skeletonRowsChanged)
    Q_PROPERTY(QQmlComponent* emptyState READ emptyState WRITE setEmptyState NOTIFY emptyStateChanged)
    Q_PROPERTY(QString emptyText READ emptyText WRITE setEmptyText NOTIFY emptyTextChanged)
    Q_PROPERTY(qreal rowHeight READ rowHeight WRITE setRowHeight NOTIFY rowHeightChanged)
    Q_PROPERTY(qreal headerHeight READ headerHeight WRITE setHeaderHeight NOTIFY headerHeightChanged)
    /** Replaces the computed minimum width (NaN, the default, for none). */
    Q_PROPERTY(qreal minTableWidth READ minTableWidth WRITE setMinTableWidth RESET resetMinTableWidth NOTIFY minTableWidthChanged)
    Q_PROPERTY(bool card READ card WRITE setCard NOTIFY cardChanged)
    Q_PROPERTY(QQmlComponent* footer READ footer WRITE setFooter NOTIFY footerChanged)
    /** A function (row, index) giving the background of a row that is neither selected nor hovered, or null. */
    Q_PROPERTY(QJSValue rowColor READ rowColor WRITE setRowColor NOTIFY rowColorChanged)

    /** The rows as the view shows them (roles row, key, selected). */
    Q_PROPERTY(ZvDataTableRows* rowModel READ rowModel CONSTANT)
    Q_PROPERTY(int rowCount READ rowCount NOTIFY rowCountChanged)
    Q_PROPERTY(qreal minWidth READ minWidth NOTIFY minWidthChanged)
    Q_PROPERTY(qreal contentWidth READ contentWidth NOTIFY columnLayoutChanged)
    Q_PROPERTY(bool scrolls READ scrolls NOTIFY columnLayoutChanged)
    /** The columns shown, in order: all of them (a table too narrow for them scrolls sideways). */
    Q_PROPERTY(QList<QObject*> shownColumns READ shownColumns NOTIFY shownColumnsChanged)
    /** The same columns as a model (role column), for the title and cell repeaters: a column that comes or goes is
     *  inserted or removed, and the others' titles and cells stay. */
    Q_PROPERTY(QAbstractItemModel* shownColumnModel READ shownColumnModel CONSTANT)
    /** The widths of the shown columns. */
    Q_PROPERTY(QList<qreal> columnWidths READ columnWidths NOTIFY columnLayoutChanged)
    /** The header's box: true when every row is selected, null (mixed) when some are, else false. */
    Q_PROPERTY(QVariant headerCheck READ headerCheck NOTIFY headerCheckChanged)
    Q_PROPERTY(int hoveredRow READ hoveredRow NOTIFY hoveredRowChanged)
    /** Whether the page listens to row taps (rows show the click cursor). */
    Q_PROPERTY(bool rowsTappable READ rowsTappable NOTIFY handlersChanged)
    /** Whether the page listens to sorts (sortable titles show the click cursor). */
    Q_PROPERTY(bool sortTappable READ sortTappable NOTIFY handlersChanged)

    /** The rows' list view (set by the table's QML): the table places and scrolls it so that it covers only the rows in view. */
    Q_PROPERTY(QQuickItem* rowsView READ rowsView WRITE setRowsView NOTIFY rowsViewChanged)
    /** The height the table leaves its rows under the header (set by the table's QML). */
    Q_PROPERTY(qreal rowsBoxHeight READ rowsBoxHeight WRITE setRowsBoxHeight NOTIFY rowsBoxHeightChanged)
    /**
     * True when the table is given less height than its rows: they scroll inside it. False when it is as tall as its rows
     * and what holds it (the page's scroller, the window) shows part of them: the list then spans only that part.
     */
    Q_PROPERTY(bool rowsScrollInside READ rowsScrollInside NOTIFY rowsScrollInsideChanged)
    /** The part of the rows the list spans, in the rows' coordinates (0 is the first row's top). */
    Q_PROPERTY(qreal viewTop READ viewTop NOTIFY viewportChanged)
    Q_PROPERTY(qreal viewBottom READ viewBottom NOTIFY viewportChanged)
    /**
     * The height of every row: the row height, or the tallest content a row has shown since the rows or the column widths
     * last changed (rows report theirs through measureRow). One height for all, so that where a row lies and how tall the
     * rows are follow from their count alone, never from which rows are built: a placement that builds other rows cannot
     * move the rows it placed.
     */
    Q_PROPERTY(qreal uniformRowHeight READ uniformRowHeight NOTIFY uniformRowHeightChanged)
    /** The height of all the rows: their count times the uniform row height. */
    Q_PROPERTY(qreal rowsExtent READ rowsExtent NOTIFY rowsExtentChanged)

public:
    explicit ZvDataTableBase(QQuickItem* parent = nullptr);

    [[nodiscard]] QQmlListProperty<ZvColumn> columns();
    [[nodiscard]] const QList<ZvColumn*>& columnList() const { return m_columns; }
    [[nodiscard]] QVariant rows() const { return m_rows; }
    void setRows(const QVariant& rows);
    [[nodiscard]] QJSValue rowKey() const { return m_rowKey; }
    void setRowKey(const QJSValue& rowKey);
    [[nodiscard]] bool selectable() const { return m_selectable; }
    void setSelectable(bool selectable);
    [[nodiscard]] QVariantList selected() const { return m_selected; }
    void setSelected(const QVariantList& selected);
    [[nodiscard]] QQmlComponent* rowActions() const { return m_rowActions; }
    void setRowActions(QQmlComponent* rowActions);
    [[nodiscard]] bool actionsAlwaysVisible() const { return m_actionsAlwaysVisible; }
    void setActionsAlwaysVisible(bool visible);
    [[nodiscard]] QString actionsLabel() const { return m_actionsLabel; }
    void setActionsLabel(const QString& label);
    [[nodiscard]] qreal actionsWidth() const { return m_actionsWidth; }
    void setActionsWidth(qreal width);
    [[nodiscard]] qreal actionsTitleWidth() const { return m_actionsTitleWidth; }
    void setActionsTitleWidth(qreal width);
    [[nodiscard]] qreal shownActionsWidth() const { return std::max(m_actionsWidth, m_actionsTitleWidth); }
    [[nodiscard]] ZvSort sort() const { return m_sort; }
    void setSort(const ZvSort& sort);
    [[nodiscard]] bool loading() const { return m_loading; }
    void setLoading(bool loading);
    [[nodiscard]] int skeletonRows() const { return m_skeletonRows; }
    void setSkeletonRows(int rows);
    [[nodiscard]] QQmlComponent* emptyState() const { return m_emptyState; }
    void setEmptyState(QQmlComponent* emptyState);
    [[nodiscard]] QString emptyText() const { return m_emptyText; }
    void setEmptyText(const QString& text);
    [[nodiscard]] qreal rowHeight() const { return m_rowHeight; }
    void setRowHeight(qreal height);
    [[nodiscard]] qreal headerHeight() const { return m_headerHeight; }
    void setHeaderHeight(qreal height);
    [[nodiscard]] qreal minTableWidth() const;
    void setMinTableWidth(qreal width);
    void resetMinTableWidth();
    [[nodiscard]] bool card() const { return m_card; }
    void setCard(bool card);
    [[nodiscard]] QQmlComponent* footer() const { return m_footer; }
    void setFooter(QQmlComponent* footer);
    [[nodiscard]] QJSValue rowColor() const { return m_rowColor; }
    void setRowColor(const QJSValue& rowColor);

    [[nodiscard]] ZvDataTableRows* rowModel() const { return m_rowModel; }
    [[nodiscard]] int rowCount() const { return m_rowModel->count(); }
    [[nodiscard]] qreal minWidth() const { return m_minWidth; }
    [[nodiscard]] qreal contentWidth() const { return m_contentWidth; }
    [[nodiscard]] bool scrolls() const { return m_scrolls; }
    [[nodiscard]] QList<QObject*> shownColumns() const { return m_shownColumnModel->columns(); }
    [[nodiscard]] QAbstractItemModel* shownColumnModel() const { return m_shownColumnModel; }
    [[nodiscard]] QList<qreal> columnWidths() const { return m_columnWidths; }
    [[nodiscard]] QVariant headerCheck() const;
    [[nodiscard]] int hoveredRow() const { return m_hoveredRow; }
    [[nodiscard]] bool rowsTappable() const { return m_rowsTappable; }
    [[nodiscard]] bool sortTappable() const { return m_sortTappable; }

    [[nodiscard]] QQuickItem* rowsView() const { return m_rowsView; }
    void setRowsView(QQuickItem* view);
    [[nodiscard]] qreal rowsBoxHeight() const { return m_rowsBoxHeight; }
    void setRowsBoxHeight(qreal height);
    [[nodiscard]] bool rowsScrollInside() const { return m_rowsScrollInside; }
    [[nodiscard]] qreal viewTop() const { return m_viewTop; }
    [[nodiscard]] qreal viewBottom() const { return m_viewBottom; }
    [[nodiscard]] qreal uniformRowHeight() const { return std::max(m_rowHeight, m_measuredRowHeight); }
    [[nodiscard]] qreal rowsExtent() const { return rowCount() * uniformRowHeight(); }

    /** A row reports the height its content needs (its cells and paddings); the rows grow to the tallest. */
    Q_INVOKABLE void measureRow(qreal height);

    /**
     * Scrolls the rows by dy: the list when they scroll inside the table, and past its ends (or when the table is as tall
     * as its rows) the nearest scroller around the table that can move. False when nothing moved.
     */
    Q_INVOKABLE bool scrollRows(qreal dy);

    /** Whether the sort is on the column. */
    Q_INVOKABLE bool isActive(ZvColumn* column) const;
    /** A tap on the title of a column: reports the next sort when the column is sortable. */
    Q_INVOKABLE void tapTitle(ZvColumn* column);
    /** A tap on a row: reports the row and its index. */
    Q_INVOKABLE void tapRow(int row);
    /** The row's box changed: reports a copy of the selection with the row's key toggled. */
    Q_INVOKABLE void toggleRow(int row);
    /** The header's box asks for its next value: true selects every row, anything else clears. */
    Q_INVOKABLE void toggleAll(const QVariant& next);
    /** The pointer entered or left a row. */
    Q_INVOKABLE void setRowHovered(int row, bool hovered);
    /** The value of a row, as cells receive it. */
    Q_INVOKABLE QVariant rowAt(int row) const { return m_rowModel->rowAt(row); }
    /** The width of the placeholder of a column in placeholder row i: 70 when numeric, else 90, 120, 150 in turn. */
    Q_INVOKABLE static qreal skeletonWidth(ZvColumn* column, int row);

Q_SIGNALS:
    void columnsChanged();
    void rowsChanged();
    void rowKeyChanged();
    void selectableChanged();
    void selectedChanged();
    void rowActionsChanged();
    void actionsAlwaysVisibleChanged();
    void actionsLabelChanged();
    void actionsWidthChanged();
    void sortChanged();
    void loadingChanged();
    void skeletonRowsChanged();
    void emptyStateChanged();
    void emptyTextChanged();
    void rowHeightChanged();
    void headerHeightChanged();
    void minTableWidthChanged();
    void cardChanged();
    void footerChanged();
    void rowColorChanged();
    void rowCountChanged();
    void minWidthChanged();
    void columnLayoutChanged();
    void shownColumnsChanged();
    void headerCheckChanged();
    void hoveredRowChanged();
    void handlersChanged();
    void rowsViewChanged();
    void rowsBoxHeightChanged();
    void viewportChanged();
    /** Its own signal: every row binds to it, and the viewport changes on every frame of a scroll. */
    void rowsScrollInsideChanged();
    void uniformRowHeightChanged();
    void rowsExtentChanged();

    /** To the page: a row was tapped. */
    void rowTapped(const QVariant& row, int index);
    /** To the page: a sortable title was tapped; the page stores the sort and reorders or reloads. */
    void sortRequested(const ZvSort& sort);
    /** To the page: the new set of selected keys. */
    void selectionChanged(const QVariantList& keys);

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void connectNotify(const QMetaMethod& signal) override;
    void disconnectNotify(const QMetaMethod& signal) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void updatePolish() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    static void appendColumn(QQmlListProperty<ZvColumn>* list, ZvColumn* column);
    static qsizetype columnCount(QQmlListProperty<ZvColumn>* list);
    static ZvColumn* columnAt(QQmlListProperty<ZvColumn>* list, qsizetype index);
    static void clearColumns(QQmlListProperty<ZvColumn>* list);
    static void replaceColumn(QQmlListProperty<ZvColumn>* list, qsizetype index, ZvColumn* column);
    static void removeLastColumn(QQmlListProperty<ZvColumn>* list);
    void watchColumn(ZvColumn* column);
    void columnsEdited();

    void relayout();
    void relayoutOnce();
    void relayoutLater();
    /** Sets pending and asks for a polish, where updatePolish does the work; false outside a window (do it now). */
    bool deferToPolish(bool& pending);
    // The viewport: the list's place over the part of the rows in view.
    Q_SLOT void placeRowsLater();
    void placeRows();
    // Rows came or went, or were replaced: once placed, they show from the top unless the first row in view is still
    // the row it was (new values of the same rows, rows added or removed below the view).
    void rowsReplaced();
    void followRowsChange();
    void showRowsFromTop();
    void updateKeyFunction();
    void updateHandlers();
    void updateHeaderCheck();
    // The rows' measured height starts again from the live rows (new rows, other widths).
    void remeasureRows();
    void measureLiveRows();
    void setMeasuredRowHeight(qreal height);

    QList<ZvColumn*> m_columns;
    QVariant m_rows;
    QJSValue m_rowKey;
    bool m_selectable = false;
    QVariantList m_selected;
    QPointer<QQmlComponent> m_rowActions;
    bool m_actionsAlwaysVisible = false;
    QString m_actionsLabel;
    qreal m_actionsWidth = 160;
    qreal m_actionsTitleWidth = 0;
    ZvSort m_sort;
    bool m_loading = false;
    int m_skeletonRows = 6;
    QPointer<QQmlComponent> m_emptyState;
    QString m_emptyText;
    qreal m_rowHeight = 49;
    qreal m_headerHeight = 40;
    std::optional<qreal> m_minTableWidth;
    bool m_card = true;
    QPointer<QQmlComponent> m_footer;
    QJSValue m_rowColor;

    ZvDataTableRows* m_rowModel;
    qreal m_minWidth = 0;
    qreal m_contentWidth = 0;
    bool m_scrolls = false;
    ZvShownColumns* m_shownColumnModel;
    QList<qreal> m_columnWidths;
    QVariant m_headerCheck = false;
    int m_hoveredRow = -1;
    bool m_rowsTappable = false;
    bool m_sortTappable = false;

    QPointer<QQuickItem> m_rowsView;
    QList<QMetaObject::Connection> m_viewConnections;
    ZvAncestorWatch* m_ancestors;
    qreal m_rowsBoxHeight = 0;
    bool m_rowsScrollInside = false;
    qreal m_viewTop = 0;
    qreal m_viewBottom = 0;
    qreal m_measuredRowHeight = 0;
    // The first row in view when the rows were last placed, and its key.
    int m_anchorRow = -1;
    QVariant m_anchorKey;
    bool m_rowsChangePending = false;
    bool m_remeasurePending = false;
    bool m_relayoutPending = false;
    bool m_relayouting = false;
    bool m_relayoutAgain = false;
};
