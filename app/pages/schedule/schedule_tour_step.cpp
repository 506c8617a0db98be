/*
 * Fills a tour step from parts taken by value and moved in, so a caller's temporaries are not
 * copied.
 */
#include "schedule_tour_step.h"

using namespace std::chrono_literals;

DemoStep schedTourStep(QString route, QString title, QString body, QString target, QStringList fallbacks, DemoPlacement::Value placement, bool interactive)
{
    DemoStep s;
    s.title = std::move(title);
    s.body = std::move(body);
    s.target = std::move(target);
    s.fallbackTargets = std::move(fallbacks);
    s.route = std::move(route);
    s.placement = placement;
    s.delay = 250ms;
    s.interactive = interactive;
    return s;
}
