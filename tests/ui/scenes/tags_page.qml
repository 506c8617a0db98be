import QtQuick
import Orvantis.Ui
import Orvantis.Tags

// The tags page against the stand-in (phone 390 × 1500, else 1100 high); `grouped` shows the colour
// groups, `selectFirst` selects that many tags once loaded.
Rectangle {
    id: scene
    property bool grouped: false
    property int selectFirst: 2
    implicitHeight: width < 768 ? 1500 : 1100
    color: ZvTheme.pageBg

    TagsPage {
        id: page
        anchors.fill: parent
        Connections {
            target: page.pageState
            function onLoaded() {
                page.pageState.groupByColor = scene.grouped;
                const rows = page.pageState.rows;
                for (let i = 0; i < Math.min(scene.selectFirst, rows.count); ++i)
                    page.pageState.setRowSelected(rows.get(i).id, true);
            }
        }
    }
}
