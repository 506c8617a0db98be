#pragma once

#include "community_page_state.h"
#include "data/models/community_content.h"
#include "data/models/community_pages.h"
#include "ui/components/data_table/zv_rows_model.h"

#include <QList>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>

/** The tab the events list shows: "past" only for exactly that text, else "upcoming". */
[[nodiscard]] QString communityEventsTab(const std::optional<QString>& asked);
/** An event's place: "En ligne" for an online event, else its location, "-" without one. */
[[nodiscard]] QString communityEventPlace(const CommunityEvent& event);
/** An event card's values: { id, path, title, typeLabel, online, cover, starts, place, attendees, attendeesOfMax }. */
[[nodiscard]] QVariantMap communityEventCard(const CommunityEvent& event);

/** The community's events in two tabs, upcoming (with the featured ones above them) and past. Only the newest load applies. */
class CommunityEventsState : public PageState {
    Q_OBJECT
    QML_ELEMENT
    /** The tab the route asks for (any text); the shown tab is "past" only for exactly "past". */
    Q_PROPERTY(QString askedTab READ askedTab WRITE setAskedTab NOTIFY tabChanged)
    Q_PROPERTY(QString tab READ tab NOTIFY tabChanged)
    Q_PROPERTY(int tabIndex READ tabIndex NOTIFY tabChanged)
    /** Each a communityEventCard, built as the answer comes. */
    Q_PROPERTY(ZvRowsModel* events READ eventModel CONSTANT)
    /** The featured events of the upcoming tab, in list order. */
    Q_PROPERTY(ZvRowsModel* featured READ featuredModel CONSTANT)
    /** The membership status says the user is a member (false until it is read, and when it cannot be). */
    Q_PROPERTY(bool member READ member NOTIFY memberChanged)
    Q_PROPERTY(CommunityFailure failure READ failure NOTIFY errorChanged)

public:
    explicit CommunityEventsState(QObject* parent = nullptr);

    [[nodiscard]] QString askedTab() const { return m_asked.value_or(QString()); }
    void setAskedTab(const QString& tab);
    [[nodiscard]] QString tab() const { return m_tab; }
    [[nodiscard]] int tabIndex() const { return m_tab == u"past" ? 1 : 0; }
    [[nodiscard]] ZvRowsModel* eventModel() const { return m_eventCards; }
    [[nodiscard]] ZvRowsModel* featuredModel() const { return m_featuredCards; }
    [[nodiscard]] const QVariantList& eventCards() const { return m_eventCards->values(); }
    [[nodiscard]] const QVariantList& featuredCards() const { return m_featuredCards->values(); }
    [[nodiscard]] bool member() const { return m_member; }
    [[nodiscard]] const CommunityFailure& failure() const { return m_failure; }

    Q_INVOKABLE void load();
    /** Position 1 is "past", any other "upcoming"; the list loads again. */
    Q_INVOKABLE void chooseTab(int index);

Q_SIGNALS:
    void tabChanged();
    void eventsChanged();
    void memberChanged();

protected:
    void contextReady() override;

private:
    QCoro::Task<> doLoad();

    std::optional<QString> m_asked;
    QString m_tab = QStringLiteral("upcoming");
    QList<CommunityEvent> m_events;
    QString m_eventsTab; // the tab the shown events were read for
    ZvRowsModel* const m_eventCards;
    ZvRowsModel* const m_featuredCards;
    bool m_member = false;
    CommunityFailure m_failure;
};

/** One event: its card, description and attendees, and the registration (register, cancel, or why not). */
class CommunityEventShowState : public PageState {
    Q_OBJECT
    QML_ELEMENT
    /** The event's identifier as the route gives it; a new one reads that event. */
    Q_PROPERTY(QString routeId READ routeId WRITE setRouteId NOTIFY routeIdChanged)
    /**
     * { id, title, typeLabel, statusLabel, status (the tone's key), cover, when, place, placeLink, onlineUrl, hasOrganizer,
     *   organizerName, organizerPath, attendeesText, description, attendeesTitle, block }; block is "cancel", "full",
     *   "closed", "register" or "" (no block: the event is not upcoming).
     */
    Q_PROPERTY(QVariantMap event READ eventCard NOTIFY eventChanged)
    /** Each { name, avatarUrl }. */
    Q_PROPERTY(QVariantList attendees READ attendeeRows NOTIFY eventChanged)
    /** A registration or its cancelling is sent, until the event read again shows it: a press meanwhile sends nothing. */
    Q_PROPERTY(bool registering READ registering NOTIFY actingChanged)
    Q_PROPERTY(CommunityFailure failure READ failure NOTIFY errorChanged)

public:
    explicit CommunityEventShowState(QObject* parent = nullptr);

    [[nodiscard]] QString routeId() const { return m_route.id(); }
    void setRouteId(const QString& routeId);
    [[nodiscard]] QVariantMap eventCard() const;
    [[nodiscard]] QVariantList attendeeRows() const;
    [[nodiscard]] bool registering() const;
    [[nodiscard]] const CommunityFailure& failure() const { return m_failure; }

    Q_INVOKABLE void load(bool silent = false);
    /** Registers for the event, or cancels the registration; ignored while one runs. */
    Q_INVOKABLE void registerFor(bool cancel);
    /** Opens the online event's connection link (shown to the registered). */
    Q_INVOKABLE void openOnline() const;

Q_SIGNALS:
    void routeIdChanged();
    void eventChanged();

protected:
    void contextReady() override { load(); }

private:
    QCoro::Task<> doLoad(bool silent);
    QCoro::Task<> doRegister(bool cancel);
    /** The registration (or its cancelling), then the event read again, so that the page shows the new block before another press counts. */
    QCoro::Task<ApiAck> registerThenShow(qint64 eventId, bool cancel);

    CommunityRoute m_route;
    std::optional<CommunityEventDetail> m_detail;
    CommunityFailure m_failure;
};

/**
 * The event proposal form: creating events is done on the web, so nothing entered is read or sent; the page keeps the
 * chosen type and whether the event is online (which shows the connection link field).
 */
class CommunityEventCreateState : public PageState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString eventType READ eventType WRITE setEventType NOTIFY eventTypeChanged)
    Q_PROPERTY(bool online READ online WRITE setOnline NOTIFY onlineChanged)
    /** The select's items, { value, label }, in the order the types are offered. */
    Q_PROPERTY(QVariantList types READ types NOTIFY textsChanged)
    /** "La création d'événements se fait sur <host of the web front end>." */
    Q_PROPERTY(QString webNotice READ webNotice NOTIFY textsChanged)

public:
    using PageState::PageState;

    [[nodiscard]] QString eventType() const { return m_type; }
    /** A cleared choice (an empty value) goes back to "meetup". */
    void setEventType(const QString& type);
    [[nodiscard]] bool online() const { return m_online; }
    void setOnline(bool online);
    [[nodiscard]] static QVariantList types();
    [[nodiscard]] static QString webNotice();
    /** The web-only notice of the form's actions (its submission, its cover). */
    Q_INVOKABLE void showWebOnly(const QString& label) const;

Q_SIGNALS:
    void eventTypeChanged();
    void onlineChanged();
    /** The select's labels and the notice are in another language. */
    void textsChanged();

private:
    QString m_type = QStringLiteral("meetup");
    bool m_online = false;
};
