#include "zip_codec.h"

#include <QHash>
#include <QStringDecoder>

#include <array>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

const std::array<quint32, 256>& crcTable()
{
    static const std::array<quint32, 256> table = [] {
        std::array<quint32, 256> t {};
        for (quint32 i = 0; i < 256; ++i) {
            quint32 c = i;
            for (int k = 0; k < 8; ++k)
                c = (c & 1U) ? (0xEDB88320U ^ (c >> 1)) : (c >> 1);
            t[i] = c;
        }
        return t;
    }();
    return table;
}

// ---- reading helpers: every read outside the input is a range error ----

quint32 readU16(QByteArrayView bytes, qsizetype at)
{
    if (at < 0 || at + 2 > bytes.size())
        throw ZipRangeError();
    return quint32(quint8(bytes[at])) | (quint32(quint8(bytes[at + 1])) << 8);
}

quint32 readU32(QByteArrayView bytes, qsizetype at)
{
    if (at < 0 || at + 4 > bytes.size())
        throw ZipRangeError();
    return readU16(bytes, at) | (readU16(bytes, at + 2) << 16);
}

QByteArrayView slice(QByteArrayView bytes, qint64 at, qint64 length)
{
    if (at < 0 || length < 0 || at + length > bytes.size())
        throw ZipRangeError();
    return bytes.sliced(qsizetype(at), qsizetype(length));
}

bool signatureAt(QByteArrayView bytes, qsizetype at, quint32 signature)
{
    return at >= 0 && at + 4 <= bytes.size() && readU32(bytes, at) == signature;
}

// ---- inflate ----

struct BitReader {
    QByteArrayView in;
    qsizetype pos = 0;
    quint64 bitBuf = 0;
    int bitCnt = 0;

    quint32 bits(int n)
    {
        while (bitCnt < n) {
            if (pos >= in.size())
                throw ZipFormatError(u"Données compressées tronquées"_s);
            bitBuf |= quint64(quint8(in[pos])) << bitCnt;
            ++pos;
            bitCnt += 8;
        }
        const quint32 value = n == 0 ? 0 : quint32(bitBuf & ((quint64(1) << n) - 1));
        bitBuf >>= n;
        bitCnt -= n;
        return value;
    }
};

struct Huffman {
    std::array<int, 16> counts {};
    QList<int> symbols;

    explicit Huffman(const QList<int>& lengths)
    {
        for (int length : lengths)
            ++counts[size_t(length)];
        counts[0] = 0;
        std::array<int, 16> offsets {};
        for (size_t len = 1; len < 16; ++len)
            offsets[len] = offsets[len - 1] + counts[len - 1];
        int total = 0;
        for (size_t len = 1; len < 16; ++len)
            total += counts[len];
        symbols.resize(total);
        for (int symbol = 0; symbol < lengths.size(); ++symbol) {
            if (lengths[symbol] != 0)
                symbols[offsets[size_t(lengths[symbol])]++] = symbol;
        }
    }

    int decode(BitReader& reader) const
    {
        int code = 0;
        int first = 0;
        int index = 0;
        for (size_t len = 1; len < 16; ++len) {
            code |= int(reader.bits(1));
            const int count = counts[len];
            if (code - count < first)
                return symbols[index + (code - first)];
            index += count;
            first = (first + count) << 1;
            code <<= 1;
        }
        throw ZipFormatError(u"Code Huffman invalide"_s);
    }
};

constexpr std::array<int, 29> lengthBase { 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 15, 17, 19, 23, 27, 31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258 };
constexpr std::array<int, 29> lengthExtra { 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0 };
constexpr std::array<int, 30> distBase { 1, 2, 3, 4, 5, 7, 9, 13, 17, 25, 33, 49, 65, 97, 129, 193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145,
    8193, 12289, 16385, 24577 };
constexpr std::array<int, 30> distExtra { 0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13 };

const std::pair<Huffman, Huffman>& fixedTrees()
{
    static const std::pair<Huffman, Huffman> trees = [] {
        QList<int> lit(288);
        for (int i = 0; i < 288; ++i)
            lit[i] = i < 144 ? 8 : i < 256 ? 9 : i < 280 ? 7 : 8;
        return std::pair { Huffman(lit), Huffman(QList<int>(30, 5)) };
    }();
    return trees;
}

/** The output with its sliding window: everything but the last 32 KiB moves out once the window passes 64 KiB. */
struct Window {
    QList<QByteArray> flushed;
    QByteArray bytes;

    void flush()
    {
        if (bytes.size() > 65536) {
            const qsizetype keep = 32768;
            flushed.append(bytes.first(bytes.size() - keep));
            bytes = bytes.last(keep);
        }
    }
    void flushIfLarge()
    {
        if (bytes.size() > 131072)
            flush();
    }
    [[nodiscard]] qsizetype reach() const { return bytes.size(); }
};

