import QtQuick
import Orvantis.Ui

// One stored file: its kind icon, its name (opens it when it can be opened) and line, then download and delete.
Item {
    id: root

    property string name
    property string subtitle
    property bool isPdf: false
    property bool isImage: false
    property var onOpen: null
    property var onDownload: null
    property var onDelete: null
    readonly property color kindColor: isPdf ? "#DC2626" : isImage ? "#2563EB" : "#6B7280"

    objectName: "taxFileRow"
    implicitHeight: 52

    Rectangle {
        id: kind
        width: 36; height: 36; radius: 10
        anchors.verticalCenter: parent.verticalCenter
        color: Qt.rgba(root.kindColor.r, root.kindColor.g, root.kindColor.b, 0.12)
        ZvIcon { anchors.centerIn: parent; size: 16; color: root.kindColor; icon: root.isPdf ? ZvIcons.regular(0xF1C1) : root.isImage ? ZvIcons.regular(0xF1C5) : ZvIcons.regular(0xF15B) }
    }
    Column {
        id: nameColumn
        anchors.left: kind.right; anchors.leftMargin: 10
        anchors.right: actions.left; anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        ZvLabel {
            width: parent.width; text: root.name; textFormat: Text.PlainText; elide: Text.ElideRight; maximumLineCount: 1
            textStyle: ZvText.sm(nameHover.pointerOver ? "#4F46E5" : ZvTheme.textPrimary, Font.Medium)
        }
        ZvLabel { width: parent.width; text: root.subtitle; textFormat: Text.PlainText; elide: Text.ElideRight; textStyle: ZvText.xs(ZvTheme.textFaint) }
    }
    ZvHover { id: nameHover; anchors.fill: nameColumn; focusRadius: 4; active: root.onOpen !== null; onTapped: root.onOpen() }
    Row {
        id: actions
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        ZvIconButton {
            objectName: "taxFileRowDownload"
            visible: root.onDownload !== null
            icon: ZvIcons.solid(0xF019); size: 32; tooltip: qsTr("Télécharger")
            onClicked: root.onDownload()
        }
        ZvIconButton {
            objectName: "taxFileRowDelete"
            icon: ZvIcons.regular(0xF2ED); size: 32; tooltip: qsTr("Supprimer"); iconColor: "#DC2626"
            onClicked: root.onDelete()
        }
    }
}
