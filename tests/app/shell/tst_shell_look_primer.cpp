// The look primer draws each of its specimens in each of its clips, one more a frame, and then goes: nothing of it is
// left in the window once it is done.

#include "qml_scene.h"
#include "test_env.h"

#include <QQmlListReference>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

int loadedSpecimens(QQuickItem* root)
{
    int loaded = 0;
    for (const QQuickItem* loader : findItems(root, u"lookPrimerSpecimen"_s))
        loaded += loader->property("item").value<QQuickItem*>() != nullptr ? 1 : 0;
    return loaded;
}

}

class TstShellLookPrimer : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void drawsEverySpecimenOnceThenGoes()
    {
        // A specimen whose kit item is given a property it does not have, or a picture that cannot be read, says so.
        QTest::failOnWarning(QRegularExpression(u"qrc:/Orvantis/"_s));
        QmlScene scene(1000, 600);
        QVERIFY2(scene.load("import QtQuick\nimport Orvantis.App\nShellLookPrimer {}"), qPrintable(scene.errors().join(u'\n')));
        QQuickItem* primer = scene.root();
        const int specimens = int(QQmlListReference(primer, "specimens").count());
        const int expected = specimens * primer->property("variants").toInt();
        QVERIFY(specimens > 0);

        int frames = 0;
        int mostLoaded = 0;
        const int loadedFirst = loadedSpecimens(primer);
        int lastLoaded = loadedFirst;
        bool oneMoreAFrame = true;
        const QMetaObject::Connection watch = connect(
            &scene.window(), &QQuickWindow::frameSwapped, this,
            [&] {
                ++frames;
                const int loaded = loadedSpecimens(primer);
                oneMoreAFrame = oneMoreAFrame && loaded <= lastLoaded + 1;
                lastLoaded = loaded;
                mostLoaded = std::max(mostLoaded, loaded);
            },
            Qt::DirectConnection);
        QTRY_VERIFY_WITH_TIMEOUT(primer->property("done").toBool(), 30000);
        disconnect(watch);

        QCOMPARE(mostLoaded, expected);
        QVERIFY2(oneMoreAFrame, "more than one specimen came in one frame");
        QVERIFY(frames >= expected - loadedFirst);
        QTRY_COMPARE(loadedSpecimens(primer), 0);
        for (const QQuickItem* child : primer->childItems())
            QVERIFY(child->inherits("QQuickRepeater") || !child->isVisible());
    }
};

ORVANTIS_TEST_MAIN(TstShellLookPrimer)
#include "tst_shell_look_primer.moc"
