#pragma once

#include "app/pages/page_state.h"
#include "data/models/country.h"
#include "data/models/enterprise_counter.h"
#include "data/models/fiduciary.h"
#include "data/models/legal_form.h"
#include "data/models/shop_category.h"
#include "quiz_data.h"
#include "quiz_debouncer.h"
#include "ui/components/data_table/zv_rows_model.h"

#include <QJSValue>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

#include <optional>

/** A choice of the questionnaire: a value, its label and an optional second line. */
struct QuizOption {
    QString value;
    QString label;
    QString description;
};

/**
 * The questionnaire that registers a new user and creates the first shop: the answers, the
 * reference lists the steps choose from, the current step with the rules that skip steps and
 * let one be left, the VAT-number, IBAN and accountant lookups, and the final submission.
 * Every change emits changed(). The screen makes one per visit, on the page context (whose
 * session the new account opens), with the route's referral code.
 */
class QuizController : public PageState {
    Q_OBJECT
    QML_ELEMENT

    // ---- inputs ----
    /** The route's "ref" value; empty when the questionnaire was opened without one. */
    Q_PROPERTY(QString referralCode READ referralCode WRITE setReferralCode NOTIFY changed)
    /** The interface language when the questionnaire opens ("fr", "en", "nl", "de"): the answers start with it. */
    Q_PROPERTY(QString language READ language WRITE setLanguage NOTIFY changed)

    // ---- answers and reference lists ----
    Q_PROPERTY(QuizData data READ data NOTIFY changed)
    /** Country records (gadgets: id, name, code, …). */
    Q_PROPERTY(QVariantList appCountries READ appCountriesList NOTIFY changed)
    Q_PROPERTY(QVariantList countries READ countriesList NOTIFY changed)
    /** LegalForm records. */
    Q_PROPERTY(QVariantList legalForms READ legalFormsList NOTIFY changed)
    /** The legal forms that apply to the company country (all of them when none does). */
    Q_PROPERTY(QVariantList legalFormsForCountry READ legalFormsForCountryList NOTIFY changed)
    /** ShopCategory records whose parent is none or 0. */
    Q_PROPERTY(QVariantList parentCategories READ parentCategoriesList NOTIFY changed)
    /** The sub-categories of the chosen sector (empty without one). */
    Q_PROPERTY(QVariantList subCategories READ subCategoriesList NOTIFY changed)
    /** EnterpriseCounter records; their "logoUrl" row key is the logo's address, only https (http on loopback). */
    Q_PROPERTY(QVariantList enterpriseCounters READ enterpriseCountersList NOTIFY changed)
    /** The first Belgian app country, else the first Belgian country; null without one. */
    Q_PROPERTY(QVariant belgium READ belgiumValue NOTIFY changed)
    /** Whether the six reference loads have finished (whatever they gave). */
    Q_PROPERTY(bool referenceLoaded READ referenceLoaded NOTIFY changed)
    /** [{ code, pattern, example, lettersAllowed }] for the 27 VAT countries, in the order the VAT step lists them. */
    Q_PROPERTY(QVariantList vatFormats READ vatFormatsList CONSTANT)
    /** [{ value, label, description }] of the VAT regimes. */
    Q_PROPERTY(QVariantList vatRegimes READ vatRegimesList NOTIFY changed)
    /** [{ value, label }] of the headcount choices ("1" to "4"). */
    Q_PROPERTY(QVariantList teamSizes READ teamSizesList NOTIFY languageChanged)

    // ---- navigation ----
    /** Every step identifier, in order ("welcome" … "recap"). */
    Q_PROPERTY(QStringList steps READ steps CONSTANT)
    Q_PROPERTY(int stepIndex READ stepIndex NOTIFY changed)
    Q_PROPERTY(QString step READ step NOTIFY changed)
    /** The step identifier, "-" and the transition counter: a new key on every arrival on a step. */
    Q_PROPERTY(QString stepKey READ stepKey NOTIFY changed)
    Q_PROPERTY(bool movingForward READ movingForward NOTIFY changed)
    Q_PROPERTY(int transition READ transition NOTIFY changed)
    Q_PROPERTY(QStringList visibleSteps READ visibleSteps NOTIFY changed)
    /** "i / n" among the steps between the first and the last; empty on those two. */
    Q_PROPERTY(QString counterText READ counterText NOTIFY changed)
    Q_PROPERTY(qreal progress READ progress NOTIFY changed)
    /** The current step's Enter action (a function), given by its continue button while it is enabled; cleared on every step change. */
    Q_PROPERTY(QJSValue enterAction READ enterAction WRITE setEnterAction NOTIFY enterActionChanged)

    // ---- validity of the steps ----
    Q_PROPERTY(bool personalValid READ personalValid NOTIFY changed)
    Q_PROPERTY(bool contactValid READ contactValid NOTIFY changed)
    Q_PROPERTY(bool companyValid READ companyValid NOTIFY changed)
    Q_PROPERTY(bool addressValid READ addressValid NOTIFY changed)
    Q_PROPERTY(bool fiduciaryValid READ fiduciaryValid NOTIFY changed)
    Q_PROPERTY(bool counterValid READ counterValid NOTIFY changed)

