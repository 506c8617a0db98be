import QtQuick
import Orvantis.Ui

// The pale indigo button of the PDF zone ("Télécharger", "Remplacer").
Item {
    id: root

    property var icon: ZvIcons.solid(0xF093)
    property string label

    signal tapped()

    implicitWidth: row.implicitWidth + 32
    implicitHeight: row.implicitHeight + 16
    Accessible.role: Accessible.Button
    Accessible.name: root.label

    Rectangle {
        anchors.fill: parent
        radius: 8
        color: ZvTheme.isDark ? Qt.rgba(0x63 / 255, 0x66 / 255, 0xF1 / 255, hover.hovered ? 0.25 : 0.15) : (hover.hovered ? "#FFE0E7FF" : "#FFEEF2FF")
        Behavior on color { enabled: !ZvTheme.switching; ColorAnimation { duration: 150 } }
    }
    Row {
        id: row
        anchors.centerIn: parent
        spacing: 6
        ZvIcon { anchors.verticalCenter: parent.verticalCenter; icon: root.icon; size: 13; color: "#FF4F46E5" }
        ZvLabel {
            anchors.verticalCenter: parent.verticalCenter
            text: root.label
            textStyle: ZvText.sm(ZvTheme.isDark ? "#FFA5B4FC" : "#FF4F46E5", 500)
        }
    }
    ZvHover {
        id: hover
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onTapped: root.tapped()
    }
}
