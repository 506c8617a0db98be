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

class AppSession;
class Repositories;

/**
 * The state of the PDF preview embedded in a document's page: its own zoom state, started at the page's zoom, and the
 * loader of its viewer, which downloads the document's PDF once per address. A failed preview can be tried again.
 */
class DocumentPdfPreviewState : public PageState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString url READ url WRITE setUrl NOTIFY urlChanged)
    Q_PROPERTY(int zoom READ zoom WRITE setZoom NOTIFY zoomChanged)
    Q_PROPERTY(PdfZoomState* zoomState READ zoomState CONSTANT)
    Q_PROPERTY(PdfBytesLoader* loader READ loader CONSTANT)
    Q_PROPERTY(bool hasPdf READ hasPdf NOTIFY urlChanged)
    Q_PROPERTY(bool showViewer READ showViewer NOTIFY statusChanged)
    Q_PROPERTY(bool showLoader READ showLoader NOTIFY statusChanged)
    Q_PROPERTY(bool showSheet READ showSheet NOTIFY statusChanged)
    /** Changes when the viewer must be built anew (another address, or a retry). */
    Q_PROPERTY(int viewerKey READ viewerKey NOTIFY statusChanged)

public:
    explicit DocumentPdfPreviewState(QObject* parent = nullptr);

    [[nodiscard]] const QString& url() const { return m_url; }
    void setUrl(const QString& url);
    [[nodiscard]] int zoom() const { return m_zoom; }
    void setZoom(int zoom);

    [[nodiscard]] PdfZoomState* zoomState() const { return m_zoomState; }
    [[nodiscard]] PdfBytesLoader* loader() const { return m_loader; }
    [[nodiscard]] bool hasPdf() const { return !m_url.trimmed().isEmpty(); }
    [[nodiscard]] bool showViewer() const { return hasPdf() && !m_zoomState->isFailed(); }
    [[nodiscard]] bool showLoader() const { return hasPdf() && !m_zoomState->loaded(); }
    [[nodiscard]] bool showSheet() const { return !hasPdf() || m_zoomState->isFailed(); }
    [[nodiscard]] int viewerKey() const { return m_viewerKey; }
    /** How many downloads were started. */
    [[nodiscard]] int downloadCount() const { return m_downloadCount; }

    /** Forgets a failed download and builds the viewer again, which downloads the PDF once more. */
    Q_INVOKABLE void retry();

Q_SIGNALS:
    void urlChanged();
    void zoomChanged();
    void statusChanged();

private:
    QCoro::Task<QByteArray> load();

    QString m_url;
    int m_zoom = 100;
    PdfZoomState* m_zoomState;
    PdfBytesLoader* m_loader;
    std::optional<QByteArray> m_bytes;
    QString m_bytesUrl;
    bool m_downloading = false;
    int m_viewerKey = 0;
    int m_downloadCount = 0;
};

/**
 * The viewer state of the review drawer of an imported document: its zoom state, the source file's address, the
 * document's number and the loading flag, filled once from the document's detail.
 */
class DocumentReviewDrawerState : public PageState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qint64 documentId READ documentId WRITE setDocumentId NOTIFY documentIdChanged)
    Q_PROPERTY(PdfZoomState* zoomState READ zoomState CONSTANT)
    Q_PROPERTY(PdfBytesLoader* loader READ loader CONSTANT)
    Q_PROPERTY(QString sourceUrl READ sourceUrl NOTIFY changed)
    Q_PROPERTY(QString number READ number NOTIFY changed)
    Q_PROPERTY(QString paneTitle READ paneTitle NOTIFY changed)
    Q_PROPERTY(bool changedFlag READ changedFlag WRITE setChangedFlag NOTIFY changed)

public:
    explicit DocumentReviewDrawerState(QObject* parent = nullptr);

    [[nodiscard]] qint64 documentId() const { return m_documentId; }
    void setDocumentId(qint64 id);

    [[nodiscard]] PdfZoomState* zoomState() const { return m_zoomState; }
    [[nodiscard]] PdfBytesLoader* loader() const { return m_loader; }
    [[nodiscard]] QString sourceUrl() const { return m_sourceUrl.value_or(QString()); }
    [[nodiscard]] QString number() const { return m_number.value_or(QString()); }
    /** The number, or "Fichier source" when there is none. */
    [[nodiscard]] QString paneTitle() const;
    [[nodiscard]] bool changedFlag() const { return m_changed; }
    /** Set by the embedded editor when the document was saved; the drawer hands it back when closed. */
    void setChangedFlag(bool changed);

    /** Reads the document once; the context's arrival starts it, once the id bound beside it is set. */
    void load();

Q_SIGNALS:
    void documentIdChanged();
    void changed();

protected:
    void contextReady() override;

private:
    QCoro::Task<> doLoad();
    QCoro::Task<QByteArray> fetchSource();

    qint64 m_documentId = 0;
    PdfZoomState* m_zoomState;
    PdfBytesLoader* m_loader;
    std::optional<QString> m_sourceUrl;
    std::optional<QString> m_number;
    bool m_changed = false;
    bool m_loadStarted = false;
};

namespace PdfPreview {
/** The address of a file the backend names: absolute http(s) addresses as they are, a path ("/storage/…") on the API's origin. */
[[nodiscard]] QString absoluteFileUrl(const QString& address, const QString& apiBaseUrl);
} // namespace PdfPreview
