/*
 * Tests the digit code input at two levels: DigitCodeInputState directly, through a table of edits
 * and a run of key presses, and the DigitCodeInput QML type in a real window. The state tests
 * write the six boxes as a pattern; fill() feeds it in through the same edit() that is under test,
 * and boxes() turns it into the expected list. Filling emits signals as well, so spies are
 * attached after it or cleared before the step they count. The QML tests find boxes by object name
 * and read results from properties on the root item.
 */
#include "features/auth/components/digit_code_input.h"
#include "qml_scene.h"
#include "test_env.h"

#include <QQmlComponent>
#include <QQuickItem>
#include <QSignalSpy>

using namespace Qt::StringLiterals;

namespace DigitCodeTests {

// Boxes from a compact form: "12_4__" is 1, 2, empty, 4, empty, empty.
QStringList boxes(const QString& pattern)
{
    QStringList out;
    // The underscore becomes a null QString. QString compares null and empty as equal, so the
    // comparison holds whichever of the two the state keeps for an empty box.
    for (const QChar c : pattern)
        out.append(c == u'_' ? QString() : QString(c));
    return out;
}

// Calls edit() once per digit and skips the gaps, so it needs a state whose boxes are still empty:
// "1_3___" becomes edit(0, "1") and edit(2, "3"). Reports and focus moves happen along the way.
void fill(DigitCodeInputState& state, const QString& pattern)
{
    for (int i = 0; i < pattern.size(); ++i) {
        if (pattern.at(i) != u'_')
            state.edit(i, QString(pattern.at(i)));
    }
}

} // namespace DigitCodeTests

