#pragma once

#include "app/pages/page_state.h"
#include "data/models/api_ack.h"
#include "data/models/social_contribution.h"
#include "social_contribution_mark_paid_form_state.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

class OpsDebouncer;

/**
 * The form that links an instalment to a bank transaction or to a document: the search (400 ms after the search
 * field's report; each search carries a generation, so a slow older answer never replaces a newer one), the chosen
 * result (kept while the results change) and the link. The transaction form also creates the payment on the spot
 * ("Créer un paiement", mode 1) from the amount, date, notes and means of payment, and links it in the same call;
 * its data survives switching between the two tabs.
 */
class SocialContributionLinkFormState : public PageState {
    Q_OBJECT
    QML_ELEMENT
    /** "transaction" or "document". */
    Q_PROPERTY(QString kind READ kind WRITE setKind NOTIFY changedState)
    Q_PROPERTY(qint64 installmentId READ installmentId WRITE setInstallmentId NOTIFY changedState)
    /** [{ id, title, subtitle }] */
    Q_PROPERTY(QVariantList results READ results NOTIFY changedState)
    Q_PROPERTY(bool searching READ searching NOTIFY changedState)
    Q_PROPERTY(qint64 chosenId READ chosenIdValue NOTIFY changedState)
    /** 0: search an existing transaction; 1: create the payment (transaction form only). */
    Q_PROPERTY(int mode READ mode WRITE setMode NOTIFY changedState)
    /** The create tab's amount, date and means of payment. */
    Q_PROPERTY(SocialContributionMarkPaidFormState* payment READ payment CONSTANT)
    Q_PROPERTY(QString notes READ notes WRITE setNotes NOTIFY changedState)

public:
    explicit SocialContributionLinkFormState(QObject* parent = nullptr);
    ~SocialContributionLinkFormState() override;

    [[nodiscard]] const QString& kind() const { return m_kind; }
    void setKind(const QString& kind);
    [[nodiscard]] qint64 installmentId() const { return m_installmentId; }
    void setInstallmentId(qint64 id);
    [[nodiscard]] const QVariantList& results() const { return m_results; }
    [[nodiscard]] bool searching() const { return m_searching; }
    [[nodiscard]] qint64 chosenIdValue() const { return m_chosenId.value_or(0); }
    [[nodiscard]] int mode() const { return m_mode; }
    void setMode(int mode);
    [[nodiscard]] SocialContributionMarkPaidFormState* payment() const { return m_payment.get(); }
    [[nodiscard]] const QString& notes() const { return m_notes; }
    void setNotes(const QString& notes);
    /** The create tab starts from the instalment's amount (two decimals, decimal comma). */
    Q_INVOKABLE void prefillAmount(double amount);

    /** The search field reported its text: a search 400 ms later unless another report comes meanwhile. */
    Q_INVOKABLE void searchTyped(const QString& text);
    QCoro::Task<> searchTask(QString text);
    Q_INVOKABLE void choose(qint64 id);
    /** Links the chosen result; emits `linked` on success. */
    Q_INVOKABLE void link();
    QCoro::Task<> linkTask();
    /** The body of the inline creation, none when the amount is not above 0. */
    [[nodiscard]] std::optional<QJsonObject> createBody() const;
    /** Creates the payment transaction and links it; a toast and nothing sent without an amount above 0. */
    Q_INVOKABLE void createAndLink();
    QCoro::Task<> createAndLinkTask();

Q_SIGNALS:
    void changedState();
    /** A search ended (results or error set); not raised for a dropped answer. */
    void searched();
    void linked();
    void linkFailed();

protected:
    void contextReady() override;

private:
    QCoro::Task<> sendTask(std::function<QCoro::Task<ApiAck>()> action, QString successText);

    QString m_kind = QStringLiteral("transaction");
    qint64 m_installmentId = 0;
    QVariantList m_results;
    bool m_searching = false;
    std::optional<qint64> m_chosenId;
    std::unique_ptr<OpsDebouncer> m_debouncer;
    std::unique_ptr<SocialContributionMarkPaidFormState> m_payment;
    int m_mode = 0;
    QString m_notes;
};
