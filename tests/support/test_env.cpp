#include "test_env.h"

#include "features/hr/hr_eid_pairing.h"
#include "features/settings/smtp/peppol_participant_lookup.h"

#include <QLocale>
#include <QMutex>
#include <QStandardPaths>
#include <QTcpServer>
#include <QThreadPool>
#include <QTimer>
#include <qcorotimer.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>
#include <string>
#include <string_view>
#include <vector>

using namespace Qt::StringLiterals;

namespace {
// A loopback port of the process's own, bound and never listening, so that a connection to it is refused for as long
// as the process lives; 0 when none could be bound.
quint16 heldShutPort()
{
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0)
        return 0;
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0
        || ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        ::close(socket);
        return 0;
    }
    return ntohs(address.sin_port);
}
}

// The process's port held shut, taken once.
quint16 processShutPort()
{
    static const quint16 port = heldShutPort();
    if (port == 0)
        qFatal("cannot hold a loopback port shut for the test");
    return port;
}

void pinTestEnvironment()
{
    // The identity-card reader a page asks by default is on a port of the test's own, where nothing answers: the
    // reader on the usual port (the run command's stand-in, the user's own program) is not the test's. A test that
    // wants a reader starts one and gives its port.
    HrEidLoopbackReader::setDefaultPort(processShutPort());
    // So are the public services the mail and Peppol settings ask (the resolver, the Directory), which the build
    // places on the stand-in's fixed port: a test that wants them names its stand-in's origin.
    PeppolParticipantLookup::Endpoints::overrideForTests(closedLocalOrigin());
    qputenv("TZ", "Europe/Brussels");
    tzset();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QLocale::setDefault(QLocale(QLocale::French, QLocale::Belgium));
    QStandardPaths::setTestModeEnabled(true);
    // Qt cuts a large image's conversions and scalings into many small jobs for the global pool and waits for them;
    // with a window drawn by the software renderer, waking a thread per processor for each costs more than the work
    // (a table test spent 40 % of its processor time so). One pool thread does the same work, off the UI thread still.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
}

namespace {
std::map<std::string, TestClassRunner>& testClasses()
{
    static std::map<std::string, TestClassRunner> classes;
    return classes;
}
}

bool registerTestClass(const char* sourceFile, TestClassRunner run)
{
    std::string_view name(sourceFile);
    if (const auto slash = name.find_last_of("/\\"); slash != std::string_view::npos)
        name.remove_prefix(slash + 1);
    if (const auto dot = name.find('.'); dot != std::string_view::npos)
        name = name.substr(0, dot);
    testClasses().emplace(std::string(name), run);
    return true;
}

namespace {
// A test started by hand runs from the suite's day as under CTest: without ORVANTIS_TEST_CLOCK in its environment
// (CTest sets it; set empty, it asks for the machine's day) the program starts again with the clock preloaded.
void runFromTheSuitesDay(char* argv[])
{
    if (std::getenv("ORVANTIS_TEST_CLOCK") || !*testClockStart())
        return;
    std::string preload = testClockLibrary();
    if (const char* others = std::getenv("LD_PRELOAD"); others && *others)
        preload += ':' + std::string(others);
    setenv("ORVANTIS_TEST_CLOCK", testClockStart(), 1);
    setenv("LD_PRELOAD", preload.c_str(), 1);
    execv("/proc/self/exe", argv);
    std::fprintf(stderr, "%s: cannot start again with the tests' clock; the machine's day it is\n", argv[0]);
}
}

int runRegisteredTestClass(int argc, char* argv[])
{
    runFromTheSuitesDay(argv);
    const auto& classes = testClasses();
    const auto found = argc > 1 ? classes.find(argv[1]) : classes.end();
    if (found == classes.end()) {
        std::fprintf(stderr, "usage: %s <test> [Qt Test options and functions]\ntests:\n", argc > 0 ? argv[0] : "tests");
        for (const auto& entry : classes)
            std::fprintf(stderr, "  %s\n", entry.first.c_str());
        return 2;
    }
    // The offscreen platform draws a window's next frame 5 ms after it is asked for: up to 200 frames a second while
    // anything moves, each drawn whole by the software renderer, most of a page test's processor time while it waits
    // for its condition. The tests draw at most 30 a second (their animations still run by the clock, to the same end);
    // the benchmarks (bench_*) keep the platform's own pace, since their figures are frame times.
    if (found->first.rfind("bench_", 0) != 0 && qEnvironmentVariableIsEmpty("QT_QPA_UPDATE_IDLE_TIME"))
        qputenv("QT_QPA_UPDATE_IDLE_TIME", "33");
    // The class sees the program's name and the arguments after its own name, as its own main would.
    std::vector<char*> arguments { argv[0] };
    arguments.insert(arguments.end(), argv + 2, argv + argc);
    arguments.push_back(nullptr);
    return found->second(argc - 1, arguments.data());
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
    // Qt 6.4's animation timer says so when its driver stopped before the last animation did, which a loaded machine's
    // timing brings about: it is Qt's own state, whatever the application runs, so it is no warning of the code tested.
    const bool qtTiming = message.contains(QStringLiteral("QUnifiedTimer::stopAnimationDriver: driver is not running"));
    if ((type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg) && !qtTiming) {
        QMutexLocker lock(&s_mutex);
        if (s_active)
            s_warnings.append(message);
    }
    if (s_previousHandler)
        s_previousHandler(type, context, message);
}

QString closedLocalOrigin()
{
    return QStringLiteral("http://127.0.0.1:") + QString::number(processShutPort());
}
