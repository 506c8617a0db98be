import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Documents

// The lines of a draft in a compact table: unit price excl. VAT, quantity, VAT rate and total
// incl. VAT (typing the total computes the unit price back), a delete button per line,
// "Ajouter", and the totals row.
Rectangle {
    id: root

    required property OcrFileEntry entry
    property var rates: []

    readonly property var d: entry.draft
    // Every rate of the shop and of the lines, once each, ascending.
    readonly property var rateChoices: {
        const all = [];
        const push = (r) => { if (all.indexOf(r) < 0) all.push(r); };
        for (let i = 0; i < rates.length; ++i) push(Number(rates[i]));
        for (let j = 0; j < d.lines.length; ++j) push(Number(d.lines[j].taxRate));
        return all.sort((a, b) => a - b);
    }

    objectName: "ocrLinesEditor"
    implicitHeight: column.implicitHeight + 24
    height: implicitHeight
    radius: 12
    color: ZvTheme.surfaceAlt

    Column {
        id: column
        x: 12; y: 12
        width: parent.width - 24
        spacing: 8

        Item {
            width: parent.width
            height: 20
            Row {
                spacing: 6
                ZvIcon { anchors.verticalCenter: parent.verticalCenter; icon: "fa-solid fa-list"; size: 11; color: ZvTheme.textSecondary }
                Text { text: qsTr("LIGNES"); font.pixelSize: 11; font.weight: Font.Bold; color: ZvTheme.textSecondary }
            }
            Text {
                objectName: "ocrAddLine"
                anchors.right: parent.right
                text: "+ " + qsTr("Ajouter")
                font.pixelSize: 12; font.weight: Font.DemiBold
                color: addHover.hovered ? "#5B21B6" : "#7C3AED"
                ZvHover { id: addHover; anchors.fill: parent; onTapped: root.entry.addLine(root.rateChoices) }
            }
        }

        Row {
            width: parent.width
            spacing: 6
            readonly property real unit: (width - 30 - 6 * 4) / 10
            Text { width: parent.unit * 3; text: qsTr("HT unit."); font.pixelSize: 10; color: ZvTheme.textMuted }
            Text { width: parent.unit * 2; text: qsTr("Qté"); font.pixelSize: 10; color: ZvTheme.textMuted; horizontalAlignment: Text.AlignHCenter }
            Text { width: parent.unit * 2; text: qsTr("TVA"); font.pixelSize: 10; color: ZvTheme.textMuted }
            Text { width: parent.unit * 3; text: qsTr("TTC total"); font.pixelSize: 10; color: ZvTheme.textMuted }
        }

        Text {
            objectName: "ocrNoLines"
            visible: root.d.lines.length === 0
            width: parent.width
            wrapMode: Text.WordWrap
            font.pixelSize: 12
            color: ZvTheme.textMuted
            text: root.d.readTotalHt === null || root.d.readTotalHt === undefined ? qsTr("Aucune ligne. Cliquez sur « Ajouter ».")
                : qsTr("Aucune ligne détectée. Total lu : {totalHtHint} HT{p2}.").replace("{totalHtHint}", DocStatuses.money(root.d.readTotalHt))
                    .replace("{p2}", root.d.readTotalTtc === null || root.d.readTotalTtc === undefined ? "" : " · " + DocStatuses.money(root.d.readTotalTtc) + " TTC")
        }

        Repeater {
            id: rows
            model: root.d.lines.length
            delegate: OcrLineRow {
                required property int index
                width: column.width
                entry: root.entry
                lineIndex: index
                rateChoices: root.rateChoices
            }
        }

        Rectangle { visible: root.d.lines.length > 0; width: parent.width; height: 1; color: ZvTheme.divider }
        Row {
            objectName: "ocrLineTotals"
            visible: root.d.lines.length > 0
            width: parent.width
            readonly property real unit: width / 12
            Column {
                width: parent.unit * 4
                Text { text: qsTr("Total HT"); font.pixelSize: 10; color: ZvTheme.textMuted }
                Text { objectName: "ocrTotalHt"; text: DocStatuses.money(root.d.totalHt); font.pixelSize: 13; font.weight: Font.DemiBold; color: ZvTheme.textPrimary }
            }
            Column {
                width: parent.unit * 3
                Text { text: qsTr("TVA"); font.pixelSize: 10; color: ZvTheme.textMuted }
                Text { text: DocStatuses.money(root.d.totalTax); font.pixelSize: 13; font.weight: Font.DemiBold; color: "#D97706" }
            }
            Column {
                width: parent.unit * 4
                Text { text: qsTr("Total TTC"); font.pixelSize: 10; color: ZvTheme.textMuted }
                Text { objectName: "ocrTotalTtc"; text: DocStatuses.money(root.d.totalTtc); font.pixelSize: 15; font.weight: Font.Bold; color: "#16A34A" }
            }
        }
    }
}
