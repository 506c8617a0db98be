#pragma once

#include "app/pages/page_state.h"

#include <QByteArray>
#include <QtQml/qqmlregistration.h>

#include <exception>

class PdfBytesLoader;
class PdfZoomState;

/**
 * The preview of one document template: the PDF viewer's zoom and the loader of the template's preview PDF. The
 * bytes are asked for once; every later call of the loader gets the same answer (or the same failure).
 */
class TemplatePreviewState : public PageState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qint64 templateId READ templateId WRITE setTemplateId NOTIFY changed)
    Q_PROPERTY(PdfZoomState* zoomState READ zoomState CONSTANT)
    Q_PROPERTY(PdfBytesLoader* loader READ loader CONSTANT)

public:
    explicit TemplatePreviewState(QObject* parent = nullptr);
    ~TemplatePreviewState() override;

    [[nodiscard]] qint64 templateId() const { return m_templateId; }
    void setTemplateId(qint64 id);
    [[nodiscard]] PdfZoomState* zoomState() const { return m_zoom; }
    [[nodiscard]] PdfBytesLoader* loader() const { return m_loader; }
    /** How many times the bytes were asked of the backend. */
    [[nodiscard]] int requests() const { return m_requests; }

    QCoro::Task<QByteArray> bytes();

Q_SIGNALS:
    void changed();
    void fetched();

private:
    enum class Fetch { None, Running, Done };
    qint64 m_templateId = 0;
    PdfZoomState* m_zoom;
    PdfBytesLoader* m_loader;
    Fetch m_fetch = Fetch::None;
    QByteArray m_bytes;
    std::exception_ptr m_failure;
    int m_requests = 0;
};
