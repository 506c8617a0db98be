import QtQuick
import Orvantis.Ui
import Orvantis.Vat

// The four summary cards of a period: collected VAT with the sales' average rate, deductible VAT with the share of the
// purchases recovered, the balance, and "Recalculer" (everything read again). 4 columns from 1200, 2 from 600, else 1.
Flow {
    id: root

    property VatDeclarationShowState pageState: null
    readonly property int columns: width >= 1200 ? 4 : width >= 600 ? 2 : 1
    readonly property real cardWidth: (width - 16 * (columns - 1)) / columns

    objectName: "vatSummaryCards"
    spacing: 16

    Repeater {
        model: root.pageState ? root.pageState.summaryCards : []
        delegate: ZvReveal {
            id: slot
            required property var modelData
            required property int index
            width: root.cardWidth
            height: card.implicitHeight
            delay: 80 * index
            duration: 260
            offset: 8
            ZvGradientCard {
                id: card
                width: parent.width
                implicitHeight: content.implicitHeight + 40
                padding: 20
                radius: 20
                gradient: ZvGradients.linear([slot.modelData.colour, slot.modelData.colour], [], Qt.point(-1, -1), Qt.point(1, 1))
                Column {
                    id: content
                    width: parent.width
                    spacing: 14
                    Row {
                        width: parent.width
                        spacing: 12
                        Rectangle {
                            width: 40
                            height: 40
                            radius: 12
                            color: Qt.rgba(1, 1, 1, 0.2)
                            ZvIcon { anchors.centerIn: parent; icon: slot.modelData.icon; size: 17; color: "white" }
                        }
                        Column {
                            width: parent.width - 52
                            spacing: 2
                            ZvLabel { width: parent.width; text: String(slot.modelData.title).toUpperCase(); elide: Text.ElideRight; textStyle: ZvText.upper(Qt.rgba(1, 1, 1, 0.8), 11, 0.06, Font.DemiBold) }
                            ZvLabel {
                                objectName: "vatSummarySubtitle"
                                width: parent.width
                                text: slot.modelData.subtitle
                                wrapMode: Text.WordWrap
                                maximumLineCount: 2
                                elide: Text.ElideRight
                                textStyle: ZvText.xs(Qt.rgba(1, 1, 1, 0.6))
                            }
                        }
                    }
                    ZvButton {
                        visible: !!slot.modelData.action
                        objectName: "vatRecalculate"
                        width: parent.width
                        fullWidth: true
                        variant: ZvButtonVariant.Secondary
                        icon: ZvIcons.solid(0xF021)
                        label: qsTr("Mettre à jour")
                        enabled: root.pageState && !root.pageState.busy
                        onClicked: root.pageState.recalculate()
                    }
                    Row {
                        visible: !slot.modelData.action
                        width: parent.width
                        spacing: 8
                        ZvCountUp {
                            objectName: "vatSummaryAmount"
                            value: slot.modelData.amount || 0
                            duration: 900
                            format: (v) => Ops.money(v)
                            textStyle: ZvText.xxl("white", Font.ExtraBold)
                        }
                        ZvLabel {
                            visible: (slot.modelData.second || "").length > 0
                            anchors.bottom: parent.bottom
                            anchors.bottomMargin: 4
                            text: slot.modelData.second || ""
                            textStyle: ZvText.xs(Qt.rgba(1, 1, 1, 0.7))
                        }
                    }
                }
            }
        }
    }
}
