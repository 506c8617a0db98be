/*
 * Backs the form that creates or edits one product: it loads the taxes, the categories and the
 * product, holds the field values, and turns them into a JSON request body. Amounts stay as typed
 * text until a caption, margin() or payload() parses them. loadTask() fills the fields through
 * fill(); saveTask() checks them, sends the body, then the picture waiting in m_pending and the
 * tags. m_productId decides between create and update, and between the product's own tax and a
 * default one. The coroutines take a guard first, because the page can be gone when an awaited
 * answer comes back.
 */
#include "product_form_state.h"

#include "ui/components/overlays/zv_file_dialogs.h"

#include "core/api_client.h"
#include "core/api_exception.h"
#include "core/app_session.h"
#include "core/i18n.h"
#include "data/repositories/repositories.h"
#include "features/customers/shared/contacts_format.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>

#include <qcorosignal.h>

#include <cmath>
#include <exception>

using namespace Qt::StringLiterals;

namespace {
namespace ProductForm {

/** The picture formats the form takes, told by their first bytes (the file's name may say anything). */
bool isAcceptedImage(const QByteArray& head)
{
    if (head.startsWith("\xFF\xD8\xFF"))
        return true; // JPEG
    // The hex escape ends at 'P' because P is not a hex digit; a letter from A to F there would be
    // read as part of the escape.
    if (head.startsWith("\x89PNG\r\n\x1A\n"))
        return true;
    // RIFF is a container shared with other formats such as WAV, so the form type at offset 8 must
    // match too. The test needs 8 + 4 = 12 bytes.
    return head.size() >= 12 && head.startsWith("RIFF") && head.mid(8, 4) == "WEBP";
}

// Only the part after the last dot counts, in any case: "photo.old.PNG" gives "png" and passes,
// while a name without a dot gives an empty suffix and is refused.
bool acceptedSuffix(const QString& fileName)
{
    static const QStringList suffixes { u"jpg"_s, u"jpeg"_s, u"png"_s, u"webp"_s };
    return suffixes.contains(QFileInfo(fileName).suffix().toLower());
}

// A blank text leaves the key out, so the body carries neither an empty string nor a null for that
// field.
void putTrimmed(QJsonObject& body, const QString& key, const QString& text)
{
    const QString trimmed = text.trimmed();
    if (!trimmed.isEmpty())
        body.insert(key, trimmed);
}

// Blankness is tested on the text before parsing, which keeps an empty field out of the body
// instead of sending it as a number.
void putAmount(QJsonObject& body, const QString& key, const QString& text)
{
    if (!text.trimmed().isEmpty())
        body.insert(key, parseAmount(text));
}

// A missing amount becomes an empty text, not a zero, and putAmount() then leaves it out when the
// form is saved.
QString amountOrEmpty(const std::optional<double>& value)
{
    return value ? amountText(value) : QString();
}

} // namespace ProductForm

/** What the form's load reads: the taxes and categories offered (none when they failed), and the product edited. */
struct ProductFormLoad {
    QList<Tax> taxes;
    QList<ProductCategory> categories;
    std::optional<Product> product;
};
} // namespace

ProductFormPageState::ProductFormPageState(QObject* parent)
    : PageState(parent)
    , m_tags(new TagSelection(this))
{
    // What depends on the running action, such as saving(), is announced through changed() along
    // with the fields.
    connect(this, &PageState::actingChanged, this, &ProductFormPageState::changed);
}

ProductFormPageState::~ProductFormPageState() = default;

void ProductFormPageState::setProductId(qint64 id)
{
    // 0 is a new product; any other id (a negative one from a hand-typed address included) is looked up and fails there.
    const std::optional<qint64> next = id != 0 ? std::optional<qint64>(id) : std::nullopt;
    if (next == m_productId)
        return;
    m_productId = next;
    Q_EMIT inputsChanged();
}

// The field is a reference to the member itself. Writing back the same text emits nothing, which
// ends a loop between an input and its binding.
void ProductFormPageState::setText(QString& field, const QString& text)
{
    if (field == text)
        return;
    field = text;
    Q_EMIT changed();
}

void ProductFormPageState::setTaxId(std::optional<qint64> id)
{
    m_taxId = id;
    Q_EMIT changed();
}

