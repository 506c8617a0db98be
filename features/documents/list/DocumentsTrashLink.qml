import QtQuick
import Orvantis.Ui

// The link to the trash view and back: "Corbeille" with the number of trashed documents, or
// "Quitter la corbeille" while the trash is shown. A tap asks for the switch (toggled()).
Rectangle {
    id: link

    property bool trash: false
    property int count: 0

    signal toggled()

    objectName: "documentsTrashLink"
    implicitWidth: row.implicitWidth + 24
    implicitHeight: 36
    radius: 10
    color: trash ? "#FEE2E2" : hover.hovered ? "#FEF2F2" : "transparent"
    Behavior on color { enabled: !ZvTheme.switching; ColorAnimation { duration: 150 } }

    Row {
        id: row
        x: 12
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8
        ZvIcon {
            anchors.verticalCenter: parent.verticalCenter
            icon: link.trash ? "fa-solid fa-rotate-left" : "fa-solid fa-trash-can"
            size: 13
            color: link.trash || hover.hovered ? "#DC2626" : ZvTheme.textMuted
        }
        ZvLabel {
            objectName: "trashLinkLabel"
            anchors.verticalCenter: parent.verticalCenter
            text: link.trash ? qsTr("Quitter la corbeille") : qsTr("Corbeille")
            textStyle: ZvText.s13(link.trash || hover.hovered ? "#B91C1C" : ZvTheme.textMuted, 600)
        }
        ZvCountBadge {
            objectName: "trashLinkBadge"
            visible: !link.trash
            anchors.verticalCenter: parent.verticalCenter
            count: link.count
            color: "#EF4444"
        }
    }
    ZvHover { id: hover; anchors.fill: parent; focusRadius: link.radius; onTapped: link.toggled() }
}
