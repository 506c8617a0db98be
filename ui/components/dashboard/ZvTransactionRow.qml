import QtQuick
import Orvantis.Ui

// A recent transaction: the picture (leading), the title (accent when linked) with its subtitle, the date
// under it, and the amount counting up with "-" (red) for an expense or "+" (green) otherwise;
// the sign of the amount itself is not shown.
ZvListRow {
    id: root

    property string title
    property string subtitle
    property string date
    property real amount: 0
    property var format: (v) => Ops.money(v)
    property bool linked: false
    property bool expense: false

    body: Component {
        Column {
            spacing: 1

            Item {
                id: firstLine
                width: parent.width
                height: Math.max(title.height, subtitle.visible ? subtitle.height : 0)

                ZvLabel {
                    id: title
                    objectName: "transactionTitle"
                    width: Math.min(implicitWidth, firstLine.width - (subtitle.visible ? Math.min(subtitle.implicitWidth, firstLine.width * 0.4) + 8 : 0))
                    text: root.title
                    textStyle: ZvText.xs(root.linked ? (ZvTheme.isDark ? "#FF818CF8" : "#FF4F46E5") : (ZvTheme.isDark ? ZvTheme.textPrimary : "#FF1F2937"), 500)
                    maximumLineCount: 1
                    elide: Text.ElideRight
                }
                ZvLabel {
                    id: subtitle
                    objectName: "transactionSubtitle"
                    visible: root.subtitle.length > 0
                    width: Math.min(implicitWidth, Math.max(0, firstLine.width - x))
                    // After the title as drawn: an elided title ends before its box does.
                    x: Math.min(title.width, title.contentWidth) + 8
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.subtitle
                    textStyle: ZvText.xs11(ZvTheme.textFaint)
                    maximumLineCount: 1
                    elide: Text.ElideRight
                }
            }

            Row {
                spacing: 6

                ZvIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    icon: ZvIcons.regular(0xf133)
                    size: 10
                    color: ZvTheme.textFaint
                }
                ZvLabel {
                    objectName: "transactionDate"
                    text: root.date
                    textStyle: ZvText.xs11(ZvTheme.textMuted)
                }
            }
        }
    }
    trailing: Component {
        ZvCountUp {
            objectName: "transactionAmount"
            value: Math.abs(root.amount)
            duration: 900
            format: (v) => ZvDashboardLists.signedAmount(typeof root.format === "function" ? root.format(v) : String(v), root.expense)
            textStyle: ZvText.xs(root.expense ? "#FFDC2626" : "#FF059669", 700)
        }
    }
}
