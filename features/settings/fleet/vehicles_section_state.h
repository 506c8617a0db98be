#pragma once

#include "app/pages/page_state.h"
#include "features/route_sheets/route_sheet_draft.h"
#include "features/route_sheets/vehicle_fleet.h"
#include "ui/components/data_table/zv_rows_model.h"

#include <QList>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

/**
 * The fleet in the shop settings: the vehicles with their figures, and adding, editing, deleting and choosing the
 * default one through the route sheets' vehicle fleet and vehicle form, each change followed by a reload. The fleet's
 * loads carry a generation, so when a delete's and a save's reloads overlap the later one wins whatever the order of
 * the answers.
 */
class VehiclesSectionState : public PageState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int vehicleCount READ vehicleCount NOTIFY changed)
    Q_PROPERTY(int activeCount READ activeCount NOTIFY changed)
    Q_PROPERTY(bool hasDefault READ hasDefault NOTIFY changed)
    Q_PROPERTY(QString defaultTitle READ defaultTitle NOTIFY changed)
    /** One card per vehicle, by id: maps of id, title, plate, logo, isDefault, isActive, busy, tags. */
    Q_PROPERTY(ZvRowsModel* cards READ cardModel CONSTANT)
    Q_PROPERTY(QVariant busyVehicle READ busyValue NOTIFY changed)

public:
    explicit VehiclesSectionState(QObject* parent = nullptr);
    ~VehiclesSectionState() override;

    /** The type tag of a card: "Pro", "Mixte" or "Privé" with its icon and colour ({label, icon, colour}). */
    Q_INVOKABLE [[nodiscard]] static QVariantMap typeTag(const QString& type);
    /** The fuel tag of a card ({label, icon}); only the listed lower-case values are known. */
    Q_INVOKABLE [[nodiscard]] static QVariantMap fuelTag(const QString& fuel);
    /** How many tiles or cards share a row of that width, and their width. */
    Q_INVOKABLE [[nodiscard]] static int tilesPerRow(qreal width) { return width >= 520 ? 3 : 2; }
    Q_INVOKABLE [[nodiscard]] static int cardsPerRow(qreal width) { return width >= 640 ? 2 : 1; }
    Q_INVOKABLE [[nodiscard]] static qreal itemWidth(qreal width, int perRow, qreal gap) { return (width - gap * (perRow - 1)) / perRow; }

    [[nodiscard]] int vehicleCount() const { return m_fleet->count(); }
    [[nodiscard]] int activeCount() const;
    /** The last vehicle of the list flagged default. */
    [[nodiscard]] std::optional<VehicleView> defaultVehicle() const;
    [[nodiscard]] bool hasDefault() const { return defaultVehicle().has_value(); }
    [[nodiscard]] QString defaultTitle() const;
    [[nodiscard]] ZvRowsModel* cardModel() const { return m_cards; }
    [[nodiscard]] const QVariantList& cards() const { return m_cards->values(); }
    [[nodiscard]] QVariant busyValue() const { return m_busy ? QVariant(*m_busy) : QVariant(); }
    [[nodiscard]] const QList<VehicleView>& vehicles() const { return m_fleet->list(); }
    [[nodiscard]] const std::optional<QList<VehicleBrand>>& brands() const { return m_fleet->brands(); }

    /** Opens the vehicle form (tests give theirs): brands, has-vehicles and the edited vehicle give its result. */
    using FormOpener = std::function<QCoro::Task<std::optional<bool>>(QList<VehicleBrand>, bool, std::optional<VehicleView>)>;
    void setFormOpener(FormOpener opener) { m_formOpener = std::move(opener); }

    Q_INVOKABLE void load();
    QCoro::Task<> loadTask();
    QCoro::Task<QList<VehicleBrand>> ensureBrands();
    Q_INVOKABLE void add();
    Q_INVOKABLE void edit(qint64 id);
    Q_INVOKABLE void remove(qint64 id);
    Q_INVOKABLE void setDefault(qint64 id);
    QCoro::Task<> openForm(std::optional<VehicleView> vehicle);
    QCoro::Task<> removeTask(qint64 id);
    QCoro::Task<> setDefaultTask(qint64 id);

Q_SIGNALS:
    void changed();
    void loaded();
    /** Some load's answer arrived, the latest's or an older one that is then dropped. */
    void answered();
    void formClosed();
    void removeDone();
    void defaultDone();

protected:
    void contextReady() override;

private:
    QCoro::Task<> prefetchBrands();
    /** The cards into the model (which keeps the cards that did not change, so a busy card alone redraws). */
    void refreshCards();

    VehicleFleet* m_fleet;
    FormOpener m_formOpener;
    bool m_started = false;
    std::optional<qint64> m_busy;
    ZvRowsModel* const m_cards;
    QMetaObject::Connection m_languageFollower;
};
