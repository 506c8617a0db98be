// The table's viewport: the rows' list view spans only the part of the rows in view, so that it builds (and recycles) the
// delegates of those rows alone, whether the table scrolls its rows itself or sits at full height in a scrolling page.

#include "zv_data_table_base.h"

#include <QKeyEvent>
#include <QQuickWindow>
#include <QtNumeric>

#include <algorithm>
#include <limits>

namespace {

qreal realProperty(const QObject* object, const char* name)
{
    const qreal value = object->property(name).toReal();
    return qIsFinite(value) ? value : 0;
}

} // namespace

void ZvDataTableBase::setRowsView(QQuickItem* view)
{
    if (m_rowsView == view)
        return;
    for (const QMetaObject::Connection& connection : std::as_const(m_viewConnections))
        disconnect(connection);
    m_viewConnections.clear();
    m_rowsView = view;
    if (view) {
        // The list's content position is reset by the list itself when its model changes: place it again.
        for (const char* signal : { SIGNAL(contentHeightChanged()), SIGNAL(originYChanged()), SIGNAL(contentYChanged()) })
            m_viewConnections.append(connect(view, signal, this, SLOT(placeRowsLater())));
    }
    placeRowsLater();
    Q_EMIT rowsViewChanged();
}

void ZvDataTableBase::setRowsBoxHeight(qreal height)
{
    const qreal value = qIsFinite(height) ? std::max<qreal>(0, height) : 0;
    if (qFuzzyCompare(m_rowsBoxHeight + 1, value + 1))
        return;
    m_rowsBoxHeight = value;
    placeRowsLater();
    Q_EMIT rowsBoxHeightChanged();
}

void ZvDataTableBase::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemParentHasChanged || change == ItemSceneChange)
        m_ancestors->watch(this);
    else if (change == ItemVisibleHasChanged && value.boolValue)
        placeRowsLater();
}

void ZvDataTableBase::placeRowsLater()
{
    // Placed once per frame, before the frame is drawn (a scroll moves several ancestors at once).
    if (window())
        polish();
    else
        placeRows();
}

void ZvDataTableBase::updatePolish()
{
    QQuickItem::updatePolish();
    if (m_relayoutPending)
        relayout();
    if (m_remeasurePending)
        measureLiveRows();
    if (m_rowsChangePending)
        followRowsChange();
    placeRows();
}

void ZvDataTableBase::rowsReplaced()
{
    m_rowsChangePending = true;
    placeRowsLater();
}

void ZvDataTableBase::followRowsChange()
{
    m_rowsChangePending = false;
    // A table not shown (the phone's cards stand in for it) moves no page: once shown, it shows its rows from the top.
    if (!isVisible()) {
        m_anchorRow = -1;
        return;
    }
    const bool sameInView = m_anchorRow >= 0 && m_anchorRow < rowCount() && ZvKeySet::same(m_rowModel->keyAt(m_anchorRow), m_anchorKey);
    m_anchorRow = -1;
    if (!sameInView) {
        showRowsFromTop();
        return;
    }
    // The same rows in view: a list that scrolls its rows itself keeps its place (a new list of values resets it).
    if (m_rowsScrollInside && m_rowsView) {
        const qreal contentY = realProperty(m_rowsView, "originY") + m_viewTop;
        if (std::abs(realProperty(m_rowsView, "contentY") - contentY) > 0.01)
            m_rowsView->setProperty("contentY", contentY);
    }
}

void ZvDataTableBase::showRowsFromTop()
{
    // The list lays its rows out again from the first: after many rows went or came at once (a page's model replaces
    // its rows one by one) the places it kept for its built rows are stale, and it would show none where it is put.
    if (m_rowsView)
        QMetaObject::invokeMethod(m_rowsView, "positionViewAtBeginning");
    // At full height, each scroller around the table brings the table's top back into view when it went above.
    for (QQuickItem* item = parentItem(); item; item = item->parentItem()) {
        if (!zvIsFlickable(item))
            continue;
        const qreal hidden = mapFromItem(item, QPointF(0, 0)).y();
        if (hidden > 0.5)
            zvScrollFlickable(item, -hidden);
    }
}

