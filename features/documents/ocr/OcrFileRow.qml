import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Documents

// One queued file: its thumbnail or kind icon, its shortened name and kind badge, its size and
// status, the failure text, the remove button and, while it is sent or read, its progress.
Rectangle {
    id: root

    required property OcrFileEntry entry
    signal remove

    readonly property var look: OcrLooks.fileLook(entry.extension)
    readonly property string status: entry.status
    readonly property bool busy: status === "uploading" || status === "analyzing"

    objectName: "ocrFileRow_" + entry.name
    height: content.implicitHeight + 20 + (busy ? 10 : 0)
    radius: 12
    color: status === "done" ? (ZvTheme.isDark ? "#052E16" : "#F7FDF9") : status === "error" ? (ZvTheme.isDark ? "#450A0A" : "#FEF6F6") : ZvTheme.surface
    border.color: status === "done" ? "#BBF7D0" : status === "error" ? "#FECACA" : ZvTheme.border
    opacity: 0
    transform: Translate { id: slide; x: 16 }
    Component.onCompleted: entrance.start()
    ParallelAnimation {
        id: entrance
        NumberAnimation { target: root; property: "opacity"; to: 1; duration: 300 }
        NumberAnimation { target: slide; property: "x"; to: 0; duration: 300; easing.type: Easing.OutCubic }
    }

    Row {
        id: content
        x: 10; y: 10
        width: parent.width - 20
        spacing: 10
        Rectangle {
            width: 40; height: 40; radius: 8
            color: root.look.background
            clip: true
            Image {
                id: thumb
                anchors.fill: parent
                visible: root.entry.isImage && status === Image.Ready
                source: root.entry.isImage ? root.entry.thumbnailUrl : ""
                fillMode: Image.PreserveAspectCrop
                sourceSize: Qt.size(80, 80)
            }
            ZvIcon { anchors.centerIn: parent; visible: !thumb.visible; icon: root.look.icon; size: 18; color: root.look.accent }
        }
        Column {
            width: parent.width - 40 - 36 - 20
            spacing: 3
            Row {
                spacing: 6
                width: parent.width
                Text {
                    objectName: "ocrFileName"
                    text: OcrLooks.truncate(root.entry.name, 22)
                    textFormat: Text.PlainText
                    font.pixelSize: 13; font.weight: Font.DemiBold; color: ZvTheme.textPrimary
                    elide: Text.ElideRight
                    width: Math.min(implicitWidth, parent.width - kind.width - 6)
                }
                Rectangle {
                    id: kind
                    visible: root.look.label.length > 0
                    anchors.verticalCenter: parent.verticalCenter
                    height: 16; radius: 4; width: kindText.implicitWidth + 8
                    color: root.look.background
                    Text { id: kindText; anchors.centerIn: parent; text: root.look.label; font.pixelSize: 10; font.weight: Font.Bold; color: root.look.text }
                }
            }
            Row {
                spacing: 6
                Text { text: root.entry.sizeText; font.pixelSize: 11; color: ZvTheme.textMuted }
                Text { text: "·"; font.pixelSize: 11; color: ZvTheme.textFaint }
                ZvDotsLoader { visible: root.busy; dotSize: 4; spacing: 2; anchors.verticalCenter: parent.verticalCenter }
                ZvIcon {
                    visible: !root.busy
                    anchors.verticalCenter: parent.verticalCenter
                    size: 11
                    icon: root.status === "done" ? "fa-solid fa-check" : root.status === "background" ? "fa-solid fa-hourglass-half"
                        : root.status === "error" ? "fa-solid fa-circle-exclamation" : "fa-regular fa-clock"
                    color: statusText.color
                }
                Text {
                    id: statusText
                    objectName: "ocrFileStatus"
                    font.pixelSize: 11; font.weight: Font.DemiBold
                    text: root.status === "pending" ? qsTr("En attente") : root.status === "uploading" ? qsTr("Envoi...")
                        : root.status === "analyzing" ? qsTr("Analyse...") : root.status === "done" ? qsTr("Prêt")
                        : root.status === "background" ? qsTr("Analyse en arrière-plan") : qsTr("Erreur")
                    color: root.status === "pending" ? "#9CA3AF" : root.busy ? "#8B5CF6" : root.status === "done" ? "#16A34A"
                        : root.status === "background" ? "#D97706" : "#DC2626"
                }
            }
            Text {
                visible: root.status === "error" && root.entry.error.length > 0
                width: parent.width
                text: root.entry.error
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                elide: Text.ElideRight
                font.pixelSize: 11; color: "#DC2626"
            }
        }
        Rectangle {
            objectName: "ocrRemoveFile"
            width: 28; height: 28; radius: 14
            color: removeHover.hovered ? "#FEE2E2" : "transparent"
            ZvIcon { anchors.centerIn: parent; icon: ZvIcons.solid(0xF00D); size: 13; color: removeHover.hovered ? "#DC2626" : ZvTheme.textMuted }
            ZvHover { id: removeHover; anchors.fill: parent; onTapped: root.remove() }
        }
    }
    Rectangle {
        visible: root.busy
        x: 10
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 8
        width: parent.width - 20; height: 4; radius: 2
        color: ZvTheme.surfaceAlt
        Rectangle {
            objectName: "ocrFileProgress"
            height: parent.height; radius: 2
            width: parent.width * Math.max(0, Math.min(1, root.entry.progress))
            color: "#8B5CF6"
            Behavior on width { NumberAnimation { duration: 300 } }
        }
    }
}
