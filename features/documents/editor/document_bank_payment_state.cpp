/*
 * Holds what the bank payment card of one document shows: the last answer with its links and
 * suggestions, the two row models derived from it, and the operation in progress. Code here
 * changes the state and emits changed, which rebuilds both models from the answer. Linking and
 * unlinking run as named actions and then load the answer anew, so the rows reflect what the
 * backend returns and not a local guess. paymentChanged tells listeners outside the card that the
 * document's payments may have moved.
 */
#include "features/documents/editor/document_bank_payment_state.h"

#include "core/i18n.h"
#include "core/json_values.h"
#include "data/models/json_helpers.h"
#include "data/repositories/repositories.h"
#include "features/documents/actions/document_actions_run.h"
#include "features/documents/shared/documents_common.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QJsonArray>
#include <QSet>
#include <QStringList>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Null and absent values become an empty text, so callers can test isEmpty() to choose a dash or
// leave a part out.
QString bankShown(const QJsonValue& value)
{
    if (value.isUndefined() || value.isNull())
        return {};
    return asText(value);
}

// Accepts the id as a number or as text: 42 and " 42 " both give 42, while "abc", an empty text or
// null gives nothing.
std::optional<qint64> bankTxIdOf(const QJsonValue& value)
{
    if (value.isDouble())
        return qint64(value.toDouble());
    if (value.isString()) {
        bool ok = false;
        const qint64 id = value.toString().trimmed().toLongLong(&ok);
        if (ok)
            return id;
    }
    return std::nullopt;
}

} // namespace

DocumentBankPaymentState::DocumentBankPaymentState(QObject* parent)
    : PageState(parent)
    , m_links(new ZvRowsModel({ "id", "txId", "title", "subtitle", "amount" }, "id", this))
    , m_suggestions(new ZvRowsModel({ "txId", "scoreText", "strong", "title", "subtitle", "amount", "suggestedAmount" }, "txId", this))
{
    // refreshRows() must therefore not emit changed itself, or the two would call each other
    // without end.
    connect(this, &DocumentBankPaymentState::changed, this, &DocumentBankPaymentState::refreshRows);
    connect(this, &PageState::actingChanged, this, &DocumentBankPaymentState::changed); // busy, idle
}

// Loading needs both a started page and an id. If the id comes first, contextReady() loads; if the
// page starts first, this setter does. Setting the same id again does nothing.
void DocumentBankPaymentState::setDocumentId(qint64 id)
{
    if (m_documentId == id)
        return;
    m_documentId = id;
    Q_EMIT inputsChanged();
    // The editor names its document once its card is made: the card reads it then.
    if (started() && m_documentId > 0)
        reload();
}

QList<QJsonObject> DocumentBankPaymentState::linkObjects() const
{
    return m_answer ? asMapList(m_answer->value(u"links"_s)) : QList<QJsonObject> {};
}

// Leaves out suggestions whose transaction is already linked. With a link on 11 and suggestions
// for 11, 12 and one without an id, the last two remain: an unreadable id cannot be matched, so it
// is kept.
QList<QJsonObject> DocumentBankPaymentState::openSuggestions() const
{
    if (!m_answer)
        return {};
    QSet<qint64> linked;
    for (const QJsonObject& link : linkObjects()) {
        if (const std::optional<qint64> id = asIntOrNull(link.value(u"tx_id"_s)))
            linked.insert(*id);
    }
    QList<QJsonObject> out;
    for (const QJsonObject& suggestion : asMapList(m_answer->value(u"suggestions"_s))) {
        const std::optional<qint64> id = bankTxIdOf(suggestion.value(u"tx_id"_s));
        if (!id || !linked.contains(*id))
            out.append(suggestion);
    }
    return out;
}

// Rebuilds both lists in full from the current answer. Before the first answer both are empty and
// only the loading flags differ.
void DocumentBankPaymentState::refreshRows()
{
    QVariantList links;
    for (const QJsonObject& link : linkObjects()) {
        const QString counterpart = bankShown(link.value(u"counterpart"_s));
        links.append(QVariantMap {
            { u"id"_s, QVariant(asInt(link.value(u"id"_s))) },
            { u"txId"_s, asIntOrNull(link.value(u"tx_id"_s)) ? QVariant(*asIntOrNull(link.value(u"tx_id"_s))) : QVariant() },
            { u"title"_s, QString((counterpart.isEmpty() ? u"-"_s : counterpart) + u" · "_s + bankShown(link.value(u"date"_s))) },
            { u"subtitle"_s, bankShown(link.value(u"communication"_s)) },
            { u"amount"_s, bankShown(link.value(u"amount"_s)) },
        });
    }
    m_links->replace(std::move(links));

    QVariantList suggestions;
    for (const QJsonObject& suggestion : openSuggestions()) {
        // The strong flag compares this unrounded score with 60, whereas the text is rounded: 59.6
        // reads "60 %" but is not marked strong.
        const double score = scoreOf(suggestion.value(u"score"_s));
        QStringList subtitle;
        // An empty communication is skipped, so the joined subtitle does not start with a dash.
        if (const QString communication = bankShown(suggestion.value(u"communication"_s)); !communication.isEmpty())
            subtitle.append(communication);
        for (const QJsonValue& reason : suggestion.value(u"reasons"_s).toArray())
            subtitle.append(bankShown(reason));
        const std::optional<double> suggested = asDoubleOrNull(suggestion.value(u"suggested_raw"_s));
        const std::optional<qint64> txId = bankTxIdOf(suggestion.value(u"tx_id"_s));
        suggestions.append(QVariantMap {
            { u"txId"_s, txId ? QVariant(*txId) : QVariant() },
            { u"scoreText"_s, scoreText(score) },
            { u"strong"_s, score >= 60.0 },
            { u"title"_s,
                QStringList { bankShown(suggestion.value(u"counterpart"_s)), bankShown(suggestion.value(u"date"_s)), bankShown(suggestion.value(u"bank"_s)) }
                    .join(u" · "_s) },
            { u"subtitle"_s, subtitle.join(u" — "_s) },
            { u"amount"_s, bankShown(suggestion.value(u"amount"_s)) },
            { u"suggestedAmount"_s, suggested ? QVariant(*suggested) : QVariant() },
        });
    }
    m_suggestions->replace(std::move(suggestions));
    m_links->setLoading(loading());
    m_suggestions->setLoading(loading());
}

