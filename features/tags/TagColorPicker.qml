import QtQuick
import Orvantis.Ui
import Orvantis.Tags

// The twelve palette colours as round swatches, wrapping over lines. The swatch of the current colour
// (exact or nearest palette entry) is ringed and checked; a click tells picked with the entry's hex,
// also for the selected one.
Flow {
    id: root

    property string value: ""
    property real swatchSize: 30

    signal picked(string hex)

    readonly property string selectedHex: TagColors.paletteHexOf(root.value)

    objectName: "tagColorPicker"
    spacing: 8

    Repeater {
        model: TagColors.palette
        delegate: Item {
            id: swatch

            required property var modelData
            required property int index
            readonly property bool selected: modelData.hex === root.selectedHex
            readonly property color entryColor: modelData.hex

            objectName: "tagColorSwatch_" + index
            width: root.swatchSize
            height: root.swatchSize
            Accessible.role: Accessible.Button
            Accessible.name: qsTr(modelData.label)
            Accessible.checkable: true
            Accessible.checked: swatch.selected

            Rectangle {
                objectName: "tagColorRing"
                anchors.fill: parent
                radius: width / 2
                color: "transparent"
                border.width: 2
                border.color: swatch.selected ? swatch.entryColor : "transparent"
                Behavior on border.color { enabled: !ZvTheme.switching; ColorAnimation { duration: 150 } }
            }
            Rectangle {
                anchors.centerIn: parent
                visible: hover.hovered
                width: disc.width + 8
                height: width
                radius: width / 2
                color: TagColors.withAlpha(swatch.entryColor, 0.45)
                opacity: 0.6
            }
            Rectangle {
                id: disc
                anchors.centerIn: parent
                width: parent.width - 9 // the 2 px ring and a 2.5 px gap on each side
                height: width
                radius: width / 2
                color: swatch.entryColor
                border.width: 1
                border.color: ZvTheme.isDark ? Qt.rgba(0, 0, 0, 0.25) : Qt.rgba(0, 0, 0, 0.08)
                scale: swatch.selected ? 1.0 : 0.94
                Behavior on scale { NumberAnimation { duration: 150 } }
                ZvIcon {
                    objectName: "tagColorCheck"
                    anchors.centerIn: parent
                    visible: swatch.selected
                    icon: ZvIcons.solid(0xF00C)
                    size: root.swatchSize * 0.32
                    color: "white"
                }
            }
            ZvHover {
                id: hover
                anchors.fill: parent
                onTapped: root.picked(swatch.modelData.hex)
            }
            ZvTooltip { text: qsTr(swatch.modelData.label) }
        }
    }
}
