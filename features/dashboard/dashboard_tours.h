#pragma once

#include "app/demo/demo_handle_registration.h"

#include "app/demo/tour_model.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

#include <chrono>

class DemoController;
class DashboardLayoutController;

/**
 * What the dashboard tours drive on the page, registered under "dashboard.layout" while the page
 * is shown: opening the customise panel is entering edit mode, closing it leaving edit mode.
 */
class DashboardLayoutDemoHandle : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(DashboardLayoutController* layoutController READ layoutController WRITE setLayoutController NOTIFY inputsChanged)
    /** The demo controller (AppServices.demo); none: nothing is registered. */
    Q_PROPERTY(QObject* controller READ controller WRITE setController NOTIFY inputsChanged)

public:
    static constexpr QLatin1StringView handleId { "dashboard.layout" };

    explicit DashboardLayoutDemoHandle(QObject* parent = nullptr);
    ~DashboardLayoutDemoHandle() override;

    [[nodiscard]] DashboardLayoutController* layoutController() const { return m_layout; }
    void setLayoutController(DashboardLayoutController* layout);
    [[nodiscard]] QObject* controller() const;
    void setController(QObject* controller);

    void open();
    void close();
    [[nodiscard]] bool isOpen() const;

    void classBegin() override { }
    void componentComplete() override;

Q_SIGNALS:
    void inputsChanged();

private:
    void reregister();

    QPointer<DashboardLayoutController> m_layout;
    QPointer<DemoController> m_controller;
    DemoHandleRegistration m_registration { handleId };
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
