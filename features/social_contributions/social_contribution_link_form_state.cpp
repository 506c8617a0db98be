/*
 * Drives a picker that ties an instalment to an existing document or transaction, or to a payment
 * created on the spot. Typed text goes through the debouncer to searchTask, which publishes
 * results only while its generation is still the latest. Both sending routes, linkTask and
 * createAndLinkTask, end in sendTask, which turns the outcome into a toast and a signal. The kind
 * has to be set before the context arrives, since contextReady reads it once to decide what to
 * load and setKind starts no new search.
 */
#include "social_contribution_link_form_state.h"

#include "core/api_exception.h"
#include "core/i18n.h"
#include "data/models/api_ack.h"
#include "data/repositories/repositories.h"
#include "social_contribution_vocabulary.h"
#include "ui/components/format/ops_debouncer.h"
#include "ui/components/format/ops_format.h"
#include "ui/components/overlays/zv_toasts.h"
#include "ui/components/schedule/zv_schedule_kit.h"

#include <QVariantMap>

#include <chrono>
#include <cmath>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

// The payment form gets no QObject parent because the unique_ptr already owns it.
SocialContributionLinkFormState::SocialContributionLinkFormState(QObject* parent)
    : PageState(parent)
    , m_debouncer(std::make_unique<OpsDebouncer>(400ms))
    , m_payment(std::make_unique<SocialContributionMarkPaidFormState>())
{
}

// Defaulted here and not in the header, where OpsDebouncer is only forward-declared: the
// unique_ptr needs the complete type to delete it.
SocialContributionLinkFormState::~SocialContributionLinkFormState() = default;

void SocialContributionLinkFormState::setKind(const QString& kind)
{
    if (kind == m_kind)
        return;
    m_kind = kind;
    Q_EMIT changedState();
}

void SocialContributionLinkFormState::setInstallmentId(qint64 id)
{
    if (id == m_installmentId)
        return;
    m_installmentId = id;
    Q_EMIT changedState();
}

void SocialContributionLinkFormState::setMode(int mode)
{
    // A mode other than 0 or 1 is ignored, so setMode(2) leaves the current tab in place.
    if (mode == m_mode || (mode != 0 && mode != 1))
        return;
    m_mode = mode;
    Q_EMIT changedState();
}

void SocialContributionLinkFormState::setNotes(const QString& notes)
{
    if (notes == m_notes)
        return;
    m_notes = notes;
    Q_EMIT changedState();
}

void SocialContributionLinkFormState::prefillAmount(double amount)
{
    // No payment type or account given: the type becomes the default one once the types are read.
    m_payment->prefill(amount, QVariant(), QVariant());
}

void SocialContributionLinkFormState::contextReady()
{
    // Only the transaction form creates payments: it reads the payment types, accounts and cards.
    if (m_kind != "document"_L1)
        m_payment->setContext(context());
    // Called directly, without the debouncer, so the list is requested with an empty text as soon
    // as the form opens.
    searchTask(QString());
}

void SocialContributionLinkFormState::searchTyped(const QString& text)
{
    // The lambda captures nothing and takes all it needs as parameters: a coroutine copies its
    // parameters into its frame, whereas captures would go away with this temporary lambda at the
    // end of the statement.
    [](Guard alive, SocialContributionLinkFormState* self, OpsDebouncer* debouncer, QString text) -> QCoro::Task<> {
        co_await debouncer->run(u"q"_s, [alive, self, text]() -> QCoro::Task<> {
            // The form may be destroyed during the delay, so the guard is tested before `self` is
            // touched.
            if (alive)
                co_await self->searchTask(text);
        });
    }(guard(), this, m_debouncer.get(), text);
}

QCoro::Task<> SocialContributionLinkFormState::searchTask(QString text)
{
    Repositories* repos = repositories();
    if (!repos)
        co_return;
    // Taking a new generation turns the guards of earlier searches false, which is what makes
    // their answers drop out below.
    const Guard g = newGeneration();
    m_searching = true;
    setError(std::nullopt);
    Q_EMIT changedState();
    // Gathered locally so that the results on show stay untouched until this answer is known to be
    // current.
    QVariantList results;
    std::exception_ptr failure;
    try {
        if (m_kind == "document"_L1) {
            for (const SocialDocumentOption& option : co_await repos->socialContributions.searchDocuments(text)) {
                QStringList parts;
                if (option.date)
                    parts.append(opsDateSlash(*option.date));
                parts.append(opsMoney(option.amount));
                // An entry without a reference is titled by its id: id 42 gives "#42". With no
                // date, the subtitle is the amount alone.
                results.append(
                    QVariantMap { { u"id"_s, option.id }, { u"title"_s, option.reference.isEmpty() ? u"#"_s + QString::number(option.id) : option.reference },
                        { u"subtitle"_s, parts.join(u" · "_s) } });
            }
        } else {
            for (const SocialTransactionOption& option : co_await repos->socialContributions.searchTransactions(text)) {
                QStringList parts;
                if (option.date)
                    parts.append(opsDateSlash(*option.date));
                // The sign is dropped for transactions, so -80 and 80 read the same; document
                // amounts above keep theirs.
                parts.append(opsMoney(std::abs(option.amount)));
                results.append(QVariantMap { { u"id"_s, option.id },
                    { u"title"_s, option.reason.isEmpty() ? u"#"_s + QString::number(option.id) : option.reason }, { u"subtitle"_s, parts.join(u" · "_s) } });
            }
        }
    } catch (...) {
        // Kept for later instead of being handled here, so that a failure of an outdated search is
        // dropped by the same generation test as an outdated answer.
        failure = std::current_exception();
    }
    // A newer search started meanwhile: this answer is stale.
    if (!g)
        co_return;
    // Reached by the latest search only; a stale one returns earlier and leaves the flag to the
    // search that replaced it.
    m_searching = false;
    if (failure) {
        // A 401 ends the session; the form shows the message meanwhile.
        (void)report(failure, QString(), PageContext::Report::Quiet);
        try {
            std::rethrow_exception(failure);
        } catch (const ApiException& e) {
            // A 404 is shown as the web-only message instead of the server's own text. After any
            // failure the previous results remain listed.
            setError(e.statusCode() == 404 ? scWebOnly() : e.message());
        } catch (...) {
            setError(zvTr(u"Erreur"_s));
        }
    } else {
        m_results = results;
    }
    Q_EMIT changedState();
    Q_EMIT searched();
}

