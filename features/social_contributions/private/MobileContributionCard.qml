import QtQuick
import Orvantis.Ui
import Orvantis.SocialContributions

// One contribution on a phone: reference and type, counter and period, the status; the amounts, the progress
// and, when instalments are overdue, their count; overdue cards tinted red with a red left edge.
ZvScheduleMobileCard {
    id: root

    required property var modelData
    readonly property var contribution: modelData
    readonly property var typeInfo: SocialContributionVocabulary.typeInfo(contribution ? contribution.contributionType : null)

    objectName: "scMobileCard"
    overdue: contribution ? contribution.overdueCount > 0 : false
    inset: 14
    lineSpacing: 8
    pointingHand: true

    Item {
        width: parent.width
        height: Math.max(left.implicitHeight, statusPill.implicitHeight)
        Column {
            id: left
            width: parent.width - statusPill.width - 8
            spacing: 4
            Row {
                spacing: 8
                ZvCellText {
                    objectName: "scMobileReference"
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.contribution ? (root.contribution.reference ? root.contribution.reference : "#" + root.contribution.id) : ""
                    textFormat: Text.PlainText; font.family: ZvText.mono().family; font.pixelSize: 12; font.weight: Font.DemiBold
                    color: ZvTheme.isDark ? "#14B8A6" : "#0D9488"
                }
                ZvSchedulePill { label: root.contribution ? SocialContributionVocabulary.typeLabelOf(root.contribution) : ""; tone: root.typeInfo.tone; icon: root.typeInfo.icon }
            }
            ZvCellText {
                objectName: "scMobileCounter"
                width: parent.width
                text: root.contribution ? ((root.contribution.enterpriseCounter ? root.contribution.enterpriseCounter.name : "-") + " · " + root.contribution.period) : ""
                textFormat: Text.PlainText; color: ZvTheme.textMuted; font.pixelSize: 12; elide: Text.ElideRight; maximumLineCount: 1
            }
        }
        ZvSchedulePill {
            id: statusPill
            anchors.right: parent.right
            label: root.contribution ? SocialContributionVocabulary.statusLabel(root.contribution.status) : ""
            tone: SocialContributionVocabulary.statusTone(root.contribution ? root.contribution.status : "")
        }
    }
    Flow {
        width: parent.width
        spacing: 12
        ZvCellText { text: root.contribution ? Ops.money(root.contribution.totalAmount) : ""; font.weight: Font.DemiBold }
        ZvCellText { text: root.contribution ? Ops.money(root.contribution.totalPaid) + " " + qsTr("Payé") : ""; color: "#059669" }
        ZvCellText { text: root.contribution ? root.contribution.paidCount + "/" + root.contribution.installmentsCount : ""; color: ZvTheme.textMuted }
    }
    ZvScheduleProgress { width: parent.width; percent: root.contribution ? root.contribution.progressPercent : 0; alert: root.overdue; color: "#14B8A6"; barHeight: 6 }
    OverdueTag { visible: root.overdue; count: root.contribution ? root.contribution.overdueCount : 0 }
}