void inflateCodes(BitReader& reader, Window& window, const Huffman& lit, const Huffman& dist)
{
    for (;;) {
        const int symbol = lit.decode(reader);
        if (symbol < 256) {
            window.bytes.append(char(symbol));
        } else if (symbol == 256) {
            return;
        } else {
            if (symbol > 285)
                throw ZipFormatError(u"Longueur invalide"_s);
            const size_t li = size_t(symbol - 257);
            const int length = lengthBase[li] + int(reader.bits(lengthExtra[li]));
            const int ds = dist.decode(reader);
            if (ds >= 30)
                throw ZipFormatError(u"Distance invalide"_s);
            const int distance = distBase[size_t(ds)] + int(reader.bits(distExtra[size_t(ds)]));
            if (distance > window.reach())
                throw ZipFormatError(u"Distance invalide"_s);
            for (int i = 0; i < length; ++i)
                window.bytes.append(window.bytes.at(window.bytes.size() - distance));
        }
        window.flushIfLarge();
    }
}

} // namespace

void ZipWriter::u16(QByteArray& out, quint32 value)
{
    out.append(char(value & 0xFF));
    out.append(char((value >> 8) & 0xFF));
}

void ZipWriter::u32(QByteArray& out, quint64 value)
{
    for (int shift = 0; shift < 32; shift += 8)
        out.append(char((value >> shift) & 0xFF));
}

QByteArray ZipWriter::build() const
{
    constexpr quint64 limit32 = std::numeric_limits<quint32>::max();
    if (m_entries.size() > 0xFFFF)
        throw std::length_error("zip: more than 65535 entries");
    QByteArray local;
    QByteArray central;
    for (const ZipEntry& entry : m_entries) {
        const QByteArray name = entry.name.toUtf8();
        if (name.size() > 0xFFFF)
            throw std::length_error("zip: entry name longer than 65535 bytes");
        const quint64 size = quint64(entry.data.size());
        const quint64 offset = quint64(local.size());
        if (size >= limit32 || offset >= limit32)
            throw std::length_error("zip: member or offset of 4 GiB or more");
        const quint32 crc = zipCrc32(entry.data);

        u32(local, 0x04034B50);
        u16(local, 20);
        u16(local, 0x0800);
        u16(local, 0);
        u16(local, 0);
        u16(local, 0x0021);
        u32(local, crc);
        u32(local, size);
        u32(local, size);
        u16(local, quint32(name.size()));
        u16(local, 0);
        local.append(name);
        local.append(entry.data);

        u32(central, 0x02014B50);
        u16(central, 20);
        u16(central, 20);
        u16(central, 0x0800);
        u16(central, 0);
        u16(central, 0);
        u16(central, 0x0021);
        u32(central, crc);
        u32(central, size);
        u32(central, size);
        u16(central, quint32(name.size()));
        u16(central, 0); // extra field length
        u16(central, 0); // comment length
        u16(central, 0); // disk number start
        u16(central, 0); // internal attributes
        u32(central, 0); // external attributes
        u32(central, offset);
        central.append(name);
    }
    const quint64 centralOffset = quint64(local.size());
    if (centralOffset >= limit32 || centralOffset + quint64(central.size()) >= limit32)
        throw std::length_error("zip: archive of 4 GiB or more");
    QByteArray out;
    out.reserve(local.size() + central.size() + 22);
    out.append(local);
    out.append(central);
    u32(out, 0x06054B50);
    u16(out, 0);
    u16(out, 0);
    u16(out, quint32(m_entries.size()));
    u16(out, quint32(m_entries.size()));
    u32(out, quint64(central.size()));
    u32(out, centralOffset);
    u16(out, 0);
    return out;
}

quint32 zipCrc32(QByteArrayView data)
{
    const auto& table = crcTable();
    quint32 value = 0xFFFFFFFFU;
    for (char c : data)
        value = (value >> 8) ^ table[(value ^ quint8(c)) & 0xFFU];
    return ~value;
}

bool looksLikeZip(QByteArrayView bytes)
{
    return bytes.size() >= 5 && quint8(bytes[0]) == 0x50 && quint8(bytes[1]) == 0x4B && quint8(bytes[2]) == 0x03 && quint8(bytes[3]) == 0x04;
}