// An undefined, null or non-numeric value means no tax: "12" gives 12, "abc" gives none. Unlike
// for the category, 0 is kept as an id here.
void ProductFormPageState::setTaxIdValue(const QVariant& value)
{
    bool ok = false;
    const qint64 id = value.toLongLong(&ok);
    setTaxId(value.isValid() && !value.isNull() && ok ? std::optional<qint64>(id) : std::nullopt);
}

// 0 is the value of the "Aucun" entry in categoryOptions(), so it clears the category.
void ProductFormPageState::setCategoryIdValue(qint64 id)
{
    m_categoryId = id > 0 ? std::optional<qint64>(id) : std::nullopt;
    Q_EMIT changed();
}

void ProductFormPageState::toast(const QString& message, int type, int durationMs) const
{
    ZvToastOptions options;
    options.duration = std::chrono::milliseconds(durationMs);
    // Without a page context the message is dropped.
    if (PageContext* page = context())
        page->toasts().show(message, ZvToasts::Type(type), options);
}

// ---- derived texts ----

QList<ProductCategory> ProductFormPageState::flat(const QList<ProductCategory>& tree, int depth)
{
    // Depth first, each parent right before its sub-tree. The indent is part of the name, four
    // spaces a level, so a category at depth 2 starts with eight. These entries are for display:
    // their children are not copied.
    QList<ProductCategory> out;
    for (const ProductCategory& category : tree) {
        ProductCategory entry;
        entry.id = category.id;
        entry.name = QString(4 * depth, u' ') + category.name;
        entry.parentId = category.parentId;
        entry.color = category.color;
        out.append(entry);
        out.append(flat(category.children, depth + 1));
    }
    return out;
}

// Separate passes give the order of preference: a tax flagged as default wins even when a 21 % one
// comes before it. With no flag, rates of 6 and 21 give the 21 one, and 6 and 12 give the first.
// An empty list gives none.
std::optional<qint64> ProductFormPageState::defaultTaxId(const QList<Tax>& taxes)
{
    for (const Tax& tax : taxes) {
        if (tax.isDefault)
            return tax.id;
    }
    for (const Tax& tax : taxes) {
        if (tax.rate == 21.0)
            return tax.id;
    }
    if (!taxes.isEmpty())
        return taxes.first().id;
    return std::nullopt;
}

QString ProductFormPageState::rateText(double rate)
{
    // A whole rate such as 21 shows no decimals; 5.5 shows two.
    return formatNumberBe(rate, rate == std::floor(rate) ? 0 : 2);
}

double ProductFormPageState::taxRate() const
{
    for (const Tax& tax : m_taxes) {
        if (m_taxId && tax.id == *m_taxId)
            return tax.rate;
    }
    // No tax chosen, or an id that is not in the loaded list, counts as 0 %.
    return 0.0;
}

// The margin is a share of the sale price, not of the cost: sold at 100 and bought at 60 gives 40.
// Requiring both prices above 0 also rules out a division by zero.
double ProductFormPageState::margin() const
{
    const double sale = parseAmount(m_salePrice);
    const double buy = parseAmount(m_buyPrice);
    if (sale > 0 && buy > 0)
        return (sale - buy) / sale * 100.0;
    return 0.0;
}

QVariantList ProductFormPageState::taxOptions() const
{
    QVariantList out;
    for (const Tax& tax : m_taxes)
        out.append(QVariantMap { { u"value"_s, tax.id }, { u"label"_s, QString(tax.name + u" ("_s + rateText(tax.rate) + u"%)"_s) } });
    return out;
}

QVariantList ProductFormPageState::categoryOptions() const
{
    QVariantList out { QVariantMap { { u"value"_s, 0 }, { u"label"_s, zvTr(u"Aucun"_s) } } };
    for (const ProductCategory& category : flat(m_categories))
        out.append(QVariantMap { { u"value"_s, category.id }, { u"label"_s, category.name } });
    return out;
}

QString ProductFormPageState::priceCaption() const
{
    const double sale = parseAmount(m_salePrice);
    if (!m_taxId || sale <= 0)
        return {};
    // For example, a price of 100 with a 21 % tax shows 121.
    return zvTr(u"TTC : {p1}"_s, { { u"p1"_s, formatMoneyBe(sale * (1.0 + taxRate() / 100.0)) } });
}

QString ProductFormPageState::marginText() const
{
    const double value = margin();
    // 0 stands for "no margin to show", so equal sale and buy prices give an empty text too.
    return value == 0.0 ? QString() : formatNumberBe(value, 1) + u" %"_s;
}

