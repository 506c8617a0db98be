#pragma once

#include "app/pages/page_state.h"
#include "data/models/product.h"
#include "data/models/transaction.h"
#include "features/tags/tag_selection.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

#include <optional>

class Repositories;

/** The image the user picked for the product: sent once the product is saved. */
struct ProductPendingImage {
    QString name;
    qint64 size = 0;
    QByteArray bytes;
    QUrl source; // the local file, for the preview
};

/**
 * The state of the product form ("/products/create" and "/products/<id>/edit"): the ten text inputs, the tax, the
 * category, the flags, the taxes and category tree it offers, the loaded product, the image picked (checked by size
 * before it is read, then by its content) and the save: create or update, then the image upload with its progress,
 * then the tags, then back to the list. Moves through the context's `go`.
 */
class ProductFormPageState : public PageState {
    Q_OBJECT
    QML_ELEMENT

    /** The product edited; 0 creates one. */
    Q_PROPERTY(qint64 productId READ productId WRITE setProductId NOTIFY inputsChanged)
    Q_PROPERTY(bool editing READ editing NOTIFY inputsChanged)

    Q_PROPERTY(QString name MEMBER m_name NOTIFY changed)
    Q_PROPERTY(QString salePrice MEMBER m_salePrice NOTIFY changed)
    Q_PROPERTY(QString buyPrice MEMBER m_buyPrice NOTIFY changed)
    Q_PROPERTY(QString reference MEMBER m_reference NOTIFY changed)
    Q_PROPERTY(QString barcode MEMBER m_barcode NOTIFY changed)
    Q_PROPERTY(QString description MEMBER m_description NOTIFY changed)
    Q_PROPERTY(QString weight MEMBER m_weight NOTIFY changed)
    Q_PROPERTY(QString stockQuantity MEMBER m_stockQuantity NOTIFY changed)
    Q_PROPERTY(QString alertQuantity MEMBER m_alertQuantity NOTIFY changed)
    Q_PROPERTY(QString unit MEMBER m_unit NOTIFY changed)
    /** The chosen tax id; null when none. */
    Q_PROPERTY(QVariant taxId READ taxIdValue WRITE setTaxIdValue NOTIFY changed)
    /** The chosen category id; 0 when none (choosing 0 clears it). */
    Q_PROPERTY(qint64 categoryId READ categoryIdValue WRITE setCategoryIdValue NOTIFY changed)
    Q_PROPERTY(bool active MEMBER m_active NOTIFY changed)
    Q_PROPERTY(bool visible MEMBER m_visible NOTIFY changed)
    Q_PROPERTY(bool stockManaged MEMBER m_stockManaged NOTIFY changed)
    Q_PROPERTY(bool complete MEMBER m_complete NOTIFY changed)

    /** The save runs (the state's one action: the write, then the image and the tags), or it succeeded and the page is being left. */
    Q_PROPERTY(bool saving READ saving NOTIFY changed)
    /** { value, label } per tax, in the order received. */
    Q_PROPERTY(QVariantList taxOptions READ taxOptions NOTIFY changed)
    /** "Aucun" (0), then the flattened categories with their indented names. */
    Q_PROPERTY(QVariantList categoryOptions READ categoryOptions NOTIFY changed)
    /** "TTC : …" under the sale price; empty without a tax or a price above 0. */
    Q_PROPERTY(QString priceCaption READ priceCaption NOTIFY changed)
    /** The margin field: "40,0 %"; empty when the margin is 0. */
    Q_PROPERTY(QString marginText READ marginText NOTIFY changed)
    /** "Bénéfice : …" under the margin; empty without a buy price above 0. */
    Q_PROPERTY(QString profitCaption READ profitCaption NOTIFY changed)

    /** The picked image's preview (a local file); empty without one. */
    Q_PROPERTY(QUrl pendingImage READ pendingImageUrl NOTIFY changed)
    /** The stored image of the loaded product, resolved; empty without one. */
    Q_PROPERTY(QString storedImage READ storedImage NOTIFY changed)
    Q_PROPERTY(bool uploading READ uploading NOTIFY changed)
    /** 0 to 1 while the image goes out; -1 while its size is not known yet. */
    Q_PROPERTY(double uploadProgress READ uploadProgress NOTIFY changed)
    Q_PROPERTY(TagSelection* tags READ tags CONSTANT)

public:
    static constexpr qint64 kMaxImageBytes = 2 * 1024 * 1024;

    explicit ProductFormPageState(QObject* parent = nullptr);
    ~ProductFormPageState() override;

    [[nodiscard]] qint64 productId() const { return m_productId.value_or(0); }
    void setProductId(qint64 id);
    [[nodiscard]] bool editing() const { return m_productId.has_value(); }

