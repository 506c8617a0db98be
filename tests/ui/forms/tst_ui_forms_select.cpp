/*
 * Tests the select in two ways: ZvSelectModel and ZvFormStyle called directly with tables of
 * cases, and a ZvSelect in a real window driven by clicks and keys. For the second, load() wraps a
 * test's properties in a page that records every change in "reported" and writes it back as the
 * current value; the test opens the menu, waits for its rows, acts, and compares the whole record.
 * ZvOverlays and ZvPressGate are shared instances that outlive a page, so init() and cleanup()
 * bring them back to rest between cases. Menu rows appear and settle over time, so they are polled
 * for, while the model's counts are read straight after a key.
 */
#include "overlay_scene.h"
#include "test_env.h"
#include "ui/components/buttons/zv_press_gate.h"
#include "ui/components/forms/zv_form_style.h"
#include "ui/components/forms/zv_select_model.h"
#include "ui/components/overlays/zv_overlays.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

using namespace Qt::StringLiterals;

namespace select_test {
// The struct form, for the static filter(); entry() builds the same four texts as the map that
// setItems() takes.
ZvSelectItem option(const QVariant& value, const QString& label, const QString& subtitle = {}, const QString& searchText = {})
{
    ZvSelectItem item;
    item.value = value;
    item.label = label;
    item.subtitle = subtitle;
    item.searchText = searchText;
    return item;
}

QVariantMap entry(const QVariant& value, const QString& label, const QString& subtitle = {}, const QString& searchText = {})
{
    return { { u"value"_s, value }, { u"label"_s, label }, { u"subtitle"_s, subtitle }, { u"searchText"_s, searchText } };
}

// The page's select and what it reported: "reported" holds every value of changed(), null as "null".
QByteArray page(const QByteArray& select)
{
    // The value is bound to the root's "current", and a change writes "current" back, so a pick
    // shows in the box as it would on a real page. The caller's text lands inside ZvSelect: it can
    // set the select's properties, but "current" belongs to the root and has to be assigned from a
    // handler there.
    return "property var reported: []\n property var current: null\n"
           " ZvSelect { id: sel; objectName: \"sel\"; x: 20; y: 20; width: 300; value: current\n"
           "  onChanged: v => { reported = reported.concat([v === null ? \"null\" : v]); current = v }\n"
        + select + " }\n";
}
}

/** The select's filter and selection, and the select with its menu through real QML. */
class TestUiFormsSelect : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QmlScene> m_scene;

    QQuickItem* find(const QString& name) const { return findItem(m_scene->root(), name); }
    QVariantList reported() const { return m_scene->root()->property("reported").toList(); }
    void click(QQuickItem* item) const { QTest::mouseClick(&m_scene->window(), Qt::LeftButton, {}, windowPoint(item)); }
    // Puts a new scene in place of the last one, so item pointers from an earlier page are dead
    // afterwards. False when the page did not load or holds no select.
    bool load(const QByteArray& select, int width = 1280, int height = 900)
    {
        m_scene = overlayScene(width, height, select_test::page(select));
        return m_scene->root() != nullptr && find(u"sel"_s) != nullptr;
    }
    void openSelect() const { click(find(u"selectBox"_s)); }
    /** The menu has ended its entrance (it grows while it fades in): its rows are where a click will find them. */
    bool menuSettled() const
    {
        // False while the layer does not exist yet, so a test can poll this right after the click
        // that opens the menu.
        QQuickItem* layer = findItem(m_scene->root(), u"popoverLayer"_s);
        return layer && layer->property("progress").toReal() == 1.0;
    }
    /** Presses the keys one after another, each past the press gate's interval; true when the menu stays open. */
    bool pressKeys(const QList<int>& keys) const
    {
        // Keys sent back to back would fall within the gate's interval and could be dropped as
        // repeats, so each gets a set time ten intervals after the one before. The clock starts
        // from the same value at every call, so call this once in a test.
        qint64 clock = 1'000'000;
        for (int key : keys) {
            ZvPressGate::instance()->setTime(clock += 10 * ZvPressGate::interval());
            QTest::keyClick(&m_scene->window(), Qt::Key(key));
        }
        // Read at once, with no wait. After a key that picks an item the result says little, so
        // the callers look at it only when nothing was to be reported.
        return ZvOverlays::instance()->openCount() == 1;
    }
    // Null when no visible row has the label: not made yet, filtered out or scrolled away. That
    // makes it fit for polling, but a test should wait for the row before it uses the result.
    QQuickItem* menuRow(const QString& label) const
    {
        for (QQuickItem* row : findItems(m_scene->root(), u"selectItem"_s))
            if (row->isVisible() && row->property("label").toString() == label)
                return row;
        return nullptr;
    }

