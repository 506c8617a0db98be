import QtQuick
import Orvantis.Ui

// The web-only notice of the lines card: an amber pill "Web" with an info icon; hovering it shows the message (already translated) as a tooltip. It marks what the editor keeps but the
// mobile API does not store yet.
Rectangle {
    id: root

    property string message: qsTr("Non pris en charge par l'API mobile pour l'instant")

    objectName: "apiNotice"
    implicitWidth: content.implicitWidth + 12
    implicitHeight: 18
    radius: height / 2
    color: ZvTheme.isDark ? "#26F59E0B" : "#FFFFFBEB"
    border.width: 1
    border.color: ZvTheme.isDark ? "#66F59E0B" : "#FFFDE68A"

    Row {
        id: content
        anchors.centerIn: parent
        spacing: 3
        ZvIcon {
            anchors.verticalCenter: parent.verticalCenter
            icon: "fa-solid fa-circle-info"
            size: 9
            color: ZvTheme.isDark ? "#FFFBBF24" : "#FFB45309"
        }
        ZvLabel {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Web")
            textStyle: ZvText.tiny(ZvTheme.isDark ? "#FFFBBF24" : "#FFB45309", 700)
        }
    }
    ZvTooltip {
        objectName: "apiNoticeTooltip"
        text: root.message
    }
}
