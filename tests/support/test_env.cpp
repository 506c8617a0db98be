#include "test_env.h"

#include <QLocale>
#include <QMutex>
#include <QStandardPaths>
#include <QTimer>
#include <qcorotimer.h>

#include <cstdlib>
#include <ctime>

using namespace Qt::StringLiterals;

void pinTestEnvironment()
{
    qputenv("TZ", "Europe/Brussels");
    tzset();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QLocale::setDefault(QLocale(QLocale::French, QLocale::Belgium));
    QStandardPaths::setTestModeEnabled(true);
}

namespace {
QCoro::Task<> pause(std::chrono::milliseconds delay)
{
    if (delay.count() > 0) {
        QTimer timer;
        timer.setSingleShot(true);
        timer.start(delay);
        co_await timer;
    }
}
}

QCoro::Task<std::optional<QString>> FakeCredentialStore::read(QString key)
{
    ++readCount;
    co_await pause(delay);
    if (failReads)
        throw CredentialStoreError("store locked");
    const auto it = entries.constFind(key);
    if (it == entries.cend())
        co_return std::nullopt;
    co_return *it;
}

QCoro::Task<> FakeCredentialStore::write(QString key, QString value)
{
    co_await pause(delay);
    if (failWrites)
        throw CredentialStoreError("store locked");
    entries.insert(key, value);
}

QCoro::Task<> FakeCredentialStore::remove(QString key)
{
    co_await pause(delay);
    if (failRemoves)
        throw CredentialStoreError("store locked");
    entries.remove(key);
}

namespace {
QMutex s_mutex;
QStringList s_warnings;
WarningCollector* s_active = nullptr;
QtMessageHandler s_previousHandler = nullptr;
}

WarningCollector::WarningCollector()
{
    QMutexLocker lock(&s_mutex);
    s_warnings.clear();
    s_active = this;
    m_previous = qInstallMessageHandler(&WarningCollector::handler);
    s_previousHandler = m_previous;
}

WarningCollector::~WarningCollector()
{
    qInstallMessageHandler(m_previous);
    QMutexLocker lock(&s_mutex);
    s_active = nullptr;
}

QStringList WarningCollector::warnings() const
{
    QMutexLocker lock(&s_mutex);
    return s_warnings;
}

void WarningCollector::handler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg) {
        QMutexLocker lock(&s_mutex);
        if (s_active)
            s_warnings.append(message);
    }
    if (s_previousHandler)
        s_previousHandler(type, context, message);
}
