#pragma once

#include "app/pages/page_state.h"
#include "data/models/messenger.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

#include <chrono>
#include <memory>
#include <optional>

#include "messenger_messages_model.h"
class OpenFileDialog;

/**
 * The open conversation or support ticket of the messenger: loads it (a conversation that answers 404 is read as
 * the ticket of the same id), polls every 6 s for messages after the newest one held, sends text with a local echo,
 * uploads a file into a conversation and closes a ticket. The thread lives as long as its view; its timer with it.
 */
class MessengerThreadState : public PageState {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(qint64 conversationId READ conversationId WRITE setConversationId NOTIFY inputsChanged)
    /** The inbox lists this id as a ticket. */
    Q_PROPERTY(bool ticketFlag READ ticketFlag WRITE setTicketFlag NOTIFY inputsChanged)
    /** The inbox record of the id (a Conversation), or null. */
    Q_PROPERTY(QVariant conversation READ conversationValue WRITE setConversationValue NOTIFY stateChanged)

    Q_PROPERTY(bool sending READ sending NOTIFY stateChanged)
    Q_PROPERTY(bool asTicket READ asTicket NOTIFY stateChanged)
    Q_PROPERTY(bool closed READ closed NOTIFY stateChanged)
    /** The header record (a Conversation), or null. */
    Q_PROPERTY(QVariant header READ headerValue NOTIFY stateChanged)
    Q_PROPERTY(QString title READ title NOTIFY stateChanged)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY stateChanged)
    /** The status the ticket's badge shows. */
    Q_PROPERTY(QString statusKey READ statusKey NOTIFY stateChanged)
    /** Part of an upload sent, 0 to 1; -1 when no upload runs. */
    Q_PROPERTY(double uploadProgress READ uploadProgress NOTIFY uploadProgressChanged)
    Q_PROPERTY(MessengerMessagesModel* messages READ messages CONSTANT)

public:
    static constexpr int kPollMs = 6000;

    explicit MessengerThreadState(QObject* parent = nullptr);
    ~MessengerThreadState() override;

    [[nodiscard]] qint64 conversationId() const { return m_id; }
    void setConversationId(qint64 id);
    [[nodiscard]] bool ticketFlag() const { return m_ticketFlag; }
    void setTicketFlag(bool flag);
    [[nodiscard]] QVariant conversationValue() const;
    void setConversationValue(const QVariant& value);

    /** A message or a file is being sent. */
    [[nodiscard]] bool sending() const { return isActing(QStringLiteral("send")); }
    [[nodiscard]] bool asTicket() const { return m_ticketFlag || m_ticket.has_value(); }
    [[nodiscard]] bool closed() const;
    [[nodiscard]] std::optional<Conversation> header() const;
    [[nodiscard]] QVariant headerValue() const;
    [[nodiscard]] QString title() const;
    [[nodiscard]] QString subtitle() const;
    [[nodiscard]] QString statusKey() const;
    [[nodiscard]] double uploadProgress() const { return m_uploadProgress; }
    [[nodiscard]] MessengerMessagesModel* messages() const { return m_messages; }
    [[nodiscard]] const std::optional<SupportTicket>& ticket() const { return m_ticket; }
    [[nodiscard]] bool polling() const { return m_timer.isActive(); }
    /** The poll timer's period (the default is kPollMs). */
    void setPollInterval(std::chrono::milliseconds interval) { m_timer.setInterval(interval); }

    /** The first load and the poll timer (once, with a context; contextReady starts it, the inputs set). */
    Q_INVOKABLE void start();
    Q_INVOKABLE void load();
    Q_INVOKABLE void poll();
    /** Sends the composer's text (trimmed; nothing when blank or while a send runs). */
    Q_INVOKABLE void send(const QString& text);
    /** Picks a file and uploads it into the conversation. */
    Q_INVOKABLE void attach();
    /** Asks, then closes the ticket. */
    Q_INVOKABLE void closeTicket();
    /** Opens an attachment's link in the system's application; nothing without a link. */
    Q_INVOKABLE void openAttachment(const QString& link) const;

Q_SIGNALS:
    void inputsChanged();
    void stateChanged();
    void uploadProgressChanged();
    /** A load ended (applied or failed), not for a dropped answer. */
    void loaded();
    /** A poll ended, whatever it brought. */
    void polled();
    /** A send or an upload ended. */
    void sendFinished(bool sent);
    void closeFinished(bool closed);
    /** Something the inbox shows changed: a message was sent or the ticket closed. */
    void changed();
    /** The composer's input is emptied (the echo is shown) or given back its text (the send failed). */
    void inputCleared();
    void inputRestored(const QString& text);
    void focusInput();
    /** The list shows its end. */
    void scrollToEnd();

protected:
    void contextReady() override;
    void retranslate() override { m_messages->relabelDays(); }

private:
    QCoro::Task<> doLoad();
    QCoro::Task<> doPoll();
    QCoro::Task<> doSend(QString text);
    QCoro::Task<> doAttach();
    QCoro::Task<> doClose();
    void setUploadProgress(double progress);
    void dropKeptEcho();

    qint64 m_id = 0;
    bool m_ticketFlag = false;
    bool m_started = false;
    std::optional<Conversation> m_conversation;
    std::optional<SupportTicket> m_ticket;
    bool m_polling = false;
    double m_uploadProgress = -1;
    /** An echo kept after a ticket reply was accepted but its reload failed: the next poll replaces it. */
    std::optional<qint64> m_keptEcho;
    MessengerMessagesModel* m_messages;
    QTimer m_timer;
};
