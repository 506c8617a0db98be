// The driver of scripts/measure-pages.sh: the whole application in a window against the stand-in backend, run as a
// program of its own, signed in as the everyday user; opens every page of the page table through the router, as the
// page walk does, and prints its figures on the standard output, one tab-separated line each:
//
//   page   <path> <first rows ms> <last answer ms> <still ms> <longest gap ms> <resident kB> <resident growth kB> <first answer ms>
//   round  <n> <resident kB>
//   idle   <path> <frames> <processor ms> <seconds> <what runs, for a page that drew meanwhile>
//   moving <path> <what runs>    for a page that never went still: its running animations, pulses and repeating timers, by file
//   editor <lines> <first rows ms> <lines drawn ms> <last answer ms> <still ms> <longest gap ms> <resident kB before> <resident kB after> <rows built>
//   filled <filled ms> <longest gap ms> <answers> <still ms>       with --saves
//   save   <form> <press> <ms> <method> <path>                     with --saves
//
// Times are from the navigation: the first rows are the first frame swapped after the page's first answer arrived
// (the first frame after the navigation for a page that asks nothing); the first answer is the first one that arrived
// (-1 for a page that asks nothing); the last answer is the last one that arrived before the page went still; still is
// the last frame before `--quiet-ms` without a frame and without an answer (-1: the page never went still within
// `--still-cap-ms`: it draws while nothing changes); the longest gap is between two frames, or from the navigation to
// the first one, up to the still frame.
//
// With --editor-lines N it measures the document editor alone instead: the stand-in backend gives its draft invoice N
// lines (its --document-lines), and the driver, once the dashboard is still, opens that invoice's editor through the
// router and prints one editor line: the lines drawn is the first frame swapped once the editor's form holds the N
// lines and their first rows are built; the resident memory is taken just before the navigation and once the editor
// is still, when the line rows built are counted. It fails when the editor does not show the N lines.
//
// With --saves it measures the client's own figures instead: the dashboard from the sign-in's answer to the first frame
// swapped once every visible tile has its card and nothing loads (filled), with the longest gap between two frames up
// to then and the answers that had come by then; then, in a draft invoice's editor and in a customer's form, each
// still, --presses presses on "Enregistrer": the press and the release synthesized on the button, and the ms from the
// release to the moment the save's request left the client, as a relay between the application and the stand-in
// (a thread of its own, CLOCK_REALTIME) saw its first line.
//
//   orvantis_page_bench --backend PROGRAM [--idle-seconds 30] [--rounds 6] [--heavy 20] [--quiet-ms 500]
//                       [--still-cap-ms 10000] [--pages REGEX] [--editor-lines N] [--customers N] [--saves]
//                       [--presses 3] [--trace]
//
// --trace writes, for each page, its frames and answers (ms from the navigation) and the navigation step's own time
// (the page that goes taken down and the next one built, before any frame: wall ms and the GUI thread's processor ms)
// on the standard error; and, for the idle span, each frame's time and the items it drew anew (type, name, QML file and
// what changed, as the scene graph's dirty bits).
#include "app/app_services.h"
#include "app/router/app_router.h"
#include "await.h"
#include "core/app_session.h"
#include "dashboard_filled.h"
#include "process_memory.h"
#include "qml_scene.h"
#include "request_relay.h"
#include "shell_pages.h"
#include "signed_in_services.h"
#include "stand_in_process.h"
#include "test_env.h"
#include "test_services.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMutex>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSGRendererInterface>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <private/qquickitem_p.h>
#include <private/qquickwindow_p.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

struct Options {
    QString backend;
    int idleSeconds = 30;
    int rounds = 6;
    int heavy = 20;
    int quietMs = 500;
    int stillCapMs = 10000;
    QRegularExpression pages;
    int editorLines = 0;
    int customers = 0; // the stand-in's generated customers of each shop (0: its own count)
    bool saves = false;
    int presses = 3;
    bool trace = false;
};

