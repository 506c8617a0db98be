#include "customer_listing_view_state.h"

#include "core/api_exception.h"
#include "core/i18n.h"
#include "core/platform/url_opener.h"
#include "data/repositories/repositories.h"
#include "ui/components/format/ops_format.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QDate>
#include <QJsonValue>
#include <QLocale>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

/** The first of the keys that holds a text, else the empty text. */
QString listingShopText(const QJsonObject& raw, std::initializer_list<QLatin1StringView> keys)
{
    for (QLatin1StringView key : keys) {
        const QJsonValue value = raw.value(key);
        if (value.isString())
            return value.toString();
        if (value.isDouble())
            return QLocale::c().toString(value.toDouble(), 'g', 17);
    }
    return {};
}

/** A JSON member as text: a text as it is, a number or a boolean in its text form, anything else empty. */
QString listingValueText(const QJsonValue& value)
{
    if (value.isString())
        return value.toString();
    if (value.isBool())
        return value.toBool() ? u"true"_s : u"false"_s;
    if (value.isDouble())
        return QLocale::c().toString(value.toDouble(), 'g', 17);
    return {};
}

} // namespace

CustomerListingViewState::CustomerListingViewState(QObject* parent)
    : PageState(parent)
    , m_year(QDate::currentDate().year())
{
    showLoadingIn(m_rows);
}

CustomerListingViewState::~CustomerListingViewState() = default;

void CustomerListingViewState::contextReady()
{
    Repositories* repositories = this->repositories();
    m_customers = &repositories->customers;
    m_settings = &repositories->settings;
    m_reference = &repositories->reference;
    Q_EMIT servicesChanged();
    load();
}

void CustomerListingViewState::setIntracom(bool intracom)
{
    if (intracom == m_intracom)
        return;
    m_intracom = intracom;
    refreshRows();
    Q_EMIT intracomChanged();
    Q_EMIT listingChanged();
    Q_EMIT rowsChanged();
}

QVariantList CustomerListingViewState::years() const
{
    QVariantList out;
    const int current = QDate::currentDate().year();
    for (int k = 0; k < 7; ++k)
        out.append(current - k);
    return out;
}

void CustomerListingViewState::setSearch(const QString& search)
{
    if (search == m_search)
        return;
    m_search = search;
    refreshRows();
    Q_EMIT searchChanged();
    Q_EMIT rowsChanged();
}

CustomerListingSection CustomerListingViewState::section() const
{
    if (!m_listing)
        return {};
    return m_intracom ? m_listing->intracom : m_listing->national;
}

QString CustomerListingViewState::searchText(const CustomerListingRow& row)
{
    const QStringList parts { row.customerCode.value_or(QString()), row.customerName, row.country.value_or(QString()), row.countryName.value_or(QString()),
        row.vatNumber.value_or(QString()), listingValueText(row.raw.value("peppol"_L1)) };
    return parts.join(u' ').toLower();
}

QList<CustomerListingRow> CustomerListingViewState::filteredRows() const
{
    const QList<CustomerListingRow> all = section().items;
    const QString needle = m_search.trimmed().toLower();
    if (needle.isEmpty())
        return all;
    QList<CustomerListingRow> out;
    for (const CustomerListingRow& row : all) {
        if (searchText(row).contains(needle))
            out.append(row);
    }
    return out;
}

double CustomerListingViewState::documentAmount(const QJsonValue& value)
{
    if (value.isDouble())
        return value.toDouble();
    if (!value.isString())
        return 0.0;
    bool ok = false;
    const double read = QLocale::c().toDouble(value.toString().trimmed().replace(u',', u'.'), &ok);
    return ok && std::isfinite(read) ? read : 0.0;
}

