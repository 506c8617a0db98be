/*
 * Holds the messenger's stateless rules: ordering and filtering the inbox, labelling days, merging
 * poll answers and reading attachment fields. Results are returned as new values, except that
 * sortInbox reorders the list it is given. For polling, pollMark finds the highest id in a list,
 * and newMessages combines such a mark with the set of held ids to choose what to append.
 */
#include "messenger_logic.h"

#include "core/i18n.h"
#include "ui/components/format/ops_format.h"

#include <QSet>
#include <QTimeZone>

#include <algorithm>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace MessengerLogic {

std::optional<qint64> parseConversationId(const QString& text)
{
    bool ok = false;
    // Empty text, trailing letters and values beyond 64 bits all clear ok. " 42 " gives 42, and a
    // negative number is let through.
    const qint64 id = text.trimmed().toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return id;
}

bool isFiduciary(const Conversation& conversation)
{
    return conversation.raw.value("is_fiduciary"_L1) == QJsonValue(true) || conversation.type == "fiduciary"_L1
        || conversation.name.toLower().contains("fiduciaire"_L1);
}

void sortInbox(QList<Conversation>& conversations)
{
    // The keys once per row: converting date-times inside the comparison costs more than the sort itself.
    static const qint64 epochLocal = QDateTime(QDate(1970, 1, 1), QTime(0, 0)).toMSecsSinceEpoch();
    // Each key carries its row's original index, so the sort moves small pairs instead of whole
    // conversations.
    std::vector<std::pair<qint64, qsizetype>> keys;
    keys.reserve(size_t(conversations.size()));
    for (qsizetype i = 0; i < conversations.size(); ++i) {
        const Conversation& row = conversations.at(i);
        // The fallback depends on presence alone: a last message time that is present but invalid
        // ranks as 1970, without trying the updated time.
        const std::optional<QDateTime>& date = row.lastMessageAt ? row.lastMessageAt : row.updatedAt;
        keys.emplace_back(date && date->isValid() ? date->toMSecsSinceEpoch() : epochLocal, i);
    }
    // The index is left out of the comparison so that ties keep their order: times 50, 80, 50 in
    // rows 0, 1, 2 give rows 1, 0, 2.
    std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    QList<Conversation> sorted;
    sorted.reserve(conversations.size());
    for (const auto& key : keys)
        sorted.append(std::move(conversations[key.second]));
    conversations = std::move(sorted);
}

QList<Conversation> visibleConversations(const QList<Conversation>& conversations, int filter, const QString& search)
{
    const QString needle = search.trimmed().toLower();
    QList<Conversation> out;
    for (const Conversation& row : conversations) {
        // A filter value other than the unread and ticket tabs restricts nothing, which is how the
        // "all" tab works.
        if (filter == FilterUnread && row.unreadCount == 0)
            continue;
        if (filter == FilterTickets && !row.isTicket())
            continue;
        // The needle is already lower case, so lowering each field makes the match ignore case;
        // one matching field is enough.
        if (!needle.isEmpty() && !row.name.toLower().contains(needle) && !row.lastMessage.value_or(QString()).toLower().contains(needle)
            && !row.subject.value_or(QString()).toLower().contains(needle))
            continue;
        out.append(row);
    }
    return out;
}

QString preview(const Conversation& conversation)
{
    const QString last = conversation.lastMessage.value_or(QString()).trimmed();
    // Trimming comes before the test, so a message of spaces alone also falls back to the subject.
    return last.isEmpty() ? conversation.subject.value_or(QString()).trimmed() : last;
}

bool sameDay(const std::optional<QDateTime>& a, const std::optional<QDateTime>& b)
{
    if (!a || !b)
        return !a && !b;
    // Days are compared in local time: at +01:00, 23:30Z and 00:15Z the next day fall on the same
    // date.
    return a->toLocalTime().date() == b->toLocalTime().date();
}

QString separatorLabel(const std::optional<QDateTime>& date, const QDateTime& now)
{
    if (!date)
        return {};
    const QDate day = date->toLocalTime().date();
    const QDate today = now.toLocalTime().date();
    if (day == today)
        return zvTr(u"Aujourd'hui"_s);
    if (day == today.addDays(-1))
        return zvTr(u"Hier"_s);
    return opsLongDate(date->toLocalTime());
}

std::optional<qint64> pollMark(const QList<Message>& messages)
{
    // Starting from no mark instead of 0 lets negative ids count: -5 and -2 give -2.
    std::optional<qint64> mark;
    for (const Message& message : messages) {
        if (!mark || message.id > *mark)
            mark = message.id;
    }
    return mark;
}

QList<Message> newMessages(const QList<Message>& answer, const QSet<qint64>& heldIds, std::optional<qint64> mark)
{
    QList<Message> out;
    QSet<qint64> taken;
    for (const Message& message : answer) {
        if (heldIds.contains(message.id) || taken.contains(message.id))
            continue;
        // An id at or below the mark is dropped even when it is not held. With 7 held and a mark
        // of 7, an answer of 8, 7, 8, 6 yields a single 8.
        if (mark && message.id <= *mark)
            continue;
        taken.insert(message.id);
        out.append(message);
    }
    return out;
}

QString attachmentLink(const QJsonObject& attachment)
{
    for (const auto key : { "url"_L1, "download_url"_L1, "path"_L1 }) {
        // The first key that is present and not null decides, even if its text is empty;
        // attachmentLabel instead moves past empty values.
        if (attachment.contains(key) && !attachment.value(key).isNull())
            return attachment.value(key).toString();
    }
    return {};
}

QString attachmentLabel(const QJsonObject& attachment)
{
    for (const auto key : { "name"_L1, "filename"_L1, "original_name"_L1 }) {
        const QString value = attachment.value(key).toString();
        if (!value.isEmpty())
            return value;
    }
    return {};
}

} // namespace MessengerLogic
