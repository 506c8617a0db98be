#include "qml_scene.h"
#include "test_env.h"
#include "test_motion.h"

#include <QQuickItem>
#include <QTest>

using namespace Qt::StringLiterals;

// The kit's list view draws nothing once its rows are laid out. No list shows ListView's built-in highlight, but a
// ListView sizes and moves one toward its current row at 400 px a second: each change below would keep it (and the
// window's frames) going for more than ten seconds.
class TestUiListView : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void aListAtRestRunsNoAnimation_data()
    {
        // What changes once the list is shown: a property of the list and its new value.
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QVariant>("value");
        QTest::newRow("nothing") << QByteArray() << QVariant();
        QTest::newRow("the rows widen with the list") << QByteArray("width") << QVariant(4200.0);
        QTest::newRow("the current row moves far") << QByteArray("currentIndex") << QVariant(99);
    }
    void aListAtRestRunsNoAnimation()
    {
        QFETCH(QByteArray, property);
        QFETCH(QVariant, value);
        QmlScene scene(1280, 800);
        QVERIFY2(scene.load("import QtQuick\n"
                            "import Orvantis.Ui\n"
                            "Item {\n"
                            "    ZvListView {\n"
                            "        objectName: \"list\"\n"
                            "        width: 200; height: 400\n"
                            "        model: 100\n"
                            "        delegate: Rectangle { required property int index; width: ListView.view.width; height: 52; color: \"grey\" }\n"
                            "    }\n"
                            "}\n"),
            qPrintable(scene.errors().join(u'\n')));
        (void)scene.grab();
        QQuickItem* list = findItem(scene.root(), u"list"_s);
        QVERIFY(list && list->property("count").toInt() > 0);
        QTRY_COMPARE(TestMotion::runningAnimations(), 0);
        if (!property.isEmpty()) {
            QVERIFY(list->setProperty(property.constData(), value));
            (void)scene.grab();
            QTRY_COMPARE(TestMotion::runningAnimations(), 0);
        }
    }
};

ORVANTIS_TEST_MAIN(TestUiListView)
#include "tst_ui_list_view.moc"
