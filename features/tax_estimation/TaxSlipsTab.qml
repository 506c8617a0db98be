import QtQuick
import Orvantis.Ui
import Orvantis.TaxEstimation

// The salary slips or the indemnity slips of an estimation: "Scanner" and "Ajouter une fiche", then the slips as
// a table (wide) or cards, with their totals and their edit and delete actions.
Column {
    id: root

    property TaxEstimationDetailState detailState: null
    property bool indemnity: false
    property bool wide: true
    readonly property var slips: detailState ? (indemnity ? detailState.current.indemnitySlips : detailState.current.salarySlips) : []
    readonly property var totals: detailState ? detailState.slipTotals(slips) : ({ gross: 0, net: 0, withholding: 0 })
    readonly property color accent: indemnity ? "#EA580C" : "#4F46E5"
    readonly property color editTone: indemnity ? "#F97316" : "#6366F1"

    objectName: indemnity ? "taxIndemnitySlips" : "taxSalarySlips"
    spacing: 10

    // The buttons sit beside the title, or under it when the line is too narrow for both.
    Item {
        readonly property bool stacked: title.implicitWidth + 12 + buttons.implicitWidth > width
        width: parent.width
        height: stacked ? title.implicitHeight + 8 + buttons.implicitHeight : Math.max(title.implicitHeight, buttons.implicitHeight)
        ZvLabel {
            id: title
            y: parent.stacked ? 0 : (parent.height - implicitHeight) / 2
            text: root.indemnity ? qsTr("Indemnités") : qsTr("Fiches de salaire")
            textStyle: ZvText.base(ZvTheme.textPrimary, Font.Bold)
        }
        Row {
            id: buttons
            y: parent.stacked ? title.implicitHeight + 8 : 0
            anchors.right: parent.right
            spacing: 8
            TaxSoftButton {
                objectName: "taxSlipsScan"
                label: qsTr("Scanner"); icon: ZvIcons.solid(0xE2CA); tone: root.accent
                gradientColors: root.indemnity ? ["#F97316", "#F59E0B"] : ["#6366F1", "#8B5CF6"]
                action: () => root.detailState.scan(root.indemnity)
            }
            TaxSoftButton {
                objectName: "taxSlipsAdd"
                label: qsTr("Ajouter une fiche"); icon: ZvIcons.solid(0x2B); tone: root.accent
                action: () => root.detailState.editSlip(-1, root.indemnity)
            }
        }
    }

    ZvLabel {
        visible: root.slips.length === 0
        width: parent.width; horizontalAlignment: Text.AlignHCenter
        text: root.indemnity ? qsTr("Aucune fiche d'indemnité") : qsTr("Aucune fiche de salaire")
        textStyle: ZvText.sm(ZvTheme.textMuted)
    }

    // The table form.
    Column {
        visible: root.slips.length > 0 && root.wide
        width: parent.width
        readonly property real unit: (width - 60) / (root.indemnity ? 16 : 12)
        Row {
            height: 28
            ZvLabel { width: parent.parent.unit * 3; text: "MOIS"; textStyle: ZvText.xxs(ZvTheme.textMuted, Font.Bold) }
            ZvLabel { visible: root.indemnity; width: parent.parent.unit * 4; text: qsTr("TYPE D'INDEMNITÉ"); textStyle: ZvText.xxs(ZvTheme.textMuted, Font.Bold) }
            ZvLabel { width: parent.parent.unit * 3; horizontalAlignment: Text.AlignRight; text: "BRUT"; textStyle: ZvText.xxs(ZvTheme.textMuted, Font.Bold) }
            ZvLabel { width: parent.parent.unit * 3; horizontalAlignment: Text.AlignRight; text: "NET"; textStyle: ZvText.xxs(ZvTheme.textMuted, Font.Bold) }
            ZvLabel { width: parent.parent.unit * 3; horizontalAlignment: Text.AlignRight; text: qsTr("PRÉCOMPTE"); textStyle: ZvText.xxs(ZvTheme.textMuted, Font.Bold) }
            ZvLabel { width: 60; horizontalAlignment: Text.AlignRight; text: qsTr("ACTIONS"); textStyle: ZvText.xxs(ZvTheme.textMuted, Font.Bold) }
        }
        Repeater {
            model: root.slips
            Column {
                required property var modelData
                width: parent.width
                Rectangle { width: parent.width; height: 1; color: ZvTheme.divider }
                Row {
                    height: 40
                    ZvLabel { width: parent.parent.parent.unit * 3; anchors.verticalCenter: parent.verticalCenter; text: root.detailState.slipMonth(modelData.month); elide: Text.ElideRight; textStyle: ZvText.sm(ZvTheme.textPrimary) }
                    Item {
                        visible: root.indemnity; width: parent.parent.parent.unit * 4; height: 40
                        ZvSchedulePill { anchors.verticalCenter: parent.verticalCenter; label: TaxLooks.indemnityLabel(modelData.indemnityType); tone: ZvSchedule.tone("#FEF3C7", "#B45309", "#F59E0B") }
                    }
                    ZvLabel { width: parent.parent.parent.unit * 3; anchors.verticalCenter: parent.verticalCenter; horizontalAlignment: Text.AlignRight; text: Ops.money(modelData.gross); textStyle: ZvText.sm(ZvTheme.textPrimary) }
                    ZvLabel { width: parent.parent.parent.unit * 3; anchors.verticalCenter: parent.verticalCenter; horizontalAlignment: Text.AlignRight; text: Ops.money(modelData.net); textStyle: ZvText.sm(ZvTheme.textPrimary) }
                    ZvLabel { width: parent.parent.parent.unit * 3; anchors.verticalCenter: parent.verticalCenter; horizontalAlignment: Text.AlignRight; text: Ops.money(modelData.withholdingTax); textStyle: ZvText.sm(ZvTheme.textPrimary) }
                    Row {
                        width: 60; layoutDirection: Qt.RightToLeft; anchors.verticalCenter: parent.verticalCenter
                        ZvIconButton { size: 28; icon: ZvIcons.regular(0xF2ED); iconColor: "#F87171"; hoverIconColor: "#DC2626"; tooltip: qsTr("Supprimer"); onClicked: root.detailState.deleteSlip(modelData.id, root.indemnity) }
                        ZvIconButton { size: 28; icon: ZvIcons.solid(0xF304); iconColor: root.editTone; hoverIconColor: root.accent; tooltip: qsTr("Modifier"); onClicked: root.detailState.editSlip(modelData.id, root.indemnity) }
                    }
                }
            }
        }
        Rectangle { width: parent.width; height: 2; color: ZvTheme.divider }
        Row {
            height: 36
            ZvLabel { width: parent.parent.unit * (root.indemnity ? 7 : 3); anchors.verticalCenter: parent.verticalCenter; text: qsTr("Total"); textStyle: ZvText.sm(ZvTheme.textPrimary, Font.Bold) }
            ZvLabel { width: parent.parent.unit * 3; anchors.verticalCenter: parent.verticalCenter; horizontalAlignment: Text.AlignRight; text: Ops.money(root.totals.gross); textStyle: ZvText.sm(ZvTheme.textPrimary, Font.Bold) }
            ZvLabel { width: parent.parent.unit * 3; anchors.verticalCenter: parent.verticalCenter; horizontalAlignment: Text.AlignRight; text: Ops.money(root.totals.net); textStyle: ZvText.sm(ZvTheme.textPrimary, Font.Bold) }
            ZvLabel { width: parent.parent.unit * 3; anchors.verticalCenter: parent.verticalCenter; horizontalAlignment: Text.AlignRight; text: Ops.money(root.totals.withholding); textStyle: ZvText.sm(ZvTheme.textPrimary, Font.Bold) }
            Item { width: 60; height: 1 }
        }
    }

    // The card form.
    Repeater {
        model: root.slips.length > 0 && !root.wide ? root.slips : []
        Rectangle {
            required property var modelData
            width: root.width
            height: cardBody.implicitHeight + 20
            radius: 12
            color: ZvTheme.surface
            border.width: 1
            border.color: ZvTheme.border
            Column {
                id: cardBody
                x: 12; y: 10
                width: parent.width - 24 - 64
                spacing: 4
                Flow {
                    width: parent.width
                    spacing: 6
                    ZvLabel { text: root.detailState.slipMonth(modelData.month) + " " + (modelData.year === null || modelData.year === undefined ? "" : modelData.year); textStyle: ZvText.sm(ZvTheme.textPrimary, Font.DemiBold) }
                    ZvSchedulePill { visible: root.indemnity; label: TaxLooks.indemnityLabel(modelData.indemnityType); tone: ZvSchedule.tone("#FEF3C7", "#B45309", "#F59E0B") }
                }
                ZvLabel {
                    width: parent.width; wrapMode: Text.Wrap
                    text: qsTr("Brut {gross} · Net {net} · Précompte {withholdingTax}").replace("{gross}", Ops.money(modelData.gross)).replace("{net}", Ops.money(modelData.net)).replace("{withholdingTax}", Ops.money(modelData.withholdingTax))
                    textStyle: ZvText.xs(ZvTheme.textSecondary)
                }
            }
            Row {
                anchors.right: parent.right; anchors.rightMargin: 6; anchors.verticalCenter: parent.verticalCenter
                ZvIconButton { size: 28; icon: ZvIcons.solid(0xF304); iconColor: root.editTone; hoverIconColor: root.accent; tooltip: qsTr("Modifier"); onClicked: root.detailState.editSlip(modelData.id, root.indemnity) }
                ZvIconButton { size: 28; icon: ZvIcons.regular(0xF2ED); iconColor: "#F87171"; hoverIconColor: "#DC2626"; tooltip: qsTr("Supprimer"); onClicked: root.detailState.deleteSlip(modelData.id, root.indemnity) }
            }
        }
    }
    TaxPanel {
        visible: root.slips.length > 0 && !root.wide
        width: parent.width
        ZvLabel {
            width: parent.width; wrapMode: Text.Wrap
            text: qsTr("Total · Brut {tg} · Net {tn} · Précompte {tw}").replace("{tg}", Ops.money(root.totals.gross)).replace("{tn}", Ops.money(root.totals.net)).replace("{tw}", Ops.money(root.totals.withholding))
            textStyle: ZvText.xs(ZvTheme.textPrimary, Font.DemiBold)
        }
    }
}
