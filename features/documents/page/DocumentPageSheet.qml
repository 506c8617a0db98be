import QtQuick
import Orvantis.Ui
import Orvantis.Documents

// A plain rendering of a document (header, party, lines, totals, notes) that stands in for its
// PDF. `sheet` is the page state's sheet: the texts ready to show.
Item {
    id: root

    property var sheet: ({})
    readonly property var lines: sheet.lines || []
    readonly property real columnUnit: (width - 48) / 7.8

    objectName: "documentSheet"
    implicitHeight: column.implicitHeight + 48

    component Cell: ZvLabel {
        property real units: 1
        property bool alignEnd: true
        width: root.columnUnit * units
        horizontalAlignment: alignEnd ? Text.AlignRight : Text.AlignLeft
        elide: Text.ElideRight
    }
    component TotalLine: Item {
        property string label
        property string amount
        property bool strong: false
        width: parent ? parent.width : 0
        implicitHeight: totalLabel.implicitHeight
        ZvLabel { id: totalLabel; text: parent.label; textStyle: parent.strong ? ZvText.sm(ZvTheme.textPrimary, 700) : ZvText.xs(ZvTheme.textMuted) }
        ZvLabel { anchors.right: parent.right; text: parent.amount; textStyle: parent.strong ? ZvText.sm(ZvTheme.textPrimary, 700) : ZvText.xs(ZvTheme.textPrimary) }
    }

    Column {
        id: column
        x: 24
        y: 24
        width: root.width - 48
        spacing: 0

        // The dates stand at the right of the title, or under it when the sheet is too narrow.
        Item {
            readonly property bool stacked: titleColumn.implicitWidth + dates.implicitWidth + 16 > width
            width: parent.width
            implicitHeight: stacked ? titleColumn.implicitHeight + 8 + dates.implicitHeight : Math.max(titleColumn.implicitHeight, dates.implicitHeight)
            Column {
                id: titleColumn
                spacing: 4
                ZvLabel { text: root.sheet.kind || ""; textStyle: ZvText.sans(ZvTheme.textMuted, 12, 700) }
                ZvLabel { text: root.sheet.number || ""; textStyle: ZvText.xl(ZvTheme.textPrimary, 700) }
            }
            Column {
                id: dates
                anchors.right: parent.right
                y: parent.stacked ? titleColumn.implicitHeight + 8 : 0
                ZvLabel { anchors.right: parent.right; text: root.sheet.issued || ""; textStyle: ZvText.xs(ZvTheme.textMuted) }
                ZvLabel { anchors.right: parent.right; visible: (root.sheet.due || "").length > 0; text: root.sheet.due || ""; textStyle: ZvText.xs(ZvTheme.textMuted) }
            }
        }
        Item { width: 1; height: 20 }

        Column {
            visible: !!root.sheet.hasParty
            width: parent.width
            spacing: 2
            ZvLabel { text: root.sheet.partyTitle || ""; textStyle: ZvText.sans(ZvTheme.textMuted, 10, 600, 0, 0.6) }
            Item { width: 1; height: 2 }
            ZvLabel { text: root.sheet.partyName || ""; textStyle: ZvText.sm(ZvTheme.textPrimary, 600) }
            ZvLabel { visible: (root.sheet.partyAddress || "").length > 0; text: root.sheet.partyAddress || ""; textStyle: ZvText.xs(ZvTheme.textSecondary) }
            ZvLabel { visible: (root.sheet.partyPlace || "").length > 0; text: root.sheet.partyPlace || ""; textStyle: ZvText.xs(ZvTheme.textSecondary) }
            ZvLabel { visible: (root.sheet.partyVat || "").length > 0; text: root.sheet.partyVat || ""; textStyle: ZvText.xs(ZvTheme.textSecondary) }
            Item { width: 1; height: 18 }
        }

        Row {
            height: 28
            Cell { units: 3; alignEnd: false; text: qsTr("Description").toUpperCase(); textStyle: ZvText.sans(ZvTheme.textMuted, 10, 600) }
            Cell { units: 1; text: qsTr("Qté").toUpperCase(); textStyle: ZvText.sans(ZvTheme.textMuted, 10, 600) }
            Cell { units: 1.4; text: qsTr("PU HT").toUpperCase(); textStyle: ZvText.sans(ZvTheme.textMuted, 10, 600) }
            Cell { units: 1; text: qsTr("TVA"); textStyle: ZvText.sans(ZvTheme.textMuted, 10, 600) }
            Cell { units: 1.4; text: qsTr("Total HT").toUpperCase(); textStyle: ZvText.sans(ZvTheme.textMuted, 10, 600) }
        }
        DocumentPageRule { width: parent.width }
        Repeater {
            model: root.lines
            delegate: Column {
                id: lineRow
                required property var modelData
                width: column.width
                Row {
                    height: 32
                    Cell { anchors.verticalCenter: parent.verticalCenter; units: 3; alignEnd: false; text: lineRow.modelData.description; textStyle: ZvText.xs(ZvTheme.textPrimary) }
                    Cell { anchors.verticalCenter: parent.verticalCenter; units: 1; text: lineRow.modelData.quantity; textStyle: ZvText.xs(ZvTheme.textPrimary) }
                    Cell { anchors.verticalCenter: parent.verticalCenter; units: 1.4; text: lineRow.modelData.unitPrice; textStyle: ZvText.xs(ZvTheme.textPrimary) }
                    Cell { anchors.verticalCenter: parent.verticalCenter; units: 1; text: lineRow.modelData.vat; textStyle: ZvText.xs(ZvTheme.textPrimary) }
                    Cell { anchors.verticalCenter: parent.verticalCenter; units: 1.4; text: lineRow.modelData.total; textStyle: ZvText.xs(ZvTheme.textPrimary, 600) }
                }
                DocumentPageRule { width: parent.width }
            }
        }
        Item { width: 1; height: 16 }
        Column {
            anchors.right: parent.right
            width: Math.min(240, parent.width)
            spacing: 6
            TotalLine { label: qsTr("Sous-total HT"); amount: root.sheet.subtotal || "" }
            TotalLine { label: qsTr("TVA"); amount: root.sheet.tax || "" }
            DocumentPageRule { width: parent.width }
            TotalLine { label: qsTr("Total TTC"); amount: root.sheet.total || ""; strong: true }
        }
        Column {
            visible: (root.sheet.notes || "").length > 0
            width: parent.width
            spacing: 4
            Item { width: 1; height: 16 }
            ZvLabel { text: qsTr("Notes").toUpperCase(); textStyle: ZvText.sans(ZvTheme.textMuted, 10, 600, 0, 0.6) }
            ZvLabel { width: parent.width; wrapMode: Text.Wrap; text: root.sheet.notes || ""; textStyle: ZvText.xs(ZvTheme.textMuted) }
        }
    }
}
