#include "features/documents/editor/document_fx_card_state.h"

#include "core/i18n.h"
#include "data/repositories/repositories.h"
#include "features/documents/documents_common.h"
#include "ui/components/overlays/zv_toasts.h"

#include <stdexcept>

using namespace Qt::StringLiterals;

DocumentFxCardState::DocumentFxCardState(QObject* parent)
    : PageState(parent)
{
    // Nothing loaded yet: the card shows its skeleton until the first answer.
    setLoading(true);
}

void DocumentFxCardState::setDocumentId(qint64 id)
{
    if (m_documentId == id)
        return;
    m_documentId = id;
    Q_EMIT inputsChanged();
}

QVariant DocumentFxCardState::selectedCode() const
{
    for (const FxCurrency& currency : m_data.currencies) {
        if (currency.code == m_data.currency)
            return currency.code;
    }
    return {};
}

void DocumentFxCardState::contextReady()
{
    load();
}

void DocumentFxCardState::load()
{
    doLoad();
}

namespace {

/** The currency part of the document's review data; a failure when it cannot be read. */
QCoro::Task<DocumentFxData> fxDataOf(Repositories* repositories, qint64 documentId)
{
    const QJsonObject answer = co_await repositories->documents.reviewData(documentId);
    const std::optional<DocumentFxData> data = DocumentFxData::fromReview(answer);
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

QCoro::Task<> DocumentFxCardState::doPreview(QString code)
{
    const Guard self = guard();
    if (!repositories())
        co_return;
    m_data.currency = code;
    m_busy = true;
    Q_EMIT changed();
    try {
        const QJsonObject answer = co_await repositories()->documents.reviewFx(m_documentId, code, false);
        if (!self)
            co_return;
        m_data.applyPreview(code, answer);
    } catch (...) {
        if (!self)
            co_return;
        (void)report(std::current_exception(), DocumentsCommon::genericError());
    }
    m_busy = false;
    Q_EMIT changed();
}

void DocumentFxCardState::apply()
{
    if (m_busy || !m_data.canApply())
        return;
    doApply();
}

QCoro::Task<> DocumentFxCardState::doApply()
{
    const Guard self = guard();
    if (!repositories())
        co_return;
    m_busy = true;
    Q_EMIT changed();
    const bool euro = m_data.isEuro();
    try {
        const QJsonObject answer = co_await repositories()->documents.reviewFx(m_documentId, m_data.currency, true);
        if (!self)
            co_return;
        const QJsonValue success = answer.value(u"success"_s);
        if (!success.isBool() || !success.toBool()) {
            const QString message = answer.value(u"message"_s).toString();
            toast(message.isEmpty() ? zvTr(u"Conversion impossible"_s) : message, ZvToasts::Error);
        } else {
            toast(euro ? zvTr(u"Montants ramenés en euros"_s) : zvTr(u"Montants convertis au taux du jour du document"_s), ZvToasts::Success);
            Q_EMIT applied();
            co_await doLoad();
        }
    } catch (...) {
        if (!self)
            co_return;
        (void)report(std::current_exception(), DocumentsCommon::genericError());
    }
    if (!self)
        co_return;
    m_busy = false;
    Q_EMIT changed();
}

#include "moc_document_fx_card_state.cpp"