QVariantList CustomerListingViewState::buildRows() const
{
    QVariantList out;
    for (const CustomerListingRow& row : filteredRows()) {
        QVariantList documents;
        for (const QJsonObject& document : row.documents) {
            documents.append(QVariantMap {
                { u"number"_s, listingValueText(document.value("document_number"_L1)) },
                { u"date"_s, listingValueText(document.value("date"_L1)) },
                { u"totalHt"_s, opsMoney(documentAmount(document.value("total_ht"_L1))) },
                { u"totalTva"_s, opsMoney(documentAmount(document.value("total_tva"_L1))) },
                { u"downloadUrl"_s, listingValueText(document.value("download_url"_L1)) },
            });
        }
        const QString vat = row.vatNumber.value_or(QString());
        out.append(QVariantMap {
            { u"id"_s, row.customerId },
            { u"code"_s, row.customerCode.value_or(QString()) },
            { u"country"_s, row.country.value_or(QString()) },
            { u"name"_s, row.customerName },
            { u"docCount"_s, row.docCount },
            { u"vat"_s, vat.isEmpty() ? u"-"_s : vat },
            { u"peppol"_s, listingValueText(row.raw.value("peppol"_L1)) },
            { u"totalHt"_s, opsMoney(row.totalHt) },
            { u"totalTva"_s, opsMoney(row.totalTva) },
            { u"expanded"_s, m_expanded.contains(row.customerId) },
            { u"documents"_s, documents },
        });
    }
    return out;
}

void CustomerListingViewState::refreshRows()
{
    m_rows->replace(buildRows());
}

QString CustomerListingViewState::subtitle() const
{
    const qsizetype count = section().items.size();
    return zvTrCount(count, u"{count} client · {year}"_s, u"{count} clients · {year}"_s, { { u"count"_s, count }, { u"year"_s, m_year } });
}

QString CustomerListingViewState::totalRowText() const
{
    const qsizetype count = section().items.size();
    return zvTrCount(count, u"Total ({itemsCount} client)"_s, u"Total ({itemsCount} clients)"_s, { { u"itemsCount"_s, count } });
}

QString CustomerListingViewState::emptyText() const
{
    return m_intracom ? zvTr(u"Aucun client intracommunautaire trouvé pour {year}."_s, { { u"year"_s, m_year } })
                      : zvTr(u"Aucun client national trouvé pour {year}."_s, { { u"year"_s, m_year } });
}

QVariantList CustomerListingViewState::stats() const
{
    const CustomerListingSection s = section();
    const QString count = QString::number(s.items.size());
    const auto card = [](const QString& label, const QString& value, const QString& icon) {
        return QVariantMap { { u"label"_s, label }, { u"value"_s, value }, { u"icon"_s, icon } };
    };
    if (m_intracom) {
        return { card(zvTr(u"Clients"_s), count, u"fa-solid fa-user"_s), card(zvTr(u"CA HT"_s), opsMoney(s.totalHt), u"fa-solid fa-euro-sign"_s),
            card(zvTr(u"Déclarable"_s), opsMoney(s.totalHt), u"fa-solid fa-file-invoice"_s),
            card(zvTr(u"TVA (auto-liq.)"_s), opsMoney(0.0), u"fa-solid fa-percent"_s) };
    }
    return { card(zvTr(u"Clients"_s), count, u"fa-solid fa-user"_s), card(zvTr(u"CA HT"_s), opsMoney(s.totalHt), u"fa-solid fa-euro-sign"_s),
        card(u"TVA"_s, opsMoney(s.totalTva), u"fa-solid fa-percent"_s), card(zvTr(u"Total HTVA"_s), opsMoney(s.totalHt), u"fa-solid fa-calculator"_s) };
}

void CustomerListingViewState::load()
{
    loadTask();
}

QCoro::Task<> CustomerListingViewState::loadTask()
{
    if (!m_customers)
        co_return;
    // An answer for a year no longer shown (or after the page left) is dropped; a failure shows the page's own text.
    std::optional<CustomerListing> listing
        = co_await PageState::load(m_customers->listing(m_year), zvTr(u"Impossible de charger le listing."_s), { .fixedMessage = true });
    if (!listing)
        co_return;
    m_listing = std::move(*listing);
    refreshRows();
    Q_EMIT listingChanged();
    Q_EMIT rowsChanged();
}

void CustomerListingViewState::chooseYear(int year)
{
    if (year == m_year)
        return;
    m_year = year;
    m_expanded.clear();
    refreshRows();
    Q_EMIT yearChanged();
    Q_EMIT listingChanged();
    Q_EMIT rowsChanged();
    load();
}

void CustomerListingViewState::toggleRow(qint64 customerId)
{
    if (!m_expanded.remove(customerId))
        m_expanded.insert(customerId);
    refreshRows();
    Q_EMIT rowsChanged();
}

