#pragma once

#include "ui/components/schedule/zv_schedule.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

/** The gradients of three of the page's key figures (active, paid this year, left to pay); the header's is the kit's. */
class SocialContributionKpiGradients : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(ZvGradient active READ active CONSTANT)
    Q_PROPERTY(ZvGradient paid READ paid CONSTANT)
    Q_PROPERTY(ZvGradient remaining READ remaining CONSTANT)

public:
    using QObject::QObject;
    [[nodiscard]] static ZvGradient active() { return ZvSchedule::gradient(0xFF059669, 0xFF0D9488); }
    [[nodiscard]] static ZvGradient paid() { return ZvSchedule::gradient(0xFF14B8A6, 0xFF047857); }
    [[nodiscard]] static ZvGradient remaining() { return ZvSchedule::gradient(0xFF06B6D4, 0xFF0D9488); }
};