    // ---- country and VAT ----
    Q_PROPERTY(bool onlyBelgium READ onlyBelgium NOTIFY changed)
    Q_PROPERTY(QString vatPlaceholder READ vatPlaceholder NOTIFY changed)
    /** The VAT number the shop is created with: the checked number, empty while the VAT switch is off. */
    Q_PROPERTY(QString sentVatNumber READ effectiveVatNumber NOTIFY changed)

    // ---- lookups ----
    Q_PROPERTY(bool detectingBank READ detectingBank NOTIFY changed)
    /** FiduciarySearchResult records of the last search. */
    Q_PROPERTY(ZvRowsModel* fiduciaryResults READ fiduciaryResultsModel CONSTANT)
    Q_PROPERTY(bool searching READ searching NOTIFY changed)
    Q_PROPERTY(bool searched READ searched NOTIFY changed)

    // ---- submission ----
    Q_PROPERTY(bool submitting READ submitting NOTIFY changed)
    Q_PROPERTY(bool userRegistered READ userRegistered NOTIFY changed)
    /** The last submission's error; empty when there is none. */
    Q_PROPERTY(QString submitError READ submitError NOTIFY changed)

public:
    /** The step identifiers, in order. */
    static const QStringList kSteps;

    explicit QuizController(QObject* parent = nullptr);
    ~QuizController() override;

    /** The built-in app country when none could be loaded: Belgique, id 22, code "BE". */
    [[nodiscard]] static Country builtInBelgium();
    [[nodiscard]] static QList<QuizOption> vatRegimes();
    [[nodiscard]] static QList<QuizOption> teamSizes();

    // inputs
    [[nodiscard]] QString referralCode() const { return m_data.referralCode.value_or(QString()); }
    void setReferralCode(const QString& code);
    [[nodiscard]] QString language() const { return m_data.languageCode; }
    void setLanguage(const QString& code);

    // answers and lists
    [[nodiscard]] const QuizData& data() const { return m_data; }
    [[nodiscard]] const QList<Country>& appCountries() const { return m_appCountries; }
    [[nodiscard]] const QList<Country>& countries() const { return m_countries; }
    [[nodiscard]] const QList<LegalForm>& legalForms() const { return m_legalForms; }
    [[nodiscard]] const QList<ShopCategory>& shopCategories() const { return m_shopCategories; }
    [[nodiscard]] const QList<EnterpriseCounter>& enterpriseCounters() const { return m_enterpriseCounters; }
    [[nodiscard]] const QList<FiduciarySearchResult>& fiduciaryResults() const { return m_fiduciaryResults; }
    /** The same results as the view's rows, keyed by id; loading while a search runs. */
    [[nodiscard]] ZvRowsModel* fiduciaryResultsModel() const { return m_fiduciaryRows; }
    [[nodiscard]] QList<LegalForm> legalFormsForCountry() const;
    [[nodiscard]] QList<ShopCategory> parentCategories() const;
    [[nodiscard]] QList<ShopCategory> subCategories() const;
    [[nodiscard]] std::optional<Country> belgium() const;
    [[nodiscard]] bool referenceLoaded() const { return m_referenceLoaded; }

    // navigation
    [[nodiscard]] QStringList steps() const { return kSteps; }
    [[nodiscard]] int stepIndex() const { return m_stepIndex; }
    [[nodiscard]] QString step() const { return kSteps.at(m_stepIndex); }
    [[nodiscard]] QString stepKey() const;
    [[nodiscard]] bool movingForward() const { return m_movingForward; }
    [[nodiscard]] int transition() const { return m_transition; }
    [[nodiscard]] QStringList visibleSteps() const;
    [[nodiscard]] QString counterText() const;
    [[nodiscard]] qreal progress() const;
    [[nodiscard]] QJSValue enterAction() const { return m_enterAction; }
    void setEnterAction(const QJSValue& action);

    // validity
    [[nodiscard]] bool personalValid() const;
    [[nodiscard]] bool contactValid() const;
    [[nodiscard]] bool companyValid() const;
    [[nodiscard]] bool addressValid() const;
    [[nodiscard]] bool fiduciaryValid() const;
    [[nodiscard]] bool counterValid() const;

    [[nodiscard]] bool onlyBelgium() const;
    [[nodiscard]] QString vatPlaceholder() const;
    [[nodiscard]] QString effectiveVatNumber() const;
    /** Where a counter's logo is loaded from: a path is taken under the web front end; only https, or http on this machine; empty otherwise. */
    [[nodiscard]] static QString counterLogoUrl(const EnterpriseCounter& counter, const QString& webBaseUrl);

    [[nodiscard]] bool detectingBank() const { return m_detectingBank; }
    [[nodiscard]] bool searching() const { return m_searching; }
    [[nodiscard]] bool searched() const { return m_searched; }
    [[nodiscard]] bool submitting() const { return m_submitting; }
    [[nodiscard]] bool userRegistered() const { return m_userRegistered; }
    [[nodiscard]] QString submitError() const { return m_submitError.value_or(QString()); }

