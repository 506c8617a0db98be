import QtQuick
import Orvantis.Ui

// The sheet that rises from the bottom edge: a grab handle and an optional title row (or a
// custom header alone), the body in a scroll view, and the actions stacked full width with the
// last one on top (or a custom footer). Top corners rounded 24; at most the factor times the
// window height.
Item {
    id: sheet

    property Component body: null
    property var bodyProperties: ({})
    property string title: ""
    property string subtitle: ""
    // The values of the title's and subtitle's {placeholders}, filled in once they are translated.
    property var textValues: ({})
    property var icon: null
    // The title icon's square colour (the icon white on it); transparent: the accent's soft square.
    property color iconBackground: "transparent"
    // The close button; a sheet that must not be left (an import running) hides it.
    property bool showClose: true
    property Component header: null
    property Component footer: null
    property var actions: []
    property real paddingLeft: 20
    property real paddingTop: 20
    property real paddingRight: 20
    property real paddingBottom: 20
    property real maxHeightFactor: 0.92
    property real windowHeight: 0
    property real bottomInset: 0

    readonly property bool hasIcon: icon !== null && icon !== undefined && icon !== ""
    readonly property bool hasTitle: !header && title.length > 0
    readonly property var reversedActions: actions ? Array.from(actions).reverse() : []
    readonly property real naturalHeight: top.height + bodyBox.naturalHeight + bottom.height
    // The row of buttons the body ends with, kept below the scrolled body (as the actions are), with the room that was
    // above it in the body: so that it is in view whatever the window's height. None with a footer or actions.
    readonly property Item pinnedRow: pinnedBox.row
    readonly property bool pinnedShown: pinnedRow !== null && pinnedRow.visible


    objectName: "bottomSheet"
    height: Math.min(windowHeight * maxHeightFactor, naturalHeight)

    ZvBoxShadow {
        anchors.fill: parent
        anchors.margins: -extent
        color: "#380F172A"
        offsetY: 24
        blur: 48
        radius: 24
    }
    ZvBoxShadow {
        anchors.fill: parent
        anchors.margins: -extent
        color: "#140F172A"
        offsetY: 8
        blur: 16
        radius: 24
    }

    Item {
        anchors.fill: parent
        clip: true

        // Rounded at the top only: the bottom corners fall outside the clip.
        Rectangle {
            width: parent.width
            height: parent.height + 24
            radius: 24
            color: ZvTheme.surface
        }

        Column {
            id: top
            width: parent.width

            Item {
                objectName: "sheetHandle"
                visible: !sheet.header
                width: parent.width
                height: visible ? 18 : 0
                Rectangle {
                    x: (parent.width - width) / 2
                    y: 10
                    width: 40
                    height: 4
                    radius: 2
                    color: ZvTheme.borderStrong
                }
            }

            ZvComponentSlot {
                width: parent.width
                height: implicitHeight
                component: sheet.header
            }

            Item {
                id: titleRow
                objectName: "sheetTitleRow"
                visible: sheet.hasTitle
                width: parent.width
                height: visible ? Math.max(sheet.hasIcon ? 36 : 0, titleTexts.height, 34) + 20 : 0

                ZvIconBox {
                    objectName: "sheetTitleIcon"
                    visible: sheet.hasIcon
                    x: 20
                    y: (parent.height - height) / 2
                    icon: sheet.hasIcon ? sheet.icon : null
                    size: 36
                    iconSize: 15
                    backgroundColor: sheet.iconBackground.a > 0 ? sheet.iconBackground : ZvTheme.accentSoft
                    iconColor: sheet.iconBackground.a > 0 ? "white" : ZvTheme.accent
                    radius: 12
                }
                Column {
                    id: titleTexts
                    x: sheet.hasIcon ? 20 + 36 + 12 : 20
                    y: (parent.height - height) / 2
                    width: parent.width - x - 12 - 34 - 12
                    ZvLabel {
                        objectName: "sheetTitle"
                        width: parent.width
                        text: sheet.title.length > 0 ? ZvTr.fill(qsTr(sheet.title), sheet.textValues) : ""
                        textStyle: ZvText.lg(ZvTheme.textPrimary)
                        wrapMode: Text.Wrap
                    }
                    ZvLabel {
                        objectName: "sheetSubtitle"
                        width: parent.width
                        visible: sheet.subtitle.length > 0
                        text: sheet.subtitle.length > 0 ? ZvTr.fill(qsTr(sheet.subtitle), sheet.textValues) : ""
                        textStyle: ZvText.s13(ZvTheme.textMuted)
                        wrapMode: Text.Wrap
                    }
                }
                ZvIconButton {
                    objectName: "sheetClose"
                    visible: sheet.showClose
                    x: parent.width - 12 - width
                    y: (parent.height - height) / 2
                    icon: "close"
                    size: 34
                    circle: true
                    tooltip: qsTr("Fermer")
                    onClicked: {
                        ZvOverlay.dismiss();
                    }
                }
            }

            Rectangle {
                visible: sheet.hasTitle
                width: parent.width
                height: visible ? 1 : 0
                color: ZvTheme.divider
            }
        }

        Item {
            id: bodyBox
            readonly property real naturalHeight: sheet.paddingTop + bodySlot.implicitHeight + (sheet.pinnedShown ? 0 : sheet.paddingBottom)
            y: top.height
            width: parent.width
            height: Math.max(0, sheet.height - top.height - bottom.height)

            Flickable {
                id: flick
                objectName: "sheetBody"
                anchors.fill: parent
                interactive: contentHeight > height
                clip: true
                contentWidth: width
                contentHeight: bodyBox.naturalHeight
                boundsBehavior: Flickable.StopAtBounds

                ZvComponentSlot {
                    id: bodySlot
                    x: sheet.paddingLeft
                    y: sheet.paddingTop
                    width: Math.max(0, flick.width - sheet.paddingLeft - sheet.paddingRight)
                    height: implicitHeight
                    component: sheet.body
                    initialProperties: sheet.bodyProperties
                    // Once it has its width: a column lays out only the items that have a size.
                    readonly property bool pinnable: item !== null && width > 0 && !sheet.footer && !(sheet.actions && sheet.actions.length > 0)
                    onPinnableChanged: if (pinnable) ZvOverlays.pinTrailingButtons(item, pinnedBox)
                }
            }
        }

        Item {
            id: bottom
            y: sheet.height - height
            width: parent.width
            height: sheet.footer ? footerSlot.implicitHeight
                : stacked.visible ? stacked.height + 16 + sheet.bottomInset
                : sheet.pinnedShown ? pinnedBox.y + pinnedBox.height + sheet.paddingBottom + sheet.bottomInset : sheet.bottomInset

            // Drawn while the body scrolls under the pinned row.
            Rectangle {
                visible: sheet.pinnedShown && flick.interactive
                width: parent.width
                height: 1
                color: ZvTheme.divider
            }
            Item {
                id: pinnedBox
                objectName: "sheetPinnedActions"
                x: sheet.paddingLeft
                // The room above the row in the body: set as it is pinned.
                property real gap: 16
                property Item row: null
                // The item of the body the row was taken from (the part of the dialog its buttons belong to).
                property Item pinnedFrom: null
                y: gap
                width: Math.max(0, parent.width - sheet.paddingLeft - sheet.paddingRight)
                height: row ? row.height : 0
            }

            ZvComponentSlot {
                id: footerSlot
                width: parent.width
                height: implicitHeight
                component: sheet.footer
            }
            Column {
                id: stacked
                objectName: "sheetActions"
                visible: !sheet.footer && sheet.reversedActions.length > 0
                x: 20
                width: parent.width - 40
                Repeater {
                    model: stacked.visible ? sheet.reversedActions : []
                    delegate: Item {
                        required property var modelData
                        width: stacked.width
                        height: actionSlot.implicitHeight + 8
                        ZvComponentSlot {
                            id: actionSlot
                            width: parent.width
                            height: implicitHeight
                            component: parent.modelData
                        }
                    }
                }
            }
        }
    }
}
