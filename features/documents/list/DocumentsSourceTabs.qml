import QtQuick
import Orvantis.Ui

// The source tabs of the list (all, Stripe, manual, duplicates): icon, label and a count that
// counts up when it changes; a null count was not read and shows "—". A tap on a tab that is not active chooses it (chosen(key)).
Row {
    id: root

    property var tabs: []

    signal chosen(string key)

    spacing: 6

    Repeater {
        model: root.tabs
        delegate: Rectangle {
            id: tab
            required property var modelData
            readonly property string key: modelData.key
            readonly property bool active: modelData.active
            readonly property bool hovered: tabHover.hovered
            readonly property color activeBackground: key === "stripe" ? "#E0E7FF" : key === "duplicates" ? "#FEF3C7" : ZvTheme.surface
            readonly property color activeText: key === "stripe" ? "#4338CA" : key === "duplicates" ? "#B45309" : ZvTheme.textPrimary
            readonly property color pillColor: key === "stripe" ? "#C7D2FE" : key === "duplicates" ? "#FDE68A" : ZvTheme.hover
            readonly property color hoverText: key === "stripe" ? "#4F46E5" : key === "duplicates" ? "#D97706" : ZvTheme.textPrimary
            readonly property color textColor: active ? activeText : hovered ? hoverText : ZvTheme.textMuted
            property real shownCount: 0

            objectName: "sourceTab_" + key
            width: content.implicitWidth + 24
            height: 36
            radius: 10
            color: active ? activeBackground : hovered ? Qt.rgba(ZvTheme.hover.r, ZvTheme.hover.g, ZvTheme.hover.b, 0.5) : "transparent"
            border.width: active && !ZvTheme.isDark ? 1 : 0
            border.color: Qt.rgba(0, 0, 0, 0.06)
            Behavior on color { enabled: !ZvTheme.switching; ColorAnimation { duration: 150 } }

            readonly property bool countRead: modelData.count !== null && modelData.count !== undefined
            Component.onCompleted: if (countRead) shownCount = modelData.count
            onModelDataChanged: if (countRead) shownCount = modelData.count
            Behavior on shownCount { NumberAnimation { duration: 900; easing.type: Easing.OutCubic } }

            Row {
                id: content
                x: 12
                anchors.verticalCenter: parent.verticalCenter
                spacing: 6
                ZvIcon { anchors.verticalCenter: parent.verticalCenter; icon: tab.modelData.icon; size: 13; color: tab.textColor }
                ZvLabel {
                    anchors.verticalCenter: parent.verticalCenter
                    text: tab.modelData.label
                    textStyle: ZvText.s13(tab.textColor, tab.active ? 600 : 500)
                }
                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.max(20, countLabel.implicitWidth + 10)
                    height: 18
                    radius: 9
                    color: tab.active ? tab.pillColor : ZvTheme.hover
                    ZvLabel {
                        id: countLabel
                        objectName: "sourceTabCount"
                        anchors.centerIn: parent
                        text: tab.countRead ? String(Math.round(tab.shownCount)) : "—"
                        textStyle: ZvText.xs(tab.textColor, 600)
                    }
                }
            }
            ZvHover { id: tabHover; anchors.fill: parent; focusRadius: 10; onTapped: { if (!tab.active) root.chosen(tab.key); } }
        }
    }
}
