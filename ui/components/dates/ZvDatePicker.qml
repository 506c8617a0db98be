import QtQuick
import Orvantis.Ui

// The single-date picker's panel: a month bar and the month grid of the range calendar, the chosen
// day drawn as a one-day range. It starts from `value` (today's month without one) between
// `firstDate` and `lastDate`, and answers picked(day) (a JS Date at local midnight) when an enabled
// day is tapped; inside an overlay it also closes it with that date. Days outside the bounds and
// months beyond them cannot be reached.
FocusScope {
    id: root

    property var value: null
    property var firstDate: null
    property var lastDate: null
    readonly property alias state: pickerState

    signal picked(date day)

    // key: "yyyy-MM-dd".
    function pick(key) {
        if (!pickerState.canPick(key))
            return;
        const parts = key.split("-");
        const day = new Date(Number(parts[0]), Number(parts[1]) - 1, Number(parts[2]));
        root.picked(day);
        ZvOverlay.close(day);
    }

    objectName: "datePicker"
    implicitWidth: 360
    implicitHeight: monthBar.height + calendar.implicitHeight + 2 * 16 + 2
    focus: true

    ZvDatePickerState {
        id: pickerState
    }

    Keys.onPressed: event => {
        if (event.key === Qt.Key_Left || event.key === Qt.Key_Right) {
            pickerState.shiftMonth(event.key === Qt.Key_Left ? -1 : 1);
            event.accepted = true;
        }
    }

    Component.onCompleted: {
        pickerState.begin(value, firstDate, lastDate);
        forceActiveFocus();
    }

    Rectangle {
        objectName: "datePickerPanel"
        anchors.fill: parent
        radius: 20
        color: ZvTheme.surface
        border.width: 1
        border.color: ZvTheme.isDark ? ZvTheme.border : "#0D000000"

        Item {
            id: monthBar
            width: parent.width
            height: 36 + 24 + 1
            MonthButton {
                objectName: "datePickerPrevious"
                x: 16
                y: 12
                icon: "chevron_left"
                tooltip: "Mois précédent"
                active: pickerState.canPrevious
                onTapped: pickerState.shiftMonth(-1)
            }
            ZvLabel {
                objectName: "datePickerMonth"
                anchors.centerIn: parent
                text: ZvDates.monthLabel(pickerState.month, ZvDates.language)
                textStyle: ZvText.sans(ZvTheme.textPrimary, 15, 600)
            }
            MonthButton {
                objectName: "datePickerNext"
                x: parent.width - width - 16
                y: 12
                icon: "chevron_right"
                tooltip: "Mois suivant"
                active: pickerState.canNext
                onTapped: pickerState.shiftMonth(1)
            }
            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 1
                color: ZvTheme.isDark ? ZvTheme.divider : "#FFF1F5F9"
            }
        }

        ZvRangeCalendar {
            id: calendar
            objectName: "datePickerCalendar"
            x: 16
            y: monthBar.height + 16
            width: parent.width - 2 * x
            month: pickerState.month
            days: pickerState.days
            cellHeight: 40
            onTapped: day => root.pick(day)
        }
    }

    component MonthButton: Item {
        id: monthButton
        property string icon
        property string tooltip
        property bool active: true
        signal tapped
        width: 36
        height: 36
        opacity: active ? 1 : 0.35
        Rectangle {
            anchors.fill: parent
            radius: 10
            color: monthHover.hovered ? (ZvTheme.isDark ? ZvTheme.accentSoft : "#FFE2E8F0") : (ZvTheme.isDark ? ZvTheme.hoverStrong : "#FFF1F5F9")
            Behavior on color { enabled: !ZvTheme.switching; ColorAnimation { duration: 150 } }
            ZvIcon {
                anchors.centerIn: parent
                icon: monthButton.icon
                size: 20
                color: monthHover.hovered ? ZvTheme.textPrimary : (ZvTheme.isDark ? ZvTheme.textSecondary : "#FF64748B")
            }
        }
        ZvHover {
            id: monthHover
            anchors.fill: parent
            active: monthButton.active
            onTapped: monthButton.tapped()
        }
        ZvTooltip { text: qsTr(monthButton.tooltip) }
    }
}
