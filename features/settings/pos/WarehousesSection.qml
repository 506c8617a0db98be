import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Settings

// The warehouses ("warehouses"): one card per warehouse with its code, address, default mark and
// the active point of sale it belongs to. Read-only: adding and the card menus are the web front
// end's for now. Names come from the backend and are shown as plain text.
SettingsSectionShell {
    id: root

    property ShopSettingsController controller
    property ShopSettingsPageState pageState
    readonly property alias state: warehouses

    objectName: "warehousesSection"
    icon: ZvIcons.solid(0xF494)
    title: qsTr("Gestion des entrepôts")
    subtitle: qsTr("Gérez vos entrepôts et lieux de stockage")
    trailing: Component {
        StoreWriteHint {
            ZvButton { label: qsTr("Ajouter"); size: ZvButtonSize.Sm; icon: ZvIcons.solid(0xF067) }
        }
    }

    WarehousesSectionState {
        id: warehouses
        objectName: "warehousesSectionState"
        context: AppServices.pageContext
    }

    ZvLoadingState {
        visible: warehouses.loading
        width: parent.width
        height: visible ? implicitHeight + 32 : 0
        text: qsTr("Chargement...")
    }
    OpsErrorState {
        objectName: "warehousesError"
        visible: !warehouses.loading && warehouses.hasError
        width: parent.width
        height: visible ? implicitHeight : 0
        message: warehouses.error
        onRetryRequested: warehouses.reload()
    }
    Column {
        objectName: "warehousesContent"
        visible: !warehouses.loading && !warehouses.hasError
        width: parent.width
        height: visible ? implicitHeight : 0
        spacing: 12

        StoreSoonBanner {
            objectName: "warehousesSoon"
            visible: warehouses.soon
            width: parent.width
            pageState: root.pageState
            anchor: "warehouses"
            message: StoreSections.soonMessage(qsTr("La gestion des entrepôts et leur rattachement à un point de vente seront bientôt disponibles ici. En attendant, gérez vos entrepôts sur"))
        }
        ZvBanner {
            width: parent.width
            variant: ZvBannerVariant.Indigo
            icon: ZvIcons.material("info")
            title: qsTr("Entrepôts")
            message: qsTr("Les entrepôts permettent de gérer les stocks dans plusieurs emplacements. Chaque boutique dispose d'un entrepôt par défaut. Chaque entrepôt est rattaché à un seul point de vente.")
        }
        ZvEmptyState {
            objectName: "warehousesEmpty"
            visible: warehouses.rows.count === 0
            width: parent.width
            compact: true
            icon: ZvIcons.solid(0xF494)
            title: qsTr("Aucun entrepôt")
            message: qsTr("Gérez vos entrepôts pour le suivi des stocks")
        }
        Repeater {
            model: warehouses.rows
            delegate: Rectangle {
                id: card
                required property var modelData
                objectName: "warehouseCard_" + modelData.id
                width: parent.width
                height: Math.max(64, cardTexts.implicitHeight + 24)
                radius: 14
                color: ZvTheme.surface
                border.width: modelData.isDefault ? 2 : 1
                border.color: modelData.isDefault ? "#FF6366F1" : ZvTheme.border

                Rectangle {
                    id: cardIcon
                    x: 12
                    y: 12
                    width: 40
                    height: 40
                    radius: 10
                    color: card.modelData.isDefault ? "transparent" : Qt.rgba(0.39, 0.4, 0.95, ZvTheme.isDark ? 0.18 : 0.1)
                    // Drawn from the top left to the bottom right corner.
                    ZvGradientBox {
                        z: -1
                        visible: card.modelData.isDefault
                        anchors.fill: parent
                        radius: parent.radius
                        gradient: ZvGradients.linear(["#FF6366F1", "#FF8B5CF6"], [], Qt.point(-1, -1), Qt.point(1, 1))
                    }
                    ZvIcon { anchors.centerIn: parent; icon: ZvIcons.solid(0xF494); size: 16; color: card.modelData.isDefault ? "white" : "#FF6366F1" }
                }
                Column {
                    id: cardTexts
                    anchors.left: cardIcon.right
                    anchors.leftMargin: 12
                    anchors.right: menu.left
                    anchors.rightMargin: 8
                    y: 12
                    spacing: 4
                    Flow {
                        width: parent.width
                        spacing: 8
                        ZvLabel {
                            objectName: "warehouseName"
                            width: Math.min(implicitWidth, parent.width)
                            elide: Text.ElideRight
                            text: card.modelData.name
                            textFormat: Text.PlainText
                            textStyle: ZvText.sm(ZvTheme.textPrimary, 700)
                            height: 22
                        }
                        ZvLabel {
                            objectName: "warehouseCode"
                            visible: card.modelData.code.length > 0
                            text: card.modelData.code
                            textStyle: ZvText.mono(ZvTheme.textMuted, 12, 600)
                            height: 22
                        }
                        ZvBadge {
                            visible: card.modelData.isDefault
                            text: qsTr("Par défaut")
                            variant: ZvBadgeVariant.Indigo
                            size: ZvBadgeSize.Sm
                            icon: ZvIcons.solid(0xF005)
                        }
                    }
                    ZvLabel {
                        objectName: "warehouseAddress"
                        visible: card.modelData.addressLine.length > 0
                        width: parent.width
                        text: card.modelData.addressLine
                        textStyle: ZvText.xs(ZvTheme.textMuted)
                        wrapMode: Text.WordWrap
                    }
                    ZvBadge {
                        objectName: "warehouseLocation"
                        text: card.modelData.locationName.length > 0 ? card.modelData.locationName : qsTr("Aucun point de vente")
                        variant: card.modelData.locationName.length > 0 ? ZvBadgeVariant.Purple : ZvBadgeVariant.Warning
                        size: ZvBadgeSize.Sm
                        icon: ZvIcons.solid(0xF54E)
                    }
                }
                StoreWriteHint {
                    id: menu
                    anchors.right: parent.right
                    anchors.rightMargin: 8
                    y: 12
                    ZvIconButton { icon: ZvIcons.solid(0xF142); size: 32 }
                }
            }
        }
        ZvLabel {
            width: parent.width
            text: StoreSections.soonHint
            textStyle: ZvText.xs(ZvTheme.textMuted)
            wrapMode: Text.WordWrap
        }
    }
}
