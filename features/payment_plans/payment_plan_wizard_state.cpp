#include "payment_plan_wizard_state.h"

#include "core/i18n.h"
#include "data/repositories/every_page.h"
#include "data/repositories/repositories.h"
#include "features/credits/schedule_shared/sched_kit.h"
#include "ui/components/format/ops_format.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QJsonValue>
#include <QVariantMap>

#include <algorithm>

using namespace Qt::StringLiterals;

PaymentPlanWizardState::PaymentPlanWizardState(QObject* parent)
    : PageState(parent)
{
}

void PaymentPlanWizardState::start()
{
    if (m_started)
        return;
    m_started = true;
    // Three loads side by side; a failed one leaves its select empty.
    loadSuppliers();
    loadCustomers();
    loadPaymentTypes();
}

QCoro::Task<> PaymentPlanWizardState::loadSuppliers()
{
    Repositories* repos = repositories();
    if (!repos)
        co_return;
    const Guard g = guard();
    QList<Supplier> suppliers;
    try {
        suppliers = co_await readEveryPage<Supplier, SupplierListOptions>(repos->suppliers, kMaxPartyPages, 1000);
    } catch (...) {
        co_return;
    }
    if (!g)
        co_return;
    m_supplierItems.clear();
    for (const Supplier& supplier : suppliers)
        m_supplierItems.append(
            QVariantMap { { u"value"_s, supplier.id }, { u"label"_s, supplier.company.isEmpty() ? supplier.displayName : supplier.company } });
    Q_EMIT changed();
    Q_EMIT choicesLoaded();
}

QCoro::Task<> PaymentPlanWizardState::loadCustomers()
{
    Repositories* repos = repositories();
    if (!repos)
        co_return;
    const Guard g = guard();
    QList<Customer> customers;
    try {
        customers = co_await readEveryPage<Customer, CustomerListOptions>(repos->customers, kMaxPartyPages, 1000);
    } catch (...) {
        co_return;
    }
    if (!g)
        co_return;
    m_customerItems.clear();
    for (const Customer& customer : customers) {
        const QString label = !customer.displayName.isEmpty()
            ? customer.displayName
            : QString(customer.firstName.value_or(QString()) + u' ' + customer.lastName.value_or(QString())).trimmed();
        m_customerItems.append(QVariantMap { { u"value"_s, customer.id }, { u"label"_s, label } });
    }
    Q_EMIT changed();
    Q_EMIT choicesLoaded();
}

QCoro::Task<> PaymentPlanWizardState::loadPaymentTypes()
{
    Repositories* repos = repositories();
    if (!repos)
        co_return;
    const Guard g = guard();
    QList<PaymentType> types;
    try {
        types = co_await repos->reference.paymentTypes();
    } catch (...) {
        co_return;
    }
    if (!g)
        co_return;
    m_paymentTypeItems.clear();
    for (const PaymentType& type : types)
        m_paymentTypeItems.append(
            QVariantMap { { u"value"_s, type.id }, { u"label"_s, type.name }, { u"image"_s, type.image ? QVariant(*type.image) : QVariant() } });
    Q_EMIT changed();
    Q_EMIT choicesLoaded();
}

void PaymentPlanWizardState::setKind(const QString& kind)
{
    m_kind = kind;
    m_error.reset();
    Q_EMIT changed();
}

namespace {

std::optional<qint64> paymentPlanWizardId(const QVariant& value)
{
    bool ok = false;
    const qint64 id = value.toLongLong(&ok);
    return value.isValid() && !value.isNull() && ok ? std::optional<qint64>(id) : std::nullopt;
}

QJsonValue paymentPlanWizardText(const QString& text)
{
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() ? QJsonValue() : QJsonValue(trimmed);
}

QJsonValue paymentPlanWizardIdValue(const std::optional<qint64>& id)
{
    return id ? QJsonValue(*id) : QJsonValue();
}

} // namespace

void PaymentPlanWizardState::setSupplierId(const QVariant& id)
{
    m_supplierId = paymentPlanWizardId(id);
    Q_EMIT changed();
}

void PaymentPlanWizardState::setCustomerId(const QVariant& id)
{
    m_customerId = paymentPlanWizardId(id);
    Q_EMIT changed();
}

void PaymentPlanWizardState::setPaymentTypeId(const QVariant& id)
{
    m_paymentTypeId = paymentPlanWizardId(id);
    Q_EMIT changed();
}

void PaymentPlanWizardState::setFrequency(const QString& frequency)
{
    m_frequency = frequency.isEmpty() ? u"monthly"_s : frequency;
    Q_EMIT changed();
}

