import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.TaxEstimation

// One estimation in its modal: "Synchroniser", "Recalculer" and "PDF", the tabs (summary, advance payments, salary
// slips, indemnities, documents), then "Supprimer" and the status. `outcome.changed` tells the page to reload.
Column {
    id: root

    property var estimation: null
    property QtObject outcome: null
    readonly property alias detailState: detail
    readonly property ZvOverlayRequest request: {
        for (let p = parent; p; p = p.parent)
            if (p.overlayRequest !== undefined && p.overlayRequest)
                return p.overlayRequest;
        return null;
    }
    readonly property var current: detail.current
    readonly property bool wide: width >= 560

    objectName: "taxEstimationDetail"
    width: parent ? parent.width : 720
    spacing: 14

    TaxEstimationDetailState {
        id: detail
        estimation: root.estimation
        outcome: root.outcome
        context: AppServices.pageContext
        onCloseRequested: { if (root.request) root.request.close(true); }
    }

    OpsErrorState {
        visible: detail.hasError && !detail.hasDetail
        width: parent.width
        message: detail.error
        onRetryRequested: detail.load()
    }

    Flow {
        visible: !(detail.hasError && !detail.hasDetail)
        width: parent.width
        layoutDirection: Qt.RightToLeft
        spacing: 8
        TaxSoftButton {
            label: qsTr("PDF"); tone: "#DC2626"; icon: ZvIcons.regular(0xF1C1)
            tooltip: qsTr("Exporter PDF : {kSchedWebOnly}").replace("{kSchedWebOnly}", ZvSchedule.webOnly())
            action: () => detail.webOnly("Exporter PDF")
        }
        TaxSoftButton {
            objectName: "taxDetailRecompute"
            label: qsTr("Recalculer"); tone: "#8B5CF6"; icon: ZvIcons.solid(0xF1EC)
            busy: detail.recomputing
            action: detail.loading ? null : () => detail.recompute()
        }
        TaxSoftButton {
            objectName: "taxDetailSync"
            label: qsTr("Synchroniser"); tone: "#6366F1"; icon: ZvIcons.solid(0xF021)
            busy: detail.syncing
            action: detail.loading ? null : () => detail.sync()
        }
    }

    Flickable {
        visible: !(detail.hasError && !detail.hasDetail)
        width: parent.width
        height: tabs.implicitHeight
        contentWidth: tabs.implicitWidth
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ZvTabs {
            id: tabs
            objectName: "taxDetailTabs"
            size: ZvTabsSize.Sm
            tabs: detail.tabs.map((t) => ({ label: t.label, icon: t.solid ? ZvIcons.solid(t.code) : ZvIcons.regular(t.code), badge: t.count > 0 ? String(t.count) : "" }))
            selectedIndex: Math.max(0, detail.tabs.findIndex((t) => t.id === detail.shownTab))
            onChanged: (index) => detail.tab = detail.tabs[index].id
        }
    }

    ZvSkeletonLines { visible: detail.loading; width: parent.width; lines: 6 }

    // The selected tab's content; a change of tab fades the new one in over 150 ms.
    Loader {
        id: tabContent
        property int shownTab: -1
        objectName: "taxDetailTabContent"
        visible: !detail.loading && !(detail.hasError && !detail.hasDetail)
        width: parent.width
        sourceComponent: detail.loading ? null : detail.shownTab === 1 ? advances : detail.shownTab === 2 ? salarySlips
            : detail.shownTab === 3 ? indemnitySlips : detail.shownTab === 4 ? files : summary
        onLoaded: {
            const changed = shownTab >= 0 && shownTab !== detail.shownTab;
            shownTab = detail.shownTab;
            tabFade.stop();
            item.opacity = changed ? 0 : 1;
            if (changed)
                tabFade.start();
        }
        NumberAnimation { id: tabFade; target: tabContent.item; property: "opacity"; from: 0; to: 1; duration: 150; easing.type: Easing.InOutQuad }
    }

    Component { id: summary; TaxEstimationSummary { detailState: detail } }
    Component { id: salarySlips; TaxSlipsTab { detailState: detail; indemnity: false; wide: root.wide } }
    Component { id: indemnitySlips; TaxSlipsTab { detailState: detail; indemnity: true; wide: root.wide } }

    Component {
        id: advances
        Column {
            spacing: 10
            ZvLabel {
                visible: detail.advances.length === 0
                width: parent.width; horizontalAlignment: Text.AlignHCenter
                text: qsTr("Aucun versement anticipé"); textStyle: ZvText.sm(ZvTheme.textSecondary)
            }
            Repeater {
                model: detail.advances
                TaxPanel {
                    required property var modelData
                    objectName: "taxAdvanceCard"
                    width: parent.width
                    tint: modelData.status === "overdue" ? "#EF4444" : "transparent"
                    borderColor: modelData.status === "overdue" ? "#FCA5A5" : "transparent"
                    Item {
                        width: parent.width
                        height: Math.max(quarter.implicitHeight, pill.implicitHeight)
                        Row {
                            id: quarter
                            spacing: 8
                            ZvLabel { text: modelData.quarter; textStyle: ZvText.sm(ZvTheme.textPrimary, Font.Bold) }
                            ZvLabel { text: modelData.due; textStyle: ZvText.xs(ZvTheme.textSecondary); anchors.verticalCenter: parent.verticalCenter }
                        }
                        ZvSchedulePill {
                            id: pill
                            anchors.right: parent.right
                            label: modelData.statusLabel
                            tone: modelData.status === "paid" ? TaxLooks.statusTone("active") : modelData.status === "partial" ? ZvSchedule.tone("#FEF3C7", "#B45309", "#F59E0B")
                                : modelData.status === "overdue" ? ZvSchedule.tone("#FEE2E2", "#B91C1C", "#EF4444") : TaxLooks.statusTone("")
                        }
                    }
                    Row {
                        width: parent.width
                        Repeater {
                            model: [{ label: qsTr("Montant"), value: Ops.money(modelData.amount), color: ZvTheme.textPrimary },
                                { label: qsTr("Payé"), value: Ops.money(modelData.paid), color: modelData.paid > 0 ? "#059669" : ZvTheme.textSecondary },
                                { label: qsTr("Avantage"), value: modelData.advantage, color: "#7C3AED" }]
                            Column {
                                required property var modelData
                                width: parent.width / 3
                                ZvLabel { text: modelData.label; textStyle: ZvText.xxs(ZvTheme.textSecondary) }
                                ZvLabel { text: modelData.value; textStyle: ZvText.sm(modelData.color, Font.DemiBold) }
                            }
                        }
                    }
                    Flow {
                        visible: modelData.open
                        width: parent.width
                        spacing: 8
                        TaxSoftButton {
                            label: qsTr("Marquer payé"); tone: "#059669"; icon: ZvIcons.regular(0xF058)
                            tooltip: qsTr("Marquer payé : {kSchedWebOnly}").replace("{kSchedWebOnly}", ZvSchedule.webOnly())
                            action: () => detail.webOnly("Marquer payé")
                        }
                        TaxSoftButton {
                            label: qsTr("Lier transaction"); tone: "#6366F1"; icon: ZvIcons.solid(0xF0C1)
                            tooltip: qsTr("Lier transaction : {kSchedWebOnly}").replace("{kSchedWebOnly}", ZvSchedule.webOnly())
                            action: () => detail.webOnly("Lier transaction")
                        }
                    }
                    Row {
                        visible: !modelData.open && modelData.transactionId !== undefined
                        spacing: 8
                        ZvIcon { icon: ZvIcons.solid(0xF0C1); size: 12; color: ZvTheme.textSecondary; anchors.verticalCenter: parent.verticalCenter }
                        ZvLabel { text: qsTr("Tx #{transactionId}").replace("{transactionId}", modelData.transactionId); textStyle: ZvText.xs(ZvTheme.textSecondary); anchors.verticalCenter: parent.verticalCenter }
                        TaxSoftButton {
                            label: qsTr("Délier"); tone: "#DC2626"; icon: ZvIcons.solid(0xF127)
                            tooltip: qsTr("Délier : {kSchedWebOnly}").replace("{kSchedWebOnly}", ZvSchedule.webOnly())
                            action: () => detail.webOnly("Délier")
                        }
                    }
                }
            }
        }
    }

    Component {
        id: files
        Column {
            spacing: 12
            TaxDropzone {
                width: parent.width
                title: qsTr("Glissez ou cliquez pour téléverser")
                hint: qsTr("PDF, JPG, PNG · max 50 Mo")
                notice: qsTr("Documents de l'estimation : {kSchedWebOnly}").replace("{kSchedWebOnly}", ZvSchedule.webOnly())
            }
            ZvLabel {
                width: parent.width; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.Wrap
                text: qsTr("Les justificatifs déposés via « Documents de revenus » sont classés dans vos Dossiers de revenus.")
                textStyle: ZvText.xs(ZvTheme.textSecondary)
            }
        }
    }

    Rectangle { width: parent.width; height: 1; color: ZvTheme.divider }
    Item {
        width: parent.width
        height: Math.max(deleteLink.implicitHeight, statusSelect.implicitHeight)
        Row {
            id: deleteLink
            objectName: "taxDetailDelete"
            anchors.verticalCenter: parent.verticalCenter
            spacing: 6
            ZvIcon { icon: ZvIcons.regular(0xF2ED); size: 13; color: deleteHover.hovered ? "#B91C1C" : "#DC2626"; anchors.verticalCenter: parent.verticalCenter }
            ZvLabel { text: qsTr("Supprimer"); textStyle: ZvText.sm(deleteHover.hovered ? "#B91C1C" : "#DC2626", Font.DemiBold) }
        }
        ZvHover { id: deleteHover; anchors.fill: deleteLink; focusRadius: 4; onTapped: detail.remove() }
        ZvSelect {
            id: statusSelect
            anchors.right: parent.right
            width: 160
            compact: true
            enabled: false
            items: TaxLooks.statusLabels().map((s) => ({ value: s.key, label: s.label }))
            value: root.current ? root.current.status : ""
            ZvTooltip { visible: statusHover.hovered; text: qsTr("Changement de statut : {kSchedWebOnly}").replace("{kSchedWebOnly}", ZvSchedule.webOnly()) }
            HoverHandler { id: statusHover }
        }
    }
}
