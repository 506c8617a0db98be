/*
 * Turns the bytes of a PDF into a scrollable column of page pictures. start calls open, which
 * loads the bytes, reads the page sizes and gives the page count to the shared zoom state; from
 * then on the geometry follows from those sizes, the scale and the viewport. Zoom, resize and
 * vertical scrolling lead to startRenderPass, and renderPass fills m_pictures one page at a time
 * while paint draws what is there. Both coroutines compare m_openGeneration after their waits, so
 * closeDocument ends them by raising it.
 */
#include "pdf_pages_view.h"

#include "core/api_exception.h"

#include <QLoggingCategory>
#include <QPainter>
#include <QPainterPath>
#include <QPdfDocument>
#include <QQuickWindow>
#include <QTimer>
#include <qcorosignal.h>
#include <qcorotimer.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

Q_LOGGING_CATEGORY(lcPdfView, "orvantis.documents.pdf")

QString errorText(const std::exception& error)
{
    // An ApiException has its own message; what() of the others is read as UTF-8, the encoding
    // toStdString writes in open.
    if (const auto* api = dynamic_cast<const ApiException*>(&error))
        return api->message();
    return QString::fromUtf8(error.what());
}

// The text travels in the runtime_error that open throws and ends in its log warning; the viewer
// shows none of it.
QString pdfErrorText(QPdfDocument::Error error)
{
    switch (error) {
    case QPdfDocument::Error::DataNotYetAvailable:
        return u"the data is incomplete"_s;
    case QPdfDocument::Error::FileNotFound:
        return u"no file"_s;
    case QPdfDocument::Error::InvalidFileFormat:
        return u"not a PDF"_s;
    case QPdfDocument::Error::IncorrectPassword:
        return u"the PDF is protected by a password"_s;
    case QPdfDocument::Error::UnsupportedSecurityScheme:
        return u"unsupported PDF security"_s;
    default:
        return u"the PDF cannot be read"_s;
    }
}

} // namespace

PdfBytesLoader::PdfBytesLoader(Function function, QObject* parent)
    : QObject(parent)
    , m_function(std::move(function))
{
}

// Calls the function anew each time, so a reload downloads again unless the function keeps its
// result.
QCoro::Task<QByteArray> PdfBytesLoader::load() const
{
    return m_function();
}

PdfPagesView::PdfPagesView(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    setFillColor(Qt::transparent);
}

PdfPagesView::~PdfPagesView()
{
    // The view does not own the zoom state, which may live on after it.
    if (m_zoom)
        disconnect(m_zoom, nullptr, this, nullptr);
    closeDocument();
}

void PdfPagesView::setZoom(PdfZoomState* zoom)
{
    if (m_zoom == zoom || m_zoom)
        return;
    m_zoom = zoom;
    Q_EMIT zoomChanged();
}

void PdfPagesView::setLoader(PdfBytesLoader* loader)
{
    if (m_loader == loader)
        return;
    m_loader = loader;
    Q_EMIT loaderChanged();
}

// The view owns this loader; a second call destroys the one before. Nothing is opened here: open
// reads m_loader when it runs.
void PdfPagesView::setLoaderFunction(PdfBytesLoader::Function function)
{
    m_ownLoader = std::make_unique<PdfBytesLoader>(std::move(function));
    setLoader(m_ownLoader.get());
}

// The required zoom property is set by now, so start finds it.
void PdfPagesView::componentComplete()
{
    QQuickPaintedItem::componentComplete();
    start();
}

void PdfPagesView::start()
{
    // Without a zoom state m_started stays false, so start can be called again once there is one;
    // after that, further calls do nothing.
    if (m_started || !m_zoom)
        return;
    m_started = true;
    connect(m_zoom, &PdfPagesController::changed, this, &PdfPagesView::onZoomChanged);
    open();
}

void PdfPagesView::reload()
{
    // Refused while a pass runs, since renderPass is then still working on the open document.
    if (!m_started || m_rendering)
        return;
    closeDocument();
    m_contentX = 0;
    m_contentY = 0;
    Q_EMIT layoutChanged();
    Q_EMIT picturesChanged();
    update();
    open();
}