ZipMembers readZip(QByteArrayView archive)
{
    const qsizetype last = archive.size() - 22;
    const qsizetype lowest = std::max<qsizetype>(0, last - 65535);
    qsizetype end = -1;
    for (qsizetype at = last; at >= lowest; --at) {
        if (signatureAt(archive, at, 0x06054B50)) {
            end = at;
            break;
        }
    }
    if (end < 0)
        throw ZipFormatError(u"Archive ZIP invalide"_s);

    const quint32 count = readU16(archive, end + 10);
    qint64 p = readU32(archive, end + 16);
    ZipMembers members;
    QHash<QString, qsizetype> positions;
    for (quint32 i = 0; i < count; ++i) {
        if (p + 4 > archive.size())
            throw ZipRangeError();
        if (readU32(archive, qsizetype(p)) != 0x02014B50)
            throw ZipFormatError(u"Archive ZIP invalide"_s);
        const qsizetype at = qsizetype(p);
        const quint32 method = readU16(archive, at + 10);
        const quint32 compressedSize = readU32(archive, at + 20);
        const quint32 nameLength = readU16(archive, at + 28);
        const quint32 extraLength = readU16(archive, at + 30);
        const quint32 commentLength = readU16(archive, at + 32);
        const quint32 localOffset = readU32(archive, at + 42);
        const QByteArrayView nameBytes = slice(archive, at + 46, nameLength);
        QStringDecoder decoder(QStringDecoder::Utf8);
        const QString name = decoder(nameBytes);
        p = qint64(at) + 46 + nameLength + extraLength + commentLength;

        const quint32 localNameLength = readU16(archive, qsizetype(localOffset) + 26);
        const quint32 localExtraLength = readU16(archive, qsizetype(localOffset) + 28);
        const QByteArrayView data = slice(archive, qint64(localOffset) + 30 + localNameLength + localExtraLength, compressedSize);
        QByteArray bytes;
        if (method == 0)
            bytes = data.toByteArray();
        else if (method == 8)
            bytes = inflate(data);
        else
            throw ZipFormatError(u"Compression ZIP non prise en charge ("_s + QString::number(method) + u')');

        const auto known = positions.constFind(name);
        if (known != positions.cend()) {
            members[*known].second = bytes;
        } else {
            positions.insert(name, members.size());
            members.append({ name, bytes });
        }
    }
    return members;
}

QByteArray inflate(QByteArrayView compressed)
{
    BitReader reader { compressed };
    Window window;
    for (;;) {
        const bool final = reader.bits(1) == 1;
        const quint32 type = reader.bits(2);
        if (type == 0) {
            reader.bitBuf = 0;
            reader.bitCnt = 0;
            if (compressed.size() - reader.pos < 4)
                throw ZipFormatError(u"Bloc non compressé tronqué"_s);
            const quint32 length = readU16(compressed, reader.pos);
            reader.pos += 4;
            if (compressed.size() - reader.pos < qsizetype(length))
                throw ZipFormatError(u"Bloc non compressé tronqué"_s);
            window.bytes.append(compressed.sliced(reader.pos, length));
            reader.pos += length;
        } else if (type == 1) {
            const auto& [lit, dist] = fixedTrees();
            inflateCodes(reader, window, lit, dist);
        } else if (type == 2) {
            const int hlit = int(reader.bits(5)) + 257;
            const int hdist = int(reader.bits(5)) + 1;
            const int hclen = int(reader.bits(4)) + 4;
            static constexpr std::array<int, 19> order { 16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15 };
            QList<int> codeLengths(19, 0);
            for (int i = 0; i < hclen; ++i)
                codeLengths[order[size_t(i)]] = int(reader.bits(3));
            const Huffman lengthTree(codeLengths);
            QList<int> lengths;
            while (lengths.size() < hlit + hdist) {
                const int symbol = lengthTree.decode(reader);
                if (symbol < 16) {
                    lengths.append(symbol);
                } else if (symbol == 16) {
                    if (lengths.isEmpty())
                        throw ZipFormatError(u"Longueurs invalides"_s);
                    const int previous = lengths.last();
                    const int repeat = 3 + int(reader.bits(2));
                    for (int i = 0; i < repeat; ++i)
                        lengths.append(previous);
                } else if (symbol == 17) {
                    const int repeat = 3 + int(reader.bits(3));
                    for (int i = 0; i < repeat; ++i)
                        lengths.append(0);
                } else {
                    const int repeat = 11 + int(reader.bits(7));
                    for (int i = 0; i < repeat; ++i)
                        lengths.append(0);
                }
            }
            const Huffman lit(lengths.first(hlit));
            const Huffman dist(lengths.sliced(hlit, hdist));
            inflateCodes(reader, window, lit, dist);
        } else {
            throw ZipFormatError(u"Type de bloc invalide"_s);
        }
        window.flush();
        if (final) {
            window.flushed.append(window.bytes);
            qsizetype total = 0;
            for (const QByteArray& part : std::as_const(window.flushed))
                total += part.size();
            QByteArray out;
            out.reserve(total);
            for (const QByteArray& part : std::as_const(window.flushed))
                out.append(part);
            return out;
        }
    }
}
