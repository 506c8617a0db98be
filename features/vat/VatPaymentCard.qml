import QtQuick
import Orvantis.Ui
import Orvantis.Vat

// The payment card of a period: the net amount, what is settled and what remains, the deadline, the payment method
// and reference once paid, the advance payments (deletable while unpaid), and the buttons opening the payment form.
ZvCard {
    id: root

    property VatDeclarationShowState pageState: null
    readonly property var data: pageState ? pageState.payment : ({})
    readonly property bool busy: pageState ? pageState.busy : false

    objectName: "vatPaymentCard"
    title: qsTr("Paiement")
    icon: ZvIcons.solid(0xF53A)
    padding: 16
    trailing: Component {
        Row {
            spacing: 8
            ZvButton {
                objectName: "vatAddAdvance"
                visible: !!root.data.canAdvance
                size: ZvButtonSize.Sm
                variant: ZvButtonVariant.Secondary
                label: qsTr("Ajouter un acompte")
                enabled: !root.busy
                onClicked: root.pageState.openPayment(VatPaymentMode.Advance)
            }
            ZvButton {
                objectName: "vatEditPayment"
                visible: !!root.data.canEdit
                size: ZvButtonSize.Sm
                variant: ZvButtonVariant.Secondary
                label: qsTr("Modifier le paiement")
                enabled: !root.busy
                onClicked: root.pageState.openPayment(VatPaymentMode.Update)
            }
        }
    }

    component Stat: Column {
        property string label
        property string value
        property color valueColor: ZvTheme.textPrimary
        spacing: 4
        ZvLabel { text: parent.label.toUpperCase(); textStyle: ZvText.upper(ZvTheme.textMuted, 10, 0.06, Font.DemiBold) }
        ZvLabel { text: parent.value; textStyle: ZvText.sm(parent.valueColor, Font.Bold) }
    }

    Column {
        width: parent.width
        spacing: 16
        Flow {
            width: parent.width
            spacing: 28
            Stat { label: qsTr("Montant net"); value: root.data.net || "" }
            Stat { label: qsTr("Réglé"); value: root.data.settled || ""; valueColor: "#16A34A" }
            Stat { objectName: "vatRemaining"; label: qsTr("Reste à payer"); value: root.data.remaining || ""; valueColor: root.data.remainingDue ? "#D97706" : ZvTheme.textPrimary }
            Stat {
                objectName: "vatDeadline"
                visible: !!root.data.hasDeadline
                label: qsTr("Échéance")
                value: root.data.deadline || ""
                valueColor: root.data.deadlineLate ? "#DC2626" : ZvTheme.textPrimary
            }
            Stat { visible: (root.data.method || "").length > 0; label: qsTr("Moyen de paiement"); value: root.data.method || "" }
            Stat { visible: (root.data.reference || "").length > 0; label: qsTr("Référence de paiement"); value: root.data.reference || "" }
        }
        Column {
            visible: (root.data.advances || []).length > 0
            width: parent.width
            spacing: 8
            ZvLabel { text: qsTr("Acomptes"); textStyle: ZvText.sm(ZvTheme.textPrimary, Font.DemiBold) }
            Repeater {
                model: root.data.advances || []
                delegate: Rectangle {
                    required property var modelData
                    width: parent.width
                    height: 44
                    radius: 10
                    color: ZvTheme.surfaceAlt
                    Row {
                        x: 12
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 10
                        ZvIcon { anchors.verticalCenter: parent.verticalCenter; icon: ZvIcons.solid(0xF4C0); size: 14; color: "#4F46E5" }
                        ZvLabel { anchors.verticalCenter: parent.verticalCenter; text: modelData.line; elide: Text.ElideRight; textStyle: ZvText.sm(ZvTheme.textSecondary) }
                    }
                    Row {
                        anchors.right: parent.right
                        anchors.rightMargin: 8
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 8
                        ZvLabel { anchors.verticalCenter: parent.verticalCenter; text: modelData.amount; textStyle: ZvText.sm(ZvTheme.textPrimary, Font.Bold) }
                        ZvIconButton {
                            objectName: "vatDeleteAdvance"
                            visible: !root.data.paid
                            size: 28
                            icon: ZvIcons.regular(0xF2ED)
                            tooltip: qsTr("Supprimer")
                            hoverIconColor: "#DC2626"
                            enabled: !root.busy
                            onClicked: root.pageState.deleteAdvance(modelData.id)
                        }
                    }
                }
            }
        }
    }
}
