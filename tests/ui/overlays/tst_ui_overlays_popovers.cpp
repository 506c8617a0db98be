#include "overlay_scene.h"
#include "test_env.h"
#include "ui/components/overlays/zv_menu.h"
#include "ui/components/overlays/zv_overlays.h"
#include "ui/components/overlays/zv_popover_geometry.h"

#include <QFile>
#include <QQmlListReference>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(ZvPopoverPlacement::Value)

namespace {
QCoro::Task<> popoverInto(QQuickItem* anchor, ZvPopoverOptions options, std::optional<QVariant>* value)
{
    *value = co_await showZvPopover(anchor, options);
}

}

/** Popover placement, popovers through the overlay host, and dropdown menus. */
class TestUiOverlaysPopovers : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    QUrl writeQml(const QString& name, const QByteArray& qml) { return writeQmlFile(m_dir.path(), name, qml); }

    QUrl pickerBody()
    {
        return writeQml(u"Picker.qml"_s,
            "import QtQuick\nimport Orvantis.Ui\n"
            "ZvPopoverPanel { property real contentHeight: 200; implicitHeight: contentHeight; padding: 6\n"
            "  MouseArea { objectName: \"pick\"; width: 100; height: 30; onClicked: ZvOverlay.close(\"bleu\") } }\n");
    }

