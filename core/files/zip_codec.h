#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <utility>

/** A ZIP or Deflate input that does not follow the format; its French message is shown to the user as it is. */
class ZipFormatError : public std::runtime_error {
public:
    explicit ZipFormatError(const QString& message)
        : std::runtime_error(message.toStdString())
        , m_message(message)
    {
    }
    [[nodiscard]] QString message() const { return m_message; }

private:
    QString m_message;
};

/** A read outside the archive's bytes (an offset or a member running past the end); not a format error. */
class ZipRangeError : public std::out_of_range {
public:
    ZipRangeError()
        : std::out_of_range("zip: read outside the archive")
    {
    }
};

/** One member of an archive to be written: its path inside the archive ("/" separated) and its bytes. */
struct ZipEntry {
    QString name;
    QByteArray data; // implicitly shared: the writer does not copy the bytes
};

/**
 * An in-memory ZIP writer that only stores (method 0): members are written in the order they were
 * added, local part first, then the central directory, then the end record, with UTF-8 names and
 * the fixed date 1 January 1980. No ZIP64: build() refuses more than 65535 entries, a name longer
 * than 65535 bytes, or a size or offset of 4 GiB or more (std::length_error).
 */
class ZipWriter {
public:
    void add(const QString& name, const QByteArray& data) { m_entries.append({ name, data }); }
    /** The UTF-8 of the text, without byte-order mark. */
    void addText(const QString& name, const QString& text) { m_entries.append({ name, text.toUtf8() }); }
    [[nodiscard]] const QList<ZipEntry>& entries() const { return m_entries; }

    /** The whole archive; building twice gives the same bytes. */
    [[nodiscard]] QByteArray build() const;

    /** The low 16 or 32 bits, least significant byte first. */
    static void u16(QByteArray& out, quint32 value);
    static void u32(QByteArray& out, quint64 value);

private:
    QList<ZipEntry> m_entries;
};

/** The members of an archive, in central-directory order; a repeated name keeps its first place and its last bytes. */
using ZipMembers = QList<std::pair<QString, QByteArray>>;

/**
 * Progress of a long read: bytes of input done out of the total. Called on the reading thread, so a
 * caller running the read off the UI thread forwards it with a queued call.
 */
using ZipProgress = std::function<void(qint64 done, qint64 total)>;

/** How much a read may unpack: each member and all members together (a "zip bomb" fails instead of filling memory). */
struct ZipLimits {
    qint64 maxMemberBytes = qint64(256) << 20;
    qint64 maxTotalBytes = qint64(512) << 20;
};

/** The largest output inflate() gives when its caller names no limit. */
inline constexpr qint64 inflateDefaultLimit = qint64(256) << 20;

/** CRC-32 of ISO-HDLC (the CRC of ZIP and PNG). */
[[nodiscard]] quint32 zipCrc32(QByteArrayView data);
/**
 * Reads an archive of stored and Deflate members (ZIP64 records included); throws ZipFormatError or
 * ZipRangeError, never a partial result. Every member's size and CRC-32 must match its central
 * directory entry, members may not overlap, and the unpacked sizes stay within the limits.
 * Safe to call from any thread.
 */
[[nodiscard]] ZipMembers readZip(QByteArrayView archive, const ZipLimits& limits = {}, const ZipProgress& progress = {});
/**
 * Inflates a raw Deflate stream (RFC 1951, no zlib or gzip wrapper); throws ZipFormatError, also when
 * the output would pass maxOutput bytes. expectedSize (when known) sizes the output buffer up front.
 */
[[nodiscard]] QByteArray inflate(QByteArrayView compressed, qint64 maxOutput = inflateDefaultLimit, qint64 expectedSize = -1, const ZipProgress& progress = {});
/** At least five bytes, the first four being a local file header's signature. */
[[nodiscard]] bool looksLikeZip(QByteArrayView bytes);
