#pragma once

#include <QString>

/** The font families bundled with the application. */
namespace ZvFonts {
/** Registers the bundled fonts once (Inter, Poppins, Font Awesome, Material Icons) and makes Inter the default. */
void ensureLoaded();
/** Whether a bundled family is usable, e.g. "Inter" or "Font Awesome 6 Free". */
[[nodiscard]] bool hasFamily(const QString& family);
}
