import QtQuick
import Orvantis.Ui

// Two dropdown menus: one opened below its trigger at the top, one near the bottom right corner
// that opens above its trigger and is pushed in from the right edge.
Rectangle {
    id: page
    implicitHeight: 720
    color: ZvTheme.pageBg

    ZvLabel { x: 24; y: 24; text: "Exports"; textStyle: ZvText.pageTitle(ZvTheme.textPrimary) }

    ZvDropdownMenu {
        id: top
        x: 24
        y: 64
        width: 140
        height: 38
        entries: [
            ZvMenuSection { label: "Exporter" },
            ZvMenuItem { label: "PDF"; icon: "fa-solid fa-file-pdf"; description: "Un fichier par document" },
            ZvMenuItem { label: "Excel"; icon: "fa-solid fa-file-excel"; selected: true },
            ZvMenuItem { label: "Archiver"; icon: "fa-solid fa-box"; success: true },
            ZvMenuItem { label: "Inactif"; icon: "fa-solid fa-lock"; enabled: false },
            ZvMenuDivider {},
            ZvMenuItem { label: "Supprimer"; icon: "fa-solid fa-trash"; danger: true }
        ]
        ZvButton { label: "Exporter"; variant: ZvButtonVariant.Outline; trailingIcon: "fa-solid fa-chevron-down"; onClicked: { top.open() } }
    }

    ZvDropdownMenu {
        id: bottom
        x: page.width - 120
        y: page.height - 70
        width: 100
        height: 38
        entries: [
            ZvMenuItem { label: "Modifier"; icon: "fa-solid fa-pen" },
            ZvMenuItem { label: "Dupliquer"; icon: "fa-solid fa-clone" },
            ZvMenuItem { label: "Supprimer"; icon: "fa-solid fa-trash"; danger: true }
        ]
        ZvButton { label: "Actions"; variant: ZvButtonVariant.Secondary; onClicked: { bottom.open() } }
    }

    ZvOverlayHost { anchors.fill: parent }

    Timer {
        running: true
        interval: 1
        onTriggered: {
            top.open();
            bottom.open();
        }
    }
}
