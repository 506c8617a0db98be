import QtQuick
import Orvantis.Ui
import Orvantis.Dashboard

// The "Top zones géographiques" card: the period's postal-code zones by sales (a skeleton while the
// analytics are computed and none is known yet). Rows have no tap.
Loader {
    id: root

    property DashboardController controller: null
    readonly property var entries: lists.topZones
    readonly property bool computing: !!controller && entries.loading && entries.empty

    objectName: "topZonesCard"
    sourceComponent: computing ? skeleton : card

    DashboardListFigures {
        id: lists
        controller: root.controller
    }

    Component {
        id: skeleton
        ZvListCardSkeleton { rows: 3 }
    }
    Component {
        id: card
        ZvListCard {
            icon: ZvIcons.solid(0xf3c5)
            title: "Top zones géographiques"
            model: root.entries
            delegate: ZvTopZoneRow {
                required property int index
                required property var modelData
                width: parent ? parent.width : 0
                zone: modelData.postalCode
                region: modelData.city ?? ""
                countryCode: modelData.countryCode ?? ""
                customersCount: modelData.customersCount
                docsCount: modelData.docsCount
                amount: modelData.total
                format: v => DashboardCards.moneyInt(v)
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
                    icon: ZvIcons.solid(0xf3c5)
                    message: qsTr("Aucune donnée géographique")
                    iconColor: "#F43F5E"
                    background: "#FEF2F2"
                }
            }
        }
    }
}
