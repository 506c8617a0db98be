#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <array>

class QQmlEngine;
class QJSEngine;
class ZvColorScheme;
class ZvThemeController;

/** One of the two constant colour sets of the kit (ARGB), in slot order. */
struct ZvPalette {
    bool isDark = false;
    QRgb pageBg = 0;
    QRgb surface = 0;
    QRgb surfaceAlt = 0;
    QRgb hover = 0;
    QRgb hoverStrong = 0;
    QRgb border = 0;
    QRgb borderStrong = 0;
    QRgb divider = 0;
    QRgb textPrimary = 0;
    QRgb textSecondary = 0;
    QRgb textMuted = 0;
    QRgb textFaint = 0;
    QRgb inputBg = 0;
    QRgb inputBorder = 0;
    QRgb inputFocus = 0;
    QRgb accent = 0;
    QRgb accentSoft = 0;
    QRgb accentBorder = 0;
    QRgb accentText = 0;
    QRgb brandText = 0;
    QRgb sidebarBg = 0;
    QRgb sidebarBorder = 0;
    QRgb sidebarText = 0;
    QRgb sidebarIcon = 0;
    QRgb sidebarActiveBg = 0;
    QRgb sidebarActiveBorder = 0;
    QRgb sidebarActiveText = 0;
    QRgb sidebarActiveIcon = 0;
    QRgb sidebarAccent = 0;
    QRgb sidebarDivider = 0;
    QRgb tableHeaderBg = 0;
    QRgb tableHeaderText = 0;
    QRgb skeletonBase = 0;
    QRgb skeletonHighlight = 0;
    QRgb inverseSurface = 0;
    QRgb backdrop = 0;
    QRgb glassTextSecondary = 0;
    QRgb glassBorder = 0;

    [[nodiscard]] static const ZvPalette& light();
    [[nodiscard]] static const ZvPalette& dark();
};

/**
 * The current theme's colours for QML (ZvTheme.pageBg and the rest): the light or the dark set,
 * chosen by the theme mode controller and, in system mode, by the platform's brightness.
 */