void ZvDataTableBase::placeRows()
{
    QQuickItem* view = m_rowsView;
    if (!view)
        return;
    // The rows' own extent, not the list's: the list estimates the rows it has not built from those it has, so its
    // content height would move with every placement.
    const qreal contentHeight = rowsExtent();
    const bool inside = contentHeight > m_rowsBoxHeight + 0.5;
    qreal top = 0;
    qreal bottom = 0;
    if (inside) {
        view->setY(m_headerHeight);
        view->setHeight(m_rowsBoxHeight);
        top = realProperty(view, "contentY") - realProperty(view, "originY");
        bottom = top + m_rowsBoxHeight;
    } else {
        // The part of the table in view: inside every scroller and clipping box around it, and inside the window.
        const ZvShownExtent shown = ZvShownExtent::of(this);
        const qreal shownTop = shown.top;
        const qreal shownBottom = shown.bottom;
        top = std::clamp(shownTop - m_headerHeight, qreal(0), contentHeight);
        bottom = std::clamp(shownBottom - m_headerHeight, qreal(0), contentHeight);
        // Out of view: the list keeps one pixel at the nearer end, so that it still builds a row and knows its height.
        if (bottom - top < 1) {
            if (shownBottom - m_headerHeight <= 0)
                top = 0;
            else
                top = std::max<qreal>(0, contentHeight - 1);
            bottom = top + 1;
        }
        view->setY(m_headerHeight + top);
        view->setHeight(bottom - top);
        const qreal contentY = realProperty(view, "originY") + top;
        if (std::abs(realProperty(view, "contentY") - contentY) > 0.01)
            view->setProperty("contentY", contentY);
    }
    // The first row in view, and its key, for telling rows handed over later from the ones shown now; not while the
    // placeholders stand in for the rows (their table is shorter, and the page around it has moved up meanwhile).
    const qreal rowHeight = uniformRowHeight();
    const int anchor = rowCount() > 0 && rowHeight > 0 ? std::clamp(int(top / rowHeight), 0, rowCount() - 1) : -1;
    if (!m_loading && anchor != m_anchorRow) {
        m_anchorRow = anchor;
        m_anchorKey = anchor >= 0 ? m_rowModel->keyAt(anchor) : QVariant();
    }
    const bool insideChanged = inside != m_rowsScrollInside;
    if (!insideChanged && qFuzzyCompare(top + 1, m_viewTop + 1) && qFuzzyCompare(bottom + 1, m_viewBottom + 1))
        return;
    m_rowsScrollInside = inside;
    m_viewTop = top;
    m_viewBottom = bottom;
    if (insideChanged)
        Q_EMIT rowsScrollInsideChanged();
    Q_EMIT viewportChanged();
}

bool ZvDataTableBase::scrollRows(qreal dy)
{
    if (m_rowsScrollInside && m_rowsView && zvScrollFlickable(m_rowsView, dy))
        return true;
    for (QQuickItem* item = parentItem(); item; item = item->parentItem()) {
        if (zvIsFlickable(item) && zvScrollFlickable(item, dy))
            return true;
    }
    return false;
}

void ZvDataTableBase::keyPressEvent(QKeyEvent* event)
{
    // A page is what the rows' viewport shows, less a row so that one stays in view.
    const qreal step = std::max<qreal>(m_rowHeight, 1);
    const qreal page = std::max(step, m_viewBottom - m_viewTop - step);
    constexpr qreal all = std::numeric_limits<qreal>::max() / 4;
    qreal dy = 0;
    switch (event->key()) {
    case Qt::Key_Up:
        dy = -step;
        break;
    case Qt::Key_Down:
        dy = step;
        break;
    case Qt::Key_PageUp:
        dy = -page;
        break;
    case Qt::Key_PageDown:
        dy = page;
        break;
    case Qt::Key_Home:
        dy = -all;
        break;
    case Qt::Key_End:
        dy = all;
        break;
    default:
        break;
    }
    if (dy != 0 && event->modifiers() == Qt::NoModifier && scrollRows(dy))
        event->accept();
    else
        event->ignore();
}
