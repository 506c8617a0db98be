import QtQuick
import Orvantis.Ui

// A choice shown as a card: leading icon box (or a ready-made component), title and description,
// in a centred column or a row (horizontal). The page holds the selection; a tap emits clicked().
// Hover and taps only when enabled and tappable. Texts are French.
Item {
    id: root

    property bool selected: false
    property var icon: null
    property Component leading: null
    property string title
    property string description
    property bool horizontal: false
    property real padding: 16
    property bool checkMark: true

    signal clicked()

    // False: a card that only shows a choice, neither hovered nor tapped (nor dimmed, unlike not enabled).
    property bool tappable: true
    readonly property bool hovered: hover.hovered
    // Read again when the theme changes (the style takes the theme's colours in C++).
    readonly property zvCardBorder edge: { void ZvTheme.isDark; return ZvFormStyle.selectCardBorder(selected, hovered); }
    readonly property bool hasIcon: ZvIcons.glyphOf(icon).valid
    readonly property bool hasLeading: leading !== null || hasIcon
    readonly property real checkRoom: horizontal && checkMark ? 20 : 0

    objectName: "selectCard"
    implicitWidth: horizontal ? 2 * padding + leadingBox.width + (hasLeading ? 12 : 0) + Math.max(titleLabel.implicitWidth, descLabel.implicitWidth) + checkRoom
                              : 2 * padding + Math.max(leadingBox.width, titleLabel.implicitWidth, descLabel.implicitWidth)
    implicitHeight: 2 * padding + (horizontal ? Math.max(leadingBox.height, texts.implicitHeight) : leadingBox.height + (hasLeading ? 10 : 0) + texts.implicitHeight)

    Accessible.role: Accessible.RadioButton
    Accessible.checked: root.selected
    Accessible.name: qsTr(root.title)

    Rectangle {
        objectName: "selectCardFrame"
        anchors.fill: parent
        radius: ZvRadius.rLg
        color: root.selected ? ZvTheme.accentSoft : ZvTheme.surface
        border.width: root.edge.width
        border.color: root.edge.color
        Behavior on color { enabled: !ZvTheme.switching; ColorAnimation { duration: 150 } }
        Behavior on border.color { enabled: !ZvTheme.switching; ColorAnimation { duration: 150 } }
    }

    Item {
        id: content
        objectName: "selectCardContent"
        anchors.fill: parent
        anchors.margins: root.padding
        opacity: root.enabled ? 1 : 0.5

        Item {
            id: leadingBox
            visible: root.hasLeading
            x: root.horizontal ? 0 : (content.width - width) / 2
            y: root.horizontal ? (content.height - height) / 2 : 0
            width: visible ? (root.leading ? leadingSlot.implicitWidth : 36) : 0
            height: visible ? (root.leading ? leadingSlot.implicitHeight : 36) : 0

            ZvComponentSlot {
                id: leadingSlot
                component: root.leading
                fillWidth: false
                width: implicitWidth
                height: implicitHeight
            }
            ZvIconBox {
                objectName: "selectCardIcon"
                visible: !root.leading && root.hasIcon
                icon: root.icon
                size: 36
                backgroundColor: ZvFormStyle.selectCardIconFill(root.selected, ZvTheme.isDark)
                iconColor: root.selected ? ZvTheme.accent : ZvTheme.textMuted
            }
        }

        Column {
            id: texts
            x: root.horizontal ? leadingBox.width + (root.hasLeading ? 12 : 0) : 0
            y: root.horizontal ? (content.height - height) / 2 : leadingBox.height + (root.hasLeading ? 10 : 0)
            width: Math.max(0, content.width - x - root.checkRoom)
            spacing: 2

            ZvLabel {
                id: titleLabel
                objectName: "selectCardTitle"
                width: parent.width
                text: qsTr(root.title)
                textStyle: ZvText.sm(root.selected ? ZvTheme.accentText : ZvTheme.textPrimary, 600)
                horizontalAlignment: root.horizontal ? Text.AlignLeft : Text.AlignHCenter
                wrapMode: Text.Wrap
            }
            ZvLabel {
                id: descLabel
                objectName: "selectCardDescription"
                visible: root.description.length > 0
                width: parent.width
                text: qsTr(root.description)
                textStyle: ZvText.xs(ZvTheme.textMuted)
                horizontalAlignment: root.horizontal ? Text.AlignLeft : Text.AlignHCenter
                wrapMode: Text.Wrap
            }
        }
    }

    Rectangle {
        objectName: "selectCardCheck"
        visible: root.selected && root.checkMark
        x: parent.width - width - 8
        y: 8
        width: 18
        height: 18
        radius: 9
        color: "#FF4F46E5"
        ZvIcon {
            anchors.centerIn: parent
            icon: "check"
            size: 12
            color: "#FFFFFFFF"
        }
    }

    ZvHover {
        id: hover
        objectName: "selectCardHover"
        anchors.fill: parent
        active: root.tappable && root.enabled
        onTapped: root.clicked()
    }
}
