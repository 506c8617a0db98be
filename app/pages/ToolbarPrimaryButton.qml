import QtQuick
import QtQuick.Window
import Orvantis.Ui

// The filled "create" pill of a list page: a plus icon and, from a 500 wide window, the label.
Rectangle {
    id: root

    property string label
    signal clicked()
    readonly property real windowWidth: Window.width > 0 ? Window.width : 1280
    readonly property bool showsLabel: windowWidth >= 500

    implicitHeight: 32
    implicitWidth: row.implicitWidth + (showsLabel ? 28 : 20)
    radius: 16
    color: "#3A0F65"
    opacity: hover.hovered ? 0.9 : 1

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 6
        ZvIcon { anchors.verticalCenter: parent.verticalCenter; icon: ZvIcons.solid(0xF067); size: 12; color: "white" }
        ZvLabel {
            anchors.verticalCenter: parent.verticalCenter
            visible: root.showsLabel
            text: qsTr(root.label)
            textStyle: ZvText.s13("white", 600)
        }
    }
    ZvHover {
        id: hover
        anchors.fill: parent
        onTapped: root.clicked()
    }
}
