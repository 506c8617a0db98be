#pragma once

#include "app/pages/page_state.h"
#include "data/models/messenger.h"
#include "ui/components/data_table/zv_rows_model.h"

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

#include <functional>
#include <optional>

/** The support page's rules that hold no state: the tickets' order, figures and filters, the row's texts and the creation body. */
namespace SupportTickets {

/** The figures of the whole list, by raw status compared exactly. */
struct Figures {
    int open = 0; // "open", "in_progress"
    int waiting = 0; // "pending", "waiting"
    int resolved = 0; // "resolved", "closed"
    friend bool operator==(const Figures&, const Figures&) = default;
};

/** Newest first by the updated time, else the created time, else 1 January 1970 (UTC). Stable. */
void sortTickets(QList<SupportTicket>& tickets);

[[nodiscard]] Figures figures(const QList<SupportTicket>& tickets);

/**
 * The tickets the filters let through, in the list's order: the status exactly (none and "all" let all through),
 * the type's id (a ticket without type never matches one), and the trimmed search in lower case found in the
 * lowered subject, the ticket number as it is, or the lowered last message.
 */
[[nodiscard]] QList<SupportTicket> visibleTickets(
    const QList<SupportTicket>& tickets, const QString& search, const std::optional<QString>& status, const std::optional<qint64>& typeId);

/** The messages shown on a row: those carried, else "messages_count", else "message_count", else 1. */
[[nodiscard]] qint64 messageCount(const SupportTicket& ticket);

/** The row's title: the subject, else the type's name, else "Ticket" (translated). */
[[nodiscard]] QString rowTitle(const SupportTicket& ticket);

/** The number a ticket is named by: its ticket number, else its id. */
[[nodiscard]] QString displayNumber(const SupportTicket& ticket);

/** The priority badge: none for "medium" and no priority, "Haute" for "high" and "urgent", else "Basse" (translated). */
[[nodiscard]] std::optional<QString> priorityLabel(const std::optional<QString>& priority);

/** "Contacter le support : …": the phone's display form (else the phone) and the e-mail, empty ones left out; empty
 *  without support info, or when it has neither a display form nor an e-mail. */
[[nodiscard]] QString contactLine(const std::optional<SupportInfo>& info);

/** "Temps moyen": the text form of the answer's "avg_response", "-" without info or value. */
[[nodiscard]] QString averageResponse(const std::optional<SupportInfo>& info);

/** The creation request: "ticket_type_id", "type", "subject", "message" and "priority" by the form's rules. */
[[nodiscard]] QJsonObject requestBody(
    const QList<TicketType>& types, std::optional<qint64> typeId, const QString& subject, const QString& message, const QString& priority);

/** Fewest characters of the trimmed message. */
constexpr int kMinMessageLength = 5;

} // namespace SupportTickets

/**
 * The support page ("/support", "/tickets"): the user's tickets newest first with their figures over the whole
 * list, the status, type and search filters (applied to what is loaded), the ticket kinds and the desk's
 * information, and the creation flow, which opens the new ticket's conversation.
 */
class SupportPageState : public PageState {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(int openCount READ openCount NOTIFY stateChanged)
    Q_PROPERTY(int waitingCount READ waitingCount NOTIFY stateChanged)
    Q_PROPERTY(int resolvedCount READ resolvedCount NOTIFY stateChanged)
    /** Whether the three counts were read: not before the list's answer, nor after a failed load (they show "—"). */
    Q_PROPERTY(bool figuresRead READ figuresRead NOTIFY stateChanged)
    Q_PROPERTY(bool hasTickets READ hasTickets NOTIFY stateChanged)
    Q_PROPERTY(QString emptyMessage READ emptyMessage NOTIFY stateChanged)
    Q_PROPERTY(QString averageResponse READ averageResponse NOTIFY infoChanged)
    Q_PROPERTY(QString contactLine READ contactLine NOTIFY infoChanged)
    /** The type select's items: value (the id), label (the name) and icon. */
    Q_PROPERTY(QVariantList typeItems READ typeItems NOTIFY typesChanged)
    Q_PROPERTY(QString search READ search WRITE setSearch NOTIFY filtersChanged)
    /** "all" when no status filter is set. */
    Q_PROPERTY(QString statusFilter READ statusFilterValue WRITE setStatusFilter NOTIFY filtersChanged)
    /** The type filter's id, or null. */
    Q_PROPERTY(QVariant typeFilter READ typeFilterValue WRITE setTypeFilter NOTIFY filtersChanged)
    /** The visible rows: maps of id, ticket, title, number, status, typeName, messages, priority, date, unread, icon, iconBg, iconFg. */
    Q_PROPERTY(ZvRowsModel* rows READ rows CONSTANT)

public:
    explicit SupportPageState(QObject* parent = nullptr);

