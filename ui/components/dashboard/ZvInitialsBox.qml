import QtQuick
import Orvantis.Ui

// A name's initials in white on the brand gradient, in a 28 px square with rounded corners.
Item {
    id: root

    property string name

    implicitWidth: 28
    implicitHeight: 28

    ZvGradientBox {
        anchors.fill: parent
        radius: 8
        gradient: ZvDashboardLists.brandGradient()
    }
    ZvLabel {
        objectName: "initialsText"
        anchors.centerIn: parent
        text: ZvDashboardLists.initialsOf(root.name)
        textStyle: ZvText.sans("white", 10, 700, 1.0)
    }
}
