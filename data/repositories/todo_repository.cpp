/*
 * Fetches the to-do feed and flips one task by its id; toggle sends no wanted state, so the caller
 * learns the result from the returned task.
 */
#include "data/repositories/todo_repository.h"

using namespace Qt::StringLiterals;

TodoRepository::TodoRepository(ApiClient& client)
    : BaseRepository(client)
{
}

QCoro::Task<TodoFeed> TodoRepository::list()
{
    const QJsonObject answer = co_await client().get(u"/todo-tasks"_s);
    co_return TodoFeed::fromJson(answer);
}

QCoro::Task<TodoTask> TodoRepository::toggle(qint64 taskId)
{
    const QJsonObject answer = co_await client().post(u"/todo-tasks/"_s + pathSegment(taskId) + u"/toggle"_s);
    co_return TodoTask::fromJson(block(answer, { u"task"_s, u"data"_s }));
}