class ZvTheme : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool isDark READ isDark NOTIFY changed)
    /**
     * True while the colours change to the other set: the kit's colour easings (hover, selection) stand aside then,
     * so that every control takes the new colours at once instead of easing from the old theme's.
     */
    Q_PROPERTY(bool switching READ switching NOTIFY switchingChanged)
    Q_PROPERTY(QColor pageBg READ pageBg NOTIFY changed)
    Q_PROPERTY(QColor surface READ surface NOTIFY changed)
    Q_PROPERTY(QColor surfaceAlt READ surfaceAlt NOTIFY changed)
    Q_PROPERTY(QColor hover READ hover NOTIFY changed)
    Q_PROPERTY(QColor hoverStrong READ hoverStrong NOTIFY changed)
    Q_PROPERTY(QColor border READ border NOTIFY changed)
    Q_PROPERTY(QColor borderStrong READ borderStrong NOTIFY changed)
    Q_PROPERTY(QColor divider READ divider NOTIFY changed)
    Q_PROPERTY(QColor textPrimary READ textPrimary NOTIFY changed)
    Q_PROPERTY(QColor textSecondary READ textSecondary NOTIFY changed)
    Q_PROPERTY(QColor textMuted READ textMuted NOTIFY changed)
    Q_PROPERTY(QColor textFaint READ textFaint NOTIFY changed)
    Q_PROPERTY(QColor inputBg READ inputBg NOTIFY changed)
    Q_PROPERTY(QColor inputBorder READ inputBorder NOTIFY changed)
    Q_PROPERTY(QColor inputFocus READ inputFocus NOTIFY changed)
    Q_PROPERTY(QColor accent READ accent NOTIFY changed)
    Q_PROPERTY(QColor accentSoft READ accentSoft NOTIFY changed)
    Q_PROPERTY(QColor accentBorder READ accentBorder NOTIFY changed)
    Q_PROPERTY(QColor accentText READ accentText NOTIFY changed)
    Q_PROPERTY(QColor brandText READ brandText NOTIFY changed)
    Q_PROPERTY(QColor sidebarBg READ sidebarBg NOTIFY changed)
    Q_PROPERTY(QColor sidebarBorder READ sidebarBorder NOTIFY changed)
    Q_PROPERTY(QColor sidebarText READ sidebarText NOTIFY changed)
    Q_PROPERTY(QColor sidebarIcon READ sidebarIcon NOTIFY changed)
    Q_PROPERTY(QColor sidebarActiveBg READ sidebarActiveBg NOTIFY changed)
    Q_PROPERTY(QColor sidebarActiveBorder READ sidebarActiveBorder NOTIFY changed)
    Q_PROPERTY(QColor sidebarActiveText READ sidebarActiveText NOTIFY changed)
    Q_PROPERTY(QColor sidebarActiveIcon READ sidebarActiveIcon NOTIFY changed)
    Q_PROPERTY(QColor sidebarAccent READ sidebarAccent NOTIFY changed)
    Q_PROPERTY(QColor sidebarDivider READ sidebarDivider NOTIFY changed)
    Q_PROPERTY(QColor tableHeaderBg READ tableHeaderBg NOTIFY changed)
    Q_PROPERTY(QColor tableHeaderText READ tableHeaderText NOTIFY changed)
    Q_PROPERTY(QColor skeletonBase READ skeletonBase NOTIFY changed)
    Q_PROPERTY(QColor skeletonHighlight READ skeletonHighlight NOTIFY changed)
    Q_PROPERTY(QColor inverseSurface READ inverseSurface NOTIFY changed)
    Q_PROPERTY(QColor backdrop READ backdrop NOTIFY changed)
    /** The older glass look's secondary text (the bank connection sheet): white or ink, see-through. */
    Q_PROPERTY(QColor glassTextSecondary READ glassTextSecondary NOTIFY changed)
    /** The older glass look's border of glass surfaces. */
    Q_PROPERTY(QColor glassBorder READ glassBorder NOTIFY changed)

