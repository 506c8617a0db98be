import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Documents

// The amber banner of a file the backend flags as a duplicate: what it duplicates, "Comparer" and
// "Voir l'existant" (both with the existing document's id), "Importer quand même" and, when the backend
// already made the document, "Ne pas importer".
Rectangle {
    id: root

    required property OcrFileEntry entry
    signal dismiss
    signal discard
    signal open
    signal compare

    readonly property bool known: entry.duplicateOfDocumentId > 0
    objectName: "ocrDuplicateWarning"
    implicitHeight: column.implicitHeight + 24
    height: visible ? implicitHeight : 0
    radius: 12
    color: ZvTheme.isDark ? "#451A03" : "#FFFBEB"
    border.color: "#FCD34D"

    Column {
        id: column
        x: 12; y: 12
        width: parent.width - 24
        spacing: 8
        Row {
            spacing: 10
            Rectangle {
                width: 30; height: 30; radius: 15; color: "#FEF3C7"
                ZvIcon { anchors.centerIn: parent; icon: "fa-solid fa-triangle-exclamation"; size: 13; color: "#D97706" }
            }
            Text { anchors.verticalCenter: parent.verticalCenter; text: qsTr("Suspicion de doublon"); font.pixelSize: 14; font.weight: Font.Bold; color: "#92400E" }
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                height: 18; radius: 9; width: same.implicitWidth + 12; color: "#FDE68A"
                Text { id: same; anchors.centerIn: parent; text: qsTr("Fichier identique"); font.pixelSize: 10; font.weight: Font.Bold; color: "#92400E" }
            }
        }
        Text {
            width: parent.width
            wrapMode: Text.WordWrap
            font.pixelSize: 12
            color: "#92400E"
            text: root.known ? qsTr("Ce fichier a déjà été importé (document #{id}). Vérifiez avant de confirmer.").replace("{id}", root.entry.duplicateOfDocumentId)
                : qsTr("Un document identique semble déjà exister. Vérifiez avant de confirmer.")
        }
        Flow {
            width: parent.width
            spacing: 12
            Rectangle {
                objectName: "ocrCompare"
                height: 28; radius: 8; width: compareRow.implicitWidth + 20
                color: compareHover.hovered && root.known ? "#B45309" : "#D97706"
                opacity: root.known ? 1 : 0.6
                Row {
                    id: compareRow
                    anchors.centerIn: parent
                    spacing: 6
                    ZvIcon { icon: ZvIcons.solid(0xF0DB); size: 11; color: "white"; anchors.verticalCenter: parent.verticalCenter }
                    Text { text: qsTr("Comparer"); font.pixelSize: 12; font.weight: Font.DemiBold; color: "white" }
                }
                ZvHover { id: compareHover; anchors.fill: parent; enabled: root.known; onTapped: root.compare() }
            }
            Rectangle {
                objectName: "ocrOpenExisting"
                height: 28; radius: 8; width: openRow.implicitWidth + 20
                color: openHover.hovered && root.known ? "#FDE68A" : "#FEF3C7"
                opacity: root.known ? 1 : 0.6
                Row {
                    id: openRow
                    anchors.centerIn: parent
                    spacing: 6
                    ZvIcon { icon: ZvIcons.solid(0xF08E); size: 11; color: "#92400E"; anchors.verticalCenter: parent.verticalCenter }
                    Text { text: qsTr("Voir l'existant"); font.pixelSize: 12; font.weight: Font.DemiBold; color: "#92400E" }
                }
                ZvHover { id: openHover; anchors.fill: parent; enabled: root.known; onTapped: root.open() }
            }
            Text {
                objectName: "ocrImportAnyway"
                height: 28; verticalAlignment: Text.AlignVCenter
                text: qsTr("Importer quand même")
                font.pixelSize: 12; font.weight: Font.DemiBold; font.underline: anywayHover.hovered
                color: "#B45309"
                ZvHover { id: anywayHover; anchors.fill: parent; onTapped: root.dismiss() }
            }
            Text {
                objectName: "ocrDoNotImport"
                visible: root.entry.draft.documentId !== undefined && root.entry.draft.documentId !== null
                height: 28; verticalAlignment: Text.AlignVCenter
                text: qsTr("Ne pas importer")
                font.pixelSize: 12; font.weight: Font.DemiBold; font.underline: discardHover.hovered
                color: "#DC2626"
                ZvHover { id: discardHover; anchors.fill: parent; onTapped: root.discard() }
            }
        }
    }
}
