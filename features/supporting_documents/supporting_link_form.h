#pragma once

#include "app/pages/page_state.h"
#include "data/models/supporting_document.h"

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

/**
 * The bank transaction picker of the link and upload forms: the candidates still to justify, searched by text, those
 * nearest to the amount to match first. Only the newest search's answer is shown. It keeps no choice of its own.
 */
class SupportingTxPickerState : public PageState {
    Q_OBJECT
    QML_ELEMENT
    /** The amount to match: a number, or nothing to keep the backend's order. */
    Q_PROPERTY(QVariant amount READ amountValue WRITE setAmountValue NOTIFY inputsChanged)
    /** The candidates as rows (sdCandidateRow). */
    Q_PROPERTY(QVariantList results READ resultRows NOTIFY changed)

public:
    explicit SupportingTxPickerState(QObject* parent = nullptr);

    [[nodiscard]] QVariant amountValue() const { return m_amount ? QVariant(*m_amount) : QVariant(); }
    void setAmountValue(const QVariant& amount);
    [[nodiscard]] std::optional<double> amount() const { return m_amount; }
    [[nodiscard]] const QList<SupportingTxCandidate>& results() const { return m_results; }
    [[nodiscard]] QVariantList resultRows() const;

    Q_INVOKABLE void search(const QString& query);

Q_SIGNALS:
    void inputsChanged();
    void changed();
    /** A search's answer or failure was applied. */
    void searched();

protected:
    /** The first search, without a term, once the picker has its context and its amount. */
    void contextReady() override;

private:
    QCoro::Task<> searchTask(QString query);

    std::optional<double> m_amount;
    QList<SupportingTxCandidate> m_results;
};

/**
 * The link form: the transaction picked for a document, its classification ("purchase" or "current_account") and,
 * for the latter, the current account; linking sends them and, when the backend accepted, asks the modal to close.
 */
class SupportingLinkFormState : public PageState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(SupportingDocument document READ document WRITE setDocument NOTIFY inputsChanged)
    /** The shop's current accounts (CurrentAccount values). */
    Q_PROPERTY(QVariantList accounts READ accountsValue WRITE setAccountsValue NOTIFY inputsChanged)
    Q_PROPERTY(QVariantList accountOptions READ accountOptions NOTIFY inputsChanged)
    Q_PROPERTY(bool accountsSearchable READ accountsSearchable NOTIFY inputsChanged)
    /** The document's amount to match, or nothing. */
    Q_PROPERTY(QVariant amountToMatch READ amountToMatch NOTIFY inputsChanged)
    /** The chosen candidate as a row, or nothing. */
    Q_PROPERTY(QVariant chosen READ chosenValue NOTIFY changed)
    Q_PROPERTY(qint64 chosenId READ chosenId NOTIFY changed)
    Q_PROPERTY(QString classification READ classification WRITE setClassification NOTIFY changed)
    Q_PROPERTY(qint64 accountId READ accountIdValue WRITE setAccountIdValue NOTIFY changed)
    /** The link is being sent (the state's one action), or it was and the modal closes. */
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    Q_PROPERTY(bool canSubmit READ canSubmit NOTIFY changed)

public:
    explicit SupportingLinkFormState(QObject* parent = nullptr);

    [[nodiscard]] const SupportingDocument& document() const { return m_document; }
    void setDocument(const SupportingDocument& document);
    [[nodiscard]] QVariantList accountsValue() const;
    void setAccountsValue(const QVariantList& accounts);
    void setAccounts(const QList<CurrentAccount>& accounts);
    [[nodiscard]] QVariantList accountOptions() const;
    [[nodiscard]] bool accountsSearchable() const { return m_accounts.size() > 8; }
    [[nodiscard]] QVariant amountToMatch() const { return m_document.amount ? QVariant(*m_document.amount) : QVariant(); }
    [[nodiscard]] QVariant chosenValue() const { return m_chosen ? QVariant(m_chosenRow) : QVariant(); }
    [[nodiscard]] qint64 chosenId() const { return m_chosen.value_or(0); }
    [[nodiscard]] const QString& classification() const { return m_classification; }
    void setClassification(const QString& classification);
    [[nodiscard]] qint64 accountIdValue() const { return m_accountId.value_or(0); }
    void setAccountIdValue(qint64 id);
    [[nodiscard]] bool busy() const { return acting() || m_done; }
    [[nodiscard]] bool canSubmit() const { return m_chosen.has_value() && !busy(); }

    /** A candidate row of the picker becomes the chosen transaction; nothing clears the choice. */
    Q_INVOKABLE void choose(const QVariant& row);
    Q_INVOKABLE void submit();

Q_SIGNALS:
    void inputsChanged();
    void changed();
    /** The link was made: the modal closes with true. */
    void linked();
    /** A submit ended, accepted or not. */
    void submitFinished();

private:
    QCoro::Task<> submitTask();

    SupportingDocument m_document;
    QList<CurrentAccount> m_accounts;
    std::optional<qint64> m_chosen;
    bool m_done = false;
    QVariantMap m_chosenRow;
    QString m_classification = QStringLiteral("purchase");
    std::optional<qint64> m_accountId;
};

/** Opens the link form of a document in a modal, through the context (none without one): true only when the link was made. */
QCoro::Task<bool> showSupportingLinkModal(QPointer<PageContext> context, QList<CurrentAccount> accounts, SupportingDocument document);
