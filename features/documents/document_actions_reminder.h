#pragma once

#include "data/models/document_reminder.h"

#include <QJsonObject>
#include <QString>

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
