import QtQuick
import Orvantis.Ui

// A fully rounded pill: an optional 9 px icon and the label in extra-small bold text.
Rectangle {
    id: root

    property string label
    property color textColor: ZvTheme.textSecondary
    property color backgroundColor: ZvTheme.surfaceAlt
    property var icon: null

    objectName: "documentFormKindBadge"
    implicitWidth: row.implicitWidth + 14
    implicitHeight: 20
    radius: height / 2
    color: backgroundColor

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 4
        ZvIcon {
            anchors.verticalCenter: parent.verticalCenter
            visible: root.icon !== null && root.icon !== undefined && root.icon !== ""
            icon: root.icon
            size: 9
            color: root.textColor
        }
        ZvLabel {
            anchors.verticalCenter: parent.verticalCenter
            text: root.label
            textStyle: ZvText.xs(root.textColor, Font.Bold)
        }
    }
}
