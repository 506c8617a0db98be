import QtQuick
import QtQml
import Orvantis.App
import Orvantis.Ui
import Orvantis.Bank

// The bank page's toolbar card: the title with the last synchronisation and "Actualiser", the action strip ("À lier",
// "Trésorerie", "Export", the connect button, the connected banks) and the account tabs.
Rectangle {
    id: root

    property BankSyncPageState pageState: null
    property bool mobile: false

    objectName: "bankSyncToolbar"
    radius: 12
    color: ZvTheme.surface
    border.width: 1
    border.color: ZvTheme.border
    implicitHeight: column.implicitHeight + 32

    Column {
        id: column
        x: 16
        y: 16
        width: root.width - 32
        spacing: 14

        Flow {
            width: parent.width
            spacing: 12
            Row {
                spacing: 12
                ZvGradientBox {
                    width: 44
                    height: 44
                    radius: 12
                    gradient: ZvGradients.linear(["#FF6366F1", "#FF7C3AED"])
                    // The web front end's illustration, a little larger than its square; the white bank icon when it fails.
                    ZvRemoteImage {
                        objectName: "bankSyncIllustration"
                        anchors.centerIn: parent
                        size: 44
                        scale: 1.12
                        path: root.pageState ? root.pageState.illustration : null
                        fallback: Component {
                            ZvIcon { objectName: "bankSyncIllustrationFallback"; icon: ZvIcons.solid(0xF19C); size: 18; color: "white" }
                        }
                    }
                }
                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    ZvLabel { text: qsTr("Bank Sync"); textStyle: ZvText.sans(ZvTheme.textPrimary, 16, 700) }
                    ZvLabel {
                        width: Math.min(implicitWidth, column.width - 56)
                        wrapMode: Text.Wrap
                        text: qsTr("Vos transactions bancaires, synchronisées automatiquement")
                        textStyle: ZvText.xs(ZvTheme.textMuted)
                    }
                }
            }
            Rectangle {
                objectName: "bankSyncLastSync"
                visible: root.pageState && root.pageState.lastSyncText !== "" && !root.mobile
                height: 34
                width: syncRow.implicitWidth + 20
                radius: 10
                color: ZvTheme.isDark ? "#1F10B981" : "#FFECFDF5"
                Row {
                    id: syncRow
                    anchors.centerIn: parent
                    spacing: 8
                    ZvIcon { anchors.verticalCenter: parent.verticalCenter; icon: ZvIcons.solid(0xF021); size: 11; color: "#FF059669" }
                    Column {
                        ZvLabel { text: qsTr("DERNIÈRE SYNCHRO"); textStyle: ZvText.sans("#FF059669", 9, 700) }
                        ZvLabel { text: root.pageState ? root.pageState.lastSyncText : ""; textStyle: ZvText.sans(ZvTheme.textPrimary, 11, 600) }
                    }
                }
            }
            BankToolbarButton {
                objectName: "bankSyncRefresh"
                visible: root.pageState && root.pageState.linked
                label: qsTr("Actualiser")
                icon: ZvIcons.solid(0xF021)
                gradient: ZvGradients.linear(["#FF6366F1", "#FF7C3AED"])
                compact: root.mobile
                loading: root.pageState ? root.pageState.linesLoading : false
                tooltip: qsTr("Recharge les dernières transactions synchronisées par le serveur")
                onClicked: root.pageState.reloadAll()
            }
        }

        Rectangle { width: parent.width; height: 1; color: ZvTheme.divider }

        Flow {
            id: strip
            width: parent.width
            spacing: 8
            readonly property bool hasLines: root.pageState && root.pageState.transactionCount > 0

            BankToolbarButton {
                objectName: "bankSyncReview"
                visible: strip.hasLines && root.pageState.reviewCount > 0
                label: qsTr("À lier")
                icon: ZvIcons.solid(0xF0D0)
                background: "#FFFFFBEB"
                borderColor: "#FFFDE68A"
                foreground: "#FF92400E"
                compact: root.mobile
                badge: root.pageState && root.pageState.reviewSuggestionCount > 0 ? reviewBadge : null
                onClicked: root.pageState.openReview()
            }
            BankToolbarButton {
                objectName: "bankSyncTreasury"
                visible: strip.hasLines
                label: qsTr("Trésorerie")
                icon: ZvIcons.solid(0xF362)
                iconColor: "#FF0D9488"
                onClicked: root.pageState.openTreasury()
            }
            ZvDropdownMenu {
                id: exportMenu
                visible: strip.hasLines
                menuWidth: 240
                alignRight: true
                readonly property var codaEntries: root.pageState && root.pageState.hasStatus && root.pageState.accountCount >= 0 ? root.pageState.codaEntries() : []
                // One CODA entry per account, whatever their number; the inert notice without any.
                readonly property Instantiator codaItems: Instantiator {
                    model: exportMenu.codaEntries
                    delegate: ZvMenuItem {
                        required property var modelData
                        objectName: "bankSyncCodaEntry"
                        label: modelData.label
                        icon: ZvIcons.solid(0xF19C)
                        iconColor: "#FF059669"
                        onTriggered: root.pageState.openCoda()
                    }
                }
                function openExport() {
                    const list = [];
                    for (let i = 0; i < entries.length; ++i)
                        list.push(entries[i]);
                    if (codaItems.count === 0)
                        list.push(noAccount);
                    for (let i = 0; i < codaItems.count; ++i)
                        list.push(codaItems.objectAt(i));
                    return ZvOverlays.menu(exportMenu, list, { "width": menuWidth, "placement": placement, "alignRight": alignRight });
                }
                readonly property ZvMenuItem noAccount: ZvMenuItem { label: qsTr("Aucun compte bancaire relié."); enabled: false }
                entries: [
                    ZvMenuItem {
                        label: root.pageState && root.pageState.account !== "" ? qsTr("Rapport PDF (banque filtrée)") : qsTr("Rapport PDF (combiné)")
                        icon: ZvIcons.solid(0xF1C1)
                        iconColor: "#FFDC2626"
                        onTriggered: root.pageState.openPdfReport()
                    },
                    ZvMenuItem { label: qsTr("Export CSV"); icon: ZvIcons.solid(0xF15B); iconColor: "#FF2563EB"; onTriggered: root.pageState.exportCsv() },
                    ZvMenuSection { label: qsTr("Fichier CODA (.cod)") }
                ]
                BankToolbarButton {
                    objectName: "bankSyncExport"
                    label: qsTr("Export")
                    icon: ZvIcons.solid(0xF019)
                    dropdown: true
                    compact: root.mobile
                    onClicked: exportMenu.openExport()
                }
            }
            BankToolbarButton {
                objectName: "bankSyncConnect"
                label: root.pageState && root.pageState.linked ? qsTr("Ajouter une banque") : qsTr("Connecter une banque")
                icon: ZvIcons.solid(0xF067)
                iconColor: "#FF6366F1"
                onClicked: if (root.pageState) root.pageState.openConnect("", "BE", [], false)
            }
            Item { width: 12; height: 1; visible: banksRepeater.count + expiredRepeater.count > 0 }
            Repeater {
                id: banksRepeater
                model: root.pageState ? root.pageState.connectedBanks : []
                Rectangle {
                    id: bankChip
                    required property var modelData
                    objectName: "bankSyncConnectedBank"
                    height: 44
                    width: bankRow.implicitWidth + 16
                    radius: 10
                    color: ZvTheme.surfaceAlt
                    border.width: 1
                    border.color: ZvTheme.border
                    Row {
                        id: bankRow
                        anchors.centerIn: parent
                        spacing: 8
                        BankBadge { anchors.verticalCenter: parent.verticalCenter; size: 28; bgColor: bankChip.modelData.bgColor; logo: bankChip.modelData.logo; name: bankChip.modelData.name }
                        Column {
                            anchors.verticalCenter: parent.verticalCenter
                            ZvLabel { text: bankChip.modelData.name; textStyle: ZvText.sans(ZvTheme.textPrimary, 12, 600) }
                            Row {
                                spacing: 4
                                Rectangle { width: 6; height: 6; radius: 3; color: "#FF22C55E"; anchors.verticalCenter: parent.verticalCenter }
                                ZvLabel { text: qsTr("%1 compte(s)").arg(bankChip.modelData.count); textStyle: ZvText.sans(ZvTheme.textMuted, 10) }
                            }
                        }
                    }
                }
            }
            Repeater {
                id: expiredRepeater
                model: root.pageState ? root.pageState.expiredBanks : []
                Rectangle {
                    id: expiredChip
                    required property var modelData
                    objectName: "bankSyncExpiredBank"
                    height: 44
                    width: expiredRow.implicitWidth + 16
                    radius: 10
                    color: expiredHover.hovered ? "#B3FEF3C7" : "#FFFFFBEB"
                    border.width: 1
                    border.color: "#FFFCD34D"
                    ZvDropdownMenu {
                        id: expiredMenu
                        anchors.fill: parent
                        menuWidth: 208
                        entries: [
                            ZvMenuItem {
                                label: qsTr("Reconnecter cette banque")
                                icon: ZvIcons.solid(0xF021)
                                iconColor: "#FF6366F1"
                                onTriggered: if (root.pageState) root.pageState.openConnect(expiredChip.modelData.aspsp, expiredChip.modelData.country, ["business"], true)
                            }
                        ]
                    }
                    ZvHover { id: expiredHover; anchors.fill: parent; focusRadius: 10; onTapped: expiredMenu.open() }
                    Row {
                        id: expiredRow
                        anchors.centerIn: parent
                        spacing: 8
                        BankBadge { anchors.verticalCenter: parent.verticalCenter; size: 28; bgColor: expiredChip.modelData.bgColor; logo: expiredChip.modelData.icon; name: expiredChip.modelData.name }
                        Column {
                            anchors.verticalCenter: parent.verticalCenter
                            ZvLabel { text: expiredChip.modelData.name; textStyle: ZvText.sans("#FF92400E", 12, 600) }
                            Row {
                                spacing: 4
                                ZvIcon { anchors.verticalCenter: parent.verticalCenter; icon: ZvIcons.solid(0xF071); size: 9; color: "#FFD97706" }
                                ZvLabel { text: qsTr("Autorisation expirée : reconnectez"); textStyle: ZvText.sans("#FFD97706", 10) }
                            }
                        }
                        ZvIcon { anchors.verticalCenter: parent.verticalCenter; icon: ZvIcons.solid(0xF078); size: 8; color: "#FFD97706" }
                    }
                }
            }
        }

        ZvDemoTarget {
            targetId: "bankSync.tabs"
            visible: root.pageState && root.pageState.accountCount > 0
            width: parent.width
            height: visible ? tabs.height : 0
            Rectangle {
                id: tabs
                width: parent.width
                height: 56
                radius: 12
                color: ZvTheme.isDark ? "#14FFFFFF" : "#FFF1F5F9"
                Flickable {
                    anchors.fill: parent
                    anchors.margins: 4
                    contentWidth: tabRow.implicitWidth
                    contentHeight: height
                    clip: true
                    flickableDirection: Flickable.HorizontalFlick
                    Row {
                        id: tabRow
                        height: parent.height
                        spacing: 4
                        BankAccountTab {
                            objectName: "bankSyncTabAll"
                            height: tabRow.height
                            selected: root.pageState && root.pageState.account === ""
                            allAccounts: true
                            onChosen: root.pageState.account = ""
                        }
                        Repeater {
                            model: root.pageState ? root.pageState.accounts : []
                            BankAccountTab {
                                required property var modelData
                                objectName: "bankSyncTab_" + modelData.token
                                height: tabRow.height
                                account: modelData
                                selected: root.pageState.account === modelData.token
                                onChosen: root.pageState.account = modelData.token
                            }
                        }
                    }
                }
            }
        }
    }

    Component {
        id: reviewBadge
        Rectangle {
            width: Math.max(18, badgeLabel.implicitWidth + 8)
            height: 18
            radius: 9
            color: "#FFF59E0B"
            ZvLabel { id: badgeLabel; anchors.centerIn: parent; text: root.pageState ? String(root.pageState.reviewSuggestionCount) : ""; textStyle: ZvText.sans("white", 10, 700) }
        }
    }
}
