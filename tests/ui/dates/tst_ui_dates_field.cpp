#include "held_key_clock.h"
#include "overlay_scene.h"
#include "test_env.h"
#include "ui/components/dates/zv_date_picker_state.h"
#include "ui/components/overlays/zv_overlays.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

using namespace Qt::StringLiterals;

namespace date_field_test {
// The page holds the value; "reported" lists changed() days as "yyyy-MM-dd" and cleared() as "cleared".
QByteArray page(const QByteArray& field)
{
    return "property var reported: []\n property var current: null\n"
           " OpsDateField { id: f; objectName: \"f\"; x: 20; y: 20; width: 300; value: current; placeholder: \"jj-mm-aaaa\"\n"
           "  onChanged: d => { reported = reported.concat([Qt.formatDate(d, \"yyyy-MM-dd\")]); current = d }\n"
           "  onCleared: { reported = reported.concat([\"cleared\"]); current = null }\n"
        + field + " }\n";
}

}

/** The single-date picker's bounds and month, and the date field with its picker through real QML. */
class TestUiDatesField : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QmlScene> m_scene;

    QQuickItem* find(const QString& name) const { return findVisibleItem(m_scene->root(), name); }
    QStringList reported() const { return m_scene->root()->property("reported").toStringList(); }
    void click(QQuickItem* item) const { QTest::mouseClick(&m_scene->window(), Qt::LeftButton, {}, windowPoint(item)); }
    bool load(const QByteArray& field, int width = 1280, int height = 900)
    {
        m_scene = overlayScene(width, height, date_field_test::page(field));
        return m_scene->root() != nullptr && find(u"f"_s) != nullptr;
    }
    QString shownText() const { return find(u"textFieldEditor"_s)->property("text").toString(); }
    bool placeholderShown() const { return find(u"textFieldPlaceholder"_s) != nullptr; }
    // True once the item lies wholly inside the window (a sheet has finished sliding in).
    bool settled(QQuickItem* item) const { return item && QRectF(0, 0, m_scene->window().width(), m_scene->window().height()).contains(windowRect(item)); }
    int openCount() const { return ZvOverlays::instance()->openCount(); }
    // The picker's cell of a day of the month on show.
    QQuickItem* dayCell(QDate date) const
    {
        QQuickItem* calendar = find(u"datePickerCalendar"_s);
        if (!calendar)
            return nullptr;
        for (int i = 0; i < 42; ++i)
            for (QQuickItem* cell : findItems(calendar, u"day"_s + QString::number(i)))
                if (cell->property("day").value<ZvCalendarDay>().date == date)
                    return findItem(cell, u"dayHover"_s);
        return nullptr;
    }

