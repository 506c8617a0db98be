/*
 * Delays a page's deletion with an event filter that swallows deletion requests until the holder's
 * next frame is synchronised.
 */
#include "page_release.h"

#include "app/pages/after_next_frame.h"

#include <QEvent>
#include <QPointer>
#include <QQuickItem>

namespace {

// Swallows the deferred deletions of the object it watches while it lives.
class DeletionHold : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::DeferredDelete)
            return true;
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void PageRelease::holdDeletion(QQuickItem* page, QQuickItem* holder)
{
    if (!page || !holder)
        return;
    // A child of the page, so it goes too if the page is destroyed earlier.
    auto* hold = new DeletionHold(page);
    page->installEventFilter(hold);
    afterNextFrame(
        holder,
        [page = QPointer<QQuickItem>(page), hold = QPointer<QObject>(hold)] {
            if (!page)
                return;
            // The filter goes first, or it would swallow the request below, which replaces the one
            // already lost.
            delete hold;
            page->deleteLater();
        },
        FrameStage::Synchronised);
}
