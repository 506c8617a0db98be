#pragma once

#include "app/pages/page_state.h"
#include "data/models/supporting_document.h"

#include <QDate>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

#include <optional>

class OpenFileDialog;

/**
 * The upload form of a supporting document. With the documents endpoints the document is stored with its fields and
 * may be linked at once to a bank line (classified as a purchase); without them (web-only mode) the file is attached
 * to the chosen bank line. The file's size is checked before it is read, the read runs off the UI thread, and the
 * sending shows its progress. When the store succeeded but the link failed, saving again retries the link only.
 */
class SupportingUploadFormState : public PageState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool documentsApiAvailable READ documentsApiAvailable WRITE setDocumentsApiAvailable NOTIFY inputsChanged)
    Q_PROPERTY(bool fallback READ fallback NOTIFY inputsChanged)
    Q_PROPERTY(QString label READ label WRITE setLabel NOTIFY changed)
    Q_PROPERTY(QString amountText READ amountText WRITE setAmountText NOTIFY changed)
    Q_PROPERTY(QString counterparty READ counterparty WRITE setCounterparty NOTIFY changed)
    Q_PROPERTY(QString notes READ notes WRITE setNotes NOTIFY changed)
    Q_PROPERTY(QString category READ category WRITE setCategory NOTIFY changed)
    Q_PROPERTY(QDate documentDate READ documentDate WRITE setDocumentDate NOTIFY changed)
    /** The chosen purchase category's id, 0 for none. */
    Q_PROPERTY(qint64 purchaseCategoryId READ purchaseCategoryIdValue WRITE setPurchaseCategoryIdValue NOTIFY changed)
    Q_PROPERTY(QVariantList purchaseCategoryOptions READ purchaseCategoryOptions NOTIFY changed)
    Q_PROPERTY(bool purchaseCategoriesSearchable READ purchaseCategoriesSearchable NOTIFY changed)
    Q_PROPERTY(QString fileName READ fileName NOTIFY changed)
    Q_PROPERTY(bool hasFile READ hasFile NOTIFY changed)
    Q_PROPERTY(bool linkOn READ linkOn WRITE setLinkOn NOTIFY changed)
    Q_PROPERTY(QVariant chosen READ chosenValue NOTIFY changed)
    Q_PROPERTY(qint64 chosenId READ chosenId NOTIFY changed)
    /** The amount the picker matches: "Montant" read as typed, 0 when empty or unreadable. */
    Q_PROPERTY(double amountToMatch READ amountToMatch NOTIFY changed)
    /** The piece is being read, stored and linked (the state's one action). */
    Q_PROPERTY(bool busy READ busy NOTIFY actingChanged)
    /** "", "reading" or "sending". */
    Q_PROPERTY(QString phase READ phase NOTIFY changed)
    /** The share of the file sent, 0 to 1; -1 while unknown. */
    Q_PROPERTY(double progress READ progress NOTIFY changed)
    Q_PROPERTY(QString labelError READ labelError NOTIFY changed)
    Q_PROPERTY(QString fileError READ fileError NOTIFY changed)
    Q_PROPERTY(QString transactionError READ transactionError NOTIFY changed)
    Q_PROPERTY(QString amountError READ amountError NOTIFY changed)
    /** The document is stored; only its link is still to make. */
    Q_PROPERTY(bool stored READ stored NOTIFY changed)

