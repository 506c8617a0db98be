/*
 * Holds what the payment form shows and turns it into one request, shared by three modes that
 * differ in wording, starting values and amount rules. The mode, period and payment types have to
 * be set before contextReady, which derives the editable fields from them once; later changes to
 * those inputs don't derive them again. save then parses the typed amount, refuses it with an
 * error text or sends it, and reports through signals. showVatPaymentModal wraps this in a modal
 * and reduces its closing value to a bool.
 */
#include "vat_payment_form.h"
#include "core/text_input.h"

#include "core/i18n.h"
#include "data/repositories/repositories.h"
#include "ui/components/buttons/zv_glyph.h"
#include "ui/components/overlays/zv_overlays.h"
#include "vat_shared.h"

#include <QUrl>

using namespace Qt::StringLiterals;

VatPaymentFormState::VatPaymentFormState(QObject* parent)
    : PageState(parent)
{
}

void VatPaymentFormState::setMode(int mode)
{
    if (m_mode == mode)
        return;
    m_mode = mode;
    Q_EMIT inputsChanged();
}

void VatPaymentFormState::setPeriod(const VatDeclaration& period)
{
    // Unlike the text setters, this stores and signals on every assignment, without comparing the
    // old and new period.
    m_period = period;
    Q_EMIT inputsChanged();
}

void VatPaymentFormState::setPaymentTypes(const QList<PaymentType>& types)
{
    m_types = types;
    Q_EMIT inputsChanged();
}

QVariantList VatPaymentFormState::paymentTypesValue() const
{
    QVariantList out;
    for (const PaymentType& type : m_types)
        out.append(QVariant::fromValue(type));
    return out;
}

void VatPaymentFormState::setPaymentTypesValue(const QVariantList& types)
{
    QList<PaymentType> list;
    for (const QVariant& value : types) {
        // An entry that doesn't convert to a PaymentType is dropped silently, so the stored list
        // can be shorter than the one given.
        if (value.canConvert<PaymentType>())
            list.append(value.value<PaymentType>());
    }
    setPaymentTypes(list);
}

void VatPaymentFormState::setAccountName(const QString& name)
{
    if (m_accountName == name)
        return;
    m_accountName = name;
    Q_EMIT inputsChanged();
}

void VatPaymentFormState::setIban(const QString& iban)
{
    if (m_iban == iban)
        return;
    m_iban = iban;
    Q_EMIT inputsChanged();
}

void VatPaymentFormState::setBic(const QString& bic)
{
    if (m_bic == bic)
        return;
    m_bic = bic;
    Q_EMIT inputsChanged();
}

void VatPaymentFormState::setAmountText(const QString& text)
{
    if (m_amountText == text)
        return;
    m_amountText = text;
    // An earlier amount error stays up while typing; it is reset by contextReady or by a save that
    // passes validation.
    Q_EMIT changed();
}

void VatPaymentFormState::setPaymentDate(const QDate& date)
{
    // The field offers no way to empty the date: an invalid one is not taken.
    if (!date.isValid() || m_date == date)
        return;
    m_date = date;
    Q_EMIT changed();
}

void VatPaymentFormState::setReference(const QString& reference)
{
    if (m_reference == reference)
        return;
    m_reference = reference;
    Q_EMIT changed();
}

void VatPaymentFormState::setPaymentTypeIdValue(const QVariant& id)
{
    bool ok = false;
    const qint64 value = id.toLongLong(&ok);
    // Null, invalid and non-numeric values all become "no type" rather than id 0, which toLongLong
    // would return for them.
    const std::optional<qint64> next = id.isValid() && !id.isNull() && ok ? std::optional<qint64>(value) : std::nullopt;
    if (m_typeId == next)
        return;
    m_typeId = next;
    Q_EMIT changed();
}

QString VatPaymentFormState::titleOf(int mode)
{
    switch (mode) {
    case VatPaymentMode::Update:
        return u"Modifier le paiement"_s;
    case VatPaymentMode::Advance:
        return u"Ajouter un acompte"_s;
    // A mode outside the enum is treated as MarkPaid, here as in saveLabel and in the request
    // saveTask picks.
    default:
        break;
    }
    return u"Marquer payée"_s;
}

int VatPaymentFormState::iconOf(int mode)
{
    return mode == VatPaymentMode::Advance ? 0xF4C0 : 0xF153;
}

