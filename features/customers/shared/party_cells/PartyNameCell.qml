import QtQuick
import Orvantis.Ui
import Orvantis.Customers

// A party's name cell: the avatar (neutral without an image), the name and an optional second
// line, then the Peppol mark and the country's flag.
Item {
    id: root

    property string name
    property string secondary
    property string image
    property bool peppol: false
    property string countryCode
    property real avatarSize: 32
    property bool bold: false

    objectName: "partyNameCell"
    implicitHeight: Math.max(avatarSize, texts.implicitHeight)
    implicitWidth: avatar.width + 12 + texts.implicitWidth + (marks.width > 0 ? marks.width + 12 : 0)

    ZvAvatar {
        id: avatar
        anchors.verticalCenter: parent.verticalCenter
        size: root.avatarSize
        name: root.name
        initials: PartyCells.letters(root.name)
        imageUrl: root.image
        muted: root.image.length === 0
    }
    Item {
        id: texts
        readonly property real textHeight: nameLabel.implicitHeight + (secondLabel.visible ? 1 + secondLabel.implicitHeight : 0)
        anchors.left: avatar.right
        anchors.leftMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        width: Math.max(0, Math.min(Math.max(nameLabel.implicitWidth, secondLabel.visible ? secondLabel.implicitWidth : 0),
                                    root.width - avatar.width - 12 - (marks.width > 0 ? marks.width + 12 : 0)))
        height: textHeight
        implicitWidth: Math.max(nameLabel.implicitWidth, secondLabel.visible ? secondLabel.implicitWidth : 0)
        implicitHeight: textHeight
        ZvLabel {
            id: nameLabel
            objectName: "partyName"
            width: parent.width
            text: root.name
            textFormat: Text.PlainText
            textStyle: ZvText.s13(ZvTheme.textPrimary, root.bold ? 700 : 600)
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        ZvLabel {
            id: secondLabel
            y: nameLabel.implicitHeight + 1
            width: parent.width
            visible: root.secondary.length > 0
            text: root.secondary
            textFormat: Text.PlainText
            textStyle: ZvText.xs11(ZvTheme.textMuted)
            elide: Text.ElideRight
            maximumLineCount: 1
        }
    }
    Row {
        id: marks
        anchors.left: texts.right
        anchors.leftMargin: width > 0 ? 12 : 0
        anchors.verticalCenter: parent.verticalCenter
        spacing: 12
        // Made only for a party on Peppol.
        Loader { active: root.peppol; visible: active; anchors.verticalCenter: parent.verticalCenter; sourceComponent: PeppolDot { } }
        ZvFlag { visible: root.countryCode.length > 0; code: root.countryCode.toLowerCase(); width: 18; height: 13; radius: 3; anchors.verticalCenter: parent.verticalCenter }
    }
}
