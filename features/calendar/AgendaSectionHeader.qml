import QtQuick
import QtQuick.Window
import Orvantis.Ui

// The heading of a calendar panel: the gradient icon box, the title over the subtitle and, when
// given, an action at the right (under the texts on mobile). The texts are shown as given.
Item {
    id: root

    property var icon: null
    property string title
    property string subtitle
    property Component action: null

    readonly property bool mobile: ZvBreakpoint.isMobile(Window.width > 0 ? Window.width : width)

    implicitHeight: mobile && action ? heading.height + 12 + actionLoader.height : Math.max(heading.height, actionLoader.height)

    Row {
        id: heading
        spacing: 12
        width: root.mobile || !root.action ? root.width : root.width - actionLoader.width - 12

        ZvIconBox {
            size: 32
            iconSize: 14
            radius: 8
            icon: root.icon
            iconColor: "white"
            gradient: ZvGradients.linear(["#FF6366F1", "#FF8B5CF6"], [], Qt.point(-1, -1), Qt.point(1, 1))
        }
        Column {
            width: parent.width - 44
            anchors.verticalCenter: parent.verticalCenter
            ZvLabel {
                width: parent.width
                text: root.title
                textStyle: ZvText.lg(ZvTheme.textPrimary, Font.DemiBold)
                elide: Text.ElideRight
            }
            ZvLabel {
                width: parent.width
                text: root.subtitle
                textStyle: ZvText.sm(ZvTheme.textMuted)
                wrapMode: Text.WordWrap
            }
        }
    }
    Loader {
        id: actionLoader
        sourceComponent: root.action
        x: root.mobile ? 0 : root.width - width
        y: root.mobile ? heading.height + 12 : (root.height - height) / 2
    }
}
