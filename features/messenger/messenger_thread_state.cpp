/*
 * Holds one open thread, a conversation or a support ticket: it loads the messages, polls for
 * newer ones, and sends texts and files. A load replaces the model's messages whole, while a poll
 * only appends what the model does not hold yet, and its answer is dropped if a load or another id
 * came in between. A sent text shows at once as an echo with a negative id, which the backend's
 * own message later replaces. Texts and files share one action name, "send". After each suspension
 * a guard is checked before members are used again, because the page may have gone.
 */
#include "messenger_thread_state.h"

#include "core/api_missing.h"
#include "core/i18n.h"
#include "data/repositories/repositories.h"
#include "messenger_logic.h"
#include "messenger_messages_model.h"
#include "ui/components/format/ops_format.h"
#include "ui/components/overlays/zv_file_dialogs.h"
#include "ui/components/overlays/zv_overlays.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QtConcurrent/QtConcurrentRun>
#include <qcorofuture.h>

#include <exception>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

/** A thread as it reads: a conversation, or a support ticket (asked as one, or the conversation's route did not know the id). */
struct MessengerThreadRead {
    // Exactly one of the two is set when readMessengerThread returns, so a caller that finds no
    // ticket may dereference the conversation.
    std::optional<ConversationThread> conversation;
    std::optional<SupportTicket> ticket;
};

QCoro::Task<MessengerThreadRead> readMessengerThread(Repositories* repositories, qint64 id, bool ticket)
{
    MessengerThreadRead read;
    // Only a missing conversation becomes an empty value and leads on to the ticket; other
    // failures leave as exceptions, as do those of the ticket read.
    if (!ticket)
        read.conversation = co_await nothingWhenMissing(repositories->messenger.thread(id));
    if (!read.conversation)
        read.ticket = co_await repositories->messenger.ticket(id);
    co_return read;
}

/** A file read off the UI thread: its bytes, or none when it cannot be opened. */
struct MessengerReadFile {
    // Also false for a file that proved larger than the attachment bound while being read.
    bool ok = false;
    QByteArray bytes;
};

} // namespace

MessengerThreadState::MessengerThreadState(QObject* parent)
    : PageState(parent)
    , m_messages(new MessengerMessagesModel(this))
{
    m_timer.setInterval(kPollMs);
    connect(&m_timer, &QTimer::timeout, this, &MessengerThreadState::poll);
    // Forwarded so that whatever listens to stateChanged is updated when an action begins or ends.
    connect(this, &PageState::actingChanged, this, &MessengerThreadState::stateChanged);
}

MessengerThreadState::~MessengerThreadState() = default;

void MessengerThreadState::setConversationId(qint64 id)
{
    if (id == m_id)
        return;
    m_id = id;
    Q_EMIT inputsChanged();
    // Before the start the id is only stored, and start() loads it. Later, the old messages and
    // ticket are cleared at once, so that they do not stand under the new id while its load runs.
    if (m_started) {
        m_messages->reset({});
        m_ticket.reset();
        load();
    }
}

void MessengerThreadState::setTicketFlag(bool flag)
{
    if (flag == m_ticketFlag)
        return;
    m_ticketFlag = flag;
    // The model follows the flag right away; the load below sets the mode again from what the
    // backend returned.
    m_messages->setTicketMode(asTicket());
    Q_EMIT inputsChanged();
    Q_EMIT stateChanged();
    if (m_started) {
        m_messages->reset({});
        m_ticket.reset();
        load();
    }
}

QVariant MessengerThreadState::conversationValue() const
{
    return m_conversation ? QVariant::fromValue(*m_conversation) : QVariant();
}

void MessengerThreadState::setConversationValue(const QVariant& value)
{
    std::optional<Conversation> next;
    // The exact type is required, not just a convertible one; anything else, null included, clears
    // the conversation.
    if (value.canConvert<Conversation>() && value.metaType() == QMetaType::fromType<Conversation>())
        next = value.value<Conversation>();
    if (!next && !m_conversation)
        return;
    m_conversation = next;
    Q_EMIT stateChanged();
}

