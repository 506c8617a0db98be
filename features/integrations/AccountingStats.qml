import QtQuick
import Orvantis.Ui

// The sending statistics: four tiles a row from 720 pixels, two below, 10 pixels apart.
Item {
    id: root

    required property var tiles
    readonly property int perRow: width >= 720 ? 4 : 2
    readonly property real tileWidth: (width - (perRow - 1) * 10) / perRow

    implicitHeight: Math.ceil(tiles.length / perRow) * 70 - 10
    height: implicitHeight

    Repeater {
        model: root.tiles
        Rectangle {
            required property var modelData
            required property int index
            objectName: "accountingStat"
            x: (index % root.perRow) * (root.tileWidth + 10)
            y: Math.floor(index / root.perRow) * 70
            width: root.tileWidth
            height: 60
            radius: 12
            color: ZvTheme.surfaceAlt
            border.width: 1
            border.color: ZvTheme.border
            Row {
                x: 12
                anchors.verticalCenter: parent.verticalCenter
                spacing: 10
                ZvIconBox { anchors.verticalCenter: parent.verticalCenter; size: 34; iconSize: 13; icon: modelData.icon; iconColor: modelData.color; backgroundColor: Qt.rgba(modelData.color.r, modelData.color.g, modelData.color.b, 0.12) }
                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    width: root.tileWidth - 34 - 34
                    ZvStatValue { objectName: "accountingStatValue"; width: parent.width; valueText: String(modelData.value); elide: Text.ElideRight; textStyle: ZvText.base(ZvTheme.textPrimary, 700) }
                    ZvLabel { width: parent.width; text: modelData.label; elide: Text.ElideRight; textStyle: ZvText.tiny(ZvTheme.textMuted) }
                }
            }
        }
    }
}
