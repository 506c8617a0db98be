import QtQuick
import Orvantis.Ui
import Orvantis.Inventory

// The stock status of a row as a pill in the status colours; the compact form is tighter with
// corners of radius 4.
Rectangle {
    id: root

    property string status
    property bool compact: false
    readonly property var style: InvFormats.status(status, ZvTheme.isDark)

    objectName: "inventoryStatusPill"
    implicitWidth: text.implicitWidth + (compact ? 12 : 20)
    implicitHeight: compact ? 20 : 24
    radius: compact ? 4 : height / 2
    color: style.background

    ZvLabel {
        id: text
        anchors.centerIn: parent
        text: qsTr(root.style.label)
        textStyle: ZvText.xs(root.style.foreground, 600)
    }
}
