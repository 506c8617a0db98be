import QtQuick
import Orvantis.Ui
import Orvantis.Dashboard

// The dashboard in edit mode against the stand-in: the tiles' toolbars and the customise panel (docked on a wide
// window, over the right edge on a tablet); on a phone the list editor's bottom sheet.
Rectangle {
    implicitHeight: width < 768 ? 1200 : 1100
    color: ZvTheme.pageBg

    DashboardPage {
        id: page
        anchors.fill: parent
    }
    ZvOverlayHost { anchors.fill: parent }

    Timer {
        interval: 50
        repeat: true
        running: true
        onTriggered: {
            if (!page.layoutController.loaded || page.showPlaceholder)
                return;
            running = false;
            page.layoutController.setStatsMode("cards");
            if (page.mobile)
                page.showListEditor();
            else
                page.layoutController.setEditing(true);
        }
    }
}
