/*
 * Tests the debounce first as a bare object with a signal spy, then inside the search bar with
 * real key presses, and finally the chip group. Typed text goes through the debounce and reaches a
 * list on the scene's root once typing pauses; clearing and submitting report without that wait.
 * The search bar sits in a Loader while the list sits outside it, so a test can remove the bar and
 * still see whether a late report arrives. Many checks therefore come in pairs: the report itself,
 * then a wait to prove that nothing follows.
 */
#include "../display/display_scene.h"
#include "ui/components/navigation/zv_search_bar.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

/** ZvSearchBar and its debounce, ZvChipGroup, through real QML. */
class TestUiNavigationSearch : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<DisplayScene> m_ui;

    QQuickItem* item(const QString& name) const { return m_ui->item(name); }
    // For the search tests, whose reports are all texts. values() reads the same property but
    // keeps each entry's own type.
    QStringList reported() const { return m_ui->scene().root()->property("reported").toStringList(); }
    QVariantList values() const { return m_ui->scene().root()->property("reported").toList(); }
    QQuickWindow* window() const { return &m_ui->scene().window(); }
    void click(QQuickItem* i) const { QTest::mouseClick(window(), Qt::LeftButton, {}, centreOf(i)); }
    // Clearing the root's "shown" property unloads the bar. The second input exists so that a test
    // can move the focus away from the bar.
    QQuickItem* loadBar(const QByteArray& fields)
    {
        return m_ui->load("property var reported: []\n property bool shown: true\n"
                          " Loader { active: shown; sourceComponent: ZvSearchBar { objectName: 'bar'; width: 300; placeholder: 'Rechercher...'\n"
                + fields + "\n onChanged: t => reported = reported.concat([t]) } }\n TextInput { objectName: 'elsewhere'; y: 100; width: 100; height: 20 }",
            400, 200);
    }
    // The options are bound to the root's "opts", so a test can replace the list while the group
    // is alive. The snippet selects 'week', which is chip 1.
    QQuickItem* loadChips(const QByteArray& fields)
    {
        return m_ui->load("property var reported: []\n property var opts: [{ value: 'day', label: 'Jour' }, { value: 'week', label: 'Semaine', icon: 'fa-solid "
                          "fa-calendar' }, { value: 'month', label: 'Mois' }]\n"
                          " ZvChipGroup { objectName: 'group'; x: 10; y: 10; options: opts; selected: 'week'\n"
                + fields + "\n onChanged: v => reported = reported.concat([v]) }",
            500, 120);
    }
    // Counts what the user sees: items that exist but are hidden are skipped.
    QList<QQuickItem*> visibleNamed(const char* name) const
    {
        QList<QQuickItem*> out;
        for (QQuickItem* i : findItems(m_ui->scene().root(), QString::fromLatin1(name)))
            if (i->isVisible())
                out.append(i);
        return out;
    }
    void typeIntoBar(const char* text) const
    {
        // The key presses go to the window, which hands them to the focused item; without this
        // focus the input would not receive them.
        item(u"searchBarInput"_s)->forceActiveFocus();
        for (const char* c = text; *c; ++c)
            QTest::keyClick(window(), *c);
    }