// Safe to call with no document open. The order matters: the document reads from m_buffer and
// m_buffer reads from m_bytes, so they are let go in that order.
void PdfPagesView::closeDocument()
{
    ++m_openGeneration;
    m_pageSizes.clear();
    m_pictures.clear();
    if (m_document) {
        m_document->close();
        delete m_document;
        m_document = nullptr;
    }
    m_buffer.close();
    m_bytes.clear();
}

QCoro::Task<> PdfPagesView::open()
{
    QPointer<PdfPagesView> self(this);
    // Each call takes a new number; an older call that wakes up later sees the difference and
    // leaves the members alone.
    const int generation = ++m_openGeneration;
    QPointer<PdfZoomState> zoom = m_zoom;
    if (!m_loader) {
        zoom->update(std::nullopt, true, false);
        co_return;
    }
    try {
        QByteArray bytes = co_await m_loader->load();
        if (!self || generation != m_openGeneration)
            co_return;
        // QBuffer only points at the array it is given, and the document reads from the buffer as
        // pages are rendered, so the bytes have to stay in a member for as long as the document is
        // open.
        m_bytes = std::move(bytes);
        m_buffer.setBuffer(&m_bytes);
        m_buffer.open(QIODevice::ReadOnly);
        auto* document = new QPdfDocument(this);
        m_document = document;
        document->load(&m_buffer);
        // load can return before the document is ready. The loop looks at the status again after
        // each change, because a change need not be the last one.
        while (document->status() == QPdfDocument::Status::Loading) {
            co_await qCoro(document, &QPdfDocument::statusChanged);
            if (!self || generation != m_openGeneration)
                co_return;
        }
        if (document->status() != QPdfDocument::Status::Ready)
            throw std::runtime_error(pdfErrorText(document->error()).toStdString());
        const int count = document->pageCount();
        QList<QSizeF> sizes;
        sizes.reserve(count);
        for (int i = 0; i < count; ++i)
            sizes.append(document->pagePointSize(i));
        // The sizes arrive in one move, so hasPages and the content size never describe a
        // half-read document.
        m_pageSizes = std::move(sizes);
        Q_EMIT layoutChanged();
        // Marks the zoom state loaded; its listeners, this view among them, recompute the fit and start rendering.
        zoom->update(count);
        // Listeners run inside update and may have closed the document or destroyed the view.
        if (!self || generation != m_openGeneration)
            co_return;
        recomputeFit();
        Q_EMIT layoutChanged();
        // Returns at once when the zoom listener has already started a pass.
        startRenderPass();
    } catch (const std::exception& error) {
        // A view that went away meanwhile has nobody to tell.
        if (self && generation == m_openGeneration)
            qCWarning(lcPdfView).noquote() << "PdfPagesView: preview failed: "_L1 + errorText(error);
        // The document is closed before the zoom state is told, so its listeners find a view
        // without pages.
        if (self && generation == m_openGeneration && zoom) {
            closeDocument();
            zoom->update(std::nullopt, true, false);
        }
    }
}

double PdfPagesView::scale() const
{
    // 4/3 turns PDF points, 72 to the inch, into logical pixels, 96 to the inch.
    return m_zoom ? m_zoom->displayScale() : 4.0 / 3.0;
}

qreal PdfPagesView::devicePixelRatio() const
{
    return window() ? window()->effectiveDevicePixelRatio() : 1.0;
}

// Works out the zoom percentage from the first page alone. A page of 600 x 800 points is 800 x
// 1067 pixels at 100 %; in a viewport of 832 x 832, less two margins of 16, the width fits at 100
// % and the height at 75 %, so Page mode takes 75. In any other mode than Width and Page the
// custom zoom is passed on.
void PdfPagesView::recomputeFit()
{
    if (!m_zoom || m_pageSizes.isEmpty() || m_viewportWidth <= 0)
        return;
    const QSizeF first = m_pageSizes.first();
    if (first.width() <= 0 || first.height() <= 0)
        return;
    double candidate = m_zoom->customZoom();
    const double widthFit = (m_viewportWidth - 2 * kMargin) / (first.width() * 4.0 / 3.0) * 100.0;
    if (m_zoom->fitMode() == PdfFitMode::Width)
        candidate = widthFit;
    else if (m_zoom->fitMode() == PdfFitMode::Page)
        candidate = std::min(widthFit, (m_viewportHeight - 2 * kMargin) / (first.height() * 4.0 / 3.0) * 100.0);
    // setFitZoom notifies the listeners, and onZoomChanged comes back here. The second round finds
    // no difference and stops; the tolerance keeps rounding from starting another.
    if (std::abs(candidate - m_zoom->fitZoom()) > 0.01)
        m_zoom->setFitZoom(candidate);
}

