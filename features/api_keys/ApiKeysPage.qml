import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.ApiKeys

// The API keys page ("/api-keys"): the header with the shop strip, the notice of a backend without key routes, the
// counters, the API's address card, the one-time secret panel, the key list (or its loading, empty and error states)
// and the reference. The state loads and acts; this view binds to it.
OpsPage {
    id: root

    readonly property alias pageState: keysState
    readonly property bool mobile: ZvBreakpoint.isMobile(windowWidth)
    readonly property string mode: keysState.mode
    readonly property bool ready: mode === "ready"
    readonly property bool webOnly: mode === "missing" || mode === "error"

    objectName: "apiKeysPage"

    ApiKeysPageState {
        id: keysState
        objectName: "apiKeysPageState"
        shopKey: ShellController.shop ? ShellController.shop.currentShopId : null
        context: AppServices.pageContext
    }

    Column {
        width: parent ? parent.width : 0
        spacing: 16

        ZvPageHeader {
            objectName: "apiKeysHeader"
            width: parent.width
            title: "Clés API"
            subtitle: "Gérez les clés d'accès API pour votre shop"
            icon: ZvIcons.solid(0xF084)
            bottomComponent: Component {
                ApiKeysShopStrip {
                    pageState: keysState
                }
            }
            actions: [
                Component {
                    ZvIconButton {
                        objectName: "apiKeysRefresh"
                        icon: ZvIcons.solid(0xF021)
                        tooltip: "Actualiser"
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
                            label: "Générer une clé"
                            icon: ZvIcons.solid(0x2B)
                            enabled: root.mode !== "loading"
                            tooltip: root.ready ? "" : "Disponible uniquement sur la version web"
                            opacity: root.webOnly ? 0.55 : 1
                            onClicked: keysState.create()
                        }
                    }
                }
            ]
        }

        ZvBanner {
            objectName: "apiKeysMissingBanner"
            visible: root.mode === "missing"
            width: parent.width
            variant: ZvBannerVariant.Info
            icon: ZvIcons.solid(0xF05A)
            title: "Disponible uniquement sur la version web"
            message: qsTr("La gestion des clés API n'est pas encore disponible dans l'application. Gérez vos clés sur ") + ApiDocTexts.webHost + "."
            action: Component {
                ZvButton {
                    objectName: "apiKeysBannerOpenWeb"
                    label: "Ouvrir sur le web"
                    variant: ZvButtonVariant.Secondary
                    size: ZvButtonSize.Sm
                    icon: ZvIcons.solid(0xF35D)
                    onClicked: keysState.openWeb()
                }
            }
        }

        ZvDemoTarget {
            targetId: "apiKeys.kpis"
            visible: root.mode === "loading" || root.ready
            width: parent.width
            height: kpis.implicitHeight
            ApiKeysKpis {
                id: kpis
                width: parent.width
                pageState: keysState
                mobile: root.mobile
            }
        }

        ZvDemoTarget {
            targetId: "apiKeys.info"
            width: parent.width
            height: info.implicitHeight
            ApiInfoCard {
                id: info
                width: parent.width
                pageState: keysState
                mobile: root.mobile
            }
        }

        ApiKeySecretPanel {
            visible: keysState.hasSecret
            width: parent.width
            pageState: keysState
            mobile: root.mobile
        }

        ZvCard {
            objectName: "apiKeysError"
            visible: root.mode === "error"
            width: parent.width
            OpsErrorState {
                width: parent.width
                message: keysState.error.length > 0 ? keysState.error : qsTr("Erreur")
                onRetryRequested: keysState.reload(true)
            }
        }

        ZvDemoTarget {
            targetId: "apiKeys.list"
            visible: root.mode !== "error"
            width: parent.width
            height: list.item ? list.item.implicitHeight : 0
            // One of the two is made: the table from tablet width, the cards below it.
            Loader {
                id: list
                width: parent.width
                active: root.mode !== "error"
                sourceComponent: root.mobile ? cardsView : tableView
            }
            Component {
                id: tableView
                ApiKeysTable { pageState: keysState }
            }
            Component {
                id: cardsView
                ApiKeysMobileList { pageState: keysState }
            }
        }

        ZvDemoTarget {
            targetId: "apiKeys.docs"
            width: parent.width
            height: docs.implicitHeight
            ApiKeysDocs {
                id: docs
                width: parent.width
                sampleKey: keysState.sampleKey
                mobile: root.mobile
                pageState: keysState
            }
        }
    }
}
