import QtQuick
import Orvantis.Ui

// The question asked before one received e-invoice is imported: what the import does, the sender, number, date and total
// side by side with their labels, a notice when the same document arrived more than once, and "Annuler" / "Importer".
// The modal ends with true on "Importer" only; whatever the sender wrote shows as plain text.
Column {
    id: root

    property string supplier
    property string number
    property string dateText
    property string totalText
    property int duplicates: 0

    objectName: "peppolImportConfirm"
    width: parent ? parent.width : 360
    spacing: 16

    ZvLabel {
        width: parent.width
        text: qsTr("Ce document Peppol sera importé comme achat dans vos documents.")
        wrapMode: Text.Wrap
        textStyle: ZvText.sm(ZvTheme.textPrimary)
    }

    Column {
        width: parent.width
        spacing: 4
        Repeater {
            model: [
                { label: qsTr("Fournisseur"), value: root.supplier },
                { label: qsTr("Numéro"), value: root.number },
                { label: qsTr("Date"), value: root.dateText },
                { label: qsTr("Total"), value: root.totalText }
            ]
            delegate: Row {
                required property var modelData
                width: root.width
                ZvLabel {
                    width: 96
                    anchors.verticalCenter: parent.verticalCenter
                    text: modelData.label
                    textStyle: ZvText.xs(ZvTheme.textMuted)
                }
                ZvLabel {
                    objectName: "peppolImportConfirmValue"
                    width: root.width - 96
                    text: modelData.value
                    elide: Text.ElideRight
                    textStyle: ZvText.sm(ZvTheme.textPrimary, 500)
                }
            }
        }
    }

    Rectangle {
        objectName: "peppolImportConfirmDuplicates"
        visible: root.duplicates > 0
        width: parent.width
        height: visible ? notice.height + 20 : 0
        radius: 8
        color: "#FEFCE8"
        border.color: "#FEF9C3"
        Row {
            id: notice
            x: 10
            y: 10
            width: parent.width - 20
            spacing: 8
            ZvIcon { y: 2; icon: ZvIcons.solid(0xF071); size: 12; color: "#CA8A04" }
            ZvLabel {
                width: parent.width - 20
                text: qsTr("Reçu {dup} fois : un seul import sera créé.").replace("{dup}", root.duplicates + 1)
                wrapMode: Text.Wrap
                textStyle: ZvText.xs("#854D0E")
            }
        }
    }

    Row {
        anchors.right: parent.right
        spacing: 8
        ZvButton {
            objectName: "peppolImportConfirmCancel"
            label: qsTr("Annuler")
            variant: ZvButtonVariant.Secondary
            onClicked: root.ZvOverlay.close(false)
        }
        ZvButton {
            objectName: "peppolImportConfirmAccept"
            label: qsTr("Importer")
            icon: ZvIcons.solid(0xF0ED)
            color: "#4F46E5"
            onClicked: root.ZvOverlay.close(true)
        }
    }
}
