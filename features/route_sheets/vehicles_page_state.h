#pragma once

#include "app/pages/page_state.h"
#include "route_sheet_draft.h"
#include "vehicle_fleet.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

#include "ui/components/data_table/zv_rows_model.h"

/**
 * The vehicles page ("/vehicles"): the shop's vehicles with their key figures, and adding, editing, deleting and
 * choosing the default vehicle, over the fleet it shares with the shop settings' vehicles section (whose loads carry a
 * generation, so a reload started after a change always wins over an older answer); one default request runs at a time.
 */
class VehiclesPageState : public PageState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int loadCount READ loadCount NOTIFY changed)
    Q_PROPERTY(int vehicleCount READ vehicleCount NOTIFY changed)
    Q_PROPERTY(int activeCount READ activeCount NOTIFY changed)
    Q_PROPERTY(int electrifiedCount READ electrifiedCount NOTIFY changed)
    Q_PROPERTY(QString activeSubtitle READ activeSubtitle NOTIFY changed)
    Q_PROPERTY(QString defaultTitle READ defaultTitle NOTIFY changed)
    Q_PROPERTY(QString defaultSubtitle READ defaultSubtitle NOTIFY changed)
    Q_PROPERTY(QString countText READ countText NOTIFY changed)
    Q_PROPERTY(QVariant pendingDefault READ pendingDefaultValue NOTIFY changed)
    Q_PROPERTY(ZvRowsModel* rows READ rows CONSTANT)

public:
    explicit VehiclesPageState(QObject* parent = nullptr);
    ~VehiclesPageState() override;

    [[nodiscard]] int loadCount() const { return m_loadCount; }
    [[nodiscard]] int vehicleCount() const { return m_fleet->count(); }
    [[nodiscard]] int activeCount() const;
    [[nodiscard]] int electrifiedCount() const;
    [[nodiscard]] QString activeSubtitle() const;
    /** The last vehicle flagged default, in list order. */
    [[nodiscard]] std::optional<VehicleView> defaultVehicle() const;
    [[nodiscard]] QString defaultTitle() const;
    [[nodiscard]] QString defaultSubtitle() const;
    [[nodiscard]] QString countText() const;
    [[nodiscard]] QVariant pendingDefaultValue() const { return m_pendingDefault ? QVariant(*m_pendingDefault) : QVariant(); }
    [[nodiscard]] ZvRowsModel* rows() const { return m_rows; }
    [[nodiscard]] const std::optional<QList<VehicleView>>& vehicles() const { return m_fleet->vehicles(); }
    [[nodiscard]] const std::optional<QList<VehicleBrand>>& brands() const { return m_fleet->brands(); }

    /** The modal opener (tests): brands, has-vehicles and the edited vehicle give the modal's result. */
    using ModalOpener = std::function<QCoro::Task<std::optional<bool>>(QList<VehicleBrand>, bool, std::optional<VehicleView>)>;
    void setModalOpener(ModalOpener opener) { m_modalOpener = std::move(opener); }

    Q_INVOKABLE void load();
    Q_INVOKABLE void add();
    Q_INVOKABLE void edit(qint64 id);
    Q_INVOKABLE void setDefault(qint64 id);
    Q_INVOKABLE void remove(qint64 id);
    Q_INVOKABLE static QString fuelIcon(const QString& fuel);
    Q_INVOKABLE static QString fuelColor(const QString& fuel);

    QCoro::Task<> loadTask();
    QCoro::Task<> setDefaultTask(qint64 id);
    QCoro::Task<> removeTask(qint64 id);
    QCoro::Task<> openModal(std::optional<VehicleView> vehicle);

Q_SIGNALS:
    void changed();
    void loaded();
    void defaultDone();
    void modalClosed();

protected:
    void contextReady() override;

private:
    void start();

    VehicleFleet* m_fleet;
    ZvRowsModel* m_rows;
    ModalOpener m_modalOpener;
    bool m_started = false;
    int m_loadCount = 0;
    std::optional<qint64> m_pendingDefault;
};
