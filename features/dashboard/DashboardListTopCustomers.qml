import QtQuick
import Orvantis.Ui
import Orvantis.Dashboard

// The "Meilleurs clients" card: the period's largest customers from the analytics (a skeleton while
// they are computed and none is known yet); a row with a customer opens it.
Loader {
    id: root

    property DashboardController controller: null
    readonly property var entries: lists.topCustomers
    readonly property bool computing: !!controller && entries.loading && entries.empty

    function wholeEuros(v) { return DashboardCards.moneyInt(v) }

    objectName: "topCustomersCard"
    sourceComponent: computing ? skeleton : card

    DashboardListFigures {
        id: lists
        controller: root.controller
    }

    Component {
        id: skeleton
        ZvListCardSkeleton { rows: 5 }
    }
    Component {
        id: card
        ZvListCard {
            icon: ZvIcons.solid(0xe561)
            title: "Meilleurs clients"
            linkLabel: qsTr("Voir tout")
            onLinkTapped: root.controller.go("/customers")
            model: root.entries
            delegate: ZvTopCustomerRow {
                required property int index
                required property var modelData
                width: parent ? parent.width : 0
                name: modelData.name
                logo: modelData.logo ?? null
                countryCode: modelData.countryCode ?? ""
                documentsCount: modelData.docsCount
                amount: modelData.total
                format: v => root.wholeEuros(v)
                tappable: modelData.customerId !== undefined && modelData.customerId !== null
                onTapped: root.controller.go("/customers/" + modelData.customerId)
            }
            // Not read (its request failed): said, never "nothing there".
            empty: root.controller && root.controller.failed.indexOf("analytics") >= 0 ? failedState : noneState
            Component {
                id: failedState
                DashboardCardFailed { controller: root.controller }
            }
            Component {
                id: noneState
                ZvListEmpty {
                    icon: ZvIcons.solid(0xe561)
                    message: qsTr("Aucun client pour cette période")
                    iconColor: "#FBBF24"
                    background: "#FFFBEB"
                }
            }
        }
    }
}
