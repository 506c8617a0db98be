#pragma once

#include "app/demo/tour_model.h"

#include <QString>
#include <QStringList>

/** A step of the financing pages' tours: on `route`, shown 250 ms after it is reached. */
[[nodiscard]] DemoStep schedTourStep(
    QString route, QString title, QString body, QString target, QStringList fallbacks, DemoPlacement::Value placement, bool interactive);
