/*
 * Drives the rich text editor in a window with key presses and mouse clicks, then compares the
 * controller's model, the text shown in the field and the HTML handed to onChanged. Each test
 * starts with load(), which builds a scene holding a controller, the editor bound to it and a
 * second input that can take the focus away. Input goes to the window, so a test has to wait for
 * the field's active focus before it sends keys. State that settles later is polled with the QTRY
 * macros, while plain QCOMPARE checks what must already hold. init() and cleanup() give each test
 * a fresh theme and fail it on any collected warning.
 */
#include "../display/display_scene.h"
#include "overlay_scene.h"
#include "rich_text_describe.h"
#include "test_env.h"
#include "ui/components/rich_text_editor/zv_rich_text_controller.h"

#include <QQuickItem>
#include <QQuickTextDocument>
#include <QQuickWindow>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

using namespace Qt::StringLiterals;
using namespace rich_text_test;

/** The editor through real QML, keys and clicks: shortcuts, the toolbar following the cursor, each menu's result, and what reaches onChanged. */
class TestUiRichTextEditor : public QObject {
    Q_OBJECT

private:
    // Outlives m_scene in cleanup(), which still reads the collected warnings from it. Member
    // order gives the same sequence on destruction.
    std::unique_ptr<DisplayScene> m_theme;
    std::unique_ptr<QmlScene> m_scene;

    QQuickWindow* window() const { return &m_scene->window(); }
    // Looked up by object name on each call, so it stays the controller declared in load() even
    // after newController() binds the editor to another one.
    ZvRichTextController* controller() const { return qobject_cast<ZvRichTextController*>(m_scene->find(u"ctrl"_s)); }
    QQuickItem* item(const QString& name) const { return DisplayScene::visualChild(window()->contentItem(), name); }
    // HTML strings in the order onChanged delivered them. An empty list shows that nothing was
    // reported.
    QVariantList reported() const { return m_scene->root()->property("reported").toList(); }
    QQuickItem* edit() const { return item(u"richTextEdit"_s); }

