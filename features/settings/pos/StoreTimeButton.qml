import QtQuick
import Orvantis.Ui
import Orvantis.Settings

// A time of an opening range as a button: the time and a clock icon. A click opens the 24-hour picker
// at the shown time (9:00 when it cannot be read) and hands a confirmed time back as "HH:MM".
Rectangle {
    id: root

    property string time
    signal timeChosen(string text)

    implicitWidth: 96
    implicitHeight: 36
    radius: 10
    color: ZvTheme.surface
    border.width: 1
    border.color: hover.hovered ? "#FF6366F1" : ZvTheme.border

    Row {
        anchors.centerIn: parent
        spacing: 8
        ZvLabel { text: root.time; textStyle: ZvText.mono(ZvTheme.textPrimary, 13, 600) }
        ZvIcon { anchors.verticalCenter: parent.verticalCenter; icon: ZvIcons.regular(0xF017); size: 14; color: ZvTheme.textMuted }
    }
    ZvHover { id: hover; anchors.fill: parent; focusRadius: 10; onTapped: root.open() }

    function open() {
        const start = StoreSections.timeButtonStart(root.time);
        const request = ZvOverlays.popover(root, picker, { "width": 220, "properties": { "hour": start.hour, "minute": start.minute } });
        request.completed.connect(result => {
            if (result !== undefined && result !== null)
                root.timeChosen(StoreSections.timeButtonText(result.hour, result.minute));
        });
    }

    Component { id: picker; ZvTimePicker {} }
}
