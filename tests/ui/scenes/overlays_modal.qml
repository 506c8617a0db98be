import QtQuick
import Orvantis.Ui

// A modal with a title, an icon, a body and two actions; below 768 wide it opens as a bottom sheet.
Rectangle {
    implicitHeight: 720
    color: ZvTheme.pageBg

    Column {
        x: 24
        y: 24
        spacing: 12
        ZvLabel { text: "Clients"; textStyle: ZvText.pageTitle(ZvTheme.textPrimary) }
        Repeater {
            model: 5
            Rectangle { width: 340; height: 64; radius: 16; color: ZvTheme.surface; border.color: ZvTheme.border }
        }
    }

    ZvOverlayHost { anchors.fill: parent }

    Component {
        id: body
        Column {
            spacing: 12
            ZvLabel { width: parent.width; text: "Nom du client"; textStyle: ZvText.label(ZvTheme.textPrimary) }
            Rectangle { width: parent.width; height: 44; radius: 12; color: ZvTheme.inputBg; border.color: ZvTheme.inputBorder }
            ZvLabel { width: parent.width; text: "Adresse e-mail"; textStyle: ZvText.label(ZvTheme.textPrimary) }
            Rectangle { width: parent.width; height: 44; radius: 12; color: ZvTheme.inputBg; border.color: ZvTheme.inputBorder }
            ZvLabel {
                width: parent.width
                wrapMode: Text.Wrap
                text: "Le client recevra ses factures à cette adresse."
                textStyle: ZvText.sm(ZvTheme.textMuted)
            }
        }
    }
    Component {
        id: cancel
        ZvButton { label: "Annuler"; variant: ZvButtonVariant.Secondary; onClicked: { ZvOverlay.dismiss() } }
    }
    Component {
        id: save
        ZvButton { label: "Enregistrer"; onClicked: { ZvOverlay.close(true) } }
    }

    Timer {
        running: true
        interval: 1
        onTriggered: ZvOverlays.modal(body, {
            title: "Nouveau client",
            subtitle: "Les champs marqués sont obligatoires",
            icon: "fa-solid fa-user-plus",
            actions: [cancel, save]
        })
    }
}
