// The tests' clock: the fixed day the suite runs from, and the timed waits beside it, which must still last their time
// (a preloaded clock that also shifted the monotonic waits would end every timed wait at once: a thread pool's workers
// expiring as they start, a thread's wait giving up while the thread runs).

#include "test_env.h"

#include <QDate>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QMutex>
#include <QSemaphore>
#include <QTest>
#include <QThread>
#include <QWaitCondition>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace tst_test_clock {

using Wait = std::function<void(int ms)>;

class TestTestClock : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theDayIsTheFixedOne()
    {
        const QByteArray fixed = qgetenv("FAKETIME");
        if (!fixed.startsWith('@') || !qgetenv("LD_PRELOAD").contains("faketime"))
            QSKIP("the tests run on the machine's day here");
        QCOMPARE(QDate::currentDate(), QDate::fromString(QString::fromLatin1(fixed.mid(1, 10)), Qt::ISODate));
    }

    void timedWaitsLastTheirTime_data()
    {
        QTest::addColumn<Wait>("wait");
        QTest::newRow("a wait condition") << Wait([](int ms) {
            QMutex mutex;
            QWaitCondition condition;
            const QMutexLocker lock(&mutex);
            (void)condition.wait(&mutex, QDeadlineTimer(ms));
        });
        QTest::newRow("a thread's wait") << Wait([](int ms) {
            QSemaphore release;
            std::unique_ptr<QThread> thread(QThread::create([&release] { release.acquire(); }));
            thread->start();
            (void)thread->wait(QDeadlineTimer(ms));
            release.release();
            thread->wait();
        });
        QTest::newRow("a semaphore") << Wait([](int ms) {
            QSemaphore semaphore;
            (void)semaphore.tryAcquire(1, ms);
        });
    }

    void timedWaitsLastTheirTime()
    {
        QFETCH(Wait, wait);
        constexpr int ms = 150;
        QElapsedTimer clock;
        clock.start();
        wait(ms);
        QCOMPARE_GE(clock.elapsed(), ms);
    }
};

ORVANTIS_TEST_MAIN_CORE(TestTestClock)
} // namespace tst_test_clock
#include "tst_test_clock.moc"
