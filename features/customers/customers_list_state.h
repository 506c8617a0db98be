#pragma once

#include "app/services/service_holders.h"
#include "data/models/customer.h"
#include "data/models/tag.h"
#include "features/documents/tag_filter.h"
#include "shared/list_page_state.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>

class OpenFileDialog;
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
    /** The header card's subtitle, which follows the view. */
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY changed)

public:
    explicit CustomersListPageState(QObject* parent = nullptr);
    ~CustomersListPageState() override;

    [[nodiscard]] RepositoriesHolder* repositoriesHolder() const { return m_holder; }
    void setRepositoriesHolder(RepositoriesHolder* holder);
    /** For tests: the repositories without a holder. */
    void setRepositories(Repositories* repositories);
    [[nodiscard]] TagsAwareState* tagState() const { return m_tags.get(); }

    [[nodiscard]] const QString& view() const { return m_view; }
    /** "all" when the given view is the current one, else the given view; page 1. */
    Q_INVOKABLE void setView(const QString& view);

    /** The seven constant filter sections of the page, in order. */
    [[nodiscard]] static QList<FilterSection> constantSections();
    /** The constant sections with the countries of the loaded rows, then the tag section with the rows' tag counts. */
    [[nodiscard]] QList<FilterSection> sectionsWithCountries() const;
    /** The sections of the chips: the constant ones and the tag section without counts. */
    [[nodiscard]] QList<FilterSection> chipSections() const;
    [[nodiscard]] QList<FilterTag> currentFilterTags() const;

    [[nodiscard]] static bool hasPeppol(const Customer& customer);
    /** The same text as QString::toLower, made quicker for texts of Latin-1 characters. */
    [[nodiscard]] static QString lowerText(QString text);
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

    // ---- the list's tools: listing views, import, exports ----

    [[nodiscard]] QString subtitle() const;
    /** The listing view's type toggle: "intracom" goes to "vat", any other view to "intracom". */
    Q_INVOKABLE void switchListing();
    /** VAT reason id → label, loaded at the first export whose rows need it; kept for the page's life. */
    [[nodiscard]] const QHash<qint64, QString>& vatReasonLabels() const { return m_vatReasonLabels; }
    /** Exports the given customers (the filtered ones, every page, when none) as "csv" or "xlsx". */
    QCoro::Task<> exportTask(QString format, std::optional<QString> fileName = std::nullopt, std::optional<QList<Customer>> customers = std::nullopt);
    /** The filtered customers as "csv" or "xlsx". */
    Q_INVOKABLE void exportAs(const QString& format);
    /** The selected customers (every loaded row whose id is selected) as "xlsx". */
    Q_INVOKABLE void exportSelection();
    /** One customer as "client_<code>.csv" ("client_<id>.csv" without a code). */
    Q_INVOKABLE void exportCustomer(qint64 id);
    /** The file name of one customer's export; the code is cleaned so that it only names a file. */
    [[nodiscard]] static QString customerFileName(const Customer& customer);
    /** The export values of the customers, one list per customer; loads the VAT reasons first when a row needs them. */
    QCoro::Task<QList<QVariantList>> exportRows(QList<Customer> customers);
    /** Saves the empty customer import template as "csv" or "xlsx". */
    Q_INVOKABLE void downloadTemplate(const QString& format);
    /** Opens the import assistant over the loaded customers; reloads when it wrote. */
    Q_INVOKABLE void importCustomers();
    QCoro::Task<> importTask();
    /** For tests: the open dialog of the import assistant (null: the desktop's). */
    void setOpenDialog(OpenFileDialog* dialog) { m_openDialog = dialog; }

Q_SIGNALS:
    void repositoriesChanged();
    /** The page asks the router to go to a path. */
    void navigationRequested(const QString& path);

protected:
    QCoro::Task<QList<Customer>> fetch(QString search) override;
    [[nodiscard]] bool matches(const Customer& row, const QString& query, const ListFilterMap& filters) const override;
    [[nodiscard]] int compare(const Customer& a, const Customer& b, const ZvSort& sort) const override;
    [[nodiscard]] qint64 rowId(const Customer& row) const override { return row.id; }
    [[nodiscard]] ListFilterMap defaultFilters() const override;
    void rowsReplaced() override;
    // The same as matches and compare, on the keys made once per load; the passes read the filters and the sort once.
    [[nodiscard]] bool matchesAt(int index, const QString& query, const ListFilterMap& filters) const override;
    [[nodiscard]] int compareAt(int a, int b, const ZvSort& sort) const override;
    [[nodiscard]] std::function<bool(int)> matcherFor(const QString& query, const ListFilterMap& filters) const override;
    void sortIndices(QList<int>& indices, const ZvSort& sort) const override;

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

    /** What the search, the filters and the sorts read of a row, made once when the rows are loaded or changed. */
    struct RowKeys { // made by keysOf; a field read there is compared by sameKeyFields
        QString haystack; // the searched fields joined with blanks, lower-cased
        QString name; // the display name, lower-cased
        QString code;
        QString email;
        QString phone;
        qint64 sortCreated = 0; // ms since the epoch; absent: 1 January 2000, local midnight
        std::optional<qint64> created; // ms since the epoch, for the "created" bounds
        bool hasVat = false;
        bool peppol = false;
    };
    /** The search text and the filters of one pass, read once (defined with the matching). */
    struct PreparedFilters;
    enum class SortBy { none, name, code, email, phone, created };

    [[nodiscard]] static RowKeys keysOf(const Customer& row);
    /** Whether two rows give the same keys (every field keysOf reads is equal). */
    [[nodiscard]] static bool sameKeyFields(const Customer& a, const Customer& b);
    [[nodiscard]] PreparedFilters prepare(const QString& query, const ListFilterMap& filters) const;
    [[nodiscard]] bool passes(const Customer& row, const RowKeys& keys, const PreparedFilters& prepared) const;
    [[nodiscard]] static SortBy sortBy(const QString& key);
    [[nodiscard]] static int compareKeys(const RowKeys& a, const RowKeys& b, SortBy by);

    QPointer<RepositoriesHolder> m_holder;
    Repositories* m_repositories = nullptr;
    std::unique_ptr<TagsAwareState> m_tags;
    QString m_view = QStringLiteral("all");
    // One per loaded row, in load order.
    QList<RowKeys> m_keys;
    // The rows the keys were made of: a new answer (a search's) mostly brings back the
    // same customers, whose keys are taken over instead of made again (lower-casing and local times are slow).
    QList<Customer> m_keyedRows;
    QHash<qint64, QString> m_vatReasonLabels;
    OpenFileDialog* m_openDialog = nullptr;
};
