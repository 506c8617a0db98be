/*
 * Checks where an anchored popover is put and how popovers and dropdown menus open, close and hand
 * back the focus. The geometry and row colour tests call plain C++ values with no window, while
 * the others build a QML scene, open a request through the overlay host or a menu's open(), and
 * drive it with simulated mouse and keys. The overlay host and the press gate are singletons
 * shared by the tests, so init() and cleanup() reset them around each test. Items are found in the
 * scene by object name, so the names in the QML snippets and in the data tables have to agree.
 */
#include "overlay_scene.h"
#include "test_env.h"
#include "ui/components/buttons/zv_press_gate.h"
#include "ui/components/overlays/zv_menu.h"
#include "ui/components/overlays/zv_overlays.h"
#include "ui/components/overlays/zv_popover_geometry.h"

#include <QFile>
#include <QPointer>
#include <QQmlListReference>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <functional>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(ZvPopoverPlacement::Value)

namespace {
/** An item and the names above it, for a failure's message. */
QString describe(const QQuickItem* item)
{
    // The class name of a QML-made item carries a suffix starting with _QML, and section() keeps
    // only what stands before it. A null item skips the loop and leaves the list empty, which
    // gives "nothing".
    QStringList names;
    for (const QQuickItem* at = item; at; at = at->parentItem())
        names.append(QString::fromLatin1(at->metaObject()->className()).section(u"_QML"_s, 0, 0) + u':' + at->objectName());
    return names.isEmpty() ? u"nothing"_s : names.join(u" < "_s);
}

// A coroutine, so the options are taken by value: its own copy lasts while it is suspended, which
// a reference to a caller's temporary would not. The target of value has to outlive the wait,
// because it is written only when the popover ends.
QCoro::Task<> popoverInto(QQuickItem* anchor, ZvPopoverOptions options, std::optional<QVariant>* value)
{
    *value = co_await showZvPopover(anchor, options);
}

}

/** Popover placement, popovers through the overlay host, and dropdown menus. */
class TestUiOverlaysPopovers : public QObject {
    Q_OBJECT

private:
    // Lives as long as the test object, so the QML files written here are still there when an
    // overlay loads them. Writing the same name again reuses the same path.
    QTemporaryDir m_dir;

    QUrl writeQml(const QString& name, const QByteArray& qml) { return writeQmlFile(m_dir.path(), name, qml); }

    // Content with a fixed height of 200 and a tap area that closes the popover with the value
    // "bleu". popoverResult_data() expects that same string, and the height tests count on the
    // 200.
    QUrl pickerBody()
    {
        return writeQml(u"Picker.qml"_s,
            "import QtQuick\nimport Orvantis.Ui\n"
            "ZvPopoverPanel { property real contentHeight: 200; implicitHeight: contentHeight; padding: 6\n"
            "  MouseArea { objectName: \"pick\"; width: 100; height: 30; onClicked: ZvOverlay.close(\"bleu\") } }\n");
    }

    /** A window whose page holds one button ("Liste", counting its presses), activated for the keys. */
    static std::unique_ptr<QmlScene> pageBehindAModal()
    {
        auto scene = overlayScene(1280, 800, "ZvButton { objectName: \"pageButton\"; property int presses: 0; label: \"Liste\"; onClicked: presses++ }");
        // Activation is only requested here and the window system grants it later, so the tests
        // that send keys wait with qWaitForWindowActive() first.
        scene->window().requestActivate();
        return scene;
    }

private Q_SLOTS:
    void init() { clearOverlays(); }
    void cleanup()
    {
        // QtTest runs cleanup() even when a check has failed and returned early from the test, so
        // an overlay left open, or a press gate clock set by hand, does not reach the next test.
        clearOverlays();
        ZvPressGate::instance()->setTime(std::nullopt);
    }

