#include "await.h"
#include "core/app_session.h"
#include "data/repositories/repositories.h"
#include "features/catalog/product_form_state.h"
#include "page_fixture.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "test_page_context.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QFile>
#include <QJsonArray>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

/** The product form's state on the stand-in, signed in as the everyday user (whose default shop is 1). */
struct ProductFormFixture : PageFixture<ProductFormPageState> {
    // An id of 0 stands for a new product; another id opens that product for editing.
    ProductFormFixture(StandInBackend& backend, const QString& prefsPath, qint64 id = 0)
        : PageFixture(backend, prefsPath,
            StandInSessionOptions { .user = QJsonObject { { u"id"_s, 1 }, { u"email"_s, DemoData::userEmail() }, { u"default_shop_id"_s, 1 } } })
    {
        // The id has to be set before load() hands over the context, because receiving the context
        // is what starts the first load.
        state->setProductId(id);
    }
    /**
     * The first time, gives the state its context and waits for the first load it starts (it shows loading until it
     * ends, unless a 401 ended the session); then loads again.
     */
    void load()
    {
        // A context already present means the first load has been started, so this call runs a new
        // load whose task can be awaited.
        if (state->context()) {
            await(state->loadTask());
            return;
        }
        // setContext() starts the load itself and gives no task to await, hence the polling of
        // loading(). After a 401 loading() may stay true, so leaving signedIn ends the wait as
        // well.
        state->setContext(&context);
        QTRY_VERIFY_WITH_TIMEOUT(!state->loading() || session.state() != SessionState::signedIn, 10000);
    }
};

/** A file of the given size whose first bytes are the given signature. */
QString productFormFile(const QTemporaryDir& dir, const QString& name, const QByteArray& head, qint64 size)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    // Truncating lets a test reuse a name without keeping bytes from a longer earlier file.
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    QByteArray bytes = head;
    // The rest is filled with zero bytes: a head of 8 and a size of 64 add 56. The size must not
    // be smaller than the head.
    bytes.append(QByteArray(size - head.size(), '\0'));
    file.write(bytes);
    // The file is closed, and so flushed, when the function returns; the caller then reads it at
    // its full size.
    return path;
}

// The signature that opens a PNG file. No image data follows it in these tests, so a file that is
// taken was judged by its first bytes and its size, not by decoding it.
const QByteArray kProductFormPng("\x89PNG\r\n\x1A\n", 8);

} // namespace

/** The product form's state against the stand-in: the default tax, the body, the derived captions, the image checks and upload, load and save failures. */
class TestProductForm : public QObject {
    Q_OBJECT

    StandInBackend m_backend;
    // Holds both the preferences files and the images the tests write, and is removed with the
    // test object.
    QTemporaryDir m_dir;
    int m_prefs = 0;
    QObject m_toastHost;

