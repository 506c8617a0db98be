import QtQuick
import Orvantis.Ui

// A key cap showing a keyboard shortcut (a source text, translated when drawn, its "⌘" this platform's command key
// through Ops.keys): monospace on the alternate surface, with a hard 1 px edge of the border colour under it.
Item {
    id: root

    property string text

    objectName: "kbd"
    implicitWidth: label.implicitWidth + 12 + 2
    implicitHeight: label.implicitHeight + 4 + 2 + 1

    // The key's lower edge: the same shape in the border colour, 1 below, no blur.
    Rectangle {
        objectName: "kbdEdge"
        y: 1
        width: parent.width
        height: parent.height - 1
        radius: 5
        color: ZvTheme.borderStrong
    }
    Rectangle {
        objectName: "kbdCap"
        width: parent.width
        height: parent.height - 1
        radius: 5
        color: ZvTheme.surfaceAlt
        border.width: 1
        border.color: ZvTheme.borderStrong

        ZvLabel {
            id: label
            objectName: "kbdText"
            anchors.centerIn: parent
            text: Ops.keys(qsTr(root.text))
            textStyle: ZvText.mono(ZvTheme.textSecondary, 10, 600)
        }
    }
}
