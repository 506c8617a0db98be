import QtQuick
import Orvantis.Ui

// A key's last use: how long ago, after a dot that is green under 30 days; the exact time in the tooltip.
// "Jamais utilisée" for a key never used.
Row {
    id: root

    property var row: ({})
    readonly property bool never: row.neverUsed === true

    objectName: "apiKeyLastUsed"
    spacing: 6

    Rectangle {
        objectName: "apiKeyLastUsedDot"
        visible: !root.never
        anchors.verticalCenter: parent.verticalCenter
        width: 6
        height: 6
        radius: 3
        color: root.row.recent ? "#FF10B981" : ZvTheme.textMuted
    }
    ZvLabel {
        anchors.verticalCenter: parent.verticalCenter
        text: root.never ? qsTr("Jamais utilisée") : (root.row.lastUsed || "")
        font.italic: root.never
        textStyle: ZvText.xs(root.never ? ZvTheme.textMuted : ZvTheme.textSecondary)
        maximumLineCount: 1
        ZvTooltip { text: root.row.lastUsedExact || "" }
    }
}
