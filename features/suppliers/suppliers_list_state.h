#pragma once

#include "app/services/service_holders.h"
#include "data/models/supplier.h"
#include "data/models/tag.h"
#include "features/customers/shared/list_page_state.h"
#include "features/documents/tag_filter.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>

class OpenFileDialog;
class Repositories;

/**
 * The state of the suppliers list ("/suppliers"): a ListPageState over the shop's suppliers (every page of the
 * backend's list, so that selection, exports and filters cover all of them), with the
 * tabs (all, active, archived), the six constant filter sections and the tag section, single and bulk deletion, the
 * exports, the import and the tag behaviour of the rows. Moves through `navigationRequested`.
 */
class SuppliersListPageState : public ListPageRows<Supplier> {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(RepositoriesHolder* repositories READ repositoriesHolder WRITE setRepositoriesHolder NOTIFY repositoriesChanged)
    /** "all", "active" or "archived". */
    Q_PROPERTY(QString tab READ tab WRITE setTab NOTIFY changed)
    /** The suppliers of the current page (Supplier values). */
    Q_PROPERTY(QVariantList pageRows READ pageRowList NOTIFY changed)
    /** The chips of the active filters (FilterTag values). */
    Q_PROPERTY(QVariantList filterTags READ filterTagList NOTIFY changed)
    Q_PROPERTY(int activeFilterCount READ activeFilterCount NOTIFY changed)
    /** A search text or a status, country, VAT, Peppol or creation filter is set: the empty table says nothing matched. */
    Q_PROPERTY(bool narrowed READ narrowed NOTIFY changed)
    /** Some row of the page has tags: the table shows its "Tags" column. */
    Q_PROPERTY(bool pageHasTags READ pageHasTags NOTIFY changed)
    /** At least one row is selected and every selected row is active (respectively archived). */
    Q_PROPERTY(bool allSelectedActive READ allSelectedActive NOTIFY changed)
    Q_PROPERTY(bool allSelectedArchived READ allSelectedArchived NOTIFY changed)
    Q_PROPERTY(TagsAwareState* tagState READ tagState CONSTANT)

public:
    explicit SuppliersListPageState(QObject* parent = nullptr);
    ~SuppliersListPageState() override;

    [[nodiscard]] RepositoriesHolder* repositoriesHolder() const { return m_holder; }
    void setRepositoriesHolder(RepositoriesHolder* holder);
    /** For tests: the repositories without a holder. */
    void setRepositories(Repositories* repositories);
    [[nodiscard]] TagsAwareState* tagState() const { return m_tags.get(); }

    [[nodiscard]] const QString& tab() const { return m_tab; }
    void setTab(const QString& tab);

    /** The six constant filter sections of the page, in order (the country one without options). */
    [[nodiscard]] static QList<FilterSection> constantSections();
    /** The constant sections with the countries of the loaded rows, then the tag section with the rows' tag counts. */
    [[nodiscard]] QList<FilterSection> sectionsWithCountries() const;
    [[nodiscard]] QList<FilterTag> currentFilterTags() const;
    [[nodiscard]] int activeFilterCount() const { return int(currentFilterTags().size()); }
    [[nodiscard]] bool narrowed() const;
    [[nodiscard]] bool pageHasTags() const;
    [[nodiscard]] bool allSelectedActive() const;
    [[nodiscard]] bool allSelectedArchived() const;

    [[nodiscard]] static bool hasPeppol(const Supplier& supplier);
    [[nodiscard]] QList<Tag> tagsOf(const Supplier& supplier) const;
    Q_INVOKABLE QVariantList tagsOfId(qint64 id) const;
    Q_INVOKABLE bool hasPeppolRow(const Supplier& supplier) const { return hasPeppol(supplier); }

    /** The name of a single row's CSV file: "fournisseur_<code>.csv", else "fournisseur_<id>.csv". */
    [[nodiscard]] static QString rowExportName(const Supplier& supplier);

    Q_INVOKABLE void open(qint64 id);
    Q_INVOKABLE void edit(qint64 id);
    Q_INVOKABLE void create();
    Q_INVOKABLE void createPurchase(qint64 id);
    /** Confirmed single deletion ("delete" is a C++ keyword). */
    Q_INVOKABLE void remove(qint64 id);
    QCoro::Task<> removeTask(qint64 id);
    Q_INVOKABLE void deleteSelected();
    QCoro::Task<> deleteSelectedTask();
    Q_INVOKABLE void selectActive();
    Q_INVOKABLE void selectArchived();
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
    /** The import's file picker (tests give a fake; without one the desktop's). */
    void setOpenDialog(OpenFileDialog* dialog) { m_openDialog = dialog; }
    /** Opens the filter dialog over the sections with countries; "Appliquer" replaces the filters. */
    Q_INVOKABLE void openFilters();
    QCoro::Task<> openFiltersTask();
    Q_INVOKABLE QVariantList dialogSections() const;
    /** Asks the page's tag side for the tags of the rows shown. */
    Q_INVOKABLE void ensurePageTags();

Q_SIGNALS:
    void repositoriesChanged();
    /** The page asks the router to go to a path. */
    void navigationRequested(const QString& path);

protected:
    QCoro::Task<QList<Supplier>> fetch(QString search) override;
    [[nodiscard]] bool matches(const Supplier& row, const QString& query, const ListFilterMap& filters) const override;
    [[nodiscard]] int compare(const Supplier& a, const Supplier& b, const ZvSort& sort) const override;
    [[nodiscard]] qint64 rowId(const Supplier& row) const override { return row.id; }
    [[nodiscard]] ListFilterMap defaultFilters() const override;

private:
    [[nodiscard]] QList<FilterSection> chipSections() const;
    [[nodiscard]] QVariantList pageRowList() const;
    [[nodiscard]] QVariantList filterTagList() const;
    [[nodiscard]] int indexOfId(qint64 id) const;
    void preloadTags();

    QPointer<RepositoriesHolder> m_holder;
    Repositories* m_repositories = nullptr;
    std::unique_ptr<TagsAwareState> m_tags;
    OpenFileDialog* m_openDialog = nullptr;
    QString m_tab = QStringLiteral("all");
};
