import QtQuick
import Orvantis.Ui
import Orvantis.App

// The tours' scrim over a sample page: a hole around a card with its ring (held at mid-pulse) and
// white edge.
Rectangle {
    id: root
    implicitHeight: 420
    color: ZvTheme.pageBg

    Rectangle {
        id: card
        x: 40
        y: 40
        width: Math.min(320, root.width - 80)
        height: 120
        radius: 12
        color: ZvTheme.surface
        border.color: ZvTheme.border
        ZvLabel { x: 16; y: 16; text: "Chiffre d'affaires" }
    }

    DemoSpotlight {
        id: spotlight
        anchors.fill: parent
        hole: Qt.rect(card.x - 8, card.y - 8, card.width + 16, card.height + 16)
        scrimOpacity: ZvTheme.isDark ? 0.68 : 0.55
        ringColor: "#818CF8"
        pulse: 0.5
    }
    // The ring, made at run time so that the scene also loads where the scrim drew it itself.
    Component.onCompleted: {
        try {
            Qt.createQmlObject("import Orvantis.App\nDemoSpotlightRing { anchors.fill: parent; spotlight: parent }", spotlight, "ring")
        } catch (e) {
        }
    }
}
