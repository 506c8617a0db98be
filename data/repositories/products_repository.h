#pragma once

#include "data/models/api_ack.h"
#include "data/models/paginated.h"
#include "data/models/product.h"
#include "data/models/purchase_category.h"
#include "data/repositories/base_repository.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <qcorotask.h>

#include <functional>
#include <optional>

/** The filters of ProductsRepository::list; all are optional. */
struct ProductListOptions {
    std::optional<qint64> perPage {}; // sent as "per_page"
    std::optional<QString> search {}; // sent unchanged (not trimmed) unless empty
    std::optional<qint64> page {}; // sent as "page" when above 1 (a list read page after page)
};

/** The backend's catalogue: products, product categories, the purchase categories that purchase forms offer, and whether stock
 *  management is on. Holds nothing between calls. */
class ProductsRepository : public BaseRepository {
public:
    using ListOptions = ProductListOptions;

    explicit ProductsRepository(ApiClient& client);

    /** The query that `list` sends: "search" when not empty, "per_page" when given, then "page" above 1; never a category. */
    [[nodiscard]] static ApiQuery listQuery(const ListOptions& options);

    // ---- products ----

    /** GET "/products": one page of products, rows under "data", else "products". */
    QCoro::Task<Paginated<Product>> list(ListOptions options = {});
    /** GET "/products/<id>": the product under "data", else "product", else the whole answer. */
    QCoro::Task<Product> show(qint64 id);
    /** POST "/products" with the form's map, unchanged. */
    QCoro::Task<ApiAck> create(QJsonObject body);
    /** PUT "/products/<id>" with the form's map, unchanged. */
    QCoro::Task<ApiAck> update(qint64 id, QJsonObject body);
    /** DELETE "/products/<id>" (the backend's "delete"; the name is a C++ keyword). */
    QCoro::Task<ApiAck> remove(qint64 id);
    /** Multipart POST "/products/<id>/image" with the picture as the file part "image" under the file name, reporting the upload's
     *  progress: the answer as it came. */
    QCoro::Task<QJsonObject> uploadImage(qint64 id, QByteArray bytes, QString fileName, std::function<void(qint64 sent, qint64 total)> progress = {});
    /** GET "/products" with "per_page" 1, for the answer's "stock_enabled" flag only (false when absent or unreadable). */
    QCoro::Task<bool> stockEnabled();

    // ---- product categories ----

    /** GET "/product-categories": rows under "data", else "categories". */
    QCoro::Task<QList<ProductCategory>> categories();
    /** POST "/product-categories" with the form's map, unchanged. */
    QCoro::Task<ApiAck> createCategory(QJsonObject body);
    /** PUT "/product-categories/<key>" with the form's map; the key (the category's id in decimal) is one path segment. */
    QCoro::Task<ApiAck> updateCategory(QString key, QJsonObject body);
    /** DELETE "/product-categories/<key>". */
    QCoro::Task<ApiAck> deleteCategory(QString key);
    /** GET "/product-categories/<id>/products": the category's products, rows under "data", else "products". */
    QCoro::Task<QList<Product>> categoryProducts(QString categoryId);

    // ---- purchase categories ----

    /** GET "/purchase-categories": rows under "data", else "categories". */
    QCoro::Task<QList<PurchaseCategory>> purchaseCategories();
    /** GET "/purchase-categories/dropdown": rows under "data", else "categories". */
    QCoro::Task<QList<PurchaseCategory>> purchaseCategoriesDropdown();
};
