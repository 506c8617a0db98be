import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Documents

// One line of the lines editor. Its inputs take their first text from the line and then follow
// their own rules: the total follows the price, quantity and rate unless it is being typed in;
// a typed total gives the unit price back (4 decimals).
Row {
    id: root

    required property OcrFileEntry entry
    required property int lineIndex
    property var rateChoices: []

    readonly property var line: entry.draft.lines[lineIndex] || ({})
    readonly property real unit: (width - 30 - spacing * 4) / 10

    objectName: "ocrLineRow" + lineIndex
    spacing: 6

    function syncTtc() {
        if (!ttc.inputFocused)
            ttc.text = root.entry.draft.lines[root.lineIndex] ? root.entry.draft.lines[root.lineIndex].totalTtcText : "";
    }

    OcrMiniInput {
        id: ht
        objectName: "ocrLineHt"
        width: root.unit * 3
        numeric: true
        placeholder: "0.00"
        Component.onCompleted: text = root.line.unitPriceText || ""
        onEdited: (text) => { root.entry.setLineField(root.lineIndex, "unitPrice", text); root.syncTtc(); }
    }
    OcrMiniInput {
        id: qty
        objectName: "ocrLineQty"
        width: root.unit * 2
        numeric: true
        placeholder: "1"
        alignment: Text.AlignHCenter
        Component.onCompleted: text = root.line.quantityText || "1"
        onEdited: (text) => { root.entry.setLineField(root.lineIndex, "quantity", text); root.syncTtc(); }
    }
    OcrMiniDropdown {
        objectName: "ocrLineRate"
        width: root.unit * 2
        menuWidth: 120
        items: root.rateChoices.map(r => ({ value: r, label: OcrLooks.numberText(r) + "%" }))
        value: root.line.taxRate
        onChanged: (value) => { root.entry.setLineField(root.lineIndex, "taxRate", value); root.syncTtc(); }
    }
    OcrMiniInput {
        id: ttc
        objectName: "ocrLineTtc"
        width: root.unit * 3
        numeric: true
        placeholder: "0.00"
        Component.onCompleted: text = root.line.totalTtcText || ""
        onEdited: (text) => {
            if (root.entry.setLineTotal(root.lineIndex, text))
                ht.text = root.entry.draft.lines[root.lineIndex].unitPriceText;
        }
    }
    Rectangle {
        objectName: "ocrLineDelete"
        width: 30; height: 30; radius: 8
        color: deleteHover.hovered ? "#FEE2E2" : "transparent"
        ZvIcon { anchors.centerIn: parent; icon: "fa-solid fa-trash-can"; size: 12; color: deleteHover.hovered ? "#DC2626" : ZvTheme.textMuted }
        ZvHover { id: deleteHover; anchors.fill: parent; onTapped: root.entry.removeLine(root.lineIndex) }
    }
}
