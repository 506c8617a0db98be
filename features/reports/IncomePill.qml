import QtQuick
import Orvantis.Ui
import Orvantis.Reports

// A gradient pill with a white icon and label; it rises by 1 px with a soft shadow while hovered.
Item {
    id: root

    property var icon: null
    property string label
    property var gradient: ["#6366F1", "#8B5CF6"]
    signal tapped()

    implicitWidth: row.implicitWidth + 28
    implicitHeight: 40

    Rectangle {
        anchors.fill: parent
        anchors.topMargin: area.hovered ? 3 : 2
        anchors.bottomMargin: area.hovered ? -3 : -2
        radius: height / 2
        color: Qt.rgba(0, 0, 0, area.hovered ? 0.12 : 0)
        Behavior on color { enabled: !ZvTheme.switching; ColorAnimation { duration: 150 } }
    }
    Rectangle {
        y: area.hovered ? -1 : 0
        width: parent.width
        height: parent.height
        radius: height / 2
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: root.gradient[0] }
            GradientStop { position: 1; color: root.gradient[1] }
        }
        Behavior on y { NumberAnimation { duration: 150 } }
        Row {
            id: row
            anchors.centerIn: parent
            spacing: 8
            ZvIcon { icon: root.icon; size: 13; color: "white"; anchors.verticalCenter: parent.verticalCenter }
            ZvLabel { text: root.label; textStyle: ZvText.sm("white", Font.DemiBold) }
        }
    }
    ZvHover { id: area; anchors.fill: parent; onTapped: root.tapped() }
}
