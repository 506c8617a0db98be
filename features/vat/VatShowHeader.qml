import QtQuick
import Orvantis.Ui
import Orvantis.Vat

// The header of a period's page: back to the list, the title, the status badges, the two web-only buttons and the
// actions the period's state allows; every action button is disabled while one runs.
ZvCard {
    id: root

    property VatDeclarationShowState pageState: null
    readonly property var header: pageState ? pageState.header : ({})
    readonly property bool busy: pageState ? pageState.busy : false

    objectName: "vatShowHeader"
    padding: 16

    Flow {
        width: parent.width
        spacing: 12
        Column {
            spacing: 8
            width: Math.min(implicitWidth, parent.width)
            Row {
                spacing: 8
                ZvIconButton {
                    objectName: "vatShowBack"
                    anchors.verticalCenter: parent.verticalCenter
                    size: 32
                    icon: ZvIcons.solid(0xF060)
                    tooltip: qsTr("Déclarations TVA")
                    onClicked: root.pageState.go("/vat")
                }
                ZvLabel {
                    objectName: "vatShowTitle"
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(implicitWidth, root.width - 80)
                    text: root.header.title || ""
                    wrapMode: Text.WordWrap
                    textStyle: ZvText.lg(ZvTheme.textPrimary, Font.Bold)
                }
            }
            Flow {
                width: Math.min(implicitWidth, root.width - 32)
                spacing: 6
                Repeater {
                    model: root.header.badges || []
                    delegate: ZvBadge {
                        required property var modelData
                        size: ZvBadgeSize.Sm
                        text: modelData.text
                        variant: modelData.variant
                    }
                }
            }
        }
        Item {
            // Pushes the buttons to the end while they fit beside the title.
            width: Math.max(0, root.width - 32 - parent.children[0].width - actions.implicitWidth - 24)
            height: 1
        }
        Row {
            id: actions
            spacing: 8
            Row {
                spacing: 2
                ZvIconButton {
                    objectName: "vatShowZip"
                    size: 32
                    bordered: true
                    icon: ZvIcons.solid(0xF019)
                    tooltip: qsTr("Télécharger le ZIP (non disponible dans l'API mobile)")
                    onClicked: root.pageState.downloadZip()
                }
                ZvIconButton {
                    objectName: "vatShowShare"
                    size: 32
                    bordered: true
                    icon: ZvIcons.solid(0xF1E0)
                    tooltip: qsTr("Partager (non disponible dans l'API mobile)")
                    onClicked: root.pageState.share()
                }
            }
            ZvButton {
                objectName: "vatShowSubmit"
                visible: !!root.header.canSubmit
                size: ZvButtonSize.Sm
                label: qsTr("Soumettre")
                loading: root.busy
                enabled: !root.busy
                onClicked: root.pageState.submit()
            }
            ZvButton {
                objectName: "vatShowUnsubmit"
                visible: !!root.header.canUnsubmit
                size: ZvButtonSize.Sm
                variant: ZvButtonVariant.Outline
                color: "#DC2626"
                label: qsTr("Désoumettre")
                enabled: !root.busy
                onClicked: root.pageState.unsubmit()
            }
            ZvButton {
                objectName: "vatShowMarkPaid"
                visible: !!root.header.canMarkPaid
                size: ZvButtonSize.Sm
                variant: ZvButtonVariant.Outline
                color: "#16A34A"
                label: qsTr("Marquer payée")
                enabled: !root.busy
                onClicked: root.pageState.openPayment(VatPaymentMode.MarkPaid)
            }
            ZvButton {
                objectName: "vatShowUnmarkPaid"
                visible: !!root.header.canUnmarkPaid
                size: ZvButtonSize.Sm
                variant: ZvButtonVariant.Outline
                label: qsTr("Démarquer comme payée")
                loading: root.busy
                enabled: !root.busy
                onClicked: root.pageState.unmarkPaid()
            }
        }
    }
}
