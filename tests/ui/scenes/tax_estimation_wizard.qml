import QtQuick
import Orvantis.Ui
import Orvantis.TaxEstimation

// The creation wizard on a card as its modal holds it; "--set step=2" or "--set step=3" moves on (complementary).
Rectangle {
    property int step: 1

    implicitHeight: 900
    color: ZvTheme.pageBg

    Rectangle {
        x: 16
        y: 16
        width: Math.min(parent.width - 32, 640)
        height: wizard.implicitHeight + 48
        radius: 16
        color: ZvTheme.surface
        TaxCreateWizard {
            id: wizard
            x: 24; y: 24
            width: parent.width - 48
        }
    }
    Component.onCompleted: { for (let i = 1; i < step; ++i) wizard.wizardState.next(); }
}
