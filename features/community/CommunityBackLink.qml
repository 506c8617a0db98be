import QtQuick
import Orvantis.Ui

// A left-aligned way back: the arrow and the label, muted, indigo under the pointer; a tap raises clicked for the
// page to go back.
Item {
    id: root

    property string label
    readonly property color shownColor: area.hovered ? "#FF6366F1" : ZvTheme.textMuted

    signal clicked()

    objectName: "communityBackLink"
    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight

    Row {
        id: row
        spacing: 6
        ZvIcon { anchors.verticalCenter: parent.verticalCenter; icon: ZvIcons.solid(0xF060); size: 12; color: root.shownColor }
        ZvLabel { anchors.verticalCenter: parent.verticalCenter; text: root.label; textStyle: ZvText.sm(root.shownColor, Font.Medium) }
    }
    ZvHover {
        id: area
        anchors.fill: parent
        onTapped: root.clicked()
    }
}
