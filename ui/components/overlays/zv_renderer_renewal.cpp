#include "zv_renderer_renewal.h"

#include <QQuickWindow>
#include <QRunnable>
#include <QSGRendererInterface>
#include <private/qquickitem_p.h>
#include <private/qquickwindow_p.h>
#include <private/qsgrenderer_p.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

/**
 * Run by the render loop before it synchronises the window's scene (the GUI thread waits meanwhile): takes the item
 * tree off the renderer's root and drops both; the synchronisation that follows finds no renderer, makes a new one over
 * a new root and marks every item to be synchronised again, as it does for a window's first frame.
 */
class ZvRenewRendererJob final : public QRunnable {
public:
    explicit ZvRenewRendererJob(QQuickWindow* window)
        : m_window(window)
    {
    }

    void run() override
    {
        // A job still waiting when its window goes is dropped with the window, never run.
        QQuickWindowPrivate* window = QQuickWindowPrivate::get(m_window);
        QSGRenderer* renderer = window->renderer;
        if (!renderer)
            return;
        QSGRootNode* root = renderer->rootNode();
        QSGNode* content = window->contentItem ? QQuickItemPrivate::get(window->contentItem)->itemNodeInstance : nullptr;
        if (root && content && content->parent() == root)
            root->removeChildNode(content);
        window->renderer = nullptr;
        delete root;
        delete renderer;
    }

private:
    QQuickWindow* m_window;
};

#ifdef __GLIBC__
/**
 * Run on the render thread once the frame with the new renderer is shown, when the old renderer's buffers have been
 * freed: gives the heap's free pages back to the system. Freed and made again at every page, the buffers of pages of
 * different sizes leave holes in the heap that it would otherwise keep growing around.
 */
class ZvTrimHeapJob final : public QRunnable {
public:
    void run() override { malloc_trim(0); }
};
#endif

} // namespace

bool ZvRendererRenewal::renew(QQuickWindow* window)
{
    if (!window)
        return false;
    const QSGRendererInterface* renderer = window->rendererInterface();
    if (!renderer || !QSGRendererInterface::isApiRhiBased(renderer->graphicsApi()))
        return false;
    window->scheduleRenderJob(new ZvRenewRendererJob(window), QQuickWindow::BeforeSynchronizingStage);
#ifdef __GLIBC__
    window->scheduleRenderJob(new ZvTrimHeapJob, QQuickWindow::AfterSwapStage);
#endif
    window->update();
    return true;
}
