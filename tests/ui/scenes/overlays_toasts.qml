import QtQuick
import Orvantis.Ui

// The toast stack over a page: every type, one with a title, one with a long message.
Rectangle {
    implicitHeight: 720
    color: ZvTheme.pageBg

    Column {
        x: 24
        y: 24
        spacing: 12
        ZvLabel { text: "Factures"; textStyle: ZvText.pageTitle(ZvTheme.textPrimary) }
        Repeater {
            model: 5
            Rectangle { width: 340; height: 64; radius: 16; color: ZvTheme.surface; border.color: ZvTheme.border }
        }
    }

    ZvOverlayHost { anchors.fill: parent }

    Timer {
        running: true
        interval: 1
        onTriggered: {
            ZvToasts.show("Facture enregistrée", ZvToasts.Success, { title: "Enregistré", duration: 60000 });
            ZvToasts.show("Impossible d'envoyer le document : le serveur ne répond pas.", ZvToasts.Error, { duration: 60000 });
            ZvToasts.show("Votre abonnement expire dans 3 jours", ZvToasts.Warning, { duration: 60000 });
            ZvToasts.show("Synchronisation en cours", ZvToasts.Info, { duration: 60000 });
            ZvToasts.show("Nouveau message de votre comptable", ZvToasts.Light, { duration: 60000 });
        }
    }
}
