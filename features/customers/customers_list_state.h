#pragma once

#include "app/services/service_holders.h"
#include "data/models/customer.h"
#include "data/models/tag.h"
#include "features/documents/tag_filter.h"
#include "shared/list_page_state.h"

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
 * The state of the customers list ("/customers"): a ListPageState over the shop's customers (every page of the
 * backend's list, so that selection, exports and filters cover all of them), with the page's seven filter sections and
 * the tag section, single and bulk deletion, and the tag behaviour of the rows. Moves through `navigationRequested`.
 */
class CustomersListPageState : public ListPageRows<Customer> {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(RepositoriesHolder* repositories READ repositoriesHolder WRITE setRepositoriesHolder NOTIFY repositoriesChanged)
    /** "all" (the list); the two listing views replace it. */
    Q_PROPERTY(QString view READ view WRITE setView NOTIFY changed)
    /** The customers of the current page (Customer values). */
    Q_PROPERTY(QVariantList pageRows READ pageRowList NOTIFY changed)
    /** The seven constant sections and the tag section (for the chips). */
    Q_PROPERTY(QVariantList chipSections READ chipSectionList NOTIFY changed)
    /** The chips of the active filters (FilterTag values). */
    Q_PROPERTY(QVariantList filterTags READ filterTagList NOTIFY changed)
    Q_PROPERTY(int activeFilterCount READ activeFilterCount NOTIFY changed)
    /** A search text or a filter chip (tags apart) is active: the empty table says nothing matched. */
    Q_PROPERTY(bool narrowed READ narrowed NOTIFY changed)
    /** Some row of the page has tags: the table shows its "Tags" column. */
    Q_PROPERTY(bool pageHasTags READ pageHasTags NOTIFY changed)
    Q_PROPERTY(TagsAwareState* tagState READ tagState CONSTANT)

public:
    explicit CustomersListPageState(QObject* parent = nullptr);
    ~CustomersListPageState() override;

    [[nodiscard]] RepositoriesHolder* repositoriesHolder() const { return m_holder; }
    void setRepositoriesHolder(RepositoriesHolder* holder);
    /** For tests: the repositories without a holder. */
    void setRepositories(Repositories* repositories);
    [[nodiscard]] TagsAwareState* tagState() const { return m_tags.get(); }

    [[nodiscard]] const QString& view() const { return m_view; }
    void setView(const QString& view);

    /** The seven constant filter sections of the page, in order. */
    [[nodiscard]] static QList<FilterSection> constantSections();
    /** The constant sections with the countries of the loaded rows, then the tag section with the rows' tag counts. */
    [[nodiscard]] QList<FilterSection> sectionsWithCountries() const;
    /** The sections of the chips: the constant ones and the tag section without counts. */
    [[nodiscard]] QList<FilterSection> chipSections() const;
    [[nodiscard]] QList<FilterTag> currentFilterTags() const;

    [[nodiscard]] static bool hasPeppol(const Customer& customer);
    [[nodiscard]] QList<Tag> tagsOf(const Customer& customer) const;
    Q_INVOKABLE QVariantList tagsOfId(qint64 id) const;
    Q_INVOKABLE bool hasPeppolRow(const Customer& customer) const { return hasPeppol(customer); }

    Q_INVOKABLE void open(qint64 id);
    Q_INVOKABLE void edit(qint64 id);
    Q_INVOKABLE void create();
    Q_INVOKABLE void createInvoice(qint64 id);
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
    /** Asks the page's tag side for the tags of the rows shown. */
    Q_INVOKABLE void ensurePageTags();

Q_SIGNALS:
    void repositoriesChanged();
    /** The page asks the router to go to a path. */
    void navigationRequested(const QString& path);

protected:
    QCoro::Task<QList<Customer>> fetch(QString search) override;
    [[nodiscard]] bool matches(const Customer& row, const QString& query, const ListFilterMap& filters) const override;
    /** The filters but the text search. */
    [[nodiscard]] bool passesFilters(const Customer& row, const ListFilterMap& filters) const;
    [[nodiscard]] int compare(const Customer& a, const Customer& b, const ZvSort& sort) const override;
    [[nodiscard]] qint64 rowId(const Customer& row) const override { return row.id; }
    [[nodiscard]] ListFilterMap defaultFilters() const override;
    void rowsReplaced() override;
    // The same as matches and compare, on the keys made once per load.
    [[nodiscard]] bool matchesAt(int index, const QString& query, const ListFilterMap& filters) const override;
    [[nodiscard]] int compareAt(int a, int b, const ZvSort& sort) const override;

private:
    [[nodiscard]] Repositories* repos() const;
    [[nodiscard]] QVariantList pageRowList() const;
    [[nodiscard]] QVariantList chipSectionList() const;
    [[nodiscard]] QVariantList filterTagList() const;
    [[nodiscard]] int activeFilterCount() const { return int(currentFilterTags().size()); }
    [[nodiscard]] bool narrowed() const;
    [[nodiscard]] bool pageHasTags() const;
    [[nodiscard]] int indexOfId(qint64 id) const;
    void preloadTags();

    /** The "created" bounds of a filter set, read once per set. */
    struct CreatedBounds {
        QStringList source;
        QList<QDateTime> notBefore;
        QList<QDateTime> notAfter;
    };
    [[nodiscard]] const CreatedBounds& createdBounds(const QStringList& values) const;

    QPointer<RepositoriesHolder> m_holder;
    Repositories* m_repositories = nullptr;
    std::unique_ptr<TagsAwareState> m_tags;
    QString m_view = QStringLiteral("all");
    // Per loaded row, in load order: the lower-cased search text and display name (the search and sort keys, made once).
    QList<QString> m_haystacks;
    QList<QString> m_sortNames;
    struct SortKeys {
        QString code;
        QString email;
        QString phone;
        qint64 created = 0; // ms since the epoch; absent: 1 January 2000, local midnight
    };
    QList<SortKeys> m_sortKeys;
    mutable CreatedBounds m_created;
};
