import QtQuick
import Orvantis.Ui
import Orvantis.Settings

// The vehicle cards' states: an inactive default, a card whose default is being set while the others
// wait, a card with every tag, a long figure in a tile and the empty fleet.
Rectangle {
    id: scene
    implicitHeight: 900
    color: ZvTheme.pageBg

    readonly property var tags: [{ label: "Pro", icon: 0xF0B1, colour: "#6366F1" }, { label: "Diesel", icon: 0xF613, neutral: true },
        { label: "2021", icon: 0xF133, neutral: true }, { label: "Gris graphite", icon: 0xF53F, neutral: true }]
    readonly property var twoTags: [{ label: "Mixte", icon: 0xF362, colour: "#8B5CF6" }, { label: "GPL", icon: 0xF46A, neutral: true }]

    Column {
        x: 16
        y: 24
        width: parent.width - 32
        spacing: 22
        Row {
            spacing: 12
            VehicleStatTile { width: 160; icon: ZvIcons.solid(0xF1B9); label: qsTr("Total"); value: "4"; background: "#FFEFF6FF"; borderColour: "#FFBFDBFE"; accent: "#FF3B82F6" }
            VehicleStatTile { width: 160; icon: ZvIcons.solid(0xF005); label: qsTr("Défaut"); compact: true; value: "Volkswagen Golf Variant Life 1.5 eTSI"; background: "#FFFFFBEB"; borderColour: "#FFFDE68A"; accent: "#FFF59E0B" }
        }
        SettingsVehicleCard { width: parent.width; vehicle: ({ id: 1, title: "Renault Clio", plate: "1-OLD-321", logo: "", isDefault: true, isActive: false, busy: false, tags: scene.twoTags }) }
        SettingsVehicleCard { width: parent.width; vehicle: ({ id: 2, title: "Škoda Octavia Combi", plate: "2-KLM-418", logo: "", isDefault: false, isActive: true, busy: true, tags: scene.tags }); canSetDefault: false }
        SettingsVehicleCard { width: parent.width; vehicle: ({ id: 3, title: "Peugeot 208", plate: "1-BOC-208", logo: "", isDefault: false, isActive: true, busy: false, tags: scene.tags }); canSetDefault: false }
        SettingsVehicleCard { width: parent.width; vehicle: ({ id: 4, title: "Renault Kangoo", plate: "1-VDR-725", logo: "", isDefault: true, isActive: true, busy: false, tags: scene.twoTags }) }
        VehiclesEmpty { width: parent.width }
    }
}
