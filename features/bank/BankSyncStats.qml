import QtQuick
import Orvantis.Ui
import Orvantis.Bank

// The bank page's indicator cards: lines (with the new ones), total in bank, linked accounts, credits and debits of
// the visible lines. From 768 px as many in a row as leave each card room for its figure (all of them on a wide
// page), two per row below.
Item {
    id: root

    property BankSyncPageState pageState: null
    property real windowWidth: width

    readonly property var cards: {
        if (!pageState)
            return [];
        const list = [{ key: "transactions", label: qsTr("Transactions"), value: Ops.number(pageState.transactionCount), gradient: ["#FF6366F1", "#FF8B5CF6"], pill: pageState.newCount }];
        if (pageState.balanceTotalText !== "")
            list.push({ key: "balance", label: qsTr("Total en banque"), value: pageState.balanceTotalText, gradient: ["#FF10B981", "#FF14B8A6"],
                        sub: pageState.balanceAtText !== "" ? qsTr("solde au %1").arg(pageState.balanceAtText) : "" });
        list.push({ key: "accounts", label: qsTr("Comptes liés"), value: String(pageState.accountCount) });
        list.push({ key: "credits", label: qsTr("Crédits (filtre)"), value: pageState.creditsText, color: "#FF059669" });
        list.push({ key: "debits", label: qsTr("Débits (filtre)"), value: pageState.debitsText, color: "#FFEF4444" });
        return list;
    }
    // The narrowest card that shows a figure such as "-12 648,68 €" whole.
    readonly property real minCardWidth: 150
    readonly property int perRow: windowWidth >= 768 ? Math.max(2, Math.min(cards.length, Math.floor((width + 12) / (minCardWidth + 12)))) : 2
    readonly property real cardWidth: (width - 12 * (perRow - 1)) / Math.max(1, perRow)

    objectName: "bankSyncStats"
    implicitHeight: flow.implicitHeight

    Flow {
        id: flow
        width: root.width
        spacing: 12
        Repeater {
            model: root.cards
            ZvReveal {
                id: reveal
                required property var modelData
                required property int index
                width: root.cardWidth
                height: 92
                delay: 40 * index
                duration: 260
                Rectangle {
                    objectName: "bankSyncStat_" + reveal.modelData.key
                    anchors.fill: parent
                    radius: 12
                    color: ZvTheme.surface
                    border.width: onGradient ? 0 : 1
                    border.color: ZvTheme.border
                    readonly property bool onGradient: reveal.modelData.gradient !== undefined
                    BankBoxShadow { anchors.fill: parent }
                    ZvGradientBox {
                        anchors.fill: parent
                        visible: parent.onGradient
                        radius: 12
                        gradient: ZvGradients.linear(reveal.modelData.gradient || ["#00000000", "#00000000"], [], Qt.point(-1, 0), Qt.point(1, 0))
                    }
                    Column {
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        anchors.margins: 14
                        spacing: 4
                        ZvUpperText {
                            width: parent.width
                            caption: reveal.modelData.label
                            captionColor: parent.parent.onGradient ? "#D9FFFFFF" : ZvTheme.textMuted
                            // A long caption on a narrow card takes a smaller type before it is cut.
                            fontSizeMode: Text.HorizontalFit
                            minimumPixelSize: 8
                        }
                        ZvLabel {
                            objectName: "bankSyncStatValue"
                            width: parent.width
                            text: reveal.modelData.value
                            // A figure wider than its card takes a smaller type before it is cut.
                            fontSizeMode: Text.HorizontalFit
                            minimumPixelSize: 12
                            elide: Text.ElideRight
                            textStyle: ZvText.sans(parent.parent.onGradient ? "white" : (reveal.modelData.color || ZvTheme.textPrimary), 18, 700)
                        }
                        ZvLabel {
                            visible: (reveal.modelData.sub || "") !== ""
                            text: reveal.modelData.sub || ""
                            textStyle: ZvText.sans("#D9FFFFFF", 11)
                        }
                    }
                    Rectangle {
                        objectName: "bankSyncNewPill"
                        visible: (reveal.modelData.pill || 0) >= 1
                        anchors.top: parent.top
                        anchors.right: parent.right
                        anchors.margins: 10
                        width: pillRow.implicitWidth + 14
                        height: 20
                        radius: 10
                        color: "white"
                        Row {
                            id: pillRow
                            anchors.centerIn: parent
                            spacing: 5
                            Rectangle { width: 6; height: 6; radius: 3; color: "#FF6366F1"; anchors.verticalCenter: parent.verticalCenter }
                            ZvLabel {
                                objectName: "bankSyncNewPillText"
                                text: qsTr("{count} nouv.").replace("{count}", reveal.modelData.pill || 0)
                                textStyle: ZvText.sans("#FF4F46E5", 10, 700)
                            }
                        }
                    }
                }
            }
        }
    }
}
