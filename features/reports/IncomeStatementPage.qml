import QtQuick
import QtQuick.Window
import Orvantis.App
import Orvantis.Ui
import Orvantis.Reports

// The income statement ("/reports/income-statement"): the statement's layout for a period with "-" for every amount,
// the web-only banner, the generation pills and exports (all web-only; FEC for French shops), the four cards, the
// per-account section and the side column.
OpsPage {
    id: root

    readonly property alias pageState: st
    readonly property bool mobile: ZvBreakpoint.isMobile(root.windowWidth)
    readonly property string webHost: ReportTexts.webHost()

    function gradient(colors) {
        return ZvGradients.linear(colors, [], Qt.point(-1, -1), Qt.point(1, 1));
    }

    objectName: "incomeStatementPage"
    color: ZvTheme.pageBg

    IncomeStatementPageState {
        id: st
        objectName: "incomeStatementState"
        context: AppServices.pageContext
    }

    Column {
        width: parent.width
        spacing: 20

        ZvDemoTarget {
            targetId: "reports.income.header"
            width: parent.width
            height: header.implicitHeight
            ZvPageHeader {
                id: header
                width: parent.width
                title: qsTr("Compte de résultat")
                subtitle: ZvDates.formatDate(st.rangeStart) + " → " + ZvDates.formatDate(st.rangeEnd)
                icon: ZvIcons.solid(0xF662)
                gradient: root.gradient(["#FF6366F1", "#FF7C3AED"])
                actions: st.loading ? [periodAction] : [periodAction, bilanAction, situationAction, exportsAction]
            }
        }

        ZvBanner {
            objectName: "incomeStatementBanner"
            width: parent.width
            variant: ZvBannerVariant.Info
            title: qsTr("Disponible uniquement sur la version web")
            message: qsTr("Le compte de résultat est calculé par le serveur (plan comptable, amortissements, crédits, déductions fiscales, impôts) et n'est pas encore exposé à l'application. Consultez-le sur") + " " + root.webHost + "."
        }

        ZvDemoTarget {
            targetId: "reports.income.kpis"
            width: parent.width
            height: kpis.height
            ReportGrid {
                id: kpis
                width: parent.width
                spacing: 16
                columnsFor: (w) => w >= 1000 ? 4 : (w >= 520 ? 2 : 1)
                ReportKpiTile { width: kpis.spanWidth(1); titleRow: true; title: qsTr("Chiffre d'affaires"); caption: qsTr("Revenus d'exploitation (70)"); icon: ZvIcons.solid(0xE098); gradient: root.gradient(["#FF6366F1", "#FF4F46E5"]) }
                ReportKpiTile { width: kpis.spanWidth(1); titleRow: true; title: qsTr("Marge brute"); caption: qsTr("du CA"); icon: ZvIcons.solid(0x25); gradient: root.gradient(["#FF8B5CF6", "#FF7C3AED"]) }
                ReportKpiTile { width: kpis.spanWidth(1); titleRow: true; title: qsTr("Résultat d'exploitation"); caption: qsTr("Résultat d'exploitation (V)"); icon: ZvIcons.solid(0xF201); gradient: root.gradient(["#FFA855F7", "#FF9333EA"]) }
                ReportKpiTile { width: kpis.spanWidth(1); titleRow: true; title: qsTr("Résultat net"); caption: qsTr("Bénéfice") + " / " + qsTr("Perte"); icon: ZvIcons.solid(0xF091); gradient: root.gradient(["#FF10B981", "#FF059669"]) }
            }
        }

        Flow {
            id: bodyRow
            readonly property bool wide: width >= 960
            width: parent.width
            spacing: 20
            ReportSection {
                objectName: "incomeStatementByAccount"
                width: bodyRow.wide ? (bodyRow.width - 20) * 2 / 3 : bodyRow.width
                title: qsTr("Détail par compte")
                icon: ZvIcons.solid(0xF0CB)
                tint: 0
                trailing: Component { ZvLabel { text: "- " + qsTr("lignes"); textStyle: ZvText.xs(ZvTheme.textMuted) } }
                ReportTable {
                    width: parent.width
                    // Scrolls sideways on a phone rather than cutting its titles.
                    minWidth: 480
                    emptyMessage: ""
                    columns: [{ label: qsTr("Code"), flex: 2 }, { label: qsTr("Catégorie"), flex: 5 }, { label: qsTr("Déduction"), flex: 2, right: true },
                        { label: qsTr("Montant HT"), flex: 3, right: true }]
                }
                ZvEmptyState { width: parent.width; compact: true; icon: ZvIcons.solid(0xF15B); title: qsTr("Aucune donnée disponible") }
                ReportWebOnlyNotice {
                    width: parent.width
                    text: qsTr("Le détail par compte général (PCMN / PCG), avec les déductions fiscales par catégorie d'achat, les dotations aux amortissements et les intérêts des crédits, n'est pas encore exposé à l'application.")
                }
            }
            Column {
                width: bodyRow.wide ? (bodyRow.width - 20) / 3 : bodyRow.width
                spacing: 16
                ReportSection {
                    width: parent.width
                    title: qsTr("Résumé exploitation")
                    icon: ZvIcons.solid(0xF200)
                    tint: 0
                    Column {
                        width: parent.width
                        padding: 12
                        spacing: 2
                        IncomeSummaryRow { width: parent.width - 24; label: qsTr("Chiffre d'affaires") + " (70)"; dot: "#6366F1" }
                        IncomeSummaryRow { width: parent.width - 24; label: qsTr("Coûts des ventes (60)"); dot: "#F59E0B" }
                        IncomeSummaryRow { width: parent.width - 24; label: qsTr("Marge brute"); dot: "#8B5CF6"; highlight: true; highlightBg: ZvTheme.isDark ? Qt.rgba(0.55, 0.36, 0.96, 0.15) : "#F5F3FF"; labelColor: "#7C3AED" }
                        IncomeSummaryRow { width: parent.width - 24; label: qsTr("Charges d'exploitation (61-64)"); dot: "#EF4444" }
                        IncomeSummaryRow { width: parent.width - 24; label: qsTr("Cotisations sociales (621)"); dot: "#F97316" }
                        Item { width: 1; height: 6 }
                        IncomeSummaryRow { width: parent.width - 24; label: qsTr("Résultat d'exploitation") + " (V)"; dot: "#A855F7"; highlight: true; highlightBg: ZvTheme.isDark ? Qt.rgba(0.66, 0.33, 0.97, 0.15) : "#FAF5FF"; labelColor: "#9333EA" }
                    }
                }
                ReportSection {
                    width: parent.width
                    title: qsTr("Résultats hors exploitation")
                    icon: ZvIcons.solid(0xF51E)
                    tint: 2
                    Column {
                        width: parent.width
                        padding: 12
                        spacing: 2
                        IncomeSummaryRow { width: parent.width - 24; label: qsTr("Résultat financier (65)"); dot: "#0EA5E9" }
                        IncomeSummaryRow { width: parent.width - 24; label: qsTr("Résultat exceptionnel (66)"); dot: "#14B8A6" }
                        IncomeSummaryRow { width: parent.width - 24; label: qsTr("Résultat avant impôts"); dot: "#64748B" }
                        IncomeSummaryRow { width: parent.width - 24; label: qsTr("Impôts (67)"); dot: "#F43F5E" }
                        Item { width: 1; height: 6 }
                        IncomeSummaryRow { width: parent.width - 24; label: qsTr("Résultat net"); dot: "#10B981"; big: true; highlight: true; highlightBg: ZvTheme.isDark ? Qt.rgba(0.06, 0.73, 0.5, 0.15) : "#ECFDF5"; labelColor: "#059669" }
                    }
                }
                IncomeMonthlyCard {
                    objectName: "incomeStatementAverage"
                    width: parent.width
                    gradient: root.gradient(["#FF1E293B", "#FF0F172A"])
                    icon: ZvIcons.solid(0xF274)
                    title: qsTr("Revenu mensuel moyen")
                    note: st.monthsText
                }
                IncomeMonthlyCard {
                    width: parent.width
                    gradient: root.gradient(["#FF059669", "#FF0F766E"])
                    icon: ZvIcons.solid(0xF4C0)
                    title: qsTr("Revenu mensuel net")
                    note: qsTr("Après impôt estimé selon la forme juridique et le pays")
                }
                Rectangle {
                    width: parent.width
                    height: noteText.implicitHeight + 20
                    radius: 10
                    color: ZvTheme.isDark ? Qt.rgba(0.96, 0.62, 0.04, 0.12) : "#FFFBEB"
                    border.color: ZvTheme.isDark ? Qt.rgba(0.96, 0.62, 0.04, 0.3) : "#FDE68A"
                    ZvIcon { x: 10; y: 11; icon: ZvIcons.solid(0xF05A); size: 13; color: "#D97706" }
                    ZvLabel {
                        id: noteText
                        x: 32
                        y: 10
                        width: parent.width - 42
                        wrapMode: Text.WordWrap
                        text: qsTr("Les montants tiennent compte des déductions fiscales selon la catégorie d'achat.")
                        textStyle: ZvText.sm(ZvTheme.isDark ? "#FCD34D" : "#92400E")
                    }
                }
            }
        }
    }

    Component {
        id: periodAction
        ZvDateRangeButton {
            objectName: "incomeStatementPeriod"
            width: 220
            height: 58
            label: qsTr("Période")
            range: ZvDates.range(st.rangeStart, st.rangeEnd)
            presets: [0, 1, 3, 4, 5, 6]
            onChanged: (range, preset) => st.setPeriod(range.first, range.last, preset)
        }
    }
    Component {
        id: bilanAction
        IncomePill {
            id: pill
            objectName: "incomeStatementBilan"
            icon: ZvIcons.solid(0xF24E)
            label: root.mobile ? qsTr("Bilan") : qsTr("Générer le bilan provisoire")
            gradient: ["#10B981", "#059669"]
            onTapped: ZvOverlays.popover(pill, bilanPanel, { alignRight: true, width: 288, gap: 6 })
        }
    }
    Component {
        id: situationAction
        IncomePill {
            id: pill
            objectName: "incomeStatementSituation"
            icon: ZvIcons.solid(0xF15C)
            label: root.mobile ? qsTr("Situation") : qsTr("Générer la situation actuelle")
            gradient: ["#6366F1", "#8B5CF6"]
            onTapped: ZvOverlays.popover(pill, situationPanel, { alignRight: true, width: 288, gap: 6 })
        }
    }
    Component {
        id: exportsAction
        ZvDemoTarget {
            targetId: "reports.income.exports"
            implicitWidth: group.implicitWidth
            implicitHeight: group.implicitHeight
            Rectangle {
                id: group
                objectName: "incomeStatementExports"
                implicitWidth: groupRow.implicitWidth + 12
                implicitHeight: 40
                radius: 10
                color: ZvTheme.isDark ? ZvTheme.surfaceAlt : "#F3F4F6"
                Row {
                    id: groupRow
                    anchors.centerIn: parent
                    spacing: 4
                    ZvButton {
                        objectName: "incomeStatementFec"
                        visible: st.showsFec
                        size: ZvButtonSize.Sm
                        label: st.fecLabel
                        icon: ZvIcons.solid(0xF15C)
                        opacity: 0.55
                        tooltip: ZvTr.fill(qsTr("Fichier des écritures comptables (art. L47 A LPF) : {kReportsWebOnly}"), { kReportsWebOnly: ReportTexts.webOnly })
                        onClicked: st.fecWebOnly()
                    }
                    ReportIconAction { label: qsTr("CSV"); icon: ZvIcons.solid(0xF15C) }
                    ReportIconAction { label: qsTr("Excel"); icon: ZvIcons.solid(0xF1C3) }
                    ReportIconAction { label: qsTr("PDF"); icon: ZvIcons.solid(0xF1C1) }
                }
            }
        }
    }
    Component {
        id: bilanPanel
        IncomeGeneratePanel { bilan: true }
    }
    Component {
        id: situationPanel
        IncomeGeneratePanel { bilan: false }
    }
}
