/*
 * Holds the zoom and the opening report shared by a PDF viewer and its toolbar. The setters store
 * their values first and then call notifyListeners, so a listener reads the new state.
 */
#include "pdf_zoom_state.h"

#include <algorithm>

void PdfZoomState::update(std::optional<int> pageCount, std::optional<bool> isFailed, std::optional<bool> zoomable)
{
    if (pageCount)
        m_pageCount = std::max(0, *pageCount);
    if (isFailed)
        m_isFailed = *isFailed;
    if (zoomable)
        m_zoomable = *zoomable;
    // A failure report counts as loaded too, which is what hides the preview's loader once opening
    // fails.
    m_loaded = true;
    notifyListeners();
}

double PdfZoomState::clampZoom(double percent)
{
    return std::clamp(percent, kMinZoom, kMaxZoom);
}

const QList<double>& PdfZoomState::zoomSteps()
{
    static const QList<double> steps { 25, 33, 50, 67, 75, 90, 100, 110, 125, 150, 175, 200, 250, 300 };
    return steps;
}

void PdfZoomState::setZoom(double percent)
{
    m_fitMode = PdfFitMode::Custom;
    m_customZoom = clampZoom(percent);
    notifyListeners();
}

void PdfZoomState::zoomBy(int direction)
{
    const double current = effectiveZoom();
    const QList<double>& steps = zoomSteps();
    double next = 0;
    if (direction > 0) {
        // The half-point margin skips a step the zoom nearly sits on: from 66.8, the search wants
        // more than 67.3 and gives 75, not 67.
        const auto found = std::find_if(steps.cbegin(), steps.cend(), [current](double step) { return step > current + 0.5; });
        next = found == steps.cend() ? kMaxZoom : *found;
    } else {
        // Searching from the end finds the largest smaller step.
        const auto found = std::find_if(steps.crbegin(), steps.crend(), [current](double step) { return step < current - 0.5; });
        next = found == steps.crend() ? kMinZoom : *found;
    }
    setZoom(next);
}

void PdfZoomState::fit(PdfFit::PdfFitMode mode)
{
    m_fitMode = mode;
    notifyListeners();
}

PdfViewerStatus PdfZoomState::status() const
{
    return PdfViewerStatus { effectiveZoom(), m_pageCount, m_loaded, m_isFailed, m_zoomable };
}

void PdfZoomState::setFitZoom(double percent)
{
    const double zoom = clampZoom(percent);
    // An unchanged fit emits nothing, so a listener that recomputes the fit does not set off
    // another round.
    if (zoom == m_fitZoom)
        return;
    m_fitZoom = zoom;
    // The toolbar's label and its steps read the effective zoom, which is this one outside the custom mode.
    notifyListeners();
}

// The fit mode and both zooms survive a restart.
void PdfZoomState::restart()
{
    m_loaded = false;
    m_isFailed = false;
    m_zoomable = true;
    m_pageCount = 0;
    notifyListeners();
}

#include "moc_pdf_zoom_state.cpp"