public:
    /** Files above this size are refused before anything is read (50 MiB). */
    static constexpr qint64 kMaxBytes = 52'428'800;

    explicit SupportingUploadFormState(QObject* parent = nullptr);

    [[nodiscard]] bool documentsApiAvailable() const { return m_documentsApi; }
    void setDocumentsApiAvailable(bool available);
    [[nodiscard]] bool fallback() const { return !m_documentsApi; }
    [[nodiscard]] const QString& label() const { return m_label; }
    void setLabel(const QString& label);
    [[nodiscard]] const QString& amountText() const { return m_amountText; }
    void setAmountText(const QString& text);
    [[nodiscard]] const QString& counterparty() const { return m_counterparty; }
    void setCounterparty(const QString& text);
    [[nodiscard]] const QString& notes() const { return m_notes; }
    void setNotes(const QString& text);
    [[nodiscard]] QString category() const { return fallback() ? QStringLiteral("other") : m_category; }
    void setCategory(const QString& key);
    [[nodiscard]] QDate documentDate() const { return m_date; }
    void setDocumentDate(const QDate& date);
    [[nodiscard]] qint64 purchaseCategoryIdValue() const { return m_purchaseCategoryId.value_or(0); }
    void setPurchaseCategoryIdValue(qint64 id);
    [[nodiscard]] QVariantList purchaseCategoryOptions() const;
    [[nodiscard]] bool purchaseCategoriesSearchable() const { return m_purchaseCategories.size() > 8; }
    [[nodiscard]] QString fileName() const;
    [[nodiscard]] bool hasFile() const { return !m_filePath.isEmpty(); }
    [[nodiscard]] bool linkOn() const { return m_linkOn; }
    void setLinkOn(bool on);
    [[nodiscard]] QVariant chosenValue() const { return m_chosen ? QVariant(m_chosenRow) : QVariant(); }
    [[nodiscard]] qint64 chosenId() const { return m_chosen.value_or(0); }
    [[nodiscard]] double amountToMatch() const;
    [[nodiscard]] bool busy() const { return acting(); }
    [[nodiscard]] const QString& phase() const { return m_phase; }
    [[nodiscard]] double progress() const { return m_progress; }
    [[nodiscard]] QString labelError() const { return m_labelError; }
    [[nodiscard]] QString fileError() const { return m_fileError; }
    [[nodiscard]] QString transactionError() const { return m_transactionError; }
    [[nodiscard]] QString amountError() const { return m_amountError; }
    [[nodiscard]] bool stored() const { return m_storedId.has_value(); }

    /** The amount typed: spaces dropped, "," read as "."; none when empty, an error text when unreadable. */
    struct AmountRead {
        std::optional<double> amount;
        bool readable = true;
    };
    [[nodiscard]] static AmountRead readAmount(const QString& text);

    /** Loads the purchase categories; the link option starts as web-only mode. */
    Q_INVOKABLE void start();
    Q_INVOKABLE void pick();
    /** The file chosen (what `pick` does with the dialog's answer). */
    Q_INVOKABLE void setFile(const QString& path);
    /** A candidate row of the picker becomes the chosen transaction; nothing clears the choice. */
    Q_INVOKABLE void choose(const QVariant& row);
    Q_INVOKABLE void submit();

Q_SIGNALS:
    void inputsChanged();
    void changed();
    /** The document is saved: the modal closes with true. */
    void saved();
    /** A save ended, accepted or not. */
    void submitFinished();
    /** The purchase categories were read (or their read failed). */
    void categoriesLoaded();

protected:
    /** Starts the form, once the inputs bound beside the context are set. */
    void contextReady() override;

private:
    QCoro::Task<> loadCategories();
    QCoro::Task<> pickTask();
    QCoro::Task<> submitTask();
    /** Ends a save that did not close the form. */
    /** Reads the file and stores it (unless stored already), then links it when asked; whether every step succeeded. */
    QCoro::Task<bool> storeAndLink();

    bool m_documentsApi = true;
    QString m_label;
    QString m_amountText;
    QString m_counterparty;
    QString m_notes;
    QString m_category = QStringLiteral("social_contribution");
    QDate m_date;
    std::optional<qint64> m_purchaseCategoryId;
    QList<SupportingPurchaseCategory> m_purchaseCategories;
    QString m_filePath;
    bool m_linkOn = false;
    std::optional<qint64> m_chosen;
    QVariantMap m_chosenRow;
    QString m_phase;
    double m_progress = -1;
    QString m_labelError;
    QString m_fileError;
    QString m_transactionError;
    QString m_amountError;
    std::optional<qint64> m_storedId;
    QString m_storedMessage;
};

/** Opens the upload form in a modal, through the context (none without one): true only when the document was saved. */
QCoro::Task<bool> showSupportingUploadModal(QPointer<PageContext> context, bool documentsApiAvailable);
