import QtQuick
import Orvantis.Ui

// The list card's "see all" link: the label (shown as given) and a chevron, darker while hovered.
ZvHover {
    id: root

    property string label

    readonly property color tint: ZvTheme.isDark ? (hovered ? "#FFA5B4FC" : "#FF818CF8") : (hovered ? "#FF3730A3" : "#FF4F46E5")

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight + 8

    Row {
        id: row
        y: 4
        spacing: 4

        ZvLabel {
            objectName: "listCardLinkLabel"
            anchors.verticalCenter: parent.verticalCenter
            text: root.label
            textStyle: ZvText.xs(root.tint, 500)
        }
        ZvIcon {
            objectName: "listCardLinkChevron"
            anchors.verticalCenter: parent.verticalCenter
            icon: ZvIcons.solid(0xf054)
            size: 9
            color: root.tint
        }
    }
}
