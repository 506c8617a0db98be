import QtQuick
import Orvantis.Ui
import Orvantis.VatDeduction

// The legend of the rates: the three swatches of deductibility and the two badges.
ZvCard {
    id: root

    objectName: "vatDeductionLegend"
    title: qsTr("Légende des taux")

    component Swatch: Row {
        property color fill
        property color edge
        property string text
        spacing: 6
        rightPadding: 6
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: 14; height: 14; radius: 4
            color: ZvTheme.isDark ? Qt.rgba(parent.edge.r, parent.edge.g, parent.edge.b, 0.25) : parent.fill
            border.width: 1
            border.color: parent.edge
        }
        ZvLabel { anchors.verticalCenter: parent.verticalCenter; text: parent.text; textStyle: ZvText.xs(ZvTheme.textSecondary) }
    }

    // 16 between items (the flow's 10 and each item's trailing 6), 10 between lines.
    Flow {
        width: parent.width
        spacing: 10
        Swatch { fill: "#DCFCE7"; edge: "#4ADE80"; text: qsTr("100% = Totalement déductible") }
        Swatch { fill: "#FEF3C7"; edge: "#FCD34D"; text: qsTr("1-99% = Partiellement déductible") }
        Swatch { fill: "#FEE2E2"; edge: "#FCA5A5"; text: qsTr("0% = Non déductible") }
        Row {
            spacing: 6
            rightPadding: 6
            VatDeductionBadge { anchors.verticalCenter: parent.verticalCenter; text: qsTr("Custom"); background: "#FEF3C7"; foreground: "#B45309" }
            ZvLabel { anchors.verticalCenter: parent.verticalCenter; text: qsTr("= Taux personnalisé (différent du défaut)"); textStyle: ZvText.xs(ZvTheme.textSecondary) }
        }
        Row {
            spacing: 6
            rightPadding: 6
            VatDeductionBadge { anchors.verticalCenter: parent.verticalCenter; text: qsTr("Verrouillé"); background: "#FEE2E2"; foreground: "#DC2626"; icon: ZvIcons.solid(0xF023) }
            ZvLabel { anchors.verticalCenter: parent.verticalCenter; text: qsTr("= Taux verrouillé par votre comptable"); textStyle: ZvText.xs(ZvTheme.textSecondary) }
        }
    }
}
