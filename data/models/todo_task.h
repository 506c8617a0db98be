#pragma once

#include "data/models/record_json.h"

#include <QDate>
#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

/** One of the user's to-do tasks, as the dashboard shows and ticks it off. */
struct TodoTask {
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(QString title MEMBER title)
    ZV_NULLABLE_PROPERTY(description)
    ZV_NULLABLE_PROPERTY(category)
    ZV_NULLABLE_PROPERTY(dueDate)
    ZV_NULLABLE_PROPERTY(completedAt)
    Q_PROPERTY(QString priority MEMBER priority)
    ZV_NULLABLE_PROPERTY(color)
    ZV_NULLABLE_PROPERTY(sortOrder)

public:
    qint64 id = 0;
    QString title;
    std::optional<QString> description;
    std::optional<QString> category;
    std::optional<QDateTime> dueDate; // a calendar date at local midnight
    std::optional<QDateTime> completedAt; // local time; absent while the task is open
    QString priority = QStringLiteral("normal");
    std::optional<QString> color; // as the backend stores it
    std::optional<qint64> sortOrder;

    /** An open task whose due date lies before `today`; a task due today is not overdue. */
    [[nodiscard]] bool isOverdue(const QDate& today = QDate::currentDate()) const;

    [[nodiscard]] static TodoTask fromJson(const QJsonObject& json);
    /** The task's JSON form without its absent entries: due date as yyyy-MM-dd, completion in UTC. */
    [[nodiscard]] QJsonObject toJson() const;
};

/** The answer of the task list with the backend's counters (not recomputed from the tasks). */
struct TodoFeed {
    Q_GADGET
    Q_PROPERTY(qint64 pending MEMBER pending)
    Q_PROPERTY(qint64 completed MEMBER completed)
    Q_PROPERTY(qint64 overdue MEMBER overdue)
    Q_PROPERTY(QJsonObject raw MEMBER raw)

public:
    QList<TodoTask> tasks;
    qint64 pending = 0; // open tasks
    qint64 completed = 0;
    qint64 overdue = 0; // open tasks past their due date
    QJsonObject raw;

    [[nodiscard]] static TodoFeed fromJson(const QJsonObject& json);
    [[nodiscard]] QJsonObject toJson() const;
};