void PdfPagesView::onZoomChanged()
{
    recomputeFit();
    Q_EMIT layoutChanged();
    // The content keeps its top where it was relative to the column when it shrinks below the scroll position.
    const qreal maxY = std::max<qreal>(0, contentHeight() - m_viewportHeight);
    // If the content shrinks from 2464 to 1264 in a viewport 600 high, a scroll position of 1000
    // becomes 664.
    if (m_contentY > maxY)
        setContentY(maxY);
    update();
    startRenderPass();
}

void PdfPagesView::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    // A mere move of the item keeps its size and needs no new layout.
    if (qFuzzyCompare(newGeometry.width(), m_viewportWidth) && qFuzzyCompare(newGeometry.height(), m_viewportHeight))
        return;
    m_viewportWidth = newGeometry.width();
    m_viewportHeight = newGeometry.height();
    // Work caused by a layout change waits until the current frame is done; changes within one frame are handled once.
    if (m_layoutPending)
        return;
    m_layoutPending = true;
    QTimer::singleShot(0, this, [this] {
        m_layoutPending = false;
        // A new fit zoom tells the listeners itself.
        const double fitBefore = m_zoom ? m_zoom->fitZoom() : 0;
        recomputeFit();
        // The content width depends on the viewport even when the fit zoom does not change, so the
        // listeners still have to hear of the resize.
        if (m_zoom && m_zoom->fitZoom() == fitBefore)
            m_zoom->notifyListeners();
        startRenderPass();
    });
}

void PdfPagesView::setContentX(qreal x)
{
    if (qFuzzyCompare(x, m_contentX))
        return;
    m_contentX = x;
    Q_EMIT contentXChanged();
    update();
}

void PdfPagesView::setContentY(qreal y)
{
    if (qFuzzyCompare(y, m_contentY))
        return;
    m_contentY = y;
    Q_EMIT contentYChanged();
    update();
    // Only the vertical position decides which pages are wanted, so setContentX starts no pass.
    startRenderPass();
}

// Never less than the viewport's width, so that narrow pages can be centred. In a viewport 832
// wide, a widest page of 600 pixels gives 832 and one of 1200 gives 1232.
qreal PdfPagesView::contentWidth() const
{
    if (m_pageSizes.isEmpty())
        return 0;
    qreal widest = 0;
    for (const QSizeF& size : m_pageSizes)
        widest = std::max(widest, size.width());
    return std::max(m_viewportWidth - 2 * kMargin, widest * scale()) + 2 * kMargin;
}

qreal PdfPagesView::contentHeight() const
{
    if (m_pageSizes.isEmpty())
        return 0;
    // Gaps lie only between pages: three pages of 800 pixels take 32 + 2 * 16 + 2400 = 2464.
    qreal height = 2 * kMargin + kGap * qreal(m_pageSizes.size() - 1);
    for (const QSizeF& size : m_pageSizes)
        height += size.height() * scale();
    return height;
}

QRectF PdfPagesView::pageFrame(int index) const
{
    // The null rectangle for an unknown page is what scrollToPage tests for.
    if (index < 0 || index >= m_pageSizes.size())
        return {};
    const double s = scale();
    qreal y = kMargin;
    for (int i = 0; i < index; ++i)
        y += m_pageSizes.at(i).height() * s + kGap;
    const QSizeF size = m_pageSizes.at(index) * s;
    const qreal column = contentWidth() - 2 * kMargin;
    // Each page is centred in the column on its own, so pages of different widths share one axis.
    return QRectF(kMargin + (column - size.width()) / 2, y, size.width(), size.height());
}

