#pragma once

#include "data/models/messenger.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QSet>
#include <QString>

#include <optional>

/** The messenger's rules that hold no state: the inbox order and filters, day comparisons and labels, previews, merging polled messages. */
namespace MessengerLogic {

/** Upload bound of a messenger attachment, as for the service's other uploads. */
constexpr qint64 kMaxAttachmentBytes = 50LL * 1024 * 1024;

/** The inbox tabs. */
enum InboxFilter { FilterAll = 0, FilterUnread = 1, FilterTickets = 2 };

/** "/messenger/:id"'s id read leniently: none when absent or not a whole number. */
[[nodiscard]] std::optional<qint64> parseConversationId(const QString& text);

/** The fiduciary's conversation: "is_fiduciary" true, the type "fiduciary", or "fiduciaire" in the title. */
[[nodiscard]] bool isFiduciary(const Conversation& conversation);

/** Sorts newest activity first: the last message time, else the updated time, else 1 January 1970 (local). Stable. */
void sortInbox(QList<Conversation>& conversations);

/** The conversations a tab and a search text let through, in the list's order. */
[[nodiscard]] QList<Conversation> visibleConversations(const QList<Conversation>& conversations, int filter, const QString& search);

/** A row's preview: the last message, else the subject, trimmed. */
[[nodiscard]] QString preview(const Conversation& conversation);

/** Same local calendar day; two absent dates count as the same day, one absent as not. */
[[nodiscard]] bool sameDay(const std::optional<QDateTime>& a, const std::optional<QDateTime>& b);

/** A date separator's label: empty without a date, "Aujourd'hui", "Hier", else the long date. */
[[nodiscard]] QString separatorLabel(const std::optional<QDateTime>& date, const QDateTime& now);

/** The highest id held (a pending echo's negative id included); none for no message. */
[[nodiscard]] std::optional<qint64> pollMark(const QList<Message>& messages);

/**
 * The messages of a poll answer to append: ids not held and, with a mark, above it, in the answer's order (an id
 * repeated inside the answer counts once). `heldIds` is the set of the ids held.
 */
[[nodiscard]] QList<Message> newMessages(const QList<Message>& answer, const QSet<qint64>& heldIds, std::optional<qint64> mark);

/** An attachment's link: "url", else "download_url", else "path". */
[[nodiscard]] QString attachmentLink(const QJsonObject& attachment);
/** An attachment's label: "name", else "filename", else "original_name"; empty when none. */
[[nodiscard]] QString attachmentLabel(const QJsonObject& attachment);

} // namespace MessengerLogic
