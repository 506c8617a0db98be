import QtQuick
import Orvantis.Ui
import Orvantis.Reports

// A movement's document: its type label, " • " and its number (or "#id") as an indigo link; "-" without a document.
Row {
    id: root

    property var move
    property bool small: false
    property var page

    spacing: 0
    ZvLabel {
        visible: root.move.docNumber.length === 0
        text: "-"
        textStyle: ZvText.xs(ZvTheme.textMuted)
    }
    ZvLabel {
        visible: root.move.docNumber.length > 0 && root.move.docLabel.length > 0
        width: Math.min(implicitWidth, (root.parent ? root.parent.width : 200) / 2)
        elide: Text.ElideRight
        text: root.move.docLabel
        textStyle: root.small ? ZvText.tiny(ZvTheme.textSecondary) : ZvText.xs(ZvTheme.textSecondary)
    }
    ZvLabel {
        visible: root.move.docNumber.length > 0 && root.move.docLabel.length > 0
        text: " • "
        textStyle: root.small ? ZvText.tiny(ZvTheme.textMuted) : ZvText.xs(ZvTheme.textMuted)
    }
    ZvLabel {
        objectName: "reportMoveDocLink"
        visible: root.move.docNumber.length > 0
        text: root.move.docNumber
        textStyle: root.small ? ZvText.tiny(linkArea.hovered ? "#3730A3" : "#4F46E5", Font.Medium) : ZvText.xs(linkArea.hovered ? "#3730A3" : "#4F46E5", Font.Medium)
        ZvHover { id: linkArea; anchors.fill: parent; onTapped: root.page.pageState.go(root.move.docPath) }
    }
}
