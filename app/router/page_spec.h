#pragma once

#include <QUrl>
#include <QVariantMap>

/**
 * What the router view builds for a route: the page's QML component, its initial properties, and
 * where each of its actions leads. A page raises `action(name, data)`; the router then goes to
 * actions[name], carrying data as the route's extra data (kept in memory only).
 */
struct PageSpec {
    QUrl component; // empty: the page is not built yet, the router view shows the coming-soon page
    QVariantMap properties;
    QVariantMap actions; // action name → location (text)
};
