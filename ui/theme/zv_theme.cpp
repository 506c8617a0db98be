/*
 * Holds the light and dark colour sets and the one theme object that C++ and QML share. The
 * controller's mode and the platform's brightness both end in update(), which settles on a set and
 * signals only when that set differs from the current one. The colour getters read through m_dark,
 * so a single flag switches them all.
 */
#include "ui/theme/zv_theme.h"

#include "ui/theme/zv_color_scheme.h"
#include "ui/theme/zv_fonts.h"
#include "ui/theme/zv_theme_controller.h"

#include <QCoreApplication>
#include <QQmlEngine>

const ZvPalette& ZvPalette::light()
{
    // Built on first use and kept for the rest of the run, so references to it stay valid. The
    // initialisers must keep the declaration order of ZvPalette, and a slot left out would be 0,
    // fully transparent.
    static const ZvPalette set {
        .isDark = false,
        .pageBg = 0xFFFAF8FF,
        .surface = 0xFFFFFFFF,
        .surfaceAlt = 0xFFF9FAFB,
        .hover = 0xFFF9FAFB,
        .hoverStrong = 0xFFF3F4F6,
        .border = 0xFFE5E7EB,
        .borderStrong = 0xFFD1D5DB,
        .divider = 0xFFF3F4F6,
        .textPrimary = 0xFF111827,
        .textSecondary = 0xFF4B5563,
        .textMuted = 0xFF6B7280,
        .textFaint = 0xFF9CA3AF,
        .inputBg = 0xFFFFFFFF,
        .inputBorder = 0xFFE5E7EB,
        .inputFocus = 0xFF6366F1,
        .accent = 0xFF4F46E5,
        .accentSoft = 0xFFEEF2FF,
        .accentBorder = 0xFFC7D2FE,
        .accentText = 0xFF4338CA,
        .brandText = 0xFF3A0F65,
        .sidebarBg = 0xF2FFFFFF,
        .sidebarBorder = 0xFFE2E8F0,
        .sidebarText = 0xFF1E293B,
        .sidebarIcon = 0xFF64748B,
        .sidebarActiveBg = 0xFFEEF2FF,
        .sidebarActiveBorder = 0xFFC7D2FE,
        .sidebarActiveText = 0xFF4338CA,
        .sidebarActiveIcon = 0xFF6366F1,
        .sidebarAccent = 0xFF818CF8,
        .sidebarDivider = 0xFFE2E8F0,
        .tableHeaderBg = 0x99F9FAFB,
        .tableHeaderText = 0xFF6B7280,
        .skeletonBase = 0xFFE5E7EB,
        .skeletonHighlight = 0xFFF3F4F6,
        .inverseSurface = 0xFF1E293B,
        .backdrop = 0x80000000,
        // 0xFF171C2E at 66 % and at 8 %.
        .glassTextSecondary = 0xA8171C2E,
        .glassBorder = 0x14171C2E,
    };
    return set;
}

