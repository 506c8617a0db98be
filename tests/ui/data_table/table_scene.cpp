#include "table_scene.h"

#include "ui/theme/zv_theme.h"

#include <QQuickItem>

using namespace Qt::StringLiterals;

ThemeSwitch::ThemeSwitch()
    : m_prefs(std::make_unique<Prefs>(m_dir.filePath(u"prefs.ini"_s)))
    , m_controller(std::make_unique<ZvThemeController>(m_prefs.get()))
{
    ZvTheme::instance()->attach(m_controller.get());
}

ThemeSwitch::~ThemeSwitch()
{
    m_controller->setMode(ZvThemeController::Mode::light);
    ZvTheme::instance()->attach(nullptr);
}

void ThemeSwitch::set(bool dark)
{
    m_controller->setMode(dark ? ZvThemeController::Mode::dark : ZvThemeController::Mode::light);
}

namespace {

void collect(QQuickItem* item, const QString& name, QList<QQuickItem*>& found, bool firstOnly)
{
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
    return found.value(0);
}

QList<QQuickItem*> findItems(QQuickItem* root, const QString& objectName)
{
    QList<QQuickItem*> found;
    collect(root, objectName, found, false);
    return found;
}

QPoint windowPoint(QQuickItem* item, qreal fx, qreal fy)
{
    return item->mapToScene(QPointF(item->width() * fx, item->height() * fy)).toPoint();
}
