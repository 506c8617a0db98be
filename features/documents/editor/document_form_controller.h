#pragma once

#include "app/pages/page_state.h"
#include "core/app_session.h"
#include "data/models/api_ack.h"
#include "features/documents/editor/document_form_refs.h"
#include "features/documents/editor/document_lines_model.h"
#include "features/documents/shared/document_type_meta.h"
#include "features/tags/tag_selection.h"

#include <QDate>
#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

#include <optional>

class Prefs;
class Repositories;

/**
 * The state behind the document editor: loads the reference lists, the document (edit), its source (duplicate) or the
 * defaults and local draft (create), holds the header values, validates, builds the request body, saves and maps the
 * backend's field errors back onto the fields. New documents are kept as a local draft every 10 s and when the editor
 * closes. Every edit ends with `touch`, which marks the form changed unless loaded data is being applied.
 */
class DocumentFormController : public PageState {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString typeSlug READ typeSlug WRITE setTypeSlug NOTIFY inputsChanged)
    Q_PROPERTY(QVariant documentId READ documentIdValue WRITE setDocumentIdValue NOTIFY inputsChanged)
    /** The location's id text names no document (it is not a number): the form loads nothing. */
    Q_PROPERTY(bool unreadableId READ unreadableId NOTIFY inputsChanged)
    Q_PROPERTY(QVariant sourceId READ sourceIdValue WRITE setSourceIdValue NOTIFY inputsChanged)
    Q_PROPERTY(DocumentTypeMeta type READ type NOTIFY inputsChanged)
    Q_PROPERTY(bool isPurchase READ isPurchase NOTIFY inputsChanged)
    Q_PROPERTY(QString mode READ mode NOTIFY inputsChanged)
    /** The document's tags: loaded with an existing document, saved after each successful save. */
    Q_PROPERTY(TagSelection* tags READ tagSelection CONSTANT)

    // Of its own: the start and the end of a save change the buttons, not the form's other bindings.
    Q_PROPERTY(bool saving READ saving NOTIFY savingChanged)
    Q_PROPERTY(bool dirty READ dirty NOTIFY changed)
    Q_PROPERTY(bool locked READ locked NOTIFY changed)
    Q_PROPERTY(QString lockReason READ lockReason NOTIFY changed)
    Q_PROPERTY(bool draftRestored READ draftRestored NOTIFY changed)
    Q_PROPERTY(bool advancedMode READ advancedMode NOTIFY changed)
    Q_PROPERTY(QStringList recentAccountingCodes READ recentAccountingCodes NOTIFY changed)

    /** The reference lists for the cards' selects (lists of their records); `articles` are those of the selected regime. */
    Q_PROPERTY(QVariantList taxRates READ taxRates NOTIFY changed)
    Q_PROPERTY(QVariantList vatReasons READ vatReasonsValue NOTIFY changed)
    Q_PROPERTY(QVariantList articles READ articlesValue NOTIFY changed)
    Q_PROPERTY(QVariantList lineAttributes READ lineAttributesValue NOTIFY changed)
    Q_PROPERTY(QVariantList templates READ templatesValue NOTIFY changed)
    Q_PROPERTY(QVariantList bankAccounts READ bankAccountsValue NOTIFY changed)
    /** The bank accounts could not be read: the select says so, with "Réessayer", rather than that there is none. */
    Q_PROPERTY(bool bankAccountsFailed READ bankAccountsFailed NOTIFY changed)
    Q_PROPERTY(QVariantList languages READ languagesValue NOTIFY changed)
    Q_PROPERTY(QVariantList countries READ countriesValue NOTIFY changed)
    Q_PROPERTY(QVariantList paymentTypes READ paymentTypesValue NOTIFY changed)
    Q_PROPERTY(QVariantList purchaseCategories READ purchaseCategoriesValue NOTIFY changed)
    Q_PROPERTY(QVariantList products READ productsValue NOTIFY changed)

    Q_PROPERTY(QVariant partyId READ partyIdValue NOTIFY changed)
    Q_PROPERTY(QVariant party READ partyValue NOTIFY changed)
    Q_PROPERTY(QVariantList parties READ partiesValue NOTIFY changed)
    Q_PROPERTY(bool partyHasPeppol READ partyHasPeppol NOTIFY changed)
    Q_PROPERTY(QString number READ number WRITE setNumber NOTIFY changed)
    Q_PROPERTY(QString object READ object WRITE setObject NOTIFY changed)
    Q_PROPERTY(QString communication READ communication NOTIFY changed)
    Q_PROPERTY(QDate date READ date NOTIFY changed)
    Q_PROPERTY(QVariant dueDate READ dueDateValue NOTIFY changed)
    Q_PROPERTY(QVariant paymentTermDays READ paymentTermValue NOTIFY changed)
    Q_PROPERTY(QString currency READ currency WRITE setCurrency NOTIFY changed)
    Q_PROPERTY(QVariant languageId READ languageIdValue WRITE setLanguageIdValue NOTIFY changed)
    Q_PROPERTY(QVariant templateId READ templateIdValue WRITE setTemplateIdValue NOTIFY changed)
    Q_PROPERTY(QVariant bankAccountId READ bankAccountIdValue WRITE setBankAccountIdValue NOTIFY changed)
    Q_PROPERTY(QVariant purchaseCategoryId READ purchaseCategoryIdValue WRITE setPurchaseCategoryIdValue NOTIFY changed)
    Q_PROPERTY(QVariant vatReasonId READ vatReasonIdValue NOTIFY changed)
    Q_PROPERTY(QVariant vatExemptionArticleId READ vatExemptionArticleIdValue NOTIFY changed)
    Q_PROPERTY(QString exemptionMention READ exemptionMention WRITE setExemptionMention NOTIFY changed)
    Q_PROPERTY(bool sendEmail READ sendEmail WRITE setSendEmail NOTIFY changed)
    Q_PROPERTY(bool sendPeppol READ sendPeppol WRITE setSendPeppol NOTIFY changed)
    Q_PROPERTY(QString notes READ notes WRITE setNotes NOTIFY changed)
    Q_PROPERTY(QString internalNote READ internalNote WRITE setInternalNote NOTIFY changed)
    Q_PROPERTY(QString conditions READ conditions WRITE setConditions NOTIFY changed)

    /** The ordered lines (the model owns them) and their totals. */
    Q_PROPERTY(DocumentLinesModel* lines READ lines CONSTANT)
    Q_PROPERTY(FormTotals totals READ totals NOTIFY changed)
    Q_PROPERTY(bool zeroVatRegime READ zeroVatRegime NOTIFY changed)
    Q_PROPERTY(double defaultTaxRate READ defaultTaxRateNumber NOTIFY changed)
    /** The figures of the summary card and the document's VAT legal mention. */
    Q_PROPERTY(DocumentSummaryFigures summary READ summary NOTIFY changed)
    Q_PROPERTY(QString legalMention READ legalMention NOTIFY changed)
    Q_PROPERTY(QString globalDiscount READ globalDiscount WRITE setGlobalDiscount NOTIFY changed)
    Q_PROPERTY(bool globalDiscountIsAmount READ globalDiscountIsAmount WRITE setGlobalDiscountIsAmount NOTIFY changed)

    /** The problems of the last validation ({ field, message, lineUid }) and the backend's field errors of the last save
     *  (field key → first message; a line's fields as "lines.<uid>.<field>"). */
    Q_PROPERTY(QVariantList issues READ issuesValue NOTIFY changed)
    Q_PROPERTY(bool showIssues READ showIssues NOTIFY changed)
    Q_PROPERTY(QVariantMap fieldErrors READ fieldErrors NOTIFY changed)
    Q_PROPERTY(QString lastErrorCode READ lastErrorCode NOTIFY changed)
    Q_PROPERTY(QString lastErrorMessage READ lastErrorMessage NOTIFY changed)

