import QtQuick
import Orvantis.Ui
import Orvantis.Documents

// A line's total excluding VAT, bold and right-aligned, moving from its previous value over 350 ms;
// under it "TTC {totalTtc}" when the line carries VAT.
Column {
    id: root

    property LineDraft line: null
    property bool showTtc: true
    property real shown: line ? line.totalHt : 0

    objectName: "lineTotal"
    Behavior on shown { NumberAnimation { duration: 350; easing.type: Easing.OutCubic } }

    ZvLabel {
        objectName: "lineTotalHt"
        anchors.right: parent.right
        text: !root.line ? "" : (Math.abs(root.shown - root.line.totalHt) < 0.005 ? root.line.totalHtText : DocStatuses.money(root.shown))
        textStyle: ZvText.sm(ZvTheme.textPrimary, 700)
    }
    ZvLabel {
        objectName: "lineTotalTtc"
        anchors.right: parent.right
        visible: root.showTtc && root.line !== null && root.line.taxRate > 0
        text: root.line ? ZvTr.fill(qsTr("TTC {totalTtc}"), { totalTtc: root.line.totalTtcText }) : ""
        textStyle: ZvText.tiny(ZvTheme.textMuted)
    }
}
