import QtQuick
import Orvantis.Ui
import Orvantis.Calendar

// The calendar page against the stand-in (the everyday shop's agenda): shoot with --signed-in and
// --set tab=0|1|2 (calendar, list, settings), view=0..3 (year, month, week, day) and anchor=yyyy-MM-dd.
Rectangle {
    id: scene
    property int tab: 0
    property int view: 1
    property string anchor: "2026-12-17"

    implicitHeight: 1000
    color: ZvTheme.pageBg

    CalendarPage {
        id: page
        anchors.fill: parent
        initialTab: scene.tab
    }
    Timer {
        interval: 200
        running: true
        onTriggered: {
            const state = scene.findTabState(page);
            if (state) {
                state.view = scene.view;
                state.anchor = new Date(scene.anchor + "T00:00:00");
            }
        }
    }
    function findTabState(item) {
        if (!item)
            return null;
        if (item.objectName === "calendarTab")
            return item.tabState;
        for (let i = 0; i < item.children.length; ++i) {
            const found = findTabState(item.children[i]);
            if (found)
                return found;
        }
        if (item.contentItem && item.contentItem !== item) {
            const found = findTabState(item.contentItem);
            if (found)
                return found;
        }
        return null;
    }
}