// Keeps the pages that touch a band three viewports high. With a viewport height of 600 and
// contentY 1000 the band runs from 400 to 2200; of pages 800 high, those starting at 16, 832 and
// 1648 are in it and the one at 2464 ends the loop.
QList<int> PdfPagesView::wantedPages() const
{
    QList<int> pages;
    if (m_pageSizes.isEmpty() || m_viewportHeight <= 0)
        return pages;
    const qreal top = m_contentY - m_viewportHeight;
    const qreal bottom = m_contentY + 2 * m_viewportHeight;
    const double s = scale();
    qreal y = kMargin;
    for (int i = 0; i < m_pageSizes.size(); ++i) {
        const qreal height = m_pageSizes.at(i).height() * s;
        if (y + height >= top && y <= bottom)
            pages.append(i);
        if (y > bottom)
            break;
        y += height + kGap;
    }
    return pages;
}

QList<int> PdfPagesView::renderedPages() const
{
    QList<int> pages = m_pictures.keys();
    std::sort(pages.begin(), pages.end());
    return pages;
}

double PdfPagesView::renderedScale(int index) const
{
    const auto found = m_pictures.constFind(index);
    // -1 equals no real scale, so needsPass and renderPass treat a page without a picture like one
    // rendered at an old zoom.
    return found == m_pictures.cend() ? -1 : found->scale;
}

qint64 PdfPagesView::retainedBytes() const
{
    qint64 total = 0;
    for (const Picture& picture : m_pictures)
        total += picture.image.sizeInBytes();
    return total;
}

void PdfPagesView::dropUnwantedPictures()
{
    const QList<int> wanted = wantedPages();
    bool dropped = false;
    for (auto it = m_pictures.begin(); it != m_pictures.end();) {
        if (!wanted.contains(it.key())) {
            it = m_pictures.erase(it);
            dropped = true;
        } else {
            ++it;
        }
    }
    if (dropped)
        Q_EMIT picturesChanged();
}

// A pass is due when a wanted page lacks a picture at the current scale, or when a kept picture is
// no longer wanted. The scales can be compared exactly because renderPass stores the value scale()
// gave it.
bool PdfPagesView::needsPass() const
{
    const double s = scale();
    const QList<int> wanted = wantedPages();
    return std::any_of(wanted.cbegin(), wanted.cend(), [this, s](int page) { return renderedScale(page) != s; })
        || std::any_of(m_pictures.keyBegin(), m_pictures.keyEnd(), [&wanted](int page) { return !wanted.contains(page); });
}

void PdfPagesView::startRenderPass()
{
    // The task is not awaited. It runs at once up to its first wait, so the first picture may be
    // rendered before this returns.
    renderPass();
}

