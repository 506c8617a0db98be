#pragma once

#include "pdf_zoom_state.h"

#include <QBuffer>
#include <QHash>
#include <QImage>
#include <QList>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

#include <functional>
#include <memory>

class QPdfDocument;

/** The asynchronous operation that gives a PDF viewer the bytes of its document. */
class PdfBytesLoader : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the owners of a PDF viewer.")
public:
    using Function = std::function<QCoro::Task<QByteArray>()>;
    explicit PdfBytesLoader(Function function, QObject* parent = nullptr);
    [[nodiscard]] QCoro::Task<QByteArray> load() const;

private:
    Function m_function;
};

/**
 * The in-application PDF viewer: opens the loader's bytes with Qt PDF and shows the pages one under the other at the
 * zoom of its PdfZoomState. The item has the viewport's size and draws the part of the page column that contentX and
 * contentY scroll to (a Flickable of the same size drives them). Only the pages within one viewport height above and
 * below the visible part keep a picture, rendered at the current zoom; the others are dropped, so the memory the
 * pictures take depends on the viewport and the zoom, never on the page count.
 */
class PdfPagesView : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(PdfZoomState* zoom READ zoom WRITE setZoom NOTIFY zoomChanged REQUIRED)
    Q_PROPERTY(PdfBytesLoader* loader READ loader WRITE setLoader NOTIFY loaderChanged)
    Q_PROPERTY(qreal contentX READ contentX WRITE setContentX NOTIFY contentXChanged)
    Q_PROPERTY(qreal contentY READ contentY WRITE setContentY NOTIFY contentYChanged)
    Q_PROPERTY(qreal contentWidth READ contentWidth NOTIFY layoutChanged)
    Q_PROPERTY(qreal contentHeight READ contentHeight NOTIFY layoutChanged)
    Q_PROPERTY(bool hasPages READ hasPages NOTIFY layoutChanged)

public:
    static constexpr qreal kMargin = 16;
    static constexpr qreal kGap = 16;

    explicit PdfPagesView(QQuickItem* parent = nullptr);
    ~PdfPagesView() override;

    [[nodiscard]] PdfZoomState* zoom() const { return m_zoom; }
    /** The zoom state is set once: a view keeps the same one for its whole life. */
    void setZoom(PdfZoomState* zoom);
    [[nodiscard]] PdfBytesLoader* loader() const { return m_loader; }
    void setLoader(PdfBytesLoader* loader);
    /** The loader as a function, for C++ owners. */
    void setLoaderFunction(PdfBytesLoader::Function function);

    [[nodiscard]] qreal contentX() const { return m_contentX; }
    void setContentX(qreal x);
    [[nodiscard]] qreal contentY() const { return m_contentY; }
    void setContentY(qreal y);
    [[nodiscard]] qreal contentWidth() const;
    [[nodiscard]] qreal contentHeight() const;
    [[nodiscard]] bool hasPages() const { return !m_pageSizes.isEmpty(); }

    /** Registers the zoom listener and starts opening; QML calls it when the component is complete. */
    void start();
    /** Opens the document again after a failure: forgets the pages and pictures and calls the loader once more. */
    Q_INVOKABLE void reload();
    /** Scrolls so that the page (0-based) starts at the top of the viewport. */
    Q_INVOKABLE void scrollToPage(int index);

    // What the view holds, for its owners' checks and the benchmark.
    [[nodiscard]] int pageCount() const { return int(m_pageSizes.size()); }
    [[nodiscard]] QSizeF pageSize(int index) const { return m_pageSizes.value(index); }
    /** The frame of the page in content coordinates, at the current zoom. */
    [[nodiscard]] QRectF pageFrame(int index) const;
    /** The pages that hold a picture, in order. */
    [[nodiscard]] QList<int> renderedPages() const;
    /** The scale the page's picture was rendered at, or -1 when it has none. */
    [[nodiscard]] double renderedScale(int index) const;
    /** The pages that should hold a picture now: those within one viewport height of the visible part. */
    [[nodiscard]] QList<int> wantedPages() const;
    [[nodiscard]] bool rendering() const { return m_rendering; }
    /** How many pictures were rendered since the view started. */
    [[nodiscard]] int renderCount() const { return m_renderCount; }
    /** The bytes the kept pictures take. */
    [[nodiscard]] qint64 retainedBytes() const;
    /** The most the kept pictures took at one time. */
    [[nodiscard]] qint64 peakRetainedBytes() const { return m_peakRetainedBytes; }

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void zoomChanged();
    void loaderChanged();
    void contentXChanged();
    void contentYChanged();
    void layoutChanged();
    /** A picture was stored (or dropped): the view shows it. */
    void picturesChanged();
    /** A render pass ended. */
    void passFinished();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    struct Picture {
        QImage image;
        double scale = -1;
    };

    QCoro::Task<> open();
    QCoro::Task<> renderPass();
    void startRenderPass();
    void onZoomChanged();
    void recomputeFit();
    void dropUnwantedPictures();
    [[nodiscard]] bool needsPass() const;
    [[nodiscard]] double scale() const;
    [[nodiscard]] qreal devicePixelRatio() const;
    void closeDocument();

    QPointer<PdfZoomState> m_zoom;
    QPointer<PdfBytesLoader> m_loader;
    std::unique_ptr<PdfBytesLoader> m_ownLoader;
    QByteArray m_bytes;
    QBuffer m_buffer;
    QPdfDocument* m_document = nullptr;
    QList<QSizeF> m_pageSizes;
    QHash<int, Picture> m_pictures;
    qreal m_viewportWidth = 0;
    qreal m_viewportHeight = 0;
    qreal m_contentX = 0;
    qreal m_contentY = 0;
    bool m_rendering = false;
    bool m_started = false;
    bool m_layoutPending = false;
    int m_openGeneration = 0;
    int m_renderCount = 0;
    qint64 m_peakRetainedBytes = 0;
};
