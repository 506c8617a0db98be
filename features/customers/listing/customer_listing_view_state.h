#pragma once

#include "app/pages/page_state.h"
#include "data/models/country.h"
#include "data/models/customer_listing.h"
#include "data/models/shop.h"
#include "listing_issuer.h"
#include "ui/components/data_table/zv_rows_model.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

#include <memory>
#include <optional>

class CustomersRepository;
class ReferenceRepository;
class SettingsRepository;
class UrlOpener;

/**
 * The annual client listing of one year and one type (national or intra-community): loading it,
 * the search over its rows, the rows opened to their documents, and the exports as XLSX or XML and
 * the request to e-mail it as CSV, one action at a time.
 */
class CustomerListingViewState : public PageState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool intracom READ intracom WRITE setIntracom NOTIFY intracomChanged)
    Q_PROPERTY(int year READ year NOTIFY yearChanged)
    /** The current year and the six before it, newest first. */
    Q_PROPERTY(QVariantList years READ years CONSTANT)
    /** An export or the e-mail sending runs (the state's one action). */
    Q_PROPERTY(bool busy READ busy NOTIFY actingChanged)
    Q_PROPERTY(QString search READ search WRITE setSearch NOTIFY searchChanged)
    /** The rows shown: { id, code, country, name, docCount, vat, peppol, totalHt, totalTva, expanded, documents }. */
    Q_PROPERTY(ZvRowsModel* rows READ rowModel CONSTANT)
    Q_PROPERTY(int rowCount READ rowCount NOTIFY rowsChanged)
    /** The rows of the whole section, whatever the search. */
    Q_PROPERTY(int sectionCount READ sectionCount NOTIFY listingChanged)
    Q_PROPERTY(double totalHt READ totalHt NOTIFY listingChanged)
    Q_PROPERTY(double totalTva READ totalTva NOTIFY listingChanged)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY listingChanged)
    Q_PROPERTY(QString totalRowText READ totalRowText NOTIFY listingChanged)
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY listingChanged)
    /** The four stat cards: { label, value, icon }. */
    Q_PROPERTY(QVariantList stats READ stats NOTIFY listingChanged)

public:
    explicit CustomerListingViewState(QObject* parent = nullptr);
    ~CustomerListingViewState() override;

    [[nodiscard]] bool intracom() const { return m_intracom; }
    void setIntracom(bool intracom);
    [[nodiscard]] int year() const { return m_year; }
    [[nodiscard]] QVariantList years() const;
    [[nodiscard]] bool busy() const { return acting(); }
    [[nodiscard]] QString search() const { return m_search; }
    void setSearch(const QString& search);

    /** The section of the type; an empty one before a listing came. */
    [[nodiscard]] CustomerListingSection section() const;
    /** The section's rows whose search text holds the trimmed, lower-cased search, in the backend's order. */
    [[nodiscard]] QList<CustomerListingRow> filteredRows() const;
    [[nodiscard]] ZvRowsModel* rowModel() const { return m_rows; }
    [[nodiscard]] int rowCount() const { return int(filteredRows().size()); }
    [[nodiscard]] int sectionCount() const { return int(section().items.size()); }
    [[nodiscard]] double totalHt() const { return section().totalHt; }
    [[nodiscard]] double totalTva() const { return section().totalTva; }
    [[nodiscard]] QString subtitle() const;
    [[nodiscard]] QString totalRowText() const;
    [[nodiscard]] QString emptyText() const;
    [[nodiscard]] QVariantList stats() const;
    [[nodiscard]] bool isExpanded(qint64 customerId) const { return m_expanded.contains(customerId); }

    /** Reads the listing of the shown year. */
    Q_INVOKABLE void load();
    QCoro::Task<> loadTask();
    /** Shows another year: its rows all closed; the shown year does nothing. */
    Q_INVOKABLE void chooseYear(int year);
    Q_INVOKABLE void toggleRow(qint64 customerId);
    /** Exports the whole section as "xlsx" or "xml". */
    Q_INVOKABLE void exportListing(const QString& format);
    QCoro::Task<> exportTask(QString format);
    Q_INVOKABLE void sendByEmail();
    QCoro::Task<> sendByEmailTask();
    /** Opens a document's download address with the system's application. */
    Q_INVOKABLE void openDocument(const QString& url);

    /** The declaring company from the shop's settings (read once), its country from the countries list ("BE" failing that). */
    QCoro::Task<ListingIssuer> issuer();
    /** The issuer that these settings and countries give. */
    [[nodiscard]] static ListingIssuer issuerFrom(const Shop& shop, const QList<Country>& countries);
    /** A document amount: a number, or a text with "," or "." as decimal point; anything else 0. */
    [[nodiscard]] static double documentAmount(const QJsonValue& value);
    /** What the search looks into: code, name, country code and name, VAT number and the Peppol text, lower-cased. */
    [[nodiscard]] static QString searchText(const CustomerListingRow& row);

Q_SIGNALS:
    void servicesChanged();
    void intracomChanged();
    void yearChanged();
    void searchChanged();
    void rowsChanged();
    void listingChanged();

private:
    /** The filtered rows as the view's maps (an opened row carries its documents). */
    [[nodiscard]] QVariantList buildRows() const;
    /** The model takes the rows of the current listing, search and opened rows. */
    void refreshRows();
    /** The repositories of the context, then the first load. */
    void contextReady() override;

    CustomersRepository* m_customers = nullptr;
    SettingsRepository* m_settings = nullptr;
    ReferenceRepository* m_reference = nullptr;

    bool m_intracom = false;
    int m_year = 0;
    std::optional<CustomerListing> m_listing;
    std::optional<Shop> m_shop;
    QList<Country> m_countries;
    QString m_search;
    QSet<qint64> m_expanded;
    ZvRowsModel* m_rows
        = new ZvRowsModel({ "id", "code", "country", "name", "docCount", "vat", "peppol", "totalHt", "totalTva", "expanded", "documents" }, "id", this);
};
