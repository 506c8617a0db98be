import QtQuick
import Orvantis.Ui
import Orvantis.SupportingDocuments

// One document of the mobile list: label and date · counterparty over the amount, the category badges, then
// the links (or the link pill) with "Voir le fichier" and "Supprimer". Tinted amber while not linked.
Rectangle {
    id: root

    property var document: ({})
    signal linkRequested()
    signal openRequested()
    signal deleteRequested()

    objectName: "sdMobileDocumentCard"
    implicitHeight: column.implicitHeight + 24
    color: document.linked ? "transparent" : Qt.rgba(0.96, 0.62, 0.04, ZvTheme.isDark ? 0.07 : 0.05)

    Column {
        id: column
        x: 16
        y: 12
        width: parent.width - 32
        spacing: 8
        Row {
            width: parent.width
            spacing: 12
            Column {
                width: parent.width - amount.width - 12
                spacing: 2
                Text {
                    width: parent.width
                    text: root.document.label || ""
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    color: ZvTheme.textPrimary
                    font.pixelSize: 14
                    font.weight: Font.DemiBold
                }
                Text {
                    width: parent.width
                    text: root.document.subline || ""
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: ZvTheme.textMuted
                    font.pixelSize: 12
                }
            }
            Text {
                id: amount
                text: root.document.amountText || "-"
                color: ZvTheme.textPrimary
                font.pixelSize: 14
                font.weight: Font.Bold
            }
        }
        CategoryCell { width: parent.width; document: root.document }
        Row {
            width: parent.width
            spacing: 4
            LinksCell {
                width: parent.width - actions.width - 4
                document: root.document
                onLinkRequested: root.linkRequested()
            }
            Row {
                id: actions
                spacing: 2
                ZvScheduleAction {
                    objectName: "sdOpenFile"
                    visible: root.document.hasFile === true
                    label: qsTr("Voir le fichier")
                    icon: ZvIcons.regular(0xF1C1)
                    hover: "#DC2626"
                    onPressed: root.openRequested()
                }
                ZvScheduleAction {
                    objectName: "sdDelete"
                    label: qsTr("Supprimer")
                    icon: ZvIcons.regular(0xF2ED)
                    hover: "#DC2626"
                    onPressed: root.deleteRequested()
                }
            }
        }
    }
}
