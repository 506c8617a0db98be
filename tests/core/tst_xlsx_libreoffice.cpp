#include "core/files/csv_writer.h"
#include "core/files/spreadsheet_reader.h"
#include "core/files/xlsx_writer.h"
#include "test_env.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

QString libreOfficeProgram()
{
    const QString soffice = QStandardPaths::findExecutable(u"soffice"_s);
    return soffice.isEmpty() ? QStandardPaths::findExecutable(u"libreoffice"_s) : soffice;
}

/**
 * Has LibreOffice convert `file` (in `dir`) to a semicolon-separated UTF-8 CSV headless and reads
 * the cells back; `inputFilter` names how the file is read when it is not a workbook.
 */
SheetTable libreOfficeCells(const QTemporaryDir& dir, const QString& file, const QString& outputName, const QStringList& inputFilter = {})
{
    QProcess convert;
    convert.setWorkingDirectory(dir.path());
    // A profile of its own, so that no running or earlier LibreOffice interferes.
    QStringList arguments { u"-env:UserInstallation=file://"_s + dir.filePath(u"profile"_s), u"--headless"_s, u"--norestore"_s };
    arguments << inputFilter;
    arguments << u"--convert-to"_s << u"csv:Text - txt - csv (StarCalc):59,34,76,1"_s << u"--outdir"_s << dir.filePath(u"out"_s) << file;
    convert.start(libreOfficeProgram(), arguments);
    if (!convert.waitForFinished(180000) || convert.exitCode() != 0)
        qWarning() << "LibreOffice:" << convert.readAllStandardError();
    QFile csv(dir.filePath(u"out/"_s + outputName));
    if (!csv.open(QIODevice::ReadOnly)) {
        qWarning() << "LibreOffice wrote no" << outputName << convert.readAllStandardOutput() << convert.readAllStandardError();
        return {};
    }
    return parseCsv(QString::fromUtf8(csv.readAll()));
}

} // namespace

/**
 * A spreadsheet program opens what the writers write: LibreOffice (installed by scripts/setup.sh)
 * converts a written workbook, and a written CSV file, to CSV headless, and every cell reads as it
 * was written.
 */
class TestXlsxLibreOffice : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        if (libreOfficeProgram().isEmpty())
            QSKIP("LibreOffice (soffice) is not installed: scripts/setup.sh installs libreoffice-calc-nogui");
    }

    void libreOfficeReadsTheCells()
    {
        const QList<std::pair<QVariant, QString>> cases {
            { u"say \"hi\""_s, u"say \"hi\""_s },
            { u"a;b,c\td"_s, u"a;b,c\td"_s },
            { u"ligne 1\nligne 2"_s, u"ligne 1\nligne 2"_s },
            { u"=SUM(A1:A2)"_s, u"=SUM(A1:A2)"_s },
            { u"+32 470 12 34 56"_s, u"+32 470 12 34 56"_s },
            { u"<b>gras</b> & &amp;"_s, u"<b>gras</b> & &amp;"_s },
            { u"Société Générale à Liège"_s, u"Société Générale à Liège"_s },
            { u"€ 1 234,50"_s, u"€ 1 234,50"_s },
            { u"😀 👍🏽 🇧🇪"_s, u"😀 👍🏽 🇧🇪"_s },
            { u"_x0041_ reste tel quel"_s, u"_x0041_ reste tel quel"_s },
            { u"  espaces  "_s, u"  espaces  "_s },
            { QString(32767, u'x'), QString(32767, u'x') },
            { u"retour\r\nchariot"_s, u"retour\nchariot"_s }, // escaped as _x000D_; LibreOffice keeps line breaks as line feeds
            { u"contrôle\u0001fin"_s, u"contrôle\u0001fin"_s },
            { 7, u"7"_s },
            { -12.5, u"-12.5"_s },
            { 100.0, u"100"_s },
        };
        XlsxSheet sheet;
        sheet.name = u"Clients: 2026"_s;
        sheet.headers = { u"N°"_s, u"Valeur"_s };
        sheet.striped = sheet.freezeHeader = sheet.autoFilter = true;
        SheetTable expected { { u"N°"_s, u"Valeur"_s } };
        for (qsizetype i = 0; i < cases.size(); ++i) {
            sheet.rows.append({ int(i + 1), cases[i].first });
            expected.append({ QString::number(i + 1), cases[i].second });
            if (i == 3)
                sheet.rows.append(QVariantList()); // an empty row in the middle
        }

        QTemporaryDir dir;
        QFile file(dir.filePath(u"export.xlsx"_s));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(buildXlsx(sheet));
        file.close();

        const SheetTable read = libreOfficeCells(dir, file.fileName(), u"export.csv"_s);
        QCOMPARE(read.size(), expected.size());
        for (qsizetype i = 0; i < expected.size(); ++i)
            QCOMPARE(read[i], expected[i]);
    }

    // Our CSV, read by LibreOffice as a semicolon-separated UTF-8 file: the same cells, a text that
    // would run as a formula shown as text with its guarding apostrophe.
    void libreOfficeReadsTheCsv()
    {
        const QList<std::pair<QVariant, QString>> cases {
            { u"say \"hi\""_s, u"say \"hi\""_s },
            { u"a;b,c"_s, u"a;b,c"_s },
            { u"ligne 1\nligne 2"_s, u"ligne 1\nligne 2"_s },
            { u"Société Générale à Liège"_s, u"Société Générale à Liège"_s },
            { u"€ 1 234,50"_s, u"€ 1 234,50"_s },
            { u"😀 👍🏽 🇧🇪"_s, u"😀 👍🏽 🇧🇪"_s },
            { u"=HYPERLINK(\"http://x\")"_s, u"'=HYPERLINK(\"http://x\")"_s },
            { u"@SUM(1)"_s, u"'@SUM(1)"_s },
            { QString(32767, u'x'), QString(32767, u'x') },
            { QVariant(), QString() },
        };
        QList<QVariantList> rows { { u"N°"_s, u"Valeur"_s } };
        SheetTable expected { { u"N°"_s, u"Valeur"_s } };
        for (qsizetype i = 0; i < cases.size(); ++i) {
            rows.append({ u"r%1"_s.arg(i + 1), cases[i].first });
            expected.append({ u"r%1"_s.arg(i + 1), cases[i].second });
        }
        QTemporaryDir dir;
        QFile file(dir.filePath(u"clients.csv"_s));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(encodeCsv(rows).toUtf8());
        file.close();
        // Read as text (column type 2), semicolon-separated, UTF-8, from the first line.
        const SheetTable read = libreOfficeCells(dir, file.fileName(), u"clients.csv"_s, { u"--infilter=CSV:59,34,76,1,1/2/2/2"_s });
        QCOMPARE(read.size(), expected.size());
        for (qsizetype i = 0; i < expected.size(); ++i)
            QCOMPARE(read[i], expected[i]);
    }
};

ORVANTIS_TEST_MAIN_CORE(TestXlsxLibreOffice)
#include "tst_xlsx_libreoffice.moc"
