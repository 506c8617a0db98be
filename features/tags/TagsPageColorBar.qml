import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Tags

// The colour bar of the tags page: the twelve palette swatches with their counts over the loaded
// tags (a tap chooses or clears the colour filter), "Toutes les couleurs" while a colour is chosen,
// and the "Grouper par couleur" switch. Stacked on a phone, one line otherwise.
Item {
    id: root

    property TagsPageState pageState: null
    property bool mobile: false

    readonly property bool colorChosen: pageState ? pageState.colorFilter.length > 0 : false

    objectName: "tagsColorBar"
    implicitHeight: root.mobile ? stacked.implicitHeight : Math.max(line.implicitHeight, groupSwitch.implicitHeight)

    Component {
        id: swatches
        Flow {
            spacing: 8
            Repeater {
                model: root.pageState ? root.pageState.colorBar : []
                delegate: Item {
                    id: swatch
                    required property var modelData
                    readonly property bool chosen: modelData.chosen
                    readonly property color swatchColor: modelData.hex
                    objectName: "tagsSwatch" + modelData.hex.substring(1)
                    width: 30
                    height: 30
                    opacity: modelData.count === 0 && !chosen ? 0.35 : 1
                    Behavior on opacity { NumberAnimation { duration: 150 } }

                    // The soft glow of a hovered swatch.
                    Rectangle {
                        anchors.centerIn: parent
                        width: 30
                        height: 30
                        radius: 15
                        color: TagColors.withAlpha(swatch.swatchColor, 0.25)
                        opacity: hover.hovered ? 1 : 0
                        Behavior on opacity { NumberAnimation { duration: 150 } }
                    }
                    // The ring of the chosen swatch.
                    Rectangle {
                        anchors.centerIn: parent
                        width: 30
                        height: 30
                        radius: 15
                        color: "transparent"
                        border.width: 2
                        border.color: swatch.swatchColor
                        opacity: swatch.chosen ? 1 : 0
                        Behavior on opacity { NumberAnimation { duration: 150 } }
                    }
                    Rectangle {
                        anchors.centerIn: parent
                        width: 24
                        height: 24
                        radius: 12
                        color: swatch.swatchColor
                    }
                    ZvHover { id: hover; anchors.fill: parent; focusRadius: 15; onTapped: root.pageState.toggleColor(swatch.modelData.hex) }
                    ZvTooltip { text: qsTr(swatch.modelData.label) + " (" + swatch.modelData.count + ")" }
                }
            }
            ZvButton {
                objectName: "tagsAllColors"
                visible: root.colorChosen
                label: "Toutes les couleurs"
                variant: ZvButtonVariant.Ghost
                size: ZvButtonSize.Sm
                onClicked: root.pageState.clearColor()
            }
        }
    }

    Column {
        id: stacked
        visible: root.mobile
        width: root.width
        spacing: 8
        ZvLabel { text: qsTr("Couleur"); textStyle: ZvText.sm(ZvTheme.textMuted) }
        Loader { width: parent.width; sourceComponent: root.mobile ? swatches : null }
        Loader { width: parent.width; sourceComponent: root.mobile ? switchComponent : null }
    }

    Row {
        id: line
        visible: !root.mobile
        width: root.width - groupSwitch.width - 16
        spacing: 12
        ZvLabel {
            id: colorLabel
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Couleur")
            textStyle: ZvText.sm(ZvTheme.textMuted)
        }
        Loader {
            width: line.width - colorLabel.width - line.spacing
            sourceComponent: root.mobile ? null : swatches
        }
    }
    Loader {
        id: groupSwitch
        visible: !root.mobile
        width: 190
        anchors.right: parent.right
        anchors.verticalCenter: line.verticalCenter
        sourceComponent: root.mobile ? null : switchComponent
    }

    Component {
        id: switchComponent
        ZvSwitch {
            objectName: "tagsGroupSwitch"
            label: "Grouper par couleur"
            value: root.pageState ? root.pageState.groupByColor : false
            onChanged: (value) => root.pageState.groupByColor = value
        }
    }
}
