import QtQuick
import Orvantis.Ui
import Orvantis.Dashboard

// The sales charts card: the tabs "Évolution des ventes" (bars or areas over the period) and "Répartition des
// ventes" (shares by category or product), the chart-type or distribution switch, the 300 px chart and the page dots.
ZvCard {
    id: root
    property DashboardController controller
    readonly property int tab: controller ? controller.chartTab : 0
    // The period's series could not be read: the evolution says so in place of its curve.
    readonly property bool financialsFailed: !!controller && controller.failed.indexOf("financials") >= 0

    objectName: "dashboardSalesChartCard"
    padding: 0
    radius: 20

    Column {
        id: column
        width: parent.width

        // The tabs and the switch on one row, the switch under the tabs on a narrow card.
        Flow {
            width: parent.width - 32
            x: 16
            topPadding: 12
            bottomPadding: 12
            spacing: 12

            ZvTabs {
                objectName: "dashboardChartTabs"
                width: parent.width < 520 ? parent.width : implicitWidth
                fullWidth: parent.width < 520
                size: parent.width < 520 ? ZvTabsSize.Sm : ZvTabsSize.Md
                tabs: [
                    { label: qsTr("Évolution des ventes"), icon: ZvIcons.solid(0xE0E3) },
                    { label: qsTr("Répartition des ventes"), icon: ZvIcons.regular(0xF080) }
                ]
                selectedIndex: root.tab
                onChanged: index => root.controller.setChartTab(index)
            }

            // Bars or areas.
            Rectangle {
                objectName: "dashboardChartTypeToggle"
                visible: root.tab === 0
                implicitWidth: typeRow.implicitWidth + 6
                implicitHeight: 32
                radius: 16
                color: ZvTheme.isDark ? ZvTheme.surfaceAlt : "#F3F4F6"
                Row {
                    id: typeRow
                    anchors.centerIn: parent
                    spacing: 2
                    Repeater {
                        model: [
                            { type: "bar", label: qsTr("Barres"), icon: 0xE473 },
                            { type: "area", label: qsTr("Aires"), icon: 0xF5FD }
                        ]
                        delegate: Rectangle {
                            id: typeButton
                            required property var modelData
                            readonly property bool selected: root.controller && root.controller.chartType === modelData.type
                            objectName: "dashboardChartType-" + modelData.type
                            width: 34
                            height: 26
                            radius: 13
                            color: selected ? (ZvTheme.isDark ? Qt.alpha("#6366F1", 0.25) : "white") : "transparent"
                            ZvIcon {
                                anchors.centerIn: parent
                                icon: ZvIcons.solid(typeButton.modelData.icon)
                                size: 13
                                color: typeButton.selected ? "#4F46E5" : typeHover.hovered ? ZvTheme.textPrimary : ZvTheme.textMuted
                            }
                            ZvHover {
                                id: typeHover
                                anchors.fill: parent
                                focusRadius: typeButton.radius
                                onTapped: {
                                    if (!typeButton.selected)
                                        root.controller.setChartType(typeButton.modelData.type);
                                }
                            }
                            ZvTooltip { text: typeButton.modelData.label }
                        }
                    }
                }
            }

            // By category or by product.
            Rectangle {
                objectName: "dashboardDistributionSwitch"
                visible: root.tab !== 0
                implicitWidth: distributionRow.implicitWidth + 4
                implicitHeight: 32
                radius: 8
                color: "transparent"
                border.color: ZvTheme.border
                border.width: 1
                Row {
                    id: distributionRow
                    anchors.centerIn: parent
                    spacing: 0
                    Repeater {
                        model: [
                            { type: "categories", label: qsTr("Par catégorie"), icon: ZvIcons.regular(0xF07B) },
                            { type: "products", label: qsTr("Par produit"), icon: ZvIcons.solid(0xF466) }
                        ]
                        delegate: Row {
                            id: distributionEntry
                            required property var modelData
                            required property int index
                            Rectangle {
                                visible: distributionEntry.index > 0
                                width: 1
                                height: 20
                                anchors.verticalCenter: parent.verticalCenter
                                color: ZvTheme.border
                            }
                            Rectangle {
                                id: distributionButton
                                readonly property bool selected: root.controller && root.controller.distributionType === distributionEntry.modelData.type
                                objectName: "dashboardDistribution-" + distributionEntry.modelData.type
                                width: distributionLabel.implicitWidth + 20
                                height: 28
                                radius: 6
                                gradient: selected ? selectedGradient : null
                                color: "transparent"
                                Gradient {
                                    id: selectedGradient
                                    orientation: Gradient.Horizontal
                                    GradientStop { position: 0; color: "#6366F1" }
                                    GradientStop { position: 1; color: "#8B5CF6" }
                                }
                                Row {
                                    id: distributionLabel
                                    anchors.centerIn: parent
                                    spacing: 6
                                    ZvIcon {
                                        anchors.verticalCenter: parent.verticalCenter
                                        icon: distributionEntry.modelData.icon
                                        size: 12
                                        color: distributionButton.selected ? "white" : ZvTheme.textSecondary
                                    }
                                    Text {
                                        anchors.verticalCenter: parent.verticalCenter
                                        text: distributionEntry.modelData.label
                                        color: distributionButton.selected ? "white" : ZvTheme.textSecondary
                                        font.pixelSize: 12
                                        font.weight: Font.DemiBold
                                    }
                                }
                                ZvHover { anchors.fill: parent; focusRadius: distributionButton.radius; onTapped: root.controller.setDistributionType(distributionEntry.modelData.type) }
                            }
                        }
                    }
                }
            }
        }

        ZvDivider { width: parent.width }

        Item {
            width: parent.width
            height: 340
            Loader {
                anchors.fill: parent
                anchors.margins: 20
                sourceComponent: root.tab !== 0 ? distributionComponent : root.financialsFailed ? failedComponent : evolutionComponent
            }
            Component {
                id: failedComponent
                Item {
                    DashboardCardFailed {
                        anchors.centerIn: parent
                        width: Math.min(parent.width, 360)
                        controller: root.controller
                    }
                }
            }
            Component {
                id: evolutionComponent
                DashboardEvolutionChart { controller: root.controller }
            }
            Component {
                id: distributionComponent
                DashboardSalesChartDistribution { controller: root.controller }
            }
        }

        // The page dots: the current tab's dot is indigo and wider.
        Item {
            width: parent.width
            height: 28
            Row {
                anchors.centerIn: parent
                anchors.verticalCenterOffset: -4
                spacing: 6
                Repeater {
                    model: 2
                    delegate: Rectangle {
                        id: dot
                        required property int index
                        objectName: "dashboardChartDot-" + index
                        width: root.tab === index ? 24 : 8
                        height: 8
                        radius: 4
                        color: root.tab === index ? "#6366F1" : ZvTheme.border
                        Behavior on width { NumberAnimation { duration: 200 } }
                        ZvHover { anchors.fill: parent; focusRadius: dot.radius; onTapped: root.controller.setChartTab(dot.index) }
                    }
                }
            }
        }
    }
}
