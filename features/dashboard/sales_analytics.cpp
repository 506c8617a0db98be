/*
 * Turns a period's documents, their lines and the known customers and products into ranked lists
 * for the sales statistics. A first pass gathers lines per product, from which best sellers,
 * product shares and category shares are derived; a second pass gathers documents per customer and
 * per postal zone. Both gather into maps that keep first-met order, and the sorts are stable, so
 * equal entries keep that order and the result is the same at each run. The lists are cut to ten
 * entries only at the very end.
 */
#include "sales_analytics.h"

#include "core/i18n.h"
#include "data/models/record_lists.h"

#include <QSet>

#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Running totals of one product. The last price met serves as unit price when the catalogue gives
// none.
struct ProductAcc {
    std::optional<qint64> productId;
    QString name;
    double quantity = 0.0;
    double revenue = 0.0;
    double lastPrice = 0.0;
};

struct CustomerAcc {
    std::optional<qint64> customerId;
    QString name;
    int docsCount = 0;
    double total = 0.0;
    std::optional<QString> logo;
    std::optional<QString> countryCode;
};

// Totals of one postal zone. Customer keys are held in a set, so a customer with three documents
// adds 3 to docsCount but 1 to the customers.
struct ZoneAcc {
    QString postalCode;
    std::optional<QString> city;
    std::optional<QString> countryCode;
    int docsCount = 0;
    double total = 0.0;
    QSet<QString> customerKeys;
};

/** A map keyed by text that keeps the order in which keys were first met. */
template <class T> struct OrderedMap {
    QHash<QString, qsizetype> index;
    QList<T> values;
    // Returns the value of the key and calls make only when the key is new. The reference points
    // into the list, and a later insertion may move its elements, so use it before the next call.
    T& at(const QString& key, const std::function<T()>& make)
    {
        const auto found = index.constFind(key);
        if (found != index.constEnd())
            return values[*found];
        // The size before the append is the position the new value is about to take, so this must
        // come first.
        index.insert(key, values.size());
        values.append(make());
        return values.last();
    }
};

// Turns a blank text into null so that callers can fall through to another source; a text that is
// kept is returned untrimmed.
std::optional<QString> nonEmpty(const std::optional<QString>& text)
{
    if (!text || text->trimmed().isEmpty())
        return std::nullopt;
    return text;
}

std::optional<QString> trimmedOrNull(const std::optional<QString>& text)
{
    if (!text)
        return std::nullopt;
    return text->trimmed();
}

} // namespace

// The ISO code wins over the plain code, and both are trimmed and lowercased so that " FR " and
// "fr" group together. Null when the customer has no country or both codes are blank.
std::optional<QString> SalesAnalytics::countryCode(const Customer& customer)
{
    if (!customer.country)
        return std::nullopt;
    const QString iso = customer.country->isoCode.value_or(QString()).trimmed().toLower();
    if (!iso.isEmpty())
        return iso;
    const QString code = customer.country->code.trimmed().toLower();
    if (!code.isEmpty())
        return code;
    return std::nullopt;
}

