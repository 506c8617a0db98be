#pragma once

#include "core/platform/credential_store.h"
#include "core/platform/url_opener.h"

#include <QApplication>
#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QtMessageHandler>

#include <QDateTime>
#include <QMetaType>

#include <chrono>
#include <optional>

// The optional values that test tables carry, declared once for every test.
Q_DECLARE_METATYPE(std::optional<QString>)
Q_DECLARE_METATYPE(std::optional<bool>)
Q_DECLARE_METATYPE(std::optional<qint64>)
Q_DECLARE_METATYPE(std::optional<double>)
Q_DECLARE_METATYPE(std::optional<QDateTime>)

/** Pins the environment of a test before its first test: time zone, locale, test-mode paths. */
void pinTestEnvironment();

/** The folder of the tests' fixture files (tests/data of the source tree). */
[[nodiscard]] QString testDataDir();
/** The folder the build writes the application's QML modules to. */
[[nodiscard]] QString qmlImportDir();
/** The tests' clock library of this build, and the moment CTest starts it from (empty: the machine's day). */
[[nodiscard]] const char* testClockLibrary();
[[nodiscard]] const char* testClockStart();

/** A credential store in memory that can be told to fail or to answer slowly. */
class FakeCredentialStore final : public CredentialStore {
public:
    QCoro::Task<std::optional<QString>> read(QString key) override;
    QCoro::Task<> write(QString key, QString value) override;
    QCoro::Task<> remove(QString key) override;

    QHash<QString, QString> entries;
    bool failReads = false;
    bool failWrites = false;
    bool failRemoves = false;
    std::chrono::milliseconds delay { 0 };
    int readCount = 0;
};

/** Records the addresses it is asked to open; `answer` says whether the system would have opened them. */
class RecordingUrlOpener final : public UrlOpener {
public:
    bool openUrl(const QUrl& url) override
    {
        opened.append(url);
        return answer;
    }
    QList<QUrl> opened;
    bool answer = true;
};

/** Collects every warning, critical and fatal message while it lives (QML warnings among them), but Qt's own timing
 *  message "QUnifiedTimer::stopAnimationDriver: driver is not running", which a loaded machine brings about. */
class WarningCollector {
public:
    WarningCollector();
    ~WarningCollector();
    WarningCollector(const WarningCollector&) = delete;
    WarningCollector& operator=(const WarningCollector&) = delete;

    [[nodiscard]] QStringList warnings() const;

private:
    static void handler(QtMsgType type, const QMessageLogContext& context, const QString& message);
    QtMessageHandler m_previous;
};

/** Runs one test class with its command line; the class's own QTEST_MAIN, in effect. */
using TestClassRunner = int (*)(int argc, char* argv[]);

/**
 * Registers a test class under the base name of its source file ("tst_bank_records"); always true.
 * The test executables hold several classes and run the one named first on their command line.
 */
bool registerTestClass(const char* sourceFile, TestClassRunner run);

/** The main of a test executable: `<executable> <test name> [Qt Test options and functions]`. */
int runRegisteredTestClass(int argc, char* argv[]);

/** QTEST_MAIN with the pinned environment, registered for the test executable's main. */
/**
 * A loopback port this process holds shut for as long as it lives (bound, never listening): a connection there is
 * refused, whatever the machine serves on the build's fixed ports. The tests' identity-card reader is on it.
 */
[[nodiscard]] quint16 processShutPort();
/** The origin ("http://127.0.0.1:<port>") of processShutPort(). */
QString closedLocalOrigin();

/**
 * A warning that an image's address refused the connection (the stand-in serves no media), in Qt's own words of the
 * interface language: Qt's messages follow it when its translations are installed, so the words are the socket's own
 * message as the installed translation gives it, or the English one.
 */
inline bool isRefusedConnectionWarning(const QString& line)
{
    return line.contains(QStringLiteral("Connection refused")) || line.contains(QCoreApplication::translate("QAbstractSocket", "Connection refused"));
}

#define ORVANTIS_TEST_MAIN(TestObject)                                                                                                                         \
    namespace {                                                                                                                                                \
    int orvantisRun_##TestObject(int argc, char* argv[])                                                                                                       \
    {                                                                                                                                                          \
        pinTestEnvironment();                                                                                                                                  \
        QApplication app(argc, argv);                                                                                                                          \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                                                                               \
        TestObject tc;                                                                                                                                         \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                                                             \
        return QTest::qExec(&tc, argc, argv);                                                                                                                  \
    }                                                                                                                                                          \
    [[maybe_unused]] const bool orvantisRegistered_##TestObject = registerTestClass(__FILE__, orvantisRun_##TestObject);                                       \
    }

/** Like ORVANTIS_TEST_MAIN, without a GUI application. */
#define ORVANTIS_TEST_MAIN_CORE(TestObject)                                                                                                                    \
    namespace {                                                                                                                                                \
    int orvantisRun_##TestObject(int argc, char* argv[])                                                                                                       \
    {                                                                                                                                                          \
        pinTestEnvironment();                                                                                                                                  \
        QCoreApplication app(argc, argv);                                                                                                                      \
        TestObject tc;                                                                                                                                         \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                                                             \
        return QTest::qExec(&tc, argc, argv);                                                                                                                  \
    }                                                                                                                                                          \
    [[maybe_unused]] const bool orvantisRegistered_##TestObject = registerTestClass(__FILE__, orvantisRun_##TestObject);                                       \
    }
