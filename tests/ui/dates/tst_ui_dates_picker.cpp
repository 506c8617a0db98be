#include "overlay_scene.h"
#include "test_env.h"
#include "ui/components/dates/zv_dates.h"
#include "ui/components/dates/zv_range_calendar.h"
#include "ui/components/overlays/zv_overlays.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

using namespace Qt::StringLiterals;

namespace range_picker_test {
// The page holds the range; "reports" counts changed() and "preset" keeps the last preset reported.
QByteArray page(const QByteArray& button)
{
    return "property zvDateRange current: ZvDates.range(\"2024-03-01\", \"2024-03-31\")\n property int reports: 0\n property int preset: -1\n"
           " ZvDateRangeButton { objectName: \"btn\"; anchors.right: parent.right; anchors.rightMargin: 20; y: 20; width: 300; range: current\n"
           "  onChanged: (r, p) => { reports = reports + 1; preset = p; current = r }\n"
        + button + " }\n";
}

}

/** The date range picker and its period button driven through real QML: days, presets, apply, close. */
class TestUiDatesPicker : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QmlScene> m_scene;

    QQuickItem* find(const QString& name) const { return findVisibleItem(m_scene->root(), name); }
    QString textOf(const QString& name) const
    {
        QQuickItem* item = find(name);
        return item ? item->property("text").toString() : u"<none>"_s;
    }
    void click(QQuickItem* item) const { QTest::mouseClick(&m_scene->window(), Qt::LeftButton, {}, windowPoint(item)); }
    bool settled(QQuickItem* item) const { return item && QRectF(0, 0, m_scene->window().width(), m_scene->window().height()).contains(windowRect(item)); }
    QObject* button() const { return m_scene->root()->findChild<QObject*>(u"btn"_s); }
    ZvDateRange current() const { return m_scene->root()->property("current").value<ZvDateRange>(); }
    int reports() const { return m_scene->root()->property("reports").toInt(); }
    int reportedPreset() const { return m_scene->root()->property("preset").toInt(); }
    int openCount() const { return ZvOverlays::instance()->openCount(); }
    bool load(const QByteArray& props, int width)
    {
        // A phone window tall enough for the whole picker in its sheet (9/16 of the height).
        m_scene = overlayScene(width, width < 768 ? 1300 : 900, range_picker_test::page(props));
        return m_scene->root() != nullptr && find(u"btn"_s) != nullptr;
    }
    // Opens the picker from the button and waits until its popover or sheet has finished coming in.
    bool openPicker()
    {
        click(find(u"buttonHover"_s));
        return QTest::qWaitFor([this] {
            QQuickItem* layer = find(u"popoverLayer"_s);
            if (!layer)
                layer = find(u"sheetLayer"_s);
            return layer && layer->property("progress").toReal() == 1.0 && settled(find(u"applyButton"_s));
        });
    }
    QQuickItem* dayCell(QDate date) const
    {
        QQuickItem* calendar = find(u"rangeCalendar"_s);
        if (!calendar)
            return nullptr;
        for (int i = 0; i < 42; ++i)
            for (QQuickItem* cell : findItems(calendar, u"day"_s + QString::number(i)))
                if (cell->property("day").value<ZvCalendarDay>().date == date)
                    return findItem(cell, u"dayHover"_s);
        return nullptr;
    }
    QString periodText() const { return textOf(button()->property("compact").toBool() ? u"pillPeriod"_s : u"buttonPeriod"_s); }

