import QtQuick
import Orvantis.Ui

// The kit's text field: an optional ZvFieldLabel, a bordered box (1.5 px in the focus colour while
// focused, red while an error is set), helper or error text under it. The page holds the text: it
// passes `text` and gets every edit through changed(text). Several lines between minLines
// and maxLines (scrolling past maxLines); maxLength cuts longer input. Texts are French.
Item {
    id: root

    property string label
    property bool required: false
    property string placeholder
    property string text
    property string helperText
    property string errorText
    property int minLines: 1
    property int maxLines: 1
    property int maxLength: 0
    property bool readOnly: false
    property bool autofocus: false
    property int alignment: Text.AlignLeft
    // "none", "sentences", "words" or "characters".
    property string capitalization: "none"
    // Enter starts a new line (multi-line keyboard) instead of being ignored.
    property bool multiline: maxLines > 1

    readonly property alias editor: editor
    readonly property bool focused: editor.activeFocus
    readonly property bool hasError: errorText.length > 0
    readonly property real lineHeight: Math.ceil(metrics.height)
    readonly property int shownLines: Math.max(Math.max(1, minLines), Math.min(Math.max(minLines, maxLines, 1), editor.lineCount))

    signal changed(string text)

    objectName: "textField"
    implicitWidth: 280
    implicitHeight: column.implicitHeight
    opacity: enabled ? 1 : 0.6

    FontMetrics {
        id: metrics
        font: editor.font
    }

    Column {
        id: column
        width: parent.width

        ZvFieldLabel {
            objectName: "textFieldLabel"
            visible: root.label.length > 0
            width: parent.width
            text: root.label
            required: root.required
        }

        Rectangle {
            id: box
            objectName: "textFieldBox"
            width: parent.width
            height: root.shownLines * root.lineHeight + 20
            radius: ZvRadius.rMd
            color: root.enabled && !root.readOnly ? ZvTheme.inputBg : ZvTheme.surfaceAlt
            border.width: root.hasError || root.focused ? 1.5 : 1
            border.color: root.hasError ? "#FFEF4444" : (root.focused ? ZvTheme.inputFocus : ZvTheme.inputBorder)
            Behavior on border.color { ColorAnimation { duration: 150 } }

            Flickable {
                id: flick
                anchors.fill: parent
                anchors.leftMargin: 12
                anchors.rightMargin: 12
                anchors.topMargin: 10
                anchors.bottomMargin: 10
                contentWidth: width
                contentHeight: editor.contentHeight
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
                    id: editor
                    objectName: "textFieldEditor"
                    width: flick.width
                    height: Math.max(flick.height, contentHeight)
                    text: root.text
                    readOnly: root.readOnly || !root.enabled
                    wrapMode: root.maxLines > 1 ? TextEdit.Wrap : TextEdit.NoWrap
                    horizontalAlignment: root.alignment
                    font.family: "Inter"
                    font.pixelSize: 14
                    color: ZvTheme.textPrimary
                    selectionColor: ZvTheme.accentSoft
                    selectedTextColor: ZvTheme.textPrimary
                    selectByMouse: true
                    textFormat: TextEdit.PlainText
                    inputMethodHints: root.capitalization === "none" ? Qt.ImhNoAutoUppercase : (root.capitalization === "characters" ? Qt.ImhUppercaseOnly : Qt.ImhNone)
                    Keys.onReturnPressed: event => event.accepted = !root.multiline
                    Keys.onEnterPressed: event => event.accepted = !root.multiline
                    onCursorRectangleChanged: flick.ensureVisible(cursorRectangle)
                    onTextChanged: {
                        const clipped = ZvFormStyle.clipLength(text, root.maxLength);
                        if (clipped !== text) {
                            text = clipped;
                            cursorPosition = text.length;
                            return;
                        }
                        if (text !== root.text)
                            root.changed(text);
                    }

                    ZvLabel {
                        objectName: "textFieldPlaceholder"
                        visible: editor.length === 0 && !editor.preeditText
                        width: parent.width
                        text: root.placeholder.length > 0 ? qsTr(root.placeholder) : ""
                        textStyle: ZvText.sm(ZvTheme.textFaint)
                        horizontalAlignment: root.alignment
                        elide: Text.ElideRight
                    }
                }
            }

            MouseArea {
                anchors.fill: parent
                enabled: !editor.activeFocus && root.enabled
                cursorShape: Qt.IBeamCursor
                onPressed: mouse => {
                    editor.forceActiveFocus();
                    mouse.accepted = false;
                }
            }
        }

        ZvLabel {
            objectName: "textFieldHelper"
            visible: root.hasError || root.helperText.length > 0
            topPadding: 6
            width: parent.width
            text: root.hasError ? qsTr(root.errorText) : (root.helperText.length > 0 ? qsTr(root.helperText) : "")
            textStyle: ZvText.xs(root.hasError ? "#FFEF4444" : ZvTheme.textMuted)
            wrapMode: Text.Wrap
        }
    }

    Component.onCompleted: if (autofocus) editor.forceActiveFocus()
}
