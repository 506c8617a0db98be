#pragma once

#include <QString>

/** The font families bundled with the application. */
namespace ZvFonts {
/**
 * Registers, once, the bundled fonts the signed-out screens use (Inter's regular weight, Poppins,
 * Font Awesome) and makes Inter the default: what the window needs for its first frames.
 */
void ensureStartLoaded();
/** Registers every bundled font once (the above, Inter's other weights and italic, Material Icons). */
void ensureLoaded();
/** Whether a bundled family is usable, e.g. "Inter" or "Font Awesome 6 Free". */
[[nodiscard]] bool hasFamily(const QString& family);
}
