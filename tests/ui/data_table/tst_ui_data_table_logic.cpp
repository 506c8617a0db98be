/*
 * Checks the table's logic without loading QML, from plain arithmetic up to the table object.
 * ZvTableLayout's width functions and ZvCheckboxBase's cycle are called statically with data rows,
 * while ZvColumn and ZvSort are tried as small values. ZvDataTableRows is fed item models and
 * lists, and has to keep count, keys and selection in step with them. ZvDataTableBase joins these
 * parts: it reports a new selection through a signal and leaves it to the page to set it.
 */
#include "test_env.h"
#include "ui/components/data_table/zv_checkbox_base.h"
#include "ui/components/data_table/zv_column.h"
#include "ui/components/data_table/zv_data_table_base.h"
#include "ui/components/data_table/zv_data_table_rows.h"
#include "ui/components/data_table/zv_sort.h"
#include "ui/components/data_table/zv_table_layout.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QtNumeric>

using namespace Qt::StringLiterals;
using Column = ZvTableLayout::Column;

Q_DECLARE_METATYPE(QList<ZvTableLayout::Column>)

namespace {

/** A list model of records with an id and a name, the shape pages give the table. */
class RecordModel : public QStandardItemModel {
public:
    // Custom roles start above Qt::UserRole so that they do not collide with Qt's own.
    enum Role { IdRole = Qt::UserRole + 1, NameRole };
    explicit RecordModel(int rows)
    {
        for (int i = 0; i < rows; ++i)
            appendRow(record(i + 1, u"Client %1"_s.arg(i + 1)));
    }
    // The returned item has no owner until a model takes it through appendRow. Being static, the
    // function also serves tests that add a record to a model already in use.
    static QStandardItem* record(int id, const QString& name)
    {
        auto* item = new QStandardItem;
        item->setData(id, IdRole);
        item->setData(name, NameRole);
        return item;
    }
    // These names become the keys of the maps that rowAt returns: byId reads "id" from them, and
    // the model test reads "name".
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override { return { { IdRole, "id" }, { NameRole, "name" } }; }
};

// Keys a row by its record id and ignores the position, so a selection stays with a record when
// rows before it are removed.
ZvDataTableRows::KeyFunction byId()
{
    return [](const QVariant& row, int) { return row.toMap().value(u"id"_s); };
}

QVariantList ids(std::initializer_list<int> values)
{
    QVariantList list;
    for (int v : values)
        list.append(v);
    return list;
}

} // namespace