void MessengerThreadState::contextReady()
{
    start();
}

void MessengerThreadState::start()
{
    if (m_started || !context())
        return;
    m_started = true;
    load();
    m_timer.start();
}

std::optional<Conversation> MessengerThreadState::header() const
{
    // A conversation handed in or loaded takes precedence; only without one is a record made up
    // from the ticket, so that title, subtitle and status can read both kinds alike.
    if (m_conversation)
        return m_conversation;
    if (!m_ticket)
        return std::nullopt;
    Conversation record;
    record.id = m_ticket->id;
    record.type = u"ticket"_s;
    // The ticket's number is used if it has one, else its id: ticket 8 without a number reads
    // "Support #8".
    record.name = u"Support #"_s + m_ticket->ticketNumber.value_or(QString::number(m_ticket->id));
    record.ticketNumber = m_ticket->ticketNumber;
    record.status = m_ticket->status;
    record.subject = m_ticket->subject;
    record.ticketType = m_ticket->type;
    return record;
}

QVariant MessengerThreadState::headerValue() const
{
    const std::optional<Conversation> record = header();
    return record ? QVariant::fromValue(*record) : QVariant();
}

bool MessengerThreadState::closed() const
{
    // Either source is enough: the loaded ticket may be closed while the conversation record
    // handed in still carries an earlier status.
    if (m_ticket && m_ticket->isClosed())
        return true;
    const std::optional<Conversation> record = header();
    return record && record->status == u"closed"_s;
}

QString MessengerThreadState::title() const
{
    const std::optional<Conversation> record = header();
    return record ? record->name : zvTr(u"Conversation"_s);
}

QString MessengerThreadState::subtitle() const
{
    const std::optional<Conversation> record = header();
    if (asTicket()) {
        // The subject comes from the header record, else from the ticket, and the type's name
        // follows it: "Panne" of type "Technique" reads "Panne · Technique".
        QString text = record && record->subject ? *record->subject : (m_ticket ? m_ticket->subject : QString());
        if (record && record->ticketType)
            text += u" · "_s + record->ticketType->name;
        return text;
    }
    if (record && record->isGroup)
        return u"%1 participants"_s.arg(record->participants.size());
    return zvTr(u"Conversation directe"_s);
}

QString MessengerThreadState::statusKey() const
{
    // The order decides: closed wins over everything, then the ticket's own status, then the
    // header's, and "open" when none of them says anything.
    if (closed())
        return u"closed"_s;
    if (m_ticket && !m_ticket->status.isEmpty())
        return m_ticket->status;
    const std::optional<Conversation> record = header();
    if (record && record->status && !record->status->isEmpty())
        return *record->status;
    return u"open"_s;
}

void MessengerThreadState::load()
{
    doLoad();
}

QCoro::Task<> MessengerThreadState::doLoad()
{
    Repositories* repositories = this->repositories();
    if (!repositories)
        co_return;
    // Copied because m_id may change during the read; the read mark below must go to the thread
    // that was loaded.
    const qint64 id = m_id;
    // A 401 ends the session; any other failure is the error view's text.
    QCoro::Task<std::optional<MessengerThreadRead>> pending
        = PageState::load(readMessengerThread(repositories, id, m_ticketFlag), zvTr(u"Impossible de charger la conversation."_s));
    // Taken after PageState::load was called, since that call begins the generation this guard has
    // to match; a guard taken earlier would already be stale when the answer arrives.
    const Guard current = currentGeneration();
    Q_EMIT stateChanged();
    std::optional<MessengerThreadRead> answer = co_await std::move(pending);
    if (!current)
        co_return;
    if (answer && answer->ticket) {
        // The reset below removes the echo's row with all the others, so its id must not be kept
        // for a later poll to remove.
        m_keptEcho.reset();
        // The thread was asked for as a conversation but came back as a ticket: the model's mode
        // is switched before it takes the messages.
        if (!m_ticketFlag)
            m_messages->setTicketMode(true);
        // The model takes the messages over: a copy kept in the ticket would share them, and the first poll's
        // append would then copy the whole thread.
        m_messages->reset(std::exchange(answer->ticket->messages, {}));
        m_ticket = std::move(answer->ticket);
    } else if (answer) {
        // The answer may lack the conversation's record; the one already held then stays as the
        // header.
        if (answer->conversation->conversation)
            m_conversation = answer->conversation->conversation;
        m_keptEcho.reset();
        m_messages->reset(std::exchange(answer->conversation->messages, {}));
        // The read mark is not awaited and its failure changes nothing.
        [](Repositories* repos, qint64 conversationId) -> QCoro::Task<> {
            // Both values come in as parameters, which are copied into the coroutine's frame.
            // Captures would live in the temporary lambda, which is gone by the time the request
            // resumes.
            try {
                (void)co_await repos->messenger.markRead(conversationId);
            } catch (...) {
            }
        }(repositories, id);
    }
    if (answer)
        m_messages->setTicketMode(asTicket());
    // Sent after a failure as well, so that the view can show the error; only scrolling to the end
    // needs an answer.
    Q_EMIT stateChanged();
    if (answer)
        Q_EMIT scrollToEnd();
    Q_EMIT loaded();
}

