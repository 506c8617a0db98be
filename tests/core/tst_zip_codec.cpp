#include "core/files/zip_codec.h"
#include "test_env.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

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
