import QtQuick
import Orvantis.Ui

// An image tile of the branding section: without an image the whole tile starts the upload; with
// one, the chosen file (else the stored image) with "Changer" and "Supprimer", darkened with a
// spinner and the upload's progress while it is sent. One image file dropped on the tile is taken
// as a chosen one (`accepts` tells which drops it takes).
Column {
    id: root

    property string label
    property string formatHint
    property string recommendation
    property string stored
    property string preview
    property bool cover: false
    property bool busy: false
    property real progress: -1
    property var accepts: (urls) => true
    readonly property bool hasImage: stored.length > 0 || preview.length > 0
    readonly property bool highlighted: hover.hovered || dropArea.containsDrag

    signal uploadRequested()
    signal removeRequested()
    signal dropped(var urls)

    spacing: 6

    ZvFieldLabel { text: root.label }
    Rectangle {
        id: tile
        objectName: "brandingTile"
        width: parent.width
        height: 112
        radius: 14
        color: root.highlighted ? Qt.rgba(0.39, 0.4, 0.95, 0.06) : root.hasImage ? ZvTheme.surfaceAlt : ZvTheme.surface
        border.width: dropArea.containsDrag ? 2 : 1
        border.color: root.highlighted ? Qt.rgba(0.39, 0.4, 0.95, 0.5) : ZvTheme.border
        ZvHover {
            id: hover
            anchors.fill: parent
            cursorShape: root.hasImage ? Qt.ArrowCursor : Qt.PointingHandCursor
            onTapped: if (!root.hasImage && !root.busy) root.uploadRequested()
        }
        DropArea {
            id: dropArea
            objectName: "brandingDropArea"
            anchors.fill: parent
            keys: ["text/uri-list"]
            enabled: !root.busy
            onEntered: (drag) => drag.accepted = drag.hasUrls && root.accepts(drag.urls)
            onDropped: (drop) => {
                if (!drop.hasUrls || !root.accepts(drop.urls))
                    return;
                drop.acceptProposedAction();
                root.dropped(drop.urls);
            }
        }
        Column {
            visible: !root.hasImage
            anchors.centerIn: parent
            spacing: 6
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 36
                height: 36
                radius: 18
                color: Qt.rgba(0.39, 0.4, 0.95, 0.12)
                ZvSpinner { visible: root.busy; anchors.centerIn: parent; size: 16 }
                ZvIcon { visible: !root.busy; anchors.centerIn: parent; icon: ZvIcons.regular(0xF03E); size: 16; color: "#FF6366F1" }
            }
            ZvLabel {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "<b>" + qsTr("Cliquez pour uploader") + "</b>" + qsTr(" ou glissez-déposez")
                textFormat: Text.StyledText
                textStyle: ZvText.xs(ZvTheme.textSecondary)
            }
            ZvLabel { anchors.horizontalCenter: parent.horizontalCenter; text: root.formatHint; textStyle: ZvText.xxs(ZvTheme.textMuted) }
        }
        Row {
            visible: root.hasImage
            x: 16
            anchors.verticalCenter: parent.verticalCenter
            spacing: 16
            Rectangle {
                width: 80
                height: 80
                radius: 10
                clip: true
                color: root.cover ? "transparent" : "#FFFFFFFF"
                border.width: root.cover ? 0 : 1
                border.color: ZvTheme.border
                Image {
                    id: picture
                    objectName: "brandingPicture"
                    anchors.centerIn: parent
                    width: root.cover ? 80 * 1.12 : 68
                    height: root.cover ? 80 * 1.12 : 68
                    fillMode: root.cover ? Image.PreserveAspectCrop : Image.PreserveAspectFit
                    sourceSize: Qt.size(160, 160)
                    asynchronous: true
                    source: root.preview.length > 0 ? root.preview : root.stored.length > 0 ? ZvMedia.resolve(root.stored) : ""
                }
                ZvIcon { visible: picture.status === Image.Error; anchors.centerIn: parent; icon: ZvIcons.regular(0xF03E); size: 22; color: ZvTheme.textMuted }
                Rectangle {
                    visible: root.busy
                    anchors.fill: parent
                    color: Qt.rgba(0, 0, 0, 0.45)
                    ZvSpinner { anchors.centerIn: parent; size: 18; color: "#FFFFFFFF" }
                }
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8
                ZvButton {
                    objectName: "brandingChange"
                    label: qsTr("Changer")
                    variant: ZvButtonVariant.Ghost
                    size: ZvButtonSize.Sm
                    icon: ZvIcons.solid(0xF093)
                    enabled: !root.busy
                    onClicked: root.uploadRequested()
                }
                ZvButton {
                    objectName: "brandingRemove"
                    label: qsTr("Supprimer")
                    variant: ZvButtonVariant.Danger
                    size: ZvButtonSize.Sm
                    icon: ZvIcons.regular(0xF2ED)
                    enabled: !root.busy
                    onClicked: root.removeRequested()
                }
            }
        }
        Rectangle {
            visible: root.busy && root.progress >= 0
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 6
            x: 12
            width: (parent.width - 24) * Math.max(0, Math.min(1, root.progress))
            height: 3
            radius: 2
            color: "#FF6366F1"
        }
    }
    ZvLabel { text: root.recommendation; textStyle: ZvText.xxs(ZvTheme.textMuted) }
}