// Reads numbers and texts with either decimal sign, so "87,5" gives 87.5. Anything else scores 0,
// which places it below the strong limit.
double DocumentBankPaymentState::scoreOf(const QJsonValue& value)
{
    if (value.isDouble())
        return value.toDouble();
    if (value.isString()) {
        bool ok = false;
        const double score = value.toString().trimmed().replace(u',', u'.').toDouble(&ok);
        if (ok)
            return score;
    }
    return 0.0;
}

QString DocumentBankPaymentState::scoreText(double score)
{
    // std::round() moves halves away from zero: 87.5 is shown as "88 %".
    return QString::number(qint64(std::round(score))) + u" %"_s;
}

double DocumentBankPaymentState::remaining() const
{
    // Zero stands for nothing left to pay as well as for no answer or no amount, which is why
    // remainingText() checks the answer itself.
    return m_answer ? asDoubleOrNull(m_answer->value(u"remaining_raw"_s)).value_or(0.0) : 0.0;
}

QString DocumentBankPaymentState::remainingText() const
{
    if (!m_answer)
        return {};
    return zvTr(u"Reste {amount}"_s, { { u"amount"_s, DocumentsCommon::fmtMoney(remaining()) } });
}

// No link and nothing detected gives no badge; detected without a link gives the detected text.
// Once a link exists the remainder decides: 25.00 is partial, 0.004 is paid.
QString DocumentBankPaymentState::paidBadge() const
{
    const bool anyLink = !linkObjects().isEmpty();
    const bool detected = m_answer && asBool(m_answer->value(u"payment_detected"_s));
    if (!detected && !anyLink)
        return {};
    if (!anyLink)
        return zvTr(u"Paiement détecté"_s);
    // The limit lies just under one cent, so residue from floating-point sums counts as paid while
    // a real 0.01 still counts as open.
    return remaining() > 0.009 ? zvTr(u"Partiellement payé"_s) : zvTr(u"Payé"_s);
}

bool DocumentBankPaymentState::showManual() const
{
    // Without links the manual entry is offered whatever the remainder, which includes the time
    // before the first answer.
    return remaining() > 0.009 || linkObjects().isEmpty();
}

bool DocumentBankPaymentState::showEmpty() const
{
    return linkObjects().isEmpty() && openSuggestions().isEmpty();
}

void DocumentBankPaymentState::setManual(bool manual)
{
    m_manual = manual;
    Q_EMIT changed();
}

// Packs three kinds of work into one number: 0 for a manual payment, a positive transaction id for
// linking, a negative link id for unlinking. "tx:42" gives 42 and "unlink:7" gives -7; the offsets
// 3 and 7 are the prefix lengths and must match the names set in doLink() and doUnlink().
std::optional<qint64> DocumentBankPaymentState::busy() const
{
    if (m_manual)
        return 0;
    for (const QString& name : actions()) {
        if (name.startsWith(u"tx:"_s))
            return QStringView(name).mid(3).toLongLong();
        if (name.startsWith(u"unlink:"_s))
            return -QStringView(name).mid(7).toLongLong();
    }
    return std::nullopt;
}

void DocumentBankPaymentState::contextReady()
{
    // No document named yet: nothing to read until its id comes.
    if (m_documentId > 0)
        reload();
}

void DocumentBankPaymentState::reload()
{
    doLoad();
}