QString ProductFormPageState::profitCaption() const
{
    const double buy = parseAmount(m_buyPrice);
    if (buy <= 0)
        return {};
    // A loss is shown as well: sold at 50 and bought at 60 gives -10.
    return zvTr(u"Bénéfice : {text}"_s, { { u"text"_s, formatMoneyBe(parseAmount(m_salePrice) - buy) } });
}

QString ProductFormPageState::storedImage() const
{
    if (!m_product)
        return {};
    // An empty image address counts as missing, and the thumbnail then takes its place.
    const std::optional<QString> url = m_product->imageUrl && !m_product->imageUrl->isEmpty() ? m_product->imageUrl : m_product->thumbnailUrl;
    return ImageUrls::resolve(url).value_or(QString());
}

// ---- body ----

QJsonObject ProductFormPageState::payload() const
{
    using namespace ProductForm;
    QJsonObject body;
    body.insert(u"name"_s, m_name.trimmed());
    if (AppSession* account = session()) {
        // The shop id may come as a JSON number or as numeric text. Anything else leaves shop_id
        // out of the body.
        const QJsonValue shop = account->user().value("default_shop_id"_L1);
        bool ok = false;
        const qint64 shopId = shop.isDouble() ? shop.toInteger() : shop.toString().toLongLong(&ok);
        if (shop.isDouble() || ok)
            body.insert(u"shop_id"_s, shopId);
    }
    // The sale price is sent even when blank, unlike the buy price below.
    body.insert(u"sale_price"_s, parseAmount(m_salePrice));
    putAmount(body, u"buy_price"_s, m_buyPrice);
    putTrimmed(body, u"reference"_s, m_reference);
    if (m_taxId)
        body.insert(u"tax_id"_s, *m_taxId);
    if (m_categoryId)
        body.insert(u"product_category_id"_s, *m_categoryId);
    putTrimmed(body, u"description"_s, m_description);
    putTrimmed(body, u"barcode"_s, m_barcode);
    putAmount(body, u"weight"_s, m_weight);
    putTrimmed(body, u"unit"_s, m_unit);
    body.insert(u"is_active"_s, m_active);
    body.insert(u"visible"_s, m_visible);
    body.insert(u"is_stockable"_s, m_stockManaged);
    // The quantities go out only for a product whose stock is managed. The stock is then sent even
    // when blank, the alert threshold only when typed.
    if (m_stockManaged) {
        body.insert(u"stock_quantity"_s, parseAmount(m_stockQuantity));
        putAmount(body, u"alert_quantity"_s, m_alertQuantity);
    }
    return body;
}

// ---- load ----

void ProductFormPageState::contextReady()
{
    load();
}

void ProductFormPageState::load()
{
    loadTask();
}

QCoro::Task<> ProductFormPageState::loadTask()
{
    Repositories* repositories = this->repositories();
    if (!repositories)
        co_return;
    const Guard alive = guard();
    Q_EMIT changed();
    // The three requests run together; only the product's failure counts.
    auto all = [](Repositories* r, std::optional<qint64> productId) -> QCoro::Task<ProductFormLoad> {
        // A QCoro task starts as soon as it is called, so this request and the next are under way
        // before the product is awaited. The repositories come in as a parameter because captures
        // would die with the temporary lambda while its coroutine still runs.
        auto taxesTask = [](Repositories* r) -> QCoro::Task<QList<Tax>> {
            try {
                co_return co_await r->reference.taxes();
            } catch (...) {
                co_return {};
            }
        }(r);
        auto categoriesTask = [](Repositories* r) -> QCoro::Task<QList<ProductCategory>> {
            try {
                co_return co_await r->products.categories();
            } catch (...) {
                co_return {};
            }
        }(r);
        ProductFormLoad out;
        std::exception_ptr failure;
        try {
            if (productId)
                out.product = co_await r->products.show(*productId);
        } catch (...) {
            // co_await is not allowed inside a catch block, so the failure is kept and thrown
            // again once the two other tasks have been awaited.
            failure = std::current_exception();
        }
        out.taxes = co_await std::move(taxesTask);
        out.categories = co_await std::move(categoriesTask);
        if (failure)
            std::rethrow_exception(failure);
        co_return out;
    };
    // The base class is named because this class's own load() hides the one that takes a task.
    std::optional<ProductFormLoad> loaded = co_await PageState::load(all(repositories, m_productId), zvTr(u"Connexion impossible. Vérifiez votre réseau."_s));
    if (!alive)
        co_return;
    if (!loaded) {
        // A failed load shows its error; a newer load's answer is awaited.
        if (hasError())
            Q_EMIT changed();
        co_return;
    }
    m_taxes = std::move(loaded->taxes);
    m_categories = std::move(loaded->categories);
    if (loaded->product) {
        m_product = *loaded->product;
        fill(*loaded->product);
    } else {
        // Only a new product gets a default tax; an edited one keeps its own, even when it has
        // none.
        m_taxId = defaultTaxId(m_taxes);
    }
    Q_EMIT changed();
}

