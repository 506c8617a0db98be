import QtQuick
import Orvantis.Ui
import Orvantis.Documents

// The files around the document: its original PDF, the e-mail attachments and other files.
ZvCard {
    id: card

    property Item page
    readonly property var detail: page ? page.detail : undefined
    readonly property bool hasOriginal: detail !== undefined && detail.files.hasOriginal
                                        && !!detail.files.originalUrl && detail.files.originalUrl.length > 0

    objectName: "documentCardFiles"
    title: qsTr("Fichiers liés")
    icon: "fa-solid fa-paperclip"

    component Group: Column {
        property var icon
        property color tint
        property string heading
        property int count: 0
        property string emptyText
        default property alias content: holder.data
        width: parent ? parent.width : 0
        spacing: 6
        Row {
            spacing: 6
            ZvIcon { anchors.verticalCenter: parent.verticalCenter; icon: parent.parent.icon; size: 12; color: parent.parent.tint }
            ZvLabel { anchors.verticalCenter: parent.verticalCenter; text: parent.parent.heading + " (" + parent.parent.count + ")"; textStyle: ZvText.xs(ZvTheme.textPrimary, 600) }
        }
        ZvLabel {
            visible: parent.count === 0
            width: parent.width
            wrapMode: Text.Wrap
            text: parent.emptyText
            textStyle: ZvText.xs(ZvTheme.textMuted)
            font.italic: true
        }
        Item { id: holder; width: parent.width; height: childrenRect.height }
    }

    Column {
        width: parent.width
        spacing: 14
        Group {
            objectName: "documentFilesOriginal"
            icon: "fa-solid fa-file-pdf"
            tint: "#059669"
            heading: qsTr("Facture externe")
            count: card.hasOriginal ? 1 : 0
            emptyText: qsTr("Aucun PDF original. Le PDF généré sera utilisé.")
            Rectangle {
                visible: card.hasOriginal
                width: parent.width
                height: 40
                radius: 8
                color: Qt.rgba(0.020, 0.588, 0.412, 0.08)
                ZvIcon { id: pdfIcon; anchors.left: parent.left; anchors.leftMargin: 10; anchors.verticalCenter: parent.verticalCenter; icon: "fa-solid fa-file-pdf"; size: 14; color: "#059669" }
                ZvLabel {
                    anchors.left: pdfIcon.right
                    anchors.leftMargin: 8
                    anchors.right: download.left
                    anchors.rightMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    elide: Text.ElideRight
                    text: (card.detail !== undefined ? card.detail.documentNumber : "") + ".pdf"
                    textStyle: ZvText.xs(ZvTheme.textPrimary, 500)
                }
                ZvIconButton {
                    id: download
                    anchors.right: parent.right
                    anchors.rightMargin: 4
                    anchors.verticalCenter: parent.verticalCenter
                    size: 32
                    icon: "fa-solid fa-download"
                    tooltip: qsTr("Télécharger")
                    onClicked: card.page.runAction("download")
                }
            }
        }
        Group { icon: "fa-solid fa-paper-plane"; tint: "#7C3AED"; heading: qsTr("Pièces jointes email"); emptyText: qsTr("Aucune pièce jointe email.") }
        Group { icon: "fa-solid fa-folder-open"; tint: "#4F46E5"; heading: qsTr("Fichiers annexes"); emptyText: qsTr("Aucun fichier annexe.") }
    }
}
