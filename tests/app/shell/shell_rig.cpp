/*
 * Gives each test function a new backend, preference folder and language state, and drops the
 * backend afterwards. Shells are only appended to the bench's list, so those of earlier tests live
 * on after their backend is gone.
 */
#include "shell_rig.h"

#include <QTest>

using namespace Qt::StringLiterals;

bool ShellBench::start()
{
    m_backend = std::make_unique<StandInBackend>();
    m_dir = std::make_unique<QTemporaryDir>();
    ZvI18n::instance()->resetForTests();
    return m_backend->start() != 0;
}

void ShellBench::stop()
{
    m_backend.reset();
    ZvI18n::instance()->resetForTests();
}

QString ShellBench::prefsPath() const
{
    return m_dir->filePath(u"prefs.ini"_s);
}

std::shared_ptr<ShellRig> ShellBench::makeShell()
{
    auto shell = std::make_shared<ShellRig>(m_network, *m_backend, prefsPath());
    m_shells.append(shell);
    return shell;
}

qsizetype ShellBench::count(const QString& method, const QString& path) const
{
    // Callers leave out the prefix: "/notifications" counts requests to /api/mobile/notifications.
    return m_backend->requestsTo(method, u"/api/mobile"_s + path).size();
}

void ShellTestCase::init()
{
    QVERIFY(m_bench.start());
}

void ShellTestCase::cleanup()
{
    m_bench.stop();
}

#include "moc_shell_rig.cpp"
