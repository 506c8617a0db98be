#pragma once

#include "qml_scene.h"

#include <QQuickItem>
#include <QRectF>
#include <QString>

/** Which tiles dashboardFilled() looks at: those that lie in the window's height, or every visible one. */
enum class DashboardTiles { InView, All };

/**
 * The dashboard below the root shows every visible tile (or every one in view) with its card, and its data has no
 * load under way.
 */
[[nodiscard]] inline bool dashboardFilled(QQuickItem* root, DashboardTiles which = DashboardTiles::All)
{
    using namespace Qt::StringLiterals;
    QQuickItem* page = findItem(root, u"dashboardPage"_s);
    QQuickItem* grid = page ? findVisibleItem(page, u"dashboardGrid"_s) : nullptr;
    QObject* data = page ? page->property("controller").value<QObject*>() : nullptr;
    if (!grid || !data || data->property("loading").toBool() || data->property("analyticsLoading").toBool() || grid->implicitHeight() <= 0)
        return false;
    int ready = 0;
    for (QQuickItem* content : findItems(grid, u"dashboardTileContent"_s)) {
        if (!content->isVisible())
            continue;
        if (which == DashboardTiles::InView) {
            const QRectF at = content->mapRectToScene(QRectF(0, 0, content->width(), content->height()));
            if (at.top() >= root->height() || at.bottom() <= 0)
                continue;
        }
        if (!content->property("item").value<QObject*>())
            return false;
        ++ready;
    }
    return ready > 0;
}
