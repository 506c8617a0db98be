import QtQuick
import Orvantis.Ui

// The red count of overdue instalments: a warning sign, the count and "En retard".
Row {
    id: root

    property int count: 0

    spacing: 4
    ZvIcon {
        anchors.verticalCenter: parent.verticalCenter
        icon: ZvIcons.solid(0xF071)
        size: 10
        color: "#EF4444"
    }
    ZvLabel {
        objectName: "scOverdueTagText"
        anchors.verticalCenter: parent.verticalCenter
        text: root.count + " " + qsTr("En retard")
        textStyle: ZvText.xs("#EF4444")
        font.weight: Font.DemiBold
    }
}
