// The kit's schedule components drawn in an offscreen window: progress colours and texts, the step indicator's
// dots and connectors, the grids' columns, the preview table's footer and fees, the web-only action and the
// mark-paid form's opening amount.

#include "qml_scene.h"
#include "test_env.h"
#include "ui/components/schedule/zv_schedule_kit.h"

#include <QColor>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace tst_ui_schedule_components {

// Each drawing test builds a short QML text from its data row, loads it into a fresh QmlScene and
// then finds the drawn items by object name to compare their text, colour, size or visibility.
// Nothing is shared between tests, and load() has to succeed before an item is looked up, so every
// scene checks it first and prints the QML errors. The grid and amount tests also call the kit's
// C++ functions directly, which ties the computed figure to the drawn one. schedCompColor() turns
// a missing item into an invalid colour, whose name is "#000000" and matches no expected value.
QColor schedCompColor(QQuickItem* item)
{
    return item ? item->property("color").value<QColor>() : QColor();
}

// Qt Test runs the private slots and feeds each one from the slot of the same name ending in
// _data, one call per row. The column names given there must match the QFETCH variables in name
// and type.
class TestSchedComponents : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The text is rounded to one decimal but the colour follows the raw percentage: 49.99 reads
    // "50,0%" and stays amber, while 50 reads "50%" and takes the given colour. The ",0" marks a
    // rounded value that was not whole. Values outside 0 to 100 are clamped, and an alert
    // overrides the other colours.
    void progress_data()
    {
        QTest::addColumn<double>("percent");
        QTest::addColumn<bool>("alert");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("fill");
        QTest::addColumn<double>("share");
        QTest::newRow("over 100") << 120.0 << false << u"100%"_s << u"#10b981"_s << 1.0;
        QTest::newRow("negative") << -5.0 << false << u"0%"_s << u"#f59e0b"_s << 0.0;
        QTest::newRow("alert wins") << 72.5 << true << u"72,5%"_s << u"#ef4444"_s << 0.725;
        QTest::newRow("just below half") << 49.99 << false << u"50,0%"_s << u"#f59e0b"_s << 0.4999;
        QTest::newRow("half takes the colour") << 50.0 << false << u"50%"_s << u"#6366f1"_s << 0.5;
        QTest::newRow("99.96 is not 100") << 99.96 << false << u"100,0%"_s << u"#6366f1"_s << 0.9996;
    }
    void progress()
    {
        QFETCH(double, percent);
        QFETCH(bool, alert);
        QFETCH(QString, text);
        QFETCH(QString, fill);
        QFETCH(double, share);
        QmlScene scene(300, 40);
        // QByteArray::number() writes a decimal point whatever the locale, as a QML literal needs.
        const QByteArray qml = "import QtQuick\nimport Orvantis.Ui\nZvScheduleProgress { width: 300; color: \"#6366F1\"; percent: "
            + QByteArray::number(percent, 'g', 10) + "; alert: " + (alert ? "true" : "false") + " }";
        QVERIFY2(scene.load(qml), qPrintable(scene.errors().join(u'\n')));
        QCOMPARE(findItem(scene.root(), u"schedProgressText"_s)->property("text").toString(), text);
        QQuickItem* bar = findItem(scene.root(), u"schedProgressFill"_s);
        QQuickItem* track = findItem(scene.root(), u"schedProgressTrack"_s);
        // QColor::name() gives lower-case hex, so the expected colours are lower case although the
        // QML sets "#6366F1".
        QCOMPARE(schedCompColor(bar).name(), fill);
        // The fill is measured against the track rather than the 300 of the whole component, since
        // the text may take part of that width. The margin absorbs floating-point error.
        QVERIFY(qAbs(bar->width() - track->width() * share) < 0.01);
    }

    // Steps before the current one are green, the current one has the accent and later ones are
    // neutral. A connector takes the accent once the step on its right is reached: with current 2,
    // connector 1 is accented and connector 2 is neutral.
    void stepIndicator_data()
    {
        QTest::addColumn<int>("current");
        QTest::addColumn<QStringList>("dots");
        QTest::addColumn<QStringList>("connectors");
        QTest::newRow("first") << 1 << QStringList { u"accent"_s, u"neutral"_s, u"neutral"_s } << QStringList { u"neutral"_s, u"neutral"_s };
        QTest::newRow("second") << 2 << QStringList { u"green"_s, u"accent"_s, u"neutral"_s } << QStringList { u"accent"_s, u"neutral"_s };
        QTest::newRow("third") << 3 << QStringList { u"green"_s, u"green"_s, u"accent"_s } << QStringList { u"accent"_s, u"accent"_s };
    }
    void stepIndicator()
    {
        QFETCH(int, current);
        QFETCH(QStringList, dots);
        QFETCH(QStringList, connectors);
        QmlScene scene(400, 60);
        const QByteArray qml
            = "import QtQuick\nimport Orvantis.Ui\nZvScheduleStepIndicator { width: 400; accent: \"#4F46E5\"; labels: [\"Un\", \"Deux\", \"Trois\"]; current: "
            + QByteArray::number(current) + " }";
        QVERIFY2(scene.load(qml), qPrintable(scene.errors().join(u'\n')));
        const QHash<QString, QString> names { { u"accent"_s, u"#4f46e5"_s }, { u"green"_s, u"#10b981"_s }, { u"neutral"_s, u"#e5e7eb"_s } };
        // Object names count from 1 and the lists from 0, hence i + 1. QTRY_COMPARE polls, so a
        // colour that settles shortly after loading still passes.
        for (int i = 0; i < 3; ++i)
            QTRY_COMPARE(schedCompColor(findItem(scene.root(), u"schedStepDot%1"_s.arg(i + 1))).name(), names.value(dots.at(i)));
        for (int i = 0; i < 2; ++i)
            QTRY_COMPARE(schedCompColor(findItem(scene.root(), u"schedStepConnector%1"_s.arg(i + 1))).name(), names.value(connectors.at(i)));
        // The labels spread from edge to edge.
        const QList<QQuickItem*> labels = findItems(scene.root(), u"schedStepLabel"_s);
        // The count comes first because first() and last() need a list that is not empty.
        QCOMPARE(labels.size(), 3);
        QCOMPARE(labels.first()->x(), 0.0);
        QCOMPARE(labels.last()->x() + labels.last()->width(), 400.0);
    }

    // Widths sit on both sides of the column changes. A cell is the width less the gaps of 24,
    // shared out: 1099 in 2 columns gives (1099 - 24) / 2 = 537.5, and 1100 in 4 gives (1100 - 72)
    // / 4 = 257.
    void grids_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<int>("kpiColumns");
        QTest::addColumn<double>("kpiCell");
        QTest::addColumn<int>("summaryColumns");
        QTest::newRow("1099") << 1099.0 << 2 << 537.5 << 4;
        QTest::newRow("1100") << 1100.0 << 4 << 257.0 << 4;
        QTest::newRow("559") << 559.0 << 1 << 559.0 << 4;
        QTest::newRow("519") << 519.0 << 1 << 519.0 << 2;
    }
    void grids()
    {
        QFETCH(double, width);
        QFETCH(int, kpiColumns);
        QFETCH(double, kpiCell);
        QFETCH(int, summaryColumns);
        QCOMPARE(schedKpiColumns(width), kpiColumns);
        QCOMPARE(schedCellWidth(width, kpiColumns, 24), kpiCell);
        QCOMPARE(schedSummaryColumns(width), summaryColumns);
        // The grid gives its cards that width.
        QmlScene scene(int(width), 400);
        // No gap is set here, so the card only matches kpiCell if the grid's own spacing is also
        // 24.
        const QByteArray qml = "import QtQuick\nimport Orvantis.Ui\nZvScheduleKpiGrid { width: " + QByteArray::number(width)
            + "; Rectangle { objectName: \"card\" } Rectangle { } }";
        QVERIFY2(scene.load(qml), qPrintable(scene.errors().join(u'\n')));
        QTRY_COMPARE(findItem(scene.root(), u"card"_s)->width(), kpiCell);
    }

    // Only the label is set, so the dash has to come from the cell itself.
    void summaryCellWithoutValue()
    {
        QmlScene scene(200, 60);
        QVERIFY2(
            scene.load("import QtQuick\nimport Orvantis.Ui\nZvScheduleSummaryCell { width: 200; label: \"Taux\" }"), qPrintable(scene.errors().join(u'\n')));
        QCOMPARE(findItem(scene.root(), u"schedSummaryValue"_s)->property("text").toString(), u"-"_s);
    }

    // The table draws at most 24 rows and the footer counts the rest: 36 - 24 = 12. An empty unit
    // falls back to "échéances".
    void previewTable_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("insurance");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("footer");
        QTest::newRow("24 no footer") << 24 << true << QString() << QString();
        QTest::newRow("25 one more") << 25 << true << QString() << u"... +1 échéances"_s;
        QTest::newRow("36 with a unit") << 36 << false << u"mois"_s << u"... +12 mois"_s;
    }
    void previewTable()
    {
        QFETCH(int, count);
        QFETCH(bool, insurance);
        QFETCH(QString, unit);
        QFETCH(QString, footer);
        QmlScene scene(600, 400);
        // JavaScript months count from 0, so new Date(2024, 0, 1) is 1 January. The last two
        // arguments are fees of 50 and no insurance.
        const QByteArray qml = "import QtQuick\nimport Orvantis.Ui\nZvSchedulePreviewTable { width: 600; count: " + QByteArray::number(count)
            + "; showInsurance: " + (insurance ? "true" : "false") + "; unitLabel: \"" + unit.toUtf8() + "\"; rows: ZvSchedule.preview("
            + QByteArray::number(count) + ", \"monthly\", 1000, 0, new Date(2024, 0, 1), 50, 0) }";
        QVERIFY2(scene.load(qml), qPrintable(scene.errors().join(u'\n')));
        QCOMPARE(findItems(scene.root(), u"schedPreviewRow"_s).size(), std::min(count, 24));
        QQuickItem* overflow = findItem(scene.root(), u"schedPreviewOverflow"_s);
        QCOMPARE(overflow->property("text").toString(), footer);
        // The footer item exists even with nothing to say; it is then empty and hidden, so it can
        // be looked up in each case.
        QCOMPARE(overflow->isVisible(), !footer.isEmpty());
        // The fees show only with the insurance column, but the first total always holds them.
        QQuickItem* fees = findItems(scene.root(), u"schedPreviewFees"_s).first();
        QCOMPARE(fees->isVisible(), insurance);
        // With no interest or insurance the first total is the rounded share plus the fees: for 36
        // rows, 27.78 + 50 = 77.78, even though that case hides the fees.
        const QString share = schedNum(Decimal(1000).divided(Decimal::fromInt(count), 2).value() + Decimal(50));
        QCOMPARE(findItems(scene.root(), u"schedPreviewTotal"_s).first()->property("text").toString(), share);
    }

    void webOnlyAction()
    {
        QmlScene scene(200, 60);
        QVERIFY2(scene.load("import QtQuick\nimport Orvantis.Ui\n"
                            "ZvScheduleAction { label: \"Lier une transaction\"; webOnly: true; icon: ZvIcons.solid(0xF0C1); property int presses: 0; "
                            "onPressed: presses++ }"),
            qPrintable(scene.errors().join(u'\n')));
        QQuickItem* action = scene.root();
        QVERIFY(!action->isEnabled());
        QCOMPARE(action->opacity(), 0.45);
        QVERIFY(action->property("tooltip").toString().endsWith(u" : "_s + kSchedWebOnly()));
        // A real click through the window tests the disabled state; invoking the signal directly
        // would bypass it.
        QTest::mouseClick(&scene.window(), Qt::LeftButton, {}, windowPoint(action));
        QCOMPARE(action->property("presses").toInt(), 0);
    }

    // Amounts are rounded to two decimals with a comma and no thousands separator: 1234.567 opens
    // as "1234,57", which the field's own character filter accepts.
    void markPaidFormOpensOnTwoDecimals()
    {
        QCOMPARE(schedFieldAmount(125.5), u"125,50"_s);
        QCOMPARE(schedFieldAmount(0.0), u"0,00"_s);
        QCOMPARE(schedFieldAmount(1234.567), u"1234,57"_s);
    }
};

ORVANTIS_TEST_MAIN(TestSchedComponents)
} // namespace tst_ui_schedule_components
#include "tst_ui_schedule_components.moc"
