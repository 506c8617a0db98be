/*
 * Paints placeholder PDF pages and identity-card pictures from plain shapes and returns the
 * encoded bytes. Positions and widths come from the arguments and loop counters, with no random
 * source, so equal arguments paint equal shapes. Both drawing functions end their painter before
 * using the result: the PDF is complete only then, and the finished card image goes through
 * pngBytes for encoding.
 */
#include "generated_pdf.h"

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QLinearGradient>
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
    // At 72 dots per inch one painter unit is one PDF point, so all sizes below are in points. The
    // zero margins put the origin at the corner of the page.
    writer.setResolution(72);
    writer.setPageLayout(QPageLayout(QPageSize(pagePoints, QPageSize::Point), QPageLayout::Portrait, QMarginsF()));
    writer.setCreator(QStringLiteral("stand-in backend"));
    QPainter painter(&writer);
    const qreal width = pagePoints.width();
    const qreal height = pagePoints.height();
    // A count of zero or less still gives one page. The writer starts with its first page open, so
    // newPage is needed only from the second page on.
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
        // Rows are 28 points high and start at 220. The page height does not limit them: at 842
        // points, 20 rows end at 780, above the footer marks at 802, while a 21st would end at
        // 808.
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

QByteArray generatedIdCardPng(bool back)
{
    QImage image(856, 540, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has uninitialised pixels; this fill also keeps the corners outside the rounded
    // card transparent.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient ground(0, 0, 856, 540);
    ground.setColorAt(0, QColor(0xE0, 0xF2, 0xFE));
    ground.setColorAt(1, QColor(0xFC, 0xE7, 0xF3));
    painter.setPen(Qt::NoPen);
    painter.setBrush(ground);
    painter.drawRoundedRect(QRectF(0, 0, 856, 540), 36, 36);
    const QColor ink(0x33, 0x41, 0x55);
    const QColor faint(0x94, 0xA3, 0xB8);
    if (!back) {
        painter.fillRect(QRectF(0, 40, 856, 56), QColor(0x1E, 0x3A, 0x8A));
        painter.fillRect(QRectF(40, 58, 220, 20), QColor(0xFF, 0xFF, 0xFF));
        painter.setBrush(QColor(0xCB, 0xD5, 0xE1));
        painter.drawRoundedRect(QRectF(48, 136, 220, 290), 16, 16);
        painter.setBrush(faint);
        painter.drawEllipse(QRectF(108, 180, 100, 110));
        painter.drawRoundedRect(QRectF(78, 300, 160, 126), 60, 60);
        // The remainder varies the bar lengths without a random source: 300, 259, 218, 177, 266
        // and 225 pixels.
        for (int bar = 0; bar < 6; ++bar) {
            painter.fillRect(QRectF(310, 150 + bar * 46, 110, 10), faint);
            painter.fillRect(QRectF(310, 166 + bar * 46, 300 - (bar * 41) % 130, 16), ink);
        }
        painter.setBrush(QColor(0xF5, 0x9E, 0x0B));
        painter.drawEllipse(QRectF(720, 400, 80, 80));
    } else {
        for (int bar = 0; bar < 4; ++bar) {
            painter.fillRect(QRectF(48, 60 + bar * 44, 120, 10), faint);
            painter.fillRect(QRectF(48, 76 + bar * 44, 360 - bar * 50, 14), ink);
        }
        painter.setBrush(QColor(0xFF, 0xFF, 0xFF, 200));
        painter.drawRoundedRect(QRectF(32, 370, 792, 140), 12, 12);
        for (int line = 0; line < 3; ++line)
            for (int mark = 0; mark < 30; ++mark)
                painter.fillRect(QRectF(52 + mark * 25.5, 388 + line * 40, 18, 24), mark % 7 == 3 ? faint : ink);
    }
    painter.end();
    return pngBytes(image);
}

QByteArray pngBytes(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The format is named because a buffer has no file extension to infer it from. A null image
    // writes nothing, so the result is then empty.
    image.save(&buffer, "PNG");
    return bytes;
}