void MessengerThreadState::poll()
{
    doPoll();
}

QCoro::Task<> MessengerThreadState::doPoll()
{
    Repositories* repositories = this->repositories();
    // A tick is skipped during a load or while an earlier poll is unanswered, so slow answers do
    // not pile up.
    if (!repositories || loading() || m_polling)
        co_return;
    const Guard guard = this->guard();
    // The guard only tells that the page still lives; this number, compared after the wait, tells
    // whether a load began meanwhile.
    const quint64 loadGeneration = generation();
    m_polling = true;
    // Mark, mode and id are fixed before the request, so that the answer is judged by what was
    // asked and not by what the page has become.
    const std::optional<qint64> mark = MessengerLogic::pollMark(m_messages->messages());
    const bool ticketMode = asTicket();
    const qint64 id = m_id;
    std::exception_ptr failure;
    MessengerPoll answer;
    try {
        answer = ticketMode ? co_await repositories->messenger.pollTicket(id, mark) : co_await repositories->messenger.pollConversation(id, mark);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!guard)
        co_return;
    // Cleared ahead of the returns below, on failure too; left set, it would stop all later polls.
    m_polling = false;
    if (failure) {
        // Only an expired session matters (the quiet report ends it); the next tick tries again after anything else.
        report(failure, QString(), PageContext::Report::Quiet);
        Q_EMIT polled();
        co_return;
    }
    // A load that started meanwhile replaced the messages; this answer belongs to the old ones.
    if (generation() != loadGeneration || id != m_id) {
        Q_EMIT polled();
        co_return;
    }
    // The echo of a reply goes before the new messages are compared, so that the backend's copy
    // takes its place and the two do not stand side by side.
    dropKeptEcho();
    // The model's ids are read now, not before the request: a message that a send appended during
    // the wait is thereby not added twice.
    const QList<Message> fresh = MessengerLogic::newMessages(answer.messages, m_messages->ids(), mark);
    if (!fresh.isEmpty()) {
        m_messages->append(fresh);
        Q_EMIT scrollToEnd();
        // Only conversations have a read mark here, and it is sent only when something new
        // arrived, so idle polls cause no further request.
        if (!ticketMode) {
            [](Repositories* repos, qint64 conversationId) -> QCoro::Task<> {
                try {
                    (void)co_await repos->messenger.markRead(conversationId);
                } catch (...) {
                }
            }(repositories, id);
        }
    }
    Q_EMIT polled();
}

void MessengerThreadState::dropKeptEcho()
{
    if (!m_keptEcho)
        return;
    m_messages->remove(*m_keptEcho);
    m_keptEcho.reset();
}

void MessengerThreadState::send(const QString& text)
{
    const QString trimmed = text.trimmed();
    // Blank text, a send still running or a page without repositories ends here without any
    // signal.
    if (trimmed.isEmpty() || sending() || !repositories())
        return;
    doSend(trimmed);
}

