#pragma once

#include "data/models/document_blocks.h"
#include "data/models/document_line.h"
#include "data/models/document_party.h"
#include "data/models/document_totals.h"
#include "data/models/record_json.h"
#include "data/models/transaction.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QVariantList>

#include <optional>

/** The full record of one document: its party, lines, totals, payments, e-mail log, Peppol state and file links. */
struct DocumentDetail {
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(QString documentNumber MEMBER documentNumber)
    ZV_NULLABLE_PROPERTY(typeId)
    ZV_NULLABLE_PROPERTY(typeName)
    ZV_NULLABLE_PROPERTY(typeSlug)
    Q_PROPERTY(QString status MEMBER status)
    ZV_NULLABLE_PROPERTY(notes)
    ZV_NULLABLE_PROPERTY(date)
    ZV_NULLABLE_PROPERTY(dueDate)
    Q_PROPERTY(DocumentTotals totals MEMBER totals)
    ZV_NULLABLE_PROPERTY(customer)
    ZV_NULLABLE_PROPERTY(supplier)
    Q_PROPERTY(QVariantList lines READ linesValue)
    Q_PROPERTY(QVariantList transactions READ transactionsValue)
    Q_PROPERTY(QVariantList emailLogs READ emailLogsValue)
    Q_PROPERTY(DocumentPeppolState peppol MEMBER peppol)
    Q_PROPERTY(DocumentFiles files MEMBER files)
    ZV_NULLABLE_PROPERTY(preferredFileUrl)
    Q_PROPERTY(bool canDelete MEMBER canDelete)
    ZV_NULLABLE_PROPERTY(deleteLockReason)
    Q_PROPERTY(bool isSigned MEMBER isSigned)
    Q_PROPERTY(bool signatureEnabled MEMBER signatureEnabled)
    ZV_NULLABLE_PROPERTY(peppolInvoiceId)
    ZV_NULLABLE_PROPERTY(documentNature)
    ZV_NULLABLE_PROPERTY(documentNatureLabel)
    Q_PROPERTY(bool isNonInvoice MEMBER isNonInvoice)
    ZV_NULLABLE_PROPERTY(partyLogo)
    ZV_NULLABLE_PROPERTY(purchaseLink)
    Q_PROPERTY(QJsonObject raw MEMBER raw)
    Q_PROPERTY(bool isPaid READ isPaid)

public:
    qint64 id = 0;
    QString documentNumber;
    std::optional<qint64> typeId;
    std::optional<QString> typeName;
    std::optional<QString> typeSlug;
    QString status;
    std::optional<QString> notes;
    std::optional<QDateTime> date;
    std::optional<QDateTime> dueDate;
    DocumentTotals totals; // read from the document's own object
    std::optional<DocumentParty> customer; // set on a sales document
    std::optional<DocumentParty> supplier; // set on a purchase document
    QList<DocumentLine> lines; // in the order of the answer
    QList<Transaction> transactions; // the payments of the document
    QList<QJsonObject> emailLogs;
    DocumentPeppolState peppol;
    DocumentFiles files;
    std::optional<QString> preferredFileUrl; // the file that best shows the document
    bool canDelete = true;
    std::optional<QString> deleteLockReason;
    bool isSigned = false;
    bool signatureEnabled = false;
    std::optional<qint64> peppolInvoiceId;
    std::optional<QString> documentNature;
    std::optional<QString> documentNatureLabel;
    bool isNonInvoice = false;
    std::optional<QString> partyLogo;
    std::optional<QJsonObject> purchaseLink; // e.g. its "can_link_purchase" flag
    QJsonObject raw; // "can_edit", "token", "shop_id", "payment_provider"…

    [[nodiscard]] static DocumentDetail fromJson(const QJsonObject& json);
    /** The totals' five keys at the top level, every key written with nulls included; `raw` not written. */
    [[nodiscard]] QJsonObject toJson() const;

    /** Paid when nothing remains of a positive total, otherwise exactly when the status is "paid". */
    [[nodiscard]] bool isPaid() const;

private:
    [[nodiscard]] QVariantList linesValue() const;
    [[nodiscard]] QVariantList transactionsValue() const;
    [[nodiscard]] QVariantList emailLogsValue() const;
};
