import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Credits

// The credits page's header: title, "Récap PDF" (web only) and "Nouveau crédit", then the direction
// tabs and, below them, the scrolling row of type tabs.
ZvPageHeader {
    id: root

    property CreditsPageState pageState: null
    property bool mobile: false
    readonly property var typeTabs: {
        const tabs = [{ label: "Tous", icon: ZvIcons.regular(0xF07B) }];
        const types = (CreditTypes.language, CreditTypes.all());
        for (let i = 0; i < types.length; ++i)
            tabs.push({ label: types[i].label, icon: types[i].icon });
        return tabs;
    }

    objectName: "creditsHeader"
    title: qsTr("Crédits en cours")
    subtitle: qsTr("Gérez vos crédits et emprunts avec échéancier détaillé")
    icon: ZvIcons.solid(0xF4C0)
    gradient: ZvSchedule.tealCyan
    actions: [
        Component {
            ZvButton {
                objectName: "creditsRecap"
                label: root.mobile ? "" : qsTr("Récap PDF")
                variant: ZvButtonVariant.Secondary
                icon: ZvIcons.regular(0xF15C)
                opacity: 0.55
                tooltip: qsTr("Récap PDF") + " : " + ZvSchedule.webOnly()
                onClicked: root.pageState.webOnly(qsTr("Récap PDF"))
            }
        },
        Component {
            ZvDemoTarget {
                targetId: "credits.create"
                implicitWidth: createButton.implicitWidth
                implicitHeight: createButton.implicitHeight
                ZvButton {
                    id: createButton
                    objectName: "creditsCreate"
                    label: qsTr("Nouveau crédit")
                    icon: ZvIcons.solid(0x2B)
                    onClicked: root.pageState.requestCreate()
                }
            }
        }
    ]
    bottomComponent: Component {
        Column {
            spacing: 10
            ZvDemoTarget {
                targetId: "credits.directionTabs"
                implicitWidth: directionTabs.implicitWidth
                implicitHeight: directionTabs.implicitHeight
                ZvTabs {
                    id: directionTabs
                    objectName: "creditsDirectionTabs"
                    size: ZvTabsSize.Sm
                    tabs: [{ label: "Emprunts", icon: ZvIcons.solid(0xF19C) }, { label: "Prêts accordés", icon: ZvIcons.solid(0xF4C0) }]
                    selectedIndex: root.pageState ? root.pageState.directionTab : 0
                    onChanged: (index) => root.pageState.selectDirectionTab(index)
                }
            }
            Flickable {
                width: parent ? parent.width : 0
                height: typeTabs.implicitHeight
                contentWidth: typeTabs.implicitWidth
                flickableDirection: Flickable.HorizontalFlick
                boundsBehavior: Flickable.StopAtBounds
                clip: true
                ZvTabs {
                    id: typeTabs
                    objectName: "creditsTypeTabs"
                    size: ZvTabsSize.Sm
                    tabs: root.typeTabs
                    selectedIndex: root.pageState ? root.pageState.typeTab : 0
                    onChanged: (index) => root.pageState.selectTypeTab(index)
                }
            }
        }
    }
}