QCoro::Task<> MessengerThreadState::doSend(QString text)
{
    Repositories* repositories = this->repositories();
    const Guard guard = this->guard();

    Message echo;
    // The negated clock time keeps the echo apart from positive message ids. If the model already
    // holds -1000, the loop below steps on to -1001.
    echo.id = -(QDateTime::currentMSecsSinceEpoch());
    while (m_messages->holds(echo.id))
        --echo.id;
    echo.message = text;
    echo.senderName = zvTr(u"Moi"_s);
    echo.isMine = true;
    echo.isRead = false;
    echo.createdAt = QDateTime::currentDateTime();

    const bool ticketMode = asTicket();
    const qint64 id = m_id;
    const qint64 echoId = echo.id;
    // One send at a time, a message or a file; a reply's ticket is read again within it.
    const bool sent = co_await act(
        [this, guard, repositories, ticketMode, id, text, echo]() -> QCoro::Task<> {
            // The echo is shown and the input cleared before the backend answers; the failure
            // handler below undoes both, removing the echo and giving the text back.
            m_messages->append({ echo });
            Q_EMIT inputCleared();
            Q_EMIT scrollToEnd();
            if (ticketMode) {
                // An acknowledgement without success throws here and fails the whole send. Past
                // this line the reply counts as posted, so the ticket read has its own handler
                // that swallows failures.
                requireSuccess(co_await repositories->messenger.replyTicket(id, text));
                try {
                    SupportTicket ticket = co_await repositories->messenger.ticket(id);
                    if (guard) {
                        m_keptEcho.reset();
                        // The ticket read again replaces the whole list, so the echo disappears
                        // and the reply stands there as the backend holds it.
                        m_messages->reset(std::exchange(ticket.messages, {}));
                        m_ticket = std::move(ticket);
                        Q_EMIT stateChanged();
                    }
                } catch (...) {
                    // The reply is on the backend: resending it would post it twice. The echo stands for it until the next poll.
                    if (guard)
                        m_keptEcho = echo.id;
                }
            } else {
                const std::optional<Message> answer = co_await repositories->messenger.sendMessage(id, text);
                if (guard) {
                    // The echo goes first, then the real message is added, unless a poll has
                    // already brought it in.
                    m_messages->remove(echo.id);
                    if (answer && !m_messages->holds(answer->id))
                        m_messages->append({ *answer });
                    // The backend accepted the text but returned no message, so a poll is asked to
                    // fetch it.
                    if (!answer)
                        poll();
                }
            }
            if (guard)
                Q_EMIT changed();
        },
        zvTr(u"Envoi impossible."_s), { .name = u"send"_s, .failed = [this, echoId, text](const std::optional<QString>&, std::exception_ptr) {
                                           m_messages->remove(echoId);
                                           Q_EMIT inputRestored(text);
                                       } });
    if (!guard)
        co_return;
    // Reached after success and failure alike, so that typing can go on in both cases.
    Q_EMIT focusInput();
    Q_EMIT sendFinished(sent);
}

void MessengerThreadState::attach()
{
    // Files go to conversations only, and not while another send runs.
    if (sending() || asTicket() || !repositories())
        return;
    doAttach();
}