private Q_SLOTS:
    void init() { clearOverlays(); }
    void cleanup() { clearOverlays(); }

    void placement_data()
    {
        QTest::addColumn<QRectF>("anchor");
        QTest::addColumn<QSizeF>("overlay");
        QTest::addColumn<qreal>("width");
        QTest::addColumn<int>("placement");
        QTest::addColumn<bool>("alignRight");
        QTest::addColumn<qreal>("maxHeight"); // 0: none given
        QTest::addColumn<bool>("above");
        QTest::addColumn<qreal>("limit");
        QTest::addColumn<qreal>("x");
        QTest::addColumn<qreal>("edgeY");
        const QSizeF overlay(1000, 800);
        const int autoPlace = ZvPopoverPlacement::Auto;
        // 200 from the bottom: 192 below is under 240 and the 552 above is larger.
        QTest::newRow("auto flips above near the bottom")
            << QRectF(100, 560, 120, 40) << overlay << 300.0 << autoPlace << false << 0.0 << true << 480.0 << 100.0 << 554.0;
        QTest::newRow("auto stays below with 240 of room")
            << QRectF(100, 512, 120, 40) << overlay << 300.0 << autoPlace << false << 0.0 << false << 234.0 << 100.0 << 558.0;
        QTest::newRow("auto below when above is no larger")
            << QRectF(100, 180, 120, 40) << QSizeF(1000, 400) << 300.0 << autoPlace << false << 0.0 << false << 166.0 << 100.0 << 226.0;
        QTest::newRow("forced below, 150 of room, max 600")
            << QRectF(100, 602, 120, 40) << overlay << 300.0 << int(ZvPopoverPlacement::Below) << false << 600.0 << false << 144.0 << 100.0 << 648.0;
        QTest::newRow("forced below, 50 of room") << QRectF(100, 702, 120, 40) << overlay << 300.0 << int(ZvPopoverPlacement::Below) << false << 600.0 << false
                                                  << 80.0 << 100.0 << 748.0;
        QTest::newRow("forced above") << QRectF(100, 100, 120, 40) << overlay << 300.0 << int(ZvPopoverPlacement::Above) << false << 0.0 << true << 86.0
                                      << 100.0 << 94.0;
        QTest::newRow("pushed in from the right edge")
            << QRectF(900, 100, 80, 40) << overlay << 300.0 << autoPlace << false << 0.0 << false << 480.0 << 692.0 << 146.0;
        QTest::newRow("never past the left margin") << QRectF(50, 100, 80, 40) << QSizeF(200, 800) << 300.0 << autoPlace << false << 0.0 << false << 480.0
                                                    << 8.0 << 146.0;
        QTest::newRow("aligned right on the anchor") << QRectF(600, 100, 120, 40) << overlay << 300.0 << autoPlace << true << 0.0 << false << 480.0 << 420.0
                                                     << 146.0;
        QTest::newRow("aligned right keeps 8 from the edge")
            << QRectF(900, 100, 100, 40) << overlay << 300.0 << autoPlace << true << 0.0 << false << 480.0 << 692.0 << 146.0;
        QTest::newRow("no box: the origin") << QRectF() << overlay << 300.0 << autoPlace << false << 0.0 << false << 480.0 << 0.0 << 6.0;
    }
    void placement()
    {
        QFETCH(QRectF, anchor);
        QFETCH(QSizeF, overlay);
        QFETCH(qreal, width);
        QFETCH(int, placement);
        QFETCH(bool, alignRight);
        QFETCH(qreal, maxHeight);
        QFETCH(bool, above);
        QFETCH(qreal, limit);
        QFETCH(qreal, x);
        QFETCH(qreal, edgeY);
        ZvPopoverRequestSize size;
        size.width = width;
        size.placement = ZvPopoverPlacement::Value(placement);
        size.alignRight = alignRight;
        if (maxHeight > 0)
            size.maxHeight = maxHeight;
        const ZvPopoverGeometry g = ZvPopoverGeometry::compute(anchor, overlay, size);
        QCOMPARE(g.above, above);
        QCOMPARE(g.maxHeight, limit);
        QCOMPARE(g.x, x);
        QCOMPARE(g.edgeY, edgeY);
    }

    void width_data()
    {
        QTest::addColumn<qreal>("width");
        QTest::addColumn<bool>("matchAnchor");
        QTest::addColumn<qreal>("minWidth");
        QTest::addColumn<qreal>("overlayWidth");
        QTest::addColumn<qreal>("result");
        QTest::newRow("given") << 300.0 << false << 0.0 << 1000.0 << 300.0;
        QTest::newRow("anchor's, raised to the minimum") << 0.0 << true << 280.0 << 1000.0 << 280.0;
        QTest::newRow("anchor's") << 0.0 << true << 0.0 << 1000.0 << 180.0;
        QTest::newRow("limited to the overlay minus 16") << 900.0 << false << 0.0 << 600.0 << 584.0;
        QTest::newRow("minimum limited too") << 100.0 << false << 700.0 << 600.0 << 584.0;
        QTest::newRow("tiny overlay") << 100.0 << false << 0.0 << 10.0 << 0.0;
    }
    void width()
    {
        QFETCH(qreal, width);
        QFETCH(bool, matchAnchor);
        QFETCH(qreal, minWidth);
        QFETCH(qreal, overlayWidth);
        QFETCH(qreal, result);
        ZvPopoverRequestSize size;
        size.width = width;
        size.matchAnchorWidth = matchAnchor;
        size.minWidth = minWidth;
        QCOMPARE(ZvPopoverGeometry::resolveWidth(size, 180, overlayWidth), result);
    }

    void popoverFlipsAboveAtTheWindowEdge_data()
    {
        QTest::addColumn<int>("anchorX");
        QTest::addColumn<int>("anchorY");
        QTest::addColumn<bool>("above");
        QTest::newRow("top left: below") << 40 << 40 << false;
        QTest::newRow("bottom: above") << 40 << 700 << true;
        QTest::newRow("right edge: pushed in") << 1180 << 40 << false;
    }
    void popoverFlipsAboveAtTheWindowEdge()
    {
        QFETCH(int, anchorX);
        QFETCH(int, anchorY);
        QFETCH(bool, above);
        auto scene = overlayScene(1280, 800, "Rectangle { objectName: \"anchor\"; width: 80; height: 36 }");
        QQuickItem* anchor = findItem(scene->root(), u"anchor"_s);
        anchor->setPosition(QPointF(anchorX, anchorY));
        ZvPopoverOptions options;
        options.content = pickerBody();
        options.size.width = 300;
        ZvPopoverRequest* request = ZvOverlays::instance()->openPopover(anchor, options);
        QCOMPARE(request->above(), above);
        QTRY_VERIFY(findItem(scene->root(), u"popoverPanel"_s));
        QQuickItem* panel = findItem(scene->root(), u"popoverPanel"_s);
        QCOMPARE(panel->width(), 300.0);
        QCOMPARE(panel->height(), 200.0);
        if (above)
            QCOMPARE(panel->y() + panel->height(), anchorY - 6.0);
        else
            QCOMPARE(panel->y(), anchorY + 36 + 6.0);
        QCOMPARE(panel->x(), anchorX + 300 > 1280 - 8 ? 1280 - 8 - 300.0 : qreal(anchorX));
        request->dismiss();
    }

    void popoverResult_data()
    {
        QTest::addColumn<bool>("inside");
        QTest::addColumn<QVariant>("value");
        QTest::newRow("content closes with a value") << true << QVariant(u"bleu"_s);
        QTest::newRow("tap outside") << false << QVariant();
    }
    void popoverResult()
    {
        QFETCH(bool, inside);
        QFETCH(QVariant, value);
        auto scene = overlayScene(1280, 800, "Rectangle { objectName: \"anchor\"; x: 100; y: 100; width: 80; height: 36 }");
        ZvPopoverOptions options;
        options.content = pickerBody();
        options.size.width = 240;
        std::optional<QVariant> result;
        auto task = popoverInto(findItem(scene->root(), u"anchor"_s), options, &result);
        QTRY_VERIFY(findVisibleItem(scene->root(), u"pick"_s));
        QTRY_COMPARE(findItem(scene->root(), u"popoverLayer"_s)->property("progress").toReal(), 1.0);
        const QPoint target = inside ? windowPoint(findVisibleItem(scene->root(), u"pick"_s)) : QPoint(900, 600);
        QTest::mouseClick(&scene->window(), Qt::LeftButton, {}, target);
        QTRY_VERIFY(result.has_value());
        QCOMPARE(*result, value);
        QTRY_VERIFY(!findItem(scene->root(), u"popoverLayer"_s));
    }

    void popoverIsHeightLimited()
    {
        auto scene = overlayScene(1280, 800, "Rectangle { objectName: \"anchor\"; x: 100; y: 600; width: 80; height: 36 }");
        ZvPopoverOptions options;
        options.content = pickerBody();
        options.size.width = 240;
        options.size.placement = ZvPopoverPlacement::Below;
        ZvPopoverRequest* request = ZvOverlays::instance()->openPopover(findItem(scene->root(), u"anchor"_s), options);
        // 800 - 636 - 8 below, minus the gap.
        QCOMPARE(request->maxHeight(), 150.0);
        QTRY_VERIFY(findItem(scene->root(), u"popoverPanel"_s));
        QCOMPARE(findItem(scene->root(), u"popoverPanel"_s)->height(), 150.0);
        request->dismiss();
    }

    void menuItemClosesTheMenuBeforeItsAction_data()
    {
        QTest::addColumn<bool>("closeOnTap");
        QTest::newRow("close on tap") << true;
        QTest::newRow("stays open") << false;
    }
    void menuItemClosesTheMenuBeforeItsAction()
    {
        QFETCH(bool, closeOnTap);
        auto scene = overlayScene(1280, 800,
            QByteArray("ZvDropdownMenu { id: menu; objectName: \"menu\"; x: 40; y: 40; width: 120; height: 36\n"
                       "  entries: [ ZvMenuSection { label: \"Exporter\" }, ZvMenuItem { objectName: \"pdf\"; label: \"PDF\"; icon: \"fa-solid fa-file-pdf\"; "
                       "closeOnTap: ")
                + (closeOnTap ? "true" : "false")
                + " }, ZvMenuDivider {}, ZvMenuItem { label: \"Supprimer\"; danger: true } ]\n"
                  "  Rectangle { anchors.fill: parent } }");
        QQuickItem* menu = findItem(scene->root(), u"menu"_s);
        QVariant opened;
        QVERIFY(QMetaObject::invokeMethod(menu, "open", Q_RETURN_ARG(QVariant, opened)));
        auto* request = qobject_cast<ZvOverlayRequest*>(opened.value<QObject*>());
        QVERIFY(request);
        QTRY_COMPARE(findItems(scene->root(), u"menuRow"_s).size(), 2);
        QCOMPARE(findItems(scene->root(), u"menuSection"_s).size(), 1);
        QCOMPARE(findItems(scene->root(), u"menuDivider"_s).size(), 1);
        QCOMPARE(findItem(scene->root(), u"popoverPanel"_s)->width(), 220.0);
        QCOMPARE(findItem(scene->root(), u"popoverPanel"_s)->y(), 40 + 36 + 6.0);

        ZvMenuItem* pdf = nullptr;
        QQmlListReference entries(menu, "entries");
        for (qsizetype i = 0; i < entries.count(); ++i)
            if (entries.at(i)->objectName() == u"pdf"_s)
                pdf = qobject_cast<ZvMenuItem*>(entries.at(i));
        QVERIFY(pdf);
        bool doneWhenTriggered = false;
        int triggered = 0;
        connect(pdf, &ZvMenuItem::triggered, this, [&] {
            ++triggered;
            doneWhenTriggered = request->isDone();
        });
        QTRY_COMPARE(findItem(scene->root(), u"popoverLayer"_s)->property("progress").toReal(), 1.0);
        QQuickItem* row = findItems(scene->root(), u"menuRow"_s).first();
        QTest::mouseClick(&scene->window(), Qt::LeftButton, {}, windowPoint(row));
        QCOMPARE(triggered, 1);
        QCOMPARE(doneWhenTriggered, closeOnTap);
        QCOMPARE(request->isDone(), closeOnTap);
        if (!closeOnTap)
            request->dismiss();
    }

    /** A tooltip over the trigger of a menu: the menu opening closes it (it is drawn above every overlay and would
     *  cover the menu's rows), and it shows again on the next hover once the menu has gone. */
    void menuClosesItsTriggersTooltip()
    {
        auto scene = overlayScene(1280, 800,
            "ZvDropdownMenu { id: menu; objectName: \"menu\"; x: 40; y: 700; width: 120; height: 36\n"
            "  entries: [ ZvMenuItem { label: \"Loyer\" }, ZvMenuItem { label: \"Retirer la justification\"; danger: true } ]\n"
            "  Rectangle { objectName: \"trigger\"; anchors.fill: parent\n"
            "    ZvTooltip { objectName: \"tip\"; text: \"Justification rapide\" } } }");
        QQuickItem* trigger = findItem(scene->root(), u"trigger"_s);
        QQuickItem* tip = findItem(scene->root(), u"tip"_s);
        QVERIFY(trigger && tip);
        QTest::mouseMove(&scene->window(), windowPoint(trigger) + QPoint(1, 0));
        QTest::mouseMove(&scene->window(), windowPoint(trigger));
        QTRY_VERIFY(tip->property("popup").value<QObject*>());
        QObject* popup = tip->property("popup").value<QObject*>();
        QTRY_VERIFY(popup->property("opened").toBool());

        QVariant opened;
        QVERIFY(QMetaObject::invokeMethod(findItem(scene->root(), u"menu"_s), "open", Q_RETURN_ARG(QVariant, opened)));
        auto* request = qobject_cast<ZvOverlayRequest*>(opened.value<QObject*>());
        QVERIFY(request);
        QTRY_COMPARE(findItem(scene->root(), u"popoverLayer"_s)->property("progress").toReal(), 1.0);
        QTRY_VERIFY(!popup->property("visible").toBool());
        QVERIFY(!tip->property("shown").toBool());

        request->dismiss();
        QTRY_COMPARE(ZvOverlays::instance()->openCount(), 0);
        QTest::mouseMove(&scene->window(), { 600, 100 });
        QTRY_VERIFY(!tip->property("hovering").toBool());
        QTest::mouseMove(&scene->window(), windowPoint(trigger));
        QTRY_VERIFY(popup->property("opened").toBool());
    }

    void disabledMenuAndRows()
    {
        auto scene = overlayScene(1280, 800,
            "ZvDropdownMenu { objectName: \"menu\"; width: 120; height: 36; enabled: false\n"
            "  entries: [ ZvMenuItem { label: \"PDF\" } ] }\n"
            "ZvDropdownMenu { objectName: \"menu2\"; y: 100; width: 120; height: 36\n"
            "  entries: [ ZvMenuItem { objectName: \"off\"; label: \"Inactif\"; enabled: false } ] }");
        QVariant opened;
        QVERIFY(QMetaObject::invokeMethod(findItem(scene->root(), u"menu"_s), "open", Q_RETURN_ARG(QVariant, opened)));
        QVERIFY(opened.isNull() || !opened.value<QObject*>());
        QCOMPARE(ZvOverlays::instance()->openCount(), 0);

        QVERIFY(QMetaObject::invokeMethod(findItem(scene->root(), u"menu2"_s), "open", Q_RETURN_ARG(QVariant, opened)));
        auto* request = qobject_cast<ZvOverlayRequest*>(opened.value<QObject*>());
        QTRY_VERIFY(findItem(scene->root(), u"menuRow"_s));
        QQuickItem* row = findItem(scene->root(), u"menuRow"_s);
        QCOMPARE(row->opacity(), 0.5);
        QTRY_COMPARE(findItem(scene->root(), u"popoverLayer"_s)->property("progress").toReal(), 1.0);
        QTest::mouseClick(&scene->window(), Qt::LeftButton, {}, windowPoint(row));
        QVERIFY(!request->isDone());
        request->dismiss();
    }

    void rowColours_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("hovered");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QRgb>("text");
        QTest::addColumn<QRgb>("icon");
        QTest::addColumn<QRgb>("background");
        QTest::addColumn<QRgb>("border");
        QTest::newRow("plain light") << u"plain"_s << false << false << QRgb(0xFF374151) << QRgb(0xFF818CF8) << QRgb(0) << QRgb(0);
        QTest::newRow("plain dark") << u"plain"_s << false << true << QRgb(0xFFE6EBF5) << QRgb(0xFF818CF8) << QRgb(0) << QRgb(0);
        QTest::newRow("plain hovered") << u"plain"_s << true << false << QRgb(0xFF4338CA) << QRgb(0xFF4F46E5) << QRgb(0xFFEEF2FF) << QRgb(0);
        QTest::newRow("danger hovered light") << u"danger"_s << true << false << QRgb(0xFFDC2626) << QRgb(0xFFF87171) << QRgb(0xFFFEF2F2) << QRgb(0);
        QTest::newRow("danger hovered dark") << u"danger"_s << true << true << QRgb(0xFFDC2626) << QRgb(0xFFF87171) << QRgb(0x26EF4444) << QRgb(0);
        QTest::newRow("success hovered") << u"success"_s << true << false << QRgb(0xFF047857) << QRgb(0xFF059669) << QRgb(0xFFECFDF5) << QRgb(0);
        QTest::newRow("selected at rest") << u"selected"_s << false << false << QRgb(0xFF4338CA) << QRgb(0xFF4F46E5) << QRgb(0xFFEEF2FF) << QRgb(0xFFC7D2FE);
        QTest::newRow("selected dark") << u"selected"_s << false << true << QRgb(0xFFC7D2FE) << QRgb(0xFF818CF8) << QRgb(0x29818CF8) << QRgb(0x59818CF8);
    }
    void rowColours()
    {
        QFETCH(QString, state);
        QFETCH(bool, hovered);
        QFETCH(bool, dark);
        QFETCH(QRgb, text);
        QFETCH(QRgb, icon);
        QFETCH(QRgb, background);
        QFETCH(QRgb, border);
        ZvMenuItem item;
        item.setDanger(state == u"danger"_s);
        item.setSuccess(state == u"success"_s);
        item.setSelected(state == u"selected"_s);
        const ZvMenuRowColors c = item.colors(hovered, dark);
        QCOMPARE(c.text.rgba(), text);
        QCOMPARE(c.icon.rgba(), icon);
        QCOMPARE(c.background.rgba(), background);
        QCOMPARE(c.border.rgba(), border);
    }

    void itemIconColourIsKeptUntilHovered()
    {
        ZvMenuItem item;
        item.setIconColor(QColor::fromRgba(0xFF10B981));
        QCOMPARE(item.colors(false, false).icon.rgba(), QRgb(0xFF10B981));
        QCOMPARE(item.colors(true, false).icon.rgba(), QRgb(0xFF4F46E5));
    }
};

ORVANTIS_TEST_MAIN(TestUiOverlaysPopovers)
#include "tst_ui_overlays_popovers.moc"
