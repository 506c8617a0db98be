#include "ui/components/display/zv_later.h"

#include <QTimer>

void ZvLater::call(QObject* owner, const QJSValue& function)
{
    if (!owner || !function.isCallable())
        return;
    // The owner as the timer's context: its destruction drops the call.
    QTimer::singleShot(0, owner, [function]() mutable { (void)function.call(); });
}

#include "moc_zv_later.cpp"
