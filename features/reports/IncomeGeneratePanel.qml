import QtQuick
import Orvantis.Ui
import Orvantis.Reports

// The popover of a generation pill: the date (today at first), the balance sheet's two amounts or the situation's
// comparison line, and the web-only "Générer le PDF".
Rectangle {
    id: root

    property bool bilan: true
    property var chosen: new Date()
    readonly property int year: chosen.getFullYear()

    implicitWidth: 288
    implicitHeight: column.implicitHeight + 32
    radius: 14
    color: ZvTheme.surface
    border.color: ZvTheme.border

    Column {
        id: column
        x: 16
        y: 16
        width: parent.width - 32
        spacing: 10
        ZvLabel { width: parent.width; text: root.bilan ? qsTr("Bilan provisoire arrêté au") : qsTr("Situation arrêtée au"); textStyle: ZvText.sm(ZvTheme.textPrimary, Font.DemiBold) }
        OpsDateField {
            width: parent.width
            placeholder: qsTr("jj-mm-aaaa")
            value: root.chosen
            lastDate: root.bilan ? new Date() : null
            onChanged: (day) => root.chosen = day
        }
        ZvTextField { visible: root.bilan; width: parent.width; label: qsTr("Capital de départ (€)"); text: "2000" }
        ZvTextField {
            visible: root.bilan
            width: parent.width
            label: qsTr("Solde bancaire (€)") + " (" + qsTr("vide = estimé") + ")"
            placeholder: qsTr("auto (équilibrage)")
        }
        ZvLabel {
            visible: !root.bilan
            width: parent.width
            wrapMode: Text.WordWrap
            text: ZvTr.fill(qsTr("Comparatif {n} / {n1} · 1er janvier → date choisie, mêmes dates l'an précédent."), { n: root.year, n1: root.year - 1 })
            textStyle: ZvText.xs(ZvTheme.textMuted)
        }
        Item {
            width: parent.width
            height: generate.implicitHeight
            ZvButton {
                id: generate
                width: parent.width
                fullWidth: true
                size: ZvButtonSize.Sm
                label: qsTr("Générer le PDF")
                icon: ZvIcons.solid(0xF019)
                color: root.bilan ? "#059669" : "#4F46E5"
                opacity: 0.5
                tooltip: ReportTexts.webOnly
            }
        }
        ZvLabel { width: parent.width; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.WordWrap; text: ReportTexts.webOnly; textStyle: ZvText.xs(ZvTheme.textMuted) }
        ZvLabel {
            visible: root.bilan
            width: parent.width
            wrapMode: Text.WordWrap
            text: qsTr("Immobilisations, créances, dettes, crédits et résultat sont calculés automatiquement.")
            textStyle: ZvText.xs(ZvTheme.textMuted)
        }
    }
}
