/*
 * Pins the exact bytes the two CSV encoders produce, the undoing of the formula guard, and what
 * reaches the disk when a file is saved through a dialog. QtTest runs a test once per row of the
 * function that shares its name plus "_data", so a new case is usually just a new row. Encoded
 * text is compared as UTF-8, byte-order mark included. The saving tests pass a scripted dialog to
 * the save functions, drive the returned task to its end with await, then look at the path, the
 * recorded questions and the file itself.
 */
#include "await.h"
#include "core/decimal.h"
#include "core/files/csv_writer.h"
#include "core/files/save_file.h"
#include "test_env.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

/** A save dialog that answers a given path (empty: cancelled) and records what it was asked. */
class FakeSaveDialog final : public SaveFileDialog {
public:
    QString answer;
    QString askedName;
    SaveFileFilter askedFilter;
    int calls = 0;
    // Taking both parameters by value puts copies in the coroutine frame, so they stay valid if
    // the caller's strings are gone before the task ends.
    QCoro::Task<QString> chooseSavePath(QString suggestedName, SaveFileFilter filter) override
    {
        ++calls;
        askedName = suggestedName;
        askedFilter = filter;
        QString chosen = answer;
        co_return chosen;
    }
};

// The encoders return a QString; its leading U+FEFF becomes these three bytes in toUtf8().
const QByteArray bom("\xEF\xBB\xBF");

} // namespace

