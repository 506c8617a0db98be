import QtQuick
import QtQuick.Window
import Orvantis.App
import Orvantis.Ui
import Orvantis.RouteSheets

// The vehicles ("/vehicles"): header with "Cahier de route", "Actualiser" and "Ajouter un véhicule", three key
// figures, then the fleet table or the error card.
ListPageScaffold {
    id: root

    readonly property alias pageState: vehiclesState
    readonly property bool mobile: ZvBreakpoint.isMobile(windowWidth)
    readonly property real contentWidth: width - 2 * inset

    objectName: "vehiclesPage"

    VehiclesPageState {
        id: vehiclesState
        context: AppServices.pageContext
    }

    ZvPageHeader {
        width: parent ? parent.width : 0
        title: qsTr("Véhicules")
        subtitle: qsTr("Véhicules de l'entreprise utilisés pour le cahier de route et les indemnités kilométriques")
        icon: ZvIcons.solid(0xF1B9)
        actions: [
            Component {
                ZvButton {
                    objectName: "vehiclesLog"
                    label: qsTr("Cahier de route")
                    variant: ZvButtonVariant.Secondary
                    icon: ZvIcons.solid(0xF4D7)
                    onClicked: vehiclesState.go("/route-sheets")
                }
            },
            Component {
                ZvIconButton { objectName: "vehiclesRefresh"; icon: ZvIcons.solid(0xF2F1); tooltip: qsTr("Actualiser"); bordered: true; onClicked: vehiclesState.load() }
            },
            Component {
                ZvButton {
                    objectName: "vehiclesAdd"
                    label: qsTr("Ajouter un véhicule")
                    variant: ZvButtonVariant.Gradient
                    icon: ZvIcons.solid(0x2B)
                    onClicked: vehiclesState.add()
                }
            }
        ]
    }

    Grid {
        id: kpis
        readonly property int perRow: root.contentWidth >= 640 ? 3 : 1
        readonly property real cardWidth: (width - 24 * (perRow - 1)) / perRow
        width: parent ? parent.width : 0
        columns: perRow
        spacing: 24
        Repeater {
            model: vehiclesState.loading ? 3 : 0
            ZvKpiSkeleton { width: kpis.cardWidth }
        }
        // Each card enters once the figures are there, 40 ms after the one before it.
        Loader {
            active: !vehiclesState.loading
            visible: active
            width: kpis.cardWidth
            sourceComponent: ZvReveal {
                delay: 0
                duration: 260
                offset: 8
                width: kpis.cardWidth
                ZvKpiCard {
                    objectName: "vehiclesKpiCount"
                    width: kpis.cardWidth
                    icon: ZvIcons.solid(0xF1B9)
                    label: qsTr("Véhicules")
                    subtitle: vehiclesState.activeSubtitle
                    valueText: Ops.integer(vehiclesState.vehicleCount)
                    // Not read after a failed load: "—", not the fleet of before.
                    numericValue: vehiclesState.hasError ? null : vehiclesState.vehicleCount
                    formatter: (v) => Ops.integer(v)
                }
            }
        }
        // Each card enters once the figures are there, 40 ms after the one before it.
        Loader {
            active: !vehiclesState.loading
            visible: active
            width: kpis.cardWidth
            sourceComponent: ZvReveal {
                delay: 40
                duration: 260
                offset: 8
                width: kpis.cardWidth
                ZvKpiCard {
                    objectName: "vehiclesKpiDefault"
                    width: kpis.cardWidth
                    icon: ZvIcons.regular(0xF005)
                    label: qsTr("Par défaut")
                    subtitle: vehiclesState.defaultSubtitle
                    valueText: vehiclesState.defaultTitle
                }
            }
        }
        // Each card enters once the figures are there, 40 ms after the one before it.
        Loader {
            active: !vehiclesState.loading
            visible: active
            width: kpis.cardWidth
            sourceComponent: ZvReveal {
                delay: 80
                duration: 260
                offset: 8
                width: kpis.cardWidth
                ZvKpiCard {
                    objectName: "vehiclesKpiElectric"
                    width: kpis.cardWidth
                    icon: ZvIcons.solid(0xF06C)
                    label: qsTr("Électriques / hybrides")
                    subtitle: qsTr("Déductibilité fiscale avantageuse")
                    valueText: Ops.integer(vehiclesState.electrifiedCount)
                    numericValue: vehiclesState.hasError ? null : vehiclesState.electrifiedCount
                    formatter: (v) => Ops.integer(v)
                }
            }
        }
    }

    ZvCard {
        objectName: "vehiclesCard"
        visible: !vehiclesState.hasError
        width: parent ? parent.width : 0
        title: qsTr("Parc automobile")
        icon: ZvIcons.solid(0xF5E4)
        padding: 0
        trailing: Component {
            Item {
                implicitWidth: vehiclesState.loading ? 60 : vehiclesCount.implicitWidth
                implicitHeight: Math.max(12, vehiclesCount.implicitHeight)
                ZvSkeleton { visible: vehiclesState.loading; width: 60; height: 12; anchors.verticalCenter: parent.verticalCenter }
                Text {
                    id: vehiclesCount
                    objectName: "vehiclesCount"
                    visible: !vehiclesState.loading
                    anchors.verticalCenter: parent.verticalCenter
                    text: vehiclesState.countText
                    color: ZvTheme.textMuted
                    font.pixelSize: 12
                }
            }
        }
        Column {
            width: parent.width
            ZvDataTable {
                objectName: "vehiclesTable"
                width: parent.width
                // The card around it frames it.
                card: false
                rows: vehiclesState.rows
                rowKey: (row) => row.id
                selectable: false
                loading: vehiclesState.loading
                skeletonRows: 3
                rowHeight: 68
                headerHeight: 40
                actionsLabel: qsTr("Actions")
                actionsWidth: 220
                actionsAlwaysVisible: true
                rowColor: (row, index) => row.isActive ? undefined : Qt.rgba(ZvTheme.surfaceAlt.r, ZvTheme.surfaceAlt.g, ZvTheme.surfaceAlt.b, 0.6)
                emptyState: Component {
                    Column {
                        spacing: 12
                        ZvEmptyState {
                            objectName: "vehiclesEmpty"
                            width: parent.width
                            icon: ZvIcons.solid(0xF1B9)
                            title: qsTr("Aucun véhicule")
                            message: qsTr("Ajoutez le véhicule utilisé pour vos déplacements professionnels : il sert au calcul des indemnités kilométriques.")
                        }
                        ZvButton {
                            anchors.horizontalCenter: parent.horizontalCenter
                            label: qsTr("Ajouter un véhicule")
                            variant: ZvButtonVariant.Gradient
                            icon: ZvIcons.solid(0x2B)
                            onClicked: vehiclesState.add()
                        }
                    }
                }
                rowActions: Component {
                    Row {
                        spacing: 4
                        ZvButton {
                            objectName: "vehiclesSetDefault"
                            visible: !row.isDefault
                            label: qsTr("Par défaut")
                            variant: ZvButtonVariant.Outline
                            size: ZvButtonSize.Sm
                            icon: ZvIcons.regular(0xF005)
                            enabled: vehiclesState.pendingDefault === undefined || vehiclesState.pendingDefault === null
                            loading: vehiclesState.pendingDefault === row.id
                            onClicked: vehiclesState.setDefault(row.id)
                        }
                        ZvIconButton { objectName: "vehiclesEdit"; icon: ZvIcons.solid(0xF304); size: 32; tooltip: qsTr("Modifier"); hoverIconColor: "#4F46E5"; onClicked: vehiclesState.edit(row.id) }
                        ZvIconButton { objectName: "vehiclesDelete"; icon: ZvIcons.regular(0xF2ED); size: 32; tooltip: qsTr("Supprimer"); hoverIconColor: "#DC2626"; onClicked: vehiclesState.remove(row.id) }
                    }
                }
                columns: [vehicleColumn, plateColumn, typeColumn, fuelColumn, co2Column]

                readonly property ZvColumn vehicleColumn: ZvColumn {
                    label: qsTr("Véhicule"); flex: 3; minWidth: 240
                    cell: Component {
                        OpsRevealCell {
                            revealKey: vehiclesState.loadCount
                            revealIndex: rowIndex
                            content: Component {
                                Item {
                                    implicitWidth: 240
                                    implicitHeight: 40
                                    width: parent ? parent.width : 240
                                    Rectangle {
                                        id: brandSquare
                                        readonly property string logo: Ops.absUrl(row.brandLogoUrl) || ""
                                        readonly property string name: row.brandName.length > 0 ? row.brandName : row.title
                                        width: 36
                                        height: 36
                                        radius: 8
                                        color: "transparent"
                                        anchors.verticalCenter: parent.verticalCenter
                                        ZvGradientBox {
                                            anchors.fill: parent
                                            visible: brandImage.status !== Image.Ready
                                            radius: 8
                                            gradient: ZvGradients.linear(["#FF6366F1", "#FF8B5CF6"], [], Qt.point(-1, -1), Qt.point(1, 1))
                                        }
                                        Rectangle { anchors.fill: parent; radius: 8; color: "white"; border.color: ZvTheme.border; visible: brandImage.status === Image.Ready }
                                        Text {
                                            anchors.centerIn: parent
                                            visible: brandImage.status !== Image.Ready
                                            text: parent.name.trim().length > 0 ? parent.name.trim().substring(0, 2).toUpperCase() : "?"
                                            color: "white"
                                            font.pixelSize: 12
                                            font.weight: Font.Bold
                                        }
                                        Image {
                                            id: brandImage
                                            anchors.fill: parent
                                            anchors.margins: 4
                                            source: parent.logo.length > 0 ? ZvMedia.resolve(parent.logo) : ""
                                            fillMode: Image.PreserveAspectFit
                                            sourceSize.width: 64
                                            sourceSize.height: 64
                                            asynchronous: true
                                            visible: status === Image.Ready
                                        }
                                    }
                                    Column {
                                        x: 46
                                        width: Math.max(0, parent.width - 46)
                                        anchors.verticalCenter: parent.verticalCenter
                                        spacing: 2
                                        Flow {
                                            id: titleRow
                                            // The badges follow the title, or go under it when the cell is too narrow for both.
                                            width: parent.width
                                            spacing: 6
                                            ZvCellText {
                                                objectName: "vehiclesTitle"
                                                width: Math.min(implicitWidth, titleRow.width)
                                                text: row.title
                                                textFormat: Text.PlainText
                                                font.pixelSize: 13
                                                font.weight: Font.DemiBold
                                                wrapMode: Text.NoWrap
                                                elide: Text.ElideRight
                                                maximumLineCount: 1
                                            }
                                            ZvBadge { id: defaultBadge; visible: row.isDefault; text: qsTr("Par défaut"); variant: ZvBadgeVariant.Indigo; size: ZvBadgeSize.Sm; icon: ZvIcons.solid(0xF005) }
                                            ZvBadge { id: inactiveBadge; visible: !row.isActive; text: qsTr("Inactif"); size: ZvBadgeSize.Sm }
                                        }
                                        Row {
                                            visible: row.subtitle.length > 0 || swatch.visible
                                            spacing: 6
                                            Rectangle {
                                                id: swatch
                                                objectName: "vehiclesColour"
                                                // A colour code ("#FFFFFF"); any other text is not drawn.
                                                visible: /^#([0-9A-Fa-f]{3}|[0-9A-Fa-f]{6}|[0-9A-Fa-f]{8})$/.test(row.color)
                                                anchors.verticalCenter: parent.verticalCenter
                                                width: 10; height: 10; radius: 5
                                                color: visible ? row.color : "transparent"
                                                border.width: 1
                                                border.color: ZvTheme.border
                                            }
                                            ZvCellText { objectName: "vehiclesSubtitle"; visible: row.subtitle.length > 0; text: row.subtitle; textFormat: Text.PlainText; color: ZvTheme.textMuted; font.pixelSize: 11 }
                                        }
                                    }
                                }

                            }
                        }
                    }
                }
                readonly property ZvColumn plateColumn: ZvColumn {
                    label: qsTr("Immatriculation"); width: 150
                    cell: Component {
                        OpsRevealCell {
                            revealKey: vehiclesState.loadCount
                            revealIndex: rowIndex
                            content: Component {
                                Rectangle {
                                    implicitWidth: plateText.implicitWidth + 14
                                    implicitHeight: 22
                                    width: implicitWidth
                                    height: implicitHeight
                                    radius: 6
                                    color: row.registrationPlate.length > 0 ? ZvTheme.surfaceAlt : "transparent"
                                    border.color: row.registrationPlate.length > 0 ? ZvTheme.border : "transparent"
                                    Text {
                                        id: plateText
                                        anchors.centerIn: parent
                                        text: row.registrationPlate.length > 0 ? row.registrationPlate : "—"
                                        textFormat: Text.PlainText
                                        font.family: ZvText.mono().family
                                        font.pixelSize: 12
                                        color: ZvTheme.textPrimary
                                    }
                                }

                            }
                        }
                    }
                }
                readonly property ZvColumn typeColumn: ZvColumn {
                    label: qsTr("Type"); width: 130
                    cell: Component {
                        OpsRevealCell {
                            revealKey: vehiclesState.loadCount
                            revealIndex: rowIndex
                            content: Component {
                                ZvCellText { text: row.typeLabel; textFormat: Text.PlainText }
                            }
                        }
                    }
                }
                readonly property ZvColumn fuelColumn: ZvColumn {
                    label: qsTr("Carburant"); width: 130
                    cell: Component {
                        OpsRevealCell {
                            revealKey: vehiclesState.loadCount
                            revealIndex: rowIndex
                            content: Component {
                                Row {
                                    spacing: 6
                                    ZvIcon {
                                        icon: ({ "bolt": ZvIcons.solid(0xF0E7), "leaf": ZvIcons.solid(0xF06C), "fire": ZvIcons.solid(0xF06D), "gas-pump": ZvIcons.solid(0xF52F) })[vehiclesState.fuelIcon(row.fuelType)]
                                        size: 12
                                        color: vehiclesState.fuelColor(row.fuelType)
                                        anchors.verticalCenter: parent.verticalCenter
                                    }
                                    ZvCellText { text: row.fuelLabel; textFormat: Text.PlainText }
                                }

                            }
                        }
                    }
                }
                readonly property ZvColumn co2Column: ZvColumn {
                    label: qsTr("CO₂"); width: 90; numeric: true
                    cell: Component {
                        OpsRevealCell {
                            revealKey: vehiclesState.loadCount
                            revealIndex: rowIndex
                            content: Component {
                                ZvCellText { text: row.co2Emission === null || row.co2Emission === undefined ? "—" : row.co2Emission + " g/km" }
                            }
                        }
                    }
                }
            }
        }
    }

    ZvCard {
        objectName: "vehiclesError"
        visible: vehiclesState.hasError
        width: parent ? parent.width : 0
        OpsErrorState {
            width: parent.width
            message: vehiclesState.error
            onRetryRequested: vehiclesState.load()
        }
    }
}