private Q_SLOTS:
    void init() { clearOverlays(); }
    void cleanup()
    {
        clearOverlays();
        m_scene.reset();
    }

    // Every case runs in a popover (desktop) and a bottom sheet (phone), on the card and the pill.
    void days_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("compact");
        QTest::newRow("desktop, card") << 1280 << false;
        QTest::newRow("desktop, pill") << 1280 << true;
        QTest::newRow("phone, card") << 390 << false;
    }
    // A later day then an earlier one: the earlier moves the first day and the last stays open; a
    // third tap closes the range; the button reports it once the picker has closed.
    void days()
    {
        QFETCH(int, width);
        QFETCH(bool, compact);
        QVERIFY(load(compact ? "compact: true" : "", width));
        QCOMPARE(periodText(), u"01 Mar → 31 Mar 2024"_s);
        QVERIFY(openPicker());
        QVERIFY(button()->property("open").toBool());
        QCOMPARE(textOf(u"monthLabel"_s), u"Mars 2024"_s);
        QCOMPARE(textOf(u"startBox"_s), u"01/03/2024"_s);
        click(dayCell(QDate(2024, 3, 20)));
        QTRY_COMPARE(textOf(u"startBox"_s), u"20/03/2024"_s);
        QCOMPARE(textOf(u"endBox"_s), u"—"_s);
        click(dayCell(QDate(2024, 3, 8)));
        QTRY_COMPARE(textOf(u"startBox"_s), u"08/03/2024"_s);
        QCOMPARE(textOf(u"endBox"_s), u"—"_s);
        click(dayCell(QDate(2024, 3, 12)));
        QTRY_COMPARE(textOf(u"endBox"_s), u"12/03/2024"_s);
        QCOMPARE(reports(), 0);
        click(find(u"applyButton"_s));
        QTRY_COMPARE(openCount(), 0);
        QCOMPARE(reports(), 1);
        QCOMPARE(current(), (ZvDateRange { QDate(2024, 3, 8), QDate(2024, 3, 12) }));
        QCOMPARE(reportedPreset(), int(ZvDatePreset::Custom));
        QVERIFY(!button()->property("open").toBool());
        QCOMPARE(periodText(), u"08 Mar → 12 Mar 2024"_s);
    }

    // Applying with only a first day gives a one-day range; Enter applies like the button.
    void oneDayByEnter()
    {
        QVERIFY(load("", 1280));
        QVERIFY(openPicker());
        click(dayCell(QDate(2024, 3, 20)));
        click(dayCell(QDate(2024, 3, 8)));
        QTRY_COMPARE(textOf(u"startBox"_s), u"08/03/2024"_s);
        QTest::keyClick(&m_scene->window(), Qt::Key_Return);
        QTRY_COMPARE(openCount(), 0);
        QCOMPARE(reports(), 1);
        QCOMPARE(current(), (ZvDateRange { QDate(2024, 3, 8), QDate(2024, 3, 8) }));
        QCOMPARE(reportedPreset(), int(ZvDatePreset::Custom));
        QCOMPARE(periodText(), u"08 Mar → 08 Mar 2024"_s);
    }

    // A preset card fills both dates, is drawn selected and is what the button reports on apply.
    void preset_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("preset");
        QTest::newRow("7 days, desktop") << 1280 << 1 << int(ZvDatePreset::Last7);
        QTest::newRow("last month, phone") << 390 << 4 << int(ZvDatePreset::LastMonth);
        QTest::newRow("all dates") << 1280 << 6 << int(ZvDatePreset::All);
    }
    void preset()
    {
        QFETCH(int, width);
        QFETCH(int, index);
        QFETCH(int, preset);
        QVERIFY(load("", width));
        QVERIFY(openPicker());
        QQuickItem* card = find(u"preset"_s + QString::number(index));
        QVERIFY(card);
        click(card);
        QTRY_VERIFY(findItem(card, u"presetGradient"_s)->isVisible());
        const ZvDateRange expected = zvPresetRange(ZvDatePreset::Value(preset));
        QCOMPARE(textOf(u"startBox"_s), expected.isValid() ? zvFormatDate(expected.first) : u"—"_s);
        QCOMPARE(textOf(u"endBox"_s), expected.isValid() ? zvFormatDate(expected.last) : u"—"_s);
        if (expected.isValid())
            QCOMPARE(textOf(u"monthLabel"_s), zvMonthLabel(expected.first, u"fr"_s));
        click(find(u"applyButton"_s));
        QTRY_COMPARE(openCount(), 0);
        QCOMPARE(reports(), 1);
        QCOMPARE(reportedPreset(), preset);
        QCOMPARE(current(), expected);
        QCOMPARE(periodText(), expected.isValid() ? zvFormatRange(expected, u"fr"_s) : u"Toutes les dates"_s);
    }

    // Closing without applying, by the close button, Escape or a tap beside the popover: the page
    // hears nothing and the button shows its range again, no longer open.
    void closeWithoutApplying_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("close button") << u"close"_s;
        QTest::newRow("escape") << u"escape"_s;
        QTest::newRow("tap beside it") << u"beside"_s;
    }
    void closeWithoutApplying()
    {
        QFETCH(QString, how);
        QVERIFY(load("", 1280));
        QVERIFY(m_scene->activate());
        QVERIFY(openPicker());
        click(dayCell(QDate(2024, 3, 20)));
        QTRY_COMPARE(textOf(u"startBox"_s), u"20/03/2024"_s);
        if (how == u"close"_s)
            click(find(u"pickerClose"_s));
        else if (how == u"escape"_s)
            QTest::keyClick(&m_scene->window(), Qt::Key_Escape);
        else
            QTest::mouseClick(&m_scene->window(), Qt::LeftButton, {}, QPoint(100, 850));
        QTRY_COMPARE(openCount(), 0);
        QCOMPARE(reports(), 0);
        QVERIFY(!button()->property("open").toBool());
        QCOMPARE(current(), (ZvDateRange { QDate(2024, 3, 1), QDate(2024, 3, 31) }));
        QCOMPARE(periodText(), u"01 Mar → 31 Mar 2024"_s);
    }

    // Days after the last selectable one take no tap; the month buttons still move the calendar.
    void lastSelectableDayAndMonths()
    {
        QVERIFY(load("lastSelectableDay: \"2024-03-15\"", 1280));
        QVERIFY(openPicker());
        click(dayCell(QDate(2024, 3, 20)));
        QCOMPARE(textOf(u"startBox"_s), u"01/03/2024"_s);
        click(dayCell(QDate(2024, 3, 15)));
        QTRY_COMPARE(textOf(u"startBox"_s), u"15/03/2024"_s);
        click(find(u"previousMonth"_s));
        QTRY_COMPARE(textOf(u"monthLabel"_s), u"Février 2024"_s);
        click(dayCell(QDate(2024, 2, 10)));
        QTRY_COMPARE(textOf(u"startBox"_s), u"10/02/2024"_s);
        QCOMPARE(textOf(u"endBox"_s), u"—"_s);
        click(find(u"nextMonth"_s));
        QTRY_COMPARE(textOf(u"monthLabel"_s), u"Mars 2024"_s);
        click(dayCell(QDate(2024, 3, 2)));
        QTRY_COMPARE(textOf(u"endBox"_s), u"02/03/2024"_s);
        click(find(u"applyButton"_s));
        QTRY_COMPARE(openCount(), 0);
        QCOMPARE(current(), (ZvDateRange { QDate(2024, 2, 10), QDate(2024, 3, 2) }));
    }
};

ORVANTIS_TEST_MAIN(TestUiDatesPicker)
#include "tst_ui_dates_picker.moc"