/** The table's width arithmetic, sort cycle, keys and selection, and its row model. */
class TestUiDataTableLogic : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The minimum is 32 px plus the columns, plus 40 for the selection box and the actions' width
    // where present. A column counts its fixed width, else its minimum, else 120. The invoice
    // columns add up to 780, hence 780 + 32 + 40 + 150 = 1002. A given table minimum replaces the
    // whole sum, even when it is smaller, as 520 is; NaN counts as not given.
    void minimumWidth_data()
    {
        QTest::addColumn<QList<Column>>("columns");
        QTest::addColumn<bool>("selectable");
        QTest::addColumn<std::optional<qreal>>("actions");
        QTest::addColumn<std::optional<qreal>>("minTable");
        QTest::addColumn<qreal>("expected");
        // The braces hold width, flex and minimum width in that order; an empty width makes the
        // column flexible.
        const QList<Column> invoices { { 130, 1, {} }, { 120, 1, {} }, { 120, 1, {} }, { 120, 1, {} }, { 110, 1, {} }, { {}, 1, 180 } };
        QTest::newRow("fixed, flexible with minimum, selectable, actions") << invoices << true << std::optional<qreal>(150) << std::optional<qreal>() << 1002.0;
        QTest::newRow("same without selection nor actions") << invoices << false << std::optional<qreal>() << std::optional<qreal>() << 812.0;
        QTest::newRow("flexible columns count 120") << QList<Column> { {}, {} } << false << std::optional<qreal>() << std::optional<qreal>() << 272.0;
        QTest::newRow("a fixed width wins over a minimum")
            << QList<Column> { { 60, 1, 200 } } << false << std::optional<qreal>() << std::optional<qreal>() << 92.0;
        QTest::newRow("no columns") << QList<Column> {} << true << std::optional<qreal>() << std::optional<qreal>() << 72.0;
        QTest::newRow("minimum table width replaces it") << invoices << true << std::optional<qreal>(150) << std::optional<qreal>(520) << 520.0;
        QTest::newRow("a minimum table width that is not a number is none")
            << QList<Column> { {} } << false << std::optional<qreal>() << std::optional<qreal>(qQNaN()) << 152.0;
    }
    void minimumWidth()
    {
        QFETCH(QList<Column>, columns);
        QFETCH(bool, selectable);
        QFETCH(std::optional<qreal>, actions);
        QFETCH(std::optional<qreal>, minTable);
        QFETCH(qreal, expected);
        QCOMPARE(ZvTableLayout::minWidth(columns, selectable, actions, minTable), expected);
    }

    // The content takes the larger of the minimum and the offered width, and scrolls only when the
    // offer is strictly smaller. Infinite space is the exception: taking it would give an infinite
    // width, so the minimum is used.
    void contentWidthAndScrolling_data()
    {
        QTest::addColumn<qreal>("minWidth");
        QTest::addColumn<qreal>("offered");
        QTest::addColumn<qreal>("content");
        QTest::addColumn<bool>("scrolls");
        QTest::newRow("narrower space scrolls") << 1002.0 << 900.0 << 1002.0 << true;
        QTest::newRow("wider space is taken") << 1002.0 << 1200.0 << 1200.0 << false;
        QTest::newRow("exactly the minimum") << 1002.0 << 1002.0 << 1002.0 << false;
        QTest::newRow("phone width") << 1002.0 << 390.0 << 1002.0 << true;
        QTest::newRow("unbounded space: the minimum, no scrolling") << 1002.0 << qInf() << 1002.0 << false;
    }
    void contentWidthAndScrolling()
    {
        QFETCH(qreal, minWidth);
        QFETCH(qreal, offered);
        QFETCH(qreal, content);
        QFETCH(bool, scrolls);
        QCOMPARE(ZvTableLayout::contentWidth(minWidth, offered), content);
        QCOMPARE(ZvTableLayout::scrolls(minWidth, offered), scrolls);
    }

    // Flexible columns share what is left after 16 px of padding, the box, the actions and the
    // fixed widths. The minimum width counts 32 px instead, which is why the flexible column gets
    // 196 and not 180 at 1002. A column held at its minimum leaves the sharing and the rest is
    // divided again: after 190 is kept, 410 by 2 and 3 gives 164 and 246, so the first keeps 170
    // and the second gets 240.
    void columnWidths_data()
    {
        QTest::addColumn<QList<Column>>("columns");
        QTest::addColumn<qreal>("content");
        QTest::addColumn<bool>("selectable");
        QTest::addColumn<std::optional<qreal>>("actions");
        QTest::addColumn<QList<qreal>>("widths");
        const QList<Column> invoices { { 130, 1, {} }, { {}, 2, 180 }, { 120, 1, {} }, { 120, 1, {} }, { 120, 1, {} }, { 110, 1, {} } };
        // 1200 − 16 padding − 40 box − 150 actions − 600 fixed = 394 for the flexible column.
        QTest::newRow("the flexible column takes the rest")
            << invoices << 1200.0 << true << std::optional<qreal>(150) << QList<qreal> { 130, 394, 120, 120, 120, 110 };
        // Its minimum width does not widen it: at the minimum width it gets 1002 − 806.
        QTest::newRow("at the minimum width") << invoices << 1002.0 << true << std::optional<qreal>(150) << QList<qreal> { 130, 196, 120, 120, 120, 110 };
        // 616 − 16 padding = 600 by 2, 3 and 2 gives 171, 257 and 171: the third keeps its 190, then the first its 170.
        QTest::newRow("a share below its minimum keeps the minimum")
            << QList<Column> { { {}, 2, 170 }, { {}, 3, 220 }, { {}, 2, 190 } } << 616.0 << false << std::optional<qreal>() << QList<qreal> { 170, 240, 190 };
        QTest::newRow("flex shares") << QList<Column> { { {}, 1, {} }, { {}, 3, {} } } << 416.0 << false << std::optional<qreal>() << QList<qreal> { 100, 300 };
        // The fixed column alone exceeds the 184 px available. It keeps its 300, and the flexible
        // share stops at 0 instead of going negative.
        QTest::newRow("nothing left: flexible columns are empty")
            << QList<Column> { { 300, 1, {} }, { {}, 1, {} } } << 200.0 << false << std::optional<qreal>() << QList<qreal> { 300, 0 };
        // Counting both as one splits 200 px evenly; used as they are, 0 and -4 would give a
        // negative total to divide by.
        QTest::newRow("a flex below one counts as one")
            << QList<Column> { { {}, 0, {} }, { {}, -4, {} } } << 216.0 << false << std::optional<qreal>() << QList<qreal> { 100, 100 };
    }
    void columnWidths()
    {
        QFETCH(QList<Column>, columns);
        QFETCH(qreal, content);
        QFETCH(bool, selectable);
        QFETCH(std::optional<qreal>, actions);
        QFETCH(QList<qreal>, widths);
        QCOMPARE(ZvTableLayout::columnWidths(columns, content, selectable, actions), widths);
    }

    // An unset width is NaN, which is what makes a column flexible. The key falls back to the
    // label until a sort key is set.
    void columnDefaultsAndAlignment()
    {
        ZvColumn column;
        column.setLabel(u"Montant"_s);
        QVERIFY(!column.isFixed());
        QVERIFY(qIsNaN(column.width()));
        QCOMPARE(column.key(), u"Montant"_s);
        QCOMPARE(column.cellAlignment(), Qt::AlignLeft | Qt::AlignVCenter);
        column.setAlign(Qt::AlignHCenter);
        QCOMPARE(column.cellAlignment(), Qt::AlignHCenter | Qt::AlignVCenter);
        // Numeric wins over the centre alignment set just before, so the order of these calls
        // carries the check.
        column.setNumeric(true);
        QCOMPARE(column.cellAlignment(), Qt::AlignRight | Qt::AlignVCenter);
        column.setSortKey(u"total"_s);
        QCOMPARE(column.key(), u"total"_s);
        column.setWidth(120);
        QVERIFY(column.isFixed());
        // A negative width becomes 0 and does not mean "unset"; resetWidth is the way back to a
        // flexible column.
        column.setWidth(-5);
        QCOMPARE(column.width(), 0.0);
        column.resetWidth();
        QVERIFY(!column.isFixed());
    }

    // A tap returns a new sort and leaves the one it was called on as it was, so the constants
    // here can be tapped repeatedly.
    void sortCycle()
    {
        const ZvSort none;
        QVERIFY(none.isNone());
        const ZvSort first = none.tapped(u"name"_s);
        QCOMPARE(first, (ZvSort { u"name"_s, true }));
        const ZvSort second = first.tapped(u"name"_s);
        QCOMPARE(second, (ZvSort { u"name"_s, false }));
        // No unsorted step: descending goes back to ascending.
        QCOMPARE(second.tapped(u"name"_s), (ZvSort { u"name"_s, true }));
        // Another column starts ascending, whatever the direction of the current one.
        QCOMPARE(second.tapped(u"date"_s), (ZvSort { u"date"_s, true }));
        // With no sort set, an empty key must not match either, or a column without label and sort
        // key would count as the sorted one.
        QVERIFY(!none.isOn(QString()));
    }

    // Numbers are equal by value across types, because an id can be an int in C++ and a double
    // once it has been through JavaScript. A number never equals its text. The value 1e300 lies
    // far outside the 64-bit integer range, so it cannot be compared by way of an integer.
    void keysCompareByValue_data()
    {
        QTest::addColumn<QVariant>("a");
        QTest::addColumn<QVariant>("b");
        QTest::addColumn<bool>("same");
        QTest::newRow("int and whole double") << QVariant(7) << QVariant(7.0) << true;
        QTest::newRow("qint64 and int") << QVariant(qint64(7)) << QVariant(7) << true;
        QTest::newRow("number and its text") << QVariant(7) << QVariant(u"7"_s) << false;
        QTest::newRow("texts") << QVariant(u"F2026-0014"_s) << QVariant(u"F2026-0014"_s) << true;
        QTest::newRow("fractions") << QVariant(0.5) << QVariant(0.5f) << true;
        QTest::newRow("huge double") << QVariant(1e300) << QVariant(1e300) << true;
        QTest::newRow("maps by value") << QVariant(QVariantMap { { u"id"_s, 1 } }) << QVariant(QVariantMap { { u"id"_s, 1 } }) << true;
        QTest::newRow("different maps") << QVariant(QVariantMap { { u"id"_s, 1 } }) << QVariant(QVariantMap { { u"id"_s, 2 } }) << false;
    }
    void keysCompareByValue()
    {
        QFETCH(QVariant, a);
        QFETCH(QVariant, b);
        QFETCH(bool, same);
        QCOMPARE(ZvKeySet::same(a, b), same);
        // The set has to agree with same(): a lookup that told 7 from 7.0 would pass the first
        // check and fail this one.
        ZvKeySet set;
        set.assign({ a });
        QCOMPARE(set.contains(b), same);
    }

    void itemModelRowsFollowChanges()
    {
        RecordModel source(3);
        ZvDataTableRows rows;
        // The tester is attached before the source, so it also checks the signals and indexes of
        // every later change, including those without a comparison of their own.
        QAbstractItemModelTester tester(&rows, QAbstractItemModelTester::FailureReportingMode::QtTest);
        rows.setKeyFunction(byId());
        // Key 4 has no row yet. It stays in the selection but is not counted until its record is
        // appended, when the count goes from 1 to 2.
        rows.setSelection(ids({ 2, 4 }), true);
        rows.setSource(QVariant::fromValue<QObject*>(&source));
        QCOMPARE(rows.count(), 3);
        QCOMPARE(rows.rowAt(1).toMap().value(u"name"_s), u"Client 2"_s);
        QCOMPARE(rows.selectedCount(), 1);
        QVERIFY(rows.isSelected(1));

        source.appendRow(RecordModel::record(4, u"Client 4"_s));
        QCOMPARE(rows.count(), 4);
        QCOMPARE(rows.selectedCount(), 2);
        QVERIFY(rows.isSelected(3));

        // Removing id 2 moves id 3 up to index 1. Of the selected keys only 4 still has a row, so
        // the count drops to 1.
        source.removeRow(1);
        QCOMPARE(rows.count(), 3);
        QCOMPARE(rows.selectedCount(), 1);
        QCOMPARE(rows.keyAt(1), QVariant(3));

        QSignalSpy changed(&rows, &QAbstractItemModel::dataChanged);
        // Changing id 1 to 2 makes the first row selected, since 2 is still in the selection. The
        // row's key must therefore be worked out anew when its data changes, and one signal has to
        // announce it.
        source.item(0)->setData(2, RecordModel::IdRole);
        QCOMPARE(changed.size(), 1);
        QVERIFY(rows.isSelected(0));
        QCOMPARE(rows.data(rows.index(0), ZvDataTableRows::SelectedRole), QVariant(true));

        // No order is compared after the sort; it is here for the tester, which watches how the
        // layout change and the following reset are passed on.
        source.sort(0, Qt::DescendingOrder); // a layout change
        source.clear();
        QCOMPARE(rows.count(), 0);
        QCOMPARE(rows.selectedCount(), 0);
    }

    // The row model does not own its source, which may be deleted first. It must then drop to zero
    // rows, and an index out of range answers with an invalid value.
    void destroyedModelLeavesNoRows()
    {
        auto* source = new RecordModel(2);
        ZvDataTableRows rows;
        rows.setSource(QVariant::fromValue<QObject*>(source));
        QCOMPARE(rows.count(), 2);
        delete source;
        QCOMPARE(rows.count(), 0);
        QVERIFY(!rows.rowAt(0).isValid());
    }

    void listRowsAndTheirOwnKeys()
    {
        ZvDataTableRows rows;
        QAbstractItemModelTester tester(&rows, QAbstractItemModelTester::FailureReportingMode::QtTest);
        const QVariantMap a { { u"n"_s, 1 } };
        const QVariantMap b { { u"n"_s, 2 } };
        rows.setSource(QVariantList { a, b });
        // Without a key function every row is its own key.
        rows.setSelection({ b }, true);
        QVERIFY(!rows.isSelected(0));
        QVERIFY(rows.isSelected(1));
        // A key function answering null also leaves the row as its key.
        rows.setKeyFunction([](const QVariant&, int) { return QVariant::fromValue(nullptr); });
        // The selection was set before the key function changed and still has to match under the
        // new one.
        QVERIFY(rows.isSelected(1));
        QCOMPARE(rows.keyAt(0), QVariant(a));
        // Not selectable: nothing is selected, whatever the keys.
        rows.setSelection({ a, b }, false);
        QCOMPARE(rows.selectedCount(), 0);
        QVERIFY(!rows.isSelected(0));
        // A sequence of values is a list of rows; a text is not.
        rows.setSource(QVariant::fromValue(QList<int> { 5, 6, 7 }));
        QCOMPARE(rows.count(), 3);
        QCOMPARE(rows.rowAt(2), QVariant(7));
        rows.setSource(u"rows"_s);
        QCOMPARE(rows.count(), 0);
    }

    // The signal carries the proposed selection, while selected() keeps what the page last set.
    // Each takeFirst also empties the spy, so the next one reads the report of the latest call.
    void selectionReportsFreshSets()
    {
        RecordModel source(5);
        ZvDataTableBase table;
        // Without this the reported keys would be whole row maps instead of the ids 1 to 5.
        table.rowModel()->setKeyFunction(byId());
        table.setRows(QVariant::fromValue<QObject*>(&source));
        table.setSelectable(true);
        QSignalSpy reported(&table, &ZvDataTableBase::selectionChanged);

        // Two of five: mixed; the box's next value (false) clears.
        const QVariantList two = ids({ 2, 4 });
        table.setSelected(two);
        // The header box has three states: null for some rows, false for none and true for all.
        QVERIFY(table.headerCheck().isNull());
        table.toggleAll(false);
        QCOMPARE(reported.takeFirst().at(0).toList(), QVariantList());
        // The page's set is never touched.
        QCOMPARE(table.selected(), two);

        // A row's box toggles its key in a copy.
        table.toggleRow(0);
        QCOMPARE(reported.takeFirst().at(0).toList(), ids({ 2, 4, 1 }));
        // This starts again from 2 and 4, because the page did not take over the previous report.
        // Removing id 2 therefore leaves 4 alone, without the 1 added a moment ago.
        table.toggleRow(1);
        QCOMPARE(reported.takeFirst().at(0).toList(), ids({ 4 }));
        QCOMPARE(table.selected(), two);

        // All rows and a key of another page: ticked; a tap clears everything.
        table.setSelected(ids({ 1, 2, 3, 4, 5, 99 }));
        // Key 99 belongs to no row here and does not stop the box from being ticked, since only
        // the present rows decide.
        QCOMPARE(table.headerCheck(), QVariant(true));
        // Null is what a ticked three-state box moves to next, so toggleAll has to clear on null
        // as it does on false.
        table.toggleAll(QVariant::fromValue(nullptr));
        QCOMPARE(reported.takeFirst().at(0).toList(), QVariantList());

        // Nothing selected: the box selects every row, in row order, and drops other pages' keys.
        table.setSelected(ids({ 99 }));
        QCOMPARE(table.headerCheck(), QVariant(false));
        table.toggleAll(true);
        QCOMPARE(reported.takeFirst().at(0).toList(), ids({ 1, 2, 3, 4, 5 }));
    }

    // Zero selected of zero rows must read as none and not as all. Ticking the box still sends
    // exactly one report, with an empty list.
    void emptyRowsSelectNothing()
    {
        ZvDataTableBase table;
        table.setSelectable(true);
        table.setRows(QVariantList());
        QSignalSpy reported(&table, &ZvDataTableBase::selectionChanged);
        QCOMPARE(table.headerCheck(), QVariant(false));
        table.toggleAll(true);
        QCOMPARE(reported.size(), 1);
        QCOMPARE(reported.takeFirst().at(0).toList(), QVariantList());
    }

    // Three states run from null to false to true and back to null. This order is why a tap on a
    // mixed header clears the selection instead of completing it.
    void checkboxCycle_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("tristate");
        QTest::addColumn<QVariant>("next");
        const QVariant none = QVariant::fromValue(nullptr);
        QTest::newRow("two-state false") << QVariant(false) << false << QVariant(true);
        QTest::newRow("two-state true") << QVariant(true) << false << QVariant(false);
        QTest::newRow("three-state none") << none << true << QVariant(false);
        QTest::newRow("three-state false") << QVariant(false) << true << QVariant(true);
        QTest::newRow("three-state true") << QVariant(true) << true << none;
    }
    void checkboxCycle()
    {
        QFETCH(QVariant, value);
        QFETCH(bool, tristate);
        QFETCH(QVariant, next);
        const QVariant answer = ZvCheckboxBase::nextValue(value, tristate);
        // Null is compared through isNull first, because an invalid QVariant and one holding
        // nullptr both count as null without being equal. The values themselves are compared only
        // when one is expected.
        QCOMPARE(answer.isNull(), next.isNull());
        if (!next.isNull())
            QCOMPARE(answer, next);
    }
};

ORVANTIS_TEST_MAIN(TestUiDataTableLogic)
#include "tst_ui_data_table_logic.moc"
