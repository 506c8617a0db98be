import QtQuick
import Orvantis.Ui
import Orvantis.Customers

// A card of e-mail or phone rows: per row the default star, the input, the notification check box
// with its small icon, and "Retirer"; below them the link that adds a row.
ZvCard {
    id: root

    property CustomerFormPageState formState: null
    property bool phones: false
    property string addLabel
    property string placeholder

    readonly property ContactEntriesModel rows: formState ? (phones ? formState.phones : formState.emails) : null

    objectName: phones ? "customerFormPhones" : "customerFormEmails"

    Column {
        width: parent.width
        spacing: 10

        Repeater {
            model: root.rows
            Row {
                id: row
                required property int index
                required property string text
                required property bool notify
                required property string country
                width: parent ? parent.width : 0
                spacing: 8

                ZvIconButton {
                    anchors.verticalCenter: input.verticalCenter
                    size: 32
                    iconSize: 14
                    icon: row.index === 0 ? ZvIcons.solid(0xF005) : ZvIcons.regular(0xF005)
                    iconColor: row.index === 0 ? "#FFF59E0B" : ZvTheme.textMuted
                    tooltip: row.index === 0 ? qsTr("Par défaut") : qsTr("Définir par défaut")
                    enabled: row.index !== 0
                    onClicked: root.phones ? root.formState.makePhoneDefault(row.index) : root.formState.makeEmailDefault(row.index)
                }
                Item {
                    id: input
                    width: row.width - 32 - 24 - 16 - 32 - 4 * row.spacing
                    height: root.phones ? phone.implicitHeight : email.implicitHeight
                    ZvTextField {
                        id: email
                        visible: !root.phones
                        width: parent.width
                        placeholder: root.placeholder
                        inputMethodHints: Qt.ImhEmailCharactersOnly
                        autocorrect: false
                        text: row.text
                        onChanged: (value) => root.formState.setEmailText(row.index, value)
                    }
                    PhoneField {
                        id: phone
                        visible: root.phones
                        width: parent.width
                        text: row.text
                        country: row.country
                        onEdited: (value) => root.formState.setPhoneText(row.index, value)
                        onCountryPicked: (code) => root.formState.setPhoneCountry(row.index, code)
                    }
                }
                ZvCheckbox {
                    anchors.verticalCenter: input.verticalCenter
                    value: row.notify
                    onToggled: (next) => root.phones ? root.formState.setPhoneNotify(row.index, next === true) : root.formState.setEmailNotify(row.index, next === true)
                }
                ZvIcon {
                    anchors.verticalCenter: input.verticalCenter
                    size: 14
                    icon: root.phones ? ZvIcons.solid(0xF7CD) : ZvIcons.regular(0xF0E0)
                }
                ZvIconButton {
                    anchors.verticalCenter: input.verticalCenter
                    size: 32
                    iconSize: 14
                    icon: ZvIcons.regular(0xF2ED)
                    tooltip: qsTr("Retirer")
                    onClicked: root.phones ? root.formState.removePhone(row.index) : root.formState.removeEmail(row.index)
                }
            }
        }
        ZvLink {
            label: root.addLabel
            icon: ZvIcons.solid(0xF067)
            onClicked: root.phones ? root.formState.addPhone() : root.formState.addEmail()
        }
    }
}
