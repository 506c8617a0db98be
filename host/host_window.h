#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class QQmlEngine;
class QQuickItem;
class QQuickWindow;

/** The desktop host's main window: the QML engine, the window and the application's root item. */
class HostWindow {
public:
    /** Folder of the QML modules, relative to the running program ("<program dir>/../qml"). */
    [[nodiscard]] static QString defaultImportPath();

    explicit HostWindow(const QString& importPath = defaultImportPath());
    ~HostWindow();

    /** Loads the application's root component into the 1280 × 720 window at (10, 10); false with errors() on failure. */
    bool load();
    /** Shows the window once its first frame is drawn. */
    void showWhenDrawn();
    /** Reports the first frame's time and quits after it when the environment asks (start-up measurements). */
    void probeStartWhenAsked();

    [[nodiscard]] QQmlEngine& engine() const { return *m_engine; }
    [[nodiscard]] QQuickWindow& window() const { return *m_window; }
    [[nodiscard]] QQuickItem* root() const { return m_root; }
    [[nodiscard]] const QStringList& errors() const { return m_errors; }

private:
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    QQuickItem* m_root = nullptr;
    QStringList m_errors;
};
