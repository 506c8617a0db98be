import QtQuick
import Orvantis.Ui
import Orvantis.Credits

// One credit on a phone; a tap opens it. Overdue credits on a red tint with a red left edge.
ZvScheduleMobileCard {
    id: root

    required property var modelData
    readonly property var credit: modelData
    property CreditsPageState pageState: null
    readonly property var info: CreditTypes.info(credit ? credit.creditType : null)

    objectName: "creditsMobileCard"
    overdue: credit && credit.overdueCount > 0
    onTapped: root.pageState.requestOpen(root.credit.id)

    Item {
        width: parent.width
        height: Math.max(firstLine.implicitHeight, status.implicitHeight)
        Row {
            id: firstLine
            spacing: 8
            ZvLabel {
                anchors.verticalCenter: parent.verticalCenter
                text: root.credit.reference ? root.credit.reference : "#" + root.credit.id
                textStyle: ZvText.mono("#0D9488", 12, Font.DemiBold)
            }
            ZvSchedulePill {
                anchors.verticalCenter: parent.verticalCenter
                label: (CreditTypes.language, CreditTypes.labelOf(root.credit.creditType, root.credit.creditTypeLabel))
                tone: root.info.tone
            }
        }
        ZvSchedulePill {
            id: status
            anchors.right: parent.right
            label: root.pageState.statusLabel(root.credit.status)
            tone: root.pageState.statusTone(root.credit.status || "")
        }
    }
    ZvLabel { width: parent.width; text: root.credit.name; elide: Text.ElideRight; maximumLineCount: 1; textStyle: ZvText.sm(ZvTheme.textPrimary, Font.Medium) }
    Row {
        spacing: 8
        ZvLabel { text: Ops.money(root.credit.borrowedAmount); textStyle: ZvText.xs(ZvTheme.textPrimary, Font.DemiBold) }
        ZvLabel {
            text: root.pageState.repaidText(root.credit) + qsTr(" remboursé")
            textStyle: ZvText.xs(ZvTheme.textMuted)
        }
    }
    ZvScheduleProgress { width: parent.width; percent: root.credit.progress * 100; alert: root.overdue; color: "#14B8A6"; barHeight: 6 }
    Row {
        visible: root.credit.nextDueDate !== null && root.credit.nextDueDate !== undefined
        spacing: 4
        ZvIcon { anchors.verticalCenter: parent.verticalCenter; icon: ZvIcons.regular(0xF133); size: 9; color: root.overdue ? "#DC2626" : ZvTheme.textMuted }
        ZvLabel { text: Ops.dateSlash(root.credit.nextDueDate); textStyle: ZvText.xs(root.overdue ? "#DC2626" : ZvTheme.textMuted) }
    }
}
