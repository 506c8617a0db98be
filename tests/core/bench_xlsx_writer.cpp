/*
 * Times the building of a complete workbook in memory from one sheet filled once beforehand. The
 * first slot prints the best of five runs with the output size, and the second repeats the same
 * call under Qt's benchmark runner.
 */
#include "core/files/xlsx_writer.h"
#include "test_env.h"

#include <QElapsedTimer>
#include <QTest>

using namespace Qt::StringLiterals;

/** The workbook writer on 100,000 cells (10,000 rows of 10 columns of texts, numbers and styled cells). */
class BenchXlsxWriter : public QObject {
    Q_OBJECT

private:
    XlsxSheet m_sheet;

private Q_SLOTS:
    void initTestCase()
    {
        m_sheet.name = u"Clients"_s;
        m_sheet.headers = { u"ID"_s, u"Nom"_s, u"E-mail"_s, u"Téléphone"_s, u"TVA"_s, u"Ville"_s, u"Total"_s, u"Reste"_s, u"Statut"_s, u"Note"_s };
        m_sheet.striped = m_sheet.freezeHeader = m_sheet.autoFilter = true;
        for (int i = 0; i < 10000; ++i) {
            // Row i = 1 holds ID 2, a phone ending in 000001, total 1235.5 and the note "remarque
            // <1>"; i = 0 has no note, as has every third row after it. The & and < characters
            // make the writer's XML escaping part of the work measured.
            m_sheet.rows.append({ i + 1, u"Société n°%1 & fils"_s.arg(i), u"contact%1@exemple.be"_s.arg(i), u"+32 470 %1"_s.arg(i, 6, 10, QChar(u'0')),
                u"BE0%1"_s.arg(400000000 + i), u"Liège"_s, 1234.5 + i, double(i % 100), QVariant::fromValue(XlsxCell { u"Payée"_s, XlsxStyle::Success }),
                i % 3 == 0 ? QVariant() : QVariant(u"remarque <%1>"_s.arg(i)) });
        }
    }

    void hundredThousandCells()
    {
        QElapsedTimer timer;
        qint64 best = std::numeric_limits<qint64>::max();
        qsizetype size = 0;
        for (int i = 0; i < 5; ++i) {
            timer.start();
            // Only the size is kept; the workbook itself is freed within the timed span.
            size = buildXlsx(m_sheet).size();
            best = std::min(best, timer.nsecsElapsed());
        }
        qInfo("buildXlsx of 100,000 cells: %.1f ms, %.1f MB", double(best) / 1e6, double(size) / 1e6);
    }

    void hundredThousandCellsBenchmark()
    {
        QBENCHMARK
        {
            (void)buildXlsx(m_sheet);
        }
    }
};

ORVANTIS_TEST_MAIN_CORE(BenchXlsxWriter)
#include "bench_xlsx_writer.moc"
