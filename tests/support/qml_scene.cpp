/*
 * Loads QML into a window of its own and offers helpers that find, click and type into its items.
 * load and loadFile both go through create, which gathers component errors, and place, which fits
 * the root to the window and waits until it is exposed. The free functions search the visual tree
 * by object name, and the clicking ones take their position from windowPoint, which lays the
 * window out first.
 */
#include "qml_scene.h"
#include "test_env.h"
#include "ui/components/auth/zv_auth_kit.h"
#include "ui/components/cards/zv_shared_image_network.h"
#include "ui/theme/zv_fonts.h"

#include <private/qquickwindow_p.h>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <utility>

using namespace Qt::StringLiterals;

QmlScene::QmlScene(int width, int height)
    : m_engine(std::make_unique<QQmlEngine>())
    , m_window(std::make_unique<QQuickWindow>())
    , m_height(height)
{
    // Scenes draw with every bundled font at once (the application registers the later ones after its first frame).
    ZvFonts::ensureLoaded();
    m_engine->addImportPath(qmlImportDir());
    // As the application's window: a picture shown several times is fetched once.
    ZvSharedImageNetwork::install(*m_engine);
    ZvAuthKit::installPictures(*m_engine);
    // 600 is provisional when no height was asked for; place resizes the window once the root's
    // implicit height is known.
    m_window->resize(width, height > 0 ? height : 600);
}

QmlScene::~QmlScene()
{
    // The root has no owner but this scene. Deleting it here, before the members are destroyed,
    // means its engine and window still exist while it goes.
    delete m_root;
}

bool QmlScene::place(QObject* created)
{
    m_root = qobject_cast<QQuickItem*>(created);
    if (!m_root) {
        delete created;
        m_errors.append(u"the scene's root is not an item"_s);
        return false;
    }
    // This sets the visual parent only, not the QObject owner, so the destructor still has to
    // delete the root.
    m_root->setParentItem(m_window->contentItem());
    m_root->setWidth(m_window->width());
    if (m_height > 0) {
        m_root->setHeight(m_height);
    } else {
        const qreal h = m_root->implicitHeight() > 0 ? m_root->implicitHeight() : 600;
        m_root->setHeight(h);
        // Rounded up so that a fractional height is not cut: 412.3 gives a window 413 high.
        m_window->resize(m_window->width(), int(std::ceil(h)));
    }
    m_window->show();
    return QTest::qWaitForWindowExposed(m_window.get());
}

bool QmlScene::activate()
{
    m_window->requestActivate();
    return QTest::qWaitForWindowActive(m_window.get());
}

bool QmlScene::create(QQmlComponent& component, const QVariantMap& initial)
{
    // Initial properties are set before the bindings first run, which setting them on the created
    // object could not do.
    QObject* created = initial.isEmpty() ? component.create() : component.createWithInitialProperties(initial);
    if (!created) {
        for (const QQmlError& error : component.errors())
            m_errors.append(error.toString());
        return false;
    }
    return place(created);
}

bool QmlScene::load(const QByteArray& qml)
{
    QQmlComponent component(m_engine.get());
    component.setData(qml, QUrl(u"qrc:/tests/Scene.qml"_s));
    return create(component);
}

bool QmlScene::loadFile(const QString& path, const QVariantMap& initial)
{
    QQmlComponent component(m_engine.get(), QUrl::fromLocalFile(path));
    return create(component, initial);
}

QObject* QmlScene::find(const QString& objectName) const
{
    if (!m_root)
        return nullptr;
    if (m_root->objectName() == objectName)
        return m_root;
    // This follows QObject parents, so it also reaches objects that are not items; findItem
    // follows the visual tree instead.
    return m_root->findChild<QObject*>(objectName);
}

QImage QmlScene::grab()
{
    return m_window->grabWindow();
}

