/*
 * Joins the feature areas' tours into one cached list and looks tours up in it. available and byId
 * pass all() to availableOf and byIdIn, which both apply excludedIds. The list from all() itself
 * still contains the excluded tours.
 */
#include "app/demo/tour_registry.h"

using namespace Qt::StringLiterals;

// The feature areas' lists, generated from their <area>_tours.cpp files in the order below.
QList<QList<DemoTour>> featureTourLists();

const QList<DemoTour>& DemoTourRegistry::all()
{
    // Built by the first call, which C++ makes thread-safe for a local static; the returned
    // reference stays valid for later callers.
    static const QList<DemoTour> joined = [] {
        QList<DemoTour> tours;
        for (const QList<DemoTour>& list : areaTourLists())
            tours.append(list);
        return tours;
    }();
    return joined;
}

QList<QList<DemoTour>> DemoTourRegistry::areaTourLists()
{
    return featureTourLists();
}

const QSet<QString>& DemoTourRegistry::excludedIds()
{
    static const QSet<QString> excluded { u"settings"_s, u"sidebar-customize"_s, u"profile_security"_s, u"api_keys"_s };
    return excluded;
}

QList<DemoTour> DemoTourRegistry::availableOf(const QList<DemoTour>& tours)
{
    QList<DemoTour> offered;
    for (const DemoTour& tour : tours) {
        if (!excludedIds().contains(tour.id))
            offered.append(tour);
    }
    return offered;
}

std::optional<DemoTour> DemoTourRegistry::byIdIn(const QList<DemoTour>& tours, const QString& id)
{
    for (const DemoTour& tour : tours) {
        // The exclusion is checked here too, so asking for an excluded tour by its id gives
        // nothing.
        if (tour.id == id && !excludedIds().contains(tour.id))
            return tour;
    }
    return std::nullopt;
}

QList<DemoTour> DemoTourRegistry::available()
{
    return availableOf(all());
}

std::optional<DemoTour> DemoTourRegistry::byId(const QString& id)
{
    return byIdIn(all(), id);
}
