import QtQuick
import Orvantis.Ui
import Orvantis.Dashboard

// The "À faire aujourd'hui" card: up to three blocks (tasks, agenda, VAT deadlines) read from the
// dashboard's feeds, laid out in one to three columns by the body's width; the header counts the rows.
DashboardCardSection {
    id: root

    required property DashboardCardFeeds feeds

    readonly property var tasks: feeds ? feeds.todayTasks : null
    readonly property var events: feeds ? feeds.todayEvents : null
    readonly property var vatItems: feeds ? feeds.todayVatItems : null
    readonly property int total: (tasks ? tasks.count : 0) + (events ? events.count : 0) + (vatItems ? vatItems.count : 0)
    // A block whose feed could not be read (tasks, agenda, VAT) is said under the others, never left out unsaid.
    readonly property var failedKeys: feeds && feeds.controller ? feeds.controller.failed : []
    readonly property bool failed: failedKeys.indexOf("todo") >= 0 || failedKeys.indexOf("agenda") >= 0 || failedKeys.indexOf("vat") >= 0

    objectName: "todayTasksCard"
    icon: ZvIcons.solid(0xf0ae)
    colors: ["#FBBF24", "#F97316"]
    title: qsTr("À faire aujourd'hui")
    // The count of rows read is no total while a block failed: it reads "—".
    readonly property string countText: root.failed ? "—" : String(root.total)
    trailing: root.total > 0 || root.failed ? countBadge : null
    body: root.total > 0 || root.failed ? blocksBody : null

    Component {
        id: countBadge
        Rectangle {
            objectName: "todayCount"
            property string text: root.countText
            width: countText.implicitWidth + 14
            height: 20
            radius: 10
            color: "#FEF3C7"
            ZvLabel {
                id: countText
                anchors.centerIn: parent
                text: root.countText
                textStyle: ZvText.sans("#B45309", 11, 700)
            }
        }
    }

    Component {
        id: blocksBody
        Flow {
            id: flow
            readonly property var blocks: {
                const out = []
                if (root.tasks && !root.tasks.empty)
                    out.push({ key: "tasks", label: qsTr("Tâches"), icon: ZvIcons.solid(0xf0ae), color: "#059669", tint: "#D1FAE5", rows: root.tasks })
                if (root.events && !root.events.empty)
                    out.push({ key: "agenda", label: qsTr("Agenda"), icon: ZvIcons.regular(0xf073), color: "#2563EB", tint: "#DBEAFE", rows: root.events })
                if (root.vatItems && !root.vatItems.empty)
                    out.push({ key: "vat", label: qsTr("Déclarations TVA"), icon: ZvIcons.solid(0x25), color: "#DC2626", tint: "#FEE2E2", rows: root.vatItems })
                return out
            }
            readonly property int columns: DashboardCards.todayColumns(blocks.length, width)
            readonly property real blockWidth: (width - 12 * (columns - 1)) / columns
            spacing: 12

            Repeater {
                model: flow.blocks
                Column {
                    id: block
                    required property var modelData
                    objectName: "todayBlock_" + modelData.key
                    width: flow.blockWidth
                    spacing: 6

                    Row {
                        spacing: 8
                        ZvIconBox {
                            anchors.verticalCenter: parent.verticalCenter
                            size: 24
                            iconSize: 11
                            radius: 7
                            icon: block.modelData.icon
                            iconColor: block.modelData.color
                            backgroundColor: ZvTheme.isDark ? Qt.alpha(block.modelData.color, 0.18) : block.modelData.tint
                        }
                        ZvLabel {
                            anchors.verticalCenter: parent.verticalCenter
                            text: block.modelData.label
                            textStyle: ZvText.sans(ZvTheme.textPrimary, 12, 600)
                        }
                        Rectangle {
                            objectName: "blockCount"
                            anchors.verticalCenter: parent.verticalCenter
                            width: blockCount.implicitWidth + 12
                            height: 18
                            radius: 9
                            color: ZvTheme.isDark ? Qt.alpha(block.modelData.color, 0.18) : block.modelData.tint
                            ZvLabel {
                                id: blockCount
                                anchors.centerIn: parent
                                text: String(block.modelData.rows.count)
                                textStyle: ZvText.sans(block.modelData.color, 10, 700)
                            }
                        }
                    }
                    Repeater {
                        model: block.modelData.rows
                        Loader {
                            required property var modelData
                            width: block.width
                            sourceComponent: block.modelData.key === "tasks" ? todoRow : (block.modelData.key === "agenda" ? eventRow : vatRow)
                            property var entry: modelData
                        }
                    }
                }
            }
            DashboardCardFailed {
                visible: root.failed
                width: flow.width
                controller: root.feeds ? root.feeds.controller : null
            }
        }
    }

    Component {
        id: todoRow
        DashboardTodayTodoRow {
            task: parent ? parent.entry : null
            feeds: root.feeds
        }
    }
    Component {
        id: eventRow
        DashboardTodayEventRow {
            pageState: root.feeds.controller
            event: parent ? parent.entry : null
        }
    }
    Component {
        id: vatRow
        DashboardTodayVatRow {
            pageState: root.feeds.controller
            item: parent ? parent.entry : null
        }
    }
}
