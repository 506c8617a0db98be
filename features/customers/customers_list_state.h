#pragma once

#include "data/models/customer.h"
#include "data/repositories/every_page.h"
#include "shared/party_list_rules.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

/**
 * The state of the customers list ("/customers"): a party list over the shop's customers with the page's seven filter
 * sections and the tag section, the listing views, the exports and the import, and a quick matching and sorting of
 * the rows on keys made once per load.
 */
class CustomersListPageState : public PartyListRules<CustomersListPageState, Customer> {
    Q_OBJECT
    QML_ELEMENT

    /** "all" (the list); the two listing views replace it. */
    Q_PROPERTY(QString view READ view WRITE setView NOTIFY changed)
    /** The seven constant sections and the tag section (for the chips). */
    Q_PROPERTY(QVariantList chipSections READ chipSectionList NOTIFY changed)
    /** A search text or a filter chip (tags apart) is active: the empty table says nothing matched. */
    Q_PROPERTY(bool narrowed READ narrowed NOTIFY changed)
    /** The header card's subtitle, which follows the view. */
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY changed)

public:
    explicit CustomersListPageState(QObject* parent = nullptr);

    /** The "per_page" of the list's requests: the largest page the backend grants. */
    static constexpr qint64 kBackendPageSize = kLargestPage;

    [[nodiscard]] const QString& view() const { return m_view; }
    /** "all" when the given view is the current one, else the given view; page 1. */
    Q_INVOKABLE void setView(const QString& view);

    /** The seven constant filter sections of the page, in order. */
    [[nodiscard]] static QList<FilterSection> constantSections();

    [[nodiscard]] static bool hasPeppol(const Customer& customer);
    /** The same text as QString::toLower, made quicker for texts of Latin-1 characters. */
    [[nodiscard]] static QString lowerText(QString text);
    Q_INVOKABLE bool hasPeppolRow(const Customer& customer) const { return hasPeppol(customer); }

    Q_INVOKABLE void createInvoice(qint64 id);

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

protected:
    QCoro::Task<QList<Customer>> fetch(QString search) override { return fetchParties(std::move(search)); }
    [[nodiscard]] qint64 rowId(const Customer& row) const override { return row.id; }
    [[nodiscard]] bool matches(const Customer& row, const QString& query, const ListFilterMap& filters) const override;
    [[nodiscard]] int compare(const Customer& a, const Customer& b, const ZvSort& sort) const override;
    [[nodiscard]] ListFilterMap defaultFilters() const override;
    void rowsReplaced() override;
    // The same as matches and compare, on the keys made once per load; the passes read the filters and the sort once.
    [[nodiscard]] bool matchesAt(int index, const QString& query, const ListFilterMap& filters) const override;
    [[nodiscard]] int compareAt(int a, int b, const ZvSort& sort) const override;
    [[nodiscard]] std::function<bool(int)> matcherFor(const QString& query, const ListFilterMap& filters) const override;
    void sortIndices(QList<int>& indices, const ZvSort& sort) const override;

private:
    using Rules = PartyListRules<CustomersListPageState, Customer>;
    friend Rules;
    // The party list's hooks.
    /** One page of the backend's list (1-based) for a search. */
    QCoro::Task<Paginated<Customer>> listPage(Repositories* repositories, QString search, qint64 page);
    [[nodiscard]] QList<FilterSection> partySections() const { return constantSections(); }
    QCoro::Task<ApiAck> removeOnBackend(Repositories* repositories, qint64 id);
    [[nodiscard]] DeletionTexts deletionTexts(qsizetype chosen) const;
    void bulkDeleted(int deleted, int chosen);

    [[nodiscard]] QVariantList chipSectionList() const;
    [[nodiscard]] bool narrowed() const;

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

    QString m_view = QStringLiteral("all");
    // One per loaded row, in load order.
    QList<RowKeys> m_keys;
    // The rows the keys were made of: a new answer (a search's) mostly brings back the
    // same customers, whose keys are taken over instead of made again (lower-casing and local times are slow).
    QList<Customer> m_keyedRows;
    QHash<qint64, QString> m_vatReasonLabels;
};
