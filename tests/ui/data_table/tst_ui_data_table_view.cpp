#include "english_table.h"
#include "frame_watch.h"
#include "page_walk_rig.h"
#include "qml_scene.h"
#include "table_scene.h"
#include "test_env.h"
#include "test_motion.h"
#include "ui/components/buttons/zv_hover.h"
#include "ui/components/data_table/zv_data_table_base.h"
#include "ui/components/data_table/zv_rows_model.h"
#include "ui/components/data_table/zv_sort.h"
#include "ui/theme/zv_theme.h"

#include <QImage>
#include <QPointer>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QWheelEvent>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// A page holding one table: it stores what the table reports and hands it back, as pages do.
QByteArray page(const QByteArray& table)
{
    return R"qml(
import QtQuick
import Orvantis.Ui
Rectangle {
    id: page
    color: ZvTheme.pageBg
    implicitHeight: table.implicitHeight + 40
    property var selected: []
    property var reports: []
    property var taps: []
    property int sorts: 0
    property zvSort sort
    function invoices(n) {
        return Array.from({ length: n }, (_, i) => ({ number: "F2026-" + String(i + 1).padStart(4, "0"), name: "Client " + (i + 1), amount: (i + 1) * 10 + ",00 €" }))
    }
    ZvDataTable {
        id: table
        objectName: "table"
        x: 20
        y: 20
        width: page.width - 40
)qml" + table
        + R"qml(
    }
}
)qml";
}

// Three columns (fixed sortable, flexible sortable, numeric) over five invoices, with the page's handlers.
const QByteArray invoiceTable = R"qml(
        rows: page.invoices(5)
        rowKey: (row) => row.number
        selected: page.selected
        sort: page.sort
        onSortRequested: (sort) => { page.sorts += 1; page.sort = sort }
        onRowTapped: (row, index) => page.taps = page.taps.concat([{ index: index, name: row.name }])
        onSelectionChanged: (keys) => { page.reports = page.reports.concat([keys]); page.selected = keys }
        columns: [
            ZvColumn { label: "N° Facture"; width: 130; sortable: true; sortKey: "number"
                       cell: Component { ZvCellText { objectName: "numberCell"; text: row.number } } },
            ZvColumn { label: "Client"; flex: 2; minWidth: 180; sortable: true
                       cell: Component { ZvCellText { objectName: "nameCell"; text: row.name } } },
            ZvColumn { label: "Montant"; width: 120; numeric: true; align: Qt.AlignLeft
                       cell: Component { ZvCellText { objectName: "amountCell"; text: row.amount } } }
        ]
)qml";

QColor colorOf(QQuickItem* item, const char* property = "color")
{
    return item->property(property).value<QColor>();
}

QQuickItem* rowItem(QQuickItem* root, int index)
{
    return findItem(root, u"row%1"_s.arg(index));
}

// A page that scrolls: 120 px above the table, the table at the height of its rows (or the given one), 200 px below.
QByteArray scrollingPage(int rows, const QByteArray& tableExtra = {})
{
    return R"qml(
import QtQuick
import Orvantis.Ui
Flickable {
    id: page
    objectName: "pageScroller"
    contentWidth: width
    contentHeight: column.height
    boundsBehavior: Flickable.StopAtBounds
    clip: true
    Column {
        id: column
        width: page.width
        Rectangle { width: parent.width; height: 120; color: "#DDDDDD" }
        ZvDataTable {
            id: table
            objectName: "table"
            width: parent.width
            rows: Array.from({ length: )qml"
        + QByteArray::number(rows) + R"qml( }, (_, i) => ({ number: "F2026-" + String(i + 1).padStart(4, "0"), name: "Client " + (i + 1) }))
            rowKey: (row) => row.number
            selectable: true
            onRowTapped: (row, index) => {}
            columns: [
                ZvColumn { label: "N°"; width: 130; cell: Component { ZvCellText { objectName: "numberCell"; text: row.number } } },
                ZvColumn { label: "Client"; cell: Component { ZvCellText { text: row.name } } }
            ]
            )qml"
        + tableExtra + R"qml(
        }
        Rectangle { objectName: "below"; width: parent.width; height: 200; color: "#EEEEEE" }
    }
}
)qml";
}

// The rows the table's list holds built and shown.
int builtRows(QQuickItem* root)
{
    auto* content = findItem(root, u"rows"_s)->property("contentItem").value<QQuickItem*>();
    int n = 0;
    for (QQuickItem* child : content->childItems())
        n += child->objectName().startsWith("row"_L1) && child->isVisible();
    return n;
}

// Whether the row is built and lies inside the window.
bool rowInWindow(QmlScene& scene, int index)
{
    QQuickItem* row = findItem(scene.root(), u"row%1"_s.arg(index));
    if (!row || !row->isVisible())
        return false;
    const QRectF box = row->mapRectToScene(QRectF(0, 0, row->width(), row->height()));
    return box.top() >= -0.5 && box.bottom() <= scene.window().height() + 0.5;
}

// A wheel turn of a touchpad (pixel deltas, which move a scroller by exactly that much).
void wheel(QQuickWindow& window, QPoint at, int dy)
{
    static ulong clock = 0;
    QWheelEvent event(at, window.mapToGlobal(at), QPoint(0, dy), QPoint(0, dy), Qt::NoButton, Qt::NoModifier, Qt::ScrollUpdate, false);
    event.setTimestamp(clock += 20);
    QCoreApplication::sendEvent(&window, &event);
}

// What changes under the cells of the rows' entrance.
enum class RowsChange { NewRevealKey, RowInsertedBefore, ValuesChanged };

} // namespace

/** ZvDataTable through real QML: geometry, colours per theme, sorting, taps, selection, states, recycling. */
class TestUiDataTableView : public QObject {
    Q_OBJECT

private:
    ThemeSwitch m_theme;

private Q_SLOTS:
    void initTestCase() { TestMotion::setSpeed(TestMotion::fast); }
    void cleanup() { m_theme.set(false); }

