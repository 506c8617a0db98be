#pragma once

#include "app/pages/page_state.h"

#include <QDate>
#include <QDateTime>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include "agenda_store.h"
struct AgendaEvent;

/** The events list tab: the store's events filtered by period and text, grouped by the day of their start. */
class EventsListState : public PageState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AgendaStore* store READ store WRITE setStore NOTIFY storeChanged)
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY listChanged)
    Q_PROPERTY(int filter READ filter WRITE setFilter NOTIFY listChanged)
    Q_PROPERTY(QVariantList groups READ groups NOTIFY listChanged)
    Q_PROPERTY(int listCount READ listCount NOTIFY listChanged)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY listChanged)

public:
    explicit EventsListState(QObject* parent = nullptr);

    [[nodiscard]] AgendaStore* store() const { return m_store; }
    void setStore(AgendaStore* store);
    [[nodiscard]] QString query() const { return m_query; }
    void setQuery(const QString& query);
    /** 0 upcoming, 1 past, 2 all. */
    [[nodiscard]] int filter() const { return m_filter; }
    void setFilter(int filter);
    /** The time taken as now (tests pin it); the current time otherwise. */
    void setNow(const QDateTime& now);

    /** The filtered events in the list's order. */
    [[nodiscard]] QList<const AgendaEvent*> filtered() const;
    [[nodiscard]] QVariantList groups() const;
    [[nodiscard]] int listCount() const { return int(filtered().size()); }
    [[nodiscard]] QString subtitle() const;
    /** "Aujourd'hui", "Demain", else the long date capitalised; by calendar days. */
    [[nodiscard]] QString dayLabel(const QDate& date) const;
    /** "Toute la journée", or "09:00 – 10:00" ("09:00" without an end). */
    [[nodiscard]] static QString timeLabel(const AgendaEvent& event);

Q_SIGNALS:
    void storeChanged();
    void listChanged();

private:
    [[nodiscard]] QDateTime now() const;

    QPointer<AgendaStore> m_store;
    QString m_query;
    int m_filter = 0;
    QDateTime m_now;
};
