import QtQuick
import Orvantis.Ui
import Orvantis.Onboarding

// A small dimmed note with an optional icon before it; the text wraps.
Row {
    id: root

    property string text
    property var icon: null

    spacing: 6

    ZvIcon {
        visible: root.icon !== null && root.icon !== ""
        icon: root.icon
        size: 12
        color: QuizLooks.white(0.45)
        anchors.top: parent.top
        anchors.topMargin: 2
    }
    ZvLabel {
        width: root.width - (root.icon ? 18 : 0)
        text: root.text
        textStyle: QuizLooks.qText(12, { color: QuizLooks.white(0.5), height: 1.4 })
        wrapMode: Text.Wrap
    }
}
