import QtQuick
import Orvantis.Ui

// One line telling where the VIES lookup of a VAT number stands: an icon of 14 px and a text cut
// with an ellipsis, coloured by the state ("checking", "valid", "invalid", "error"; anything else:
// not looked up yet). The valid line names the registered company when there is one.
Row {
    id: root

    property string state
    property string detail

    readonly property color tint: state === "valid" ? "#FF16A34A" : state === "invalid" ? "#FFDC2626" : state === "error" ? "#FFD97706" : ZvTheme.textMuted
    readonly property string text: {
        switch (state) {
        case "checking": return qsTr("Analyse VIES en cours...")
        case "valid": return qsTr("Numéro de TVA valide{detail}").replace("{detail}", detail.length > 0 ? " · " + detail : "")
        case "invalid": return qsTr("Numéro de TVA introuvable sur VIES")
        case "error": return qsTr("VIES indisponible pour le moment")
        default: return qsTr("Analyse VIES")
        }
    }

    objectName: "viesStatusLine"
    spacing: 6

    ZvIcon {
        anchors.verticalCenter: parent.verticalCenter
        size: 14
        color: root.tint
        icon: root.state === "checking" ? ZvIcons.solid(0xF021) : root.state === "valid" ? ZvIcons.solid(0xF058)
            : root.state === "invalid" ? ZvIcons.solid(0xF057) : root.state === "error" ? ZvIcons.material("cloud_off") : ZvIcons.solid(0xF05A)
    }
    ZvLabel {
        objectName: "viesStatusText"
        anchors.verticalCenter: parent.verticalCenter
        width: Math.max(0, root.width - 20)
        text: root.text
        textFormat: Text.PlainText
        textStyle: ZvText.xs(root.tint, 600)
        wrapMode: Text.WordWrap
    }
}
