#include "overlay_scene.h"
#include "test_env.h"
#include "ui/components/overlays/zv_overlays.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

using namespace Qt::StringLiterals;

namespace time_picker_test {

// A page that opens the picker in a popover as the event form does, and keeps what it answered ("none" until then).
QByteArray page(int hour, int minute)
{
    return "property string answer: \"none\"\n"
           " Component { id: picker; ZvTimePicker {} }\n"
           " Rectangle { objectName: \"anchorBox\"; x: 40; y: 40; width: 120; height: 36\n"
           "  TapHandler { onTapped: {\n"
           "   const request = ZvOverlays.popover(parent, picker, { \"width\": 220, \"properties\": { \"hour\": "
        + QByteArray::number(hour) + ", \"minute\": " + QByteArray::number(minute)
        + " } });\n"
          "   request.completed.connect((result) => { answer = (result === undefined || result === null) ? \"dismissed\" : (result.hour + \":\" + "
          "result.minute); });\n"
          "  } } }\n";
}

} // namespace time_picker_test

/** The kit's 24-hour time picker in its popover: the wheels open on the given time, a turn of a wheel changes it, "Valider" answers it. */
class TestUiDatesTimePicker : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QmlScene> m_scene;

    QQuickItem* find(const QString& name) const { return findVisibleItem(m_scene->root(), name); }
    void click(QQuickItem* item) const { QTest::mouseClick(&m_scene->window(), Qt::LeftButton, {}, windowPoint(item)); }
    QString answer() const { return m_scene->root()->property("answer").toString(); }
    bool open(int hour, int minute)
    {
        m_scene = overlayScene(800, 700, time_picker_test::page(hour, minute));
        if (!m_scene->root() || !find(u"anchorBox"_s))
            return false;
        click(find(u"anchorBox"_s));
        return QTest::qWaitFor([this] {
            QQuickItem* layer = find(u"popoverLayer"_s);
            return layer && layer->property("progress").toReal() == 1.0 && find(u"zvTimePickerDone"_s);
        });
    }
    /** Drags a wheel up by whole rows (32 px each: 160 px for five rows), slowly enough not to fling. */
    void turn(QQuickItem* wheel, int rows)
    {
        const QPoint from = windowPoint(wheel);
        QTest::mousePress(&m_scene->window(), Qt::LeftButton, {}, from);
        for (int step = 1; step <= rows * 8; ++step)
            QTest::mouseMove(&m_scene->window(), from - QPoint(0, step * 4), 20);
        QTest::qWait(150); // still before the release, so the wheel settles on the row under the finger
        QTest::mouseRelease(&m_scene->window(), Qt::LeftButton, {}, from - QPoint(0, rows * 32));
    }

private Q_SLOTS:
    void init() { clearOverlays(); }
    void cleanup()
    {
        clearOverlays();
        m_scene.reset();
    }

    void opensOnTheTime_data()
    {
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("minute");
        QTest::newRow("midnight") << 0 << 0;
        QTest::newRow("last minute") << 23 << 59;
        QTest::newRow("afternoon") << 14 << 5;
    }
    // The wheels stand on the given time, with two-digit labels, and "Valider" answers it unchanged.
    void opensOnTheTime()
    {
        QFETCH(int, hour);
        QFETCH(int, minute);
        QVERIFY(open(hour, minute));
        QQuickItem* hours = find(u"zvTimePickerHours"_s);
        QQuickItem* minutes = find(u"zvTimePickerMinutes"_s);
        QCOMPARE(hours->property("count").toInt(), 24);
        QCOMPARE(minutes->property("count").toInt(), 60);
        QCOMPARE(hours->property("currentIndex").toInt(), hour);
        QCOMPARE(minutes->property("currentIndex").toInt(), minute);
        QCOMPARE(hours->property("currentItem").value<QQuickItem*>()->property("text").toString(), u"%1"_s.arg(hour, 2, 10, QChar(u'0')));
        QCOMPARE(minutes->property("currentItem").value<QQuickItem*>()->property("text").toString(), u"%1"_s.arg(minute, 2, 10, QChar(u'0')));
        click(find(u"zvTimePickerDone"_s));
        QTRY_COMPARE(answer(), u"%1:%2"_s.arg(hour).arg(minute));
        QTRY_COMPARE(ZvOverlays::instance()->openCount(), 0);
    }

    // Turning the hours wheel two rows moves the hour on; the minutes stay; the wheel wraps past 23.
    void turningAWheel()
    {
        QVERIFY(open(22, 30));
        QQuickItem* hours = find(u"zvTimePickerHours"_s);
        turn(hours, 2);
        QTRY_COMPARE(hours->property("currentIndex").toInt(), 0);
        QCOMPARE(find(u"zvTimePickerMinutes"_s)->property("currentIndex").toInt(), 30);
        click(find(u"zvTimePickerDone"_s));
        QTRY_COMPARE(answer(), u"0:30"_s);
    }

    // Closing the popover without "Valider" answers nothing.
    void dismissed()
    {
        QVERIFY(open(9, 15));
        QTest::mouseClick(&m_scene->window(), Qt::LeftButton, {}, QPoint(700, 650));
        QTRY_COMPARE(answer(), u"dismissed"_s);
    }
};

ORVANTIS_TEST_MAIN(TestUiDatesTimePicker)
#include "tst_ui_dates_time_picker.moc"
