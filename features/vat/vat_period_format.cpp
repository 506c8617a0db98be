/*
 * Builds the values the VAT views bind to, from a status key or from a whole period. The three
 * status methods go from key to enum to Vat::VatStatusUi, while card() unwraps the QML value and
 * leaves the work to cardOf(). cardOf() keeps no state: it asks the Vat helpers for status,
 * balance, deadline and path, then writes texts and flags into one map whose keys are the contract
 * with the view.
 */
#include "vat_period_format.h"

#include "core/i18n.h"
#include "ui/components/dates/zv_dates.h"
#include "ui/components/format/ops_format.h"
#include "vat_shared.h"

using namespace Qt::StringLiterals;

QString VatPeriodFormat::statusLabel(const QString& key)
{
    // statusFromKey() matches exactly, so an unknown, empty or differently cased key such as
    // "Paid" is shown as pending; the gradient and icon lookups use the same default.
    return Vat::VatStatusUi::label(Vat::statusFromKey(key).value_or(Vat::VatStatus::Pending));
}

ZvGradient VatPeriodFormat::statusGradient(const QString& key)
{
    return Vat::VatStatusUi::gradient(Vat::statusFromKey(key).value_or(Vat::VatStatus::Pending));
}

int VatPeriodFormat::statusIcon(const QString& key)
{
    return Vat::VatStatusUi::icon(Vat::statusFromKey(key).value_or(Vat::VatStatus::Pending));
}

QVariantMap VatPeriodFormat::card(const QVariant& period)
{
    // QVariant::value() gives a default-constructed declaration when the variant holds something
    // that can't convert, so a wrong argument yields the card of an empty period, not an error.
    return cardOf(period.value<VatDeclaration>(), zvCurrentDateLanguage());
}

QVariantMap VatPeriodFormat::cardOf(const VatDeclaration& period, const QString& language)
{
    using namespace Vat;
    const VatStatus status = statusOf(period);
    QVariantMap card;
    card.insert(u"status"_s, statusKey(status));
    card.insert(u"statusLabel"_s, VatStatusUi::label(status));
    card.insert(u"statusIcon"_s, VatStatusUi::icon(status));
    card.insert(u"label"_s, period.label);
    card.insert(u"token"_s, period.token);
    QString periodLine;
    // Both ends are needed for a range; with one missing the key is still inserted, with an empty
    // text.
    if (period.startDate && period.endDate)
        periodLine = zvFormatDayMonth(period.startDate->date(), language) + u" - "_s + zvFormatDayMonthYear(period.endDate->date(), language);
    card.insert(u"periodLine"_s, periodLine);
    const Balance balance = balanceOf(period);
    switch (balance.kind) {
    case Balance::Pay:
        card.insert(u"balanceKind"_s, u"pay"_s);
        card.insert(u"balanceLabel"_s, zvTr(u"Montant à payer à l'État"_s));
        card.insert(u"balanceIcon"_s, 0xF0AA);
        break;
    case Balance::Recover:
        card.insert(u"balanceKind"_s, u"recover"_s);
        card.insert(u"balanceLabel"_s, zvTr(u"Montant à récupérer"_s));
        card.insert(u"balanceIcon"_s, 0xF0AB);
        break;
    case Balance::Neutral:
        card.insert(u"balanceKind"_s, u"neutral"_s);
        card.insert(u"balanceLabel"_s, zvTr(u"Solde neutre"_s));
        card.insert(u"balanceIcon"_s, 0x3D);
        break;
    }
    // The sign is dropped because balanceKind carries it: 100 collected and 150 deductible give
    // -50, shown as 50 under "recover".
    card.insert(u"balanceAmount"_s, balance.signedAmount.abs().toDouble());
    card.insert(u"balanceText"_s, opsMoney(balance.signedAmount.abs().toDouble()));
    card.insert(u"collectedText"_s, opsMoney(period.vatCollected));
    card.insert(u"deductibleText"_s, opsMoney(period.vatDeductible));
    const std::optional<QDate> deadline = deadlineOf(period);
    card.insert(u"deadlineText"_s,
        deadline ? zvTr(u"Échéance: {day}/{month}"_s, { { u"day"_s, opsTwo(deadline->day()) }, { u"month"_s, opsTwo(deadline->month()) } })
                 : zvTr(u"Échéance: -"_s));
    QString submission;
    if (period.submitted)
        submission = period.submittedAt ? opsDateSlash(*period.submittedAt) : zvTr(u"Soumise"_s);
    else
        submission = zvTr(u"Non soumise"_s);
    card.insert(u"submissionLine"_s, submission);
    // The two actions exclude each other, since one needs submitted unset and the other needs it
    // set; without a token both stay off.
    const bool hasToken = !period.token.isEmpty();
    card.insert(u"canSubmit"_s, hasToken && !period.submitted);
    card.insert(u"canMarkPaid"_s, hasToken && period.submitted && !period.paid);
    card.insert(u"path"_s, vatShowPath(period));
    return card;
}

#include "moc_vat_period_format.cpp"
