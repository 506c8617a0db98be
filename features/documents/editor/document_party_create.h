#pragma once

#include "app/pages/page_state.h"
#include "core/app_session.h"
#include "features/customers/shared/duplicate_guard/duplicate_check_controller.h"
#include "features/documents/editor/document_form_refs.h"
#include "features/documents/editor/document_party_option.h"

#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

#include <optional>

class DocumentFormController;
class Repositories;

/**
 * The state of the editor's party creation modal: the new customer's or supplier's fields, the VIES check of its VAT
 * number (which fills and locks the company fields), and the creation, which answers the new party as a PartyOption.
 * The new party is the one the create answer names; an answer of a VIES check for a number the user has changed since
 * is dropped.
 */
class DocumentPartyCreateState : public PageState {
    Q_OBJECT
    QML_ELEMENT

    /** The editor whose reference lists (countries, languages, VAT reasons) the modal offers; sets the initial choices. */
    Q_PROPERTY(DocumentFormController* form READ form WRITE setForm NOTIFY inputsChanged)
    Q_PROPERTY(bool supplier READ supplier WRITE setSupplier NOTIFY inputsChanged)

    Q_PROPERTY(bool isIndividual READ isIndividual WRITE setIndividual NOTIFY changed)
    Q_PROPERTY(QString vatNumber READ vatNumber WRITE setVatNumber NOTIFY changed)
    Q_PROPERTY(QString company MEMBER m_company NOTIFY changed)
    Q_PROPERTY(QString firstName MEMBER m_firstName NOTIFY changed)
    Q_PROPERTY(QString lastName MEMBER m_lastName NOTIFY changed)
    Q_PROPERTY(QString email MEMBER m_email NOTIFY changed)
    Q_PROPERTY(QString phone MEMBER m_phone NOTIFY changed)
    Q_PROPERTY(QString phoneCountry MEMBER m_phoneCountry NOTIFY changed)
    Q_PROPERTY(QString address MEMBER m_address NOTIFY changed)
    Q_PROPERTY(QString postalCode MEMBER m_postalCode NOTIFY changed)
    Q_PROPERTY(QString city MEMBER m_city NOTIFY changed)
    Q_PROPERTY(QString iban MEMBER m_iban NOTIFY changed)
    Q_PROPERTY(QString bic MEMBER m_bic NOTIFY changed)
    Q_PROPERTY(QString website MEMBER m_website NOTIFY changed)
    Q_PROPERTY(QVariant countryId READ countryIdValue WRITE setCountryIdValue NOTIFY changed)
    Q_PROPERTY(QVariant languageId READ languageIdValue WRITE setLanguageIdValue NOTIFY changed)
    Q_PROPERTY(QVariant vatReasonId READ vatReasonIdValue WRITE setVatReasonIdValue NOTIFY changed)
    Q_PROPERTY(QVariant defaultPurchaseCategoryId READ purchaseCategoryValue WRITE setPurchaseCategoryValue NOTIFY changed)
    Q_PROPERTY(QVariant defaultPaymentTypeId READ paymentTypeValue WRITE setPaymentTypeValue NOTIFY changed)

    /** "idle", "checking", "valid", "invalid" or "error". */
    Q_PROPERTY(QString viesStatus READ viesStatus NOTIFY changed)
    Q_PROPERTY(QString viesName READ viesName NOTIFY changed)
    /** The company fields came from VIES and take no input until `unlock`. */
    Q_PROPERTY(bool locked READ locked NOTIFY changed)
    /** The creation runs (the search for duplicates, then the write): its button shows it busy. */
    Q_PROPERTY(bool saving READ saving NOTIFY actingChanged)
    Q_PROPERTY(QString nameError READ nameError NOTIFY changed)
    /** The search for existing parties the new one would duplicate; made when the user first types. */
    Q_PROPERTY(DuplicateCheckController* dup READ dup NOTIFY inputsChanged)

public:
    static constexpr int kViesDelayMs = 700;

    explicit DocumentPartyCreateState(QObject* parent = nullptr);

    [[nodiscard]] DocumentFormController* form() const { return m_form; }
    void setForm(DocumentFormController* form);
    /** The lists the modal offers and its initial choices (Belgium, French, the normal VAT reason). */
    void setRefs(const DocumentFormRefs& refs);
    [[nodiscard]] bool supplier() const { return m_supplier; }
    void setSupplier(bool supplier);

