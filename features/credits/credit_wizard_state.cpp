/*
 * Turns the texts typed in the credit wizard into decimals, totals and the JSON body of the
 * creation, and opens the wizard as a modal. The amounts stay as typed text and are parsed at each
 * read, so every total follows the current input without a stored copy. ScheduleWizardState brings
 * the shared part (rate, count, dates, interest), and the overrides here supply the principal, the
 * step checks, the body and the request. The setters emit changed(), the one signal behind the
 * properties, so the views read them again.
 */
#include "credit_wizard_state.h"

#include "app/pages/schedule/schedule_payment_types.h"
#include "core/i18n.h"
#include "data/repositories/repositories.h"
#include "ui/components/buttons/zv_glyph.h"
#include "ui/components/format/ops_format.h"
#include "ui/components/overlays/zv_overlays.h"
#include "ui/components/overlays/zv_toasts.h"
#include "ui/components/schedule/zv_schedule_kit.h"

#include <QJSValue>
#include <QJsonValue>
#include <QVariantMap>

using namespace Qt::StringLiterals;

CreditWizardState::CreditWizardState(QObject* parent)
    : ScheduleWizardState(parent)
{
}

QCoro::Task<> CreditWizardState::loadChoicesTask()
{
    Repositories* repos = repositories();
    if (!repos)
        co_return;
    // Taken before the first wait, so that it can tell after it whether going on still makes
    // sense.
    const Guard g = guard();
    // Not read: the select stays empty and says so (`notRead` holds "accounts").
    if (const std::optional<QList<ShopBankAccount>> accounts
        = co_await read(repos->settings.bankAccounts(), zvTr(u"Impossible de charger les comptes bancaires."_s), { .name = u"accounts"_s })) {
        // Cleared only once the read has succeeded. Inactive accounts are left out of the choices.
        m_bankItems.clear();
        for (const ShopBankAccount& account : *accounts) {
            if (!account.isActive)
                continue;
            const QString first = account.bankName.value_or(account.label.value_or(account.iban));
            // An account with neither bank name nor label shows its IBAN on both lines. One with
            // only a label shows that label twice, and the search text then holds just a space and
            // the IBAN.
            const QString second = account.label.value_or(account.iban);
            m_bankItems.append(QVariantMap { { u"value"_s, account.id }, { u"label"_s, first }, { u"subtitle"_s, second },
                { u"searchText"_s, QString(account.bankName.value_or(QString()) + u" "_s + account.iban) } });
        }
        Q_EMIT changed();
    }
    // The payment types are not requested when the guard no longer holds after the first read. A
    // failed read of the accounts does not stop this one.
    if (!g)
        co_return;
    // Not read: the chips stay empty and say so (`notRead` holds "paymentTypes").
    if (const std::optional<QList<PaymentType>> types
        = co_await read(repos->reference.paymentTypes(), zvTr(u"Impossible de charger les méthodes de paiement."_s), { .name = u"paymentTypes"_s })) {
        m_paymentTypes = schedPaymentTypeOptions(*types);
        Q_EMIT changed();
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
    // Unlike setDirection(), there is no test for an equal value: choosing the same type again
    // still clears the error.
    m_type = key;
    clearError();
    Q_EMIT changed();
}

void CreditWizardState::setBankAccountId(const QVariant& id)
{
    bool ok = false;
    const qint64 value = id.toLongLong(&ok);
    // Only a whole number above 0 counts as an account. Null, 0, a negative value or a text that
    // is not a number clears the choice, and body() then sends null.
    m_bankAccount = ok && value > 0 ? std::optional<qint64>(value) : std::nullopt;
    Q_EMIT changed();
}

Decimal CreditWizardState::borrowed() const
{
    return schedParse(m_borrowed);
}

Decimal CreditWizardState::insurance() const
{
    return schedParse(m_insurance);
}

Decimal CreditWizardState::fees() const
{
    return schedParse(m_fees);
}

Decimal CreditWizardState::grandTotal() const
{
    // installment() divides this sum by the count, so insurance and fees are spread over the
    // instalments like the interest.
    return borrowed() + totalInterest() + insurance() + fees();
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
    // Insurance or fees are enough: with a rate of 0 and fees of 50 the line is still shown.
    return rate().isPositive() || insurance().isPositive() || fees().isPositive();
}

void CreditWizardState::setDesiredText(const QString& text)
{
    m_desired = text;
    const Decimal desired = schedParse(text);
    // A count below 1 is taken as 1, which keeps the divisor below above 0.
    const int n = std::max(1, count());
    const Decimal principal = borrowed();
    // Without a positive amount and a positive instalment the rate stays as it was; the typed text
    // is kept either way.
    if (principal.isPositive() && desired.isPositive()) {
        // rate = (d × n − P − insurance − fees) / (P × n / 12) × 100, never below 0.
        const Decimal surplus = desired * Decimal::fromInt(n) - principal - insurance() - fees();
        // 1200 is the 12 months times the 100 of the percentage, multiplied first so that the only
        // rounding is in the division. With 12000 borrowed over 12 instalments, 120 of insurance,
        // no fees and 1050 wished for, the surplus is 12600 - 12000 - 120 = 480, and 480 × 1200 /
        // 144000 gives a rate of 4.00.
        const Decimal value = (surplus * Decimal(1200)).divided(principal * Decimal::fromInt(n), 2).value_or(Decimal());
        m_rate = (value.isNegative() ? Decimal() : value).toFixed(2);
    }
    Q_EMIT changed();
}

std::optional<QString> CreditWizardState::stepFailure(int step) const
{
    // The type is tested before the lender, so the type is named when both are missing. A lender
    // made of spaces counts as missing, in line with the trimmed name that body() sends. Any step
    // other than 1 and 2 passes.
    if (step == 1) {
        if (m_type.isEmpty())
            return zvTr(u"Type de crédit"_s);
        if (m_lender.trimmed().isEmpty())
            return zvTr(u"Organisme prêteur"_s);
    } else if (step == 2) {
        return scheduleFailure(borrowed(), 600, zvTr(u"Montant emprunté & Nombre de mensualités"_s), zvTr(u"Nombre de mensualités : 600 maximum"_s));
    }
    return std::nullopt;
}

QJsonObject CreditWizardState::body() const
{
    QJsonObject body;
    body.insert(u"credit_type"_s, m_type);
    body.insert(u"lender_name"_s, m_lender.trimmed());
    body.insert(u"contract_number"_s, optionalText(m_contract));
    body.insert(u"bank_account_id"_s, m_bankAccount ? QJsonValue(*m_bankAccount) : QJsonValue());
    body.insert(u"description"_s, optionalText(m_description));
    body.insert(u"borrowed_amount"_s, borrowed().toJson());
    body.insert(u"interest_rate"_s, rate().toJson());
    // Insurance and fees that are not positive go out as null rather than 0, while the borrowed
    // amount and the rate are always sent as figures.
    body.insert(u"insurance_amount"_s, insurance().isPositive() ? insurance().toJson() : QJsonValue());
    body.insert(u"fees_amount"_s, fees().isPositive() ? fees().toJson() : QJsonValue());
    body.insert(u"installments_count"_s, count());
    body.insert(u"frequency"_s, frequency());
    body.insert(u"start_date"_s, opsApiDate(startDate()));
    body.insert(u"direction"_s, m_direction);
    return body;
}

QCoro::Task<ApiAck> CreditWizardState::post(Repositories* repos, QJsonObject body)
{
    // The body is a by-value parameter, so the coroutine keeps it alive while the request is
    // pending.
    co_return co_await repos->credits.create(body);
}

QString CreditWizardState::submitFailureText() const
{
    return zvTr(u"Erreur lors de la création du crédit"_s);
}

QString CreditWizardState::createdText() const
{
    return zvTr(u"Crédit créé avec succès"_s);
}

QCoro::Task<std::optional<bool>> showCreditCreateModal(QPointer<PageContext> context, QString direction)
{
    if (!context)
        co_return std::nullopt;
    ZvModalOptions options;
    options.content = QUrl(u"qrc:/Orvantis/Credits/CreditWizard.qml"_s);
    // Any direction other than "granted" gets the title of a borrowed credit.
    options.title = direction == "granted"_L1 ? u"Nouveau prêt accordé"_s : u"Nouveau crédit"_s;
    options.icon = QVariant::fromValue(ZvGlyph::fa(ZvGlyph::FaSolid, 0xF4C0));
    options.size = ZvModalSize::Lg;
    options.properties = { { u"direction"_s, direction } };
    QVariant closed = co_await context->modal(options);
    // A value closed from QML can arrive wrapped in a QJSValue. It is unwrapped before the test
    // below, because a variant holding a QJSValue is valid even when that value is undefined or
    // null.
    if (closed.canConvert<QJSValue>())
        closed = closed.value<QJSValue>().toVariant();
    // None is kept apart from false: toBool() alone would turn a dismissal into false.
    if (!closed.isValid() || closed.isNull())
        co_return std::nullopt;
    co_return closed.toBool();
}

#include "moc_credit_wizard_state.cpp"
