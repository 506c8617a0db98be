import QtQuick
import QtQuick.Window
import Orvantis.Ui

// The title block at the top of a page or form: a leading component or an icon on a gradient box,
// the title (and a badge after it) with the subtitle under it, and the page's actions: beside the
// texts, or under them at mobile width. Drawn on its own card (with an optional strip under it for
// a toolbar), or embedded in another container without card and without the strip.
// Title and subtitle are French source texts, translated when drawn.
Item {
    id: root

    property string title
    property string subtitle
    property var icon: null
    property Component leading: null
    // Components of the page's buttons.
    property list<Component> actions
    property Component bottomComponent: null
    property var gradient: ZvGradients.linear(["#FF6366F1", "#FF8B5CF6"], [], Qt.point(-1, -1), Qt.point(1, 1))
    property Component badge: null
    property bool embedded: false
    // The width the breakpoint is read from: the window's.
    property real layoutWidth: Window.width > 0 ? Window.width : width

    readonly property bool mobile: ZvBreakpoint.isMobile(layoutWidth)
    readonly property bool hasIcon: ZvIcons.glyphOf(icon).valid
    readonly property bool hasLeading: leading !== null || hasIcon
    readonly property bool hasActions: actions.length > 0
    readonly property bool showsBottom: !embedded && bottomComponent !== null
    readonly property real padH: 16
    readonly property real padV: 12
    readonly property real innerWidth: Math.max(0, width - 2 * padH)
    readonly property bool card: !embedded

    objectName: "pageHeader"
    implicitWidth: 640
    implicitHeight: block.height + 2 * padV + (showsBottom ? 1 + strip.height : 0)

    // Light theme only: two soft shadows under the card.
    ZvBoxShadow {
        visible: root.card && !ZvTheme.isDark
        anchors.fill: parent
        anchors.margins: -extent
        color: "#0A0F172A"
        offsetY: 1
        blur: 3
        radius: ZvRadius.rXl
    }
    ZvBoxShadow {
        visible: root.card && !ZvTheme.isDark
        anchors.fill: parent
        anchors.margins: -extent
        color: "#060F172A"
        offsetY: 4
        blur: 12
        radius: ZvRadius.rXl
    }
    Rectangle {
        objectName: "pageHeaderCard"
        visible: root.card
        anchors.fill: parent
        radius: ZvRadius.rXl
        color: ZvTheme.surface
    }

    Item {
        id: block
        objectName: "pageHeaderBlock"
        x: root.padH
        y: root.padV
        width: root.innerWidth
        height: headerRow.height + (mobileActions.visible ? 10 + mobileActions.height : 0)

        Item {
            id: headerRow
            width: parent.width
            height: Math.max(leadingPart.height, texts.height, sideActions.visible ? sideActions.height : 0)

            Item {
                id: leadingPart
                objectName: "pageHeaderLeading"
                visible: root.hasLeading
                anchors.verticalCenter: parent.verticalCenter
                // A leading item without implicit size counts by its own size.
                width: visible ? (root.leading ? (leadingSlot.item ? Math.max(leadingSlot.item.implicitWidth, leadingSlot.item.width) : 0) : iconBox.width) : 0
                height: visible ? (root.leading ? (leadingSlot.item ? Math.max(leadingSlot.item.implicitHeight, leadingSlot.item.height) : 0) : iconBox.height) : 0

                ZvComponentSlot {
                    id: leadingSlot
                    component: root.leading
                    fillWidth: false
                    width: implicitWidth
                    height: implicitHeight
                }
                ZvIconBox {
                    id: iconBox
                    objectName: "pageHeaderIcon"
                    visible: !root.leading && root.hasIcon
                    icon: root.icon
                    size: root.embedded ? 44 : 40
                    iconSize: root.embedded ? 18 : 16
                    gradient: root.gradient
                    iconColor: "white"
                }
            }

            Column {
                id: texts
                objectName: "pageHeaderTexts"
                x: root.hasLeading ? leadingPart.width + 14 : 0
                anchors.verticalCenter: parent.verticalCenter
                width: Math.max(0, (sideActions.visible ? sideActions.x - 12 : headerRow.width) - x)

                Item {
                    width: parent.width
                    height: Math.max(titleLabel.height, badgeSlot.implicitHeight)

                    ZvLabel {
                        id: titleLabel
                        objectName: "pageHeaderTitle"
                        anchors.verticalCenter: parent.verticalCenter
                        width: Math.min(implicitWidth, parent.width - (root.badge ? badgeSlot.implicitWidth + 10 : 0))
                        text: qsTr(root.title)
                        textStyle: root.embedded ? ZvText.sans(ZvTheme.textPrimary, 20, 700, 1.3) : ZvText.pageTitle(ZvTheme.textPrimary)
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                    ZvComponentSlot {
                        id: badgeSlot
                        objectName: "pageHeaderBadge"
                        visible: root.badge !== null
                        x: titleLabel.width + 10
                        anchors.verticalCenter: parent.verticalCenter
                        component: root.badge
                        fillWidth: false
                        width: implicitWidth
                        height: implicitHeight
                    }
                }
                ZvLabel {
                    objectName: "pageHeaderSubtitle"
                    visible: root.subtitle.length > 0
                    width: parent.width
                    text: root.subtitle.length > 0 ? qsTr(root.subtitle) : ""
                    textStyle: ZvText.sans(ZvTheme.textMuted, 13, 400, 1.4)
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                }
            }

            ZvFlowRow {
                id: sideActions
                objectName: "pageHeaderActions"
                visible: root.hasActions && !root.mobile
                anchors.verticalCenter: parent.verticalCenter
                components: visible ? root.actions : []
                // The title keeps its whole width (120 at least): the actions wrap onto more lines before it is cut.
                maxWidth: Math.max(0, headerRow.width - (root.hasLeading ? leadingPart.width + 14 : 0) - 12
                    - Math.max(120, titleLabel.implicitWidth + (root.badge ? badgeSlot.implicitWidth + 10 : 0) + 2))
                x: headerRow.width - width
            }
        }

        ZvFlowRow {
            id: mobileActions
            objectName: "pageHeaderActionsBelow"
            visible: root.hasActions && root.mobile
            y: headerRow.height + 10
            components: visible ? root.actions : []
            maxWidth: block.width
        }
    }

    Item {
        id: stripBox
        visible: root.showsBottom
        y: block.y + block.height + root.padV
        width: parent.width
        height: visible ? 1 + strip.height : 0
        clip: true

        Rectangle {
            objectName: "pageHeaderDivider"
            width: parent.width
            height: 1
            color: ZvTheme.divider
        }
        // The strip's tint, rounded at the bottom only: its top corners fall outside the clip.
        Rectangle {
            y: 1 - ZvRadius.rXl
            width: parent.width
            height: strip.height + ZvRadius.rXl
            radius: ZvRadius.rXl
            color: ZvTheme.isDark ? ZvGradients.withOpacity(ZvTheme.surfaceAlt, 0.5) : "#B3F9FAFB"
        }
        Item {
            id: strip
            objectName: "pageHeaderBottom"
            y: 1
            width: parent.width
            height: root.showsBottom ? bottomSlot.implicitHeight + 20 : 0
            ZvComponentSlot {
                id: bottomSlot
                x: 16
                y: 10
                width: parent.width - 32
                height: implicitHeight
                component: root.showsBottom ? root.bottomComponent : null
            }
        }
    }

    // The border over everything, so that the strip's tint never covers it.
    Rectangle {
        objectName: "pageHeaderBorder"
        visible: root.card
        anchors.fill: parent
        radius: ZvRadius.rXl
        color: "transparent"
        border.width: 1
        border.color: ZvTheme.isDark ? ZvTheme.border : ZvGradients.withOpacity(ZvTheme.border, 0.7)
    }
}
