#pragma once

#include "app/pages/page_state.h"
#include "data/models/payment_provider.h"

#include <QDate>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

#include <optional>

#include "integration_detail_state.h"

/**
 * The payment provider body: the connection's status and accounts, four key figures and the transactions of a
 * chosen period, in the Mollie flavour ("mollie") or the terminal one (every other slug). Only the latest load writes.
 */
class PaymentProviderState : public PageState {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(IntegrationDetailState* detail READ detail WRITE setDetail NOTIFY inputsChanged)
    Q_PROPERTY(bool mollie READ mollie NOTIFY inputsChanged)
    Q_PROPERTY(bool hasStatus READ hasStatus NOTIFY inputsChanged)
    Q_PROPERTY(bool connected READ connected NOTIFY inputsChanged)
    Q_PROPERTY(bool sandbox READ sandbox NOTIFY inputsChanged)
    Q_PROPERTY(QString keyHint READ keyHint NOTIFY inputsChanged)
    /** Maps of name, isDefault. */
    Q_PROPERTY(QVariantList accounts READ accounts NOTIFY inputsChanged)
    Q_PROPERTY(QDate from READ from WRITE setFrom NOTIFY periodChanged)
    Q_PROPERTY(QDate to READ to WRITE setTo NOTIFY periodChanged)
    /** Maps of label, value, icon, color. */
    Q_PROPERTY(QVariantList tiles READ tiles NOTIFY stateChanged)
    /** Maps of description, descriptionOrDash, firstLine, date, dateTime, method, third, amount, negative, statusLabel, statusVariant. */
    Q_PROPERTY(QVariantList rows READ rows NOTIFY stateChanged)

public:
    explicit PaymentProviderState(QObject* parent = nullptr);

    [[nodiscard]] IntegrationDetailState* detail() const { return m_detail; }
    void setDetail(IntegrationDetailState* detail);
    /** What the host gives: the slug and the provider's status (none when its request failed). Starts a load when connected. */
    void setInputs(const QString& slug, std::optional<PaymentProviderStatus> status);

    [[nodiscard]] bool mollie() const { return m_slug == QLatin1StringView("mollie"); }
    [[nodiscard]] bool hasStatus() const { return m_status.has_value(); }
    [[nodiscard]] bool connected() const;
    [[nodiscard]] bool sandbox() const { return m_status && m_status->sandbox; }
    [[nodiscard]] QString keyHint() const { return m_status ? m_status->keyHint.value_or(QString()) : QString(); }
    [[nodiscard]] QVariantList accounts() const;
    [[nodiscard]] QDate from() const { return m_from; }
    void setFrom(const QDate& date);
    [[nodiscard]] QDate to() const { return m_to; }
    void setTo(const QDate& date);
    [[nodiscard]] QVariantList tiles() const;
    [[nodiscard]] QVariantList rows() const;
    [[nodiscard]] const QJsonObject& summary() const { return m_summary; }
    [[nodiscard]] const QList<ProviderTransaction>& transactions() const { return m_transactions; }

    /** A status's label (untranslated) and ZvBadgeVariant. */
    [[nodiscard]] static std::pair<QString, int> statusLabel(const std::optional<QString>& status);
    /** The method text: the method's label, else the raw method, else the terminal, else "-" (untranslated). */
    [[nodiscard]] static QString methodText(const ProviderTransaction& transaction);
    /** An account chip's text: "name", else "label", else "id", else empty. */
    [[nodiscard]] static QString accountName(const QJsonObject& account);

    Q_INVOKABLE void load();
    Q_INVOKABLE void webOnly(const QString& title);

Q_SIGNALS:
    void inputsChanged();
    void stateChanged();
    void periodChanged();
    void loaded();

protected:
    void contextReady() override;

private:
    QCoro::Task<> doLoad();
    void readDetail();
    void maybeStart();

    QPointer<IntegrationDetailState> m_detail;
    QString m_slug;
    std::optional<PaymentProviderStatus> m_status;
    QJsonObject m_summary;
    QList<ProviderTransaction> m_transactions;
    QDate m_from;
    QDate m_to;
    bool m_started = false;
    bool m_inputsSet = false;
};