public:
    // Not default-constructible: Qt 6.4 builds a QML singleton with its default constructor
    // when it has one, ignoring create(), and QML would see a second theme.
    explicit ZvTheme(QObject* parent);

    /** The application's theme; created light and unattached on first use when start-up made none. */
    [[nodiscard]] static ZvTheme* instance();
    static ZvTheme* create(QQmlEngine* qmlEngine, QJSEngine* jsEngine);

    /** Follows the controller's mode from now on (null: stays as set). */
    void attach(ZvThemeController* controller);
    /** The controller the theme follows, or null. */
    [[nodiscard]] ZvThemeController* controller() const { return m_controller; }
    /** Takes the platform's brightness from the desktop's colour-scheme preference from now on, following its changes (null: stays as set). */
    void followColorScheme(ZvColorScheme* scheme);
    /** Whether the platform reports a dark brightness, for the system mode. */
    void setPlatformDark(bool dark);
    [[nodiscard]] bool platformDark() const { return m_platformDark; }

    [[nodiscard]] const ZvPalette& palette() const { return m_dark ? ZvPalette::dark() : ZvPalette::light(); }
    [[nodiscard]] bool isDark() const { return m_dark; }
    [[nodiscard]] bool switching() const { return m_switching; }
    [[nodiscard]] QColor pageBg() const { return QColor::fromRgba(palette().pageBg); }
    [[nodiscard]] QColor surface() const { return QColor::fromRgba(palette().surface); }
    [[nodiscard]] QColor surfaceAlt() const { return QColor::fromRgba(palette().surfaceAlt); }
    [[nodiscard]] QColor hover() const { return QColor::fromRgba(palette().hover); }
    [[nodiscard]] QColor hoverStrong() const { return QColor::fromRgba(palette().hoverStrong); }
    [[nodiscard]] QColor border() const { return QColor::fromRgba(palette().border); }
    [[nodiscard]] QColor borderStrong() const { return QColor::fromRgba(palette().borderStrong); }
    [[nodiscard]] QColor divider() const { return QColor::fromRgba(palette().divider); }
    [[nodiscard]] QColor textPrimary() const { return QColor::fromRgba(palette().textPrimary); }
    [[nodiscard]] QColor textSecondary() const { return QColor::fromRgba(palette().textSecondary); }
    [[nodiscard]] QColor textMuted() const { return QColor::fromRgba(palette().textMuted); }
    [[nodiscard]] QColor textFaint() const { return QColor::fromRgba(palette().textFaint); }
    [[nodiscard]] QColor inputBg() const { return QColor::fromRgba(palette().inputBg); }
    [[nodiscard]] QColor inputBorder() const { return QColor::fromRgba(palette().inputBorder); }
    [[nodiscard]] QColor inputFocus() const { return QColor::fromRgba(palette().inputFocus); }
    [[nodiscard]] QColor accent() const { return QColor::fromRgba(palette().accent); }
    [[nodiscard]] QColor accentSoft() const { return QColor::fromRgba(palette().accentSoft); }
    [[nodiscard]] QColor accentBorder() const { return QColor::fromRgba(palette().accentBorder); }
    [[nodiscard]] QColor accentText() const { return QColor::fromRgba(palette().accentText); }
    [[nodiscard]] QColor brandText() const { return QColor::fromRgba(palette().brandText); }
    [[nodiscard]] QColor sidebarBg() const { return QColor::fromRgba(palette().sidebarBg); }
    [[nodiscard]] QColor sidebarBorder() const { return QColor::fromRgba(palette().sidebarBorder); }
    [[nodiscard]] QColor sidebarText() const { return QColor::fromRgba(palette().sidebarText); }
    [[nodiscard]] QColor sidebarIcon() const { return QColor::fromRgba(palette().sidebarIcon); }
    [[nodiscard]] QColor sidebarActiveBg() const { return QColor::fromRgba(palette().sidebarActiveBg); }
    [[nodiscard]] QColor sidebarActiveBorder() const { return QColor::fromRgba(palette().sidebarActiveBorder); }
    [[nodiscard]] QColor sidebarActiveText() const { return QColor::fromRgba(palette().sidebarActiveText); }
    [[nodiscard]] QColor sidebarActiveIcon() const { return QColor::fromRgba(palette().sidebarActiveIcon); }
    [[nodiscard]] QColor sidebarAccent() const { return QColor::fromRgba(palette().sidebarAccent); }
    [[nodiscard]] QColor sidebarDivider() const { return QColor::fromRgba(palette().sidebarDivider); }
    [[nodiscard]] QColor tableHeaderBg() const { return QColor::fromRgba(palette().tableHeaderBg); }
    [[nodiscard]] QColor tableHeaderText() const { return QColor::fromRgba(palette().tableHeaderText); }
    [[nodiscard]] QColor skeletonBase() const { return QColor::fromRgba(palette().skeletonBase); }
    [[nodiscard]] QColor skeletonHighlight() const { return QColor::fromRgba(palette().skeletonHighlight); }
    [[nodiscard]] QColor inverseSurface() const { return QColor::fromRgba(palette().inverseSurface); }
    [[nodiscard]] QColor backdrop() const { return QColor::fromRgba(palette().backdrop); }
    [[nodiscard]] QColor glassTextSecondary() const { return QColor::fromRgba(palette().glassTextSecondary); }
    [[nodiscard]] QColor glassBorder() const { return QColor::fromRgba(palette().glassBorder); }

Q_SIGNALS:
    void changed();
    void switchingChanged();

private:
    void update();

    ZvThemeController* m_controller = nullptr;
    QPointer<ZvColorScheme> m_scheme;
    bool m_platformDark = false;
    bool m_dark = false;
    bool m_switching = false;
};
