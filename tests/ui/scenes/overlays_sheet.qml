import QtQuick
import Orvantis.Ui

// A bottom sheet with a title, a list body and two actions stacked with the last on top.
Rectangle {
    implicitHeight: 720
    color: ZvTheme.pageBg

    Column {
        x: 24
        y: 24
        spacing: 12
        ZvLabel { text: "Transactions"; textStyle: ZvText.pageTitle(ZvTheme.textPrimary) }
        Repeater {
            model: 6
            Rectangle { width: 340; height: 64; radius: 16; color: ZvTheme.surface; border.color: ZvTheme.border }
        }
    }

    ZvOverlayHost { anchors.fill: parent }

    Component {
        id: body
        Column {
            spacing: 10
            Repeater {
                model: ["Toutes", "Entrées", "Sorties", "À justifier"]
                ZvLabel { required property string modelData; width: parent.width; text: modelData; textStyle: ZvText.sm(ZvTheme.textPrimary, 500) }
            }
        }
    }
    Component {
        id: reset
        ZvButton { label: "Réinitialiser"; variant: ZvButtonVariant.Secondary; fullWidth: true; onClicked: { ZvOverlay.dismiss() } }
    }
    Component {
        id: apply
        ZvButton { label: "Appliquer"; fullWidth: true; onClicked: { ZvOverlay.close(true) } }
    }

    Timer {
        running: true
        interval: 1
        onTriggered: ZvOverlays.bottomSheet(body, { title: "Filtrer", icon: "fa-solid fa-filter", actions: [reset, apply] })
    }
}
