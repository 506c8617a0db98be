import QtQuick
import Orvantis.Ui
import Orvantis.FixedCharges

// The fixed charges page's header: title, "Détecter automatiquement" and "Nouvelle charge" (dimmed but still
// clickable while web-only), then the scrolling row of category tabs.
ZvPageHeader {
    id: root

    property FixedChargesPageState pageState: null
    readonly property bool webOnly: pageState ? pageState.writeDisabled : false

    objectName: "fixedChargesHeader"
    title: qsTr("Charges Fixes")
    subtitle: qsTr("Gérez vos dépenses récurrentes mensuelles")
    icon: ZvIcons.solid(0xF363)
    gradient: FixedChargeGradients.orangeAmber
    actions: [
        Component {
            ZvButton {
                objectName: "fixedChargesDetect"
                label: qsTr("Détecter automatiquement")
                variant: ZvButtonVariant.Secondary
                icon: ZvIcons.solid(0xF0D0)
                opacity: root.webOnly ? 0.55 : 1
                tooltip: root.webOnly ? FixedChargeLooks.webOnlyTooltip("Détecter automatiquement") : ""
                onClicked: root.pageState.requestDetect()
            }
        },
        Component {
            ZvButton {
                objectName: "fixedChargesCreate"
                label: qsTr("Nouvelle charge")
                icon: ZvIcons.solid(0x2B)
                color: "#EA580C"
                opacity: root.webOnly ? 0.55 : 1
                tooltip: root.webOnly ? FixedChargeLooks.webOnlyTooltip("Nouvelle charge") : ""
                onClicked: root.pageState.requestCreate()
            }
        }
    ]
    bottomComponent: Component {
        // The tabs fill the header's width; they scroll sideways only where the header is narrower than they need.
        Flickable {
            id: tabsView
            implicitWidth: parent ? parent.width : tabs.implicitWidth
            implicitHeight: tabs.implicitHeight
            width: parent ? parent.width : tabs.implicitWidth
            height: tabs.implicitHeight
            contentWidth: tabs.width
            flickableDirection: Flickable.HorizontalFlick
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            ZvTabs {
                id: tabs
                objectName: "fixedChargesCategoryTabs"
                width: Math.max(tightWidth, tabsView.width)
                fullWidth: true
                size: ZvTabsSize.Sm
                tabs: [{ label: qsTr("Toutes les catégories"), icon: ZvIcons.solid(0xF07B) }].concat(
                    FixedChargeLooks.categories().map((c) => ({ label: c.label, icon: c.icon })))
                selectedIndex: root.pageState ? root.pageState.categoryTab : 0
                onChanged: (index) => root.pageState.selectCategoryTab(index)
            }
        }
    }
}
