import QtQuick
import Orvantis.Ui

// The list card's header: the gradient icon box, the translated title, an optional total after
// it and an optional link at the end, above a divider.
Item {
    id: root

    property var icon: null
    property string title
    property Component total: null
    property string linkLabel

    signal linkTapped()

    implicitHeight: Math.max(28, titleRow.height, link.visible ? link.height : 0) + 16 + 1

    ZvIconBox {
        objectName: "listCardIcon"
        x: 12
        y: (root.height - 1 - height) / 2
        icon: root.icon
        size: 28
        iconSize: 13
        radius: 8
        gradient: ZvDashboardLists.brandGradient()
        iconColor: "white"
    }

    Row {
        id: titleRow
        x: 48
        y: (root.height - 1 - height) / 2
        width: Math.max(0, (link.visible ? link.x - 8 : root.width - 12) - x)
        spacing: 6

        ZvLabel {
            id: title
            objectName: "listCardTitle"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, titleRow.width - (total.item ? total.item.width + 6 : 0))
            text: qsTr(root.title)
            textStyle: ZvText.s13(ZvTheme.isDark ? ZvTheme.textPrimary : "#FF1F2937", 600)
            maximumLineCount: 1
            elide: Text.ElideRight
        }
        Loader {
            id: total
            objectName: "listCardTotal"
            anchors.verticalCenter: parent.verticalCenter
            active: root.total !== null
            sourceComponent: root.total
        }
    }

    ZvListCardLink {
        id: link
        objectName: "listCardLink"
        visible: root.linkLabel.length > 0
        x: root.width - 12 - width
        y: (root.height - 1 - height) / 2
        label: root.linkLabel
        onTapped: root.linkTapped()
    }

    Rectangle {
        objectName: "listCardHeaderDivider"
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: ZvTheme.divider
    }
}