namespace {

void collect(QQuickItem* item, const QString& name, QList<QQuickItem*>& found, bool firstOnly)
{
    // With firstOnly, this also stops the calls for the remaining siblings once one branch has
    // found the item.
    if (!item || (firstOnly && !found.isEmpty()))
        return;
    if (item->objectName() == name) {
        found.append(item);
        if (firstOnly)
            return;
    }
    const QList<QQuickItem*> children = item->childItems();
    for (QQuickItem* child : children)
        collect(child, name, found, firstOnly);
}

} // namespace

QQuickItem* findItem(QQuickItem* root, const QString& objectName)
{
    QList<QQuickItem*> found;
    collect(root, objectName, found, true);
    // value(0) gives null for an empty list, where indexing would not be allowed.
    return found.value(0);
}

QList<QQuickItem*> findItems(QQuickItem* root, const QString& objectName)
{
    QList<QQuickItem*> found;
    collect(root, objectName, found, false);
    return found;
}

QQuickItem* findVisibleItem(QQuickItem* root, const QString& objectName)
{
    for (QQuickItem* item : findItems(root, objectName)) {
        if (item->isVisible())
            return item;
    }
    return nullptr;
}

void layOut(QQuickWindow& window)
{
    // Qt 6.4 has no public call for it; run here, nothing else happens meanwhile.
    QQuickWindowPrivate::get(&window)->polishItems();
}

QPoint windowPoint(QQuickItem* item, qreal fx, qreal fy)
{
    // A point taken before the layout is where the item was, and a click there lands on whatever has moved in.
    if (QQuickWindow* window = item->window())
        layOut(*window);
    return item->mapToScene(QPointF(item->width() * fx, item->height() * fy)).toPoint();
}

QList<QQuickItem*> findVisibleItems(QQuickItem* root, const QString& objectName)
{
    QList<QQuickItem*> out;
    for (QQuickItem* item : findItems(root, objectName)) {
        if (item->isVisible())
            out.append(item);
    }
    return out;
}

bool tapItem(QQuickWindow& window, QQuickItem* item)
{
    if (!item || !item->isVisible())
        return false;
    QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, windowPoint(item));
    return true;
}

bool doubleClickAcross(QQuickWindow& window, QQuickItem* item, const std::function<bool()>& between)
{
    if (!item || !item->isVisible())
        return false;
    // Taken once for both presses: the item may move or be destroyed while waiting for `between`,
    // and it is not touched again after this.
    const QPoint point = windowPoint(item);
    QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, point);
    if (!QTest::qWaitFor(between, 10000))
        return false;
    // QTest moves its clock past the double-click interval after each click; the second press follows the first.
    QTest::lastMouseTimestamp -= QTest::mouseDoubleClickInterval;
    QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, point);
    return true;
}

bool itemAtRest(QQuickItem* item, QPointF& lastCentre)
{
    if (!item)
        return false;
    // Ancestors count too, since an entrance may fade or scale a container around the item.
    // Leaving here does not update lastCentre.
    for (QQuickItem* p = item; p; p = p->parentItem()) {
        if (p->opacity() < 1.0 || p->scale() != 1.0)
            return false;
    }
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    // Stores the new centre and compares the old one with it, so rest takes two equal looks: from
    // (0, 0), centres of (100, 40), (100, 52) and (100, 52) give false, false, true.
    return std::exchange(lastCentre, centre) == centre;
}

bool typeInto(QQuickWindow& window, QQuickItem* field, const QString& text)
{
    QQuickItem* editor = field ? findVisibleItem(field, u"textFieldEditor"_s) : nullptr;
    // tapItem refuses a null editor, so a missing field or editor ends here.
    if (!tapItem(window, editor))
        return false;
    // Keys go to the item with the focus, so typing before it arrives would lose the first letters
    // or send them elsewhere.
    if (!QTest::qWaitFor([editor] { return editor->hasActiveFocus(); }, 5000))
        return false;
    for (const QChar c : text)
        QTest::keyClick(&window, c.toLatin1());
    return true;
}

QString fieldText(QQuickItem* field)
{
    QQuickItem* editor = field ? findVisibleItem(field, u"textFieldEditor"_s) : nullptr;
    return editor ? editor->property("text").toString() : QString();
}
