#pragma once

#include "data/models/party_records.h"
#include "data/models/purchase_category.h"
#include "data/models/supplier.h"
#include "data/models/transaction.h"
#include "features/customers/shared/party_show/party_show_state.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

#include <optional>

class Repositories;

/**
 * The state of a supplier's page ("/suppliers/<id>"): the party page's state over a supplier, with the default payment
 * type and purchase category looked up after the load. The texts of the Informations tab are built here (`info`), so
 * the view only places them.
 */
class SupplierShowPageState : public PartyShowState {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(qint64 supplierId READ supplierId WRITE setSupplierId NOTIFY supplierIdChanged)
    Q_PROPERTY(bool hasSupplier READ hasSupplier NOTIFY supplierChanged)
    /** The loaded Supplier; undefined until loaded. */
    Q_PROPERTY(QVariant supplier READ supplierValue NOTIFY supplierChanged)

public:
    explicit SupplierShowPageState(QObject* parent = nullptr);
    ~SupplierShowPageState() override;

    [[nodiscard]] qint64 supplierId() const { return partyId(); }
    void setSupplierId(qint64 id)
    {
        if (setPartyId(id))
            Q_EMIT supplierIdChanged();
    }

    [[nodiscard]] bool hasSupplier() const { return m_supplier.has_value(); }
    [[nodiscard]] const std::optional<Supplier>& supplier() const { return m_supplier; }
    [[nodiscard]] QVariant supplierValue() const { return m_supplier ? QVariant::fromValue(*m_supplier) : QVariant(); }
    /** The header's inputs (see PartyShowState::header), and website. */
    [[nodiscard]] QVariantMap header() const override;
    [[nodiscard]] QVariantMap info() const override;
    [[nodiscard]] const std::optional<PaymentType>& paymentType() const { return m_paymentType; }
    [[nodiscard]] const std::optional<PurchaseCategory>& purchaseCategory() const { return m_purchaseCategory; }

    /** "<scheme>:<identifier>" when both are non-empty, else empty. */
    [[nodiscard]] static QString peppolIdentity(const Supplier& supplier);
    /** A website as opened: "https://" before it unless it starts with "http". */
    Q_INVOKABLE [[nodiscard]] static QString websiteUrl(const QString& website);
    /**
     * The Informations tab of a supplier: the texts of its rows ("-" for an absent value), keyed by row (name,
     * vatNumber, supplierCode, iban, bic, website, hasWebsite, createdAt, contact, email, hasEmail, phone, hasPhone,
     * phoneCountry, address, hasCountry, countryCode, countryName, tags, peppolIdentity, reception, validatedAt,
     * paymentType, purchaseCategory, bankAccount, and the summary's totalSpent, unpaid, hasUnpaid, documentCount,
     * lastPurchase).
     */
    [[nodiscard]] static QVariantMap infoTab(const Supplier& supplier, const PartyDetail& detail, const std::optional<PaymentType>& paymentType,
        const std::optional<PurchaseCategory>& purchaseCategory);

    /** Deletes the supplier after a confirmation, then goes to the list. */
    Q_INVOKABLE void deleteSupplier() { startDeletion(); }

    Q_INVOKABLE [[nodiscard]] QString newPurchasePath() const { return createPath(QStringLiteral("purchases")); }

Q_SIGNALS:
    void supplierIdChanged();
    void supplierChanged();

protected:
    [[nodiscard]] Kind kind() const override;
    [[nodiscard]] Calls calls(Repositories& repositories) const override;
    void setRecord(const QVariant& record) override { m_supplier = record.value<Supplier>(); }
    void recordLoaded() override;

private:
    /** Keeps in `slot` the entry of the answer with the given id, when there is one; a failure keeps nothing. */
    template <typename T> QCoro::Task<> lookUp(QCoro::Task<QList<T>> request, qint64 id, std::optional<T> SupplierShowPageState::*slot, QString name);

    std::optional<Supplier> m_supplier;
    std::optional<PaymentType> m_paymentType;
    std::optional<PurchaseCategory> m_purchaseCategory;
};
