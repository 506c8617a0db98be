import QtQuick
import Orvantis.Ui

// The glass focus frame around a custom field (the phone field): it records whether anything
// inside has the keyboard focus and draws white at 0.15 then, else 0.08; its border is light red
// and 2 wide with the error flag, else white at 0.3 (focused) or 0.15, 1 wide; a soft white halo
// while focused. The content fills the frame and binds to focused. The frame itself is not
// reached with Tab.
FocusScope {
    id: root

    default property alias content: inner.data
    property bool error: false
    property real radius: 8
    readonly property bool focused: activeFocus

    implicitHeight: 46
    implicitWidth: 220
    activeFocusOnTab: false

    ZvBoxShadow {
        anchors.fill: parent
        anchors.margins: -extent
        radius: root.radius
        spread: 4
        color: root.focused ? Qt.rgba(1, 1, 1, 0.08) : "transparent"
        Behavior on color { enabled: !ZvTheme.switching; ColorAnimation { duration: 200 } }
    }
    Rectangle {
        objectName: "focusBoxFrame"
        anchors.fill: parent
        radius: root.radius
        color: root.focused ? Qt.rgba(1, 1, 1, 0.15) : Qt.rgba(1, 1, 1, 0.08)
        border.width: root.error ? 2 : 1
        border.color: root.error ? "#F87171" : (root.focused ? Qt.rgba(1, 1, 1, 0.3) : Qt.rgba(1, 1, 1, 0.15))
        Behavior on color { enabled: !ZvTheme.switching; ColorAnimation { duration: 200 } }
        Behavior on border.color { enabled: !ZvTheme.switching; ColorAnimation { duration: 200 } }
    }
    Item {
        id: inner
        anchors.fill: parent
    }
}
