#pragma once

#include "agenda_event_actions.h"
#include "app/pages/page_state.h"
#include "data/models/agenda_event.h"

#include <QDateTime>
#include <QJsonObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

#include "agenda_store.h"

/** One person an invitation goes to: the key that refuses duplicates, the address and the chip's name. */
struct AgendaFormRecipient {
    QString key;
    QString email;
    QString name;
    friend bool operator==(const AgendaFormRecipient&, const AgendaFormRecipient&) = default;
};

/**
 * The event form: a new event or an existing one, with its dates, colour, reminder, parties and the invitation
 * block. Saves through the agenda repository and asks its modal to close with true; deletes with confirmation.
 */
class AgendaEventFormState : public AgendaEventWrites {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AgendaStore* store READ store WRITE setStore NOTIFY inputsChanged)
    Q_PROPERTY(QVariant event READ eventValue WRITE setEventValue NOTIFY inputsChanged)
    Q_PROPERTY(QVariant proposedStart READ proposedStart WRITE setProposedStart NOTIFY inputsChanged)
    Q_PROPERTY(QVariant proposedEnd READ proposedEnd WRITE setProposedEnd NOTIFY inputsChanged)
    Q_PROPERTY(bool editing READ editing NOTIFY inputsChanged)

    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY fieldsChanged)
    Q_PROPERTY(QString location READ location WRITE setLocation NOTIFY fieldsChanged)
    Q_PROPERTY(QString description READ description WRITE setDescription NOTIFY fieldsChanged)
    Q_PROPERTY(QDateTime start READ start NOTIFY fieldsChanged)
    Q_PROPERTY(QDateTime end READ end NOTIFY fieldsChanged)
    Q_PROPERTY(bool allDay READ allDay WRITE setAllDay NOTIFY fieldsChanged)
    Q_PROPERTY(QString color READ color WRITE setColor NOTIFY fieldsChanged)
    Q_PROPERTY(int reminder READ reminderValue WRITE setReminderValue NOTIFY fieldsChanged)
    Q_PROPERTY(QVariant customerId READ customerValue WRITE setCustomerValue NOTIFY fieldsChanged)
    Q_PROPERTY(QVariant supplierId READ supplierValue WRITE setSupplierValue NOTIFY fieldsChanged)
    Q_PROPERTY(QString startDateText READ startDateText NOTIFY fieldsChanged)
    Q_PROPERTY(QString startTimeText READ startTimeText NOTIFY fieldsChanged)
    Q_PROPERTY(QString endDateText READ endDateText NOTIFY fieldsChanged)
    Q_PROPERTY(QString endTimeText READ endTimeText NOTIFY fieldsChanged)
    Q_PROPERTY(QString titleError READ titleError NOTIFY fieldsChanged)
    Q_PROPERTY(bool saving READ saving NOTIFY busyChanged)
    Q_PROPERTY(QVariantList colorChoices READ colorChoices CONSTANT)
    Q_PROPERTY(QVariantList reminderChoices READ reminderChoices NOTIFY inputsChanged)
    Q_PROPERTY(QVariantList customerItems READ customerItems NOTIFY partiesChanged)
    Q_PROPERTY(QVariantList supplierItems READ supplierItems NOTIFY partiesChanged)

    Q_PROPERTY(QString inviteQuery READ inviteQuery WRITE setInviteQuery NOTIFY inviteChanged)
    Q_PROPERTY(bool invitePanel READ invitePanel NOTIFY inviteChanged)
    Q_PROPERTY(bool inviteSearching READ inviteSearching NOTIFY inviteChanged)
    Q_PROPERTY(bool inviteSearchFailed READ inviteSearchFailed NOTIFY inviteChanged)
    Q_PROPERTY(QVariantList inviteResults READ inviteResultList NOTIFY inviteChanged)
    Q_PROPERTY(QString inviteFreeEmail READ inviteFreeEmail NOTIFY inviteChanged)
    Q_PROPERTY(QVariantList recipients READ recipientList NOTIFY inviteChanged)
    Q_PROPERTY(bool sending READ sending NOTIFY busyChanged)

