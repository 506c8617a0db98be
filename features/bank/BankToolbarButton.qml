import QtQuick
import Orvantis.Ui

// A button of the bank toolbars: 34 high, an icon (or a spinner while loading), the label unless compact, an optional
// badge and a drop-down chevron; a gradient fill or the card colour with a border.
Item {
    id: root

    property string label
    property var icon: null
    property color iconColor: foreground
    property var gradient: null
    property color background: ZvTheme.surface
    property color borderColor: ZvTheme.border
    property color foreground: gradient !== null ? "white" : ZvTheme.textPrimary
    property Component badge: null
    property bool dropdown: false
    property bool compact: false
    property bool loading: false
    property bool active: true
    property string tooltip

    signal clicked(Item anchor)

    implicitWidth: content.implicitWidth + 24
    implicitHeight: 34

    // A faint shadow; a gradient button under the pointer lifts on a deeper pair.
    readonly property bool raised: root.gradient !== null && root.active && hover.pointerOver
    ZvBoxShadow {
        objectName: "bankToolbarButtonShadow"
        anchors.fill: parent
        anchors.margins: -extent
        radius: 12
        color: root.raised ? "#336366F1" : "#0D0F172A"
        offsetY: root.raised ? 6 : 1
        blur: root.raised ? 16 : 2
        Behavior on color { enabled: !ZvTheme.switching; ColorAnimation { duration: 150 } }
        Behavior on offsetY { NumberAnimation { duration: 150 } }
        Behavior on blur { NumberAnimation { duration: 150 } }
    }
    ZvBoxShadow {
        anchors.fill: parent
        anchors.margins: -extent
        radius: 12
        color: root.raised ? "#1A0F172A" : "transparent"
        offsetY: 2
        blur: 4
        Behavior on color { enabled: !ZvTheme.switching; ColorAnimation { duration: 150 } }
    }
    ZvGradientBox {
        anchors.fill: parent
        visible: root.gradient !== null
        radius: 12
        gradient: root.gradient !== null ? root.gradient : ZvGradients.linear(["#00000000", "#00000000"])
    }
    Rectangle {
        id: fill
        anchors.fill: parent
        visible: root.gradient === null
        radius: 12
        color: root.active && hover.pointerOver ? Qt.tint(root.background, Qt.rgba(ZvTheme.textPrimary.r, ZvTheme.textPrimary.g, ZvTheme.textPrimary.b, 0.04)) : root.background
        border.width: 1
        border.color: root.borderColor
        Behavior on color { enabled: !ZvTheme.switching; ColorAnimation { duration: 150 } }
    }
    Row {
        id: content
        anchors.centerIn: parent
        spacing: 8
        ZvSpinner {
            visible: root.loading
            anchors.verticalCenter: parent.verticalCenter
            size: 12
            strokeWidth: 1.6
            color: root.iconColor
        }
        ZvIcon {
            visible: !root.loading && root.icon !== null
            anchors.verticalCenter: parent.verticalCenter
            icon: root.icon
            size: 12
            color: root.iconColor
        }
        ZvLabel {
            visible: !root.compact
            anchors.verticalCenter: parent.verticalCenter
            text: root.label
            textStyle: ZvText.sans(root.foreground, 12, 500)
        }
        Loader {
            anchors.verticalCenter: parent.verticalCenter
            active: root.badge !== null
            sourceComponent: root.badge
        }
        ZvIcon {
            visible: root.dropdown
            anchors.verticalCenter: parent.verticalCenter
            icon: ZvIcons.solid(0xF078)
            size: 9
            color: root.foreground
            opacity: 0.5
        }
    }
    ZvHover { id: hover; anchors.fill: parent; focusRadius: 12; active: root.active && !root.loading; onTapped: root.clicked(root) }
    ZvTooltip { text: root.tooltip !== "" ? root.tooltip : (root.compact ? root.label : "") }
}
