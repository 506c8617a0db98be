/*
 * Backs the wizard that creates a payment plan: it loads the lists to choose from, keeps the
 * answers, checks each step and builds the request. The amounts are kept as the text typed and
 * parsed when needed, so the field and the calculations share one source. stepFailure guards the
 * move between steps, submitBlocker checks the party, and body gathers the answers for post.
 * showPaymentPlanCreateModal opens the wizard and translates the way it was closed into a result.
 */
#include "payment_plan_wizard_state.h"

#include "app/pages/schedule/schedule_payment_types.h"
#include "core/i18n.h"
#include "data/repositories/every_page.h"
#include "data/repositories/repositories.h"
#include "ui/components/buttons/zv_glyph.h"
#include "ui/components/format/ops_format.h"
#include "ui/components/overlays/zv_overlays.h"
#include "ui/components/schedule/zv_schedule_kit.h"

#include <QJSValue>
#include <QJsonValue>
#include <QVariantMap>

#include <algorithm>

using namespace Qt::StringLiterals;

PaymentPlanWizardState::PaymentPlanWizardState(QObject* parent)
    : ScheduleWizardState(parent)
{
}

// The three loads run independently: a slow or failed one does not hold back the others.
void PaymentPlanWizardState::loadChoices()
{
    loadSuppliers();
    loadCustomers();
    loadPaymentTypes();
}

// A failure is silent and leaves the former list in place; the user can still enter a name by
// hand.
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
    // The wizard may be closed during the wait, so the guard is tested before any member is
    // touched.
    if (!g)
        co_return;
    // Cleared after the answer has arrived, so a reload replaces the list without an empty moment
    // or doubled rows.
    m_supplierItems.clear();
    // The company name is the label; a supplier without one is listed under its display name.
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
        // Without a display name, the label is the first and last name. Trimming removes the stray
        // space when one is missing: " Dupont" becomes "Dupont".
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
    m_paymentTypeItems = schedPaymentTypeOptions(types);
    Q_EMIT changed();
    Q_EMIT choicesLoaded();
}

// A supplier or customer already chosen is kept when the kind changes; body and submitBlocker then
// read the one that fits. The error is cleared because it may concern the former kind.
void PaymentPlanWizardState::setKind(const QString& kind)
{
    m_kind = kind;
    clearError();
    Q_EMIT changed();
}

void PaymentPlanWizardState::setSupplierId(const QVariant& id)
{
    m_supplierId = idOf(id);
    Q_EMIT changed();
}

void PaymentPlanWizardState::setCustomerId(const QVariant& id)
{
    m_customerId = idOf(id);
    Q_EMIT changed();
}

void PaymentPlanWizardState::setPaymentTypeId(const QVariant& id)
{
    m_paymentTypeId = idOf(id);
    Q_EMIT changed();
}

// Parsed from the text at each call, so there is no second copy of the amount to keep in step.
Decimal PaymentPlanWizardState::total() const
{
    return schedParse(m_total);
}

QString PaymentPlanWizardState::installmentText() const
{
    return schedNum(installment()) + u" €"_s;
}

QString PaymentPlanWizardState::grandTotalText() const
{
    return schedNum(total() + totalInterest()) + u" €"_s;
}

// Spreads the total with interest over the instalments, whereas installmentText shows the base
// instalment.
QString PaymentPlanWizardState::grandInstallmentText() const
{
    return schedNum(perInstalment(total() + totalInterest())) + u" €"_s;
}

// Works backwards from the instalment the user wants: 150,50 over 12 instalments sets the total to
// 1806,00.
void PaymentPlanWizardState::setDesiredText(const QString& text)
{
    m_desired = text;
    const Decimal desired = schedParse(text);
    const int n = count();
    // Without a positive count and amount the total is left alone, so clearing this field does not
    // wipe it. The result is written with a decimal comma, like typed text.
    if (n > 0 && desired.isPositive())
        m_total = (desired * Decimal::fromInt(n)).toFixed(2).replace(u'.', u',');
    Q_EMIT changed();
}

// Step 1 needs a kind and step 2 a valid amount and count; other steps pass. The first failure
// found is the text to show.
std::optional<QString> PaymentPlanWizardState::stepFailure(int step) const
{
    if (step == 1 && m_kind.isEmpty())
        return zvTr(u"Sélectionnez un type de plan"_s);
    if (step == 2)
        return scheduleFailure(
            total(), kMaxCount, zvTr(u"Veuillez remplir le montant et le nombre de mensualités"_s), zvTr(u"Nombre de mensualités : 360 maximum"_s));
    return std::nullopt;
}

QJsonObject PaymentPlanWizardState::body() const
{
    // Just one party is sent: the id of the other kind goes out as null even if it was chosen
    // earlier. Any kind other than "supplier" is treated as a customer.
    const bool supplier = m_kind == "supplier"_L1;
    QJsonObject body;
    body.insert(u"type"_s, m_kind);
    body.insert(u"supplier_id"_s, supplier ? optionalId(m_supplierId) : QJsonValue());
    body.insert(u"customer_id"_s, supplier ? QJsonValue() : optionalId(m_customerId));
    body.insert(u"manual_name"_s, optionalText(m_manualName));
    body.insert(u"description"_s, optionalText(m_description));
    body.insert(u"total_amount"_s, total().toJson());
    body.insert(u"installments_count"_s, count());
    body.insert(u"frequency"_s, frequency());
    body.insert(u"start_date"_s, opsApiDate(startDate()));
    body.insert(u"interest_rate"_s, rate().toJson());
    body.insert(u"payment_type_id"_s, optionalId(m_paymentTypeId));
    return body;
}

// A party chosen under the other kind does not count, nor does a manual name made of spaces. This
// matches body, which would send that party as null.
std::optional<QString> PaymentPlanWizardState::submitBlocker() const
{
    const std::optional<qint64> party = m_kind == "supplier"_L1 ? m_supplierId : m_customerId;
    if (!party && m_manualName.trimmed().isEmpty())
        return zvTr(u"Un fournisseur, client ou nom manuel est requis."_s);
    return std::nullopt;
}

QCoro::Task<ApiAck> PaymentPlanWizardState::post(Repositories* repos, QJsonObject body)
{
    co_return co_await repos->paymentPlans.create(body);
}

QString PaymentPlanWizardState::submitFailureText() const
{
    return zvTr(u"Erreur lors de la création du plan"_s);
}

QString PaymentPlanWizardState::createdText() const
{
    return zvTr(u"Plan de paiement créé avec succès"_s);
}

// No value means the modal was not opened or was closed without an answer; otherwise the boolean
// is the one the wizard closed with.
QCoro::Task<std::optional<bool>> showPaymentPlanCreateModal(QPointer<PageContext> context)
{
    if (!context)
        co_return std::nullopt;
    ZvModalOptions options;
    options.content = QUrl(u"qrc:/Orvantis/PaymentPlans/PaymentPlanWizard.qml"_s);
    options.title = u"Nouveau plan de paiement"_s;
    options.icon = QVariant::fromValue(ZvGlyph::fa(ZvGlyph::FaSolid, 0xF073));
    options.size = ZvModalSize::Lg;
    QVariant closed = co_await context->modal(options);
    // A value coming from QML may arrive wrapped. It is unwrapped first so that a JavaScript null
    // or undefined is recognised by the test below instead of being read as false.
    if (closed.canConvert<QJSValue>())
        closed = closed.value<QJSValue>().toVariant();
    if (!closed.isValid() || closed.isNull())
        co_return std::nullopt;
    co_return closed.toBool();
}

#include "moc_payment_plan_wizard_state.cpp"
