import QtQuick
import Orvantis.Ui
import Orvantis.Customers

// A phone number with the flag of its country (from its dialling prefix, else the party's); "-" when empty.
Item {
    id: root

    property string phone
    property string fallbackCountry
    readonly property string shown: (phone || "").trim()

    implicitHeight: 20
    implicitWidth: shown.length === 0 ? dash.implicitWidth : flag.width + 8 + number.implicitWidth

    ZvLabel { id: dash; visible: root.shown.length === 0; anchors.verticalCenter: parent.verticalCenter; text: "-"; textStyle: ZvText.s13(ZvTheme.textFaint) }
    ZvFlag {
        id: flag
        visible: root.shown.length > 0
        anchors.verticalCenter: parent.verticalCenter
        width: 18
        height: 13
        radius: 3
        code: ContactsFormat.phoneCountryOf(root.shown, root.fallbackCountry)
    }
    ZvLabel {
        id: number
        objectName: "phoneText"
        visible: root.shown.length > 0
        anchors.left: flag.right
        anchors.leftMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        width: Math.max(0, Math.min(implicitWidth, root.width - flag.width - 8))
        text: root.shown
        textStyle: ZvText.s13(ZvTheme.textPrimary)
        elide: Text.ElideRight
        maximumLineCount: 1
    }
}
