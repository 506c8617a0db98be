import QtQuick
import Orvantis.Ui

// A counter: the icon in its colour on its background (the colour at 16 % in the dark theme) beside the animated value and its label.
ZvCard {
    id: root

    property var statIcon: null
    property string label
    property string valueText
    property color tint: "#FF4F46E5"
    property color tintBackground: "#FFEEF2FF"
    property bool loading: false

    padding: 14

    Row {
        width: parent.width
        spacing: 12
        ZvIconBox {
            anchors.verticalCenter: parent.verticalCenter
            icon: root.statIcon
            size: 40
            iconColor: root.tint
            backgroundColor: ZvTheme.isDark ? ZvGradients.withOpacity(root.tint, 0.16) : root.tintBackground
        }
        Column {
            width: parent.width - 52
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2
            ZvStatValue {
                visible: !root.loading
                valueText: root.valueText
            }
            ZvSkeleton {
                visible: root.loading
                width: 48
                height: 18
            }
            ZvLabel {
                width: parent.width
                text: root.label
                elide: Text.ElideRight
                textStyle: ZvText.xs(ZvTheme.textMuted)
            }
        }
    }
}