private Q_SLOTS:
    void init() { clearOverlays(); }
    void cleanup()
    {
        // The open overlays are cleared while the page they came from still exists, and only then
        // is the scene destroyed.
        clearOverlays();
        m_scene.reset();
        // Takes back the time that pressKeys() set; the gate is shared, so the next test would
        // otherwise run with a clock that stands still.
        ZvPressGate::instance()->setTime(std::nullopt);
    }

    // The page-size select of the pagination bar is narrow: its menu is wide enough for every size beside the check
    // mark of the chosen one, none cut to "…".
    void pageSizeMenuShowsWholeSizes()
    {
        // Built without load(), which insists on an item named "sel"; here the select is the one
        // inside the pagination bar.
        m_scene = overlayScene(1280, 900, "ZvPagination { x: 20; y: 20; width: 900; pageSize: 100; total: 600; pageSizeChoices: [25, 50, 100, 500] }");
        QVERIFY(m_scene->root());
        QTRY_VERIFY(find(u"paginationSizeSelect"_s));
        // The box is looked up inside the size select, so the click cannot land on another select
        // of the bar.
        click(findItem(find(u"paginationSizeSelect"_s), u"selectBox"_s));
        QTRY_VERIFY(menuSettled());
        QStringList shown;
        for (QQuickItem* label : findItems(m_scene->root(), u"selectItemLabel"_s)) {
            if (!label->isVisible())
                continue;
            // "truncated" is what Qt's Text reports when it had to elide, so this checks the drawn
            // result and not a computed width.
            QVERIFY2(!label->property("truncated").toBool(), qPrintable(label->property("text").toString() + u" is cut"_s));
            shown.append(label->property("text").toString());
        }
        // The visible labels are gathered and compared as a list, so a size that is missing,
        // doubled or out of order fails too.
        QCOMPARE(shown, (QStringList { u"25"_s, u"50"_s, u"100"_s, u"500"_s }));
        QVERIFY(findItem(menuRow(u"100"_s), u"selectItemCheck"_s)->isVisible());
    }

    // Case is ignored anywhere in the three texts; a space is a character like any other; no accent folding.
    void filter_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QList<int>>("rows");
        QTest::newRow("empty: all") << QString() << QList<int> { 0, 1, 2, 3, 4 };
        // The expected numbers are positions in the list, not values. "be" is found in "Belgique",
        // in the subtitle "BE" and in "the belgian one", which are 0, 1 and 2.
        QTest::newRow("be in label, subtitle and search text") << u"be"_s << QList<int> { 0, 1, 2 };
        QTest::newRow("upper-case query") << u"BE"_s << QList<int> { 0, 1, 2 };
        QTest::newRow("one space") << u" "_s << QList<int> { 2, 3 };
        // "Côté" at 4 holds only the accented letter, so a plain "e" leaves it out.
        QTest::newRow("no accent folding") << u"e"_s << QList<int> { 0, 1, 2, 3 };
        QTest::newRow("accented") << u"é"_s << QList<int> { 4 };
        // "Pays" ends before the space and "Les Pays-Bas" goes on with a hyphen; trimming the
        // query would wrongly bring back both.
        QTest::newRow("not trimmed") << u"pays "_s << QList<int> {};
        QTest::newRow("none") << u"xyz"_s << QList<int> {};
        // Guards against joining the texts with a line break before the search: "Code" and "BE"
        // would then read "code\nbe" and match.
        QTest::newRow("not across texts") << u"e\nb"_s << QList<int> {};
    }
    void filter()
    {
        QFETCH(QString, query);
        QFETCH(QList<int>, rows);
        const QList<ZvSelectItem> items { select_test::option(1, u"Belgique"_s), select_test::option(2, u"Code"_s, u"BE"_s),
            select_test::option(3, u"Pays"_s, {}, u"the belgian one"_s), select_test::option(4, u"Les Pays-Bas"_s), select_test::option(5, u"Côté"_s) };
        QCOMPARE(ZvSelectModel::filter(items, query), rows);
    }

    // The first item of the value is the selected one; every item of the value is marked; null is a value.
    void selection_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<int>("selectedIndex");
        QTest::addColumn<QList<bool>>("marked");
        // The items are 6, 21, 21 and null: the first 21 gives the selected index 1, while both
        // rows of 21 carry the mark.
        QTest::newRow("duplicates: first") << QVariant(21) << 1 << QList<bool> { false, true, true, false };
        // A number from QML may arrive as an integer or a real, so 21.0 has to find the item 21.
        QTest::newRow("number as real") << QVariant(21.0) << 1 << QList<bool> { false, true, true, false };
        QTest::newRow("no match") << QVariant(99) << -1 << QList<bool> { false, false, false, false };
        // An invalid QVariant and the nullptr held by the last item count as the same absent
        // value.
        QTest::newRow("absent value picks the null item") << QVariant() << 3 << QList<bool> { false, false, false, true };
    }
    void selection()
    {
        QFETCH(QVariant, value);
        QFETCH(int, selectedIndex);
        QFETCH(QList<bool>, marked);
        ZvSelectModel model;
        model.setItems({ select_test::entry(6, u"6 %"_s), select_test::entry(21, u"21 %"_s), select_test::entry(21, u"21 % bis"_s),
            select_test::entry(QVariant::fromValue(nullptr), u"Aucun"_s) });
        model.setValue(value);
        QCOMPARE(model.selectedIndex(), selectedIndex);
        // With no match the selected item is an empty map, whose label reads as an empty string.
        QCOMPARE(
            model.selectedItem().value(u"label"_s).toString(), selectedIndex < 0 ? QString() : model.items()[selectedIndex].toMap()[u"label"_s].toString());
        // Without a query, row i of the model is item i, which is why the marks can be compared by
        // position.
        for (int i = 0; i < marked.size(); ++i)
            QCOMPARE(model.data(model.index(i), ZvSelectModel::SelectedRole).toBool(), marked[i]);
        // "bis" leaves one row, so valueAt(0) now speaks of the third item. selectedIndex still
        // counts in the full list and stays the same, even when the selected item has been
        // filtered out.
        model.setQuery(u"bis"_s);
        QCOMPARE(model.count(), 1);
        QCOMPARE(model.valueAt(0), QVariant(21));
        QCOMPARE(model.selectedIndex(), selectedIndex);
    }

    void boxBorder_data()
    {
        QTest::addColumn<bool>("hasError");
        QTest::addColumn<bool>("open");
        QTest::addColumn<bool>("hovered");
        QTest::addColumn<QColor>("color");
        QTest::addColumn<qreal>("width");
        QTest::newRow("rest") << false << false << false << QColor::fromRgba(0xFFE5E7EB) << 1.0;
        QTest::newRow("hovered") << false << false << true << QColor::fromRgba(0xFFD1D5DB) << 1.0;
        // An open box ignores hovering: it has the accent colour and the wider border.
        QTest::newRow("open") << false << true << true << QColor::fromRgba(0xFF6366F1) << 1.5;
        QTest::newRow("error") << true << false << true << QColor::fromRgba(0xFFEF4444) << 1.0;
        // Colour and width are settled apart: the error decides the colour, being open decides the
        // width.
        QTest::newRow("error, open") << true << true << false << QColor::fromRgba(0xFFEF4444) << 1.5;
    }
    void boxBorder()
    {
        QFETCH(bool, hasError);
        QFETCH(bool, open);
        QFETCH(bool, hovered);
        QFETCH(QColor, color);
        QFETCH(qreal, width);
        const ZvCardBorder b = ZvFormStyle::selectBoxBorder(hasError, open, hovered);
        QCOMPARE(b.color, color);
        QCOMPARE(b.width, width);
    }

    // 2,000 options: typing into the search box narrows the list as the user types; a pick reports the value.
    void searchAmongTwoThousand()
    {
        // Option 7 alone has a search text, which is not shown in its row; the subtitles contain
        // no digits, so typed digits match the labels only.
        QVERIFY(load("searchable: true\n items: { const a = []; for (let i = 0; i < 2000; ++i)"
                     " a.push({ value: i, label: 'Client ' + i, subtitle: i % 2 ? 'Gand' : 'Namur', searchText: i === 7 ? 'fournisseur' : '' }); return a }"));
        openSelect();
        QTRY_VERIFY(findVisibleItem(m_scene->root(), u"selectSearch"_s));
        QQuickItem* menu = findVisibleItem(m_scene->root(), u"selectMenu"_s);
        QVERIFY(menu);
        // The counts come from the menu's own model. They are compared right after each key
        // without polling, so a delay between typing and filtering would fail here.
        auto* model = menu->property("model").value<ZvSelectModel*>();
        QCOMPARE(model->count(), 2000);
        QTRY_VERIFY(findVisibleItem(m_scene->root(), u"textFieldEditor"_s)->hasActiveFocus());
        QTest::keyClick(&m_scene->window(), '1');
        // Numbers below 2000 with a 1 in them: all 1000 from 1000 up, and 1000 - 729 = 271 below
        // that.
        QCOMPARE(model->count(), 1271);
        QTest::keyClick(&m_scene->window(), '9');
        // "19" occurs in 20 numbers below 1000 and in 119 from 1000 on: 100 for 1900 to 1999, 10
        // for 1190 to 1199, and 10 ending in 19, less 1919 which was counted twice.
        QCOMPARE(model->count(), 139);
        QCOMPARE(model->valueAt(0), QVariant(19));
        QTRY_VERIFY(menuRow(u"Client 19"_s));
        QTest::keyClick(&m_scene->window(), Qt::Key_Backspace);
        QTest::keyClick(&m_scene->window(), Qt::Key_Backspace);
        QCOMPARE(model->count(), 2000);
        // Capitals on purpose: they must find the lower-case "fournisseur" of option 7, although
        // its row reads only "Client 7".
        for (const char key : { 'F', 'O', 'U', 'R' })
            QTest::keyClick(&m_scene->window(), key);
        QCOMPARE(model->count(), 1);
        QTRY_VERIFY(menuRow(u"Client 7"_s));
        // The menu grows as it opens, so a click sent earlier could miss the row.
        QTRY_VERIFY(menuSettled());
        click(menuRow(u"Client 7"_s));
        QTRY_COMPARE(ZvOverlays::instance()->openCount(), 0);
        QCOMPARE(reported(), QVariantList { 7 });
    }

    void placeholderAndClear_data()
    {
        QTest::addColumn<QByteArray>("props");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("faint");
        QTest::addColumn<bool>("cross");
        const QByteArray items("items: [{ value: 6, label: '6 %' }, { value: 21, label: '21 %' }]\n clearable: true\n");
        QTest::newRow("selected") << (items + "current: 21") << u"21 %"_s << false << true;
        // A value that no item has shows the placeholder and offers nothing to clear, though it is
        // not null.
        QTest::newRow("no match") << (items + "current: 99") << u"Sélectionner..."_s << true << false;
        // A disabled select still shows its choice in the normal colour, but has no cross.
        QTest::newRow("disabled") << (items + "current: 21; enabled: false") << u"21 %"_s << false << false;
        QTest::newRow("own placeholder") << (items + "placeholder: 'Choisir'") << u"Choisir"_s << true << false;
    }
    void placeholderAndClear()
    {
        QFETCH(QByteArray, props);
        QFETCH(QString, text);
        QFETCH(bool, faint);
        QFETCH(bool, cross);
        // "current" is a property of the root, not of the select, so the short form in the table
        // is turned into an assignment made once the select is complete. Rows without it keep
        // null.
        QVERIFY(load(props.replace("current: ", "Component.onCompleted: current = ")));
        QQuickItem* shown = find(u"selectText"_s);
        QCOMPARE(shown->property("text").toString(), text);
        QCOMPARE(shown->property("color").value<QColor>() == QColor::fromRgba(0xFF9CA3AF), faint);
        QQuickItem* clear = find(u"selectClear"_s); // made only while it shows
        // A cross that was not made and one that is made but not visible both count as absent.
        QCOMPARE(clear && clear->isVisible(), cross);
        if (!cross)
            return;
        click(clear);
        // Clearing reports null once and does not open the menu, although the cross lies within
        // the select. The page then writes null back, which brings the placeholder up again.
        QCOMPARE(reported(), QVariantList { u"null"_s });
        QCOMPARE(ZvOverlays::instance()->openCount(), 0);
        QCOMPARE(find(u"selectText"_s)->property("text").toString(), u"Sélectionner..."_s);
    }

    void disabledDoesNotOpen()
    {
        QVERIFY(load("items: [{ value: 1, label: 'Un' }]; enabled: false"));
        openSelect();
        // Both sides are checked: no overlay was opened, and the select does not claim to be open.
        QCOMPARE(ZvOverlays::instance()->openCount(), 0);
        QVERIFY(!find(u"sel"_s)->property("open").toBool());
    }

    // Picking reports the value, the selected one included; a tap outside reports nothing.
    void pickOrDismiss_data()
    {
        QTest::addColumn<QString>("target"); // a row's label, or empty for outside
        QTest::addColumn<QVariantList>("expected");
        QTest::newRow("pick another") << u"Deux"_s << QVariantList { 2 };
        // Picking the item already chosen is reported like any other pick, so a page must expect a
        // change that brings the same value.
        QTest::newRow("pick the selected one") << u"Un"_s << QVariantList { 1 };
        QTest::newRow("pick the null item") << u"Aucun"_s << QVariantList { u"null"_s };
        QTest::newRow("tap outside") << QString() << QVariantList {};
    }
    void pickOrDismiss()
    {
        QFETCH(QString, target);
        QFETCH(QVariantList, expected);
        QVERIFY(load("items: [{ value: null, label: 'Aucun' }, { value: 1, label: 'Un' }, { value: 2, label: 'Deux' }]\n"
                     " Component.onCompleted: current = 1"));
        // The select is kept to check that its "open" follows the menu, both after it opens and
        // after it closes.
        QQuickItem* select = find(u"sel"_s);
        openSelect();
        QTRY_VERIFY(menuRow(u"Deux"_s));
        QTRY_VERIFY(menuSettled());
        QVERIFY(select->property("open").toBool());
        QCOMPARE(menuRow(u"Un"_s)->property("selected").toBool(), true);
        // The point is inside the 1280 by 900 window but far from the select, which ends at x 320,
        // and from its menu.
        if (target.isEmpty())
            QTest::mouseClick(&m_scene->window(), Qt::LeftButton, {}, QPoint(1000, 800));
        else
            click(menuRow(target));
        QTRY_COMPARE(ZvOverlays::instance()->openCount(), 0);
        QVERIFY(!select->property("open").toBool());
        // The whole list is compared, so a pick that reports twice fails as well.
        QCOMPARE(reported(), expected);
    }

    // A searchable menu by the keyboard: the typed text filters; Return picks the one item left and does nothing while
    // several or none match; Down goes from the search box to the first item, Down and Up step through the items and
    // Up from the first goes back to the search box; Return on an item picks it.
    void searchableMenuByKeys_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QList<int>>("keys"); // after the text
        QTest::addColumn<QVariantList>("expected"); // reported
        QTest::addColumn<QString>("focusedLabel"); // the item that has the focus at the end while the menu stays open
        const int down = Qt::Key_Down;
        const int up = Qt::Key_Up;
        const int ret = Qt::Key_Return;
        QTest::newRow("Return on the one match") << u"toy"_s << QList<int> { ret } << QVariantList { u"toyota"_s } << QString();
        // "o" is in Toyota and Volvo, so Return has no single item to pick and the menu stays
        // open.
        QTest::newRow("Return with two matches") << u"o"_s << QList<int> { ret } << QVariantList {} << QString();
        QTest::newRow("Return with none") << u"zz"_s << QList<int> { ret } << QVariantList {} << QString();
        QTest::newRow("Down to the first") << QString() << QList<int> { down } << QVariantList {} << u"Audi"_s;
        // The first Down only enters the list, on Audi; the second moves to Toyota, which Return
        // picks.
        QTest::newRow("Down, Down, Return") << QString() << QList<int> { down, down, ret } << QVariantList { u"toyota"_s } << QString();
        // The steps follow the filtered rows: with "o" typed, Down reaches Toyota and then Volvo.
        QTest::newRow("filtered, Down, Return") << u"o"_s << QList<int> { down, down, ret } << QVariantList { u"volvo"_s } << QString();
        QTest::newRow("Down past the last stays") << u"o"_s << QList<int> { down, down, down } << QVariantList {} << u"Volvo"_s;
        // From Toyota, one Up goes to Audi and the next to the search box. "search" is a marker
        // for that box here, not the label of an item.
        QTest::newRow("Up from the first to the search") << QString() << QList<int> { down, down, up, up } << QVariantList {} << u"search"_s;
    }
    void searchableMenuByKeys()
    {
        QFETCH(QString, typed);
        QFETCH(QList<int>, keys);
        QFETCH(QVariantList, expected);
        QFETCH(QString, focusedLabel);
        QVERIFY(load("searchable: true\n items: [{ value: 'audi', label: 'Audi' }, { value: 'toyota', label: 'Toyota' }, { value: 'volvo', "
                     "label: 'Volvo' }]"));
        m_scene->window().requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(&m_scene->window()));
        openSelect();
        QTRY_VERIFY(menuRow(u"Audi"_s));
        QQuickItem* search = findItem(findItem(m_scene->root(), u"selectSearch"_s), u"textFieldEditor"_s);
        // The box takes the focus some time after the menu opens; letters typed before that would
        // go elsewhere.
        QTRY_VERIFY(search && search->hasActiveFocus());
        for (const QChar letter : typed)
            QTest::keyClick(&m_scene->window(), letter.toLatin1());
        const bool open = pressKeys(keys);
        QCOMPARE(reported(), expected);
        // A reported pick must also close the menu, and then there is no focus left to check.
        if (!expected.isEmpty()) {
            QTRY_COMPARE(ZvOverlays::instance()->openCount(), 0);
            return;
        }
        QVERIFY(open);
        // Rows that name no item check only that nothing was reported and that the menu stayed
        // open.
        if (focusedLabel == u"search"_s)
            QVERIFY(search->hasActiveFocus());
        else if (!focusedLabel.isEmpty())
            QVERIFY(menuRow(focusedLabel)->hasActiveFocus());
    }

    // A menu without a search box opens with the focus on the chosen item, in view (the list scrolled to it), else on
    // the first; Up, Down and Return go on from there.
    void plainMenuStartsOnTheChosen_data()
    {
        QTest::addColumn<int>("chosen"); // -1: a value no item has
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("focused"); // the item with the focus at the end, when nothing was picked
        QTest::addColumn<QVariantList>("expected"); // reported
        const int down = Qt::Key_Down;
        const int up = Qt::Key_Up;
        const int ret = Qt::Key_Return;
        QTest::newRow("chosen first") << 0 << QList<int> {} << 0 << QVariantList {};
        QTest::newRow("chosen in the middle") << 7 << QList<int> {} << 7 << QVariantList {};
        // The last of 30 items does not fit in the list as it opens, so this row fails unless the
        // list scrolls to the chosen one.
        QTest::newRow("chosen last, below the list's height") << 29 << QList<int> {} << 29 << QVariantList {};
        QTest::newRow("none chosen") << -1 << QList<int> {} << 0 << QVariantList {};
        QTest::newRow("middle, Down") << 7 << QList<int> { down } << 8 << QVariantList {};
        QTest::newRow("middle, Up, Up") << 7 << QList<int> { up, up } << 5 << QVariantList {};
        // -1 only fills the column: a pick closes the menu before any focused item is looked at.
        QTest::newRow("middle, Down, Return") << 7 << QList<int> { down, ret } << -1 << QVariantList { 8 };
        QTest::newRow("last, Return") << 29 << QList<int> { ret } << -1 << QVariantList { 29 };
        QTest::newRow("last, Down stays") << 29 << QList<int> { down } << 29 << QVariantList {};
        // With nothing chosen the focus already stands on item 0, so one Down leads to 1. In a
        // searchable menu the same key would only reach the first item.
        QTest::newRow("none, Down") << -1 << QList<int> { down } << 1 << QVariantList {};
    }
    void plainMenuStartsOnTheChosen()
    {
        QFETCH(int, chosen);
        QFETCH(QList<int>, keys);
        QFETCH(int, focused);
        QFETCH(QVariantList, expected);
        // Value, position and the number in the label are the same for each item, so one number
        // from the table serves for all three.
        QVERIFY(load("items: { const out = []; for (let i = 0; i < 30; ++i) out.push({ value: i, label: 'Item ' + i }); return out }\n"
                     " Component.onCompleted: current = "
            + QByteArray::number(chosen)));
        m_scene->window().requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(&m_scene->window()));
        openSelect();
        QTRY_VERIFY(menuSettled());
        // A chosen value of -1 matches no item, and the menu then starts on "Item 0".
        const QString start = u"Item %1"_s.arg(std::max(chosen, 0));
        QTRY_VERIFY(menuRow(start) && menuRow(start)->hasActiveFocus());
        // In view: within the list's own box.
        QQuickItem* list = findItem(m_scene->root(), u"selectList"_s);
        QVERIFY(list);
        // Both boxes are taken in scene coordinates, since the row lies in the list's scrolled
        // content. The row's last 2 units are left out, so one that reaches just past the lower
        // edge still passes.
        const QRectF shown = list->mapRectToScene(QRectF(0, 0, list->width(), list->height()));
        QQuickItem* row = menuRow(start);
        QVERIFY2(shown.contains(row->mapRectToScene(QRectF(0, 0, row->width(), row->height() - 2))), qPrintable(start));
        const bool open = pressKeys(keys);
        QCOMPARE(reported(), expected);
        if (!expected.isEmpty()) {
            QTRY_COMPARE(ZvOverlays::instance()->openCount(), 0);
            return;
        }
        QVERIFY(open);
        const QString end = u"Item %1"_s.arg(focused);
        // The row is looked up again by its label, since the keys may have scrolled the list; a
        // row that is not there fails here instead of being dereferenced.
        QVERIFY2(menuRow(end) && menuRow(end)->hasActiveFocus(), qPrintable(end));
    }

    // A searchable menu gets the search box's room on top of the list's limit and is at least 320 wide.
    void menuSize_data()
    {
        QTest::addColumn<QByteArray>("props");
        QTest::addColumn<qreal>("maxHeight");
        QTest::addColumn<qreal>("width");
        // Without limits of its own, the menu may be 320 high and is as wide as the select, 300.
        QTest::newRow("plain") << QByteArray() << 320.0 << 300.0;
        // The search box adds 56 to the height, 320 + 56 = 376, and the least width of 320 wins
        // over the select's 300.
        QTest::newRow("searchable") << QByteArray("searchable: true") << 376.0 << 320.0;
        // The search box's room comes on top of a limit set by the page too: 200 + 56 = 256.
        QTest::newRow("own limits") << QByteArray("searchable: true; menuMaxHeight: 200; menuMinWidth: 400") << 256.0 << 400.0;
    }
    void menuSize()
    {
        QFETCH(QByteArray, props);
        QFETCH(qreal, maxHeight);
        QFETCH(qreal, width);
        QVERIFY(load("items: [{ value: 1, label: 'Un' }]\n" + props));
        openSelect();
        QTRY_COMPARE(ZvOverlays::instance()->openCount(), 1);
        // first() needs a request in the list, so the wait for a count of 1 has to come before it.
        // The cast gives null for a request of another kind, which the next check catches.
        auto* request = qobject_cast<ZvPopoverRequest*>(ZvOverlays::instance()->openRequests().first());
        QVERIFY(request);
        QCOMPARE(request->maxHeight(), maxHeight);
        QCOMPARE(request->panelWidth(), width);
    }

    void removedWhileOpenReportsNothing()
    {
        QVERIFY(load("items: [{ value: 1, label: 'Un' }]"));
        openSelect();
        QTRY_VERIFY(menuRow(u"Un"_s));
        // The row is taken before the select is deleted and clicked after it, so the test relies
        // on the menu's rows outliving the select. The deletion is immediate, so the click meets a
        // menu whose owner is gone. The record belongs to the page's root and can still be read.
        QQuickItem* row = menuRow(u"Un"_s);
        delete find(u"sel"_s);
        click(row);
        QTRY_COMPARE(ZvOverlays::instance()->openCount(), 0);
        QCOMPARE(reported(), QVariantList {});
    }

    // Filtering 10,000 options with a query that keeps about a tenth, then clearing it.
    void benchmarkFilterTenThousand()
    {
        QVariantList items;
        items.reserve(10000);
        // Label and search text hold different numbers, so both are really searched: item 16 is
        // "Client 16", but its search text holds 100000112 and "12" finds it there.
        for (int i = 0; i < 10000; ++i)
            items.append(select_test::entry(i, u"Client %1"_s.arg(i), i % 2 ? u"Gand"_s : u"Namur"_s, u"BE0%1 client"_s.arg(100000000 + i * 7)));
        ZvSelectModel model;
        model.setItems(items);
        // The body may run many times. Clearing the query at its end makes each pass start from
        // the full list, so the passes measure the same work.
        QBENCHMARK
        {
            model.setQuery(u"12"_s);
            model.setQuery(QString());
        }
        // The benchmark leaves the query empty, so it is set once more to make sure that the
        // measured query does match something.
        model.setQuery(u"12"_s);
        QVERIFY(model.count() > 0);
    }
};

ORVANTIS_TEST_MAIN(TestUiFormsSelect)
#include "tst_ui_forms_select.moc"
