import QtQuick
import Orvantis.Ui
import Orvantis.Documents

// The global discount under the lines (advanced mode): a percentage or an amount, spread over every
// product line as a line discount percentage by the controller.
Rectangle {
    id: root

    property DocumentFormController controller: null

    objectName: "globalDiscountBar"
    implicitHeight: flow.height + 24
    radius: ZvRadius.rMd
    color: ZvTheme.isDark ? "#0DFFFFFF" : "#FFF8FAFC"
    border.width: 1
    border.color: ZvTheme.border

    Flow {
        id: flow
        x: 12
        y: 12
        width: parent.width - 24
        spacing: 10

        ZvLabel {
            height: 36
            text: qsTr("Remise globale")
            textStyle: ZvText.s13(ZvTheme.textPrimary, 700)
        }
        ZvTextField {
            objectName: "globalDiscountField"
            width: 120
            dense: true
            placeholder: "0"
            alignment: Text.AlignRight
            inputMethodHints: Qt.ImhFormattedNumbersOnly
            suffixText: root.controller && root.controller.globalDiscountIsAmount ? "€" : "%"
            text: root.controller ? root.controller.globalDiscount : ""
            onChanged: value => root.controller.globalDiscount = value
            onSubmitted: root.controller.applyGlobalDiscount()
        }
        ZvTabs {
            objectName: "globalDiscountMode"
            y: 2
            size: ZvTabsSize.Sm
            tabs: [{ label: "%" }, { label: "€" }]
            selectedIndex: root.controller && root.controller.globalDiscountIsAmount ? 1 : 0
            onChanged: index => {
                root.controller.globalDiscountIsAmount = index === 1;
                root.controller.touch();
            }
        }
        ZvButton {
            objectName: "globalDiscountApply"
            label: qsTr("Appliquer à toutes les lignes")
            variant: ZvButtonVariant.Outline
            size: ZvButtonSize.Sm
            onClicked: root.controller.applyGlobalDiscount()
        }
        ZvLabel {
            height: 36
            width: Math.min(implicitWidth, flow.width)
            wrapMode: Text.WordWrap
            text: qsTr("Répartie en remise % sur chaque ligne (c'est ainsi que l'API l'enregistre).")
            textStyle: ZvText.xs11(ZvTheme.textMuted)
        }
    }
}
