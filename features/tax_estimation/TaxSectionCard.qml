import QtQuick
import Orvantis.Ui

// A card with an icon header (the icon on the section's gradient, the title and subtitle, an optional trailing
// control), a line, then its body.
ZvCard {
    id: root

    property var sectionIcon: null
    property var sectionGradient: null
    property string sectionTitle
    property string sectionSubtitle
    property Component trailingControl: null
    default property alias body: inner.data

    padding: 0
    clipContent: true

    Column {
        width: parent.width
        Item {
            width: parent.width
            height: Math.max(48, titles.implicitHeight) + 28
            ZvIconBox {
                id: iconBox
                x: 16; anchors.verticalCenter: parent.verticalCenter
                size: 40; radius: 12; iconSize: 18
                gradient: root.sectionGradient
                icon: root.sectionIcon
                iconColor: "white"
            }
            Column {
                id: titles
                anchors.left: iconBox.right; anchors.leftMargin: 12
                anchors.right: trailing.left; anchors.rightMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                spacing: 2
                ZvLabel { width: parent.width; text: root.sectionTitle; textFormat: Text.PlainText; elide: Text.ElideRight; textStyle: ZvText.base(ZvTheme.textPrimary, Font.Bold) }
                ZvLabel { width: parent.width; text: root.sectionSubtitle; textFormat: Text.PlainText; wrapMode: Text.Wrap; textStyle: ZvText.xs(ZvTheme.textMuted) }
            }
            Loader {
                id: trailing
                anchors.right: parent.right; anchors.rightMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                sourceComponent: root.trailingControl
                width: item ? item.implicitWidth : 0
            }
        }
        Rectangle { width: parent.width; height: 1; color: ZvTheme.divider }
        Item {
            width: parent.width
            height: inner.implicitHeight + 32
            Column { id: inner; x: 16; y: 16; width: parent.width - 32; spacing: 12 }
        }
    }
}
