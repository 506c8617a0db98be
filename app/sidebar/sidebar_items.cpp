/*
 * Static helpers that turn collapse progress, counts and slugs into the values a sidebar row
 * shows.
 */
#include "sidebar_items.h"

#include <algorithm>

using namespace Qt::StringLiterals;

qreal SidebarMotion::textOpacity(qreal progress)
{
    // A progress of 0.25 gives 0.55.
    return std::clamp(1.0 - 1.8 * progress, 0.0, 1.0);
}

QString SidebarMotion::countText(int count, bool sub)
{
    if (sub || count <= 99)
        return QString::number(count);
    return u"99+"_s;
}

QString SidebarMotion::demoTarget(const QString& slug)
{
    return u"sidebar."_s + slug;
}

#include "moc_sidebar_items.cpp"
