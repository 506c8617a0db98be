import QtQuick
import Orvantis.Ui
import Orvantis.Settings

// The colour picker of a colour input: the saturation-value square, the hue strip and the six-digit field.
// It starts from the colour it was opened with and reports every change through `report`.
ZvPopoverPanel {
    id: root

    property color initial: "#6366F1"
    property var report: null
    property var hsv: VCardRules.toHsv(initial)
    readonly property color current: VCardRules.fromHsv(hsv.hue, hsv.saturation, hsv.value)

    function set(next, fromHex) {
        hsv = next;
        const colour = VCardRules.fromHsv(next.hue, next.saturation, next.value);
        if (!fromHex)
            hexField.text = VCardRules.colorHex(colour).substring(1);
        if (report)
            report(VCardRules.colorHex(colour));
    }

    // The soft shadow under both markers: one shared texture.
    component MarkerShadow: ZvBoxShadow {
        objectName: "vcardHsvMarkerShadow"
        anchors.fill: parent
        anchors.margins: -extent
        color: "#66000000"
        blur: 2
        radius: 7
    }

    objectName: "vcardHsvPicker"
    padding: 12
    radius: 20
    width: 248
    height: implicitHeight

    Column {
        id: column
        spacing: 0

        VCardHsvField {
            id: square
            objectName: "vcardHsvSquare"
            width: 224
            height: 140
            radius: 6
            hue: root.hsv.hue
            Item {
                objectName: "vcardHsvSquareMarker"
                x: root.hsv.saturation * 224 - 7
                y: (1 - root.hsv.value) * 140 - 7
                width: 14; height: 14
                MarkerShadow {}
                Rectangle {
                    anchors.fill: parent
                    radius: 7
                    color: "transparent"
                    border.width: 2
                    border.color: "white"
                }
            }
            MouseArea {
                anchors.fill: parent
                function pick(mouse) {
                    root.set({ hue: root.hsv.hue, saturation: Math.max(0, Math.min(1, mouse.x / 224)), value: 1 - Math.max(0, Math.min(1, mouse.y / 140)) }, false);
                }
                onPressed: mouse => pick(mouse)
                onPositionChanged: mouse => pick(mouse)
            }
        }
        Item { width: 1; height: 10 }
        VCardHsvField {
            id: strip
            objectName: "vcardHsvStrip"
            strip: true
            width: 224
            height: 14
            radius: 7
            Item {
                objectName: "vcardHsvStripMarker"
                x: root.hsv.hue / 360 * 224 - 7
                width: 14; height: 14
                MarkerShadow {}
                Rectangle {
                    anchors.fill: parent
                    radius: 7
                    color: VCardRules.fromHsv(root.hsv.hue, 1, 1)
                    border.width: 2
                    border.color: "white"
                }
            }
            MouseArea {
                anchors.fill: parent
                function pick(mouse) {
                    root.set({ hue: Math.max(0, Math.min(1, mouse.x / 224)) * 360, saturation: root.hsv.saturation, value: root.hsv.value }, false);
                }
                onPressed: mouse => pick(mouse)
                onPositionChanged: mouse => pick(mouse)
            }
        }
        Item { width: 1; height: 12 }
        ZvTextField {
            id: hexField
            objectName: "vcardHsvHex"
            width: 224
            dense: true
            prefix: Component { ZvLabel { text: "#"; textStyle: ZvText.mono(ZvTheme.textMuted) } }
            text: VCardRules.colorHex(root.initial).substring(1)
            maxLength: 6
            inputFilters: [{ filter: t => t.replace(/[^0-9a-fA-F]/g, "") }]
            onChanged: typed => {
                if (/^[0-9a-fA-F]{6}$/.test(typed))
                    root.set(VCardRules.toHsv(VCardRules.hexColor(typed)), true);
            }
        }
    }
}
