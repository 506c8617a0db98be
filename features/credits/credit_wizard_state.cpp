#include "credit_wizard_state.h"

#include "core/i18n.h"
#include "data/repositories/repositories.h"
#include "sched_kit.h"
#include "ui/components/buttons/zv_glyph.h"
#include "ui/components/format/ops_format.h"
#include "ui/components/overlays/zv_overlays.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QJSValue>
#include <QJsonValue>
#include <QVariantMap>

using namespace Qt::StringLiterals;

CreditWizardState::CreditWizardState(QObject* parent)
    : PageState(parent)
{
}

void CreditWizardState::componentComplete()
{
    start();
}

void CreditWizardState::start()
{
    if (m_started)
        return;
    m_started = true;
    loadChoices();
}

QCoro::Task<> CreditWizardState::loadChoices()
{
    Repositories* repos = repositories();
    if (!repos)
        co_return;
    const Guard g = guard();
    try {
        const QList<ShopBankAccount> accounts = co_await repos->settings.bankAccounts();
        if (!g)
            co_return;
        m_bankItems.clear();
        for (const ShopBankAccount& account : accounts) {
            if (!account.isActive)
                continue;
            const QString first = account.bankName.value_or(account.label.value_or(account.iban));
            const QString second = account.label.value_or(account.iban);
            m_bankItems.append(QVariantMap { { u"value"_s, account.id }, { u"label"_s, first }, { u"subtitle"_s, second },
                { u"searchText"_s, QString(account.bankName.value_or(QString()) + u" "_s + account.iban) } });
        }
        Q_EMIT changed();
    } catch (...) {
        // Without accounts the select stays empty.
    }
    try {
        const QList<PaymentType> types = co_await repos->reference.paymentTypes();
        if (!g)
            co_return;
        m_paymentTypes.clear();
        for (const PaymentType& type : types)
            m_paymentTypes.append(
                QVariantMap { { u"name"_s, type.name }, { u"slug"_s, type.slug }, { u"image"_s, type.image ? QVariant(*type.image) : QVariant() } });
        Q_EMIT changed();
    } catch (...) {
        // Without payment types the chips stay empty.
    }
}

void CreditWizardState::setDirection(const QString& direction)
{
    if (direction == m_direction)
        return;
    m_direction = direction;
    Q_EMIT changed();
}

void CreditWizardState::setCreditType(const QString& key)
{
    m_type = key;
    m_error.reset();
    Q_EMIT changed();
}

QVariant CreditWizardState::bankAccountId() const
{
    return m_bankAccount ? QVariant(*m_bankAccount) : QVariant();
}

void CreditWizardState::setBankAccountId(const QVariant& id)
{
    bool ok = false;
    const qint64 value = id.toLongLong(&ok);
    m_bankAccount = ok && value > 0 ? std::optional<qint64>(value) : std::nullopt;
    Q_EMIT changed();
}

void CreditWizardState::setFrequency(const QString& frequency)
{
    m_frequency = frequency.isEmpty() ? u"monthly"_s : frequency;
    Q_EMIT changed();
}

void CreditWizardState::setStartDate(const QDate& date)
{
    if (!date.isValid() || date == m_start)
        return;
    m_start = date;
    Q_EMIT changed();
}

Decimal CreditWizardState::borrowed() const
{
    return schedParse(m_borrowed);
}

Decimal CreditWizardState::rate() const
{
    return schedParse(m_rate);
}

Decimal CreditWizardState::insurance() const
{
    return schedParse(m_insurance);
}

Decimal CreditWizardState::fees() const
{
    return schedParse(m_fees);
}

int CreditWizardState::count() const
{
    bool ok = false;
    const int value = m_count.trimmed().toInt(&ok);
    return ok ? value : 0;
}

Decimal CreditWizardState::totalInterest() const
{
    return schedTotalInterest(std::max(1, count()), borrowed(), rate());
}

Decimal CreditWizardState::grandTotal() const
{
    return borrowed() + totalInterest() + insurance() + fees();
}

Decimal CreditWizardState::installment() const
{
    const int n = count();
    if (n < 1)
        return {};
    return grandTotal().divided(Decimal::fromInt(n), 2).value_or(Decimal());
}

QString CreditWizardState::installmentText() const
{
    return schedNum(installment()) + u" €"_s;
}

QString CreditWizardState::totalInterestText() const
{
    return schedNum(totalInterest()) + u" €"_s;
}

QString CreditWizardState::grandTotalText() const
{
    return schedNum(grandTotal()) + u" €"_s;
}

bool CreditWizardState::showInterestLine() const
{
    return rate().isPositive() || insurance().isPositive() || fees().isPositive();
}

QVariantList CreditWizardState::previewRows() const
{
    QVariantList rows;
    for (const SchedPreviewRow& row : schedPreview(count(), m_frequency, borrowed(), rate(), m_start, fees(), insurance()))
        rows.append(QVariant::fromValue(row));
    return rows;
}

