import QtQuick
import Orvantis.Ui
import Orvantis.Settings

// The automatic import of received e-invoices: its switch, the e-mail summary switch (only with the
// import on) and the save button, enabled while the switches differ from what is saved.
Rectangle {
    id: root

    property PeppolSectionState section

    objectName: "peppolAutoImport"
    height: importColumn.implicitHeight + 32
    radius: 16
    color: ZvTheme.surface
    border.width: 1
    border.color: ZvTheme.border

    component SwitchRow: Rectangle {
        id: switchRow
        property string title
        property string text
        property bool value
        property bool strong: true
        property bool switchEnabled: true
        signal toggled(bool value)
        width: parent.width
        height: Math.max(56, rowTexts.implicitHeight + 24)
        radius: 12
        color: "transparent"
        border.width: 1
        border.color: ZvTheme.border
        Column {
            id: rowTexts
            x: 14
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 28 - toggle.width - 12
            spacing: 2
            ZvLabel { width: parent.width; text: switchRow.title; wrapMode: Text.WordWrap; textStyle: ZvText.sm(ZvTheme.textPrimary, switchRow.strong ? 600 : 500) }
            ZvLabel { width: parent.width; text: switchRow.text; wrapMode: Text.WordWrap; textStyle: ZvText.xs(ZvTheme.textMuted) }
        }
        ZvSwitch {
            id: toggle
            anchors.right: parent.right
            anchors.rightMargin: 14
            anchors.verticalCenter: parent.verticalCenter
            value: switchRow.value
            enabled: switchRow.switchEnabled
            onChanged: (value) => switchRow.toggled(value)
        }
    }

    Column {
        id: importColumn
        x: 16
        y: 16
        width: parent.width - 32
        spacing: 12
        Column {
            width: parent.width
            spacing: 2
            ZvLabel { text: qsTr("Auto-import Peppol"); textStyle: ZvText.sm(ZvTheme.textPrimary, 700) }
            ZvLabel {
                width: parent.width
                text: qsTr("Les documents Peppol reçus sont importés automatiquement toutes les heures.")
                wrapMode: Text.WordWrap
                textStyle: ZvText.xs(ZvTheme.textMuted)
            }
        }
        SwitchRow {
            objectName: "peppolAutoImportRow"
            title: qsTr("Activer l'auto-import Peppol")
            text: qsTr("Les nouvelles factures arrivant via Peppol seront importées automatiquement.")
            value: root.section.autoImportOn
            switchEnabled: !root.section.savingAutoImport
            onToggled: (value) => root.section.autoImportOn = value
        }
        SwitchRow {
            objectName: "peppolNotifyRow"
            title: qsTr("Recevoir un e-mail à chaque auto-import")
            text: qsTr("Vous recevrez un récapitulatif quand des documents sont importés automatiquement.")
            strong: false
            value: root.section.notifyEmailOn
            switchEnabled: root.section.autoImportOn && !root.section.savingAutoImport
            opacity: root.section.autoImportOn ? 1 : 0.5
            onToggled: (value) => root.section.notifyEmailOn = value
        }
        Row {
            anchors.right: parent.right
            spacing: 10
            ZvLabel {
                objectName: "peppolAutoImportNote"
                anchors.verticalCenter: parent.verticalCenter
                visible: text.length > 0
                text: root.section.autoImportNote
                textStyle: ZvText.xs(ZvTheme.textMuted)
            }
            ZvButton {
                objectName: "peppolAutoImportSave"
                label: qsTr("Enregistrer")
                size: ZvButtonSize.Sm
                enabled: root.section.autoImportDirty && !root.section.savingAutoImport
                loading: root.section.savingAutoImport
                onClicked: root.section.saveAutoImport()
            }
        }
    }
}
