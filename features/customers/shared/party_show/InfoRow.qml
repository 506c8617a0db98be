import QtQuick
import Orvantis.Ui

// One label/value row of a detail card: an optional icon, the label in a 130 px box, then the
// value (a component, usually a text) in the rest of the width. `text` is the plain value's
// shortcut: without a value component it is shown in 13 px main text.
Item {
    id: root

    property string label
    property var icon: null
    property Component value: null
    property string text

    objectName: "infoRow"
    implicitHeight: Math.max(labelText.implicitHeight, valueLoader.item ? valueLoader.item.implicitHeight : 0) + 14

    ZvIcon {
        id: iconItem
        objectName: "infoRowIcon"
        visible: root.icon !== null
        y: 7 + 2
        icon: root.icon
        size: 13
        color: ZvTheme.textFaint
    }
    ZvLabel {
        id: labelText
        objectName: "infoRowLabel"
        x: root.icon !== null ? 13 + 10 : 0
        y: 7
        width: 130
        text: root.label
        textStyle: ZvText.xs(ZvTheme.textMuted, Font.Medium)
        wrapMode: Text.Wrap
    }
    Loader {
        id: valueLoader
        objectName: "infoRowValue"
        x: labelText.x + 130
        y: 7
        width: Math.max(0, root.width - x)
        sourceComponent: root.value !== null ? root.value : plainValue
    }
    Component {
        id: plainValue
        ZvLabel {
            objectName: "infoRowText"
            text: root.text
            textStyle: ZvText.s13(ZvTheme.textPrimary)
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
        }
    }
}