private Q_SLOTS:
    void init() { m_ui = std::make_unique<DisplayScene>(); }
    void cleanup()
    {
        const QStringList warnings = m_ui->warnings();
        m_ui.reset();
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(u'\n')));
    }

    void debounceReportsTheLastTextOfABurst()
    {
        ZvSearchDebounce debounce;
        debounce.setDelay(300);
        QSignalSpy settled(&debounce, &ZvSearchDebounce::settled);
        QElapsedTimer clock;
        clock.start();
        debounce.push(u"a"_s);
        debounce.push(u"ab"_s);
        debounce.push(u"abc"_s);
        // Pending from the first push until the report is sent; checked again below, once it has
        // settled.
        QVERIFY(debounce.isPending());
        QVERIFY(settled.wait(1000));
        // 10 ms less than the delay, as a timer may fire slightly early.
        QVERIFY(clock.elapsed() >= 290);
        QCOMPARE(settled.count(), 1);
        QCOMPARE(settled.first().first().toString(), u"abc"_s);
        QVERIFY(!debounce.isPending());
        // Longer than another full delay, so a second report from the earlier pushes would be
        // caught.
        QTest::qWait(350);
        QCOMPARE(settled.count(), 1);
    }

    void debounceDropsOnCancelAndNegativeDelayIsZero()
    {
        // Held by pointer because the test destroys it further down while a report is pending.
        auto debounce = std::make_unique<ZvSearchDebounce>();
        debounce->setDelay(-50);
        QCOMPARE(debounce->delay(), 0);
        QSignalSpy settled(debounce.get(), &ZvSearchDebounce::settled);
        debounce->push(u"x"_s);
        // Even with a delay of 0 the report goes through the event loop, so a caller does not get
        // it back in the middle of its own push.
        QCOMPARE(settled.count(), 0); // never within the push itself
        debounce->cancel();
        QTest::qWait(20);
        QCOMPARE(settled.count(), 0);
        debounce->push(u"y"_s);
        debounce.reset();
        QTest::qWait(20); // destroyed with a report pending: nothing fires, nothing crashes
    }

    void typingReportsOnceAfterTheDelay()
    {
        QVERIFY(loadBar(""));
        typeIntoBar("abc");
        // Checked right after the last key: no letter may be reported on its own while the delay
        // runs.
        QCOMPARE(reported(), QStringList());
        QTRY_COMPARE_WITH_TIMEOUT(reported(), QStringList { u"abc"_s }, 1000);
        QTest::qWait(350);
        QCOMPARE(reported(), QStringList { u"abc"_s });
    }

    void zeroDelayReportsEachEditAfterItApplied()
    {
        QVERIFY(loadBar("debounce: 0"));
        item(u"searchBarInput"_s)->forceActiveFocus();
        QTest::keyClick(window(), Qt::Key_A);
        // Waits for the first report before the next key, so each edit settles by itself and the
        // list grows one text at a time.
        QTRY_COMPARE(reported(), QStringList { u"a"_s });
        QTest::keyClick(window(), Qt::Key_B);
        QTRY_COMPARE(reported(), (QStringList { u"a"_s, u"ab"_s }));
        QTest::qWait(20);
        QCOMPARE(reported().size(), 2);
    }

    void clearButtonFollowsTheTextAndReportsAtOnce()
    {
        QVERIFY(loadBar(""));
        // The button exists from the start and is merely hidden while the text is empty, so this
        // pointer stays usable throughout the test.
        QQuickItem* clear = item(u"searchBarClear"_s);
        QVERIFY(!clear->isVisible());
        typeIntoBar("f");
        QVERIFY(clear->isVisible());
        click(clear);
        // No wait here: the click must report the empty text directly, not through the delay.
        QCOMPARE(reported(), QStringList { QString() });
        QCOMPARE(item(u"searchBarInput"_s)->property("text").toString(), QString());
        QVERIFY(!clear->isVisible());
        // The input has the focus after the click, so the user can go on typing.
        QVERIFY(item(u"searchBarInput"_s)->hasActiveFocus());
        QTest::qWait(400); // the pending report of "f" was dropped
        QCOMPARE(reported(), QStringList { QString() });
    }

    void submitReportsAtOnceAndKeepsThePendingReport()
    {
        QVERIFY(loadBar("onSubmitted: t => reported = reported.concat(['submit:' + t])"));
        typeIntoBar("tva");
        QTest::keyClick(window(), Qt::Key_Return);
        // The submit is reported within the key press, while the typed text is still waiting for
        // its delay.
        QCOMPARE(reported(), QStringList { u"submit:tva"_s });
        // Submitting does not cancel the delay, so the same text arrives a second time as a normal
        // change.
        QTRY_COMPARE_WITH_TIMEOUT(reported(), (QStringList { u"submit:tva"_s, u"tva"_s }), 1000);
    }

    void noReportAfterTheBarLeaves()
    {
        QVERIFY(loadBar(""));
        typeIntoBar("abc");
        // Unloads the bar while "abc" is still pending. The root and its list stay, so a report
        // sent after this point would be visible.
        m_ui->scene().root()->setProperty("shown", false);
        QTest::qWait(400);
        QCOMPARE(reported(), QStringList());
    }

    void flatBarIsGreyUntilFocused_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QColor>("idle");
        QTest::addColumn<QColor>("focused");
        QTest::newRow("light") << false << argb(0xFFF3F4F6) << argb(0xFFFFFFFF);
        QTest::newRow("dark") << true << argb(0xFF0F172A) << argb(0xFF111A2E);
    }
    void flatBarIsGreyUntilFocused()
    {
        QFETCH(bool, dark);
        QFETCH(QColor, idle);
        QFETCH(QColor, focused);
        m_ui->setDark(dark);
        QVERIFY(loadBar("flat: true"));
        QQuickItem* frame = item(u"searchBarFrame"_s);
        QTRY_COMPARE(colorOf(frame), idle);
        // "border" is a grouped property, so its width has to be read through the object behind
        // it.
        QCOMPARE(frame->property("border").value<QObject*>()->property("width").toReal(), 1.0);
        QVERIFY(!item(u"searchBarShadow"_s)->isVisible());
        item(u"searchBarInput"_s)->forceActiveFocus();
        QTRY_COMPARE(colorOf(frame), focused);
        QTRY_COMPARE(colorOf(frame->property("border").value<QObject*>()), dark ? argb(0xFF818CF8) : argb(0xFF6366F1));
        // Moving the focus to the other input must bring back the idle colour, not just stop the
        // border highlight.
        item(u"elsewhere"_s)->forceActiveFocus();
        QTRY_COMPARE(colorOf(frame), idle);
    }

    void chipTapsReportTheValue()
    {
        QVERIFY(loadChips("segmented: false; compact: false"));
        click(item(u"chip0"_s));
        // Tapping the selected chip reports its value like the others; the group leaves it to the
        // page to ignore that.
        click(item(u"chip1"_s)); // the selected one too
        QCOMPARE(values(), (QVariantList { u"day"_s, u"week"_s }));
        QQuickItem* label = DisplayScene::visualChild(item(u"chip0"_s), u"chipLabel"_s);
        QCOMPARE(item(u"chip0"_s)->height(), label->implicitHeight() + 20);
        QCOMPARE(item(u"chip0"_s)->width(), label->implicitWidth() + 32);
        // Each chip sits in a slot, so the distance is taken from slot to slot plus the chip's
        // width; the chips' own x would be relative to their slots.
        QCOMPARE(item(u"chipSlot1"_s)->x() - (item(u"chipSlot0"_s)->x() + item(u"chip0"_s)->width()), 8.0);
    }

    void disabledChipsIgnoreTapsAndShowNoHover()
    {
        QVERIFY(loadChips("segmented: false; enabled: false"));
        QQuickItem* chip = item(u"chip0"_s);
        QTest::mouseMove(window(), centreOf(chip));
        // Gives a hover colour time to appear, so that the comparison below does not pass merely
        // by being early.
        QTest::qWait(200);
        QCOMPARE(colorOf(DisplayScene::visualChild(chip, u"chipBackground"_s)), ZvTheme::instance()->surface());
        click(chip);
        QCOMPARE(values(), QVariantList());
    }

    void numbersMatchWhateverTheirType()
    {
        QVERIFY(m_ui->load("ZvChipGroup { objectName: 'group'; options: [{ value: 7, label: '7 j' }, { value: 30, label: '30 j' }]; selected: 30.0 }"));
        // Exactly one chip is drawn as selected, and the next line shows that it is the one with
        // 30, though the selection was written as 30.0.
        QCOMPARE(visibleNamed("chipGradient").size(), 1);
        QCOMPARE(DisplayScene::visualChild(item(u"chip1"_s), u"chipGradient"_s)->isVisible(), true);
    }

    void segmentedCornersAndSeparatorsFollowTheOptions()
    {
        QVERIFY(loadChips("segmented: true"));
        // Separators stand between neighbours: three chips have two, then two have one and a
        // single chip has none.
        QCOMPARE(visibleNamed("chipSeparator").size(), 2);
        // Returns whether the left and the right side are curved. A side counts as curved when the
        // background ends exactly at the chip's edge, and as square when it ends elsewhere.
        const auto curves = [this](int index) {
            QQuickItem* chip = item(u"chip%1"_s.arg(index));
            QQuickItem* fill = DisplayScene::visualChild(chip, u"chipBackground"_s);
            const QPointF left = fill->mapToItem(chip, QPointF(0, 0));
            const QPointF right = fill->mapToItem(chip, QPointF(fill->width(), 0));
            // The left edge is compared with zero, where qFuzzyCompare() is unreliable, hence
            // qFuzzyIsNull().
            return QPair<bool, bool>(qFuzzyIsNull(left.x()), qFuzzyCompare(right.x(), chip->width()));
        };
        QCOMPARE(curves(0), qMakePair(true, false));
        QCOMPARE(curves(1), qMakePair(false, false));
        QCOMPARE(curves(2), qMakePair(false, true));

        // The last chip removed: the middle one becomes the last and curves its right corners.
        m_ui->scene().root()->setProperty("opts", m_ui->scene().root()->property("opts").toList().mid(0, 2));
        // The change of options may take effect later, so the test waits for the removed chip to
        // disappear before it measures the rest.
        QTRY_VERIFY(!item(u"chip2"_s));
        QCOMPARE(visibleNamed("chipSeparator").size(), 1);
        QCOMPARE(curves(1), qMakePair(false, true));

        m_ui->scene().root()->setProperty("opts", m_ui->scene().root()->property("opts").toList().mid(0, 1));
        QTRY_VERIFY(!item(u"chip1"_s));
        QCOMPARE(visibleNamed("chipSeparator").size(), 0);
        // A lone chip is first and last at once, so both sides are curved.
        QCOMPARE(curves(0), qMakePair(true, true));
        // The group is 2 wider than its single chip, and it must shrink to that after the
        // removals.
        QTRY_COMPARE(item(u"group"_s)->implicitWidth(), item(u"chip0"_s)->width() + 2);
    }
};

ORVANTIS_TEST_MAIN(TestUiNavigationSearch)
#include "tst_ui_navigation_search.moc"
