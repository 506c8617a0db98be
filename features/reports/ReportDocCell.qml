import QtQuick
import Orvantis.Ui
import Orvantis.Reports

// The "Document" cell: the party's avatar (opening the customer, else the supplier) then the number, which opens the
// document; both turn to the accent while hovered.
Row {
    id: root

    property var doc
    property color accent: "#4F46E5"
    property var page

    spacing: 6
    Item {
        visible: root.doc.partyPath.length > 0
        width: 20
        height: 20
        ZvAvatar {
            anchors.fill: parent
            size: 20
            name: root.doc.partyName
            imageUrl: root.doc.partyLogo || ""
            opacity: avatarArea.hovered ? 0.8 : 1
        }
        ZvHover { id: avatarArea; anchors.fill: parent; onTapped: root.page.pageState.go(root.doc.partyPath) }
    }
    ZvLabel {
        objectName: "reportDocNumber"
        width: Math.max(0, (root.parent ? root.parent.width : 100) - (root.doc.partyPath.length > 0 ? 26 : 0))
        anchors.verticalCenter: parent.verticalCenter
        text: root.doc.number
        elide: Text.ElideRight
        textStyle: ZvText.xs(numberArea.hovered ? root.accent : ZvTheme.textSecondary, Font.Medium)
        ZvHover { id: numberArea; anchors.fill: parent; onTapped: root.page.pageState.go(root.doc.docPath) }
    }
}
