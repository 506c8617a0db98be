import QtQuick
import Orvantis.Ui
import Orvantis.SocialContributions

// The contributions on a phone: a card of rows, skeleton lines while loading, the pagination under them,
// or the empty state.
ZvCard {
    id: root

    property SocialContributionsPageState pageState: null
    readonly property bool loading: pageState ? pageState.loading : false
    readonly property int count: pageState ? pageState.rows.count : 0

    objectName: "scMobileList"
    padding: 0

    Column {
        width: parent.width
        ZvSkeletonLines { visible: root.loading; width: parent.width; lines: 4 }
        Repeater {
            model: root.loading ? null : root.pageState.rows
            Column {
                id: entry
                required property var modelData
                required property int index
                width: parent.width
                ZvDivider { visible: entry.index > 0; width: parent.width }
                OpsRowReveal {
                    width: parent.width
                    index: entry.index
                    page: root.pageState.revision
                    row: Component {
                        MobileContributionCard {
                            contribution: entry.modelData
                            onTapped: root.pageState.requestOpen(entry.modelData.id)
                        }
                    }
                }
            }
        }
        ZvPagination {
            visible: !root.loading && root.pageState && root.pageState.showPagination
            width: parent.width
            page: root.pageState ? root.pageState.page : 1
            pageSize: root.pageState ? root.pageState.perPage : 25
            total: root.pageState ? root.pageState.total : 0
            onPageRequested: (page) => root.pageState.page = page
            onPageSizeRequested: (size) => root.pageState.perPage = size
        }
        ContributionsEmptyState { visible: !root.loading && root.count === 0; width: parent.width; pageState: root.pageState }
    }
}
