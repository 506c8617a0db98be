#pragma once

#include "features/documents/shared/document_type_meta.h"

#include <QColor>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

struct DocumentDetail;
struct DocumentSummary;
struct TrashedDocument;

/** Whether and how a document can go out by Peppol. */
enum class DocumentPeppolKind { sendable, sent, error, unavailable };

/** What the actions need of one document: a flat value built from a list row, a trashed row or the full record. */
struct DocumentActionTarget {
    qint64 id = 0;
    QString number;
    DocumentTypeMeta type;
    std::optional<QString> token;
    std::optional<qint64> shopId;
    double total = 0.0;
    double paid = 0.0;
    double remaining = 0.0;
    std::optional<QDateTime> date;
    std::optional<QDateTime> dueDate;
    bool canEdit = false;
    bool canDelete = false;
    std::optional<QString> deleteLockReason;
    std::optional<QString> recipientEmail;
    std::optional<QString> partyName;
    bool hasParty = false;
    std::optional<QString> fileUrl; // the PDF (or file) address
    bool trashed = false;
    bool peppolEnabled = false;
    std::optional<QString> peppolState;
    bool peppolSent = false;
    bool isSigned = false;
    QString statusSlug;
    std::optional<QString> paymentProvider;
    bool pendingDuplicateReview = false;
    std::optional<qint64> duplicateOfId;

    static DocumentActionTarget fromSummary(const DocumentSummary& row, const DocumentTypeMeta& fallback);
    static DocumentActionTarget fromTrashed(const TrashedDocument& row, const DocumentTypeMeta& fallback);
    static DocumentActionTarget fromDetail(
        const DocumentDetail& record, const DocumentTypeMeta& fallback, std::optional<qint64> shopId = std::nullopt, QDate today = QDate::currentDate());

    [[nodiscard]] bool isInvoice() const { return type.typeId == 2; }
    [[nodiscard]] bool overdue(QDate today = QDate::currentDate()) const;
    [[nodiscard]] bool canCancel() const;
    [[nodiscard]] bool canMarkPaid() const;
    [[nodiscard]] bool paidViaPeppol() const;
    [[nodiscard]] bool canMarkSent() const;
    [[nodiscard]] bool sentViaPeppol() const;
    [[nodiscard]] bool isStripe() const { return paymentProvider == QLatin1String("stripe"); }
    [[nodiscard]] bool isCancelled() const { return statusSlug == QLatin1String("cancelled"); }
    /** Receipts (type 1) take no payments. */
    [[nodiscard]] bool acceptsPayments() const { return type.typeId != 1; }

    /** A type a document converts into: its id, translated label, and Font Awesome glyph and style. */
    struct Conversion {
        qint64 typeId = 0;
        QString label;
        char32_t icon = 0;
        bool regular = false;
    };
    [[nodiscard]] QList<Conversion> conversions() const;
    /** The name of the type a document converts into, in the interface's language of now (the type's id else). */
    [[nodiscard]] static QString conversionLabel(qint64 typeId);
};

/** The Peppol sending state of a document with the reason it cannot be sent and the colour of that state. */
struct DocumentPeppolUi {
    DocumentPeppolKind kind = DocumentPeppolKind::unavailable;
    QString reason;
    QColor color;

    static DocumentPeppolUi of(const DocumentActionTarget& target);
    /** "sendable", "sent", "error" or "unavailable". */
    [[nodiscard]] QString kindName() const;
};
