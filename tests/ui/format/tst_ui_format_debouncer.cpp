/*
 * Checks when OpsDebouncer runs an action, when it drops one, and when the caller waiting on a run
 * resumes. Actions are coroutine lambdas that record what happened in locals of the test. Some
 * tests discard what run returns and poll with QTRY or qWait, others block on it with await; both
 * keep the event loop turning, which the timers depend on. Delays are short and real, so the order
 * of the calls and the gaps between them are part of what is tested.
 */
#include "await.h"
#include "test_env.h"
#include "ui/components/format/ops_debouncer.h"

#include <QElapsedTimer>
#include <QTimer>
#include <qcorotimer.h>

#include <stdexcept>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {
// Lets an action suspend for a while. The timer is a local of the coroutine, so it lives on across
// the suspension, and it is started before the co_await because awaiting an inactive timer does
// not suspend.
QCoro::Task<> sleep(std::chrono::milliseconds delay)
{
    QTimer timer;
    timer.setSingleShot(true);
    timer.start(delay);
    co_await timer;
}
}

/** Keyed debouncing: only the last call of a burst runs, keys are independent, the run awaits its action. */
class TestUiFormatDebouncer : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void onlyTheLastCallOfABurstRuns()
    {
        OpsDebouncer debouncer(350ms);
        QStringList ran;
        qint64 ranAt = -1;
        qint64 thirdCallAt = -1;
        QElapsedTimer clock;
        clock.start();
        const auto action = [&](const QString& tag) {
            // The tag is copied because the parameter refers to a temporary that is gone by the
            // time the delay has passed.
            return [&, tag]() -> QCoro::Task<> {
                ran.append(tag);
                ranAt = clock.elapsed();
                co_return;
            };
        };
        debouncer.run(u"name"_s, action(u"first"_s));
        QTest::qWait(100);
        debouncer.run(u"name"_s, action(u"second"_s));
        QTest::qWait(100);
        // Taken before the call, so the measured gap can come out longer than the real wait but
        // not shorter.
        thirdCallAt = clock.elapsed();
        debouncer.run(u"name"_s, action(u"third"_s));
        QVERIFY(debouncer.isPending(u"name"_s));
        // The calls come at about 0, 100 and 200 ms, so the third is due at about 550 ms and the
        // first two must have been dropped.
        QTRY_COMPARE(ran, QStringList { u"third"_s });
        QVERIFY2(ranAt - thirdCallAt >= 350, qPrintable(u"ran %1 ms after the third call"_s.arg(ranAt - thirdCallAt)));
        QVERIFY(!debouncer.isPending(u"name"_s));
        // Leaves time for a stray extra run to show up before the list is compared again.
        QTest::qWait(150);
        QCOMPARE(ran, QStringList { u"third"_s });
    }

    void keysDoNotAffectEachOther()
    {
        OpsDebouncer debouncer(40ms);
        QStringList ran;
        const auto action = [&ran](QString tag) {
            return [&ran, tag]() -> QCoro::Task<> {
                ran.append(tag);
                co_return;
            };
        };
        debouncer.run(u"name"_s, action(u"name 1"_s));
        debouncer.run(u"email"_s, action(u"email"_s));
        debouncer.run(u"name"_s, action(u"name 2"_s));
        // Three calls on two keys give two runs: "name 1" is replaced by "name 2", while the email
        // call in between disturbs neither. Sorting takes the order between keys out of the
        // comparison.
        QTRY_COMPARE(ran.size(), 2);
        ran.sort();
        QCOMPARE(ran, QStringList({ u"email"_s, u"name 2"_s }));
    }

    void aKeyRunsAgainAfterItsRun()
    {
        OpsDebouncer debouncer(20ms);
        int runs = 0;
        const auto action = [&runs]() -> QCoro::Task<> {
            ++runs;
            co_return;
        };
        // The first run has finished before the second call, so the two are not a burst and both
        // count.
        await(debouncer.run(u"k"_s, action));
        await(debouncer.run(u"k"_s, action));
        QCOMPARE(runs, 2);
    }

    void runFinishesAfterItsAction()
    {
        OpsDebouncer debouncer(20ms);
        bool finished = false;
        // The action suspends for 40 ms before it sets the flag. A run that finished when its
        // action merely started would leave the flag false.
        await(debouncer.run(u"k"_s, [&finished]() -> QCoro::Task<> {
            co_await sleep(40ms);
            finished = true;
        }));
        QVERIFY(finished);
    }

    void aSupersededRunFinishesWithoutItsAction()
    {
        OpsDebouncer debouncer(30ms);
        QStringList ran;
        bool firstDone = false;
        // A named coroutine lambda: its captures must outlive the coroutine.
        const auto firstCall = [&]() -> QCoro::Task<> {
            co_await debouncer.run(u"k"_s, [&ran]() -> QCoro::Task<> {
                ran.append(u"first"_s);
                co_return;
            });
            firstDone = true;
        };
        // A QCoro task starts its body at the call, so the first run is already waiting when the
        // second call replaces it.
        auto first = firstCall();
        debouncer.run(u"k"_s, [&ran]() -> QCoro::Task<> {
            ran.append(u"second"_s);
            co_return;
        });
        // The replaced caller must still resume; otherwise code awaiting a dropped run would hang
        // for good.
        QTRY_VERIFY(firstDone);
        QTRY_COMPARE(ran, QStringList { u"second"_s });
    }

    void aFailingActionReachesTheCaller()
    {
        OpsDebouncer debouncer(10ms);
        // The action throws after a suspension, so the exception has to travel through the awaited
        // tasks. The key must not stay pending afterwards.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, await(debouncer.run(u"k"_s, []() -> QCoro::Task<> {
            co_await sleep(1ms);
            throw std::runtime_error("save failed");
        })));
        QVERIFY(!debouncer.isPending(u"k"_s));
    }

    void aRunningActionIsNotCancelled()
    {
        OpsDebouncer debouncer(20ms);
        int running = 0;
        int mostAtOnce = 0;
        int finished = 0;
        const auto slowSave = [&]() -> QCoro::Task<> {
            ++running;
            mostAtOnce = std::max(mostAtOnce, running);
            co_await sleep(120ms);
            --running;
            ++finished;
        };
        debouncer.run(u"k"_s, slowSave);
        // Waits until the first save is under way. The second call then waits 20 ms of the 120 ms
        // the save takes, so the two overlap and mostAtOnce reaches 2.
        QTRY_COMPARE(running, 1);
        debouncer.run(u"k"_s, slowSave);
        QTRY_COMPARE(finished, 2);
        QCOMPARE(mostAtOnce, 2);
    }

    void nothingRunsOnceTheDebouncerIsGone()
    {
        bool ran = false;
        bool done = false;
        auto debouncer = std::make_unique<OpsDebouncer>(30ms);
        const auto caller = [&]() -> QCoro::Task<> {
            co_await debouncer->run(u"k"_s, [&ran]() -> QCoro::Task<> {
                ran = true;
                co_return;
            });
            done = true;
        };
        auto call = caller();
        // Destroyed before the event loop has turned, so the 30 ms cannot have passed. The waiting
        // caller still resumes, and it touches nothing of the debouncer after that.
        debouncer.reset();
        QTRY_VERIFY(done);
        QVERIFY(!ran);
    }
};

ORVANTIS_TEST_MAIN_CORE(TestUiFormatDebouncer)
#include "tst_ui_format_debouncer.moc"
