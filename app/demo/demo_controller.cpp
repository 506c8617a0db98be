#include "app/demo/demo_controller.h"

#include "app/demo/demo_cleanup.h"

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
    return DemoCleanup::isDemoAccountSignedIn(m_session, QStringLiteral(ORVANTIS_DEMO_EMAIL));
}

QCoro::Task<int> DemoController::cleanupCreated()
{
    if (!isDemoAccountSignedIn() || m_created.isEmpty())
        co_return 0;
    QPointer<DemoController> self(this);
    // A copy: records tracked while the walk runs stay for the next clean-up.
    const DemoCleanup::Outcome outcome = co_await DemoCleanup::deleteTracked(*m_repositories, m_session, QStringLiteral(ORVANTIS_DEMO_EMAIL), m_created);
    if (!self)
        co_return outcome.deleted;
    DemoCleanup::dropSettled(m_created, outcome.settled);
    Q_EMIT changed();
    co_return outcome.deleted;
}

void DemoController::trackCreated(const DemoCreated& record)
{
    if (!isDemoAccountSignedIn())
        return;
    m_created.append(record);
    Q_EMIT changed();
}

#include "moc_demo_controller.cpp"
