import QtQuick
import Orvantis.Ui

// A statistics pill on a diagonal gradient: icon, the label in capitals above the value counting
// up through its format ("—" for a null value, one not read), and a chevron; its shadow deepens while hovered. A tap
// emits tapped().
ZvHover {
    id: root

    property string label
    property var value: 0
    property var format: (v) => Ops.number(v)
    property var icon: ZvIcons.solid(0xe2c5)
    property bool chevron: true
    property var gradient: ZvGradients.linear(["#FF6366F1", "#FF8B5CF6"], [], Qt.point(-1, -1), Qt.point(1, 1))

    active: true
    cursorShape: Qt.PointingHandCursor
    implicitHeight: 44
    implicitWidth: row.implicitWidth + 28
    Accessible.role: Accessible.Button
    Accessible.name: label

    ZvBoxShadow {
        objectName: "opsStatPillShadow"
        anchors.fill: pill
        anchors.margins: -extent
        radius: pill.radius
        color: root.hovered ? "#4D6366F1" : "#0D000000"
        offsetY: root.hovered ? 8 : 1
        blur: root.hovered ? 24 : 2
        Behavior on color { enabled: !ZvTheme.switching; ColorAnimation { duration: 150 } }
        Behavior on offsetY { NumberAnimation { duration: 150 } }
        Behavior on blur { NumberAnimation { duration: 150 } }
    }
    ZvGradientBox {
        id: pill
        objectName: "opsStatPillBox"
        anchors.fill: parent
        radius: Math.min(ZvRadius.rFull, height / 2)
        gradient: root.gradient
    }
    Row {
        id: row
        x: 14
        anchors.verticalCenter: parent.verticalCenter
        spacing: 10
        ZvIcon {
            objectName: "opsStatPillIcon"
            anchors.verticalCenter: parent.verticalCenter
            icon: root.icon
            size: 15
            color: "white"
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            ZvLabel {
                objectName: "opsStatPillLabel"
                text: root.label.toUpperCase()
                textStyle: ZvText.upper(Qt.rgba(1, 1, 1, 0.85), 9, 0.08, 700)
            }
            ZvCountedFigure {
                objectName: "opsStatPillValue"
                numericValue: root.value
                formatter: root.format
                textStyle: ZvText.sm("white", 700)
            }
        }
        ZvIcon {
            objectName: "opsStatPillChevron"
            anchors.verticalCenter: parent.verticalCenter
            visible: root.chevron
            icon: "expand_more"
            size: 16
            color: "white"
        }
    }
}