QString VatPaymentFormState::amountLabel() const
{
    return m_mode == VatPaymentMode::Advance ? zvTr(u"Montant de l'acompte"_s) : zvTr(u"Montant payé"_s);
}

QString VatPaymentFormState::saveLabel() const
{
    switch (m_mode) {
    case VatPaymentMode::Update:
        return zvTr(u"Enregistrer"_s);
    case VatPaymentMode::Advance:
        return zvTr(u"Enregistrer l'acompte"_s);
    default:
        break;
    }
    return zvTr(u"Marquer payée"_s);
}

QString VatPaymentFormState::accountTitle() const
{
    return m_accountName.isEmpty() ? zvTr(u"Compte du SPF Finances"_s) : m_accountName;
}

QString VatPaymentFormState::accountLine() const
{
    // The separator travels with the BIC, so an account without one shows only its IBAN and no
    // dangling dot.
    const QString bic = m_bic.isEmpty() ? QString() : u"  ·  BIC "_s + m_bic;
    return zvTr(u"IBAN {fiscalIban}{fiscalBic}"_s, { { u"fiscalIban"_s, m_iban }, { u"fiscalBic"_s, bic } });
}

QString VatPaymentFormState::initialAmountText(const VatDeclaration& period, int mode)
{
    if (mode == VatPaymentMode::Advance)
        return QString();
    const double preferred = mode == VatPaymentMode::Update ? period.settledAmount : period.remainingAmount;
    // When the preferred amount is zero or negative, the net amount without its sign takes its
    // place: with 0 remaining and a net of -125.5, the field opens with "125,50".
    const Decimal chosen = preferred > 0 ? Decimal::fromDouble(preferred).value_or(Decimal()) : Decimal::fromDouble(period.netAmount).value_or(Decimal()).abs();
    return chosen.toFixed(2).replace(u'.', u',');
}

std::optional<Decimal> VatPaymentFormState::parsedAmount(const QString& text)
{
    // Spaces go first so that grouped input parses: "1 234,50" becomes "1234.50". Input made only
    // of spaces ends up empty and gives none, the same result as unreadable text, so callers must
    // look at the text to tell them apart.
    QString cleaned = TextInput::withoutWhiteSpace(text);
    cleaned.replace(u',', u'.');
    if (cleaned.isEmpty())
        return std::nullopt;
    return Decimal::parse(cleaned);
}

std::optional<qint64> VatPaymentFormState::initialPaymentType(const VatDeclaration& period, int mode, const QList<PaymentType>& types)
{
    // The loop runs on after a match, so a later type of the same name wins. Without any match, an
    // update falls through to the bank transfer like the other modes, and to none if that slug
    // isn't in the list.
    std::optional<qint64> chosen;
    if (mode == VatPaymentMode::Update && period.paymentMethod) {
        for (const PaymentType& type : types) {
            if (type.name == *period.paymentMethod)
                chosen = type.id;
        }
    }
    if (chosen)
        return chosen;
    for (const PaymentType& type : types) {
        if (type.slug == "banktransfert"_L1)
            return type.id;
    }
    return std::nullopt;
}

QDate VatPaymentFormState::initialDate(const VatDeclaration& period, int mode, const QDate& today)
{
    if (mode == VatPaymentMode::Update && period.paidAt && period.paidAt->isValid())
        return period.paidAt->date();
    return today;
}

void VatPaymentFormState::contextReady()
{
    // Overwrites whatever the editable fields held. The payment type is looked up in m_types, so
    // an empty list at this point leaves none selected.
    m_date = initialDate(m_period, m_mode, QDate::currentDate());
    m_amountText = initialAmountText(m_period, m_mode);
    m_reference = m_mode == VatPaymentMode::Update ? m_period.paymentReference.value_or(QString()) : QString();
    m_typeId = initialPaymentType(m_period, m_mode, m_types);
    m_amountError.reset();
    Q_EMIT changed();
}

void VatPaymentFormState::save()
{
    // A second click while a request is under way is ignored, which keeps one payment from being
    // sent twice.
    if (acting())
        return;
    saveTask();
}

