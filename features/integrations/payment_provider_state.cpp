/*
 * Feeds the payment provider view: it takes a slug and a status from the host, reads the summary
 * and transactions of a period, and turns them into tiles and rows. The first load needs both the
 * inputs and the page context, so setInputs and contextReady each end in maybeStart, and whichever
 * comes last starts it. Later loads come from a valid new date or from load(). An answer replaces
 * summary and transactions together, and the view's lists are computed from them on each read. The
 * slug "mollie" selects the requests, the last tile and the third column.
 */
#include "payment_provider_state.h"

#include "app/pages/page_context.h"
#include "core/api_exception.h"
#include "core/i18n.h"
#include "data/models/json_helpers.h"
#include "data/repositories/payments_repository.h"
#include "data/repositories/repositories.h"
#include "integration_detail_state.h"
#include "integrations_page_state.h"
#include "ui/components/buttons/zv_glyph.h"
#include "ui/components/display/zv_badges.h"
#include "ui/components/format/ops_format.h"

#include <QColor>
#include <QHash>
#include <QVariantMap>

using namespace Qt::StringLiterals;

namespace {

/** The provider's summary and its transactions over the dates, read side by side; the first failure is the read's. */
struct ProviderRead {
    QJsonObject summary;
    QList<ProviderTransaction> transactions;
};

// Both tasks are created before the first co_await. A QCoro task runs at once up to its first
// suspension, so the second request does not wait for the first one's answer.
QCoro::Task<ProviderRead> readProvider(Repositories* repositories, bool isMollie, QDate from, QDate to)
{
    QCoro::Task<QJsonObject> summary = isMollie ? repositories->payments.mollieSummary(from, to) : repositories->payments.cleverSummary(from, to);
    QCoro::Task<QList<ProviderTransaction>> transactions
        = isMollie ? repositories->payments.mollieTransactions(from, to) : repositories->payments.cleverTransactions(from, to);
    // The summary is awaited first, so when both requests fail its exception is the one that
    // leaves this function.
    ProviderRead read { co_await std::move(summary), {} };
    read.transactions = co_await std::move(transactions);
    co_return read;
}

} // namespace

PaymentProviderState::PaymentProviderState(QObject* parent)
    : PageState(parent)
{
    // The period opens on the 30 days up to today: on 31 March it runs from 1 March to 31 March.
    m_to = QDate::currentDate();
    m_from = m_to.addDays(-30);
}

void PaymentProviderState::setDetail(IntegrationDetailState* detail)
{
    if (detail == m_detail)
        return;
    m_detail = detail;
    readDetail();
}

void PaymentProviderState::readDetail()
{
    // The detail is read only while no inputs are set, so inputs given directly through setInputs
    // are not overwritten by a detail that arrives later.
    if (!m_detail || m_inputsSet)
        return;
    setInputs(m_detail->slug(), m_detail->paymentStatus());
}

void PaymentProviderState::setInputs(const QString& slug, std::optional<PaymentProviderStatus> status)
{
    m_slug = slug;
    m_status = std::move(status);
    // This flag, not m_status, tells that the host has spoken: an empty status is a valid input
    // and means its request failed. It must be set before maybeStart, which does nothing without
    // it.
    m_inputsSet = true;
    Q_EMIT inputsChanged();
    maybeStart();
}

void PaymentProviderState::contextReady()
{
    maybeStart();
}

void PaymentProviderState::maybeStart()
{
    // The view starts once, with its inputs and its context: a later change of the inputs starts no load.
    if (m_started || !m_inputsSet || !repositories())
        return;
    // The flag says that the start was decided, not that a load ran: with no connection none is
    // made. That is why setFrom and setTo test connected() as well.
    m_started = true;
    if (connected())
        load();
}

bool PaymentProviderState::connected() const
{
    if (!m_status)
        return false;
    // One sign is enough: a merchant account in the list, or the installed flag with an empty
    // list.
    return !m_status->merchants.isEmpty() || m_status->installed;
}

QString PaymentProviderState::accountName(const QJsonObject& account)
{
    // The first key that is present and not null wins, even when its text is empty. A value that
    // is not a string goes through QVariant, so an account with only the id 42 is shown as "42".
    for (const char* key : { "name", "label", "id" }) {
        const QJsonValue value = account.value(QLatin1StringView(key));
        if (value.isUndefined() || value.isNull())
            continue;
        return value.isString() ? value.toString() : value.toVariant().toString();
    }
    return {};
}

