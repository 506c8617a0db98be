/*
 * Drives a picker that searches documents or transactions and links the chosen one to an
 * installment. Typed text goes through the debouncer to searchTask, whose answers become id, title
 * and subtitle maps; choose keeps an id and link sends it with the installment's. Searches may
 * overlap, so a shared counter lets the latest one win. After a wait, both tasks check their guard
 * before they touch members again.
 */
#include "sc_link_form_state.h"

#include "core/api_exception.h"
#include "core/i18n.h"
#include "data/repositories/repositories.h"
#include "sc_vocabulary.h"
#include "ui/components/format/ops_debouncer.h"
#include "ui/components/format/ops_format.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QPointer>
#include <QVariantMap>

#include <chrono>
#include <cmath>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

ScLinkFormState::ScLinkFormState(QObject* parent)
    : PageState(parent)
    , m_debouncer(std::make_unique<OpsDebouncer>(400ms))
{
}

ScLinkFormState::~ScLinkFormState() = default;

void ScLinkFormState::setKind(const QString& kind)
{
    // The kind is read when a search or a link starts its request: "document" means documents, any
    // other text transactions. Changing it does not start a new search.
    if (kind == m_kind)
        return;
    m_kind = kind;
    Q_EMIT changedState();
}

void ScLinkFormState::setInstallmentId(qint64 id)
{
    if (id == m_installmentId)
        return;
    m_installmentId = id;
    Q_EMIT changedState();
}

void ScLinkFormState::contextReady()
{
    // The first search runs once, with empty text, so the list has content before the user types.
    if (m_started)
        return;
    m_started = true;
    searchTask(QString());
}

void ScLinkFormState::searchTyped(const QString& text)
{
    QPointer<ScLinkFormState> self(this);
    // The lambda captures nothing because its closure is a temporary that dies at the end of this
    // statement; parameters are copied into the coroutine's frame and survive its suspension. The
    // QPointer covers this object being destroyed during the delay.
    [](QPointer<ScLinkFormState> self, OpsDebouncer* debouncer, QString text) -> QCoro::Task<> {
        co_await debouncer->run(u"q"_s, [self, text]() -> QCoro::Task<> {
            if (self)
                co_await self->searchTask(text);
        });
    }(self, m_debouncer.get(), text);
}

QCoro::Task<> ScLinkFormState::searchTask(QString text)
{
    const Guard g = guard();
    Repositories* repos = repositories();
    if (!repos)
        co_return;
    // Numbers this search. If search 1 is still waiting when search 2 starts, the counter reads 2
    // and answer 1 is dropped without clearing m_searching, since search 2 is still running.
    const quint64 generation = ++m_searchGeneration;
    m_searching = true;
    m_error.reset();
    Q_EMIT changedState();
    QVariantList results;
    // Keeps the error until the stale check has run, so a late failure of an old search cannot
    // overwrite the state of a newer one.
    std::exception_ptr failure;
    try {
        if (m_kind == "document"_L1) {
            for (const SocialDocumentOption& option : co_await repos->socialContributions.searchDocuments(text)) {
                QStringList parts;
                if (option.date)
                    parts.append(opsDateSlash(*option.date));
                parts.append(opsMoney(option.amount));
                // An empty reference falls back to the id, so document 42 is titled "#42".
                results.append(
                    QVariantMap { { u"id"_s, option.id }, { u"title"_s, option.reference.isEmpty() ? u"#"_s + QString::number(option.id) : option.reference },
                        { u"subtitle"_s, parts.join(u" · "_s) } });
            }
        } else {
            for (const SocialTransactionOption& option : co_await repos->socialContributions.searchTransactions(text)) {
                QStringList parts;
                if (option.date)
                    parts.append(opsDateSlash(*option.date));
                // Negative transaction amounts are shown without their sign; document amounts
                // above keep theirs.
                parts.append(opsMoney(std::abs(option.amount)));
                results.append(QVariantMap { { u"id"_s, option.id },
                    { u"title"_s, option.reason.isEmpty() ? u"#"_s + QString::number(option.id) : option.reason }, { u"subtitle"_s, parts.join(u" · "_s) } });
            }
        }
    } catch (...) {
        failure = std::current_exception();
    }
    // A newer search started meanwhile: this answer is stale.
    if (!g || generation != m_searchGeneration)
        co_return;
    m_searching = false;
    if (failure) {
        try {
            std::rethrow_exception(failure);
        } catch (const ApiException& e) {
            // An expired or refused session is also reported to the page, quietly, and the message
            // still lands in m_error. After a failure the previous results stay in place.
            if (e.statusCode() == 401)
                (void)report(failure, QString(), PageContext::Report::Quiet);
            m_error = e.statusCode() == 404 ? scWebOnly() : e.message();
        } catch (...) {
            m_error = zvTr(u"Erreur"_s);
        }
    } else {
        m_results = results;
    }
    Q_EMIT changedState();
    Q_EMIT searched();
}

void ScLinkFormState::choose(qint64 id)
{
    // Zero or a negative id clears the choice, and link then does nothing.
    m_chosenId = id > 0 ? std::optional<qint64>(id) : std::nullopt;
    Q_EMIT changedState();
}

void ScLinkFormState::link()
{
    if (!m_saving && m_chosenId)
        linkTask();
}

QCoro::Task<> ScLinkFormState::linkTask()
{
    const Guard g = guard();
    Repositories* repos = repositories();
    if (!repos || !m_chosenId)
        co_return;
    // Set before the first wait, so a second tap on link finds it true and sends nothing.
    m_saving = true;
    Q_EMIT changedState();
    try {
        const ApiAck ack = m_kind == "document"_L1 ? co_await repos->socialContributions.linkDocument(m_installmentId, *m_chosenId)
                                                   : co_await repos->socialContributions.linkTransaction(m_installmentId, *m_chosenId);
        if (!g)
            co_return;
        // Cleared before the toast and the signals, so a handler of linked or linkFailed already
        // sees an idle form.
        m_saving = false;
        Q_EMIT changedState();
        // The server can refuse without an exception; this path ends in linkFailed just as the
        // catch below does.
        if (!ack.success) {
            toast(ack.message.isEmpty() ? zvTr(u"Erreur"_s) : ack.message, ZvToasts::Error);
            Q_EMIT linkFailed();
            co_return;
        }
        toast(ack.message.isEmpty() ? (m_kind == "document"_L1 ? zvTr(u"Document lié"_s) : zvTr(u"Transaction liée"_s)) : ack.message, ZvToasts::Success);
        Q_EMIT linked();
    } catch (...) {
        if (!g)
            co_return;
        m_saving = false;
        Q_EMIT changedState();
        scReportError(context(), std::current_exception());
        Q_EMIT linkFailed();
    }
}
