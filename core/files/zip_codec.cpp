/*
 * Writes ZIP archives, reads them back and unpacks raw Deflate data, with the input and output
 * held entirely in memory. Reading runs in two passes: readZip first walks the central directory,
 * checking offsets, sizes and limits, and only then copies or inflates each member and compares
 * its CRC. inflate drives the decompression block by block: one BitReader supplies bits, Huffman
 * tables turn them into symbols, and Output is both the result and the window that matches copy
 * from. inflateCodes moves between a fast loop on local copies of that state and an exact path, so
 * the copies must be written back at each switch. Writing builds the local and central parts side
 * by side, because each central record needs the offset of its local one.
 */
#include "zip_codec.h"
#include "core/i18n.h"

#include <QHash>
#include <QStringDecoder>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Eight tables for slicing-by-8: table 0 is the classic reflected CRC-32 table, table k the CRC of
// a byte followed by k zero bytes.
const std::array<std::array<quint32, 256>, 8>& crcTables()
{
    // Built on the first call and shared afterwards; C++ guarantees that concurrent first calls
    // initialise a function-local static only once, so calls from several threads need no lock
    // here.
    static const auto tables = [] {
        std::array<std::array<quint32, 256>, 8> t {};
        for (quint32 i = 0; i < 256; ++i) {
            quint32 c = i;
            for (int k = 0; k < 8; ++k)
                c = (c & 1U) ? (0xEDB88320U ^ (c >> 1)) : (c >> 1);
            t[0][i] = c;
        }
        // Each table is derived from the one before it by feeding in one more zero byte, so k must
        // go upwards.
        for (size_t k = 1; k < 8; ++k) {
            for (size_t i = 0; i < 256; ++i)
                t[k][i] = (t[k - 1][i] >> 8) ^ t[0][t[k - 1][i] & 0xFFU];
        }
        return t;
    }();
    return tables;
}

// ---- reading helpers: every read outside the input is a range error ----

quint32 readU16(QByteArrayView bytes, qint64 at)
{
    if (at < 0 || at + 2 > bytes.size())
        throw ZipRangeError();
    // The quint8 casts matter where char is signed: a byte 0x80 would otherwise widen to
    // 0xFFFFFF80 and overwrite the upper bits of the result.
    return quint32(quint8(bytes[qsizetype(at)])) | (quint32(quint8(bytes[qsizetype(at + 1)])) << 8);
}

quint32 readU32(QByteArrayView bytes, qint64 at)
{
    if (at < 0 || at + 4 > bytes.size())
        throw ZipRangeError();
    return readU16(bytes, at) | (readU16(bytes, at + 2) << 16);
}

quint64 readU64(QByteArrayView bytes, qint64 at)
{
    return quint64(readU32(bytes, at)) | (quint64(readU32(bytes, at + 4)) << 32);
}

QByteArrayView slice(QByteArrayView bytes, qint64 at, qint64 length)
{
    // Comparing length with the bytes left, instead of adding it to `at`, keeps a huge length from
    // overflowing. An empty slice exactly at the end is allowed.
    if (at < 0 || length < 0 || at > bytes.size() || length > bytes.size() - at)
        throw ZipRangeError();
    return bytes.sliced(qsizetype(at), qsizetype(length));
}

bool signatureAt(QByteArrayView bytes, qint64 at, quint32 signature)
{
    // Out of range gives false and not an exception, so callers can probe freely: readZip asks at
    // end - 20, which is negative when the end record lies near the start.
    return at >= 0 && at + 4 <= bytes.size() && readU32(bytes, at) == signature;
}

// Being noreturn lets value-returning functions such as decodeSlow end on this call without a
// return statement.
[[noreturn]] void formatError(const char16_t* message)
{
    throw ZipFormatError(zvTr(QString::fromUtf16(message)));
}

// ---- inflate ----

constexpr std::array<quint16, 29> lengthBase { 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 15, 17, 19, 23, 27, 31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227,
    258 };
// Both length tables are indexed by symbol - 257. Symbol 266 gives index 9: base 13 plus one extra
// bit, so a length of 13 or 14.
constexpr std::array<quint8, 29> lengthExtra { 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0 };
constexpr std::array<quint16, 30> distBase { 1, 2, 3, 4, 5, 7, 9, 13, 17, 25, 33, 49, 65, 97, 129, 193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145,
    8193, 12289, 16385, 24577 };
// Indexed by the distance symbol itself. Symbol 10 has base 33 and 4 extra bits, covering 33 to
// 48; symbol 29 reaches 24577 + 8191 = 32768, the longest distance.
constexpr std::array<quint8, 30> distExtra { 0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13 };

/**
 * The input cursor. Bits come least significant first; `bits` fetches bytes only as it needs them, so
 * a truncated stream fails exactly where a bit is missing. The fast decoding loop fills the buffer
 * eagerly (whole bytes, in order), which `alignToByte` undoes for stored blocks.
 */
