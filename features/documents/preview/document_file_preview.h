#pragma once

#include "app/pages/page_state.h"
#include "pdf_pages_view.h"
#include "pdf_zoom_state.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

#include <optional>

class Repositories;

namespace FilePreview {

/** How a stored file is shown: as PDF pages, as an image, or (neither) through its download. Both can be set. */
struct Kind {
    bool isPdf = false;
    bool isImage = false;
    bool operator==(const Kind&) const = default;
};

/** The kind from the mime type and the link without its query, lower-cased. */
[[nodiscard]] Kind kindOf(const QString& link, const QString& mimeType = {});
/** The body's height: 0.78 of the window's height, kept within 320..1000. */
[[nodiscard]] double bodyHeight(double windowHeight);

} // namespace FilePreview

/**
 * The body of the preview of an attached file: a PDF in the pages view with its zoom toolbar, an image, or the offer
 * to download anything else. The file is downloaded at most once per body.
 */
class DocumentFilePreviewState : public PageState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString url READ url WRITE setUrl NOTIFY inputsChanged)
    Q_PROPERTY(bool isPdf READ isPdf WRITE setIsPdf NOTIFY inputsChanged)
    Q_PROPERTY(bool isImage READ isImage WRITE setIsImage NOTIFY inputsChanged)
    Q_PROPERTY(bool imageFailed READ imageFailed WRITE setImageFailed NOTIFY statusChanged)
    Q_PROPERTY(PdfZoomState* zoomState READ zoomState CONSTANT)
    Q_PROPERTY(PdfBytesLoader* loader READ loader CONSTANT)
    Q_PROPERTY(bool showPdf READ showPdf NOTIFY statusChanged)
    Q_PROPERTY(bool showImage READ showImage NOTIFY statusChanged)
    Q_PROPERTY(bool showFallback READ showFallback NOTIFY statusChanged)
    Q_PROPERTY(bool showZoomTools READ showZoomTools NOTIFY statusChanged)

public:
    explicit DocumentFilePreviewState(QObject* parent = nullptr);

    [[nodiscard]] const QString& url() const { return m_url; }
    void setUrl(const QString& url);
    [[nodiscard]] bool isPdf() const { return m_isPdf; }
    void setIsPdf(bool isPdf);
    [[nodiscard]] bool isImage() const { return m_isImage; }
    void setIsImage(bool isImage);
    [[nodiscard]] bool imageFailed() const { return m_imageFailed; }
    /** Set by the view when the image could not be loaded. */
    void setImageFailed(bool failed);

    [[nodiscard]] PdfZoomState* zoomState() const { return m_zoomState; }
    [[nodiscard]] PdfBytesLoader* loader() const { return m_loader; }
    [[nodiscard]] bool showPdf() const { return m_isPdf && !m_zoomState->isFailed(); }
    [[nodiscard]] bool showImage() const { return !showPdf() && m_isImage && !m_imageFailed; }
    [[nodiscard]] bool showFallback() const { return !showPdf() && !showImage(); }
    /** The zoom buttons, the percentage and the page count: a PDF that opened. */
    [[nodiscard]] bool showZoomTools() const { return m_isPdf && m_zoomState->loaded() && !m_zoomState->isFailed(); }
    [[nodiscard]] int downloadCount() const { return m_downloadCount; }

Q_SIGNALS:
    void inputsChanged();
    void statusChanged();

private:
    QCoro::Task<QByteArray> load();

    QString m_url;
    bool m_isPdf = false;
    bool m_isImage = false;
    bool m_imageFailed = false;
    PdfZoomState* m_zoomState;
    PdfBytesLoader* m_loader;
    std::optional<QByteArray> m_bytes;
    bool m_downloading = false;
    int m_downloadCount = 0;
};

/** Opens the preview of a stored file through the page's context (none without one): "Aperçu" with the file's name, its body deciding how to show it. */
QCoro::Task<> showFilePreviewModal(QPointer<PageContext> context, QString fileName, QString link, QString mimeType = {});
/** The absolute address of a stored file link; the link unchanged when it gives none. */
[[nodiscard]] QString filePreviewAddress(const QString& link);
