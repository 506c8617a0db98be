import QtQuick
import Orvantis.Ui

// The filter button beside the figure cards and lists: icon, label and, with active filters, a
// count badge (at most 99 shown). Tapping anywhere emits tapped().
ZvHover {
    id: root

    property string label: qsTr("Filtres")
    property int activeCount: 0
    property var icon: "tune"

    active: true
    implicitHeight: 46
    implicitWidth: row.implicitWidth + 44
    Accessible.role: Accessible.Button
    Accessible.name: label

    ZvBoxShadow {
        objectName: "filterButtonShadow"
        visible: !ZvTheme.isDark
        anchors.fill: box
        anchors.margins: -extent
        radius: box.radius
        color: "#0D000000"
        offsetY: 1
        blur: 2
    }
    Rectangle {
        id: box
        objectName: "filterButtonBox"
        anchors.fill: parent
        radius: 16
        color: root.hovered ? ZvTheme.surfaceAlt : ZvTheme.surface
        border.width: 1
        border.color: ZvTheme.border
        Behavior on color { enabled: !ZvTheme.switching; ColorAnimation { duration: 150 } }
    }
    Row {
        id: row
        anchors.centerIn: parent
        spacing: 0
        ZvIcon {
            objectName: "filterButtonIcon"
            anchors.verticalCenter: parent.verticalCenter
            icon: root.icon
            size: 16
            color: ZvTheme.textSecondary
        }
        Item { width: 10; height: 1 }
        ZvLabel {
            objectName: "filterButtonLabel"
            anchors.verticalCenter: parent.verticalCenter
            text: root.label
            textStyle: ZvText.sm(ZvTheme.textPrimary, 500)
        }
        Item { visible: root.activeCount > 0; width: 8; height: 1 }
        ZvCountBadge {
            objectName: "filterButtonCount"
            visible: root.activeCount > 0
            anchors.verticalCenter: parent.verticalCenter
            count: root.activeCount
            color: "#FF3A0F65"
            size: 16
            maximum: 99
        }
    }
}
