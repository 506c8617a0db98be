#include "core/files/zip_codec.h"
#include "test_env.h"

#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <zlib.h>

using namespace Qt::StringLiterals;

namespace {

QByteArray hex(const char* text)
{
    return QByteArray::fromHex(text);
}

QString formatErrorOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const ZipFormatError& error) {
        return error.message();
    } catch (const ZipRangeError&) {
        return u"<range>"_s;
    }
    return {};
}

/** A writer's archive with a member's method field (central directory) set to another value. */
QByteArray withMethod(QByteArray archive, quint16 method)
{
    const qsizetype central = archive.indexOf(hex("504b0102"));
    archive[central + 10] = char(method & 0xFF);
    archive[central + 11] = char(method >> 8);
    return archive;
}

/** A raw Deflate stream (no wrapper) made by zlib. */
QByteArray zipTestDeflate(const QByteArray& data, int level = 9, int strategy = Z_DEFAULT_STRATEGY)
{
    z_stream stream {};
    if (deflateInit2(&stream, level, Z_DEFLATED, -15, 9, strategy) != Z_OK)
        qFatal("deflateInit2");
    QByteArray out(qsizetype(deflateBound(&stream, uLong(data.size()))) + 64, Qt::Uninitialized);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    stream.avail_in = uInt(data.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = uInt(out.size());
    if (deflate(&stream, Z_FINISH) != Z_STREAM_END)
        qFatal("deflate");
    out.truncate(qsizetype(stream.total_out));
    deflateEnd(&stream);
    return out;
}

/** One member of a hand-made archive: its name, its stored bytes, and what the headers say of it. */
struct ZipTestMember {
    QByteArray name;
    QByteArray stored;
    quint16 method = 8;
    quint32 crc = 0;
    quint32 size = 0;
};

ZipTestMember zipTestDeflated(const QByteArray& name, const QByteArray& data)
{
    return { name, zipTestDeflate(data), 8, quint32(crc32(0, reinterpret_cast<const Bytef*>(data.data()), uInt(data.size()))), quint32(data.size()) };
}

/** An archive of the members as they are, with a central directory entry per member. */
QByteArray zipTestArchive(const QList<ZipTestMember>& members)
{
    QByteArray local;
    QByteArray central;
    for (const ZipTestMember& m : members) {
        const quint32 offset = quint32(local.size());
        ZipWriter::u32(local, 0x04034B50);
        ZipWriter::u16(local, 20);
        ZipWriter::u16(local, 0);
        ZipWriter::u16(local, m.method);
        ZipWriter::u32(local, 0);
        ZipWriter::u32(local, m.crc);
        ZipWriter::u32(local, quint32(m.stored.size()));
        ZipWriter::u32(local, m.size);
        ZipWriter::u16(local, quint32(m.name.size()));
        ZipWriter::u16(local, 0);
        local += m.name + m.stored;
        ZipWriter::u32(central, 0x02014B50);
        ZipWriter::u16(central, 20);
        ZipWriter::u16(central, 20);
        ZipWriter::u16(central, 0);
        ZipWriter::u16(central, m.method);
        ZipWriter::u32(central, 0);
        ZipWriter::u32(central, m.crc);
        ZipWriter::u32(central, quint32(m.stored.size()));
        ZipWriter::u32(central, m.size);
        ZipWriter::u16(central, quint32(m.name.size()));
        central += QByteArray(12, 0);
        ZipWriter::u32(central, offset);
        central += m.name;
    }
    QByteArray out = local + central;
    ZipWriter::u32(out, 0x06054B50);
    ZipWriter::u32(out, 0);
    ZipWriter::u16(out, quint32(members.size()));
    ZipWriter::u16(out, quint32(members.size()));
    ZipWriter::u32(out, quint32(central.size()));
    ZipWriter::u32(out, quint32(local.size()));
    ZipWriter::u16(out, 0);
    return out;
}

QByteArray zipTestText(int lines)
{
    QByteArray text;
    for (int i = 0; i < lines; ++i)
        text += "<row r=\"" + QByteArray::number(i) + "\"><c r=\"A1\" t=\"s\"><v>" + QByteArray::number(i % 97) + "</v></c></row>\n";
    return text;
}

} // namespace

