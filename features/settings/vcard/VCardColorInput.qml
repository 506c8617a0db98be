import QtQuick
import Orvantis.Ui
import Orvantis.Settings

// A colour input of the card: the swatch and its label; a tap opens the HSV picker in a popover, whose every
// change is reported as "#" and six upper-case digits.
Row {
    id: root

    property string label
    property string value
    signal picked(string value)

    spacing: 8

    Rectangle {
        id: box
        width: 40
        height: 40
        radius: 10
        color: ZvTheme.surface
        border.width: 1
        border.color: hover.hovered ? ZvTheme.borderStrong : ZvTheme.border
        Rectangle {
            anchors.fill: parent
            anchors.margins: 3
            radius: 8
            color: VCardRules.hexColor(root.value)
        }
        ZvHover {
            id: hover
            anchors.fill: parent
            focusRadius: 10
            onTapped: ZvOverlays.popover(box, pickerComponent, {
                width: 248,
                gap: 6,
                properties: { initial: VCardRules.hexColor(root.value), report: colour => root.picked(colour) }
            })
        }
    }
    ZvLabel {
        anchors.verticalCenter: parent.verticalCenter
        text: root.label
        textStyle: ZvText.xs(ZvTheme.textSecondary, 500)
    }
    Component { id: pickerComponent; VCardHsvPicker { } }
}
