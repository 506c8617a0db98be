#pragma once

#include "core/platform/prefs.h"
#include "qml_scene.h"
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