    void headerAndRowsPerTheme_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QRgb>("headerBg");
        QTest::addColumn<QRgb>("headerText");
        QTest::addColumn<QRgb>("activeText");
        QTest::addColumn<QRgb>("hover");
        QTest::addColumn<QRgb>("selectedBg");
        QTest::addColumn<QRgb>("divider");
        QTest::addColumn<QRgb>("surface");
        QTest::addColumn<QRgb>("cardBorder");
        QTest::newRow("light") << false << QRgb(0x99F9FAFB) << QRgb(0xFF6B7280) << QRgb(0xFF111827) << QRgb(0xFFF9FAFB) << QRgb(0xFFEEF2FF) << QRgb(0xFFF3F4F6)
                               << QRgb(0xFFFFFFFF) << QRgb(0xB3E5E7EB);
        QTest::newRow("dark") << true << QRgb(0xFF0F172A) << QRgb(0xFF94A3B8) << QRgb(0xFFE6EBF5) << QRgb(0x1A6366F1) << QRgb(0x29818CF8) << QRgb(0xFF1C2944)
                              << QRgb(0xFF111A2E) << QRgb(0xFF22304A);
    }
    void headerAndRowsPerTheme()
    {
        QFETCH(bool, dark);
        QFETCH(QRgb, headerBg);
        QFETCH(QRgb, headerText);
        QFETCH(QRgb, activeText);
        QFETCH(QRgb, hover);
        QFETCH(QRgb, selectedBg);
        QFETCH(QRgb, divider);
        QFETCH(QRgb, surface);
        QFETCH(QRgb, cardBorder);
        m_theme.set(dark);
        QmlScene scene(1280);
        QVERIFY2(scene.load(page(invoiceTable + "selectable: true\n")), qPrintable(scene.errors().join(u'\n')));
        QQuickItem* root = scene.root();
        root->setProperty("selected", QVariantList { u"F2026-0002"_s });
        root->setProperty("sort", QVariant::fromValue(ZvSort { u"number"_s, true }));

        QCOMPARE(findItem(root, u"header"_s)->height(), 40.0);
        QCOMPARE(colorOf(findItem(root, u"headerBackground"_s), "fill").rgba(), headerBg);
        QCOMPARE(colorOf(findItem(root, u"cardSurface"_s)).rgba(), surface);
        QCOMPARE(findItem(root, u"cardSurface"_s)->property("radius").toReal(), 20.0);
        QCOMPARE(findItem(root, u"cardBorder"_s)->property("border").value<QObject*>()->property("color").value<QColor>().rgba(), cardBorder);
        QCOMPARE(findItem(root, u"cardShadow"_s)->isVisible(), !dark);

        // Titles: the sorted one in the primary text colour, the others in the header's.
        QCOMPARE(colorOf(findItem(findItem(root, u"title0"_s), u"columnTitle"_s)).rgba(), activeText);
        QCOMPARE(colorOf(findItem(findItem(root, u"title1"_s), u"columnTitle"_s)).rgba(), headerText);
        QCOMPARE(colorOf(findItem(findItem(root, u"title1"_s), u"sortArrow"_s)).rgba(), ZvTheme::instance()->textFaint().rgba());
        QCOMPARE(findItem(findItem(root, u"title0"_s), u"columnTitle"_s)->property("text").toString(), u"N° FACTURE"_s);

        // Rows: 49 high with a divider line; the selected one in accentSoft; the hovered one in the hover colour.
        QQuickItem* first = rowItem(root, 0);
        QCOMPARE(first->height(), 49.0);
        QCOMPARE(colorOf(findItem(first, u"rowLine"_s)).rgba(), divider);
        QCOMPARE(colorOf(findItem(rowItem(root, 1), u"rowBackground"_s), "fill").rgba(), selectedBg);
        QCOMPARE(colorOf(findItem(first, u"rowBackground"_s), "fill").alpha(), 0);
        QTest::mouseMove(&scene.window(), windowPoint(findItem(rowItem(root, 2), u"nameCell"_s)));
        QTRY_COMPARE(colorOf(findItem(rowItem(root, 2), u"rowBackground"_s), "fill").rgba(), hover);
        // The hovered row keeps the selected colour when it is the selected one.
        QTest::mouseMove(&scene.window(), windowPoint(findItem(rowItem(root, 1), u"nameCell"_s)));
        QTRY_COMPARE(scene.root()->findChild<ZvDataTableBase*>()->hoveredRow(), 1);
        QCOMPARE(colorOf(findItem(rowItem(root, 1), u"rowBackground"_s), "fill").rgba(), selectedBg);
        QCOMPARE(colorOf(findItem(rowItem(root, 2), u"rowBackground"_s), "fill").alpha(), 0);

        // What is drawn: the hovered row's background at its left edge.
        QTest::mouseMove(&scene.window(), windowPoint(findItem(rowItem(root, 3), u"nameCell"_s)));
        QTRY_COMPARE(scene.root()->findChild<ZvDataTableBase*>()->hoveredRow(), 3);
        const QImage image = scene.grab();
        const QPoint probe = windowPoint(rowItem(root, 3), 0, 0.5) + QPoint(4, 0);
        const QColor expected = dark ? QColor::fromRgba(0xFF111A2E) : QColor::fromRgba(0xFFF9FAFB);
        if (!dark) // opaque in the light set
            QCOMPARE(QColor(image.pixel(probe)).rgb(), expected.rgb());
        else // translucent indigo over the dark surface
            QVERIFY(qBlue(image.pixel(probe)) > expected.blue());
    }

    void heightsFollowTheParameters()
    {
        QmlScene scene(1280);
        QVERIFY2(scene.load(page(invoiceTable + "rowHeight: 64\nheaderHeight: 36\n")), qPrintable(scene.errors().join(u'\n')));
        QCOMPARE(findItem(scene.root(), u"header"_s)->height(), 36.0);
        QCOMPARE(findItem(scene.root(), u"headerBackground"_s)->height(), 36.0);
        QCOMPARE(rowItem(scene.root(), 0)->height(), 64.0);
        QCOMPARE(rowItem(scene.root(), 1)->y() - rowItem(scene.root(), 0)->y(), 64.0);
        // A cell taller than the row makes the row grow: content + 6 + 6 + the 1-px line.
        QmlScene tall(1280);
        QVERIFY2(tall.load(page(R"qml(
            rows: page.invoices(2)
            columns: [ ZvColumn { label: "Client"; cell: Component { Item { implicitWidth: 40; implicitHeight: 60 } } } ]
        )qml")),
            qPrintable(tall.errors().join(u'\n')));
        QCOMPARE(rowItem(tall.root(), 0)->height(), 73.0);
    }

    void minimumWidthScrollsInANarrowSpace_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("scrolls");
        QTest::addColumn<qreal>("flexible");
        // The scene's table is 40 px narrower than the window.
        QTest::newRow("900 wide space") << 940 << true << 196.0;
        QTest::newRow("1200 wide space") << 1240 << false << 394.0;
    }
    void minimumWidthScrollsInANarrowSpace()
    {
        QFETCH(int, width);
        QFETCH(bool, scrolls);
        QFETCH(qreal, flexible);
        QmlScene scene(width);
        QVERIFY2(scene.load(page(R"qml(
            rows: page.invoices(3)
            selectable: true
            actionsWidth: 150
            rowActions: Component { Item { implicitWidth: 10; implicitHeight: 10 } }
            columns: [
                ZvColumn { label: "N°"; width: 130; cell: Component { ZvCellText { text: row.number } } },
                ZvColumn { label: "Client"; minWidth: 180; cell: Component { ZvCellText { objectName: "nameCell"; text: row.name } } },
                ZvColumn { label: "Émission"; width: 120; cell: Component { ZvCellText { text: "" } } },
                ZvColumn { label: "Échéance"; width: 120; cell: Component { ZvCellText { text: "" } } },
                ZvColumn { label: "Montant"; width: 120; cell: Component { ZvCellText { text: row.amount } } },
                ZvColumn { label: "Statut"; width: 110; cell: Component { ZvCellText { text: "" } } }
            ]
        )qml")),
            qPrintable(scene.errors().join(u'\n')));
        auto* table = scene.root()->findChild<ZvDataTableBase*>();
        QCOMPARE(table->minWidth(), 1002.0);
        QCOMPARE(table->scrolls(), scrolls);
        QCOMPARE(table->contentWidth(), scrolls ? 1002.0 : width - 40.0);
        QCOMPARE(findItem(scene.root(), u"horizontalScrollBar"_s)->isVisible(), scrolls);
        QCOMPARE(findItem(scene.root(), u"horizontalScroll"_s)->property("contentWidth").toReal(), table->contentWidth());
        QCOMPARE(findItem(rowItem(scene.root(), 0), u"cell1"_s)->width(), flexible);
        QCOMPARE(findItem(findItem(scene.root(), u"header"_s), u"title1"_s)->width(), flexible);
        if (scrolls) {
            // The header scrolls with the rows; the header's background stays.
            auto* flick = findItem(scene.root(), u"horizontalScroll"_s);
            const qreal titleX = windowPoint(findItem(scene.root(), u"title5"_s), 0, 0).x();
            flick->setProperty("contentX", 100);
            QCOMPARE(windowPoint(findItem(scene.root(), u"title5"_s), 0, 0).x(), titleX - 100);
            QCOMPARE(windowPoint(findItem(scene.root(), u"headerBackground"_s), 0, 0).x(), 20);
        }
    }

    void cellsWriteTheirRowInTheNewLanguage_data()
    {
        QTest::addColumn<QByteArray>("cell");
        // The label comes from a C++ vocabulary, which QML's retranslation does not reach: only the row handed again does.
        QTest::newRow("row of the cell's context") << QByteArray(
            R"qml(ZvCellText { objectName: "frequencyCell"; text: ZvSchedule.frequencyLabel(row.frequency) })qml");
        QTest::newRow("row declared by the content") << QByteArray(
            R"qml(ZvCellText { objectName: "frequencyCell"; property var row; text: ZvSchedule.frequencyLabel(row.frequency) })qml");
    }
    void cellsWriteTheirRowInTheNewLanguage()
    {
        QFETCH(QByteArray, cell);
        EnglishTable english(R"({ "Mensuel": "Monthly" })");
        QVERIFY(english.ok());

        QmlScene scene(1280);
        QVERIFY2(scene.load(page(R"qml(
            rows: [{ frequency: "monthly" }]
            columns: [ ZvColumn { label: "Fréquence"; cell: Component { )qml"
                     + cell + R"qml( } } ]
        )qml")),
            qPrintable(scene.errors().join(u'\n')));
        const QPointer<QQuickItem> label = findItem(rowItem(scene.root(), 0), u"frequencyCell"_s);
        QVERIFY(label);
        QCOMPARE(label->property("text").toString(), u"Mensuel"_s);
        english.switchToEnglish();
        // The same content, not one built anew.
        QVERIFY(label);
        QCOMPARE(label->property("text").toString(), u"Monthly"_s);
    }

    void sortTitlesReportTheNextSort()
    {
        QmlScene scene(1280);
        QVERIFY2(scene.load(page(invoiceTable)), qPrintable(scene.errors().join(u'\n')));
        QQuickItem* root = scene.root();
        auto* table = root->findChild<ZvDataTableBase*>();
        QVERIFY(table->sortTappable());
        QQuickItem* number = findItem(findItem(root, u"title0"_s), u"sortArea"_s);
        QQuickItem* client = findItem(findItem(root, u"title1"_s), u"sortArea"_s);
        QQuickItem* amount = findItem(root, u"title2"_s);
        QVERIFY(!findItem(amount, u"sortArea"_s)->isVisible());
        QCOMPARE(findItem(findItem(root, u"title0"_s), u"sortArrow"_s)->property("icon").toString(), u"unfold_more"_s);

        const auto sortOf = [&] { return root->property("sort").value<ZvSort>(); };
        QTest::mouseClick(&scene.window(), Qt::LeftButton, {}, windowPoint(number));
        QCOMPARE(sortOf(), (ZvSort { u"number"_s, true }));
        QCOMPARE(findItem(findItem(root, u"title0"_s), u"sortArrow"_s)->property("icon").toString(), u"arrow_upward"_s);
        QCOMPARE(findItem(findItem(root, u"title0"_s), u"sortArrow"_s)->property("size").toReal(), 12.0);
        QTest::mouseClick(&scene.window(), Qt::LeftButton, {}, windowPoint(number));
        QCOMPARE(sortOf(), (ZvSort { u"number"_s, false }));
        QCOMPARE(findItem(findItem(root, u"title0"_s), u"sortArrow"_s)->property("icon").toString(), u"arrow_downward"_s);
        QTest::mouseClick(&scene.window(), Qt::LeftButton, {}, windowPoint(number));
        QCOMPARE(sortOf(), (ZvSort { u"number"_s, true }));
        // Another sortable column, keyed by its label, starts ascending.
        QTest::mouseClick(&scene.window(), Qt::LeftButton, {}, windowPoint(client));
        QCOMPARE(sortOf(), (ZvSort { u"Client"_s, true }));
        // A column that does not sort reports nothing.
        QTest::mouseClick(&scene.window(), Qt::LeftButton, {}, windowPoint(amount));
        QCOMPARE(root->property("sorts").toInt(), 4);
        // The table did not reorder anything.
        QCOMPARE(findItem(rowItem(root, 0), u"numberCell"_s)->property("text").toString(), u"F2026-0001"_s);
    }

    void sortWithoutHandlerShowsButDoesNothing()
    {
        QmlScene scene(1280);
        QVERIFY2(scene.load(page(R"qml(
            rows: page.invoices(2)
            columns: [ ZvColumn { label: "Client"; sortable: true; cell: Component { ZvCellText { objectName: "nameCell"; text: row.name } } } ]
        )qml")),
            qPrintable(scene.errors().join(u'\n')));
        auto* table = scene.root()->findChild<ZvDataTableBase*>();
        QVERIFY(!table->sortTappable());
        QVERIFY(!table->rowsTappable());
        QQuickItem* title = findItem(scene.root(), u"title0"_s);
        QQuickItem* area = findItem(title, u"sortArea"_s);
        QVERIFY(area->isVisible());
        QVERIFY(!area->property("tappable").toBool());
        QTest::mouseMove(&scene.window(), windowPoint(area));
        QTRY_COMPARE(colorOf(findItem(title, u"sortArrow"_s)).rgba(), ZvTheme::instance()->textPrimary().rgba());
        // Rows are still coloured on hover, without the click cursor.
        QQuickItem* row = rowItem(scene.root(), 1);
        QTest::mouseMove(&scene.window(), windowPoint(findItem(row, u"nameCell"_s)));
        QTRY_COMPARE(table->hoveredRow(), 1);
        QVERIFY(!row->property("tappable").toBool());
        QCOMPARE(row->cursor().shape(), Qt::ArrowCursor);
    }

    void rowTapReachesThePageWithItsIndex()
    {
        QmlScene scene(1280);
        QVERIFY2(scene.load(page(invoiceTable)), qPrintable(scene.errors().join(u'\n')));
        auto* table = scene.root()->findChild<ZvDataTableBase*>();
        QVERIFY(table->rowsTappable());
        QQuickItem* row = rowItem(scene.root(), 3);
        QVERIFY(row->property("tappable").toBool());
        QCOMPARE(row->cursor().shape(), Qt::PointingHandCursor);
        QTest::mouseClick(&scene.window(), Qt::LeftButton, {}, windowPoint(findItem(row, u"amountCell"_s)));
        const QVariantList taps = scene.root()->property("taps").toList();
        QCOMPARE(taps.size(), 1);
        QCOMPARE(taps.at(0).toMap().value(u"index"_s).toInt(), 3);
        QCOMPARE(taps.at(0).toMap().value(u"name"_s).toString(), u"Client 4"_s);
    }

    void selectionThroughTheBoxes()
    {
        QmlScene scene(1280);
        QVERIFY2(scene.load(page(invoiceTable + "selectable: true\n")), qPrintable(scene.errors().join(u'\n')));
        QQuickItem* root = scene.root();
        QQuickItem* all = findItem(root, u"selectAll"_s);
        const auto reports = [&] { return root->property("reports").toList(); };
        const auto valueOfAll = [&] { return all->property("value"); };
        QCOMPARE(valueOfAll(), QVariant(false));

        // A row's box: the page receives a new set and hands it back; the row is not tapped.
        QTest::mouseClick(&scene.window(), Qt::LeftButton, {}, windowPoint(findItem(rowItem(root, 1), u"rowCheckbox"_s)));
        QCOMPARE(reports().size(), 1);
        QCOMPARE(reports().last().toList(), QVariantList { u"F2026-0002"_s });
        QVERIFY(root->property("taps").toList().isEmpty());
        QCOMPARE(findItem(rowItem(root, 1), u"rowCheckbox"_s)->property("value"), QVariant(true));
        QTest::mouseClick(&scene.window(), Qt::LeftButton, {}, windowPoint(findItem(rowItem(root, 3), u"rowCheckbox"_s)));
        QCOMPARE(reports().last().toList(), (QVariantList { u"F2026-0002"_s, u"F2026-0004"_s }));
        // Two of five: mixed; a tap clears.
        QVERIFY(valueOfAll().isNull());
        QCOMPARE(all->property("checkState").toInt(), int(Qt::PartiallyChecked));
        QTest::mouseClick(&scene.window(), Qt::LeftButton, {}, windowPoint(all));
        QCOMPARE(reports().last().toList(), QVariantList());
        QCOMPARE(valueOfAll(), QVariant(false));
        // Empty: a tap selects every row.
        QTest::mouseClick(&scene.window(), Qt::LeftButton, {}, windowPoint(all));
        QCOMPARE(reports().last().toList().size(), 5);
        QCOMPARE(valueOfAll(), QVariant(true));
        // Ticked, with a key of another page as well: still ticked; a tap clears everything.
        root->setProperty("selected", QVariantList { u"F2026-0001"_s, u"F2026-0002"_s, u"F2026-0003"_s, u"F2026-0004"_s, u"F2026-0005"_s, u"F2025-0999"_s });
        QCOMPARE(valueOfAll(), QVariant(true));
        QTest::mouseClick(&scene.window(), Qt::LeftButton, {}, windowPoint(all));
        QCOMPARE(reports().last().toList(), QVariantList());
    }

    void emptyRowsWithSelection()
    {
        QmlScene scene(1280);
        QVERIFY2(scene.load(page(R"qml(
            rows: []
            selectable: true
            selected: page.selected
            onSelectionChanged: (keys) => { page.reports = page.reports.concat([keys]); page.selected = keys }
            columns: [ ZvColumn { label: "Nom"; cell: Component { ZvCellText { text: row.name } } } ]
        )qml")),
            qPrintable(scene.errors().join(u'\n')));
        QQuickItem* all = findItem(scene.root(), u"selectAll"_s);
        QCOMPARE(all->property("value"), QVariant(false));
        QTest::mouseClick(&scene.window(), Qt::LeftButton, {}, windowPoint(all));
        const QVariantList reports = scene.root()->property("reports").toList();
        QCOMPARE(reports.size(), 1);
        QCOMPARE(reports.at(0).toList(), QVariantList());
    }

    void loadingAndEmptyStates_data()
    {
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<int>("placeholders");
        QTest::addColumn<bool>("empty");
        QTest::newRow("loading with no rows shows placeholders") << QByteArray("loading: true; skeletonRows: 3; rows: []") << 3 << false;
        QTest::newRow("loading with rows still shows placeholders") << QByteArray("loading: true; rows: page.invoices(2)") << 6 << false;
        QTest::newRow("no rows shows the empty state") << QByteArray("rows: []") << 0 << true;
    }
    void loadingAndEmptyStates()
    {
        QFETCH(QByteArray, settings);
        QFETCH(int, placeholders);
        QFETCH(bool, empty);
        QmlScene scene(1280);
        QVERIFY2(scene.load(page(settings + R"qml(
            selectable: true
            columns: [
                ZvColumn { label: "Nom"; cell: Component { ZvCellText { text: row.name } } },
                ZvColumn { label: "Total"; numeric: true; cell: Component { ZvCellText { text: row.amount } } }
            ]
        )qml")),
            qPrintable(scene.errors().join(u'\n')));
        QQuickItem* placeholderRows = findItem(scene.root(), u"placeholderRows"_s);
        QCOMPARE(placeholderRows->isVisible(), placeholders > 0);
        const QList<QQuickItem*> blocks = findItems(placeholderRows, u"placeholder"_s);
        QCOMPARE(blocks.size(), placeholders * 2);
        for (int i = 0; i < placeholders; ++i) {
            QCOMPARE(blocks.at(2 * i)->width(), 90.0 + (i % 3) * 30);
            QCOMPARE(blocks.at(2 * i)->height(), 12.0);
            QCOMPARE(blocks.at(2 * i + 1)->width(), 70.0);
        }
        if (placeholders > 0)
            QCOMPARE(placeholderRows->height(), placeholders * 49.0);
        QCOMPARE(findItem(scene.root(), u"rows"_s)->isVisible(), false);
        QQuickItem* emptyState = findItem(scene.root(), u"emptyState"_s);
        QCOMPARE(emptyState->parentItem()->isVisible(), empty);
        if (empty) {
            QCOMPARE(findItem(emptyState, u"emptyTitle"_s)->property("text").toString(), u"Aucun résultat"_s);
            QCOMPARE(windowPoint(emptyState, 0, 0).y() - windowPoint(findItem(scene.root(), u"header"_s), 0, 1).y(), 40);
        }
    }

    void givenEmptyStateAndText()
    {
        QmlScene scene(800);
        QVERIFY2(scene.load(page(R"qml(
            rows: []
            emptyText: "Aucun client"
            columns: [ ZvColumn { label: "Nom"; cell: Component { ZvCellText { text: row.name } } } ]
        )qml")),
            qPrintable(scene.errors().join(u'\n')));
        QCOMPARE(findItem(scene.root(), u"emptyTitle"_s)->property("text").toString(), u"Aucun client"_s);
        QmlScene custom(800);
        QVERIFY2(custom.load(page(R"qml(
            rows: []
            emptyState: Component { Text { objectName: "ownEmpty"; text: "Rien" } }
            columns: [ ZvColumn { label: "Nom"; cell: Component { ZvCellText { text: row.name } } } ]
        )qml")),
            qPrintable(custom.errors().join(u'\n')));
        QVERIFY(findItem(custom.root(), u"ownEmpty"_s));
        QVERIFY(!findItem(custom.root(), u"emptyTitle"_s));
    }

    void lastRowLineAndFooter_data()
    {
        QTest::addColumn<bool>("footer");
        QTest::newRow("without footer") << false;
        QTest::newRow("with footer") << true;
    }
    void lastRowLineAndFooter()
    {
        QFETCH(bool, footer);
        QmlScene scene(1280);
        QVERIFY2(scene.load(page(invoiceTable + (footer ? "footer: Component { Item { objectName: \"pager\"; implicitHeight: 52 } }\n" : ""))),
            qPrintable(scene.errors().join(u'\n')));
        QVERIFY(findItem(rowItem(scene.root(), 3), u"rowLine"_s)->isVisible());
        QCOMPARE(findItem(rowItem(scene.root(), 4), u"rowLine"_s)->isVisible(), footer);
        QCOMPARE(findItem(scene.root(), u"footerDivider"_s)->isVisible(), footer);
        auto* table = scene.root()->findChild<ZvDataTableBase*>();
        // Header, five rows of 49, and the footer after a 1-px divider.
        QCOMPARE(table->implicitHeight(), 40 + 5 * 49.0 + (footer ? 53 : 0));
        if (footer) {
            QQuickItem* pager = findItem(scene.root(), u"pager"_s);
            QCOMPARE(windowPoint(pager, 0, 0).y(), 20 + 40 + 5 * 49 + 1);
            QCOMPARE(pager->width(), table->width());
        }
    }

    void numericColumnsAlignRight()
    {
        QmlScene scene(1280);
        QVERIFY2(scene.load(page(invoiceTable)), qPrintable(scene.errors().join(u'\n')));
        // The third column is numeric with align left: title and cells go right all the same.
        QQuickItem* titleBox = findItem(scene.root(), u"title2"_s);
        QQuickItem* title = findItem(titleBox, u"columnTitle"_s);
        QCOMPARE(windowPoint(title, 1, 0).x(), windowPoint(titleBox, 1, 0).x() - 8);
        QCOMPARE(title->property("horizontalAlignment").toInt(), int(Qt::AlignRight));
        QQuickItem* cellBox = findItem(rowItem(scene.root(), 0), u"cell2"_s);
        QQuickItem* cell = findItem(cellBox, u"amountCell"_s);
        QCOMPARE(windowPoint(cell, 1, 0).x(), windowPoint(cellBox, 1, 0).x() - 8);
        // A plain column keeps its cells at the left, inside the 8-px padding.
        QQuickItem* nameBox = findItem(rowItem(scene.root(), 0), u"cell1"_s);
        QCOMPARE(windowPoint(findItem(nameBox, u"nameCell"_s), 0, 0).x(), windowPoint(nameBox, 0, 0).x() + 8);
    }

    void rowsFromAnItemModel()
    {
        QStandardItemModel model;
        model.setItemRoleNames({ { Qt::UserRole + 1, "id" }, { Qt::UserRole + 2, "name" } });
        for (int i = 0; i < 3; ++i) {
            auto* item = new QStandardItem;
            item->setData(100 + i, Qt::UserRole + 1);
            item->setData(u"Fournisseur %1"_s.arg(i), Qt::UserRole + 2);
            model.appendRow(item);
        }
        QmlScene scene(1280);
        scene.engine().rootContext()->setContextProperty(u"suppliers"_s, &model);
        QVERIFY2(scene.load(page(R"qml(
            rows: suppliers
            rowKey: (row) => row.id
            selectable: true
            selected: page.selected
            onSelectionChanged: (keys) => page.selected = keys
            columns: [ ZvColumn { label: "Nom"; cell: Component { ZvCellText { objectName: "nameCell"; text: row.name } } } ]
        )qml")),
            qPrintable(scene.errors().join(u'\n')));
        QCOMPARE(findItem(rowItem(scene.root(), 2), u"nameCell"_s)->property("text").toString(), u"Fournisseur 2"_s);
        QTest::mouseClick(&scene.window(), Qt::LeftButton, {}, windowPoint(findItem(rowItem(scene.root(), 1), u"rowCheckbox"_s)));
        QCOMPARE(scene.root()->property("selected").toList(), QVariantList { 101 });
        // The model changes: cells follow, the selection stays on the key.
        model.item(1)->setData(u"Renommé"_s, Qt::UserRole + 2);
        QCOMPARE(findItem(rowItem(scene.root(), 1), u"nameCell"_s)->property("text").toString(), u"Renommé"_s);
        model.insertRow(0, new QStandardItem);
        QTRY_VERIFY(rowItem(scene.root(), 3));
        QCOMPARE(findItem(rowItem(scene.root(), 2), u"rowCheckbox"_s)->property("value"), QVariant(true));
    }

    void rowColourAndActions()
    {
        QmlScene scene(1280);
        QVERIFY2(scene.load(page(invoiceTable + R"qml(
            rowColor: (row, index) => index === 0 ? "#FFFEF3C7" : undefined
            rowActions: Component {
                ZvHover {
                    objectName: "action"
                    implicitWidth: 32
                    implicitHeight: 32
                    readonly property color styleBg: ZvIconButtonStyle.hoverBackground
                    readonly property color styleIcon: ZvIconButtonStyle.hoverIconColor
                }
            }
        )qml")),
            qPrintable(scene.errors().join(u'\n')));
        QCOMPARE(colorOf(findItem(rowItem(scene.root(), 0), u"rowBackground"_s), "fill").rgba(), QRgb(0xFFFEF3C7));
        QCOMPARE(colorOf(findItem(rowItem(scene.root(), 1), u"rowBackground"_s), "fill").alpha(), 0);
        QCOMPARE(findItem(scene.root(), u"actionsTitle"_s)->property("text").toString(), u"ACTIONS"_s);

        // Actions take their place but show only while the row is hovered.
        QQuickItem* row = rowItem(scene.root(), 2);
        QQuickItem* actions = findItem(row, u"rowActions"_s);
        QQuickItem* action = findItem(row, u"action"_s);
        QCOMPARE(actions->opacity(), 0.0);
        QCOMPARE(action->width(), 32.0);
        QCOMPARE(windowPoint(action, 1, 0).x(), windowPoint(row, 1, 0).x() - 8);
        QCOMPARE(colorOf(action, "styleBg").rgba(), ZvTheme::instance()->accentSoft().rgba());
        QCOMPARE(colorOf(action, "styleIcon").rgba(), ZvTheme::instance()->accent().rgba());
        QTest::mouseMove(&scene.window(), windowPoint(findItem(row, u"nameCell"_s)));
        QTRY_COMPARE(actions->opacity(), 1.0);
        // Pointing at the action itself keeps the row hovered.
        QTest::mouseMove(&scene.window(), windowPoint(action));
        QTRY_VERIFY(action->property("hovered").toBool());
        QCOMPARE(scene.root()->findChild<ZvDataTableBase*>()->hoveredRow(), 2);
        QCOMPARE(actions->opacity(), 1.0);
        // Straight out of the table from the action: no row is hovered any more.
        QTest::mouseMove(&scene.window(), QPoint(5, 5));
        QTRY_COMPARE(scene.root()->findChild<ZvDataTableBase*>()->hoveredRow(), -1);
        QTest::mouseMove(&scene.window(), windowPoint(action));
        QTRY_COMPARE(scene.root()->findChild<ZvDataTableBase*>()->hoveredRow(), 2);
        // Releasing every hover (a modal opens) clears the row.
        ZvHover::releaseAll();
        QCOMPARE(scene.root()->findChild<ZvDataTableBase*>()->hoveredRow(), -1);
    }

    void actionsAlwaysVisible()
    {
        QmlScene scene(1280);
        QVERIFY2(scene.load(page(invoiceTable + "actionsAlwaysVisible: true\nrowActions: Component { Item { implicitWidth: 32; implicitHeight: 32 } }\n")),
            qPrintable(scene.errors().join(u'\n')));
        QCOMPARE(findItem(rowItem(scene.root(), 0), u"rowActions"_s)->opacity(), 1.0);
    }

    void rowsAreRecycled()
    {
        QmlScene scene(1280, 700);
        QVERIFY2(scene.load(page(R"qml(
            height: 600
            rows: page.invoices(1000)
            columns: [
                ZvColumn { label: "N°"; width: 130; cell: Component { ZvCellText { objectName: "numberCell"; text: row.number } } },
                ZvColumn { label: "Client"; cell: Component { ZvCellText { text: row.name } } }
            ]
        )qml")),
            qPrintable(scene.errors().join(u'\n')));
        auto* list = findItem(scene.root(), u"rows"_s);
        QCOMPARE(list->height(), 600.0 - 40);
        auto* content = list->property("contentItem").value<QQuickItem*>();
        const auto built = [&] {
            int n = 0;
            for (QQuickItem* child : content->childItems())
                n += child->objectName().startsWith("row"_L1) && child->isVisible();
            return n;
        };
        QVERIFY2(built() < 40, qPrintable(QString::number(built())));
        list->setProperty("contentY", 999 * 49.0);
        QTRY_VERIFY(rowItem(scene.root(), 999));
        QCOMPARE(findItem(rowItem(scene.root(), 999), u"numberCell"_s)->property("text").toString(), u"F2026-1000"_s);
        QVERIFY(built() < 40);
    }

    // A cell of the rows' entrance (OpsRevealCell) plays it again, its content made anew and fading in from nothing, when
    // the list's reveal key or its row's index changes; a row whose values change under the same key and index keeps its
    // content and stays shown.
    void revealCellsReplayForANewKeyOrIndex_data()
    {
        QTest::addColumn<RowsChange>("change");
        QTest::addColumn<QString>("firstName");
        QTest::addColumn<bool>("replays");
        QTest::newRow("a new reveal key") << RowsChange::NewRevealKey << u"Client 1"_s << true;
        QTest::newRow("a row put before them: every index moves") << RowsChange::RowInsertedBefore << u"Client 0"_s << true;
        QTest::newRow("values changed, same keys and indexes") << RowsChange::ValuesChanged << u"Client 1 bis"_s << false;
    }
    void revealCellsReplayForANewKeyOrIndex()
    {
        QFETCH(RowsChange, change);
        QFETCH(QString, firstName);
        QFETCH(bool, replays);
        QStandardItemModel model;
        model.setItemRoleNames({ { Qt::UserRole + 1, "id" }, { Qt::UserRole + 2, "name" } });
        const auto append = [&](int id, int at) {
            auto* item = new QStandardItem;
            item->setData(id, Qt::UserRole + 1);
            item->setData(u"Client %1"_s.arg(id), Qt::UserRole + 2);
            model.insertRow(at, item);
        };
        for (int id = 1; id <= 3; ++id)
            append(id, model.rowCount());
        qreal lowest = 1; // the lowest opacity the cells shown before the change take after it
        QmlScene scene(1280, 500);
        scene.engine().rootContext()->setContextProperty(u"clients"_s, &model);
        QVERIFY2(scene.load(page(R"qml(
            property int loads: 1
            rows: clients
            rowKey: (row) => row.id
            columns: [
                ZvColumn { label: "Client"; cell: Component {
                    OpsRevealCell { revealKey: table.loads; revealIndex: rowIndex
                        content: Component { ZvCellText { objectName: "nameCell"; text: row.name } } } } }
            ]
        )qml")),
            qPrintable(scene.errors().join(u'\n')));
        QTRY_COMPARE(findItems(scene.root(), u"nameCell"_s).size(), 3);
        const QList<QQuickItem*> cells = findItems(scene.root(), u"opsRevealCell"_s);
        QCOMPARE(cells.size(), 3);
        QList<QPointer<QQuickItem>> contents;
        for (QQuickItem* cell : cells) {
            QTRY_COMPARE(cell->opacity(), 1.0);
            contents.append(findItem(cell, u"nameCell"_s));
            connect(cell, &QQuickItem::opacityChanged, this, [cell, &lowest] { lowest = std::min(lowest, cell->opacity()); });
        }

        switch (change) {
        case RowsChange::NewRevealKey:
            findItem(scene.root(), u"table"_s)->setProperty("loads", 2);
            break;
        case RowsChange::RowInsertedBefore:
            append(0, 0);
            break;
        case RowsChange::ValuesChanged:
            for (int at = 0; at < model.rowCount(); ++at)
                model.item(at)->setData(QString(model.item(at)->data(Qt::UserRole + 2).toString() + u" bis"_s), Qt::UserRole + 2);
            break;
        }
        const auto firstShown = [&] {
            QQuickItem* row = findVisibleItem(scene.root(), u"row0"_s);
            QQuickItem* name = row ? findVisibleItem(row, u"nameCell"_s) : nullptr;
            return name ? name->property("text").toString() : QString();
        };
        QTRY_COMPARE(firstShown(), firstName);
        for (const QPointer<QQuickItem>& content : contents)
            QTRY_COMPARE(content.isNull(), replays);
        for (QQuickItem* cell : findItems(scene.root(), u"opsRevealCell"_s))
            QTRY_COMPARE(cell->opacity(), 1.0);
        QCOMPARE(lowest, replays ? 0.0 : 1.0);
    }

    // The rows bind to whether they scroll inside the table: a scroll of the page that holds it moves the rows' viewport on
    // every frame but leaves that unchanged, and the rows hear nothing of it.
    void pageScrollLeavesTheRowsBindingsAlone()
    {
        QmlScene scene(1000, 600);
        QVERIFY2(scene.load(scrollingPage(300)), qPrintable(scene.errors().join(u'\n')));
        auto* table = qobject_cast<ZvDataTableBase*>(findItem(scene.root(), u"table"_s));
        QTRY_VERIFY(rowInWindow(scene, 0));
        QSignalSpy viewport(table, &ZvDataTableBase::viewportChanged);
        QSignalSpy inside(table, &ZvDataTableBase::rowsScrollInsideChanged);
        for (int step = 1; step <= 5; ++step) {
            scene.root()->setProperty("contentY", step * 300.0);
            QTRY_VERIFY(viewport.count() >= step);
        }
        QCOMPARE(inside.count(), 0);
        QVERIFY(!table->rowsScrollInside());
        // Given less height than its rows, they scroll inside it: that is told.
        table->setHeight(300);
        QTRY_COMPARE(inside.count(), 1);
        QVERIFY(table->rowsScrollInside());
    }

    // In a scrolling page the table is as tall as its rows but builds only those the page shows; given a smaller
    // height, it scrolls them itself. Either way the last row is reached with a bounded number of rows built.
    void rowsBuiltStayBounded_data()
    {
        QTest::addColumn<QByteArray>("extra");
        QTest::addColumn<bool>("inside");
        QTest::newRow("at full height in a scrolling page") << QByteArray() << false;
        QTest::newRow("given a height") << QByteArray("height: 400") << true;
    }
    void rowsBuiltStayBounded()
    {
        QFETCH(QByteArray, extra);
        QFETCH(bool, inside);
        QmlScene scene(1000, 600);
        QVERIFY2(scene.load(scrollingPage(500, extra)), qPrintable(scene.errors().join(u'\n')));
        auto* table = qobject_cast<ZvDataTableBase*>(findItem(scene.root(), u"table"_s));
        QQuickItem* list = findItem(scene.root(), u"rows"_s);
        QTRY_VERIFY(rowInWindow(scene, 0));
        QCOMPARE(table->rowsScrollInside(), inside);
        if (!inside)
            QCOMPARE(table->height(), 40 + 500 * 49.0);
        QVERIFY2(builtRows(scene.root()) < 30, qPrintable(QString::number(builtRows(scene.root()))));
        QVERIFY(!rowInWindow(scene, 20));

        QQuickItem* scroller = inside ? list : scene.root();
        const auto scrollTo = [&](qreal fraction) {
            const qreal end = scroller->property("contentHeight").toReal() - scroller->height();
            scroller->setProperty("contentY", fraction * end);
        };
        scrollTo(0.5);
        QTRY_VERIFY(rowInWindow(scene, 250) || rowInWindow(scene, 249));
        QVERIFY2(builtRows(scene.root()) < 30, qPrintable(QString::number(builtRows(scene.root()))));
        scrollTo(1.0);
        QTRY_VERIFY(rowInWindow(scene, 499));
        QCOMPARE(findItem(findItem(scene.root(), u"row499"_s), u"numberCell"_s)->property("text").toString(), u"F2026-0500"_s);
        QVERIFY2(builtRows(scene.root()) < 30, qPrintable(QString::number(builtRows(scene.root()))));
        QVERIFY(!rowInWindow(scene, 0));
    }

    // Rows that leave the page's view go to the list's pool: culled, not drawn, yet still visible items that hear nothing
    // of their model, so a row pooled before its values came keeps its placeholder there. What the page walk counts as
    // shown (the placeholders it waits out) leaves them out, and a pooled row that comes back shows the values that came.
    void pooledRowsAreNotShownAndComeBackCurrent()
    {
        QStandardItemModel model;
        model.setItemRoleNames({ { Qt::UserRole + 1, "id" }, { Qt::UserRole + 2, "ready" } });
        for (int id = 1; id <= 40; ++id) {
            auto* item = new QStandardItem;
            item->setData(id, Qt::UserRole + 1);
            item->setData(false, Qt::UserRole + 2);
            model.appendRow(item);
        }
        QmlScene scene(1000, 600);
        scene.engine().rootContext()->setContextProperty(u"documents"_s, &model);
        QVERIFY2(scene.load(R"qml(
import QtQuick
import Orvantis.Ui
Flickable {
    id: page
    contentWidth: width
    contentHeight: column.height
    clip: true
    Column {
        id: column
        width: page.width
        Rectangle { width: parent.width; height: 120; color: "#DDDDDD" }
        ZvDataTable {
            width: parent.width
            rows: documents
            rowKey: (row) => row.id
            columns: [
                ZvColumn { label: "N°"; width: 130; cell: Component { ZvCellText { text: row.id } } },
                ZvColumn { label: "TVA"; width: 112; numeric: true; cell: Component {
                    Item {
                        implicitWidth: 64
                        implicitHeight: 20
                        ZvSkeleton { visible: !row.ready; width: 64; height: 12 }
                        ZvCellText { objectName: "amountCell"; visible: row.ready; text: "21,00 €" }
                    } } }
            ]
        }
    }
}
)qml"),
            qPrintable(scene.errors().join(u'\n')));
        QQuickItem* list = findItem(scene.root(), u"rows"_s);
        const auto rowAt = [list](int index) {
            QQuickItem* row = nullptr;
            QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, row), Q_ARG(int, index));
            return row;
        };
        const auto placeholders = [&] { return PageWalk::shownOfTypes(scene.root(), { "ZvSkeleton"_L1 }); };
        QTRY_VERIFY(rowInWindow(scene, 6));
        const QPointer<QQuickItem> pooled = rowAt(6);
        QVERIFY(pooled);
        QVERIFY(!placeholders().isEmpty());

        // The page made shorter: the rows below its new end leave the list, none comes in.
        scene.root()->setHeight(200);
        QTRY_VERIFY(!rowAt(6));
        // Pooled, not destroyed: the item is still there and visible.
        QVERIFY(pooled && pooled->isVisible());
        for (int at = 0; at < model.rowCount(); ++at)
            model.item(at)->setData(true, Qt::UserRole + 2);
        QVERIFY(!findItems(pooled, u"amountCell"_s).isEmpty() && !findItems(pooled, u"amountCell"_s).first()->isVisible());
        QVERIFY2(placeholders().isEmpty(), qPrintable(PageWalk::describe(placeholders())));

        scene.root()->setHeight(600);
        QTRY_VERIFY(rowAt(6));
        QTRY_VERIFY(findVisibleItem(rowAt(6), u"amountCell"_s));
        QVERIFY2(placeholders().isEmpty(), qPrintable(PageWalk::describe(placeholders())));
    }

    // A wheel over the rows of a full-height table scrolls the page (one scroll for both) down to the last row and the
    // page's end; the keys of a focused table do the same from the first row to the last and back.
    void wheelAndKeysReachTheLastRow_data()
    {
        QTest::addColumn<QByteArray>("extra");
        QTest::addColumn<int>("width");
        QTest::newRow("columns fit") << QByteArray() << 1000;
        QTest::newRow("rows scroll sideways") << QByteArray("minTableWidth: 1400") << 1000;
        QTest::newRow("given a height") << QByteArray("height: 400") << 1000;
    }
    void wheelAndKeysReachTheLastRow()
    {
        QFETCH(QByteArray, extra);
        QFETCH(int, width);
        QmlScene scene(width, 600);
        QVERIFY2(scene.load(scrollingPage(200, extra)), qPrintable(scene.errors().join(u'\n')));
        auto* table = qobject_cast<ZvDataTableBase*>(findItem(scene.root(), u"table"_s));
        QQuickItem* page = scene.root();
        QTRY_VERIFY(rowInWindow(scene, 0));

        // The wheel over the table's rows: the rows (when they scroll inside) and then the page, until both end.
        const QPoint overRows(300, 300);
        for (int i = 0; i < 400 && !(rowInWindow(scene, 199) && findItem(page, u"below"_s)->mapToScene(QPointF(0, 200)).y() <= 600.5); ++i) {
            wheel(scene.window(), overRows, -300);
            QTRY_VERIFY(!page->property("moving").toBool() && !findItem(page, u"rows"_s)->property("moving").toBool());
        }
        QTRY_VERIFY(rowInWindow(scene, 199));
        QTRY_COMPARE(page->property("contentY").toReal(), page->property("contentHeight").toReal() - page->height());

        // Keys: Home back to the first row, End to the last, page and arrow keys on the way.
        page->setProperty("contentY", 0.0);
        table->forceActiveFocus();
        QVERIFY(table->hasActiveFocus());
        QTest::keyClick(&scene.window(), Qt::Key_End);
        QTRY_VERIFY(rowInWindow(scene, 199));
        QTest::keyClick(&scene.window(), Qt::Key_Home);
        QTRY_VERIFY(rowInWindow(scene, 0));
        QTRY_COMPARE(table->viewTop(), 0.0);
        const qreal before = 0;
        QTest::keyClick(&scene.window(), Qt::Key_PageDown);
        QTRY_VERIFY(table->viewTop() > before + 4 * 49);
        QTest::keyClick(&scene.window(), Qt::Key_Down);
        QTRY_VERIFY(table->viewTop() > before + 5 * 49);
        for (int i = 0; i < 100 && !rowInWindow(scene, 199); ++i)
            QTest::keyClick(&scene.window(), Qt::Key_PageDown);
        QTRY_VERIFY(rowInWindow(scene, 199));
    }

    // At a width too narrow for every column, the header and every row keep them all: the table keeps its minimum
    // width and scrolls sideways under a bar whose thumb shows at rest, and scrolled to its end it shows the last
    // column whole inside the card.
    void aNarrowTableKeepsEveryColumnAndScrolls_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("scrolls");
        QTest::newRow("1280: all fit") << 1280 << false;
        QTest::newRow("1046: scrolls") << 1046 << true;
        QTest::newRow("800: scrolls") << 800 << true;
    }
    void aNarrowTableKeepsEveryColumnAndScrolls()
    {
        QFETCH(int, width);
        QFETCH(bool, scrolls);
        QmlScene scene(width, 0);
        QVERIFY2(scene.load(page(R"qml(
            rows: page.invoices(3)
            selectable: true
            rowActions: Component { Item { implicitWidth: 10; implicitHeight: 10 } }
            actionsWidth: 212
            columns: [
                ZvColumn { label: "N°"; width: 150; cell: Component { ZvCellText { text: row.number } } },
                ZvColumn { label: "Client"; flex: 3; minWidth: 170; cell: Component { ZvCellText { text: row.name } } },
                ZvColumn { label: "Émission"; width: 116; cell: Component { ZvCellText { text: "01-03-2026" } } },
                ZvColumn { label: "Échéance"; width: 116; cell: Component { ZvCellText { text: "01-04-2026" } } },
                ZvColumn { label: "Montant"; width: 134; numeric: true; cell: Component { ZvCellText { objectName: "amountCell"; text: row.amount } } },
                ZvColumn { label: "Statut"; width: 136; cell: Component { ZvCellText { objectName: "statusCell"; text: "Payée" } } }
            ]
        )qml")),
            qPrintable(scene.errors().join(u'\n')));
        auto* table = qobject_cast<ZvDataTableBase*>(findItem(scene.root(), u"table"_s));
        QVERIFY(table);
        QStringList shown;
        for (QQuickItem* title : findVisibleItems(table, u"columnTitle"_s))
            shown.append(title->property("text").toString());
        QCOMPARE(shown, (QStringList { u"N°"_s, u"CLIENT"_s, u"ÉMISSION"_s, u"ÉCHÉANCE"_s, u"MONTANT"_s, u"STATUT"_s }));
        QCOMPARE(table->minWidth(), 72.0 + 150 + 170 + 116 + 116 + 134 + 136 + 212);
        QCOMPARE(table->scrolls(), scrolls);
        QCOMPARE(table->contentWidth(), std::max(table->minWidth(), table->width()));
        QQuickItem* bar = findItem(table, u"horizontalScrollBar"_s);
        QVERIFY(bar);
        QCOMPARE(bar->isVisible(), scrolls);
        if (scrolls)
            QTRY_COMPARE(findItem(bar, u"zvScrollBarThumb"_s)->opacity(), 1.0);
        QTRY_VERIFY(rowItem(scene.root(), 2));
        QQuickItem* scroll = findItem(table, u"horizontalScroll"_s);
        QVERIFY(scroll);
        scroll->setProperty("contentX", std::max<qreal>(0, table->contentWidth() - scroll->width()));
        const qreal cardRight = table->mapToScene(QPointF(table->width(), 0)).x();
        for (int i = 0; i < 3; ++i) {
            QQuickItem* row = rowItem(scene.root(), i);
            int cells = 0;
            for (int c = 0; c < 6; ++c)
                cells += findVisibleItem(row, u"cell%1"_s.arg(c)) != nullptr;
            QCOMPARE(cells, 6);
            QQuickItem* status = findItem(row, u"statusCell"_s);
            QVERIFY(status && status->isVisible());
            QVERIFY(status->mapToScene(QPointF(status->width(), 0)).x() <= cardRight);
        }
    }

    // A title tells its column the width its longest word needs once, when it is made: not the passing widths of its
    // bindings settling while the table narrows and widens.
    void aTitleReportsItsWidthOnceMade()
    {
        QmlScene scene(1280, 0);
        QVERIFY2(scene.load(page(R"qml(
            rows: page.invoices(3)
            columns: [
                ZvColumn { label: "N°"; width: 150; cell: Component { ZvCellText { text: row.number } } },
                ZvColumn { label: "Zu versteuerndes Einkommen"; width: 40; sortable: true; cell: Component { ZvCellText { text: row.name } } },
                ZvColumn { label: "Montant"; width: 134; numeric: true; cell: Component { ZvCellText { text: row.amount } } }
            ]
        )qml")),
            qPrintable(scene.errors().join(u'\n')));
        auto* table = qobject_cast<ZvDataTableBase*>(findItem(scene.root(), u"table"_s));
        QVERIFY(table);
        QTRY_VERIFY(rowItem(scene.root(), 2));
        QQmlListReference columns(table, "columns");
        auto* column = qobject_cast<ZvColumn*>(columns.at(1));
        QVERIFY(column);
        const qreal needed = column->titleWidth();
        QVERIFY(needed > 40);
        QSignalSpy reported(column, &ZvColumn::titleWidthChanged);
        const auto resize = [&](int width) {
            scene.window().resize(width, scene.window().height());
            scene.root()->setWidth(width);
        };
        resize(300); // the table scrolls
        QTRY_VERIFY(table->scrolls());
        QCOMPARE(table->shownColumns().size(), 3);
        resize(1280);
        QTRY_VERIFY(!table->scrolls());
        QCOMPARE(column->titleWidth(), needed);
        QCOMPARE(reported.count(), 0);
    }

    // A column that comes (a page's tags, once it knows a row has some) makes its own title and cells only: the other
    // columns' cells stay, at their new places; the same columns given again make nothing, and a column that goes takes
    // only its own.
    void aComingColumnMakesOnlyItsCells()
    {
        QmlScene scene(1280);
        QVERIFY2(scene.load(page(R"qml(
            property bool withName: false
            property int revision: 0
            property int made: 0
            rows: page.invoices(3)
            readonly property ZvColumn numberColumn: ZvColumn {
                label: "N°"; width: 130
                cell: Component { ZvCellText { objectName: "numberCell"; text: row.number; Component.onCompleted: table.made += 1 } }
            }
            readonly property ZvColumn nameColumn: ZvColumn {
                label: "Client"; flex: 2; minWidth: 180
                cell: Component { ZvCellText { objectName: "nameCell"; text: row.name; Component.onCompleted: table.made += 1 } }
            }
            readonly property ZvColumn amountColumn: ZvColumn {
                label: "Montant"; width: 120; numeric: true
                cell: Component { ZvCellText { objectName: "amountCell"; text: row.amount; Component.onCompleted: table.made += 1 } }
            }
            columns: {
                table.revision
                return withName ? [numberColumn, nameColumn, amountColumn] : [numberColumn, amountColumn]
            }
        )qml")),
            qPrintable(scene.errors().join(u'\n')));
        auto* table = qobject_cast<ZvDataTableBase*>(findItem(scene.root(), u"table"_s));
        QVERIFY(table);
        QTRY_VERIFY(rowItem(scene.root(), 2) && findItem(rowItem(scene.root(), 2), u"amountCell"_s));
        QCOMPARE(table->property("made").toInt(), 6);
        const auto cellOf = [&](int row, const QString& name) { return findItem(rowItem(scene.root(), row), name); };
        const QPointer<QQuickItem> number = cellOf(0, u"numberCell"_s);
        const QPointer<QQuickItem> amount = cellOf(0, u"amountCell"_s);
        // Where a cell's box stands: its column's place and width, and the title above it.
        const auto checkPlace = [&](QQuickItem* content, int column, const QString& title) {
            QQuickItem* box = content->parentItem();
            QCOMPARE(box->objectName(), u"cell%1"_s.arg(column));
            QCOMPARE(box->width(), table->columnWidths().at(column));
            QQuickItem* heading = findItem(scene.root(), u"title%1"_s.arg(column));
            QCOMPARE(findItem(heading, u"columnTitle"_s)->property("text").toString(), title);
            QCOMPARE(box->mapToItem(table, QPointF()).x(), heading->mapToItem(table, QPointF()).x());
        };

        table->setProperty("withName", true);
        QTRY_COMPARE(table->shownColumns().size(), 3);
        QTRY_VERIFY(cellOf(2, u"nameCell"_s));
        QCOMPARE(table->property("made").toInt(), 9);
        QCOMPARE(cellOf(0, u"numberCell"_s), number.data());
        QCOMPARE(cellOf(0, u"amountCell"_s), amount.data());
        checkPlace(number, 0, u"N°"_s);
        checkPlace(cellOf(0, u"nameCell"_s), 1, u"CLIENT"_s);
        checkPlace(amount, 2, u"MONTANT"_s);

        FrameWatch frames(scene.window());
        table->setProperty("revision", 1);
        QVERIFY(frames.settle(20));
        QCOMPARE(table->shownColumns().size(), 3);
        QCOMPARE(table->property("made").toInt(), 9);
        QCOMPARE(cellOf(0, u"amountCell"_s), amount.data());

        table->setProperty("withName", false);
        QTRY_COMPARE(table->shownColumns().size(), 2);
        QTRY_VERIFY(!cellOf(0, u"nameCell"_s));
        QCOMPARE(table->property("made").toInt(), 9);
        QCOMPARE(cellOf(0, u"amountCell"_s), amount.data());
        checkPlace(amount, 1, u"MONTANT"_s);
    }

    // Cells whose content follows the width of its box (a logo beside a name as wide as the cell) settle as the
    // window narrows and widens (the table scrolling, then not): their layout settles, without a pass that feeds the box's width back into
    // itself (the window froze there for good).
    void cellsFollowingTheirBoxSettleAsTheTableResizes()
    {
        QmlScene scene(800, 0);
        QVERIFY2(scene.load(page(R"qml(
            rows: page.invoices(8)
            selectable: true
            rowActions: Component { Item { implicitWidth: 10; implicitHeight: 10 } }
            actionsWidth: 212
            columns: [
                ZvColumn { label: "N°"; width: 150; cell: Component { ZvCellText { text: row.number } } },
                ZvColumn { label: "Client"; flex: 3; minWidth: 170
                           cell: Component { Row {
                               objectName: "partyCell"
                               spacing: 12
                               Rectangle { width: 32; height: 32 }
                               ZvCellText { width: Math.max(0, (parent.parent ? parent.parent.width : 200) - 44); text: row.name; elide: Text.ElideRight }
                           } } },
                ZvColumn { label: "Émission"; width: 116; cell: Component { ZvCellText { text: "01-03-2026" } } },
                ZvColumn { label: "Échéance"; width: 116; cell: Component { ZvCellText { text: "01-04-2026" } } },
                ZvColumn { label: "Montant"; width: 134; numeric: true; cell: Component { ZvCellText { text: row.amount } } }
            ]
        )qml")),
            qPrintable(scene.errors().join(u'\n')));
        auto* table = qobject_cast<ZvDataTableBase*>(findItem(scene.root(), u"table"_s));
        QVERIFY(table);
        QTRY_VERIFY(rowItem(scene.root(), 7));
        FrameWatch watch(scene.window());
        QHash<int, qsizetype> shown;
        for (int width : { 1280, 1920, 800, 1280 }) {
            watch.setStep(u"the table at %1 px"_s.arg(width));
            scene.window().resize(width, scene.window().height());
            scene.root()->setWidth(width);
            QString why;
            QVERIFY2(watch.settle(100, &why), qPrintable(u"at %1 px: %2"_s.arg(width).arg(why)));
            shown.insert(width, table->shownColumns().size());
            for (QQuickItem* cell : findVisibleItems(table, u"partyCell"_s)) {
                QQuickItem* box = cell->parentItem();
                QCOMPARE(box->width(), table->columnWidths().at(1));
                QVERIFY2(cell->width() <= box->width(), qPrintable(u"%1 in %2"_s.arg(cell->width()).arg(box->width())));
                // Centred in the box as it is laid out, not as it was before its row gave it a height.
                QCOMPARE(cell->y(), (box->height() - cell->height()) / 2);
            }
        }
        // Every column stayed, scrolling at 800.
        QCOMPARE(shown.value(800), 5);
        QCOMPARE(shown.value(1280), 5);
    }

    // Rows whose content differs in height (one in three needs two lines), at full height in a scrolling page with
    // something below the table: scrolling from the first row to the page's end, every step settles, all rows take the
    // tallest height seen, and the rows' extent is their count times it, whichever rows are built (the list's own
    // estimate moved with the rows it built, and the placement chased it for good).
    // Rows handed over while the page (or the table itself) is scrolled down show from the top: a page of fewer rows, a
    // filter or the next page brings the first row back into view, built, whether the rows are a list or a page's model
    // (which replaces its rows by key); the same rows with new values stay where they are.
    void newRowsShowFromTheTop_data()
    {
        QTest::addColumn<bool>("model");
        QTest::addColumn<QByteArray>("extra");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("first");
        QTest::addColumn<bool>("fromTop");
        QTest::addColumn<bool>("throughLoading");
        for (const bool model : { false, true }) {
            const QByteArray kind = model ? QByteArray("model") : QByteArray("list");
            QTest::newRow(QByteArray(kind + ": fewer rows, at full height").constData()) << model << QByteArray() << 25 << 0 << true << false;
            QTest::newRow(QByteArray(kind + ": one row, at full height").constData()) << model << QByteArray() << 1 << 0 << true << false;
            QTest::newRow(QByteArray(kind + ": filtered rows, at full height").constData()) << model << QByteArray() << 300 << 7 << true << false;
            QTest::newRow(QByteArray(kind + ": next page, at full height").constData()) << model << QByteArray() << 500 << 500 << true << false;
            QTest::newRow(QByteArray(kind + ": fewer rows, given a height").constData()) << model << QByteArray("height: 400") << 25 << 0 << true << false;
            QTest::newRow(QByteArray(kind + ": next page, given a height").constData()) << model << QByteArray("height: 400") << 500 << 500 << true << false;
            QTest::newRow(QByteArray(kind + ": same rows, new values").constData()) << model << QByteArray() << 500 << 0 << false << false;
            // The placeholders first (a page's next answer awaited): the table shrinks and the page moves up meanwhile.
            QTest::newRow(QByteArray(kind + ": fewer rows after loading").constData()) << model << QByteArray("skeletonRows: 30") << 25 << 0 << true << true;
        }
    }
    void newRowsShowFromTheTop()
    {
        QFETCH(bool, model);
        QFETCH(QByteArray, extra);
        QFETCH(int, count);
        QFETCH(int, first);
        QFETCH(bool, fromTop);
        QFETCH(bool, throughLoading);
        QmlScene scene(1000, 600);
        QVERIFY2(scene.load(scrollingPage(500, extra)), qPrintable(scene.errors().join(u'\n')));
        auto* table = qobject_cast<ZvDataTableBase*>(findItem(scene.root(), u"table"_s));
        QQuickItem* list = findItem(scene.root(), u"rows"_s);
        ZvRowsModel rowsModel({ "number", "name" }, "number");
        const auto rows = [](int from, int n, const QString& tag) {
            QVariantList out;
            for (int i = 0; i < n; ++i)
                out.append(QVariantMap { { u"number"_s, u"F2026-%1"_s.arg(from + i + 1, 4, 10, QChar(u'0')) },
                    { u"name"_s, QString(u"Client "_s + tag + QString::number(i + 1)) } });
            return out;
        };
        const auto give = [&](QVariantList values) {
            if (model)
                rowsModel.replace(std::move(values));
            else
                table->setRows(values);
        };
        if (model)
            table->setRows(QVariant::fromValue(&rowsModel));
        give(rows(0, 500, {}));
        QTRY_VERIFY(rowInWindow(scene, 0));
        // Down to the end of the rows: the page's, or the table's own scroll.
        if (table->rowsScrollInside())
            list->setProperty("contentY", list->property("contentHeight").toReal() - list->height());
        else
            scene.root()->setProperty("contentY", scene.root()->property("contentHeight").toReal() - scene.root()->height());
        QTRY_VERIFY(rowInWindow(scene, 499));
        FrameWatch watch(scene.window());
        QVERIFY(watch.settle(100));

        if (throughLoading) {
            table->setLoading(true);
            QVERIFY(watch.settle(100));
        }
        give(rows(first, count, u"*"_s));
        table->setLoading(false);
        QVERIFY(watch.settle(100));
        if (!fromTop) {
            QVERIFY(rowInWindow(scene, 499));
            QVERIFY(!rowInWindow(scene, 0));
            QCOMPARE(findItem(rowItem(scene.root(), 499), u"numberCell"_s)->property("text").toString(), u"F2026-0500"_s);
            return;
        }
        // The first rows down to the window's bottom (or the last row) are built and in view, under the header.
        for (int i = 0; i < std::min(count, 5); ++i)
            QVERIFY2(rowInWindow(scene, i), qPrintable(u"row %1"_s.arg(i)));
        QCOMPARE(table->viewTop(), 0.0);
        QCOMPARE(findItem(rowItem(scene.root(), 0), u"numberCell"_s)->property("text").toString(), u"F2026-%1"_s.arg(first + 1, 4, 10, QChar(u'0')));
        const qreal header = table->mapToScene(QPointF(0, 0)).y();
        QVERIFY2(header >= -0.5 && header <= scene.window().height(), qPrintable(QString::number(header)));
    }

    void rowsOfMixedHeightsScrollAndSettle_data()
    {
        QTest::addColumn<int>("rows");
        QTest::newRow("50") << 50;
        QTest::newRow("500") << 500;
    }
    void rowsOfMixedHeightsScrollAndSettle()
    {
        QFETCH(int, rows);
        QmlScene scene(1000, 700);
        QVERIFY2(scene.load(R"qml(
import QtQuick
import Orvantis.Ui
Flickable {
    id: page
    contentWidth: width
    contentHeight: column.height
    boundsBehavior: Flickable.StopAtBounds
    clip: true
    property int rows: 0
    Column {
        id: column
        width: page.width
        Rectangle { width: parent.width; height: 120; color: "#DDDDDD" }
        ZvDataTable {
            objectName: "table"
            width: parent.width
            rows: Array.from({ length: page.rows }, (_, i) => ({ number: "L" + i, lines: i % 3 === 0 ? 2 : 1 }))
            rowKey: (row) => row.number
            columns: [
                ZvColumn { label: "N°"; width: 130; cell: Component { ZvCellText { text: row.number } } },
                ZvColumn { label: "Libellé"; cell: Component { Item { implicitWidth: 100; implicitHeight: 22 * row.lines } } }
            ]
        }
        Rectangle { width: parent.width; height: 300; color: "#EEEEEE" }
    }
}
)qml"),
            qPrintable(scene.errors().join(u'\n')));
        scene.root()->setProperty("rows", rows);
        auto* table = qobject_cast<ZvDataTableBase*>(findItem(scene.root(), u"table"_s));
        QVERIFY(table);
        QTRY_VERIFY(rowItem(scene.root(), 0));
        FrameWatch watch(scene.window());
        QVERIFY(watch.settle(100));
        for (int step = 0; step < 2000; ++step) {
            watch.setStep(u"scroll step %1"_s.arg(step));
            const bool moved = table->scrollRows(450);
            QString why;
            QVERIFY2(watch.settle(100, &why), qPrintable(u"step %1: %2"_s.arg(step).arg(why)));
            QCOMPARE(table->rowsExtent(), rows * table->uniformRowHeight());
            QCOMPARE(table->height(), table->headerHeight() + table->rowsExtent());
            for (QQuickItem* row : findVisibleItems(findItem(scene.root(), u"rows"_s), u"row"_s + QString::number(step % rows)))
                QCOMPARE(row->height(), table->uniformRowHeight());
            if (!moved)
                break;
        }
        // Two lines and the paddings: 44 + 13.
        QCOMPARE(table->uniformRowHeight(), 57.0);
        QTRY_VERIFY(rowItem(scene.root(), rows - 1));
    }

    // A title wider than its column wraps between words and takes a smaller type; a word too long for the column even
    // then (a German compound) widens the column: no title is cut or runs out of its box, in any of the languages.
    void titlesKeepTheirWords_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("sortable");
        QTest::newRow("fr, two words, sortable") << u"Date d'échéance"_s << true;
        QTest::newRow("fr, three words") << u"Montant TVA déductible"_s << false;
        QTest::newRow("nl, one word, sortable") << u"Uitgiftedatum"_s << true;
        QTest::newRow("de, one long word, sortable") << u"Ausstellungsdatum"_s << true;
        QTest::newRow("de, one long word") << u"Fälligkeitsdatum"_s << false;
    }
    void titlesKeepTheirWords()
    {
        QFETCH(QString, label);
        QFETCH(bool, sortable);
        QmlScene scene(800, 0);
        QVERIFY2(scene.load(page(R"qml(
            rows: page.invoices(2)
            sort: page.sort
            onSortRequested: (sort) => page.sort = sort
            columns: [
                ZvColumn { label: "N°"; width: 150; cell: Component { ZvCellText { text: row.number } } },
                ZvColumn { label: "Client"; flex: 2; minWidth: 170; cell: Component { ZvCellText { text: row.name } } },
                ZvColumn { label: ")qml"
                     + label.toUtf8() + R"qml("; width: 90; sortable: )qml" + (sortable ? "true" : "false") + R"qml(; sortKey: "tested"
                           cell: Component { ZvCellText { objectName: "testedCell"; text: "01-04-2026" } } },
                ZvColumn { label: "Montant"; width: 120; numeric: true; cell: Component { ZvCellText { text: row.amount } } }
            ]
        )qml")),
            qPrintable(scene.errors().join(u'\n')));
        QQuickItem* table = findItem(scene.root(), u"table"_s);
        QQuickItem* title = findItem(table, u"title2"_s);
        QVERIFY(title);
        QQuickItem* text = nullptr;
        for (QQuickItem* candidate : findVisibleItems(title, u"columnTitle"_s))
            text = candidate;
        QVERIFY(text);
        QCOMPARE(text->property("text").toString(), label.toUpper());
        QTRY_VERIFY2(!text->property("truncated").toBool(), qPrintable(label));
        QVERIFY2(text->property("contentWidth").toReal() <= text->width() + 1, qPrintable(label));
        QVERIFY(text->property("lineCount").toInt() <= 2);
        // The text and the sort arrow lie inside the title's box, which is as wide as the column's cells.
        const QRectF box = title->mapRectToScene(QRectF(0, 0, title->width(), title->height()));
        QVERIFY(box.contains(text->mapRectToScene(QRectF(0, 0, text->width(), text->height())).adjusted(1, 1, -1, -1)));
        if (sortable) {
            QQuickItem* arrow = findVisibleItem(title, u"sortArrow"_s);
            QVERIFY(arrow);
            QVERIFY(box.contains(arrow->mapRectToScene(QRectF(0, 0, arrow->width(), arrow->height()))));
        }
        QTRY_VERIFY(findItem(table, u"testedCell"_s));
        QCOMPARE(findItem(table, u"testedCell"_s)->parentItem()->width(), title->width());
        // Nothing was widened past what the table has: it still fits its width.
        QVERIFY(!table->property("scrolls").toBool());
    }
    // A feature page and the wide table on it show the kit's scroll bar: a 6 px thumb in the theme's colour, the page's
    // while it scrolls (a wheel over the table moves the page), the table's always while its columns overflow.
    void pageAndTableShareTheKitScrollBar_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QRgb>("thumb");
        QTest::newRow("light") << false << QRgb(0xFFD0D7DE);
        QTest::newRow("dark") << true << QRgb(0x26FFFFFF);
    }
    void pageAndTableShareTheKitScrollBar()
    {
        QFETCH(bool, dark);
        QFETCH(QRgb, thumb);
        m_theme.set(dark);
        QmlScene scene(700, 600);
        QVERIFY2(scene.load(R"qml(
import QtQuick
import Orvantis.Ui
OpsPage {
    objectName: "page"
    Rectangle { width: parent.width; height: 200; color: "#DDDDDD" }
    ZvDataTable {
        objectName: "table"
        width: parent.width
        minTableWidth: 1400
        rows: Array.from({ length: 30 }, (_, i) => ({ number: "F2026-" + (i + 1) }))
        columns: [ ZvColumn { label: "N°"; cell: Component { ZvCellText { text: row.number } } } ]
    }
    Rectangle { width: parent.width; height: 400; color: "#EEEEEE" }
}
)qml"),
            qPrintable(scene.errors().join(u'\n')));
        scene.window().show();
        QVERIFY(QTest::qWaitForWindowExposed(&scene.window()));
        QQuickItem* pageScroller = findItem(scene.root(), u"opsPageScroller"_s);
        QQuickItem* table = findItem(scene.root(), u"table"_s);
        const auto barOf = [](QQuickItem* view) -> QQuickItem* {
            for (QQuickItem* thumb : findItems(view, u"zvScrollBarThumb"_s))
                if (thumb->parentItem() && thumb->parentItem()->parentItem() == view)
                    return thumb->parentItem();
            return nullptr;
        };
        QQuickItem* pageBar = barOf(pageScroller);
        // The table's bar stands beside its scroll view (the table places it at the bottom of its part in view).
        QQuickItem* tableBar = findItem(table, u"horizontalScrollBar"_s);
        QVERIFY(pageBar);
        QVERIFY(tableBar);
        QCOMPARE(pageBar->property("orientation").toInt(), int(Qt::Vertical));
        QCOMPARE(tableBar->property("orientation").toInt(), int(Qt::Horizontal));

        for (QQuickItem* bar : { pageBar, tableBar }) {
            auto* thumbItem = bar->property("contentItem").value<QQuickItem*>();
            QCOMPARE(thumbItem->property("color").value<QColor>().rgba(), thumb);
            QCOMPARE(thumbItem->property("radius").toReal(), 8.0);
            QCOMPARE(bar->property("orientation").toInt() == Qt::Vertical ? thumbItem->width() : thumbItem->height(), 6.0);
        }
        // The table's bar stays shown; the page's shows once the page moves, here under a wheel over the table's rows.
        QVERIFY(windowPoint(table, 0, 0).y() < 400);
        QCOMPARE(tableBar->property("contentItem").value<QQuickItem*>()->opacity(), 1.0);
        QCOMPARE(pageBar->property("contentItem").value<QQuickItem*>()->opacity(), 0.0);
        // The table runs past the window's bottom: its bar stands at the bottom of the part in view, over the last row
        // shown, and follows the page as it scrolls.
        const auto tableThumbInWindow = [&] {
            auto* thumbItem = tableBar->property("contentItem").value<QQuickItem*>();
            const QRectF box = thumbItem->mapRectToScene(QRectF(0, 0, thumbItem->width(), thumbItem->height()));
            return box.top() >= 0 && box.bottom() <= scene.window().height() && box.bottom() >= scene.window().height() - 12;
        };
        QVERIFY(windowPoint(table, 0, 1).y() > scene.window().height());
        QTRY_VERIFY(tableThumbInWindow());
        // Moving the bar scrolls the header and the rows.
        tableBar->setProperty("position", 0.25);
        QTRY_VERIFY(findItem(table, u"horizontalScroll"_s)->property("contentX").toReal() > 100);
        tableBar->setProperty("position", 0.0);
        wheel(scene.window(), QPoint(200, 400), -120);
        QTRY_VERIFY(pageScroller->property("contentY").toReal() > 0);
        QTRY_COMPARE(pageBar->property("contentItem").value<QQuickItem*>()->opacity(), 1.0);
        QTRY_VERIFY(tableThumbInWindow());
        // What is drawn: the light thumb is opaque, so the pixel at its middle is its colour.
        if (!dark) {
            auto* pageThumb = pageBar->property("contentItem").value<QQuickItem*>();
            QCOMPARE(scene.grab().pixelColor(windowPoint(pageThumb, 0.5, 0.5)).rgba(), thumb);
        }
        // A table whose columns come to fit takes its bar away at once: no fade runs on a bar that is no longer shown.
        table->setProperty("minTableWidth", 100);
        QTRY_VERIFY(!table->property("scrolls").toBool());
        QCOMPARE(tableBar->property("contentItem").value<QQuickItem*>()->opacity(), 0.0);
    }
};

ORVANTIS_TEST_MAIN(TestUiDataTableView)
#include "tst_ui_data_table_view.moc"