// The stand-in backend's draft invoice that --document-lines fills, and its editor's address.
const QString kManyLinesEditor = u"/documents/invoices/10/edit"_s;
// The forms whose "Enregistrer" --saves presses: that draft's editor and a customer of the first shop, each with its
// button (the one at the top, in view) and the path its save writes to.
struct SaveForm {
    QString name;
    QString path;
    QString button;
    QByteArray writes;
};
const QList<SaveForm> kSaveForms {
    { u"editor"_s, kManyLinesEditor, u"documentFormSave"_s, "/documents/10" },
    { u"customer"_s, u"/customers/101/edit"_s, u"formHeaderSave"_s, "/customers/101" },
};

qint64 processCpuMs()
{
    timespec now {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

/** The processor time of the calling thread, in µs. */
qint64 threadCpuUs()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
}

/** When the window swapped its frames and when the application's answers arrived, in ms of one clock. */
class Timeline {
public:
    Timeline(QQuickWindow& window, QNetworkAccessManager& network)
        : m_network(network)
    {
        m_clock.start();
        // The render thread swaps the frames (Qt Quick's threaded loop): what it writes is guarded.
        QObject::connect(
            &window, &QQuickWindow::frameSwapped, &window,
            [this] {
                QMutexLocker locked(&m_lock);
                m_frames.append(m_clock.elapsed());
            },
            Qt::DirectConnection);
        QObject::connect(&network, &QNetworkAccessManager::finished, &network, [this](QNetworkReply* reply) {
            m_answers.append(m_clock.elapsed());
            m_answerPaths.append(reply->url().path());
        });
    }

    [[nodiscard]] qint64 now() const { return m_clock.elapsed(); }
    [[nodiscard]] QList<qint64> framesSince(qint64 from) const
    {
        QMutexLocker locked(&m_lock);
        QList<qint64> out;
        for (qint64 at : m_frames) {
            if (at >= from)
                out.append(at);
        }
        return out;
    }
    [[nodiscard]] QList<qint64> answersSince(qint64 from) const
    {
        QList<qint64> out;
        for (qint64 at : m_answers) {
            if (at >= from)
                out.append(at);
        }
        return out;
    }
    /** The path of each answer of answersSince(from), in the same order. */
    [[nodiscard]] QStringList answerPathsSince(qint64 from) const
    {
        QStringList out;
        for (qsizetype i = 0; i < m_answers.size(); ++i) {
            if (m_answers.at(i) >= from)
                out.append(m_answerPaths.at(i));
        }
        return out;
    }
    [[nodiscard]] int inFlight() const
    {
        int count = 0;
        for (const QNetworkReply* reply : m_network.findChildren<QNetworkReply*>())
            count += reply->isFinished() ? 0 : 1;
        return count;
    }

private:
    QNetworkAccessManager& m_network;
    QElapsedTimer m_clock;
    mutable QMutex m_lock;
    QList<qint64> m_frames;
    QList<qint64> m_answers;
    QStringList m_answerPaths;
};

QStringList runningBelow(QQuickItem* root);

struct PageFigures {
    qint64 firstRows = -1;
    qint64 firstAnswer = -1;
    qint64 lastAnswer = -1;
    qint64 still = -1;
    qint64 gap = -1;
    qint64 residentKb = -1;
    qint64 growthKb = 0;
    qint64 shown = -1; // the first frame swapped once the page showed what open() was asked to wait for
    qint64 shownGap = -1; // the longest gap between two frames up to that frame
    qsizetype shownAnswers = 0; // the answers that had arrived by then
};

class PageBench {
public:
    PageBench(const Options& options, AppServices& services, QmlScene& scene)
        : m_options(options)
        , m_services(services)
        , m_scene(scene)
        , m_timeline(scene.window(), services.network())
    {
    }

    /**
     * Opens the path through the router and waits until its page is built and still, or the cap has passed; `shows`,
     * when given, tells when the page shows what is measured (its figure is the first frame swapped from then on).
     */
    PageFigures open(const QString& path, const std::function<bool()>& shows = {})
    {
        return measure(
            path, [&] { m_services.router().go(path); }, shows);
    }

    /** Runs the step, which leads the router to the path (a navigation, a sign-in), and waits as open() does. */
    PageFigures measure(const QString& path, const std::function<void()>& step, const std::function<bool()>& shows = {})
    {
        PageFigures figures;
        const qint64 residentBefore = processStatusKb("VmRSS:");
        const qint64 start = m_timeline.now();
        // The step itself: the page that goes taken down and the next one built, on the GUI thread, before any frame.
        const qint64 stepCpu = threadCpuUs();
        step();
        const qint64 stepEnd = m_timeline.now();
        const qint64 stepCpuUs = threadCpuUs() - stepCpu;
        // A page may send the router on once it has its answers (an edit address whose record is not in the list goes
        // back to the list): the page the router shows once it has been at the path is the one measured.
        bool reached = false;
        const auto built = [&] {
            reached = reached || m_services.router().path() == path;
            const QQuickItem* loader = findItem(m_scene.root(), u"routerPageLoader"_s);
            return reached && loader && loader->property("status").toInt() == 1 && loader->property("item").value<QQuickItem*>() != nullptr;
        };
        // Built, nothing awaited, and neither an answer nor a frame for the quiet span.
        qint64 shownAt = -1;
        const auto still = [&] {
            if (shows && shownAt < 0 && built() && shows())
                shownAt = m_timeline.now();
            if (!built() || m_timeline.inFlight() > 0)
                return false;
            const qint64 now = m_timeline.now();
            const QList<qint64> answers = m_timeline.answersSince(start);
            const QList<qint64> frames = m_timeline.framesSince(start);
            const qint64 lastAnswer = answers.isEmpty() ? start : answers.last();
            const qint64 lastFrame = frames.isEmpty() ? start : frames.last();
            return !frames.isEmpty() && now - lastAnswer >= m_options.quietMs && now - lastFrame >= m_options.quietMs;
        };
        const bool wentStill = waitInEventLoop(still, m_options.stillCapMs);
        const QList<qint64> answers = m_timeline.answersSince(start);
        const QList<qint64> frames = m_timeline.framesSince(start);
        const qint64 firstAnswer = answers.isEmpty() ? start : answers.first();
        if (const auto first = std::find_if(frames.cbegin(), frames.cend(), [&](qint64 at) { return at >= firstAnswer; }); first != frames.cend())
            figures.firstRows = *first - start;
        if (!answers.isEmpty()) {
            figures.firstAnswer = answers.first() - start;
            figures.lastAnswer = answers.last() - start;
        }
        const qint64 end = wentStill && !frames.isEmpty() ? frames.last() : m_timeline.now();
        if (wentStill && !frames.isEmpty())
            figures.still = frames.last() - start;
        qint64 previous = start;
        for (qint64 at : frames) {
            if (at > end)
                break;
            figures.gap = std::max(figures.gap, at - previous);
            previous = at;
        }
        if (shownAt >= 0) {
            if (const auto first = std::find_if(frames.cbegin(), frames.cend(), [&](qint64 at) { return at >= shownAt; }); first != frames.cend()) {
                figures.shown = *first - start;
                qint64 before = start;
                for (auto at = frames.cbegin(); at != std::next(first); ++at) {
                    figures.shownGap = std::max(figures.shownGap, *at - before);
                    before = *at;
                }
                figures.shownAnswers = std::count_if(answers.cbegin(), answers.cend(), [&](qint64 at) { return at <= *first; });
            }
        }
        figures.residentKb = processStatusKb("VmRSS:");
        figures.growthKb = figures.residentKb - residentBefore;
        if (m_options.trace) {
            // Every frame and answer on the way, in ms from the step, for a look at where the time went.
            QStringList frameTimes, answerTimes;
            for (qint64 at : frames)
                frameTimes.append(QString::number(at - start));
            const QStringList paths = m_timeline.answerPathsSince(start);
            for (qsizetype i = 0; i < answers.size() && i < paths.size(); ++i)
                answerTimes.append(QString::number(answers.at(i) - start) + u' ' + paths.at(i));
            std::fprintf(stderr, "trace\t%s\tframes\t%s\ntrace\t%s\tanswers\t%s\n", qPrintable(path), qPrintable(frameTimes.join(u' ')), qPrintable(path),
                qPrintable(answerTimes.join(u", "_s)));
            std::fprintf(
                stderr, "trace\t%s\tstep\t%lld ms, %.1f ms of the GUI thread's processor\n", qPrintable(path), stepEnd - start, double(stepCpuUs) / 1000);
        }
        return figures;
    }

    /**
     * Leaves the page open for the idle span once it has gone still (or the cap has passed): frames drawn, processor ms,
     * and for a page that drew meanwhile what runs on it then.
     */
    std::tuple<qsizetype, qint64, QStringList> idle(const QString& path)
    {
        open(path);
        const qint64 from = m_timeline.now();
        const qint64 cpu = processCpuMs();
        // With --trace, what each idle frame draws anew: the items marked for the scene graph's next sync.
        QMetaObject::Connection dirty;
        if (m_options.trace) {
            dirty = QObject::connect(
                &m_scene.window(), &QQuickWindow::beforeSynchronizing, &m_scene.window(),
                [this, path] {
                    QStringList items;
                    for (QQuickItem* item = QQuickWindowPrivate::get(&m_scene.window())->dirtyItemList; item && items.size() < 12;
                         item = QQuickItemPrivate::get(item)->nextDirtyItem) {
                        const QQmlContext* context = qmlContext(item);
                        items.append(QString::fromLatin1(item->metaObject()->className()).section(u'_', 0, 0)
                            + (item->objectName().isEmpty() ? QString() : u'(' + item->objectName() + u')') + u" in "_s
                            + (context ? context->baseUrl().fileName() : u"?"_s) + u" 0x"_s
                            + QString::number(QQuickItemPrivate::get(item)->dirtyAttributes, 16));
                    }
                    std::fprintf(stderr, "idle %s: a frame for %s\n", qPrintable(path), qPrintable(items.join(u", "_s)));
                },
                Qt::DirectConnection);
        }
        waitInEventLoop([] { return false; }, m_options.idleSeconds * 1000);
        QObject::disconnect(dirty);
        const auto drawn = m_timeline.framesSince(from);
        const qsizetype frames = drawn.size();
        if (m_options.trace && frames > 0) {
            QStringList at;
            for (const auto& frame : drawn)
                at.append(QString::number(frame - from));
            std::fprintf(stderr, "idle %s: frames at %s ms\n", qPrintable(path), qPrintable(at.join(u' ')));
        }
        return { frames, processCpuMs() - cpu, frames > 0 ? runningBelow(m_scene.root()) : QStringList() };
    }

private:
    const Options& m_options;
    AppServices& m_services;
    QmlScene& m_scene;
    Timeline m_timeline;
};

/** The animations, pulses, clocks and repeating timers that run below the item, as "<type> in <file>" (the file of the QML that
 *  made them). */
QStringList runningBelow(QQuickItem* root)
{
    QMap<QString, int> seen;
    QSet<QObject*> visited;
    QList<QObject*> queue { root };
    while (!queue.isEmpty()) {
        QObject* object = queue.takeFirst();
        if (visited.contains(object))
            continue;
        visited.insert(object);
        const bool animation = object->inherits("QQuickAbstractAnimation") && object->property("running").toBool();
        const bool pulse = object->inherits("ZvPulse") && object->property("active").toBool();
        const bool clock = object->inherits("ZvDriftClock") && object->property("running").toBool();
        const bool timer = object->inherits("QQmlTimer") && object->property("running").toBool() && object->property("repeat").toBool();
        if (animation || pulse || clock || timer) {
            const QQmlContext* context = qmlContext(object);
            const QString type = QString::fromLatin1(object->metaObject()->className()).section(u'_', 0, 0);
            ++seen[type + u" in "_s + (context ? context->baseUrl().fileName() : u"?"_s)];
        }
        queue.append(object->children());
        if (auto* item = qobject_cast<QQuickItem*>(object)) {
            for (QQuickItem* child : item->childItems())
                queue.append(child);
        }
    }
    QStringList out;
    for (auto it = seen.cbegin(); it != seen.cend(); ++it)
        out.append(it.value() > 1 ? it.key() + u" ×"_s + QString::number(it.value()) : it.key());
    // The text cursor of the field that has the focus blinks, as the platform's fields do: two frames a second.
    const QQuickItem* focus = root->window() ? root->window()->activeFocusItem() : nullptr;
    if (focus && (focus->inherits("QQuickTextInput") || focus->inherits("QQuickTextEdit")) && focus->property("cursorVisible").toBool()) {
        const QQmlContext* context = qmlContext(focus);
        out.append(u"the blinking text cursor of the focused field in "_s + (context ? context->baseUrl().fileName() : u"?"_s));
    }
    return out;
}

void print(const QStringList& fields)
{
    std::printf("%s\n", qPrintable(fields.join(u'\t')));
    std::fflush(stdout);
}

void printPage(const QString& path, const PageFigures& f)
{
    print({ u"page"_s, path, QString::number(f.firstRows), QString::number(f.lastAnswer), QString::number(f.still), QString::number(f.gap),
        QString::number(f.residentKb), QString::number(f.growthKb), QString::number(f.firstAnswer) });
}

bool parse(const QStringList& arguments, Options& options)
{
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& name = arguments.at(i);
        if (name == "--trace"_L1 || name == "--saves"_L1) {
            (name == "--trace"_L1 ? options.trace : options.saves) = true;
            continue;
        }
        if (i + 1 >= arguments.size())
            return false;
        const QString value = arguments.at(++i);
        bool ok = true;
        if (name == "--backend"_L1)
            options.backend = value;
        else if (name == "--idle-seconds"_L1)
            options.idleSeconds = value.toInt(&ok);
        else if (name == "--rounds"_L1)
            options.rounds = value.toInt(&ok);
        else if (name == "--heavy"_L1)
            options.heavy = value.toInt(&ok);
        else if (name == "--quiet-ms"_L1)
            options.quietMs = value.toInt(&ok);
        else if (name == "--still-cap-ms"_L1)
            options.stillCapMs = value.toInt(&ok);
        else if (name == "--pages"_L1)
            options.pages.setPattern(value);
        else if (name == "--editor-lines"_L1)
            options.editorLines = value.toInt(&ok);
        else if (name == "--customers"_L1)
            options.customers = value.toInt(&ok);
        else if (name == "--presses"_L1)
            options.presses = value.toInt(&ok);
        else
            return false;
        if (!ok)
            return false;
    }
    return !options.backend.isEmpty() && options.pages.isValid() && options.editorLines >= 0 && options.customers >= 0 && options.presses > 0
        && !(options.saves && options.editorLines > 0);
}

} // namespace

