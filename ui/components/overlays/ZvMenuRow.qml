import QtQuick
import Orvantis.Ui

// One menu item: the leading component (or the icon), the label over its optional second line,
// and the trailing component (or a check for a selected row). A tap closes the menu first when the
// item closes on tap, then runs the item's action.
Item {
    id: row

    property ZvMenuItem item: null
    readonly property var colors: item ? item.colors(hover.hovered, ZvTheme.isDark) : null
    readonly property bool hasIcon: item && item.icon !== undefined && item.icon !== null && item.icon !== ""

    objectName: "menuRow"
    implicitHeight: box.height + 2
    opacity: item && item.enabled ? 1 : 0.5

    ZvHover {
        id: hover
        width: row.width
        height: box.height
        active: row.item ? row.item.enabled : false
        enabled: row.item ? row.item.enabled : false
        onTapped: {
            const item = row.item;
            if (item.closeOnTap)
                row.ZvOverlay.dismiss();
            item.triggered();
        }

        Rectangle {
            id: box
            width: parent.width
            height: Math.max(line.height, 16) + 14
            radius: ZvRadius.rBase
            color: row.colors ? row.colors.background : "transparent"
            border.width: 1
            border.color: row.colors ? row.colors.border : "transparent"

            Behavior on color {
                enabled: !ZvTheme.switching
                ColorAnimation {
                    duration: 150
                }
            }
            Behavior on border.color {
                enabled: !ZvTheme.switching
                ColorAnimation {
                    duration: 150
                }
            }

            ZvComponentSlot {
                id: leadingSlot
                x: 8
                anchors.verticalCenter: parent.verticalCenter
                fillWidth: false
                width: implicitWidth
                height: implicitHeight
                component: row.item ? row.item.leading : null
            }
            Item {
                id: iconBox
                visible: !leadingSlot.item && row.hasIcon
                x: 8
                anchors.verticalCenter: parent.verticalCenter
                width: 16
                height: 16
                ZvIcon {
                    anchors.centerIn: parent
                    icon: row.hasIcon ? row.item.icon : null
                    size: 13
                    color: row.colors ? row.colors.icon : "transparent"
                }
            }

            Column {
                id: line
                x: leadingSlot.item ? 8 + leadingSlot.width + 10 : (row.hasIcon ? 8 + 16 + 8 : 8)
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - x - 8 - (trailing.width > 0 ? trailing.width + 8 : 0)
                ZvLabel {
                    objectName: "menuRowLabel"
                    width: parent.width
                    text: row.item ? qsTr(row.item.label) : ""
                    textStyle: ZvText.xs(row.colors ? row.colors.text : ZvTheme.textPrimary, 500)
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
                ZvLabel {
                    width: parent.width
                    visible: row.item && row.item.description.length > 0
                    text: row.item && row.item.description.length > 0 ? qsTr(row.item.description) : ""
                    textStyle: ZvText.tiny(ZvTheme.textMuted)
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
            }

            Item {
                id: trailing
                anchors.right: parent.right
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                width: trailingSlot.item ? trailingSlot.width : (check.visible ? 14 : 0)
                height: Math.max(trailingSlot.height, 14)
                ZvComponentSlot {
                    id: trailingSlot
                    fillWidth: false
                    width: implicitWidth
                    height: implicitHeight
                    component: row.item ? row.item.trailing : null
                }
                ZvIcon {
                    id: check
                    objectName: "menuRowCheck"
                    visible: !trailingSlot.item && row.item && row.item.selected
                    anchors.centerIn: parent
                    icon: "check"
                    size: 14
                    color: ZvTheme.accent
                }
            }
        }
    }
}
