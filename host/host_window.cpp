#include "host/host_window.h"

#include "ui/components/auth/zv_auth_kit.h"
#include "ui/components/buttons/zv_paint.h"
#include "ui/components/cards/zv_shared_image_network.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPixmap>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <ctime>

using namespace Qt::StringLiterals;

QString HostWindow::defaultImportPath()
{
    const QDir programDir(QCoreApplication::applicationDirPath());
    const QString built = programDir.absoluteFilePath(u"../qml"_s);
    if (QFileInfo::exists(built + u"/Orvantis/App/qmldir"_s))
        return built;
    return programDir.absoluteFilePath(u"../"_s + QLatin1StringView(ORVANTIS_INSTALL_QML_DIR));
}

QString HostWindow::desktopId()
{
    return QLatin1StringView(ORVANTIS_DESKTOP_ID);
}

QIcon HostWindow::applicationIcon()
{
    // Read as PNG by name: QIcon::addFile would have a reader find the format, which loads every image plug-in.
    QIcon icon;
    for (const QFileInfo& file : QDir(u":/host/icons"_s).entryInfoList({ u"app_icon_*.png"_s }, QDir::Files)) {
        QFile bytes(file.filePath());
        if (!bytes.open(QIODevice::ReadOnly))
            continue;
        const QImage image = ZvPaint::readPicture(bytes, file.fileName(), [](const QSize&) { return QSize(); });
        if (!image.isNull())
            icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

QRect HostWindow::firstGeometry(const QRect& available, const QMargins& frame)
{
    if (available.isEmpty())
        return QRect(QPoint(10, 10), firstSize);
    const QRect room = available.marginsRemoved(frame);
    const QSize size = firstSize.boundedTo(room.size());
    return QRect(room.topLeft() + QPoint((room.width() - size.width()) / 2, (room.height() - size.height()) / 2), size);
}

HostWindow::HostWindow(const QString& importPath)
    : m_engine(std::make_unique<QQmlEngine>())
    , m_window(std::make_unique<QQuickWindow>())
{
    m_engine->addImportPath(importPath);
    // A picture shown several times in a page (at several sizes) is fetched once.
    ZvSharedImageNetwork::install(*m_engine);
    ZvAuthKit::installPictures(*m_engine);
    QObject::connect(m_engine.get(), &QQmlEngine::quit, QCoreApplication::instance(), &QCoreApplication::quit);
    m_window->setTitle(u"Orvantis"_s);
    // The screen the window opens on: its area without the desktop's panels, in the window's logical pixels, less the
    // frame where the platform knows it before the window is shown (X11 tells it once the window manager framed it).
    m_window->create();
    const QScreen* screen = m_window->screen();
    m_firstGeometry = firstGeometry(screen ? screen->availableGeometry() : QRect(), m_window->frameMargins());
    m_window->setGeometry(m_firstGeometry);
}

HostWindow::~HostWindow()
{
    delete m_root;
    // What the root's items handed to deleteLater goes while the window's renderer can still free their textures.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // A picture those items held leaves its texture to the scene graph, which frees it at the end of its next frame;
    // the window's end frees the textures still in use but not those (the software scene graph's): one frame, drawn
    // now, frees them before the window goes. Drawn on the window as any frame is; a grab would draw it as well but
    // then copy it into an image of the whole window (two with OpenGL, which reads it back), the run's largest memory
    // at its very end. A window not shown, or whose frame does not come, is grabbed.
    bool drawn = false;
    if (m_window->isExposed()) {
        // A frame under way (a render thread's) may have taken the scene before the items went: the one that counts
        // synchronises after.
        std::atomic_bool synced = false;
        QObject::connect(
            m_window.get(), &QQuickWindow::afterSynchronizing, m_window.get(), [&synced] { synced = true; }, Qt::DirectConnection);
        QEventLoop frame;
        QObject::connect(m_window.get(), &QQuickWindow::frameSwapped, &frame, [&] {
            if (!synced)
                return;
            drawn = true;
            frame.quit();
        });
        QTimer::singleShot(1000, &frame, &QEventLoop::quit);
        m_window->update();
        frame.exec();
    }
    if (!drawn)
        (void)m_window->grabWindow();
    m_window.reset();
}

bool HostWindow::load()
{
    // The engine imports the application module; its singletons face the services main built.
    QQmlComponent component(m_engine.get());
    component.setData("import Orvantis.App\nOrvantisApp {}\n", QUrl(u"qrc:/host/Root.qml"_s));
    QObject* created = component.create();
    m_root = qobject_cast<QQuickItem*>(created);
    if (!m_root) {
        delete created;
        for (const QQmlError& error : component.errors())
            m_errors.append(error.toString());
        if (m_errors.isEmpty())
            m_errors.append(u"the root component is not an item"_s);
        return false;
    }
    m_root->setParentItem(m_window->contentItem());
    auto fit = [this] { m_root->setSize(m_window->contentItem()->size()); };
    QObject::connect(m_window->contentItem(), &QQuickItem::widthChanged, m_root, fit);
    QObject::connect(m_window->contentItem(), &QQuickItem::heightChanged, m_root, fit);
    fit();
    return true;
}

void HostWindow::showWhenDrawn()
{
    // A Qt Quick window draws only once it is exposed: it is shown at full transparency and made
    // opaque when its first frame has been swapped, so no empty frame is ever seen.
    // Only X11 and Windows windows have an opacity; elsewhere (offscreen, Wayland) the window is
    // shown at once and draws its first frame when exposed.
    const QString platform = QGuiApplication::platformName();
    const bool veiled = platform == "xcb"_L1 || platform == "windows"_L1;
    if (veiled)
        m_window->setOpacity(0.0);
    // The icon of every window of the application (the dialogs' too) is set once the window shows its first frame:
    // its seven pictures, decoded and handed to the window system, no longer hold up that frame.
    QObject::connect(
        m_window.get(), &QQuickWindow::frameSwapped, m_window.get(),
        [this, veiled] {
            keepFrameOnScreen();
            if (veiled)
                m_window->setOpacity(1.0);
            QTimer::singleShot(0, m_window.get(), [] { QGuiApplication::setWindowIcon(applicationIcon()); });
        },
        Qt::SingleShotConnection);
    m_window->show();
}

void HostWindow::keepFrameOnScreen()
{
    // A size of the caller's own (a test's window of a given width) stays as it is.
    const QScreen* screen = m_window->screen();
    if (!screen || m_window->size() != m_firstGeometry.size() || screen->availableGeometry().contains(m_window->frameGeometry()))
        return;
    m_window->setGeometry(firstGeometry(screen->availableGeometry(), m_window->frameMargins()));
}

void HostWindow::probeStartWhenAsked()
{
    // For start-up measurements: ORVANTIS_FIRST_FRAME_LOG=1 prints the wall clock of the first swapped
    // frame ("first-frame-ns <CLOCK_REALTIME ns>") on the error stream; ORVANTIS_QUIT_AFTER_MS=N
    // quits N ms after that frame (0: at once).
    const bool log = qEnvironmentVariableIntValue("ORVANTIS_FIRST_FRAME_LOG") != 0;
    bool quitAsked = false;
    const int quitAfter = qEnvironmentVariableIntValue("ORVANTIS_QUIT_AFTER_MS", &quitAsked);
    if (!log && !quitAsked)
        return;
    QObject::connect(
        m_window.get(), &QQuickWindow::frameSwapped, m_window.get(),
        [log, quitAsked, quitAfter] {
            if (log) {
                timespec now {};
                clock_gettime(CLOCK_REALTIME, &now);
                std::fprintf(stderr, "first-frame-ns %lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
                std::fflush(stderr);
            }
            if (quitAsked)
                QTimer::singleShot(std::max(0, quitAfter), QCoreApplication::instance(), &QCoreApplication::quit);
        },
        Qt::SingleShotConnection);
}
