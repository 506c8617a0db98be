import QtQuick
import Orvantis.Ui
import Orvantis.Settings

// A colour as six hexadecimal digits, typed (upper-cased, other characters dropped) or picked from
// the palette that the swatch opens in a popover; each complete colour is reported through
// `picked`. The field keeps its own text from its first showing.
Column {
    id: root

    property string label
    property string initialValue
    property string help
    property bool editable: true
    // What the field shows (typed, pasted or picked), which the swatch and the owner's preview follow.
    property string current
    readonly property bool complete: SettingsFields.isCompleteColour(current)
    readonly property bool paletteOpen: paletteRequest !== null
    readonly property var palette: ["6366F1", "4F46E5", "8B5CF6", "7C3AED", "A855F7", "EC4899", "F43F5E", "EF4444", "F97316", "F59E0B",
        "EAB308", "84CC16", "22C55E", "10B981", "14B8A6", "06B6D4", "0EA5E9", "3B82F6", "64748B", "111827"]
    property var paletteRequest: null

    signal picked(string digits)

    objectName: "settingsColorField"
    spacing: 6

    // A disc of the palette: shown, reported once, and the popover closed (by its caller).
    function choose(digits) {
        current = digits;
        input.text = digits;
        picked(digits);
    }
    function openPalette() {
        if (!root.editable || root.paletteRequest)
            return;
        const request = ZvOverlays.popover(swatch, paletteComponent, { width: 232, gap: 6, properties: { selected: root.current, colours: root.palette } });
        const finish = result => {
            if (!root)
                return;
            root.paletteRequest = null;
            if (typeof result === "string" && SettingsFields.isCompleteColour(result))
                root.choose(result);
        };
        if (request.done) {
            finish(request.result);
            return;
        }
        root.paletteRequest = request;
        request.completed.connect(finish);
    }
    Component.onCompleted: {
        current = SettingsFields.colourInput(initialValue);
        input.text = current;
    }

    Component {
        id: paletteComponent
        ZvPopoverPanel {
            id: panel
            property string selected
            property var colours: []
            objectName: "settingsColorPalette"
            padding: 10
            radius: 12
            width: 232
            Flow {
                width: panel.contentWidth
                spacing: 8
                Repeater {
                    model: panel.colours
                    delegate: Item {
                        required property string modelData
                        objectName: "settingsColorDisc_" + modelData
                        width: 26
                        height: 26
                        ZvBoxShadow {
                            visible: discHover.hovered
                            anchors.fill: parent
                            anchors.margins: -extent
                            color: "#33000000"
                            offsetY: 2
                            blur: 6
                            radius: 13
                        }
                        Rectangle {
                            anchors.fill: parent
                            radius: 13
                            color: "#" + parent.modelData
                            // A thin edge in the dark theme keeps the darkest disc apart from the surface.
                            border.width: parent.modelData === panel.selected ? 2 : ZvTheme.isDark ? 1 : 0
                            border.color: parent.modelData === panel.selected ? ZvTheme.textPrimary : ZvTheme.border
                        }
                        ZvHover {
                            id: discHover
                            anchors.fill: parent
                            cursorShape: Qt.PointingHandCursor
                            onTapped: panel.ZvOverlay.close(parent.modelData)
                        }
                    }
                }
            }
        }
    }

    ZvFieldLabel { text: root.label }
    Row {
        width: parent.width
        spacing: 10
        Item {
            id: swatch
            objectName: "settingsColorSwatch"
            width: 36
            height: 36
            ZvBoxShadow {
                anchors.fill: parent
                anchors.margins: -extent
                color: "#1A000000"
                offsetY: 1
                blur: 4
                radius: 18
            }
            Rectangle {
                anchors.fill: parent
                radius: 18
                color: "#FFFFFFFF"
                border.width: 1
                border.color: ZvTheme.border
            }
            Rectangle {
                objectName: "settingsColorDot"
                anchors.fill: parent
                anchors.margins: 3
                radius: width / 2
                color: root.complete ? "#" + root.current : "#FFD1D5DB"
            }
            ZvHover {
                anchors.fill: parent
                cursorShape: root.editable ? Qt.PointingHandCursor : Qt.ArrowCursor
                onTapped: root.openPalette()
            }
        }
        ZvTextField {
            id: input
            objectName: "settingsColorInput"
            width: parent.width - swatch.width - 10
            dense: true
            enabled: root.editable
            placeholder: "6366F1"
            maxLength: 6
            autocorrect: false
            capitalization: "characters"
            // Pasted "#6366f1" loses its "#" before the length is cut.
            inputFilters: [{ filter: (text) => SettingsFields.colourInput(text) }]
            prefix: Component { ZvLabel { leftPadding: 10; text: "#"; textStyle: ZvText.mono(ZvTheme.textMuted, 13) } }
            onChanged: (value) => {
                root.current = value;
                if (SettingsFields.isCompleteColour(value))
                    root.picked(value);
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
