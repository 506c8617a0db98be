#pragma once

#include "app/pages/page_state.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <optional>

/** How the PDF viewer chooses its zoom: the first page's width fills the viewport, the whole first page fits, or an explicit percentage. */
namespace PdfFit {
Q_NAMESPACE
QML_NAMED_ELEMENT(PdfFitMode)
enum class PdfFitMode { Width, Page, Custom };
Q_ENUM_NS(PdfFitMode)
} // namespace PdfFit
using PdfFitMode = PdfFit::PdfFitMode;

/** What a PDF toolbar shows: the effective zoom, the page count and whether the viewer opened, failed and can be zoomed. */
struct PdfViewerStatus {
    Q_GADGET
    Q_PROPERTY(double zoom MEMBER zoom)
    Q_PROPERTY(int pageCount MEMBER pageCount)
    Q_PROPERTY(bool loaded MEMBER loaded)
    Q_PROPERTY(bool isFailed MEMBER isFailed)
    Q_PROPERTY(bool zoomable MEMBER zoomable)
public:
    double zoom = 100;
    int pageCount = 0;
    bool loaded = false;
    bool isFailed = false;
    bool zoomable = true;
    bool operator==(const PdfViewerStatus&) const = default;
};

/** The observable base of the PDF viewer's controllers: it holds nothing and only tells its listeners. */
class PdfPagesController : public PageState {
    Q_OBJECT
    QML_ANONYMOUS
public:
    using PageState::PageState;
    /** Tells the listeners that something changed. */
    void notifyListeners() { Q_EMIT changed(); }

Q_SIGNALS:
    void changed();
};

/**
 * The zoom shared by a PDF viewer and its toolbar: the toolbar changes it through setZoom, zoomBy and fit;
 * the viewer writes the fit zoom and reports the opened document through update.
 */
class PdfZoomState : public PdfPagesController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(PdfFit::PdfFitMode fitMode READ fitMode NOTIFY changed)
    Q_PROPERTY(double customZoom READ customZoom NOTIFY changed)
    Q_PROPERTY(double fitZoom READ fitZoom NOTIFY changed)
    Q_PROPERTY(double effectiveZoom READ effectiveZoom NOTIFY changed)
    Q_PROPERTY(int pageCount READ pageCount NOTIFY changed)
    Q_PROPERTY(bool loaded READ loaded NOTIFY changed)
    Q_PROPERTY(bool isFailed READ isFailed NOTIFY changed)
    Q_PROPERTY(bool zoomable READ zoomable NOTIFY changed)

public:
    static constexpr double kMinZoom = 25;
    static constexpr double kMaxZoom = 300;

    using PdfPagesController::PdfPagesController;

    [[nodiscard]] PdfFitMode fitMode() const { return m_fitMode; }
    [[nodiscard]] double customZoom() const { return m_customZoom; }
    [[nodiscard]] double fitZoom() const { return m_fitZoom; }
    /** customZoom in custom mode, else fitZoom. */
    [[nodiscard]] double effectiveZoom() const { return m_fitMode == PdfFitMode::Custom ? m_customZoom : m_fitZoom; }
    /** The display scale: logical pixels per PDF point at the effective zoom (100 % shows a page at its printed size). */
    [[nodiscard]] double displayScale() const { return effectiveZoom() / 100.0 * 4.0 / 3.0; }
    [[nodiscard]] int pageCount() const { return m_pageCount; }
    [[nodiscard]] bool loaded() const { return m_loaded; }
    [[nodiscard]] bool isFailed() const { return m_isFailed; }
    [[nodiscard]] bool zoomable() const { return m_zoomable; }

    /** Replaces each value given, marks the state loaded whatever is given, then tells the listeners. */
    void update(std::optional<int> pageCount = std::nullopt, std::optional<bool> isFailed = std::nullopt, std::optional<bool> zoomable = std::nullopt);
    /** Switches to custom mode at the percent, clamped to 25..300. */
    Q_INVOKABLE void setZoom(double percent);
    /** Moves from the effective zoom to the neighbouring step of the zoom list (+1 up, anything else down). */
    Q_INVOKABLE void zoomBy(int direction);
    Q_INVOKABLE void fit(PdfFit::PdfFitMode mode);
    [[nodiscard]] Q_INVOKABLE PdfViewerStatus status() const;

    /** Back to not loaded and not failed, for a viewer that opens its document again after a failure. */
    void restart();

    /** Stores the zoom the viewer computed for its fit mode, clamped to 25..300, and tells the listeners when it changed. */
    void setFitZoom(double percent);

    /** The zoom steps of zoomBy, in percent. */
    [[nodiscard]] static const QList<double>& zoomSteps();
    [[nodiscard]] static double clampZoom(double percent);

private:
    PdfFitMode m_fitMode = PdfFitMode::Page;
    double m_customZoom = 100;
    double m_fitZoom = 100;
    int m_pageCount = 0;
    bool m_loaded = false;
    bool m_isFailed = false;
    bool m_zoomable = true;
};
