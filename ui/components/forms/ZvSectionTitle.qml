import QtQuick
import Orvantis.Ui

// The head of a page or card section: an accent icon box, the title over an optional subtitle
// (French, translated when drawn), and an optional action (a component, usually a ZvButton) at
// the right; 16 below by default.
Item {
    id: root

    property string title
    property string subtitle
    property var icon: null
    property Component action: null
    property real topInset: 0
    property real leftInset: 0
    property real rightInset: 0
    property real bottomInset: 16

    objectName: "sectionTitle"
    implicitWidth: leftInset + 32 + 12 + Math.max(titleLabel.implicitWidth, subtitleLabel.implicitWidth) + (action ? 12 + actionSlot.implicitWidth : 0) + rightInset
    implicitHeight: topInset + Math.max(32, texts.implicitHeight, actionSlot.implicitHeight) + bottomInset

    Item {
        id: row
        x: root.leftInset
        y: root.topInset
        width: root.width - root.leftInset - root.rightInset
        height: root.height - root.topInset - root.bottomInset

        ZvIconBox {
            id: box
            objectName: "sectionTitleIcon"
            anchors.verticalCenter: parent.verticalCenter
            size: 32
            iconSize: 13
            radius: 9
            icon: root.icon
            iconColor: ZvTheme.accent
            backgroundColor: ZvTheme.accentSoft
        }
        Column {
            id: texts
            x: box.width + 12
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(0, row.width - x - (root.action ? actionSlot.width + 12 : 0))
            ZvLabel {
                id: titleLabel
                objectName: "sectionTitleText"
                width: parent.width
                text: qsTr(root.title)
                textStyle: ZvText.cardTitle(ZvTheme.textPrimary)
                // Beside a wide action on a phone, a long title takes more lines (inside a word longer than the room).
                wrapMode: Text.Wrap
            }
            ZvLabel {
                id: subtitleLabel
                objectName: "sectionTitleSubtitle"
                visible: root.subtitle.length > 0
                width: parent.width
                text: root.subtitle.length > 0 ? qsTr(root.subtitle) : ""
                textStyle: ZvText.subtitle(ZvTheme.textMuted)
                wrapMode: Text.Wrap
            }
        }
        ZvComponentSlot {
            id: actionSlot
            objectName: "sectionTitleAction"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            component: root.action
            fillWidth: false
            width: implicitWidth
            height: implicitHeight
        }
    }
}