void ProductFormPageState::fill(const Product& product)
{
    using ProductForm::amountOrEmpty;
    m_name = product.name;
    m_salePrice = amountText(product.salePrice);
    m_buyPrice = amountOrEmpty(product.buyPrice);
    m_weight = amountOrEmpty(product.weight);
    m_stockQuantity = amountOrEmpty(product.stockQuantity);
    m_alertQuantity = amountOrEmpty(product.alertQuantity);
    m_reference = product.reference.value_or(QString());
    m_barcode = product.barcode.value_or(QString());
    m_description = product.description.value_or(QString());
    // "unit" wins unless it is absent or null, then "unit_name" is read. A number is turned into
    // text.
    const QJsonValue unit
        = product.raw.contains("unit"_L1) && !product.raw.value("unit"_L1).isNull() ? product.raw.value("unit"_L1) : product.raw.value("unit_name"_L1);
    m_unit = unit.isString() ? unit.toString() : unit.isDouble() ? QString::number(unit.toDouble()) : QString();
    m_taxId = product.taxId;
    m_categoryId = product.productCategoryId;
    m_active = product.isActive;
    m_visible = product.visible;
    m_stockManaged = product.isStockable;
    // The tags carried by the product's own JSON are set before loadFrom() starts, so this reset
    // cannot wipe what it brings.
    m_tags->reset(Tag::ofRaw(product.raw));
    if (Repositories* repositories = this->repositories())
        m_tags->loadFrom(&repositories->tags, TaggableType::product, product.id);
    // One optional detail is enough to set m_complete, and a buy price of 0 counts as one. It is
    // not set back to false here.
    if (!m_description.isEmpty() || !m_reference.isEmpty() || product.buyPrice || !m_barcode.isEmpty())
        m_complete = true;
}

// ---- image ----

bool ProductFormPageState::chooseImage(const QUrl& file)
{
    if (file.isEmpty())
        return false;
    // A plain path without the file scheme is accepted as well as a file URL.
    const QString path = file.isLocalFile() ? file.toLocalFile() : file.toString();
    const QFileInfo info(path);
    // The size is checked before anything is read.
    if (!info.isFile() || info.size() > kMaxImageBytes) {
        // A missing file is refused silently; only one that exists but is too big gets this
        // warning.
        if (info.isFile())
            toast(zvTr(u"Image trop lourde (2 Mo max)."_s), ZvToasts::Warning);
        return false;
    }
    QFile input(path);
    QByteArray bytes;
    // Reading one byte past the limit reveals a file that grew after the size check. If opening
    // fails, the bytes stay empty and match no picture format.
    if (input.open(QIODevice::ReadOnly))
        bytes = input.read(kMaxImageBytes + 1);
    if (!ProductForm::acceptedSuffix(info.fileName()) || !ProductForm::isAcceptedImage(bytes) || bytes.size() > kMaxImageBytes) {
        toast(zvTr(u"Format d'image non pris en charge (JPG, PNG ou WebP)."_s), ZvToasts::Warning);
        return false;
    }
    m_pending = ProductPendingImage { info.fileName(), info.size(), std::move(bytes), QUrl::fromLocalFile(info.absoluteFilePath()) };
    Q_EMIT changed();
    return true;
}

void ProductFormPageState::pickImage()
{
    pickImageTask();
}

QCoro::Task<> ProductFormPageState::pickImageTask()
{
    const Guard alive = guard();
    const QString path = co_await openFileDialog().chooseOpenPath(zvTr(u"Images"_s), { u"jpg"_s, u"jpeg"_s, u"png"_s, u"webp"_s });
    // The page may have closed while the dialog was open; an empty path means nothing was chosen.
    if (!alive || path.isEmpty())
        co_return;
    chooseImage(QUrl::fromLocalFile(path));
}

