/*
 * Holds the editable values of one cash receipt and loads them, with the customer list, from a
 * service built on the page's repositories. The property setters store a value and signal only
 * when it changes, except the payment types, which signal on each call. The select items and VAT
 * texts are computed from the stored values on each read. Loading starts when the context is ready
 * and again on retry, and its answer is dropped if the form is gone or a newer load has begun. The
 * free function at the end opens the form in a modal and passes the inputs as properties.
 */
#include "cash_receipt_form.h"

#include "cash_receipts_page_state.h"
#include "core/i18n.h"
#include "data/repositories/repositories.h"
#include "ui/components/buttons/zv_glyph.h"
#include "ui/components/format/ops_format.h"
#include "ui/components/overlays/zv_overlays.h"

#include <QUrl>

using namespace Qt::StringLiterals;

CashReceiptFormState::CashReceiptFormState(QObject* parent)
    : PageState(parent)
{
}

CashReceiptFormState::~CashReceiptFormState() = default;

// Only stores the id and starts no load here: load() reads it when the context is ready or on
// retry(), so an id set later shows no other receipt by itself.
void CashReceiptFormState::setDocumentId(qint64 id)
{
    const std::optional<qint64> next = id >= 0 ? std::optional<qint64>(id) : std::nullopt;
    if (m_documentId == next)
        return;
    m_documentId = next;
    Q_EMIT inputsChanged();
}

QVariantList CashReceiptFormState::paymentTypesValue() const
{
    QVariantList out;
    for (const PaymentType& type : m_paymentTypes)
        out.append(QVariantMap { { u"value"_s, type.id }, { u"label"_s, type.name } });
    return out;
}

void CashReceiptFormState::setPaymentTypesValue(const QVariantList& types)
{
    QList<PaymentType> out;
    for (const QVariant& value : types) {
        // Two shapes are accepted: a wrapped PaymentType, as showCashReceiptFormModal() sends, or
        // a map.
        if (value.canConvert<PaymentType>()) {
            out.append(value.value<PaymentType>());
            continue;
        }
        const QVariantMap map = value.toMap();
        PaymentType type;
        // "value" and "label" win, so the output of paymentTypesValue() can be passed back in;
        // "id" and "name" are the fallback. A map with neither key still adds an entry, with id 0
        // and an empty name.
        type.id = map.value(u"value"_s, map.value(u"id"_s)).toLongLong();
        type.name = map.value(u"label"_s, map.value(u"name"_s)).toString();
        out.append(type);
    }
    setPaymentTypes(out);
}

void CashReceiptFormState::setPaymentTypes(const QList<PaymentType>& types)
{
    m_paymentTypes = types;
    Q_EMIT inputsChanged();
}

void CashReceiptFormState::setDate(const QDateTime& date)
{
    // An invalid date is ignored rather than stored, so the date can be changed but not cleared.
    if (!date.isValid() || date == m_date)
        return;
    m_date = date;
    Q_EMIT changed();
}

QVariant CashReceiptFormState::operationTypeValue() const
{
    // A variant holding nullptr reaches QML as null, whereas a default-constructed QVariant would
    // arrive as undefined.
    return m_operationType ? QVariant(*m_operationType) : QVariant::fromValue(nullptr);
}

void CashReceiptFormState::setOperationTypeValue(const QVariant& key)
{
    // An empty key counts as no type, as null does.
    const std::optional<QString> next = key.isNull() || !key.isValid() || key.toString().isEmpty() ? std::nullopt : std::optional<QString>(key.toString());
    if (next == m_operationType)
        return;
    m_operationType = next;
    Q_EMIT changed();
}

void CashReceiptFormState::setPaymentTypeIdValue(const QVariant& id)
{
    // Only a null or invalid variant clears the choice: 0 is kept as an id, and text that is no
    // number also converts to 0.
    const std::optional<qint64> next = id.isNull() || !id.isValid() ? std::nullopt : std::optional<qint64>(id.toLongLong());
    if (next == m_paymentTypeId)
        return;
    m_paymentTypeId = next;
    Q_EMIT changed();
}

void CashReceiptFormState::setVatRateValue(double rate)
{
    const Decimal next = Decimal::fromDouble(rate).value_or(Decimal());
    if (next == m_vatRate)
        return;
    m_vatRate = next;
    Q_EMIT changed();
}

void CashReceiptFormState::setCustomerIdValue(const QVariant& id)
{
    const std::optional<qint64> next = id.isNull() || !id.isValid() ? std::nullopt : std::optional<qint64>(id.toLongLong());
    if (next == m_customerId)
        return;
    m_customerId = next;
    Q_EMIT changed();
}