struct BitReader {
    // Borrowed from the caller: the compressed bytes must outlive the reader.
    const quint8* in = nullptr;
    qsizetype size = 0;
    // Index of the next byte not yet loaded into bitBuf, so it runs ahead of the bits really
    // consumed.
    qsizetype pos = 0;
    // The next bit of the stream is bit 0. Bits from bitCnt upwards are kept at zero, since new
    // bytes are merged in with OR.
    quint64 bitBuf = 0;
    int bitCnt = 0;

    quint32 bits(int n)
    {
        while (bitCnt < n) {
            if (pos >= size)
                formatError(u"Données compressées tronquées");
            bitBuf |= quint64(in[pos]) << bitCnt;
            ++pos;
            bitCnt += 8;
        }
        const quint32 value = n == 0 ? 0 : quint32(bitBuf & ((quint64(1) << n) - 1));
        bitBuf >>= n;
        bitCnt -= n;
        return value;
    }

    /** Drops the bits of a partly used byte and gives back the whole bytes still buffered. */
    void alignToByte()
    {
        // With 21 bits buffered, 5 belong to the partly used byte and are dropped, while 21 / 8 =
        // 2 whole bytes go back to the input.
        pos -= bitCnt / 8;
        bitBuf = 0;
        bitCnt = 0;
    }
};

// A decoding table entry: the symbol in bits 0-15, the code length (or a sub-table's index width) in
// bits 16-19, the kind in bits 30-31.
constexpr quint32 entryLink = 1U << 30;
// Kind 0 is a plain symbol, so a symbol entry needs no flag and can be tested by comparing the
// kind bits with zero.
constexpr quint32 entryInvalid = 2U << 30;
constexpr quint32 entryKindMask = 3U << 30;

/**
 * One canonical Huffman code (RFC 1951 3.2.2): the counts per length and the symbols in code order,
 * plus a two-level lookup table for the fast loop. A code set that is over-subscribed has no table:
 * it is decoded bit by bit, as the counts and symbols say.
 */
struct Huffman {
    std::array<int, 16> counts {};
    // Only the first entries, as many as the counts add up to, belong to the current code; a
    // rebuild leaves older values behind them.
    std::array<quint16, 320> symbols {};
    // The primary entries come first, followed by the sub-tables, which link entries address by
    // their index in this same vector.
    std::vector<quint32> table;
    int primaryBits = 0;
    bool tableUsable = false;

    // Can be called again on the same object for the next block. Lengths must lie in 0 to 15, with
    // 0 for an unused symbol, and primary may be at most 10, the width that `longest` is sized
    // for.
    void build(const quint8* lengths, int n, int primary)
    {
        counts.fill(0);
        for (int i = 0; i < n; ++i)
            ++counts[lengths[i]];
        // Symbols of length 0 have no code; counting them would shift both the offsets and the
        // first codes computed below.
        counts[0] = 0;
        std::array<int, 16> offsets {};
        for (size_t len = 1; len < 16; ++len)
            offsets[len] = offsets[len - 1] + counts[len - 1];
        // Going through the symbols in ascending order gives the canonical order inside each
        // length, which decodeSlow relies on.
        for (int symbol = 0; symbol < n; ++symbol) {
            if (lengths[symbol] != 0)
                symbols[size_t(offsets[lengths[symbol]]++)] = quint16(symbol);
        }

        int left = 1;
        for (size_t len = 1; len < 16; ++len) {
            // `left` is the number of codes still free at this length. Lengths 1, 2, 2 give 1 and
            // then 0, a complete code; three codes of length 1 give -1, over-subscribed. A
            // positive rest is accepted, and its unassigned slots stay entryInvalid.
            left = (left << 1) - counts[len];
            if (left < 0) {
                tableUsable = false;
                return;
            }
        }
        tableUsable = true;
        primaryBits = primary;
        const quint32 primarySize = 1U << primary;
        table.assign(primarySize, entryInvalid);

        std::array<quint32, 16> firstCode {};
        quint32 code = 0;
        for (size_t len = 1; len < 16; ++len) {
            // For lengths 1, 2, 2 the first code of length 1 is 0 and that of length 2 is (0 + 1)
            // << 1 = 2, so the codes are 0, 10 and 11.
            code = (code + quint32(counts[len - 1])) << 1;
            firstCode[len] = code;
        }
        // Huffman codes arrive most significant bit first, whereas the buffer holds the first bit
        // at bit 0, so a table index is the mirrored code: 110 is looked up as 011.
        const auto reversed = [](quint32 value, int length) {
            quint32 r = 0;
            for (int i = 0; i < length; ++i) {
                r = (r << 1) | (value & 1U);
                value >>= 1;
            }
            return r;
        };
        // Sub-tables: one per primary prefix of the longer codes, as wide as its longest code needs.
        std::array<quint8, 1U << 10> longest {};
        // Codes are handed out twice, here to measure the sub-tables and below to fill them; each
        // pass starts from a fresh copy of firstCode so that a symbol gets the same code both
        // times.
        std::array<quint32, 16> next = firstCode;
        for (int symbol = 0; symbol < n; ++symbol) {
            const int len = lengths[symbol];
            if (len <= primary)
                continue;
            const quint32 c = next[size_t(len)]++;
            const quint32 prefix = reversed(c >> (len - primary), primary);
            longest[prefix] = quint8(std::max<int>(longest[prefix], len));
        }
        for (quint32 prefix = 0; prefix < primarySize; ++prefix) {
            if (longest[prefix] == 0)
                continue;
            const int width = longest[prefix] - primary;
            // The current table size becomes the sub-table's base, so it has to be read before the
            // resize. With 10 primary bits and a longest code of 13, the width is 3 and the
            // sub-table has 8 entries.
            table[prefix] = entryLink | (quint32(width) << 16) | quint32(table.size());
            table.resize(table.size() + (size_t(1) << width), entryInvalid);
        }
        next = firstCode;
        for (int symbol = 0; symbol < n; ++symbol) {
            const int len = lengths[symbol];
            if (len == 0)
                continue;
            const quint32 rev = reversed(next[size_t(len)]++, len);
            // The length stored is that of the whole code, also in a sub-table, so the decoder
            // drops primary and secondary bits with a single shift.
            const quint32 entry = quint32(symbol) | (quint32(len) << 16);
            if (len <= primary) {
                // The bits above a short code can be anything, so its entry is repeated for each
                // of their values: a 3-bit code mirrored to 3 fills slots 3, 11, 19 and so on, 128
                // of 1024.
                for (quint32 i = rev; i < primarySize; i += 1U << len)
                    table[i] = entry;
            } else {
                const quint32 link = table[rev & (primarySize - 1)];
                const quint32 base = link & 0xFFFFU;
                const quint32 width = (link >> 16) & 0xFU;
                // The same repetition inside the sub-table, where only the bits beyond the primary
                // ones count: a 12-bit code in a sub-table of width 3 takes 2 of its 8 slots.
                for (quint32 i = rev >> primary; i < (1U << width); i += 1U << (len - primary))
                    table[base + i] = entry;
            }
        }
    }

