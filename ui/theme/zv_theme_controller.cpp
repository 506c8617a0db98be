/*
 * Keeps a theme mode in memory and mirrors it as text in the preference store. Loading goes from
 * store to text to mode to changed(); setting goes the other way, with changed() sent before the
 * write. Both controllers share the name mapping and the store reader, each under its own key, and
 * both stay light until load() succeeds.
 */
#include "ui/theme/zv_theme_controller.h"

#include "core/platform/prefs.h"

using namespace Qt::StringLiterals;

namespace {
// These names are both written and matched on load, so altering one turns modes already stored
// under it into light.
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

// The mode a stored name stands for: an exact "system", "light" or "dark", light otherwise.
ZvThemeController::Mode modeFromName(const QString& name)
{
    for (auto mode : { ZvThemeController::Mode::system, ZvThemeController::Mode::light, ZvThemeController::Mode::dark }) {
        if (name == modeName(mode))
            return mode;
    }
    return ZvThemeController::Mode::light;
}

// The stored text under the key, or none when the store cannot be read.
std::optional<QString> readStored(Prefs* prefs, QLatin1StringView key)
{
    if (!prefs || !prefs->isReadable())
        return std::nullopt;
    // A readable store without the key gives an empty text, not none, so load() then sets light
    // and still notifies.
    return prefs->getString(QString(key)).value_or(QString());
}
}

ZvThemeController::ZvThemeController(Prefs* prefs, QObject* parent)
    : QObject(parent)
    , m_prefs(prefs)
{
}

QCoro::Task<> ZvThemeController::load()
{
    const std::optional<QString> stored = readStored(m_prefs, prefsKey);
    if (!stored)
        co_return;
    m_mode = modeFromName(*stored);
    Q_EMIT changed();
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
    // From system this goes to dark, and from then on it alternates between light and dark without
    // returning to system.
    return setMode(m_mode == Mode::dark ? Mode::light : Mode::dark);
}

bool ZvThemeController::resolveIsDark(bool platformDark) const
{
    return m_mode == Mode::dark || (m_mode == Mode::system && platformDark);
}

void ZvThemeController::setModeFromUi(int mode)
{
    // Only 0 (system), 1 (light) and 2 (dark) are enumerators; the cast itself would let 3
    // through.
    if (mode < 0 || mode > 2)
        return;
    // The task can be dropped: a QCoro task starts at once and setMode() never suspends, so the
    // work is done on return.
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
    const std::optional<QString> stored = readStored(m_prefs, prefsKey);
    if (!stored)
        co_return;
    m_mode = modeFromName(*stored);
    Q_EMIT changed();
}

#include "moc_zv_theme_controller.cpp"