    // The counter gives prefs1.ini, then prefs2.ini and so on, so no fixture reads preferences
    // left by another, even when one test builds two.
    QString prefsPath() { return m_dir.filePath(u"prefs%1.ini"_s.arg(++m_prefs)); }
    // Returns a copy of the entries, which stays valid while the model changes. Tests that call
    // last() on it need at least one toast to have been shown.
    [[nodiscard]] static QList<ZvToastModel::Entry> toasts() { return ZvToasts::instance()->toasts()->entries(); }
    [[nodiscard]] static QStringList toastTexts()
    {
        QStringList out;
        for (const ZvToastModel::Entry& entry : toasts())
            out.append(entry.message);
        return out;
    }
    static void clearToasts()
    {
        // The loop runs over the copy that toasts() returned, so dismissing an entry does not
        // disturb the iteration.
        for (const ZvToastModel::Entry& entry : toasts())
            ZvToasts::instance()->dismiss(entry.id);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_backend.start() > 0);
        // No toast host from QML exists here, so a plain object takes that place. ZvToasts is a
        // shared instance, so cleanupTestCase() detaches the object again.
        ZvToasts::instance()->attachHost(&m_toastHost);
    }
    void cleanupTestCase() { ZvToasts::instance()->detachHost(&m_toastHost); }
    void init()
    {
        // Without this, a fault left by one test would break the next, and counts of requests or
        // toasts would include earlier ones.
        m_backend.clearFaults();
        m_backend.clearRequests();
        clearToasts();
    }

    void defaultTax_data()
    {
        QTest::addColumn<QJsonArray>("taxes");
        QTest::addColumn<qint64>("chosen"); // 0: none
        const auto tax = [](qint64 id, double rate, bool isDefault) {
            return QJsonObject { { u"id"_s, id }, { u"name"_s, u"T%1"_s.arg(id) }, { u"rate"_s, rate }, { u"is_default"_s, isDefault } };
        };
        // The tax at 12 % wins over the one at 21 % that comes before it: the default flag counts
        // more than the rate and the position.
        QTest::newRow("the default one") << QJsonArray { tax(1, 6, false), tax(2, 21, false), tax(3, 12, true) } << qint64(3);
        QTest::newRow("else rate 21") << QJsonArray { tax(1, 6, false), tax(2, 21, false) } << qint64(2);
        QTest::newRow("else the first") << QJsonArray { tax(1, 6, false), tax(2, 12, false) } << qint64(1);
        QTest::newRow("none") << QJsonArray {} << qint64(0);
    }
    void defaultTax()
    {
        QFETCH(QJsonArray, taxes);
        QFETCH(qint64, chosen);
        QList<Tax> list;
        for (const QJsonValue& value : taxes)
            list.append(Tax::fromJson(value.toObject()));
        // An absent id becomes 0, which is how the data rows write "none".
        QCOMPARE(ProductFormPageState::defaultTaxId(list).value_or(0), chosen);
    }

    void newProductIsCreatedWithItsBody()
    {
        ProductFormFixture f(m_backend, prefsPath());
        // The state reports loading before it has a context, so the page never shows an unfilled
        // form first.
        QVERIFY(f.state->loading());
        f.load();
        QVERIFY(!f.state->loading());
        QCOMPARE(f.state->taxId(), std::optional<qint64>(1)); // the shop's default tax
        QVERIFY(!f.state->complete());
        // The label is the tax's name followed by its rate in brackets, so a name that already
        // holds the rate shows it twice.
        QCOMPARE(f.state->taxOptions().first().toMap().value(u"label"_s).toString(), u"TVA 21 % (21%)"_s);
        // The name is required.
        f.state->setName(u"   "_s);
        // The task ends normally when the name is refused: the refusal is a toast, and no request
        // is sent.
        await(f.state->saveTask());
        QCOMPARE(toasts().last().message, u"Le nom du produit est obligatoire."_s);
        QVERIFY(m_backend.requestsTo(u"POST"_s, u"/api/mobile/products"_s).isEmpty());
        f.state->setName(u"  Reliure  "_s);
        // A decimal comma is read as such: "12,5" is sent as the number 12.5.
        f.state->setSalePrice(u"12,5"_s);
        f.state->setProperty("reference", u" REL-1 "_s);
        f.state->setProperty("categoryId", 3);
        await(f.state->saveTask());
        const QList<RecordedRequest> posts = m_backend.requestsTo(u"POST"_s, u"/api/mobile/products"_s);
        QCOMPARE(posts.size(), 1);
        // The whole body is compared, so an extra key fails too. Inputs left empty, such as the
        // buy price and the description, must not appear, and the name and reference are trimmed.
        QCOMPARE(posts.first().json(),
            (QJsonObject { { u"name"_s, u"Reliure"_s }, { u"shop_id"_s, 1 }, { u"sale_price"_s, 12.5 }, { u"reference"_s, u"REL-1"_s }, { u"tax_id"_s, 1 },
                { u"product_category_id"_s, 3 }, { u"is_active"_s, true }, { u"visible"_s, true }, { u"is_stockable"_s, false } }));
        QCOMPARE(toasts().last().message, u"Produit créé avec succès."_s);
        QCOMPARE(f.locations, QStringList { u"/products"_s });
        QVERIFY(f.state->saving()); // the page is being left
    }

    void payload_data()
    {
        QTest::addColumn<QString>("salePrice");
        QTest::addColumn<bool>("stock");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("alert");
        QTest::addColumn<QJsonObject>("expected"); // the entries checked; a null value: absent
        // Text that is not a number counts as price 0. With stock management off, the quantity 4
        // and the alert 1 are left out although they were typed.
        QTest::newRow("unreadable price") << u"abc"_s << false << u"4"_s << u"1"_s
                                          << QJsonObject { { u"sale_price"_s, 0 }, { u"is_stockable"_s, false }, { u"stock_quantity"_s, QJsonValue() },
                                                 { u"alert_quantity"_s, QJsonValue() } };
        // The space groups thousands, so "1 250,75" becomes 1250.75. With stock managed, an empty
        // quantity is sent as 0, while a blank alert is left out.
        QTest::newRow("stock without alert") << u"1 250,75"_s << true << QString() << u"  "_s
                                             << QJsonObject { { u"sale_price"_s, 1250.75 }, { u"is_stockable"_s, true }, { u"stock_quantity"_s, 0 },
                                                    { u"alert_quantity"_s, QJsonValue() } };
        QTest::newRow("stock with alert") << u"3"_s << true << u"12,5"_s << u"2"_s << QJsonObject { { u"stock_quantity"_s, 12.5 }, { u"alert_quantity"_s, 2 } };
    }
    void payload()
    {
        QFETCH(QString, salePrice);
        QFETCH(bool, stock);
        QFETCH(QString, quantity);
        QFETCH(QString, alert);
        QFETCH(QJsonObject, expected);
        // No context, session or load is needed: payload() works from the inputs alone. That also
        // leaves the tax unset, as no load has chosen one.
        ProductFormPageState state;
        state.setName(u"X"_s);
        state.setSalePrice(salePrice);
        state.setStockManaged(stock);
        state.setStockQuantity(quantity);
        state.setAlertQuantity(alert);
        const QJsonObject body = state.payload();
        QVERIFY(!body.contains(u"tax_id"_s)); // no tax chosen: none sent
        QVERIFY(!body.contains(u"buy_price"_s));
        // QJsonValue() is null, and in the expected object it means that the key must be missing
        // from the body, not that a null is sent.
        for (auto it = expected.begin(); it != expected.end(); ++it) {
            if (it.value().isNull())
                QVERIFY2(!body.contains(it.key()), qPrintable(it.key()));
            else
                QCOMPARE(body.value(it.key()), it.value());
        }
    }

    void captions_data()
    {
        QTest::addColumn<QString>("sale");
        QTest::addColumn<QString>("buy");
        QTest::addColumn<bool>("taxed");
        QTest::addColumn<QString>("margin");
        QTest::addColumn<bool>("priceCaption");
        QTest::addColumn<bool>("profitCaption");
        // The margin is taken on the sale price: (100 - 60) / 100 gives 40,0 %. Taken on the buy
        // price it would be 66,7 %.
        QTest::newRow("100 and 60, taxed") << u"100"_s << u"60"_s << true << u"40,0 %"_s << true << true;
        // A loss is shown as well: (50 - 60) / 50 gives -20,0 %.
        QTest::newRow("buy above sale") << u"50"_s << u"60"_s << true << u"-20,0 %"_s << true << true;
        QTest::newRow("no buy price") << u"100"_s << QString() << true << QString() << true << false;
        // A buy price of 0 behaves like an empty one: no margin and no profit caption. Without a
        // tax there is no price caption either.
        QTest::newRow("no tax") << u"100"_s << u"0"_s << false << QString() << false << false;
        // A sale price of 0 cannot be divided by, so the margin is empty, while the profit, a
        // plain difference, is still shown.
        QTest::newRow("price 0") << u"0"_s << u"10"_s << true << QString() << false << true;
    }
    void captions()
    {
        QFETCH(QString, sale);
        QFETCH(QString, buy);
        QFETCH(bool, taxed);
        QFETCH(QString, margin);
        QFETCH(bool, priceCaption);
        QFETCH(bool, profitCaption);
        ProductFormFixture f(m_backend, prefsPath());
        // The load chooses the shop's default tax of 21 %, on which the taxed rows depend; the
        // untaxed row removes it afterwards.
        f.load();
        if (!taxed)
            f.state->setTaxId(std::nullopt);
        f.state->setSalePrice(sale);
        f.state->setBuyPrice(buy);
        QCOMPARE(f.state->marginText(), margin);
        QCOMPARE(!f.state->priceCaption().isEmpty(), priceCaption);
        QCOMPARE(!f.state->profitCaption().isEmpty(), profitCaption);
        // 100 plus 21 % gives 121. Only the start of the text and the currency sign are checked,
        // which leaves the exact number format open.
        if (sale == "100"_L1 && taxed) {
            QVERIFY(f.state->priceCaption().startsWith(u"TTC : 121"_s));
            QVERIFY(f.state->priceCaption().contains(u"€"_s));
        }
        if (buy == "60"_L1 && sale == "100"_L1)
            QVERIFY(f.state->profitCaption().startsWith(u"Bénéfice : 40"_s));
    }

    void categoriesAreIndentedUnderTheirParents()
    {
        const QJsonObject tree { { u"id"_s, 1 }, { u"name"_s, u"A"_s },
            { u"children"_s,
                QJsonArray { QJsonObject { { u"id"_s, 2 }, { u"name"_s, u"B"_s },
                                 { u"children"_s, QJsonArray { QJsonObject { { u"id"_s, 3 }, { u"name"_s, u"C"_s } } } } },
                    QJsonObject { { u"id"_s, 4 }, { u"name"_s, u"D"_s } } } } };
        QStringList names;
        // The tree is flattened depth first, with four spaces added to the name for each level: C,
        // two levels down, gets eight. D comes after C because B's whole branch is listed before
        // B's sibling.
        for (const ProductCategory& category : ProductFormPageState::flat({ ProductCategory::fromJson(tree) }))
            names.append(category.name);
        QCOMPARE(names, (QStringList { u"A"_s, u"    B"_s, u"        C"_s, u"    D"_s }));
        // The select offers "Aucun" first.
        ProductFormFixture f(m_backend, prefsPath());
        f.load();
        const QVariantList options = f.state->categoryOptions();
        QCOMPARE(options.first().toMap().value(u"label"_s).toString(), u"Aucun"_s);
        // The value 0 stands for no category, so it must not be the id of a real one.
        QCOMPARE(options.first().toMap().value(u"value"_s).toInt(), 0);
        // "Aucun" takes index 0, so index 3 is the third category of the flattened tree; its
        // indent shows that the options use the same flattening.
        QCOMPARE(options.at(3).toMap().value(u"label"_s).toString(), u"    Impression"_s);
    }

    void editingFillsAndUpdates()
    {
        // The demo record is completed before the fixture loads it. The description is what makes
        // complete() true further down.
        m_backend.data().update(u"catalog_products"_s, 503, QJsonObject { { u"unit"_s, u"page"_s }, { u"description"_s, u"Mise en page"_s } });
        ProductFormFixture f(m_backend, prefsPath(), 503);
        f.load();
        QCOMPARE(f.state->name(), u"Mise en page brochure"_s);
        // The number comes back as text for the input, with a decimal comma and two decimals.
        QCOMPARE(f.state->salePrice(), u"65,00"_s);
        QCOMPARE(f.state->unit(), u"page"_s);
        QVERIFY(f.state->complete()); // a description
        // Clearing the description leaves it out of the update.
        f.state->setDescription(QString());
        // The update is built from the inputs as they are now, so the loaded unit is sent back
        // unchanged while the emptied description has no key at all.
        await(f.state->saveTask());
        const QList<RecordedRequest> puts = m_backend.requestsTo(u"PUT"_s, u"/api/mobile/products/503"_s);
        QCOMPARE(puts.size(), 1);
        QVERIFY(!puts.first().json().contains(u"description"_s));
        QCOMPARE(puts.first().json().value(u"unit"_s).toString(), u"page"_s);
        QCOMPARE(toasts().last().message, u"Produit mis à jour."_s);
        QCOMPARE(f.locations, QStringList { u"/products"_s });
    }

    void modeFollowsTheLoadedProduct_data()
    {
        QTest::addColumn<QJsonObject>("changes");
        QTest::addColumn<bool>("complete");
        // One filled optional field is enough for the complete mode, so that a value already
        // stored is not hidden in the short form.
        QTest::newRow("only a buy price") << QJsonObject { { u"buy_price"_s, 2 } } << true;
        QTest::newRow("a barcode") << QJsonObject { { u"barcode"_s, u"123"_s } } << true;
        QTest::newRow("none of them") << QJsonObject {} << false;
    }
    void modeFollowsTheLoadedProduct()
    {
        QFETCH(QJsonObject, changes);
        QFETCH(bool, complete);
        QJsonObject record { { u"shop_id"_s, 1 }, { u"name"_s, u"Mode"_s }, { u"sale_price"_s, 4 }, { u"is_active"_s, true }, { u"is_stockable"_s, false },
            { u"tax_id"_s, 1 } };
        // The changes go on top of a record that has none of the optional fields, so a row's own
        // entry alone decides the mode.
        for (auto it = changes.begin(); it != changes.end(); ++it)
            record.insert(it.key(), it.value());
        const qint64 id = m_backend.data().insert(u"catalog_products"_s, record);
        ProductFormFixture f(m_backend, prefsPath(), id);
        f.load();
        QCOMPARE(f.state->complete(), complete);
        // The backend outlives the test, so the record is taken out again for the tests that
        // follow.
        m_backend.data().remove(u"catalog_products"_s, id);
    }

    void productWithoutTaxNeedsOne()
    {
        const qint64 id = m_backend.data().insert(u"catalog_products"_s,
            QJsonObject { { u"shop_id"_s, 1 }, { u"name"_s, u"Sans taxe"_s }, { u"sale_price"_s, 4 }, { u"is_active"_s, true }, { u"is_stockable"_s, false } });
        ProductFormFixture f(m_backend, prefsPath(), id);
        f.load();
        // A new product is given the shop's default tax; an existing one without a tax keeps none,
        // and the user has to choose.
        QVERIFY(!f.state->taxId());
        await(f.state->saveTask());
        QCOMPARE(toasts().last().message, u"Sélectionnez une taxe."_s);
        QVERIFY(m_backend.requestsTo(u"PUT"_s, u"/api/mobile/products/%1"_s.arg(id)).isEmpty());
        f.state->setTaxId(2);
        await(f.state->saveTask());
        // first() is the save made after the choice, since the refused one sent no request.
        QCOMPARE(m_backend.requestsTo(u"PUT"_s, u"/api/mobile/products/%1"_s.arg(id)).first().json().value(u"tax_id"_s).toInt(), 2);
        m_backend.data().remove(u"catalog_products"_s, id);
    }

    void imageChecks_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<QString>("refusal"); // empty: taken
        // 2 × 1024 × 1024 is 2097152 bytes, and the limit itself is still accepted; the next row
        // is one byte above it.
        QTest::newRow("exactly 2 MiB") << u"full.png"_s << kProductFormPng << qint64(2097152) << QString();
        QTest::newRow("one byte more") << u"big.png"_s << kProductFormPng << qint64(2097153) << u"Image trop lourde (2 Mo max)."_s;
        // The extension in capitals does not matter, and the name is kept as it was given.
        QTest::newRow("jpeg") << u"photo.JPG"_s << QByteArray("\xFF\xD8\xFF\xE0", 4) << qint64(1000) << QString();
        // The length is passed explicitly because the head contains zero bytes, at which a plain
        // string would end. WebP is recognised by RIFF, four length bytes, then WEBP.
        QTest::newRow("webp") << u"pic.webp"_s << QByteArray("RIFF\x10\0\0\0WEBPVP8 ", 16) << qint64(1000) << QString();
        // The content decides and not the extension: a text file named .png is refused.
        QTest::newRow("text named png") << u"notes.png"_s << QByteArray("hello") << qint64(100) << u"Format d'image non pris en charge (JPG, PNG ou WebP)."_s;
        QTest::newRow("gif") << u"anim.gif"_s << QByteArray("GIF89a") << qint64(100) << u"Format d'image non pris en charge (JPG, PNG ou WebP)."_s;
    }
    void imageChecks()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, head);
        QFETCH(qint64, size);
        QFETCH(QString, refusal);
        ProductFormFixture f(m_backend, prefsPath());
        ProductFormPageState& state = *f.state;
        state.setContext(&f.context); // the refusals are toasted through the context
        const QString earlier = productFormFile(m_dir, u"earlier.png"_s, kProductFormPng, 64);
        // An accepted image is put in place first, so that a refusal can be shown to leave it
        // there.
        QVERIFY(state.chooseImage(QUrl::fromLocalFile(earlier)));
        const bool taken = state.chooseImage(QUrl::fromLocalFile(productFormFile(m_dir, name, head, size)));
        QCOMPARE(taken, refusal.isEmpty());
        // Holds in both cases: either the new image has replaced the earlier one, or the earlier
        // one is still pending.
        QVERIFY(state.pendingImageFile().has_value());
        if (taken) {
            QCOMPARE(state.pendingImageFile()->name, name);
            QCOMPARE(state.pendingImageFile()->bytes.size(), size);
        } else {
            QCOMPARE(toasts().last().message, refusal);
            QCOMPARE(state.pendingImageFile()->name, u"earlier.png"_s); // the previous image stays
        }
        state.clearImage();
        QVERIFY(!state.pendingImageFile().has_value());
    }

    void imageIsUploadedAfterTheSave()
    {
        ProductFormFixture f(m_backend, prefsPath());
        f.load();
        f.state->setName(u"Avec image"_s);
        f.state->setSalePrice(u"9"_s);
        // The load's own requests are dropped here, so the check after chooseImage() sees just
        // what choosing the file would send.
        m_backend.clearRequests();
        QVERIFY(f.state->chooseImage(QUrl::fromLocalFile(productFormFile(m_dir, u"cover.png"_s, kProductFormPng, 4096))));
        QVERIFY(m_backend.requests().isEmpty()); // nothing sent before the save
        await(f.state->saveTask());
        const QList<RecordedRequest> posts = m_backend.requestsTo(u"POST"_s, u"/api/mobile/products"_s);
        QCOMPARE(posts.size(), 1);
        // The upload's path needs the id the backend gave the new product, and a created record is
        // the last in the list.
        const qint64 id = m_backend.data().list(u"catalog_products"_s).last().toObject().value(u"id"_s).toInteger();
        const QList<RecordedRequest> uploads = m_backend.requestsTo(u"POST"_s, u"/api/mobile/products/%1/image"_s.arg(id));
        QCOMPARE(uploads.size(), 1);
        QCOMPARE(uploads.first().parts.size(), 1);
        QCOMPARE(uploads.first().parts.first().name, u"image"_s);
        QCOMPARE(uploads.first().parts.first().fileName, u"cover.png"_s);
        QCOMPARE(uploads.first().parts.first().content.size(), 4096);
        QVERIFY(!f.state->uploading());
        // The progress stays at its end value once the upload is over; uploading() is what tells
        // that it has stopped.
        QCOMPARE(f.state->uploadProgress(), 1.0);
        QVERIFY(m_backend.data().record(u"catalog_products"_s, id).value(u"image_url"_s).toString().endsWith(u"cover.png"_s));
        QCOMPARE(toastTexts(), QStringList { u"Produit créé avec succès."_s });
        m_backend.data().remove(u"catalog_products"_s, id);
    }

    void failedUploadStillSaves()
    {
        ProductFormFixture f(m_backend, prefsPath(), 502);
        f.load();
        QVERIFY(f.state->chooseImage(QUrl::fromLocalFile(productFormFile(m_dir, u"refused.png"_s, kProductFormPng, 512))));
        // Only the image path fails; the product's own PUT is answered as usual.
        m_backend.setFault(u"POST"_s, u"/api/mobile/products/502/image"_s, Fault::json(404, QJsonObject { { u"message"_s, u"Not found"_s } }));
        await(f.state->saveTask());
        QCOMPARE(m_backend.requestsTo(u"PUT"_s, u"/api/mobile/products/502"_s).size(), 1);
        const QList<ZvToastModel::Entry> shown = toasts();
        QCOMPARE(shown.size(), 2);
        // The warning comes before the success toast, so the upload had ended before the save was
        // announced. The form is still left, as the product itself was stored.
        QCOMPARE(shown.at(0).message, u"Produit enregistré, mais l'image n'a pas pu être envoyée (non pris en charge par l'API mobile)."_s);
        QCOMPARE(shown.at(0).type, int(ZvToasts::Warning));
        QCOMPARE(shown.at(1).message, u"Produit mis à jour."_s);
        QCOMPARE(f.locations, QStringList { u"/products"_s });
    }

    void loadFailures()
    {
        ProductFormFixture f(m_backend, prefsPath(), 501);
        // The fixture has not loaded anything yet, so the fault is in place for the very first
        // read.
        m_backend.setFault(u"GET"_s, u"/api/mobile/products/501"_s, Fault::json(500, QJsonObject { { u"message"_s, u"Fiche indisponible."_s } }));
        f.load();
        QVERIFY(!f.state->loading());
        QCOMPARE(f.state->error(), u"Fiche indisponible."_s);
        // "Réessayer": loading again, then the filled form.
        m_backend.clearFaults();
        QSignalSpy changes(f.state.get(), &ProductFormPageState::changed);
        f.state->load();
        // load() has to show loading and drop the old error before it returns, otherwise the error
        // card would stay up during the retry.
        QVERIFY(f.state->loading());
        QVERIFY(!f.state->hasError());
        QTRY_VERIFY(!f.state->loading());
        QCOMPARE(f.state->name(), u"Création de logo"_s);
        // Taxes that cannot be read give an empty list: the form still works.
        m_backend.setFault(u"GET"_s, u"/api/mobile/taxes"_s, Fault::json(500, QJsonObject {}));
        // A second fixture is needed because the first has already loaded its product; this one
        // opens a new product while the taxes fail.
        ProductFormFixture g(m_backend, prefsPath());
        g.load();
        QVERIFY(!g.state->hasError());
    }

    void expiredSession_data()
    {
        QTest::addColumn<bool>("onSave");
        QTest::newRow("loading") << false;
        QTest::newRow("saving") << true;
    }
    void expiredSession()
    {
        QFETCH(bool, onSave);
        ProductFormFixture f(m_backend, prefsPath(), 501);
        if (onSave) {
            f.load();
            m_backend.setFault(u"PUT"_s, u"/api/mobile/products/501"_s, Fault::unauthorized());
            await(f.state->saveTask());
        } else {
            // The fault comes before load() here and after it in the other branch, so the 401 hits
            // the read in one case and the save in the other.
            m_backend.setFault(u"GET"_s, u"/api/mobile/products/501"_s, Fault::unauthorized());
            f.load();
        }
        // The session may end a little after the task, hence the wait. A 401 is neither an error
        // card nor a navigation by this page: the end of the session is its only effect checked
        // here.
        QTRY_COMPARE(f.session.state(), SessionState::signedOut);
        QVERIFY(!f.state->hasError());
        QVERIFY(f.locations.isEmpty());
    }

    void refusedSave()
    {
        ProductFormFixture f(m_backend, prefsPath(), 501);
        f.load();
        // The status is 200, so the refusal has to be read from the success field; with an empty
        // message the form shows its own text.
        m_backend.setFault(u"PUT"_s, u"/api/mobile/products/501"_s, Fault::json(200, QJsonObject { { u"success"_s, false }, { u"message"_s, QString() } }));
        await(f.state->saveTask());
        QCOMPARE(toasts().last().message, u"Enregistrement refusé."_s);
        // Unlike after a successful save, saving() goes back to false, because the user stays on
        // the page and must be able to try again.
        QVERIFY(!f.state->saving());
        // This replaces the previous fault on the same path. With no message in the body, the
        // toast is built from the status code.
        m_backend.setFault(u"PUT"_s, u"/api/mobile/products/501"_s, Fault::json(503, QJsonObject {}));
        await(f.state->saveTask());
        QVERIFY(toasts().last().message.startsWith(u"Erreur serveur (503)"_s));
        QCOMPARE(toasts().last().type, int(ZvToasts::Error));
        QVERIFY(!f.state->saving());
        QVERIFY(f.locations.isEmpty());
        QCOMPARE(f.state->name(), u"Création de logo"_s); // the inputs keep their values
    }
};

// The moc include below has to follow the class, since the generated code refers to its full
// definition.
ORVANTIS_TEST_MAIN(TestProductForm)
#include "tst_product_form.moc"