QCoro::Task<> DocumentBankPaymentState::doLoad()
{
    // Without repositories nothing is asked: the card stays as it is.
    if (!repositories())
        co_return;
    // A 401 ends the session; the card keeps an error until it goes.
    QCoro::Task<std::optional<QJsonObject>> loading
        = load(repositories()->bank.documentBankSuggestions(m_documentId), DocumentsCommon::genericError(), { .how = PageContext::Report::Quiet });
    const Guard alive = guard();
    // Emitted between starting the load and awaiting it, so the rows can show their loading state
    // while the request runs.
    Q_EMIT changed();
    const std::optional<QJsonObject> answer = co_await std::move(loading);
    // The card may be destroyed during the request; touching a member after that would be
    // undefined behaviour.
    if (!alive)
        co_return;
    // A failed load keeps the previous answer, so the rows already shown do not vanish.
    if (answer)
        m_answer = answer;
    Q_EMIT changed();
}

void DocumentBankPaymentState::link(const QVariant& txId, const QVariant& amount)
{
    if (!idle())
        return;
    // An undefined or null amount means that none was given, which differs from 0: a zero is
    // passed on as an amount.
    doLink(txId.toLongLong(), amount.isValid() && !amount.isNull() ? std::optional<double>(amount.toDouble()) : std::nullopt);
}

QCoro::Task<> DocumentBankPaymentState::doLink(qint64 txId, std::optional<double> amount)
{
    Repositories* repositories = this->repositories();
    if (!repositories)
        co_return;
    // Copied now, so the link goes to the document current at the start even if setDocumentId()
    // changes the member meanwhile.
    const qint64 documentId = m_documentId;
    // The card reloads after the answer, a refusal included; the link shows busy until then.
    const std::optional<ApiAck> ack = co_await act(
        [=, this]() -> QCoro::Task<ApiAck> {
            const ApiAck answer = co_await repositories->bank.linkDocumentTransaction(documentId, txId, amount);
            co_await doLoad();
            co_return answer;
        },
        zvTr(u"Liaison impossible"_s), { .name = u"tx:"_s + QString::number(txId), .success = zvTr(u"Paiement lié"_s) });
    if (ack)
        Q_EMIT paymentChanged();
}

void DocumentBankPaymentState::unlink(const QVariant& linkId)
{
    if (!idle())
        return;
    doUnlink(linkId.toLongLong());
}

QCoro::Task<> DocumentBankPaymentState::doUnlink(qint64 linkId)
{
    Repositories* repositories = this->repositories();
    if (!repositories)
        co_return;
    // The drawer is told of every answer, a refusal included (the link may be gone all the same); a failed call tells it nothing.
    (void)co_await act(
        [=, this]() -> QCoro::Task<ApiAck> {
            const Guard alive = guard();
            const ApiAck answer = co_await repositories->bank.unlinkBankLink(linkId);
            if (!alive)
                co_return answer;
            // Emitted inside the call, before the reload, because act() may return no value for a
            // refusal and listeners are to hear of that as well.
            Q_EMIT paymentChanged();
            co_await doLoad();
            co_return answer;
        },
        zvTr(u"Déliaison impossible"_s), { .name = u"unlink:"_s + QString::number(linkId) });
}

void DocumentBankPaymentState::beginManual()
{
    if (idle())
        setManual(true);
}

// Lowers the flag in either case; only a recorded payment notifies listeners and reloads, as a
// cancelled entry changed nothing.
void DocumentBankPaymentState::endManual(bool recorded)
{
    setManual(false);
    if (!recorded)
        return;
    Q_EMIT paymentChanged();
    reload();
}

void DocumentBankPaymentState::manual(const QString& typeSlug)
{
    if (idle())
        doManual(typeSlug);
}

// Raises the manual flag, fetches the document, then hands over to the payment dialogue. While the
// object lives, each way out after that lowers the flag: endManual() after an answer, the last
// line after an exception.
QCoro::Task<> DocumentBankPaymentState::doManual(QString typeSlug)
{
    const Guard self = guard();
    // Has to precede setManual(true), or this early return would leave the card busy.
    if (!repositories())
        co_return;
    setManual(true);
    try {
        const DocumentDetail detail = co_await repositories()->documents.show(m_documentId);
        if (!self)
            co_return;
        std::optional<qint64> shopId;
        // The user's shop_id wins; default_shop_id is consulted only when it is absent. With
        // neither, the shop stays unset.
        if (AppSession* signedIn = session()) {
            const QJsonObject user = signedIn->user();
            shopId = asIntOrNull(user.value(u"shop_id"_s));
            if (!shopId)
                shopId = asIntOrNull(user.value(u"default_shop_id"_s));
        }
        DocumentActionsContext context;
        context.documents = &repositories()->documents;
        context.pageContext = this->context();
        context.page = this;
        context.act = [this](auto call, QString fallback, PageActOptions options) { return act(std::move(call), std::move(fallback), std::move(options)); };
        const bool recorded = co_await DocumentActions::addPayment(context, DocumentActionTarget::fromDetail(detail, DocumentTypeMeta::of(typeSlug), shopId));
        if (!self)
            co_return;
        endManual(recorded);
        co_return;
    } catch (...) {
        // Nobody awaits this task, since manual() only starts it, so the exception is reported
        // here and not passed on.
        if (self)
            (void)report(std::current_exception(), DocumentsCommon::genericError());
    }
    // Reached only after an exception, as the other paths have already returned.
    if (self)
        setManual(false);
}

#include "moc_document_bank_payment_state.cpp"
