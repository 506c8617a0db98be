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

/**
 * A spreadsheet program opens what the writer writes: LibreOffice (installed by scripts/setup.sh)
 * converts a written workbook to CSV headless, and every cell reads as it was written.
 */
class TestXlsxLibreOffice : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void libreOfficeReadsTheCells()
    {
        QString soffice = QStandardPaths::findExecutable(u"soffice"_s);
        if (soffice.isEmpty())
            soffice = QStandardPaths::findExecutable(u"libreoffice"_s);
        if (soffice.isEmpty())
            QSKIP("LibreOffice (soffice) is not installed: scripts/setup.sh installs libreoffice-calc-nogui");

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

        QProcess convert;
        convert.setWorkingDirectory(dir.path());
        // A profile of its own, so that no running or earlier LibreOffice interferes.
        convert.start(soffice,
            { u"-env:UserInstallation=file://"_s + dir.filePath(u"profile"_s), u"--headless"_s, u"--norestore"_s, u"--convert-to"_s,
                u"csv:Text - txt - csv (StarCalc):59,34,76,1"_s, u"--outdir"_s, dir.path(), file.fileName() });
        QVERIFY(convert.waitForFinished(180000));
        QVERIFY2(convert.exitCode() == 0, convert.readAllStandardError().constData());
        QFile csv(dir.filePath(u"export.csv"_s));
        QVERIFY2(csv.open(QIODevice::ReadOnly), qPrintable(QString::fromUtf8(convert.readAllStandardOutput() + convert.readAllStandardError())));
        const SheetTable read = parseCsv(QString::fromUtf8(csv.readAll()));
        QCOMPARE(read.size(), expected.size());
        for (qsizetype i = 0; i < expected.size(); ++i)
            QCOMPARE(read[i], expected[i]);
    }
};

ORVANTIS_TEST_MAIN_CORE(TestXlsxLibreOffice)
#include "tst_xlsx_libreoffice.moc"
