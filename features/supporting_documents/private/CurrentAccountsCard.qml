import QtQuick
import Orvantis.Ui
import Orvantis.SupportingDocuments

// The current accounts: skeletons while loading, the web-only text, "Aucun compte courant." or a grid of
// tiles (initials, label over counterparty, balance over "Solde", delete).
ZvCard {
    id: root

    property SupportingDocumentsPageState pageState

    objectName: "sdAccountsCard"

    Column {
        width: parent.width
        spacing: 14
        SectionTitle { icon: ZvIcons.solid(0xF500); iconColor: "#C026D3"; text: qsTr("Comptes courants") }
        ZvSkeletonLines { visible: root.pageState.loading; width: parent.width; lines: 2 }
        Text {
            objectName: "sdAccountsWebOnly"
            visible: !root.pageState.loading && root.pageState.webOnly
            width: parent.width
            wrapMode: Text.Wrap
            text: qsTr("Les comptes courants se gèrent sur la version web ({kSdWebOnly}).").replace("{kSdWebOnly}", SupportingDocumentLooks.webOnly())
            color: ZvTheme.textMuted
            font.pixelSize: 13
        }
        Text {
            objectName: "sdAccountsEmpty"
            visible: !root.pageState.loading && !root.pageState.webOnly && root.pageState.accounts.length === 0
            text: qsTr("Aucun compte courant.")
            color: ZvTheme.textMuted
            font.pixelSize: 13
        }
        Flow {
            id: tiles
            readonly property int columns: width >= 720 ? 3 : width >= 460 ? 2 : 1
            readonly property real tileWidth: (width - 12 * (columns - 1)) / columns
            visible: !root.pageState.loading && !root.pageState.webOnly
            width: parent.width
            spacing: 12
            Repeater {
                model: tiles.visible ? root.pageState.accounts : []
                ZvReveal {
                    id: slot
                    required property var modelData
                    required property int index
                    width: tiles.tileWidth
                    height: tile.height
                    delay: Ops.rowRevealDelay(index)
                    duration: 160
                    offset: 0
                    Rectangle {
                        id: tile
                        objectName: "sdAccountTile"
                        width: parent.width
                        height: 64
                        radius: 12
                        color: ZvTheme.surface
                        border.width: 1
                        border.color: tileHover.hovered ? "#D946EF" : ZvTheme.border
                        HoverHandler { id: tileHover }
                        Row {
                            x: 12
                            width: parent.width - 24
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 10
                            Rectangle {
                                width: 36
                                height: 36
                                radius: 10
                                color: ZvTheme.isDark ? "#4A1D5C" : "#FAE8FF"
                                anchors.verticalCenter: parent.verticalCenter
                                Text { anchors.centerIn: parent; text: slot.modelData.initials; color: ZvTheme.isDark ? "#F0ABFC" : "#A21CAF"; font.pixelSize: 13; font.weight: Font.Bold }
                            }
                            Column {
                                width: parent.width - 36 - balance.width - del.width - 30
                                anchors.verticalCenter: parent.verticalCenter
                                Text { width: parent.width; text: slot.modelData.label; textFormat: Text.PlainText; elide: Text.ElideRight; color: ZvTheme.textPrimary; font.pixelSize: 13; font.weight: Font.Bold }
                                Text { width: parent.width; text: slot.modelData.counterpartyName; textFormat: Text.PlainText; elide: Text.ElideRight; color: ZvTheme.textMuted; font.pixelSize: 11 }
                            }
                            Column {
                                id: balance
                                anchors.verticalCenter: parent.verticalCenter
                                Text {
                                    objectName: "sdAccountBalance"
                                    anchors.right: parent.right
                                    text: slot.modelData.balanceText
                                    color: slot.modelData.negative ? "#059669" : (ZvTheme.isDark ? "#E879F9" : "#A21CAF")
                                    font.pixelSize: 13
                                    font.weight: Font.Bold
                                }
                                Text { anchors.right: parent.right; text: qsTr("Solde"); color: ZvTheme.textMuted; font.pixelSize: 11 }
                            }
                            ZvIconButton {
                                id: del
                                objectName: "sdAccountDelete"
                                size: 28
                                iconSize: 12
                                icon: ZvIcons.regular(0xF2ED)
                                tooltip: qsTr("Supprimer")
                                hoverIconColor: "#DC2626"
                                anchors.verticalCenter: parent.verticalCenter
                                onClicked: root.pageState.deleteAccount(slot.modelData.id)
                            }
                        }
                    }
                }
            }
        }
    }
}
