/*
 * Builds a diagonal two-colour linear gradient, keeping the alpha of both ARGB values.
 */
#include "sched_gradients.h"

#include <QColor>

ZvGradient SchedGradients::_g(QRgb from, QRgb to)
{
    return ZvGradients::linear({ QColor::fromRgba(from), QColor::fromRgba(to) }, {}, QPointF(-1, -1), QPointF(1, 1));
}

#include "moc_sched_gradients.cpp"
