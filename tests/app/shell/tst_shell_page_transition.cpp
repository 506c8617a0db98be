// The page transition's wait counts on the wall clock. Qt Quick's animation clock may run behind it: with a
// renderer slower than the screen's rate, the scene graph steps animations by one screen refresh a frame. The
// veil must still lift 350 ms after the change, not after 350 ms of that slower clock; its entrance stays an
// animation on the animation clock.

#include "qml_scene.h"
#include "test_env.h"

#include <QAnimationDriver>
#include <QElapsedTimer>
#include <QMetaProperty>
#include <QQuickItem>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

/** An animation clock a quarter as fast as the wall clock: 10 ms a tick, a tick every 40 ms. */
class LaggingAnimationDriver : public QAnimationDriver {
public:
    LaggingAnimationDriver()
    {
        m_ticker.setTimerType(Qt::PreciseTimer);
        m_ticker.setInterval(40);
        QObject::connect(&m_ticker, &QTimer::timeout, &m_ticker, [this] {
            m_time += 10;
            advance();
        });
        m_ticker.start();
    }
    [[nodiscard]] qint64 elapsed() const override { return m_time; }

private:
    QTimer m_ticker;
    qint64 m_time = 0;
};

}

class TstShellPageTransition : public QObject {
    Q_OBJECT

private Q_SLOTS:
    /** Each change of key: the veil waits 350 ms of the wall clock, whatever the animation clock has counted, then the
     *  page comes in and the veil goes. */
    void waitCountsOnTheWallClock()
    {
        LaggingAnimationDriver driver;
        driver.install();
        QmlScene scene(400, 300);
        QVERIFY2(scene.load("import QtQuick\nimport Orvantis.App\nShellPageTransition { transitionKey: \"/a\" }"), qPrintable(scene.errors().join(u'\n')));
        QQuickItem* transition = scene.root();
        for (const QString& key : { u"/b"_s, u"/c"_s }) {
            QTRY_VERIFY_WITH_TIMEOUT(transition->property("completed").toBool(), 15000);
            QElapsedTimer wall;
            qint64 animationAtChange = 0;
            qint64 waitedWall = -1;
            qint64 waitedAnimation = -1;
            const QMetaProperty waiting = transition->metaObject()->property(transition->metaObject()->indexOfProperty("waiting"));
            const QMetaObject::Connection watch
                = connect(transition, waiting.notifySignal(), this, metaObject()->method(metaObject()->indexOfMethod("noteChange()")));
            m_onChange = [&] {
                if (waitedWall < 0 && !transition->property("waiting").toBool()) {
                    waitedWall = wall.elapsed();
                    waitedAnimation = driver.elapsed() - animationAtChange;
                }
            };
            wall.start();
            animationAtChange = driver.elapsed();
            transition->setProperty("transitionKey", key);
            QVERIFY(transition->property("waiting").toBool());
            QTRY_VERIFY_WITH_TIMEOUT(waitedWall >= 0, 15000);
            disconnect(watch);
            m_onChange = {};
            QVERIFY2(waitedWall >= 350, qPrintable(QString::number(waitedWall)));
            // On the animation clock about a quarter of the wall's wait has passed; a wait counted on that clock would
            // have lasted 350 of it. The margin leaves a loaded machine's late timers more than a second.
            QVERIFY2(waitedAnimation < 340, qPrintable(u"%1 ms of the animation clock, %2 ms of the wall"_s.arg(waitedAnimation).arg(waitedWall)));
        }
        QTRY_VERIFY_WITH_TIMEOUT(transition->property("completed").toBool(), 15000);
    }

public Q_SLOTS:
    void noteChange()
    {
        if (m_onChange)
            m_onChange();
    }

private:
    std::function<void()> m_onChange;
};

ORVANTIS_TEST_MAIN(TstShellPageTransition)
#include "tst_shell_page_transition.moc"
