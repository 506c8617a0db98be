#include "data/models/todo_task.h"

#include "data/models/json_helpers.h"

#include <QTimeZone>

using namespace Qt::StringLiterals;

bool TodoTask::isOverdue(const QDate& today) const
{
    // Completion wins over any due date, and this exit also guarantees that dueDate holds a value
    // when it is dereferenced below.
    if (completedAt || !dueDate)
        return false;
    // Only calendar dates are compared: a task due on the 10th gives false with today on the 10th
    // and true on the 11th.
    return dueDate->date() < today;
}

TodoTask TodoTask::fromJson(const QJsonObject& json)
{
    TodoTask out;
    out.id = asInt(json.value("id"_L1));
    out.title = asText(json.value("title"_L1));
    out.description = asTextOrNull(json.value("description"_L1));
    out.category = asTextOrNull(json.value("category"_L1));
    // The due date keeps the calendar date the value holds (UTC for a zoned text), at local midnight.
    if (const std::optional<QDateTime> due = asDateTime(json.value("due_date"_L1)))
        out.dueDate = QDateTime(due->date(), QTime(0, 0));
    // Local time is kept in memory; toJson converts back to UTC, so the instant survives: 14:30 at
    // UTC+2 is written as 12:30.
    if (const std::optional<QDateTime> completed = asDateTime(json.value("completed_at"_L1)))
        out.completedAt = completed->toLocalTime();
    out.priority = asText(json.value("priority"_L1), u"normal"_s);
    out.color = asTextOrNull(json.value("color"_L1));
    out.sortOrder = asIntOrNull(json.value("sort_order"_L1));
    return out;
}

QJsonObject TodoTask::toJson() const
{
    QJsonObject out { { u"id"_s, id }, { u"title"_s, title }, { u"priority"_s, priority } };
    if (description)
        out.insert(u"description"_s, *description);
    if (category)
        out.insert(u"category"_s, *category);
    if (color)
        out.insert(u"color"_s, *color);
    if (dueDate)
        out.insert(u"due_date"_s, apiDate(*dueDate));
    if (completedAt)
        out.insert(u"completed_at"_s, completedAt->toUTC().toString(Qt::ISODateWithMs));
    // The test is for presence, not for the number, so a sort order of 0 is still written.
    if (sortOrder)
        out.insert(u"sort_order"_s, *sortOrder);
    return out;
}

TodoFeed TodoFeed::fromJson(const QJsonObject& json)
{
    const QJsonObject counts = asMap(json.value("counts"_L1));
    TodoFeed out;
    out.tasks = mapList<TodoTask>(firstOf(json, { "tasks"_L1, "data"_L1 }), &TodoTask::fromJson);
    out.pending = asInt(counts.value("pending"_L1));
    out.completed = asInt(counts.value("completed"_L1));
    out.overdue = asInt(counts.value("overdue"_L1));
    // The whole answer is kept as received; toJson builds its output from the typed members and
    // leaves raw out.
    out.raw = json;
    return out;
}

QJsonObject TodoFeed::toJson() const
{
    return QJsonObject {
        { u"tasks"_s, RecordJson::array(tasks) },
        { u"counts"_s, QJsonObject { { u"pending"_s, pending }, { u"completed"_s, completed }, { u"overdue"_s, overdue } } },
    };
}

#include "moc_todo_task.cpp"
