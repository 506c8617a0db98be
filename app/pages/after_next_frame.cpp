#include "after_next_frame.h"

#include <QPointer>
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
    QPointer<QObject> owner; // read on the owner's thread only
    std::atomic<bool> synced = false;
    std::atomic<bool> posted = false;
    QMetaObject::Connection sync;
    QMetaObject::Connection swap;
    QMetaObject::Connection gone;

    void disconnect() const
    {
        QObject::disconnect(sync);
        QObject::disconnect(swap);
        QObject::disconnect(gone);
    }
};

} // namespace

void afterNextFrame(QObject* owner, std::function<void()> step, FrameStage stage)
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
    // thread (the owner's thread waits during the synchronisation): there only the window is touched, and the step is
    // sent back to the window's thread, where it runs while its owner is there.
    auto pending = std::make_shared<PendingStep>();
    pending->step = std::move(step);
    pending->owner = owner;
    const auto post = [pending, window] {
        if (pending->posted.exchange(true))
            return;
        QMetaObject::invokeMethod(
            window,
            [pending] {
                pending->disconnect();
                if (!pending->owner)
                    return;
                const std::function<void()> run = std::move(pending->step);
                run();
            },
            Qt::QueuedConnection);
    };
    pending->sync = QObject::connect(
        window, &QQuickWindow::afterSynchronizing, window,
        [pending, post, stage] {
            pending->synced = true;
            if (stage == FrameStage::Synchronised)
                post();
        },
        Qt::DirectConnection);
    pending->swap = QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [pending, post] {
            if (pending->synced)
                post();
        },
        Qt::DirectConnection);
    pending->gone = QObject::connect(owner, &QObject::destroyed, window, [pending] { pending->disconnect(); });
    window->update();
}