    // The expected numbers follow from a margin of 8 to the overlay's edges and a gap of 6 to the
    // anchor. For an anchor ending at y 600 in an overlay 800 high, the room below is 800 - 600 -
    // 8 = 192. The limit is the room less the gap, held between 80 and a maximum, and edgeY is the
    // popover's edge nearest the anchor.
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
        // The boundary of the flip: 800 - 552 - 8 leaves exactly 240 below, which is enough even
        // though the 504 above is larger. The limit is 240 - 6 = 234.
        QTest::newRow("auto stays below with 240 of room")
            << QRectF(100, 512, 120, 40) << overlay << 300.0 << autoPlace << false << 0.0 << false << 234.0 << 100.0 << 558.0;
        // Both sides have 172 (400 - 220 - 8 and 180 - 8). It is under 240, but above is not
        // strictly larger, so the popover stays below with 172 - 6 = 166.
        QTest::newRow("auto below when above is no larger")
            << QRectF(100, 180, 120, 40) << QSizeF(1000, 400) << 300.0 << autoPlace << false << 0.0 << false << 166.0 << 100.0 << 226.0;
        // A given maximum does not widen the room: 800 - 642 - 8 = 150, less the gap, is 144, well
        // under 600.
        QTest::newRow("forced below, 150 of room, max 600")
            << QRectF(100, 602, 120, 40) << overlay << 300.0 << int(ZvPopoverPlacement::Below) << false << 600.0 << false << 144.0 << 100.0 << 648.0;
        // The room gives only 50 - 6 = 44, so the lower bound of 80 applies and the popover may
        // reach past the margin.
        QTest::newRow("forced below, 50 of room") << QRectF(100, 702, 120, 40) << overlay << 300.0 << int(ZvPopoverPlacement::Below) << false << 600.0 << false
                                                  << 80.0 << 100.0 << 748.0;
        // Above is kept although there is far more room below; the limit is 100 - 8 - 6 = 86 and
        // the edge is 100 - 6 = 94.
        QTest::newRow("forced above") << QRectF(100, 100, 120, 40) << overlay << 300.0 << int(ZvPopoverPlacement::Above) << false << 0.0 << true << 86.0
                                      << 100.0 << 94.0;
        // Starting at 900 it would end at 1200, so x is pulled back to 1000 - 8 - 300 = 692.
        QTest::newRow("pushed in from the right edge")
            << QRectF(900, 100, 80, 40) << overlay << 300.0 << autoPlace << false << 0.0 << false << 480.0 << 692.0 << 146.0;
        // The popover is wider than the overlay: the right edge alone would give 200 - 8 - 300 =
        // -108, and the left margin of 8 wins over it.
        QTest::newRow("never past the left margin") << QRectF(50, 100, 80, 40) << QSizeF(200, 800) << 300.0 << autoPlace << false << 0.0 << false << 480.0
                                                    << 8.0 << 146.0;
        // The right edges meet: 600 + 120 - 300 = 420.
        QTest::newRow("aligned right on the anchor") << QRectF(600, 100, 120, 40) << overlay << 300.0 << autoPlace << true << 0.0 << false << 480.0 << 420.0
                                                     << 146.0;
        // Aligning on the anchor's right edge would give 1000 - 300 = 700, which the right margin
        // lowers to 692.
        QTest::newRow("aligned right keeps 8 from the edge")
            << QRectF(900, 100, 100, 40) << overlay << 300.0 << autoPlace << true << 0.0 << false << 480.0 << 692.0 << 146.0;
        // An empty anchor gives x 0, without the left margin of 8 that the other rows keep; the
        // gap of 6 still applies to the edge.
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
        // The maximum is left unset for 0, so that the default limit is what gets tested and not a
        // maximum of zero.
        if (maxHeight > 0)
            size.maxHeight = maxHeight;
        const ZvPopoverGeometry g = ZvPopoverGeometry::compute(anchor, overlay, size);
        QCOMPARE(g.above, above);
        QCOMPARE(g.maxHeight, limit);
        QCOMPARE(g.x, x);
        QCOMPARE(g.edgeY, edgeY);
    }

    // The anchor is 180 wide in every row, passed by width(). The order the rows pin down is: the
    // given or the anchor's width, then the minimum, then the overlay's width less 16, and never
    // below 0.
    void width_data()
    {
        QTest::addColumn<qreal>("width");
        QTest::addColumn<bool>("matchAnchor");
        QTest::addColumn<qreal>("minWidth");
        QTest::addColumn<qreal>("overlayWidth");
        QTest::addColumn<qreal>("result");
        QTest::newRow("given") << 300.0 << false << 0.0 << 1000.0 << 300.0;
        // The anchor's 180 is below the minimum of 280, so the minimum is the result.
        QTest::newRow("anchor's, raised to the minimum") << 0.0 << true << 280.0 << 1000.0 << 280.0;
        QTest::newRow("anchor's") << 0.0 << true << 0.0 << 1000.0 << 180.0;
        QTest::newRow("limited to the overlay minus 16") << 900.0 << false << 0.0 << 600.0 << 584.0;
        // The overlay's limit comes after the minimum: 700 is asked for, but 600 - 16 = 584 is all
        // there is.
        QTest::newRow("minimum limited too") << 100.0 << false << 700.0 << 600.0 << 584.0;
        // 10 - 16 is negative, and the result stops at 0 so that no negative width comes out.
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
        // The anchor ends at 736, which leaves 800 - 736 - 8 = 56 below against 692 above.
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
        // The anchor is moved once the scene exists, so one snippet serves every row; it has to be
        // in place before openPopover(), whose request is checked straight away.
        anchor->setPosition(QPointF(anchorX, anchorY));
        ZvPopoverOptions options;
        options.content = pickerBody();
        options.size.width = 300;
        ZvPopoverRequest* request = ZvOverlays::instance()->openPopover(anchor, options);
        // The side is known as soon as the request is returned, before any panel has been created;
        // the panel itself is waited for below.
        QCOMPARE(request->above(), above);
        QTRY_VERIFY(findItem(scene->root(), u"popoverPanel"_s));
        QQuickItem* panel = findItem(scene->root(), u"popoverPanel"_s);
        QCOMPARE(panel->width(), 300.0);
        // The content's own 200, since each row leaves more room than that on the chosen side.
        QCOMPARE(panel->height(), 200.0);
        if (above)
            QCOMPARE(panel->y() + panel->height(), anchorY - 6.0);
        else
            QCOMPARE(panel->y(), anchorY + 36 + 6.0);
        // Only the anchor at 1180 would cross the right margin (1480 against 1272), so its panel
        // is expected at 1280 - 8 - 300 = 972; the others start at the anchor's x.
        QCOMPARE(panel->x(), anchorX + 300 > 1280 - 8 ? 1280 - 8 - 300.0 : qreal(anchorX));
        request->dismiss();
    }

    void popoverResult_data()
    {
        QTest::addColumn<bool>("inside");
        QTest::addColumn<QVariant>("value");
        QTest::newRow("content closes with a value") << true << QVariant(u"bleu"_s);
        // Closing without a choice gives an invalid QVariant, which still counts as a result.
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
        // The optional tells a popover that is still open (no value) from one that ended with an
        // empty QVariant. A plain QVariant could not show the difference for the tap outside.
        std::optional<QVariant> result;
        // The coroutine runs up to its co_await and then returns here, so the clicks below can be
        // sent while it waits for the popover's result.
        auto task = popoverInto(findItem(scene->root(), u"anchor"_s), options, &result);
        QTRY_VERIFY(findVisibleItem(scene->root(), u"pick"_s));
        // The click waits for the end of the opening, so its point is taken from a panel that has
        // reached its place.
        QTRY_COMPARE(findItem(scene->root(), u"popoverLayer"_s)->property("progress").toReal(), 1.0);
        // The panel covers x 100 to 340 and y 142 to 342, so (900, 600) is clear of both the panel
        // and the anchor.
        const QPoint target = inside ? windowPoint(findVisibleItem(scene->root(), u"pick"_s)) : QPoint(900, 600);
        QTest::mouseClick(&scene->window(), Qt::LeftButton, {}, target);
        QTRY_VERIFY(result.has_value());
        QCOMPARE(*result, value);
        // The layer may outlast the result, so its removal is waited for separately.
        QTRY_VERIFY(!findItem(scene->root(), u"popoverLayer"_s));
    }

    void popoverIsHeightLimited()
    {
        auto scene = overlayScene(1280, 800, "Rectangle { objectName: \"anchor\"; x: 100; y: 600; width: 80; height: 36 }");
        ZvPopoverOptions options;
        options.content = pickerBody();
        options.size.width = 240;
        // Forced below, as automatic placement would flip: 156 of room is under 240 and there is
        // more above.
        options.size.placement = ZvPopoverPlacement::Below;
        ZvPopoverRequest* request = ZvOverlays::instance()->openPopover(findItem(scene->root(), u"anchor"_s), options);
        // 800 - 636 - 8 below, minus the gap.
        QCOMPARE(request->maxHeight(), 150.0);
        QTRY_VERIFY(findItem(scene->root(), u"popoverPanel"_s));
        // The content asks for 200, so a height of 150 shows that the panel obeys the request's
        // limit.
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
        // The flag is written into the QML text as a literal, so the item has it from its
        // creation. The entries mix two rows with one section and one divider, which the counts
        // below tell apart.
        auto scene = overlayScene(1280, 800,
            QByteArray("ZvDropdownMenu { id: menu; objectName: \"menu\"; x: 40; y: 40; width: 120; height: 36\n"
                       "  entries: [ ZvMenuSection { label: \"Exporter\" }, ZvMenuItem { objectName: \"pdf\"; label: \"PDF\"; icon: \"fa-solid fa-file-pdf\"; "
                       "closeOnTap: ")
                + (closeOnTap ? "true" : "false")
                + " }, ZvMenuDivider {}, ZvMenuItem { label: \"Supprimer\"; danger: true } ]\n"
                  "  Rectangle { anchors.fill: parent } }");
        QQuickItem* menu = findItem(scene->root(), u"menu"_s);
        QVariant opened;
        // open() is called by name and hands its result back in a QVariant, from which the request
        // is cast; a failed open would show as a null request in the check that follows.
        QVERIFY(QMetaObject::invokeMethod(menu, "open", Q_RETURN_ARG(QVariant, opened)));
        auto* request = qobject_cast<ZvOverlayRequest*>(opened.value<QObject*>());
        QVERIFY(request);
        QTRY_COMPARE(findItems(scene->root(), u"menuRow"_s).size(), 2);
        QCOMPARE(findItems(scene->root(), u"menuSection"_s).size(), 1);
        QCOMPARE(findItems(scene->root(), u"menuDivider"_s).size(), 1);
        // The menu is wider than its trigger of 120: it does not take the anchor's width here.
        QCOMPARE(findItem(scene->root(), u"popoverPanel"_s)->width(), 220.0);
        QCOMPARE(findItem(scene->root(), u"popoverPanel"_s)->y(), 40 + 36 + 6.0);

        ZvMenuItem* pdf = nullptr;
        // The rows on screen are other objects than the entries, so the entry whose signal is
        // watched is looked up by name in the menu's list.
        QQmlListReference entries(menu, "entries");
        for (qsizetype i = 0; i < entries.count(); ++i)
            if (entries.at(i)->objectName() == u"pdf"_s)
                pdf = qobject_cast<ZvMenuItem*>(entries.at(i));
        QVERIFY(pdf);
        bool doneWhenTriggered = false;
        int triggered = 0;
        // The request's state is sampled inside the handler, because the order is what matters:
        // with closeOnTap the request must already be done when the action runs. Checking after
        // the click could not tell which came first.
        connect(pdf, &ZvMenuItem::triggered, this, [&] {
            ++triggered;
            doneWhenTriggered = request->isDone();
        });
        QTRY_COMPARE(findItem(scene->root(), u"popoverLayer"_s)->property("progress").toReal(), 1.0);
        // The section has no menuRow, so the first row is the PDF entry, the one whose signal is
        // counted.
        QQuickItem* row = findItems(scene->root(), u"menuRow"_s).first();
        QTest::mouseClick(&scene->window(), Qt::LeftButton, {}, windowPoint(row));
        QCOMPARE(triggered, 1);
        QCOMPARE(doneWhenTriggered, closeOnTap);
        QCOMPARE(request->isDone(), closeOnTap);
        // When the tap has closed the menu the request is already done; only the menu left open
        // needs ending here.
        if (!closeOnTap)
            request->dismiss();
    }

    // Each kind of popover opened from a modal (a select's menu, a searchable one, a date's picker, a menu, a menu behind a
    // tooltip), ended by a choice or by Escape: the focus is back on the control that opened it, inside the modal, and
    // Tab goes on round the modal. Keys never act on the page behind: with the focus put on the page's button, Return
    // presses nothing and brings the focus back into the modal.
    void aPopoverInAModalGivesTheFocusBackToItsOpener_data()
    {
        // The opener column names an item in the modal's body, and two of its names, brandTap and
        // modelTap, exist only after the test has renamed the selects' boxes.
        QTest::addColumn<QString>("opener"); // the Tab stop that opens the popover
        QTest::addColumn<QString>("choice"); // the item of the popover Tab goes to before Return; none: Escape
        QTest::addColumn<bool>("byMouse"); // the choice clicked instead (a calendar's days take no Tab)
        QTest::newRow("select, a choice") << u"brandTap"_s << u"selectItem"_s << false;
        QTest::newRow("select, Escape") << u"brandTap"_s << QString() << false;
        QTest::newRow("searchable select, a choice") << u"modelTap"_s << u"selectItem"_s << false;
        QTest::newRow("searchable select, Escape") << u"modelTap"_s << QString() << false;
        QTest::newRow("date picker, a day") << u"dateFieldTap"_s << u"dayHover"_s << true;
        QTest::newRow("date picker, Escape") << u"dateFieldTap"_s << QString() << false;
        QTest::newRow("menu, an entry") << u"menuTrigger"_s << u"menuRow"_s << false;
        QTest::newRow("menu, Escape") << u"menuTrigger"_s << QString() << false;
        QTest::newRow("tooltip's menu, an entry") << u"tipTrigger"_s << u"menuRow"_s << false;
        QTest::newRow("tooltip's menu, Escape") << u"tipTrigger"_s << QString() << false;
    }
    void aPopoverInAModalGivesTheFocusBackToItsOpener()
    {
        QFETCH(QString, opener);
        QFETCH(QString, choice);
        QFETCH(bool, byMouse);
        auto scene = pageBehindAModal();
        QVERIFY(QTest::qWaitForWindowActive(&scene->window()));
        ZvModalOptions options;
        options.content = writeQml(u"VehicleBody.qml"_s,
            "import QtQuick\nimport Orvantis.Ui\n"
            "Column { width: 400; spacing: 8\n"
            " ZvSelect { objectName: \"brand\"; width: 300; label: \"Marque\"; onChanged: v => value = v\n"
            "  items: [ { value: \"audi\", label: \"Audi\" }, { value: \"toyota\", label: \"Toyota\" } ] }\n"
            " ZvSelect { objectName: \"model\"; width: 300; label: \"Modèle\"; searchable: true; onChanged: v => value = v\n"
            "  items: [ { value: \"yaris\", label: \"Yaris\" }, { value: \"corolla\", label: \"Corolla\" } ] }\n"
            " OpsDateField { objectName: \"date\"; width: 300; label: \"Date\"; value: new Date(2024, 2, 5); onChanged: d => value = d }\n"
            " ZvDropdownMenu { id: menu; entries: [ ZvMenuItem { label: \"Dupliquer\" }, ZvMenuItem { label: \"Supprimer\" } ]\n"
            "  ZvButton { objectName: \"menuTrigger\"; label: \"Actions\"; onClicked: menu.open() } }\n"
            " ZvDropdownMenu { id: tipMenu; entries: [ ZvMenuItem { label: \"Rappel\" } ]\n"
            "  ZvIconButton { objectName: \"tipTrigger\"; icon: \"more_vert\"; tooltip: \"Plus\"; onClicked: tipMenu.open() } }\n"
            " ZvButton { objectName: \"save\"; label: \"Enregistrer\"; onClicked: {} } }\n");
        // With the modal open the host counts one overlay; the popover opened from it makes two.
        ZvModalRequest* modal = ZvOverlays::instance()->openModal(options);
        QQuickItem* layer = nullptr;
        // The assignment sits inside the retried condition, and the && keeps findItem() from
        // searching a null layer. The save button is the body's last control, so finding it means
        // the body has been created.
        QTRY_VERIFY((layer = findItem(scene->root(), u"modalLayer"_s)) && findItem(layer, u"save"_s));
        // The selects' and the field's boxes, named by what they belong to.
        findItem(findItem(layer, u"brand"_s), u"selectBox"_s)->setObjectName(u"brandTap"_s);
        // Both selects call their box selectBox, so each box is searched for within its own select
        // and then given the name used in the opener column.
        findItem(findItem(layer, u"model"_s), u"selectBox"_s)->setObjectName(u"modelTap"_s);
        // The item Tab stops at for a control: the control, the nearest above it that takes the focus, or the first below.
        const std::function<QQuickItem*(QQuickItem*, bool)> stopIn = [&stopIn](QQuickItem* item, bool up) -> QQuickItem* {
            // The climb includes the item itself and runs only when up is true. The recursion
            // below passes false, so a child looks only at its own descendants.
            for (QQuickItem* at = item; up && at; at = at->parentItem())
                if (at->activeFocusOnTab())
                    return at;
            // A null item has no children to walk, so the result is null and the caller's check
            // reports the missing opener by name.
            for (QQuickItem* child : item ? item->childItems() : QList<QQuickItem*>())
                if (QQuickItem* stop = child->activeFocusOnTab() ? child : stopIn(child, false))
                    return stop;
            return nullptr;
        };
        QQuickItem* stop = stopIn(findItem(layer, opener), true);
        QVERIFY2(stop, qPrintable(opener));
        // Keys a user presses, each well after the last: the press gate lets every one through.
        qint64 clock = 1'000'000;
        const auto press = [&](Qt::Key key) {
            // The gate's clock moves before the key is sent, by ten intervals each time, so the
            // result does not depend on how fast the machine sends keys.
            ZvPressGate::instance()->setTime(clock += 10 * ZvPressGate::interval());
            QTest::keyClick(&scene->window(), key);
        };
        // Asked afresh on each call, since the focus item changes with nearly every key and the
        // earlier one may be gone.
        const auto focused = [&] { return scene->window().activeFocusItem(); };
        // Tab to the opener, as the user would.
        for (int tabs = 0; focused() != stop && tabs < 20; ++tabs)
            press(Qt::Key_Tab);
        // The loop stops after 20 Tabs, so an opener that cannot be reached fails here instead of
        // looping forever.
        QCOMPARE(focused(), stop);
        press(Qt::Key_Space);
        QTRY_COMPARE(ZvOverlays::instance()->openCount(), 2);
        QQuickItem* popover = findItem(scene->root(), u"popoverLayer"_s);
        QVERIFY(popover);
        // The focus has to be inside the popover before the next key, or Escape and Tab would go
        // to the modal instead.
        QTRY_VERIFY(popover->isAncestorOf(focused()));
        if (choice.isEmpty()) {
            press(Qt::Key_Escape);
        } else if (byMouse) {
            // The day is found at once but its rectangle is read only after the opening has ended,
            // so the click lands where the day finally is.
            QQuickItem* target = findVisibleItem(popover, choice);
            QVERIFY(target);
            QTRY_COMPARE(popover->property("progress").toReal(), 1.0);
            QTest::mouseClick(&scene->window(), Qt::LeftButton, {}, windowRect(target).center().toPoint());
        } else {
            const auto onChoice = [&] {
                // The focus may be on an item inside the named one, so the names are compared on
                // the way up, stopping at the popover.
                for (QQuickItem* at = focused(); at && at != popover; at = at->parentItem())
                    if (at->objectName() == choice)
                        return true;
                return false;
            };
            for (int tabs = 0; !onChoice() && tabs < 60; ++tabs)
                press(Qt::Key_Tab);
            QVERIFY2(onChoice(), qPrintable(focused() ? focused()->objectName() : u"nothing"_s));
            press(Qt::Key_Return);
        }
        // One overlay left is the modal: neither a choice nor Escape may close more than the
        // popover.
        QTRY_COMPARE(ZvOverlays::instance()->openCount(), 1);
        QVERIFY(!modal->isDone());
        QTRY_COMPARE(focused(), stop);
        // Twelve Tabs are twice the body's six controls, enough to show the focus going round and
        // not just to the next control.
        for (int tabs = 0; tabs < 12; ++tabs) {
            press(Qt::Key_Tab);
            QVERIFY2(layer->isAncestorOf(focused()), qPrintable(u"Tab %1 left the modal for "_s.arg(tabs) + describe(focused())));
        }

        QQuickItem* pageButton = findItem(scene->root(), u"pageButton"_s);
        QQuickItem* pageStop = stopIn(pageButton, true);
        QVERIFY(pageStop);
        // The focus is forced onto the page, since the Tabs above have just shown that the
        // keyboard does not lead there.
        pageStop->forceActiveFocus(Qt::TabFocusReason);
        press(Qt::Key_Return);
        // The click handler raises presses, so 0 shows that Return did not reach the button even
        // though it had the focus.
        QCOMPARE(pageButton->property("presses").toInt(), 0);
        QVERIFY(layer->isAncestorOf(focused()));
        QVERIFY(!modal->isDone());
        modal->dismiss();
    }

    // A control of a modal that hides itself when pressed (a search result added to a list) hands the focus on inside
    // the modal, never to the page behind it.
    void aControlHiddenInAModalKeepsTheFocusInIt()
    {
        auto scene = pageBehindAModal();
        QVERIFY(QTest::qWaitForWindowActive(&scene->window()));
        ZvModalOptions options;
        options.content = writeQml(u"HidingBody.qml"_s,
            "import QtQuick\nimport Orvantis.Ui\n"
            "Column { width: 400; spacing: 8\n"
            " ZvTextField { objectName: \"query\"; width: 300; label: \"Invité\" }\n"
            " Column { id: results; width: 300\n"
            "  Repeater { model: results.visible ? 1 : 0; ZvHover { objectName: \"result\"; width: 300; height: 40; onTapped: results.visible = false } } }\n"
            " ZvButton { objectName: \"send\"; label: \"Envoyer\"; onClicked: {} } }\n");
        ZvModalRequest* modal = ZvOverlays::instance()->openModal(options);
        QQuickItem* layer = nullptr;
        QTRY_VERIFY((layer = findItem(scene->root(), u"modalLayer"_s)) && findItem(layer, u"send"_s));
        // Hiding the column also sets the Repeater's model to 0, which destroys this item. The
        // QPointer then turns null, where a raw pointer would dangle in the checks below.
        QPointer<QQuickItem> result = findItem(layer, u"result"_s);
        QVERIFY(result);
        result->forceActiveFocus(Qt::TabFocusReason);
        QTRY_VERIFY(result->hasActiveFocus());
        // Set by hand so that Space does not depend on earlier presses; cleanup() gives the gate
        // its own clock back.
        ZvPressGate::instance()->setTime(1'000'000);
        QTest::keyClick(&scene->window(), Qt::Key_Space);
        // The item may be hidden or already destroyed when this looks, and either will do.
        QTRY_VERIFY(!result || !result->isVisible());
        QTRY_VERIFY(!result || !result->hasActiveFocus());
        QQuickItem* focused = scene->window().activeFocusItem();
        QVERIFY2(focused && layer->isAncestorOf(focused), qPrintable(describe(focused)));
        // One more key shows that the new focus item is a working place in the modal's Tab order.
        QTest::keyClick(&scene->window(), Qt::Key_Tab);
        QVERIFY2(layer->isAncestorOf(scene->window().activeFocusItem()), qPrintable(describe(scene->window().activeFocusItem())));
        modal->dismiss();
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
        // Two moves to neighbouring points, so the pointer really moves within the trigger even if
        // it was already at one of them.
        QTest::mouseMove(&scene->window(), windowPoint(trigger) + QPoint(1, 0));
        QTest::mouseMove(&scene->window(), windowPoint(trigger));
        QTRY_VERIFY(tip->property("popup").value<QObject*>());
        QObject* popup = tip->property("popup").value<QObject*>();
        // The tooltip has to be fully open first, or finding it hidden later would prove nothing
        // about the menu.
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
        // The pointer has to leave and hovering has to turn false, or coming back to the trigger
        // would not be a new hover.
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
        // A disabled menu still answers the call but returns no request; both an empty QVariant
        // and a null object count as none.
        QVERIFY(opened.isNull() || !opened.value<QObject*>());
        QCOMPARE(ZvOverlays::instance()->openCount(), 0);

        QVERIFY(QMetaObject::invokeMethod(findItem(scene->root(), u"menu2"_s), "open", Q_RETURN_ARG(QVariant, opened)));
        auto* request = qobject_cast<ZvOverlayRequest*>(opened.value<QObject*>());
        // The first menu never opened, so the only row in the scene belongs to menu2.
        QTRY_VERIFY(findItem(scene->root(), u"menuRow"_s));
        QQuickItem* row = findItem(scene->root(), u"menuRow"_s);
        QCOMPARE(row->opacity(), 0.5);
        QTRY_COMPARE(findItem(scene->root(), u"popoverLayer"_s)->property("progress").toReal(), 1.0);
        QTest::mouseClick(&scene->window(), Qt::LeftButton, {}, windowPoint(row));
        // The tap on a disabled row must not close the menu, so the request is still open and has
        // to be dismissed here.
        QVERIFY(!request->isDone());
        request->dismiss();
    }

    // The values are ARGB, so QRgb(0) means fully transparent: no background or no border. The
    // plain hovered and selected rows share text, icon and background in the light theme, and only
    // the border tells them apart.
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
        // Only the background differs from the light row: the dark one is translucent, with an
        // alpha of 0x26, about 15 percent.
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
        // Each state sets at most one flag, and "plain" sets none. The theme is passed to colors()
        // as an argument, so no window or theme switch is needed.
        item.setDanger(state == u"danger"_s);
        item.setSuccess(state == u"success"_s);
        item.setSelected(state == u"selected"_s);
        const ZvMenuRowColors c = item.colors(hovered, dark);
        // rgba() keeps the alpha in the comparison, which the translucent dark backgrounds and
        // borders rely on.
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
        // On hover the item's own colour gives way to the same icon colour as in the "plain
        // hovered" row.
        QCOMPARE(item.colors(true, false).icon.rgba(), QRgb(0xFF4F46E5));
    }
};

// The Q_OBJECT class is defined in a .cpp, so the code moc generates for it is included below,
// after the class it needs to see.
ORVANTIS_TEST_MAIN(TestUiOverlaysPopovers)
#include "tst_ui_overlays_popovers.moc"
