/*
 * Puts a controller with its own temporary preferences behind the shared ZvTheme for as long as
 * the object lives.
 */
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
    // Members are destroyed after this body, so the controller still exists for both calls.
    m_controller->setMode(ZvThemeController::Mode::light);
    ZvTheme::instance()->attach(nullptr);
}

void ThemeSwitch::set(bool dark)
{
    m_controller->setMode(dark ? ZvThemeController::Mode::dark : ZvThemeController::Mode::light);
}
