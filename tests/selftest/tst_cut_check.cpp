// The walks' check of what a window shows cut, on small scenes: every text, whatever it holds, and every control.

#include "interface_texts.h"
#include "qml_scene.h"
#include "test_env.h"

#include <QQuickItem>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace tst_cut_check {

// Loads small QML scenes, lays them out and compares what InterfaceTexts::cuts reports with what a
// person would see cut. The data-driven test wraps each row's body in an Item inside a 200 by 300
// window and matches the beginning of a finding, or expects none. The other test runs the check
// twice over the same collected texts, so that only the list of exempt words differs.
class TestCutCheck : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void findsWhatShowsCut_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("found"); // the start of a finding, empty for none
        QTest::newRow("a label with a figure, elided")
            << QByteArray("ZvLabel { objectName: 'days'; width: 40; text: 'Encore 26 jours'; elide: Text.ElideRight }") << u"cut, 40 of"_s;
        QTest::newRow("a value it was given, elided") << QByteArray("ZvLabel { objectName: 'amount'; width: 30; text: '1 234,56 €'; elide: Text.ElideRight }")
                                                      << u"cut, 30 of"_s;
        QTest::newRow("the same text with room") << QByteArray("ZvLabel { width: 200; text: 'Encore 26 jours'; elide: Text.ElideRight }") << QString();
        // Nothing clips or elides this label: it starts at 150 in a window 200 wide, which leaves
        // the 50 px the finding begins with.
        QTest::newRow("a text past the window's edge")
            << QByteArray("ZvLabel { x: 150; text: 'Diensten van derden gekoppeld aan uw account' }") << u"cut, 50 of"_s;
        // The card clips at 120 and the button starts at 100, so 20 of its 36 px of width show, at
        // full height.
        QTest::newRow("an icon button half outside its card") << QByteArray(R"qml(
Rectangle {
    objectName: 'card'; width: 120; height: 60; clip: true
    ZvIconButton { objectName: 'close'; x: 100; icon: ZvIcons.solid(0xF00D); tooltip: 'Fermer'; size: 36 }
})qml") << u"out of view, 20x36 of 36x36 px shown"_s;
        QTest::newRow("a button below the window's bottom") << QByteArray("ZvButton { y: 280; label: 'Continuer' }") << u"out of view"_s;
        // The button crosses the viewport's bottom at 100, but the content is 400 high, so
        // scrolling brings it whole into view.
        QTest::newRow("a button below the fold of a scroller") << QByteArray(R"qml(
Flickable {
    width: 200; height: 100; contentHeight: 400; clip: true
    ZvButton { y: 80; label: 'Continuer' }
})qml") << QString();
        QTest::newRow("a drawer wholly outside") << QByteArray("ZvButton { x: -300; label: 'Menu' }") << QString();
        QTest::newRow("a card's title elided by design") << QByteArray(R"qml(
ZvCard { width: 150; title: 'Membres du groupe bien trop long'; Item { height: 10 } })qml")
                                                         << QString();
        // Differs from the row above in its figure: a title with digits is reported when elided.
        QTest::newRow("a card's title holding a count, elided") << QByteArray(R"qml(
ZvCard { width: 150; title: 'Membres du groupe (12)'; Item { height: 10 } })qml")
                                                                << u"cut, "_s;
        // The button is the later sibling, so it is painted over whatever part of the badge
        // reaches past x 50.
        QTest::newRow("a badge under the button beside it") << QByteArray(R"qml(
Item {
    width: 200; height: 40
    ZvBadge { x: 10; text: 'À importer' }
    ZvButton { x: 50; label: 'Importer' }
})qml") << u"under a control"_s;
        QTest::newRow("a button's own label") << QByteArray("ZvButton { label: 'Importer' }") << QString();
        // The bar covers the label at rest, yet the 600 px page scrolls the label clear of it,
        // unlike the badge above.
        QTest::newRow("a bar fixed over a scrolling page") << QByteArray(R"qml(
Item {
    width: 200; height: 300
    Flickable {
        anchors.fill: parent; contentHeight: 600
        ZvLabel { y: 270; text: 'Sous la barre' }
    }
    ZvButton { y: 260; label: 'Barre' }
})qml") << QString();
    }
    void findsWhatShowsCut()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, found);
        QmlScene scene(200, 300);
        QVERIFY2(scene.load("import QtQuick\nimport Orvantis.Ui\nItem {\n" + body + "\n}\n"), qPrintable(scene.errors().join(u'\n')));
        // Positions and elision are read from the items, so the layout has to come before
        // collecting.
        layOut(scene.window());
        QStringList lines;
        for (const InterfaceTexts::Cut& cut : InterfaceTexts::cuts(InterfaceTexts::collect(scene.root()), scene.root(), {}))
            lines.append(cut.line);
        // Every string starts with an empty one, so the prefix match below would accept any
        // finding for these rows.
        if (found.isEmpty()) {
            QVERIFY2(lines.isEmpty(), qPrintable(lines.join(u'\n')));
        } else {
            // One matching line is enough; further findings in the scene do not fail the row.
            QVERIFY2(std::any_of(lines.cbegin(), lines.cend(), [&](const QString& line) { return line.startsWith(found); }), qPrintable(lines.join(u'\n')));
        }
    }

    /** The backend's own words, a long name that its cell shortens, are the data's, not the interface's. */
    void leavesTheBackendsWordsToTheirView()
    {
        QmlScene scene(200, 100);
        QVERIFY(scene.load("import QtQuick\nimport Orvantis.Ui\nItem { ZvLabel { width: 40; text: 'Boulangerie Lemaire'; elide: Text.ElideRight } }\n"));
        layOut(scene.window());
        const QList<InterfaceTexts::Shown> texts = InterfaceTexts::collect(scene.root());
        // Shows that the label really is cut, without which the empty result below would prove
        // nothing.
        QCOMPARE(InterfaceTexts::cuts(texts, scene.root(), {}).size(), 1);
        QVERIFY(InterfaceTexts::cuts(texts, scene.root(), { u"Boulangerie Lemaire"_s }).isEmpty());
    }
};

} // namespace tst_cut_check

using tst_cut_check::TestCutCheck;
ORVANTIS_TEST_MAIN(TestCutCheck)
#include "tst_cut_check.moc"