void CashReceiptFormState::setAmountText(const QString& text)
{
    if (text == m_amountText)
        return;
    m_amountText = text;
    Q_EMIT changed();
}

void CashReceiptFormState::setDescription(const QString& text)
{
    if (text == m_description)
        return;
    m_description = text;
    Q_EMIT changed();
}

void CashReceiptFormState::setNotes(const QString& text)
{
    if (text == m_notes)
        return;
    m_notes = text;
    Q_EMIT changed();
}

QVariantList CashReceiptFormState::operationItems()
{
    QVariantList out;
    for (const auto& [key, label] : CashOperation::labels())
        out.append(QVariantMap { { u"value"_s, key }, { u"label"_s, label } });
    return out;
}

QVariantList CashReceiptFormState::rateItems() const
{
    QVariantList out {
        QVariantMap { { u"value"_s, 0.0 }, { u"label"_s, zvTr(u"0% (Exonéré)"_s) } },
        QVariantMap { { u"value"_s, 6.0 }, { u"label"_s, u"6%"_s } },
        QVariantMap { { u"value"_s, 12.0 }, { u"label"_s, u"12%"_s } },
        QVariantMap { { u"value"_s, 21.0 }, { u"label"_s, u"21%"_s } },
    };
    // A rate outside the four listed, such as 10 from a loaded receipt, gets a fifth entry so that
    // the select can show the current value.
    if (m_vatRate != Decimal(0) && m_vatRate != Decimal(6) && m_vatRate != Decimal(12) && m_vatRate != Decimal(21))
        out.append(QVariantMap { { u"value"_s, m_vatRate.toDouble() }, { u"label"_s, QString(opsNumber(m_vatRate.toDouble()) + u'%') } });
    return out;
}

QVariantList CashReceiptFormState::customerItems() const
{
    QVariantList out;
    // The chosen customer may be absent from the list, while it loads or after its read failed. Id
    // 42 then gives a first entry "Client #42", so the selection keeps a matching item.
    const bool known = m_customerId && std::any_of(m_customers.cbegin(), m_customers.cend(), [this](const Customer& c) { return c.id == *m_customerId; });
    if (m_customerId && !known) {
        QVariantMap values;
        values.insert(u"customerId"_s, QVariant::fromValue(*m_customerId));
        QVariantMap item;
        item.insert(u"value"_s, QVariant::fromValue(*m_customerId));
        item.insert(u"label"_s, zvTr(u"Client #{customerId}"_s, values));
        out.append(item);
    }
    for (const Customer& customer : m_customers)
        out.append(QVariantMap { { u"value"_s, customer.id }, { u"label"_s, customerLabel(customer) } });
    return out;
}

CashReceiptVat CashReceiptFormState::summary() const
{
    return CashReceiptVat::of(ttcOf(m_amountText), m_vatRate);
}

QString CashReceiptFormState::excludingText() const
{
    return opsMoney(summary().excluding.toDouble());
}

QString CashReceiptFormState::vatText() const
{
    return opsMoney(summary().vat.toDouble());
}

QString CashReceiptFormState::includingText() const
{
    return opsMoney(summary().including.toDouble());
}

QString CashReceiptFormState::saveLabel() const
{
    return m_documentId ? zvTr(u"Enregistrer"_s) : zvTr(u"Créer le reçu"_s);
}

Decimal CashReceiptFormState::ttcOf(const QString& text)
{
    QString cleaned = text;
    cleaned.replace(u',', u'.');
    return Decimal::parse(cleaned.trimmed()).value_or(Decimal());
}

QString CashReceiptFormState::customerLabel(const Customer& customer)
{
    // Trimming removes the joining space when one of the two names is missing, and leaves nothing
    // when both are.
    const QString full = QString(customer.firstName.value_or(QString()) + u' ' + customer.lastName.value_or(QString())).trimmed();
    QString label = full.isEmpty() ? customer.displayName : full;
    const QString company = customer.company.value_or(QString());
    // The company is added only after a person's name; the display name stands alone.
    if (!company.isEmpty() && !full.isEmpty())
        label += u" ("_s + company + u')';
    return label;
}

QString CashReceiptFormState::amountFieldText(const Decimal& amount)
{
    return amount.isZero() ? QString() : amount.toFixed(2);
}

void CashReceiptFormState::contextReady()
{
    load();
}

void CashReceiptFormState::retry()
{
    // A load under way will already answer, so a second request is not sent.
    if (loading())
        return;
    load();
}