    /** Bit by bit, as the canonical code defines it; exact about truncation and unassigned codes. */
    int decodeSlow(BitReader& reader) const
    {
        // `first` is the first code of the current length and `index` the place of its symbol.
        // With lengths 1, 2, 2 and input bits 1, 0: code 1 is not below 0 + 1, so index becomes 1
        // and first 2; then code 2 matches and yields symbols[1].
        int code = 0;
        int first = 0;
        int index = 0;
        for (size_t len = 1; len < 16; ++len) {
            code |= int(reader.bits(1));
            const int count = counts[len];
            // A code that fell short of first + count would already have matched at the shorter
            // length, so code is never below first and the index cannot go negative.
            if (code - count < first)
                return symbols[size_t(index + (code - first))];
            index += count;
            first = (first + count) << 1;
            code <<= 1;
        }
        // Reached after 15 bits without a match, which an incomplete code permits.
        formatError(u"Code Huffman invalide");
    }

    /** Through the table when at least 15 bits are buffered, else bit by bit. */
    int decode(BitReader& reader) const
    {
        // 15 bits is the longest code. With fewer buffered, the zeros above bitCnt could complete
        // a code that the input does not contain.
        if (!tableUsable || reader.bitCnt < 15)
            return decodeSlow(reader);
        quint32 entry = table[reader.bitBuf & ((quint64(1) << primaryBits) - 1)];
        if ((entry & entryKindMask) == entryLink)
            entry = table[(entry & 0xFFFFU) + ((reader.bitBuf >> primaryBits) & ((quint64(1) << ((entry >> 16) & 0xFU)) - 1))];
        // No bits have been consumed yet, so the slow decoder sees the same position and raises
        // the error itself.
        if ((entry & entryKindMask) == entryInvalid)
            return decodeSlow(reader);
        const int len = int((entry >> 16) & 0xFU);
        reader.bitBuf >>= len;
        reader.bitCnt -= len;
        return int(entry & 0xFFFFU);
    }
};

// The trees of block type 1, built once and then only read. Distances get 30 codes of 5 bits,
// which leaves two of the 32 patterns unassigned; a stream that uses one fails as an invalid code.
const std::pair<Huffman, Huffman>& fixedTrees()
{
    static const std::pair<Huffman, Huffman> trees = [] {
        std::array<quint8, 288> lit {};
        for (size_t i = 0; i < 288; ++i)
            lit[i] = i < 144 ? 8 : i < 256 ? 9 : i < 280 ? 7 : 8;
        std::array<quint8, 30> dist {};
        dist.fill(5);
        std::pair<Huffman, Huffman> t;
        t.first.build(lit.data(), 288, 10);
        t.second.build(dist.data(), 30, 8);
        return t;
    }();
    return trees;
}

