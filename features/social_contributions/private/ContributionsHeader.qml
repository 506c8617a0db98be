import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.SocialContributions

// The page's header: title, "Récapitulatif annuel" and "Nouvelle cotisation" (dimmed with a tooltip while
// web-only, still answering with the web-only toast), then the scrolling row of type tabs.
ZvPageHeader {
    id: root

    property SocialContributionsPageState pageState: null
    property bool mobile: false
    readonly property bool webOnly: pageState ? pageState.webOnly : false
    readonly property var typeTabs: {
        const tabs = [{ label: qsTr("Tous"), icon: ZvIcons.regular(0xF07B) }];
        const types = SocialContributionVocabulary.types();
        for (let i = 0; i < types.length; ++i)
            tabs.push({ label: types[i].label, icon: types[i].icon });
        return tabs;
    }

    objectName: "scHeader"
    title: qsTr("Cotisations sociales")
    subtitle: qsTr("Gérez vos cotisations sociales et suivez vos paiements")
    icon: ZvIcons.solid(0xF3ED)
    gradient: ZvSchedule.emeraldTeal
    actions: [
        Component {
            ZvButton {
                objectName: "scRecapButton"
                label: root.mobile ? "" : qsTr("Récapitulatif annuel")
                variant: ZvButtonVariant.Secondary
                icon: ZvIcons.solid(0xE0E3)
                opacity: root.webOnly ? 0.55 : 1
                tooltip: root.webOnly ? SocialContributionVocabulary.webOnlyTooltip(qsTr("Récapitulatif annuel")) : (root.mobile ? qsTr("Récapitulatif annuel") : "")
                onClicked: root.pageState.requestRecap()
            }
        },
        Component {
            ZvButton {
                objectName: "scCreateButton"
                label: qsTr("Nouvelle cotisation")
                icon: ZvIcons.solid(0x2B)
                color: "#0D9488"
                opacity: root.webOnly ? 0.55 : 1
                tooltip: root.webOnly ? SocialContributionVocabulary.webOnlyTooltip(qsTr("Nouvelle cotisation")) : ""
                onClicked: root.pageState.requestCreate()
            }
        }
    ]
    bottomComponent: Component {
        Flickable {
            width: parent ? parent.width : 0
            height: typeTabs.implicitHeight
            implicitHeight: typeTabs.implicitHeight
            contentWidth: typeTabs.implicitWidth
            flickableDirection: Flickable.HorizontalFlick
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            ZvTabs {
                id: typeTabs
                objectName: "scTypeTabs"
                size: ZvTabsSize.Sm
                tabs: root.typeTabs
                selectedIndex: root.pageState ? root.pageState.typeTab : 0
                onChanged: (index) => root.pageState.selectTypeTab(index)
            }
        }
    }
}
