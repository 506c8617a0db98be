import QtQuick
import Orvantis.Ui

// The kit's rich-text field: an optional label over a bordered box holding the formatting
// toolbar, a divider and a plain-text field whose characters a ZvRichTextField paints from the
// controller's runs. The caller owns the controller; changed(html) tells each edit of the text
// made through the field (formatting commands change the controller without it). Ctrl+B, Ctrl+I
// and Ctrl+U (or with the command key) toggle bold, italic and underline while the field has focus.
Item {
    id: root

    property ZvRichTextController controller: null
    property string label
    property string placeholder
    property int minLines: 2
    property int maxLines: 10
    readonly property bool focused: edit.activeFocus
    readonly property real lineHeight: Math.ceil(metrics.height)

    signal changed(string html)

    function _textAlign(align) {
        if (align === "center")
            return TextEdit.AlignHCenter;
        if (align === "right")
            return TextEdit.AlignRight;
        if (align === "justify")
            return TextEdit.AlignJustify;
        return TextEdit.AlignLeft;
    }
    function _shortcut(event) {
        if (!root.controller || !(event.modifiers & (Qt.ControlModifier | Qt.MetaModifier)) || (event.modifiers & Qt.AltModifier))
            return;
        if (event.key === Qt.Key_B)
            root.controller.toggle(ZvRichTextController.Bold);
        else if (event.key === Qt.Key_I)
            root.controller.toggle(ZvRichTextController.Italic);
        else if (event.key === Qt.Key_U)
            root.controller.toggle(ZvRichTextController.Underline);
        else
            return;
        event.accepted = true;
    }

    objectName: "richTextEditor"
    implicitWidth: 320
    implicitHeight: column.implicitHeight

    readonly property zvTextStyle textStyle: ZvText.sm(ZvTheme.textPrimary)

    FontMetrics {
        id: metrics
        font: edit.font
    }

    ZvRichTextField {
        id: binding
        controller: root.controller
        document: edit.textDocument
        textEdit: edit
        onEdited: root.changed(root.controller.html)
    }

    Column {
        id: column
        width: parent.width

        ZvFieldLabel {
            objectName: "richTextLabel"
            visible: root.label.length > 0
            width: parent.width
            text: root.label
            required: false
        }

        Rectangle {
            id: box
            objectName: "richTextBox"
            width: parent.width
            height: inner.implicitHeight + 2 * border.width
            radius: ZvRadius.rMd
            color: ZvTheme.inputBg
            border.width: root.focused ? 1.5 : 1
            border.color: root.focused ? ZvTheme.inputFocus : ZvTheme.inputBorder
            clip: true
            Behavior on color { enabled: !ZvTheme.switching; ColorAnimation { duration: 150 } }
            Behavior on border.color { enabled: !ZvTheme.switching; ColorAnimation { duration: 150 } }

            Column {
                id: inner
                x: box.border.width
                y: box.border.width
                width: parent.width - 2 * box.border.width

                ZvRichTextToolbar {
                    id: toolbar
                    width: parent.width
                    visible: root.controller !== null
                    controller: root.controller ? root.controller : placeholderController
                }
                Rectangle {
                    width: parent.width
                    height: 1
                    color: ZvTheme.divider
                }
                Item {
                    width: parent.width
                    height: flick.height + 20

                    MouseArea {
                        anchors.fill: parent
                        enabled: !edit.activeFocus
                        cursorShape: Qt.IBeamCursor
                        onPressed: mouse => {
                            edit.forceActiveFocus();
                            mouse.accepted = false;
                        }
                    }

                    Flickable {
                        id: flick
                        x: 12
                        y: 10
                        width: parent.width - 24
                        height: Math.max(root.minLines * root.lineHeight, Math.min(root.maxLines * root.lineHeight, edit.contentHeight))
                        contentWidth: width
                        contentHeight: edit.contentHeight
                        interactive: contentHeight > height
                        boundsBehavior: Flickable.StopAtBounds
                        clip: true
                        // A field that grows (or a text that shrinks) never stays scrolled past its content.
                        onHeightChanged: contentY = Math.max(0, Math.min(contentY, contentHeight - height))
                        onContentHeightChanged: contentY = Math.max(0, Math.min(contentY, contentHeight - height))

                        function ensureVisible(r) {
                            if (height <= 0)
                                return;
                            if (contentY >= r.y)
                                contentY = r.y;
                            else if (contentY + height <= r.y + r.height)
                                contentY = r.y + r.height - height;
                        }

                        TextEdit {
                            id: edit
                            objectName: "richTextEdit"
                            width: flick.width
                            height: Math.max(flick.height, contentHeight)
                            textFormat: TextEdit.PlainText
                            wrapMode: TextEdit.Wrap
                            horizontalAlignment: root._textAlign(root.controller ? root.controller.align : "")
                            font.family: root.textStyle.family
                            font.pixelSize: root.textStyle.size
                            font.weight: root.textStyle.weight
                            // Latin text needs no shaping; without it a long text re-lays out in
                            // half the time (a list renumbered on every line break), and scripts
                            // that need shaping still get it.
                            font.preferShaping: false
                            color: root.textStyle.color
                            selectionColor: ZvTheme.accentSoft
                            selectedTextColor: ZvTheme.textPrimary
                            selectByMouse: true
                            persistentSelection: true
                            inputMethodHints: Qt.ImhMultiLine
                            cursorDelegate: Rectangle {
                                width: 1.5
                                color: ZvTheme.accent
                                visible: edit.activeFocus
                            }
                            Keys.onPressed: event => root._shortcut(event)
                            onCursorRectangleChanged: flick.ensureVisible(cursorRectangle)
                        }

                        ZvLabel {
                            objectName: "richTextPlaceholder"
                            visible: edit.length === 0 && root.placeholder.length > 0
                            width: flick.width
                            text: root.placeholder
                            textStyle: ZvText.sm(ZvTheme.textFaint)
                            verticalAlignment: Text.AlignTop
                        }
                    }
                }
            }
        }
    }

    // Stands in for a missing controller so that the toolbar's bindings always have one.
    ZvRichTextController {
        id: placeholderController
    }
}
