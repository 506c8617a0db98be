import QtQuick
import Orvantis.Ui
import Orvantis.Documents

// The four key figures above a documents list: the total with VAT (and the total without VAT under
// its label), the VAT, the number of documents with the overdue ones, and the year's Peppol
// counters. A pure view: the page hands it the figures it computed. Until the first load has
// finished it shows four placeholders on the cards' gradients. 1 column on a phone, 2 on a tablet,
// 4 on a desktop, 24 apart; cards are 200 high except on a phone.
Item {
    id: root

    // The type's revenue label (a French source text, translated here).
    property string revenueLabel: "Chiffre d'affaires"
    property real ttcSum: 0
    // The total without VAT shown under the first label (the exact sum, else the year's figure).
    property real htFigure: 0
    // The VAT, or null while it cannot be told yet (shown as "…").
    property var vat: null
    property int documentCount: 0
    property int overdueCount: 0
    property bool ready: false
    // The year of the Peppol statistics, or null before they arrive (the current year is shown).
    property var peppolYear: null
    property int peppolIncoming: 0
    property int peppolOutgoing: 0
    // The rows' last load failed: the three sums show "—" and say they are unavailable, never figures they did not receive.
    property bool figuresFailed: false
    // The Peppol statistics failed: both counters show "—".
    property bool peppolFailed: false
    // The VAT cannot be told (and is not being read): "—" and "Indisponible" instead of waiting for good.
    property bool vatUnavailable: false
    // The rows summed carry no amount excluding VAT (the trash's): the first card says so instead of a figure.
    property bool htUnknown: false
    // The width the breakpoint is read from (the window's).
    property real layoutWidth: width

    readonly property int columns: ZvBreakpoint.value(layoutWidth, 1, 2, 4)
    readonly property bool mobile: columns === 1
    readonly property real gap: 24
    readonly property real cardWidth: Math.max(0, (width - gap * (columns - 1)) / columns)
    readonly property var gradients: [
        ZvGradients.linear(["#FF6366F1", "#FF4338CA"], [], Qt.point(-1, -1), Qt.point(1, 1)),
        ZvGradients.linear(["#FF10B981", "#FF047857"], [], Qt.point(-1, -1), Qt.point(1, 1)),
        ZvGradients.linear(["#FFF59E0B", "#FFEA580C"], [], Qt.point(-1, -1), Qt.point(1, 1)),
        ZvGradients.linear(["#FF0EA5E9", "#FF2563EB"], [], Qt.point(-1, -1), Qt.point(1, 1))
    ]
    readonly property string overdueText: overdueCount >= 1 ? qsTr("{overdue} En retard").replace("{overdue}", overdueCount) : ""
    readonly property int shownYear: peppolYear !== null && peppolYear !== undefined ? peppolYear : new Date().getFullYear()

    objectName: "documentsKpiStrip"
    implicitHeight: flow.implicitHeight

    Flow {
        id: flow
        width: root.width
        spacing: root.gap

        Repeater {
            model: 4
            delegate: ZvReveal {
                id: slot
                required property int index
                objectName: "kpiSlot" + index
                width: root.cardWidth
                height: root.mobile ? Math.max(card.implicitHeight, 1) : 200
                delay: 40 * index
                duration: 260
                offset: 8
                readonly property Item card: loader.item ? loader.item : loader
                Loader {
                    id: loader
                    width: slot.width
                    height: root.mobile ? (item ? item.implicitHeight : 0) : 200
                    sourceComponent: !root.ready ? skeleton : slot.index === 0 ? revenueCard : slot.index === 1 ? vatCard : slot.index === 2 ? countCard : peppolCard
                    property int cardIndex: slot.index
                }
            }
        }
    }

    Component {
        id: skeleton
        ZvKpiSkeleton {
            objectName: "kpiSkeleton"
            gradient: root.gradients[parent ? parent.cardIndex : 0]
        }
    }
    Component {
        id: revenueCard
        ZvKpiCard {
            objectName: "kpiRevenue"
            gradient: root.gradients[0]
            icon: ZvIcons.solid(0xF571)
            label: qsTr(root.revenueLabel)
            subtitle: root.figuresFailed || root.htUnknown ? qsTr("Indisponible") : qsTr("{ht} Total HT").replace("{ht}", DocStatuses.webMoney(root.htFigure))
            valueText: root.figuresFailed ? "—" : ""
            numericValue: root.figuresFailed ? undefined : root.ttcSum
            formatter: (v) => DocStatuses.money(v)
        }
    }
    Component {
        id: vatCard
        ZvKpiCard {
            objectName: "kpiVat"
            gradient: root.gradients[1]
            icon: ZvIcons.solid(0xF295)
            label: qsTr("Total TVA")
            readonly property bool unknown: root.vat === null || root.vat === undefined
            subtitle: root.figuresFailed || (unknown && root.vatUnavailable) ? qsTr("Indisponible") : ""
            valueText: root.figuresFailed || (unknown && root.vatUnavailable) ? "—" : unknown ? "…" : ""
            numericValue: root.figuresFailed || root.vat === null || root.vat === undefined ? undefined : root.vat
            formatter: (v) => DocStatuses.money(v)
        }
    }
    Component {
        id: countCard
        ZvKpiCard {
            objectName: "kpiCount"
            gradient: root.gradients[2]
            icon: ZvIcons.solid(0xF15C)
            label: qsTr("Documents")
            subtitle: root.figuresFailed ? qsTr("Indisponible") : qsTr("Documents filtrés")
            valueText: root.figuresFailed ? "—" : ""
            numericValue: root.figuresFailed ? undefined : root.documentCount
            formatter: (v) => String(Math.round(v))
            alert: root.figuresFailed ? "" : root.overdueText
            alertIcon: ZvIcons.regular(0xF017)
        }
    }
    Component {
        id: peppolCard
        ZvGradientCard {
            objectName: "kpiPeppol"
            gradient: root.gradients[3]
            glow: true
            radius: 20
            leftPadding: 22
            rightPadding: 22
            topPadding: 20
            bottomPadding: 20

            Column {
                width: parent.width
                spacing: 12
                Row {
                    spacing: 12
                    Rectangle {
                        width: 40
                        height: 40
                        radius: 20
                        color: "#33FFFFFF"
                        ZvPeppolIcon {
                            anchors.centerIn: parent
                            size: 18
                            tint: "white"
                        }
                    }
                    ZvLabel {
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTr("PEPPOL")
                        textStyle: ZvText.sans("white", 16, 700, 0, 0.6)
                    }
                }
                ZvLabel {
                    objectName: "kpiPeppolYear"
                    text: String(root.shownYear)
                    textStyle: ZvText.s13("#CCFFFFFF", 600)
                }
                PeppolRow {
                    objectName: "kpiPeppolIncoming"
                    icon: ZvIcons.solid(0xF090)
                    label: qsTr("Entrants")
                    value: root.peppolIncoming
                    unknown: root.peppolFailed
                }
                PeppolRow {
                    objectName: "kpiPeppolOutgoing"
                    icon: ZvIcons.solid(0xF08B)
                    label: qsTr("Sortants")
                    value: root.peppolOutgoing
                    unknown: root.peppolFailed
                }
            }
        }
    }

    // One counter of the Peppol card: icon, label and the value counted up on the right.
    component PeppolRow: Item {
        id: counter
        property var icon
        property string label
        property real value: 0
        property bool unknown: false
        width: parent ? parent.width : 0
        height: 24
        Row {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8
            ZvIcon {
                anchors.verticalCenter: parent.verticalCenter
                icon: counter.icon
                size: 13
                color: "white"
            }
            ZvLabel {
                anchors.verticalCenter: parent.verticalCenter
                text: counter.label
                textStyle: ZvText.sm("white", 500)
            }
        }
        ZvLabel {
            objectName: "counterUnknown"
            visible: counter.unknown
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            text: "—"
            textStyle: ZvText.lg("white", 700)
        }
        ZvCountUp {
            objectName: "counterValue"
            visible: !counter.unknown
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            value: counter.value
            duration: 900
            format: (v) => String(Math.round(v))
            textStyle: ZvText.lg("white", 700)
        }
    }
}