QCoro::Task<> CashReceiptFormState::load()
{
    Repositories* repositories = this->repositories();
    if (!repositories)
        co_return;
    // Created on the first load and kept for later ones; the pointer is shared so that a running
    // read can outlive the form.
    if (!m_service)
        m_service = std::make_shared<CashReceiptsService>(*repositories);
    const Guard g = guard();
    Q_EMIT changed();
    // The customers load beside the receipt, and are kept even when the receipt fails; without them the select offers
    // less, silently.
    auto customers = std::make_shared<QList<Customer>>();
    // Held by the load: the modal may close before the answers come.
    auto read = [](std::shared_ptr<CashReceiptsService> service, std::optional<qint64> documentId,
                    std::shared_ptr<QList<Customer>> customersRead) -> QCoro::Task<std::optional<CashReceiptDetail>> {
        // A QCoro task runs as soon as it is called, so the customers are requested before the
        // receipt is awaited. The lambda captures nothing and takes the service as a parameter,
        // because parameters are copied into the coroutine frame while captures would die with the
        // temporary lambda. Its own catch turns a failure into an empty list.
        auto customersTask = [](std::shared_ptr<CashReceiptsService> s) -> QCoro::Task<QList<Customer>> {
            try {
                co_return co_await s->customers();
            } catch (...) {
                co_return QList<Customer>();
            }
        }(service);
        std::optional<CashReceiptDetail> detail;
        // The failure is set aside because co_await is not allowed inside a catch block, and the
        // customers must still be awaited before it is rethrown.
        std::exception_ptr failure;
        if (documentId) {
            try {
                detail = co_await service->detail(*documentId);
            } catch (...) {
                failure = std::current_exception();
            }
        }
        *customersRead = co_await std::move(customersTask);
        if (failure)
            std::rethrow_exception(failure);
        co_return detail;
    };
    // A failure other than a 401 stands above the empty fields.
    QCoro::Task<std::optional<std::optional<CashReceiptDetail>>> reading
        = PageState::load(read(m_service, m_documentId, customers), zvTr(u"Impossible de charger le reçu."_s));
    // The load has begun its generation: its guard says whether a newer one replaced it.
    const Guard current = currentGeneration();
    // The outer optional is empty when the read failed, the inner one when there is no document to
    // read, as for a new receipt.
    const std::optional<std::optional<CashReceiptDetail>> answer = co_await std::move(reading);
    // Both guards are tested before any member is touched, since the form may have been destroyed
    // during the wait.
    if (!g || !current)
        co_return;
    m_customers = *customers;
    if (answer && *answer) {
        const CashReceiptDetail& detail = **answer;
        // The fields are written directly rather than through the setters, so that one changed()
        // announces them together. A receipt without a date leaves the current one in place.
        m_date = detail.date.value_or(m_date);
        m_operationType = detail.operationType;
        m_vatRate = detail.vatRate;
        m_customerId = detail.customerId;
        m_amountText = amountFieldText(detail.amount);
        m_description = detail.object;
        m_notes = detail.notes;
        m_invoiced = detail.invoiced;
        // Raised before changed() is emitted, so that whoever reads the new version also finds the
        // new texts.
        ++m_fieldsVersion;
    }
    Q_EMIT changed();
    // Comes after changed(), so listeners find the values in place; a load dropped by the guards
    // above emits neither.
    Q_EMIT loaded();
}

// The arguments are taken by value because the coroutine is suspended while the modal is open,
// when a caller's references could be gone.
QCoro::Task<> showCashReceiptFormModal(PageContext* context, std::optional<qint64> documentId, QString number, QList<PaymentType> paymentTypes)
{
    if (!context)
        co_return;
    ZvModalOptions options;
    options.content = QUrl(u"qrc:/Orvantis/CashReceipts/CashReceiptForm.qml"_s);
    options.title = documentId ? u"Modifier le reçu"_s : u"Créer un reçu"_s;
    if (documentId && !number.isEmpty())
        options.subtitle = number;
    options.icon = QVariant::fromValue(ZvGlyph::fa(ZvGlyph::FaSolid, char32_t(0xF543)));
    options.size = ZvModalSize::Lg;
    QVariantList types;
    for (const PaymentType& type : paymentTypes)
        types.append(QVariant::fromValue(type));
    options.properties = {
        { u"context"_s, QVariant::fromValue(context) },
        { u"documentId"_s, documentId.value_or(-1) },
        { u"paymentTypes"_s, types },
    };
    (void)co_await context->modal(options);
}

#include "moc_cash_receipt_form.cpp"