QVariantList PaymentProviderState::accounts() const
{
    QVariantList out;
    if (!m_status)
        return out;
    // Only a JSON true marks the default account; a missing key, 1 or "true" gives false.
    for (const QJsonObject& account : m_status->merchants)
        out.append(QVariantMap { { u"name"_s, accountName(account) }, { u"isDefault"_s, account.value("is_default"_L1) == QJsonValue(true) } });
    return out;
}

void PaymentProviderState::setFrom(const QDate& date)
{
    // An invalid date is ignored: the old one stays, with no signal and no load.
    if (!date.isValid())
        return;
    m_from = date;
    // Before the start the date is just stored, and the first load then uses it.
    Q_EMIT periodChanged();
    if (m_started && connected())
        load();
}

void PaymentProviderState::setTo(const QDate& date)
{
    if (!date.isValid())
        return;
    m_to = date;
    Q_EMIT periodChanged();
    // As in setFrom, each accepted date starts its own load, so changing both ends of the period
    // starts two, and only the later one's answer is kept.
    if (m_started && connected())
        load();
}

std::pair<QString, int> PaymentProviderState::statusLabel(const std::optional<QString>& status)
{
    using V = ZvBadgeVariant::Value;
    static const QHash<QString, std::pair<QString, int>> labels {
        { u"paid"_s, { u"Payé"_s, V::Success } },
        { u"authorized"_s, { u"Autorisé"_s, V::Warning } },
        { u"refunded"_s, { u"Remboursé"_s, V::Info } },
        { u"open"_s, { u"Ouvert"_s, V::Warning } },
        { u"pending"_s, { u"En attente"_s, V::Warning } },
        { u"processing"_s, { u"En traitement"_s, V::Warning } },
        { u"queued"_s, { u"En file"_s, V::Warning } },
        { u"canceled"_s, { u"Annulé"_s, V::Danger } },
        { u"expired"_s, { u"Expiré"_s, V::Danger } },
        { u"failed"_s, { u"Échoué"_s, V::Danger } },
        { u"charged_back"_s, { u"Contesté"_s, V::Danger } },
        { u"chargeback_reversed"_s, { u"Contestation annulée"_s, V::Neutral } },
        { u"accept"_s, { u"Acceptée"_s, V::Success } },
        { u"approved"_s, { u"Approuvée"_s, V::Success } },
        { u"declined"_s, { u"Refusée"_s, V::Danger } },
        { u"refused"_s, { u"Refusée"_s, V::Danger } },
        { u"reversed"_s, { u"Annulée"_s, V::Info } },
        { u"settled"_s, { u"Réglée"_s, V::Success } },
        { u"captured"_s, { u"Capturée"_s, V::Success } },
        { u"cancelled"_s, { u"Annulée"_s, V::Danger } },
        { u"unknown"_s, { u"Inconnu"_s, V::Neutral } },
    };
    if (!status)
        return { u"-"_s, V::Neutral };
    // The lookup is exact, so "Paid" with a capital is not found and appears as it came, on a
    // neutral badge. The spellings "canceled" and "cancelled" are separate entries with different
    // labels.
    return labels.value(*status, { *status, V::Neutral });
}

QString PaymentProviderState::methodText(const ProviderTransaction& transaction)
{
    static const QHash<QString, QString> labels {
        { u"creditcard"_s, u"Carte de crédit"_s },
        { u"debitcard"_s, u"Carte de débit"_s },
        { u"banktransfer"_s, u"Virement bancaire"_s },
        { u"directdebit"_s, u"Domiciliation"_s },
        { u"pointofsale"_s, u"Sur place (terminal)"_s },
        { u"giftcard"_s, u"Carte cadeau"_s },
        { u"token_payment"_s, u"Paiement par jeton"_s },
    };
    if (transaction.method) {
        // No label in the table is empty, so an empty result means that the method is unknown, and
        // its raw name is shown.
        const QString label = labels.value(*transaction.method);
        return label.isEmpty() ? *transaction.method : label;
    }
    if (transaction.terminal)
        return *transaction.terminal;
    return u"-"_s;
}

