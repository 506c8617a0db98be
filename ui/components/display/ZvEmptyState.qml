import QtQuick
import Orvantis.Ui

// What a list or a page shows when it has nothing: an icon in a soft box, the title, an optional
// message and an optional action, centred and at most 360 wide. Compact, the box and the title
// are smaller. The title and the message are French source texts, translated when drawn.
Item {
    id: root

    property var icon: null
    property string title
    property string message
    property Component action: null
    property bool compact: false
    // Overrides of the icon's colour and of the box's fill.
    property color iconColor
    property color iconBackground

    readonly property real boxSize: compact ? 56 : 80

    implicitWidth: 360
    implicitHeight: content.item ? content.item.implicitHeight : 0

    // Made once the view is shown: a page keeps its error and empty views hidden while it has data.
    Loader {
        id: content
        anchors.centerIn: parent
        width: Math.min(360, root.width)
        active: root.visible
        sourceComponent: Column {
            ZvIconBox {
                objectName: "emptyIconBox"
                anchors.horizontalCenter: parent.horizontalCenter
                icon: root.icon
                size: root.boxSize
                iconSize: root.boxSize * 0.4
                radius: root.boxSize * 0.25
                backgroundColor: root.iconBackground.valid ? root.iconBackground : ZvTheme.accentSoft
                iconColor: root.iconColor.valid ? root.iconColor : (ZvTheme.isDark ? "#FFA5B4FC" : "#FF6366F1")
            }

            Item {
                width: 1
                height: root.compact ? 12 : 20
            }

            ZvLabel {
                objectName: "emptyTitle"
                width: parent.width
                text: qsTr(root.title)
                textStyle: root.compact ? ZvText.sm(ZvTheme.textPrimary, 600) : ZvText.base(ZvTheme.textPrimary, 700)
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
            }

            Item {
                visible: root.message.length > 0
                width: 1
                height: 6
            }

            ZvLabel {
                objectName: "emptyMessage"
                visible: root.message.length > 0
                width: parent.width
                text: qsTr(root.message)
                textStyle: ZvText.s13(ZvTheme.textMuted)
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
            }

            Item {
                visible: root.action !== null
                width: 1
                height: 16
            }

            Loader {
                objectName: "emptyAction"
                anchors.horizontalCenter: parent.horizontalCenter
                active: root.action !== null
                sourceComponent: root.action
            }
        }
    }
}
