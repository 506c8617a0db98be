import QtQuick
import Orvantis.Ui

// The fill of a tab in the bank pages' strips: the card colour on a light shadow when selected, the card colour at half
// opacity under the pointer, none otherwise; changes take 150 ms.
Item {
    id: root

    property bool selected: false
    property bool hovered: false

    ZvBoxShadow {
        objectName: "bankTabShadow"
        anchors.fill: parent
        anchors.margins: -extent
        visible: root.selected
        radius: 10
        color: ZvTheme.isDark ? "#33000000" : "#140F172A"
        offsetY: 1
        blur: 3
    }
    Rectangle {
        anchors.fill: parent
        radius: 10
        color: root.selected ? ZvTheme.surface : (root.hovered ? Qt.rgba(ZvTheme.surface.r, ZvTheme.surface.g, ZvTheme.surface.b, 0.5) : "transparent")
        Behavior on color { enabled: !ZvTheme.switching; ColorAnimation { duration: 150 } }
    }
}
