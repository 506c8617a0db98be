import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Documents

// The badge of the chosen type and the dashed drop zone under it.
Item {
    id: root

    required property OcrSession session
    signal changeType

    // The chosen type with its "Modifier" link.
    Rectangle {
        id: badge
        objectName: "ocrSelectedType"
        height: 32; radius: 16
        width: badgeRow.implicitWidth + 24
        color: ZvTheme.surface
        border.color: ZvTheme.border
        Row {
            id: badgeRow
            anchors.centerIn: parent
            spacing: 8
            readonly property bool chosen: root.session.selectedType.id !== undefined
            ZvIcon { anchors.verticalCenter: parent.verticalCenter; visible: badgeRow.chosen; icon: badgeRow.chosen ? OcrLooks.typeIcon(root.session.selectedType) : null; size: 12; color: "#7C3AED" }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: badgeRow.chosen ? root.session.selectedType.name : qsTr("Type de document")
                font.pixelSize: 13; font.weight: Font.DemiBold; color: ZvTheme.textPrimary
            }
            Text {
                objectName: "ocrChangeType"
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Modifier")
                font.pixelSize: 12; font.weight: Font.DemiBold
                color: changeHover.hovered ? "#5B21B6" : "#7C3AED"
                ZvHover { id: changeHover; anchors.fill: parent; onTapped: root.changeType() }
            }
        }
    }

    ZvDemoTarget {
        targetId: "ocr.dropzone"
        anchors.top: badge.bottom
        anchors.topMargin: 12
        width: parent.width
        height: Math.max(280, parent.height - badge.height - 12)
        DropArea {
            id: drop
            objectName: "ocrDropArea"
            anchors.fill: parent
            keys: ["text/uri-list"]
            onDropped: (event) => {
                if (event.hasUrls) {
                    root.session.addLocalFiles(event.urls);
                    event.acceptProposedAction();
                }
            }
            OcrDropZone {
                anchors.fill: parent
                highlighted: drop.containsDrag
                onBrowse: root.session.browse()
            }
        }
    }
}