/** The digit code input: what each edit and key does to the boxes, the focus and the reports; and the boxes through real QML. */
class TestAuthDigitCode : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // One edit of box `index` with `text`, starting from the boxes `before`.
    void edits_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("focus");
        QTest::addColumn<bool>("completed");

        QTest::newRow("typed digit moves on") << u"______"_s << 0 << u"7"_s << u"7_____"_s << 1 << false;
        QTest::newRow("letter dropped") << u"______"_s << 0 << u"a"_s << u"______"_s << 0 << false;
        QTest::newRow("paste of six") << u"______"_s << 0 << u"123456"_s << u"123456"_s << 5 << true;
        QTest::newRow("paste of eight keeps six") << u"______"_s << 0 << u"12345678"_s << u"123456"_s << 5 << true;
        QTest::newRow("paste with blanks and dashes") << u"______"_s << 0 << u"12 34-56"_s << u"123456"_s << 5 << true;
        // 7 goes to box 4 and 8 to box 5; 9 has no box left and is dropped. The focus stops at 5,
        // the last index.
        QTest::newRow("three into box 4") << u"______"_s << 4 << u"789"_s << u"____78"_s << 5 << false;
        QTest::newRow("three into box 4, rest filled") << u"1234__"_s << 4 << u"789"_s << u"123478"_s << 5 << true;
        QTest::newRow("digit in the last box stays there") << u"12345_"_s << 5 << u"6"_s << u"123456"_s << 5 << true;
        // Box 0 already holds 1 and its field now reads "19": the 1 stays, the 9 lands in box 1,
        // and the focus moves to box 2, whose 3 is untouched.
        QTest::newRow("second digit after the first") << u"1_3___"_s << 0 << u"19"_s << u"193___"_s << 2 << false;
        QTest::newRow("second digit in box 4") << u"____5_"_s << 4 << u"59"_s << u"____59"_s << 5 << false;
        QTest::newRow("emptied box keeps the focus") << u"123___"_s << 2 << u""_s << u"12____"_s << 2 << false;
        // The edit is in the last box, but box 2 is still empty, so five digits must not count as
        // a complete code.
        QTest::newRow("gap leaves it short") << u"12_456"_s << 5 << u"6"_s << u"12_456"_s << 5 << false;
        // Filling has already completed the code once, before the spy exists; the completion
        // counted here comes from the edit alone.
        QTest::newRow("replacing a digit completes again") << u"123456"_s << 3 << u"9"_s << u"123956"_s << 4 << true;
    }
    void edits()
    {
        QFETCH(QString, before);
        QFETCH(int, index);
        QFETCH(QString, text);
        QFETCH(QString, after);
        QFETCH(int, focus);
        QFETCH(bool, completed);
        DigitCodeInputState state;
        DigitCodeTests::fill(state, before);
        QSignalSpy changed(&state, &DigitCodeInputState::changed);
        QSignalSpy done(&state, &DigitCodeInputState::completed);
        state.edit(index, text);
        QCOMPARE(state.digits(), DigitCodeTests::boxes(after));
        QCOMPARE(state.focusIndex(), focus);
        // Each row expects one report, even "letter dropped" and "gap leaves it short", where the
        // boxes end as they began.
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.first().first().toString(), state.value());
        QCOMPARE(done.size(), completed ? 1 : 0);
        // A completed row has no underscore in its pattern, so the pattern itself is the code to
        // expect.
        if (completed)
            QCOMPARE(done.first().first().toString(), after);
    }

    // One state runs through all the steps, so each step starts from the boxes and focus the
    // previous one left; inserting or reordering steps changes what later ones mean.
    void keys()
    {
        DigitCodeInputState state;
        QSignalSpy changed(&state, &DigitCodeInputState::changed);
        // Backspace in the empty box 0: nothing at all.
        state.keyPressed(0, Qt::Key_Backspace);
        QCOMPARE(changed.size(), 0);
        DigitCodeTests::fill(state, u"123___"_s);
        changed.clear();
        // In the empty box 3: box 2 emptied and focused, the shorter code reported.
        state.keyPressed(3, Qt::Key_Backspace);
        QCOMPARE(state.digits(), DigitCodeTests::boxes(u"12____"_s));
        QCOMPARE(state.focusIndex(), 2);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.first().first().toString(), u"12"_s);
        // In a box that holds a digit the text field deletes it; a repeat is ignored.
        state.keyPressed(1, Qt::Key_Backspace);
        // Box 2 is empty by now, so a fresh Backspace would step back and empty box 1. The third
        // argument marks the press as a repeat.
        state.keyPressed(2, Qt::Key_Backspace, true);
        QCOMPARE(state.digits(), DigitCodeTests::boxes(u"12____"_s));
        state.keyPressed(2, Qt::Key_Left);
        QCOMPARE(state.focusIndex(), 1);
        // Puts the focus on an end box first: Left from box 0 and Right from box 5 must stay put,
        // neither wrapping round nor leaving the range.
        state.focusBox(0);
        state.keyPressed(0, Qt::Key_Left);
        QCOMPARE(state.focusIndex(), 0);
        state.focusBox(5);
        state.keyPressed(5, Qt::Key_Right);
        QCOMPARE(state.focusIndex(), 5);
        // Still the one report from the Backspace in box 3: moving the focus, the repeat and the
        // Backspace in a filled box add none.
        QCOMPARE(changed.size(), 1);
    }

    void clearReportsOnlyTheChange()
    {
        DigitCodeInputState state;
        DigitCodeTests::fill(state, u"123456"_s);
        QSignalSpy changed(&state, &DigitCodeInputState::changed);
        QSignalSpy done(&state, &DigitCodeInputState::completed);
        QSignalSpy focus(&state, &DigitCodeInputState::focusRequested);
        state.clear();
        QCOMPARE(state.value(), QString());
        QCOMPARE(state.focusIndex(), 0);
        // Emptying six boxes gives a single report with an empty code, not one per box.
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.first().first().toString(), QString());
        QCOMPARE(done.size(), 0);
        QCOMPARE(focus.size(), 1);
    }

    // Typed key by key into the real boxes: the focus follows, the sixth digit completes; Backspace goes back.
    void typingIntoTheBoxes()
    {
        QmlScene scene(480, 120);
        QVERIFY2(scene.load("import QtQuick\nimport Orvantis.Auth\nDigitCodeInput { width: 400; property string last; property int completions;"
                            " onCompleted: (code) => { last = code; completions++ } }"),
            qPrintable(scene.errors().join(u'\n')));
        auto* first = findItem(scene.root(), u"digitInput0"_s);
        // The first focus arrives some time after loading. Key clicks go to the window and on to
        // the focused item, so typing before this would be lost.
        QTRY_VERIFY(first->hasActiveFocus());
        for (const char key : QByteArray("24681")) {
            QTest::keyClick(&scene.window(), key);
        }
        QTRY_VERIFY(findItem(scene.root(), u"digitInput5"_s)->hasActiveFocus());
        QCOMPARE(scene.root()->property("completions").toInt(), 0);
        QTest::keyClick(&scene.window(), '0');
        QCOMPARE(scene.root()->property("completions").toInt(), 1);
        QCOMPARE(scene.root()->property("last").toString(), u"246810"_s);
        QCOMPARE(findItem(scene.root(), u"digitInput3"_s)->property("text").toString(), u"8"_s);
        // Backspace deletes the last digit, then, in the empty box, goes back and empties box 4.
        QTest::keyClick(&scene.window(), Qt::Key_Backspace);
        QTest::keyClick(&scene.window(), Qt::Key_Backspace);
        QTRY_VERIFY(findItem(scene.root(), u"digitInput4"_s)->hasActiveFocus());
        // 246810 loses its 0 to the first Backspace and its 1 to the second, leaving 2468.
        QCOMPARE(scene.root()->property("value").toString(), u"2468"_s);
        QCOMPARE(findItem(scene.root(), u"digitInput4"_s)->property("text").toString(), QString());
    }

    // Boxes that go in the turn they were made in (a screen left at once) leave their first focus undone, quietly.
    void goneBeforeTheirFirstFocus()
    {
        QmlScene scene(480, 120);
        QQmlComponent component(&scene.engine());
        component.setData("import QtQuick\nimport Orvantis.Auth\nDigitCodeInput { width: 400 }", QUrl());
        const WarningCollector warnings;
        std::unique_ptr<QObject> boxes(component.create());
        QVERIFY2(boxes, qPrintable(component.errorString()));
        boxes.reset();
        // Runs whatever the destroyed boxes left queued, so that a late focus call would give its
        // warning before the check.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QVERIFY2(warnings.warnings().isEmpty(), qPrintable(warnings.warnings().join(u'\n')));
    }
};

ORVANTIS_TEST_MAIN(TestAuthDigitCode)
#include "tst_auth_digit_code.moc"