const ZvPalette& ZvPalette::dark()
{
    // Several slots are see-through tints rather than solid colours: hover has alpha 0x1A, 26 of
    // 255 or about 10 %, so its look depends on what lies beneath.
    static const ZvPalette set {
        .isDark = true,
        .pageBg = 0xFF0B1220,
        .surface = 0xFF111A2E,
        .surfaceAlt = 0xFF0F172A,
        .hover = 0x1A6366F1,
        .hoverStrong = 0x2E6366F1,
        .border = 0xFF22304A,
        .borderStrong = 0xFF2F3F5F,
        .divider = 0xFF1C2944,
        .textPrimary = 0xFFE6EBF5,
        .textSecondary = 0xFFAAB6CC,
        .textMuted = 0xFF7F8DB0,
        .textFaint = 0xFF5B6988,
        .inputBg = 0xFF0F172A,
        .inputBorder = 0xFF2A3A58,
        .inputFocus = 0xFF818CF8,
        .accent = 0xFF818CF8,
        .accentSoft = 0x29818CF8,
        .accentBorder = 0x59818CF8,
        .accentText = 0xFFC7D2FE,
        .brandText = 0xFFC7D2FE,
        .sidebarBg = 0xEB0F172A,
        .sidebarBorder = 0x2E818CF8,
        .sidebarText = 0xFFE2E8F0,
        .sidebarIcon = 0xFF94A3B8,
        .sidebarActiveBg = 0x29818CF8,
        .sidebarActiveBorder = 0x59818CF8,
        .sidebarActiveText = 0xFFC7D2FE,
        .sidebarActiveIcon = 0xFFA5B4FC,
        .sidebarAccent = 0xFF818CF8,
        .sidebarDivider = 0xFF1E293B,
        .tableHeaderBg = 0xFF0F172A,
        .tableHeaderText = 0xFF94A3B8,
        .skeletonBase = 0x0FFFFFFF,
        .skeletonHighlight = 0x1AFFFFFF,
        .inverseSurface = 0xFF1E293B,
        .backdrop = 0x99000000,
        // White at 72 % and at 14 %.
        .glassTextSecondary = 0xB8FFFFFF,
        .glassBorder = 0x24FFFFFF,
    };
    return set;
}

namespace {
ZvTheme* s_theme = nullptr;

}

// Only the platform's brightness is taken here; m_dark stays false, so even on a dark desktop the
// light set shows until a controller is attached.
ZvTheme::ZvTheme(QObject* parent)
    : QObject(parent)
    , m_platformDark(ZvDesktopColorScheme::paletteLooksDark())
{
    ZvFonts::ensureStartLoaded();
}

ZvTheme* ZvTheme::instance()
{
    if (!s_theme)
        s_theme = new ZvTheme(QCoreApplication::instance());
    return s_theme;
}

ZvTheme* ZvTheme::create(QQmlEngine*, QJSEngine*)
{
    ZvTheme* theme = instance();
    // Without this the engine would take ownership and delete the shared theme along with itself,
    // while C++ still holds the pointer.
    QQmlEngine::setObjectOwnership(theme, QQmlEngine::CppOwnership);
    return theme;
}

void ZvTheme::attach(ZvThemeController* controller)
{
    // The old controller is cut off first, so that its later changes no longer reach update().
    if (m_controller)
        disconnect(m_controller, nullptr, this, nullptr);
    m_controller = controller;
    if (m_controller)
        connect(m_controller, &ZvThemeController::changed, this, &ZvTheme::update);
    // Applies the new controller's mode at once instead of waiting for its next change.
    update();
}

void ZvTheme::followColorScheme(ZvColorScheme* scheme)
{
    // Naming this as the receiver also removes the lambda connected below, as this is its context
    // object.
    if (m_scheme)
        disconnect(m_scheme, nullptr, this, nullptr);
    m_scheme = scheme;
    if (!m_scheme)
        return;
    connect(m_scheme, &ZvColorScheme::changed, this, [this] { setPlatformDark(m_scheme->prefersDark()); });
    // The signal tells only of later changes, so the current preference is read here.
    setPlatformDark(m_scheme->prefersDark());
}

void ZvTheme::setPlatformDark(bool dark)
{
    if (m_platformDark == dark)
        return;
    m_platformDark = dark;
    // The set may well stay the same, as the controller decides how much the platform's brightness
    // counts.
    update();
}

void ZvTheme::update()
{
    // With no controller the current set stays, and a platform change is merely remembered for a
    // later attach().
    const bool dark = m_controller ? m_controller->resolveIsDark(m_platformDark) : m_dark;
    if (dark == m_dark)
        return;
    // Must be set before changed() goes out, because bindings read the colours again during that
    // signal.
    m_dark = dark;
    // Told before and after the colours, so that the easings' "enabled" bindings see it first.
    m_switching = true;
    Q_EMIT switchingChanged();
    Q_EMIT changed();
    // Lowered only after changed() has returned, so directly connected bindings have already taken
    // the new colours when the easings come back.
    m_switching = false;
    Q_EMIT switchingChanged();
}

#include "moc_zv_theme.cpp"