QCoro::Task<> PdfPagesView::renderPass()
{
    // One pass at a time: calls during a pass are dropped, and the check at its end picks up what
    // they asked for.
    if (m_rendering || m_pageSizes.isEmpty() || !m_document || !needsPass())
        co_return;
    QPointer<PdfPagesView> self(this);
    const int generation = m_openGeneration;
    m_rendering = true;
    // The scale is fixed for the whole pass; a zoom change meanwhile is handled by the next one.
    const double passScale = scale();
    const qreal ratio = devicePixelRatio();
    dropUnwantedPictures();
    // The visible pages first, then the margin below and above.
    QList<int> order = wantedPages();
    const qreal viewTop = m_contentY;
    const qreal viewBottom = m_contentY + m_viewportHeight;
    // The sort is stable, so page order holds within both groups: of pages 0 to 3 with 1 and 2
    // visible, the order is 1, 2, 0, 3.
    std::stable_sort(order.begin(), order.end(), [this, viewTop, viewBottom](int a, int b) {
        const auto visible = [&](int page) {
            const QRectF frame = pageFrame(page);
            return frame.bottom() >= viewTop && frame.top() <= viewBottom;
        };
        return visible(a) && !visible(b);
    });
    try {
        for (const int page : std::as_const(order)) {
            // The view may have gone or the document been closed during the wait below, so this
            // comes before any member is used.
            if (!self || generation != m_openGeneration)
                break;
            // Scrolling during the pass can move a page out of the band; rendering it would be
            // wasted.
            if (renderedScale(page) == passScale || !wantedPages().contains(page))
                continue;
            const QSizeF points = m_pageSizes.at(page);
            // Pictures are made in device pixels: 612 x 792 points at scale 4/3 and ratio 2 give
            // 1632 x 2112. At least 1 keeps a tiny page from asking for an empty image.
            const QSize pixels(
                std::max(1, int(std::lround(points.width() * passScale * ratio))), std::max(1, int(std::lround(points.height() * passScale * ratio))));
            QImage image = m_document->render(page, pixels);
            ++m_renderCount;
            if (!image.isNull()) {
                // Transparent parts are laid on white, so the stored picture is opaque.
                if (image.hasAlphaChannel()) {
                    QImage opaque(image.size(), QImage::Format_RGB32);
                    opaque.fill(Qt::white);
                    QPainter painter(&opaque);
                    painter.drawImage(0, 0, image);
                    painter.end();
                    image = std::move(opaque);
                }
                image.setDevicePixelRatio(ratio);
                // Replaces the picture of the old zoom only now; until then paint stretches that
                // one into the new frame.
                m_pictures.insert(page, Picture { std::move(image), passScale });
                m_peakRetainedBytes = std::max(m_peakRetainedBytes, retainedBytes());
                Q_EMIT picturesChanged();
                update();
            }
            // One page per turn of the event loop, so input and scrolling go on between pages.
            co_await QCoro::sleepFor(std::chrono::milliseconds(0));
        }
    } catch (...) {
        // With the flag left set, no later pass could start.
        if (self) {
            m_rendering = false;
            Q_EMIT passFinished();
        }
        throw;
    }
    if (!self)
        co_return;
    m_rendering = false;
    Q_EMIT passFinished();
    // Scrolling or zooming during the pass may have left pages to render or pictures to drop.
    if (generation == m_openGeneration && !m_pageSizes.isEmpty() && needsPass())
        startRenderPass();
}

void PdfPagesView::scrollToPage(int index)
{
    const QRectF frame = pageFrame(index);
    if (frame.isNull())
        return;
    // The margin above the page stays in view. A page at 1648 asks for 1632, but content 2464 high
    // in a viewport of 1000 stops at 1464.
    setContentY(std::clamp<qreal>(frame.top() - kMargin, 0, std::max<qreal>(0, contentHeight() - m_viewportHeight)));
}

void PdfPagesView::paint(QPainter* painter)
{
    if (m_pageSizes.isEmpty())
        return;
    painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    const QRectF view(m_contentX, m_contentY, width(), height());
    // From here on everything is drawn in content coordinates, the same as those of pageFrame.
    painter->translate(-m_contentX, -m_contentY);
    const double s = scale();
    qreal y = kMargin;
    const qreal column = contentWidth() - 2 * kMargin;
    // Adds up y as it goes, since pageFrame would sum from the first page again for each page.
    for (int i = 0; i < m_pageSizes.size() && y <= view.bottom(); ++i) {
        const QSizeF size = m_pageSizes.at(i) * s;
        const QRectF frame(kMargin + (column - size.width()) / 2, y, size.width(), size.height());
        // Moves on before the skip below, so pages above the view still count towards the
        // position.
        y += size.height() + kGap;
        if (frame.bottom() < view.top())
            continue;
        // A faint shadow, one pixel wider on each side and two lower; the white page then covers
        // its middle.
        painter->fillRect(frame.translated(0, 2).adjusted(-1, -1, 1, 1), QColor(0, 0, 0, 24));
        painter->fillRect(frame, Qt::white);
        const auto found = m_pictures.constFind(i);
        if (found != m_pictures.cend()) {
            painter->save();
            painter->setClipRect(frame);
            painter->drawImage(frame, found->image);
            painter->restore();
        } else {
            // A page still waiting for its picture shows a grey bar of 120 x 12 at its centre.
            QPainterPath bar;
            bar.addRoundedRect(QRectF(frame.center().x() - 60, frame.center().y() - 6, 120, 12), 6, 6);
            painter->fillPath(bar, QColor(0xE5, 0xE7, 0xEB));
        }
    }
}

#include "moc_pdf_pages_view.cpp"
