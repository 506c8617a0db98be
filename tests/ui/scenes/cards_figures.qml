import QtQuick
import QtQuick.Layouts
import Orvantis.Ui

// Figure cards: a row of key-figure cards (alert badge, subtitle, numeric value with formatter,
// long label cut) and their placeholders; the figure band with detail rows and a note, and its
// placeholder; counting figures, a bar and the filter button.
Rectangle {
    id: root
    implicitHeight: column.implicitHeight + 48
    color: ZvTheme.pageBg

    readonly property bool wide: width >= 768
    readonly property var indigo: ZvGradients.linear(["#FF6366F1", "#FF4338CA"], [], Qt.point(-1, -1), Qt.point(1, 1))
    readonly property var emerald: ZvGradients.linear(["#FF10B981", "#FF047857"], [], Qt.point(-1, -1), Qt.point(1, 1))
    readonly property var violet: ZvGradients.linear(["#FF6366F1", "#FF8B5CF6"], [], Qt.point(-1, -1), Qt.point(1, 1))
    readonly property var purple: ZvGradients.linear(["#FFA855F7", "#FF7C3AED"], [], Qt.point(-1, -1), Qt.point(1, 1))

    Column {
        id: column
        x: 24
        y: 24
        width: root.width - 48
        spacing: 20

        GridLayout {
            width: column.width
            columns: root.wide ? 4 : 1
            columnSpacing: 16
            rowSpacing: 16
            ZvKpiCard {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.preferredHeight: 190
                gradient: root.indigo
                icon: "fa-solid fa-file-invoice"
                label: "Factures"
                subtitle: "Ce mois-ci"
                valueText: "1 234,56 €"
                alert: "3 En retard"
                alertIcon: "fa-solid fa-triangle-exclamation"
            }
            ZvKpiCard {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.preferredHeight: 190
                gradient: root.emerald
                icon: "fa-solid fa-circle-check"
                label: "Payées"
                numericValue: 42
                formatter: (v) => Math.round(v) + " documents"
            }
            ZvKpiCard {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.preferredHeight: 190
                gradient: root.violet
                icon: "fa-solid fa-percent"
                label: "Taux de recouvrement des factures émises"
                valueText: "87 %"
                footer: Component { ZvLabel { text: "+4 % depuis le mois dernier"; textStyle: ZvText.xs("#CCFFFFFF") } }
            }
            ZvKpiSkeleton {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.preferredHeight: 190
                gradient: root.purple
            }
        }

        ZvStatBlock {
            width: column.width
            columns: [
                ZvStatColumn {
                    icon: "fa-solid fa-arrow-trend-up"
                    label: "Chiffre d'affaires"
                    valueText: "12 480,00 €"
                    rows: [
                        ZvStatRow { label: "Encaissé"; valueText: "9 300,00 €"; icon: "fa-solid fa-check" },
                        ZvStatRow { label: "À encaisser"; valueText: "3 180,00 €"; valueColor: "#FFFDE68A" }
                    ]
                },
                ZvStatColumn {
                    icon: "fa-solid fa-cart-shopping"
                    label: "Dépenses"
                    valueText: "-4 210,35 €"
                    valueColor: "#FFFECACA"
                    note: "Sur les 30 derniers jours"
                },
                ZvStatColumn {
                    icon: "fa-solid fa-building-columns"
                    label: "Trésorerie"
                    numericValue: 25340.5
                    trailing: Component { ZvBadge { text: "Synchronisé"; size: ZvBadgeSize.Sm; backgroundColor: "#33FFFFFF"; textColor: "white" } }
                    rows: [ ZvStatRow { label: "Comptes"; valueText: "3" } ]
                },
                ZvStatColumn {
                    icon: "fa-solid fa-receipt"
                    label: "TVA à payer"
                    valueText: "N/A"
                }
            ]
        }
        ZvStatBlockSkeleton {
            width: column.width
        }

        Flow {
            width: column.width
            spacing: 16
            ZvFilterButton { activeCount: 0 }
            ZvFilterButton { activeCount: 3; icon: "fa-solid fa-filter" }
            ZvFilterButton { activeCount: 120 }
            ZvStatValue { valueText: "+3"; textStyle: ZvText.lg(ZvTheme.textPrimary, 700); height: 46 }
            ZvStatBar {
                width: 200
                height: 46
                value: 0.62
                delegate: Item {
                    Rectangle { anchors.verticalCenter: parent.verticalCenter; width: 200; height: 8; radius: 4; color: ZvTheme.surfaceAlt
                        Rectangle { width: parent.width * fraction; height: 8; radius: 4; color: "#FF6366F1" }
                    }
                }
            }
        }
    }
}
