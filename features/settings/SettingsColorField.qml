import QtQuick
import Orvantis.Ui
import Orvantis.Settings

// A colour as six hexadecimal digits, typed (upper-cased, other characters dropped) or picked from
// the palette of the swatch; each complete colour is reported through `picked`. The field keeps
// its own text from its first showing.
Column {
    id: root

    property string label
    property string initialValue
    property string help
    property bool editable: true
    readonly property string current: input.text
    readonly property bool complete: SettingsFields.isCompleteColour(input.text)
    readonly property var palette: ["6366F1", "4F46E5", "8B5CF6", "7C3AED", "A855F7", "EC4899", "F43F5E", "EF4444", "F97316", "F59E0B",
        "EAB308", "84CC16", "22C55E", "10B981", "14B8A6", "06B6D4", "0EA5E9", "3B82F6", "64748B", "111827"]

    signal picked(string digits)

    objectName: "settingsColorField"
    spacing: 6

    function choose(digits) {
        input.text = digits;
        paletteBox.visible = false;
    }

    ZvFieldLabel { text: root.label }
    Row {
        width: parent.width
        spacing: 10
        Rectangle {
            id: swatch
            objectName: "settingsColorSwatch"
            width: 36
            height: 36
            radius: 18
            color: "#FFFFFFFF"
            border.width: 1
            border.color: ZvTheme.border
            Rectangle {
                anchors.fill: parent
                anchors.margins: 3
                radius: width / 2
                color: root.complete ? "#" + input.text : "#FFD1D5DB"
            }
            ZvHover {
                anchors.fill: parent
                cursorShape: root.editable ? Qt.PointingHandCursor : Qt.ArrowCursor
                onTapped: if (root.editable) paletteBox.visible = !paletteBox.visible
            }
        }
        ZvTextField {
            id: input
            objectName: "settingsColorInput"
            width: parent.width - swatch.width - 10
            dense: true
            enabled: root.editable
            placeholder: "6366F1"
            maxLength: 7
            prefix: Component { ZvLabel { leftPadding: 10; text: "#"; textStyle: ZvText.mono(ZvTheme.textMuted, 13) } }
            Component.onCompleted: text = root.initialValue
            onChanged: (value) => {
                const cleaned = SettingsFields.colourInput(value);
                if (cleaned !== value)
                    text = cleaned;
                if (SettingsFields.isCompleteColour(cleaned))
                    root.picked(cleaned);
            }
        }
    }
    Rectangle {
        id: paletteBox
        objectName: "settingsColorPalette"
        visible: false
        width: 232
        height: paletteFlow.implicitHeight + 20
        radius: 12
        color: ZvTheme.surface
        border.color: ZvTheme.border
        Flow {
            id: paletteFlow
            x: 10
            y: 10
            width: parent.width - 20
            spacing: 8
            Repeater {
                model: root.palette
                delegate: Rectangle {
                    required property string modelData
                    width: 26
                    height: 26
                    radius: 13
                    color: "#" + modelData
                    border.width: modelData === input.text ? 2 : 0
                    border.color: ZvTheme.textPrimary
                    ZvHover {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onTapped: root.choose(parent.modelData)
                    }
                }
            }
        }
    }
    ZvLabel {
        visible: root.help.length > 0
        width: parent.width
        text: root.help
        textStyle: ZvText.xs(ZvTheme.textMuted)
        wrapMode: Text.Wrap
    }
}