public:
    enum class Mode { Create, Edit, Duplicate };
    Q_ENUM(Mode)

    /** One problem found by `validate`. */
    struct Issue {
        QString field;
        QString message;
        std::optional<int> lineUid;
        friend bool operator==(const Issue&, const Issue&) = default;
    };

    explicit DocumentFormController(QObject* parent = nullptr);
    ~DocumentFormController() override;

    // ---- inputs ----
    [[nodiscard]] QString typeSlug() const { return m_type.slug(); }
    void setTypeSlug(const QString& slug);
    [[nodiscard]] std::optional<qint64> documentId() const { return m_documentId; }
    [[nodiscard]] TagSelection* tagSelection() { return &m_tagSelection; }
    void setDocumentId(std::optional<qint64> id);
    [[nodiscard]] bool unreadableId() const { return m_unreadableId; }
    [[nodiscard]] std::optional<qint64> sourceId() const { return m_sourceId; }
    void setSourceId(std::optional<qint64> id);
    [[nodiscard]] DocumentTypeMeta type() const { return m_type; }
    [[nodiscard]] bool isPurchase() const { return m_type.slug() == QLatin1String("purchases"); }
    [[nodiscard]] Mode modeKind() const;
    [[nodiscard]] QString mode() const;

    // ---- state ----
    /** The save runs (the state's one action: the write, the lines' descriptions, the tags). */
    [[nodiscard]] bool saving() const { return acting(); }
    [[nodiscard]] bool dirty() const { return m_dirty; }
    [[nodiscard]] bool disposed() const { return m_disposed; }
    [[nodiscard]] bool locked() const { return m_locked; }
    [[nodiscard]] QString lockReason() const { return m_lockReason; }
    [[nodiscard]] bool draftRestored() const { return m_draftRestored; }
    [[nodiscard]] bool advancedMode() const { return m_advancedMode; }
    [[nodiscard]] QStringList recentAccountingCodes() const { return m_recentCodes; }
    [[nodiscard]] const DocumentFormRefs& refs() const { return m_refs; }
    DocumentFormRefs& refsForTest() { return m_refs; }
    [[nodiscard]] const QJsonObject& raw() const { return m_raw; }
    [[nodiscard]] bool autosaveRunning() const { return m_autosave.isActive(); }

    [[nodiscard]] std::optional<qint64> partyId() const { return m_partyId; }
    [[nodiscard]] std::optional<PartyOption> party() const { return m_refs.party(m_partyId); }
    [[nodiscard]] bool partyHasPeppol() const;
    [[nodiscard]] std::optional<qint64> documentTypeId() const { return m_documentTypeId; }
    [[nodiscard]] QString number() const { return m_number; }
    void setNumber(const QString& text);
    [[nodiscard]] QString object() const { return m_object; }
    void setObject(const QString& text);
    [[nodiscard]] QString communication() const { return m_communication; }
    [[nodiscard]] QDate date() const { return m_date; }
    [[nodiscard]] std::optional<QDate> dueDate() const { return m_dueDate; }
    [[nodiscard]] std::optional<int> paymentTermDays() const { return m_paymentTermDays; }
    [[nodiscard]] QString currency() const { return m_currency; }
    void setCurrency(const QString& code);
    [[nodiscard]] std::optional<qint64> languageId() const { return m_languageId; }
    [[nodiscard]] std::optional<qint64> templateId() const { return m_templateId; }
    [[nodiscard]] std::optional<qint64> bankAccountId() const { return m_bankAccountId; }
    [[nodiscard]] std::optional<qint64> purchaseCategoryId() const { return m_purchaseCategoryId; }
    [[nodiscard]] std::optional<qint64> parentDocumentId() const { return m_parentDocumentId; }
    [[nodiscard]] std::optional<qint64> vatReasonId() const { return m_vatReasonId; }
    [[nodiscard]] std::optional<qint64> vatExemptionArticleId() const { return m_vatExemptionArticleId; }
    [[nodiscard]] QString exemptionMention() const { return m_exemptionMention; }
    void setExemptionMention(const QString& text);
    [[nodiscard]] bool zeroVatRegime() const;
    [[nodiscard]] bool sendEmail() const { return m_sendEmail; }
    void setSendEmail(bool on);
    [[nodiscard]] bool sendPeppol() const { return m_sendPeppol; }
    void setSendPeppol(bool on);
    [[nodiscard]] QString notes() const { return m_notes; }
    void setNotes(const QString& text);
    [[nodiscard]] QString internalNote() const { return m_internalNote; }
    void setInternalNote(const QString& text);
    [[nodiscard]] QString conditions() const { return m_conditions; }
    void setConditions(const QString& text);

    [[nodiscard]] DocumentLinesModel* lines() const { return m_lines; }
    [[nodiscard]] FormTotals totals() const { return m_lines->totals(); }
    [[nodiscard]] DocumentSummaryFigures summary() const { return DocumentSummaryFigures::of(m_lines->totals(), m_lines->filledCount(), m_raw); }
    [[nodiscard]] QString legalMention() const;
    /** 0 in a zero-VAT regime, else the reference lists' default rate. */
    [[nodiscard]] Decimal defaultTaxRate() const;
    [[nodiscard]] QString globalDiscount() const { return m_globalDiscount; }
    void setGlobalDiscount(const QString& text);
    [[nodiscard]] bool globalDiscountIsAmount() const { return m_globalDiscountIsAmount; }
    void setGlobalDiscountIsAmount(bool amount);

    [[nodiscard]] const QList<Issue>& issues() const { return m_issues; }
    [[nodiscard]] bool showIssues() const { return m_showIssues; }
    [[nodiscard]] QVariantMap fieldErrors() const { return m_fieldErrors; }
    [[nodiscard]] QString lastErrorCode() const { return m_lastErrorCode; }
    [[nodiscard]] QString lastErrorMessage() const { return m_lastErrorMessage; }

    // ---- operations ----
    /** Loads everything; completes when the form is ready, or once a failure is its error (a 401 also ends the session). */
    QCoro::Task<> load();
    /** Loads the form again (the first load starts once the context is there, unless the id is unreadable). */
    Q_INVOKABLE void start();
    Q_INVOKABLE void touch();
    Q_INVOKABLE void setParty(const QVariant& id);
    void setPartyId(std::optional<qint64> id);
    /** A party just created (or chosen among duplicates): listed first when new, then selected. */
    void addParty(const PartyOption& option);
    /** Looks parties up on the backend by text and lists the ones not loaded yet (the first load holds 500). */
    Q_INVOKABLE void searchParties(const QString& text);
    /** Reads the bank accounts again after their read failed. */
    Q_INVOKABLE void retryBankAccounts();
    QCoro::Task<> doRetryBankAccounts();
    [[nodiscard]] bool bankAccountsFailed() const { return !m_refs.bankAccountsRead; }
    QCoro::Task<> doSearchParties(QString text);
    Q_INVOKABLE void setVatReason(const QVariant& id);
    void applyVatReason(std::optional<qint64> id, std::optional<qint64> articleId, std::optional<QString> mention, bool notify);
    Q_INVOKABLE void setExemptionArticle(const QVariant& id);
    Q_INVOKABLE void setDate(QDate date);
    Q_INVOKABLE void setDueDate(const QVariant& date);
    void setDueDateValue(std::optional<QDate> date);
    Q_INVOKABLE void setPaymentTerm(const QVariant& days);
    void setPaymentTermDays(std::optional<int> days);
    Q_INVOKABLE void setAdvancedMode(bool on);

    Q_INVOKABLE QVariantList validate();
    [[nodiscard]] QList<Issue> validateIssues();
    Q_INVOKABLE QString issueFor(const QString& field, const QVariant& lineUid = {}) const;
    /** The warning toast's text of the last validation: the first three messages without repeats, then the count of the others. */
    [[nodiscard]] Q_INVOKABLE QString issuesToastText() const;

    /** A new line of the kind (a LineDraft::LineKind), inserted at `at` when that is within the list, else appended. */
    Q_INVOKABLE LineDraft* addLine(int kind, const QVariant& at = {});
    /** A catalogue product (a Product) for the line, or none with a free title. */
    Q_INVOKABLE void pickProduct(LineDraft* line, const QVariant& product, const QString& freeText = {});
    void pickProductFor(LineDraft* line, const std::optional<Product>& product, const QString& freeText = {});
    Q_INVOKABLE void moveLine(int from, int to);
    Q_INVOKABLE void removeLine(LineDraft* line);
    Q_INVOKABLE void duplicateLine(LineDraft* line);
    Q_INVOKABLE void toggleAdvanced(LineDraft* line);
    Q_INVOKABLE void applyGlobalDiscount();
    /** Review mode: fills the empty accounting codes from the backend's suggestions for an imported purchase, and the
     *  missing due date with the issue date. Any failure ends silently; what was filled stays. */
    Q_INVOKABLE void loadReviewHints();
    QCoro::Task<> doLoadReviewHints();
    void applyReviewHints(const QJsonObject& answer);
    /** Sends each saved line's rich-text description, pairing the form's lines with the answer's lines by id. */
    QCoro::Task<> persistLineDescriptions(ApiAck ack);
    /** The write of the document, then its lines' descriptions and its tags: the saved id. A refusal throws with its answer, as a failure does. */
    QCoro::Task<std::optional<qint64>> send();
    /** The create or update body. */
    [[nodiscard]] Q_INVOKABLE QJsonObject payload() const;
    /** The local draft of the form. */
    [[nodiscard]] Q_INVOKABLE QJsonObject toDraft(const QDateTime& now = QDateTime::currentDateTime()) const;
    /** Applies a stored draft to a new form; whether it was applied (empty and stale drafts are not). */
    bool restoreDraft(const QJsonObject& draft, const QDateTime& now = QDateTime::currentDateTime());
    Q_INVOKABLE void dismissDraftBanner();
    Q_INVOKABLE void discardDraft();
    /** Stores the draft now when the form changed since the last one (create and duplicate only). */
    Q_INVOKABLE void flushDraft();
    /** What follows a successful save: { email, peppol } (e-mail when asked or switched on; Peppol when switched on and
     *  the party can receive it). */
    Q_INVOKABLE QVariantMap followUps(bool andSend = false) const;
    /** Validates, sends, and on success clears the draft (new documents only); answers the saved id or nothing. */
    QCoro::Task<std::optional<qint64>> save();
    Q_INVOKABLE void startSave();
    /** Reads the backend's 422 answer ("errors": field → messages) into `fieldErrors`. */
    void applyFieldErrors(const QJsonObject& body, const QList<int>& sentUids = {});
    /** The editor closes: the draft of a new document is written, timers stop, pending answers are dropped. */
    Q_INVOKABLE void dispose();

    static constexpr int kAutosaveMs = 10000;

