#pragma once

#include "data/models/document_blocks.h"
#include "data/models/record_json.h"

#include <QDateTime>
#include <QJsonObject>
#include <QString>

#include <optional>

/** One row of a documents list: a sales or purchase document as the lists, the dashboard and the reports show it. */
struct DocumentSummary {
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(QString documentNumber MEMBER documentNumber)
    ZV_NULLABLE_PROPERTY(documentTypeId)
    ZV_NULLABLE_PROPERTY(typeSlug)
    ZV_NULLABLE_PROPERTY(customerId)
    ZV_NULLABLE_PROPERTY(supplierId)
    ZV_NULLABLE_PROPERTY(shopId)
    ZV_NULLABLE_PROPERTY(token)
    ZV_NULLABLE_PROPERTY(date)
    ZV_NULLABLE_PROPERTY(dueDate)
    Q_PROPERTY(QString status MEMBER status)
    ZV_NULLABLE_PROPERTY(statusColor)
    ZV_NULLABLE_PROPERTY(statusBackground)
    Q_PROPERTY(double total MEMBER total)
    Q_PROPERTY(double remaining MEMBER remaining)
    ZV_NULLABLE_PROPERTY(customerName)
    ZV_NULLABLE_PROPERTY(company)
    ZV_NULLABLE_PROPERTY(companyIdentification)
    ZV_NULLABLE_PROPERTY(partyKind)
    ZV_NULLABLE_PROPERTY(partyLogo)
    Q_PROPERTY(bool canEdit MEMBER canEdit)
    Q_PROPERTY(bool canDelete MEMBER canDelete)
    ZV_NULLABLE_PROPERTY(deleteLockReason)
    ZV_NULLABLE_PROPERTY(peppolInvoiceId)
    ZV_NULLABLE_PROPERTY(paymentProvider)
    ZV_NULLABLE_PROPERTY(documentNature)
    ZV_NULLABLE_PROPERTY(documentNatureLabel)
    Q_PROPERTY(bool isNonInvoice MEMBER isNonInvoice)
    Q_PROPERTY(bool submittedToFiduciary MEMBER submittedToFiduciary)
    Q_PROPERTY(bool isPendingDuplicateReview MEMBER isPendingDuplicateReview)
    ZV_NULLABLE_PROPERTY(potentialDuplicateOf)
    Q_PROPERTY(DocumentPeppolState peppol MEMBER peppol)
    Q_PROPERTY(DocumentFiles files MEMBER files)
    Q_PROPERTY(DocumentActivity activity MEMBER activity)
    Q_PROPERTY(QJsonObject raw MEMBER raw)
    Q_PROPERTY(QString partyName READ partyName)

public:
    qint64 id = 0;
    QString documentNumber;
    std::optional<qint64> documentTypeId;
    std::optional<QString> typeSlug;
    std::optional<qint64> customerId;
    std::optional<qint64> supplierId;
    std::optional<qint64> shopId;
    std::optional<QString> token; // the document's access token; with shopId it addresses the e-mail sending
    std::optional<QDateTime> date;
    std::optional<QDateTime> dueDate;
    QString status; // as sent: usually "created", "sent", "paid", "partial_paid", "cancelled", "overdue"; sometimes a label
    std::optional<QString> statusColor; // badge colours, hexadecimal colour text
    std::optional<QString> statusBackground;
    double total = 0.0;
    double remaining = 0.0;
    std::optional<QString> customerName; // the party's person name
    std::optional<QString> company; // the party's company name
    std::optional<QString> companyIdentification;
    std::optional<QString> partyKind; // customer or supplier
    std::optional<QString> partyLogo;
    bool canEdit = true;
    bool canDelete = true;
    std::optional<QString> deleteLockReason; // shown when deletion is refused
    std::optional<qint64> peppolInvoiceId;
    std::optional<QString> paymentProvider; // the online payment provider the document was issued through, e.g. "stripe"
    std::optional<QString> documentNature;
    std::optional<QString> documentNatureLabel;
    bool isNonInvoice = false;
    bool submittedToFiduciary = false; // handed to the shop's accountant
    bool isPendingDuplicateReview = false;
    std::optional<qint64> potentialDuplicateOf; // the document this one may duplicate
    DocumentPeppolState peppol;
    DocumentFiles files;
    DocumentActivity activity;
    QJsonObject raw; // tag and badge keys, accounting integration markers…

    [[nodiscard]] static DocumentSummary fromJson(const QJsonObject& json);
    /** Every key written, nulls included; `raw` not written. */
    [[nodiscard]] QJsonObject toJson() const;

    /** The party's name to show: the company trimmed, else the customer name trimmed; never null. */
    [[nodiscard]] QString partyName() const;
};
