/*
 * Carries the catalogue between the forms and the backend, for products and for the two kinds of
 * category. Paths to a single product or product category come from small helpers that encode the
 * key, and answers are read by trying a few wrapper names in order. Form bodies go out without
 * clean(), so what a form leaves null is not stripped here. Writes return the backend's
 * acknowledgement and no refreshed record, so a caller that needs the new state has to read it
 * again.
 */
#include "data/repositories/products_repository.h"

#include "data/models/json_helpers.h"

using namespace Qt::StringLiterals;

namespace {

QString productPath(qint64 id)
{
    return u"/products/"_s + pathSegment(id);
}

QString categoryPath(const QString& key)
{
    // The key comes from the page (the category's id in decimal); as one encoded segment it can never reach another path.
    return u"/product-categories/"_s + pathSegment(key);
}

}

ProductsRepository::ProductsRepository(ApiClient& client)
    : BaseRepository(client)
{
}

ApiQuery ProductsRepository::listQuery(const ListOptions& options)
{
    // Options that do not apply become null and are dropped by clean(). An empty search, perPage
    // 20 and page 1 send "per_page" 20 alone; page 2 adds "page" 2. A page of 0 or below is left
    // out like page 1, but perPage is tested for presence only, so a given 0 is sent.
    return clean(ApiQuery {
        { u"search"_s, options.search && !options.search->isEmpty() ? QVariant(*options.search) : QVariant() },
        { u"per_page"_s, options.perPage ? QVariant::fromValue(*options.perPage) : QVariant() },
        { u"page"_s, options.page && *options.page > 1 ? QVariant::fromValue(*options.page) : QVariant() },
    });
}

// ---- products ----

QCoro::Task<Paginated<Product>> ProductsRepository::list(ListOptions options)
{
    const ApiQuery query = listQuery(options);
    const QJsonObject answer = co_await client().get(u"/products"_s, query);
    // Here "data" is tried before "products"; the order matters only for an answer that carries
    // both.
    co_return Paginated<Product>::fromResponse(answer, &Product::fromJson, { u"data"_s, u"products"_s });
}

QCoro::Task<Product> ProductsRepository::show(qint64 id)
{
    const QJsonObject answer = co_await client().get(productPath(id));
    co_return Product::fromJson(block(answer, { u"data"_s, u"product"_s }));
}

QCoro::Task<ApiAck> ProductsRepository::create(QJsonObject body)
{
    const QJsonObject answer = co_await client().post(u"/products"_s, body);
    co_return ApiAck::fromJson(answer);
}

QCoro::Task<ApiAck> ProductsRepository::update(qint64 id, QJsonObject body)
{
    const QJsonObject answer = co_await client().put(productPath(id), body);
    co_return ApiAck::fromJson(answer);
}

QCoro::Task<ApiAck> ProductsRepository::remove(qint64 id)
{
    const QJsonObject answer = co_await client().deleteResource(productPath(id));
    co_return ApiAck::fromJson(answer);
}

QCoro::Task<QJsonObject> ProductsRepository::uploadImage(qint64 id, QByteArray bytes, QString fileName, std::function<void(qint64, qint64)> progress)
{
    // The id is written in decimal: 42 gives "/products/42/image". The answer is returned raw,
    // without requireSuccess, so the caller has to look for a refusal in it.
    QJsonObject answer = co_await client().postFile(u"/products/%1/image"_s.arg(id), bytes, u"image"_s, fileName, std::nullopt, std::move(progress));
    co_return answer;
}

QCoro::Task<bool> ProductsRepository::stockEnabled()
{
    // The flag travels beside the rows of the product list, so one row per page keeps the answer
    // small; the row itself is ignored.
    const ApiQuery query { { u"per_page"_s, 1 } };
    const QJsonObject answer = co_await client().get(u"/products"_s, query);
    // A missing flag reads as false, so stock management counts as off unless the backend says
    // otherwise.
    co_return asBool(answer.value("stock_enabled"_L1), false);
}

// ---- product categories ----

QCoro::Task<QList<ProductCategory>> ProductsRepository::categories()
{
    const QJsonObject answer = co_await client().get(u"/product-categories"_s);
    co_return readList<ProductCategory>(answer, { u"data"_s, u"categories"_s }, &ProductCategory::fromJson);
}

QCoro::Task<ApiAck> ProductsRepository::createCategory(QJsonObject body)
{
    const QJsonObject answer = co_await client().post(u"/product-categories"_s, body);
    co_return ApiAck::fromJson(answer);
}

QCoro::Task<ApiAck> ProductsRepository::updateCategory(QString key, QJsonObject body)
{
    const QString path = categoryPath(key);
    const QJsonObject answer = co_await client().put(path, body);
    co_return ApiAck::fromJson(answer);
}

QCoro::Task<ApiAck> ProductsRepository::deleteCategory(QString key)
{
    const QString path = categoryPath(key);
    const QJsonObject answer = co_await client().deleteResource(path);
    co_return ApiAck::fromJson(answer);
}

QCoro::Task<QList<Product>> ProductsRepository::categoryProducts(QString categoryId)
{
    // The suffix is added after the key is encoded, so its slash stays a separator: "7" gives
    // "/product-categories/7/products".
    const QString path = categoryPath(categoryId) + u"/products"_s;
    const QJsonObject answer = co_await client().get(path);
    // Unlike list(), this sends no query and returns plain rows without paging details.
    co_return readList<Product>(answer, { u"data"_s, u"products"_s }, &Product::fromJson);
}

// ---- purchase categories ----

QCoro::Task<QList<PurchaseCategory>> ProductsRepository::purchaseCategories()
{
    const QJsonObject answer = co_await client().get(u"/purchase-categories"_s);
    co_return readList<PurchaseCategory>(answer, { u"data"_s, u"categories"_s }, &PurchaseCategory::fromJson);
}

QCoro::Task<QList<PurchaseCategory>> ProductsRepository::purchaseCategoriesDropdown()
{
    const QJsonObject answer = co_await client().get(u"/purchase-categories/dropdown"_s);
    // Read exactly as purchaseCategories(); only the path differs, so the backend decides how the
    // two lists differ.
    co_return readList<PurchaseCategory>(answer, { u"data"_s, u"categories"_s }, &PurchaseCategory::fromJson);
}
