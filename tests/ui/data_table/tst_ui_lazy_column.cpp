/*
 * Runs a lazily built QML column through scrolling, model edits, focus moves and drop positions,
 * and checks which rows exist and where they stand. lazyScene() holds the page as QML text; each
 * test opens its own copy through open(), changes it by page properties or by the scene's
 * functions, then reads the built rows back by name. checkPlaces() compares those rows with the
 * column's own rowY() and with the model. What may take a few turns of the event loop is awaited
 * with the QTRY macros; what must hold at once is checked directly.
 */
#include "qml_scene.h"
#include "test_env.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// 200 rows of 20 and 40 px in turn, in a page 300 px high that scrolls; a row can take the focus.
QByteArray lazyScene()
{
    // Each pair of rows is 60 px high, so an even row i starts at i / 2 * 60: r100 at 3000, and
    // the 200 rows end at 6000. The grey header puts the column 50 px down, so a row's place in
    // the page is its y plus 50. Nothing in the scene sets entrance, so the tests read what the
    // column gave it.
    return "import QtQuick\n"
           "import Orvantis.Ui\n"
           "Item {\n"
           "    ListModel { id: rowsModel; objectName: \"rowsModel\" }\n"
           "    function insertRow(at, name, tall) { rowsModel.insert(at, { name: name, tall: tall }); }\n"
           "    function removeRows(at, n) { rowsModel.remove(at, n); }\n"
           "    function moveRows(from, to, n) { rowsModel.move(from, to, n); }\n"
           "    function rename(at, name) { rowsModel.setProperty(at, \"name\", name); }\n"
           "    function clearRows() { rowsModel.clear(); }\n"
           "    function nameAt(at) { return rowsModel.get(at).name; }\n"
           "    Component.onCompleted: { for (let i = 0; i < 200; ++i) rowsModel.append({ name: \"r\" + i, tall: i % 2 === 1 }); }\n"
           "    Flickable {\n"
           "        objectName: \"page\"\n"
           "        width: 300; height: 300\n"
           "        clip: true\n"
           "        contentHeight: column.height + 50\n"
           "        Rectangle { width: 300; height: 50; color: \"grey\" }\n"
           "        ZvLazyColumn {\n"
           "            id: column\n"
           "            objectName: \"column\"\n"
           "            y: 50\n"
           "            width: 300\n"
           "            cacheBuffer: 40\n"
           "            model: rowsModel\n"
           "            delegate: FocusScope {\n"
           "                required property int index\n"
           "                required property string name\n"
           "                required property bool tall\n"
           "                property bool entrance\n"
           "                objectName: \"row\"\n"
           "                width: 300\n"
           "                height: tall ? 40 : 20\n"
           "                TextInput { objectName: \"input\"; anchors.fill: parent; text: parent.name }\n"
           "            }\n"
           "        }\n"
           "    }\n"
           "}\n";
}

// Looks a row up by name because its index shifts with insertions and moves. Null means that no
// built row has the name, which is how the tests see that a row is gone.
QQuickItem* builtRow(QQuickItem* column, const QString& name)
{
    for (QQuickItem* row : findItems(column, u"row"_s)) {
        if (row->property("name").toString() == name)
            return row;
    }
    return nullptr;
}

// Every built row stands right under the one above it, says its model row, and the column is as high as its rows.
void checkPlaces(QQuickItem* root, QQuickItem* column, QObject* model)
{
    // QCOMPARE returns from this helper alone, which must therefore stay void: a failure is
    // recorded, but the calling test runs on.
    const int count = model->property("count").toInt();
    QCOMPARE(column->property("count").toInt(), count);
    for (QQuickItem* row : findItems(column, u"row"_s)) {
        if (!row->isVisible())
            continue;
        const int index = row->property("index").toInt();
        qreal y = 0;
        QMetaObject::invokeMethod(column, "rowY", Q_RETURN_ARG(qreal, y), Q_ARG(int, index));
        QVariant name;
        QMetaObject::invokeMethod(root, "nameAt", Q_RETURN_ARG(QVariant, name), Q_ARG(QVariant, index));
        QCOMPARE(row->property("name").toString(), name.toString());
        QCOMPARE(row->y(), y);
    }
    qreal end = 0;
    // The count is one past the last index, so rowY gives the end of the last row: 6000 for the
    // untouched model.
    QMetaObject::invokeMethod(column, "rowY", Q_RETURN_ARG(qreal, end), Q_ARG(int, count));
    QCOMPARE(column->height(), end);
}

} // namespace

