import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Bank

// The treasury page ("/bank-sync/treasury", "/integrations/bank-sync/treasury"): the transfers between the business's
// own accounts, paired from the bank lines, for all accounts or one, over an optional period, with totals per account
// and the PDF and CSV exports. The account and period travel in the address.
OpsPage {
    id: root

    property string account
    property string from
    property string to
    readonly property alias pageState: treasuryState
    readonly property bool mobile: ZvBreakpoint.isMobile(root.windowWidth)

    objectName: "bankTreasuryPage"

    BankTreasuryPageState {
        id: treasuryState
        objectName: "bankTreasuryPageState"
        context: AppServices.pageContext
        route: [root.account, root.from, root.to]
    }

    ZvCard {
        objectName: "bankTreasurySkeleton"
        visible: treasuryState.loading && !treasuryState.hasStatus
        width: parent.width
        Column {
            width: parent.width
            spacing: 10
            Repeater { model: 8; ZvSkeleton { width: parent.width; height: 12 } }
        }
    }

    ZvCard {
        objectName: "bankTreasuryError"
        visible: treasuryState.hasError
        width: parent.width
        OpsErrorState { message: treasuryState.error; onRetryRequested: treasuryState.reload() }
    }

    Column {
        objectName: "bankTreasuryContent"
        visible: !treasuryState.hasError && treasuryState.hasStatus
        width: parent.width
        spacing: 16

        Rectangle {
            width: parent.width
            radius: 12
            color: ZvTheme.surface
            border.width: 1
            border.color: ZvTheme.border
            implicitHeight: headerColumn.implicitHeight + 32
            Column {
                id: headerColumn
                x: 16; y: 16
                width: parent.width - 32
                spacing: 12
                Item {
                    width: parent.width
                    height: 40
                    Row {
                        spacing: 12
                        ZvIconButton { objectName: "bankTreasuryBack"; size: 36; icon: ZvIcons.solid(0xF060); tooltip: qsTr("Retour aux transactions"); onClicked: treasuryState.back() }
                        ZvGradientBox {
                            width: 40; height: 40; radius: 10
                            gradient: ZvGradients.linear(["#FF14B8A6", "#FF059669"])
                            ZvIcon { anchors.centerIn: parent; icon: ZvIcons.solid(0xF362); size: 16; color: "white" }
                        }
                        Column {
                            anchors.verticalCenter: parent.verticalCenter
                            ZvLabel {
                                width: headerColumn.width - 36 - 40 - 24 - (root.mobile ? 64 : 120)
                                // On a phone the title takes two lines of the header's 40 rather than losing its end.
                                wrapMode: Text.WordWrap
                                maximumLineCount: 2
                                elide: Text.ElideRight
                                text: qsTr("Mouvements de trésorerie")
                                textStyle: ZvText.sans(ZvTheme.textPrimary, root.mobile ? 14 : 16, 700)
                            }
                            ZvLabel { visible: !root.mobile; text: qsTr("Virements entre vos comptes bancaires"); textStyle: ZvText.xs(ZvTheme.textMuted) }
                        }
                    }
                    ZvDropdownMenu {
                        id: exportMenu
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        menuWidth: 200
                        alignRight: true
                        entries: [
                            ZvMenuItem { label: qsTr("Rapport PDF"); icon: ZvIcons.solid(0xF1C1); iconColor: "#FFDC2626"; onTriggered: treasuryState.openPdfReport() },
                            ZvMenuItem { label: qsTr("Export CSV"); icon: ZvIcons.solid(0xF15B); iconColor: "#FF2563EB"; onTriggered: treasuryState.exportCsv() }
                        ]
                        BankToolbarButton {
                            objectName: "bankTreasuryExport"
                            label: qsTr("Export")
                            icon: ZvIcons.solid(0xF019)
                            dropdown: true
                            compact: root.mobile
                            onClicked: exportMenu.open()
                        }
                    }
                }
                Rectangle {
                    visible: treasuryState.accounts.length > 0
                    width: parent.width
                    height: 44
                    radius: 12
                    color: ZvTheme.isDark ? "#14FFFFFF" : "#FFF1F5F9"
                    Flickable {
                        anchors.fill: parent
                        anchors.margins: 4
                        contentWidth: treasuryTabs.implicitWidth
                        clip: true
                        flickableDirection: Flickable.HorizontalFlick
                        Row {
                            id: treasuryTabs
                            height: parent.height
                            spacing: 4
                            TreasuryTab { objectName: "bankTreasuryTabAll"; label: qsTr("Récap global"); active: treasuryState.account === ""; onChosen: treasuryState.account = "" }
                            Repeater {
                                model: treasuryState.accounts
                                TreasuryTab {
                                    required property var modelData
                                    objectName: "bankTreasuryTab_" + modelData.token
                                    account: modelData
                                    label: modelData.bankName
                                    active: modelData.active
                                    onChosen: treasuryState.account = modelData.token
                                }
                            }
                        }
                    }
                }
            }
        }

        Row {
            width: parent.width
            spacing: 12
            Repeater {
                model: [
                    { key: "count", label: qsTr("Mouvements internes"), value: String(treasuryState.moveCount), teal: true },
                    { key: "volume", label: qsTr("Volume transféré"), value: treasuryState.volumeText + " €", teal: false }
                ]
                Rectangle {
                    required property var modelData
                    objectName: "bankTreasuryStat_" + modelData.key
                    width: (parent.width - 12) / 2
                    height: 76
                    radius: 12
                    color: ZvTheme.surface
                    border.width: modelData.teal ? 0 : 1
                    border.color: ZvTheme.border
                    BankBoxShadow { anchors.fill: parent }
                    ZvGradientBox { anchors.fill: parent; radius: 12; visible: parent.modelData.teal; gradient: ZvGradients.linear(["#FF14B8A6", "#FF059669"]) }
                    Column {
                        anchors.verticalCenter: parent.verticalCenter
                        x: 14
                        spacing: 4
                        ZvLabel { text: parent.parent.modelData.label.toUpperCase(); textStyle: ZvText.sans(parent.parent.modelData.teal ? "#D9FFFFFF" : ZvTheme.textMuted, 10, 600) }
                        ZvLabel { objectName: "bankTreasuryStatValue"; text: parent.parent.modelData.value; textStyle: ZvText.sans(parent.parent.modelData.teal ? "white" : ZvTheme.textPrimary, 20, 700) }
                    }
                }
            }
        }

        Flow {
            id: cards
            width: parent.width
            spacing: 12
            readonly property int perRow: width < 768 ? 1 : Math.max(1, Math.min(3, treasuryState.accountCards.length))
            Repeater {
                model: treasuryState.accountCards
                Rectangle {
                    id: accountCard
                    required property var modelData
                    objectName: "bankTreasuryCard_" + modelData.token
                    width: (cards.width - 12 * (cards.perRow - 1)) / cards.perRow
                    height: 128
                    radius: 12
                    color: ZvTheme.surface
                    border.width: 1
                    border.color: ZvTheme.border
                    BankBoxShadow { anchors.fill: parent }
                    Column {
                        x: 14; y: 14
                        width: parent.width - 28
                        spacing: 10
                        Item {
                            width: parent.width
                            height: 34
                            Row {
                                spacing: 10
                                BankBadge { size: 32; bgColor: accountCard.modelData.bgColor; logo: accountCard.modelData.logo; name: accountCard.modelData.bankName }
                                Column {
                                    ZvLabel { text: accountCard.modelData.bankName; textFormat: Text.PlainText; textStyle: ZvText.sans(ZvTheme.textPrimary, 14, 700) }
                                    ZvLabel { text: accountCard.modelData.ibanGroups; textStyle: ZvText.mono(ZvTheme.textMuted, 10) }
                                }
                            }
                            ZvLabel {
                                anchors.right: parent.right
                                anchors.verticalCenter: parent.verticalCenter
                                text: accountCard.modelData.balanceKnown ? accountCard.modelData.balanceText : qsTr("solde non communiqué")
                                font.italic: !accountCard.modelData.balanceKnown
                                textStyle: accountCard.modelData.balanceKnown ? ZvText.sans(accountCard.modelData.balanceNegative ? "#FFEF4444" : "#FF059669", 13, 700) : ZvText.sans(ZvTheme.textMuted, 12)
                            }
                        }
                        Row {
                            width: parent.width
                            spacing: 8
                            Repeater {
                                model: [
                                    { label: qsTr("Transféré"), value: accountCard.modelData.transferred, fill: "#FFFEF2F2", caption: "#FFF87171", ink: "#FFEF4444" },
                                    { label: qsTr("Reçu"), value: accountCard.modelData.received, fill: "#FFECFDF5", caption: "#FF10B981", ink: "#FF059669" },
                                    { label: qsTr("Balance"), value: accountCard.modelData.balance, fill: "#FFEEF2FF", caption: "#FF818CF8", ink: accountCard.modelData.balanceNegativeStats ? "#FFEF4444" : "#FF4F46E5" }
                                ]
                                Rectangle {
                                    required property var modelData
                                    width: (parent.width - 16) / 3
                                    height: 46
                                    radius: 8
                                    color: ZvTheme.isDark ? Qt.rgba(Qt.color(modelData.ink).r, Qt.color(modelData.ink).g, Qt.color(modelData.ink).b, 0.12) : modelData.fill
                                    Column {
                                        anchors.centerIn: parent
                                        ZvLabel { anchors.horizontalCenter: parent.horizontalCenter; text: parent.parent.modelData.label.toUpperCase(); textStyle: ZvText.sans(parent.parent.modelData.caption, 9, 600) }
                                        ZvLabel { anchors.horizontalCenter: parent.horizontalCenter; text: parent.parent.modelData.value; textStyle: ZvText.sans(parent.parent.modelData.ink, 13, 700) }
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }

        Flow {
            width: parent.width
            spacing: 12
            OpsDateField {
                objectName: "bankTreasuryFrom"
                width: 170
                label: qsTr("Du")
                value: !isNaN(treasuryState.from.getTime()) ? treasuryState.from : null
                onChanged: (day) => treasuryState.setPeriod(day, treasuryState.to)
            }
            OpsDateField {
                objectName: "bankTreasuryTo"
                width: 170
                label: qsTr("Au")
                value: !isNaN(treasuryState.to.getTime()) ? treasuryState.to : null
                onChanged: (day) => treasuryState.setPeriod(treasuryState.from, day)
            }
            ZvIconButton { size: 42; bordered: true; icon: ZvIcons.solid(0xF0B0); tooltip: qsTr("Filtrer"); onClicked: treasuryState.reload() }
            ZvIconButton { objectName: "bankTreasuryReset"; size: 42; bordered: true; icon: ZvIcons.solid(0xF00D); tooltip: qsTr("Réinitialiser"); onClicked: treasuryState.resetPeriod() }
        }

        ZvDemoTarget {
            targetId: "bankSync.treasury"
            width: parent.width
            height: movesTable.implicitHeight
            ZvDataTable {
                id: movesTable
                width: parent.width
                rows: treasuryState.moves
                rowKey: (row) => row.key
                selectable: false
                card: true
                minTableWidth: 820
                loading: treasuryState.loading
                skeletonRows: 6
                columns: [
                    ZvColumn { label: qsTr("Date"); width: 110; cell: Component { ZvLabel { text: row.dateText; textStyle: ZvText.sans(ZvTheme.textMuted, 12) } } },
                    ZvColumn { label: qsTr("De"); flex: 2; minWidth: 150; cell: Component { TreasuryAccountCell { account: row.from } } },
                    ZvColumn { label: ""; width: 40; cell: Component { ZvIcon { icon: ZvIcons.solid(0xF061); size: 12; color: "#FF14B8A6" } } },
                    ZvColumn { label: qsTr("Vers"); flex: 2; minWidth: 150; cell: Component { TreasuryAccountCell { account: row.to } } },
                    ZvColumn {
                        label: qsTr("Référence"); flex: 3; minWidth: 200
                        cell: Component {
                            Column {
                                width: parent ? parent.width : 200
                                spacing: 3
                                ZvLabel { width: Math.min(implicitWidth, 360); text: row.reference || "-"; textFormat: Text.PlainText; elide: Text.ElideRight; textStyle: ZvText.sans(ZvTheme.textPrimary, 12); ZvTooltip { text: row.reference } }
                                Rectangle {
                                    objectName: "bankTreasuryOneLeg"
                                    visible: row.oneLeg !== ""
                                    height: 16
                                    width: legRow.implicitWidth + 10
                                    radius: 4
                                    color: ZvTheme.surfaceAlt
                                    Row {
                                        id: legRow
                                        anchors.centerIn: parent
                                        spacing: 4
                                        ZvIcon { anchors.verticalCenter: parent.verticalCenter; icon: ZvIcons.solid(0xF05A); size: 8; color: ZvTheme.textMuted }
                                        ZvLabel { text: row.oneLeg === "debit" ? qsTr("débit non retrouvé") : qsTr("crédit non retrouvé"); textStyle: ZvText.sans(ZvTheme.textMuted, 9) }
                                    }
                                    HoverHandler { id: legHover }
                                    ZvTooltip { text: qsTr("Une seule jambe visible (historique de l'autre compte incomplet)") }
                                }
                            }
                        }
                    },
                    ZvColumn { label: qsTr("Montant"); width: 130; numeric: true; cell: Component { ZvLabel { text: row.amountText; textStyle: ZvText.sans("#FF0F766E", 12, 700) } } }
                ]
                emptyState: Component {
                    ZvEmptyState { objectName: "bankTreasuryEmpty"; compact: true; icon: ZvIcons.solid(0xF362); title: qsTr("Aucun mouvement de trésorerie interne détecté sur cette période.") }
                }
                footer: Component {
                    Item {
                        implicitHeight: 40
                        width: parent ? parent.width : 0
                        ZvLabel { anchors.left: parent.left; anchors.leftMargin: 16; anchors.verticalCenter: parent.verticalCenter; text: qsTr("%1 mouvement(s)").arg(treasuryState.moveCount); textStyle: ZvText.sans(ZvTheme.textMuted, 12) }
                        ZvLabel { anchors.right: parent.right; anchors.rightMargin: 16; anchors.verticalCenter: parent.verticalCenter; text: qsTr("%1 € transférés").arg(treasuryState.volumeText); textStyle: ZvText.sans("#FF0F766E", 12, 600) }
                    }
                }
            }
        }
    }
}
