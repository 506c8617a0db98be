#include "app/demo/demo_controller.h"

#include "build_config.h"
#include "core/app_session.h"

using namespace Qt::StringLiterals;

DemoController::DemoController(Repositories& repositories, AppSession& session, QObject* parent)
    : QObject(parent)
    , m_repositories(&repositories)
    , m_session(&session)
{
    connect(&session, &AppSession::changed, this, &DemoController::changed);
}

void DemoController::load()
{
    Q_EMIT changed();
}

QObject* DemoController::registerHandle(const QString& id, QObject* handle)
{
    m_handles.insert(id, handle);
    return handle;
}

bool DemoController::isDemoAccountSignedIn() const
{
    if (!m_session || m_session->state() != SessionState::signedIn)
        return false;
    const QString email = m_session->user().value(u"email"_s).toString().trimmed();
    return email.compare(QStringLiteral(ORVANTIS_DEMO_EMAIL), Qt::CaseInsensitive) == 0;
}

void DemoController::trackCreated(const DemoCreated& record)
{
    if (!isDemoAccountSignedIn())
        return;
    m_created.append(record);
    Q_EMIT changed();
}

#include "moc_demo_controller.cpp"
