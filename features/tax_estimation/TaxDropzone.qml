import QtQuick
import Orvantis.Ui

// A large click target that starts a file choice; without an action it is dimmed and never highlighted, and a
// notice (in amber) replaces its hint.
Rectangle {
    id: root

    property string title
    property string hint
    property var action: null
    property string notice
    readonly property bool active: action !== null
    readonly property bool lit: active && hover.hovered

    objectName: "taxDropzone"
    implicitHeight: column.implicitHeight + 40
    radius: 14
    opacity: active ? 1 : 0.7
    color: lit ? (ZvTheme.isDark ? "#1F6366F1" : "#0D6366F1") : "transparent"
    border.width: 2
    border.color: lit ? "#6366F1" : ZvTheme.border

    ZvHover { id: hover; anchors.fill: parent; focusRadius: root.radius; active: root.active; onTapped: root.action() }

    Column {
        id: column
        anchors.centerIn: parent
        width: parent.width - 32
        spacing: 6
        ZvIcon { anchors.horizontalCenter: parent.horizontalCenter; icon: ZvIcons.solid(0xF0EE); size: 28; color: root.lit ? "#6366F1" : ZvTheme.textFaint }
        ZvLabel {
            width: parent.width; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.Wrap
            text: root.title; textFormat: Text.PlainText; textStyle: ZvText.sm(ZvTheme.textPrimary, Font.DemiBold)
        }
        ZvLabel {
            objectName: "taxDropzoneHint"
            width: parent.width; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.Wrap
            text: root.notice.length > 0 ? root.notice : root.hint
            textFormat: Text.PlainText
            textStyle: ZvText.xs(root.notice.length > 0 ? "#D97706" : ZvTheme.textFaint)
        }
    }
}
