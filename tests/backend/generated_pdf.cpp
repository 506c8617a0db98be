#include "generated_pdf.h"

#include <QBuffer>
#include <QColor>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>

QByteArray generatedPdf(int pageCount, int linesPerPage, QSizeF pagePoints)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(72);
    writer.setPageLayout(QPageLayout(QPageSize(pagePoints, QPageSize::Point), QPageLayout::Portrait, QMarginsF()));
    writer.setCreator(QStringLiteral("stand-in backend"));
    QPainter painter(&writer);
    const qreal width = pagePoints.width();
    const qreal height = pagePoints.height();
    for (int page = 0; page < std::max(1, pageCount); ++page) {
        if (page > 0)
            writer.newPage();
        painter.fillRect(QRectF(0, 0, width, 72), QColor(0x1E, 0x3A, 0x8A));
        painter.fillRect(QRectF(40, 24, 160, 24), QColor(0xFF, 0xFF, 0xFF));
        for (int bar = 0; bar < 4; ++bar)
            painter.fillRect(QRectF(40, 100 + bar * 16, 180 - bar * 25, 8), QColor(0x9C, 0xA3, 0xAF));
        for (int bar = 0; bar < 3; ++bar)
            painter.fillRect(QRectF(width - 220, 100 + bar * 16, 180, 8), QColor(0x9C, 0xA3, 0xAF));
        const qreal top = 200;
        painter.fillRect(QRectF(40, top, width - 80, 20), QColor(0xE5, 0xE7, 0xEB));
        painter.setPen(QPen(QColor(0xD1, 0xD5, 0xDB), 0.8));
        for (int line = 0; line < linesPerPage; ++line) {
            const qreal y = top + 20 + line * 28;
            painter.drawLine(QPointF(40, y + 28), QPointF(width - 40, y + 28));
            painter.fillRect(QRectF(48, y + 10, 140 + (line * 37) % 120, 7), QColor(0x4B, 0x55, 0x63));
            painter.fillRect(QRectF(width - 120, y + 10, 70, 7), QColor(0x4B, 0x55, 0x63));
        }
        // The footer marks count the page: one small square per page number, up to a row of 40.
        const int marks = std::min(page + 1, 40);
        for (int mark = 0; mark < marks; ++mark)
            painter.fillRect(QRectF(40 + mark * 9, height - 40, 6, 6), QColor(0x1E, 0x3A, 0x8A));
    }
    painter.end();
    return bytes;
}