SalesAnalytics SalesAnalytics::compute(const QHash<qint64, Customer>& customers, const QList<DocumentSummary>& documents,
    const QHash<qint64, QList<DocumentLine>>& lines, const QHash<qint64, Product>& products)
{
    SalesAnalytics out;
    out.documentsCount = int(documents.size());

    // Products, from the documents whose lines were fetched.
    OrderedMap<ProductAcc> productAccs;
    for (const DocumentSummary& document : documents) {
        const auto found = lines.constFind(document.id);
        // A document without an entry in lines is not counted as analysed, while one with an empty
        // list is. The gap to documentsCount shows how much of the period the product figures
        // cover.
        if (found == lines.constEnd())
            continue;
        ++out.analysedCount;
        for (const DocumentLine& line : *found) {
            // Only lines with neither quantity nor price are skipped; a free item, 2 at 0.00,
            // still adds to the quantity sold.
            if (line.quantity == 0.0 && line.salePrice == 0.0)
                continue;
            // The prefixes keep ids and names apart: product 42 gives "p42", and a free line named
            // " Conseil " gives "nconseil", so spelling differences in case or outer spaces do not
            // split it.
            const QString key = line.productId ? u"p"_s + QString::number(*line.productId) : u"n"_s + line.productName.trimmed().toLower();
            ProductAcc& acc = productAccs.at(key, [&line] {
                const QString name = line.productName.trimmed();
                ProductAcc fresh;
                fresh.productId = line.productId;
                fresh.name = name.isEmpty() ? zvTr(u"Produit"_s) : name;
                return fresh;
            });
            // Bounded so that a discount of 120 counts as 100 and a negative one as 0; a line can
            // then neither change sign nor exceed its full price through the discount.
            const double discount = std::clamp(line.discount, 0.0, 100.0);
            acc.quantity += line.quantity;
            // 3 units at 20.00 with a 10 % discount add 3 × 20 × 0.9 = 54.00.
            acc.revenue += line.quantity * line.salePrice * (1.0 - discount / 100.0);
            acc.lastPrice = line.salePrice;
        }
    }

    // Finds the catalogue product, or null when the line had no id or the id is not in the map.
    // The pointer refers into the caller's hash, which is not modified here.
    const auto productOf = [&products](const std::optional<qint64>& id) -> const Product* {
        if (!id)
            return nullptr;
        const auto found = products.constFind(*id);
        return found == products.constEnd() ? nullptr : &*found;
    };

    QList<BestSellerEntry> sellers;
    for (const ProductAcc& acc : std::as_const(productAccs.values)) {
        const Product* product = productOf(acc.productId);
        BestSellerEntry entry;
        entry.productId = acc.productId;
        // The catalogue's name and price take precedence over those of the lines, provided the
        // name is not empty and the price is above zero.
        entry.name = product && !product->name.isEmpty() ? product->name : acc.name;
        entry.unitPrice = product && product->salePrice > 0 ? product->salePrice : acc.lastPrice;
        if (product) {
            entry.imageUrl = nonEmpty(product->thumbnailUrl) ? product->thumbnailUrl : product->imageUrl;
            entry.stock = product->currentStock ? product->currentStock : product->stockQuantity;
            entry.alertQuantity = product->alertQuantity;
            entry.stockable = product->isStockable;
        }
        entry.quantity = acc.quantity;
        entry.revenue = acc.revenue;
        sellers.append(entry);
    }
    // Ranked by quantity, with revenue deciding between equal quantities: 10 units for 300 come
    // before 10 units for 200.
    std::stable_sort(sellers.begin(), sellers.end(),
        [](const BestSellerEntry& a, const BestSellerEntry& b) { return a.quantity != b.quantity ? a.quantity > b.quantity : a.revenue > b.revenue; });

    // Taken from the whole seller list, before it is cut, because a product sold in small quantity
    // may still be among the largest by revenue. Half a cent or less is left out.
    for (const BestSellerEntry& entry : std::as_const(sellers)) {
        if (entry.revenue > 0.005)
            out.productShares.append({ entry.name, entry.revenue });
    }
    std::stable_sort(out.productShares.begin(), out.productShares.end(), [](const RevenueShare& a, const RevenueShare& b) { return a.revenue > b.revenue; });

    OrderedMap<RevenueShare> categories;
    for (const ProductAcc& acc : std::as_const(productAccs.values)) {
        if (acc.revenue <= 0.005)
            continue;
        const Product* product = productOf(acc.productId);
        QString category = product ? product->categoryName.value_or(QString()).trimmed() : QString();
        // Products without a category, or not in the catalogue, share one group under a translated
        // label.
        if (category.isEmpty())
            category = zvTr(u"Sans catégorie"_s);
        categories.at(category, [&category] { return RevenueShare { category, 0.0 }; }).revenue += acc.revenue;
    }
    out.categoryShares = categories.values;
    std::stable_sort(out.categoryShares.begin(), out.categoryShares.end(), [](const RevenueShare& a, const RevenueShare& b) { return a.revenue > b.revenue; });

    // Customers and zones, from every document.
    OrderedMap<CustomerAcc> customerAccs;
    OrderedMap<ZoneAcc> zoneAccs;
    for (const DocumentSummary& document : documents) {
        // Supplier documents count neither as customers nor as zones.
        if (document.partyKind.value_or(QString()) == "supplier"_L1 || document.supplierId)
            continue;
        const Customer* customer = nullptr;
        if (document.customerId) {
            const auto found = customers.constFind(*document.customerId);
            if (found != customers.constEnd())
                customer = &*found;
        }
        QString name;
        // The customer record's name comes first, then the document's company, then its customer
        // name.
        if (customer && !customer->displayName.isEmpty())
            name = customer->displayName;
        else {
            name = document.company.value_or(QString()).trimmed();
            if (name.isEmpty())
                name = document.customerName.value_or(QString()).trimmed();
        }
        // The id identifies the customer when there is one, so a renamed customer stays one entry;
        // otherwise the lowercased name does.
        const QString customerKey = document.customerId ? u"c"_s + QString::number(*document.customerId) : u"n"_s + name.toLower();
        CustomerAcc& acc = customerAccs.at(customerKey, [&] {
            CustomerAcc fresh;
            fresh.customerId = document.customerId;
            fresh.name = name;
            return fresh;
        });
        acc.docsCount += 1;
        acc.total += document.total;
        if (customer) {
            // The first logo found is kept. The order is the record's own logo, the resolved one,
            // the avatar, and last the document's party logo.
            if (!acc.logo) {
                const QString own = customer->raw.value("logo"_L1).toString();
                acc.logo = !own.isEmpty() ? std::optional<QString>(own) : nonEmpty(customer->resolvedLogo) ? customer->resolvedLogo : customer->avatarUrl;
            }
            if (!acc.countryCode)
                acc.countryCode = countryCode(*customer);
        }
        if (!acc.logo)
            acc.logo = document.partyLogo;

        // An unknown customer yields an empty postal code and leaves the loop just below, which is
        // why customer can be dereferenced after that test.
        const QString postalCode = customer ? customer->postalCode.value_or(QString()).trimmed() : QString();
        if (postalCode.isEmpty())
            continue;
        const QString country = countryCode(*customer).value_or(QString());
        // The country is part of the key, so "fr|10115" and "de|10115" remain two zones.
        ZoneAcc& zone = zoneAccs.at(country + u'|' + postalCode, [&] {
            ZoneAcc fresh;
            fresh.postalCode = postalCode;
            fresh.city = trimmedOrNull(customer->city);
            fresh.countryCode = country.isEmpty() ? std::nullopt : std::optional<QString>(country);
            return fresh;
        });
        zone.docsCount += 1;
        zone.total += document.total;
        zone.customerKeys.insert(customerKey);
        if (!zone.city)
            zone.city = trimmedOrNull(customer->city);
    }

    for (const CustomerAcc& acc : std::as_const(customerAccs.values))
        out.topCustomers.append({ acc.customerId, acc.name, acc.docsCount, acc.total, acc.logo, acc.countryCode });
    // Ranked by total, then by number of documents when the totals are equal.
    std::stable_sort(out.topCustomers.begin(), out.topCustomers.end(),
        [](const TopCustomerEntry& a, const TopCustomerEntry& b) { return a.total != b.total ? a.total > b.total : a.docsCount > b.docsCount; });
    for (const ZoneAcc& zone : std::as_const(zoneAccs.values))
        out.topZones.append({ zone.postalCode, zone.city, zone.countryCode, int(zone.customerKeys.size()), zone.docsCount, zone.total });
    std::stable_sort(out.topZones.begin(), out.topZones.end(),
        [](const TopZoneEntry& a, const TopZoneEntry& b) { return a.total != b.total ? a.total > b.total : a.docsCount > b.docsCount; });

    // Cut last, since the shares and rankings above need the full lists. mid returns fewer entries
    // when there are not ten.
    out.bestSellers = sellers.mid(0, 10);
    out.topCustomers = out.topCustomers.mid(0, 10);
    out.topZones = out.topZones.mid(0, 10);
    out.productShares = out.productShares.mid(0, 10);
    out.categoryShares = out.categoryShares.mid(0, 10);
    return out;
}

QVariantList SalesAnalytics::bestSellersValue() const
{
    return RecordLists::variants(bestSellers);
}

QVariantList SalesAnalytics::topCustomersValue() const
{
    return RecordLists::variants(topCustomers);
}

QVariantList SalesAnalytics::topZonesValue() const
{
    return RecordLists::variants(topZones);
}

QVariantList SalesAnalytics::productSharesValue() const
{
    return RecordLists::variants(productShares);
}

QVariantList SalesAnalytics::categorySharesValue() const
{
    return RecordLists::variants(categoryShares);
}

#include "moc_sales_analytics.cpp"
