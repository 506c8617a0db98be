import QtQuick
import Orvantis.Ui
import Orvantis.TaxEstimation

// The slip form on a card as its modal holds it; "--set slipIndemnity=true" for an indemnity slip, "--set check=true"
// presses "Enregistrer" on the empty form to show its check.
Rectangle {
    property bool slipIndemnity: false
    property bool check: false

    implicitHeight: 700
    color: ZvTheme.pageBg

    Rectangle {
        x: 16
        y: 16
        width: Math.min(parent.width - 32, 480)
        height: form.implicitHeight + 48
        radius: 16
        color: ZvTheme.surface
        IncomeSlipForm {
            id: form
            x: 24; y: 24
            width: parent.width - 48
            estimationId: 1
            estimationYear: 2026
            indemnity: slipIndemnity
        }
    }
    onCheckChanged: if (check) Qt.callLater(() => form.formState.save())
}
