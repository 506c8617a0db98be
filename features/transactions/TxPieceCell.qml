import QtQuick
import Orvantis.Ui
import Orvantis.Transactions

// The "Pièce jointe" cell of a transaction: its document (link, type tag and, when it came from the bank line, the
// removal), the chips of its bank line's pieces, its justification, a transfer between own accounts, "À justifier",
// a payment plan or a VAT declaration, else "-". A chip's tap goes to its page or opens the quick justification.
Column {
    id: root

    required property var row
    property TransactionsListingPageState pageState: null
    readonly property var families: ({
        "fuchsia": ["#FFFDF4FF", "#FFF5D0FE", "#FF86198F"],
        "blue": ["#FFEFF6FF", "#FFBFDBFE", "#FF1E40AF"],
        "violet": ["#FFF5F3FF", "#FFDDD6FE", "#FF5B21B6"],
        "teal": ["#FFF0FDFA", "#FF99F6E4", "#FF115E59"],
        "slate": ["#FFF8FAFC", "#FFE2E8F0", "#FF334155"],
        "amber": ["#FFFFFBEB", "#FFFCD34D", "#FF92400E"]
    })

    objectName: "txPieceCell"
    width: parent ? parent.width : 240
    spacing: 4
    topPadding: 4
    bottomPadding: 4

    Repeater {
        model: root.row.cell
        Item {
            id: item
            required property var modelData
            width: root.width
            height: modelData.kind === "document" ? doc.implicitHeight : (modelData.kind === "chip" ? chip.height : dash.implicitHeight)

            ZvLabel {
                id: dash
                visible: item.modelData.kind === "none"
                text: "-"
                textStyle: ZvText.sans(ZvTheme.textMuted, 12, 400)
            }

            Row {
                id: doc
                visible: item.modelData.kind === "document"
                spacing: 6
                ZvLabel {
                    objectName: "txPieceDocument"
                    anchors.verticalCenter: parent.verticalCenter
                    text: item.modelData.label || ""
                    font.underline: docHover.hovered
                    textStyle: ZvText.sans("#FF4F46E5", 12, 600)
                    ZvHover { id: docHover; anchors.fill: parent; onTapped: root.pageState.go(item.modelData.path) }
                }
                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: tag.implicitWidth + 10
                    height: 18
                    radius: 9
                    color: item.modelData.purchase ? "#FFFFFBEB" : "#FFEEF2FF"
                    ZvLabel {
                        id: tag
                        anchors.centerIn: parent
                        text: item.modelData.typeTag || ""
                        textStyle: ZvText.sans(item.modelData.purchase ? "#FF92400E" : "#FF4338CA", 10, 600)
                    }
                }
                ZvIconButton {
                    objectName: "txPiecePreview"
                    anchors.verticalCenter: parent.verticalCenter
                    size: 20
                    iconSize: 11
                    icon: ZvIcons.solid(0xF0C6)
                    iconColor: ZvTheme.textMuted
                    hoverIconColor: "#FF4F46E5"
                    tooltip: qsTr("Aperçu de la pièce jointe")
                    onClicked: root.pageState.previewDocument(item.modelData.id)
                }
                ZvIconButton {
                    objectName: "txPieceRemove"
                    visible: item.modelData.removable === true
                    anchors.verticalCenter: parent.verticalCenter
                    size: 22
                    iconSize: 11
                    icon: ZvIcons.solid(0xF00D)
                    tooltip: qsTr("Retirer cette pièce (liée par erreur)")
                    onClicked: root.pageState.unlinkPieces(root.row.id, item.modelData.removeLabel)
                }
            }

            Rectangle {
                id: chip
                objectName: "txPieceChip"
                visible: item.modelData.kind === "chip"
                readonly property var colours: root.families[item.modelData.colour] || root.families.slate
                width: Math.min(root.width, chipRow.implicitWidth + 16)
                height: 24
                radius: 12
                color: colours[0]
                border.width: 1
                border.color: colours[1]
                Row {
                    id: chipRow
                    x: 8
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 5
                    ZvIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        icon: item.modelData.regular ? ZvIcons.regular(item.modelData.icon || 0xF02E) : ZvIcons.solid(item.modelData.icon || 0xF02E)
                        size: 11
                        color: chip.colours[2]
                    }
                    ZvLabel {
                        anchors.verticalCenter: parent.verticalCenter
                        text: item.modelData.label || ""
                        elide: Text.ElideRight
                        textFormat: Text.PlainText
                        textStyle: ZvText.sans(chip.colours[2], 11, item.modelData.bold ? 700 : 500)
                    }
                    ZvLabel {
                        visible: (item.modelData.secondary || "") !== ""
                        anchors.verticalCenter: parent.verticalCenter
                        text: item.modelData.secondary || ""
                        textFormat: Text.PlainText
                        textStyle: ZvText.sans(chip.colours[2], 10, 400)
                    }
                    ZvIcon {
                        visible: item.modelData.chevron === true
                        anchors.verticalCenter: parent.verticalCenter
                        icon: ZvIcons.solid(0xF107)
                        size: 9
                        color: chip.colours[2]
                    }
                }
                ZvHover {
                    anchors.fill: parent
                    enabled: (item.modelData.action || "") !== ""
                    onTapped: item.modelData.action === "justify" ? root.pageState.justifyMenu(chip, root.row.id) : root.pageState.go(item.modelData.target)
                }
                ZvTooltip { text: item.modelData.tooltip || "" }
            }
        }
    }
}
