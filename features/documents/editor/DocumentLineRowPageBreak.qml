import QtQuick
import Orvantis.Ui
import Orvantis.Documents

// A page break line: the handle, the "Saut de page" badge between two dashed rules, the web-only
// notice and its delete button.
Item {
    id: root

    property DocumentFormController controller: null
    property LineDraft line: null
    property Item dragSpace: null
    readonly property alias handle: handle

    objectName: "linePageBreakRow"
    implicitHeight: 36

    DocumentLineRowHandle {
        id: handle
        space: root.dragSpace
    }
    Row {
        x: handle.width + 6
        width: root.width - x
        height: parent.height
        spacing: 8
        DocumentFormNoticeDashedRule {
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(0, (parent.width - badge.width - notice.width - remove.width - 4 * parent.spacing) / 2)
        }
        DocumentFormNoticeKindBadge {
            id: badge
            anchors.verticalCenter: parent.verticalCenter
            label: qsTr("Saut de page")
            textColor: ZvTheme.isDark ? "#FFFCD34D" : "#FFB45309"
            backgroundColor: ZvTheme.isDark ? "#26F59E0B" : "#FFFFFBEB"
            icon: "fa-solid fa-scissors"
        }
        DocumentFormNoticeDashedRule {
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(0, (parent.width - badge.width - notice.width - remove.width - 4 * parent.spacing) / 2)
        }
        DocumentFormNoticeApi {
            id: notice
            anchors.verticalCenter: parent.verticalCenter
        }
        ZvIconButton {
            id: remove
            objectName: "lineDeleteButton"
            anchors.verticalCenter: parent.verticalCenter
            size: 28
            iconSize: 13
            icon: "fa-regular fa-trash-can"
            iconColor: "#FFEF4444"
            tooltip: qsTr("Supprimer le saut de page")
            onClicked: root.controller.removeLine(root.line)
        }
    }
}
