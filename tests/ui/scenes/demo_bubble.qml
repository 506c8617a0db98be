import QtQuick
import Orvantis.Ui
import Orvantis.App

// Tour bubbles on a dimmed page: below a wide target, beside a sidebar entry, and a busy last
// step without target (centred, no arrow).
Rectangle {
    id: root
    implicitHeight: 900
    color: ZvTheme.pageBg

    Rectangle { anchors.fill: parent; color: "black"; opacity: ZvTheme.isDark ? 0.68 : 0.55 }

    Item {
        id: top
        width: root.width
        height: 440
        Rectangle {
            id: target
            x: 24; y: 24; width: Math.min(root.width - 48, 260); height: 44; radius: 14
            color: "transparent"; border.color: "white"; border.width: 1.5
        }
        TourBubble {
            anchors.fill: parent
            tourTitle: "Rechercher des étiquettes"
            stepTitle: "La barre de recherche"
            text: "Tapez quelques lettres pour filtrer la liste des étiquettes en direct."
            hint: "Essayez « vip »"
            stepIndex: 1
            stepCount: 4
            hasTarget: true
            targetRect: Qt.rect(target.x, target.y, target.width, target.height)
        }
    }
    TourBubble {
        y: 440
        width: root.width
        height: 460
        tourTitle: "Premiers pas"
        stepTitle: "Importer vos données"
        text: "Tout est prêt : importez vos contacts pour commencer."
        stepIndex: 2
        stepCount: 3
        nextLabel: "Importer"
        busy: true
    }
}