/**
 * The output, which is also the window that back-references read from: one buffer grown by doubling,
 * never past the caller's limit plus the slack the fast copies write beyond the end.
 */
class Output {
public:
    // Covers the longest match, 258 bytes, which copyMatch may round up to 264 by writing in steps
    // of 8.
    static constexpr qsizetype slack = 258 + 16;

    Output(qint64 limit, qint64 expected, qsizetype inputSize)
        : m_limit(limit)
    {
        // Without a known size, starts at four times the input or 64 KiB, whichever is larger. An
        // expected size of 0 counts as unknown, but the limit still caps it: readZip passes 0 for
        // both on an empty member, leaving just the slack.
        qint64 initial = expected > 0 ? expected : std::max<qint64>(qint64(inputSize) * 4, 65536);
        initial = std::min<qint64>(initial, limit);
        m_buffer.resize(qsizetype(initial) + slack);
    }

    [[nodiscard]] qsizetype size() const { return m_size; }
    [[nodiscard]] char* data() { return m_buffer.data(); }
    // Includes the slack, so the fast loop has to subtract it to find where it must stop.
    [[nodiscard]] qsizetype room() const { return m_buffer.size() - m_size; }
    void setSize(qsizetype size) { m_size = size; }

    /** Room for n more bytes plus the slack, or a format error once the limit is passed. */
    void reserve(qsizetype n)
    {
        // Tested before any growth, so a stream that expands too far fails without first
        // allocating the memory.
        if (qint64(m_size) + n > m_limit)
            formatError(u"Données décompressées trop volumineuses");
        if (m_size + n + slack <= m_buffer.size())
            return;
        qint64 grown = std::max<qint64>(qint64(m_buffer.size()) * 2, qint64(m_size) + n + slack);
        // The cap cannot undercut the request: size + n was just found to be within the limit, so
        // limit + slack still leaves the full slack behind it.
        grown = std::min<qint64>(grown, m_limit + slack);
        m_buffer.resize(qsizetype(grown));
    }

    // Gives the buffer away, so it must be the last call on the object. Memory is trimmed only
    // when the excess is notable: 100000 bytes may keep a capacity of up to 129096.
    QByteArray take()
    {
        m_buffer.truncate(m_size);
        if (m_buffer.capacity() > m_size + m_size / 4 + 4096)
            m_buffer.squeeze();
        return std::move(m_buffer);
    }

private:
    QByteArray m_buffer;
    qsizetype m_size = 0;
    qint64 m_limit;
};

// The caller has to ensure that distance is at least 1 and at most `at`, and that the buffer has
// room for the length plus the overshoot.
inline void copyMatch(char* out, qsizetype at, int distance, int length)
{
    char* dst = out + at;
    const char* src = dst - distance;
    char* const end = dst + length;
    if (distance >= 8) {
        // Eight bytes at a time: each chunk reads bytes written before it; up to 7 bytes past the
        // end are written into the slack and later overwritten.
        do {
            std::memcpy(dst, src, 8);
            dst += 8;
            src += 8;
        } while (dst < end);
    } else if (distance == 1) {
        std::memset(dst, *src, size_t(length));
    } else {
        // Distances 2 to 7 overlap their own output, so bytes must be written before they are read
        // again: after "ab", distance 2 and length 5 append "ababa".
        while (dst < end)
            *dst++ = *src++;
    }
}

/**
 * The symbols of one compressed block up to its end-of-block code. While at least 16 input bytes and
 * a full match of output room remain, the loop keeps the bit buffer topped up to 56 bits and decodes
 * through the tables; near the ends of the input or of the room it goes one symbol at a time with the
 * exact bit reader.
 */
