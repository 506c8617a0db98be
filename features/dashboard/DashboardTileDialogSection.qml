import QtQuick
import Orvantis.Ui
import Orvantis.Dashboard

// A section of the tile dialog: a small icon and the title in capitals, then its control, which cross-fades over
// 200 ms whenever `fadeKey` changes (the tile's span or a display mode).
Column {
    id: section

    property var icon
    property string title
    property string fadeKey
    default property alias control: holder.content

    spacing: 8

    Row {
        spacing: 6
        ZvIcon { anchors.verticalCenter: parent.verticalCenter; icon: section.icon; size: 11; color: "#818CF8" }
        ZvLabel { anchors.verticalCenter: parent.verticalCenter; text: section.title.toUpperCase(); textStyle: ZvText.sans(ZvTheme.textMuted, 10, 700, 0, 0.6) }
    }
    ZvCrossFade {
        id: holder
        objectName: "dashboardDialogSectionFade"
        key: section.title + "|" + section.fadeKey
        duration: 200
    }
}
