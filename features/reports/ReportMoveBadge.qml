import QtQuick
import Orvantis.Ui
import Orvantis.Reports

// "Entrée" with a plus in indigo tones, or "Sortie" with a minus in violet tones.
Rectangle {
    id: root

    property bool entry: true
    readonly property color ink: entry ? (ZvTheme.isDark ? "#A5B4FC" : "#4338CA") : (ZvTheme.isDark ? "#C4B5FD" : "#6D28D9")

    objectName: "reportMoveBadge"
    implicitWidth: row.implicitWidth + 12
    implicitHeight: 20
    radius: 6
    color: entry ? (ZvTheme.isDark ? Qt.rgba(0.39, 0.4, 0.95, 0.2) : "#EEF2FF") : (ZvTheme.isDark ? Qt.rgba(0.55, 0.36, 0.96, 0.2) : "#F5F3FF")
    Row {
        id: row
        anchors.centerIn: parent
        spacing: 4
        ZvIcon { icon: root.entry ? ZvIcons.solid(0x2B) : ZvIcons.solid(0xF068); size: 9; color: root.ink; anchors.verticalCenter: parent.verticalCenter }
        ZvLabel { text: root.entry ? qsTr("Entrée") : qsTr("Sortie"); textStyle: ZvText.tiny(root.ink, Font.DemiBold) }
    }
}
