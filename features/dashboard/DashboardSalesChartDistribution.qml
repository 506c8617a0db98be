import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Dashboard

// The sales shares of the period as horizontal bars, by category or by product: the name, a pill-shaped track filled
// in proportion to the first (largest) row, and the amount excluding VAT.
Item {
    id: root
    property DashboardController controller
    readonly property var rows: !controller ? [] : controller.distributionType === "products" ? controller.analytics.productShares : controller.analytics.categoryShares
    readonly property real maximum: rows.length > 0 && rows[0].revenue > 0 ? rows[0].revenue : 1
    readonly property real labelWidth: width >= 420 ? 144 : 100
    readonly property var palette: ["#6366F1", "#8B5CF6", "#A855F7", "#D946EF", "#EC4899", "#F43F5E", "#F97316", "#EAB308", "#22C55E", "#14B8A6"]

    objectName: "dashboardSalesDistribution"

    ZvSpinner {
        anchors.centerIn: parent
        visible: root.rows.length === 0 && root.controller && root.controller.analyticsLoading
    }
    readonly property bool failed: !!controller && controller.failed.indexOf("analytics") >= 0
    DashboardCardFailed {
        anchors.centerIn: parent
        width: parent.width
        visible: root.rows.length === 0 && root.failed && !root.controller.analyticsLoading
        controller: root.controller
    }
    ZvEmptyState {
        anchors.centerIn: parent
        width: parent.width
        visible: root.rows.length === 0 && !root.failed && !(root.controller && root.controller.analyticsLoading)
        compact: true
        icon: ZvIcons.regular(0xF080)
        title: qsTr("Aucune donnée")
    }

    ZvListView {
        id: list
        anchors.fill: parent
        visible: root.rows.length > 0
        clip: true
        spacing: 12
        model: root.rows
        delegate: Item {
            id: row
            required property var modelData
            required property int index
            width: list.width
            height: 24

            Text {
                id: name
                width: root.labelWidth
                anchors.verticalCenter: parent.verticalCenter
                text: row.modelData.name
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: ZvTheme.textPrimary
                font.pixelSize: 13
            }
            Rectangle {
                id: track
                anchors.left: name.right
                anchors.leftMargin: 8
                anchors.right: amount.left
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                height: 20
                radius: 10
                color: ZvTheme.isDark ? ZvTheme.surfaceAlt : "#F3F4F6"

                Rectangle {
                    property real fraction: Math.max(0.02, Math.min(1, row.modelData.revenue / root.maximum))
                    property real grown: 0
                    height: parent.height
                    radius: 10
                    width: parent.width * fraction * grown
                    gradient: Gradient {
                        orientation: Gradient.Horizontal
                        GradientStop { position: 0; color: root.palette[row.index % 10] }
                        GradientStop { position: 1; color: Qt.alpha(root.palette[row.index % 10], 0.8) }
                    }
                    NumberAnimation on grown { from: 0; to: 1; duration: 900; easing.type: Easing.OutCubic; running: true }
                }
            }
            Text {
                id: amount
                width: 96
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                horizontalAlignment: Text.AlignRight
                text: root.controller.money(row.modelData.revenue)
                color: ZvTheme.textPrimary
                font.pixelSize: 13
                font.weight: Font.DemiBold
            }
            ZvTooltip {
                text: qsTr("{1} · {r} HT").replace("{1}", row.modelData.name).replace("{r}", root.controller.money(row.modelData.revenue))
            }
        }
    }
}
