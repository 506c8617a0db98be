import QtQuick
import Orvantis.Ui

// The bank found for the IBAN: its logo, name and BIC, or "Banque non reconnue" with the bank code.
Item {
    id: root

    property var bank: ({})
    readonly property bool shown: bank.found !== undefined

    visible: shown
    implicitHeight: shown ? row.implicitHeight : 0

    Flow {
        id: row
        width: root.width
        spacing: 8
        Item {
            visible: root.bank.found === true
            width: 16
            height: 16
            Image {
                id: logo
                anchors.fill: parent
                source: root.bank.icon || ""
                sourceSize: Qt.size(16, 16)
                visible: status === Image.Ready
            }
            ZvIcon { anchors.centerIn: parent; visible: logo.status !== Image.Ready; icon: ZvIcons.solid(0xF19C); size: 12 }
        }
        ZvLabel {
            visible: root.bank.found === true
            text: root.bank.name || ""
            textStyle: ZvText.xs(ZvTheme.textPrimary, Font.DemiBold)
        }
        ZvLabel {
            visible: root.bank.found === true && (root.bank.bic || "").length > 0
            text: qsTr("BIC") + " " + (root.bank.bic || "")
            textStyle: ZvText.xs(ZvTheme.textMuted)
        }
        ZvLabel {
            visible: root.bank.found === false
            text: qsTr("Banque non reconnue") + ((root.bank.bankCode || "").length > 0 ? " (" + qsTr("code") + " " + root.bank.bankCode + ")" : "")
            textStyle: ZvText.xs(ZvTheme.textMuted)
        }
    }
}