public:
    explicit AgendaEventFormState(QObject* parent = nullptr);

    [[nodiscard]] AgendaStore* store() const { return m_store; }
    void setStore(AgendaStore* store);
    [[nodiscard]] QVariant eventValue() const;
    void setEventValue(const QVariant& value);
    [[nodiscard]] QVariant proposedStart() const { return m_proposedStart; }
    void setProposedStart(const QVariant& value);
    [[nodiscard]] QVariant proposedEnd() const { return m_proposedEnd; }
    void setProposedEnd(const QVariant& value);
    [[nodiscard]] bool editing() const { return m_event.has_value(); }

    [[nodiscard]] QString title() const { return m_title; }
    void setTitle(const QString& title);
    [[nodiscard]] QString location() const { return m_location; }
    void setLocation(const QString& location);
    [[nodiscard]] QString description() const { return m_description; }
    void setDescription(const QString& description);
    [[nodiscard]] QDateTime start() const { return m_start; }
    [[nodiscard]] QDateTime end() const { return m_end; }
    [[nodiscard]] bool allDay() const { return m_allDay; }
    void setAllDay(bool allDay);
    [[nodiscard]] QString color() const { return m_color; }
    void setColor(const QString& color);
    /** The reminder in minutes; -1 for none. */
    [[nodiscard]] int reminderValue() const { return m_reminder ? int(*m_reminder) : -1; }
    void setReminderValue(int minutes);
    [[nodiscard]] QVariant customerValue() const;
    void setCustomerValue(const QVariant& id);
    [[nodiscard]] QVariant supplierValue() const;
    void setSupplierValue(const QVariant& id);
    [[nodiscard]] QString startDateText() const;
    [[nodiscard]] QString startTimeText() const;
    [[nodiscard]] QString endDateText() const;
    [[nodiscard]] QString endTimeText() const;
    [[nodiscard]] QString titleError() const { return m_titleError; }
    /** The save is out, or a save or an invitation is done and the form closing. */
    [[nodiscard]] bool saving() const { return m_closing || isActing(QStringLiteral("save")); }
    [[nodiscard]] std::optional<qint64> eventId() const { return m_eventId; }
    [[nodiscard]] static QVariantList colorChoices();
    [[nodiscard]] QVariantList reminderChoices() const;
    [[nodiscard]] QVariantList customerItems() const;
    [[nodiscard]] QVariantList supplierItems() const;

    [[nodiscard]] QString inviteQuery() const { return m_inviteQuery; }
    void setInviteQuery(const QString& text);
    [[nodiscard]] bool invitePanel() const;
    [[nodiscard]] bool inviteSearching() const { return m_inviteSearching; }
    [[nodiscard]] bool inviteSearchFailed() const { return m_inviteSearchFailed; }
    [[nodiscard]] QVariantList inviteResultList() const;
    /** The query lower-cased when it is an address ("Ajouter cet e-mail"), else empty. */
    [[nodiscard]] QString inviteFreeEmail() const;
    [[nodiscard]] QVariantList recipientList() const;
    [[nodiscard]] const QList<AgendaFormRecipient>& recipients() const { return m_recipients; }
    /** The invitation is out (a new event saved first), or the form closing. */
    [[nodiscard]] bool sending() const { return m_closing || isActing(QStringLiteral("invite")); }

    /** The start date or time picked: the date keeps the current wall clock, the time the current date. */
    Q_INVOKABLE void setStartDate(const QDate& date);
    Q_INVOKABLE void setStartTime(int hour, int minute);
    Q_INVOKABLE void setEndDate(const QDate& date);
    Q_INVOKABLE void setEndTime(int hour, int minute);
    Q_INVOKABLE void save();
    Q_INVOKABLE void remove();
    Q_INVOKABLE void addFreeEmail(const QString& text);
    /** Adds a search result by its index in inviteResults. */
    Q_INVOKABLE void addContact(int index);
    Q_INVOKABLE void removeRecipient(const QString& key);
    Q_INVOKABLE void sendInvitation();

    /** The body of a save; a blank title takes the fallback. */
    [[nodiscard]] QJsonObject payload(const QString& fallbackTitle = QString()) const;
    /** Whether the end is not before the start (by calendar day for an all-day event); warns otherwise. */
    bool validDates() const;
    /** Lower case with a leading "#"; none stays none. */
    [[nodiscard]] static std::optional<QString> normalizeColor(const std::optional<QString>& color);
    /** The day the form takes as now (tests pin it). */
    void setNow(const QDateTime& now) { m_now = now; }
    static constexpr int inviteDebounceMs = 300;

Q_SIGNALS:
    void inputsChanged();
    void fieldsChanged();
    void busyChanged();
    void partiesChanged();
    void inviteChanged();
    /** The form is done: the modal closes with this result. */
    void closeRequested(bool result);

protected:
    void contextReady() override;

private:
    void initialise();
    void applyStart(const QDateTime& value);
    QCoro::Task<> doSave();
    /** Asks the modal to close with true, the form staying busy meanwhile. */
    void close();
    QCoro::Task<> doRemove();
    QCoro::Task<> loadParties();
    QCoro::Task<> search(QString query);
    QCoro::Task<> doSend();
    void addRecipient(const AgendaFormRecipient& recipient);

    QPointer<AgendaStore> m_store;
    std::optional<AgendaEvent> m_event;
    QVariant m_proposedStart;
    QVariant m_proposedEnd;
    QDateTime m_now;
    bool m_initialised = false;

    QString m_title;
    QString m_location;
    QString m_description;
    QDateTime m_start;
    QDateTime m_end;
    bool m_allDay = false;
    QString m_color;
    std::optional<qint64> m_reminder;
    std::optional<qint64> m_customerId;
    std::optional<qint64> m_supplierId;
    std::optional<qint64> m_eventId;
    QString m_titleError;
    bool m_closing = false;
    QVariantList m_customerItems;
    QVariantList m_supplierItems;

    QString m_inviteQuery;
    bool m_inviteSearching = false;
    bool m_inviteSearchFailed = false;
    std::optional<QList<AgendaContact>> m_inviteResults;
    QList<AgendaFormRecipient> m_recipients;
    QTimer m_inviteDebounce;
};
