import QtQuick
import Orvantis.Ui

// The chips of the active filters ("<section>: <label>" with a close icon); nothing when there are
// none. Only the close icon is a tap target: it reports the chip's tag.
Item {
    id: root

    property var tags: []
    signal removeRequested(var tag)

    implicitHeight: tags.length > 0 ? box.height : 0
    visible: tags.length > 0

    Rectangle {
        id: box
        width: root.width
        height: flow.implicitHeight + 24
        radius: 12
        color: ZvTheme.surfaceAlt
        border.color: ZvTheme.border

        Flow {
            id: flow
            x: 12
            y: 12
            width: parent.width - 24
            spacing: 8
            Repeater {
                model: root.tags
                delegate: Rectangle {
                    id: chip
                    required property var modelData
                    objectName: "filterChip"
                    height: 26
                    width: chipRow.implicitWidth + 20
                    radius: 13
                    color: modelData.background
                    border.color: modelData.border
                    Row {
                        id: chipRow
                        anchors.centerIn: parent
                        spacing: 6
                        ZvLabel {
                            anchors.verticalCenter: parent.verticalCenter
                            text: qsTr(chip.modelData.sectionTitle) + ": "
                            textStyle: ZvText.sans(Qt.rgba(chip.modelData.textColor.r, chip.modelData.textColor.g, chip.modelData.textColor.b, 153 / 255), 10, 500)
                        }
                        ZvLabel {
                            objectName: "filterChipLabel"
                            anchors.verticalCenter: parent.verticalCenter
                            text: qsTr(chip.modelData.label)
                            textStyle: ZvText.sans(chip.modelData.textColor, 10, 500)
                        }
                        Item {
                            width: 12
                            height: 12
                            anchors.verticalCenter: parent.verticalCenter
                            ZvIcon { anchors.centerIn: parent; icon: ZvIcons.solid(0xF00D); size: 9; color: chip.modelData.textColor }
                            ZvHover {
                                objectName: "filterChipRemove"
                                anchors.fill: parent
                                anchors.margins: -4
                                onTapped: root.removeRequested(chip.modelData)
                            }
                        }
                    }
                }
            }
        }
    }
}
