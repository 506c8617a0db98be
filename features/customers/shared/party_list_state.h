#pragma once

#include "app/pages/list_page_state.h"
#include "app/pages/tag_filter.h"
#include "data/models/api_ack.h"
#include "data/models/country.h"
#include "data/models/customer.h"
#include "data/models/paginated.h"
#include "data/models/supplier.h"
#include "data/models/tag.h"
#include "features/customers/shared/party_export.h"
#include "features/customers/shared/party_io/party_io.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

class Repositories;

/**
 * What the lists of parties (customers, suppliers) share over ListPageState: every page of the backend's list,
 * the constant filter sections with the countries of the loaded rows and the tag section, the chips, the tag behaviour
 * of the rows, navigation, the active/archived selections, single and bulk deletion, the import and the filter dialog.
 * The kinds derive from PartyListRows<T>, which maps the index-based hooks below onto T.
 */
class PartyListPageState : public TaggedListPageState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A party list's state is one of its kinds.")

    /** The chips of the active filters (FilterTag values). */
    Q_PROPERTY(QVariantList filterTags READ filterTagList NOTIFY changed)
    Q_PROPERTY(int activeFilterCount READ activeFilterCount NOTIFY changed)
    /** Some row of the page has tags: the table shows its "Tags" column. */
    Q_PROPERTY(bool pageHasTags READ pageHasTags NOTIFY changed)

public:
    /** `route` is the list's path ("/customers"); a row opens at "<route>/<id>". */
    PartyListPageState(TaggableType taggable, QString route, QObject* parent = nullptr);

    /** The kind's constant sections with the countries of the loaded rows, then the tag section with the rows' tag counts. */
    [[nodiscard]] QList<FilterSection> sectionsWithCountries() const;
    /** The sections of the chips: the constant ones and the tag section without counts. */
    [[nodiscard]] QList<FilterSection> chipSections() const;
    [[nodiscard]] QList<FilterTag> currentFilterTags() const;
    [[nodiscard]] int activeFilterCount() const { return int(currentFilterTags().size()); }
    [[nodiscard]] bool pageHasTags() const;

    Q_INVOKABLE void open(qint64 id);
    Q_INVOKABLE void edit(qint64 id);
    Q_INVOKABLE void create();
    /** Confirmed single deletion ("delete" is a C++ keyword). */
    Q_INVOKABLE void remove(qint64 id);
    QCoro::Task<> removeTask(qint64 id);
    Q_INVOKABLE void deleteSelected();
    QCoro::Task<> deleteSelectedTask();
    Q_INVOKABLE void selectActive();
    Q_INVOKABLE void selectArchived();
    /** Opens the filter dialog over the sections with countries; "Appliquer" replaces the filters. */
    Q_INVOKABLE void openFilters();
    QCoro::Task<> openFiltersTask();
    /** The filter dialog's sections (for its view). */
    Q_INVOKABLE QVariantList dialogSections() const;

    /** The sections both kinds have, in their place among a kind's constant sections. */
    [[nodiscard]] static FilterSection statusSection(const QString& archivedLabel);
    [[nodiscard]] static QList<FilterSection> commonSections();
    /** The creation date that sorts a party without one: 1 January 2000, local midnight. */
    [[nodiscard]] static const QDateTime& absentCreation();
    /**
     * The bounds of the "created" section's values in ms since the epoch: "min:<date>" is the earliest moment,
     * "max:<date>" the latest (a day after the typed one); a value that does not split in two or an unreadable bound
     * is passed over.
     */
    static void readCreatedBounds(const QStringList& values, QList<qint64>& notBefore, QList<qint64>& notAfter);

protected:
    /** The texts of the deletions, in the page's language; the bulk ones name how many rows are chosen. */
    struct DeletionTexts {
        QString confirmTitle;
        QString confirmMessage;
        QString deleted;
        QString noneSelected;
        int noneSelectedType = 0; // a ZvToasts type
        QString bulkTitle;
        QString bulkMessage;
    };

    /** What the exports and template downloads of the page use: its save dialog, the page and its toasts. */
    [[nodiscard]] PartyIoContext ioContext();
    /** Opens the import assistant over the loaded parties; reloads when it wrote. */
    QCoro::Task<> importParties(PartyKind kind, QList<Customer> customers, QList<Supplier> suppliers);

    // The kind's hooks, on indices into its loaded rows.
    [[nodiscard]] virtual QList<FilterSection> partySections() const = 0;
    [[nodiscard]] virtual bool isArchivedAt(int index) const = 0;
    [[nodiscard]] virtual std::optional<qint64> countryIdAt(int index) const = 0;
    [[nodiscard]] virtual const std::optional<Country>& countryAt(int index) const = 0;
    virtual QCoro::Task<ApiAck> removeOnBackend(Repositories* repositories, qint64 id) = 0;
    [[nodiscard]] virtual DeletionTexts deletionTexts(qsizetype chosen) const = 0;
    /** The toast after a bulk deletion of `deleted` of the `chosen` rows. */
    virtual void bulkDeleted(int deleted, int chosen) = 0;

private:
    [[nodiscard]] QVariantList filterTagList() const;

    QString m_route;
};

/** PartyListPageState over rows of type T (Customer, Supplier): its hooks from T's common fields, the load of every page. */
template <class T> class PartyListRows : public TaggedRows<T, PartyListPageState> {
public:
    using TaggedRows<T, PartyListPageState>::TaggedRows;

protected:
    /** One page of the backend's list (1-based) for a search. */
    virtual QCoro::Task<Paginated<T>> listPage(Repositories* repositories, QString search, qint64 page) = 0;

    [[nodiscard]] qint64 rowId(const T& row) const override { return row.id; }
    [[nodiscard]] bool isArchivedAt(int index) const override { return this->rows().at(index).isArchived; }
    [[nodiscard]] std::optional<qint64> countryIdAt(int index) const override { return this->rows().at(index).countryId; }
    [[nodiscard]] const std::optional<Country>& countryAt(int index) const override { return this->rows().at(index).country; }

    QCoro::Task<QList<T>> fetch(QString search) override
    {
        Repositories* repositories = this->repos();
        if (!repositories)
            throw std::runtime_error("no repositories");
        this->preloadTags();
        // Every page of the backend's list: the search, the filters, the selection and the exports then see every party.
        return this->fetchEveryPage([this, repositories, search](qint64 page) { return listPage(repositories, search, page); });
    }
};
