/*
 * Checks the form style rules by calling ZvFormStyle directly, then loads small pieces of QML
 * holding a ZvTextField and drives them with real key and mouse events. Qt Test runs init before
 * and cleanup after a test function, once per data row, so a row starts from a new scene. Where a
 * test checks signals, the handlers in the loaded QML store what they receive in a property that
 * the C++ side reads back. Inner parts of the field are found by object name, so those names are
 * part of what the tests rely on.
 */
#include "../display/display_scene.h"
#include "ui/components/forms/zv_form_style.h"
#include "ui/theme/zv_theme.h"

#include <QTest>

using namespace Qt::StringLiterals;

/** The text field's rules, and the field through real QML: the text in through properties, out through its signals. */
class TestUiFormsTextField : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<DisplayScene> m_ui;

    // May give null: decorations() relies on that to tell that a suffix or prefix was not created.
    QQuickItem* item(const QString& name) const { return m_ui->item(name); }
    // Needs QML that starts with record(). Without that property the read gives an invalid value
    // and so an empty list, which would let a check for "nothing reported" pass for the wrong
    // reason.
    QVariantList reported() const { return m_ui->scene().root()->property("reported").toList(); }
    QQuickWindow* window() const { return &m_ui->scene().window(); }
    // The keys go to the window, not to an item, so they land wherever the focus is. Set the focus
    // before calling this.
    void type(const char* keys) const
    {
        for (const char* k = keys; *k; ++k)
            QTest::keyClick(window(), *k);
    }
    // "border" is a grouped property: reading it gives an object, and the colour is then read from
    // that object.
    QColor borderColor() const { return colorOf(item(u"textFieldBox"_s)->property("border").value<QObject*>()); }
    qreal borderWidth() const { return item(u"textFieldBox"_s)->property("border").value<QObject*>()->property("width").toReal(); }
    // Goes in front of a test's QML so that it sits in the root item; the handlers append by
    // assigning the result of concat.
    static QByteArray record() { return "property var reported: []\n"; }

