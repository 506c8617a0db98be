/*
 * Turns reminder data into an editable form and then into the request body. The constructor stores
 * the data and loads tone 0; apply picks templates by the key from toneKey and cleans their bodies
 * with plain, and result reads whatever the public fields hold at that moment. Calling apply again
 * overwrites the subject and the message, edits included.
 */
#include "document_actions_reminder.h"

#include "core/i18n.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

/** The last template of the tone, else the first of all; none without templates. */
const ReminderTemplate* lastOfTone(const QList<ReminderTemplate>& templates, const QString& key, bool fallBackToFirst)
{
    for (qsizetype i = templates.size() - 1; i >= 0; --i)
        if (templates.at(i).type == key)
            return &templates.at(i);
    // The pointer refers into the list passed in, so it must not outlive that list or a change to
    // it.
    return fallBackToFirst && !templates.isEmpty() ? &templates.first() : nullptr;
}

} // namespace

DocumentReminderForm::DocumentReminderForm(DocumentReminderData data)
    : m_data(std::move(data))
{
    apply(0);
}

QString DocumentReminderForm::toneKey(int tone)
{
    switch (tone) {
    case 1:
        return u"firm"_s;
    case 2:
        return u"legal"_s;
    default:
        return u"polite"_s;
    }
}

QString DocumentReminderForm::plain(const QString& html)
{
    static const QRegularExpression lineBreak(u"<br\\s*/?>"_s, QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression paragraphEnd(u"</p>"_s, QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression tag(u"<[^>]*>"_s);
    static const QRegularExpression blanksBefore(u"[ \\t]+\\n"_s);
    static const QRegularExpression blanksAfter(u"\\n[ \\t]+"_s);
    QString text = html;
    // Break and paragraph tags are converted before the general tag pattern runs, as that would
    // delete them without leaving a line end.
    text.replace(lineBreak, u"\n"_s);
    text.replace(paragraphEnd, u"\n\n"_s);
    text.replace(tag, QString());
    text.replace(u"&nbsp;"_s, u" "_s);
    // Decoded after the non-breaking space, so an escaped "&amp;nbsp;" ends as the visible text
    // "&nbsp;" and not as a blank.
    text.replace(u"&amp;"_s, u"&"_s);
    text.replace(blanksBefore, u"\n"_s);
    text.replace(blanksAfter, u"\n"_s);
    return text.trimmed();
}

void DocumentReminderForm::apply(int tone)
{
    // An out-of-range tone such as 3 becomes 0, so tone() and the posted type agree.
    m_tone = tone < 0 || tone > 2 ? 0 : tone;
    const QString key = toneKey(m_tone);
    const ReminderTemplate* mail = lastOfTone(m_data.templates, key, true);
    subject = mail && mail->subject && !mail->subject->isEmpty() ? *mail->subject
                                                                 : zvTr(u"Rappel - {documentNumber}"_s, { { u"documentNumber"_s, m_data.documentNumber } });
    message = mail ? plain(mail->body) : QString();
    // There is no fallback for the SMS: a tone without its own template leaves smsMessage as it
    // was.
    if (const ReminderTemplate* sms = lastOfTone(m_data.smsTemplates, key, false))
        smsMessage = plain(sms->body);
}

QJsonObject DocumentReminderForm::result() const
{
    QJsonObject body { { u"type"_s, toneKey(m_tone) }, { u"subject"_s, subject.trimmed() }, { u"body"_s, message.trimmed() }, { u"send_sms"_s, sendSms } };
    if (sendSms)
        body.insert(u"sms_body"_s, smsMessage.trimmed());
    return body;
}
