import QtQuick
import Orvantis.Ui

// A danger confirmation: red icon disc, title, message, cancel and delete buttons.
Rectangle {
    implicitHeight: 720
    color: ZvTheme.pageBg

    Column {
        x: 24
        y: 24
        spacing: 12
        ZvLabel { text: "Documents"; textStyle: ZvText.pageTitle(ZvTheme.textPrimary) }
        Repeater {
            model: 5
            Rectangle { width: 340; height: 64; radius: 16; color: ZvTheme.surface; border.color: ZvTheme.border }
        }
    }

    ZvOverlayHost { anchors.fill: parent }

    Timer {
        running: true
        interval: 1
        onTriggered: ZvOverlays.confirm({
            title: "Supprimer la facture ?",
            message: "La facture F-2024-0042 sera supprimée définitivement.",
            confirmLabel: "Supprimer",
            danger: true
        })
    }
}