/** The kit's lazy column: only the rows in view are built, each where the rows above it end, through scrolling, model
 *  changes and the keyboard focus. */
class TestUiLazyColumn : public QObject {
    Q_OBJECT

private:
    // The three pointers are objects of the loaded scene and end with it, so a test holds its
    // Scene for as long as it uses them.
    struct Scene {
        QmlScene scene { 300, 300 };
        QQuickItem* page = nullptr;
        QQuickItem* column = nullptr;
        QObject* model = nullptr;
    };
    static std::unique_ptr<Scene> open()
    {
        auto s = std::make_unique<Scene>();
        // QVERIFY needs a function that returns void, and this one returns the scene, so load
        // errors are printed instead.
        if (!s->scene.load(lazyScene()))
            qWarning() << s->scene.errors();
        s->page = qobject_cast<QQuickItem*>(s->scene.find(u"page"_s));
        s->column = qobject_cast<QQuickItem*>(s->scene.find(u"column"_s));
        s->model = s->scene.find(u"rowsModel"_s);
        return s;
    }
    static int built(const Scene& s) { return s.column->property("builtCount").toInt(); }
    // Wraps each argument in a QVariant, the type that an untyped parameter of a QML function has
    // for invokeMethod.
    template <typename... Args> static void call(Scene& s, const char* function, Args... args)
    {
        QVERIFY(QMetaObject::invokeMethod(s.scene.root(), function, Q_ARG(QVariant, QVariant::fromValue(args))...));
    }

private Q_SLOTS:
    void buildsWhatIsInViewAndFollowsTheScroll()
    {
        auto s = open();
        QVERIFY(s->column && s->model);
        QTRY_VERIFY(built(*s) > 0);
        // 250 px of rows in view and 40 px below: ten or eleven rows of 30 px on average.
        QVERIFY2(built(*s) <= 12, qPrintable(QString::number(built(*s))));
        QVERIFY(builtRow(s->column, u"r0"_s));
        QVERIFY(builtRow(s->column, u"r0"_s)->property("entrance").toBool());
        checkPlaces(s->scene.root(), s->column, s->model);

        // The view now covers 2950 to 3250 px of the column, with r100 starting at 3000.
        s->page->setProperty("contentY", 3000);
        QTRY_VERIFY(builtRow(s->column, u"r100"_s));
        QVERIFY(!builtRow(s->column, u"r0"_s));
        // With 40 px more on either side, the range 2910 to 3290 touches r97 to r109, which is 13
        // rows.
        QVERIFY(built(*s) <= 14);
        // A row first built by scrolling to it does not play an entrance.
        QVERIFY(!builtRow(s->column, u"r100"_s)->property("entrance").toBool());
        checkPlaces(s->scene.root(), s->column, s->model);

        // The end of the scroll range: 6050 - 300 = 5750.
        s->page->setProperty("contentY", s->page->property("contentHeight").toReal() - 300);
        QTRY_VERIFY(builtRow(s->column, u"r199"_s));
        checkPlaces(s->scene.root(), s->column, s->model);
    }

