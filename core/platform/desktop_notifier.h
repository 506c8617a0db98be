#pragma once

#include <QString>
#include <qcorotask.h>

/** One desktop notification: a fresh identifier, a title and a body. */
struct DesktopNotification {
    QString id; // a random UUID (version 4), one per notification
    QString title;
    QString body;
    bool silent = false;
};

/** Shows notifications through the operating system's notification service. */
class DesktopNotifier {
public:
    virtual ~DesktopNotifier() = default;

    /**
     * Prepares the notifier for the application. `createShortcut` asks for the application shortcut
     * that some systems need before they show notifications, when it is missing. The answer says
     * whether notifications can be shown; a notifier may also throw, which callers take as false.
     */
    virtual QCoro::Task<bool> setUp(QString appName, bool createShortcut) = 0;
    /** Hands the notification to the system and returns at once; nothing reports whether it was shown. */
    virtual void show(DesktopNotification notification) = 0;
};
