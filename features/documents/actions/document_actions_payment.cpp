#include "document_actions_payment.h"

#include "core/api_exception.h"
#include "core/i18n.h"
#include "data/models/json_helpers.h"
#include "data/repositories/documents_repository.h"
#include "data/repositories/reference_repository.h"
#include "data/repositories/repositories.h"
#include "features/documents/shared/documents_common.h"
#include "ui/components/buttons/zv_glyph.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QJsonArray>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

QVariant glyphOf(const DocIcon& icon)
{
    const ZvGlyph::Set set = icon.style == "regular"_L1 ? ZvGlyph::FaRegular : (icon.style == "brands"_L1 ? ZvGlyph::FaBrands : ZvGlyph::FaSolid);
    return QVariant::fromValue(ZvGlyph::fa(set, icon.codePoint));
}

double offsetAmount(const QJsonObject& offset)
{
    return asDoubleOrNull(offset.value("amount_paid"_L1)).value_or(0.0);
}

/** The first message of each field of a 422 answer's "errors" object. */
QVariantMap fieldErrorsOf(const ApiException& error)
{
    QVariantMap errors;
    const QJsonObject fields = error.body().value("errors"_L1).toObject();
    for (auto it = fields.begin(); it != fields.end(); ++it) {
        const QJsonValue value = it.value();
        const QString first = value.isArray() ? value.toArray().first().toString() : value.toString();
        if (!first.isEmpty())
            errors.insert(it.key(), first);
    }
    return errors;
}

} // namespace

DocumentPaymentState::DocumentPaymentState(QObject* parent)
    : PageState(parent)
    , m_existing(new ZvRowsModel({ "offset", "title", "badge", "subtitle", "amount", "icon", "color" }, {}, this))
{
    m_existing->setLoading(loading());
    connect(this, &PageState::actingChanged, this, &DocumentPaymentState::changed); // saving
}

void DocumentPaymentState::setRemaining(double remaining)
{
    m_remainingIn = remaining;
    m_remaining = remaining;
    m_amount = remaining > 0 ? DocumentsCommon::numToField(remaining) : QString();
    Q_EMIT inputsChanged();
    Q_EMIT changed();
}

QVariant DocumentPaymentState::documentDate() const
{
    return m_documentDate ? QVariant(*m_documentDate) : QVariant();
}

void DocumentPaymentState::setDocumentDate(const QVariant& date)
{
    QDateTime value = date.toDateTime();
    if (!value.isValid() && date.metaType() == QMetaType::fromType<QDate>())
        value = date.toDate().startOfDay();
    setDocumentDate(value.isValid() ? std::optional<QDateTime>(value) : std::nullopt);
}

void DocumentPaymentState::setDocumentDate(std::optional<QDateTime> date, QDateTime now)
{
    m_documentDate = std::move(date);
    const QTime time(now.time().hour(), now.time().minute());
    m_date = m_documentDate ? QDateTime(m_documentDate->date(), time) : QDateTime(now.date(), time);
    Q_EMIT inputsChanged();
    Q_EMIT changed();
}

void DocumentPaymentState::setAmount(const QString& amount)
{
    if (amount == m_amount)
        return;
    m_amount = amount;
    m_fieldErrors.remove(u"amount_paid"_s);
    Q_EMIT changed();
}

QString DocumentPaymentState::dateText() const
{
    return DocumentsCommon::fmtDateSlash(m_date);
}
QString DocumentPaymentState::timeText() const
{
    return m_date.toString(u"HH:mm"_s);
}
QString DocumentPaymentState::documentDateText() const
{
    return m_documentDate ? DocumentsCommon::fmtDateSlash(m_documentDate) : QString();
}
QString DocumentPaymentState::totalText() const
{
    return DocumentsCommon::fmtMoney(m_total);
}
QString DocumentPaymentState::paidText() const
{
    return DocumentsCommon::fmtMoney(m_paid);
}
QString DocumentPaymentState::remainingText() const
{
    return DocumentsCommon::fmtMoney(m_remaining);
}

QVariantList DocumentPaymentState::types() const
{
    QVariantList list;
    for (const PaymentType& type : m_types)
        list.append(QVariantMap { { u"id"_s, type.id }, { u"name"_s, type.name }, { u"slug"_s, type.slug },
            { u"icon"_s, glyphOf(DocumentsCommon::paymentTypeIcon(type.slug)) },
            { u"color"_s, QVariant::fromValue(DocumentsCommon::paymentTypeColor(type.slug)) } });
    return list;
}

