#include "ui/theme/zv_theme_controller.h"

#include "core/platform/prefs.h"

using namespace Qt::StringLiterals;

namespace {
QString modeName(ZvThemeController::Mode mode)
{
    switch (mode) {
    case ZvThemeController::Mode::system:
        return u"system"_s;
    case ZvThemeController::Mode::light:
        return u"light"_s;
    case ZvThemeController::Mode::dark:
        return u"dark"_s;
    }
    return u"light"_s;
}
}

ZvThemeController::ZvThemeController(Prefs* prefs, QObject* parent)
    : QObject(parent)
    , m_prefs(prefs)
{
}

QCoro::Task<> ZvThemeController::load()
{
    if (!m_prefs || !m_prefs->isReadable())
        co_return;
    const QString stored = m_prefs->getString(QString(prefsKey)).value_or(QString());
    if (stored == "dark"_L1)
        m_mode = Mode::dark;
    else if (stored == "system"_L1)
        m_mode = Mode::system;
    else
        m_mode = Mode::light;
    Q_EMIT changed();
    co_return;
}

QCoro::Task<> ZvThemeController::setMode(Mode mode)
{
    if (mode == m_mode)
        co_return;
    m_mode = mode;
    Q_EMIT changed();
    // A store that refuses the write keeps the previous mode for the next start.
    if (m_prefs)
        m_prefs->setString(QString(prefsKey), modeName(mode));
    co_return;
}

QCoro::Task<> ZvThemeController::toggle()
{
    return setMode(m_mode == Mode::dark ? Mode::light : Mode::dark);
}

bool ZvThemeController::resolveIsDark(bool platformDark) const
{
    return m_mode == Mode::dark || (m_mode == Mode::system && platformDark);
}

void ZvThemeController::setModeFromUi(int mode)
{
    if (mode < 0 || mode > 2)
        return;
    setMode(static_cast<Mode>(mode));
}

void ZvThemeController::toggleFromUi()
{
    toggle();
}

ThemeController::ThemeController(Prefs* prefs, QObject* parent)
    : QObject(parent)
    , m_prefs(prefs)
{
}

QCoro::Task<> ThemeController::load()
{
    if (!m_prefs || !m_prefs->isReadable())
        co_return;
    const QString stored = m_prefs->getString(QString(prefsKey)).value_or(QString());
    m_mode = ZvThemeController::Mode::light;
    for (auto mode : { ZvThemeController::Mode::system, ZvThemeController::Mode::light, ZvThemeController::Mode::dark }) {
        if (stored == modeName(mode)) {
            m_mode = mode;
            break;
        }
    }
    Q_EMIT changed();
    co_return;
}
