#pragma once

#include "app/demo/demo_handle_registration.h"
#include "app/services/service_holders.h"
#include "customer_form_contacts.h"
#include "data/models/customer.h"
#include "features/tags/tag_selection.h"
#include "shared/duplicate_guard/duplicate_check_controller.h"
#include "shared/party_form_demo_handle.h"
#include "shared/party_form_refs.h"

#include <QDate>
#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

#include <optional>

class AppSession;
class DemoController;
class Repositories;

/**
 * The state of the customer form ("/customers/create" and "/customers/<id>/edit"): the fields, the
 * e-mail and phone rows, the reference lists, the live VIES lookup of the VAT number, the duplicate
 * search, the Peppol lookup and the save. A VIES answer is applied only when it belongs to the latest
 * lookup and the VAT field still holds the number it was asked for.
 */
class CustomerFormPageState : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(RepositoriesHolder* repositories READ repositoriesHolder WRITE setRepositoriesHolder NOTIFY inputsChanged)
    Q_PROPERTY(AppSession* session READ session WRITE setSession NOTIFY inputsChanged)
    /** The demo controller (AppServices.demo) under which the form's tour handle is registered; none: not registered. */
    Q_PROPERTY(QObject* demoController READ demoController WRITE setDemoController NOTIFY inputsChanged)
    /** The customer edited; 0 creates one. */
    Q_PROPERTY(qint64 customerId READ customerId WRITE setCustomerId NOTIFY inputsChanged)

    Q_PROPERTY(QString firstName READ firstName WRITE setFirstName NOTIFY changed)
    Q_PROPERTY(QString lastName READ lastName WRITE setLastName NOTIFY changed)
    Q_PROPERTY(QString company READ company WRITE setCompany NOTIFY changed)
    Q_PROPERTY(QString vatNumber READ vatNumber WRITE setVatNumber NOTIFY changed)
    Q_PROPERTY(QString street READ street WRITE setStreet NOTIFY changed)
    Q_PROPERTY(QString postalCode READ postalCode WRITE setPostalCode NOTIFY changed)
    Q_PROPERTY(QString city READ city WRITE setCity NOTIFY changed)
    Q_PROPERTY(QString birthDate READ birthDate WRITE setBirthDate NOTIFY changed)
    Q_PROPERTY(QString vatExemptionMention READ vatExemptionMention WRITE setVatExemptionMention NOTIFY changed)
    Q_PROPERTY(QString customerCode READ customerCode WRITE setCustomerCode NOTIFY changed)
    Q_PROPERTY(bool individual READ individual WRITE setIndividual NOTIFY changed)
    Q_PROPERTY(bool notifyEmail READ notifyEmail WRITE setNotifyEmail NOTIFY changed)
    Q_PROPERTY(bool notifySms READ notifySms WRITE setNotifySms NOTIFY changed)
    Q_PROPERTY(bool birthdayDiscount READ birthdayDiscount WRITE setBirthdayDiscount NOTIFY changed)
    Q_PROPERTY(bool archived READ archived WRITE setArchived NOTIFY changed)
    Q_PROPERTY(bool intracom READ intracom WRITE setIntracom NOTIFY changed)
    Q_PROPERTY(QVariant countryId READ countryIdValue WRITE setCountryIdValue NOTIFY changed)
    Q_PROPERTY(QVariant languageId READ languageIdValue WRITE setLanguageIdValue NOTIFY changed)
    Q_PROPERTY(QVariant vatReasonId READ vatReasonIdValue WRITE setVatReasonIdValue NOTIFY changed)

    Q_PROPERTY(ContactEntriesModel* emails READ emails CONSTANT)
    Q_PROPERTY(ContactEntriesModel* phones READ phones CONSTANT)
    /** The duplicate search; made when the page starts. */
    Q_PROPERTY(DuplicateCheckController* dup READ dupController NOTIFY inputsChanged)
    Q_PROPERTY(PartyFormDemoHandle* demoHandle READ demoHandle CONSTANT)
    /** The customer's tags, saved after the customer. */
    Q_PROPERTY(TagSelection* tags READ tagSelection CONSTANT)

    /** The countries as Country records, in the list's order. */
    Q_PROPERTY(QVariantList countries READ countries NOTIFY refsChanged)
    /** { value, label, flag } per language. */
    Q_PROPERTY(QVariantList languageOptions READ languageOptions NOTIFY refsChanged)
    /** { value, label, description } per VAT regime. */
    Q_PROPERTY(QVariantList vatReasonOptions READ vatReasonOptions NOTIFY refsChanged)

    Q_PROPERTY(bool editing READ editing NOTIFY inputsChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(bool saving READ saving NOTIFY changed)
    Q_PROPERTY(QString loadError READ loadError NOTIFY changed)
    Q_PROPERTY(bool customerLoaded READ customerLoaded NOTIFY changed)
    /** The loaded customer's display name, "" while none is loaded. */
    Q_PROPERTY(QString displayName READ displayName NOTIFY changed)
    /** The avatar's letter: of the first name for a private person, of the company name otherwise; "C" when empty. */
    Q_PROPERTY(QString initial READ initial NOTIFY changed)
    /** The loaded customer's logo, else its avatar; "" without one. */
    Q_PROPERTY(QString pictureUrl READ pictureUrl NOTIFY changed)
    /** "idle", "checking", "valid", "invalid" or "error". */
    Q_PROPERTY(QString viesState READ viesState NOTIFY changed)
    Q_PROPERTY(QString viesDetail READ viesDetail NOTIFY changed)
    Q_PROPERTY(QString peppolIdentifier READ peppolIdentifier NOTIFY changed)
    Q_PROPERTY(bool peppolSearching READ peppolSearching NOTIFY changed)
    /** Both save buttons: not while loading, not while a hard duplicate is found. */
    Q_PROPERTY(bool saveEnabled READ saveEnabled NOTIFY changed)

public:
    static constexpr int kViesDelayMs = 800;
    static constexpr QLatin1StringView handleId { "customers.form" };

    explicit CustomerFormPageState(QObject* parent = nullptr);
    ~CustomerFormPageState() override;

    [[nodiscard]] RepositoriesHolder* repositoriesHolder() const { return m_repositoriesHolder; }
    void setRepositoriesHolder(RepositoriesHolder* holder);
    void setRepositories(Repositories* repositories); // for tests
    [[nodiscard]] AppSession* session() const { return m_session; }
    void setSession(AppSession* session);
    [[nodiscard]] QObject* demoController() const;
    void setDemoController(QObject* controller);
    [[nodiscard]] qint64 customerId() const { return m_customerId.value_or(0); }
    void setCustomerId(qint64 id);

    [[nodiscard]] QString firstName() const { return m_firstName; }
    void setFirstName(const QString& text);
    [[nodiscard]] QString lastName() const { return m_lastName; }
    void setLastName(const QString& text);
    [[nodiscard]] QString company() const { return m_company; }
    void setCompany(const QString& text);
    [[nodiscard]] QString vatNumber() const { return m_vatNumber; }
    /** Each change schedules a VIES lookup 800 ms later (9 characters or more once blanks and dots are removed) and a duplicate search. */
    void setVatNumber(const QString& text);
    [[nodiscard]] QString street() const { return m_street; }
    void setStreet(const QString& text);
    [[nodiscard]] QString postalCode() const { return m_postalCode; }
    void setPostalCode(const QString& text);
    [[nodiscard]] QString city() const { return m_city; }
    void setCity(const QString& text);
    [[nodiscard]] QString birthDate() const { return m_birthDate; }
    void setBirthDate(const QString& text);
    [[nodiscard]] QString vatExemptionMention() const { return m_vatExemptionMention; }
    void setVatExemptionMention(const QString& text);
    [[nodiscard]] QString customerCode() const { return m_customerCode; }
    void setCustomerCode(const QString& text);
    [[nodiscard]] bool individual() const { return m_individual; }
    void setIndividual(bool individual);
    [[nodiscard]] bool notifyEmail() const { return m_notifyEmail; }
    void setNotifyEmail(bool on);
    [[nodiscard]] bool notifySms() const { return m_notifySms; }
    void setNotifySms(bool on);
    [[nodiscard]] bool birthdayDiscount() const { return m_birthdayDiscount; }
    void setBirthdayDiscount(bool on);
    [[nodiscard]] bool archived() const { return m_archived; }
    void setArchived(bool on);
    [[nodiscard]] bool intracom() const { return m_intracom; }
    void setIntracom(bool on);
    [[nodiscard]] std::optional<qint64> countryId() const { return m_countryId; }
    [[nodiscard]] std::optional<qint64> languageId() const { return m_languageId; }
    [[nodiscard]] std::optional<qint64> vatReasonId() const { return m_vatReasonId; }

    [[nodiscard]] ContactEntriesModel* emails() const { return m_emails; }
    [[nodiscard]] ContactEntriesModel* phones() const { return m_phones; }
    /** Created on first use, with the edited customer's id excluded. */
    [[nodiscard]] DuplicateCheckController* dup();
    [[nodiscard]] DuplicateCheckController* dupController() const { return m_dup; }
    [[nodiscard]] PartyFormDemoHandle* demoHandle() const { return m_demoHandle; }
    [[nodiscard]] TagSelection* tagSelection() const { return m_tags; }
    [[nodiscard]] const PartyFormRefs& refs() const { return m_refs; }
    [[nodiscard]] QVariantList countries() const;
    [[nodiscard]] QVariantList languageOptions() const;
    [[nodiscard]] QVariantList vatReasonOptions() const;

    [[nodiscard]] bool editing() const { return m_customerId.has_value(); }
    [[nodiscard]] bool loading() const { return m_loading; }
    [[nodiscard]] bool saving() const { return m_saving; }
    [[nodiscard]] QString loadError() const { return m_loadError.value_or(QString()); }
    [[nodiscard]] bool customerLoaded() const { return m_customer.has_value(); }
    [[nodiscard]] QString displayName() const { return m_customer ? m_customer->displayName : QString(); }
    [[nodiscard]] QString initial() const;
    [[nodiscard]] QString pictureUrl() const;
    [[nodiscard]] QString viesState() const { return m_viesState; }
    [[nodiscard]] QString viesDetail() const { return m_viesDetail.value_or(QString()); }
    [[nodiscard]] QString peppolIdentifier() const { return m_peppolIdentifier.value_or(QString()); }
    [[nodiscard]] bool peppolSearching() const { return m_peppolSearching; }
    [[nodiscard]] bool saveEnabled() const;
    [[nodiscard]] bool viesPending() const { return m_viesTimer.isActive(); }

    /** The page is shown: registers the tour handle and loads. */
    Q_INVOKABLE void start();
    /** "Réessayer" after a failed load. */
    Q_INVOKABLE void load();
    QCoro::Task<> doLoad();
    Q_INVOKABLE void checkVies();
    QCoro::Task<> doCheckVies();
    Q_INVOKABLE void verifyPeppol();
    QCoro::Task<> doVerifyPeppol();
    Q_INVOKABLE void save();
    /** Completes with the saved customer's id, or none when nothing was saved. */
    QCoro::Task<std::optional<qint64>> doSave();
    /** "Annuler" and the header's back arrow. */
    Q_INVOKABLE void back();
    /** The page leaves the screen: the tour handle goes, timers stop, later answers change nothing. */
    Q_INVOKABLE void dispose();

    Q_INVOKABLE void addEmail();
    Q_INVOKABLE void addPhone();
    Q_INVOKABLE void setEmailText(int index, const QString& text);
    Q_INVOKABLE void setPhoneText(int index, const QString& text);
    /** Also the page's notify-by-e-mail (notify-by-SMS) flag when the row is the first. */
    Q_INVOKABLE void setEmailNotify(int index, bool on);
    Q_INVOKABLE void setPhoneNotify(int index, bool on);
    Q_INVOKABLE void setPhoneCountry(int index, const QString& country);
    Q_INVOKABLE void makeEmailDefault(int index);
    Q_INVOKABLE void makePhoneDefault(int index);
    Q_INVOKABLE void removeEmail(int index);
    Q_INVOKABLE void removePhone(int index);

    /** The date the birth-date picker opens on: the field's date, else 30 years before today. */
    Q_INVOKABLE QDate pickerDate() const;
    /** A picked date, written as year-month-day. */
    Q_INVOKABLE void pickBirthDate(const QDate& date);

    /** The body of the create or update call. */
    [[nodiscard]] QJsonObject payload() const;
    /** The Peppol identifier "<scheme>:<identifier>" of a customer; none when either part is empty. */
    [[nodiscard]] static std::optional<QString> peppolOf(const Customer& customer);
    /** The VAT text without white space and dots. */
    [[nodiscard]] static QString cleanVat(const QString& text);
    /** Whether a two-letter code is a member state other than Belgium (Greece's "EL" included). */
    [[nodiscard]] static bool isIntracomCode(const QString& code);

    /** Today, for the picker (a test gives its own). */
    void setToday(QDate today) { m_today = today; }

Q_SIGNALS:
    void inputsChanged();
    void changed();
    void refsChanged();

private:
    void fill(const Customer& customer);
    void scheduleVies();
    void scheduleDup();
    void setText(QString& member, const QString& text);
    void setFlag(bool& member, bool on);
    void reregisterHandle();
    void handleFailure(const std::exception& failure, bool load);
    [[nodiscard]] QVariant countryIdValue() const;
    void setCountryIdValue(const QVariant& value);
    [[nodiscard]] QVariant languageIdValue() const;
    void setLanguageIdValue(const QVariant& value);
    [[nodiscard]] QVariant vatReasonIdValue() const;
    void setVatReasonIdValue(const QVariant& value);

    QPointer<RepositoriesHolder> m_repositoriesHolder;
    Repositories* m_repositories = nullptr;
    QPointer<AppSession> m_session;
    QPointer<DemoController> m_demoController;
    std::optional<qint64> m_customerId;

    QString m_firstName;
    QString m_lastName;
    QString m_company;
    QString m_vatNumber;
    QString m_street;
    QString m_postalCode;
    QString m_city;
    QString m_birthDate;
    QString m_vatExemptionMention;
    QString m_customerCode;
    bool m_individual = false;
    bool m_notifyEmail = false;
    bool m_notifySms = false;
    bool m_birthdayDiscount = false;
    bool m_archived = false;
    bool m_intracom = false;
    std::optional<qint64> m_countryId;
    std::optional<qint64> m_languageId;
    std::optional<qint64> m_vatReasonId;

    ContactEntriesModel* m_emails;
    ContactEntriesModel* m_phones;
    int m_firstEmailUid = 0;
    DuplicateCheckController* m_dup = nullptr;
    PartyFormDemoHandle* m_demoHandle;
    TagSelection* m_tags;
    DemoHandleRegistration m_registration { handleId };

    PartyFormRefs m_refs;
    std::optional<Customer> m_customer;
    bool m_started = false;
    bool m_disposed = false;
    bool m_loading = true;
    bool m_saving = false;
    std::optional<QString> m_loadError;
    QString m_viesState = QStringLiteral("idle");
    std::optional<QString> m_viesDetail;
    QTimer m_viesTimer;
    int m_viesGeneration = 0;
    int m_loadGeneration = 0;
    std::optional<QString> m_peppolIdentifier;
    bool m_peppolSearching = false;
    std::optional<QDate> m_today;
};
