import QtQuick
import Orvantis.Ui
import Orvantis.Auth

// A phone number field: the label, then a frame holding the country's flag, its dial prefix
// (shown only, never written into the field) and the number as typed; an error text under it.
Column {
    id: root

    property string countryCode: "BE"
    property alias text: input.text
    property string label
    property real fieldHeight: 46
    property real radius: 8
    property string errorText
    property string textInputAction: "next"
    readonly property string dialPrefix: "+" + AuthPhone.dialOf(countryCode)
    readonly property alias input: input

    signal submitted(string text)

    spacing: 8

    ZvLabel {
        objectName: "authPhoneLabel"
        visible: root.label.length > 0
        width: root.width
        text: root.label
        textStyle: ZvText.poppins(14, Qt.rgba(1, 1, 1, 0.9), 0, 0, Font.Medium)
    }

    GlassFocusBox {
        objectName: "authPhoneBox"
        width: root.width
        height: root.fieldHeight
        radius: root.radius
        error: root.errorText.length > 0

        Item {
            anchors.fill: parent

            ZvFlag {
                id: flag
                objectName: "authPhoneFlag"
                x: 14
                anchors.verticalCenter: parent.verticalCenter
                width: 20
                code: root.countryCode.toLowerCase()
            }
            ZvLabel {
                id: dial
                objectName: "authPhoneDial"
                anchors.left: flag.right
                anchors.leftMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                text: root.dialPrefix
                textStyle: ZvText.poppins(14, Qt.rgba(1, 1, 1, 0.8), 0, 0, Font.Medium)
            }
            TextInput {
                id: input
                objectName: "authPhoneInput"
                activeFocusOnTab: true
                anchors.left: dial.right
                anchors.leftMargin: 8
                anchors.right: parent.right
                anchors.rightMargin: 14
                anchors.verticalCenter: parent.verticalCenter
                color: "#FFFFFFFF"
                selectionColor: "#FF7C3AED"
                font.family: "Poppins"
                font.pixelSize: 14
                inputMethodHints: Qt.ImhDialableCharactersOnly
                clip: true
                onAccepted: {
                    root.submitted(text);
                    if (root.textInputAction === "next")
                        nextItemInFocusChain(true).forceActiveFocus(Qt.TabFocusReason);
                }
            }
        }
    }

    ZvLabel {
        objectName: "authPhoneError"
        visible: root.errorText.length > 0
        width: root.width
        text: root.errorText
        wrapMode: Text.Wrap
        textStyle: ZvText.poppins(12, "#FFF87171")
    }
}