ListingIssuer CustomerListingViewState::issuerFrom(const Shop& shop, const QList<Country>& countries)
{
    const QJsonObject& raw = shop.raw;
    ListingIssuer issuer;
    issuer.shopName = listingShopText(raw, { "name"_L1, "company"_L1 });
    if (issuer.shopName.isEmpty())
        issuer.shopName = shop.name;
    const QString company = listingShopText(raw, { "company"_L1 });
    issuer.companyName = company.isEmpty() ? issuer.shopName : company;
    issuer.vatNumber = listingShopText(raw, { "company_identification"_L1, "vat_number"_L1 });
    issuer.street = listingShopText(raw, { "address"_L1, "shop_address"_L1 });
    issuer.postcode = listingShopText(raw, { "postcode"_L1 });
    issuer.city = listingShopText(raw, { "city"_L1 });
    issuer.email = listingShopText(raw, { "email"_L1, "shop_email"_L1 });
    issuer.phone = listingShopText(raw, { "phone"_L1, "shop_phone"_L1 });
    issuer.countryCode = u"BE"_s;
    if (shop.countryId) {
        for (const Country& country : countries) {
            if (country.id == *shop.countryId)
                issuer.countryCode = country.code; // the last match wins
        }
    }
    return issuer;
}

QCoro::Task<ListingIssuer> CustomerListingViewState::issuer()
{
    const Guard alive = guard();
    if (!m_shop) {
        Shop shop = co_await m_settings->shop();
        if (!alive)
            co_return ListingIssuer {};
        m_shop = std::move(shop);
    }
    if (m_countries.isEmpty() && m_reference) {
        try {
            QList<Country> countries = co_await m_reference->countries();
            if (!alive)
                co_return ListingIssuer {};
            m_countries = std::move(countries);
        } catch (...) {
            // Without the countries the issuer's country is Belgium.
        }
    }
    if (!alive)
        co_return ListingIssuer {};
    co_return issuerFrom(*m_shop, m_countries);
}

void CustomerListingViewState::exportListing(const QString& format)
{
    exportTask(format);
}

QCoro::Task<> CustomerListingViewState::exportTask(QString format)
{
    if (!m_settings)
        co_return;
    const Guard alive = guard();
    const QList<CustomerListingRow> all = section().items;
    const bool intracom = m_intracom;
    const qint64 year = m_year;
    // The file's issuer is read, then the file saved: one action, and a failure of either says the same.
    const std::optional<QString> path = co_await act(
        [=, this]() -> QCoro::Task<QString> {
            const ListingIssuer from = co_await issuer();
            if (!alive)
                co_return QString();
            co_return co_await saveListing(saveFileDialog(), format, intracom, from, all, year);
        },
        zvTr(u"Export impossible."_s), { .how = PageContext::Report::Quiet, .failed = [this](const std::optional<QString>& message, std::exception_ptr) {
                                            if (message)
                                                toast(zvTr(u"Export impossible."_s), ZvToasts::Error);
                                        } });
    if (path && !path->isEmpty())
        toast(listingExportedMessage(all.size()), ZvToasts::Success);
}

void CustomerListingViewState::sendByEmail()
{
    sendByEmailTask();
}

QCoro::Task<> CustomerListingViewState::sendByEmailTask()
{
    if (!m_customers)
        co_return;
    CustomersRepository* customers = m_customers;
    const QString type = m_intracom ? u"intracom"_s : u"national"_s;
    const qint64 year = m_year;
    const std::optional<ApiAck> ack = co_await act([=] { return customers->exportListingByEmail(type, year); }, zvTr(u"Envoi impossible."_s));
    if (!ack)
        co_return;
    const QString recipient = listingValueText(ack->raw.value("recipient"_L1));
    const QString to = recipient.isEmpty() ? QString() : zvTr(u" à "_s) + recipient;
    toast(zvTr(u"Listing CSV envoyé{to}."_s, { { u"to"_s, to } }), ZvToasts::Success);
}

void CustomerListingViewState::openDocument(const QString& url)
{
    if (context() && !url.isEmpty())
        context()->urlOpener().openExternal(QUrl(url));
}

#include "moc_customer_listing_view_state.cpp"