void SocialContributionLinkFormState::choose(qint64 id)
{
    // Zero or a negative id clears the choice. The id is not looked up in the results, which lets
    // a choice outlive the search that offered it.
    m_chosenId = id > 0 ? std::optional<qint64>(id) : std::nullopt;
    Q_EMIT changedState();
}

void SocialContributionLinkFormState::link()
{
    if (acting())
        return;
    const bool document = m_kind == "document"_L1;
    if (!m_chosenId) {
        toast(document ? zvTr(u"Rechercher un document..."_s) : zvTr(u"Rechercher une transaction"_s), ZvToasts::Error);
        return;
    }
    linkTask();
}

QCoro::Task<> SocialContributionLinkFormState::linkTask()
{
    Repositories* repos = repositories();
    if (!repos || !m_chosenId)
        co_return;
    // Both ids are copied before the request starts, so a later choose or setInstallmentId cannot
    // alter what is sent.
    const qint64 installment = m_installmentId;
    const qint64 chosen = *m_chosenId;
    if (m_kind == "document"_L1)
        co_await sendTask(
            [repos, installment, chosen]() { return repos->socialContributions.linkDocument(installment, chosen); }, zvTr(u"Document lié avec succès"_s));
    else
        co_await sendTask([repos, installment, chosen]() { return repos->socialContributions.linkTransaction(installment, chosen); },
            zvTr(u"Transaction liée avec succès"_s));
}

std::optional<QJsonObject> SocialContributionLinkFormState::createBody() const
{
    const double amount = schedParse(m_payment->amountText()).toDouble();
    // Written as a negated comparison so that NaN is refused along with zero and negative amounts.
    if (!(amount > 0.0) || !m_payment->date().isValid())
        return std::nullopt;
    // The payment form reports a missing id as 0, which has to leave as JSON null and not as an
    // id.
    const auto orNull = [](qint64 id) { return id > 0 ? QJsonValue(id) : QJsonValue(QJsonValue::Null); };
    // Decides which means of payment is sent; the other is null even if it was chosen earlier.
    // With account 3 and card 7 both chosen, a card type sends a null account and card 7, any
    // other type sends account 3 and a null card.
    const bool card = m_payment->isCard();
    const QString reason = m_notes.trimmed();
    return QJsonObject { { u"amount"_s, amount }, { u"date"_s, opsApiDate(m_payment->date()) },
        { u"reason"_s, reason.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(reason) }, { u"installment_id"_s, m_installmentId },
        { u"payment_type_id"_s, orNull(m_payment->paymentTypeIdValue()) },
        { u"bank_account_id"_s, card ? QJsonValue(QJsonValue::Null) : orNull(m_payment->bankAccountIdValue()) },
        { u"bank_card_id"_s, card ? orNull(m_payment->bankCardIdValue()) : QJsonValue(QJsonValue::Null) } };
}

void SocialContributionLinkFormState::createAndLink()
{
    if (acting())
        return;
    // This body only serves as the validity test; createAndLinkTask builds the one it sends.
    if (!createBody()) {
        toast(zvTr(u"Le montant et la date sont requis"_s), ZvToasts::Error);
        return;
    }
    createAndLinkTask();
}

QCoro::Task<> SocialContributionLinkFormState::createAndLinkTask()
{
    Repositories* repos = repositories();
    const std::optional<QJsonObject> body = createBody();
    if (!repos || !body)
        co_return;
    const QJsonObject fields = *body;
    co_await sendTask([repos, fields]() { return repos->socialContributions.createTransactionInline(fields); }, zvTr(u"Transaction créée et liée"_s));
}

// Shared end of linking and creating: success gives a toast then `linked`, while a reported
// failure gives `linkFailed` through the callback.
QCoro::Task<> SocialContributionLinkFormState::sendTask(std::function<QCoro::Task<ApiAck>()> action, QString successText)
{
    const std::optional<ApiAck> ack = co_await act(std::move(action), zvTr(u"Erreur"_s),
        { .how = PageContext::Report::Quiet,
            .failed = [this, refused = scShowFailure(context())](const std::optional<QString>& message, std::exception_ptr failure) {
                // The failure is handed to the display callback first, so listeners of
                // `linkFailed` run after it.
                refused(message, failure);
                Q_EMIT linkFailed();
            } });
    // Without an acknowledgement there is nothing to announce: no success toast and no `linked`.
    if (!ack)
        co_return;
    toast(scAckText(*ack, successText), ZvToasts::Success);
    Q_EMIT linked();
}

#include "moc_social_contribution_link_form_state.cpp"
