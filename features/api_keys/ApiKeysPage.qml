import QtQuick
import QtQuick.Controls.Basic as Controls
import QtQuick.Window
import Orvantis.App
import Orvantis.Ui
import Orvantis.ApiKeys

// The API keys page ("/api-keys"): the header, the notice of a backend without key routes, the counters, the API's
// address card, the one-time secret panel, the key list (or its loading, empty and error states) and the reference.
// The state loads and acts; this view binds to it.
Rectangle {
    id: root

    readonly property alias pageState: keysState
    readonly property real windowWidth: Window.width > 0 ? Window.width : width
    readonly property bool mobile: ZvBreakpoint.isMobile(windowWidth)
    readonly property real inset: windowWidth >= 1024 ? 24 : windowWidth >= 768 ? 16 : 8
    readonly property bool ready: keysState.mode === "ready"

    objectName: "apiKeysPage"
    color: ZvTheme.pageBg

    ApiKeysPageState {
        id: keysState
        objectName: "apiKeysPageState"
        shopKey: ShellController.shop ? ShellController.shop.currentShopId : null
        context: AppServices.pageContext
    }

    Flickable {
        id: scroller
        anchors.fill: parent
        contentWidth: width
        contentHeight: body.implicitHeight + 2 * root.inset + 72
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        Controls.ScrollBar.vertical: Controls.ScrollBar { }

        Column {
            id: body
            x: root.inset
            y: root.inset
            width: scroller.width - 2 * root.inset
            spacing: 16

            ZvPageHeader {
                width: parent.width
                title: qsTr("Clés API")
                subtitle: qsTr("Connectez vos outils à Orvantis via l'API REST")
                icon: ZvIcons.solid(0xF084)
                actions: [
                    Component {
                        ZvIconButton {
                            objectName: "apiKeysRefresh"
                            icon: ZvIcons.solid(0xF021)
                            tooltip: qsTr("Actualiser")
                            bordered: true
                            enabled: !keysState.refreshing && keysState.mode !== "loading"
                            onClicked: keysState.reload(false)
                        }
                    },
                    Component {
                        ZvDemoTarget {
                        targetId: "apiKeys.generate"
                        ZvButton {
                            objectName: "apiKeysCreate"
                            label: qsTr("Générer une clé")
                            icon: ZvIcons.solid(0x2B)
                            opacity: root.ready ? 1 : 0.5
                            onClicked: keysState.create()
                        }
                        }
                    }
                ]
            }

            ZvBanner {
                objectName: "apiKeysMissingBanner"
                visible: keysState.mode === "missing"
                width: parent.width
                variant: ZvBannerVariant.Info
                icon: ZvIcons.solid(0xF05A)
                title: qsTr("Disponible uniquement sur la version web")
                message: qsTr("La gestion des clés API de ce shop n'est pas encore proposée dans l'application. Ouvrez la version web pour les consulter et les gérer.")
            }

            // The counters, once the keys are known.
            ZvDemoTarget {
                targetId: "apiKeys.kpis"
                width: parent.width
                height: childrenRect.height
                visible: root.ready
                Grid {
                    visible: root.ready
                    width: parent.width
                    columns: root.windowWidth >= 1024 ? 4 : 2
                    spacing: 12
                    readonly property real cell: (width - (columns - 1) * spacing) / columns
                    ZvKpiCard { width: parent.cell; label: qsTr("Total"); valueText: String(keysState.total); icon: ZvIcons.solid(0xF084) }
                    ZvKpiCard { width: parent.cell; label: qsTr("Actives"); valueText: String(keysState.activeCount); icon: ZvIcons.solid(0xF058) }
                    ZvKpiCard { width: parent.cell; label: qsTr("Utilisées"); subtitle: qsTr("30 derniers jours"); valueText: String(keysState.usedCount); icon: ZvIcons.solid(0xF201) }
                    ZvKpiCard { width: parent.cell; label: qsTr("Jamais utilisées"); valueText: String(keysState.neverUsedCount); icon: ZvIcons.regular(0xF017) }
                }
            }

            // The API's address and header, with the documentation site.
            ZvDemoTarget {
                targetId: "apiKeys.info"
                width: parent.width
                height: childrenRect.height
                ZvCard {
                    width: parent.width
                    title: qsTr("API REST Orvantis")
                    subtitle: qsTr("Authentifiez chaque requête avec l'en-tête Authorization")
                    icon: ZvIcons.solid(0xF121)
                    Column {
                        width: parent.width
                        spacing: 10
                        Flow {
                            width: parent.width
                            spacing: 8
                            ApiCode { text: ApiKit.baseUrl + "/" }
                            ZvIconButton {
                                size: 28
                                iconSize: 12
                                icon: ZvIcons.regular(0xF0C5)
                                tooltip: qsTr("Copier")
                                onClicked: keysState.copyText(ApiKit.baseUrl + "/", "")
                            }
                            ApiCode { text: ApiKit.authHeader }
                        }
                        ZvButton {
                            label: qsTr("Documentation API")
                            variant: ZvButtonVariant.Secondary
                            size: ZvButtonSize.Sm
                            icon: ZvIcons.solid(0xF518)
                            onClicked: keysState.openDocumentation()
                        }
                    }
                }
            }

            ApiKeySecretPanel {
                visible: keysState.hasSecret
                width: parent.width
                pageState: keysState
                mobile: root.mobile
            }

            // The list, or its states.
            ZvDemoTarget {
                targetId: "apiKeys.list"
                width: parent.width
                height: childrenRect.height
                ZvCard {
                    width: parent.width
                    title: keysState.shopName.length > 0 ? keysState.shopName : qsTr("Clés du shop")
                    icon: ZvIcons.solid(0xF54E)
                    Column {
                        width: parent.width
                        spacing: 10

                        ZvBadge {
                            visible: root.ready
                            text: keysState.countBadge
                            variant: ZvBadgeVariant.Indigo
                        }

                        Repeater {
                            model: keysState.mode === "loading" ? 3 : 0
                            ZvSkeleton { width: parent.width; height: 64 }
                        }

                        Column {
                            visible: keysState.mode === "error"
                            width: parent.width
                            spacing: 10
                            ZvBanner {
                                objectName: "apiKeysError"
                                width: parent.width
                                variant: ZvBannerVariant.Danger
                                icon: ZvIcons.solid(0xF071)
                                title: qsTr("Erreur")
                                message: keysState.errorMessage
                            }
                            ZvButton {
                                label: qsTr("Réessayer")
                                size: ZvButtonSize.Sm
                                variant: ZvButtonVariant.Secondary
                                icon: ZvIcons.solid(0xF021)
                                onClicked: keysState.reload(true)
                            }
                        }

                        Column {
                            visible: (root.ready && keysState.total === 0) || keysState.mode === "missing"
                            width: parent.width
                            spacing: 12
                            ZvEmptyState {
                                width: parent.width
                                icon: ZvIcons.solid(0xF084)
                                title: qsTr("Aucune clé API")
                                message: keysState.mode === "missing"
                                    ? qsTr("Les clés de ce shop ne peuvent pas encore être affichées dans l'application. Consultez-les sur la version web.")
                                    : qsTr("Générez votre première clé API pour accéder aux données de votre shop.")
                            }
                            ZvButton {
                                anchors.horizontalCenter: parent.horizontalCenter
                                size: ZvButtonSize.Sm
                                variant: keysState.mode === "missing" ? ZvButtonVariant.Secondary : ZvButtonVariant.Primary
                                label: keysState.mode === "missing" ? qsTr("Ouvrir sur le web") : qsTr("Générer une clé")
                                icon: keysState.mode === "missing" ? ZvIcons.solid(0xF35D) : ZvIcons.solid(0x2B)
                                onClicked: keysState.mode === "missing" ? keysState.openWeb() : keysState.create()
                            }
                        }

                        Repeater {
                            model: root.ready ? keysState.rows : []
                            ApiKeyRow {
                                required property var modelData
                                width: parent.width
                                row: modelData
                                pageState: keysState
                                mobile: root.mobile
                            }
                        }
                    }
                }
            }

            ZvDemoTarget {
                targetId: "apiKeys.docs"
                width: parent.width
                height: childrenRect.height
                ApiKeysDocs {
                    width: parent.width
                    sampleKey: keysState.sampleKey
                    mobile: root.mobile
                    pageState: keysState
                }
            }
        }
    }
}
