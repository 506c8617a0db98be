/*
 * Times the data table inside a real Qt Quick scene, using one QML page with 1000 generated rows.
 * Each benchmark loads its own scene, so none inherits scroll position or width from another.
 * Apart from the loading benchmark, the scene is built before QBENCHMARK, which keeps loading out
 * of the measured time. Grabbing the scene forces a painted frame.
 */
#include "qml_scene.h"
#include "table_scene.h"
#include "test_env.h"
#include "ui/components/data_table/zv_data_table_base.h"

#include <QQuickItem>
#include <QQuickWindow>

using namespace Qt::StringLiterals;

namespace {

// 1000 rows of 8 columns (two fixed, six flexible, one numeric) in a table 600 px high.
const QByteArray scene1000x8 = R"qml(
import QtQuick
import Orvantis.Ui
Rectangle {
    id: page
    color: ZvTheme.pageBg
    property var rows: Array.from({ length: 1000 }, (_, i) => ({
        number: "F2026-" + String(i + 1).padStart(4, "0"), name: "Client " + (i + 1), city: "Bruxelles",
        date: "12/03/2026", due: "12/04/2026", amount: (i * 7.31).toFixed(2) + " €", status: "Payée", tag: "B2B" }))
    ZvDataTable {
        objectName: "table"
        x: 20
        y: 20
        width: page.width - 40
        height: 600
        rows: page.rows
        rowKey: (row) => row.number
        selectable: true
        onRowTapped: (row, index) => {}
        columns: [
            ZvColumn { label: "N° Facture"; width: 130; sortable: true; cell: Component { ZvCellText { text: row.number } } },
            ZvColumn { label: "Client"; flex: 2; minWidth: 180; cell: Component { ZvCellText { text: row.name; elide: Text.ElideRight } } },
            ZvColumn { label: "Ville"; cell: Component { ZvCellText { text: row.city } } },
            ZvColumn { label: "Émission"; width: 120; cell: Component { ZvCellText { text: row.date } } },
            ZvColumn { label: "Échéance"; cell: Component { ZvCellText { text: row.due } } },
            ZvColumn { label: "Montant"; numeric: true; cell: Component { ZvCellText { text: row.amount } } },
            ZvColumn { label: "Statut"; cell: Component { ZvCellText { text: row.status } } },
            ZvColumn { label: "Segment"; cell: Component { ZvCellText { text: row.tag } } }
        ]
    }
}
)qml";

} // namespace

/** How long the table takes to lay out 1000 rows of 8 columns and to scroll through them. */
class BenchUiDataTable : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The scene is created inside the measured block, so QML loading, row creation, the first
    // painted frame and the teardown at the end of the scope all count.
    void loadAndLayOut()
    {
        QBENCHMARK
        {
            QmlScene scene(1280, 700);
            QVERIFY2(scene.load(scene1000x8), qPrintable(scene.errors().join(u'\n')));
            (void)scene.grab();
        }
    }

    // Page by page from the first row to the last: recycled rows take the next rows' values.
    void scrollThrough_data()
    {
        QTest::addColumn<bool>("paint");
        QTest::newRow("layout") << false;
        QTest::newRow("layout and paint") << true;
    }
    void scrollThrough()
    {
        QFETCH(bool, paint);
        QmlScene scene(1280, 700);
        QVERIFY2(scene.load(scene1000x8), qPrintable(scene.errors().join(u'\n')));
        QQuickItem* list = findItem(scene.root(), u"rows"_s);
        QVERIFY(list);
        // Steps of 560 px stay below the table's 600 px. At 49 px a row the loop visits 88
        // positions, from 0 to 48720. Going back to 0 is part of the measured block, so that every
        // repetition starts from the first row.
        QBENCHMARK
        {
            for (qreal y = 0; y < 1000 * 49.0; y += 560) {
                list->setProperty("contentY", y);
                // The list may leave layout work for the next frame. Without a grab no frame is
                // requested here, so forceLayout brings that work into the measured time.
                if (paint)
                    (void)scene.grab();
                else
                    QMetaObject::invokeMethod(list, "forceLayout");
            }
            list->setProperty("contentY", 0);
            QMetaObject::invokeMethod(list, "forceLayout");
        }
        QVERIFY(findItem(scene.root(), u"row0"_s));
    }

    // The cost of painting one unchanged page, for comparison with the scroll.
    void paintOnePage()
    {
        QmlScene scene(1280, 700);
        QVERIFY2(scene.load(scene1000x8), qPrintable(scene.errors().join(u'\n')));
        QBENCHMARK
        {
            (void)scene.grab();
        }
    }

    // The rows are read from the page once, outside the measured block. Each pass hands the same
    // value to the table and paints the result.
    void replaceRows()
    {
        QmlScene scene(1280, 700);
        QVERIFY2(scene.load(scene1000x8), qPrintable(scene.errors().join(u'\n')));
        auto* table = scene.root()->findChild<ZvDataTableBase*>();
        const QVariant rows = scene.root()->property("rows");
        QBENCHMARK
        {
            table->setRows(rows);
            (void)scene.grab();
        }
    }

    // By the sums in the layout tests these columns need 1030 + 32 + 40 = 1102 px: 1240 fits,
    // while 900, 600 and 350 fall below. Ending on 1240 gives each pass the same starting width.
    void resizeAcrossTheMinimumWidth()
    {
        QmlScene scene(1280, 700);
        QVERIFY2(scene.load(scene1000x8), qPrintable(scene.errors().join(u'\n')));
        QQuickItem* table = scene.root()->findChild<ZvDataTableBase*>();
        QBENCHMARK
        {
            for (int w : { 1240, 900, 600, 350, 1240 }) {
                table->setWidth(w);
                (void)scene.grab();
            }
        }
    }
};

ORVANTIS_TEST_MAIN(BenchUiDataTable)
#include "tst_ui_data_table_bench.moc"
