import QtQuick
import QtQuick.Controls.Basic
import Orvantis.App
import Orvantis.Ui
import Orvantis.Documents

// The queued files: a header with their number, one row each (at most 400 px, scrolling) and
// "Continuer", enabled once a file is ready and none is being sent or analysed.
Item {
    id: root

    required property OcrSession session
    signal next

    implicitHeight: header.height + Math.min(400, list.contentHeight) + footer.height + 24

    Row {
        id: header
        x: 16; y: 16
        height: 28
        spacing: 8
        ZvIcon { anchors.verticalCenter: parent.verticalCenter; icon: "fa-solid fa-list"; size: 13; color: ZvTheme.textSecondary }
        Text { anchors.verticalCenter: parent.verticalCenter; text: qsTr("Fichiers sélectionnés"); font.pixelSize: 14; font.weight: Font.Bold; color: ZvTheme.textPrimary }
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            height: 20; radius: 10; width: Math.max(20, count.implicitWidth + 12)
            color: "#EDE9FE"
            Text { id: count; objectName: "ocrFileCount"; anchors.centerIn: parent; text: root.session.fileCount; font.pixelSize: 11; font.weight: Font.Bold; color: "#6D28D9" }
        }
    }

    ZvDemoTarget {
        targetId: "ocr.files"
        anchors.top: header.bottom
        anchors.topMargin: 8
        anchors.bottom: footer.top
        width: parent.width
        ZvListView {
            id: list
            objectName: "ocrFileList"
            anchors.fill: parent
            anchors.leftMargin: 12
            anchors.rightMargin: 12
            clip: true
            spacing: 8
            model: root.session.files
            delegate: OcrFileRow {
                required property var modelData
                width: list.width
                entry: modelData
                onRemove: root.session.removeFile(modelData)
            }
        }
    }

    Item {
        id: footer
        anchors.bottom: parent.bottom
        width: parent.width
        height: 68
        Rectangle { width: parent.width; height: 1; color: ZvTheme.divider }
        ZvDemoTarget {
            targetId: "ocr.upload.continue"
            x: 16; y: 14
            width: parent.width - 32
            height: proceed.implicitHeight
            OcrGradientButton {
                id: proceed
                objectName: "ocrUploadContinue"
                width: parent.width
                fullWidth: true
                label: qsTr("Continuer")
                trailingIcon: "fa-solid fa-arrow-right"
                actionEnabled: root.session.anyReady && !root.session.anyBusy
                onClicked: root.next()
            }
        }
    }
}
