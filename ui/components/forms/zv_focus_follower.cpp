#include "zv_focus_follower.h"

#include "ui/components/display/zv_view_culling.h"

#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <private/qquickitem_p.h>

#include <algorithm>

namespace {

/** The room kept between the item and the edge of the view it was scrolled into. */
constexpr qreal kMargin = 16;

/**
 * Whether the item lies in a row its list has put aside for reuse (culled: still visible, drawn nowhere). A tile that a
 * long page only does not draw while it is out of view (a view culling's) is no such row: Tab goes there, and brings it
 * into view.
 */
bool pooled(const QQuickItem* item)
{
    for (const QQuickItem* at = item; at; at = at->parentItem()) {
        if (QQuickItemPrivate::get(at)->culled && !ZvViewCulling::culledOutOfView(at))
            return true;
    }
    return false;
}

void installFocusFollower()
{
    (void)ZvFocusFollower::instance();
}

/**
 * A one-line field that Tab brings the focus to selects its text, as a line edit does, so that what is typed replaces
 * it: a text input, or a multi-line editor that a one-line field is built on (it says that Enter submits). A multi-line
 * field keeps its cursor.
 */
void selectOneLine(QObject* item)
{
    const bool oneLine = item->inherits("QQuickTextInput") || (item->inherits("QQuickTextEdit") && item->property("returnSubmits").toBool());
    if (oneLine)
        QMetaObject::invokeMethod(item, "selectAll");
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installFocusFollower)

ZvFocusFollower* ZvFocusFollower::instance()
{
    static QPointer<ZvFocusFollower> follower;
    if (!follower && qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        follower = new ZvFocusFollower(qApp);
        qApp->installEventFilter(follower);
    }
    return follower;
}

ZvFocusFollower* ZvFocusFollower::create(QQmlEngine*, QJSEngine*)
{
    ZvFocusFollower* follower = instance();
    QQmlEngine::setObjectOwnership(follower, QQmlEngine::CppOwnership);
    return follower;
}

bool ZvFocusFollower::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        // Qt Quick's chain goes through the rows a list keeps for reuse (Qt 6.4): Tab passes over them to the next stop
        // drawn, as it would had the list destroyed them. Landing on one scrolled to where the row was last, which
        // moved the list on and took the focus from the row, back to the start of the window's chain.
        const auto* key = static_cast<QKeyEvent*>(event);
        auto* window = qobject_cast<QQuickWindow*>(watched);
        const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
        if (window && tab && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) && window->activeFocusItem()) {
            QQuickItem* from = window->activeFocusItem();
            const bool forward = key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier);
            QQuickItem* next = from->nextItemInFocusChain(forward);
            if (next && next != from && pooled(next)) {
                for (int guard = 0; next && next != from && pooled(next) && guard < 1000; ++guard)
                    next = next->nextItemInFocusChain(forward);
                if (next && !pooled(next)) {
                    next->forceActiveFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
                    return true;
                }
            }
        }
    }
    if (event->type() == QEvent::FocusIn && watched->isQuickItemType()) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // A press of the pointer focuses what lies under it, in view already.
        if (reason != Qt::MouseFocusReason)
            bringIntoView(static_cast<QQuickItem*>(watched));
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)
            selectOneLine(watched);
    }
    return false;
}

void ZvFocusFollower::bringIntoView(QQuickItem* item)
{
    if (!item || !item->window())
        return;
    for (QQuickItem* view = item->parentItem(); view; view = view->parentItem()) {
        if (!view->inherits("QQuickFlickable"))
            continue;
        const qreal viewHeight = view->height();
        const qreal contentHeight = view->property("contentHeight").toReal();
        if (viewHeight <= 0 || contentHeight <= viewHeight)
            continue;
        QQuickItem* content = view->property("contentItem").value<QQuickItem*>();
        if (!content)
            continue;
        // The item's top and bottom in the content's coordinates, which contentY moves.
        const QRectF box = item->mapRectToItem(content, QRectF(0, 0, item->width(), item->height()));
        const qreal originY = view->property("originY").toReal();
        const qreal shownTop = view->property("contentY").toReal();
        qreal wanted = shownTop;
        if (box.top() - kMargin < shownTop)
            wanted = box.top() - kMargin;
        else if (box.bottom() + kMargin > shownTop + viewHeight)
            wanted = std::min(box.bottom() + kMargin - viewHeight, box.top() - kMargin);
        wanted = std::clamp(wanted, originY, originY + contentHeight - viewHeight);
        if (!qFuzzyCompare(wanted, shownTop))
            view->setProperty("contentY", wanted);
    }
}

#include "moc_zv_focus_follower.cpp"
