/*
 * Reads a document's currency data, asks for another currency's rate and runs the conversion, as
 * coroutines that wait for the backend and publish through `changed`. Reading starts once both the
 * context and an id above 0 are there, whichever comes last. A preview updates m_data, from which
 * apply then takes the currency to convert with. After a conversion the data is read again before
 * `applied` goes out.
 */
#include "features/documents/editor/document_fx_card_state.h"

#include "core/api_exception.h"
#include "core/i18n.h"
#include "data/repositories/repositories.h"
#include "features/documents/shared/documents_common.h"
#include "ui/components/overlays/zv_toasts.h"

#include <stdexcept>

using namespace Qt::StringLiterals;

DocumentFxCardState::DocumentFxCardState(QObject* parent)
    : PageState(parent)
{
    // `busy` is notified by `changed` but depends partly on acting(), so the base's signal has to
    // be passed on or bindings would miss the start and end of a conversion.
    connect(this, &PageState::actingChanged, this, &DocumentFxCardState::changed); // busy
}

void DocumentFxCardState::setDocumentId(qint64 id)
{
    if (m_documentId == id)
        return;
    m_documentId = id;
    Q_EMIT inputsChanged();
    // The editor names its document once its card is made: the card reads it then.
    if (started() && m_documentId > 0)
        load();
}

QVariant DocumentFxCardState::selectedCode() const
{
    // A document in a currency outside the list, say JPY with the four defaults, gives an invalid
    // QVariant.
    for (const FxCurrency& currency : m_data.currencies) {
        if (currency.code == m_data.currency)
            return currency.code;
    }
    return {};
}

void DocumentFxCardState::contextReady()
{
    // No document named yet: nothing to read until its id comes.
    if (m_documentId > 0)
        load();
}

void DocumentFxCardState::load()
{
    // The task is dropped: a QCoro task starts at once and runs on without its Task object. This
    // load() also hides the base's, hence the qualified call in doLoad.
    doLoad();
}

namespace {

/** The currency part of the document's review data; a failure when it cannot be read. */
QCoro::Task<DocumentFxData> fxDataOf(Repositories* repositories, qint64 documentId)
{
    const QJsonObject answer = co_await repositories->documents.reviewData(documentId);
    const std::optional<DocumentFxData> data = DocumentFxData::fromReview(answer);
    // Only an "fx" of the wrong type ends here; a missing one is a valid answer with defaults.
    // Throwing hands the case to the same failure report as a failed request.
    if (!data)
        throw std::runtime_error("the review data's currency part cannot be read");
    co_return *data;
}

} // namespace

QCoro::Task<> DocumentFxCardState::doLoad()
{
    if (!repositories())
        co_return;
    // Only the first load shows the skeleton; a failure shows as a toast.
    QCoro::Task<std::optional<DocumentFxData>> loading = PageState::load(
        fxDataOf(repositories(), m_documentId), DocumentsCommon::genericError(), { .silent = !this->loading(), .how = PageContext::Report::Toast });
    const Guard alive = guard();
    const std::optional<DocumentFxData> data = co_await std::move(loading);
    if (!alive)
        co_return;
    // After a failed read m_data keeps its former content, so the card stays filled.
    if (data)
        m_data = *data;
    Q_EMIT changed();
}

void DocumentFxCardState::preview(const QString& code)
{
    if (code.isEmpty() || code == m_data.currency)
        return;
    doPreview(code);
}

// The code is taken by value because the coroutine still needs it after its first wait, when the
// caller's string may be gone.
QCoro::Task<> DocumentFxCardState::doPreview(QString code)
{
    const Guard self = guard();
    if (!repositories())
        co_return;
    // Set before the wait, so that selectedCode follows the pick at once.
    m_data.currency = code;
    m_previewing = true;
    Q_EMIT changed();
    try {
        const QJsonObject answer = co_await repositories()->documents.reviewFx(m_documentId, code, false);
        if (!self)
            co_return;
        m_data.applyPreview(code, answer);
    } catch (...) {
        // Checked before report(), which is a member call and needs the state alive.
        if (!self)
            co_return;
        (void)report(std::current_exception(), DocumentsCommon::genericError());
    }
    m_previewing = false;
    Q_EMIT changed();
}

void DocumentFxCardState::apply()
{
    // Waiting for a running preview keeps the conversion from starting before that preview's rate
    // has arrived.
    if (busy() || !m_data.canApply())
        return;
    doApply();
}

QCoro::Task<> DocumentFxCardState::doApply()
{
    Repositories* repositories = this->repositories();
    if (!repositories)
        co_return;
    // Copied now because the reload inside the action replaces m_data, and the toast below must
    // describe the conversion that was asked for.
    const bool euro = m_data.isEuro();
    const qint64 documentId = m_documentId;
    const QString currency = m_data.currency;
    // The conversion and the reload after it are one action. Only a success flag that is true converted anything.
    const std::optional<QJsonObject> answer = co_await act(
        [=, this]() -> QCoro::Task<QJsonObject> {
            const QJsonObject converted = co_await repositories->documents.reviewFx(documentId, currency, true);
            const QJsonValue success = converted.value(u"success"_s);
            // A "success" of 1 or "true" counts as a failure too, since it is not a JSON boolean.
            // The throw skips the reload, the toast and `applied`.
            if (!success.isBool() || !success.toBool())
                throw ApiException(200, converted.value(u"message"_s).toString());
            co_await doLoad();
            co_return converted;
        },
        zvTr(u"Conversion impossible"_s));
    if (!answer)
        co_return;
    toast(euro ? zvTr(u"Montants ramenés en euros"_s) : zvTr(u"Montants convertis au taux du jour du document"_s), ZvToasts::Success);
    Q_EMIT applied();
}

#include "moc_document_fx_card_state.cpp"
