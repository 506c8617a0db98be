#pragma once

#include "app/demo/demo_handle_registration.h"
#include "app/services/service_holders.h"
#include "core/app_session.h"
#include "data/models/supplier.h"
#include "features/customers/shared/duplicate_guard/duplicate_check_controller.h"
#include "features/customers/shared/party_form_demo_handle.h"
#include "features/customers/shared/party_form_refs.h"
#include "features/tags/tag_selection.h"

#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

#include <optional>

class DemoController;
class Repositories;

/**
 * The state of the supplier form ("/suppliers/create" and "/suppliers/<id>/edit"): the twelve texts, the choices,
 * the reference lists, the live VIES lookup of the VAT number, the duplicate search, the tags and the save. A VIES
 * answer is applied only when it belongs to the latest lookup and the VAT field still holds the number it was asked for.
 */
class SupplierFormPageState : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(RepositoriesHolder* repositories READ repositoriesHolder WRITE setRepositoriesHolder NOTIFY inputsChanged)
    Q_PROPERTY(AppSession* session READ session WRITE setSession NOTIFY inputsChanged)
    /** The demo controller (AppServices.demo) under which the form's tour handle is registered; none: not registered. */
    Q_PROPERTY(QObject* demoController READ demoController WRITE setDemoController NOTIFY inputsChanged)
    /** The supplier edited; 0 creates one. */
    Q_PROPERTY(qint64 supplierId READ supplierId WRITE setSupplierId NOTIFY inputsChanged)

    Q_PROPERTY(QString vatNumber READ vatNumber WRITE setVatNumber NOTIFY changed)
    Q_PROPERTY(QString company READ company WRITE setCompany NOTIFY changed)
    Q_PROPERTY(QString iban READ iban WRITE setIban NOTIFY changed)
    Q_PROPERTY(QString bic READ bic WRITE setBic NOTIFY changed)
    Q_PROPERTY(QString website READ website WRITE setWebsite NOTIFY changed)
    Q_PROPERTY(QString address READ address WRITE setAddress NOTIFY changed)
    Q_PROPERTY(QString postalCode READ postalCode WRITE setPostalCode NOTIFY changed)
    Q_PROPERTY(QString city READ city WRITE setCity NOTIFY changed)
    Q_PROPERTY(QString phone READ phone WRITE setPhone NOTIFY changed)
    Q_PROPERTY(QString email READ email WRITE setEmail NOTIFY changed)
    Q_PROPERTY(QString contactPerson READ contactPerson WRITE setContactPerson NOTIFY changed)
    Q_PROPERTY(QString supplierCode READ supplierCode WRITE setSupplierCode NOTIFY changed)
    /** The phone field's dial-prefix country (ISO code in lower case); never sent. */
    Q_PROPERTY(QString phoneCountry READ phoneCountry WRITE setPhoneCountry NOTIFY changed)
    Q_PROPERTY(QVariant countryId READ countryIdValue WRITE setCountryIdValue NOTIFY changed)
    Q_PROPERTY(QVariant paymentTypeId READ paymentTypeIdValue WRITE setPaymentTypeIdValue NOTIFY changed)
    Q_PROPERTY(QVariant purchaseCategoryId READ purchaseCategoryIdValue WRITE setPurchaseCategoryIdValue NOTIFY changed)
    Q_PROPERTY(bool archived READ archived WRITE setArchived NOTIFY changed)
    Q_PROPERTY(bool peppolEnabled READ peppolEnabled WRITE setPeppolEnabled NOTIFY changed)

    Q_PROPERTY(DuplicateCheckController* dup READ dupController NOTIFY inputsChanged)
    Q_PROPERTY(PartyFormDemoHandle* demoHandle READ demoHandle CONSTANT)
    Q_PROPERTY(TagSelection* tags READ tags CONSTANT)

    /** The countries as Country records, in the list's order. */
    Q_PROPERTY(QVariantList countries READ countries NOTIFY refsChanged)
    /** { value, label } per payment type and per purchase category. */
    Q_PROPERTY(QVariantList paymentTypeOptions READ paymentTypeOptions NOTIFY refsChanged)
    Q_PROPERTY(QVariantList purchaseCategoryOptions READ purchaseCategoryOptions NOTIFY refsChanged)

    Q_PROPERTY(bool editing READ editing NOTIFY inputsChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(bool saving READ saving NOTIFY changed)
    Q_PROPERTY(QString loadError READ loadError NOTIFY changed)
    Q_PROPERTY(bool hasLoadError READ hasLoadError NOTIFY changed)
    /** The loaded supplier's display name, "" while none is loaded. */
    Q_PROPERTY(QString displayName READ displayName NOTIFY changed)
    /** The avatar's letter: of the trimmed company name, "F" when empty. */
    Q_PROPERTY(QString initial READ initial NOTIFY changed)
    /** The loaded supplier's logo, else its icon; "" without one. */
    Q_PROPERTY(QString pictureUrl READ pictureUrl NOTIFY changed)
    /** "idle", "checking", "valid", "invalid" or "error". */
    Q_PROPERTY(QString viesState READ viesState NOTIFY changed)
    Q_PROPERTY(QString viesName READ viesName NOTIFY changed)
    /** "<scheme>:<identifier>" of the loaded supplier, "" when either part is missing. */
    Q_PROPERTY(QString peppolIdentifier READ peppolIdentifier NOTIFY changed)
    /** Both save buttons: not while loading, not while a hard duplicate is found. */
    Q_PROPERTY(bool saveEnabled READ saveEnabled NOTIFY changed)

public:
    static constexpr int kViesDelayMs = 800;
    static constexpr QLatin1StringView handleId { "suppliers.form" };

    explicit SupplierFormPageState(QObject* parent = nullptr);
    ~SupplierFormPageState() override;

    [[nodiscard]] RepositoriesHolder* repositoriesHolder() const { return m_repositoriesHolder; }
    void setRepositoriesHolder(RepositoriesHolder* holder);
    void setRepositories(Repositories* repositories); // for tests
    [[nodiscard]] AppSession* session() const { return m_session; }
    void setSession(AppSession* session);
    [[nodiscard]] QObject* demoController() const;
    void setDemoController(QObject* controller);
    [[nodiscard]] qint64 supplierId() const { return m_supplierId.value_or(0); }
    void setSupplierId(qint64 id);

    [[nodiscard]] QString vatNumber() const { return m_vatNumber; }
    /** Each change schedules a VIES lookup 800 ms later (more than 8 characters once blanks and dots are removed) and a duplicate search. */
    void setVatNumber(const QString& text);
    [[nodiscard]] QString company() const { return m_company; }
    void setCompany(const QString& text);
    [[nodiscard]] QString iban() const { return m_iban; }
    void setIban(const QString& text);
    [[nodiscard]] QString bic() const { return m_bic; }
    void setBic(const QString& text);
    [[nodiscard]] QString website() const { return m_website; }
    void setWebsite(const QString& text);
    [[nodiscard]] QString address() const { return m_address; }
    void setAddress(const QString& text);
    [[nodiscard]] QString postalCode() const { return m_postalCode; }
    void setPostalCode(const QString& text);
    [[nodiscard]] QString city() const { return m_city; }
    void setCity(const QString& text);
    [[nodiscard]] QString phone() const { return m_phone; }
    void setPhone(const QString& text);
    [[nodiscard]] QString email() const { return m_email; }
    void setEmail(const QString& text);
    [[nodiscard]] QString contactPerson() const { return m_contactPerson; }
    void setContactPerson(const QString& text);
    [[nodiscard]] QString supplierCode() const { return m_supplierCode; }
    void setSupplierCode(const QString& text);
    [[nodiscard]] QString phoneCountry() const { return m_phoneCountry; }
    void setPhoneCountry(const QString& code);
    [[nodiscard]] bool archived() const { return m_archived; }
    void setArchived(bool on);
    [[nodiscard]] bool peppolEnabled() const { return m_peppolEnabled; }
    void setPeppolEnabled(bool on);
    [[nodiscard]] std::optional<qint64> countryId() const { return m_countryId; }
    [[nodiscard]] std::optional<qint64> paymentTypeId() const { return m_paymentTypeId; }
    [[nodiscard]] std::optional<qint64> purchaseCategoryId() const { return m_purchaseCategoryId; }

    /** Created on first use, with the edited supplier's id excluded. */
    [[nodiscard]] DuplicateCheckController* dup();
    [[nodiscard]] DuplicateCheckController* dupController() const { return m_dup; }
    [[nodiscard]] PartyFormDemoHandle* demoHandle() const { return m_demoHandle; }
    [[nodiscard]] TagSelection* tags() const { return m_tags; }
    [[nodiscard]] const PartyFormRefs& refs() const { return m_refs; }
    [[nodiscard]] QVariantList countries() const;
    [[nodiscard]] QVariantList paymentTypeOptions() const;
    [[nodiscard]] QVariantList purchaseCategoryOptions() const;

    [[nodiscard]] bool editing() const { return m_supplierId.has_value(); }
    [[nodiscard]] bool loading() const { return m_loading; }
    [[nodiscard]] bool saving() const { return m_saving; }
    [[nodiscard]] QString loadError() const { return m_loadError.value_or(QString()); }
    [[nodiscard]] bool hasLoadError() const { return m_loadError.has_value(); }
    [[nodiscard]] QString displayName() const { return m_supplier ? m_supplier->displayName : QString(); }
    [[nodiscard]] QString initial() const;
    [[nodiscard]] QString pictureUrl() const;
    [[nodiscard]] QString viesState() const { return m_viesState; }
    [[nodiscard]] QString viesName() const { return m_viesName.value_or(QString()); }
    [[nodiscard]] QString peppolIdentifier() const { return m_peppolIdentifier.value_or(QString()); }
    [[nodiscard]] bool saveEnabled() const;
    [[nodiscard]] bool viesPending() const { return m_viesTimer.isActive(); }

    /** The page is shown: registers the tour handle and loads. */
    Q_INVOKABLE void start();
    /** "Réessayer" after a failed load. */
    Q_INVOKABLE void load();
    QCoro::Task<> doLoad();
    Q_INVOKABLE void checkVies();
    QCoro::Task<> doCheckVies();
    Q_INVOKABLE void save();
    /** Completes with the saved supplier's id, or none when nothing was saved. */
    QCoro::Task<std::optional<qint64>> doSave();
    /** "Annuler" and the header's back arrow. */
    Q_INVOKABLE void back();
    /** The page leaves the screen: the tour handle goes, timers stop, later answers change nothing. */
    Q_INVOKABLE void dispose();

    /** The body of the create or update call. */
    [[nodiscard]] QJsonObject payload() const;
    /** The Peppol identifier "<scheme>:<identifier>" of a supplier; none when either part is empty. */
    [[nodiscard]] static std::optional<QString> peppolOf(const Supplier& supplier);
    /** The VAT text without white space and dots. */
    [[nodiscard]] static QString cleanVat(const QString& text);

Q_SIGNALS:
    void inputsChanged();
    void changed();
    void refsChanged();

private:
    void fill(const Supplier& supplier);
    void scheduleVies();
    void scheduleDup();
    void setText(QString& member, const QString& text);
    void setFlag(bool& member, bool on);
    void setId(std::optional<qint64>& member, const QVariant& value);
    void reregisterHandle();
    void handleFailure(const std::exception& failure, bool load);
    [[nodiscard]] QVariant countryIdValue() const;
    void setCountryIdValue(const QVariant& value) { setId(m_countryId, value); }
    [[nodiscard]] QVariant paymentTypeIdValue() const;
    void setPaymentTypeIdValue(const QVariant& value) { setId(m_paymentTypeId, value); }
    [[nodiscard]] QVariant purchaseCategoryIdValue() const;
    void setPurchaseCategoryIdValue(const QVariant& value) { setId(m_purchaseCategoryId, value); }

    QPointer<RepositoriesHolder> m_repositoriesHolder;
    Repositories* m_repositories = nullptr;
    QPointer<AppSession> m_session;
    QPointer<DemoController> m_demoController;
    std::optional<qint64> m_supplierId;

    QString m_vatNumber = QStringLiteral("BE");
    QString m_company;
    QString m_iban;
    QString m_bic;
    QString m_website;
    QString m_address;
    QString m_postalCode;
    QString m_city;
    QString m_phone;
    QString m_email;
    QString m_contactPerson;
    QString m_supplierCode;
    QString m_phoneCountry = QStringLiteral("be");
    bool m_archived = false;
    bool m_peppolEnabled = false;
    std::optional<qint64> m_countryId;
    std::optional<qint64> m_paymentTypeId;
    std::optional<qint64> m_purchaseCategoryId;
    std::optional<QString> m_peppolIdentifier;

    DuplicateCheckController* m_dup = nullptr;
    PartyFormDemoHandle* m_demoHandle;
    TagSelection* m_tags;
    DemoHandleRegistration m_registration { handleId };

    PartyFormRefs m_refs;
    std::optional<Supplier> m_supplier;
    bool m_started = false;
    bool m_disposed = false;
    bool m_loading = true;
    bool m_saving = false;
    std::optional<QString> m_loadError;
    QString m_viesState = QStringLiteral("idle");
    std::optional<QString> m_viesName;
    QTimer m_viesTimer;
    int m_viesGeneration = 0;
    int m_loadGeneration = 0;
};
