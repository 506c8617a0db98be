import QtQuick
import Orvantis.Ui
import Orvantis.TaxEstimation

// The summary of an estimation: taxable income and tax, the businesses' shares, the brackets, then the panels
// from the gross income to what remains to pay. The client only adds up the lines (in cents).
Column {
    id: root

    property TaxEstimationDetailState detailState: null
    readonly property var e: detailState ? detailState.current : null
    readonly property var s: detailState ? detailState.summary : ({})
    readonly property color indigo: ZvTheme.isDark ? "#A5B4FC" : "#4F46E5"
    readonly property color violet: ZvTheme.isDark ? "#C4B5FD" : "#7C3AED"
    readonly property color accent: ZvTheme.isDark ? "#818CF8" : "#4338CA"

    objectName: "taxEstimationSummary"
    spacing: 12

    Row {
        width: parent.width
        spacing: 12
        Repeater {
            model: [{ label: qsTr("Revenu imposable"), value: root.e ? root.e.totalTaxableIncome : 0, color: root.indigo, third: "" },
                { label: qsTr("Impôt estimé"), value: root.e ? root.e.estimatedTax : 0, color: root.violet, third: root.e ? TaxLooks.rate(root.e.effectiveTaxRate) : "" }]
            TaxPanel {
                required property var modelData
                width: (root.width - 12) / 2
                tint: modelData.color
                ZvLabel { text: modelData.label.toUpperCase(); textStyle: ZvText.xxs(modelData.color, Font.Bold) }
                ZvLabel { width: parent.width; text: Ops.money(modelData.value); fontSizeMode: Text.HorizontalFit; minimumPixelSize: 12; textStyle: ZvText.xl(modelData.color, Font.ExtraBold) }
                ZvLabel { visible: modelData.third.length > 0; text: modelData.third; opacity: 0.7; textStyle: ZvText.xs(modelData.color) }
            }
        }
    }

    TaxPanel {
        visible: root.detailState && root.detailState.shares.length > 0
        width: parent.width
        TaxSectionTitle { text: qsTr("Répartition par entreprise"); icon: ZvIcons.regular(0xF1AD) }
        Repeater {
            model: root.detailState ? root.detailState.shares : []
            Rectangle {
                required property var modelData
                width: parent.width
                height: shareBody.implicitHeight + 20
                radius: 12
                color: ZvTheme.surface
                border.width: 1
                border.color: ZvTheme.border
                opacity: modelData.included ? 1 : 0.6
                Column {
                    id: shareBody
                    x: 10; y: 10
                    width: parent.width - 20
                    spacing: 8
                    Item {
                        width: parent.width
                        height: 36
                        // The letter on the header's gradient for an included share, on grey otherwise.
                        Item {
                            id: logo
                            objectName: "taxSummaryLetterTile"
                            width: 36; height: 36
                            ZvGradientBox {
                                anchors.fill: parent
                                radius: 8
                                gradient: modelData.included ? ZvDashboardLists.brandGradient() : ZvGradients.linear(["#9CA3AF", "#9CA3AF"])
                            }
                            ZvLabel { anchors.centerIn: parent; visible: logoImage.status !== Image.Ready; text: modelData.initial; textFormat: Text.PlainText; textStyle: ZvText.sm("white", Font.Bold) }
                            Image {
                                id: logoImage
                                anchors.fill: parent
                                source: modelData.logo ? ZvMedia.resolve(modelData.logo) : ""
                                sourceSize: Qt.size(72, 72)
                                fillMode: Image.PreserveAspectCrop
                                visible: status === Image.Ready
                            }
                        }
                        Column {
                            anchors.left: logo.right; anchors.leftMargin: 10
                            anchors.right: sharePill.left; anchors.rightMargin: 8
                            anchors.verticalCenter: parent.verticalCenter
                            ZvLabel {
                                width: parent.width; elide: Text.ElideRight; maximumLineCount: 1; textFormat: Text.PlainText
                                text: modelData.name + (modelData.legalForm.length > 0 ? "  " + modelData.legalForm : "")
                                textStyle: ZvText.sm(ZvTheme.textPrimary, Font.DemiBold)
                            }
                            ZvLabel { text: qsTr("Quote-part bénéficiaire"); textStyle: ZvText.xxs(ZvTheme.textSecondary) }
                        }
                        ZvSchedulePill {
                            id: sharePill
                            anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter
                            label: modelData.included ? modelData.percent : qsTr("Société · non repris")
                            icon: modelData.included ? null : ZvIcons.regular(0xF1AD)
                            tone: modelData.included ? TaxLooks.statusTone("archived") : TaxLooks.statusTone("")
                        }
                    }
                    Row {
                        width: parent.width
                        Repeater {
                            model: [{ label: qsTr("Chiffre d'affaires"), value: Ops.money(modelData.revenue), color: ZvTheme.textPrimary, weight: Font.DemiBold },
                                { label: qsTr("Charges / Achats (HT)"), value: Ops.money(modelData.expenses), color: "#DC2626", weight: Font.DemiBold },
                                { label: qsTr("Résultat"), value: Ops.money(modelData.netResult), color: modelData.netResult >= 0 ? "#059669" : "#DC2626", weight: Font.Bold }]
                            Column {
                                required property var modelData
                                width: parent.width / 3
                                ZvLabel { width: parent.width; elide: Text.ElideRight; text: modelData.label.toUpperCase(); textStyle: ZvText.xxxs(ZvTheme.textSecondary) }
                                ZvLabel { width: parent.width; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 9; text: modelData.value; textStyle: ZvText.sm(modelData.color, modelData.weight) }
                            }
                        }
                    }
                    ZvLabel {
                        visible: !modelData.included
                        width: parent.width; wrapMode: Text.Wrap
                        text: qsTr("Société imposée à l'ISOC : seuls les salaires ou dividendes versés comptent dans votre IPP.")
                        font.italic: true
                        textStyle: ZvText.xxs(ZvTheme.textSecondary)
                    }
                }
            }
        }
    }

    TaxPanel {
        objectName: "taxBreakdown"
        visible: root.detailState && root.detailState.showBreakdown
        width: parent.width
        gradientColors: ["#6366F1", "#A855F7"]
        ZvLabel { text: qsTr("Détail de l'imposition"); textStyle: ZvText.sm(root.accent, Font.Bold) }
        Row {
            width: parent.width
            ZvLabel { width: parent.width * 4 / 12; text: qsTr("Tranche"); textStyle: ZvText.xxs(ZvTheme.textMuted) }
            ZvLabel { width: parent.width * 2 / 12; horizontalAlignment: Text.AlignHCenter; text: qsTr("Taux"); textStyle: ZvText.xxs(ZvTheme.textMuted) }
            ZvLabel { width: parent.width * 3 / 12; horizontalAlignment: Text.AlignRight; text: qsTr("Montant taxé"); textStyle: ZvText.xxs(ZvTheme.textMuted) }
            ZvLabel { width: parent.width * 3 / 12; horizontalAlignment: Text.AlignRight; text: qsTr("Impôt"); textStyle: ZvText.xxs(ZvTheme.textMuted) }
        }
        Rectangle { width: parent.width; height: 1; color: ZvTheme.divider }
        Repeater {
            model: root.detailState ? root.detailState.breakdownRows : []
            Column {
                required property var modelData
                width: parent.width
                spacing: 4
                Row {
                    width: parent.width
                    ZvLabel { width: parent.width * 4 / 12; text: modelData.range; elide: Text.ElideRight; textStyle: ZvText.xs(ZvTheme.textPrimary) }
                    ZvLabel { width: parent.width * 2 / 12; horizontalAlignment: Text.AlignHCenter; text: modelData.rate; textStyle: ZvText.xs(modelData.free ? "#059669" : "#4F46E5", Font.DemiBold) }
                    ZvLabel { width: parent.width * 3 / 12; horizontalAlignment: Text.AlignRight; text: modelData.taxed; textStyle: ZvText.xs(ZvTheme.textPrimary) }
                    ZvLabel { width: parent.width * 3 / 12; horizontalAlignment: Text.AlignRight; text: modelData.tax; textStyle: ZvText.xs(ZvTheme.textPrimary, Font.DemiBold) }
                }
                Rectangle {
                    width: parent.width; height: 6; radius: 3
                    color: ZvTheme.isDark ? ZvTheme.hoverStrong : "#F3F4F6"
                    Rectangle { width: parent.width * modelData.share / 100; height: 6; radius: 3; color: modelData.color }
                }
            }
        }
        Rectangle { width: parent.width; height: 1; color: ZvTheme.divider }
        Row {
            width: parent.width
            ZvLabel { width: parent.width * 6 / 12; text: qsTr("Total"); textStyle: ZvText.sm(ZvTheme.textPrimary, Font.Bold) }
            ZvLabel { width: parent.width * 3 / 12; horizontalAlignment: Text.AlignRight; text: root.detailState ? root.detailState.breakdownTotals.amount : ""; textStyle: ZvText.sm(ZvTheme.textPrimary, Font.Bold) }
            ZvLabel { width: parent.width * 3 / 12; horizontalAlignment: Text.AlignRight; text: root.detailState ? root.detailState.breakdownTotals.tax : ""; textStyle: ZvText.sm(root.accent, Font.Black) }
        }
    }

    TaxPanel {
        width: parent.width
        TaxSectionTitle { text: qsTr("Revenu global") }
        TaxLine { visible: root.s.showEmployment === true; width: parent.width; label: qsTr("Emploi principal (brut)"); value: Ops.money(root.e ? root.e.employmentGrossAnnual : 0) }
        TaxLine { visible: root.s.showIndemnity === true; width: parent.width; label: qsTr("Indemnités de remplacement (brut)"); value: Ops.money(root.e ? root.e.indemnityGrossAnnual : 0) }
        TaxLine { width: parent.width; label: qsTr("Chiffre d'affaires"); value: Ops.money(root.e ? root.e.businessRevenue : 0) }
        TaxLine { width: parent.width; label: qsTr("Total revenus"); value: Ops.money(root.s.income || 0); bold: true; topRule: true }
    }

    TaxPanel {
        width: parent.width
        TaxSectionTitle { text: qsTr("Déductions") }
        TaxLine { width: parent.width; label: qsTr("Frais professionnels"); value: Ops.money(root.e ? root.e.professionalExpenses : 0) }
        ZvLabel {
            objectName: "taxExpensesNote"
            visible: root.s.expensesNote === true
            x: 12; width: parent.width - 12; wrapMode: Text.Wrap
            text: qsTr("Charges brutes: {businessExpenses} · dont déductible: {professionalExpenses}").replace("{businessExpenses}", Ops.money(root.e ? root.e.businessExpenses : 0)).replace("{professionalExpenses}", Ops.money(root.e ? root.e.professionalExpenses : 0))
            textStyle: ZvText.xxs(ZvTheme.textSecondary)
        }
        TaxLine { width: parent.width; label: qsTr("Cotisations sociales"); value: Ops.money(root.e ? root.e.socialContributionsPaid : 0) }
        TaxLine { visible: root.s.showDepreciation === true; width: parent.width; label: qsTr("Amortissements"); value: Ops.money(root.e ? root.e.depreciationAmount : 0) }
        TaxLine { width: parent.width; label: qsTr("Autres déductions"); value: Ops.money(root.e ? root.e.otherDeductions : 0) }
        TaxLine { width: parent.width; label: qsTr("Total déductions"); value: "-" + Ops.money(root.s.deductions || 0); valueColor: "#DC2626"; bold: true; topRule: true }
    }

    TaxPanel {
        width: parent.width
        tint: "#6366F1"
        TaxSectionTitle { text: qsTr("Revenu imposable"); color: root.indigo }
        TaxLine { width: parent.width; label: qsTr("Total revenus"); value: Ops.money(root.s.income || 0) }
        TaxLine { width: parent.width; label: qsTr("Total déductions"); value: "-" + Ops.money(root.s.deductions || 0); valueColor: "#DC2626" }
        TaxLine { objectName: "taxSummaryResult"; width: parent.width; label: qsTr("= Résultat"); value: Ops.money(root.s.result || 0); topRule: true; valueColor: root.s.hasLoss ? "#DC2626" : ZvTheme.textPrimary }
        TaxLine { width: parent.width; label: qsTr("Revenu imposable"); value: Ops.money(root.s.taxable || 0); bold: true; labelColor: root.indigo; valueColor: root.indigo }
        ZvLabel {
            objectName: "taxLossNote"
            visible: root.s.hasLoss === true
            text: qsTr("Perte de {abs} (non reportée)").replace("{abs}", Ops.money(root.s.loss || 0))
            font.italic: true
            textStyle: ZvText.xxs(ZvTheme.textSecondary)
        }
    }

    TaxPanel {
        width: parent.width
        gradientColors: ["#6366F1", "#8B5CF6"]
        TaxSectionTitle { text: qsTr("Reste à payer") }
        TaxLine { visible: root.s.showReplacement === true; width: parent.width; label: qsTr("Réduction revenus de remplacement"); value: "-" + Ops.money(root.e ? root.e.replacementIncomeReduction : 0); valueColor: "#059669" }
        TaxLine { visible: root.s.showEmployment === true; width: parent.width; label: qsTr("Précompte retenu"); value: "-" + Ops.money(root.e ? root.e.employmentWithholdingTax : 0); valueColor: "#059669" }
        TaxLine { visible: root.s.showIndemnity === true; width: parent.width; label: qsTr("Précompte"); value: "-" + Ops.money(root.e ? root.e.indemnityWithholdingTax : 0); valueColor: "#059669" }
        TaxLine { width: parent.width; label: qsTr("Versements anticipés payés"); value: "-" + Ops.money(root.s.advancesPaid || 0); valueColor: "#059669" }
        TaxLine { width: parent.width; label: qsTr("Reste à payer"); value: Ops.money(root.e ? root.e.remainingTax : 0); bold: true; large: true; topRule: true; valueColor: root.s.remainingPositive ? "#D97706" : "#059669" }
        TaxLine { width: parent.width; label: qsTr("Provision mensuelle"); value: Ops.money(root.e ? root.e.monthlyProvision : 0) + "/mois"; bold: true; valueColor: root.indigo }
    }
}
