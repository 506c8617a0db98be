/*
 * Holds the fields of the fixed charge form, fills them from an existing charge or a detected
 * suggestion, checks them and sends them to the backend. The charge, suggestion and suppliers must
 * be set before the context arrives, because that is when the start values are copied and the
 * choice lists requested. Saving runs through validation, then the JSON body, then a create or an
 * update, and ends with a toast and finished(true), or with an error kept in the form. Changes to
 * the fields are announced through the single changed() signal. A free coroutine opens the form in
 * a modal and reports whether it was saved.
 */
#include "fixed_charge_form_state.h"

#include "app/pages/schedule/schedule_payment_types.h"
#include "core/api_exception.h"
#include "core/decimal.h"
#include "core/i18n.h"
#include "data/repositories/repositories.h"
#include "fixed_charge_looks.h"
#include "ui/components/buttons/zv_glyph.h"
#include "ui/components/overlays/zv_overlays.h"
#include "ui/components/overlays/zv_toasts.h"
#include "ui/components/schedule/zv_schedule_kit.h"

#include <QJSValue>
#include <QJsonValue>
#include <QVariantMap>

using namespace Qt::StringLiterals;

namespace {

// The choice lists use 0 for their empty row, so 0 means no id here, as do null, an invalid value
// and text that is no number.
std::optional<qint64> fcFormIdOf(const QVariant& value)
{
    bool ok = false;
    const qint64 id = value.isValid() && !value.isNull() ? value.toLongLong(&ok) : 0;
    return ok && id != 0 ? std::optional<qint64>(id) : std::nullopt;
}

std::optional<QDate> fcFormDateOf(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    // A date-time is cut to the calendar day of its own time zone, without conversion to local
    // time; other values go through the plain date conversion.
    const QDate date = value.typeId() == QMetaType::QDateTime ? value.toDateTime().date() : value.toDate();
    return date.isValid() ? std::optional<QDate>(date) : std::nullopt;
}

bool fcFormHasKey(const ScheduleLabels& table, const QString& key)
{
    return fcLabelOf(table, key).has_value();
}

// A missing value becomes an explicit JSON null, so its key stays in the body.
QJsonValue fcFormId(const std::optional<qint64>& id)
{
    return id ? QJsonValue(*id) : QJsonValue(QJsonValue::Null);
}

QJsonValue fcFormYmd(const std::optional<QDate>& date)
{
    return date ? QJsonValue(date->toString(u"yyyy-MM-dd"_s)) : QJsonValue(QJsonValue::Null);
}

} // namespace

FixedChargeFormState::FixedChargeFormState(QObject* parent)
    : PageState(parent)
{
    // Passed on so that listeners of changed() also hear when the base class's acting flag
    // changes.
    connect(this, &PageState::actingChanged, this, &FixedChargeFormState::changed); // saving
}

QString FixedChargeFormState::fmt(double amount)
{
    // 12.5 becomes "12,50"; an amount that Decimal cannot take reads "0,00".
    const std::optional<Decimal> exact = Decimal::fromDouble(amount);
    return exact ? exact->toFixed(2).replace(u'.', u',') : u"0,00"_s;
}

void FixedChargeFormState::contextReady()
{
    // The fields are filled before the requests start, so the form shows its values without
    // waiting for the lists. The loads are not awaited and run side by side; suppliers handed in
    // by the opener spare their request.
    applyStartValues();
    if (m_suppliers.isEmpty())
        loadSuppliers();
    loadPaymentTypes();
    loadBankAccounts();
}

