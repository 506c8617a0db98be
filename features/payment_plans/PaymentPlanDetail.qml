import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.PaymentPlans

// The detail of a payment plan inside its modal: the side pill and the status (changed only on the web), the
// summary, the schedule with its means of payment, and the footer. The state loads the full record and records
// payments; `outcome.changed` tells the opener to reload.
Column {
    id: root

    property var plan: null
    property QtObject outcome: null
    readonly property alias detailState: detail
    readonly property var record: detail.plan
    readonly property bool supplier: !!record && record.type === "supplier"
    readonly property ZvOverlayRequest request: {
        for (let p = parent; p; p = p.parent)
            if (p.overlayRequest !== undefined && p.overlayRequest)
                return p.overlayRequest;
        return null;
    }

    objectName: "paymentPlanDetail"
    width: parent ? parent.width : 800
    spacing: 16

    PaymentPlanDetailState {
        id: detail
        context: AppServices.pageContext
        plan: root.plan
    }
    Connections {
        target: detail
        function onChangedState() { if (root.outcome && detail.changed) root.outcome.changed = true; }
    }

    OpsErrorState {
        objectName: "paymentPlanDetailError"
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
            height: Math.max(sidePill.implicitHeight, statusSelect.implicitHeight)
            ZvSchedulePill {
                id: sidePill
                objectName: "paymentPlanDetailSide"
                anchors.verticalCenter: parent.verticalCenter
                label: root.supplier ? qsTr("Fournisseur") : qsTr("Client")
                icon: root.supplier ? ZvIcons.regular(0xF1AD) : ZvIcons.regular(0xF007)
                tone: root.supplier ? ZvSchedule.tone("#DBEAFE", "#1D4ED8", "#3B82F6") : ZvSchedule.tone("#D1FAE5", "#047857", "#10B981")
            }
            ZvSelect {
                id: statusSelect
                objectName: "paymentPlanDetailStatus"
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
            ZvScheduleSummaryGrid {
                width: parent.width
                ZvScheduleSummaryCell { objectName: "paymentPlanDetailPaid"; label: qsTr("Total payé"); value: detail.loading ? "-" : Ops.money(root.record.totalPaid); emphasised: true }
                ZvScheduleSummaryCell { label: qsTr("Restant à payer"); value: Ops.money(root.record ? root.record.remaining : 0); emphasised: true }
                ZvScheduleSummaryCell {
                    label: qsTr("Progression")
                    valueWidget: Component {
                        ZvScheduleProgress {
                            objectName: "paymentPlanDetailProgress"
                            width: 140
                            percent: root.record && root.record.progressPercent !== null && root.record.progressPercent !== undefined ? root.record.progressPercent : 0
                            color: "#6366F1"
                        }
                    }
                }
                ZvScheduleSummaryCell { label: qsTr("Fréquence"); value: ZvSchedule.frequencyLabel(root.record ? root.record.frequency : null) }
            }
        }

        Item {
            width: parent.width
            height: heading.implicitHeight
            Row {
                id: heading
                spacing: 6
                ZvIcon { anchors.verticalCenter: parent.verticalCenter; icon: ZvIcons.regular(0xF133); size: 13; color: ZvTheme.textPrimary }
                ZvLabel { anchors.verticalCenter: parent.verticalCenter; text: qsTr("Échéancier"); textStyle: ZvText.sm(ZvTheme.textPrimary, Font.Bold) }
            }
            ZvLabel {
                objectName: "paymentPlanDetailPaymentType"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                visible: text.length > 0
                text: root.record && root.record.paymentTypeName ? root.record.paymentTypeName : ""
                textStyle: ZvText.xs(ZvTheme.textMuted)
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
            sourceComponent: detail.loading ? null : scheduleTable
        }

        Rectangle { width: parent.width; height: 1; color: ZvTheme.divider }
        Item {
            width: parent.width
            height: closeButton.implicitHeight
            ZvButton {
                objectName: "paymentPlanDetailDelete"
                visible: !!root.record && root.record.status !== "completed"
                label: qsTr("Supprimer"); variant: ZvButtonVariant.Ghost; icon: ZvIcons.regular(0xF2ED); color: "#DC2626"
                opacity: 0.5; tooltip: ZvSchedule.webOnly()
                onClicked: detail.webOnly(qsTr("Supprimer"))
            }
            ZvButton {
                id: closeButton
                objectName: "paymentPlanDetailClose"
                anchors.right: parent.right
                label: qsTr("Annuler"); variant: ZvButtonVariant.Secondary
                onClicked: { if (root.request) root.request.close(detail.changed); }
            }
        }
    }

    Component {
        id: scheduleTable
        PaymentPlanScheduleTable { detailState: detail }
    }
}
