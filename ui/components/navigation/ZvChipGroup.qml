import QtQuick
import Orvantis.Ui

// A single-choice switch made of chips, as separate pills or one segmented bar (segmented), in a
// normal or a smaller size (compact). It keeps no selection: the page passes selected, handles
// changed(value) and rebuilds the group; a tap raises changed, also on the selected chip. When not
// enabled the chips show no hover look and ignore taps. Chips react to the pointer only.
// options: [{ value, label, icon }]; labels are French source texts, translated when drawn.
Item {
    id: root

    property var options: []
    property var selected
    property bool segmented: true
    property bool compact: true

    signal changed(var value)

    readonly property var items: ZvChipGroupStyle.options(options)
    readonly property real chipHeight: row.implicitHeight

    objectName: "chipGroup"
    implicitWidth: row.implicitWidth + (segmented ? 2 : 0)
    implicitHeight: row.implicitHeight + (segmented ? 2 : 0)

    Row {
        id: row
        x: root.segmented ? 1 : 0
        y: root.segmented ? 1 : 0

        Repeater {
            model: root.items
            delegate: Row {
                id: slot

                required property var modelData
                required property int index
                readonly property bool selected: ZvChipGroupStyle.isSelected(modelData.value, root.selected)
                readonly property zvChipPlace place: ZvChipGroupStyle.place(index, root.items.length, root.segmented, root.compact)
                readonly property zvChipLook look: ZvChipGroupStyle.look(selected, hover.hovered && !selected, root.segmented, ZvTheme.isDark)

                objectName: "chipSlot" + index

                Rectangle {
                    objectName: "chipSeparator"
                    visible: slot.place.separatorBefore
                    width: 1
                    height: chip.height
                    color: ZvTheme.border
                }

                Item {
                    id: chip
                    objectName: "chip" + slot.index
                    width: content.implicitWidth + 2 * slot.place.paddingH
                    height: content.implicitHeight + 2 * slot.place.paddingV

                    ZvBoxShadow {
                        objectName: "chipShadow"
                        visible: !root.segmented && slot.selected
                        anchors.fill: parent
                        anchors.margins: -extent
                        radius: height / 2
                        color: slot.look.shadow
                        offsetY: 4
                        blur: 12
                    }

                    // The fill reaches past a square side by a radius, clipped away, so that only
                    // the sides that curve show their corners.
                    Item {
                        anchors.fill: parent
                        clip: root.segmented

                        Item {
                            readonly property real radius: root.segmented ? ZvChipGroupStyle.segmentRadius : chip.height / 2
                            readonly property real leftPad: root.segmented && slot.place.leftRadius === 0 ? radius : 0
                            readonly property real rightPad: root.segmented && slot.place.rightRadius === 0 ? radius : 0
                            x: -leftPad
                            width: chip.width + leftPad + rightPad
                            height: chip.height

                            Rectangle {
                                objectName: "chipBackground"
                                anchors.fill: parent
                                radius: parent.radius
                                color: slot.look.background
                                border.width: slot.look.borderWidth
                                border.color: slot.look.border
                                Behavior on color { enabled: !ZvTheme.switching; ColorAnimation { duration: 150 } }
                                Behavior on border.color { enabled: !ZvTheme.switching; ColorAnimation { duration: 150 } }
                            }
                            ZvGradientBox {
                                objectName: "chipGradient"
                                anchors.fill: parent
                                radius: parent.radius
                                opacity: slot.selected ? 1 : 0
                                visible: opacity > 0
                                gradient: ZvGradients.linear(["#FF6366F1", "#FF8B5CF6"], [], Qt.point(-1, 0), Qt.point(1, 0))
                                Behavior on opacity { NumberAnimation { duration: 150 } }
                            }
                        }
                    }

                    Row {
                        id: content
                        anchors.centerIn: parent
                        spacing: 6
                        ZvIcon {
                            objectName: "chipIcon"
                            visible: slot.modelData.hasIcon
                            anchors.verticalCenter: parent.verticalCenter
                            icon: slot.modelData.icon
                            size: 12
                            color: slot.look.content
                        }
                        ZvLabel {
                            objectName: "chipLabel"
                            anchors.verticalCenter: parent.verticalCenter
                            text: qsTr(slot.modelData.label)
                            textStyle: ZvText.xs(slot.look.content, 500)
                        }
                    }

                    ZvHover {
                        id: hover
                        objectName: "chipHover"
                        anchors.fill: parent
                        active: root.enabled
                        onTapped: root.changed(slot.modelData.value)
                    }
                }

                Item {
                    width: slot.place.marginRight
                    height: 1
                }
            }
        }
    }

    Rectangle {
        objectName: "chipGroupFrame"
        visible: root.segmented
        anchors.fill: parent
        radius: ZvChipGroupStyle.segmentRadius
        color: "transparent"
        border.width: 1
        border.color: ZvTheme.border
    }
}
