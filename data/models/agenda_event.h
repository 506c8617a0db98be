#pragma once

#include "data/models/record_json.h"

#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <optional>

/** What the event form sends to create or fully update an event (times as the user chose them, in local time). */
struct AgendaEventInput {
    QString title;
    QDateTime start;
    QDateTime end;
    bool allDay = false;
    std::optional<QString> color;
    std::optional<QString> location;
    std::optional<QString> description;
    std::optional<qint64> customerId;
    std::optional<qint64> supplierId;
    std::optional<qint64> reminderMinutesBefore;
};

/** One event of the user's calendar; times are kept in UTC, shown in local time, all-day events on their calendar date. */
struct AgendaEvent {
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(QString title MEMBER title)
    ZV_NULLABLE_PROPERTY(description)
    ZV_NULLABLE_PROPERTY(startAt)
    ZV_NULLABLE_PROPERTY(endAt)
    Q_PROPERTY(bool allDay MEMBER allDay)
    ZV_NULLABLE_PROPERTY(color)
    ZV_NULLABLE_PROPERTY(location)
    ZV_NULLABLE_PROPERTY(url)
    ZV_NULLABLE_PROPERTY(customerId)
    ZV_NULLABLE_PROPERTY(supplierId)
    ZV_NULLABLE_PROPERTY(customerName)
    ZV_NULLABLE_PROPERTY(supplierName)
    ZV_NULLABLE_PROPERTY(reminderMinutesBefore)
    Q_PROPERTY(QVariant start READ startValue)
    Q_PROPERTY(QVariant end READ endValue)

public:
    qint64 id = 0;
    QString title;
    std::optional<QString> description;
    std::optional<QDateTime> startAt; // UTC
    std::optional<QDateTime> endAt; // UTC
    bool allDay = false;
    std::optional<QString> color;
    std::optional<QString> location;
    std::optional<QString> url;
    std::optional<qint64> customerId;
    std::optional<qint64> supplierId;
    std::optional<QString> customerName;
    std::optional<QString> supplierName;
    std::optional<qint64> reminderMinutesBefore;

    friend bool operator==(const AgendaEvent&, const AgendaEvent&) = default;

    /** The start as the screens show and compare it: local time, or local midnight of the UTC date for an all-day event. */
    [[nodiscard]] std::optional<QDateTime> start() const;
    [[nodiscard]] std::optional<QDateTime> end() const;
    [[nodiscard]] QVariant startValue() const { return RecordJson::variant(start()); }
    [[nodiscard]] QVariant endValue() const { return RecordJson::variant(end()); }

    /** Reads the backend's flat event objects and the calendar-feed form (secondary fields under "extendedProps"). */
    [[nodiscard]] static AgendaEvent fromJson(const QJsonObject& json);
    /** The event's map without its absent entries, times as "yyyy-MM-ddTHH:mm:ss.zzzZ"; fromJson reads it back unchanged. */
    [[nodiscard]] QJsonObject toJson() const;

    /** One time as the backend takes it: "yyyy-MM-dd 00:00:00" of the date itself for an all-day event, else "yyyy-MM-dd HH:mm:00" in UTC. */
    [[nodiscard]] static QString serverDateTime(const QDateTime& dateTime, bool allDay);
    /** The body of an event creation or full update; absent values stay as JSON null so that they clear the field. */
    [[nodiscard]] static QJsonObject payload(const AgendaEventInput& input);
    /** The body of a move or resize. */
    [[nodiscard]] static QJsonObject datesPayload(const QDateTime& start, const QDateTime& end, bool allDay);

    /** A backend time as UTC: zoned values keep their instant, zoneless ones are UTC wall clocks. */
    [[nodiscard]] static std::optional<QDateTime> readUtc(const QJsonValue& value);

private:
    [[nodiscard]] std::optional<QDateTime> display(const std::optional<QDateTime>& stored) const;
};

/** The answer of the events list. */
struct AgendaFeed {
    Q_GADGET
    Q_PROPERTY(QList<AgendaEvent> events MEMBER events)
    Q_PROPERTY(QList<AgendaEvent> today MEMBER today)
    Q_PROPERTY(QList<AgendaEvent> upcoming MEMBER upcoming)
    Q_PROPERTY(qint64 total MEMBER total)
    Q_PROPERTY(qint64 todayCount MEMBER todayCount)
    Q_PROPERTY(qint64 upcomingCount MEMBER upcomingCount)
    Q_PROPERTY(QJsonObject raw MEMBER raw)

public:
    QList<AgendaEvent> events;
    QList<AgendaEvent> today;
    QList<AgendaEvent> upcoming;
    qint64 total = 0; // the backend's count, else the number of events
    qint64 todayCount = 0;
    qint64 upcomingCount = 0;
    QJsonObject raw;

    [[nodiscard]] static AgendaFeed fromJson(const QJsonObject& json);
    [[nodiscard]] QJsonObject toJson() const;
};

/** A customer, supplier or other person who can be invited to an event. */
struct AgendaContact {
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(QString type MEMBER type)
    Q_PROPERTY(QString name MEMBER name)
    ZV_NULLABLE_PROPERTY(email)
    ZV_NULLABLE_PROPERTY(subtitle)
    Q_PROPERTY(QString key READ key)

public:
    qint64 id = 0;
    QString type; // "customer", "supplier", "fiduciary", "user" or another
    QString name;
    std::optional<QString> email;
    std::optional<QString> subtitle;

    /** "<type>:<id>", which recognises a recipient already added. */
    [[nodiscard]] QString key() const;

    [[nodiscard]] static AgendaContact fromJson(const QJsonObject& json);
    [[nodiscard]] QJsonObject toJson() const;
};
