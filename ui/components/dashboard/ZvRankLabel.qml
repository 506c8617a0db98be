import QtQuick
import Orvantis.Ui

// A rank in a ranked list: the gold medal for the highlighted first, else "#n", gold for the
// highlighted first three and faint otherwise. Its width is given; 20 high, content centred.
Item {
    id: root

    property int index: 0
    property bool highlight: false

    readonly property int look: ZvDashboardLists.rankLook(index, highlight)
    readonly property color gold: "#FFEAB308"

    implicitWidth: 20
    implicitHeight: 20

    ZvIcon {
        objectName: "rankMedal"
        anchors.centerIn: parent
        visible: root.look === ZvRankLook.Medal
        icon: ZvIcons.solid(0xf5a2)
        size: 13
        color: root.gold
    }

    ZvLabel {
        objectName: "rankText"
        anchors.centerIn: parent
        visible: root.look !== ZvRankLook.Medal
        text: ZvDashboardLists.rankText(root.index)
        textStyle: ZvText.sans(root.look === ZvRankLook.Gold ? root.gold : ZvTheme.textFaint, 10, 700, 1.0)
        horizontalAlignment: Text.AlignHCenter
    }
}
