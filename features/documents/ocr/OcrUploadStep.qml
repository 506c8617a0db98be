import QtQuick
import QtQuick.Controls.Basic
import Orvantis.App
import Orvantis.Ui
import Orvantis.Documents

// Step 2: the chosen type's badge above the drop zone (a tap or "Parcourir" opens the open
// dialog; files dropped from the desktop are added the same way), and, while the queue holds
// files, the list of files with their progress and "Continuer".
Item {
    id: root

    required property OcrSession session
    property bool mobile: false
    signal back
    signal next

    readonly property bool hasFiles: session.fileCount > 0
    implicitHeight: mobile ? 0 : 520

    // ---- desktop and tablet: one 520 px row ----
    Row {
        visible: !root.mobile
        anchors.fill: parent
        Item {
            width: parent.width - filesPanel.width
            height: parent.height
            OcrPickArea {
                anchors.fill: parent
                anchors.margins: 20
                session: root.session
                onChangeType: root.back()
            }
        }
        Item {
            id: filesPanel
            objectName: "ocrFilesPanel"
            width: root.hasFiles ? 360 : 0
            height: parent.height
            opacity: root.hasFiles ? 1 : 0
            clip: true
            Behavior on width { NumberAnimation { duration: 500; easing.type: Easing.OutCubic } }
            Behavior on opacity { NumberAnimation { duration: 500; easing.type: Easing.OutCubic } }
            Rectangle { width: 1; height: parent.height; color: ZvTheme.divider }
            OcrFilesColumn {
                x: 1
                width: 359
                height: parent.height
                session: root.session
                onNext: root.next()
            }
        }
    }

    // ---- mobile: one scrolling column ----
    Flickable {
        visible: root.mobile
        anchors.fill: parent
        contentHeight: mobileColumn.implicitHeight
        clip: true
        Column {
            id: mobileColumn
            width: parent.width
            topPadding: 12
            spacing: 12
            OcrPickArea {
                x: 12
                width: parent.width - 24
                height: 360
                session: root.session
                onChangeType: root.back()
            }
            Rectangle { visible: root.hasFiles; width: parent.width; height: 1; color: ZvTheme.divider }
            OcrFilesColumn {
                visible: root.hasFiles
                width: parent.width
                height: implicitHeight
                session: root.session
                onNext: root.next()
            }
        }
    }
}