void DocumentPaymentState::refreshExisting()
{
    QVariantList list;
    for (const QJsonObject& offset : m_offsets) {
        const std::optional<QDateTime> day = asDateTime(offset.value("date"_L1));
        const QString when = day ? DocumentsCommon::fmtDate(day) : QString();
        QVariantMap row;
        row.insert(u"offset"_s, true);
        row.insert(u"title"_s, zvTr(offset.value("label"_L1).toString()));
        row.insert(u"badge"_s, offset.value("document_number"_L1).toString());
        row.insert(u"subtitle"_s, QString(when + u" • "_s + zvTr(u"Compensation automatique, sans mouvement d'argent"_s)));
        row.insert(u"amount"_s, DocumentsCommon::fmtMoney(offsetAmount(offset)));
        row.insert(u"icon"_s, QVariant());
        row.insert(u"color"_s, QVariant::fromValue(QColor(0x9333EA)));
        list.append(row);
    }
    for (const Transaction& payment : m_payments) {
        const std::optional<QString> slug = payment.paymentType ? std::optional<QString>(payment.paymentType->slug) : std::nullopt;
        QString title = payment.paymentType && !payment.paymentType->name.isEmpty() ? payment.paymentType->name : payment.bankName.value_or(QString());
        if (title.isEmpty())
            title = zvTr(u"Non renseigné"_s);
        QString subtitle = DocumentsCommon::fmtDateTime(payment.date);
        if (payment.reason && !payment.reason->isEmpty())
            subtitle += u" • "_s + *payment.reason;
        list.append(QVariantMap { { u"offset"_s, false }, { u"title"_s, title }, { u"badge"_s, QString() }, { u"subtitle"_s, subtitle },
            { u"amount"_s, DocumentsCommon::fmtMoney(payment.amountPaid) }, { u"icon"_s, glyphOf(DocumentsCommon::paymentTypeIcon(slug)) },
            { u"color"_s, QVariant::fromValue(DocumentsCommon::paymentTypeColor(slug)) } });
    }
    m_existing->replace(std::move(list));
    m_existing->setLoading(loading());
}

void DocumentPaymentState::setShowExisting(bool on)
{
    if (on == m_showExisting)
        return;
    m_showExisting = on;
    Q_EMIT changed();
}

void DocumentPaymentState::contextReady()
{
    load();
}

void DocumentPaymentState::load()
{
    [](DocumentPaymentState* self) -> QCoro::Task<> { co_await self->loadTask(); }(this);
}

QCoro::Task<> DocumentPaymentState::loadTask()
{
    const Guard self = newGeneration(); // the form's load: an older one's answer is dropped
    if (!repositories())
        co_return;
    DocumentsRepository* documents = &repositories()->documents;
    const qint64 id = m_documentId;
    // The three requests run together; only the means of payment are needed to record a payment.
    auto typesTask = repositories()->reference.paymentTypes();
    auto paymentsTask = [](DocumentsRepository* repo, qint64 id) -> QCoro::Task<QList<Transaction>> {
        try {
            co_return co_await repo->transactions(id);
        } catch (const std::exception&) {
            co_return {};
        }
    }(documents, id);
    auto offsetsTask = [](DocumentsRepository* repo, qint64 id) -> QCoro::Task<QList<QJsonObject>> {
        try {
            co_return co_await repo->creditOffsets(id);
        } catch (const std::exception&) {
            co_return {};
        }
    }(documents, id);
    QList<PaymentType> types;
    std::exception_ptr failure;
    try {
        types = co_await typesTask;
    } catch (...) {
        failure = std::current_exception();
    }
    QList<Transaction> payments = co_await paymentsTask;
    QList<QJsonObject> offsets = co_await offsetsTask;
    if (!self)
        co_return;
    if (failure) {
        setLoading(false);
        m_existing->setLoading(false);
        Q_EMIT changed();
        (void)report(failure, DocumentsCommon::genericError());
        co_return;
    }
    m_types.clear();
    for (const PaymentType& type : types)
        if (type.isActive)
            m_types.append(type);
    m_typeId.reset();
    if (!m_preselectSlug.isEmpty()) {
        const auto found = std::find_if(m_types.cbegin(), m_types.cend(), [this](const PaymentType& t) { return t.slug == m_preselectSlug; });
        if (found != m_types.cend())
            m_typeId = found->id;
    }
    m_payments = std::move(payments);
    m_offsets = std::move(offsets);
    m_showExisting = !m_offsets.isEmpty();
    setLoading(false);
    refreshExisting();
    Q_EMIT changed();
}