    void setName(const QString& text) { setText(m_name, text); }
    void setSalePrice(const QString& text) { setText(m_salePrice, text); }
    void setBuyPrice(const QString& text) { setText(m_buyPrice, text); }
    void setDescription(const QString& text) { setText(m_description, text); }
    void setStockQuantity(const QString& text) { setText(m_stockQuantity, text); }
    void setAlertQuantity(const QString& text) { setText(m_alertQuantity, text); }
    void setStockManaged(bool on)
    {
        m_stockManaged = on;
        Q_EMIT changed();
    }
    [[nodiscard]] const QString& name() const { return m_name; }
    [[nodiscard]] const QString& salePrice() const { return m_salePrice; }
    [[nodiscard]] const QString& buyPrice() const { return m_buyPrice; }
    [[nodiscard]] const QString& reference() const { return m_reference; }
    [[nodiscard]] const QString& barcode() const { return m_barcode; }
    [[nodiscard]] const QString& description() const { return m_description; }
    [[nodiscard]] const QString& unit() const { return m_unit; }
    [[nodiscard]] bool complete() const { return m_complete; }
    [[nodiscard]] std::optional<qint64> taxId() const { return m_taxId; }
    void setTaxId(std::optional<qint64> id);
    [[nodiscard]] std::optional<qint64> categoryId() const { return m_categoryId; }

    [[nodiscard]] bool saving() const { return acting() || m_leaving; }
    [[nodiscard]] const QList<Tax>& taxes() const { return m_taxes; }
    [[nodiscard]] QVariantList taxOptions() const;
    [[nodiscard]] QVariantList categoryOptions() const;
    [[nodiscard]] QString priceCaption() const;
    [[nodiscard]] QString marginText() const;
    [[nodiscard]] QString profitCaption() const;
    [[nodiscard]] const std::optional<ProductPendingImage>& pendingImageFile() const { return m_pending; }
    [[nodiscard]] QUrl pendingImageUrl() const { return m_pending ? m_pending->source : QUrl(); }
    [[nodiscard]] QString storedImage() const;
    [[nodiscard]] bool uploading() const { return m_uploading; }
    [[nodiscard]] double uploadProgress() const { return m_uploadProgress; }
    [[nodiscard]] TagSelection* tags() const { return m_tags; }

    /** Each category, its name indented by four spaces per level, directly above its descendants. */
    [[nodiscard]] static QList<ProductCategory> flat(const QList<ProductCategory>& tree, int depth = 0);
    /** The tax a new product starts with: the default one, else the first of rate 21, else the first. */
    [[nodiscard]] static std::optional<qint64> defaultTaxId(const QList<Tax>& taxes);
    /** A rate as the tax select writes it: no decimals for a whole number, else two. */
    [[nodiscard]] static QString rateText(double rate);
    [[nodiscard]] double taxRate() const;
    [[nodiscard]] double margin() const;
    /** The create and update body. */
    [[nodiscard]] QJsonObject payload() const;

    /** Loads the taxes, the categories and, when editing, the product. */
    Q_INVOKABLE void load();
    QCoro::Task<> loadTask();
    /** Takes a picked file as the pending image: refused (with a toast) when over 2 MiB or not a JPG, PNG or WebP image. */
    Q_INVOKABLE bool chooseImage(const QUrl& file);
    /** The platform's open-file dialog over JPG, PNG and WebP images; a chosen file goes to chooseImage. */
    Q_INVOKABLE void pickImage();
    QCoro::Task<> pickImageTask();
    /** "Retirer": discards the pending image. */
    Q_INVOKABLE void clearImage();
    Q_INVOKABLE void save();
    QCoro::Task<> saveTask();

Q_SIGNALS:
    void inputsChanged();
    void changed();

private:
    /** The first load, once the inputs bound with the context are set. */
    void contextReady() override;
    void setText(QString& field, const QString& text);
    [[nodiscard]] QVariant taxIdValue() const { return m_taxId ? QVariant(*m_taxId) : QVariant(); }
    void setTaxIdValue(const QVariant& value);
    [[nodiscard]] qint64 categoryIdValue() const { return m_categoryId.value_or(0); }
    void setCategoryIdValue(qint64 id);
    void fill(const Product& product);
    void toast(const QString& message, int type, int durationMs = 3000) const;
    QCoro::Task<> uploadImage(qint64 id);

    std::optional<qint64> m_productId;
    QString m_name;
    QString m_salePrice;
    QString m_buyPrice;
    QString m_reference;
    QString m_barcode;
    QString m_description;
    QString m_weight;
    QString m_stockQuantity;
    QString m_alertQuantity;
    QString m_unit;
    std::optional<qint64> m_taxId;
    std::optional<qint64> m_categoryId;
    bool m_active = true;
    bool m_visible = true;
    bool m_stockManaged = false;
    bool m_complete = false;
    bool m_leaving = false; // saved: the page goes back to the list
    bool m_uploading = false;
    double m_uploadProgress = -1;
    QList<Tax> m_taxes;
    QList<ProductCategory> m_categories;
    std::optional<Product> m_product;
    std::optional<ProductPendingImage> m_pending;
    TagSelection* m_tags = nullptr;
};
