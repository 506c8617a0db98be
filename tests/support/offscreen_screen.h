#pragma once

#include <QSize>

/**
 * Gives the offscreen platform one screen of `devicePixels` shown at the scale factor `scale`, as QT_SCALE_FACTOR would
 * (a 1280 × 800 screen at 2 is 640 × 400 logical pixels), and waits until the application sees it. To call while no
 * window is open; false when the platform is not the offscreen one or the screen did not change.
 */
bool setOffscreenScreen(QSize devicePixels, qreal scale = 1.0);
