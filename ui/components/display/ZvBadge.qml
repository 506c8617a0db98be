import QtQuick
import Orvantis.Ui

// A pill-shaped label in one of the badge variants (ZvBadgeVariant: Success, Danger, Warning, Info,
// Neutral, Indigo, Purple, Dark, Outline) and sizes (ZvBadgeSize: Xs, Sm, Md, Lg): soft, or solid
// with white text (the dark variant keeps its own). A dot flag shows a small dot instead of the
// icon. The text is shown as it is given (not translated).
Item {
    id: root

    property string text
    property int variant: ZvBadgeVariant.Neutral
    property int size: ZvBadgeSize.Md
    property bool solid: false
    property var icon: null
    property bool dot: false
    // Overrides of the fill and text colours (colours or colour names); undefined when not given.
    property var backgroundColor
    property var textColor
    property bool upperCase: false

    readonly property zvBadgeLook look: ZvBadgeStyle.look(variant, size, solid, ZvTheme.isDark, backgroundColor, textColor)
    readonly property bool showsIcon: !dot && ZvIcons.glyphOf(icon).valid
    readonly property real leadWidth: dot ? 6 + 5 : (showsIcon ? look.fontSize + 4 : 0)
    readonly property real insetH: look.paddingH + look.borderWidth

    implicitWidth: leadWidth + label.implicitWidth + 2 * insetH
    implicitHeight: look.fontSize * look.lineHeight + 2 * (look.paddingV + look.borderWidth)

    Rectangle {
        objectName: "badgeBox"
        anchors.fill: parent
        // A pill: the full radius comes down to half the height.
        radius: Math.min(ZvRadius.rFull, height / 2)
        color: root.look.background
        border.width: root.look.borderWidth
        border.color: root.look.borderColor
    }

    Row {
        x: root.insetH
        anchors.verticalCenter: parent.verticalCenter

        Rectangle {
            objectName: "badgeDot"
            visible: root.dot
            anchors.verticalCenter: parent.verticalCenter
            width: 6
            height: 6
            radius: 3
            color: root.look.textColor
        }
        Item {
            visible: root.dot
            width: 5
            height: 1
        }

        ZvIcon {
            objectName: "badgeIcon"
            visible: root.showsIcon
            anchors.verticalCenter: parent.verticalCenter
            icon: root.icon
            size: root.look.fontSize
            color: root.look.textColor
        }
        Item {
            visible: root.showsIcon
            width: 4
            height: 1
        }

        ZvLabel {
            id: label
            objectName: "badgeText"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(0, Math.min(implicitWidth, root.width - 2 * root.insetH - root.leadWidth))
            text: root.upperCase ? root.text.toUpperCase() : root.text
            textStyle: ZvText.sans(root.look.textColor, root.look.fontSize, 600, root.look.lineHeight, root.upperCase ? 0.06 * root.look.fontSize : 0)
            maximumLineCount: 1
            elide: Text.ElideRight
            wrapMode: Text.NoWrap
        }
    }
}
