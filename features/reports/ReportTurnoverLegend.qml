import QtQuick
import Orvantis.Ui
import Orvantis.Reports

// "Ventes" in indigo and "Achats" in violet, each behind an 8 px dot.
Row {
    spacing: 12
    Repeater {
        model: [{ color: "#6366F1", label: qsTr("Ventes") }, { color: "#8B5CF6", label: qsTr("Achats") }]
        Row {
            required property var modelData
            spacing: 4
            Rectangle { width: 8; height: 8; radius: 4; color: parent.modelData.color; anchors.verticalCenter: parent.verticalCenter }
            ZvLabel { text: parent.modelData.label; textStyle: ZvText.xs(ZvTheme.textMuted) }
        }
    }
}
