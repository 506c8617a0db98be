import QtQuick
import Orvantis.Ui

// Previous and next around "current / last"; nothing (and no space) when there is one page only.
Item {
    id: root

    property int current: 1
    property int last: 1
    signal pageChosen(int page)

    visible: last > 1
    implicitHeight: visible ? 56 : 0

    Row {
        anchors.centerIn: parent
        spacing: 12
        ZvIconButton {
            objectName: "communityPagerPrevious"
            icon: ZvIcons.solid(0xF053)
            enabled: root.current >= 2
            opacity: enabled ? 1 : 0.4
            onClicked: if (enabled) root.pageChosen(root.current - 1)
        }
        ZvLabel { anchors.verticalCenter: parent.verticalCenter; text: root.current + " / " + root.last; textStyle: ZvText.sm(ZvTheme.textSecondary) }
        ZvIconButton {
            objectName: "communityPagerNext"
            icon: ZvIcons.solid(0xF054)
            enabled: root.current < root.last
            opacity: enabled ? 1 : 0.4
            onClicked: if (enabled) root.pageChosen(root.current + 1)
        }
    }
}