/** The two CSV writers and saving a file through the save dialog. */
class TestCsvSaveFile : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Fields are joined by semicolons and each row, the last one included, ends with the given
    // eol. A field is quoted when it holds a semicolon, a quote, a carriage return or a line feed.
    void encodeCsvRows_data()
    {
        QTest::addColumn<QList<QVariantList>>("rows");
        QTest::addColumn<QString>("eol");
        QTest::addColumn<QByteArray>("bytes");
        // A null variant leaves its field empty, hence the two semicolons in a row before the 3.
        QTest::newRow("quoting and null") << QList<QVariantList> { { u"a;b"_s, u"say \"hi\""_s, QVariant(), 3 } } << u"\r\n"_s
                                          << bom + "\"a;b\";\"say \"\"hi\"\"\";;3\r\n";
        // Without rows the mark is still written, but no line end.
        QTest::newRow("no rows") << QList<QVariantList> {} << u"\r\n"_s << bom;
        QTest::newRow("line feed rows and an empty row") << QList<QVariantList> { { u"x"_s }, {}, { u"y"_s } } << u"\n"_s << bom + "x\n\ny\n";
        QTest::newRow("carriage return alone is quoted") << QList<QVariantList> { { u"\r"_s } } << u"\r\n"_s << bom + "\"\r\"\r\n";
        QTest::newRow("line feed quoted") << QList<QVariantList> { { u"a\nb"_s } } << u"\r\n"_s << bom + "\"a\nb\"\r\n";
        // A double keeps a decimal part even when whole (2.0), unlike the int 3 in the first case,
        // and the 13-digit integer is not shortened to an exponent.
        QTest::newRow("numbers and booleans") << QList<QVariantList> { { 2.0, 0.1, -12.5, true, false, qint64(1234567890123) } } << u"\r\n"_s
                                              << bom + "2.0;0.1;-12.5;true;false;1234567890123\r\n";
        QTest::newRow("decimals") << QList<QVariantList> {
            { QVariant::fromValue(Decimal::parseOr(u"65172.59")), QVariant::fromValue(Decimal::parseOr(u"-0.5")) }
        } << u"\r\n"_s << bom + "65172.59;-0.5\r\n";
        // The guard puts one apostrophe in front of a text that a spreadsheet could run as a
        // formula. A text that already reads '=x gets a second one, so that removing one
        // apostrophe gives back the original.
        QTest::newRow("formula-looking texts get an apostrophe")
            << QList<QVariantList> { { u"=1+1"_s, u"@SUM(A1)"_s, u"+cmd|' /C calc'!A0"_s, u"-2+3"_s, u"'=x"_s } } << u"\r\n"_s
            << bom + "'=1+1;'@SUM(A1);'+cmd|' /C calc'!A0;'-2+3;''=x\r\n";
        // A leading sign is not enough to trigger the guard: signed numbers and phone numbers
        // pass, as does an equals sign further in, or an apostrophe with no formula behind it.
        QTest::newRow("signed numbers and phones stay as written") << QList<QVariantList> { { u"+32 470 12 34 56"_s, u"-12,5"_s, -3, u"a=b"_s, u"'quoted"_s } }
                                                                   << u"\r\n"_s << bom + "+32 470 12 34 56;-12,5;-3;a=b;'quoted\r\n";
        // The exemption covers the whole text and its 3/4/5 digit groups: a trailing =1 or a first
        // group of two digits brings the guard back.
        QTest::newRow("structured communications stay as written")
            << QList<QVariantList> { { u"+++000/1008/10177+++"_s, u"+++000/1008/10177+++=1"_s, u"+++00/1008/10177+++"_s } } << u"\r\n"_s
            << bom + "+++000/1008/10177+++;'+++000/1008/10177+++=1;'+++00/1008/10177+++\r\n";
        QTest::newRow("accents stay UTF-8") << QList<QVariantList> { { u"Société générale"_s } } << u"\r\n"_s << bom + QByteArray("Société générale\r\n");
    }
    void encodeCsvRows()
    {
        QFETCH(QList<QVariantList>, rows);
        QFETCH(QString, eol);
        QFETCH(QByteArray, bytes);
        QCOMPARE(encodeCsv(rows, eol).toUtf8(), bytes);
    }

    // This encoder takes plain strings, writes the headings as the first row and ends rows with a
    // bare line feed.
    void buildCsvRows_data()
    {
        QTest::addColumn<QStringList>("headings");
        QTest::addColumn<QList<QStringList>>("rows");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("headings only") << QStringList { u"Nom"_s, u"TVA"_s } << QList<QStringList> {} << bom + "Nom;TVA\n";
        QTest::newRow("carriage return alone is quoted") << QStringList { u"a"_s } << QList<QStringList> { QStringList { u"\r"_s } } << bom + "a\n\"\r\"\n";
        // The guard comes before the quoting: =HYPERLINK("x") gains its apostrophe, then the whole
        // field is wrapped and its inner quotes are doubled.
        QTest::newRow("formula guarded") << QStringList { u"h"_s } << QList<QStringList> { QStringList { u"=HYPERLINK(\"x\")"_s } }
                                         << bom + "h\n\"'=HYPERLINK(\"\"x\"\")\"\n";
        QTest::newRow("semicolon, quote, line feed") << QStringList { u"h"_s } << QList<QStringList> { QStringList { u"x;y"_s, u"\"q\""_s, u"l\nf"_s } }
                                                     << bom + "h\n\"x;y\";\"\"\"q\"\"\";\"l\nf\"\n";
    }
    void formulaGuardRoundTrip_data()
    {
        QTest::addColumn<QString>("text");
        // The list mixes texts the guard changes, texts it leaves alone and texts that already
        // start with apostrophes, where a careless unguard would remove one too many. The empty
        // text gets a readable row name.
        for (const QString& text : { u"=A1"_s, u"'=A1"_s, u"''@x"_s, u"-"_s, u"+32 2 123 45 67"_s, u"'"_s, u"''"_s, u"'plain"_s, u"+++000/1008/10177+++"_s,
                 u"'+++000/1008/10177+++"_s, QString() })
            QTest::newRow(qPrintable(text.isEmpty() ? u"(empty)"_s : text)) << text;
    }
    void formulaGuardRoundTrip()
    {
        QFETCH(QString, text);
        QCOMPARE(csvFormulaUnguard(csvFormulaGuard(text)), text);
    }

    void buildCsvRows()
    {
        QFETCH(QStringList, headings);
        QFETCH(QList<QStringList>, rows);
        QFETCH(QByteArray, bytes);
        QCOMPARE(buildCsv(headings, rows).toUtf8(), bytes);
    }

    // The label is the extension in upper case and the extension itself is in lower case; a name
    // without a dot falls back to CSV. The MIME type is handed through as given, even for the .zip
    // name.
    void filterOfTheSuggestedName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("extension");
        QTest::newRow("no dot") << u"export"_s << u"CSV"_s << u"csv"_s;
        QTest::newRow("last dot, lower case") << u"Rapport.Final.XLSX"_s << u"XLSX"_s << u"xlsx"_s;
        QTest::newRow("zip") << u"invoices-pdf-2026-03-31.zip"_s << u"ZIP"_s << u"zip"_s;
    }
    void filterOfTheSuggestedName()
    {
        QFETCH(QString, name);
        QFETCH(QString, label);
        QFETCH(QString, extension);
        QCOMPARE(saveFileFilterFor(name, u"text/csv"_s), (SaveFileFilter { label, extension, u"text/csv"_s }));
    }

    void savingWritesTheBytesUnchanged()
    {
        QTemporaryDir dir;
        FakeSaveDialog dialog;
        dialog.answer = dir.filePath(u"out.csv"_s);
        QFile old(dialog.answer);
        QVERIFY(old.open(QIODevice::WriteOnly));
        // These 41 bytes are longer than the 7 that replace them (3 for the mark, 2 for é, 2 for
        // the line end), so a save that failed to truncate would leave a visible tail.
        old.write("an older and longer file that is replaced");
        old.close();
        // No eol is passed; the bytes expected below show that the default is CR LF.
        const QString text = encodeCsv({ { u"é"_s } });
        const QString path = await(saveTextFileImpl(dialog, text, u"clients.csv"_s));
        QCOMPARE(path, dialog.answer);
        QCOMPARE(dialog.askedName, u"clients.csv"_s);
        QCOMPARE(dialog.askedFilter, (SaveFileFilter { u"CSV"_s, u"csv"_s, u"text/csv"_s }));
        QFile written(path);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), bom + QByteArray("é\r\n"));
    }

    // The answer is left empty, which counts as a cancel: the save ends normally with an empty
    // path instead of throwing.
    void cancellingWritesNothing()
    {
        QTemporaryDir dir;
        FakeSaveDialog dialog;
        QCOMPARE(await(saveBytesFileImpl(dialog, QByteArray("PK"), u"a.zip"_s, u"application/zip"_s)), QString());
        QCOMPARE(dialog.calls, 1);
        QVERIFY(QDir(dir.path()).isEmpty());
    }

    // Unlike a cancel, a path that cannot be written is reported by an exception, so a caller can
    // tell the two apart.
    void unwritablePathFails()
    {
        FakeSaveDialog dialog;
        dialog.answer = u"/nonexistent-folder-of-tests/x.zip"_s;
        bool failed = false;
        try {
            (void)await(saveBytesFileImpl(dialog, QByteArray("PK"), u"x.zip"_s, u"application/zip"_s));
        } catch (const std::runtime_error&) {
            failed = true;
        }
        QVERIFY(failed);
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so its moc output has to be included after
// it; without that the meta-object symbols would be undefined at link time.
ORVANTIS_TEST_MAIN_CORE(TestCsvSaveFile)
#include "tst_csv_save_file.moc"
