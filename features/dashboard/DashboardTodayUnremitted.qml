import QtQuick
import Orvantis.Ui
import Orvantis.Dashboard

// The amber "{count} doc. non remis" pill under a VAT row: a tap folds or unfolds the list of the
// documents not yet handed to the accountant (the bare count when the list is empty).
Column {
    id: root

    property int count: 0
    property var docs: []
    property bool expanded: false

    objectName: "unremittedDocs"
    spacing: 6

    Rectangle {
        objectName: "unremittedPill"
        width: pillRow.implicitWidth + 16
        height: 22
        radius: 11
        color: pillArea.hovered ? "#FEF3C7" : "#FFFBEB"
        border.color: "#FEF3C7"
        Row {
            id: pillRow
            anchors.centerIn: parent
            spacing: 6
            ZvIcon {
                anchors.verticalCenter: parent.verticalCenter
                icon: ZvIcons.solid(0xe4eb)
                size: 10
                color: "#B45309"
            }
            ZvLabel {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("{count} doc. non remis").replace("{count}", root.count)
                textStyle: ZvText.sans("#B45309", 11, 600)
            }
            ZvIcon {
                anchors.verticalCenter: parent.verticalCenter
                icon: ZvIcons.solid(0xf078)
                size: 9
                color: "#B45309"
                rotation: root.expanded ? 180 : 0
                Behavior on rotation { NumberAnimation { duration: 150 } }
            }
        }
        ZvHover {
            id: pillArea
            anchors.fill: parent
            onTapped: root.expanded = !root.expanded
        }
    }

    Rectangle {
        objectName: "unremittedPanel"
        visible: root.expanded
        width: root.width
        height: Math.min(176, panel.implicitHeight + 16)
        radius: 8
        color: ZvTheme.surface
        border.color: ZvTheme.border
        clip: true
        Flickable {
            anchors.fill: parent
            anchors.margins: 8
            contentHeight: panel.implicitHeight
            boundsBehavior: Flickable.StopAtBounds
            interactive: contentHeight > height
            Column {
                id: panel
                width: parent.width
                spacing: 4
                ZvLabel {
                    text: qsTr("Documents non remis au comptable")
                    textStyle: ZvText.sans(ZvTheme.textPrimary, 11, 700)
                }
                ZvLabel {
                    visible: root.docs.length === 0
                    text: String(root.count)
                    textStyle: ZvText.sans(ZvTheme.textMuted, 11)
                }
                Repeater {
                    model: root.docs
                    Item {
                        required property var modelData
                        width: panel.width
                        height: 18
                        readonly property string side: String(modelData.type ?? "") + (String(modelData.date ?? "").length > 0 ? " · " + modelData.date : "")
                        ZvLabel {
                            width: parent.width - sideText.implicitWidth - 8
                            text: String(modelData.number ?? "")
                            textFormat: Text.PlainText
                            textStyle: ZvText.sans(ZvTheme.textPrimary, 11)
                            maximumLineCount: 1
                            elide: Text.ElideRight
                        }
                        ZvLabel {
                            id: sideText
                            anchors.right: parent.right
                            text: parent.side
                            textFormat: Text.PlainText
                            textStyle: ZvText.sans(ZvTheme.textMuted, 11)
                        }
                    }
                }
            }
        }
    }
}
