import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Integrations

// The invoice inbox body: the shop's reception address with its copy, three steps and the web pages to open.
ZvCard {
    id: root

    property string slug
    readonly property alias inboxState: inbox

    objectName: "invoiceInboxView"
    padding: 20

    InvoiceInboxState {
        id: inbox
        objectName: "invoiceInboxState"
        slug: root.slug
        context: AppServices.pageContext
    }

    Item {
        visible: inbox.loading
        width: parent.width
        height: 80
        ZvSpinner { anchors.centerIn: parent }
    }

    IntegrationSection {
        visible: !inbox.loading
        width: parent.width
        icon: inbox.amazon ? ZvIcons.brands(0xF270) : ZvIcons.solid(0xF0E0)
        title: inbox.amazon ? "Factures Amazon Business automatiques" : "Votre adresse de réception des factures"

        Rectangle {
            width: parent.width
            height: Math.max(addressText.implicitHeight, copyButton.height) + 24
            radius: 12
            color: ZvTheme.surfaceAlt
            border.width: 1
            border.color: ZvTheme.border
            TextEdit {
                id: addressText
                objectName: "invoiceInboxAddress"
                x: 14
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 28 - copyButton.width - 12
                readOnly: true
                selectByMouse: true
                wrapMode: TextEdit.WrapAnywhere
                textFormat: TextEdit.PlainText
                text: inbox.hasToken ? inbox.address : qsTr("Adresse indisponible (shop sans jeton).")
                font.family: "monospace"
                font.pixelSize: 13
                color: inbox.hasToken ? ZvTheme.textPrimary : ZvTheme.textMuted
            }
            ZvButton {
                id: copyButton
                objectName: "invoiceInboxCopy"
                anchors.right: parent.right
                anchors.rightMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                label: qsTr("Copier")
                icon: ZvIcons.regular(0xF0C5)
                variant: ZvButtonVariant.Gradient
                pill: true
                size: ZvButtonSize.Sm
                enabled: inbox.hasToken
                onClicked: inbox.copy()
            }
        }
        Item { width: 1; height: 16 }
        Repeater {
            model: inbox.steps
            Item {
                required property string modelData
                required property int index
                width: parent.width
                height: Math.max(22, stepText.implicitHeight) + 12
                Rectangle {
                    width: 22
                    height: 22
                    radius: 11
                    color: "#EEF2FF"
                    ZvLabel { anchors.centerIn: parent; text: String(index + 1); textStyle: ZvText.tiny("#4F46E5", 700) }
                }
                ZvLabel { id: stepText; x: 34; y: 2; width: parent.width - 34; wrapMode: Text.Wrap; text: modelData; textStyle: ZvText.sm(ZvTheme.textSecondary) }
            }
        }
        Item { width: 1; height: 8 }
        Flow {
            width: parent.width
            spacing: 8
            Repeater {
                model: inbox.links
                ZvButton {
                    required property var modelData
                    objectName: "invoiceInboxLink"
                    label: modelData.label
                    icon: modelData.icon
                    variant: ZvButtonVariant.Secondary
                    size: ZvButtonSize.Sm
                    onClicked: inbox.open(modelData.address)
                }
            }
        }
    }
}
