#include "data/repositories/todo_repository.h"

#include "test_env.h"
#include "tests/data/repository_test_case.h"

using namespace Qt::StringLiterals;
using namespace RepositoryTest;

// The file's cases, apart from those of the files built in the same batch.
namespace tst_todo_repository_cases {

/** The to-do repository against the stand-in backend: the two requests, the task read back, the counters and the failures. */
class TstTodoRepository : public RepositoryTestCase<TodoRepository> {
    Q_OBJECT

private Q_SLOTS:
    void requests()
    {
        m_harness.check({ "list", [](TodoRepository& r) { run(r.list()); }, u"GET"_s, u"/todo-tasks"_s, {}, {} });
        m_harness.backend().clearRequests();
        m_harness.check({ "toggle", [](TodoRepository& r) { run(r.toggle(3)); }, u"POST"_s, u"/todo-tasks/3/toggle"_s, {}, "{}" });
    }

    void toggledTaskShapes_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("title");
        QTest::newRow("under task") << QByteArray(R"({"success":true,"task":{"id":3,"title":"A"},"data":{"id":3,"title":"B"}})") << u"A"_s;
        QTest::newRow("under data") << QByteArray(R"({"task":"done","data":{"id":3,"title":"B"}})") << u"B"_s;
        QTest::newRow("the whole answer") << QByteArray(R"({"id":3,"title":"C","data":[1]})") << u"C"_s;
    }
    void toggledTaskShapes()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QString, title);
        m_harness.answerRaw(u"POST"_s, u"/todo-tasks/3/toggle"_s, answer);
        const TodoTask task = await(repository().toggle(3));
        QCOMPARE(task.id, 3);
        QCOMPARE(task.title, title);
    }

    // ---- against the stand-in's data ----

    void theUsersTasksWithTheirCounters()
    {
        const TodoFeed feed = await(repository().list());
        QCOMPARE(feed.tasks.size(), 5); // not Lucas's
        QCOMPARE(feed.tasks.first().title, u"Relancer Julie Lambert pour FAC-2026-005"_s);
        QCOMPARE(feed.tasks.first().priority, u"high"_s);
        QCOMPARE(feed.pending, 4);
        QCOMPARE(feed.completed, 1);
        QVERIFY(feed.tasks.at(4).completedAt.has_value());
        // The backend counts the overdue tasks against its own date: the counter and the tasks agree.
        qint64 overdue = 0;
        for (const TodoTask& task : feed.tasks)
            overdue += task.isOverdue() ? 1 : 0;
        QCOMPARE(feed.overdue, overdue);
    }

    void toggleTwiceReopensTheTask()
    {
        const TodoTask done = await(repository().toggle(3));
        QCOMPARE(done.id, 3);
        QVERIFY(done.completedAt.has_value());
        const TodoFeed after = await(repository().list());
        QCOMPARE(after.pending, 3);
        QCOMPARE(after.completed, 2);
        QVERIFY(!await(repository().toggle(3)).completedAt.has_value());
        QCOMPARE(await(repository().list()).pending, 4);
    }

    void failures()
    {
        // Lucas's task and a missing one are both unknown to Camille.
        for (const qint64 id : { qint64(6), qint64(404) }) {
            const ApiException error = m_harness.failure(repository().toggle(id));
            QCOMPARE(error.statusCode(), 404);
            QCOMPARE(error.message(), u"Tâche introuvable."_s);
        }
        m_harness.backend().revokeTokens();
        QCOMPARE(m_harness.failure(repository().list()).statusCode(), 401);
    }
};

} // namespace tst_todo_repository_cases
using tst_todo_repository_cases::TstTodoRepository;

ORVANTIS_TEST_MAIN(TstTodoRepository)

#include "tst_todo_repository.moc"
