#pragma once

#include "data/models/tag.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

struct DocumentDetail;

/** Where a draft was read from: an OCR result (or the demo's sample), or a document the backend made itself. */
enum class OcrDraftSource { jobResult, createdDocument };

/** One line of a draft, as read and then corrected by the user. */
struct OcrLineDraft {
    std::optional<qint64> id;
    std::optional<double> unitPrice; // excluding VAT; none counts as 0
    double quantity = 1;
    double taxRate = 21;
    double discount = 0; // percent
    QString description;

    /** unit price × quantity × (1 − discount / 100), unrounded. */
    [[nodiscard]] double amount() const;
    [[nodiscard]] double totalTax() const;
    [[nodiscard]] double totalTtc() const;
    /** The line in an update of an existing document ("total_ht" rounded to cents on the decimal value). */
    [[nodiscard]] QJsonObject toDocumentJson() const;
    /** The line in a creation from an OCR result. */
    [[nodiscard]] QJsonObject toOcrJson() const;
};

/** What the reading assistant knows of one document before it is created or completed. */
struct OcrDraft {
    OcrDraftSource source = OcrDraftSource::jobResult;
    std::optional<qint64> cloudFileId;
    std::optional<qint64> documentId;
    std::optional<qint64> documentTypeId;
    QString documentNumber;
    QString supplierName;
    std::optional<qint64> supplierId;
    QString supplierVat;
    QString customerName;
    std::optional<qint64> customerId;
    QString customerVat;
    std::optional<qint64> purchaseCategoryId;
    std::optional<QDateTime> date;
    std::optional<QDateTime> dueDate;
    QString description;
    QList<OcrLineDraft> lines;
    std::optional<QString> previewUrl;
    QList<Tag> tags;
    std::optional<double> readTotalHt;
    std::optional<double> readTotalTtc;

    /** The result of an OCR reading, with the session's chosen type as the fallback type. */
    [[nodiscard]] static OcrDraft fromJobResult(const QJsonObject& result, std::optional<qint64> chosenTypeId);
    /** A document the backend created while reading the file. */
    [[nodiscard]] static OcrDraft fromDocument(const DocumentDetail& document);

    [[nodiscard]] double totalHt() const;
    [[nodiscard]] double totalTax() const;
    [[nodiscard]] double totalTtc() const;
};
