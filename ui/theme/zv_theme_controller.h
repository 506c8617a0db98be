#pragma once

#include <QObject>
#include <qcorotask.h>

class Prefs;

/** The theme mode (system, light or dark), kept under "zv-theme" in the preference store. */
class ZvThemeController : public QObject {
    Q_OBJECT
    Q_PROPERTY(int mode READ modeValue NOTIFY changed)

public:
    enum class Mode { system, light, dark };
    Q_ENUM(Mode)

    explicit ZvThemeController(Prefs* prefs, QObject* parent = nullptr);

    [[nodiscard]] Mode mode() const { return m_mode; }

    /** Reads the stored mode ("dark", "system", anything else light) and notifies, even when unchanged. */
    QCoro::Task<> load();
    /** Sets the mode, notifies at once, then stores it; nothing when the mode is the current one. */
    QCoro::Task<> setMode(Mode mode);
    /** Light when dark, otherwise dark. */
    QCoro::Task<> toggle();
    /** Dark mode, or system mode on a platform that reports a dark brightness. */
    [[nodiscard]] bool resolveIsDark(bool platformDark) const;

    Q_INVOKABLE void setModeFromUi(int mode);
    Q_INVOKABLE void toggleFromUi();

    static constexpr QLatin1StringView prefsKey { "zv-theme" };

Q_SIGNALS:
    void changed();

private:
    [[nodiscard]] int modeValue() const { return static_cast<int>(m_mode); }

    Prefs* m_prefs;
    Mode m_mode = Mode::light;
};

/** The theme mode of the older glass look, kept under "zariz_ovava_mode"; nothing reads it. */
class ThemeController : public QObject {
    Q_OBJECT
public:
    explicit ThemeController(Prefs* prefs, QObject* parent = nullptr);

    [[nodiscard]] ZvThemeController::Mode mode() const { return m_mode; }
    /** Takes the stored name ("system", "light", "dark"), light when none matches, and notifies. */
    QCoro::Task<> load();

    static constexpr QLatin1StringView prefsKey { "zariz_ovava_mode" };

Q_SIGNALS:
    void changed();

private:
    Prefs* m_prefs;
    ZvThemeController::Mode m_mode = ZvThemeController::Mode::light;
};
