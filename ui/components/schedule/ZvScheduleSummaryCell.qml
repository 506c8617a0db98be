import QtQuick
import Orvantis.Ui

// One figure of a summary grid: the label in small muted text, then the value (a component when given,
// else the text or "-", on at most two lines), bold and darker when emphasised.
Column {
    id: root

    property string label
    property var value: null
    property Component valueWidget: null
    property bool emphasised: false

    objectName: "schedSummaryCell"
    spacing: 2

    ZvLabel {
        width: parent.width
        text: root.label
        textStyle: ZvText.xxs(ZvTheme.textMuted)
        elide: Text.ElideRight
        maximumLineCount: 1
    }
    Loader {
        width: parent.width
        active: root.valueWidget !== null
        visible: active
        sourceComponent: root.valueWidget
    }
    ZvLabel {
        objectName: "schedSummaryValue"
        width: parent.width
        visible: root.valueWidget === null
        text: root.value === null || root.value === undefined ? "-" : String(root.value)
        textStyle: root.emphasised ? ZvText.sm(ZvTheme.textPrimary, Font.Bold) : ZvText.xs(ZvTheme.textSecondary, Font.Medium)
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
    }
}
