import QtQuick
import Orvantis.Ui
import Orvantis.Settings

// One vehicle: brand logo, title, plate and tags, the default star (or its button, or a spinner while
// it is being set), edit and delete; the "Défaut" and "Inactif" pills stick out of its top corners.
Item {
    id: root

    property var vehicle: ({})
    property bool canSetDefault: true
    readonly property bool isDefault: vehicle.isDefault === true
    readonly property bool active: vehicle.isActive !== false
    readonly property bool highlighted: isDefault && active

    signal editRequested()
    signal deleteRequested()
    signal defaultRequested()

    objectName: "settingsVehicleCard"
    implicitHeight: Math.max(88, content.implicitHeight + 28)
    height: implicitHeight

    Rectangle {
        id: box
        objectName: "vehicleCardBox"
        anchors.fill: parent
        opacity: root.active ? 1 : 0.6
        radius: 16
        color: root.highlighted ? (ZvTheme.isDark ? "#2210B981" : "#FFF0FDF4") : !root.active ? ZvTheme.surfaceAlt : ZvTheme.surface
        border.width: root.highlighted ? 2 : 1
        border.color: root.highlighted ? "#FF10B981" : ZvTheme.border

        Rectangle {
            // the lift under the pointer of an active, ordinary card in the light theme
            anchors.fill: parent
            anchors.topMargin: 4
            z: -1
            radius: parent.radius
            color: "#14000000"
            visible: hover.hovered && root.active && !root.highlighted && !ZvTheme.isDark
        }
        ZvHover { id: hover; anchors.fill: parent }

        SettingsVehicleBrandLogo {
            id: logo
            x: 14
            anchors.verticalCenter: parent.verticalCenter
            size: 56
            logoUrl: root.vehicle.logo || ""
        }
        Column {
            id: content
            anchors.left: logo.right
            anchors.leftMargin: 12
            anchors.right: actions.left
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4
            ZvLabel {
                objectName: "vehicleCardTitle"
                width: parent.width
                text: root.vehicle.title || ""
                textFormat: Text.PlainText
                elide: Text.ElideRight
                textStyle: ZvText.sm(ZvTheme.textPrimary, 700)
            }
            ZvLabel {
                width: parent.width
                text: root.vehicle.plate || ""
                textFormat: Text.PlainText
                elide: Text.ElideRight
                textStyle: ZvText.mono(ZvTheme.textMuted, 12)
            }
            Flow {
                width: parent.width
                spacing: 6
                Repeater {
                    model: root.vehicle.tags || []
                    delegate: Rectangle {
                        required property var modelData
                        readonly property color tone: modelData.neutral ? "#FF6B7280" : modelData.colour
                        objectName: "vehicleTag"
                        width: tagRow.implicitWidth + 14
                        height: 22
                        radius: 11
                        color: Qt.rgba(tone.r, tone.g, tone.b, ZvTheme.isDark ? 0.18 : 0.12)
                        Row {
                            id: tagRow
                            anchors.centerIn: parent
                            spacing: 4
                            ZvIcon { anchors.verticalCenter: parent.verticalCenter; icon: ZvIcons.solid(modelData.icon); size: 10; color: parent.parent.tone }
                            ZvLabel { anchors.verticalCenter: parent.verticalCenter; text: modelData.label; textFormat: Text.PlainText; textStyle: ZvText.xxs(parent.parent.tone, 600) }
                        }
                    }
                }
            }
        }
        Row {
            id: actions
            anchors.right: parent.right
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2
            Item {
                width: 32
                height: 32
                ZvIcon {
                    objectName: "vehicleDefaultStar"
                    anchors.centerIn: parent
                    visible: root.isDefault
                    icon: ZvIcons.solid(0xF005)
                    size: 16
                    color: "#FFF59E0B"
                    ZvTooltip { text: qsTr("Véhicule par défaut") }
                }
                ZvSpinner {
                    objectName: "vehicleDefaultBusy"
                    anchors.centerIn: parent
                    visible: !root.isDefault && root.vehicle.busy === true
                    size: 16
                }
                ZvIconButton {
                    objectName: "vehicleSetDefault"
                    anchors.centerIn: parent
                    visible: !root.isDefault && root.vehicle.busy !== true
                    enabled: root.canSetDefault
                    size: 32
                    iconSize: 15
                    icon: ZvIcons.regular(0xF005)
                    tooltip: qsTr("Définir comme défaut")
                    onClicked: root.defaultRequested()
                }
            }
            ZvIconButton { objectName: "vehicleEdit"; size: 32; iconSize: 15; icon: ZvIcons.solid(0xF304); tooltip: qsTr("Modifier"); onClicked: root.editRequested() }
            ZvIconButton { objectName: "vehicleDelete"; size: 32; iconSize: 15; icon: ZvIcons.solid(0xF1F8); iconColor: "#FFEF4444"; tooltip: qsTr("Supprimer"); onClicked: root.deleteRequested() }
        }
    }

    VehiclePill {
        objectName: "vehiclePillDefault"
        visible: root.isDefault
        anchors.right: parent.right
        anchors.rightMargin: 12
        y: -height / 2
        label: qsTr("Défaut")
        icon: ZvIcons.solid(0xF005)
        gradientColours: ["#FF10B981", "#FF059669"]
    }
    VehiclePill {
        objectName: "vehiclePillInactive"
        visible: !root.active
        x: 12
        y: -height / 2
        label: qsTr("Inactif")
        icon: ZvIcons.solid(0xF04C)
        colour: "#FF6B7280"
    }
}