    void modelChangesMoveTheRows()
    {
        auto s = open();
        QTRY_VERIFY(builtRow(s->column, u"r3"_s));
        // The order becomes r0, new, r1, r2, r3, so r3 goes from index 3 to 4.
        call(*s, "insertRow", 1, u"new"_s, true);
        QVERIFY(builtRow(s->column, u"new"_s)); // at once, as a repeater builds it
        QVERIFY(builtRow(s->column, u"new"_s)->property("entrance").toBool());
        QCOMPARE(builtRow(s->column, u"r3"_s)->property("index").toInt(), 4);
        checkPlaces(s->scene.root(), s->column, s->model);

        // Taking r0 out and putting it back at 3 gives new, r1, r2, r0, r3.
        call(*s, "moveRows", 0, 3, 1);
        QCOMPARE(builtRow(s->column, u"r0"_s)->property("index").toInt(), 3);
        QCOMPARE(builtRow(s->column, u"new"_s)->property("index").toInt(), 0);
        checkPlaces(s->scene.root(), s->column, s->model);

        // Drops new and r1, which leaves r2, r0, r3 at the top; the rename below therefore hits
        // r2.
        call(*s, "removeRows", 0, 2);
        QVERIFY(!builtRow(s->column, u"new"_s));
        QCOMPARE(builtRow(s->column, u"r3"_s)->property("index").toInt(), 2);
        checkPlaces(s->scene.root(), s->column, s->model);

        call(*s, "rename", 0, u"renamed"_s);
        QVERIFY(builtRow(s->column, u"renamed"_s));
        call(*s, "clearRows");
        QCOMPARE(built(*s), 0);
        QCOMPARE(s->column->height(), 0.0);
    }

    // The row holding the focus stays while it is scrolled away; focus moving into a row out of view scrolls to it.
    void theFocusedRowStaysAndIsScrolledTo()
    {
        auto s = open();
        QTRY_VERIFY(builtRow(s->column, u"r1"_s));
        // Activation is asynchronous and an item has active focus only in an active window, hence
        // the wait after forceActiveFocus().
        s->scene.window().requestActivate();
        QQuickItem* input = findItem(builtRow(s->column, u"r1"_s), u"input"_s);
        input->forceActiveFocus();
        QTRY_VERIFY(input->hasActiveFocus());
        s->page->setProperty("contentY", 3000);
        QTRY_VERIFY(builtRow(s->column, u"r100"_s));
        QVERIFY(builtRow(s->column, u"r1"_s));

        // The last row built below the view takes the focus: the page brings it into view.
        const qreal before = s->page->property("contentY").toReal();
        QQuickItem* lowest = nullptr;
        for (QQuickItem* row : findItems(s->column, u"row"_s)) {
            if (row->isVisible() && (!lowest || row->y() > lowest->y()))
                lowest = row;
        }
        // The 50 turns the row's y into page coordinates. The row must start below the view's
        // lower edge, or taking the focus would give the page no reason to scroll.
        QVERIFY(lowest && lowest->y() + 50 > before + 300);
        findItem(lowest, u"input"_s)->forceActiveFocus();
        QTRY_VERIFY(s->page->property("contentY").toReal() > before);
        // r1 was kept only by its focus, so it goes once another row has taken it.
        QTRY_VERIFY(!builtRow(s->column, u"r1"_s));
    }

    void dropIndexIsTheFirstRowBelowItsMiddle_data()
    {
        // The first row spans 0 to 20 px with its middle at 10, the second 20 to 60 with its
        // middle at 40. The cases stay 1 px off a middle, so the result exactly on one is left
        // open.
        QTest::addColumn<qreal>("y");
        QTest::addColumn<int>("index");
        QTest::newRow("above all") << -5.0 << 0;
        QTest::newRow("top half of the first") << 9.0 << 0;
        QTest::newRow("bottom half of the first") << 11.0 << 1;
        QTest::newRow("top half of the second") << 39.0 << 1;
        QTest::newRow("bottom half of the second") << 41.0 << 2;
        // Below all rows the index is the count, one past the last row, which means a drop at the
        // end.
        QTest::newRow("below all") << 1e7 << 200;
    }
    void dropIndexIsTheFirstRowBelowItsMiddle()
    {
        QFETCH(qreal, y);
        QFETCH(int, index);
        auto s = open();
        QTRY_VERIFY(built(*s) > 0);
        // Starts at -1, which no case expects, so a call that fails to run cannot pass as index 0.
        int found = -1;
        QMetaObject::invokeMethod(s->column, "dropIndex", Q_RETURN_ARG(int, found), Q_ARG(qreal, y));
        QCOMPARE(found, index);
    }
};

ORVANTIS_TEST_MAIN(TestUiLazyColumn)
#include "tst_ui_lazy_column.moc"