QCoro::Task<> VatPaymentFormState::saveTask()
{
    const std::optional<Decimal> amount = parsedAmount(m_amountText);
    // One unit at scale 2, that is 0.01: an advance of 0 is refused and 0.01 is the smallest
    // accepted.
    static const Decimal cent = Decimal::fromScaled(1, 2);
    if (m_mode == VatPaymentMode::Advance && (!amount || *amount < cent)) {
        m_amountError = zvTr(u"Indiquez un montant supérieur à 0."_s);
        Q_EMIT changed();
        Q_EMIT saveFinished();
        co_return;
    }
    // Outside advance mode a blank field is allowed and sent as no amount, and 0 passes too; "abc"
    // and "-5" stop here. The raw text is tested because parsedAmount gives none for both blank
    // and unreadable input.
    if (!m_amountText.trimmed().isEmpty() && (!amount || amount->isNegative())) {
        m_amountError = zvTr(u"Montant invalide."_s);
        Q_EMIT changed();
        Q_EMIT saveFinished();
        co_return;
    }
    Repositories* repositories = this->repositories();
    if (!repositories)
        co_return;
    m_amountError.reset();
    Q_EMIT changed();

    // The guard and the copies below are taken before the coroutine suspends: the form may be gone
    // when the answer arrives, and edits made meanwhile must not alter the request.
    const Guard g = guard();
    const QString token = m_period.token;
    const std::optional<double> sent = amount ? std::optional<double>(amount->toDouble()) : std::nullopt;
    // Noon keeps the calendar day through a conversion to UTC: at UTC+2 it becomes 10:00 the same
    // day, where midnight would fall on the previous one.
    const std::optional<QDateTime> date = QDateTime(m_date, QTime(12, 0));
    const int mode = m_mode;
    const QString reference = m_reference;
    const std::optional<qint64> typeId = m_typeId;
    const QString success = m_mode == VatPaymentMode::Advance ? zvTr(u"Acompte enregistré."_s)
        : m_mode == VatPaymentMode::Update                    ? zvTr(u"Paiement mis à jour."_s)
                                                              : zvTr(u"Déclaration marquée comme payée."_s);
    const std::optional<ApiAck> ack = co_await act(
        [=] {
            // The 0.0 is never sent, since an advance without an amount was refused above.
            return mode == VatPaymentMode::Advance ? repositories->vatDeclarations.addAdvancePayment(token, sent.value_or(0.0), date, reference, typeId)
                : mode == VatPaymentMode::Update   ? repositories->vatDeclarations.updatePayment(token, sent, date, reference, typeId)
                                                   : repositories->vatDeclarations.markPaid(token, sent, date, reference, typeId);
        },
        Vat::writeFailedText(), { .success = success });
    // Must come before any use of the object after the wait, the signals included.
    if (!g)
        co_return;
    // Success signals saved first and then saveFinished; a failed request gives only saveFinished,
    // so the form stays open with its input.
    if (ack)
        Q_EMIT saved();
    Q_EMIT saveFinished();
}

// The parameters are taken by value because the coroutine outlives the call: references could
// dangle while the modal is open.
QCoro::Task<bool> showVatPaymentModal(
    QPointer<PageContext> context, VatDeclaration period, QString accountName, QString bic, QString iban, int mode, QList<PaymentType> paymentTypes)
{
    if (!context)
        co_return false;
    ZvModalOptions options;
    options.content = QUrl(u"qrc:/Orvantis/Vat/VatPaymentForm.qml"_s);
    options.title = VatPaymentFormState::titleOf(mode);
    options.subtitle = period.label;
    options.icon = QVariant::fromValue(ZvGlyph::fa(ZvGlyph::FaSolid, char32_t(VatPaymentFormState::iconOf(mode))));
    options.size = ZvModalSize::Md;
    // Wrapped one by one in variants, the form in which setPaymentTypesValue reads them back.
    QVariantList types;
    for (const PaymentType& type : paymentTypes)
        types.append(QVariant::fromValue(type));
    options.properties = {
        { u"context"_s, QVariant::fromValue(context.data()) },
        { u"period"_s, QVariant::fromValue(period) },
        { u"mode"_s, mode },
        { u"paymentTypes"_s, types },
        { u"accountName"_s, accountName },
        { u"iban"_s, iban },
        { u"bic"_s, bic },
    };
    // Closing without a value gives an invalid variant, which counts as false, so callers can
    // treat a dismissed form as nothing saved.
    const QVariant closed = co_await context->modal(options);
    co_return closed.isValid() && closed.toBool();
}

#include "moc_vat_payment_form.cpp"
