import QtQuick
import Orvantis.Ui

// The confirmation of the submission to the accountant: the preflight's counts, the choice at a
// VAT period that just closed, then "Annuler" / "Envoyer" (closes with "all" or the cut-off date).
Column {
    id: root

    property int eligible: 0
    property int blockedPeppol: 0
    property int alreadySent: 0
    property int noIntegration: 0
    property string blockedNumbers
    property string cutoffEndDate
    property string cutoffDisplayDate
    property string cutoffLabel
    property int eligibleBefore: 0
    property bool onlyUpToCutoff: false

    width: parent ? parent.width : 360
    spacing: 10

    component CountLine: Column {
        property color tone
        property int count: 0
        property string text
        property string detail
        width: root.width
        ZvLabel {
            width: parent.width
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: parent.count + " " + parent.text
            textStyle: ZvText.sm(parent.tone, 600)
        }
        ZvLabel {
            visible: parent.detail.length > 0
            width: parent.width
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: parent.detail
            textStyle: ZvText.s13(ZvTheme.textMuted)
        }
    }

    CountLine { tone: "#16A34A"; count: root.eligible; text: qsTr("prêt(s) à partir au comptable") }
    CountLine { visible: root.blockedPeppol > 0; tone: "#2563EB"; count: root.blockedPeppol; text: qsTr("bloqué(s) : à envoyer d'abord via Peppol"); detail: root.blockedNumbers }
    CountLine { visible: root.alreadySent > 0; tone: "#6B7280"; count: root.alreadySent; text: qsTr("déjà transmis au comptable") }
    CountLine { visible: root.noIntegration > 0; tone: "#D97706"; count: root.noIntegration; text: qsTr("sans intégration comptable configurée") }

    Rectangle {
        visible: root.cutoffEndDate.length > 0
        width: root.width
        height: cutoffColumn.implicitHeight + 20
        radius: 10
        color: "#FEF3C7"
        Column {
            id: cutoffColumn
            x: 10
            y: 10
            width: parent.width - 20
            spacing: 6
            ZvLabel { text: qsTr("Une période TVA vient de se clôturer."); textStyle: ZvText.sm("#92400E", 600) }
            ZvRadio {
                width: parent.width
                value: true
                groupValue: root.onlyUpToCutoff
                label: qsTr("Uniquement les documents jusqu'au") + " " + root.cutoffDisplayDate + " (" + qsTr("clôture") + " " + root.cutoffLabel + ") : " + root.eligibleBefore
                onChanged: root.onlyUpToCutoff = true
            }
            ZvRadio {
                width: parent.width
                value: false
                groupValue: root.onlyUpToCutoff
                label: qsTr("Toute la sélection") + " : " + root.eligible
                onChanged: root.onlyUpToCutoff = false
            }
        }
    }

    Row {
        anchors.right: parent.right
        spacing: 8
        ZvButton { label: qsTr("Annuler"); variant: ZvButtonVariant.Secondary; onClicked: ZvOverlay.dismiss() }
        ZvButton {
            label: qsTr("Envoyer")
            enabled: root.eligible !== 0
            onClicked: ZvOverlay.close(root.onlyUpToCutoff && root.cutoffEndDate.length > 0 ? root.cutoffEndDate : "all")
        }
    }
}
