import QtQuick
import Orvantis.Ui
import Orvantis.Settings

// A small status pill over a vehicle card's corner: white icon and label on a colour or a gradient.
Rectangle {
    id: root

    property string label
    property var icon: null
    property var gradientColours: []
    property color colour: "#FF6B7280"

    width: pillRow.implicitWidth + 16
    height: 20
    radius: 10
    color: colour
    gradient: gradientColours.length === 2 ? fill : null

    Gradient {
        id: fill
        orientation: Gradient.Horizontal
        GradientStop { position: 0; color: root.gradientColours.length === 2 ? root.gradientColours[0] : root.colour }
        GradientStop { position: 1; color: root.gradientColours.length === 2 ? root.gradientColours[1] : root.colour }
    }
    Row {
        id: pillRow
        anchors.centerIn: parent
        spacing: 4
        ZvIcon { anchors.verticalCenter: parent.verticalCenter; icon: root.icon; size: 9; color: "#FFFFFFFF" }
        ZvLabel { anchors.verticalCenter: parent.verticalCenter; text: root.label; textStyle: ZvText.xxs("#FFFFFFFF", 700) }
    }
}
