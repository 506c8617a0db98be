#include "demo_entry_state.h"

#include "core/i18n.h"

#include "build_config.h"

#include <qcorotask.h>

using namespace Qt::StringLiterals;

namespace DemoEntryCredentials {
std::optional<QString>& passwordOverride()
{
    static std::optional<QString> password;
    return password;
}
} // namespace DemoEntryCredentials

void DemoEntryState::overridePassword(std::optional<QString> password)
{
    DemoEntryCredentials::passwordOverride() = std::move(password);
}

DemoEntryState::DemoEntryState(QObject* parent)
    : QObject(parent)
    , m_email(QStringLiteral(ORVANTIS_DEMO_EMAIL))
    , m_password(DemoEntryCredentials::passwordOverride().value_or(QStringLiteral(ORVANTIS_DEMO_PASSWORD)))
{
}

void DemoEntryState::setSession(AppSession* session)
{
    if (m_session == session)
        return;
    if (m_sessionConnection)
        disconnect(m_sessionConnection);
    m_session = session;
    if (session)
        m_sessionConnection = connect(session, &AppSession::changed, this, &DemoEntryState::changed);
    Q_EMIT sessionChanged();
    Q_EMIT changed();
}

void DemoEntryState::setPendingTourId(const QString& id)
{
    if (m_pendingTourId == id)
        return;
    m_pendingTourId = id;
    Q_EMIT changed();
}

QString DemoEntryState::takePendingTourId()
{
    const QString id = m_pendingTourId;
    setPendingTourId(QString());
    return id;
}

void DemoEntryState::setCredentials(QString email, QString password)
{
    m_email = std::move(email);
    m_password = std::move(password);
}

bool DemoEntryState::isDemoAccount() const
{
    if (!m_session || m_session->state() != SessionState::signedIn || m_email.isEmpty())
        return false;
    return m_session->user().value("email"_L1).toString().compare(m_email, Qt::CaseInsensitive) == 0;
}

bool DemoEntryState::signedInElsewhere() const
{
    return m_session && m_session->state() == SessionState::signedIn && !isDemoAccount();
}

QString DemoEntryState::displayName() const
{
    return m_session ? m_session->displayName() : QString();
}

DemoEntryState::Gate DemoEntryState::gate() const
{
    if (!m_entering && isDemoAccount())
        return Gate::Ready;
    const bool signedOut = !m_session || m_session->state() != SessionState::signedIn;
    if (m_entering || (signedOut && m_error.isEmpty()))
        return Gate::Preparing;
    if (signedInElsewhere())
        return Gate::Asking;
    return Gate::Unavailable;
}

void DemoEntryState::maybeAutoEnter()
{
    if (m_autoEntered || m_entering || !m_error.isEmpty() || !m_session || m_session->state() != SessionState::signedOut)
        return;
    m_autoEntered = true;
    enter();
}

void DemoEntryState::enter()
{
    if (m_entering)
        return;
    run();
}

QCoro::Task<> DemoEntryState::run()
{
    QPointer<DemoEntryState> self(this);
    m_entering = true;
    m_error.clear();
    Q_EMIT changed();
    QPointer<AppSession> session = m_session;
    bool signedIn = false;
    QString reason;
    if (session) {
        if (signedInElsewhere())
            co_await session->logout();
        if (session)
            signedIn = co_await session->login(m_email, m_password);
        if (session && !signedIn)
            reason = session->message().value_or(QString());
    }
    if (!self)
        co_return;
    m_entering = false;
    if (!signedIn)
        m_error = reason.isEmpty() ? zvTr(u"Connexion au compte de démonstration impossible."_s) : reason;
    Q_EMIT changed();
}

#include "moc_demo_entry_state.cpp"
