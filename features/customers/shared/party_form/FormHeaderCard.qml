import QtQuick
import Orvantis.Ui

// The header card of a party form: the icon, the title and the subtitle, then a band with the
// status component on the left, "Retour" and the save button. `saveEnabled: false` disables the
// button; while saving it shows a spinner.
ZvCard {
    id: root

    property string heading
    property string subheading
    property bool saveEnabled: true

    signal backClicked()
    signal saveClicked()
    property bool saving: false
    property var headerIcon: ZvIcons.solid(0xF234)
    property Component status: null
    property string saveLabel: "Enregistrer"

    objectName: "formHeaderCard"
    padding: 0

    Column {
        width: parent.width

        Row {
            x: 16
            width: parent.width - 32
            height: 68
            spacing: 12
            ZvIconBox {
                anchors.verticalCenter: parent.verticalCenter
                icon: root.headerIcon
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 52
                spacing: 2
                ZvLabel {
                    objectName: "formHeaderTitle"
                    width: parent.width
                    text: root.heading
                    textStyle: ZvText.base(ZvTheme.textPrimary, 700)
                    elide: Text.ElideRight
                }
                ZvLabel {
                    objectName: "formHeaderSubtitle"
                    width: parent.width
                    text: root.subheading
                    textFormat: Text.PlainText
                    textStyle: ZvText.xs(ZvTheme.textMuted)
                    wrapMode: Text.WordWrap
                }
            }
        }
        Rectangle { width: parent.width; height: 1; color: ZvTheme.divider }
        Item {
            width: parent.width
            height: 56
            Loader {
                anchors.left: parent.left
                anchors.leftMargin: 16
                anchors.right: buttons.left
                anchors.rightMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                sourceComponent: root.status
            }
            Row {
                id: buttons
                anchors.right: parent.right
                anchors.rightMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8
                ZvButton {
                    objectName: "formHeaderBack"
                    label: "Retour"
                    variant: ZvButtonVariant.Secondary
                    size: ZvButtonSize.Sm
                    icon: ZvIcons.solid(0xF060)
                    onClicked: root.backClicked()
                }
                ZvButton {
                    objectName: "formHeaderSave"
                    label: root.saveLabel
                    size: ZvButtonSize.Sm
                    icon: ZvIcons.regular(0xF0C7)
                    loading: root.saving
                    enabled: root.saveEnabled
                    onClicked: root.saveClicked()
                }
            }
        }
    }
}
