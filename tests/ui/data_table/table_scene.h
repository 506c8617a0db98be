#pragma once

#include "core/platform/prefs.h"
#include "ui/theme/zv_theme_controller.h"

#include <QList>
#include <QPoint>
#include <QString>
#include <QTemporaryDir>

#include <memory>

class QQuickItem;

/** Switches the application's theme between the light and the dark set for a test. */
class ThemeSwitch {
public:
    ThemeSwitch();
    ~ThemeSwitch();
    void set(bool dark);

private:
    QTemporaryDir m_dir;
    std::unique_ptr<Prefs> m_prefs;
    std::unique_ptr<ZvThemeController> m_controller;
};

/** The first item below root (root included) with the object name, depth first over the visual tree. */
[[nodiscard]] QQuickItem* findItem(QQuickItem* root, const QString& objectName);
/** Every item below root with the object name, visible or not. */
[[nodiscard]] QList<QQuickItem*> findItems(QQuickItem* root, const QString& objectName);
/** The window position of a point of the item (its centre by default). */
[[nodiscard]] QPoint windowPoint(QQuickItem* item, qreal fx = 0.5, qreal fy = 0.5);
