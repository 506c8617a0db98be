#pragma once

#include "data/models/supplier.h"
#include "features/customers/shared/party_list_rules.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

/**
 * The state of the suppliers list ("/suppliers"): a party list over the shop's suppliers with the tabs (all, active,
 * archived), the six constant filter sections and the tag section, the exports and the import.
 */
class SuppliersListPageState : public PartyListRules<SuppliersListPageState, Supplier> {
    Q_OBJECT
    QML_ELEMENT

    /** "all", "active" or "archived". */
    Q_PROPERTY(QString tab READ tab WRITE setTab NOTIFY changed)
    /** A search text or a status, country, VAT, Peppol or creation filter is set: the empty table says nothing matched. */
    Q_PROPERTY(bool narrowed READ narrowed NOTIFY changed)
    /** At least one row is selected and every selected row is active (respectively archived). */
    Q_PROPERTY(bool allSelectedActive READ allSelectedActive NOTIFY changed)
    Q_PROPERTY(bool allSelectedArchived READ allSelectedArchived NOTIFY changed)

public:
    explicit SuppliersListPageState(QObject* parent = nullptr);

    [[nodiscard]] const QString& tab() const { return m_tab; }
    void setTab(const QString& tab);

    /** The six constant filter sections of the page, in order (the country one without options). */
    [[nodiscard]] static QList<FilterSection> constantSections();
    [[nodiscard]] bool narrowed() const;
    [[nodiscard]] bool allSelectedActive() const;
    [[nodiscard]] bool allSelectedArchived() const;

    [[nodiscard]] static bool hasPeppol(const Supplier& supplier);
    Q_INVOKABLE bool hasPeppolRow(const Supplier& supplier) const { return hasPeppol(supplier); }

    /** The name of a single row's CSV file: "fournisseur_<code>.csv", else "fournisseur_<id>.csv". */
    [[nodiscard]] static QString rowExportName(const Supplier& supplier);

    Q_INVOKABLE void createPurchase(qint64 id);
    /** CSV of the filtered rows (every page, in order). */
    Q_INVOKABLE void exportCsvAll();
    /** Excel workbook of the filtered rows. */
    Q_INVOKABLE void exportXlsxAll();
    /** Excel workbook of the selected rows, hidden ones included. */
    Q_INVOKABLE void exportSelection();
    /** CSV of one row. */
    Q_INVOKABLE void exportRowCsv(qint64 id);
    /** Writes the rows (the filtered ones when none) as "csv" or "xlsx"; the name defaults to fournisseurs_<date>_<time>. */
    QCoro::Task<> exportTask(QString format, std::optional<QList<int>> indices, std::optional<QString> fileName = std::nullopt);
    /** Saves the import template as "csv" or "xlsx". */
    Q_INVOKABLE void downloadTemplate(const QString& format);
    /** Opens the import assistant over the loaded suppliers; the list reloads after a write. */
    Q_INVOKABLE void importFile();
    QCoro::Task<> importTask();

protected:
    QCoro::Task<QList<Supplier>> fetch(QString search) override { return fetchParties(std::move(search)); }
    [[nodiscard]] qint64 rowId(const Supplier& row) const override { return row.id; }
    [[nodiscard]] bool matches(const Supplier& row, const QString& query, const ListFilterMap& filters) const override;
    [[nodiscard]] int compare(const Supplier& a, const Supplier& b, const ZvSort& sort) const override;
    [[nodiscard]] ListFilterMap defaultFilters() const override;

private:
    using Rules = PartyListRules<SuppliersListPageState, Supplier>;
    friend Rules;
    // The party list's hooks.
    /** One page of the backend's list (1-based) for a search. */
    QCoro::Task<Paginated<Supplier>> listPage(Repositories* repositories, QString search, qint64 page);
    [[nodiscard]] QList<FilterSection> partySections() const { return constantSections(); }
    QCoro::Task<ApiAck> removeOnBackend(Repositories* repositories, qint64 id);
    [[nodiscard]] DeletionTexts deletionTexts(qsizetype chosen) const;
    void bulkDeleted(int deleted, int chosen);

    QString m_tab = QStringLiteral("all");
};