void FixedChargeFormState::applyStartValues()
{
    // An existing charge wins over a suggestion when both are set; with neither, the fields keep
    // their initial values.
    if (m_charge) {
        const FixedCharge& charge = *m_charge;
        m_name = charge.name;
        m_amount = fmt(charge.amount);
        m_day = charge.dayOfMonth ? QString::number(*charge.dayOfMonth) : QString();
        m_description = charge.description.value_or(QString());
        m_supplierId = charge.supplierId;
        m_start = charge.startDate ? std::optional<QDate>(charge.startDate->date()) : std::nullopt;
        m_end = charge.endDate ? std::optional<QDate>(charge.endDate->date()) : std::nullopt;
        m_paymentTypeId = charge.paymentTypeId;
        m_bankAccountId = charge.bankAccountId;
        // A frequency without an entry in the label table falls back to monthly, and payload()
        // then sends that value. The status below falls back to active in the same way.
        m_frequency = fcFormHasKey(kFrequencyLabels(), charge.frequency) ? charge.frequency : u"monthly"_s;
        m_category = charge.category.value_or(QString());
        m_status = fcFormHasKey(kFcStatusLabels(), charge.status) ? charge.status : u"active"_s;
    } else if (m_suggestion) {
        const FixedChargeSuggestion& s = *m_suggestion;
        m_supplierId = s.supplierId;
        m_name = s.name;
        // An amount of 0 or less leaves the field empty instead of showing "0,00".
        m_amount = s.amount > 0 ? fmt(s.amount) : QString();
        m_day = s.dayOfMonth ? QString::number(*s.dayOfMonth) : QString();
        m_frequency = fcFormHasKey(kFrequencyLabels(), s.frequency) ? s.frequency : u"monthly"_s;
        // A suggestion without a category goes under "other", whereas an existing charge without
        // one keeps an empty category, sent as null.
        m_category = s.category && !s.category->isEmpty() ? *s.category : u"other"_s;
        if (s.firstDate) {
            // The first ten characters hold the day: "2025-03-05T08:00:00" gives 5 March 2025.
            // Text that is no ISO date leaves the start empty.
            const QDate first = QDate::fromString(s.firstDate->left(10), Qt::ISODate);
            m_start = first.isValid() ? std::optional<QDate>(first) : std::nullopt;
        }
        m_description = zvTr(u"Détection intelligente · {src} · {occurrences}× · {confidence}%"_s,
            { { u"src"_s, s.fromBank() ? zvTr(u"Banque"_s) : zvTr(u"Factures"_s) }, { u"occurrences"_s, s.occurrences }, { u"confidence"_s, s.confidence } });
    }
    Q_EMIT changed();
}

void FixedChargeFormState::setChargeValue(const QVariant& value)
{
    // A value of any other type, such as null from QML, clears the charge. This setter does not
    // fill the fields; applyStartValues() does, when the context arrives.
    m_charge
        = value.canConvert<FixedCharge>() && value.metaType() == QMetaType::fromType<FixedCharge>() ? std::optional(value.value<FixedCharge>()) : std::nullopt;
    Q_EMIT changed();
}

void FixedChargeFormState::setSuggestionValue(const QVariant& value)
{
    m_suggestion = value.metaType() == QMetaType::fromType<FixedChargeSuggestion>() ? std::optional(value.value<FixedChargeSuggestion>()) : std::nullopt;
    Q_EMIT changed();
}

QVariantList FixedChargeFormState::suppliersValue() const
{
    QVariantList out;
    for (const Supplier& supplier : m_suppliers)
        out.append(QVariant::fromValue(supplier));
    return out;
}

void FixedChargeFormState::setSuppliersValue(const QVariantList& value)
{
    m_suppliers.clear();
    // Items that do not hold a Supplier are skipped. If none remains, the list is empty and
    // contextReady() requests it from the backend.
    for (const QVariant& item : value) {
        if (item.metaType() == QMetaType::fromType<Supplier>())
            m_suppliers.append(item.value<Supplier>());
    }
    Q_EMIT changed();
}

void FixedChargeFormState::setSupplierIdValue(const QVariant& id)
{
    m_supplierId = fcFormIdOf(id);
    Q_EMIT changed();
}

