// The tests' clock: the fixed day the suite runs from, and the timed waits beside it, which must still last their time
// (a preloaded clock that also shifted the monotonic waits would end every timed wait at once: a thread pool's workers
// expiring as they start, a thread's wait giving up while the thread runs).

#include "test_env.h"

#include <QDate>
#include <QDateTime>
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
        const QString fixed = qEnvironmentVariable("ORVANTIS_TEST_CLOCK");
        if (fixed.isEmpty())
            QSKIP("the tests run on the machine's day here");
        QDateTime start = QDateTime::fromString(fixed, u"yyyy-MM-dd HH:mm:ss"_s);
        start.setTimeSpec(Qt::UTC);
        QVERIFY2(start.isValid(), qPrintable(fixed));
        // The clock runs on from the fixed moment: it reads at most this process's life past it.
        const QDateTime now = QDateTime::currentDateTimeUtc();
        QCOMPARE_GE(now, start.addSecs(-1));
        QCOMPARE_LE(now, start.addSecs(600));
        QCOMPARE(QDate::currentDate(), start.toLocalTime().date());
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
