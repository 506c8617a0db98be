#pragma once

#include "app/pages/page_state.h"
#include "core/app_session.h"
#include "features/documents/shared/document_action_target.h"
#include "features/documents/shared/document_actions_context.h"
#include "pdf_pages_view.h"
#include "pdf_zoom_state.h"

#include <QObject>
#include <QPointer>
#include <QQmlComponent>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

#include <functional>
#include <optional>

class ApiClient;

/** What the large document preview is opened for: a look at the document, or the last look before sending it. */
namespace DocumentPreview {
Q_NAMESPACE
QML_NAMED_ELEMENT(DocumentPreviewMode)
enum class DocumentPreviewMode { Preview, ConfirmSend };
Q_ENUM_NS(DocumentPreviewMode)
} // namespace DocumentPreview
using DocumentPreviewMode = DocumentPreview::DocumentPreviewMode;

/** The optional parts of a preview: texts (French, translated when drawn), the send operation, the fallback, the download. */
struct DocumentPreviewOptions {
    std::optional<QString> title;
    std::optional<QString> message;
    std::optional<QString> confirmLabel;
    std::optional<QString> confirmIcon;
    /** The sending of confirmSend mode; it reports its own failures. */
    std::function<QCoro::Task<>()> onConfirm;
    /** Shown instead of the pages when the viewer failed. */
    QPointer<QQmlComponent> fallback;
    QVariantMap fallbackProperties;
    /** "Télécharger" and the primary button of preview mode: opens the document's PDF with the system. */
    std::function<void()> onDownload;
};

/**
 * The state of the document preview modal: its own zoom state and byte loader (one download per modal), the busy flag
 * of a running confirmation, the layers of its body and its keyboard, wheel and pinch zoom. It asks to close through
 * `closeRequested` with true (confirmed) or false (cancelled).
 */
class DocumentPreviewModalState : public PageState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened through showDocumentPreviewModal")
    Q_PROPERTY(DocumentPreview::DocumentPreviewMode mode READ mode CONSTANT)
    Q_PROPERTY(bool confirmMode READ confirmMode CONSTANT)
    Q_PROPERTY(QString number READ number CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString message READ message CONSTANT)
    Q_PROPERTY(QString confirmLabel READ confirmLabel CONSTANT)
    Q_PROPERTY(QString confirmIcon READ confirmIcon CONSTANT)
    Q_PROPERTY(bool hasPdf READ hasPdf CONSTANT)
    Q_PROPERTY(QQmlComponent* fallback READ fallback CONSTANT)
    Q_PROPERTY(QVariantMap fallbackProperties READ fallbackProperties CONSTANT)
    Q_PROPERTY(PdfZoomState* zoomState READ zoomState CONSTANT)
    Q_PROPERTY(PdfBytesLoader* loader READ loader CONSTANT)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(bool showViewer READ showViewer NOTIFY statusChanged)
    Q_PROPERTY(bool showFallback READ showFallback NOTIFY statusChanged)
    Q_PROPERTY(bool showNotice READ showNotice NOTIFY statusChanged)
    Q_PROPERTY(bool showLoading READ showLoading NOTIFY statusChanged)

