import QtQuick
import QtQuick.Controls.Basic
import Orvantis.Ui

// The 24-hour time picker's panel: an hours wheel (00 to 23) and a minutes wheel (00 to 59) on the
// given hour and minute, and "Valider", which answers picked(hour, minute) and, inside an overlay,
// closes it with { hour, minute }. It draws the popover's surface itself, as the menus do.
ZvPopoverPanel {
    id: root

    radius: 16

    property int hour: 0
    property int minute: 0

    signal picked(int hour, int minute)

    objectName: "zvTimePicker"
    implicitWidth: 220
    implicitHeight: column.implicitHeight + 24

    function two(n) { return (n < 10 ? "0" : "") + n; }

    Column {
        id: column
        x: 12
        y: 12
        width: parent.width - 24
        spacing: 12

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 8
            Tumbler {
                id: hours
                objectName: "zvTimePickerHours"
                model: 24
                currentIndex: root.hour
                visibleItemCount: 5
                width: 64
                height: 160
                delegate: ZvLabel {
                    required property int index
                    text: root.two(index)
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    opacity: 1.0 - Math.abs(Tumbler.displacement) / 3
                    textStyle: ZvText.lg(ZvTheme.textPrimary, Font.DemiBold)
                }
            }
            ZvLabel { anchors.verticalCenter: parent.verticalCenter; text: ":"; textStyle: ZvText.lg(ZvTheme.textPrimary, Font.Bold) }
            Tumbler {
                id: minutes
                objectName: "zvTimePickerMinutes"
                model: 60
                currentIndex: root.minute
                visibleItemCount: 5
                width: 64
                height: 160
                delegate: ZvLabel {
                    required property int index
                    text: root.two(index)
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    opacity: 1.0 - Math.abs(Tumbler.displacement) / 3
                    textStyle: ZvText.lg(ZvTheme.textPrimary, Font.DemiBold)
                }
            }
        }
        ZvButton {
            objectName: "zvTimePickerDone"
            width: parent.width
            label: "Valider"
            onClicked: {
                root.picked(hours.currentIndex, minutes.currentIndex);
                ZvOverlay.close({ "hour": hours.currentIndex, "minute": minutes.currentIndex });
            }
        }
    }
}