private Q_SLOTS:
    void init() { m_ui = std::make_unique<DisplayScene>(); }
    void cleanup()
    {
        // The warnings are copied first because they go away with the scene. The scene is released
        // before the check because QVERIFY2 returns from the function when it fails.
        const QStringList warnings = m_ui->warnings();
        m_ui.reset();
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(u'\n')));
    }

    void border_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<bool>("hasError");
        QTest::addColumn<bool>("focused");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QColor>("color");
        QTest::addColumn<qreal>("width");
        // The literals must have the exact column type: 1 instead of 1.0 would be an int in a
        // qreal column, and Qt Test stops on that.
        QTest::newRow("normal") << false << false << false << true << argb(0xFFE5E7EB) << 1.0;
        QTest::newRow("normal, dark") << true << false << false << true << argb(0xFF2A3A58) << 1.0;
        QTest::newRow("error") << false << true << false << true << argb(0xFFEF4444) << 1.0;
        QTest::newRow("focused") << false << false << true << true << argb(0xFF6366F1) << 1.5;
        QTest::newRow("focused, dark") << true << false << true << true << argb(0xFF818CF8) << 1.5;
        // Colour and width are decided apart: the error picks the red, the focus still gives 1.5.
        QTest::newRow("focused with error") << false << true << true << true << argb(0xFFEF4444) << 1.5;
        QTest::newRow("disabled with error") << false << true << false << false << argb(0xFFE5E7EB) << 1.0;
        // Disabled beats both error and focus, width included. In the dark theme the disabled
        // colour differs from the normal one (0xFF22304A against 0xFF2A3A58), while in the light
        // theme they are the same.
        QTest::newRow("disabled with error, dark") << true << true << true << false << argb(0xFF22304A) << 1.0;
    }
    void border()
    {
        QFETCH(bool, dark);
        QFETCH(bool, hasError);
        QFETCH(bool, focused);
        QFETCH(bool, enabled);
        QFETCH(QColor, color);
        QFETCH(qreal, width);
        // textFieldBorder takes no theme argument, so the theme has to be set before the call for
        // the dark rows to hold.
        m_ui->setDark(dark);
        const ZvCardBorder b = ZvFormStyle::textFieldBorder(hasError, focused, enabled);
        QCOMPARE(b.color, color);
        QCOMPARE(b.width, width);
    }

    void hiddenTextAndLines_data()
    {
        QTest::addColumn<bool>("password");
        QTest::addColumn<bool>("obscured");
        QTest::addColumn<bool>("obscure");
        QTest::addColumn<int>("maxLines");
        QTest::addColumn<bool>("hidden");
        QTest::addColumn<int>("lines");
        // obscured is true here yet the text shows: that flag counts only together with password.
        QTest::newRow("plain") << false << true << false << 4 << false << 4;
        QTest::newRow("obscure") << false << true << true << 4 << true << 1;
        QTest::newRow("password, obscured") << true << true << false << 3 << true << 1;
        // For a password, obscured alone decides, so obscure: true does not hide it. The field
        // still keeps to one line although 3 were asked and the text is visible.
        QTest::newRow("password shown, obscure ignored") << true << false << true << 3 << false << 1;
        // Zero is raised to 1, so a field has at least one line.
        QTest::newRow("no lines asked") << false << true << false << 0 << false << 1;
    }
    void hiddenTextAndLines()
    {
        QFETCH(bool, password);
        QFETCH(bool, obscured);
        QFETCH(bool, obscure);
        QFETCH(int, maxLines);
        QFETCH(bool, hidden);
        QFETCH(int, lines);
        QCOMPARE(ZvFormStyle::textHidden(password, obscured, obscure), hidden);
        QCOMPARE(ZvFormStyle::fieldMaxLines(password, obscure, maxLines), lines);
    }

    void fill()
    {
        // An invalid QColor means no fill was chosen, and the enabled flag then picks the default.
        // A chosen fill is kept even when disabled.
        QCOMPARE(ZvFormStyle::textFieldFill(QColor(), true), argb(0xFFFFFFFF));
        QCOMPARE(ZvFormStyle::textFieldFill(QColor(), false), argb(0xFFF9FAFB));
        QCOMPARE(ZvFormStyle::textFieldFill(argb(0xFF123456), false), argb(0xFF123456));
    }

    // An empty error counts as none; a disabled field keeps its plain border under an error.
    void errorAndHelpLine_data()
    {
        QTest::addColumn<QByteArray>("props");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QColor>("lineColor");
        QTest::addColumn<QColor>("border");
        QTest::newRow("empty error") << QByteArray("errorText: ''") << u"Aide"_s << argb(0xFF6B7280) << argb(0xFFE5E7EB);
        QTest::newRow("error") << QByteArray("errorText: 'Invalide'") << u"Invalide"_s << argb(0xFFDC2626) << argb(0xFFEF4444);
        // Only the border falls back when disabled: the message stays, in its red 0xFFDC2626.
        QTest::newRow("disabled with error") << QByteArray("errorText: 'Invalide'; enabled: false") << u"Invalide"_s << argb(0xFFDC2626) << argb(0xFFE5E7EB);
    }
    void errorAndHelpLine()
    {
        QFETCH(QByteArray, props);
        QFETCH(QString, line);
        QFETCH(QColor, lineColor);
        QFETCH(QColor, border);
        QVERIFY(m_ui->load("ZvTextField { width: 300; helperText: 'Aide'; " + props + " }"));
        QQuickItem* helper = item(u"textFieldHelper"_s);
        QCOMPARE(helper->property("text").toString(), line);
        QCOMPARE(colorOf(helper), lineColor);
        QCOMPARE(borderColor(), border);
        QCOMPARE(borderWidth(), 1.0);
    }

    // A password field is one line whatever maxLines says, starts hidden, and its button flips it.
    void passwordButton()
    {
        QVERIFY(m_ui->load("ZvTextField { objectName: 'f'; width: 300; text: 'secret'; password: true; maxLines: 3 }"));
        QQuickItem* field = item(u"f"_s);
        QQuickItem* editor = item(u"textFieldEditor"_s);
        QCOMPARE(editor->metaObject()->className(), "QQuickTextInput");
        // One line height plus 22 in total above and below; if maxLines: 3 were followed, the box
        // would be taller.
        QCOMPARE(item(u"textFieldBox"_s)->height(), field->property("lineHeight").toReal() + 22);
        QCOMPARE(editor->property("echoMode").toInt(), 2); // TextInput.Password
        // displayText is what is drawn, one bullet for each of the six letters of "secret", while
        // text keeps the real characters.
        QCOMPARE(editor->property("displayText").toString(), QString(6, QChar(0x2022)));
        QQuickItem* toggle = item(u"textFieldPasswordToggle"_s);
        QCOMPARE(toggle->property("tooltip").toString(), u"Afficher"_s);
        QTest::mouseClick(window(), Qt::LeftButton, {}, centreOf(toggle));
        // 0 is TextInput.Normal.
        QCOMPARE(editor->property("echoMode").toInt(), 0);
        QCOMPARE(editor->property("displayText").toString(), u"secret"_s);
        QCOMPARE(toggle->property("tooltip").toString(), u"Masquer"_s);
    }

    // A field that hides its text once made (its "obscure" set later) shows the text it holds in the secret input,
    // reports the edits typed there, and, shown again, holds the page's text in its plain editor.
    void turnsSecretWithItsText()
    {
        QVERIFY(m_ui->load("ZvTextField { objectName: 'f'; width: 300; property string got; text: 'abc'; onChanged: t => got = t }"));
        QQuickItem* field = item(u"f"_s);
        // The plain field edits in a TextEdit and the hidden one in a TextInput, so changing
        // obscure changes the item that does the editing.
        QVERIFY(item(u"textFieldEditor"_s)->inherits("QQuickTextEdit"));
        field->setProperty("obscure", true);
        // Asked again from the field after the switch; the editor found before it is no longer the
        // one in use.
        QQuickItem* editor = field->property("editor").value<QQuickItem*>();
        QVERIFY(editor);
        QVERIFY(editor->inherits("QQuickTextInput"));
        QCOMPARE(editor->objectName(), u"textFieldEditor"_s);
        QCOMPARE(editor->property("text").toString(), u"abc"_s);
        QCOMPARE(field->property("got").toString(), QString()); // shown, not typed
        editor->forceActiveFocus();
        QTRY_VERIFY(editor->hasActiveFocus());
        // Puts the caret after "abc" wherever focusing left it, so the next key gives "abcd" and
        // not "dabc".
        QTest::keyClick(window(), Qt::Key_End);
        QTest::keyClick(window(), Qt::Key_D);
        QCOMPARE(field->property("got").toString(), u"abcd"_s);
        // The handler only stores into got, so the test plays the page's part and hands the edited
        // text back before showing the field again.
        field->setProperty("text", u"abcd"_s);
        field->setProperty("obscure", false);
        editor = field->property("editor").value<QQuickItem*>();
        QVERIFY(editor->inherits("QQuickTextEdit"));
        QCOMPARE(editor->property("text").toString(), u"abcd"_s);
    }

    void readOnlyHiddenTextCannotBeSelected_data()
    {
        QTest::addColumn<QByteArray>("props");
        QTest::addColumn<bool>("selectable");
        // Selection is off only when read-only and hidden meet; the other rows change one of the
        // two conditions and get it back.
        QTest::newRow("read-only, obscure") << QByteArray("readOnly: true; obscure: true") << false;
        QTest::newRow("read-only password, shown") << QByteArray("readOnly: true; password: true; obscured: false") << true;
        QTest::newRow("editable, obscure") << QByteArray("obscure: true") << true;
        QTest::newRow("read-only, plain") << QByteArray("readOnly: true") << true;
    }
    void readOnlyHiddenTextCannotBeSelected()
    {
        QFETCH(QByteArray, props);
        QFETCH(bool, selectable);
        QVERIFY(m_ui->load("ZvTextField { width: 300; text: 'secret'; " + props + " }"));
        QCOMPARE(item(u"textFieldEditor"_s)->property("selectByMouse").toBool(), selectable);
    }

    // A prefix takes the place of the inner padding on both sides; the first suffix given wins.
    void decorations_data()
    {
        QTest::addColumn<QByteArray>("props");
        QTest::addColumn<bool>("prefix");
        QTest::addColumn<QString>("suffixShown");
        QTest::addColumn<qreal>("rightPadding");
        QTest::newRow("none") << QByteArray() << false << QString() << 14.0;
        QTest::newRow("prefix icon") << QByteArray("prefixIcon: 'search'") << true << QString() << 0.0;
        // 14 is the bare padding of the "none" row, 20 the rectangle's implicitWidth and 12 the
        // space that comes with a suffix: 46 in total.
        QTest::newRow("all three suffixes") << QByteArray(
            "suffix: Component { Rectangle { implicitWidth: 20; implicitHeight: 10 } }\n suffixIcon: 'search'; suffixText: '€'")
                                            << false << u"textFieldSuffixSlot"_s << 14.0 + 20 + 12;
        QTest::newRow("icon and text") << QByteArray("suffixIcon: 'search'; suffixText: '€'") << false << u"textFieldSuffixIcon"_s << 14.0 + 14 + 12;
        // The width of "km" depends on the font, so -1 marks the padding as not compared.
        QTest::newRow("text") << QByteArray("suffixText: 'km'") << false << u"textFieldSuffixText"_s << -1.0;
    }
    void decorations()
    {
        QFETCH(QByteArray, props);
        QFETCH(bool, prefix);
        QFETCH(QString, suffixShown);
        QFETCH(qreal, rightPadding);
        QVERIFY(m_ui->load("ZvTextField { width: 300\n" + props + " }"));
        QQuickItem* area = item(u"textFieldInputArea"_s);
        // With a prefix the input starts at 12 + 14 + 8 = 34 instead of 14. As its right padding
        // is 0, it is then 300 - 34 = 266 wide.
        const qreal left = prefix ? 12 + 14 + 8 : 14;
        QCOMPARE(area->x(), left);
        if (rightPadding >= 0)
            QCOMPARE(300 - area->x() - area->width(), rightPadding);
        // Only the suffix shown is made.
        for (const QString& name : { u"textFieldSuffixSlot"_s, u"textFieldSuffixIcon"_s, u"textFieldSuffixText"_s })
            QCOMPARE(item(name) != nullptr && item(name)->isVisible(), name == suffixShown);
        // Tests that the icon exists, not that it is visible: without a prefix no item may be
        // made.
        QCOMPARE(item(u"textFieldPrefixIcon"_s) != nullptr, prefix);
    }

    // The initial value fills the input once; a new initial value later leaves the user's text.
    void initialValueSeedsOnce()
    {
        // initialValue is bound to start, so the later write to start does reach the field. The
        // number 2000 shows as the text "2000".
        QVERIFY(m_ui->load(
            record() + "property var start: 2000\n ZvTextField { width: 300; initialValue: start; onChanged: t => reported = reported.concat([t]) }"));
        QQuickItem* editor = item(u"textFieldEditor"_s);
        QCOMPARE(editor->property("text").toString(), u"2000"_s);
        // Filling in the initial value is not an edit and must not be reported.
        QCOMPARE(reported(), QVariantList());
        editor->forceActiveFocus();
        // Position 4 is the end of "2000", so typing 5 gives "20005".
        editor->setProperty("cursorPosition", 4);
        type("5");
        m_ui->scene().root()->setProperty("start", 0);
        QCOMPARE(editor->property("text").toString(), u"20005"_s);
        for (int i = 0; i < 5; ++i)
            QTest::keyClick(window(), Qt::Key_Backspace);
        // One report for the typed 5 and five for the deletions, down to the empty string.
        // Clearing the field is reported as such, and the new start value 0 does not turn up.
        QCOMPARE(reported(), (QVariantList { u"20005"_s, u"2000"_s, u"200"_s, u"20"_s, u"2"_s, QString() }));
    }

    /** The caret is drawn in the field that has the focus only: once the focus moves on, the first field's is gone. */
    void caretOnlyInTheFocusedField()
    {
        QVERIFY(m_ui->load("Column { ZvTextField { objectName: 'a'; width: 300 } ZvTextField { objectName: 'b'; width: 300 } }"));
        // Both fields hold an editor of the same name, so the search starts from the named field
        // and not from the scene.
        const auto editorOf = [this](const QString& field) { return item(field)->findChild<QQuickItem*>(u"textFieldEditor"_s); };
        const auto caretOf = [](QQuickItem* editor) -> QQuickItem* {
            for (QQuickItem* child : editor->childItems()) {
                // The caret is recognised by its width of 1.5 alone; if that width changes, this
                // lookup must change too.
                if (qFuzzyCompare(child->width(), 1.5))
                    return child;
            }
            return nullptr;
        };
        QQuickItem* first = editorOf(u"a"_s);
        QQuickItem* second = editorOf(u"b"_s);
        QVERIFY(first && second);
        first->forceActiveFocus();
        // The caret is looked up again on each try, so one created shortly after the focus arrives
        // is still found.
        QTRY_VERIFY(caretOf(first) && caretOf(first)->isVisible());
        second->forceActiveFocus();
        QTRY_VERIFY(caretOf(second) && caretOf(second)->isVisible());
        // Either outcome is fine: the caret item removed or merely hidden.
        QVERIFY(!caretOf(first) || !caretOf(first)->isVisible());
    }

    /** A field, focused or not, takes the new theme's fill and border when the theme changes under it. */
    void aThemeChangeRecoloursTheField()
    {
        QVERIFY(m_ui->load("ZvTextField { objectName: 'a'; width: 300 }"));
        QQuickItem* box = item(u"a"_s)->findChild<QQuickItem*>(u"textFieldBox"_s);
        QVERIFY(box);
        QQuickItem* editor = nullptr;
        // More than one item may carry this name. A visible one is needed to take the focus; if
        // several are visible, the last wins.
        for (QQuickItem* candidate : item(u"a"_s)->findChildren<QQuickItem*>(u"textFieldEditor"_s))
            editor = candidate->isVisible() ? candidate : editor;
        QVERIFY(editor);
        editor->forceActiveFocus();
        QTRY_VERIFY(editor->hasActiveFocus());
        const QColor lightFill = box->property("color").value<QColor>();
        QCOMPARE(lightFill, ZvTheme::instance()->inputBg());
        m_ui->setDark(true);
        // Retries until the colours match, so the box need not change at once.
        QTRY_COMPARE(box->property("color").value<QColor>(), ZvTheme::instance()->inputBg());
        // Without this the test would also pass if both themes had the same fill and the box had
        // ignored the change.
        QVERIFY(box->property("color").value<QColor>() != lightFill);
        m_ui->setDark(false);
        QTRY_COMPARE(box->property("color").value<QColor>(), lightFill);
    }

    /** Tab moves from one field to the next instead of typing a tab, out of a multi-line field too; Shift+Tab moves back. */
    void tabMovesTheFocusOn_data()
    {
        QTest::addColumn<QByteArray>("first");
        QTest::addColumn<QString>("firstText");
        QTest::addColumn<QString>("secondText");
        QTest::newRow("one line") << QByteArray() << u"Marie"_s << u"Testeuse"_s;
        QTest::newRow("hidden") << QByteArray("password: true") << u"Marie"_s << u"Testeuse"_s;
        QTest::newRow("multi-line") << QByteArray("maxLines: 3") << u"Marie"_s << u"Testeuse"_s;
        // With tabStop: false the Tab key is typed as text, so both words end up in the first
        // field, with a tab between them, and the second stays empty.
        QTest::newRow("multi-line out of the order types a tab") << QByteArray("maxLines: 3; tabStop: false") << u"Marie\tTesteuse"_s << QString();
    }
    void tabMovesTheFocusOn()
    {
        QFETCH(QByteArray, first);
        QFETCH(QString, firstText);
        QFETCH(QString, secondText);
        QVERIFY(m_ui->load("Column { ZvTextField { objectName: 'a'; width: 300; " + first + " } ZvTextField { objectName: 'b'; width: 300 } }"));
        const auto editorOf = [this](const QString& field) {
            QQuickItem* box = item(field);
            for (QQuickItem* editor : box->findChildren<QQuickItem*>(u"textFieldEditor"_s)) {
                if (editor->isVisible())
                    return editor;
            }
            // The cast gives both returns the same type; a bare nullptr would break the deduced
            // return type.
            return static_cast<QQuickItem*>(nullptr);
        };
        QQuickItem* a = editorOf(u"a"_s);
        QQuickItem* b = editorOf(u"b"_s);
        QVERIFY(a && b);
        a->forceActiveFocus();
        QTRY_VERIFY(a->hasActiveFocus());
        type("Marie");
        QTest::keyClick(window(), Qt::Key_Tab);
        // Sent without naming a field: where this word lands shows where Tab left the focus.
        type("Testeuse");
        QCOMPARE(a->property("text").toString(), firstText);
        QCOMPARE(b->property("text").toString(), secondText);
        // An empty second text marks the row where the focus stayed put, so there is no way back
        // to test.
        if (!secondText.isEmpty()) {
            QVERIFY(b->hasActiveFocus());
            // Qt delivers Shift+Tab as Key_Backtab, not as Key_Tab with Shift.
            QTest::keyClick(window(), Qt::Key_Backtab, Qt::ShiftModifier);
            QVERIFY(a->hasActiveFocus());
        }
    }

    void maxLengthRefusesMore_data()
    {
        QTest::addColumn<QByteArray>("props");
        QTest::newRow("plain") << QByteArray();
        QTest::newRow("hidden") << QByteArray("obscure: true");
    }
    void maxLengthRefusesMore()
    {
        QFETCH(QByteArray, props);
        // The handler writes the text back into v, which feeds the field again, so the limit is
        // tested through the full round trip a page makes.
        QVERIFY(m_ui->load(record()
            + "property string v\n ZvTextField { width: 300; maxLength: 6; text: v; onChanged: t => { v = t; reported = reported.concat([t]) } " + props
            + " }"));
        item(u"textFieldEditor"_s)->forceActiveFocus();
        type("1234567");
        QCOMPARE(item(u"textFieldEditor"_s)->property("text").toString(), u"123456"_s);
        // Seven keys but six reports: the refused 7 must not send "123456" a second time.
        QCOMPARE(reported().size(), 6);
        QCOMPARE(reported().last().toString(), u"123456"_s);
    }

    // Enter submits a one-line field (plain or hidden) and a tap on the input is reported.
    void submitAndTap_data()
    {
        QTest::addColumn<QByteArray>("props");
        QTest::newRow("plain") << QByteArray();
        QTest::newRow("password") << QByteArray("password: true");
    }
    void submitAndTap()
    {
        QFETCH(QByteArray, props);
        QVERIFY(m_ui->load(record()
            + "ZvTextField { width: 300; text: 'abc'; onSubmitted: t => reported = reported.concat(['submit ' + t]);"
              " onTapped: reported = reported.concat(['tap'])\n"
            + props + " }"));
        QQuickItem* editor = item(u"textFieldEditor"_s);
        // The click does two jobs: it must be reported as a tap and must also give the editor the
        // focus that Return needs.
        QTest::mouseClick(window(), Qt::LeftButton, {}, centreOf(editor));
        QVERIFY(editor->hasActiveFocus());
        QTest::keyClick(window(), Qt::Key_Return);
        // Comparing the full list also rules out a double tap report or a second submit.
        QCOMPARE(reported(), (QVariantList { u"tap"_s, u"submit abc"_s }));
    }
};

// The class uses Q_OBJECT inside a .cpp file, so the .moc include below has to stay, after the
// class, to supply its meta-object code.
ORVANTIS_TEST_MAIN(TestUiFormsTextField)
#include "tst_ui_forms_text_field.moc"
