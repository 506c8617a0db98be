#pragma once

#include <QObject>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

/**
 * A one-shot wait on the wall clock, for a wait that is a span of time rather than a step of an animation. QML's
 * Timer follows the animation clock, which the scene graph advances by one screen refresh a frame: on a renderer slower
 * than the screen's rate that clock runs behind the wall, and a 350 ms Timer took 480–600 ms there. `triggered` comes
 * `interval` ms after `start()` (at once for 0 or less, on the next turn of the event loop); `start()` while running
 * starts the wait again, `stop()` drops it.
 */
class ZvWallTimer : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int interval READ interval WRITE setInterval NOTIFY intervalChanged)

public:
    explicit ZvWallTimer(QObject* parent = nullptr);

    [[nodiscard]] int interval() const { return m_interval; }
    void setInterval(int interval);

    Q_INVOKABLE void start();
    Q_INVOKABLE void stop();

Q_SIGNALS:
    void intervalChanged();
    void triggered();

private:
    QTimer m_timer;
    int m_interval = 1000;
};
