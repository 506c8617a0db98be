import QtQuick
import Orvantis.Ui
import Orvantis.Auth

// A tick box with an optional label. It stores nothing: a tap anywhere on the row, or Enter or
// Space while it has the keyboard focus, asks its owner for the opposite value (toggled).
Item {
    id: root

    property bool value: false
    property string label
    // Drawn instead of the label text when given.
    property Component labelComponent: null
    property real boxSize: 18
    property color accent: "#FF6366F1"
    property bool error: false

    signal toggled(bool value)

    function flip() {
        root.toggled(!root.value);
    }

    readonly property bool hasLabel: labelComponent !== null || label.length > 0

    readonly property real labelGap: hasLabel ? 12 : 0

    implicitWidth: boxSize + labelGap + (labelLoader.item ? labelLoader.item.implicitWidth : 0)
    implicitHeight: Math.max(boxSize, labelLoader.item ? labelLoader.item.height : 0)
    activeFocusOnTab: true
    Accessible.role: Accessible.CheckBox
    Accessible.checked: value
    Accessible.name: label

    Keys.onReturnPressed: flip()
    Keys.onEnterPressed: flip()
    Keys.onSpacePressed: flip()

    Rectangle {
        id: box
        objectName: "authCheckboxBox"
        anchors.verticalCenter: parent.verticalCenter
        width: root.boxSize
        height: root.boxSize
        radius: 4
        color: root.value ? root.accent : Qt.rgba(1, 1, 1, 0.08)
        border.width: root.error ? 2 : 1
        border.color: root.error ? "#FFF87171" : (root.value ? root.accent : Qt.rgba(1, 1, 1, 0.35))
        Behavior on color { enabled: !ZvTheme.switching; ColorAnimation { duration: 150 } }
        Behavior on border.color { enabled: !ZvTheme.switching; ColorAnimation { duration: 150 } }

        ZvIcon {
            objectName: "authCheckboxTick"
            anchors.centerIn: parent
            icon: "fa-solid fa-check"
            size: root.boxSize * 0.7
            color: "#FFFFFFFF"
            opacity: root.value ? 1 : 0
            Behavior on opacity { NumberAnimation { duration: 150 } }
        }
    }

    Loader {
        id: labelLoader
        objectName: "authCheckboxLabel"
        x: root.boxSize + root.labelGap
        anchors.verticalCenter: parent.verticalCenter
        active: root.hasLabel
        sourceComponent: root.labelComponent !== null ? root.labelComponent : textLabel
        onLoaded: item.width = Qt.binding(() => Math.min(item.implicitWidth, Math.max(0, root.width - labelLoader.x)))
    }

    Component {
        id: textLabel
        ZvLabel {
            text: root.label
            wrapMode: Text.Wrap
            textStyle: ZvText.poppins(14, Qt.rgba(1, 1, 1, 0.8))
        }
    }

    ZvAuthFocusRing {
        shown: root.activeFocus
        targetRadius: 4
    }

    ZvHover {
        anchors.fill: parent
        onTapped: root.flip()
    }
}
