import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Settings

// The fleet: three figure tiles, then the card of the registered vehicles with its add button and,
// under it, the loading, error or empty state or the vehicle cards (two to a row from 640 px).
SettingsSectionShell {
    id: root

    property ShopSettingsController controller
    property ShopSettingsPageState pageState
    readonly property VehiclesSectionState sectionState: fleet

    objectName: "vehiclesSection"
    icon: ZvIcons.solid(0xF1B9)
    title: qsTr("Véhicules")
    subtitle: qsTr("Gérez votre flotte de véhicules professionnels")

    VehiclesSectionState {
        id: fleet
        objectName: "vehiclesSectionState"
        context: AppServices.pageContext
    }

    Item {
        id: tiles
        readonly property int perRow: fleet.tilesPerRow(width)
        readonly property real tileWidth: fleet.itemWidth(width, perRow, 12)
        width: parent.width
        height: tileFlow.implicitHeight
        Flow {
            id: tileFlow
            width: parent.width
            spacing: 12
            VehicleStatTile {
                objectName: "vehiclesTileTotal"
                width: tiles.tileWidth
                icon: ZvIcons.solid(0xF1B9)
                label: qsTr("Total")
                value: String(fleet.vehicleCount)
                background: "#FFEFF6FF"; borderColour: "#FFBFDBFE"; accent: "#FF3B82F6"
            }
            VehicleStatTile {
                objectName: "vehiclesTileActive"
                width: tiles.tileWidth
                icon: ZvIcons.solid(0xF058)
                label: qsTr("Actifs")
                value: String(fleet.activeCount)
                background: "#FFECFDF5"; borderColour: "#FFA7F3D0"; accent: "#FF10B981"
            }
            VehicleStatTile {
                objectName: "vehiclesTileDefault"
                width: tiles.tileWidth
                icon: ZvIcons.solid(0xF005)
                label: qsTr("Défaut")
                value: fleet.defaultTitle
                compact: true
                background: fleet.hasDefault ? "#FFFFFBEB" : "#FFF9FAFB"
                borderColour: fleet.hasDefault ? "#FFFDE68A" : "#FFE5E7EB"
                accent: fleet.hasDefault ? "#FFF59E0B" : "#FF6B7280"
            }
        }
    }
    Item { width: 1; height: 24 }
    Rectangle {
        width: parent.width
        height: head.height + 1 + 16 + body.height + 16
        radius: 18
        color: ZvTheme.surface
        border.color: ZvTheme.border
        Item {
            id: head
            width: parent.width
            height: Math.max(64, headTexts.implicitHeight + 24)
            SettingsGradientIcon {
                id: headIcon
                x: 16
                anchors.verticalCenter: parent.verticalCenter
                size: 32
                icon: ZvIcons.solid(0xF1B9)
            }
            Column {
                id: headTexts
                anchors.left: headIcon.right
                anchors.leftMargin: 12
                anchors.right: addButton.left
                anchors.rightMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                ZvLabel { width: parent.width; wrapMode: Text.WordWrap; text: qsTr("Véhicules enregistrés"); textStyle: ZvText.sm(ZvTheme.textPrimary, 600) }
                ZvLabel { width: parent.width; wrapMode: Text.WordWrap; text: qsTr("Votre flotte de véhicules professionnels"); textStyle: ZvText.xs(ZvTheme.textMuted) }
            }
            ZvButton {
                id: addButton
                objectName: "vehiclesAdd"
                anchors.right: parent.right
                anchors.rightMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                label: qsTr("Ajouter")
                variant: ZvButtonVariant.Gradient
                size: ZvButtonSize.Sm
                icon: ZvIcons.solid(0xF067)
                onClicked: fleet.add()
            }
        }
        Rectangle { y: head.height; width: parent.width; height: 1; color: ZvTheme.divider }
        Item {
            id: body
            x: 16
            y: head.height + 1 + 16
            width: parent.width - 32
            height: fleet.loading ? 160 : fleet.hasError ? errorState.implicitHeight : fleet.vehicleCount === 0 ? empty.implicitHeight : grid.height
            ZvLoadingState {
                anchors.fill: parent
                visible: fleet.loading
                text: qsTr("Chargement...")
            }
            OpsErrorState {
                id: errorState
                objectName: "vehiclesError"
                width: parent.width
                visible: !fleet.loading && fleet.hasError
                message: fleet.error
                onRetryRequested: fleet.load()
            }
            VehiclesEmpty {
                id: empty
                objectName: "vehiclesEmpty"
                width: parent.width
                visible: !fleet.loading && !fleet.hasError && fleet.vehicleCount === 0
                onAddRequested: fleet.add()
            }
            Flow {
                id: grid
                readonly property int perRow: fleet.cardsPerRow(width)
                readonly property real cardWidth: fleet.itemWidth(width, perRow, 16)
                visible: !fleet.loading && !fleet.hasError && fleet.vehicleCount > 0
                width: parent.width
                height: implicitHeight + 6
                topPadding: 6
                spacing: 16
                Repeater {
                    model: fleet.cards
                    delegate: SettingsVehicleCard {
                        required property var modelData
                        width: grid.cardWidth
                        vehicle: modelData
                        canSetDefault: fleet.busyVehicle === undefined || fleet.busyVehicle === null
                        onEditRequested: fleet.edit(modelData.id)
                        onDeleteRequested: fleet.remove(modelData.id)
                        onDefaultRequested: fleet.setDefault(modelData.id)
                    }
                }
            }
        }
    }
}
