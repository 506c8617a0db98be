import QtQuick
import Orvantis.Ui

// Avatars: sizes 24 to 64 with name colours, square ones, rings, status dots, muted, a plain
// background, given initials, a picture from the assets and addresses that are not loaded.
Rectangle {
    id: root
    implicitHeight: column.implicitHeight + 48
    color: ZvTheme.pageBg

    readonly property var names: ["Marie Dupont", "jean claude", "Orvantis", "a", "Boulangerie Lambert", "", "Sophie Peeters", "Luc Janssens"]

    Column {
        id: column
        x: 24
        y: 24
        width: root.width - 48
        spacing: 20

        Flow {
            width: column.width
            spacing: 14
            Repeater {
                model: root.names
                delegate: ZvAvatar { required property string modelData; name: modelData; background: ZvAvatar.colorFor(modelData); size: 40 }
            }
        }
        Flow {
            width: column.width
            spacing: 16
            ZvAvatar { name: "Marie Dupont"; size: 24; statusColor: "#FF10B981" }
            ZvAvatar { name: "Marie Dupont"; size: 32; statusColor: "#FFF97316" }
            ZvAvatar { name: "Marie Dupont"; size: 48; ring: true; statusColor: "#FF10B981" }
            ZvAvatar { name: "Marie Dupont"; size: 64; ring: true; ringColor: "#FFF9A8D4"; statusColor: "#FFEF4444" }
            ZvAvatar { name: "Boulangerie Lambert"; size: 48; square: true }
            ZvAvatar { name: "Boulangerie Lambert"; size: 64; square: true; ring: true; statusColor: "#FF10B981" }
            ZvAvatar { name: "Compte supprimé"; size: 48; muted: true }
            ZvAvatar { initials: "+3"; size: 48; muted: true; square: true }
            ZvAvatar { name: "Belgique"; size: 48; image: "qrc:/Orvantis/Ui/flags/be.svg" }
            ZvAvatar { name: "Fichier local"; size: 48; imageUrl: "file:///usr/share/pixmaps/debian-logo.png" }
            ZvAvatar { name: "Hors ligne"; size: 48; imageUrl: "http://127.0.0.1:9/none.png"; gradient: ZvGradients.linear(["#FFEC4899", "#FFA855F7"], [], Qt.point(-1, -1), Qt.point(1, 1)) }
        }
    }
}
