#include "app/shell/shell_controller.h"

#include "core/app_session.h"

ShellController::ShellController(Repositories& repositories, AppSession& session, QObject* parent)
    : QObject(parent)
    , m_repositories(&repositories)
    , m_session(&session)
{
    connect(&session, &AppSession::changed, this, &ShellController::onSessionChanged);
}

void ShellController::load()
{
    m_loaded = true;
    Q_EMIT changed();
}

void ShellController::onSessionChanged()
{
    Q_EMIT changed();
}
