/*
 * Prepares a payment reminder from templates chosen by tone, lets its texts be edited and turns
 * them into the JSON body to post. `DocumentReminderForm` holds the values and the rules, while
 * `DocumentReminderState` wraps it for a view and emits `changed` after an edit. Choosing a tone
 * rewrites the texts from the templates, so it has to come before manual edits that should be
 * kept.
 */
#include "document_reminder_form.h"

#include "core/i18n.h"
#include "features/documents/shared/documents_common.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

/** The last template of the tone, else the first of all; none without templates. */
const ReminderTemplate* lastOfTone(const QList<ReminderTemplate>& templates, const QString& key, bool fallBackToFirst)
{
    // Searching from the end makes the last of several templates of one tone win. With polite,
    // firm, polite, the key "polite" gives the third; "legal" gives the first if the fallback is
    // on, else null. The pointer refers into the list and is valid only while that list is
    // unchanged.
    for (qsizetype i = templates.size() - 1; i >= 0; --i)
        if (templates.at(i).type == key)
            return &templates.at(i);
    return fallBackToFirst && !templates.isEmpty() ? &templates.first() : nullptr;
}

} // namespace

DocumentReminderForm::DocumentReminderForm(DocumentReminderData data)
    : m_data(std::move(data))
{
    // Starts with the polite tone, so the texts are filled before the first display. `apply` reads
    // `m_data`, which the initializer has already set.
    apply(0);
}

// The same keys select the templates and become the "type" of the posted body, so both must change
// together.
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

// Reduces template HTML to editable text: "<p>A</p><p>B</p>" becomes "A", a blank line and "B".
QString DocumentReminderForm::plain(const QString& html)
{
    static const QRegularExpression lineBreak(u"<br\\s*/?>"_s, QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression paragraphEnd(u"</p>"_s, QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression tag(u"<[^>]*>"_s);
    static const QRegularExpression blanksBefore(u"[ \\t]+\\n"_s);
    static const QRegularExpression blanksAfter(u"\\n[ \\t]+"_s);
    QString text = html;
    // Line breaks and paragraph ends are converted before the general tag removal, which would
    // delete them and run the lines together.
    text.replace(lineBreak, u"\n"_s);
    text.replace(paragraphEnd, u"\n\n"_s);
    text.replace(tag, QString());
    text.replace(u"&nbsp;"_s, u" "_s);
    // Decoded after "&nbsp;" so that "&amp;nbsp;" ends as the literal text "&nbsp;" and not as a
    // space.
    text.replace(u"&amp;"_s, u"&"_s);
    text.replace(blanksBefore, u"\n"_s);
    text.replace(blanksAfter, u"\n"_s);
    return text.trimmed();
}

void DocumentReminderForm::apply(int tone)
{
    // A tone outside 0 to 2 becomes 0, the polite one.
    m_tone = tone < 0 || tone > 2 ? 0 : tone;
    const QString key = toneKey(m_tone);
    const ReminderTemplate* mail = lastOfTone(m_data.templates, key, true);
    subject = mail && mail->subject && !mail->subject->isEmpty() ? *mail->subject
                                                                 : zvTr(u"Rappel - {documentNumber}"_s, { { u"documentNumber"_s, m_data.documentNumber } });
    // E-mail falls back to another tone's template; without any template the message is emptied.
    message = mail ? plain(mail->body) : QString();
    // SMS has no such fallback: when the tone lacks a template, the previous SMS text stays.
    if (const ReminderTemplate* sms = lastOfTone(m_data.smsTemplates, key, false))
        smsMessage = plain(sms->body);
}

// "sms_body" is present only when the SMS is switched on, although the form keeps its text either
// way.
QJsonObject DocumentReminderForm::result() const
{
    QJsonObject body { { u"type"_s, toneKey(m_tone) }, { u"subject"_s, subject.trimmed() }, { u"body"_s, message.trimmed() }, { u"send_sms"_s, sendSms } };
    if (sendSms)
        body.insert(u"sms_body"_s, smsMessage.trimmed());
    return body;
}

DocumentReminderState::DocumentReminderState(DocumentReminderData data, QObject* parent)
    : PageState(parent)
    , m_form(std::move(data))
{
}

void DocumentReminderState::setTone(int tone)
{
    // Signals even for the tone already set, because `apply` discards edits and reloads the texts.
    m_form.apply(tone);
    Q_EMIT changed();
}

void DocumentReminderState::setSubject(const QString& text)
{
    // An unchanged value emits nothing, so an editor bound to it does not trigger itself again;
    // the setters below do the same.
    if (text == m_form.subject)
        return;
    m_form.subject = text;
    Q_EMIT changed();
}

void DocumentReminderState::setMessage(const QString& text)
{
    if (text == m_form.message)
        return;
    m_form.message = text;
    Q_EMIT changed();
}

void DocumentReminderState::setSmsMessage(const QString& text)
{
    if (text == m_form.smsMessage)
        return;
    m_form.smsMessage = text;
    Q_EMIT changed();
}

void DocumentReminderState::setSendSms(bool on)
{
    if (on == m_form.sendSms)
        return;
    m_form.sendSms = on;
    Q_EMIT changed();
}

QString DocumentReminderState::smsLabel() const
{
    const std::optional<QString>& phone = m_form.data().customerPhone;
    // The brackets belong to the suffix, so a missing or empty phone number leaves no "()" in the
    // label.
    const QString suffix = phone && !phone->isEmpty() ? u" ("_s + *phone + u')' : QString();
    return zvTr(u"Envoyer aussi un SMS{customerPhone}"_s, { { u"customerPhone"_s, suffix } });
}

QVariantList DocumentReminderState::stats() const
{
    const DocumentReminderData& data = m_form.data();
    // An empty color means that no special color is requested; only the amount still due sets one.
    const auto stat = [](const QString& caption, const QString& value, const QString& color = {}) {
        return QVariantMap { { u"caption"_s, caption }, { u"value"_s, value }, { u"color"_s, color } };
    };
    return {
        stat(zvTr(u"Montant total"_s), DocumentsCommon::fmtMoney(data.total)),
        stat(zvTr(u"Restant dû"_s), DocumentsCommon::fmtMoney(data.remaining), u"#DC2626"_s),
        stat(zvTr(u"Échéance"_s), DocumentsCommon::fmtDate(data.dueDate)),
        stat(zvTr(u"Retard"_s), QString::number(data.daysOverdue) + zvTr(u" jour(s)"_s)),
        stat(zvTr(u"Rappels envoyés"_s), QString::number(data.reminderCount)),
    };
}

#include "moc_document_reminder_form.cpp"
