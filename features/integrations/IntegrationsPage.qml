import QtQuick
import QtQuick.Window
import Orvantis.App
import Orvantis.Ui
import Orvantis.Integrations

// The integrations catalogue ("/integrations"): the header with the refresh, the search, the category chips, then
// the outside connectors and the service's own products as grids of cards, or the loading, error or empty state.
OpsPage {
    id: root

    property string category
    readonly property alias pageState: integrations

    objectName: "integrationsPage"

    IntegrationsPageState {
        id: integrations
        objectName: "integrationsPageState"
        initialCategory: root.category
        demoController: AppServices.demo
        context: AppServices.pageContext
    }

    ZvDemoTarget {
        targetId: "integrations.header"
        width: parent.width
        height: header.implicitHeight
        ZvPageHeader {
            id: header
            width: parent.width
            title: "Mes intégrations"
            subtitle: "Gérez vos connecteurs et services intégrés"
            icon: ZvIcons.solid(0xF1E6)
            gradient: ZvGradients.linear(["#FF6366F1", "#FF7C3AED"], [], Qt.point(-1, -1), Qt.point(1, 1))
            actions: [
                Component {
                    ZvIconButton {
                        objectName: "integrationsRefresh"
                        icon: ZvIcons.solid(0xF021)
                        tooltip: qsTr("Actualiser")
                        enabled: !integrations.loading
                        onClicked: integrations.load()
                    }
                }
            ]
        }
    }

    Item { width: 1; height: 20 }

    ZvDemoTarget {
        targetId: "integrations.search"
        width: parent.width
        height: 46
        ZvSearchBar {
            objectName: "integrationsSearch"
            width: parent.width
            height: 46
            placeholder: "Rechercher une intégration..."
            debounce: 300
            onChanged: (text) => integrations.search = text
        }
    }

    Item { width: 1; height: 16 }

    ZvDemoTarget {
        targetId: "integrations.categories"
        width: parent.width
        height: chips.height
        Flow {
            id: chips
            objectName: "integrationsChips"
            width: parent.width
            spacing: 8
            Repeater {
                model: integrations.chips
                Rectangle {
                    id: chip
                    required property var modelData
                    readonly property bool selected: modelData.selected
                    readonly property bool hovered: chipHover.hovered && !selected
                    objectName: "integrationsChip_" + (modelData.slug.length > 0 ? modelData.slug : "all")
                    width: chipRow.implicitWidth + 28
                    height: 34
                    radius: 17
                    color: hovered ? Qt.rgba(0x63 / 255, 0x66 / 255, 0xF1 / 255, 0.08) : ZvTheme.surface
                    border.width: selected ? 0 : 1
                    border.color: hovered ? "#A5B4FC" : ZvTheme.border
                    Behavior on color { enabled: !ZvTheme.switching; ColorAnimation { duration: 200 } }
                    // The selected chip's indigo-to-violet fill.
                    Rectangle {
                        anchors.fill: parent
                        radius: parent.radius
                        visible: chip.selected
                        gradient: Gradient {
                            orientation: Gradient.Horizontal
                            GradientStop { position: 0; color: "#6366F1" }
                            GradientStop { position: 1; color: "#7C3AED" }
                        }
                    }
                    ZvHover { id: chipHover; anchors.fill: parent; focusRadius: 17; onTapped: integrations.category = chip.modelData.slug }
                    Row {
                        id: chipRow
                        anchors.centerIn: parent
                        spacing: 6
                        ZvIcon {
                            anchors.verticalCenter: parent.verticalCenter
                            visible: chip.modelData.icon !== undefined && chip.modelData.icon !== null
                            icon: chip.modelData.icon
                            size: 11
                            color: chip.selected ? "white" : chip.hovered ? "#4F46E5" : ZvTheme.textMuted
                        }
                        ZvLabel {
                            anchors.verticalCenter: parent.verticalCenter
                            text: chip.modelData.label
                            textStyle: ZvText.xs(chip.selected ? "white" : chip.hovered ? "#4F46E5" : ZvTheme.textMuted, 600)
                        }
                    }
                }
            }
        }
    }

    Item { width: 1; height: 24 }

    Item {
        visible: integrations.loading
        width: parent.width
        height: 160
        ZvLoadingState { anchors.centerIn: parent; width: parent.width; text: qsTr("Chargement...") }
    }

    ZvCard {
        objectName: "integrationsError"
        visible: !integrations.loading && integrations.hasError
        width: parent.width
        OpsErrorState { width: parent.width; message: integrations.error; onRetryRequested: integrations.load() }
    }

    Column {
        id: sections
        visible: !integrations.loading && !integrations.hasError && (integrations.external.count > 0 || integrations.internal.count > 0)
        width: parent.width
        spacing: 0

        Column {
            visible: integrations.external.count > 0
            width: parent.width
            IntegrationsSectionTitle {
                title: "Connecteurs externes"
                subtitle: "Services tiers connectés à votre compte Orvantis"
                icon: ZvIcons.solid(0xF08E)
                color: "#4F46E5"
            }
            ZvDemoTarget {
                targetId: "integrations.external"
                width: parent.width
                height: externalGrid.height
                IntegrationsGrid { id: externalGrid; objectName: "integrationsExternal"; width: parent.width; cards: integrations.external; pageState: integrations }
            }
            Item { width: 1; height: 40; visible: integrations.internal.count > 0 }
        }
        Column {
            visible: integrations.internal.count > 0
            width: parent.width
            IntegrationsSectionTitle {
                title: "Produits Orvantis"
                subtitle: "Fonctionnalités intégrées à votre abonnement"
                icon: ZvIcons.solid(0xF015)
                color: "#059669"
            }
            ZvDemoTarget {
                targetId: "integrations.internal"
                width: parent.width
                height: internalGrid.height
                IntegrationsGrid { id: internalGrid; objectName: "integrationsInternal"; width: parent.width; cards: integrations.internal; pageState: integrations }
            }
        }
    }

    Item {
        visible: !integrations.loading && !integrations.hasError && integrations.external.count === 0 && integrations.internal.count === 0
        width: parent.width
        height: emptyState.implicitHeight + 80
        ZvEmptyState {
            id: emptyState
            objectName: "integrationsEmpty"
            y: 40
            width: parent.width
            icon: ZvIcons.solid(0xF002)
            title: integrations.emptyTitle
            message: integrations.emptyMessage
        }
    }
}
