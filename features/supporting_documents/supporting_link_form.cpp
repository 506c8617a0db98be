/*
 * Holds the logic behind linking a document to a bank transaction. The picker state searches
 * candidates and exposes them as rows; a row passed to the form state becomes its choice, which is
 * sent with the classification and optional account. The modal function feeds the form its
 * document and accounts, then turns the closing value into a plain success flag.
 */
#include "supporting_link_form.h"

#include "core/api_exception.h"
#include "core/i18n.h"
#include "data/repositories/repositories.h"
#include "supporting_document_looks.h"
#include "ui/components/buttons/zv_glyph.h"
#include "ui/components/overlays/zv_overlays.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QUrl>

using namespace Qt::StringLiterals;

SupportingTxPickerState::SupportingTxPickerState(QObject* parent)
    : PageState(parent)
{
}

void SupportingTxPickerState::setAmountValue(const QVariant& amount)
{
    std::optional<double> next;
    // An absent amount stays distinct from 0: null gives nullopt, while 0 is kept as an amount to
    // match. A change here starts no search; the next one reads it.
    if (amount.isValid() && !amount.isNull())
        next = amount.toDouble();
    if (next == m_amount)
        return;
    m_amount = next;
    Q_EMIT inputsChanged();
}

QVariantList SupportingTxPickerState::resultRows() const
{
    QVariantList out;
    for (const SupportingTxCandidate& candidate : m_results)
        out.append(sdCandidateRow(candidate));
    return out;
}

void SupportingTxPickerState::contextReady()
{
    search(QString());
}

void SupportingTxPickerState::search(const QString& query)
{
    searchTask(query);
}

QCoro::Task<> SupportingTxPickerState::searchTask(QString query)
{
    Repositories* repositories = this->repositories();
    if (!repositories)
        co_return;
    // QCoro tasks start eagerly, so load() has already begun when the generation is read below,
    // and changed() goes out before the answer is awaited. Keep this order.
    QCoro::Task<std::optional<QList<SupportingTxCandidate>>> reading
        = load(repositories->supportingDocuments.searchTransactions(m_amount, query), zvTr(u"Recherche impossible."_s));
    const Guard g = currentGeneration();
    Q_EMIT changed();
    const std::optional<QList<SupportingTxCandidate>> results = co_await std::move(reading);
    // A stale search leaves the results alone and does not emit searched().
    if (!g)
        co_return;
    // After a failure the previous results stay, yet searched() is still emitted.
    if (results)
        m_results = *results;
    Q_EMIT changed();
    Q_EMIT searched();
}

SupportingLinkFormState::SupportingLinkFormState(QObject* parent)
    : PageState(parent)
{
    // busy and canSubmit depend on acting() but notify through changed(); without this forwarding
    // their QML bindings would go stale.
    connect(this, &PageState::actingChanged, this, &SupportingLinkFormState::changed); // canSubmit
}

void SupportingLinkFormState::setDocument(const SupportingDocument& document)
{
    m_document = document;
    Q_EMIT inputsChanged();
}

QVariantList SupportingLinkFormState::accountsValue() const
{
    QVariantList out;
    for (const CurrentAccount& account : m_accounts)
        out.append(QVariant::fromValue(account));
    return out;
}

void SupportingLinkFormState::setAccountsValue(const QVariantList& accounts)
{
    QList<CurrentAccount> list;
    // Values of another type are skipped silently.
    for (const QVariant& value : accounts)
        if (value.canConvert<CurrentAccount>())
            list.append(value.value<CurrentAccount>());
    setAccounts(list);
}

void SupportingLinkFormState::setAccounts(const QList<CurrentAccount>& accounts)
{
    m_accounts = accounts;
    Q_EMIT inputsChanged();
}

QVariantList SupportingLinkFormState::accountOptions() const
{
    return sdAccountOptions(m_accounts);
}

void SupportingLinkFormState::setClassification(const QString& classification)
{
    // Anything but "current_account" falls back to "purchase", so an empty string also selects
    // "purchase".
    const QString next = classification == "current_account"_L1 ? classification : u"purchase"_s;
    if (next == m_classification)
        return;
    m_classification = next;
    Q_EMIT changed();
}

void SupportingLinkFormState::setAccountIdValue(qint64 id)
{
    // QML uses 0 for no account; accountIdValue() maps nullopt back to 0.
    const std::optional<qint64> next = id != 0 ? std::optional<qint64>(id) : std::nullopt;
    if (next == m_accountId)
        return;
    m_accountId = next;
    Q_EMIT changed();
}

void SupportingLinkFormState::choose(const QVariant& row)
{
    const QVariantMap map = row.toMap();
    // A missing or non-numeric id converts to 0, so such a row clears the choice too. The id and
    // the row always change together.
    if (map.isEmpty() || map.value(u"id"_s).toLongLong() == 0) {
        m_chosen.reset();
        m_chosenRow.clear();
    } else {
        m_chosen = map.value(u"id"_s).toLongLong();
        m_chosenRow = map;
    }
    Q_EMIT changed();
}

void SupportingLinkFormState::submit()
{
    // submitTask() dereferences m_chosen unchecked, so this test is its precondition; busy() also
    // blocks a second submit after a success.
    if (!m_chosen || busy())
        return;
    submitTask();
}

QCoro::Task<> SupportingLinkFormState::submitTask()
{
    Repositories* repositories = this->repositories();
    if (!repositories)
        co_return;
    const Guard g = guard();
    // With account 7 selected and then "purchase", nullopt is sent, but m_accountId keeps 7 for a
    // switch back.
    const std::optional<qint64> account = m_classification == "current_account"_L1 ? m_accountId : std::nullopt;
    // Local copies let the lambda capture values instead of `this`, so later edits of the form
    // cannot alter the request.
    const qint64 document = m_document.id;
    const QString classification = m_classification;
    const qint64 chosen = *m_chosen;
    const std::optional<ApiAck> ack
        = co_await act([=] { return repositories->supportingDocuments.link(document, classification, chosen, account); }, zvTr(u"Erreur"_s));
    if (!g)
        co_return;
    if (ack) {
        m_done = true; // the modal closes: its button stays busy until then
        Q_EMIT changed();
        // A blank message, spaces included, gives way to the default text.
        toast(ack->message.trimmed().isEmpty() ? zvTr(u"Transaction liée et classée."_s) : ack->message, ZvToasts::Success);
        Q_EMIT linked();
    }
    Q_EMIT submitFinished();
}

// Parameters are taken by value because the coroutine frame must own them across the wait.
QCoro::Task<bool> showSupportingLinkModal(QPointer<PageContext> context, QList<CurrentAccount> accounts, SupportingDocument document)
{
    if (!context)
        co_return false;
    ZvModalOptions options;
    options.content = QUrl(u"qrc:/Orvantis/SupportingDocuments/LinkForm.qml"_s);
    options.title = u"Lier une transaction"_s;
    options.subtitle = document.label;
    options.icon = QVariant::fromValue(ZvGlyph::fa(ZvGlyph::FaSolid, char32_t(0xF0C1)));
    options.size = ZvModalSize::Md;
    QVariantList list;
    for (const CurrentAccount& account : accounts)
        list.append(QVariant::fromValue(account));
    options.properties = {
        { u"context"_s, QVariant::fromValue(context.data()) },
        { u"document"_s, QVariant::fromValue(document) },
        { u"accounts"_s, list },
    };
    const QVariant closed = co_await context->modal(options);
    // A modal closed without a value yields an invalid QVariant, hence false.
    co_return closed.isValid() && closed.toBool();
}

#include "moc_supporting_link_form.cpp"
