import QtQuick
import Orvantis.Ui
import Orvantis.Onboarding

// One choice among several: an optional leading part or icon tile, the title with an optional
// subtitle, and a tick at the right end. Selected: violet fill, border and halo; hovered: it rises
// by 1 and its border turns violet. A tap, Enter or Space with the focus, raises tapped().
FocusScope {
    id: root

    property bool selected: false
    property string title
    property string subtitle
    property var icon: null
    property color iconColor: "#A78BFA"
    property color tileColor: Qt.rgba(0.486, 0.227, 0.929, 0.08)
    property Component leading: null

    signal tapped()

    implicitHeight: Math.max(row.implicitHeight + 28, 56)
    activeFocusOnTab: true
    Accessible.role: Accessible.RadioButton
    Accessible.checked: selected
    Accessible.name: title
    Keys.onReturnPressed: root.tapped()
    Keys.onEnterPressed: root.tapped()
    Keys.onSpacePressed: root.tapped()

    Item {
        id: body
        width: root.width
        height: root.height
        y: hover.hovered && !root.selected ? -1 : 0
        Behavior on y { NumberAnimation { duration: 250; easing.type: Easing.Bezier; easing.bezierCurve: [0.16, 1, 0.3, 1, 1, 1] } }

        ZvBoxShadow {
            anchors.fill: parent
            anchors.margins: -extent
            radius: 14
            blur: 12
            color: root.selected ? Qt.rgba(0.486, 0.227, 0.929, 0.18) : "transparent"
        }
        Rectangle {
            objectName: "optCardFrame"
            anchors.fill: parent
            radius: 14
            color: root.selected ? Qt.rgba(0.486, 0.227, 0.929, 0.10) : QuizLooks.white(0.03)
            border.width: root.activeFocus ? 2 : 1.5
            border.color: root.selected ? "#7C3AED" : (hover.hovered || root.activeFocus ? Qt.rgba(0.486, 0.227, 0.929, 0.35) : QuizLooks.white(0.08))
            Behavior on color { enabled: !ZvTheme.switching; ColorAnimation { duration: 250 } }
            Behavior on border.color { enabled: !ZvTheme.switching; ColorAnimation { duration: 250 } }
        }
        Row {
            id: row
            x: 14
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 28
            spacing: 12

            Loader {
                id: lead
                anchors.verticalCenter: parent.verticalCenter
                active: root.leading !== null
                visible: active
                sourceComponent: root.leading
            }
            Rectangle {
                id: tile
                visible: !lead.active && root.icon !== null && root.icon !== ""
                anchors.verticalCenter: parent.verticalCenter
                width: 36
                height: 36
                radius: 10
                color: root.tileColor
                ZvIcon {
                    anchors.centerIn: parent
                    icon: root.icon
                    size: 16
                    color: root.iconColor
                }
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                width: row.width - (lead.active ? lead.width + 12 : (tile.visible ? 48 : 0)) - 32
                spacing: 2
                ZvLabel {
                    objectName: "optCardTitle"
                    width: parent.width
                    text: root.title
                    textStyle: QuizLooks.qText(14, { weight: 600 })
                    wrapMode: Text.Wrap
                }
                ZvLabel {
                    visible: root.subtitle.length > 0
                    width: parent.width
                    text: root.subtitle
                    textStyle: QuizLooks.qText(12, { color: QuizLooks.white(0.5) })
                    wrapMode: Text.Wrap
                }
            }
            QuizCheck {
                anchors.verticalCenter: parent.verticalCenter
                ticked: root.selected
            }
        }
    }
    ZvHover {
        id: hover
        anchors.fill: parent
        onTapped: root.tapped()
    }
}