void FixedChargeFormState::setFrequency(const QString& frequency)
{
    // An empty choice goes back to monthly, so the form does not send an empty frequency.
    m_frequency = frequency.isEmpty() ? u"monthly"_s : frequency;
    Q_EMIT changed();
}

void FixedChargeFormState::setCategory(const QString& category)
{
    m_category = category;
    Q_EMIT changed();
}

void FixedChargeFormState::setStartDateValue(const QVariant& date)
{
    // A picker never empties a chosen date: no value leaves it as it is.
    if (const std::optional<QDate> day = fcFormDateOf(date))
        m_start = day;
    Q_EMIT changed();
}

void FixedChargeFormState::setEndDateValue(const QVariant& date)
{
    // As for the start date, a missing or invalid value leaves the chosen day in place.
    if (const std::optional<QDate> day = fcFormDateOf(date))
        m_end = day;
    Q_EMIT changed();
}

void FixedChargeFormState::setPaymentTypeIdValue(const QVariant& id)
{
    m_paymentTypeId = fcFormIdOf(id);
    Q_EMIT changed();
}

void FixedChargeFormState::setBankAccountIdValue(const QVariant& id)
{
    m_bankAccountId = fcFormIdOf(id);
    Q_EMIT changed();
}

void FixedChargeFormState::setStatus(const QString& status)
{
    m_status = status.isEmpty() ? u"active"_s : status;
    Q_EMIT changed();
}

QVariantList FixedChargeFormState::supplierItems() const
{
    // The first row carries 0, which setSupplierIdValue() turns into no supplier.
    QVariantList items { QVariantMap { { u"value"_s, 0 }, { u"label"_s, zvTr(u"Sélectionner un fournisseur"_s) } } };
    for (const Supplier& supplier : m_suppliers) {
        // The label is the first of display name, company and contact person that is not empty; a
        // supplier with none of them, with id 42, reads "#42".
        QString label = !supplier.displayName.isEmpty() ? supplier.displayName : supplier.company;
        if (label.isEmpty())
            label = supplier.contactPersonne.value_or(QString());
        if (label.isEmpty())
            label = u"#"_s + QString::number(supplier.id);
        items.append(QVariantMap { { u"value"_s, supplier.id }, { u"label"_s, label } });
    }
    return items;
}

QCoro::Task<> FixedChargeFormState::loadSuppliers()
{
    // guard() is used here rather than newGeneration(), since the three list loads overlap and
    // starting a new generation would make the others' answers stale.
    const Guard g = guard();
    QList<Supplier> suppliers;
    try {
        suppliers = co_await fcReadSuppliers(repositories());
    } catch (...) {
        // A failed list load stays silent: the choices remain as they were and the rest of the
        // form can still be filled in. The two loads below do the same.
        co_return;
    }
    if (!g)
        co_return;
    m_suppliers = suppliers;
    Q_EMIT changed();
    Q_EMIT choicesLoaded();
}

QCoro::Task<> FixedChargeFormState::loadPaymentTypes()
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
    m_paymentTypeItems = schedActivePaymentTypeOptions(types);
    Q_EMIT changed();
    Q_EMIT choicesLoaded();
}

QCoro::Task<> FixedChargeFormState::loadBankAccounts()
{
    Repositories* repos = repositories();
    if (!repos)
        co_return;
    const Guard g = guard();
    QList<ShopBankAccount> accounts;
    try {
        accounts = co_await repos->settings.bankAccounts();
    } catch (...) {
        co_return;
    }
    if (!g)
        co_return;
    // The list is rebuilt from scratch, starting with a "-" row whose 0 setBankAccountIdValue()
    // reads as no account.
    m_bankAccountItems = { QVariantMap { { u"value"_s, 0 }, { u"label"_s, u"-"_s } } };
    for (const ShopBankAccount& account : accounts) {
        // Inactive accounts are not offered, so an edited charge tied to one keeps its id in
        // m_bankAccountId without a matching row.
        if (!account.isActive)
            continue;
        // The bank name comes first, then the account's own label; with neither, the text before
        // the separator is empty.
        const QString bank = account.bankName && !account.bankName->isEmpty() ? *account.bankName : account.label.value_or(QString());
        m_bankAccountItems.append(QVariantMap { { u"value"_s, account.id }, { u"label"_s, QString(bank + u" · "_s + account.iban) } });
    }
    Q_EMIT changed();
    Q_EMIT choicesLoaded();
}

