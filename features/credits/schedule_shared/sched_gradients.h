#pragma once

#include "ui/components/buttons/zv_paint.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

/** The gradients of the schedule pages' KPI cards and headers, each from its first colour at the top left to its second at the bottom right. */
class SchedGradients : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(ZvGradient cyanTeal READ cyanTeal CONSTANT)
    Q_PROPERTY(ZvGradient emeraldTeal READ emeraldTeal CONSTANT)
    Q_PROPERTY(ZvGradient violetIndigo READ violetIndigo CONSTANT)
    Q_PROPERTY(ZvGradient gray READ gray CONSTANT)
    Q_PROPERTY(ZvGradient redRose READ redRose CONSTANT)
    Q_PROPERTY(ZvGradient tealCyan READ tealCyan CONSTANT)
    Q_PROPERTY(ZvGradient indigo READ indigo CONSTANT)
    Q_PROPERTY(ZvGradient violetIndigoIcon READ violetIndigoIcon CONSTANT)

public:
    using QObject::QObject;

    [[nodiscard]] static ZvGradient cyanTeal() { return _g(0xFF06B6D4, 0xFF0F766E); }
    [[nodiscard]] static ZvGradient emeraldTeal() { return _g(0xFF10B981, 0xFF0D9488); }
    [[nodiscard]] static ZvGradient violetIndigo() { return _g(0xFF7C3AED, 0xFF4F46E5); }
    [[nodiscard]] static ZvGradient gray() { return _g(0xFF9CA3AF, 0xFF6B7280); }
    [[nodiscard]] static ZvGradient redRose() { return _g(0xFFEF4444, 0xFFE11D48); }
    [[nodiscard]] static ZvGradient tealCyan() { return _g(0xFF14B8A6, 0xFF0891B2); }
    [[nodiscard]] static ZvGradient indigo() { return _g(0xFF6366F1, 0xFF4338CA); }
    [[nodiscard]] static ZvGradient violetIndigoIcon() { return _g(0xFF8B5CF6, 0xFF4F46E5); }

    /** The two-colour builder of every gradient of the financing pages: top left to bottom right. */
    [[nodiscard]] static ZvGradient _g(QRgb from, QRgb to);
};