Decimal PaymentPlanWizardState::total() const
{
    return schedParse(m_total);
}

int PaymentPlanWizardState::count() const
{
    bool ok = false;
    const int n = m_count.trimmed().toInt(&ok);
    return ok ? n : 0;
}

Decimal PaymentPlanWizardState::rate() const
{
    return schedParse(m_rate);
}

Decimal PaymentPlanWizardState::installment() const
{
    const int n = count();
    if (n < 1)
        return {};
    return total().divided(Decimal::fromInt(n), 2).value_or(Decimal());
}

Decimal PaymentPlanWizardState::totalInterest() const
{
    return schedTotalInterest(std::max(count(), 1), total(), rate());
}

QString PaymentPlanWizardState::installmentText() const
{
    return schedNum(installment()) + u" €"_s;
}

QString PaymentPlanWizardState::grandTotalText() const
{
    return schedNum(total() + totalInterest()) + u" €"_s;
}

QString PaymentPlanWizardState::grandInstallmentText() const
{
    const int n = count();
    const Decimal share = n < 1 ? Decimal() : (total() + totalInterest()).divided(Decimal::fromInt(n), 2).value_or(Decimal());
    return schedNum(share) + u" €"_s;
}

QVariantList PaymentPlanWizardState::previewRows() const
{
    QVariantList rows;
    for (const SchedPreviewRow& row : schedPreview(count(), m_frequency, total(), rate(), m_start))
        rows.append(QVariant::fromValue(row));
    return rows;
}

void PaymentPlanWizardState::setDesiredText(const QString& text)
{
    m_desired = text;
    const Decimal desired = schedParse(text);
    const int n = count();
    if (n > 0 && desired.isPositive())
        m_total = (desired * Decimal::fromInt(n)).toFixed(2).replace(u'.', u',');
    Q_EMIT changed();
}

void PaymentPlanWizardState::next()
{
    std::optional<QString> failure;
    if (m_step == 1) {
        if (m_kind.isEmpty())
            failure = zvTr(u"Sélectionnez un type de plan"_s);
    } else if (m_step == 2) {
        if (!total().isPositive() || count() < 1)
            failure = zvTr(u"Veuillez remplir le montant et le nombre de mensualités"_s);
        else if (count() > kMaxCount)
            failure = zvTr(u"Nombre de mensualités : 360 maximum"_s);
    }
    if (failure) {
        m_error = failure;
    } else {
        m_error.reset();
        m_step = std::min(3, m_step + 1);
    }
    Q_EMIT changed();
}

void PaymentPlanWizardState::back()
{
    if (m_step <= 1)
        return;
    --m_step;
    Q_EMIT changed();
}

QJsonObject PaymentPlanWizardState::body() const
{
    const bool supplier = m_kind == "supplier"_L1;
    QJsonObject body;
    body.insert(u"type"_s, m_kind);
    body.insert(u"supplier_id"_s, supplier ? paymentPlanWizardIdValue(m_supplierId) : QJsonValue());
    body.insert(u"customer_id"_s, supplier ? QJsonValue() : paymentPlanWizardIdValue(m_customerId));
    body.insert(u"manual_name"_s, paymentPlanWizardText(m_manualName));
    body.insert(u"description"_s, paymentPlanWizardText(m_description));
    body.insert(u"total_amount"_s, total().toJson());
    body.insert(u"installments_count"_s, count());
    body.insert(u"frequency"_s, m_frequency);
    body.insert(u"start_date"_s, opsApiDate(m_start));
    body.insert(u"interest_rate"_s, rate().toJson());
    body.insert(u"payment_type_id"_s, paymentPlanWizardIdValue(m_paymentTypeId));
    return body;
}

void PaymentPlanWizardState::submit()
{
    submitTask();
}

QCoro::Task<> PaymentPlanWizardState::submitTask()
{
    Repositories* repos = repositories();
    if (!repos || m_submitting)
        co_return;
    const std::optional<qint64> party = m_kind == "supplier"_L1 ? m_supplierId : m_customerId;
    if (!party && m_manualName.trimmed().isEmpty()) {
        m_error = zvTr(u"Un fournisseur, client ou nom manuel est requis."_s);
        Q_EMIT changed();
        co_return;
    }
    const Guard g = guard();
    m_submitting = true;
    m_error.reset();
    Q_EMIT changed();
    const QString fallback = zvTr(u"Erreur lors de la création du plan"_s);
    std::exception_ptr failure;
    ApiAck ack;
    try {
        ack = co_await repos->paymentPlans.create(body());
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
    toast(zvTr(u"Plan de paiement créé avec succès"_s), ZvToasts::Success);
    Q_EMIT finished(true);
}