void inflateCodes(BitReader& reader, Output& output, const Huffman& lit, const Huffman& dist)
{
    const bool fastTables = lit.tableUsable && dist.tableUsable;
    for (;;) {
        if (fastTables && reader.size - reader.pos >= 16 && output.room() >= Output::slack) {
            const quint8* const in = reader.in;
            qsizetype pos = reader.pos;
            quint64 buf = reader.bitBuf;
            int cnt = reader.bitCnt;
            // This pointer stays valid because nothing in the fast loop grows the buffer; only the
            // exact step calls reserve.
            char* const out = output.data();
            qsizetype at = output.size();
            const qsizetype fastInEnd = reader.size - 16;
            const qsizetype fastOutEnd = output.size() + output.room() - Output::slack;
            const quint32* const litTable = lit.table.data();
            const quint32* const distTable = dist.table.data();
            const quint64 litMask = (quint64(1) << lit.primaryBits) - 1;
            const quint64 distMask = (quint64(1) << dist.primaryBits) - 1;
            const int litBits = lit.primaryBits;
            const int distBits = dist.primaryBits;
            bool blockEnded = false;
            bool slowSymbol = false;
            while (pos <= fastInEnd && at <= fastOutEnd) {
                quint64 word;
                // Refills without a loop. With cnt = 13, six bytes are counted as read, (63 - 13)
                // >> 3, and 13 | 56 = 61 = 13 + 48. Bits loaded above cnt belong to the next byte,
                // and the next refill merges the same values over them.
                std::memcpy(&word, in + pos, 8);
                buf |= qFromLittleEndian(word) << cnt;
                pos += (63 - cnt) >> 3;
                cnt |= 56;

                // A whole round needs at most 15 + 5 + 15 + 13 = 48 bits for a length and distance
                // pair, so one refill to at least 56 bits is enough.
                quint32 entry = litTable[buf & litMask];
                if ((entry & entryKindMask) == entryLink)
                    entry = litTable[(entry & 0xFFFFU) + ((buf >> litBits) & ((quint64(1) << ((entry >> 16) & 0xFU)) - 1))];
                // Leaves before any bit of this code is consumed, so the exact step decodes it
                // again from the same position.
                if ((entry & entryKindMask) == entryInvalid) {
                    slowSymbol = true;
                    break;
                }
                int len = int((entry >> 16) & 0xFU);
                buf >>= len;
                cnt -= len;
                const quint32 symbol = entry & 0xFFFFU;
                if (symbol < 256) {
                    out[at++] = char(symbol);
                    // A second literal often fits in the bits still buffered.
                    if (cnt >= 15) {
                        quint32 e2 = litTable[buf & litMask];
                        // Takes only a literal found directly in the primary table. Otherwise
                        // nothing is consumed, and the next round decodes the same code after a
                        // refill.
                        if ((e2 & entryKindMask) == 0 && (e2 & 0xFFFFU) < 256) {
                            const int l2 = int((e2 >> 16) & 0xFU);
                            buf >>= l2;
                            cnt -= l2;
                            out[at++] = char(e2 & 0xFFFFU);
                        }
                    }
                    continue;
                }
                if (symbol == 256) {
                    blockEnded = true;
                    break;
                }
                // The fixed code also assigns patterns to symbols 286 and 287, which have no entry
                // in the length tables.
                if (symbol > 285)
                    formatError(u"Longueur invalide");
                const size_t li = symbol - 257;
                const int extra = lengthExtra[li];
                const int length = lengthBase[li] + int(buf & ((quint64(1) << extra) - 1));
                buf >>= extra;
                cnt -= extra;

                entry = distTable[buf & distMask];
                if ((entry & entryKindMask) == entryLink)
                    entry = distTable[(entry & 0xFFFFU) + ((buf >> distBits) & ((quint64(1) << ((entry >> 16) & 0xFU)) - 1))];
                if ((entry & entryKindMask) == entryInvalid) {
                    // Only a truncation or an unusable code can follow: the exact reader says which.
                    reader.pos = pos;
                    reader.bitBuf = buf & ((quint64(1) << cnt) - 1);
                    reader.bitCnt = cnt;
                    (void)dist.decodeSlow(reader);
                    formatError(u"Code Huffman invalide");
                }
                len = int((entry >> 16) & 0xFU);
                buf >>= len;
                cnt -= len;
                const quint32 ds = entry & 0xFFFFU;
                // A dynamic block can declare up to 32 distance codes, but the distance tables end
                // at symbol 29.
                if (ds >= 30)
                    formatError(u"Distance invalide");
                const int dextra = distExtra[ds];
                const int distance = distBase[ds] + int(buf & ((quint64(1) << dextra) - 1));
                buf >>= dextra;
                cnt -= dextra;
                // `at` counts the output of the whole stream, so a match may reach back into
                // earlier blocks but not before the first byte.
                if (distance > at)
                    formatError(u"Distance invalide");
                copyMatch(out, at, distance, length);
                at += length;
            }
            reader.pos = pos;
            // Clears the bits that the refill loaded beyond cnt, restoring BitReader's rule that
            // the buffer is zero above bitCnt.
            reader.bitBuf = buf & ((quint64(1) << cnt) - 1);
            reader.bitCnt = cnt;
            output.setSize(at);
            if (blockEnded)
                return;
            (void)slowSymbol; // falls through to the exact step below
        }

        // One symbol with the exact reader.
        const int symbol = lit.decode(reader);
        if (symbol < 256) {
            // When the fast loop stopped for lack of room, this grows the buffer, and the next
            // turn can enter the fast loop again if enough input is left.
            output.reserve(1);
            output.data()[output.size()] = char(symbol);
            output.setSize(output.size() + 1);
        } else if (symbol == 256) {
            return;
        } else {
            if (symbol > 285)
                formatError(u"Longueur invalide");
            const size_t li = size_t(symbol - 257);
            const int length = lengthBase[li] + int(reader.bits(lengthExtra[li]));
            const int ds = dist.decode(reader);
            if (ds >= 30)
                formatError(u"Distance invalide");
            const int distance = distBase[size_t(ds)] + int(reader.bits(distExtra[size_t(ds)]));
            if (distance > output.size())
                formatError(u"Distance invalide");
            // May reallocate the buffer, so data() has to be fetched after it.
            output.reserve(length);
            copyMatch(output.data(), output.size(), distance, length);
            output.setSize(output.size() + length);
        }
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

// Throws before returning anything if a limit is exceeded. An archive without entries is just the
// 22-byte end record.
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
        // The value 0xFFFFFFFF is refused as well, because in a 32-bit field it marks a value held
        // in a ZIP64 record, as applyZip64Extra reads it.
        if (size >= limit32 || offset >= limit32)
            throw std::length_error("zip: member or offset of 4 GiB or more");
        const quint32 crc = zipCrc32(entry.data);

        u32(local, 0x04034B50);
        u16(local, 20);
        // Flag bit 11, which tells readers that the name is UTF-8.
        u16(local, 0x0800);
        u16(local, 0);
        u16(local, 0);
        // The date packs years since 1980, month and day: (0 << 9) | (1 << 5) | 1 = 0x0021. Being
        // constant, it keeps repeated builds identical.
        u16(local, 0x0021);
        u32(local, crc);
        // Compressed and uncompressed size are the same number, since members are only stored.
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
        // Taken before the local header was appended, so it points at that header's signature.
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
    const auto& t = crcTables();
    quint32 value = 0xFFFFFFFFU;
    const auto* p = reinterpret_cast<const quint8*>(data.data());
    qsizetype n = data.size();
    while (n >= 8) {
        // The four bytes are assembled by shifts, so the result does not depend on the machine's
        // byte order.
        const quint32 a = value ^ (quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24);
        // Each byte uses the table for the number of bytes that follow it in the group: p[0] has
        // seven after it and uses t[7], p[7] uses t[0].
        value = t[7][a & 0xFFU] ^ t[6][(a >> 8) & 0xFFU] ^ t[5][(a >> 16) & 0xFFU] ^ t[4][a >> 24] ^ t[3][p[4]] ^ t[2][p[5]] ^ t[1][p[6]] ^ t[0][p[7]];
        p += 8;
        n -= 8;
    }
    while (n-- > 0)
        value = (value >> 8) ^ t[0][(value ^ *p++) & 0xFFU];
    // The final inversion cancels the initial value when there is no data, so the CRC of empty
    // input is 0.
    return ~value;
}

bool looksLikeZip(QByteArrayView bytes)
{
    // An archive without members begins with the end record, 50 4B 05 06, and gives false here
    // although readZip accepts it.
    return bytes.size() >= 5 && quint8(bytes[0]) == 0x50 && quint8(bytes[1]) == 0x4B && quint8(bytes[2]) == 0x03 && quint8(bytes[3]) == 0x04;
}

namespace {

/** One central directory entry, its ZIP64 fields resolved. */
struct CentralEntry {
    QString name;
    quint32 method = 0;
    quint32 crc = 0;
    quint64 compressedSize = 0;
    quint64 size = 0;
    quint64 localOffset = 0;
    // Absolute position of the member's data, known only once its local header has been read.
    qint64 dataStart = 0;
};

/** Replaces the 32-bit fields that hold 0xFFFFFFFF by the values of the ZIP64 extra field (id 1). */
void applyZip64Extra(QByteArrayView extra, CentralEntry& entry)
{
    qint64 at = 0;
    while (at + 4 <= extra.size()) {
        const quint32 id = readU16(extra, at);
        const quint32 length = readU16(extra, at + 2);
        const qint64 body = at + 4;
        if (id == 0x0001) {
            qint64 field = body;
            const qint64 bodyEnd = std::min<qint64>(body + length, extra.size());
            const auto take = [&](quint64& value) {
                // Only fields holding the marker have a value in the record, packed in this order.
                // If just the offset is marked, the first eight bytes are the offset, so the order
                // of the three calls below matters.
                if (value != 0xFFFFFFFFU)
                    return;
                if (field + 8 > bodyEnd)
                    formatError(u"Archive ZIP invalide");
                value = readU64(extra, field);
                field += 8;
            };
            take(entry.size);
            take(entry.compressedSize);
            take(entry.localOffset);
            return;
        }
        // Skips blocks with other ids. The position advances by at least 4 each time, so the loop
        // ends even on zero-length blocks.
        at = body + length;
    }
}

} // namespace

ZipMembers readZip(QByteArrayView archive, const ZipLimits& limits, const ZipProgress& progress)
{
    // The end record takes 22 bytes plus a comment of up to 65535, which bounds the search. For a
    // shorter archive `last` is negative, the loop does not run and the format error follows.
    const qint64 last = archive.size() - 22;
    const qint64 lowest = std::max<qint64>(0, last - 65535);
    qint64 end = -1;
    for (qint64 at = last; at >= lowest; --at) {
        if (signatureAt(archive, at, 0x06054B50)) {
            end = at;
            break;
        }
    }
    if (end < 0)
        formatError(u"Archive ZIP invalide");

    quint64 count = readU16(archive, end + 10);
    quint64 p = readU32(archive, end + 16);
    // A ZIP64 locator just before the end record points to the record that holds the full values.
    if (signatureAt(archive, end - 20, 0x07064B50)) {
        const quint64 record = readU64(archive, end - 20 + 8);
        // Compared while still unsigned, so a value too large for qint64 is refused before the
        // cast.
        if (record > quint64(archive.size()) || !signatureAt(archive, qint64(record), 0x06064B50))
            formatError(u"Archive ZIP invalide");
        count = readU64(archive, qint64(record) + 32);
        p = readU64(archive, qint64(record) + 48);
    }

    // The whole central directory first: sizes are checked against the limits before anything is unpacked.
    QList<CentralEntry> entries;
    quint64 total = 0;
    quint64 compressedTotal = 0;
    // The count comes from the file and may be enormous, so nothing is reserved from it; one that
    // is too high ends in a range error or a missing signature.
    for (quint64 i = 0; i < count; ++i) {
        if (p > quint64(archive.size()) || qint64(p) + 4 > archive.size())
            throw ZipRangeError();
        const qint64 at = qint64(p);
        if (readU32(archive, at) != 0x02014B50)
            formatError(u"Archive ZIP invalide");
        CentralEntry entry;
        entry.method = readU16(archive, at + 10);
        entry.crc = readU32(archive, at + 16);
        entry.compressedSize = readU32(archive, at + 20);
        entry.size = readU32(archive, at + 24);
        const quint32 nameLength = readU16(archive, at + 28);
        const quint32 extraLength = readU16(archive, at + 30);
        const quint32 commentLength = readU16(archive, at + 32);
        entry.localOffset = readU32(archive, at + 42);
        // The decoder keeps state, so a new one for each name stops an incomplete sequence from
        // running on into the next name.
        QStringDecoder decoder(QStringDecoder::Utf8);
        entry.name = decoder(slice(archive, at + 46, nameLength));
        applyZip64Extra(slice(archive, at + 46 + nameLength, extraLength), entry);
        p = quint64(at) + 46 + nameLength + extraLength + commentLength;

        if (entry.localOffset > quint64(archive.size()) || entry.compressedSize > quint64(archive.size()))
            throw ZipRangeError();
        const qint64 local = qint64(entry.localOffset);
        if (!signatureAt(archive, local, 0x04034B50)) {
            (void)readU32(archive, local); // past the end: a range error
            formatError(u"Archive ZIP invalide");
        }
        // The name and extra lengths are read again from the local header, as they may differ from
        // the central ones; 30 is the fixed part of that header.
        entry.dataStart = local + 30 + readU16(archive, local + 26) + readU16(archive, local + 28);
        (void)slice(archive, entry.dataStart, qint64(entry.compressedSize));
        if (entry.method != 0 && entry.method != 8)
            throw ZipFormatError(zvTr(u"Compression ZIP non prise en charge ({method})"_s, { { u"method"_s, entry.method } }));
        if (entry.method == 0 && entry.size != entry.compressedSize)
            formatError(u"Archive ZIP invalide");
        if (entry.size > quint64(limits.maxMemberBytes))
            formatError(u"Archive ZIP trop volumineuse une fois décompressée");
        // With non-negative limits the sum cannot wrap: both the old total and this size have
        // already been held to a qint64 limit.
        total += entry.size;
        if (total > quint64(limits.maxTotalBytes))
            formatError(u"Archive ZIP trop volumineuse une fois décompressée");
        compressedTotal += entry.compressedSize;
        entries.append(std::move(entry));
    }

    // Members may not share bytes: overlapping members are how a small archive claims huge contents.
    QList<std::pair<qint64, qint64>> spans;
    spans.reserve(entries.size());
    for (const CentralEntry& entry : std::as_const(entries))
        spans.append({ qint64(entry.localOffset), entry.dataStart + qint64(entry.compressedSize) });
    // Once sorted by start, comparing neighbours is enough to find any overlap. Spans 0-100 and
    // 100-200 pass, 0-100 and 90-200 do not.
    std::sort(spans.begin(), spans.end());
    for (qsizetype i = 1; i < spans.size(); ++i) {
        if (spans[i].first < spans[i - 1].second)
            formatError(u"Archive ZIP invalide");
    }

    ZipMembers members;
    QHash<QString, qsizetype> positions;
    qint64 done = 0;
    for (const CentralEntry& entry : std::as_const(entries)) {
        // Needs no check of its own, since the first pass already sliced the same range.
        const QByteArrayView data = archive.sliced(qsizetype(entry.dataStart), qsizetype(entry.compressedSize));
        QByteArray bytes;
        if (entry.method == 0) {
            bytes = data.toByteArray();
        } else {
            ZipProgress inner;
            if (progress)
                inner = [&](qint64 part, qint64) { progress(done + part, qint64(compressedTotal)); };
            // The declared size serves as the limit too: a longer result fails inside inflate, a
            // shorter one in the comparison below.
            bytes = inflate(data, qint64(entry.size), qint64(entry.size), inner);
            if (quint64(bytes.size()) != entry.size)
                formatError(u"Archive ZIP invalide");
        }
        if (zipCrc32(bytes) != entry.crc)
            formatError(u"Archive ZIP corrompue (somme de contrôle incorrecte)");
        done += qint64(entry.compressedSize);
        if (progress)
            progress(done, qint64(compressedTotal));

        // An earlier member of the same name has still been unpacked and CRC-checked, so a damaged
        // one fails the read even though its bytes would be replaced.
        const auto known = positions.constFind(entry.name);
        if (known != positions.cend()) {
            members[*known].second = bytes;
        } else {
            positions.insert(entry.name, members.size());
            members.append({ entry.name, bytes });
        }
    }
    return members;
}

QByteArray inflate(QByteArrayView compressed, qint64 maxOutput, qint64 expectedSize, const ZipProgress& progress)
{
    BitReader reader;
    reader.in = reinterpret_cast<const quint8*>(compressed.data());
    reader.size = compressed.size();
    Output output(maxOutput, expectedSize, compressed.size());
    Huffman lit;
    Huffman dist;
    // One array holds both sets of lengths: hlit is at most 31 + 257 = 288 and hdist at most 31 +
    // 1 = 32, together exactly 320.
    std::array<quint8, 320> lengths {};
    for (;;) {
        const bool final = reader.bits(1) == 1;
        const quint32 type = reader.bits(2);
        if (type == 0) {
            // Stored blocks start on a byte boundary, and the fast loop may have buffered bytes of
            // this one, so pos is only right after this call.
            reader.alignToByte();
            if (reader.size - reader.pos < 4)
                formatError(u"Bloc non compressé tronqué");
            const quint32 length = quint32(reader.in[reader.pos]) | (quint32(reader.in[reader.pos + 1]) << 8);
            reader.pos += 4;
            if (reader.size - reader.pos < qsizetype(length))
                formatError(u"Bloc non compressé tronqué");
            output.reserve(length);
            std::memcpy(output.data() + output.size(), reader.in + reader.pos, length);
            output.setSize(output.size() + length);
            reader.pos += length;
        } else if (type == 1) {
            const auto& [fixedLit, fixedDist] = fixedTrees();
            inflateCodes(reader, output, fixedLit, fixedDist);
        } else if (type == 2) {
            const int hlit = int(reader.bits(5)) + 257;
            const int hdist = int(reader.bits(5)) + 1;
            const int hclen = int(reader.bits(4)) + 4;
            // Lengths arrive in this order so that a stream can leave out the last ones; those not
            // sent stay 0, meaning unused.
            static constexpr std::array<int, 19> order { 16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15 };
            std::array<quint8, 19> codeLengths {};
            for (int i = 0; i < hclen; ++i)
                codeLengths[size_t(order[size_t(i)])] = quint8(reader.bits(3));
            Huffman lengthTree;
            lengthTree.build(codeLengths.data(), 19, 7);
            // 286 + 32 lengths at most, and a repeat may run up to 138 past them: the surplus is ignored.
            int n = 0;
            const int wanted = hlit + hdist;
            const auto append = [&](int value, int times) {
                for (int i = 0; i < times && n < wanted; ++i)
                    lengths[size_t(n++)] = quint8(value);
            };
            while (n < wanted) {
                const int symbol = lengthTree.decodeSlow(reader);
                if (symbol < 16) {
                    append(symbol, 1);
                } else if (symbol == 16) {
                    // Symbol 16 repeats the previous length, and the first position has none.
                    if (n == 0)
                        formatError(u"Longueurs invalides");
                    append(lengths[size_t(n - 1)], 3 + int(reader.bits(2)));
                } else if (symbol == 17) {
                    append(0, 3 + int(reader.bits(3)));
                } else {
                    append(0, 11 + int(reader.bits(7)));
                }
            }
            // The list is split only now, because a repeat may run from the literal lengths into
            // the distance lengths.
            lit.build(lengths.data(), hlit, 10);
            dist.build(lengths.data() + hlit, hdist, 8);
            inflateCodes(reader, output, lit, dist);
        } else {
            formatError(u"Type de bloc invalide");
        }
        // The fast loop does not call reserve: a match that starts right at the limit can pass it
        // by up to 258 bytes, which land in the slack. If the block ends there, this check catches
        // it.
        if (output.size() > maxOutput)
            formatError(u"Données décompressées trop volumineuses");
        if (progress)
            progress(reader.pos, reader.size);
        if (final)
            return output.take();
    }
}