    /** Runs the six reference loads together, once; each failure leaves its list empty. contextReady starts it. */
    Q_INVOKABLE void loadReferenceData();
    QCoro::Task<> loadReferenceDataAsync();

    /** Writes the answers named in the map (QuizData's field names; null for none), then notifies once. An unknown name is ignored. */
    Q_INVOKABLE void update(const QVariantMap& change);
    /** Applies a change to the answers in C++, then notifies. */
    void update(const std::function<void(QuizData&)>& change);

    Q_INVOKABLE void goNext();
    Q_INVOKABLE void goBack();
    /** Runs the Enter action when there is one; false when there is none. */
    Q_INVOKABLE bool runEnterAction();
    Q_INVOKABLE bool shouldSkip(const QString& step) const;

    // country
    /** Chooses the country with that id among the app countries (else among all countries) for the business. */
    Q_INVOKABLE void selectAppCountry(qint64 countryId);
    void selectAppCountry(const Country& country);

    // VAT number
    Q_INVOKABLE void onVatInput(const QString& text);
    Q_INVOKABLE void onVatCountryChanged(const QString& code);
    /** The lookup itself (duplicate, then VIES); run by the 600 ms debouncer. */
    QCoro::Task<> checkVat();

    // IBAN
    Q_INVOKABLE void onIbanInput(const QString& text);
    /** The bank detection; run by the 500 ms debouncer. */
    QCoro::Task<> detectBank();

    // accountant search
    Q_INVOKABLE void searchFiduciaries(const QString& query);

    // submission
    /** Registers the user (once), creates the shop and links or invites the accountant; emits submitted(ok). */
    Q_INVOKABLE void submit();
    /** submit as a task: true when the shop was created. */
    QCoro::Task<bool> submitAsync();
    /** The registration's body before its empty entries are removed. */
    [[nodiscard]] QJsonObject userPayload() const;
    /** The shop creation's body before its empty entries are removed. */
    [[nodiscard]] QJsonObject shopPayload() const;
    /** The invitation's body for a new accountant. */
    [[nodiscard]] QJsonObject invitationBody() const;

    /** Cancels the pending lookups; nothing runs afterwards. */
    Q_INVOKABLE void dispose();

    /** The debouncers, for tests. */
    [[nodiscard]] Debouncer& vatDebouncer() { return m_vatDebouncer; }
    [[nodiscard]] Debouncer& ibanDebouncer() { return m_ibanDebouncer; }
    [[nodiscard]] Debouncer& searchDebouncer() { return m_searchDebouncer; }

Q_SIGNALS:
    void changed();
    void enterActionChanged();
    /** A submission ended: true when the shop was created. */
    void submitted(bool ok);

private:
    /** The reference lists' load, once the inputs bound beside the context are set. */
    void contextReady() override;
    [[nodiscard]] QVariantList appCountriesList() const;
    [[nodiscard]] QVariantList countriesList() const;
    [[nodiscard]] QVariantList legalFormsList() const;
    [[nodiscard]] QVariantList legalFormsForCountryList() const;
    [[nodiscard]] QVariantList parentCategoriesList() const;
    [[nodiscard]] QVariantList subCategoriesList() const;
    [[nodiscard]] QVariantList enterpriseCountersList() const;
    [[nodiscard]] QVariant belgiumValue() const;
    [[nodiscard]] static QVariantList vatFormatsList();
    [[nodiscard]] QVariantList vatRegimesList() const;
    [[nodiscard]] static QVariantList teamSizesList();
    /** The found accountants and the search state, given to the results model. */
    void showFiduciaries();

    void go(int index, bool forward);
    void unlockVies();
    void notify();
    QCoro::Task<> runSearch(QString query, quint64 generation);
    QCoro::Task<> clearAfterDuplicate(quint64 generation);

    QuizData m_data;
    QList<Country> m_appCountries;
    QList<Country> m_countries;
    QList<LegalForm> m_legalForms;
    QList<ShopCategory> m_shopCategories;
    QList<EnterpriseCounter> m_enterpriseCounters;
    bool m_referenceLoaded = false;
    bool m_loadStarted = false;
    QList<FiduciarySearchResult> m_fiduciaryResults;
    ZvRowsModel* m_fiduciaryRows = ZvRowsModel::forGadget<FiduciarySearchResult>("id", this);
    bool m_searching = false;
    bool m_searched = false;
    bool m_detectingBank = false;
    bool m_submitting = false;
    bool m_userRegistered = false;
    std::optional<QString> m_submitError;
    int m_stepIndex = 0;
    bool m_movingForward = true;
    int m_transition = 0;
    QJSValue m_enterAction;
    bool m_disposed = false;
    // Each lookup carries the generation of the input it was started for; an answer for an older one is dropped.
    quint64 m_vatGeneration = 0;
    quint64 m_ibanGeneration = 0;
    quint64 m_searchGeneration = 0;
    Debouncer m_vatDebouncer;
    Debouncer m_ibanDebouncer;
    Debouncer m_searchDebouncer;
};