/** The in-memory ZIP writer and reader with its inflate. */
class TestZipCodec : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void emptyArchiveIsTheEndRecord() { QCOMPARE(ZipWriter().build(), hex("504b0506000000000000000000000000000000000000")); }

    void oneEntryBytes()
    {
        ZipWriter writer;
        writer.addText(u"a.txt"_s, u"abc"_s);
        const QByteArray archive = writer.build();
        QCOMPARE(archive.size(), 111);
        QCOMPARE(archive.first(38), hex("504b0304 1400 0008 0000 0000 2100 c2412435 03000000 03000000 0500 0000").append("a.txtabc"));
        QCOMPARE(archive.sliced(38, 51),
            hex("504b0102 1400 1400 0008 0000 0000 2100 c2412435 03000000 03000000 0500 0000000000000000 00000000 00000000").append("a.txt"));
        QCOMPARE(archive.last(22), hex("504b0506 0000 0000 0100 0100 33000000 26000000 0000"));
        QCOMPARE(writer.build(), archive); // building again changes nothing
    }

    void crc_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<quint32>("crc");
        QTest::newRow("empty") << QByteArray() << 0x00000000U;
        QTest::newRow("check value") << QByteArray("123456789") << 0xCBF43926U;
        QTest::newRow("abc") << QByteArray("abc") << 0x352441C2U;
    }
    void crc()
    {
        QFETCH(QByteArray, data);
        QFETCH(quint32, crc);
        QCOMPARE(zipCrc32(data), crc);
    }

    void roundTripKeepsOrderNamesAndBytes()
    {
        ZipWriter writer;
        writer.addText(u"xl/worksheets/sheet1.xml"_s, u"<sheet/>"_s);
        writer.addText(u"été/reçu.txt"_s, u"déjà"_s);
        writer.add(u"empty.bin"_s, QByteArray());
        QByteArray binary(70000, Qt::Uninitialized);
        for (qsizetype i = 0; i < binary.size(); ++i)
            binary[i] = char((i * 31) % 251);
        writer.add(u"big.bin"_s, binary);
        const QByteArray archive = writer.build();
        // The UTF-8 name's length counts bytes.
        const qsizetype second = archive.indexOf(hex("504b0304"), 1);
        QCOMPARE(quint8(archive[second + 26]), quint8(QByteArray("été/reçu.txt").size()));
        QCOMPARE(quint8(archive[second + 7]) & 0x08, 0x08);

        const ZipMembers members = readZip(archive);
        QCOMPARE(members.size(), 4);
        QCOMPARE(members[0].first, u"xl/worksheets/sheet1.xml"_s);
        QCOMPARE(members[1], std::pair(u"été/reçu.txt"_s, QByteArray("déjà")));
        QCOMPARE(members[2].second, QByteArray());
        QCOMPARE(members[3].second, binary);
    }

    void readByAnotherUnzipper()
    {
        const QString unzip = QStandardPaths::findExecutable(u"unzip"_s);
        if (unzip.isEmpty())
            QSKIP("no unzip on this machine");
        QTemporaryDir dir;
        ZipWriter writer;
        writer.addText(u"F-2026-001.xml"_s, u"<Invoice/>"_s);
        writer.addText(u"dossier/b.txt"_s, u"x"_s);
        QFile file(dir.filePath(u"a.zip"_s));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(writer.build());
        file.close();
        QProcess test;
        test.start(unzip, { u"-t"_s, file.fileName() });
        QVERIFY(test.waitForFinished());
        QCOMPARE(test.exitCode(), 0);
        QProcess list;
        list.start(unzip, { u"-Z1"_s, file.fileName() });
        QVERIFY(list.waitForFinished());
        QCOMPARE(QString::fromUtf8(list.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts), QStringList({ u"F-2026-001.xml"_s, u"dossier/b.txt"_s }));
    }

    void readsDeflatedMembersOfAnotherZipper()
    {
        const QString zip = QStandardPaths::findExecutable(u"zip"_s);
        if (zip.isEmpty())
            QSKIP("no zip on this machine");
        QTemporaryDir dir;
        QByteArray text;
        for (int i = 0; i < 20000; ++i)
            text += "ligne " + QByteArray::number(i % 97) + " du document\n";
        QFile member(dir.filePath(u"long.txt"_s));
        QVERIFY(member.open(QIODevice::WriteOnly));
        member.write(text);
        member.close();
        QProcess process;
        process.setWorkingDirectory(dir.path());
        process.start(zip, { u"-9"_s, u"-q"_s, u"out.zip"_s, u"long.txt"_s });
        QVERIFY(process.waitForFinished());
        QCOMPARE(process.exitCode(), 0);
        QFile archive(dir.filePath(u"out.zip"_s));
        QVERIFY(archive.open(QIODevice::ReadOnly));
        const QByteArray bytes = archive.readAll();
        QVERIFY(bytes.size() < text.size() / 4); // really compressed
        const ZipMembers members = readZip(bytes);
        QCOMPARE(members.size(), 1);
        QCOMPARE(members[0].second, text);
    }

    void trailingComment_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("readable");
        QTest::newRow("none") << 0 << true;
        QTest::newRow("65535") << 65535 << true;
        QTest::newRow("65536") << 65536 << false;
    }
    void trailingComment()
    {
        QFETCH(int, length);
        QFETCH(bool, readable);
        ZipWriter writer;
        writer.addText(u"a.txt"_s, u"abc"_s);
        const QByteArray archive = QByteArray(writer.build() + QByteArray(length, 'c'));
        if (readable)
            QCOMPARE(readZip(archive).value(0).second, QByteArray("abc"));
        else
            QCOMPARE(formatErrorOf([&] { (void)readZip(archive); }), u"Archive ZIP invalide"_s);
    }

    void endRecordNearestTheEndWins()
    {
        ZipWriter one;
        one.addText(u"first.txt"_s, u"1"_s);
        ZipWriter two;
        two.addText(u"second.txt"_s, u"2"_s);
        // The second archive's end record is the last one; its offsets point into its own part.
        QByteArray first = one.build();
        QByteArray archive = two.build();
        const QByteArray prefix = first;
        // Shift the second archive's central directory offset past the prefix.
        QByteArray shifted = archive;
        const quint32 offset = quint32(quint8(archive[archive.size() - 6])) + quint32(prefix.size());
        shifted[shifted.size() - 6] = char(offset & 0xFF);
        shifted[shifted.size() - 5] = char((offset >> 8) & 0xFF);
        const qsizetype central = shifted.indexOf(hex("504b0102"));
        shifted[central + 42] = char(prefix.size());
        const ZipMembers members = readZip(QByteArray(prefix + shifted));
        QCOMPARE(members.size(), 1);
        QCOMPARE(members[0].first, u"second.txt"_s);
    }

    void duplicateNamesKeepFirstPlaceLastBytes()
    {
        ZipWriter writer;
        writer.addText(u"a"_s, u"old"_s);
        writer.addText(u"b"_s, u"b"_s);
        writer.addText(u"a"_s, u"new"_s);
        const ZipMembers members = readZip(writer.build());
        QCOMPARE(members, ZipMembers({ { u"a"_s, "new" }, { u"b"_s, "b" } }));
    }

    void failures_data()
    {
        QTest::addColumn<QByteArray>("archive");
        QTest::addColumn<QString>("error");
        ZipWriter writer;
        writer.addText(u"a.txt"_s, u"abc"_s);
        const QByteArray good = writer.build();
        QTest::newRow("method 12") << withMethod(good, 12) << u"Compression ZIP non prise en charge (12)"_s;
        QTest::newRow("no end record") << QByteArray("PK\x03\x04 not an archive") << u"Archive ZIP invalide"_s;
        QByteArray badCentral = good;
        badCentral[38] = 'X';
        QTest::newRow("central signature") << badCentral << u"Archive ZIP invalide"_s;
        QByteArray pastEnd = good;
        pastEnd[good.size() - 6] = char(0x70); // central directory offset beyond the input
        QTest::newRow("offset past the end") << pastEnd << u"<range>"_s;
        QByteArray longMember = good;
        longMember[38 + 20] = char(0x7F); // compressed size running past the archive
        QTest::newRow("member past the end") << longMember << u"<range>"_s;
    }
    void failures()
    {
        QFETCH(QByteArray, archive);
        QFETCH(QString, error);
        QCOMPARE(formatErrorOf([&] { (void)readZip(archive); }), error);
    }

    void inflateCases_data()
    {
        QTest::addColumn<QByteArray>("stream");
        QTest::addColumn<QByteArray>("expected");
        QTest::addColumn<QString>("error");
        QTest::newRow("empty final stored block") << hex("010000ffff") << QByteArray() << QString();
        QTest::newRow("stored block") << hex("010300fcff616263") << QByteArray("abc") << QString();
        QTest::newRow("a then 258 back one") << hex("4b4c1cf10000") << QByteArray(259, 'a') << QString();
        QTest::newRow("stored length past the input") << hex("010500faff6162") << QByteArray() << u"Bloc non compressé tronqué"_s;
        QTest::newRow("stored header cut") << hex("0105") << QByteArray() << u"Bloc non compressé tronqué"_s;
        QTest::newRow("cut in a fixed block") << hex("4b4c") << QByteArray() << u"Données compressées tronquées"_s;
        QTest::newRow("block type 3") << hex("07") << QByteArray() << u"Type de bloc invalide"_s;
        QTest::newRow("nothing") << QByteArray() << QByteArray() << u"Données compressées tronquées"_s;
        // Fixed block whose first symbol copies from distance 1 with an empty window.
        QTest::newRow("distance before the start") << hex("030200") << QByteArray() << u"Distance invalide"_s;
    }
    void inflateCases()
    {
        QFETCH(QByteArray, stream);
        QFETCH(QByteArray, expected);
        QFETCH(QString, error);
        QByteArray out;
        const QString got = formatErrorOf([&] { out = inflate(stream); });
        QCOMPARE(got, error);
        if (error.isEmpty())
            QCOMPARE(out, expected);
    }

    void inflateMatchesZlib_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("strategy");
        QRandomGenerator random(20260331);
        QByteArray noise(300000, Qt::Uninitialized);
        for (char& c : noise)
            c = char(random.bounded(256));
        QByteArray runs;
        for (int i = 0; i < 4000; ++i)
            runs += QByteArray(1 + i % 300, char('a' + i % 7)) + QByteArray::number(i);
        QByteArray shortPeriods;
        for (int period = 1; period < 12; ++period)
            for (int i = 0; i < 5000; ++i)
                shortPeriods += char('0' + (i % period));
        const QByteArray text = zipTestText(30000);
        const QList<std::pair<const char*, QByteArray>> inputs {
            { "empty", QByteArray() },
            { "one byte", QByteArray("x") },
            { "sheet xml", text },
            { "random", noise },
            { "runs", runs },
            { "short periods", shortPeriods },
            { "zeros 2 MiB", QByteArray(2 << 20, '\0') },
            { "text then noise", text.first(100000) + noise.first(50000) + text.first(100000) },
        };
        const QList<std::tuple<const char*, int, int>> settings {
            { "level 9", 9, Z_DEFAULT_STRATEGY },
            { "level 1", 1, Z_DEFAULT_STRATEGY },
            { "level 0 (stored blocks)", 0, Z_DEFAULT_STRATEGY },
            { "fixed codes", 6, Z_FIXED },
            { "huffman only", 6, Z_HUFFMAN_ONLY },
            { "rle", 6, Z_RLE },
        };
        for (const auto& [name, data] : inputs) {
            for (const auto& [setting, level, strategy] : settings)
                QTest::addRow("%s, %s", name, setting) << data << level << strategy;
        }
    }
    void inflateMatchesZlib()
    {
        QFETCH(QByteArray, data);
        QFETCH(int, level);
        QFETCH(int, strategy);
        const QByteArray compressed = zipTestDeflate(data, level, strategy);
        QCOMPARE(inflate(compressed), data);
        QCOMPARE(inflate(compressed, data.size(), data.size()), data); // an exact limit is enough
        // Cut anywhere, the stream is a format error, never a crash or a short result.
        if (compressed.size() > 2)
            QVERIFY_THROWS_EXCEPTION(ZipFormatError, (void)inflate(QByteArrayView(compressed).first(compressed.size() / 2 + 1)));
    }

    void inflateProgressReachesTheEnd()
    {
        const QByteArray data = zipTestText(40000);
        const QByteArray compressed = zipTestDeflate(data);
        qint64 last = 0;
        int calls = 0;
        QCOMPARE(inflate(compressed, inflateDefaultLimit, -1,
                     [&](qint64 done, qint64 total) {
                         QVERIFY(done >= last && total == compressed.size());
                         last = done;
                         ++calls;
                     }),
            data);
        QVERIFY(calls > 1);
        QCOMPARE(last, compressed.size());
    }

    void readsArchivesOfPythonZipfile_data()
    {
        QTest::addColumn<QString>("archive");
        QTest::newRow("stored") << u"stored.zip"_s;
        QTest::newRow("deflated, level 9") << u"deflated.zip"_s;
        QTest::newRow("deflated, level 1") << u"deflated-fast.zip"_s;
        QTest::newRow("zip64 records and extra fields") << u"zip64.zip"_s;
        QTest::newRow("streamed with data descriptors") << u"streamed.zip"_s;
    }
    void readsArchivesOfPythonZipfile()
    {
        QFETCH(QString, archive);
        const QString python = QStandardPaths::findExecutable(u"python3"_s);
        if (python.isEmpty())
            QSKIP("python3 is not installed: scripts/setup.sh installs it");
        static QTemporaryDir dir;
        if (!QFile::exists(dir.filePath(u"stored.zip"_s))) {
            QProcess make;
            make.start(python, { testDataDir() + u"/zip/make_archives.py"_s, dir.path() });
            QVERIFY(make.waitForFinished(60000));
            QVERIFY2(make.exitCode() == 0, make.readAllStandardError().constData());
        }
        QFile file(dir.filePath(archive));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const ZipMembers members = readZip(file.readAll());
        QStringList names;
        for (const auto& [name, bytes] : members) {
            names.append(name);
            QFile expected(dir.filePath(u"expected/"_s + QString(name).replace(u'/', u'_')));
            QVERIFY(expected.open(QIODevice::ReadOnly));
            QVERIFY2(bytes == expected.readAll(), qPrintable(name));
        }
        QCOMPARE(names, QStringList({ u"xl/worksheets/sheet1.xml"_s, u"bruit.bin"_s, u"vide.txt"_s, u"dossier/été.txt"_s }));
    }

    void hostileArchives_data()
    {
        QTest::addColumn<QByteArray>("archive");
        QTest::addColumn<qint64>("memberLimit");
        QTest::addColumn<qint64>("totalLimit");
        QTest::addColumn<QString>("error");
        const ZipLimits defaults;
        const QByteArray zeros(4 << 20, '\0');
        const ZipTestMember bomb = zipTestDeflated("bombe.xml", zeros);
        QTest::newRow("member larger than allowed") << zipTestArchive({ bomb }) << qint64(1 << 20) << defaults.maxTotalBytes
                                                    << u"Archive ZIP trop volumineuse une fois décompressée"_s;
        QTest::newRow("members larger than allowed together")
            << zipTestArchive({ zipTestDeflated("a", zeros), zipTestDeflated("b", zeros) }) << defaults.maxMemberBytes << qint64(6 << 20)
            << u"Archive ZIP trop volumineuse une fois décompressée"_s;
        ZipTestMember lying = bomb;
        lying.size = 1000; // says 1000 bytes, inflates to 4 MiB: stops at the 1001st byte
        QTest::newRow("member unpacking past its size")
            << zipTestArchive({ lying }) << defaults.maxMemberBytes << defaults.maxTotalBytes << u"Données décompressées trop volumineuses"_s;
        QByteArray huge = zipTestArchive({ bomb });
        const qsizetype central = huge.indexOf(hex("504b0102"));
        huge[central + 27] = char(0xF0); // claims 4 GiB unpacked, with the default limits
        QTest::newRow("member claiming 4 GiB") << huge << defaults.maxMemberBytes << defaults.maxTotalBytes
                                               << u"Archive ZIP trop volumineuse une fois décompressée"_s;
        ZipTestMember shortMember = zipTestDeflated("court.txt", "abc");
        shortMember.size = 4;
        QTest::newRow("member shorter than its size") << zipTestArchive({ shortMember }) << defaults.maxMemberBytes << defaults.maxTotalBytes
                                                      << u"Archive ZIP invalide"_s;

        // Two directory entries for one local member: the bytes would count twice.
        QByteArray overlapping = zipTestArchive({ zipTestDeflated("a.xml", zipTestText(100)), zipTestDeflated("b.xml", zipTestText(100)) });
        const qsizetype firstCentral = overlapping.indexOf(hex("504b0102"));
        const qsizetype secondCentral = overlapping.indexOf(hex("504b0102"), firstCentral + 1);
        for (int k = 0; k < 4; ++k)
            overlapping[secondCentral + 42 + k] = 0;
        QTest::newRow("overlapping members") << overlapping << defaults.maxMemberBytes << defaults.maxTotalBytes << u"Archive ZIP invalide"_s;

        ZipWriter writer;
        writer.addText(u"a.txt"_s, u"abcdef"_s);
        QByteArray wrongCrc = writer.build();
        wrongCrc[30 + 5 + 2] = 'X';
        QTest::newRow("stored member with a wrong CRC")
            << wrongCrc << defaults.maxMemberBytes << defaults.maxTotalBytes << u"Archive ZIP corrompue (somme de contrôle incorrecte)"_s;
        ZipTestMember badCrc = zipTestDeflated("b.txt", zipTestText(50));
        badCrc.crc ^= 1;
        QTest::newRow("deflated member with a wrong CRC")
            << zipTestArchive({ badCrc }) << defaults.maxMemberBytes << defaults.maxTotalBytes << u"Archive ZIP corrompue (somme de contrôle incorrecte)"_s;
        QByteArray localSignature = writer.build();
        localSignature[0] = 'X';
        QTest::newRow("no local header where the directory points")
            << localSignature << defaults.maxMemberBytes << defaults.maxTotalBytes << u"Archive ZIP invalide"_s;

        const QByteArray whole = zipTestArchive({ zipTestDeflated("sheet.xml", zipTestText(2000)) });
        QTest::newRow("truncated to half") << whole.first(whole.size() / 2) << defaults.maxMemberBytes << defaults.maxTotalBytes << u"Archive ZIP invalide"_s;
        QTest::newRow("end record cut") << whole.first(whole.size() - 5) << defaults.maxMemberBytes << defaults.maxTotalBytes << u"Archive ZIP invalide"_s;
        ZipTestMember cut = zipTestDeflated("sheet.xml", zipTestText(2000));
        cut.stored.truncate(cut.stored.size() / 2);
        QTest::newRow("member's stream cut") << zipTestArchive({ cut }) << defaults.maxMemberBytes << defaults.maxTotalBytes
                                             << u"Données compressées tronquées"_s;
    }
    void hostileArchives()
    {
        QFETCH(QByteArray, archive);
        QFETCH(qint64, memberLimit);
        QFETCH(qint64, totalLimit);
        QFETCH(QString, error);
        QCOMPARE(formatErrorOf([&] { (void)readZip(archive, ZipLimits { memberLimit, totalLimit }); }), error);
    }

    void inflateStopsAtItsLimit()
    {
        const QByteArray compressed = zipTestDeflate(QByteArray(8 << 20, 'z'));
        QCOMPARE(formatErrorOf([&] { (void)inflate(compressed, 1 << 20); }), u"Données décompressées trop volumineuses"_s);
        QCOMPARE(inflate(compressed, 8 << 20).size(), 8 << 20);
    }

    void readProgressCoversTheArchive()
    {
        const QByteArray archive = zipTestArchive({ zipTestDeflated("a.xml", zipTestText(20000)), zipTestDeflated("b.xml", zipTestText(30000)) });
        qint64 last = -1;
        qint64 seenTotal = 0;
        (void)readZip(archive, {}, [&](qint64 done, qint64 total) {
            QVERIFY(done >= last);
            last = done;
            seenTotal = total;
        });
        QVERIFY(seenTotal > 0);
        QCOMPARE(last, seenTotal);
    }

    void looksLikeZipNeedsFiveBytes()
    {
        QVERIFY(!looksLikeZip(hex("504b0304")));
        QVERIFY(looksLikeZip(hex("504b030400")));
        QVERIFY(!looksLikeZip(QByteArray("\xEF\xBB\xBFNom;Prénom")));
    }

    void writerRefusesWhatTheFormatCannotHold()
    {
        ZipWriter writer;
        writer.add(QString(70000, u'n'), QByteArray("x"));
        QVERIFY_THROWS_EXCEPTION(std::length_error, (void)writer.build());
    }
};

ORVANTIS_TEST_MAIN_CORE(TestZipCodec)
#include "tst_zip_codec.moc"
