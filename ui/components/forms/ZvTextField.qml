import QtQuick
import Orvantis.Ui

// The kit's text field: an optional ZvFieldLabel, a filled box with curved corners holding the
// input between an optional prefix (component or icon) and suffix (password button, component,
// icon or text), and one line of error or help text under it. The page holds the text: it passes
// `text` and gets every edit through changed(text); or it passes `initialValue` once and reads the
// edits only through changed(text) (later changes of initialValue do not reset the input).
// Several lines between minLines and maxLines (scrolling past maxLines); maxLength cuts longer
// input without showing a counter. A password field starts hidden and has a show/hide button.
// Texts are French, translated when drawn; suffixText is shown unchanged.
Item {
    id: root

    property string label
    property bool required: false
    property Component labelTrailing: null
    property string placeholder
    property string text
    // Used instead of `text` when given: the input starts with it and then keeps the user's text.
    property var initialValue: undefined
    property string helperText
    property string errorText
    property var prefixIcon: null
    property Component prefix: null
    property Component suffix: null
    property var suffixIcon: null
    property string suffixText
    property bool dense: false
    property bool obscure: false
    property bool password: false
    property int minLines: 1
    property int maxLines: 1
    property int maxLength: 0
    property bool readOnly: false
    property bool autofocus: false
    property bool autocorrect: true
    property int alignment: Text.AlignLeft
    // Extra Qt.InputMethodHints (the keyboard type); plain or multi-line text when none.
    property int inputMethodHints: Qt.ImhNone
    // "none", "sentences", "words" or "characters".
    property string capitalization: "none"
    // Left unset: the default fill.
    property color fillColor
    // Enter starts a new line (multi-line keyboard) instead of submitting.
    property bool multiline: lines > 1
    // The password button's state: hidden until pressed.
    property bool obscured: true
    // A stop of the Tab order: Tab and Shift+Tab move the focus on instead of typing, in a multi-line field too (the
    // keyboard must be able to leave it); a field taken out of the order (false) types tabs.
    property bool tabStop: true
    // Input filters (objects with filter(text)) applied in turn to what is typed or pasted.
    property var inputFilters: []

    readonly property bool secretInput: password || obscure
    readonly property Item editor: secretInput && secret.item ? secret.item : plain
    readonly property bool focused: editor.activeFocus
    readonly property bool hasError: errorText.length > 0
    readonly property bool textHidden: ZvFormStyle.textHidden(password, obscured, obscure)
    readonly property int lines: ZvFormStyle.fieldMaxLines(password, obscure, maxLines)
    readonly property bool hasPrefix: prefix !== null || ZvIcons.glyphOf(prefixIcon).valid
    readonly property real verticalPadding: dense ? 8 : 11
    readonly property real horizontalPadding: hasPrefix ? 0 : 14
    readonly property real lineHeight: Math.ceil(metrics.height)
    readonly property int shownLines: secretInput ? 1 : Math.max(Math.max(1, minLines), Math.min(Math.max(minLines, lines, 1), plain.lineCount))
    // Read again when the theme changes (the style takes the theme's colours in C++).
    readonly property zvCardBorder border: { void ZvTheme.isDark; return ZvFormStyle.textFieldBorder(hasError, focused, enabled); }
    readonly property zvTextStyle textStyle: ZvText.sm(enabled ? ZvTheme.textPrimary : ZvTheme.textMuted)
    // Given an initial value the field keeps its own text, and `text` is not used.
    readonly property bool ownsText: initialValue !== undefined && initialValue !== null
    property bool _seeding: false
    // The text last shown or reported.
    property string _current

    signal changed(string text)
    signal submitted(string text)
    signal tapped
    // Every key pressed in the input, before the input uses it; a handler that accepts the event keeps it from the input.
    signal keyPressed(var event)
    // Tab or Shift+Tab pressed in a field that is a tab stop, just before the focus moves on.
    signal tabbed(bool forward)

    objectName: "textField"
    implicitWidth: 280
    implicitHeight: column.implicitHeight

    function _edited(input) {
        let filtered = input.text;
        for (let i = 0; i < root.inputFilters.length; ++i)
            filtered = root.inputFilters[i].filter(filtered);
        const clipped = ZvFormStyle.clipLength(filtered, root.maxLength);
        if (clipped !== input.text) {
            input.text = clipped;
            input.cursorPosition = clipped.length;
            return;
        }
        if (root._seeding || input.text === root._current)
            return;
        root._current = input.text;
        root.changed(input.text);
    }
    // Shows a text that did not come from the user, without reporting it.
    function _show(value) {
        _seeding = true;
        _current = value;
        if (plain.text !== value)
            plain.text = value;
        if (secret.item && secret.item.text !== value)
            secret.item.text = value;
        _seeding = false;
    }
    // Enter in a one-line field: the page's submitted handler, or, in a dialog where none listens, its primary button.
    function _submit(value) {
        root.submitted(value);
        ZvOverlays.fieldSubmitted(root);
    }
    function _tab(event, forward) {
        event.accepted = root.tabStop;
        if (!root.tabStop)
            return;
        root.tabbed(forward);
        const next = root.editor.nextItemInFocusChain(forward);
        if (next)
            next.forceActiveFocus(Qt.TabFocusReason);
    }
    function _hints() {
        let hints = root.inputMethodHints;
        if (root.capitalization === "none")
            hints |= Qt.ImhNoAutoUppercase;
        else if (root.capitalization === "characters")
            hints |= Qt.ImhUppercaseOnly;
        if (!root.autocorrect || root.textHidden)
            hints |= Qt.ImhNoPredictiveText;
        if (root.textHidden)
            hints |= Qt.ImhSensitiveData | Qt.ImhHiddenText;
        if (root.lines > 1 && !(root.inputMethodHints & Qt.ImhMultiLine))
            hints |= Qt.ImhMultiLine;
        return hints;
    }

    FontMetrics {
        id: metrics
        font: plain.font
    }

    Column {
        id: column
        width: parent.width

        // The label, made only for a field that has one.
        Loader {
            active: root.label.length > 0
            visible: active
            width: parent.width
            sourceComponent: ZvFieldLabel {
                objectName: "textFieldLabel"
                text: root.label
                required: root.required
                trailing: root.labelTrailing
            }
        }

        Rectangle {
            id: box
            objectName: "textFieldBox"
            width: parent.width
            height: root.shownLines * root.lineHeight + 2 * root.verticalPadding
            radius: ZvRadius.rMd
            color: { void ZvTheme.isDark; return ZvFormStyle.textFieldFill(root.fillColor, root.enabled); }
            border.width: root.border.width
            border.color: root.border.color
            Behavior on border.color { enabled: !ZvTheme.switching; ColorAnimation { duration: 150 } }

            MouseArea {
                anchors.fill: parent
                enabled: !root.editor.activeFocus && root.enabled
                cursorShape: Qt.IBeamCursor
                onPressed: mouse => {
                    root.editor.forceActiveFocus();
                    mouse.accepted = false;
                }
            }

            // The decorations are made only for a field that shows them: the prefix (a component, else an icon) and the
            // suffix (the password's toggle, a component, an icon or a text, the first given).
            Item {
                id: prefixBox
                objectName: "textFieldPrefix"
                visible: root.hasPrefix
                width: visible ? 12 + prefixContent.width + 8 : 0
                height: parent.height

                Loader {
                    id: prefixContent
                    x: 12
                    anchors.verticalCenter: parent.verticalCenter
                    sourceComponent: !root.hasPrefix ? null : root.prefix ? prefixSlotComponent : prefixIconComponent
                }
            }

            Item {
                id: suffixBox
                objectName: "textFieldSuffix"
                readonly property int kind: root.password ? 1 : (root.suffix ? 2 : (ZvIcons.glyphOf(root.suffixIcon).valid ? 3 : (root.suffixText.length > 0 ? 4 : 0)))
                anchors.right: parent.right
                visible: kind !== 0
                width: !visible ? 0 : (kind === 1 ? suffixContent.width : suffixContent.width + 12)
                height: parent.height

                Loader {
                    id: suffixContent
                    anchors.verticalCenter: parent.verticalCenter
                    sourceComponent: [null, passwordToggleComponent, suffixSlotComponent, suffixIconComponent, suffixTextComponent][suffixBox.kind]
                }
            }

            Component {
                id: prefixSlotComponent
                ZvComponentSlot {
                    component: root.prefix
                    fillWidth: false
                }
            }
            Component {
                id: prefixIconComponent
                ZvIcon {
                    objectName: "textFieldPrefixIcon"
                    icon: root.prefixIcon
                    size: 14
                    color: ZvTheme.textFaint
                }
            }
            Component {
                id: passwordToggleComponent
                ZvIconButton {
                    objectName: "textFieldPasswordToggle"
                    size: 32
                    iconSize: 16
                    iconColor: ZvTheme.textFaint
                    icon: root.obscured ? "visibility_outlined" : "visibility_off_outlined"
                    tooltip: root.obscured ? "Afficher" : "Masquer"
                    onClicked: {
                        root.obscured = !root.obscured;
                    }
                }
            }
            Component {
                id: suffixSlotComponent
                ZvComponentSlot {
                    objectName: "textFieldSuffixSlot"
                    component: root.suffix
                    fillWidth: false
                }
            }
            Component {
                id: suffixIconComponent
                ZvIcon {
                    objectName: "textFieldSuffixIcon"
                    icon: root.suffixIcon
                    size: 14
                    color: ZvTheme.textFaint
                }
            }
            Component {
                id: suffixTextComponent
                ZvLabel {
                    objectName: "textFieldSuffixText"
                    text: root.suffixText
                    textStyle: ZvText.sm(ZvTheme.textFaint)
                }
            }

            Flickable {
                id: flick
                objectName: "textFieldInputArea"
                x: prefixBox.width + root.horizontalPadding
                y: root.verticalPadding
                width: Math.max(0, box.width - prefixBox.width - suffixBox.width - 2 * root.horizontalPadding)
                height: Math.max(0, box.height - 2 * root.verticalPadding)
                contentWidth: width
                contentHeight: root.secretInput ? height : plain.contentHeight
                interactive: contentHeight > height
                boundsBehavior: Flickable.StopAtBounds
                clip: true

                function ensureVisible(r) {
                    if (contentY >= r.y)
                        contentY = r.y;
                    else if (contentY + height <= r.y + r.height)
                        contentY = r.y + r.height - height;
                }

                TextEdit {
                    id: plain
                    // A one-line field's Enter submits (the press gate counts it a press, and Tab selects the text as
                    // in a line edit): the editor takes new lines only in a multi-line field.
                    readonly property bool returnSubmits: !root.multiline
                    objectName: root.secretInput ? "textFieldPlain" : "textFieldEditor"
                    visible: !root.secretInput
                    enabled: visible
                    width: flick.width
                    height: Math.max(flick.height, contentHeight)
                    readOnly: root.readOnly || !root.enabled
                    wrapMode: root.lines > 1 ? TextEdit.Wrap : TextEdit.NoWrap
                    horizontalAlignment: root.alignment
                    font.family: root.textStyle.family
                    font.pixelSize: root.textStyle.size
                    font.weight: root.textStyle.weight
                    color: root.textStyle.color
                    cursorDelegate: cursorComponent
                    selectionColor: ZvTheme.accentSoft
                    selectedTextColor: ZvTheme.textPrimary
                    selectByMouse: true
                    textFormat: TextEdit.PlainText
                    inputMethodHints: root._hints()
                    activeFocusOnTab: root.tabStop && visible
                    Keys.onPressed: event => root.keyPressed(event)
                    Keys.onTabPressed: event => root._tab(event, true)
                    Keys.onBacktabPressed: event => root._tab(event, false)
                    Keys.onReturnPressed: event => {
                        event.accepted = !root.multiline;
                        if (event.accepted)
                            root._submit(text);
                    }
                    Keys.onEnterPressed: event => {
                        event.accepted = !root.multiline;
                        if (event.accepted)
                            root._submit(text);
                    }
                    onCursorRectangleChanged: flick.ensureVisible(cursorRectangle)
                    onTextChanged: if (visible) root._edited(plain)

                    TapHandler {
                        onTapped: root.tapped()
                    }
                }

                // A secret field's input, made only for a field that hides its text (the editor above is every field's
                // measure and a plain field's input).
                Loader {
                    id: secret
                    active: root.secretInput
                    width: flick.width
                    height: flick.height
                    sourceComponent: TextInput {
                        id: secretEditor
                        objectName: "textFieldEditor"
                        width: flick.width
                        height: flick.height
                        verticalAlignment: TextInput.AlignVCenter
                        readOnly: root.readOnly || !root.enabled
                        echoMode: root.textHidden ? TextInput.Password : TextInput.Normal
                        passwordCharacter: "•"
                        horizontalAlignment: root.alignment
                        font: plain.font
                        color: root.textStyle.color
                        cursorDelegate: cursorComponent
                        selectionColor: ZvTheme.accentSoft
                        selectedTextColor: ZvTheme.textPrimary
                        selectByMouse: !(root.readOnly && root.textHidden)
                        persistentSelection: false
                        inputMethodHints: root._hints()
                        activeFocusOnTab: root.tabStop && visible
                        Keys.onPressed: event => root.keyPressed(event)
                        onAccepted: root._submit(text)
                        onTextChanged: root._edited(secretEditor)
                        onReadOnlyChanged: if (readOnly && root.textHidden) deselect()
                        // Made when the field turns secret: it shows what the field shows.
                        Component.onCompleted: {
                            root._seeding = true;
                            text = root._current;
                            root._seeding = false;
                        }

                        TapHandler {
                            onTapped: root.tapped()
                        }
                    }
                }

                ZvLabel {
                    objectName: "textFieldPlaceholder"
                    visible: root.editor.length === 0 && !root.editor.preeditText
                    width: flick.width
                    height: root.secretInput ? flick.height : root.multiline ? flick.height : root.lineHeight
                    text: root.placeholder.length > 0 ? qsTr(root.placeholder) : ""
                    textStyle: ZvText.sm(ZvTheme.textFaint)
                    horizontalAlignment: root.alignment
                    // A field of several lines shows its hint on them; a one-line field on its line.
                    wrapMode: root.multiline ? Text.WordWrap : Text.NoWrap
                    maximumLineCount: root.multiline ? Math.max(1, root.shownLines) : 1
                    elide: Text.ElideRight
                }
            }

            Component {
                id: cursorComponent
                Rectangle {
                    width: 1.5
                    color: "#FF4F46E5"
                    // A delegate of our own is shown as long as we say: only in the field that has the focus.
                    visible: parent ? parent.cursorVisible === true : false
                }
            }
        }

        ZvFieldMessage {
            objectName: "textFieldHelper"
            width: parent.width
            errorText: root.errorText
            helperText: root.helperText
        }
    }

    onTextChanged: if (!ownsText) _show(text)
    Component.onCompleted: {
        _show(ownsText ? String(initialValue) : text);
        if (autofocus)
            editor.forceActiveFocus();
    }
}
