import QtQuick
import Orvantis.Ui

// A check box with an optional label and description. The box shows `value` (true, false or null
// for the mixed state) and never changes it: a tap sends toggled(next) and the owner stores the
// value. Disabled (enabled: false) it is drawn at 50 % and ignores taps.
ZvCheckboxBase {
    id: root

    property real size: 16
    property string label
    property string description

    readonly property bool filled: checkState !== Qt.Unchecked

    implicitWidth: content.implicitWidth
    implicitHeight: content.implicitHeight
    opacity: enabled ? 1 : 0.5

    Row {
        id: content
        spacing: 10

        Rectangle {
            id: box
            objectName: "checkboxBox"
            width: root.size
            height: root.size
            radius: 4
            color: root.filled ? "#FF4F46E5" : ZvTheme.inputBg
            border.width: 1.5
            border.color: root.filled ? "#FF4F46E5" : ZvTheme.borderStrong
            Behavior on color { enabled: !ZvTheme.switching; ColorAnimation { duration: 150 } }
            Behavior on border.color { enabled: !ZvTheme.switching; ColorAnimation { duration: 150 } }

            ZvIcon {
                anchors.centerIn: parent
                size: root.size * 0.8
                color: "#FFFFFFFF"
                // a minus for the mixed state
                icon: root.checkState === Qt.PartiallyChecked ? "remove" : "check"
                opacity: root.filled ? 1 : 0
                Behavior on opacity { NumberAnimation { duration: 150 } }
            }
        }

        // The texts, made only for a box that has them (a table's selection boxes have none).
        Loader {
            active: root.label.length > 0 || root.description.length > 0
            visible: active
            anchors.verticalCenter: root.description.length > 0 ? undefined : box.verticalCenter
            sourceComponent: Column {
                ZvLabel {
                    visible: root.label.length > 0
                    text: qsTr(root.label)
                    textStyle: ZvText.sm(ZvTheme.textPrimary)
                }
                ZvLabel {
                    visible: root.description.length > 0
                    text: qsTr(root.description)
                    textStyle: ZvText.xs(ZvTheme.textMuted)
                }
            }
        }
    }

    // The press: a tap, or Space or Enter on the box that Tab reaches.
    ZvHover {
        objectName: "checkboxPress"
        anchors.fill: parent
        active: root.enabled
        focusRadius: 4
        onTapped: root.tap()
    }
}
