#pragma once

#include "app/demo/tour_model.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

/**
 * The logic of the demo launcher: the offered tours grouped by business area, filtered by the
 * search query, and the progress counts. Starting a tour is raised as tourRequested(id).
 */
class DemoLauncherState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY changed)
    /** The groups shown: each a map of label, icon and tours (maps of the tour's shown fields). */
    Q_PROPERTY(QVariantList groups READ groups NOTIFY changed)
    Q_PROPERTY(int total READ total NOTIFY changed)
    Q_PROPERTY(int done READ done NOTIFY changed)

public:
    explicit DemoLauncherState(QObject* parent = nullptr);

    [[nodiscard]] QString query() const { return m_query; }
    void setQuery(const QString& query);
    [[nodiscard]] QVariantList groups() const;
    [[nodiscard]] int total() const { return int(m_tours.size()); }
    [[nodiscard]] int done() const;

    /** Replaces the offered tours (by default the registry's). */
    void setTours(QList<DemoTour> tours);

    /** Lower-cased and stripped of accents, one code unit for one. */
    [[nodiscard]] static QString foldText(const QString& text);
    /** The label of the group a tour is listed under. */
    [[nodiscard]] static QString groupOf(const DemoTour& tour);
    /** Whether the tour carries every word of the query (folded) in its texts or groups. */
    [[nodiscard]] static bool matches(const DemoTour& tour, const QString& query);
    /** The six fixed group labels, in order. */
    [[nodiscard]] static const QStringList& fixedGroups();
    /** How many card columns a group area of this width holds. */
    Q_INVOKABLE static int columnsFor(qreal width);

    /** Looks the tour up among the offered ones and raises tourRequested; unknown ids are dropped. */
    Q_INVOKABLE bool startTour(const QString& id);

Q_SIGNALS:
    void changed();
    /** A tour is to start: the demo controller's startTour is the receiver once it has one. */
    void tourRequested(const QString& id);

private:
    QList<DemoTour> m_tours;
    QString m_query;
};
