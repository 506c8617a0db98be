import QtQuick
import Orvantis.Ui
import Orvantis.Tags

// One tag as a pill: the tag colour faintly filled and outlined, a dot, the name (not translated) and,
// when removable, a cross. Tapping the cross tells removeClicked; a tappable chip tells tapped.
Rectangle {
    id: root

    property var tag: null
    property bool dense: false
    property bool removable: false
    property bool tappable: false

    signal removeClicked()
    signal tapped()

    readonly property string tagName: root.tag ? String(root.tag.name) : ""
    readonly property color tagColor: TagColors.colorOf(root.tag ? String(root.tag.color) : "")
    readonly property bool dark: ZvTheme.isDark
    readonly property color inkColor: TagColors.textColorOf(root.tag ? String(root.tag.color) : "", root.dark)

    objectName: "tagChip"
    implicitWidth: content.implicitWidth + (root.dense ? 12 : 16)
    implicitHeight: content.implicitHeight + (root.dense ? 4 : 6)
    radius: height / 2
    color: TagColors.withAlpha(root.tagColor, root.dark ? 0.22 : 0.10)
    border.width: 1
    border.color: TagColors.withAlpha(root.tagColor, root.dark ? 0.45 : 0.25)

    ZvHover {
        objectName: "tagChipTap"
        anchors.fill: parent
        visible: root.tappable
        active: root.tappable
        onTapped: root.tapped()
    }

    Row {
        id: content
        anchors.centerIn: parent
        spacing: 0

        Rectangle {
            objectName: "tagChipDot"
            anchors.verticalCenter: parent.verticalCenter
            width: root.dense ? 6 : 7
            height: width
            radius: width / 2
            color: root.tagColor
        }
        Item { width: root.dense ? 4 : 5; height: 1 }
        ZvLabel {
            objectName: "tagChipName"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, 160)
            text: root.tagName
            textStyle: root.dense ? ZvText.xxs(root.inkColor, 600) : ZvText.xs(root.inkColor, 600)
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        Item { visible: root.removable; width: 4; height: 1 }
        Rectangle {
            id: cross
            objectName: "tagChipRemove"
            visible: root.removable
            anchors.verticalCenter: parent.verticalCenter
            width: (root.dense ? 8 : 9) + 4
            height: width
            radius: width / 2
            color: crossHover.hovered ? TagColors.withAlpha(root.tagColor, 0.2) : "transparent"
            ZvIcon {
                anchors.centerIn: parent
                icon: ZvIcons.solid(0xF00D)
                size: root.dense ? 8 : 9
                color: root.tagColor
            }
            ZvHover {
                id: crossHover
                anchors.fill: parent
                anchors.margins: -2
                onTapped: root.removeClicked()
            }
        }
    }
}