// Gives none for an empty field and for text that is no whole number alike; validate() tells the
// two apart by looking at the text first. The range is not checked here.
std::optional<qint64> FixedChargeFormState::dayValue() const
{
    const QString trimmed = m_day.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    bool ok = false;
    const qint64 day = trimmed.toLongLong(&ok);
    return ok ? std::optional<qint64>(day) : std::nullopt;
}

bool FixedChargeFormState::validate()
{
    const Decimal amount = schedParse(m_amount);
    const QString trimmedName = m_name.trimmed();
    // Each call works out all four errors afresh, so a corrected field loses its message and
    // several wrong fields are reported together.
    m_nameError = trimmedName.isEmpty() ? std::optional(zvTr(u"Le libellé est requis."_s))
        : m_name.size() > 255           ? std::optional(zvTr(u"255 caractères maximum."_s))
                                        : std::nullopt;
    // The limit is 1 scaled by 2 decimals, that is 0.01: "0,01" passes and "0" is refused.
    // Comparing Decimals avoids binary rounding at this border.
    m_amountError = amount < Decimal::fromScaled(1, 2) ? std::optional(zvTr(u"Le montant doit être supérieur ou égal à 0,01."_s)) : std::nullopt;
    m_dayError.reset();
    // The day is optional, so an empty field passes. "1" and "31" are accepted; "0", "32" and
    // "abc" get the error.
    if (!m_day.trimmed().isEmpty()) {
        const std::optional<qint64> day = dayValue();
        if (!day || *day < 1 || *day > 31)
            m_dayError = zvTr(u"Jour entre 1 et 31."_s);
    }
    // The order is checked when both dates are set, and an end on the start day itself is
    // accepted.
    m_endDateError
        = m_start && m_end && *m_end < *m_start ? std::optional(zvTr(u"La date de fin doit être postérieure ou égale à la date de début."_s)) : std::nullopt;
    Q_EMIT changed();
    return !m_nameError && !m_amountError && !m_dayError && !m_endDateError;
}

QJsonObject FixedChargeFormState::payload() const
{
    // Meant to run after validate(): a day that cannot be read would go out as null here, like an
    // empty one. fcFormId() serves for the day too, as it writes any optional integer or null.
    const std::optional<qint64> day = dayValue();
    const QString description = m_description.trimmed();
    QJsonObject body {
        { u"name"_s, m_name.trimmed() },
        { u"supplier_id"_s, fcFormId(m_supplierId) },
        { u"amount"_s, schedParse(m_amount).toDouble() },
        { u"frequency"_s, m_frequency },
        { u"day_of_month"_s, fcFormId(day) },
        { u"category"_s, m_category.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(m_category) },
        { u"start_date"_s, fcFormYmd(m_start) },
        { u"end_date"_s, fcFormYmd(m_end) },
        { u"payment_type_id"_s, fcFormId(m_paymentTypeId) },
        { u"bank_account_id"_s, fcFormId(m_bankAccountId) },
        { u"description"_s, description.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(description) },
    };
    // The status is sent with an update only; a creation leaves it out of the body.
    if (isEdit())
        body.insert(u"status"_s, m_status);
    return body;
}

void FixedChargeFormState::submit()
{
    // A second press during a save is ignored, which prevents the same charge from being created
    // twice.
    if (saving())
        return;
    submitTask();
}

