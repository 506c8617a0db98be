#pragma once

#include "data/models/todo_task.h"
#include "data/repositories/base_repository.h"

#include <qcorotask.h>

/** The user's to-do list on the dashboard: reading it and ticking a task off (or on again). Holds nothing between calls. */
class TodoRepository : public BaseRepository {
public:
    explicit TodoRepository(ApiClient& client);

    /** GET "/todo-tasks": the tasks with the backend's counters. */
    QCoro::Task<TodoFeed> list();
    /** POST "/todo-tasks/<id>/toggle" (empty body): the task as it now stands, under "task", else "data", else the whole answer. */
    QCoro::Task<TodoTask> toggle(qint64 taskId);
};
