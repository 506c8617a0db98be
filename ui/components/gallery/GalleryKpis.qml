import QtQuick
import Orvantis.Ui

// Section 7: four key-figure cards (one with an alert, one with a footer of two lines) and the
// wide statistics band.
Column {
    id: section

    property ZvGalleryState gallery

    width: parent ? parent.width : 0

    // The cards of the row share the height of the tallest.
    readonly property real kpiHeight: Math.max(kpi1.implicitHeight, kpi2.implicitHeight, kpi3.implicitHeight, kpi4.implicitHeight)

    // One line of the Peppol card: the icon, the label taking the free width, the value.
    component KpiLine: Item {
        id: line
        property var icon
        property string label
        property string value
        width: parent ? parent.width : 0
        implicitHeight: Math.max(lineIcon.height, lineLabel.implicitHeight, lineValue.implicitHeight)
        ZvIcon {
            id: lineIcon
            anchors.verticalCenter: parent.verticalCenter
            icon: line.icon
            size: 14
            color: Qt.rgba(1, 1, 1, 0.8)
        }
        ZvLabel {
            id: lineLabel
            anchors.left: lineIcon.right
            anchors.leftMargin: 8
            anchors.right: lineValue.left
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr(line.label)
            textStyle: ZvText.sm(Qt.rgba(1, 1, 1, 0.85))
            elide: Text.ElideRight
        }
        ZvLabel {
            id: lineValue
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            text: line.value
            textStyle: ZvText.lg("white", 700)
        }
    }

    ZvFormGrid {
        width: parent.width
        columns: 4
        columnSpacing: 16
        rowSpacing: 16
        minColumnsWidth: 700

        ZvKpiCard {
            id: kpi1
            height: section.kpiHeight
            icon: ZvIcons.solid(0xf555)
            label: "Chiffre d'affaires"
            subtitle: "13,900.00 € Total HT"
            valueText: "16 819,00 €"
            gradient: ZvGradients.linear(["#FF6366F1", "#FF7C3AED"], [], Qt.point(-1, -1), Qt.point(1, 1))
        }
        ZvKpiCard {
            id: kpi2
            height: section.kpiHeight
            icon: ZvIcons.solid(0x25)
            label: "Total TVA"
            valueText: "2 919,00 €"
            gradient: ZvGradients.linear(["#FF4F46E5", "#FF6D4AED"], [], Qt.point(-1, -1), Qt.point(1, 1))
        }
        ZvKpiCard {
            id: kpi3
            height: section.kpiHeight
            icon: ZvIcons.regular(0xf15c)
            label: "Documents"
            subtitle: "Documents filtrés"
            valueText: "14"
            alert: "7 En retard"
            alertIcon: "schedule"
            gradient: ZvGradients.linear(["#FF7C3AED", "#FF9333EA"], [], Qt.point(-1, -1), Qt.point(1, 1))
        }
        ZvKpiCard {
            id: kpi4
            height: section.kpiHeight
            icon: ZvIcons.solid(0xf1b3)
            label: "Peppol"
            valueText: "2026"
            gradient: ZvGradients.linear(["#FF6D28D9", "#FF7E22CE"], [], Qt.point(-1, -1), Qt.point(1, 1))
            footer: Component {
                Column {
                    spacing: 6
                    KpiLine { icon: "inbox_outlined"; label: "Entrants"; value: "12" }
                    KpiLine { icon: "send_outlined"; label: "Sortants"; value: "31" }
                }
            }
        }
    }
    Item { width: 1; height: 16 }
    ZvStatBlock {
        width: parent.width
        gradient: ZvGradients.linear(["#FF312E81", "#FF4F46E5", "#FF7C3AED"], [0, 0.55, 1])
        minimumColumnWidth: 240
        columns: [
            ZvStatColumn {
                icon: ZvIcons.solid(0xf555)
                label: "Chiffre d'affaires"
                valueText: "0,00 €"
                rows: [
                    ZvStatRow { label: "Net (HT)"; valueText: "0,00 €" },
                    ZvStatRow { label: "Aujourd'hui (TTC)"; valueText: "0,00 €"; icon: "bolt"; valueColor: "#FFFBBF24" },
                    ZvStatRow { label: "Ventes totales"; valueText: "0" }
                ]
            },
            ZvStatColumn {
                icon: ZvIcons.solid(0x25)
                label: "TVA due à l'état"
                valueText: "0,00 €"
                rows: [
                    ZvStatRow { label: "TVA collectée"; valueText: "0,00 €" },
                    ZvStatRow { label: "TVA déductible"; valueText: "0,00 €" },
                    ZvStatRow { label: "Solde restant non réglé"; valueText: "0,00 €"; valueColor: "#FF2DD4BF" }
                ]
            },
            ZvStatColumn {
                icon: ZvIcons.solid(0xe528)
                label: "Transactions"
                valueText: "0,00 €"
                rows: [
                    ZvStatRow { label: "Factures impayées"; valueText: "3 799,40 €"; valueColor: "#FFFBBF24" }
                ]
            },
            ZvStatColumn {
                icon: ZvIcons.solid(0xf201)
                label: "Bénéfice"
                valueText: "0,00 €"
                valueColor: "#FF2DD4BF"
                note: "comparé à 07/08/2026 - 05/09/2026"
                rows: [
                    ZvStatRow { label: "Marge"; valueText: "0,0%" },
                    ZvStatRow { label: "Évolution"; valueText: "↓ 100,0%" }
                ]
            }
        ]
    }
}
