#include "after_next_frame.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include <atomic>
#include <memory>

namespace {

// The window of the page item that holds the object (a state lives in its page's item).
QQuickWindow* windowOf(const QObject* object)
{
    for (QObject* owner = object->parent(); owner; owner = owner->parent()) {
        if (auto* item = qobject_cast<QQuickItem*>(owner))
            return item->window();
    }
    return nullptr;
}

struct PendingStep {
    std::function<void()> step;
    std::atomic<bool> synced = false;
    std::atomic<bool> posted = false;
    QMetaObject::Connection sync;
    QMetaObject::Connection swap;
};

} // namespace

void afterNextFrame(QObject* owner, std::function<void()> step)
{
    if (!owner)
        return;
    QQuickWindow* window = windowOf(owner);
    if (!window || !window->isExposed()) {
        QTimer::singleShot(0, owner, std::move(step));
        return;
    }
    // The frame counted is the first one synchronised from now on: one the render thread was drawing meanwhile was
    // taken from the scene before the owner's change. The threaded render loop synchronises and swaps on its own
    // thread (the owner's thread waits during the synchronisation): the step is sent back to the owner's thread.
    auto pending = std::make_shared<PendingStep>();
    pending->step = std::move(step);
    pending->sync = QObject::connect(window, &QQuickWindow::afterSynchronizing, owner, [pending] { pending->synced = true; }, Qt::DirectConnection);
    pending->swap = QObject::connect(
        window, &QQuickWindow::frameSwapped, owner,
        [pending, owner] {
            if (!pending->synced || pending->posted.exchange(true))
                return;
            QMetaObject::invokeMethod(
                owner,
                [pending] {
                    QObject::disconnect(pending->sync);
                    QObject::disconnect(pending->swap);
                    const std::function<void()> run = std::move(pending->step);
                    run();
                },
                Qt::QueuedConnection);
        },
        Qt::DirectConnection);
    window->update();
}
