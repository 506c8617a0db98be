import QtQuick
import Orvantis.Ui
import Orvantis.Documents

// The summary under the lines: net, VAT and total (bold), aligned to the right, on as many lines as its width needs.
Flow {
    id: root

    // A FormTotals (the controller's totals).
    property var totals: null

    objectName: "documentFormInlineTotals"
    layoutDirection: Qt.RightToLeft
    spacing: 12

    ZvLabel {
        objectName: "documentFormInlineTtc"
        text: qsTr("TTC {ttc}").replace("{ttc}", DocStatuses.money(root.totals ? root.totals.ttc : 0))
        textStyle: ZvText.sm(ZvTheme.textPrimary, Font.Bold)
    }
    ZvLabel {
        text: qsTr("TVA {vat}").replace("{vat}", DocStatuses.money(root.totals ? root.totals.vat : 0))
        textStyle: ZvText.sm(ZvTheme.textSecondary)
    }
    ZvLabel {
        text: qsTr("HT {netHt}").replace("{netHt}", DocStatuses.money(root.totals ? root.totals.netHt : 0))
        textStyle: ZvText.sm(ZvTheme.textSecondary)
    }
}
