#pragma once

#include <QIcon>
#include <QMargins>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <memory>

class QQmlEngine;
class QQuickItem;
class QQuickWindow;

/** The desktop host's main window: the QML engine, the window and the application's root item. */
class HostWindow {
public:
    /**
     * Folder of the QML modules, relative to the running program: "<program dir>/../qml" as the build lays them out,
     * else "<program dir>/../lib/orvantis/qml" as they are installed.
     */
    [[nodiscard]] static QString defaultImportPath();
    /** The name of the application's desktop entry (<id>.desktop) and of its icon in the desktop's icon theme. */
    [[nodiscard]] static QString desktopId();
    /** The application's icon at every size the host carries. */
    [[nodiscard]] static QIcon applicationIcon();

    /** The window's size as first shown, on a screen with room for it (logical pixels). */
    static constexpr QSize firstSize { 1280, 720 };
    /**
     * The window's first geometry (its content, without the frame) on a screen whose available area is `available`
     * (logical pixels, as QScreen::availableGeometry gives them) with the desktop's frame `frame` around it: firstSize
     * bounded by what the frame leaves of the area, the framed window centred in the area, so that nothing of it lies
     * off the screen at any scale; at (10, 10) when there is no screen to fit.
     */
    [[nodiscard]] static QRect firstGeometry(const QRect& available, const QMargins& frame = {});

    explicit HostWindow(const QString& importPath = defaultImportPath());
    ~HostWindow();

    /** Loads the application's root component into the window, which it fills; false with errors() on failure. */
    bool load();
    /**
     * Shows the window once its first frame is drawn. The desktop's frame, once the window has one, is kept on the
     * screen: a window at its first size that the frame pushed over the screen's edge is fitted again before it is seen.
     */
    void showWhenDrawn();
    /** Reports the first frame's time and quits after it when the environment asks (start-up measurements). */
    void probeStartWhenAsked();

    [[nodiscard]] QQmlEngine& engine() const { return *m_engine; }
    [[nodiscard]] QQuickWindow& window() const { return *m_window; }
    [[nodiscard]] QQuickItem* root() const { return m_root; }
    [[nodiscard]] const QStringList& errors() const { return m_errors; }

private:
    /** Fits the window and its frame into its screen's available area when they stick out of it at the first size. */
    void keepFrameOnScreen();

    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    QQuickItem* m_root = nullptr;
    QRect m_firstGeometry;
    QStringList m_errors;
};