QCoro::Task<> MessengerThreadState::doAttach()
{
    const Guard guard = this->guard();
    OpenFileDialog* dialog = &openFileDialog();
    const QString path = co_await dialog->chooseOpenPath(zvTr(u"Tous les fichiers"_s), {});
    if (!guard)
        co_return;
    if (path.isEmpty()) {
        // A cancelled choice is still reported, so that whoever waits for sendFinished gets an
        // end.
        Q_EMIT sendFinished(false);
        co_return;
    }
    const QFileInfo info(path);
    // The bound is checked before reading: a larger file is refused without being loaded.
    if (info.size() > MessengerLogic::kMaxAttachmentBytes) {
        toast(zvTr(u"Le fichier dépasse 50 Mo."_s), ZvToasts::Error);
        Q_EMIT sendFinished(false);
        co_return;
    }
    const QString fileName = info.fileName();
    // Fixed once the file is chosen: changing the thread during the upload does not redirect the
    // file.
    const qint64 id = m_id;
    Repositories* repositories = this->repositories();
    const bool sent = co_await act(
        [this, guard, repositories, path, fileName, id]() -> QCoro::Task<> {
            // Runs on a pool thread and therefore captures just the path; the page's members are
            // touched only after the await.
            QFuture<MessengerReadFile> reading = QtConcurrent::run([path] {
                MessengerReadFile out;
                QFile file(path);
                if (file.open(QIODevice::ReadOnly)) {
                    // One byte more than allowed is requested. A file that grew since the size
                    // check then yields more than the bound and is refused, without being loaded
                    // whole; one of exactly the bound passes.
                    out.bytes = file.read(MessengerLogic::kMaxAttachmentBytes + 1);
                    out.ok = out.bytes.size() <= MessengerLogic::kMaxAttachmentBytes;
                }
                return out;
            });
            MessengerReadFile read = co_await reading;
            if (!guard)
                co_return;
            if (!read.ok)
                throw std::runtime_error("unreadable attachment");
            setUploadProgress(0);
            const std::optional<Message> answer
                = co_await repositories->messenger.sendFile(id, std::move(read.bytes), fileName, [this, alive = guard](qint64 done, qint64 total) {
                      // The callback may come after the page has gone, hence its own copy of the
                      // guard. An unknown or zero total is skipped, as it would divide by zero; 5
                      // of 20 bytes gives 0.25.
                      if (alive && total > 0)
                          setUploadProgress(double(done) / double(total));
                  });
            if (!guard)
                co_return;
            // A poll may have brought the message in already.
            if (answer && !m_messages->holds(answer->id))
                m_messages->append({ *answer });
            if (!answer)
                poll();
            Q_EMIT scrollToEnd();
        },
        zvTr(u"Impossible d'envoyer le fichier."_s), { .name = u"send"_s });
    if (!guard)
        co_return;
    // -1 stands for no upload. A failed send arrives here too, because act returns false and does
    // not throw, so the progress does not stay stuck.
    setUploadProgress(-1);
    Q_EMIT sendFinished(sent);
}

void MessengerThreadState::setUploadProgress(double progress)
{
    // qFuzzyCompare is relative and does not work against 0. Adding 2 moves the range -1 to 1 up
    // to 1 to 3, so 0 against 0 is compared as 2 against 2.
    if (qFuzzyCompare(progress + 2, m_uploadProgress + 2))
        return;
    m_uploadProgress = progress;
    Q_EMIT uploadProgressChanged();
}

void MessengerThreadState::closeTicket()
{
    if (!asTicket() || closed())
        return;
    doClose();
}

QCoro::Task<> MessengerThreadState::doClose()
{
    const Guard guard = this->guard();
    ZvConfirmOptions options;
    // French texts: the dialog translates them as it draws them.
    options.title = u"Fermer ce ticket ?"_s;
    options.message = u"Vous pourrez toujours le consulter."_s;
    options.confirmLabel = u"Fermer le ticket"_s;
    options.type = ZvConfirmType::Warning;
    const bool confirmed = co_await confirm(options);
    Repositories* repositories = this->repositories();
    if (!guard)
        co_return;
    // A declined dialog reports closeFinished(false), just as a failed request does below.
    if (!confirmed || !repositories) {
        Q_EMIT closeFinished(false);
        co_return;
    }
    const std::optional<ApiAck> ack = co_await act(
        [repositories, id = m_id] { return repositories->messenger.closeTicket(id); }, QString(), { .name = u"close"_s, .success = zvTr(u"Ticket fermé"_s) });
    if (!guard)
        co_return;
    if (!ack) {
        Q_EMIT closeFinished(false);
        co_return;
    }
    Q_EMIT changed();
    Q_EMIT closeFinished(true);
    // The closed status is not set by hand: the ticket is loaded again and closed() reads it from
    // there.
    load();
}

void MessengerThreadState::openAttachment(const QString& link) const
{
    const std::optional<QString> address = opsAbsUrl(link);
    // A link that yields no absolute address is ignored silently.
    if (address)
        openUrl(*address);
}

#include "moc_messenger_thread_state.cpp"
