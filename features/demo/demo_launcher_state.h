#pragma once

#include "app/demo/demo_controller.h"
#include "app/demo/tour_model.h"
#include "app/pages/page_state.h"
#include "ui/components/data_table/zv_rows_model.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

/**
 * The logic of the demo launcher: the offered tours grouped by business area, filtered by the
 * search query, the progress counts and the seen marks, which follow the demo controller, and the
 * reset of the demo data, told in a toast through the context. An offered tour starts on the controller.
 */
class DemoLauncherState : public PageState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY changed)
    /** The groups shown, keyed by label: each a map of label, icon and tours (maps of the tour's shown fields). */
    Q_PROPERTY(ZvRowsModel* groups READ groups CONSTANT)
    Q_PROPERTY(int total READ total NOTIFY changed)
    Q_PROPERTY(int done READ done NOTIFY changed)
    /** The demo controller whose finished tours, created records and running tour show; bound in QML. */
    Q_PROPERTY(DemoController* controller READ controller WRITE setController NOTIFY changed)
    /** The number of records tours created that are still to be deleted. */
    Q_PROPERTY(int created READ created NOTIFY changed)
    /** A reset of the demo data runs. */
    Q_PROPERTY(bool busy READ busy NOTIFY changed)

public:
    explicit DemoLauncherState(QObject* parent = nullptr);

    [[nodiscard]] QString query() const { return m_query; }
    void setQuery(const QString& query);
    [[nodiscard]] ZvRowsModel* groups() const { return m_groups; }
    [[nodiscard]] int total() const { return int(m_tours.size()); }
    [[nodiscard]] int done() const;
    [[nodiscard]] DemoController* controller() const { return m_controller; }
    void setController(DemoController* controller);
    [[nodiscard]] int created() const { return m_controller ? m_controller->createdCount() : 0; }
    [[nodiscard]] bool busy() const { return m_busy; }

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

    /** Starts the offered tour of the id on the controller and raises tourRequested; unknown ids are dropped. */
    Q_INVOKABLE bool startTour(const QString& id);
    /**
     * Takes the controller's pending tour (consumed either way) and, when it is offered, has the
     * controller start it after the delay, whether or not the launcher still shows. Yes when one was started.
     */
    Q_INVOKABLE bool startPendingTour(int delayMs);
    /** Deletes the demo data through the controller, then says how much went; ignored while one runs. */
    Q_INVOKABLE void resetDemoData();
    Q_INVOKABLE void resetSeen();
    Q_INVOKABLE void exitDemo();

Q_SIGNALS:
    void changed();
    /** An offered tour was started. */
    void tourRequested(const QString& id);

private:
    QCoro::Task<> runReset();
    /** The groups for the tours, the query and the controller's marks. */
    [[nodiscard]] QVariantList groupRows() const;

    QPointer<DemoController> m_controller;
    QMetaObject::Connection m_controllerConnection;
    bool m_busy = false;
    QList<DemoTour> m_tours;
    QString m_query;
    ZvRowsModel* m_groups = new ZvRowsModel({ "label", "icon", "tours" }, "label", this);
};
