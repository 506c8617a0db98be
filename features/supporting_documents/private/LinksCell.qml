import QtQuick
import Orvantis.Ui
import Orvantis.SupportingDocuments

// A document's bank links as badges (date · amount, the bank as tooltip), or the amber "Lier une
// transaction" pill when it has none.
Item {
    id: root

    property var document: ({})
    readonly property var links: document.links || []
    signal linkRequested()

    objectName: "sdLinkedCell"
    implicitHeight: links.length > 0 ? badges.implicitHeight : pill.height

    Flow {
        id: badges
        width: parent.width
        spacing: 4
        visible: root.links.length > 0
        Repeater {
            model: root.links
            ToneBadge {
                required property var modelData
                objectName: "sdLinkBadge"
                label: modelData.label
                tooltip: modelData.tooltip
                tone: SupportingDocumentLooks.bankTone()
                icon: ZvIcons.solid(0xF19C)
            }
        }
    }
    Rectangle {
        id: pill
        objectName: "sdLinkPill"
        visible: root.links.length === 0
        width: pillRow.implicitWidth + 16
        height: 24
        radius: 12
        color: pillHover.hovered ? Qt.rgba(0.96, 0.62, 0.04, 0.26) : Qt.rgba(0.96, 0.62, 0.04, 0.14)
        Behavior on color { enabled: !ZvTheme.switching; ColorAnimation { duration: 150 } }
        Row {
            id: pillRow
            anchors.centerIn: parent
            spacing: 5
            ZvIcon { icon: ZvIcons.solid(0xF0C1); size: 10; color: ZvTheme.isDark ? "#FBBF24" : "#B45309"; anchors.verticalCenter: parent.verticalCenter }
            Text {
                text: qsTr("Lier une transaction")
                color: ZvTheme.isDark ? "#FBBF24" : "#B45309"
                font.pixelSize: 11
                font.weight: Font.DemiBold
                anchors.verticalCenter: parent.verticalCenter
            }
        }
        ZvHover { id: pillHover; anchors.fill: parent; focusRadius: pill.radius; onTapped: root.linkRequested() }
    }
}
