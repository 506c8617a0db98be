import QtQuick
import Orvantis.Ui
import Orvantis.Documents

// What the preview shows of a list row whose PDF cannot be displayed: the type, the number, the party, the dates and
// the total including VAT.
Column {
    id: root

    // The row (a DocumentSummary) and the type's singular name, given by the preview.
    property var summary: null
    property string singular

    readonly property string party: summary && summary.partyName.length > 0 ? summary.partyName : qsTr("Non renseigné")
    readonly property string dueText: summary && summary.dueDate ? qsTr(" · échéance ") + Ops.dateDash(summary.dueDate) : ""

    objectName: "documentsRowPreviewFallback"
    width: parent ? parent.width : 0
    spacing: 0

    ZvLabel {
        objectName: "fallbackType"
        width: parent.width
        text: root.singular.toUpperCase()
        textStyle: ZvText.sans(ZvTheme.textMuted, 12, 700)
        elide: Text.ElideRight
    }
    ZvLabel {
        objectName: "fallbackNumber"
        width: parent.width
        text: root.summary ? root.summary.documentNumber : ""
        textFormat: Text.PlainText
        textStyle: ZvText.xl(ZvTheme.textPrimary, 700)
        wrapMode: Text.Wrap
    }
    Item { width: 1; height: 12 }
    ZvLabel {
        objectName: "fallbackParty"
        width: parent.width
        text: root.party
        textFormat: Text.PlainText
        textStyle: ZvText.sm(ZvTheme.textPrimary, 600)
        wrapMode: Text.Wrap
    }
    ZvLabel {
        objectName: "fallbackDates"
        width: parent.width
        text: qsTr("Émis le {date}{dueDate}").replace("{date}", root.summary && root.summary.date ? Ops.dateDash(root.summary.date) : "-").replace("{dueDate}", root.dueText)
        textStyle: ZvText.sm(ZvTheme.textMuted)
        wrapMode: Text.Wrap
    }
    Item { width: 1; height: 12 }
    ZvLabel {
        objectName: "fallbackTotal"
        width: parent.width
        text: qsTr("Total TTC {total}").replace("{total}", DocStatuses.money(root.summary ? root.summary.total : 0))
        textStyle: ZvText.sm(ZvTheme.textPrimary, 700)
    }
}
