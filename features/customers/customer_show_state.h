#pragma once

#include "data/models/customer.h"
#include "data/models/language.h"
#include "data/models/party_records.h"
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
 * The state of a customer's page ("/customers/<id>"): the party page's state over a customer, with the language the
 * Informations tab names (looked up after the load) and the Peppol check. The texts of the Informations tab are built
 * here (`info`), so the view only places them.
 */
class CustomerShowPageState : public PartyShowState {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(qint64 customerId READ customerId WRITE setCustomerId NOTIFY customerIdChanged)
    Q_PROPERTY(bool hasCustomer READ hasCustomer NOTIFY customerChanged)
    /** The loaded Customer; undefined until loaded. */
    Q_PROPERTY(QVariant customer READ customerValue NOTIFY customerChanged)
    Q_PROPERTY(QString peppolIdentity READ currentPeppolIdentity NOTIFY customerChanged)
    /** The Peppol look-up runs (the action "peppol"). */
    Q_PROPERTY(bool verifying READ verifying NOTIFY actingChanged)

public:
    explicit CustomerShowPageState(QObject* parent = nullptr);
    ~CustomerShowPageState() override;

    [[nodiscard]] qint64 customerId() const { return partyId(); }
    void setCustomerId(qint64 id)
    {
        if (setPartyId(id))
            Q_EMIT customerIdChanged();
    }

    [[nodiscard]] bool hasCustomer() const { return m_customer.has_value(); }
    [[nodiscard]] const std::optional<Customer>& customer() const { return m_customer; }
    [[nodiscard]] QVariant customerValue() const { return m_customer ? QVariant::fromValue(*m_customer) : QVariant(); }
    /** The header's inputs (see PartyShowState::header). */
    [[nodiscard]] QVariantMap header() const override;
    [[nodiscard]] QString currentPeppolIdentity() const { return m_customer ? peppolIdentity(*m_customer) : QString(); }
    [[nodiscard]] QVariantMap info() const override;
    [[nodiscard]] const std::optional<Language>& language() const { return m_language; }
    [[nodiscard]] bool verifying() const { return isActing(QStringLiteral("peppol")); }

    /** "scheme:identifier" from the top-level Peppol fields, else the nested block's; empty unless both are set. */
    [[nodiscard]] static QString peppolIdentity(const Customer& customer);
    /**
     * The Informations tab of a customer: the texts of its rows ("-" for an absent value), keyed by row (email,
     * phone, phoneCountry, mobile, showMobile, address, countryCode, countryName, language, individual, company,
     * contact, vatNumber, customerCode, vatRegime, exemption, intracom, createdAt, tags, peppolIdentity,
     * peppolValidated, notifyEmail, notifySms, birthdate, and the summary's turnover, unpaid, hasUnpaid,
     * documentCount, averageBasket, lastPurchase).
     */
    [[nodiscard]] static QVariantMap infoTab(const Customer& customer, const PartyDetail& detail, const std::optional<Language>& language);

    /** Asks the backend to look the customer up in the Peppol directory. */
    Q_INVOKABLE void verifyPeppol();
    /** Deletes the customer after a confirmation, then goes to the list. */
    Q_INVOKABLE void deleteCustomer() { startDeletion(); }

    /** The page's links besides the form: a new invoice or quote for the customer. */
    Q_INVOKABLE [[nodiscard]] QString newInvoicePath() const { return createPath(QStringLiteral("invoices")); }
    Q_INVOKABLE [[nodiscard]] QString newQuotePath() const { return createPath(QStringLiteral("quotes")); }

Q_SIGNALS:
    void customerIdChanged();
    void customerChanged();
    /** The languages request ended (found or not). */
    void languageLoaded();
    /** A verification ended. */
    void verified();
    /** A deletion ended: true when the customer was deleted. */
    void deleteFinished(bool deleted);

protected:
    [[nodiscard]] Kind kind() const override;
    [[nodiscard]] Calls calls(Repositories& repositories) const override;
    void setRecord(const QVariant& record) override { m_customer = record.value<Customer>(); }
    void recordLoaded() override;
    void deletionEnded(bool deleted, bool unreachable) override;

private:
    /** The id the links name: the loaded customer's, else the page's. */
    [[nodiscard]] qint64 linkId() const override { return m_customer ? m_customer->id : partyId(); }
    QCoro::Task<> doLoadLanguage(qint64 languageId);
    QCoro::Task<> doVerifyPeppol();

    std::optional<Customer> m_customer;
    std::optional<Language> m_language;
};
