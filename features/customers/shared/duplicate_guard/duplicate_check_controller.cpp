/*
 * Debounces the fields of a party form, runs the duplicate search and keeps its newest answer for
 * the bound properties. schedule stores the keys and starts the timer; the timer, or a direct
 * caller, runs checkNow, which searches with those stored keys. Each run begins a new generation,
 * so an answer overtaken by a later run is dropped.
 */
#include "duplicate_check_controller.h"

#include <QPointer>

DuplicateCheckController::DuplicateCheckController(std::unique_ptr<DuplicatePartyGuard> guard, PartyKind kind, std::optional<qint64> excludeId, QObject* parent)
    : PageState(parent)
    , m_guard(std::move(guard))
    , m_kind(kind)
    , m_excludeId(excludeId)
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(kDebounceMs);
    // The inner lambda takes the controller as a parameter because a coroutine copies its
    // parameters into its frame, but not the captures of its lambda.
    connect(&m_timer, &QTimer::timeout, this, [this] { [](DuplicateCheckController* self) -> QCoro::Task<> { (void)co_await self->checkNow(); }(this); });
}

void DuplicateCheckController::schedule(const QString& email, const QString& name, const QString& vat)
{
    if (m_disposed)
        return;
    const QString vatKey = DuplicatePartyGuard::normalizeVat(vat);
    const QString emailKey = DuplicatePartyGuard::normalizeEmail(email);
    const QString nameKey = name.trimmed();
    const bool same = vatKey == m_lastVat && emailKey == m_lastEmail && nameKey == m_lastName;
    // An unchanged input keeps the confirmation and lets a pending timer run on. Only a search
    // under way with no stored matches is scheduled again.
    if (same && (!m_result.matches.isEmpty() || !m_checking))
        return;
    m_lastVat = vatKey;
    m_lastEmail = emailKey;
    m_lastName = nameKey;
    m_confirmed = false;
    // Starting an active timer restarts its full interval, so typing on delays the search.
    m_timer.start();
}

QCoro::Task<DuplicateCheck> DuplicateCheckController::checkNow()
{
    m_timer.stop();
    const Guard alive = PageState::guard();
    const Guard current = newGeneration();
    if (!m_disposed) {
        m_checking = true;
        Q_EMIT changed();
    }
    DuplicatePartyGuard::Options options;
    options.email = m_lastEmail;
    options.excludeId = m_excludeId;
    DuplicateCheck answer = co_await m_guard->check(m_kind, m_lastName, m_lastVat, options);
    // This test must come before any use of a member, since the controller may be gone after the
    // wait.
    if (!alive)
        co_return answer;
    // A copy: QCoro (0.x) moves from any non-const lvalue given to co_return, which would empty the stored result.
    if (!current)
        co_return DuplicateCheck(m_result);
    m_result = answer;
    m_checking = false;
    if (!m_disposed)
        Q_EMIT changed();
    co_return answer;
}

void DuplicateCheckController::confirm()
{
    m_confirmed = true;
    if (!m_disposed)
        Q_EMIT changed();
}

void DuplicateCheckController::dispose()
{
    m_timer.stop();
    m_disposed = true;
}

QVariantMap DuplicateCheckController::primaryValue() const
{
    const std::optional<DuplicateMatch> primary = m_result.primary();
    return primary ? primary->toVariant() : QVariantMap();
}

QStringList DuplicateCheckController::otherMessages() const
{
    const std::optional<DuplicateMatch> primary = m_result.primary();
    QStringList out;
    bool skipped = false;
    for (const DuplicateMatch& match : m_result.matches) {
        // The primary is a copy and is found again by value; only its first occurrence is left
        // out.
        if (!skipped && primary && match == *primary) {
            skipped = true;
            continue;
        }
        out.append(match.message());
    }
    return out;
}

#include "moc_duplicate_check_controller.cpp"
