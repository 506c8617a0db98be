import QtQuick
import Orvantis.Ui

// The centred dialog panel: an optional title bar (or a custom header), the body inside its
// padding (scrolling when it is taller than the room left), and the actions (or a custom footer).
// Its width is the size class's, never more than the window width minus 32; its height at most
// the factor times the window height.
Item {
    id: panel

    property Component body: null
    property var bodyProperties: ({})
    property string title: ""
    property string subtitle: ""
    // The values of the title's and subtitle's {placeholders}, filled in once they are translated.
    property var textValues: ({})
    property var icon: null
    // The title icon's square colour (the icon white on it); transparent: the accent's soft square.
    property color iconBackground: "transparent"
    property Component header: null
    property Component footer: null
    property var actions: []
    property int size: ZvModalSize.Md
    property bool showClose: true
    property real paddingLeft: 24
    property real paddingTop: 24
    property real paddingRight: 24
    property real paddingBottom: 24
    property bool scrollable: true
    property real maxHeightFactor: 0.85
    property real radius: 24
    property real windowWidth: 0
    property real windowHeight: 0

    readonly property bool hasIcon: icon !== null && icon !== undefined && icon !== ""
    readonly property real naturalHeight: top.height + bodyBox.naturalHeight + bottom.height
    // The row of buttons the body ends with, kept below the scrolled body (as the action row is), with the room that
    // was above it in the body: so that it is in view whatever the window's height. None with a footer or actions.
    readonly property Item pinnedRow: pinnedBox.row
    readonly property bool pinnedShown: pinnedRow !== null && pinnedRow.visible


    objectName: "modalPanel"
    width: ZvOverlays.modalWidth(size, windowWidth)
    height: Math.min(windowHeight * maxHeightFactor, naturalHeight)

    ZvBoxShadow {
        anchors.fill: parent
        anchors.margins: -extent
        color: "#40000000"
        offsetY: 25
        blur: 50
        spread: -12
        radius: panel.radius
    }

    Rectangle {
        anchors.fill: parent
        radius: panel.radius
        color: ZvTheme.surface
    }

    Item {
        id: clipper
        anchors.fill: parent
        clip: true

        Item {
            id: top
            width: parent.width
            height: panel.header ? headerSlot.implicitHeight : (panel.title.length > 0 ? titleBar.height : 0)

            ZvComponentSlot {
                id: headerSlot
                objectName: "modalHeader"
                width: parent.width
                height: implicitHeight
                component: panel.header
            }

            Item {
                id: titleBar
                objectName: "modalTitleBar"
                visible: !panel.header && panel.title.length > 0
                width: parent.width
                height: Math.max(panel.hasIcon ? 36 : 0, titleTexts.height) + 32 + 1

                ZvIconBox {
                    id: titleIcon
                    objectName: "modalTitleIcon"
                    visible: panel.hasIcon
                    x: 24
                    y: 16 + (titleTexts.height > 36 ? 0 : (Math.max(36, titleTexts.height) - 36) / 2)
                    icon: panel.hasIcon ? panel.icon : null
                    size: 36
                    iconSize: 15
                    backgroundColor: panel.iconBackground.a > 0 ? panel.iconBackground : ZvTheme.accentSoft
                    iconColor: panel.iconBackground.a > 0 ? "white" : ZvTheme.accent
                    radius: 12
                }
                Column {
                    id: titleTexts
                    x: panel.hasIcon ? 24 + 36 + 12 : 24
                    y: 16 + (panel.hasIcon && height < 36 ? (36 - height) / 2 : 0)
                    width: parent.width - x - 64
                    ZvLabel {
                        objectName: "modalTitle"
                        width: parent.width
                        text: ZvTr.fill(qsTr(panel.title), panel.textValues)
                        textStyle: ZvText.lg(ZvTheme.textPrimary)
                        wrapMode: Text.Wrap
                    }
                    ZvLabel {
                        objectName: "modalSubtitle"
                        width: parent.width
                        visible: panel.subtitle.length > 0
                        text: panel.subtitle.length > 0 ? ZvTr.fill(qsTr(panel.subtitle), panel.textValues) : ""
                        textStyle: ZvText.s13(ZvTheme.textMuted)
                        wrapMode: Text.Wrap
                    }
                }
                Rectangle {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: 1
                    color: ZvTheme.divider
                }
            }
        }

        Item {
            id: bodyBox
            readonly property real naturalHeight: panel.paddingTop + bodySlot.implicitHeight + (panel.pinnedShown ? 0 : panel.paddingBottom)
            y: top.height
            width: parent.width
            height: Math.max(0, panel.height - top.height - bottom.height)

            Flickable {
                id: flick
                objectName: "modalBody"
                anchors.fill: parent
                interactive: panel.scrollable && contentHeight > height
                clip: true
                contentWidth: width
                contentHeight: bodyBox.naturalHeight
                boundsBehavior: Flickable.StopAtBounds

                ZvComponentSlot {
                    id: bodySlot
                    x: panel.paddingLeft
                    y: panel.paddingTop
                    width: Math.max(0, flick.width - panel.paddingLeft - panel.paddingRight)
                    height: implicitHeight
                    component: panel.body
                    initialProperties: panel.bodyProperties
                    // Once it has its width: a column lays out only the items that have a size.
                    readonly property bool pinnable: item !== null && width > 0 && !panel.footer && !(panel.actions && panel.actions.length > 0)
                    onPinnableChanged: if (pinnable) ZvOverlays.pinTrailingButtons(item, pinnedBox)
                }
            }
        }

        Item {
            id: bottom
            y: panel.height - height
            width: parent.width
            height: panel.footer ? footerSlot.implicitHeight
                : actionsRow.visible ? actionsRow.implicitHeight + 24
                : panel.pinnedShown ? pinnedBox.y + pinnedBox.height + panel.paddingBottom : 0

            // Drawn while the body scrolls under the pinned row.
            Rectangle {
                visible: panel.pinnedShown && flick.interactive
                width: parent.width
                height: 1
                color: ZvTheme.divider
            }
            Item {
                id: pinnedBox
                objectName: "modalPinnedActions"
                x: panel.paddingLeft
                // The room above the row in the body: set as it is pinned.
                property real gap: 16
                property Item row: null
                // The item of the body the row was taken from (the part of the dialog its buttons belong to).
                property Item pinnedFrom: null
                y: gap
                width: Math.max(0, parent.width - panel.paddingLeft - panel.paddingRight)
                height: row ? row.height : 0
            }

            ZvComponentSlot {
                id: footerSlot
                width: parent.width
                height: implicitHeight
                component: panel.footer
            }
            ZvActionsRow {
                id: actionsRow
                objectName: "modalActions"
                visible: !panel.footer && !!panel.actions && panel.actions.length > 0
                x: 24
                width: parent.width - 48
                actions: visible ? panel.actions : []
            }
        }
    }

    ZvIconButton {
        id: closeButton
        objectName: "modalClose"
        visible: panel.showClose
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.topMargin: 12
        anchors.rightMargin: 12
        icon: "close"
        size: 36
        iconSize: 18
        tooltip: qsTr("Fermer")
        circle: true
        filled: panel.header !== null
        onClicked: {
            ZvOverlay.dismiss();
        }
    }

    // Over a custom header the close button is white on a white 20 % disc.
    Binding {
        target: closeButton
        property: "backgroundColor"
        value: "#33FFFFFF"
        when: panel.header !== null
    }
    Binding {
        target: closeButton
        property: "iconColor"
        value: "#FFFFFF"
        when: panel.header !== null
    }
}