    [[nodiscard]] bool figuresRead() const { return m_figuresRead; }
    [[nodiscard]] int openCount() const { return m_figures.open; }
    [[nodiscard]] int waitingCount() const { return m_figures.waiting; }
    [[nodiscard]] int resolvedCount() const { return m_figures.resolved; }
    [[nodiscard]] bool hasTickets() const { return !m_tickets.isEmpty(); }
    [[nodiscard]] QString emptyMessage() const;
    [[nodiscard]] QString averageResponse() const { return SupportTickets::averageResponse(m_info); }
    [[nodiscard]] QString contactLine() const { return SupportTickets::contactLine(m_info); }
    [[nodiscard]] QVariantList typeItems() const;
    [[nodiscard]] QString search() const { return m_search; }
    void setSearch(const QString& text);
    [[nodiscard]] QString statusFilterValue() const { return m_status.value_or(QStringLiteral("all")); }
    void setStatusFilter(const QString& status);
    [[nodiscard]] QVariant typeFilterValue() const { return m_typeFilter ? QVariant(*m_typeFilter) : QVariant(); }
    void setTypeFilter(const QVariant& id);
    [[nodiscard]] ZvRowsModel* rows() const { return m_rows; }
    [[nodiscard]] const QList<SupportTicket>& tickets() const { return m_tickets; }
    [[nodiscard]] const QList<TicketType>& types() const { return m_types; }
    [[nodiscard]] const std::optional<SupportInfo>& info() const { return m_info; }

    /** Loads the tickets, then, without waiting, the kinds and the desk's information. */
    Q_INVOKABLE void load();
    /** The creation flow: the kinds (asked once more when none), the form, then the load and the new conversation. */
    Q_INVOKABLE void create();
    /** Opens a ticket's conversation. */
    Q_INVOKABLE void open(qint64 id);

    /** The form opener (tests): the kinds and the subtitle give the created ticket, none when cancelled. */
    using FormOpener = std::function<QCoro::Task<std::optional<SupportTicket>>(QList<TicketType>, QString)>;
    void setFormOpener(FormOpener opener) { m_formOpener = std::move(opener); }

    QCoro::Task<> loadTask();
    QCoro::Task<> createTask();

Q_SIGNALS:
    void stateChanged();
    void infoChanged();
    void typesChanged();
    void filtersChanged();
    /** A load finished, whatever its outcome. */
    void loaded();
    /** The creation flow ended, whatever its outcome. */
    void createDone();

protected:
    void contextReady() override;
    void retranslate() override { rebuildRows(); }

private:
    QCoro::Task<> loadTypes();
    QCoro::Task<> loadInfo();
    void rebuildRows();

    ZvRowsModel* m_rows;
    QList<SupportTicket> m_tickets;
    SupportTickets::Figures m_figures;
    bool m_figuresRead = false;
    QList<TicketType> m_types;
    std::optional<SupportInfo> m_info;
    QString m_search;
    std::optional<QString> m_status;
    std::optional<qint64> m_typeFilter;
    FormOpener m_formOpener;
};

/**
 * The new-ticket form inside its modal: the kinds as cards (the first chosen), the priority, the subject and the
 * message, the five-character rule and the submission, which closes the modal with the created ticket.
 */
class NewTicketFormState : public PageState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by showNewTicketModal.")
    /** The kinds as cards: value (the id), title, description, icon, iconBg, iconFg. */
    Q_PROPERTY(QVariantList typeCards READ typeCards NOTIFY languageChanged)
    Q_PROPERTY(QVariant chosenTypeId READ chosenTypeIdValue NOTIFY changed)
    Q_PROPERTY(QString priority READ priority WRITE setPriority NOTIFY changed)
    Q_PROPERTY(QVariantList priorityItems READ priorityItems NOTIFY languageChanged)
    Q_PROPERTY(QString subject READ subject WRITE setSubject NOTIFY changed)
    Q_PROPERTY(QString message READ message WRITE setMessage NOTIFY changed)
    Q_PROPERTY(bool submitting READ submitting NOTIFY changed)
    Q_PROPERTY(QString messageError READ messageError NOTIFY changed)

public:
    NewTicketFormState(PageContext* context, QList<TicketType> types, QObject* parent = nullptr);

    [[nodiscard]] QVariantList typeCards() const;
    [[nodiscard]] std::optional<qint64> chosenTypeId() const { return m_typeId; }
    [[nodiscard]] QVariant chosenTypeIdValue() const { return m_typeId ? QVariant(*m_typeId) : QVariant(); }
    [[nodiscard]] QString priority() const { return m_priority; }
    void setPriority(const QString& priority);
    [[nodiscard]] QVariantList priorityItems() const;
    [[nodiscard]] QString subject() const { return m_subject; }
    void setSubject(const QString& text);
    [[nodiscard]] QString message() const { return m_message; }
    void setMessage(const QString& text);
    /** The ticket is being created, or created and the form closing. */
    [[nodiscard]] bool submitting() const { return m_created || isActing(QStringLiteral("create")); }
    [[nodiscard]] QString messageError() const { return m_messageError.value_or(QString()); }
    [[nodiscard]] QJsonObject body() const;

    /** Chooses a kind; an id of no card, or none, changes nothing. */
    Q_INVOKABLE void chooseType(const QVariant& id);
    Q_INVOKABLE void submit();
    Q_INVOKABLE void cancel() { Q_EMIT closeRequested(QVariant()); }

    QCoro::Task<> submitTask();

Q_SIGNALS:
    void changed();
    /** Closes the modal: the created ticket (a SupportTicket), or nothing. */
    void closeRequested(const QVariant& result);
    /** A submission ended without closing the form (refused or failed). */
    void submitEnded();

private:
    QList<TicketType> m_types;
    std::optional<qint64> m_typeId;
    QString m_priority = QStringLiteral("medium");
    QString m_subject;
    QString m_message;
    bool m_created = false;
    std::optional<QString> m_messageError;
};

/** The new-ticket form in a large modal titled "Nouveau ticket", through the context: the created ticket, none when cancelled, closed or without one. */
QCoro::Task<std::optional<SupportTicket>> showNewTicketModal(QPointer<PageContext> context, QList<TicketType> types, QString subtitle);
