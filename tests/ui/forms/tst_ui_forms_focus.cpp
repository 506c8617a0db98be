#include "qml_scene.h"
#include "test_env.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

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
};

ORVANTIS_TEST_MAIN(TestUiFormsFocus)
#include "tst_ui_forms_focus.moc"
