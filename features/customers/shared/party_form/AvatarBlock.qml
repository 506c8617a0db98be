import QtQuick
import Orvantis.Ui

// The avatar of a party form: a round avatar of 48 px with the initials (or the picture once it
// has loaded) and a camera badge (uploading is offered by the web version only), beside the
// "Avatar" caption and what the web version accepts.
Rectangle {
    id: root

    property string initials
    property string imageUrl

    objectName: "avatarBlock"
    implicitWidth: 320
    implicitHeight: 72
    radius: 14
    color: "transparent"
    border.color: ZvTheme.border
    border.width: 1

    Item {
        id: avatarBox
        x: 12
        anchors.verticalCenter: parent.verticalCenter
        width: 48
        height: 48
        ZvAvatar {
            objectName: "avatarBlockAvatar"
            size: 48
            initials: root.initials
            name: root.initials
            imageUrl: root.imageUrl
        }
        Rectangle {
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: -2
            width: 20
            height: 20
            radius: 10
            color: ZvTheme.surface
            border.color: ZvTheme.border
            ZvIcon {
                anchors.centerIn: parent
                size: 10
                icon: ZvIcons.solid(0xF030)
            }
            ZvTooltip {
                text: qsTr("Téléversement disponible sur le web")
            }
        }
    }
    Column {
        anchors.left: avatarBox.right
        anchors.leftMargin: 12
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2
        ZvLabel {
            text: qsTr("Avatar")
            textStyle: ZvText.sm(ZvTheme.textPrimary, 600)
        }
        Row {
            width: parent.width
            spacing: 6
            ZvIcon {
                size: 12
                icon: ZvIcons.solid(0xF031)
            }
            ZvLabel {
                width: parent.width - 18
                text: qsTr("Initiales") + "<font color=\"" + ZvTheme.textMuted + "\">" + qsTr("  —  JPG/PNG/WebP · 2 Mo max · converti en WebP automatiquement") + "</font>"
                textFormat: Text.StyledText
                textStyle: ZvText.xs(ZvTheme.textSecondary)
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
        }
    }
}
