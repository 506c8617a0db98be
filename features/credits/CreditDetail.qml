import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Credits

// The detail of a credit inside its modal: the type and the status (changed only on the web), the summary,
// the schedule, documents and transactions tabs, and the web-only footer actions. The state loads the full
// record, records payments and uploads documents; `outcome.changed` tells the opener to reload.
Column {
    id: root

    property var credit: null
    property QtObject outcome: null
    readonly property alias detailState: detail
    readonly property var record: detail.credit
    readonly property ZvOverlayRequest request: {
        for (let p = parent; p; p = p.parent)
            if (p.overlayRequest !== undefined && p.overlayRequest)
                return p.overlayRequest;
        return null;
    }

    objectName: "creditDetail"
    width: parent ? parent.width : 800
    spacing: 16

    CreditDetailState {
        id: detail
        context: AppServices.pageContext
        credit: root.credit
        onChangedChanged: if (root.outcome) root.outcome.changed = detail.changed
    }
    Connections {
        target: detail
        function onChangedState() { if (root.outcome && detail.changed) root.outcome.changed = true; }
    }

    OpsErrorState {
        objectName: "creditDetailError"
        visible: detail.hasError
        width: parent.width
        message: detail.error
        onRetryRequested: detail.load()
    }

    Column {
        visible: !detail.hasError
        width: parent.width
        spacing: 16

        Item {
            width: parent.width
            height: Math.max(typeLabel.implicitHeight, statusSelect.implicitHeight)
            ZvLabel {
                id: typeLabel
                anchors.verticalCenter: parent.verticalCenter
                text: root.record && root.record.creditTypeLabel ? (CreditTypes.language, CreditTypes.labelOf(root.record.creditType, root.record.creditTypeLabel)) : ""
                textStyle: ZvText.xs(ZvTheme.textMuted)
            }
            ZvSelect {
                id: statusSelect
                objectName: "creditDetailStatus"
                anchors.right: parent.right
                width: 150
                compact: true
                enabled: false
                items: {
                    const items = [{ value: "active", label: qsTr("Actif") }, { value: "paused", label: qsTr("En pause") }, { value: "cancelled", label: qsTr("Annulé") }];
                    if (root.record && root.record.status === "completed")
                        items.push({ value: "completed", label: qsTr("Terminé") });
                    return items;
                }
                value: root.record ? root.record.status : null
                ZvTooltip { visible: statusHover.hovered; text: qsTr("Changement de statut") + " : " + ZvSchedule.webOnly() }
                HoverHandler { id: statusHover }
            }
        }

        ZvCard {
            width: parent.width
            Column {
                width: parent.width
                spacing: 12
                ZvScheduleSummaryGrid {
                    width: parent.width
                    ZvScheduleSummaryCell { objectName: "creditDetailPaid"; label: qsTr("Total remboursé"); value: detail.loading ? "-" : Ops.money(root.record.totalPaid); emphasised: true }
                    ZvScheduleSummaryCell { label: qsTr("Restant à rembourser"); value: Ops.money(root.record ? root.record.remaining : 0); emphasised: true }
                    ZvScheduleSummaryCell {
                        label: qsTr("Progression")
                        valueWidget: Component { ZvScheduleProgress { width: 140; percent: root.record ? root.record.progress * 100 : 0; color: "#14B8A6" } }
                    }
                    ZvScheduleSummaryCell { label: qsTr("Fréquence"); value: ZvSchedule.frequencyLabel(root.record ? root.record.frequency : null) }
                }
                ZvDivider { width: parent.width }
                ZvScheduleSummaryGrid {
                    width: parent.width
                    ZvScheduleSummaryCell { label: qsTr("Taux d'intérêt"); value: root.record && root.record.interestRate > 0 ? ZvSchedule.rate(root.record.interestRate) : qsTr("Sans intérêts") }
                    ZvScheduleSummaryCell { label: qsTr("Compte débiteur"); value: root.record && root.record.bankAccountName ? root.record.bankAccountName : "-" }
                    ZvScheduleSummaryCell { label: qsTr("N° de contrat"); value: root.record && root.record.contractNumber ? root.record.contractNumber : "-" }
                    ZvScheduleSummaryCell { label: qsTr("Assurance"); value: root.record && root.record.insuranceAmount > 0 ? Ops.money(root.record.insuranceAmount) : "-" }
                }
            }
        }

        Flickable {
            width: parent.width
            height: tabs.implicitHeight
            contentWidth: tabs.implicitWidth
            flickableDirection: Flickable.HorizontalFlick
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            ZvTabs {
                id: tabs
                objectName: "creditDetailTabs"
                size: ZvTabsSize.Sm
                tabs: [
                    { label: qsTr("Échéancier"), icon: ZvIcons.regular(0xF133) },
                    { label: "Documents", icon: ZvIcons.regular(0xF15B), count: detail.files.length > 0 ? detail.files.length : undefined },
                    { label: "Transactions", icon: ZvIcons.solid(0xF362) }
                ]
                selectedIndex: detail.tab
                onChanged: (index) => detail.tab = index
            }
        }

        Item {
            visible: detail.loading
            width: parent.width
            height: 80
            ZvSpinner { anchors.centerIn: parent }
        }
        Loader {
            visible: !detail.loading
            width: parent.width
            sourceComponent: detail.loading ? null : detail.tab === 0 ? scheduleTab : detail.tab === 1 ? filesTab : transactionsTab
        }

        ZvDivider { width: parent.width }
        Item {
            width: parent.width
            height: closeButton.implicitHeight
            Row {
                spacing: 8
                ZvButton {
                    objectName: "creditDetailDelete"
                    visible: root.record && root.record.status !== "completed"
                    label: root.width < 420 ? "" : qsTr("Supprimer"); variant: ZvButtonVariant.Ghost; icon: ZvIcons.regular(0xF2ED); color: "#DC2626"
                    opacity: 0.5; tooltip: ZvSchedule.webOnly()
                    onClicked: detail.webOnly(qsTr("Supprimer"))
                }
                ZvButton {
                    objectName: "creditDetailStatement"
                    label: root.width < 420 ? "" : qsTr("Relevé PDF"); variant: ZvButtonVariant.Ghost; icon: ZvIcons.solid(0xF56D)
                    opacity: 0.5; tooltip: ZvSchedule.webOnly()
                    onClicked: detail.webOnly(qsTr("Relevé PDF"))
                }
            }
            ZvButton {
                id: closeButton
                objectName: "creditDetailClose"
                anchors.right: parent.right
                label: qsTr("Annuler"); variant: ZvButtonVariant.Secondary
                onClicked: { if (root.request) root.request.close(detail.changed); }
            }
        }
    }

    Component {
        id: scheduleTab
        CreditScheduleTable { detailState: detail }
    }
    Component {
        id: filesTab
        CreditFilesTab { detailState: detail }
    }
    Component {
        id: transactionsTab
        CreditTransactionsTab { detailState: detail }
    }
}
