/*
 * Turns one backend request for a template's preview into an answer that all callers share. The
 * loader calls bytes(), where m_fetch moves from None through Running to Done: the first caller
 * sends the request and stores the bytes or the exception, callers arriving meanwhile wait for the
 * fetched signal, and later ones read the stored outcome.
 */
#include "template_preview_state.h"

#include "data/repositories/repositories.h"
#include "features/documents/preview/pdf_pages_view.h"
#include "features/documents/preview/pdf_zoom_state.h"

#include <qcorosignal.h>

#include <stdexcept>

TemplatePreviewState::TemplatePreviewState(QObject* parent)
    : PageState(parent)
    , m_zoom(new PdfZoomState(this))
    , m_loader(new PdfBytesLoader([this]() -> QCoro::Task<QByteArray> { return bytes(); }, this))
{
}

TemplatePreviewState::~TemplatePreviewState() = default;

void TemplatePreviewState::setTemplateId(qint64 id)
{
    if (id == m_templateId)
        return;
    m_templateId = id;
    Q_EMIT changed();
}

QCoro::Task<QByteArray> TemplatePreviewState::bytes()
{
    if (m_fetch == Fetch::Running) {
        const Guard self = guard();
        co_await qCoro(this, &TemplatePreviewState::fetched);
        if (!self)
            throw std::runtime_error("preview closed");
    } else if (m_fetch == Fetch::None) {
        m_fetch = Fetch::Running;
        ++m_requests;
        Guard alive = guard();
        Repositories* repos = repositories();
        QByteArray bytes;
        std::exception_ptr failure;
        try {
            if (!repos)
                throw std::runtime_error("no repositories");
            // The id is read here, when the single request leaves, so it has to be set before the
            // first call of bytes().
            bytes = co_await repos->documents.templatePreview(m_templateId);
        } catch (...) {
            failure = std::current_exception();
        }
        if (!alive)
            throw std::runtime_error("preview closed");
        m_bytes = bytes;
        m_failure = failure;
        m_fetch = Fetch::Done;
        Q_EMIT fetched();
    }
    if (m_failure)
        std::rethrow_exception(m_failure);
    co_return QByteArray(m_bytes);
}

#include "moc_template_preview_state.cpp"
