import QtQuick
import Orvantis.Ui
import Orvantis.Settings

// A stored wallet image, read-only: the picture (an image icon when it cannot be loaded), or an image
// icon and "Aucune image" without one; the size hint and the web-only note under it.
Column {
    id: root

    property string label
    property string hint
    property string address

    spacing: 6

    ZvFieldLabel { text: root.label }
    Rectangle {
        width: parent.width
        height: 120
        radius: 12
        color: ZvTheme.surfaceAlt
        border.color: ZvTheme.border
        clip: true
        Image {
            id: picture
            objectName: "walletImage"
            anchors.fill: parent
            anchors.margins: 8
            visible: root.address.length > 0 && status !== Image.Error
            source: root.address.length > 0 ? ZvMedia.resolve(root.address) : ""
            fillMode: Image.PreserveAspectFit
            asynchronous: true
        }
        Column {
            anchors.centerIn: parent
            visible: !picture.visible
            spacing: 6
            ZvIcon { anchors.horizontalCenter: parent.horizontalCenter; icon: ZvIcons.regular(0xF03E); size: 24; color: ZvTheme.textFaint }
            ZvLabel {
                objectName: "walletNoImage"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: root.address.length === 0
                text: qsTr("Aucune image")
                textStyle: ZvText.xs(ZvTheme.textMuted)
            }
        }
    }
    ZvLabel {
        width: parent.width
        wrapMode: Text.WordWrap
        text: root.hint + " · " + SettingsFields.webOnlyHint
        textStyle: ZvText.xs(ZvTheme.textMuted)
    }
}