    // Builds the scene around html and returns false when a part is missing or the layout does not
    // settle within five seconds. The text is spliced into a QML string literal with only its
    // double quotes escaped, so html must hold no backslash or line break.
    bool load(const QString& html)
    {
        // push() alters the array without a change notification, so the handler assigns the
        // property to itself to announce the new content.
        QByteArray extra = "property var reported: []\n"
                           "ZvRichTextController { id: ctrl; objectName: \"ctrl\"; html: \""
            + html.toUtf8().replace("\"", "\\\"")
            + "\" }\n"
              "TextInput { objectName: \"other\"; y: 360; width: 100; height: 20; text: \"x\" }\n"
              "ZvRichTextEditor { x: 10; y: 10; width: 560; controller: ctrl; label: \"Description\"; placeholder: \"Texte\"\n"
              "  onChanged: html => { reported.push(html); reported = reported; } }\n";
        m_scene = overlayScene(600, 420, extra);
        if (!m_scene->root() || !controller() || !edit())
            return false;
        // Clicks aim at the field once the column has placed it under the toolbar.
        const bool ok = QTest::qWaitFor([this] { return windowRect(edit()).top() >= windowRect(item(u"richTextToolbar"_s)).bottom(); }, 5000);
        return ok;
    }
    // Clicks the centre of target, or the point at measured from its top left corner. A null point
    // means the centre, so (0, 0) cannot be used to ask for the corner itself.
    void click(QQuickItem* target, QPointF at = {}) const
    {
        // A null target, such as openMenu() gives after a timeout, fails the test here. QVERIFY
        // returns from this helper only, so the calling test carries on with its next line.
        QVERIFY(target);
        const QRectF r = windowRect(target);
        const QPointF p = at.isNull() ? r.center() : r.topLeft() + at;
        QTest::mouseClick(window(), Qt::LeftButton, {}, p.toPoint());
    }
    // Sends one key click per character, which is why typing "abc" yields three reports.
    // toLatin1() gives 0 for characters outside Latin-1, so keep the text to plain ASCII.
    void type(const QString& text) const
    {
        for (const QChar c : text)
            QTest::keyClick(window(), c.toLatin1());
    }
    void key(Qt::Key k, Qt::KeyboardModifiers m = {}, int times = 1) const
    {
        for (int i = 0; i < times; ++i)
            QTest::keyClick(window(), k, m);
    }
    /** Opens a toolbar menu and waits until its panel has fully come in; null when it did not. */
    QQuickItem* openMenu(const QString& control, const QString& row) const
    {
        // The menu closed before has gone.
        if (!QTest::qWaitFor([this] { return item(u"popoverPanel"_s) == nullptr; }, 5000))
            return nullptr;
        click(item(control));
        // The wait's condition stores each lookup here, so once it succeeds this is the row
        // itself.
        QQuickItem* found = nullptr;
        if (!QTest::qWaitFor([&] { return (found = item(row)) != nullptr; }, 5000))
            return nullptr;
        // The row can be found while the panel is still fading in, so the panel's opacity is
        // awaited separately before a caller clicks.
        QQuickItem* panel = item(u"popoverPanel"_s);
        if (!panel || !QTest::qWaitFor([&] { return panel->opacity() == 1.0; }, 5000))
            return nullptr;
        return found;
    }
    // One entry per stretch of equal style, each closed by "|", with the style in braces: "abc"
    // with its last two letters bold reads "a|bc{b}|".
    QString runs() const { return describeRuns(controller()->text(), controller()->runs()); }
    // Menus act on the controller's selection, so this waits until the controller, and not just
    // the field, knows that the whole text is selected.
    void focusAndSelectAll() const
    {
        click(edit());
        QTRY_VERIFY(edit()->hasActiveFocus());
        key(Qt::Key_A, Qt::ControlModifier);
        QTRY_COMPARE(controller()->selectionEnd() - controller()->selectionStart(), int(controller()->text().size()));
    }

private Q_SLOTS:
    void init()
    {
        clearOverlays();
        m_theme = std::make_unique<DisplayScene>();
    }
    void cleanup()
    {
        clearOverlays();
        // Copied before the theme goes and checked only after both objects are destroyed, so a
        // failing check leaves nothing behind for the next test.
        const QStringList warnings = m_theme->warnings();
        m_scene.reset();
        m_theme.reset();
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(u'\n')));
    }

    void typingAndShortcuts()
    {
        QVERIFY(load({}));
        click(edit());
        QTRY_VERIFY(edit()->hasActiveFocus());
        type(u"abc"_s);
        QTRY_COMPARE(controller()->text(), u"abc"_s);
        QCOMPARE(reported().size(), 3);
        QCOMPARE(reported().last().toString(), u"abc"_s);

        // Ctrl+B on a selection made with the keyboard: bold, and no onChanged.
        key(Qt::Key_Left, Qt::ShiftModifier, 2);
        // The caret stood at 3 after "abc", so two steps left with Shift select positions 1 to 3.
        QTRY_COMPARE(controller()->selectionStart(), 1);
        key(Qt::Key_B, Qt::ControlModifier);
        QCOMPARE(runs(), u"a|bc{b}|"_s);
        key(Qt::Key_I, Qt::MetaModifier);
        QCOMPARE(runs(), u"a|bc{b,i}|"_s);
        key(Qt::Key_U, Qt::ControlModifier);
        QCOMPARE(runs(), u"a|bc{b,i,u}|"_s);
        // The whole selection is already bold, so the same shortcut takes bold off and leaves
        // italic and underline alone.
        key(Qt::Key_B, Qt::ControlModifier);
        QCOMPARE(runs(), u"a|bc{i,u}|"_s);
        QCOMPARE(reported().size(), 3);
        QCOMPARE(edit()->property("text").toString(), u"abc"_s);

        // Typing after the formatted letters reports HTML holding their style.
        key(Qt::Key_End);
        // End has dropped the selection, so this sets the style of the next typed character. The
        // "d" takes italic and underline from the letter before it and adds bold. Only the typing
        // is reported, which brings the count from 3 to 4.
        key(Qt::Key_B, Qt::ControlModifier);
        type(u"d"_s);
        QTRY_COMPARE(reported().size(), 4);
        QCOMPARE(reported().last().toString(), u"a<i><u>bc</u></i><b><i><u>d</u></i></b>"_s);
        QCOMPARE(reported().last().toString(), controller()->html());

        // Without the focus, the shortcuts do nothing.
        click(item(u"other"_s));
        QTRY_VERIFY(!edit()->hasActiveFocus());
        key(Qt::Key_B, Qt::ControlModifier);
        QCOMPARE(runs(), u"a|bc{i,u}|d{b,i,u}|"_s);
    }

    void listsThroughTheKeyboard()
    {
        QVERIFY(load(u"<ol><li>a</li><li>b</li></ol>"_s));
        click(edit());
        QTRY_VERIFY(edit()->hasActiveFocus());
        key(Qt::Key_Home, Qt::ControlModifier);
        key(Qt::Key_End);
        key(Qt::Key_Return);
        // The new item gets its number, the next one is renumbered, the caret stands after the marker.
        QTRY_COMPARE(edit()->property("text").toString(), u"1. a\n2. \n3. b"_s);
        QCOMPARE(controller()->text(), u"1. a\n2. \n3. b"_s);
        // "1. a" is 4 characters, the line break 1 and the marker "2. " 3, so the caret lands at
        // 8.
        QTRY_COMPARE(edit()->property("cursorPosition").toInt(), 8);
        type(u"x"_s);
        QTRY_COMPARE(edit()->property("text").toString(), u"1. a\n2. x\n3. b"_s);
        QCOMPARE(reported().last().toString(), u"<ol><li>a</li><li>x</li><li>b</li></ol>"_s);
    }

    void renumberedListUndoneInOneStep()
    {
        // Hides the member function item() for the rest of this test, which reaches the field
        // through edit() instead.
        const QString item = u"<li>a<b>b</b></li>"_s;
        const QString html = u"<ol>"_s + item.repeated(10) + u"</ol>"_s;
        QVERIFY(load(html));
        const QString before = controller()->text();
        click(edit());
        QTRY_VERIFY(edit()->hasActiveFocus());
        key(Qt::Key_Home, Qt::ControlModifier);
        key(Qt::Key_End);
        key(Qt::Key_Return);
        // Every item after the new one is renumbered; "9." and "10." grow a digit.
        QTRY_VERIFY(edit()->property("text").toString().endsWith(u"\n10. ab\n11. ab"_s));
        QCOMPARE(edit()->property("text").toString(), controller()->text());
        // "1. ab" takes 5 characters, the line break 1 and "2. " 3, hence 9. The longer markers
        // further down must not shift the caret.
        QTRY_COMPARE(edit()->property("cursorPosition").toInt(), 9);
        // The field paints the bold letter where it now stands on a line whose marker grew.
        auto* document = qobject_cast<QQuickTextDocument*>(edit()->property("textDocument").value<QObject*>());
        QVERIFY(document);
        const QTextBlock last = document->textDocument()->lastBlock();
        QCOMPARE(last.text(), u"11. ab"_s);
        // The formats may arrive after the text does, and constFirst() needs a list that is not
        // empty.
        QTRY_VERIFY(!last.layout()->formats().isEmpty());
        const QTextLayout::FormatRange bold = last.layout()->formats().constFirst();
        // In "11. ab" the marker fills positions 0 to 3 and "a" is at 4, so the bold "b" is at 5.
        QCOMPARE(bold.start, 5);
        QCOMPARE(bold.length, 1);
        QCOMPARE(bold.format.fontWeight(), 700);

        // One undo takes back the key and the renumbering it caused, with every style.
        key(Qt::Key_Z, Qt::ControlModifier);
        QTRY_COMPARE(edit()->property("text").toString(), before);
        QCOMPARE(controller()->text(), before);
        // Comparing with the input works because the input is already in the form the writer
        // produces.
        QCOMPARE(controller()->html(), html);
        key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QTRY_VERIFY(edit()->property("text").toString().endsWith(u"\n11. ab"_s));
        QCOMPARE(controller()->text(), edit()->property("text").toString());
        // After the redo the new item stands second, written with a <br> because it holds no text,
        // and the nine later items follow with their bold letters.
        QCOMPARE(controller()->html(), QString(u"<ol>"_s + item + u"<li><br></li>"_s + item.repeated(9) + u"</ol>"_s));
    }

    void toolbarFollowsTheCursor()
    {
        QVERIFY(load(u"<div style=\"text-align: center;\"><b>a</b></div><ul><li>b</li></ul>"_s));
        QCOMPARE(controller()->text(), u"a\n\u2022 b"_s);
        click(edit());
        QTRY_VERIFY(edit()->hasActiveFocus());
        key(Qt::Key_Home, Qt::ControlModifier);
        key(Qt::Key_Right);
        // The caret is at 1, right behind the bold letter, and the button shows that letter's
        // style.
        QTRY_VERIFY(item(u"richTextBold"_s)->property("active").toBool());
        QVERIFY(item(u"richTextAlignCenter"_s)->property("active").toBool());
        QVERIFY(!item(u"richTextBullets"_s)->property("active").toBool());
        QCOMPARE(edit()->property("horizontalAlignment").toInt(), int(Qt::AlignHCenter));
        key(Qt::Key_Down);
        QTRY_VERIFY(!item(u"richTextBold"_s)->property("active").toBool());
        QVERIFY(item(u"richTextBullets"_s)->property("active").toBool());
        // The list line stores no alignment, and the toolbar shows that as left.
        QVERIFY(item(u"richTextAlignLeft"_s)->property("active").toBool());
        QCOMPARE(edit()->property("horizontalAlignment").toInt(), int(Qt::AlignLeft));
        // A toolbar button acts without the focus moving: the list goes, its marker too.
        click(item(u"richTextBullets"_s));
        // Removing the list also takes the two marker characters out of the text, yet this toolbar
        // change is not reported through onChanged, as the count below confirms.
        QCOMPARE(controller()->text(), u"a\nb"_s);
        QTRY_COMPARE(edit()->property("text").toString(), u"a\nb"_s);
        QCOMPARE(reported().size(), 0);
    }

    void sizeMenu()
    {
        QVERIFY(load(u"ab"_s));
        // Text without a size of its own shows 16px on the chip. Step 5 shows as 24px further
        // down.
        QCOMPARE(item(u"richTextSizeChip"_s)->property("label").toString(), u"16px"_s);
        focusAndSelectAll();
        click(openMenu(u"richTextSizeChip"_s, u"richTextSize5"_s));
        QTRY_COMPARE(runs(), u"ab{z=5}|"_s);
        QTRY_COMPARE(item(u"richTextSizeChip"_s)->property("label").toString(), u"24px"_s);
        // 16px clears the size rather than storing step 3.
        click(openMenu(u"richTextSizeChip"_s, u"richTextSize3"_s));
        QTRY_COMPARE(runs(), u"ab|"_s);
        QCOMPARE(reported().size(), 0);
    }

    void fontMenu()
    {
        QVERIFY(load(u"ab"_s));
        QCOMPARE(item(u"richTextFontChip"_s)->property("label").toString(), u"Police"_s);
        focusAndSelectAll();
        click(openMenu(u"richTextFontChip"_s, u"richTextFont Poppins"_s));
        QTRY_COMPARE(runs(), u"ab{f=Poppins}|"_s);
        QTRY_COMPARE(item(u"richTextFontChip"_s)->property("label").toString(), u"Poppins"_s);
        click(openMenu(u"richTextFontChip"_s, u"richTextFontDefault"_s));
        QTRY_COMPARE(runs(), u"ab|"_s);
    }

    void paletteMenu()
    {
        QVERIFY(load(u"ab"_s));
        focusAndSelectAll();
        click(openMenu(u"richTextColor"_s, u"richTextSwatch#ef4444"_s));
        QTRY_COMPARE(runs(), u"ab{c=#ef4444}|"_s);
        QTRY_COMPARE(item(u"richTextColorBar"_s)->property("color").value<QColor>(), QColor(0xef, 0x44, 0x44));
        // Black is the default colour: it clears the colour.
        click(openMenu(u"richTextColor"_s, u"richTextSwatch#000000"_s));
        QTRY_COMPARE(runs(), u"ab|"_s);
    }

    void linkMenu()
    {
        QVERIFY(load(u"ab"_s));
        focusAndSelectAll();
        QQuickItem* field = openMenu(u"richTextLink"_s, u"richTextLinkField"_s);
        QVERIFY(field);
        QCOMPARE(field->property("_current").toString(), u"https://"_s);
        // "Appliquer" on the bare prefix sets no link.
        click(item(u"richTextLinkApply"_s));
        QTRY_VERIFY(!item(u"richTextLinkField"_s));
        QCOMPARE(runs(), u"ab|"_s);

        // A refused scheme keeps the popover open with a message; a bare host name is kept as typed.
        field = openMenu(u"richTextLink"_s, u"richTextLinkField"_s);
        QVERIFY(field);
        QQuickItem* input = DisplayScene::visualChild(field, u"textFieldEditor"_s);
        QVERIFY(input);
        QTRY_VERIFY(input->hasActiveFocus());
        key(Qt::Key_A, Qt::ControlModifier);
        type(u"javascript:alert(1)"_s);
        click(item(u"richTextLinkApply"_s));
        QTRY_VERIFY(!field->property("errorText").toString().isEmpty());
        QCOMPARE(runs(), u"ab|"_s);
        // Brings the focus back to the input after the click on the button, so that the next keys
        // reach it. Return then applies the link just as the button does.
        click(input);
        key(Qt::Key_A, Qt::ControlModifier);
        type(u"www.ex.be"_s);
        key(Qt::Key_Return);
        QTRY_COMPARE(runs(), u"ab{l=www.ex.be}|"_s);
        QTRY_VERIFY(item(u"richTextLink"_s)->property("active").toBool());

        // Reopened, it shows the link; "Retirer" removes it.
        field = openMenu(u"richTextLink"_s, u"richTextLinkField"_s);
        QVERIFY(field);
        QCOMPARE(field->property("_current").toString(), u"www.ex.be"_s);
        click(item(u"richTextLinkRemove"_s));
        QTRY_COMPARE(runs(), u"ab|"_s);
        QCOMPARE(reported().size(), 0);
    }

    void newController()
    {
        QVERIFY(load(u"a"_s));
        // The scene root is the parent, so this controller is destroyed together with the scene.
        auto* other = new ZvRichTextController(u"<b>zz</b>"_s, m_scene->root());
        QQuickItem* editor = item(u"richTextEditor"_s);
        editor->setProperty("controller", QVariant::fromValue(other));
        QTRY_COMPARE(edit()->property("text").toString(), u"zz"_s);
        // Changes the controller the editor was first bound to. The field must keep "zz", which
        // shows that the old connection was dropped, while the change to the new controller below
        // must come through.
        controller()->setHtml(u"changed"_s);
        QCOMPARE(edit()->property("text").toString(), u"zz"_s);
        other->setHtml(u"<i>y</i>"_s);
        QTRY_COMPARE(edit()->property("text").toString(), u"y"_s);
    }
};

ORVANTIS_TEST_MAIN(TestUiRichTextEditor)
#include "tst_ui_rich_text_editor.moc"