QCoro::Task<> FixedChargeFormState::submitTask()
{
    if (!validate())
        co_return;
    Repositories* repos = repositories();
    if (!repos)
        co_return;
    // The previous attempt's error is cleared before the request, so it does not stay on screen
    // while the new one runs.
    m_submitError.reset();
    Q_EMIT changed();
    // The mode, id and body are fixed before the wait and captured by value, so edits made to the
    // fields meanwhile do not change what is sent.
    const bool edit = isEdit();
    const qint64 id = edit ? m_charge->id : 0;
    const QJsonObject body = payload();
    // A refusal in a 200 answer saved nothing: it is the form's error, and the form stays open. A 401 ends the session
    // (and leaves no message); anything else is the backend's message or the fallback.
    const std::optional<ApiAck> ack = co_await act([=] { return edit ? repos->fixedCharges.update(id, body) : repos->fixedCharges.create(body); },
        zvTr(u"Erreur lors de la création de la charge fixe."_s),
        { .how = PageContext::Report::Quiet, .failed = [this](const std::optional<QString>& message, std::exception_ptr failure) {
             // The 404 is tested first because it gets its own text; otherwise the message is
             // taken as it is, and an absent one leaves no error in the form.
             if (readApiFailure(failure).status == 404)
                 m_submitError = zvTr(u"{kFcWebOnly} (route absente de l'API mobile)."_s, { { u"kFcWebOnly"_s, kFcWebOnly() } });
             else
                 m_submitError = message;
             Q_EMIT changed();
         } });
    // Without an acknowledgement the form stays open and finished() is not emitted.
    if (!ack)
        co_return;
    m_done = true; // the modal closes: its button stays busy until then
    Q_EMIT changed();
    const QString done = edit ? zvTr(u"Charge fixe mise à jour avec succès."_s) : zvTr(u"Charge fixe créée avec succès."_s);
    // The backend's own message takes precedence; the local text stands in when it is empty.
    toast(ack->message.isEmpty() ? done : ack->message, ZvToasts::Success);
    Q_EMIT finished(true);
}

// The result is either true or none, never false, so a caller can take a present value as saved.
// When both a charge and a suggestion are given, the charge is used and the suggestion is not
// passed on.
QCoro::Task<std::optional<bool>> showFixedChargeFormModal(
    QPointer<PageContext> context, QList<Supplier> suppliers, std::optional<FixedCharge> charge, std::optional<FixedChargeSuggestion> suggestion)
{
    if (!context)
        co_return std::nullopt;
    ZvModalOptions options;
    options.content = QUrl(u"qrc:/Orvantis/FixedCharges/FixedChargeForm.qml"_s);
    options.title = charge ? u"Modifier la charge fixe"_s : u"Nouvelle charge fixe"_s;
    options.icon = QVariant::fromValue(charge ? ZvGlyph::fa(ZvGlyph::FaSolid, 0xF304) : ZvGlyph::fa(ZvGlyph::FaSolid, 0x2B));
    options.size = ZvModalSize::Md;
    QVariantList supplierValues;
    // Each supplier is wrapped with its own type, which setSuppliersValue() requires to accept it.
    for (const Supplier& supplier : suppliers)
        supplierValues.append(QVariant::fromValue(supplier));
    options.properties = { { u"suppliers"_s, supplierValues } };
    if (charge)
        options.properties.insert(u"charge"_s, QVariant::fromValue(*charge));
    else if (suggestion)
        options.properties.insert(u"suggestion"_s, QVariant::fromValue(*suggestion));
    QVariant closed = co_await context->modal(options);
    // A JavaScript value is unwrapped first, so that a null or undefined inside it is recognised
    // by the test below.
    if (closed.canConvert<QJSValue>())
        closed = closed.value<QJSValue>().toVariant();
    if (!closed.isValid() || closed.isNull())
        co_return std::nullopt;
    // Closing with false counts the same as dismissing the form.
    co_return closed.toBool() ? std::optional<bool>(true) : std::nullopt;
}

#include "moc_fixed_charge_form_state.cpp"
