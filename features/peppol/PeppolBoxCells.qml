import QtQuick
import Orvantis.Ui

// The cells that the Peppol box's table and phone cards share: number with its marks, counterparty, amount and status.
// Every text that comes from a sender is shown as plain text.
QtObject {
    id: cells

    property Component number: Component {
        Row {
            id: numberRow
            objectName: "peppolNumberCell"
            property var row: parent && parent.rowData !== undefined ? parent.rowData : ({})
            spacing: 0
            Rectangle {
                objectName: "peppolPendingBar"
                visible: numberRow.row.pending === true
                anchors.verticalCenter: parent.verticalCenter
                width: 3
                height: 28
                radius: 2
                color: "#FBBF24"
            }
            Item { visible: numberRow.row.pending === true; width: 8; height: 1 }
            ZvLabel {
                objectName: "peppolNumber"
                anchors.verticalCenter: parent.verticalCenter
                text: numberRow.row.number !== undefined ? numberRow.row.number : "-"
                textStyle: ZvText.xs(ZvTheme.textPrimary, 600)
                elide: Text.ElideRight
                maximumLineCount: 1
                width: Math.min(implicitWidth, 120)
            }
            Item { visible: numberRow.row.creditNote === true; width: 6; height: 1 }
            Rectangle {
                objectName: "peppolCreditPill"
                visible: numberRow.row.creditNote === true
                anchors.verticalCenter: parent.verticalCenter
                width: ncRow.implicitWidth + 12
                height: ncRow.implicitHeight + 4
                radius: height / 2
                color: "#FFE4E6"
                Row {
                    id: ncRow
                    anchors.centerIn: parent
                    spacing: 2
                    ZvIcon { anchors.verticalCenter: parent.verticalCenter; icon: ZvIcons.solid(0xF2EA); size: 8; color: "#BE123C" }
                    ZvLabel { anchors.verticalCenter: parent.verticalCenter; text: qsTr("NC"); textStyle: ZvText.xxs("#BE123C", 700) }
                }
            }
            Item { visible: numberRow.row.duplicates > 0; width: 6; height: 1 }
            Rectangle {
                objectName: "peppolDuplicatePill"
                visible: numberRow.row.duplicates > 0
                anchors.verticalCenter: parent.verticalCenter
                width: dupRow.implicitWidth + 16
                height: dupRow.implicitHeight + 4
                radius: height / 2
                color: "#FEF9C3"
                border.color: "#FDE047"
                Row {
                    id: dupRow
                    anchors.centerIn: parent
                    spacing: 3
                    ZvIcon { anchors.verticalCenter: parent.verticalCenter; icon: ZvIcons.solid(0xF06A); size: 9; color: "#854D0E" }
                    ZvLabel { anchors.verticalCenter: parent.verticalCenter; text: "×" + (numberRow.row.duplicates + 1); textStyle: ZvText.xxs("#854D0E", 700) }
                }
                ZvTooltip {
                    text: qsTr("Ce fournisseur a envoyé {dup} fois la même facture via Peppol. Un seul import sera créé.").replace("{dup}", numberRow.row.duplicates + 1)
                }
            }
        }
    }

    property Component party: Component {
        Item {
            id: partyRow
            objectName: "peppolPartyCell"
            property var row: parent && parent.rowData !== undefined ? parent.rowData : ({})
            readonly property bool hasLogo: partyRow.row.logo !== undefined && partyRow.row.logo.length > 0
            implicitWidth: 240
            implicitHeight: Math.max(32, texts.implicitHeight)
            Item {
                id: avatar
                anchors.verticalCenter: parent.verticalCenter
                width: 32
                height: 32
                ZvAvatar {
                    visible: partyRow.hasLogo
                    size: 32
                    imageUrl: visible ? partyRow.row.logo : ""
                    name: partyRow.row.name !== undefined ? partyRow.row.name : ""
                }
                Rectangle {
                    visible: !partyRow.hasLogo
                    anchors.fill: parent
                    radius: 16
                    color: partyRow.row.avatarColor !== undefined ? partyRow.row.avatarColor : "#6366F1"
                    ZvLabel { anchors.centerIn: parent; text: partyRow.row.initials !== undefined ? partyRow.row.initials : "?"; textStyle: ZvText.xxs("#FFFFFF", 700) }
                }
            }
            Column {
                id: texts
                x: 42
                anchors.verticalCenter: parent.verticalCenter
                width: Math.max(0, partyRow.width - 42)
                spacing: 2
                ZvLabel {
                    objectName: "peppolPartyName"
                    width: parent.width
                    text: partyRow.row.name !== undefined ? partyRow.row.name : ""
                    textStyle: ZvText.xs(ZvTheme.textPrimary, 600)
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                }
                Row {
                    visible: partyRow.row.vat !== undefined && partyRow.row.vat.length > 0
                    spacing: 4
                    ZvPeppolIcon { anchors.verticalCenter: parent.verticalCenter; size: 9; tint: "#059669" }
                    ZvLabel { anchors.verticalCenter: parent.verticalCenter; text: partyRow.row.vat !== undefined ? partyRow.row.vat : ""; textStyle: ZvText.xxs(ZvTheme.textMuted) }
                }
            }
        }
    }

    property Component amount: Component {
        Column {
            id: amountColumn
            objectName: "peppolAmountCell"
            property var row: parent && parent.rowData !== undefined ? parent.rowData : ({})
            spacing: 2
            Row {
                spacing: 4
                ZvLabel { id: amountText; objectName: "peppolAmount"; text: amountColumn.row.amountText !== undefined ? amountColumn.row.amountText : ""; textStyle: ZvText.xs(ZvTheme.textPrimary, 700) }
                ZvLabel { anchors.baseline: amountText.baseline; text: qsTr("TTC"); textStyle: ZvText.xxxs(ZvTheme.textMuted) }
            }
            ZvLabel {
                visible: amountColumn.row.subtotalText !== undefined && amountColumn.row.subtotalText.length > 0
                text: qsTr("{ht} HT").replace("{ht}", amountColumn.row.subtotalText !== undefined ? amountColumn.row.subtotalText : "")
                textStyle: ZvText.xxs(ZvTheme.textMuted)
            }
        }
    }

    property Component status: Component {
        Row {
            id: statusRow
            property var row: parent && parent.rowData !== undefined ? parent.rowData : ({})
            spacing: 8
            ZvPeppolIcon {
                anchors.verticalCenter: parent.verticalCenter
                size: 15
                tint: statusRow.row.statusAccent !== undefined ? statusRow.row.statusAccent : "#4F46E5"
                ZvTooltip { text: "Peppol · " + (statusRow.row.stateText !== undefined ? statusRow.row.stateText : "") }
            }
            PeppolStatusPill {
                anchors.verticalCenter: parent.verticalCenter
                key: statusRow.row.statusKey !== undefined ? statusRow.row.statusKey : ""
                label: statusRow.row.statusLabel !== undefined ? statusRow.row.statusLabel : ""
                background: statusRow.row.statusBackground !== undefined ? statusRow.row.statusBackground : "#F3F4F6"
                foreground: statusRow.row.statusForeground !== undefined ? statusRow.row.statusForeground : "#4B5563"
            }
        }
    }
}
