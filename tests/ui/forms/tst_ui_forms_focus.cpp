#include "page_walk_rig.h"
#include "qml_scene.h"
#include "test_env.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;

/** The focused field is in view: Tab through a long form scrolls the view that holds it, down and back up. */
class TestUiFormsFocus : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Tab and Shift+Tab move the focus out of a multi-line field, as out of a one-line one: no tab character is typed.
    void tabLeavesAMultiLineField()
    {
        QmlScene scene(480, 400);
        QVERIFY2(scene.load("import QtQuick\nimport Orvantis.Ui\nColumn {\n width: 480\n"
                            " ZvTextField { objectName: 'before'; width: 400; label: 'Nom' }\n"
                            " ZvTextArea { objectName: 'notes'; width: 400; label: 'Notes' }\n"
                            " ZvTextField { objectName: 'after'; width: 400; label: 'Code' } }\n"),
            qPrintable(scene.errors().join(u'\n')));
        scene.window().requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(&scene.window()));
        QQuickItem* notes = findVisibleItem(findItem(scene.root(), u"notes"_s), u"textFieldEditor"_s);
        QQuickItem* after = findVisibleItem(findItem(scene.root(), u"after"_s), u"textFieldEditor"_s);
        QQuickItem* before = findVisibleItem(findItem(scene.root(), u"before"_s), u"textFieldEditor"_s);
        QVERIFY(notes && after && before);
        notes->forceActiveFocus(Qt::TabFocusReason);
        QTRY_VERIFY(notes->hasActiveFocus());
        for (const char letter : { 'D', 'e', 's', 'c' })
            QTest::keyClick(&scene.window(), letter);
        QTest::keyClick(&scene.window(), Qt::Key_Tab);
        QVERIFY(after->hasActiveFocus());
        notes->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(&scene.window(), Qt::Key_Backtab, Qt::ShiftModifier);
        QVERIFY(before->hasActiveFocus());
        QCOMPARE(notes->property("text").toString(), u"Desc"_s);
    }
    // Tab or Shift+Tab into a one-line field selects its text, as the platform's line edits do, so that what is typed
    // replaces it (a number field too: "2" over "1" gives "2", not "21"); a multi-line field keeps its cursor (at the
    // start of a text it was given), and a click puts the cursor where it lands.
    void tabIntoAFieldSelectsItsText_data()
    {
        QTest::addColumn<QByteArray>("target"); // the field after the first one, holding "1"
        QTest::addColumn<bool>("backwards"); // reached by Shift+Tab from a field after it
        QTest::addColumn<bool>("click");
        QTest::addColumn<QString>("typed"); // its text once "2" is typed
        const QByteArray number
            = "ZvTextField { objectName: 'target'; width: 300; label: 'Quantité'; text: '1'; inputMethodHints: Qt.ImhFormattedNumbersOnly }";
        QTest::newRow("a number field") << number << false << false << u"2"_s;
        QTest::newRow("a number field, by Shift+Tab") << number << true << false << u"2"_s;
        // Its show/hide button comes before its input in the Tab order: reached from the field after it.
        QTest::newRow("a password field, by Shift+Tab")
            << QByteArray("ZvTextField { objectName: 'target'; width: 300; label: 'Code'; text: '1'; password: true }") << true << false << u"2"_s;
        QTest::newRow("a multi-line field") << QByteArray("ZvTextArea { objectName: 'target'; width: 300; label: 'Notes'; text: '1' }") << false << false
                                            << u"21"_s;
        QTest::newRow("a number field, clicked") << number << false << true << u"12"_s;
    }
    void tabIntoAFieldSelectsItsText()
    {
        QFETCH(QByteArray, target);
        QFETCH(bool, backwards);
        QFETCH(bool, click);
        QFETCH(QString, typed);
        QmlScene scene(480, 400);
        QVERIFY2(scene.load("import QtQuick\nimport Orvantis.Ui\nColumn {\n width: 480; spacing: 12\n"
                            " ZvTextField { objectName: 'before'; width: 300; label: 'Nom' }\n "
                     + target + "\n ZvTextField { objectName: 'after'; width: 300; label: 'Ville' } }\n"),
            qPrintable(scene.errors().join(u'\n')));
        QVERIFY(scene.activate());
        QQuickItem* field = findItem(scene.root(), u"target"_s);
        QQuickItem* editor = findVisibleItem(field, u"textFieldEditor"_s);
        QVERIFY(editor);
        if (click) {
            // At the end of its text.
            QTest::mouseClick(&scene.window(), Qt::LeftButton, {}, windowPoint(editor) + QPoint(int(editor->width() / 2) - 4, 0));
        } else {
            QQuickItem* from = findVisibleItem(findItem(scene.root(), backwards ? u"after"_s : u"before"_s), u"textFieldEditor"_s);
            from->forceActiveFocus(Qt::TabFocusReason);
            QTRY_VERIFY(from->hasActiveFocus());
            QTest::keyClick(&scene.window(), backwards ? Qt::Key_Backtab : Qt::Key_Tab, backwards ? Qt::ShiftModifier : Qt::NoModifier);
        }
        QTRY_VERIFY(editor->hasActiveFocus());
        QTest::keyClick(&scene.window(), '2');
        QCOMPARE(editor->property("text").toString(), typed);
    }
    void tabKeepsTheFocusedFieldInView()
    {
        QmlScene scene(480, 720);
        QVERIFY2(scene.load("import QtQuick\nimport Orvantis.Ui\nItem {\n width: 480; height: 720\n"
                            " Flickable { objectName: 'view'; anchors.fill: parent; contentHeight: form.implicitHeight\n"
                            "  Column { id: form; width: parent.width; spacing: 12\n"
                            "   Repeater { model: 40; ZvTextField { width: 400; label: 'Champ ' + (index + 1) } } } } }\n"),
            qPrintable(scene.errors().join(u'\n')));
        scene.window().requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(&scene.window()));
        auto* view = findItem(scene.root(), u"view"_s);
        QVERIFY(view->property("contentHeight").toReal() > 4 * view->height());
        const QList<QQuickItem*> editors = findItems(scene.root(), u"textFieldEditor"_s);
        QCOMPARE(editors.size(), 40);
        editors.first()->forceActiveFocus(Qt::TabFocusReason);
        QTRY_VERIFY(editors.first()->hasActiveFocus());
        const auto inView = [&](QQuickItem* item) {
            const QRectF box = item->mapRectToItem(view, QRectF(0, 0, item->width(), item->height()));
            return box.top() >= 0 && box.bottom() <= view->height();
        };
        for (int press = 1; press < 40; ++press) {
            QTest::keyClick(&scene.window(), Qt::Key_Tab);
            QQuickItem* focused = scene.window().activeFocusItem();
            QCOMPARE(focused, editors.at(press));
            QVERIFY2(inView(focused), qPrintable(u"field %1 out of view at %2"_s.arg(press + 1).arg(focused->mapToItem(view, QPointF()).y())));
        }
        QVERIFY(view->property("contentY").toReal() > 0);
        for (int press = 38; press >= 0; --press) {
            QTest::keyClick(&scene.window(), Qt::Key_Backtab, Qt::ShiftModifier);
            QVERIFY2(inView(editors.at(press)), qPrintable(u"field %1 out of view"_s.arg(press + 1)));
        }
    }

    // A list that reuses its rows keeps those scrolled away in its pool, still in the focus chain: Tab and Shift+Tab
    // from the rows in view pass over them to a row drawn or to what follows the list, never to a pooled row.
    void tabPassesOverAListsPooledRows_data()
    {
        QTest::addColumn<bool>("forward");
        QTest::newRow("Tab") << true;
        QTest::newRow("Shift+Tab") << false;
    }
    void tabPassesOverAListsPooledRows()
    {
        QFETCH(bool, forward);
        QmlScene scene(480, 400);
        QVERIFY2(scene.load("import QtQuick\nimport Orvantis.Ui\nColumn {\n width: 480\n"
                            " ZvHover { objectName: 'before'; width: 100; height: 30; onTapped: {} }\n"
                            " ZvListView { objectName: 'list'; width: 480; height: 200; reuseItems: true; cacheBuffer: 0; model: 60\n"
                            "  delegate: ZvHover { required property int index; objectName: 'row' + index; width: 480; height: 40; onTapped: {} } }\n"
                            " ZvHover { objectName: 'after'; width: 100; height: 30; onTapped: {} } }\n"),
            qPrintable(scene.errors().join(u'\n')));
        scene.window().requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(&scene.window()));
        QQuickItem* list = findItem(scene.root(), u"list"_s);
        QTRY_VERIFY(findItem(scene.root(), u"row4"_s));
        // The list shortened: the rows it no longer shows go to its pool, and lie after the rows shown in the chain.
        list->setHeight(80);
        QTRY_VERIFY(!PageWalk::drawn(findItem(scene.root(), u"row4"_s)));
        const QList<QQuickItem*> rows = list->property("contentItem").value<QQuickItem*>()->childItems();
        QVERIFY(std::any_of(rows.cbegin(), rows.cend(), [](const QQuickItem* row) { return !PageWalk::drawn(row); }));

        findItem(scene.root(), forward ? u"before"_s : u"after"_s)->forceActiveFocus(Qt::TabFocusReason);
        for (int press = 0; press < 80; ++press) {
            QTest::keyClick(&scene.window(), forward ? Qt::Key_Tab : Qt::Key_Backtab, forward ? Qt::NoModifier : Qt::ShiftModifier);
            QQuickItem* focused = scene.window().activeFocusItem();
            QVERIFY(focused);
            QVERIFY2(PageWalk::drawn(focused), qPrintable(u"a pooled row has the focus: "_s + focused->objectName()));
            if (focused->objectName() == (forward ? u"after"_s : u"before"_s))
                return;
        }
        QFAIL("Tab never left the list");
    }

    // A field built on Qt's own text input is a Tab stop, as the kit's fields are: Tab reaches it and goes on from it
    // (not from the start of the window's chain).
    void tabReachesTheOwnInputs_data()
    {
        QTest::addColumn<QByteArray>("field");
        QTest::addColumn<QString>("input");
        QTest::newRow("the sidebar editor's label") << QByteArray("import Orvantis.Settings\nSidebarEditorLabelInput { width: 300; height: 36 }")
                                                    << u"sidebarLabelInput"_s;
        QTest::newRow("the legal colour's hexadecimal") << QByteArray("import Orvantis.Settings\nLegalColorPanel { width: 300 }") << u"legalHexField"_s;
        QTest::newRow("the phone number") << QByteArray("import Orvantis.Auth\nAuthPhoneField { width: 300 }") << u"authPhoneInput"_s;
        QTest::newRow("the glass menu's search") << QByteArray("GlassMenu { width: 300; searchable: true; items: [] }") << u"glassMenuSearch"_s;
    }
    void tabReachesTheOwnInputs()
    {
        QFETCH(QByteArray, field);
        QFETCH(QString, input);
        const qsizetype cut = field.indexOf('\n');
        const QByteArray imports = cut >= 0 ? field.left(cut + 1) : QByteArray();
        QmlScene scene(480, 600);
        QVERIFY2(scene.load("import QtQuick\nimport Orvantis.Ui\n" + imports
                     + "Column {\n width: 480\n"
                       " ZvHover { objectName: 'before'; width: 100; height: 30; onTapped: {} }\n "
                     + field.mid(cut + 1)
                     + "\n"
                       " ZvHover { objectName: 'after'; width: 100; height: 30; onTapped: {} } }\n"),
            qPrintable(scene.errors().join(u'\n')));
        scene.window().requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(&scene.window()));
        findItem(scene.root(), u"before"_s)->forceActiveFocus(Qt::TabFocusReason);
        QQuickItem* editor = findItem(scene.root(), input);
        QVERIFY(editor);
        for (int press = 0; press < 10 && scene.window().activeFocusItem() != editor; ++press)
            QTest::keyClick(&scene.window(), Qt::Key_Tab);
        QCOMPARE(scene.window().activeFocusItem(), editor);
        for (int press = 0; press < 10 && scene.window().activeFocusItem()->objectName() != u"after"_s; ++press)
            QTest::keyClick(&scene.window(), Qt::Key_Tab);
        QCOMPARE(scene.window().activeFocusItem()->objectName(), u"after"_s);
    }
};

ORVANTIS_TEST_MAIN(TestUiFormsFocus)
#include "tst_ui_forms_focus.moc"
