import QtQuick
import Orvantis.Ui
import Orvantis.Dashboard

// A section title of the customise panel: icon, title in capitals and, above 0, a count pill.
Row {
    id: title

    property var icon
    property string title
    property int count: 0

    spacing: 6

    ZvIcon { anchors.verticalCenter: parent.verticalCenter; icon: title.icon; size: 11; color: ZvTheme.textMuted }
    ZvLabel { anchors.verticalCenter: parent.verticalCenter; text: title.title.toUpperCase(); textStyle: ZvText.sans(ZvTheme.textMuted, 10.5, 700, 0, 0.6) }
    Rectangle {
        objectName: "dashboardSectionCount"
        visible: title.count > 0
        anchors.verticalCenter: parent.verticalCenter
        width: countLabel.implicitWidth + 12
        height: countLabel.implicitHeight + 2
        radius: height / 2
        color: ZvTheme.accentSoft
        ZvLabel { id: countLabel; anchors.centerIn: parent; text: title.count; textStyle: ZvText.sans(ZvTheme.accentText, 10, 700) }
    }
}