    [[nodiscard]] bool isIndividual() const { return m_individual; }
    void setIndividual(bool individual);
    [[nodiscard]] QString vatNumber() const { return m_vatNumber; }
    /** Each change schedules a VIES check 700 ms later when the cleaned number has more than 8 characters. */
    void setVatNumber(const QString& text);
    void setField(const char* name, const QString& text) { setProperty(name, text); }
    [[nodiscard]] std::optional<qint64> countryId() const { return m_countryId; }
    [[nodiscard]] std::optional<qint64> languageId() const { return m_languageId; }
    [[nodiscard]] std::optional<qint64> vatReasonId() const { return m_vatReasonId; }

    [[nodiscard]] QString viesStatus() const { return m_viesStatus; }
    [[nodiscard]] QString viesName() const { return m_viesName.value_or(QString()); }
    [[nodiscard]] bool locked() const { return m_viesLocked && m_viesStatus == QLatin1String("valid"); }
    [[nodiscard]] bool saving() const { return isActing(QStringLiteral("create")); }
    [[nodiscard]] QString nameError() const { return m_nameError.value_or(QString()); }

    /** The VAT text without blanks and dots, upper-cased. */
    [[nodiscard]] static QString cleanVat(const QString& text);
    /** The VAT number's country prefix is a member state other than Belgium (EL, the Greek prefix, included). */
    [[nodiscard]] bool isIntracom() const;
    [[nodiscard]] QString partyName() const;
    [[nodiscard]] QJsonObject customerPayload() const;
    [[nodiscard]] QJsonObject supplierPayload() const;

    Q_INVOKABLE void checkVies();
    QCoro::Task<> doCheckVies();
    /** The "Modifier" button: the company fields take input again. */
    Q_INVOKABLE void unlock();
    Q_INVOKABLE void save();
    /**
     * Creates the party, the action "create"; answers it, or nothing when the name is missing, a duplicate stops it, the
     * backend refused, it failed or a creation was already running.
     */
    QCoro::Task<std::optional<PartyOption>> doSave();
    /** The modal closes: pending checks stop and later answers are dropped. */
    Q_INVOKABLE void dispose();
    [[nodiscard]] DuplicateCheckController* dup() const { return m_dup; }
    /** "Utiliser ce client" on a duplicate: the modal closes with the existing party (a match map of the duplicate notice). */
    Q_INVOKABLE void useExisting(const QVariantMap& match);

Q_SIGNALS:
    void inputsChanged();
    void changed();
    /** The party was created: the modal closes with it. */
    void created(const PartyOption& option);
    /** The party was created but the answer does not name it: the modal closes without a result. */
    void closedWithoutResult();

private:
    [[nodiscard]] QVariant countryIdValue() const;
    void setCountryIdValue(const QVariant& value);
    [[nodiscard]] QVariant languageIdValue() const;
    void setLanguageIdValue(const QVariant& value);
    [[nodiscard]] QVariant vatReasonIdValue() const;
    void setVatReasonIdValue(const QVariant& value);
    [[nodiscard]] QVariant purchaseCategoryValue() const;
    void setPurchaseCategoryValue(const QVariant& value);
    [[nodiscard]] QVariant paymentTypeValue() const;
    void setPaymentTypeValue(const QVariant& value);

    QPointer<DocumentFormController> m_form;
    DocumentFormRefs m_refs;
    bool m_supplier = false;
    bool m_disposed = false;

    bool m_individual = false;
    QString m_vatNumber;
    QString m_company;
    QString m_firstName;
    QString m_lastName;
    QString m_email;
    QString m_phone;
    QString m_phoneCountry = QStringLiteral("be");
    QString m_address;
    QString m_postalCode;
    QString m_city;
    QString m_iban;
    QString m_bic;
    QString m_website;
    std::optional<qint64> m_countryId;
    std::optional<qint64> m_languageId;
    std::optional<qint64> m_vatReasonId;
    std::optional<qint64> m_purchaseCategoryId;
    std::optional<qint64> m_paymentTypeId;

    QString m_viesStatus = QStringLiteral("idle");
    std::optional<QString> m_viesName;
    bool m_viesLocked = false;
    QTimer m_viesTimer;
    qint64 m_viesGeneration = 0;
    std::optional<QString> m_nameError;
    DuplicateCheckController* m_dup = nullptr;

    // Schedules the duplicate search on the name, e-mail and VAT number as they are now.
    void scheduleDup();
    /** The duplicate search at once, then the write when nothing stops it (the answer's party, toasted). */
    QCoro::Task<std::optional<PartyOption>> createUnlessDuplicate(QString name);
};
