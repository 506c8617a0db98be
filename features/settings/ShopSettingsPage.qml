import QtQuick
import QtQuick.Window
import Orvantis.App
import Orvantis.Ui
import Orvantis.Settings

// The shop settings ("/settings/shop/edit?section=…"): the header with the save indicator, then the
// loading card, the error card, or the navigation card beside (from 1290 wide) or above the active
// section. Each field saves itself through the page's controller; there is no save button.
OpsPage {
    id: root

    property string section
    readonly property alias pageState: pageState
    readonly property ShopSettingsController controller: pageState.controller
    readonly property real windowWidth: Window.width > 0 ? Window.width : width
    readonly property bool wide: SettingsFields.isWide(windowWidth)

    objectName: "shopSettingsPage"
    maxContentWidth: Number.POSITIVE_INFINITY

    ShopSettingsPageState {
        id: pageState
        objectName: "shopSettingsPageState"
        section: root.section
        context: AppServices.pageContext
    }
    onSectionChanged: pageState.section = root.section

    Connections {
        target: root.controller
        function onSaved() { ShellController.startRefresh() }
    }

    Component.onDestruction: root.controller.dispose()

    ZvDemoTarget {
        targetId: "settings.header"
        width: parent.width
        ZvPageHeader {
            objectName: "shopSettingsHeader"
            width: parent ? parent.width : 0
            title: qsTr("Paramètres de l'entreprise")
            subtitle: qsTr("Gérez les informations et les paramètres de votre entreprise")
            icon: ZvIcons.solid(0xF013)
            actions: [
                Component {
                    SaveStatusPill { saveState: root.controller.saveState }
                }
            ]
        }
    }

    Item { width: 1; height: 20 }

    ZvCard {
        objectName: "shopSettingsLoading"
        visible: root.controller.loading
        width: parent.width
        ZvLoadingState {
            width: parent.width
            text: qsTr("Chargement des paramètres...")
        }
    }

    ZvCard {
        objectName: "shopSettingsError"
        visible: !root.controller.loading && root.controller.hasError
        width: parent.width
        OpsErrorState {
            width: parent.width
            message: root.controller.error
            onRetryRequested: root.controller.load()
        }
    }

    Item {
        id: body
        objectName: "shopSettingsBody"
        visible: !root.controller.loading && !root.controller.hasError
        width: parent.width
        height: visible ? (root.wide ? Math.max(navHolder.height, sectionHolder.height) : navHolder.height + 20 + sectionHolder.height) : 0

        ZvDemoTarget {
            id: navHolder
            targetId: "settings.nav"
            width: root.wide ? 288 : body.width
            height: navCard.height
            ShopSettingsNavCard {
                id: navCard
                width: navHolder.width
                pageState: pageState
                wide: root.wide
            }
        }

        ZvDemoTarget {
            id: sectionHolder
            targetId: "settings.section"
            x: root.wide ? 288 + 24 : 0
            y: root.wide ? 0 : navHolder.height + 20
            width: root.wide ? body.width - 288 - 24 : body.width
            height: sectionLoader.item ? sectionLoader.item.implicitHeight : 0
            ShopSettingsSection {
                id: sectionLoader
                width: sectionHolder.width
                pageState: pageState
                animated: root.wide
            }
        }
    }
}
