/*
 * Measures how fast two decompressors unpack one generated stream, after checking that the
 * project's own restores the input exactly. initTestCase() prepares the data and its compressed
 * form once, and the timed slots then only read them. One slot prints a best-of-five comparison;
 * the other two give each decompressor to Qt's benchmark runner.
 */
#include "core/files/zip_codec.h"
#include "test_env.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTest>

#include <zlib.h>

namespace {

// 50 MB in an optimised build (the figures to report); a small input in the unoptimised test build.
#ifdef __OPTIMIZE__
constexpr qsizetype benchInflateSize = 50'000'000;
#else
constexpr qsizetype benchInflateSize = 4'000'000;
#endif

/** Worksheet-like XML with names, numbers and some noise: what imported workbooks hold. */
QByteArray benchInflateInput()
{
    // The fixed seed yields the same input on each run, so figures from different runs compare.
    QRandomGenerator random(42);
    const QList<QByteArray> names { "Boulangerie Lemaire", "Garage Delvaux", "Atelier Moreau", "Fleurs Dubois", "Papeterie Collignon", "Société Générale" };
    QByteArray out;
    // The loop stops only after passing the target size, so the last row may overshoot; the spare
    // bytes leave room for it.
    out.reserve(benchInflateSize + 512);
    for (int row = 1; out.size() < benchInflateSize; ++row) {
        out += "<row r=\"" + QByteArray::number(row) + "\"><c r=\"A" + QByteArray::number(row) + "\" t=\"inlineStr\"><is><t>"
            + names[random.bounded(int(names.size()))] + "</t></is></c><c r=\"B" + QByteArray::number(row) + "\"><v>"
            + QByteArray::number(random.bounded(1000000) / 100.0) + "</v></c><c r=\"C" + QByteArray::number(row) + "\"><v>BE0"
            + QByteArray::number(random.bounded(100000000, 999999999)) + "</v></c></row>";
    }
    // This may cut the last row in the middle, which is harmless as the text is only compressed
    // and never parsed.
    out.truncate(benchInflateSize);
    return out;
}

// Compresses in a single call at level 6. The negative window bits select a raw Deflate stream,
// without zlib's header and checksum, with a 32 KB window.
QByteArray benchInflateDeflate(const QByteArray& data)
{
    z_stream stream {};
    deflateInit2(&stream, 6, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY);
    // deflateBound() gives the worst-case size for this stream's settings, so one Z_FINISH call
    // has room to complete. It must come after deflateInit2(), which sets them.
    QByteArray out(qsizetype(deflateBound(&stream, uLong(data.size()))) + 64, Qt::Uninitialized);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    stream.avail_in = uInt(data.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = uInt(out.size());
    deflate(&stream, Z_FINISH);
    out.truncate(qsizetype(stream.total_out));
    deflateEnd(&stream);
    return out;
}

// The size must be the full unpacked length: the output buffer never grows, and one call has to
// fill it. The window bits must match those used to compress.
QByteArray benchInflateZlib(const QByteArray& compressed, qsizetype size)
{
    z_stream stream {};
    inflateInit2(&stream, -15);
    QByteArray out(size, Qt::Uninitialized);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed.data()));
    stream.avail_in = uInt(compressed.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = uInt(out.size());
    inflate(&stream, Z_FINISH);
    out.truncate(qsizetype(stream.total_out));
    inflateEnd(&stream);
    return out;
}

} // namespace

/**
 * Our inflate against zlib's on the same Deflate stream of worksheet XML (50 MB once unpacked in an
 * optimised build). Prints both throughputs and their ratio; build with -DCMAKE_BUILD_TYPE=Release
 * and optimisation for figures.
 */
class BenchInflate : public QObject {
    Q_OBJECT

private:
    QByteArray m_data;
    QByteArray m_compressed;

    // Keeps the fastest of five runs, the one least disturbed by other work on the machine. With
    // 50,000,000 bytes and a best time of 0.1 s the result is 500, in units of a million bytes per
    // second.
    template <typename F> double bestMegabytesPerSecond(F run)
    {
        qint64 best = std::numeric_limits<qint64>::max();
        for (int i = 0; i < 5; ++i) {
            QElapsedTimer timer;
            timer.start();
            const QByteArray out = run();
            // Read before the size check and before the output is freed, so neither counts;
            // allocating the output does.
            best = std::min(best, timer.nsecsElapsed());
            if (out.size() != m_data.size())
                qFatal("short output");
        }
        return double(m_data.size()) / 1e6 / (double(best) / 1e9);
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_data = benchInflateInput();
        m_compressed = benchInflateDeflate(m_data);
        // The whole content is compared once here, so the timed runs need only check the length.
        QCOMPARE(inflate(m_compressed, m_data.size(), m_data.size()), m_data);
    }

    void oursAgainstZlib()
    {
        const double zlib = bestMegabytesPerSecond([&] { return benchInflateZlib(m_compressed, m_data.size()); });
        const double ours = bestMegabytesPerSecond([&] { return inflate(m_compressed, m_data.size(), m_data.size()); });
        qInfo("inflate of %.1f MB (%.1f MB compressed): ours %.0f MB/s, zlib %.0f MB/s, ratio %.2f", double(m_data.size()) / 1e6,
            double(m_compressed.size()) / 1e6, ours, zlib, ours / zlib);
    }

    void ours()
    {
        QBENCHMARK
        {
            (void)inflate(m_compressed, m_data.size(), m_data.size());
        }
    }

    void zlib()
    {
        QBENCHMARK
        {
            (void)benchInflateZlib(m_compressed, m_data.size());
        }
    }
};

ORVANTIS_TEST_MAIN_CORE(BenchInflate)
#include "bench_inflate.moc"
