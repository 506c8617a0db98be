import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.PaymentPlans

// The payment plans page's header: title and "Nouveau plan de paiement", then the scrolling row of kind tabs.
ZvPageHeader {
    id: root

    property PaymentPlansPageState pageState: null

    objectName: "paymentPlansHeader"
    title: qsTr("Plans de paiement")
    subtitle: qsTr("Gérez vos échéanciers fournisseurs et clients")
    icon: ZvIcons.regular(0xF133)
    gradient: ZvSchedule.violetIndigoIcon
    actions: [
        Component {
            ZvDemoTarget {
                targetId: "paymentPlans.create"
                implicitWidth: createButton.implicitWidth
                implicitHeight: createButton.implicitHeight
                ZvButton {
                    id: createButton
                    objectName: "paymentPlansCreate"
                    label: qsTr("Nouveau plan de paiement")
                    icon: ZvIcons.solid(0x2B)
                    onClicked: root.pageState.requestCreate()
                }
            }
        }
    ]
    bottomComponent: Component {
        ZvDemoTarget {
            targetId: "paymentPlans.tabs"
            implicitWidth: parent ? parent.width : kindTabs.implicitWidth
            implicitHeight: kindTabs.implicitHeight
            Flickable {
                width: parent.width
                height: kindTabs.implicitHeight
                contentWidth: kindTabs.implicitWidth
                flickableDirection: Flickable.HorizontalFlick
                boundsBehavior: Flickable.StopAtBounds
                clip: true
                ZvTabs {
                    id: kindTabs
                    objectName: "paymentPlansKindTabs"
                    size: ZvTabsSize.Sm
                    tabs: [{ label: qsTr("Tous") }, { label: qsTr("Fournisseurs"), icon: ZvIcons.regular(0xF1AD) },
                        { label: qsTr("Clients"), icon: ZvIcons.regular(0xF007) }]
                    selectedIndex: root.pageState ? root.pageState.kindTab : 0
                    onChanged: (index) => root.pageState.selectKindTab(index)
                }
            }
        }
    }
}
