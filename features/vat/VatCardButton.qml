import QtQuick
import Orvantis.Ui

// A footer button of a period card: white with indigo content (primary) or translucent white with white content;
// a busy primary button shows a spinner in place of its icon and label.
Rectangle {
    id: root

    property string label
    property var icon: null
    property bool primary: false
    property bool busy: false

    signal clicked()

    // A label too long for a narrow button (three beside each other on a phone) takes a second line.
    height: Math.max(42, buttonRow.implicitHeight + 12)
    radius: 12
    opacity: enabled ? 1 : 0.6
    color: primary ? (hover.hovered ? Qt.rgba(1, 1, 1, 0.9) : "white") : Qt.rgba(1, 1, 1, hover.hovered ? 0.3 : 0.2)
    Behavior on color { enabled: !ZvTheme.switching; ColorAnimation { duration: 150 } }

    Row {
        id: buttonRow
        visible: !(root.busy && root.primary)
        anchors.centerIn: parent
        width: Math.min(implicitWidth, root.width - 16)
        spacing: 8
        ZvIcon { id: glyph; anchors.verticalCenter: parent.verticalCenter; icon: root.icon; size: 14; color: root.primary ? "#4F46E5" : "white" }
        ZvLabel {
            id: buttonLabel
            anchors.verticalCenter: parent.verticalCenter
            // Its one line's width while it fits (a wrapped text's implicit width follows its width).
            width: Math.min(Math.ceil(labelMetrics.advanceWidth) + 1, root.width - 16 - glyph.width - 8)
            text: root.label
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            maximumLineCount: 2
            elide: Text.ElideRight
            textStyle: ZvText.sm(root.primary ? "#4F46E5" : "white", Font.DemiBold)
            TextMetrics {
                id: labelMetrics
                font: buttonLabel.font
                text: buttonLabel.text
            }
        }
    }
    ZvSpinner { visible: root.busy && root.primary; anchors.centerIn: parent; size: 18; color: "#4F46E5" }
    ZvHover {
        id: hover
        anchors.fill: parent
        active: root.enabled
        cursorShape: Qt.PointingHandCursor
        onTapped: root.clicked()
    }
}
