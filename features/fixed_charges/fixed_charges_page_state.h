#pragma once

#include "app/pages/paged_list_state.h"
#include "data/models/fixed_charge.h"
#include "data/models/supplier.h"
#include "data/repositories/fixed_charges_repository.h"
#include "ui/components/data_table/zv_rows_model.h"
#include "ui/components/data_table/zv_sort.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

#include <optional>

/**
 * The fixed charges page ("/fixed-charges"): one server page of charges with its counters, the category tabs, the
 * search, status, frequency and supplier filters and the sort, all sent to the backend; creation, edition (also
 * from the detection) and deletion. A 404 of the list turns the page web-only. Every load carries a generation. The
 * paging is the base's, paged by the backend: a new page or page size loads it.
 */
class FixedChargesPageState : public PagedListState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool unavailable READ unavailable NOTIFY changed)
    Q_PROPERTY(bool writeDisabled READ writeDisabled NOTIFY changed)
    Q_PROPERTY(int loadCount READ loadCount NOTIFY changed)
    Q_PROPERTY(QString category READ category NOTIFY changed)
    Q_PROPERTY(int categoryTab READ categoryTab NOTIFY changed)
    Q_PROPERTY(QString status READ status NOTIFY changed)
    Q_PROPERTY(QString frequency READ frequency NOTIFY changed)
    Q_PROPERTY(QVariant supplierId READ supplierIdValue NOTIFY changed)
    Q_PROPERTY(QString search READ search NOTIFY changed)
    Q_PROPERTY(ZvSort sort READ sort NOTIFY changed)
    Q_PROPERTY(bool showPagination READ showPagination NOTIFY changed)
    Q_PROPERTY(FixedChargeStats stats READ stats NOTIFY changed)
    /**
     * Whether the counters were read by the last load: not before the first answer, nor after a failed load (a reload
     * after a write, say), whose counters would be those of before. The key figures show "—" meanwhile.
     */
    Q_PROPERTY(bool statsRead READ statsRead NOTIFY changed)
    /** [{ value, label }]: "Tous les fournisseurs" (0), then the suppliers by name. */
    Q_PROPERTY(QVariantList supplierItems READ supplierItems NOTIFY changed)
    Q_PROPERTY(bool supplierSearchable READ supplierSearchable NOTIFY changed)
    Q_PROPERTY(QString webHost READ webHost CONSTANT)
    Q_PROPERTY(ZvRowsModel* rows READ rowModel CONSTANT)

public:
    explicit FixedChargesPageState(QObject* parent = nullptr);
    ~FixedChargesPageState() override;

    [[nodiscard]] bool unavailable() const { return m_unavailable; }
    /** The writes show the web-only toast instead of acting. */
    [[nodiscard]] bool writeDisabled() const { return m_unavailable; }
    [[nodiscard]] int loadCount() const { return m_loadCount; }
    [[nodiscard]] const QString& category() const { return m_category; }
    [[nodiscard]] int categoryTab() const;
    [[nodiscard]] const QString& status() const { return m_status; }
    [[nodiscard]] const QString& frequency() const { return m_frequency; }
    [[nodiscard]] std::optional<qint64> supplierId() const { return m_supplierId; }
    [[nodiscard]] QVariant supplierIdValue() const { return QVariant(m_supplierId.value_or(0)); }
    [[nodiscard]] const QString& search() const { return m_search; }
    [[nodiscard]] ZvSort sort() const { return m_sort; }
    /** Only past 25 charges in all, whatever the rows per page. */
    [[nodiscard]] bool showPagination() const { return total() > 25; }
    [[nodiscard]] const FixedChargeStats& stats() const { return m_feed.stats; }
    [[nodiscard]] const FixedChargesFeed& feed() const { return m_feed; }
    [[nodiscard]] bool statsRead() const { return m_statsRead; }
    [[nodiscard]] const QList<Supplier>& suppliers() const { return m_suppliers; }
    [[nodiscard]] QVariantList supplierItems() const;
    [[nodiscard]] bool supplierSearchable() const { return m_suppliers.size() > 8; }
    [[nodiscard]] QString webHost() const;
    [[nodiscard]] ZvRowsModel* rowModel() const { return m_rows; }

    /** Loads the current page; `initial` shows the skeletons (first load, retry), else the rows stay until the answer. */
    Q_INVOKABLE void load(bool initial = false);
    QCoro::Task<> loadTask(bool initial);
    Q_INVOKABLE void retry() { load(true); }
    /** 0 all, else the category of that row of the table. */
    Q_INVOKABLE void selectCategoryTab(int index);
    Q_INVOKABLE void setStatusFilter(const QVariant& status);
    Q_INVOKABLE void setFrequencyFilter(const QVariant& frequency);
    /** 0 or none: every supplier. */
    Q_INVOKABLE void setSupplierFilter(const QVariant& id);
    Q_INVOKABLE void setSearch(const QString& text);
    Q_INVOKABLE void setSort(const QString& key, bool ascending);

    Q_INVOKABLE void requestCreate();
    Q_INVOKABLE void requestDetect();
    Q_INVOKABLE void requestEdit(qint64 id);
    Q_INVOKABLE void requestDelete(qint64 id);
    /** The web front end's fixed charges page in the browser. */
    Q_INVOKABLE void openWeb();

    /** The supplier cell's circle: the first two characters of the name in capitals. */
    Q_INVOKABLE static QString initials(const QString& name);
    /** The supplier block's display name, empty without one. */
    Q_INVOKABLE static QString supplierName(const QVariant& charge);
    /** The mobile card's second line: supplier (or "Sans fournisseur"), frequency and "Jour N", joined by " · ". */
    Q_INVOKABLE static QString cardLine(const QVariant& charge);

    // The flows, awaited by tests.
    QCoro::Task<> createTask(std::optional<FixedChargeSuggestion> suggestion);
    QCoro::Task<> detectTask();
    QCoro::Task<> editTask(FixedCharge charge);
    QCoro::Task<> deleteTask(FixedCharge charge);

Q_SIGNALS:
    void changed();
    /** A load ended (rows, web-only mode or error set); not raised for a dropped answer or a 401. */
    void loaded();
    /** The page opens the form (a charge to edit, or none) or the detection; tests watch these. */
    void formRequested(const QVariant& charge, const QVariant& suggestion);
    void detectRequested();

protected:
    void contextReady() override;
    void createFromRoute() override { requestCreate(); }
    void pageMoved() override { load(false); }

private:
    [[nodiscard]] std::optional<FixedCharge> find(qint64 id) const;
    /** `label` : the web-only text, as an info toast. */
    void webOnly(const QString& label) const;
    void reloadFromFirstPage();
    QCoro::Task<> loadSuppliers();

    ZvRowsModel* m_rows;
    FixedChargesFeed m_feed;
    bool m_statsRead = false;
    QList<Supplier> m_suppliers;
    bool m_unavailable = false;
    int m_loadCount = 0;
    QString m_category;
    QString m_status;
    QString m_frequency;
    std::optional<qint64> m_supplierId;
    QString m_search;
    ZvSort m_sort;
};

/** The empty feed a page starts from: no charges, zero counters, page 1 of 1 at 25 per page. */
[[nodiscard]] FixedChargesFeed fcEmptyFeed();
