#pragma once

#include "app/demo/page_demo_handle.h"

#include "app/demo/tour_model.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <chrono>

class DemoController;
class DashboardLayoutController;

/**
 * What the dashboard tours drive on the page, registered under "dashboard.layout" while the page
 * is shown: opening the customise panel is entering edit mode, closing it leaving edit mode.
 */
class DashboardLayoutDemoHandle : public PageDemoHandle {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(DashboardLayoutController* layoutController READ layoutController WRITE setLayoutController NOTIFY inputsChanged)

public:
    static constexpr QLatin1StringView handleId { "dashboard.layout" };

    explicit DashboardLayoutDemoHandle(QObject* parent = nullptr)
        : PageDemoHandle(handleId, parent)
    {
    }

    [[nodiscard]] DashboardLayoutController* layoutController() const { return m_layout; }
    void setLayoutController(DashboardLayoutController* layout) { setInput(m_layout, layout); }

    void open();
    void close();
    [[nodiscard]] bool isOpen() const;

protected:
    [[nodiscard]] bool ready() const override { return m_layout != nullptr; }

private:
    QPointer<DashboardLayoutController> m_layout;
};

/** The dashboard's guided tours: the page, and the customise panel opened and closed again. */
namespace DashboardTours {

[[nodiscard]] const QList<DemoTour>& tours();
[[nodiscard]] const DemoTour& dashboardTour();
[[nodiscard]] const DemoTour& dashboardCustomizeTour();

/** How long opening the panel waits for its display-mode choice to show; tests shorten it. */
void setPanelWait(std::chrono::milliseconds wait);

} // namespace DashboardTours

/** The dashboard area's tour list, as the tour registry joins it. */
QList<DemoTour> areaTours_dashboard();