void ProductFormPageState::clearImage()
{
    if (!m_pending)
        return;
    m_pending.reset();
    Q_EMIT changed();
}

// Needs m_pending and the repositories to be set, which saveTask() checks before calling. A failed
// upload is not thrown on: the product is already written, so the save still counts as done and
// only a warning shows.
QCoro::Task<> ProductFormPageState::uploadImage(qint64 id)
{
    const Guard alive = guard();
    m_uploading = true;
    // -1 means the progress is not known yet.
    m_uploadProgress = -1;
    Q_EMIT changed();
    bool sent = false;
    try {
        co_await repositories()->products.uploadImage(id, m_pending->bytes, m_pending->name, [this, alive](qint64 done, qint64 total) {
            // The callback can run after the page is gone, and an unknown total must not be
            // divided by. 512 of 2048 bytes gives 0.25.
            if (!alive || total <= 0)
                return;
            m_uploadProgress = double(done) / double(total);
            Q_EMIT changed();
        });
        sent = true;
    } catch (...) {
    }
    if (!alive)
        co_return;
    m_uploading = false;
    m_uploadProgress = sent ? 1 : -1;
    Q_EMIT changed();
    if (!sent)
        toast(zvTr(u"Produit enregistré, mais l'image n'a pas pu être envoyée (non pris en charge par l'API mobile)."_s), ZvToasts::Warning, 5000);
}

// ---- save ----

void ProductFormPageState::save()
{
    saveTask();
}

QCoro::Task<> ProductFormPageState::saveTask()
{
    const Guard alive = guard();
    if (saving() || !repositories())
        co_return;
    if (m_name.trimmed().isEmpty()) {
        toast(zvTr(u"Le nom du produit est obligatoire."_s), ZvToasts::Warning);
        co_return;
    }
    // A tax is required only when there are some to choose from, so a failed tax load does not
    // block saving.
    if (!m_taxId && !m_taxes.isEmpty()) {
        toast(zvTr(u"Sélectionnez une taxe."_s), ZvToasts::Warning);
        co_return;
    }
    Repositories* repositories = this->repositories();
    // The id and the body are copied before the request, so edits made while it runs do not change
    // what is sent.
    const std::optional<qint64> productId = m_productId;
    const QJsonObject body = payload();
    // The write, then the image and the tags of the product it saved, are one action.
    const std::optional<ApiAck> ack = co_await act(
        [=, this]() -> QCoro::Task<ApiAck> {
            const ApiAck answer = productId ? co_await repositories->products.update(*productId, body) : co_await repositories->products.create(body);
            // The image and the tags follow a done write only; a refusal goes back as it came.
            const std::optional<qint64> savedId = answer.id() ? answer.id() : productId;
            if (answer.success && alive && m_pending && savedId)
                co_await uploadImage(*savedId);
            // Runs after a failed upload too, since uploadImage() keeps that failure to itself.
            if (answer.success && alive)
                co_await m_tags->save(&repositories->tags, TaggableType::product, savedId);
            co_return answer;
        },
        zvTr(u"Enregistrement refusé."_s),
        { .how = PageContext::Report::Quiet, .failed = [this](const std::optional<QString>& message, std::exception_ptr failure) {
             // A 401 has ended the session: nothing to say. Else the backend's message, or what kind of failure it was.
             if (!message)
                 return;
             // With no message from the backend, a status of 500 gives the server error text with
             // 500 in it, and no status at all gives the connection text.
             const ApiFailure read = readApiFailure(failure);
             if (!read.message.isEmpty() || read.status == 200)
                 toast(*message, ZvToasts::Error);
             else if (read.status)
                 toast(zvTr(u"Erreur serveur ({statusCode})."_s, { { u"statusCode"_s, *read.status } }), ZvToasts::Error);
             else
                 toast(zvTr(u"Connexion impossible. Vérifiez votre réseau."_s), ZvToasts::Error);
         } });
    // Without an answer the page stays open with its fields as typed, so the user can try again.
    if (!ack)
        co_return;
    // The page is being left: its save stays shown until it goes.
    m_leaving = true;
    Q_EMIT changed();
    toast(productId ? zvTr(u"Produit mis à jour."_s) : zvTr(u"Produit créé avec succès."_s), ZvToasts::Success);
    go(u"/products"_s);
}

#include "moc_product_form_state.cpp"