private Q_SLOTS:
    void init() { clearOverlays(); }
    void cleanup()
    {
        clearOverlays();
        m_scene.reset();
    }

    // The month shown and how far it may move: the value's month, else today's, held between the bounds.
    void pickerMonthAndBounds_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QVariant>("first");
        QTest::addColumn<QVariant>("last");
        QTest::addColumn<QDate>("month");
        QTest::addColumn<bool>("canPrevious");
        QTest::addColumn<bool>("canNext");
        QTest::newRow("value, default bounds") << QVariant(QDate(2024, 3, 5)) << QVariant() << QVariant() << QDate(2024, 3, 1) << true << true;
        QTest::newRow("no value: today") << QVariant() << QVariant() << QVariant() << QDate(2025, 6, 1) << true << true;
        QTest::newRow("first default month") << QVariant(QDate(2000, 1, 20)) << QVariant() << QVariant() << QDate(2000, 1, 1) << false << true;
        QTest::newRow("last default month") << QVariant(QDate(2100, 1, 1)) << QVariant() << QVariant() << QDate(2100, 1, 1) << true << false;
        QTest::newRow("today after the last date") << QVariant() << QVariant(QDate(2024, 1, 10)) << QVariant(QDate(2024, 2, 5)) << QDate(2024, 2, 1) << true
                                                   << false;
        QTest::newRow("value before the first date") << QVariant(QDate(2023, 5, 5)) << QVariant(u"2024-01-10"_s) << QVariant(u"2024-01-20"_s)
                                                     << QDate(2024, 1, 1) << false << false;
        QTest::newRow("value before a default first") << QVariant(QDate(1999, 12, 31)) << QVariant() << QVariant() << QDate(2000, 1, 1) << false << true;
    }
    void pickerMonthAndBounds()
    {
        QFETCH(QVariant, value);
        QFETCH(QVariant, first);
        QFETCH(QVariant, last);
        QFETCH(QDate, month);
        QFETCH(bool, canPrevious);
        QFETCH(bool, canNext);
        ZvDatePickerState state;
        state.setToday(QDate(2025, 6, 18));
        state.begin(value, first, last);
        QCOMPARE(state.month(), month);
        QCOMPARE(state.canPrevious(), canPrevious);
        QCOMPARE(state.canNext(), canNext);
        state.shiftMonth(-1200);
        QCOMPARE(state.month(), QDate(state.first().year(), state.first().month(), 1));
        state.shiftMonth(1200 * 2);
        QCOMPARE(state.month(), QDate(state.last().year(), state.last().month(), 1));
    }

    // Both bounds are pickable days; the days beside them are disabled in the grid and refused.
    void pickerDaysWithinBounds()
    {
        ZvDatePickerState state;
        state.begin(QDate(2024, 3, 12), QDate(2024, 3, 3), QDate(2024, 3, 20));
        const QList<ZvCalendarDay> days = zvSingleDateGrid(state.month(), state.selected(), state.first(), state.last(), QDate(2025, 1, 1));
        QCOMPARE(days.size(), 42);
        for (const ZvCalendarDay& day : days) {
            const bool inside = day.date >= QDate(2024, 3, 3) && day.date <= QDate(2024, 3, 20);
            QVERIFY2(day.disabled == !inside, qPrintable(day.key()));
            QCOMPARE(state.canPick(day.date), inside);
            const bool chosen = day.date == QDate(2024, 3, 12);
            QCOMPARE(day.start && day.end, chosen);
            QVERIFY(!day.inRange);
        }
        QVERIFY(!state.canPick(QVariant()));
    }

    // What the field shows for its value, and whether the placeholder is up.
    void shownValue_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("5 March 2024") << QByteArray("new Date(2024, 2, 5)") << u"05-03-2024"_s;
        QTest::newRow("ISO text") << QByteArray("\"2024-12-31\"") << u"31-12-2024"_s;
        QTest::newRow("none") << QByteArray("null") << QString();
    }
    void shownValue()
    {
        QFETCH(QByteArray, value);
        QFETCH(QString, text);
        QVERIFY(load("Component.onCompleted: current = " + value));
        QTRY_COMPARE(shownText(), text);
        QCOMPARE(placeholderShown(), text.isEmpty());
    }

    // A tap opens the picker on the value's month, in a popover or, on a phone, a bottom sheet; a
    // tapped day closes it and reaches the page, which shows it.
    void pickADay_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("desktop") << 1280;
        QTest::newRow("phone") << 390;
    }
    void pickADay()
    {
        QFETCH(int, width);
        QVERIFY(load("Component.onCompleted: current = new Date(2024, 2, 5)", width));
        click(find(u"dateFieldTap"_s));
        QTRY_VERIFY(find(u"datePicker"_s));
        QCOMPARE(find(u"datePickerMonth"_s)->property("text").toString(), u"Mars 2024"_s);
        QTRY_VERIFY(settled(dayCell(QDate(2024, 3, 19))));
        click(dayCell(QDate(2024, 3, 19)));
        QTRY_COMPARE(openCount(), 0);
        QCOMPARE(reported(), QStringList { u"2024-03-19"_s });
        QCOMPARE(shownText(), u"19-03-2024"_s);
    }

    // By keyboard: Tab stops at the field (not at its read-only input) and Space or Enter opens the picker.
    void theKeyboardOpensThePicker_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Space") << int(Qt::Key_Space);
        QTest::newRow("Enter") << int(Qt::Key_Return);
    }
    void theKeyboardOpensThePicker()
    {
        QFETCH(int, key);
        QVERIFY(load("Component.onCompleted: current = new Date(2024, 2, 5)"));
        QVERIFY(m_scene->activate());
        m_scene->window().contentItem()->forceActiveFocus();
        QTest::keyClick(&m_scene->window(), Qt::Key_Tab);
        QCOMPARE(m_scene->window().activeFocusItem(), find(u"dateFieldTap"_s));
        // Past the key that opened a picker in a row before, by the press gate's clock.
        HeldKeyClock clock;
        clock.at(HeldKeyClock::fresh());
        QTest::keyClick(&m_scene->window(), Qt::Key(key));
        QTRY_VERIFY(find(u"datePicker"_s));
    }

    // Dismissing the picker keeps the value and signals nothing.
    void dismissKeepsTheValue_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("tap beside it") << false;
        QTest::newRow("escape") << true;
    }
    void dismissKeepsTheValue()
    {
        QFETCH(bool, escape);
        QVERIFY(load("Component.onCompleted: current = new Date(2024, 2, 5)"));
        QVERIFY(m_scene->activate());
        click(find(u"dateFieldTap"_s));
        QTRY_VERIFY(find(u"datePicker"_s));
        if (escape)
            QTest::keyClick(&m_scene->window(), Qt::Key_Escape);
        else
            QTest::mouseClick(&m_scene->window(), Qt::LeftButton, {}, QPoint(1000, 800));
        QTRY_COMPARE(openCount(), 0);
        QVERIFY(reported().isEmpty());
        QCOMPARE(shownText(), u"05-03-2024"_s);
        QVERIFY(!m_scene->root()->findChild<QObject*>(u"f"_s)->property("open").toBool());
    }

    // A disabled field opens nothing on a tap, whether or not it has a value, and shows no close icon.
    void disabledOpensNothing()
    {
        QVERIFY(load("enabled: false; clearable: true\n Component.onCompleted: current = new Date(2024, 2, 5)"));
        QTRY_COMPARE(shownText(), u"05-03-2024"_s);
        QTest::mouseClick(&m_scene->window(), Qt::LeftButton, {}, windowPoint(find(u"f"_s)));
        QTest::mouseClick(&m_scene->window(), Qt::LeftButton, {}, windowPoint(find(u"f"_s), 0.95));
        QCoreApplication::processEvents();
        QCOMPARE(openCount(), 0);
        QVERIFY(!find(u"datePicker"_s));
        QVERIFY(reported().isEmpty());
    }

    // The close icon of a clearable field with a value clears it without opening the picker; the
    // field then shows its placeholder and no close icon; without clearable there is no icon.
    void clearIcon()
    {
        QVERIFY(load("clearable: true\n Component.onCompleted: current = new Date(2024, 2, 5)"));
        QTRY_VERIFY(find(u"dateFieldClear"_s));
        QCOMPARE(find(u"dateFieldClear"_s)->property("tooltip").toString(), u"Effacer la date"_s);
        click(find(u"dateFieldClear"_s));
        QTRY_COMPARE(reported(), QStringList { u"cleared"_s });
        QCOMPARE(openCount(), 0);
        QTRY_VERIFY(placeholderShown());
        QCOMPARE(shownText(), QString());
        QVERIFY(!find(u"dateFieldClear"_s));

        QVERIFY(load("Component.onCompleted: current = new Date(2024, 2, 5)"));
        QTRY_COMPARE(shownText(), u"05-03-2024"_s);
        QVERIFY(!find(u"dateFieldClear"_s));
    }

    // With bounds, a day beside them is not picked and the months past them cannot be reached.
    void boundsRespected()
    {
        QVERIFY(load("firstDate: new Date(2024, 2, 3); lastDate: new Date(2024, 3, 10)\n Component.onCompleted: current = new Date(2024, 2, 5)"));
        click(find(u"dateFieldTap"_s));
        QTRY_VERIFY(dayCell(QDate(2024, 3, 2)));
        QVERIFY(!dayCell(QDate(2024, 3, 2))->property("tappable").toBool());
        click(dayCell(QDate(2024, 3, 2)));
        click(find(u"datePickerPrevious"_s));
        QCOMPARE(find(u"datePickerMonth"_s)->property("text").toString(), u"Mars 2024"_s);
        click(find(u"datePickerNext"_s));
        QTRY_COMPARE(find(u"datePickerMonth"_s)->property("text").toString(), u"Avril 2024"_s);
        click(find(u"datePickerNext"_s));
        QCOMPARE(find(u"datePickerMonth"_s)->property("text").toString(), u"Avril 2024"_s);
        QTRY_VERIFY(dayCell(QDate(2024, 4, 11)));
        click(dayCell(QDate(2024, 4, 11)));
        QCOMPARE(openCount(), 1);
        QVERIFY(reported().isEmpty());
        click(dayCell(QDate(2024, 4, 10)));
        QTRY_COMPARE(openCount(), 0);
        QCOMPARE(reported(), QStringList { u"2024-04-10"_s });
    }
};

ORVANTIS_TEST_MAIN(TestUiDatesField)
#include "tst_ui_dates_field.moc"
