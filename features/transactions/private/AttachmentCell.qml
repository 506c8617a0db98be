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

            // A linked document: its number as a link taking the free width, the preview, the removal when offered
            // (red under the pointer), and its kind's tag.
            Row {
                id: doc
                visible: item.modelData.kind === "document"
                width: root.width
                spacing: 0
                ZvLink {
                    objectName: "txPieceDocument"
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.max(0, doc.width - 6 - preview.width - (remove.visible ? remove.width : 0) - 4 - tag.width)
                    clip: true
                    label: item.modelData.label || ""
                    fontSize: 12
                    bold: true
                    onClicked: root.pageState.go(item.modelData.path)
                }
                Item { width: 6; height: 1 }
                ZvIconButton {
                    id: preview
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
                    id: remove
                    objectName: "txPieceRemove"
                    visible: item.modelData.removable === true
                    anchors.verticalCenter: parent.verticalCenter
                    size: 20
                    iconSize: 11
                    icon: ZvIcons.regular(0xF057)
                    iconColor: "#FFD1D5DB"
                    hoverIconColor: "#FFEF4444"
                    tooltip: qsTr("Retirer cette pièce (liée par erreur)")
                    onClicked: root.pageState.unlinkPieces(root.row.id, item.modelData.removeLabel)
                }
                Item { width: 4; height: 1 }
                Rectangle {
                    id: tag
                    objectName: "txPieceTag"
                    anchors.verticalCenter: parent.verticalCenter
                    width: tagRow.implicitWidth + 12
                    height: tagRow.implicitHeight + 4
                    radius: 4
                    color: item.modelData.purchase ? "#FFFFEDD5" : "#FFD1FAE5"
                    Row {
                        id: tagRow
                        anchors.centerIn: parent
                        spacing: 3
                        ZvIcon {
                            objectName: "txPieceTagIcon"
                            anchors.verticalCenter: parent.verticalCenter
                            icon: item.modelData.purchase ? ZvIcons.solid(0xF290) : ZvIcons.solid(0xF571)
                            size: 8
                            color: tagLabel.color
                        }
                        ZvLabel {
                            id: tagLabel
                            anchors.verticalCenter: parent.verticalCenter
                            text: item.modelData.typeTag || ""
                            textFormat: Text.PlainText
                            textStyle: ZvText.sans(item.modelData.purchase ? "#FFC2410C" : "#FF047857", 10, 500)
                        }
                    }
                }
            }

            // A chip: icon, label, the trailing text and the chevron of a menu, in a box of radius 6; one that leads
            // somewhere leans 8 % towards its text colour under the pointer.
            Rectangle {
                id: chip
                objectName: "txPieceChip"
                visible: item.modelData.kind === "chip"
                readonly property var colours: root.families[item.modelData.colour] || root.families.slate
                readonly property bool tappable: (item.modelData.action || "") !== ""
                width: Math.min(root.width, chipRow.implicitWidth + 12)
                height: chipRow.implicitHeight + 4
                radius: 6
                color: tappable && chipHover.hovered ? Qt.tint(colours[0], Qt.rgba(Qt.color(colours[2]).r, Qt.color(colours[2]).g, Qt.color(colours[2]).b, 0.08)) : colours[0]
                border.width: 1
                border.color: colours[1]
                Row {
                    id: chipRow
                    x: 6
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 0
                    ZvIcon {
                        objectName: "txPieceChipIcon"
                        anchors.verticalCenter: parent.verticalCenter
                        icon: item.modelData.regular ? ZvIcons.regular(item.modelData.icon || 0xF02E) : ZvIcons.solid(item.modelData.icon || 0xF02E)
                        size: 9
                        color: chip.colours[2]
                    }
                    Item { width: 4; height: 1 }
                    ZvLabel {
                        objectName: "txPieceChipLabel"
                        anchors.verticalCenter: parent.verticalCenter
                        width: Math.min(implicitWidth, Math.max(0, root.width - 40))
                        text: item.modelData.label || ""
                        elide: Text.ElideRight
                        textFormat: Text.PlainText
                        textStyle: ZvText.sans(chip.colours[2], 10, item.modelData.bold ? 600 : 500)
                    }
                    Item { visible: (item.modelData.secondary || "") !== ""; width: 4; height: 1 }
                    ZvLabel {
                        objectName: "txPieceChipSecondary"
                        visible: (item.modelData.secondary || "") !== ""
                        anchors.verticalCenter: parent.verticalCenter
                        text: item.modelData.secondary || ""
                        textFormat: Text.PlainText
                        textStyle: ZvText.sans(chip.colours[2], 10, 400)
                    }
                    Item { visible: item.modelData.chevron === true; width: 3; height: 1 }
                    ZvIcon {
                        objectName: "txPieceChipChevron"
                        visible: item.modelData.chevron === true
                        anchors.verticalCenter: parent.verticalCenter
                        icon: ZvIcons.solid(0xF078)
                        size: 7
                        color: chip.colours[2]
                    }
                }
                ZvHover {
                    id: chipHover
                    anchors.fill: parent
                    enabled: chip.tappable
                    onTapped: item.modelData.action === "justify" ? root.pageState.justifyMenu(chip, root.row.id) : root.pageState.go(item.modelData.target)
                }
                ZvTooltip { text: item.modelData.tooltip || "" }
            }
        }
    }
}
