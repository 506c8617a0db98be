import QtQuick
import Orvantis.Ui
import Orvantis.Reports

// The income statement's generation popover on its own: the balance sheet's ("--set bilan=false" for the situation).
Rectangle {
    property bool bilan: true

    implicitHeight: panel.implicitHeight + 32
    color: ZvTheme.pageBg

    IncomeGeneratePanel {
        id: panel
        x: 16
        y: 16
        width: Math.min(288, parent.width - 32)
        bilan: parent.bilan
    }
}
