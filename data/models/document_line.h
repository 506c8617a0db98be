#pragma once

#include "data/models/record_json.h"

#include <QJsonObject>
#include <QString>

#include <optional>

/** One line of a sales or purchase document: a product or free text, its quantity, unit price, discount and VAT. */
struct DocumentLine {
    Q_GADGET
    ZV_NULLABLE_PROPERTY(id)
    ZV_NULLABLE_PROPERTY(productId)
    Q_PROPERTY(QString productName MEMBER productName)
    ZV_NULLABLE_PROPERTY(description)
    Q_PROPERTY(double quantity MEMBER quantity)
    Q_PROPERTY(double salePrice MEMBER salePrice)
    Q_PROPERTY(double discount MEMBER discount)
    Q_PROPERTY(double taxRate MEMBER taxRate)
    ZV_NULLABLE_PROPERTY(attributeId)
    ZV_NULLABLE_PROPERTY(purchaseCategoryId)
    ZV_NULLABLE_PROPERTY(vatReasonId)
    ZV_NULLABLE_PROPERTY(vatExemptionArticleId)
    ZV_NULLABLE_PROPERTY(vatExemptionMention)
    Q_PROPERTY(QJsonObject raw MEMBER raw)

public:
    std::optional<qint64> id;
    std::optional<qint64> productId;
    QString productName; // the line's title
    std::optional<QString> description; // longer description, rich text (HTML)
    double quantity = 1.0;
    double salePrice = 0.0; // unit price excluding VAT
    double discount = 0.0; // percentage of the line amount, 0 to 100
    double taxRate = 0.0; // VAT rate in percent
    std::optional<qint64> attributeId; // the unit attribute of the line
    std::optional<qint64> purchaseCategoryId;
    std::optional<qint64> vatReasonId;
    std::optional<qint64> vatExemptionArticleId;
    std::optional<QString> vatExemptionMention;
    QJsonObject raw; // also carries "document_id", "subtotal", "position" and "page_break"

    [[nodiscard]] static DocumentLine fromJson(const QJsonObject& json);
    /** The unit price under both "sale_price" and "unit_price"; "description" as empty text when absent; the optional
     *  ids and the exemption mention only when present; `raw` not written. */
    [[nodiscard]] QJsonObject toJson() const;
};
