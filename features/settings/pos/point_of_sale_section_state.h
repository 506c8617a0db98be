#pragma once

#include "app/pages/page_state.h"
#include "data/models/bank_records.h"
#include "data/models/store_location.h"
#include "store_sections.h"

#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>

/**
 * The points of sale section of the shop settings: the shop's points of sale with their warehouses, the numbering
 * mode, one detail panel at a time and the selection the embedded hours section follows. It only reads: nothing it
 * does sends a change to the backend.
 */
class PointOfSaleSectionState : public PageState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool soon READ soon NOTIFY changed)
    Q_PROPERTY(int activeCount READ activeCount NOTIFY changed)
    Q_PROPERTY(bool multi READ multi NOTIFY changed)
    Q_PROPERTY(bool perLocation READ perLocation NOTIFY changed)
    Q_PROPERTY(bool showPrefix READ showPrefix NOTIFY changed)
    Q_PROPERTY(bool hasLocations READ hasLocations NOTIFY changed)
    Q_PROPERTY(bool showHours READ showHours NOTIFY changed)
    Q_PROPERTY(QVariantList tiles READ tiles NOTIFY changed)
    Q_PROPERTY(QVariant openPanel READ openPanel NOTIFY changed)
    Q_PROPERTY(QVariantMap editor READ editor NOTIFY changed)
    Q_PROPERTY(StoreHoursSelection* selection READ selection CONSTANT)

public:
    explicit PointOfSaleSectionState(QObject* parent = nullptr);

    [[nodiscard]] bool soon() const { return m_soon; }
    [[nodiscard]] const StoreLocationList& list() const { return m_list; }
    [[nodiscard]] const QList<ShopBankAccount>& bankAccounts() const { return m_bankAccounts; }
    [[nodiscard]] const QList<Warehouse>& warehouses() const { return m_warehouses; }
    [[nodiscard]] int activeCount() const { return int(m_list.active().size()); }
    [[nodiscard]] bool multi() const { return activeCount() > 1; }
    [[nodiscard]] bool perLocation() const { return m_list.invoiceMode == QLatin1StringView("per_location"); }
    [[nodiscard]] bool showPrefix() const { return multi() && perLocation(); }
    [[nodiscard]] bool hasLocations() const { return !m_list.locations.isEmpty(); }
    [[nodiscard]] bool showHours() const { return hasLocations() || m_soon; }
    [[nodiscard]] QVariantList tiles() const;
    [[nodiscard]] QVariant openPanel() const { return m_openPanel ? QVariant(*m_openPanel) : QVariant(); }
    /** The open panel's start values and choices; empty when none is open. */
    [[nodiscard]] QVariantMap editor() const;
    [[nodiscard]] const std::optional<LocationEditorValues>& editorValues() const { return m_editor; }
    [[nodiscard]] StoreHoursSelection* selection() const { return m_selection; }

    Q_INVOKABLE void reload();
    QCoro::Task<> loadNow();
    /** "Modifier": opens this point of sale's panel (closing any other), or closes it when it is the open one. */
    Q_INVOKABLE void togglePanel(qint64 id);
    Q_INVOKABLE void closePanel();
    /** "Horaires": the embedded hours section follows this point of sale. */
    Q_INVOKABLE void showHoursOf(qint64 id);
    /** "Ouvrir POS". */
    Q_INVOKABLE void openPos() const;

Q_SIGNALS:
    void changed();
    /** A load ended, its two side reads included. */
    void loaded();

protected:
    void contextReady() override { maybeStart(); }

private:
    void maybeStart();

    bool m_started = false;
    bool m_soon = false;
    StoreLocationList m_list;
    QList<ShopBankAccount> m_bankAccounts;
    QList<Warehouse> m_warehouses;
    StoreHoursSelection* m_selection;
    std::optional<qint64> m_openPanel;
    std::optional<LocationEditorValues> m_editor;
};