QVariantList PaymentProviderState::tiles() const
{
    // A figure that is missing counts as 0, so before the first answer the money tiles show a zero
    // amount and not a blank.
    const auto amount = [this](const char* key) { return opsMoney(asDoubleOrNull(m_summary.value(QLatin1StringView(key))).value_or(0.0)); };
    const auto tile = [](const QString& label, const QString& value, ZvGlyph icon, const char* color) {
        return QVariantMap { { u"label"_s, label }, { u"value"_s, value }, { u"icon"_s, QVariant::fromValue(icon) },
            { u"color"_s, QColor(QLatin1StringView(color)) } };
    };
    // The summary's own count goes before the number of rows held: with a count of 120 and 50
    // transactions the tile says 120. Without a count it says 50.
    const std::optional<qint64> count = asIntOrNull(m_summary.value("count"_L1));
    QVariantList out {
        tile(zvTr(u"Transactions"_s), QString::number(count.value_or(m_transactions.size())), ZvGlyph::fa(ZvGlyph::FaSolid, 0xF543), "#6366F1"),
        tile(zvTr(u"Encaissé"_s), amount("in"), ZvGlyph::fa(ZvGlyph::FaSolid, 0xF063), "#059669"),
        tile(zvTr(u"Net encaissé"_s), amount("net"), ZvGlyph::fa(ZvGlyph::FaSolid, 0xF555), "#7C3AED"),
    };
    if (mollie())
        out.append(tile(zvTr(u"Frais Mollie"_s), amount("fees"), ZvGlyph::fa(ZvGlyph::FaSolid, 0x25), "#D97706"));
    else
        out.append(tile(zvTr(u"Sorties"_s), amount("out"), ZvGlyph::fa(ZvGlyph::FaSolid, 0xF062), "#EF4444"));
    return out;
}

QVariantList PaymentProviderState::rows() const
{
    QVariantList out;
    for (const ProviderTransaction& transaction : m_transactions) {
        // methodText and statusLabel return untranslated texts, so both are translated in this
        // loop.
        const QString method = zvTr(methodText(transaction));
        const QString description = transaction.description.value_or(QString());
        const auto [label, variant] = statusLabel(transaction.status);
        // The date's own fields, as the backend sent them, with no change of zone.
        QDateTime when = QDateTime::fromString(transaction.dateText, Qt::ISODateWithMs);
        // A text that is not an ISO date falls back to the date already parsed; when that is
        // missing too, both date cells stay empty.
        if (!when.isValid())
            when = transaction.date.value_or(QDateTime());
        const QString date = when.isValid() ? opsDateSlash(when.date()) : QString();
        // An empty description becomes "-" under "description" but the method under "firstLine".
        // The value "third" is the method for Mollie, otherwise the terminal, and the method again
        // when there is no terminal.
        out.append(QVariantMap {
            { u"description"_s, description.isEmpty() ? u"-"_s : description },
            { u"firstLine"_s, description.isEmpty() ? method : description },
            { u"date"_s, date },
            { u"dateTime"_s, when.isValid() ? date + u' ' + when.time().toString(u"HH:mm"_s) : QString() },
            { u"method"_s, method },
            { u"third"_s, mollie() ? method : transaction.terminal.value_or(method) },
            { u"amount"_s, opsMoney(transaction.amount) },
            { u"negative"_s, transaction.amount < 0 },
            { u"statusLabel"_s, zvTr(label) },
            { u"statusVariant"_s, variant },
        });
    }
    return out;
}

void PaymentProviderState::load()
{
    // The task is not awaited: it carries on by itself and tells the view through stateChanged and
    // loaded.
    doLoad();
}

QCoro::Task<> PaymentProviderState::doLoad()
{
    Repositories* repositories = this->repositories();
    if (!repositories)
        co_return;
    // Dates picked or a refresh while a load runs: only the latest load's answer stays. A failure shows its message
    // with a retry; a refused sign-in ends the session.
    QCoro::Task<std::optional<ProviderRead>> loading
        = PageState::load(readProvider(repositories, mollie(), m_from, m_to), zvTr(u"Impossible de charger les transactions."_s));
    // The guard is taken after the call to PageState::load, so that it stands for this load and
    // not for the one before.
    const Guard current = currentGeneration();
    // Lets the view show that a load is under way; the tiles and rows still hold the previous
    // answer until the new one is in.
    Q_EMIT stateChanged();
    std::optional<ProviderRead> answer = co_await std::move(loading);
    if (!current)
        co_return;
    if (!answer && !hasError())
        co_return; // a 401 ended the session: the view stays as it is while the router leaves
    // After a failure the previous figures and rows stay, and the signals below still go out so
    // that the view reads the error.
    if (answer) {
        // The figures may sit in an inner "summary" object or at the top level: {"summary": {"in":
        // 5}} and {"in": 5} both end with 5 under "in".
        const QJsonValue inner = answer->summary.value("summary"_L1);
        m_summary = inner.isObject() ? inner.toObject() : answer->summary;
        m_transactions = std::move(answer->transactions);
    }
    Q_EMIT stateChanged();
    Q_EMIT loaded();
}

void PaymentProviderState::webOnly(const QString& title)
{
    integrationsWebOnly(context(), title, m_slug);
}

#include "moc_payment_provider_state.cpp"
