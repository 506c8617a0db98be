import QtQuick
import Orvantis.Ui

// The pill of a Peppol status: its label on its colours. A new status key cross-fades from the old pill to the new one
// in 250 ms; a new label or colour under the same key shows at once.
Item {
    id: root

    property string key
    property string label
    property color background: "#F3F4F6"
    property color foreground: "#4B5563"
    property bool dense: false

    // What the pill showed before the last change: the key, label and colours change one by one within one update, so
    // they are taken together once the update is over.
    property string shownKey
    property string shownLabel
    property color shownBackground
    property color shownForeground
    readonly property bool fading: crossFade.running

    implicitWidth: pill.width
    implicitHeight: pill.height

    function settle() {
        if (root.key !== root.shownKey) {
            ghost.label = root.shownLabel;
            ghost.background = root.shownBackground;
            ghost.foreground = root.shownForeground;
            crossFade.restart();
        }
        root.shownKey = root.key;
        root.shownLabel = root.label;
        root.shownBackground = root.background;
        root.shownForeground = root.foreground;
    }

    component Face: Rectangle {
        id: face
        property string label
        property color background
        property color foreground
        property alias textItem: text
        width: text.implicitWidth + (root.dense ? 16 : 24)
        height: text.implicitHeight + (root.dense ? 4 : 8)
        radius: height / 2
        color: background
        ZvLabel {
            id: text
            anchors.centerIn: parent
            text: face.label
            elide: Text.ElideRight
            textStyle: ZvText.xs(face.foreground, 500)
        }
    }

    // The first values are the pill's own: from here on a change of key is a change of status.
    Component.onCompleted: {
        root.shownKey = root.key;
        root.shownLabel = root.label;
        root.shownBackground = root.background;
        root.shownForeground = root.foreground;
    }
    onKeyChanged: Qt.callLater(root.settle)
    onLabelChanged: Qt.callLater(root.settle)
    onBackgroundChanged: Qt.callLater(root.settle)
    onForegroundChanged: Qt.callLater(root.settle)

    Face {
        id: ghost
        objectName: "peppolStatusPillOld"
        anchors.centerIn: pill
        opacity: 0
        visible: opacity > 0
    }
    Face {
        id: pill
        objectName: "peppolStatusPill"
        label: root.label
        background: root.background
        foreground: root.foreground
    }
    ParallelAnimation {
        id: crossFade
        NumberAnimation { target: pill; property: "opacity"; from: 0; to: 1; duration: 250; easing.type: Easing.OutCubic }
        NumberAnimation { target: ghost; property: "opacity"; from: 1; to: 0; duration: 250; easing.type: Easing.InCubic }
    }
}