Q_SIGNALS:
    void inputsChanged();
    void changed();
    void savingChanged();
    void loaded();
    void saved(qint64 id);
    void saveFailed(const QString& message);

protected:
    void contextReady() override;

private:
    [[nodiscard]] QVariant documentIdValue() const;
    void setDocumentIdValue(const QVariant& value);
    [[nodiscard]] QVariant sourceIdValue() const;
    void setSourceIdValue(const QVariant& value);
    [[nodiscard]] QVariant partyIdValue() const;
    [[nodiscard]] QVariant partyValue() const;
    [[nodiscard]] QVariantList partiesValue() const;
    [[nodiscard]] QVariant dueDateValue() const;
    [[nodiscard]] QVariant paymentTermValue() const;
    [[nodiscard]] QVariant languageIdValue() const;
    void setLanguageIdValue(const QVariant& value);
    [[nodiscard]] QVariant templateIdValue() const;
    void setTemplateIdValue(const QVariant& value);
    [[nodiscard]] QVariant bankAccountIdValue() const;
    void setBankAccountIdValue(const QVariant& value);
    [[nodiscard]] QVariant purchaseCategoryIdValue() const;
    void setPurchaseCategoryIdValue(const QVariant& value);
    [[nodiscard]] QVariant vatReasonIdValue() const;
    [[nodiscard]] QVariant vatExemptionArticleIdValue() const;
    [[nodiscard]] QVariantList issuesValue() const;
    [[nodiscard]] QVariantList taxRates() const;
    [[nodiscard]] QVariantList vatReasonsValue() const;
    [[nodiscard]] QVariantList articlesValue() const;
    [[nodiscard]] QVariantList lineAttributesValue() const;
    [[nodiscard]] QVariantList templatesValue() const;
    [[nodiscard]] QVariantList bankAccountsValue() const;
    [[nodiscard]] QVariantList languagesValue() const;
    [[nodiscard]] QVariantList countriesValue() const;
    [[nodiscard]] QVariantList paymentTypesValue() const;
    [[nodiscard]] QVariantList purchaseCategoriesValue() const;
    [[nodiscard]] QVariantList productsValue() const;
    [[nodiscard]] double defaultTaxRateNumber() const { return defaultTaxRate().toDouble(); }
    [[nodiscard]] LineDraft* newProductLine() const;
    void linesEdited();
    void afterSaved();

    void resetForm();
    void applyDefaults();
    void applyEdit(const QJsonObject& document, std::optional<qint64> party, std::optional<QDateTime> date, std::optional<QDateTime> due,
        std::optional<QString> notes, bool duplicate);
    QCoro::Task<> fetchDuplicateNumber(Guard current);
    void startAutosave();
    void autosaveTick();
    void setText(QString& member, const QString& text);
    void setId(std::optional<qint64>& member, const QVariant& value);
    void fail(const QString& code, const QString& message);

    TagSelection m_tagSelection;
    DocumentTypeMeta m_type;
    std::optional<qint64> m_documentId;
    std::optional<qint64> m_sourceId;
    bool m_unreadableId = false;

    bool m_disposed = false;
    bool m_dirty = false;
    bool m_applying = false;
    bool m_draftRestored = false;
    bool m_advancedMode = false;
    bool m_numberTyped = false;
    QTimer m_autosave;
    DocumentFormRefs m_refs;
    // The parties as QML reads them, made again only once m_refs.parties has changed: every change of the form
    // notifies them with the rest.
    mutable std::optional<QVariantList> m_partiesValue;
    QJsonObject m_raw;
    bool m_locked = false;
    QString m_lockReason;
    QStringList m_recentCodes;

    std::optional<qint64> m_partyId;
    std::optional<qint64> m_documentTypeId;
    QString m_number;
    QString m_object;
    QString m_communication;
    QDate m_date;
    std::optional<QDate> m_dueDate;
    std::optional<int> m_paymentTermDays;
    QString m_currency;
    std::optional<qint64> m_languageId;
    std::optional<qint64> m_templateId;
    std::optional<qint64> m_bankAccountId;
    std::optional<qint64> m_purchaseCategoryId;
    std::optional<qint64> m_parentDocumentId;
    std::optional<qint64> m_vatReasonId;
    std::optional<qint64> m_vatExemptionArticleId;
    QString m_exemptionMention;
    bool m_sendEmail = false;
    bool m_sendPeppol = false;
    QString m_notes;
    QString m_internalNote;
    QString m_conditions;

    DocumentLinesModel* m_lines = nullptr;
    QString m_globalDiscount;
    bool m_globalDiscountIsAmount = false;
    QList<Issue> m_issues;
    bool m_showIssues = false;
    QVariantMap m_fieldErrors;
    QString m_lastErrorCode;
    QString m_lastErrorMessage;
    QMetaObject::Connection m_languageFollower;
};
