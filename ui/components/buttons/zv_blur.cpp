#include "zv_paint.h"

#include <algorithm>
#include <cmath>
#include <vector>

// The blur's passes: built optimised, apart from the kit's batches, as they run over every pixel of every shadow a
// window draws.

namespace {

// n / window for every sum a box pass makes (at most 255 × window), as one multiplication: the reciprocal rounded up
// gives the truncated quotient exactly while n × (m × window − 2^32) < 2^32, which holds for windows under 4,096. The
// reciprocal fits 32 bits (windows are at least 3), so the product is a 32 × 32-bit one, which vectorises.
class WindowDivisor {
public:
    explicit WindowDivisor(int window)
        : m_window(window)
        , m_inverse(window >= 3 && window < 4096 ? quint32((quint64(1) << 32) / quint64(window) + 1) : 0)
    {
    }
    [[nodiscard]] int operator()(int n) const { return m_inverse ? int((quint64(quint32(n)) * m_inverse) >> 32) : n / m_window; }

private:
    int m_window;
    quint32 m_inverse;
};

// One horizontal box pass of radius r over a row of premultiplied pixels, into out: each pixel the mean of the 2r + 1
// around it, those past the ends counting as transparent.
void boxPassRow(const QRgb* in, QRgb* out, int count, int r)
{
    if (r <= 0) {
        std::copy(in, in + count, out);
        return;
    }
    const WindowDivisor divide(2 * r + 1);
    int sum[4] = { 0, 0, 0, 0 };
    const auto add = [&](QRgb p, int sign) {
        sum[0] += sign * qAlpha(p);
        sum[1] += sign * qRed(p);
        sum[2] += sign * qGreen(p);
        sum[3] += sign * qBlue(p);
    };
    for (int i = 0; i <= r && i < count; ++i)
        add(in[i], 1);
    for (int i = 0; i < count; ++i) {
        out[i] = qRgba(divide(sum[1]), divide(sum[2]), divide(sum[3]), divide(sum[0]));
        if (i - r >= 0)
            add(in[i - r], -1);
        if (i + r + 1 < count)
            add(in[i + r + 1], 1);
    }
}

// The same pass down every column of in at once, into out (same size and format), row after row: every byte of a row
// (each channel of each pixel) keeps its own sum, so the image is read along its lines and the sums are plain runs of
// additions.
void boxPassColumns(const QImage& in, QImage& out, int r)
{
    const int h = in.height();
    const std::size_t bytes = std::size_t(in.width()) * sizeof(QRgb);
    if (r <= 0) {
        for (int y = 0; y < h; ++y)
            std::copy_n(in.constScanLine(y), bytes, out.scanLine(y));
        return;
    }
    const WindowDivisor divide(2 * r + 1);
    std::vector<int> sums(bytes, 0);
    const auto add = [&](int y) {
        if (y < 0 || y >= h)
            return;
        const uchar* row = in.constScanLine(y);
        for (std::size_t i = 0; i < bytes; ++i)
            sums[i] += row[i];
    };
    const auto remove = [&](int y) {
        if (y < 0 || y >= h)
            return;
        const uchar* row = in.constScanLine(y);
        for (std::size_t i = 0; i < bytes; ++i)
            sums[i] -= row[i];
    };
    for (int y = -r; y <= r; ++y)
        add(y);
    for (int y = 0; y < h; ++y) {
        uchar* row = out.scanLine(y);
        for (std::size_t i = 0; i < bytes; ++i)
            row[i] = uchar(divide(sums[i]));
        remove(y - r);
        add(y + r + 1);
    }
}

}

void ZvPaint::blur(QImage& image, qreal sigma)
{
    if (sigma <= 0 || image.isNull())
        return;
    if (image.format() != QImage::Format_ARGB32_Premultiplied)
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Three box passes whose widths approximate a Gaussian of the sigma.
    const int n = 3;
    const qreal ideal = std::sqrt(12 * sigma * sigma / n + 1);
    int lower = int(std::floor(ideal));
    if (lower % 2 == 0)
        --lower;
    const int upper = lower + 2;
    const int m = int(std::lround((12 * sigma * sigma - n * lower * lower - 4 * n * lower - 3 * n) / (-4 * lower - 4)));
    const int w = image.width();
    const int h = image.height();
    QImage scratch(image.size(), image.format());
    for (int pass = 0; pass < n; ++pass) {
        const int r = ((pass < m ? lower : upper) - 1) / 2;
        for (int y = 0; y < h; ++y)
            boxPassRow(reinterpret_cast<const QRgb*>(image.constScanLine(y)), reinterpret_cast<QRgb*>(scratch.scanLine(y)), w, r);
        boxPassColumns(scratch, image, r);
    }
}