void CreditWizardState::setDesiredText(const QString& text)
{
    m_desired = text;
    const Decimal desired = schedParse(text);
    const int n = std::max(1, count());
    const Decimal principal = borrowed();
    if (principal.isPositive() && desired.isPositive()) {
        // rate = (d × n − P − insurance − fees) / (P × n / 12) × 100, never below 0.
        const Decimal surplus = desired * Decimal::fromInt(n) - principal - insurance() - fees();
        const Decimal value = (surplus * Decimal(1200)).divided(principal * Decimal::fromInt(n), 2).value_or(Decimal());
        m_rate = (value.isNegative() ? Decimal() : value).toFixed(2);
    }
    Q_EMIT changed();
}

void CreditWizardState::next()
{
    std::optional<QString> failure;
    if (m_step == 1) {
        if (m_type.isEmpty())
            failure = zvTr(u"Type de crédit"_s);
        else if (m_lender.trimmed().isEmpty())
            failure = zvTr(u"Organisme prêteur"_s);
    } else if (m_step == 2) {
        if (!borrowed().isPositive() || count() < 1)
            failure = zvTr(u"Montant emprunté & Nombre de mensualités"_s);
        else if (count() > 600)
            failure = zvTr(u"Nombre de mensualités : 600 maximum"_s);
    }
    if (failure) {
        m_error = failure;
    } else {
        m_error.reset();
        m_step = std::min(3, m_step + 1);
    }
    Q_EMIT changed();
}

void CreditWizardState::back()
{
    if (m_step <= 1)
        return;
    --m_step;
    Q_EMIT changed();
}

namespace {

QJsonValue creditWizardText(const QString& text)
{
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() ? QJsonValue() : QJsonValue(trimmed);
}

} // namespace

QJsonObject CreditWizardState::body() const
{
    QJsonObject body;
    body.insert(u"credit_type"_s, m_type);
    body.insert(u"lender_name"_s, m_lender.trimmed());
    body.insert(u"contract_number"_s, creditWizardText(m_contract));
    body.insert(u"bank_account_id"_s, m_bankAccount ? QJsonValue(*m_bankAccount) : QJsonValue());
    body.insert(u"description"_s, creditWizardText(m_description));
    body.insert(u"borrowed_amount"_s, borrowed().toJson());
    body.insert(u"interest_rate"_s, rate().toJson());
    body.insert(u"insurance_amount"_s, insurance().isPositive() ? insurance().toJson() : QJsonValue());
    body.insert(u"fees_amount"_s, fees().isPositive() ? fees().toJson() : QJsonValue());
    body.insert(u"installments_count"_s, count());
    body.insert(u"frequency"_s, m_frequency);
    body.insert(u"start_date"_s, opsApiDate(m_start));
    body.insert(u"direction"_s, m_direction);
    return body;
}

void CreditWizardState::submit()
{
    submitTask();
}

QCoro::Task<> CreditWizardState::submitTask()
{
    Repositories* repos = repositories();
    if (!repos || m_submitting)
        co_return;
    const Guard g = guard();
    m_submitting = true;
    m_error.reset();
    Q_EMIT changed();
    const QString fallback = zvTr(u"Erreur lors de la création du crédit"_s);
    std::exception_ptr failure;
    ApiAck ack;
    try {
        ack = co_await repos->credits.create(body());
    } catch (...) {
        failure = std::current_exception();
    }
    if (!g)
        co_return;
    m_submitting = false;
    Q_EMIT changed();
    if (failure) {
        (void)report(failure, fallback);
        co_return;
    }
    if (!ack.success) {
        toast(ack.message.isEmpty() ? fallback : ack.message, ZvToasts::Error);
        co_return;
    }
    toast(zvTr(u"Crédit créé avec succès"_s), ZvToasts::Success);
    Q_EMIT finished(true);
}

QCoro::Task<std::optional<bool>> showCreditCreateModal(QString direction)
{
    ZvModalOptions options;
    options.content = QUrl(u"qrc:/Orvantis/Credits/CreditWizard.qml"_s);
    options.title = direction == "granted"_L1 ? zvTr(u"Nouveau prêt accordé"_s) : zvTr(u"Nouveau crédit"_s);
    options.icon = QVariant::fromValue(ZvGlyph::fa(ZvGlyph::FaSolid, 0xF4C0));
    options.size = ZvModalSize::Lg;
    options.properties = { { u"direction"_s, direction } };
    QVariant closed = co_await showZvModal(options);
    if (closed.canConvert<QJSValue>())
        closed = closed.value<QJSValue>().toVariant();
    if (!closed.isValid() || closed.isNull())
        co_return std::nullopt;
    co_return closed.toBool();
}