int main(int argc, char* argv[])
{
    pinTestEnvironment();
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    Options options;
    if (!parse(app.arguments(), options)) {
        std::fprintf(stderr,
            "usage: orvantis_page_bench --backend PROGRAM [--idle-seconds N] [--rounds N] [--heavy N] [--quiet-ms N] [--still-cap-ms N] [--pages REGEX]"
            " [--editor-lines N] [--customers N] [--saves] [--presses N] [--trace]\n");
        return 2;
    }

    QProcess backend;
    QStringList backendArguments { u"--port"_s, u"0"_s, u"--terms-accepted"_s, u"--no-reader"_s };
    if (options.editorLines > 0)
        backendArguments << u"--document-lines"_s << QString::number(options.editorLines);
    if (options.customers > 0)
        backendArguments << u"--customers"_s << QString::number(options.customers);
    QString apiBaseUrl = startStandInProcess(backend, options.backend, backendArguments);
    if (apiBaseUrl.isEmpty()) {
        std::fprintf(stderr, "page bench: the stand-in backend did not start: %s\n", qPrintable(backend.errorString()));
        return 1;
    }
    // With --saves the application talks to the stand-in through the relay, which sees each request leave.
    RequestRelay relay;
    if (options.saves) {
        QUrl url(apiBaseUrl);
        const quint16 port = relay.start(quint16(url.port()));
        if (port == 0) {
            std::fprintf(stderr, "page bench: the relay did not start\n");
            return 1;
        }
        url.setPort(port);
        apiBaseUrl = url.toString();
    }
    int status = 0;
    {
        QTemporaryDir home;
        AppServices services(testServicesOptions(apiBaseUrl, home.filePath(u"prefs.ini"_s)));
        services.start();
        QmlScene scene(1280, 800);
        std::optional<AuthResult> login;
        // Signed in from the sign-in screen, as a user is: the splash has run and gone.
        const auto onSignInScreen = [&] {
            const QQuickItem* loader = findItem(scene.root(), u"routerPageLoader"_s);
            return services.router().path() == "/login"_L1 && loader && loader->property("status").toInt() == 1;
        };
        if (waitInEventLoop([&] { return services.session().state() == SessionState::signedOut; }, 20000)
            && scene.load("import QtQuick\nimport Orvantis.App\nOrvantisApp {}\n") && waitInEventLoop(onSignInScreen, 20000)) {
            // A user reads the sign-in screen before the first key: by then a window that compiles its shaders has
            // drawn the shell's looks once (lookPrimerLoader; the software renderer has none to compile).
            if (scene.window().rendererInterface()->graphicsApi() != QSGRendererInterface::Software)
                waitInEventLoop(
                    [&] {
                        const QQuickItem* primer = findItem(scene.root(), u"lookPrimerLoader"_s);
                        return !primer || primer->property("finished").toBool();
                    },
                    10000);
            login = await(services.repositories().auth.loginWithCode(DemoData::userEmail(), DemoData::userPassword(), std::nullopt, false));
        }
        if (!login || !login->token) {
            std::fprintf(stderr, "page bench: no signed-in application: %s\n", qPrintable(scene.errors().join(u'\n')));
            status = 1;
        } else {
            PageBench bench(options, services, scene);
            // From the sign-in's answer: the session taken, the shell built and the dashboard in it.
            const PageFigures signedIn = bench.measure(
                u"/dashboard"_s,
                [&] { await(services.session().adoptToken(*login->token, login->user ? std::optional<QJsonObject>(login->user->raw) : std::nullopt)); },
                [&] { return dashboardFilled(scene.root()); });
            if (options.saves) {
                print({ u"filled"_s, QString::number(signedIn.shown), QString::number(signedIn.shownGap), QString::number(signedIn.shownAnswers),
                    QString::number(signedIn.still) });
                if (signedIn.shown < 0) {
                    std::fprintf(stderr, "page bench: the dashboard was never filled\n");
                    status = 1;
                }
            } else if (options.editorLines == 0) {
                printPage(u"/dashboard (after the sign-in)"_s, signedIn);
            }
            bench.open(u"/dashboard"_s);
            if (options.saves) {
                for (const SaveForm& form : kSaveForms) {
                    for (int press = 1; press <= options.presses && status == 0; ++press) {
                        // The toasts of the save before gone (they lie over the top right, where the buttons are), the
                        // form open and still, then a press and a release on its button, as a user gives them.
                        waitInEventLoop([] { return ZvToasts::instance()->toasts()->entries().isEmpty(); }, 20000);
                        bench.open(form.path);
                        QQuickItem* button = findVisibleItem(scene.root(), form.button);
                        if (!button || !button->isEnabled()) {
                            std::fprintf(stderr, "page bench: %s has no enabled %s\n", qPrintable(form.path), qPrintable(form.button));
                            status = 1;
                            break;
                        }
                        const QPoint point = windowPoint(button);
                        QTest::mousePress(&scene.window(), Qt::LeftButton, Qt::NoModifier, point);
                        const qint64 released = RequestRelay::nowNs();
                        QTest::mouseRelease(&scene.window(), Qt::LeftButton, Qt::NoModifier, point);
                        std::optional<RequestRelay::Request> sent;
                        waitInEventLoop(
                            [&] {
                                for (const RequestRelay::Request& request : relay.requestsSince(released)) {
                                    if (request.method != "GET" && request.target.endsWith(form.writes)) {
                                        sent = request;
                                        return true;
                                    }
                                }
                                return false;
                            },
                            10000);
                        if (!sent) {
                            std::fprintf(stderr, "page bench: %s sent no save\n", qPrintable(form.path));
                            status = 1;
                            break;
                        }
                        print({ u"save"_s, form.name, QString::number(press), QString::number(double(sent->atNs - released) / 1e6, 'f', 1),
                            QString::fromLatin1(sent->method), QString::fromLatin1(sent->target) });
                        // The save answered before the page is left, and the dashboard still before the next press.
                        waitInEventLoop(
                            [&] {
                                const auto replies = services.network().findChildren<QNetworkReply*>();
                                return std::none_of(replies.cbegin(), replies.cend(), [](const QNetworkReply* reply) { return !reply->isFinished(); });
                            },
                            10000);
                        bench.open(u"/dashboard"_s);
                    }
                }
            } else if (options.editorLines > 0) {
                // The editor shows its lines once its form holds them all and their first rows are built.
                const auto linesShown = [&scene] {
                    const QObject* form = scene.find(u"documentFormController"_s);
                    const auto* lines = form ? form->property("lines").value<QObject*>() : nullptr;
                    return lines ? lines->property("count").toInt() : -1;
                };
                const PageFigures f
                    = bench.open(kManyLinesEditor, [&] { return linesShown() == options.editorLines && !findItems(scene.root(), u"lineRow"_s).isEmpty(); });
                const int shown = linesShown();
                const qsizetype rows = findItems(scene.root(), u"lineRow"_s).size();
                if (shown != options.editorLines || rows == 0 || f.shown < 0) {
                    std::fprintf(
                        stderr, "page bench: the editor shows %d lines in %lld rows, not %d\n", shown, static_cast<long long>(rows), options.editorLines);
                    status = 1;
                } else {
                    print({ u"editor"_s, QString::number(options.editorLines), QString::number(f.firstRows), QString::number(f.shown),
                        QString::number(f.lastAnswer), QString::number(f.still), QString::number(f.gap), QString::number(f.residentKb - f.growthKb),
                        QString::number(f.residentKb), QString::number(rows) });
                }
            } else {
                QStringList paths;
                for (const QString& path : ShellPages::paths()) {
                    if (!path.isEmpty() && path.contains(options.pages))
                        paths.append(path);
                }
                QList<std::pair<qint64, QString>> growth;
                for (const QString& path : std::as_const(paths)) {
                    const PageFigures f = bench.open(path);
                    growth.append({ f.growthKb, path });
                    printPage(path, f);
                    if (f.still < 0)
                        print({ u"moving"_s, path, runningBelow(scene.root()).join(u", "_s) });
                }

                // The heaviest pages: those whose first opening grew the resident memory most.
                std::stable_sort(growth.begin(), growth.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
                QStringList heavy;
                for (qsizetype i = 0; i < growth.size() && i < options.heavy; ++i)
                    heavy.append(growth.at(i).second);
                for (int round = 1; round <= options.rounds && !heavy.isEmpty(); ++round) {
                    for (const QString& path : std::as_const(heavy))
                        bench.open(path);
                    print({ u"round"_s, QString::number(round), QString::number(processStatusKb("VmRSS:")) });
                }

                if (options.idleSeconds > 0) {
                    for (const QString& path : std::as_const(paths)) {
                        const auto [frames, cpu, running] = bench.idle(path);
                        print({ u"idle"_s, path, QString::number(frames), QString::number(cpu), QString::number(options.idleSeconds), running.join(u", "_s) });
                    }
                }
            }
        }
    }
    backend.terminate();
    backend.waitForFinished(10000);
    return status;
}
