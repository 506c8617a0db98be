import QtQuick
import Orvantis.Ui

// A bordered row with a check box, an icon and a label; a tap anywhere asks for the other value.
// The border is highlighted while the value is on.
Rectangle {
    id: root

    property var icon: null
    property string label
    property bool value: false

    signal toggled(bool value)

    implicitWidth: 280
    implicitHeight: Math.max(44, tileRow.implicitHeight + 16)
    radius: 12
    color: hover.hovered ? ZvTheme.hover : "transparent"
    border.color: value ? ZvTheme.accent : ZvTheme.border
    border.width: 1

    ZvHover {
        id: hover
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onTapped: root.toggled(!root.value)
    }
    Row {
        id: tileRow
        x: 12
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - 24
        spacing: 10
        ZvCheckbox {
            anchors.verticalCenter: parent.verticalCenter
            value: root.value
            onToggled: (next) => root.toggled(next === true)
        }
        ZvIcon {
            anchors.verticalCenter: parent.verticalCenter
            size: 14
            icon: root.icon
        }
        ZvLabel {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 60
            text: qsTr(root.label)
            textStyle: ZvText.sm(ZvTheme.textPrimary, 500)
            wrapMode: Text.WordWrap
        }
    }
}
