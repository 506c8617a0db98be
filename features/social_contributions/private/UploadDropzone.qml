import QtQuick
import Orvantis.Ui

// A click target that starts an upload: the cloud icon (a spinner while busy), the title and the hint. Nothing
// can be dropped on it; a click does nothing while busy.
Rectangle {
    id: root

    property string title
    property string hint
    property bool busy: false
    readonly property bool lit: hover.hovered || busy

    signal tapped()

    objectName: "scDropzone"
    width: parent ? parent.width : 320
    implicitHeight: content.implicitHeight + 32
    radius: 12
    color: lit ? (ZvTheme.isDark ? "#1F14B8A6" : "#0F14B8A6") : "transparent"
    border.width: 1.5
    border.color: lit ? "#14B8A6" : ZvTheme.border

    ZvHover { id: hover; anchors.fill: parent; onTapped: if (!root.busy) root.tapped() }

    Column {
        id: content
        anchors.centerIn: parent
        width: parent.width - 32
        spacing: 6
        Item {
            width: parent.width
            height: 26
            ZvSpinner { visible: root.busy; anchors.centerIn: parent; size: 20; color: "#14B8A6" }
            ZvIcon { visible: !root.busy; anchors.centerIn: parent; icon: ZvIcons.solid(0xF0EE); size: 22; color: "#14B8A6" }
        }
        ZvLabel { width: parent.width; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.Wrap; text: root.title; textStyle: ZvText.sm(ZvTheme.textPrimary) }
        ZvLabel {
            visible: root.hint.length > 0
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: root.hint
            textStyle: ZvText.xs(ZvTheme.textFaint)
        }
    }
}
