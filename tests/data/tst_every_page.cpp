#include "data/repositories/every_page.h"

#include "test_env.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFuture>
#include <QJsonObject>
#include <QPromise>
#include <QSet>
#include <QTest>
#include <qcorofuture.h>

#include <map>
#include <memory>

namespace tst_every_page {

/** A list of `rows` numbered rows, `perPage` a page; each page waits until the test lets it answer. */
struct FakeList {
    qint64 rows = 0;
    qint64 perPage = 10;
    bool lastPageKnown = true;
    qint64 failPage = 0; // this page fails; 0: none
    QList<qint64> asked;
    int onTheWay = 0;
    int mostOnTheWay = 0;
    std::map<qint64, std::shared_ptr<QPromise<void>>> waiting; // by page

    QCoro::Task<Paginated<int>> page(qint64 number)
    {
        asked.append(number);
        mostOnTheWay = std::max(mostOnTheWay, ++onTheWay);
        auto gate = std::make_shared<QPromise<void>>();
        gate->start();
        waiting.emplace(number, gate);
        co_await gate->future();
        --onTheWay;
        if (number == failPage)
            throw std::runtime_error("page failed");
        Paginated<int> out;
        for (qint64 id = (number - 1) * perPage + 1; id <= std::min(rows, number * perPage); ++id)
            out.items.append(int(id));
        out.page = number;
        out.total = rows;
        const qint64 pages = std::max<qint64>(1, (rows + perPage - 1) / perPage);
        out.lastPage = lastPageKnown ? pages : 1;
        out.hasMore = number < pages;
        out.raw = QJsonObject { { QStringLiteral("page"), number } };
        co_return out;
    }

    /** Lets every waiting page answer, the highest first (answers come back out of order). */
    void answerWaiting()
    {
        std::map<qint64, std::shared_ptr<QPromise<void>>> now;
        now.swap(waiting);
        for (auto it = now.rbegin(); it != now.rend(); ++it)
            it->second->finish();
    }
};

} // namespace tst_every_page

namespace tep = tst_every_page;

/** Reading every page of a list: how many pages are asked for, how many at once, in which order the rows come. */
class TestEveryPage : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void readsEveryPage_data()
    {
        QTest::addColumn<qint64>("rows");
        QTest::addColumn<qint64>("perPage");
        QTest::addColumn<bool>("lastPageKnown");
        QTest::addColumn<int>("parallel");
        QTest::addColumn<qint64>("maxPages");
        QTest::addColumn<qint64>("failPage");
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("mostOnTheWay"); // after the first page
        QTest::addColumn<int>("rowsRead"); // -1: the read fails
        QTest::newRow("one page") << qint64(3) << qint64(10) << true << 4 << qint64(500) << qint64(0) << 1 << 1 << 3;
        QTest::newRow("empty list") << qint64(0) << qint64(10) << true << 4 << qint64(500) << qint64(0) << 1 << 1 << 0;
        QTest::newRow("a full last page") << qint64(40) << qint64(10) << true << 4 << qint64(500) << qint64(0) << 4 << 3 << 40;
        QTest::newRow("more pages than at once") << qint64(95) << qint64(10) << true << 3 << qint64(500) << qint64(0) << 10 << 3 << 95;
        QTest::newRow("one at a time") << qint64(30) << qint64(10) << true << 1 << qint64(500) << qint64(0) << 3 << 1 << 30;
        QTest::newRow("a large page") << qint64(1234) << qint64(500) << true << 4 << qint64(500) << qint64(0) << 3 << 2 << 1234;
        QTest::newRow("capped") << qint64(100) << qint64(10) << true << 4 << qint64(5) << qint64(0) << 5 << 4 << 50;
        QTest::newRow("no last page: one after the other") << qint64(35) << qint64(10) << false << 4 << qint64(500) << qint64(0) << 4 << 1 << 35;
        QTest::newRow("a later page fails") << qint64(60) << qint64(10) << true << 4 << qint64(500) << qint64(4) << 5 << 4 << -1;
        QTest::newRow("the first page fails") << qint64(60) << qint64(10) << true << 4 << qint64(500) << qint64(1) << 1 << 1 << -1;
    }
    void readsEveryPage()
    {
        QFETCH(qint64, rows);
        QFETCH(qint64, perPage);
        QFETCH(bool, lastPageKnown);
        QFETCH(int, parallel);
        QFETCH(qint64, maxPages);
        QFETCH(qint64, failPage);
        QFETCH(int, asked);
        QFETCH(int, mostOnTheWay);
        QFETCH(int, rowsRead);
        tep::FakeList list;
        list.rows = rows;
        list.perPage = perPage;
        list.lastPageKnown = lastPageKnown;
        list.failPage = failPage;
        QList<QList<int>> firstPages;
        bool done = false;
        bool failed = false;
        QList<int> read;
        // The lambda is kept while its coroutine runs: the coroutine reads its captures from it after each suspension.
        const auto readAll = [&]() -> QCoro::Task<> {
            try {
                read = co_await readPages<int>(
                    [&list](qint64 page) { return list.page(page); }, maxPages, parallel, [&firstPages](const QList<int>& first) { firstPages.append(first); });
            } catch (const std::runtime_error&) {
                failed = true;
            }
            done = true;
        };
        auto reader = readAll();
        const QDeadlineTimer deadline(10000);
        while (!done && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            list.answerWaiting();
        }
        QVERIFY(done);
        QCOMPARE(list.asked.size(), asked);
        QCOMPARE(QSet<qint64>(list.asked.cbegin(), list.asked.cend()).size(), asked); // each page once
        QCOMPARE(list.mostOnTheWay, mostOnTheWay);
        QCOMPARE(failed, rowsRead < 0);
        if (rowsRead < 0)
            return;
        QList<int> expected;
        for (int id = 1; id <= rowsRead; ++id)
            expected.append(id);
        QCOMPARE(read, expected); // the backend's order, whatever order the pages answered in
        // The first page is handed over at once only when more follow.
        QCOMPARE(firstPages.size(), asked > 1 ? 1 : 0);
        if (!firstPages.isEmpty())
            QCOMPARE(firstPages.first(), expected.mid(0, int(perPage)));
    }
};

ORVANTIS_TEST_MAIN_CORE(TestEveryPage)
#include "tst_every_page.moc"
