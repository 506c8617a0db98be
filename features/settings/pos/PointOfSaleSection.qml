import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Settings

// The points of sale ("pos"): the numbering mode when several are active, one tile per point of sale
// with its warehouses and its detail panel (one open at a time), the embedded opening hours of the
// point of sale chosen with "Horaires", and the link to the point-of-sale web interface. Read-only:
// the controls that would write are disabled with the web front end's note. Names are plain text.
SettingsSectionShell {
    id: root

    property ShopSettingsController controller
    property ShopSettingsPageState pageState
    readonly property alias state: pos

    objectName: "pointOfSaleSection"
    icon: ZvIcons.solid(0xF54E)
    title: qsTr("Point de Vente")
    subtitle: qsTr("Gérez vos points de vente, terminaux et paramètres de caisse")

    PointOfSaleSectionState {
        id: pos
        objectName: "pointOfSaleSectionState"
        context: AppServices.pageContext
    }

    ZvLoadingState {
        visible: pos.loading
        width: parent.width
        height: visible ? implicitHeight + 32 : 0
        text: qsTr("Chargement...")
    }
    OpsErrorState {
        objectName: "pointOfSaleError"
        visible: !pos.loading && pos.hasError
        width: parent.width
        height: visible ? implicitHeight : 0
        message: pos.error
        onRetryRequested: pos.reload()
    }
    Column {
        id: content
        objectName: "pointOfSaleContent"
        visible: !pos.loading && !pos.hasError
        width: parent.width
        height: visible ? implicitHeight : 0
        spacing: 16

        StoreSoonBanner {
            objectName: "pointOfSaleSoon"
            visible: pos.soon
            width: parent.width
            pageState: root.pageState
            anchor: "pos"
            message: StoreSections.soonMessage(qsTr("La gestion des points de vente sera bientôt disponible ici. En attendant, créez, modifiez ou désactivez vos points de vente sur"))
        }

        StorePanelCard {
            objectName: "pointOfSaleNumbering"
            visible: pos.multi
            width: parent.width
            height: visible ? implicitHeight : 0
            icon: ZvIcons.solid(0xF292)
            title: qsTr("Mode de facturation")
            subtitle: qsTr("Numérotation continue ou par point de vente")
            StoreWriteHint {
                width: parent.width
                height: modes.height
                Grid {
                    id: modes
                    width: parent.width
                    columns: width >= 480 ? 2 : 1
                    columnSpacing: 12
                    rowSpacing: 12
                    ZvSelectCard {
                        objectName: "pointOfSaleContinuous"
                        width: (modes.width - (modes.columns - 1) * 12) / modes.columns
                        horizontal: true
                        icon: ZvIcons.solid(0xF0C1)
                        title: qsTr("Continue")
                        description: qsTr("Un seul facturier partagé entre tous les PdV")
                        selected: !pos.perLocation
                    }
                    ZvSelectCard {
                        objectName: "pointOfSalePerLocation"
                        width: (modes.width - (modes.columns - 1) * 12) / modes.columns
                        horizontal: true
                        icon: ZvIcons.solid(0xF126)
                        title: qsTr("Par PdV")
                        description: qsTr("Chaque point de vente a sa propre numérotation")
                        selected: pos.perLocation
                    }
                }
            }
        }

        StorePanelCard {
            objectName: "pointOfSaleList"
            width: parent.width
            icon: ZvIcons.solid(0xF3C5)
            title: qsTr("Points de vente")
            subtitle: String(pos.activeCount)
            trailing: Component {
                StoreWriteHint {
                    ZvButton { label: qsTr("Ajouter"); size: ZvButtonSize.Sm; icon: ZvIcons.solid(0xF067) }
                }
            }
            ZvEmptyState {
                objectName: "pointOfSaleEmpty"
                visible: !pos.hasLocations
                width: parent.width
                height: visible ? implicitHeight : 0
                compact: true
                icon: ZvIcons.solid(0xF54E)
                title: qsTr("Aucun point de vente configuré")
                message: pos.soon ? qsTr("Vos points de vente seront affichés ici dès que la synchronisation sera disponible.")
                                  : qsTr("Créez votre premier point de vente pour commencer")
                action: Component {
                    StoreWriteHint {
                        ZvButton { label: qsTr("Créer un point de vente"); size: ZvButtonSize.Sm; icon: ZvIcons.solid(0xF067) }
                    }
                }
            }
            Repeater {
                model: pos.tiles
                delegate: Column {
                    id: tile
                    required property var modelData
                    required property int index
                    objectName: "pointOfSaleTile_" + modelData.id
                    width: parent.width
                    spacing: 8
                    topPadding: index > 0 ? 12 : 0
                    bottomPadding: 12

                    Rectangle {
                        visible: tile.index > 0
                        width: parent.width
                        height: 1
                        color: ZvTheme.border
                    }
                    Item {
                        width: parent.width
                        height: Math.max(40, tileTexts.implicitHeight)
                        Rectangle {
                            id: tileIcon
                            width: 40
                            height: 40
                            radius: 10
                            color: tile.modelData.isDefault ? "#FF6366F1" : ZvTheme.surfaceAlt
                            gradient: tile.modelData.isDefault ? defaultGradient : null
                            Gradient {
                                id: defaultGradient
                                orientation: Gradient.Horizontal
                                GradientStop { position: 0; color: "#FF6366F1" }
                                GradientStop { position: 1; color: "#FF8B5CF6" }
                            }
                            ZvIcon { anchors.centerIn: parent; icon: ZvIcons.solid(0xF54E); size: 16; color: tile.modelData.isDefault ? "white" : ZvTheme.textMuted }
                        }
                        Column {
                            id: tileTexts
                            anchors.left: tileIcon.right
                            anchors.leftMargin: 12
                            anchors.right: tileActions.left
                            anchors.rightMargin: 8
                            spacing: 3
                            Flow {
                                width: parent.width
                                spacing: 6
                                ZvLabel {
                                    objectName: "pointOfSaleName"
                                    width: Math.min(implicitWidth, parent.width)
                                    elide: Text.ElideRight
                                    text: tile.modelData.name
                                    textFormat: Text.PlainText
                                    textStyle: ZvText.sm(ZvTheme.textPrimary, 700)
                                    height: 22
                                }
                                ZvBadge { visible: tile.modelData.isDefault; text: qsTr("Par défaut"); variant: ZvBadgeVariant.Indigo; size: ZvBadgeSize.Sm }
                                ZvBadge { visible: !tile.modelData.isActive; text: qsTr("Inactif"); variant: ZvBadgeVariant.Danger; size: ZvBadgeSize.Sm }
                            }
                            Text {
                                objectName: "pointOfSaleSecondLine"
                                visible: text.length > 0
                                width: parent.width
                                maximumLineCount: 2
                                elide: Text.ElideRight
                                wrapMode: Text.WordWrap
                                textFormat: Text.StyledText
                                font.pixelSize: 12
                                color: ZvTheme.textMuted
                                // The code in monospace before the address; both escaped, since they come from the backend.
                                text: (tile.modelData.code.length > 0 ? "<font face=\"" + ZvText.mono().family + "\">" + StoreSections.escape(tile.modelData.code) + "</font>" : "")
                                      + (tile.modelData.separated ? " · " : "") + StoreSections.escape(tile.modelData.addressLine)
                            }
                            Row {
                                objectName: "pointOfSalePrefix"
                                visible: tile.modelData.prefix.length > 0
                                spacing: 4
                                ZvLabel { text: qsTr("# Préfixe: "); textStyle: ZvText.xs(ZvTheme.textMuted) }
                                ZvLabel { text: tile.modelData.prefix; textStyle: ZvText.mono("#FF4F46E5", 12, 600) }
                            }
                        }
                        Row {
                            id: tileActions
                            anchors.right: parent.right
                            spacing: 2
                            StoreWriteHint {
                                objectName: "pointOfSaleMakeDefault"
                                visible: tile.modelData.canMakeDefault
                                ZvIconButton { icon: ZvIcons.regular(0xF005); size: 32 }
                            }
                            ZvIconButton {
                                objectName: "pointOfSaleHours"
                                icon: ZvIcons.regular(0xF017)
                                size: 32
                                tooltip: qsTr("Horaires")
                                onClicked: pos.showHoursOf(tile.modelData.id)
                            }
                            ZvIconButton {
                                objectName: "pointOfSaleEdit"
                                icon: tile.modelData.open ? ZvIcons.solid(0xF00D) : ZvIcons.solid(0xF304)
                                size: 32
                                tooltip: qsTr("Modifier")
                                onClicked: pos.togglePanel(tile.modelData.id)
                            }
                            StoreWriteHint {
                                objectName: "pointOfSaleDelete"
                                visible: tile.modelData.canDelete
                                ZvIconButton { icon: ZvIcons.regular(0xF2ED); size: 32; hoverIconColor: "#FFEF4444" }
                            }
                        }
                    }
                    Flow {
                        objectName: "pointOfSaleWarehouses"
                        x: 52
                        width: parent.width - 52
                        spacing: 6
                        ZvLabel { height: 24; text: qsTr("Entrepôts :"); textStyle: ZvText.xs(ZvTheme.textSecondary, 600) }
                        ZvLabel {
                            visible: tile.modelData.warehouses.length === 0
                            height: 24
                            text: qsTr("Aucun")
                            font.italic: true
                            textStyle: ZvText.xs(ZvTheme.textMuted)
                        }
                        Repeater {
                            model: tile.modelData.warehouses
                            delegate: ZvBadge {
                                required property var modelData
                                text: modelData.name
                                variant: modelData.isDefault ? ZvBadgeVariant.Indigo : ZvBadgeVariant.Neutral
                                size: ZvBadgeSize.Sm
                                icon: ZvIcons.solid(0xF494)
                            }
                        }
                        StoreWriteHint {
                            ZvButton { label: qsTr("Ajouter un entrepôt"); variant: ZvButtonVariant.Link; size: ZvButtonSize.Sm; icon: ZvIcons.solid(0xF067) }
                        }
                    }
                    Loader {
                        // Keyed by the point of sale: each opening starts from its own values.
                        objectName: "edit-" + tile.modelData.id
                        active: tile.modelData.open
                        visible: active
                        width: parent.width
                        sourceComponent: StoreLocationEditor {
                            editor: pos.editor
                            onCloseRequested: pos.closePanel()
                        }
                    }
                }
            }
        }

        // Built once the list is known, so that the hours start from the loaded points of sale.
        Loader {
            objectName: "pointOfSaleHoursSection"
            active: pos.showHours
            visible: active
            width: parent.width
            sourceComponent: StoreHoursSection {
                width: parent ? parent.width : 0
                controller: root.controller
                pageState: root.pageState
                embedded: true
                selection: pos.selection
            }
        }

        StorePanelCard {
            width: parent.width
            icon: ZvIcons.solid(0xF07A)
            from: "#FF10B981"
            to: "#FF059669"
            title: qsTr("Accès rapide")
            subtitle: qsTr("Ouvrir l'interface caisse")
            trailing: Component {
                ZvButton {
                    objectName: "pointOfSaleOpenPos"
                    label: qsTr("Ouvrir POS")
                    size: ZvButtonSize.Sm
                    icon: ZvIcons.material("open_in_new")
                    color: "#FF10B981"
                    onClicked: pos.openPos()
                }
            }
        }
    }
}