void DocumentPaymentState::settleAll()
{
    m_amount = DocumentsCommon::numToField(m_remaining);
    m_fieldErrors.remove(u"amount_paid"_s);
    Q_EMIT changed();
}

void DocumentPaymentState::selectType(qint64 id)
{
    m_typeId = id;
    m_typeError.clear();
    m_fieldErrors.remove(u"payment_type_id"_s);
    Q_EMIT changed();
}

void DocumentPaymentState::pickDate(QDate day)
{
    if (!day.isValid())
        return;
    m_date = QDateTime(day, m_date.time());
    Q_EMIT changed();
}

void DocumentPaymentState::pickToday()
{
    pickDate(QDate::currentDate());
}

void DocumentPaymentState::pickDocumentDate()
{
    if (m_documentDate)
        pickDate(m_documentDate->date());
}

void DocumentPaymentState::pickTime(int hour, int minute)
{
    const QTime time(hour, minute);
    if (!time.isValid())
        return;
    m_date = QDateTime(m_date.date(), time);
    Q_EMIT changed();
}

void DocumentPaymentState::save(bool keepOpen)
{
    [](DocumentPaymentState* self, bool keep) -> QCoro::Task<> { co_await self->saveTask(keep); }(this, keepOpen);
}

QCoro::Task<> DocumentPaymentState::saveTask(bool keepOpen)
{
    Repositories* repositories = this->repositories();
    if (saving() || !repositories)
        co_return;
    const double amount = DocumentsCommon::parseDecimal(m_amount);
    if (amount == 0.0) {
        const QString message = zvTr(u"Veuillez saisir un montant."_s);
        m_fieldErrors.insert(u"amount_paid"_s, message);
        Q_EMIT changed();
        toast(message, ZvToasts::Warning);
        co_return;
    }
    if (!m_typeId) {
        m_typeError = zvTr(u"Veuillez sélectionner un mode de paiement"_s);
        Q_EMIT changed();
        co_return;
    }
    m_typeError.clear();
    m_fieldErrors.clear();
    Q_EMIT changed();
    QJsonObject extra { { u"time"_s, m_date.toString(u"HH:mm"_s) } };
    if (const QString reference = m_reference.trimmed(); !reference.isEmpty())
        extra.insert(u"reference"_s, reference);
    const QString reason = m_notes.trimmed();
    const qint64 documentId = m_documentId;
    const QDate day = m_date.date();
    const std::optional<qint64> typeId = m_typeId;
    // A 422 names the fields it refused: they show under their inputs, beside the toast.
    const std::optional<ApiAck> ack = co_await act([=] { return repositories->documents.addPayment(documentId, amount, day, typeId, reason, extra); },
        zvTr(u"Le paiement n'a pas pu être enregistré."_s),
        { .success = zvTr(u"Paiement enregistré"_s), .failed = [this](const std::optional<QString>&, std::exception_ptr failure) {
             try {
                 std::rethrow_exception(failure);
             } catch (const ApiException& api) {
                 if (api.statusCode() == 422) {
                     m_fieldErrors = fieldErrorsOf(api);
                     Q_EMIT changed();
                 }
             } catch (...) {
             }
         } });
    if (!ack)
        co_return;
    m_saved = true;
    if (!keepOpen) {
        m_closing = true; // the modal closes: its save stays shown until then
        Q_EMIT changed();
        Q_EMIT closeRequested(true);
        co_return;
    }
    m_remaining = std::max(0.0, m_remaining - amount);
    m_amount = m_remaining > 0.009 ? DocumentsCommon::numToField(m_remaining) : QString();
    m_reference.clear();
    m_notes.clear();
    Q_EMIT changed();
    if (m_remaining <= 0.009)
        Q_EMIT closeRequested(true);
}

QString DocumentPayment::modalTitle(const QString& number, double remaining)
{
    return number + QStringLiteral(" - ") + (remaining > 0.009 ? QStringLiteral("Ajouter un paiement") : QStringLiteral("Paiements"));
}

#include "moc_document_actions_payment.cpp"
