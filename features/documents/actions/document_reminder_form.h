#pragma once

#include "app/pages/page_state.h"

#include "data/models/document_reminder.h"

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

/** The payment reminder form: the tone, the subject and message from the tone's template, and the optional SMS. */
class DocumentReminderForm {
public:
    explicit DocumentReminderForm(DocumentReminderData data);

    /** "polite", "firm" or "legal" for 0, 1 and 2. */
    [[nodiscard]] static QString toneKey(int tone);
    /** A template body as plain text: line breaks and paragraphs kept, tags removed, blanks around line ends dropped. */
    [[nodiscard]] static QString plain(const QString& html);

    /** Loads the tone's templates into the subject, the message and (when there is one) the SMS message. */
    void apply(int tone);

    [[nodiscard]] const DocumentReminderData& data() const { return m_data; }
    [[nodiscard]] int tone() const { return m_tone; }
    QString subject;
    QString message;
    QString smsMessage;
    bool sendSms = false;

    /** What the reminder request posts: type, trimmed subject and body, send_sms, and sms_body only with an SMS. */
    [[nodiscard]] QJsonObject result() const;

private:
    DocumentReminderData m_data;
    int m_tone = 0;
};

/** The reminder form as its modal shows it; the action builds it on the reminder data before the modal opens. */
class DocumentReminderState : public PageState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("built by the reminder action")
    Q_PROPERTY(int tone READ tone WRITE setTone NOTIFY changed)
    Q_PROPERTY(QString subject READ subject WRITE setSubject NOTIFY changed)
    Q_PROPERTY(QString message READ message WRITE setMessage NOTIFY changed)
    Q_PROPERTY(QString smsMessage READ smsMessage WRITE setSmsMessage NOTIFY changed)
    Q_PROPERTY(bool sendSms READ sendSms WRITE setSendSms NOTIFY changed)
    Q_PROPERTY(bool smsEnabled READ smsEnabled CONSTANT)
    Q_PROPERTY(QString smsLabel READ smsLabel NOTIFY languageChanged)
    Q_PROPERTY(QString recipient READ recipient CONSTANT)
    /** { caption, value, color } of the summary band. */
    Q_PROPERTY(QVariantList stats READ stats NOTIFY languageChanged)

public:
    explicit DocumentReminderState(DocumentReminderData data, QObject* parent = nullptr);

    [[nodiscard]] int tone() const { return m_form.tone(); }
    void setTone(int tone);
    [[nodiscard]] QString subject() const { return m_form.subject; }
    void setSubject(const QString& text);
    [[nodiscard]] QString message() const { return m_form.message; }
    void setMessage(const QString& text);
    [[nodiscard]] QString smsMessage() const { return m_form.smsMessage; }
    void setSmsMessage(const QString& text);
    [[nodiscard]] bool sendSms() const { return m_form.sendSms; }
    void setSendSms(bool on);
    [[nodiscard]] bool smsEnabled() const { return m_form.data().smsEnabled; }
    [[nodiscard]] QString smsLabel() const;
    [[nodiscard]] QString recipient() const { return m_form.data().customerEmail.value_or(QString()); }
    [[nodiscard]] QVariantList stats() const;
    /** What the modal closes with. */
    Q_INVOKABLE QVariantMap result() const { return m_form.result().toVariantMap(); }

Q_SIGNALS:
    void changed();

private:
    DocumentReminderForm m_form;
};