public:
    /** Downloads the bytes of an address (absolute or a backend path). */
    using Fetch = std::function<QCoro::Task<QByteArray>(QString url)>;

    DocumentPreviewModalState(DocumentActionTarget target, DocumentPreviewMode mode, DocumentPreviewOptions options, Fetch fetch, QObject* parent = nullptr);

    [[nodiscard]] DocumentPreviewMode mode() const { return m_mode; }
    [[nodiscard]] bool confirmMode() const { return m_mode == DocumentPreviewMode::ConfirmSend; }
    [[nodiscard]] QString number() const { return m_target.number; }
    /** The given title, else "Aperçu" / "Confirmer l'envoi". */
    [[nodiscard]] QString title() const;
    [[nodiscard]] QString message() const { return m_options.message.value_or(QString()); }
    /** The given label, else "Ouvrir le PDF" / "Envoyer". */
    [[nodiscard]] QString confirmLabel() const;
    /** The given icon, else the paper plane of confirmSend mode; empty in preview mode (the view's own arrow). */
    [[nodiscard]] QString confirmIcon() const;
    [[nodiscard]] bool hasPdf() const { return m_target.fileUrl && !m_target.fileUrl->trimmed().isEmpty(); }
    [[nodiscard]] QQmlComponent* fallback() const { return m_options.fallback; }
    [[nodiscard]] QVariantMap fallbackProperties() const { return m_options.fallbackProperties; }
    [[nodiscard]] PdfZoomState* zoomState() const { return m_zoomState; }
    [[nodiscard]] PdfBytesLoader* loader() const { return m_loader; }
    /** The confirmed operation runs (the modal's one action), or it ran and the modal closes. */
    [[nodiscard]] bool busy() const { return acting() || m_closing; }

    [[nodiscard]] bool showViewer() const { return hasPdf() && !m_zoomState->isFailed(); }
    /** After a failed viewer, when a fallback was given. */
    [[nodiscard]] bool showFallback() const;
    /** "Aperçu indisponible": no PDF, or a failed viewer without a fallback. */
    [[nodiscard]] bool showNotice() const { return (m_zoomState->isFailed() || !hasPdf()) && !showFallback(); }
    [[nodiscard]] bool showLoading() const { return hasPdf() && !m_zoomState->loaded() && !m_zoomState->isFailed(); }
    /** How many downloads were started. */
    [[nodiscard]] int downloadCount() const { return m_downloadCount; }

    /** A key press (Qt::Key and Qt::KeyboardModifiers); true when the key is spent. Escape is spent also while busy. */
    Q_INVOKABLE bool handleKey(int key, int modifiers = 0, bool autoRepeat = false);
    /** A wheel turn: with Control or Meta held it zooms (away from the user: in) and is spent. */
    Q_INVOKABLE bool handleWheel(double deltaY, int modifiers);
    Q_INVOKABLE void pinchStarted();
    Q_INVOKABLE void pinchUpdated(double scale, int pointCount);
    /** The close button, "Annuler", Escape and a tap beside the panel: closes with false unless busy. */
    Q_INVOKABLE void cancel();
    /** Preview: opens the PDF and stays. ConfirmSend: runs the sending, then closes with true, also after a failure. */
    Q_INVOKABLE void primary();
    Q_INVOKABLE void download();

    /** The zoom bar shows from 768 px wide, while the PDF can be zoomed. */
    Q_INVOKABLE static bool zoomBarShown(double windowWidth, bool zoomable) { return windowWidth >= 768 && zoomable; }
    /** The panel's left inset: 282 from 1024 px, 106 from 768, else 16. */
    Q_INVOKABLE static int leftInset(double windowWidth) { return windowWidth >= 1024 ? 282 : windowWidth >= 768 ? 106 : 16; }
    /** A zoom as "67 %": the nearest whole number, halves away from zero. */
    Q_INVOKABLE static QString percentText(double zoom);
    /** "1 page", "3 pages" (the zoom bar's count, not translated). */
    Q_INVOKABLE static QString pageCountText(int count);

Q_SIGNALS:
    void busyChanged();
    void statusChanged();
    void closeRequested(bool result);

private:
    QCoro::Task<QByteArray> loadBytes();
    QCoro::Task<> runConfirm();

    DocumentActionTarget m_target;
    DocumentPreviewMode m_mode;
    DocumentPreviewOptions m_options;
    Fetch m_fetch;
    PdfZoomState* m_zoomState;
    PdfBytesLoader* m_loader;
    std::optional<QByteArray> m_bytes;
    bool m_closing = false; // the confirmed operation ran: the modal closes
    double m_pinchBase = 100;
    int m_downloadCount = 0;
};

/** The geometry and texts of the documents' PDF toolbars for QML. */
class DocumentPreviewLayout : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;
    Q_INVOKABLE static bool zoomBarShown(double windowWidth, bool zoomable) { return DocumentPreviewModalState::zoomBarShown(windowWidth, zoomable); }
    Q_INVOKABLE static int leftInset(double windowWidth) { return DocumentPreviewModalState::leftInset(windowWidth); }
    Q_INVOKABLE static QString percentText(double zoom) { return DocumentPreviewModalState::percentText(zoom); }
    Q_INVOKABLE static QString pageCountText(int count) { return DocumentPreviewModalState::pageCountText(count); }
    /** The file preview body's height for a window's height. */
    Q_INVOKABLE static double fileBodyHeight(double windowHeight);
};

namespace DocumentActions {

/** The bytes of a document's file address through the API's network: a backend path is taken on the API's origin. */
[[nodiscard]] DocumentPreviewModalState::Fetch fetchFileBytes(ApiClient* client);

/**
 * Opens the large document preview over the window: true after a confirmation in confirmSend mode, false when the user
 * closed it, nothing when it went otherwise.
 */
QCoro::Task<std::optional<bool>> showDocumentPreviewModal(
    DocumentActionsContext context, ApiClient* client, DocumentActionTarget target, DocumentPreviewMode mode, DocumentPreviewOptions options = {});

/** The plain preview of a document, with an optional fallback shown when its PDF cannot be displayed. */
QCoro::Task<> preview(DocumentActionsContext context, ApiClient* client, DocumentActionTarget target, DocumentPreviewOptions options = {});

} // namespace DocumentActions
