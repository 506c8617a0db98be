import QtQuick
import Orvantis.Ui
import Orvantis.Depreciations

// The detail of the first asset of the depreciations list (the laptop, tied to a purchase) on a card, against the
// stand-in: the page loads out of sight, then the detail opens on its first row.
Rectangle {
    id: scene
    implicitHeight: 1300
    color: ZvTheme.pageBg

    DepreciationsPage {
        id: page
        visible: false
        width: 1280
        height: 800
    }
    Connections {
        target: page.pageState
        function onLoaded() { if (!card.row) card.row = page.pageState.rows.get(0); }
    }
    Rectangle {
        id: card
        property var row: null
        x: 24
        y: 24
        width: Math.min(parent.width - 48, 672)
        height: childrenRect.height
        radius: 16
        color: ZvTheme.surface
        clip: true
        Loader {
            width: parent.width
            active: card.row !== null
            sourceComponent: DepreciationDetail { width: card.width; depreciation: card.row }
        }
    }
}
