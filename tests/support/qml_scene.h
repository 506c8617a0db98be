#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <memory>

class QQmlComponent;
class QQmlEngine;
class QQuickItem;
class QQuickWindow;

/** The first item below root (root included) with the object name, depth first over the visual tree. */
[[nodiscard]] QQuickItem* findItem(QQuickItem* root, const QString& objectName);
/** Every item below root with the object name, in tree order. */
[[nodiscard]] QList<QQuickItem*> findItems(QQuickItem* root, const QString& objectName);
/** The first of findItems that is visible, or null. */
[[nodiscard]] QQuickItem* findVisibleItem(QQuickItem* root, const QString& objectName);
/**
 * Runs the window's pending polish at once, without an event loop: positioners and layouts place their items when the
 * window polishes, before its next frame, so a position read before that is where the item was.
 */
void layOut(QQuickWindow& window);
/** The window position of a point of the item (its centre by default), once the window is laid out. */
[[nodiscard]] QPoint windowPoint(QQuickItem* item, qreal fx = 0.5, qreal fy = 0.5);
/** The visible items of findItems, in tree order. */
[[nodiscard]] QList<QQuickItem*> findVisibleItems(QQuickItem* root, const QString& objectName);
/** A left click in the middle of a visible item of the window; false (and nothing clicked) when it is null or hidden. */
[[nodiscard]] bool tapItem(QQuickWindow& window, QQuickItem* item);
/**
 * A double-click in the middle of a visible item whose second press comes once `between` holds (waited for as QTRY_
 * does, at most 10 s): the platform still sees one double-click, as when an answer arrives inside it. False (and no
 * second press) when the item is null or hidden or `between` never held.
 */
[[nodiscard]] bool doubleClickAcross(QQuickWindow& window, QQuickItem* item, const std::function<bool()>& between);
/** Taps the visible editor of a kit text field and types the Latin-1 text into it once it has the focus (waiting for
 *  it as QTRY_ does); false when the field has no visible editor or the focus never came. */
[[nodiscard]] bool typeInto(QQuickWindow& window, QQuickItem* field, const QString& text);
/** The text of a kit text field's visible editor, empty when it has none. */
[[nodiscard]] QString fieldText(QQuickItem* field);
/**
 * The item is fully shown, unscaled and where it was at the last look (lastCentre, updated): an overlay's entrance has
 * ended. Polled as QTRY_VERIFY(itemAtRest(item, centre)), so that a tap lands on it at rest.
 */
[[nodiscard]] bool itemAtRest(QQuickItem* item, QPointF& lastCentre);

/** A QML scene in an offscreen window for component tests and screenshots: the engine sees the project's modules. */
class QmlScene {
public:
    /** The window is width × height; a height of 0 follows the root's implicit height. */
    explicit QmlScene(int width = 800, int height = 0);
    ~QmlScene();

    /** Loads QML text (which imports what it needs); false with errors() on failure. */
    bool load(const QByteArray& qml);
    /** Loads a scene file; `initial` sets root properties before its bindings first run. */
    bool loadFile(const QString& path, const QVariantMap& initial = {});

    [[nodiscard]] QQuickItem* root() const { return m_root; }
    [[nodiscard]] QQuickWindow& window() const { return *m_window; }
    [[nodiscard]] QQmlEngine& engine() const { return *m_engine; }
    [[nodiscard]] const QStringList& errors() const { return m_errors; }
    /** The first object below the root whose objectName is the given one. */
    [[nodiscard]] QObject* find(const QString& objectName) const;
    /** Renders the window once and grabs it. */
    [[nodiscard]] QImage grab();
    /**
     * Makes the window the active one and waits until it is: keys go to the active window, and its shortcuts (the
     * overlays' Escape) answer there only. On an X server without a window manager the activation lands a while after
     * it is asked for.
     */
    [[nodiscard]] bool activate();

private:
    bool create(QQmlComponent& component, const QVariantMap& initial = {});
    bool place(QObject* created);

    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    QQuickItem* m_root = nullptr;
    int m_height = 0;
    QStringList m_errors;
};
