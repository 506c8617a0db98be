#pragma once

#include "app/pages/page_state.h"
#include "core/app_session.h"
#include "ui/components/data_table/zv_rows_model.h"

#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

#include <optional>

class Repositories;

/**
 * The state of the review drawer's bank payment card: the bank transactions linked to a document, the backend's
 * suggestions with their match score, and the link, unlink and manual-payment actions. One action runs at a time
 * (`busy`: a link or an unlink is an action of the state, with the reload after it; the manual payment is the flow of
 * its modal); every change is told through `paymentChanged` and followed by a reload.
 */
class DocumentBankPaymentState : public PageState {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QVariant documentId READ documentIdValue WRITE setDocumentIdValue NOTIFY inputsChanged)

    Q_PROPERTY(bool hasAnswer READ hasAnswer NOTIFY changed)
    /** { id, txId, title, subtitle, amount } per link. */
    Q_PROPERTY(ZvRowsModel* links READ links CONSTANT)
    /** { txId, scoreText, strong, title, subtitle, amount, suggestedAmount } per suggestion not linked yet. */
    Q_PROPERTY(ZvRowsModel* suggestions READ suggestions CONSTANT)
    Q_PROPERTY(double remaining READ remaining NOTIFY changed)
    /** "Reste {amount}" once an answer is there; empty before. */
    Q_PROPERTY(QString remainingText READ remainingText NOTIFY changed)
    /** "Paiement détecté", "Partiellement payé", "Payé", or "" when nothing is paid. */
    Q_PROPERTY(QString paidBadge READ paidBadge NOTIFY changed)
    Q_PROPERTY(bool showManual READ showManual NOTIFY changed)
    Q_PROPERTY(bool showEmpty READ showEmpty NOTIFY changed)
    /** The running action: a transaction id being linked, 0 for the manual payment, minus a link id being removed. */
    Q_PROPERTY(QVariant busy READ busyValue NOTIFY changed)
    Q_PROPERTY(bool idle READ idle NOTIFY changed)

public:
    explicit DocumentBankPaymentState(QObject* parent = nullptr);

    [[nodiscard]] qint64 documentId() const { return m_documentId; }
    void setDocumentId(qint64 id);

    [[nodiscard]] bool hasAnswer() const { return m_answer.has_value(); }
    [[nodiscard]] ZvRowsModel* links() const { return m_links; }
    [[nodiscard]] ZvRowsModel* suggestions() const { return m_suggestions; }
    [[nodiscard]] double remaining() const;
    [[nodiscard]] QString remainingText() const;
    [[nodiscard]] QString paidBadge() const;
    [[nodiscard]] bool showManual() const;
    [[nodiscard]] bool showEmpty() const;
    [[nodiscard]] std::optional<qint64> busy() const;
    [[nodiscard]] bool idle() const { return !m_manual && !acting(); }

    /** A score as the badge shows it ("60 %"), and whether it counts as a strong match (60 or more, before rounding). */
    [[nodiscard]] static double scoreOf(const QJsonValue& value);
    [[nodiscard]] static QString scoreText(double score);

    Q_INVOKABLE void reload();
    QCoro::Task<> doLoad();
    Q_INVOKABLE void link(const QVariant& txId, const QVariant& amount);
    QCoro::Task<> doLink(qint64 txId, std::optional<double> amount);
    Q_INVOKABLE void unlink(const QVariant& linkId);
    QCoro::Task<> doUnlink(qint64 linkId);
    /** The manual payment: the page opens the payment modal between these two; true when a payment was recorded. */
    Q_INVOKABLE void beginManual();
    Q_INVOKABLE void endManual(bool recorded);
    /** The "Paiement manuel" button: reads the document, opens its payment modal and reloads once a payment was recorded. */
    Q_INVOKABLE void manual(const QString& typeSlug);
    QCoro::Task<> doManual(QString typeSlug);

Q_SIGNALS:
    void inputsChanged();
    void changed();
    /** A link, an unlink or a manual payment changed the document. */
    void paymentChanged();

protected:
    /** The first load, with the inputs bound beside the context set. */
    void contextReady() override;

private:
    [[nodiscard]] QVariant documentIdValue() const { return QVariant(m_documentId); }
    void setDocumentIdValue(const QVariant& value) { setDocumentId(value.toLongLong()); }
    [[nodiscard]] QVariant busyValue() const
    {
        const std::optional<qint64> running = busy();
        return running ? QVariant(*running) : QVariant();
    }
    [[nodiscard]] QList<QJsonObject> openSuggestions() const;
    [[nodiscard]] QList<QJsonObject> linkObjects() const;
    void setManual(bool manual);
    void refreshRows();

    qint64 m_documentId = 0;
    std::optional<QJsonObject> m_answer;
    bool m_manual = false; // the manual payment's modal is open
    ZvRowsModel* m_links = nullptr;
    ZvRowsModel* m_suggestions = nullptr;
};
