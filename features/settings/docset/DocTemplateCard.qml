import QtQuick
import Orvantis.Ui

// One template tile: its thumbnail (3 by 4, top-aligned), its name and a preview button. A click
// chooses it where the template can be chosen here, and previews it elsewhere.
Rectangle {
    id: root

    property var template: ({})
    property bool selected: false
    property bool choosable: false
    readonly property var thumbnail: {
        const abs = Ops.absUrl(template.thumbnailUrl || "");
        return abs ? ZvMedia.resolveOrNull(abs) : null;
    }
    signal choose()
    signal preview()

    objectName: "documentTemplateCard"
    implicitHeight: column.implicitHeight
    height: implicitHeight
    radius: 14
    color: ZvTheme.surface
    border.width: selected ? 2 : 1
    border.color: selected ? "#FF6366F1" : (hover.hovered ? ZvTheme.borderStrong : ZvTheme.border)
    Behavior on border.color { enabled: !ZvTheme.switching; ColorAnimation { duration: 180 } }

    Rectangle {
        // The glow of the selected card.
        anchors.fill: parent
        anchors.margins: -3
        z: -1
        radius: parent.radius + 3
        visible: root.selected
        color: "transparent"
        border.width: 2
        border.color: Qt.rgba(0.39, 0.4, 0.95, 0.18)
    }
    Column {
        id: column
        width: parent.width
        Item {
            width: parent.width
            height: width * 4 / 3
            clip: true
            Rectangle { anchors.fill: parent; anchors.margins: 2; radius: 12; color: "#FFFFFFFF" }
            Image {
                id: picture
                anchors.fill: parent
                anchors.margins: 2
                source: root.thumbnail || ""
                fillMode: Image.PreserveAspectCrop
                horizontalAlignment: Image.AlignHCenter
                verticalAlignment: Image.AlignTop
                asynchronous: true
            }
            ZvIcon {
                anchors.centerIn: parent
                visible: root.thumbnail !== null && picture.status === Image.Error
                icon: ZvIcons.solid(0xF15B)
                size: 20
                color: "#FFD1D5DB"
            }
            ZvLabel {
                anchors.centerIn: parent
                width: parent.width - 16
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                visible: root.thumbnail === null
                text: qsTr("Aucun aperçu disponible")
                textStyle: ZvText.xs("#FF9CA3AF")
            }
        }
        Item {
            width: parent.width
            height: 40
            ZvLabel {
                anchors.left: parent.left
                anchors.leftMargin: 10
                anchors.right: eye.left
                anchors.verticalCenter: parent.verticalCenter
                elide: Text.ElideRight
                text: root.template.name || ""
                textFormat: Text.PlainText
                textStyle: ZvText.xs(ZvTheme.textPrimary, 600)
            }
            ZvIconButton {
                id: eye
                objectName: "documentTemplatePreview"
                anchors.right: parent.right
                anchors.rightMargin: 4
                anchors.verticalCenter: parent.verticalCenter
                size: 30
                icon: ZvIcons.solid(0xF06E)
                tooltip: qsTr("Aperçu")
                onClicked: root.preview()
            }
        }
    }
    Rectangle {
        objectName: "documentTemplateCheck"
        visible: root.selected
        x: parent.width - width - 8
        y: 8
        width: 20
        height: 20
        radius: 10
        color: "#FF6366F1"
        ZvIcon { anchors.centerIn: parent; icon: ZvIcons.solid(0xF00C); size: 10; color: "#FFFFFFFF" }
    }
    ZvHover {
        id: hover
        // Under the tile's content: the preview button keeps its own clicks.
        z: -0.5
        anchors.fill: parent
        cursorShape: root.choosable ? Qt.PointingHandCursor : Qt.ArrowCursor
        onTapped: root.choosable ? root.choose() : root.preview()
    }
}
