#pragma once

#include "core/platform/desktop_notifier.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <stdexcept>
#include <utility>

/** A desktop notifier that records its set-up and every notification it is asked to show. */
class RecordingNotifier final : public DesktopNotifier {
public:
    QCoro::Task<bool> setUp(QString appName, bool createShortcut) override
    {
        setUps.append({ appName, createShortcut });
        if (failSetUp)
            throw std::runtime_error("the notification service is not available");
        co_return ready;
    }
    void show(DesktopNotification notification) override { shown.append(std::move(notification)); }

    [[nodiscard]] QStringList titles() const
    {
        QStringList out;
        for (const DesktopNotification& notification : shown)
            out.append(notification.title);
        return out;
    }

    bool ready = true; // what set-up answers
    bool failSetUp = false; // set-up throws instead
    QList<std::pair<QString, bool>> setUps;
    QList<DesktopNotification> shown;
};
