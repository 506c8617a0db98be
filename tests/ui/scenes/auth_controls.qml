import QtQuick
import Orvantis.Ui

// The glass controls on the signed-out background: a searchable dropdown with its menu open, a
// compact dropdown with short labels, a locked and an erroneous dropdown, a focus frame with an
// error, and the terms line.
Rectangle {
    id: root
    implicitHeight: 560
    color: ZvTheme.pageBg

    ZvAuthBackground {
        anchors.fill: parent

        Column {
            x: 24
            y: 24
            width: Math.min(420, root.width - 48)
            spacing: 14

            GlassDropdown {
                id: countries
                width: parent.width
                placeholder: "Sélectionnez un pays"
                searchable: true
                value: 2
                items: [
                    { value: 1, label: "Belgique", searchText: "BE", leading: flag },
                    { value: 2, label: "France", searchText: "FR" },
                    { value: 3, label: "Luxembourg", searchText: "LU" },
                    { value: 4, label: "Pays-Bas", searchText: "NL" },
                    { value: 5, label: "Allemagne", searchText: "DE" }
                ]
            }
            Item { width: 1; height: 250 }
            Row {
                spacing: 12
                GlassDropdown {
                    width: 92
                    compact: true
                    value: "BE"
                    items: [ZvAuthKit.item("BE", "Belgique", "BE"), ZvAuthKit.item("FR", "France", "FR")]
                }
                GlassDropdown {
                    width: 150
                    locked: true
                    value: 1
                    items: [ZvAuthKit.item(1, "SRL", "SRL")]
                }
                GlassDropdown {
                    width: 150
                    error: true
                    placeholder: "Sélectionnez..."
                    items: []
                }
            }
            GlassFocusBox {
                width: parent.width
                error: true
                ZvLabel {
                    x: 14
                    anchors.verticalCenter: parent.verticalCenter
                    text: "+32  470 12 34 56"
                    textStyle: ZvText.poppins(14, "white")
                }
            }
            CgvLabel {
                width: parent.width
            }
        }
    }

    Component {
        id: flag
        ZvFlag { code: "be"; width: 20; height: 14 }
    }

    Timer {
        interval: 50
        running: true
        onTriggered: countries.openMenu()
    }
}
