import QtQuick
import Orvantis.Ui

// A chip of the banking cards: an optional icon or dot, the label, a suffix at 75 %, an optional down arrow. In the
// dark theme its fill and border are the text colour at 12 % and 30 %. Without an action nor a dot it is drawn at 60 %.
// Never wider than the row it sits in: on a narrow card the label is cut, never the suffix (an account's balance).
Rectangle {
    id: root

    property var icon: null
    property string label
    property string suffix
    property color foreground: "#FF2563EB"
    property color background: "#FFEFF6FF"
    property color borderColor: "#FFBFDBFE"
    property bool actionable: false
    property string tooltip
    property var dotColor: null
    property bool arrow: false

    signal tapped()

    // What the row holds beside the label, each part with the spacing before the next.
    readonly property real besideLabel: (dot.visible ? dot.width + chipRow.spacing : 0) + (leadingIcon.visible ? leadingIcon.implicitWidth + chipRow.spacing : 0)
                                        + (suffixLabel.visible ? chipRow.spacing + suffixLabel.implicitWidth : 0)
                                        + (arrowIcon.visible ? chipRow.spacing + arrowIcon.implicitWidth : 0)

    implicitWidth: labelText.implicitWidth + besideLabel + 20
    implicitHeight: 28
    width: parent ? Math.min(implicitWidth, parent.width) : implicitWidth
    clip: true
    radius: 8
    color: ZvTheme.isDark ? Qt.rgba(foreground.r, foreground.g, foreground.b, 0.12) : background
    border.width: 1
    border.color: ZvTheme.isDark ? Qt.rgba(foreground.r, foreground.g, foreground.b, 0.3) : borderColor
    opacity: actionable || dotColor !== null ? 1 : 0.6

    Row {
        id: chipRow
        x: 10
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6
        Rectangle {
            id: dot
            visible: root.dotColor !== null
            anchors.verticalCenter: parent.verticalCenter
            width: 7
            height: 7
            radius: 3.5
            color: root.dotColor !== null ? root.dotColor : "transparent"
        }
        ZvIcon {
            id: leadingIcon
            visible: root.icon !== null && root.dotColor === null
            anchors.verticalCenter: parent.verticalCenter
            icon: root.icon
            size: 11
            color: root.foreground
        }
        ZvLabel {
            id: labelText
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, Math.max(0, root.width - 20 - root.besideLabel))
            text: root.label
            elide: Text.ElideRight
            maximumLineCount: 1
            textStyle: ZvText.xs(root.foreground, 600)
        }
        ZvLabel {
            id: suffixLabel
            visible: root.suffix.length > 0
            anchors.verticalCenter: parent.verticalCenter
            text: root.suffix
            opacity: 0.75
            textStyle: ZvText.xs(root.foreground, 600)
        }
        ZvIcon {
            id: arrowIcon
            visible: root.arrow
            anchors.verticalCenter: parent.verticalCenter
            icon: ZvIcons.solid(0xF107)
            size: 10
            color: root.foreground
        }
    }
    ZvHover {
        anchors.fill: parent
        enabled: root.actionable
        cursorShape: root.actionable ? Qt.PointingHandCursor : Qt.ArrowCursor
        onTapped: root.tapped()
    }
    ZvTooltip { text: root.tooltip }
}
