import QtQuick
import Orvantis.Ui

// One event of the events list: its colour dot, title, time and badges (location, customer,
// supplier) and a chevron; a tap opens it, a right click or a long press its menu.
Rectangle {
    id: root

    property var item: ({})

    signal open()
    signal menu(Item anchor)

    objectName: "eventsListRow"
    implicitHeight: content.implicitHeight + 20
    radius: 12
    color: mouse.containsMouse ? (ZvTheme.isDark ? "#1A6366F1" : "#F5F7FF") : ZvTheme.surface
    border.width: 1
    border.color: mouse.containsMouse ? (ZvTheme.isDark ? "#4D6366F1" : "#C7D2FE") : ZvTheme.border
    Behavior on color { enabled: !ZvTheme.switching; ColorAnimation { duration: 150 } }

    Rectangle {
        x: 14
        anchors.verticalCenter: parent.verticalCenter
        width: 10
        height: 10
        radius: 5
        color: root.item.color || "#6366F1"
    }
    Column {
        id: content
        x: 36
        y: 10
        width: parent.width - 36 - 36
        spacing: 4
        ZvLabel {
            width: parent.width
            elide: Text.ElideRight
            text: root.item.title || ""
            textStyle: ZvText.sm(ZvTheme.textPrimary, Font.DemiBold)
        }
        // 12 px between items (4 of spacing and 8 of each item's own), 4 px between lines.
        Flow {
            width: parent.width
            spacing: 4
            Repeater {
                model: [
                    { "icon": ZvIcons.regular(0xF017), "text": root.item.time },
                    { "icon": ZvIcons.solid(0xF3C5), "text": root.item.location },
                    { "icon": ZvIcons.solid(0xF007), "text": root.item.customer },
                    { "icon": ZvIcons.solid(0xF0D1), "text": root.item.supplier }
                ]
                delegate: Row {
                    required property var modelData
                    visible: !!modelData.text
                    spacing: 4
                    rightPadding: 8
                    ZvIcon { anchors.verticalCenter: parent.verticalCenter; icon: modelData.icon; size: 11; color: ZvTheme.textMuted }
                    ZvLabel {
                        anchors.verticalCenter: parent.verticalCenter
                        width: Math.min(implicitWidth, content.width - 28)
                        elide: Text.ElideRight
                        text: modelData.text || ""
                        textStyle: ZvText.xs(ZvTheme.textMuted)
                    }
                }
            }
        }
    }
    ZvIcon {
        anchors.right: parent.right
        anchors.rightMargin: 14
        anchors.verticalCenter: parent.verticalCenter
        icon: ZvIcons.solid(0xF054)
        size: 12
        color: ZvTheme.textFaint
    }
    // The keyboard's way in: Tab reaches the row (its focus ring drawn), Space or Enter opens it. The pointer's
    // gestures (a tap, a right click, a long press) are the mouse area's above it.
    ZvHover {
        objectName: "eventsListRowKeys"
        anchors.fill: parent
        focusRadius: root.radius
        onTapped: root.open()
    }
    MouseArea {
        id: mouse
        objectName: "eventsListRowPointer"
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        cursorShape: Qt.PointingHandCursor
        onClicked: (e) => e.button === Qt.RightButton ? root.menu(root) : root.open()
        onPressAndHold: root.menu(root)
    }
}
