import QtQuick
import Orvantis.Ui
import Orvantis.Reports

// One line of the side column: a dot, the label and "-" at the right; a highlighted line stands on its own tint.
Rectangle {
    id: root

    property string label
    property color dot: "#6366F1"
    property bool big: false
    property bool highlight: false
    property color highlightBg: "transparent"
    property var labelColor: undefined

    implicitHeight: big ? 40 : 32
    radius: 8
    color: highlight ? highlightBg : "transparent"
    Rectangle { visible: !root.highlight; anchors.bottom: parent.bottom; width: parent.width; height: 1; color: ZvTheme.border }
    Rectangle { id: dotItem; x: 8; anchors.verticalCenter: parent.verticalCenter; width: root.big ? 10 : 8; height: width; radius: width / 2; color: root.dot }
    ZvLabel {
        x: 26
        width: parent.width - 60
        anchors.verticalCenter: parent.verticalCenter
        elide: Text.ElideRight
        text: root.label
        textStyle: root.big ? ZvText.sm(root.labelColor !== undefined ? root.labelColor : ZvTheme.textSecondary, root.highlight ? Font.Bold : Font.Normal)
                            : ZvText.xs(root.labelColor !== undefined ? root.labelColor : ZvTheme.textSecondary, root.highlight ? Font.Bold : Font.Normal)
    }
    ZvLabel {
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        text: "-"
        textStyle: root.big ? ZvText.sm(root.labelColor !== undefined ? root.labelColor : ZvTheme.textPrimary, Font.Bold) : ZvText.xs(root.labelColor !== undefined ? root.labelColor : ZvTheme.textPrimary, Font.Bold)
    }
}
