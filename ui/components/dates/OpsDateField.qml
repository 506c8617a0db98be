import QtQuick
import QtQuick.Window
import Orvantis.Ui

// The feature pages' date input: a read-only ZvTextField showing the value as "05-03-2024" after
// an outlined calendar icon. A tap opens ZvDatePicker (a bottom sheet on a phone, otherwise a
// popover under the field) on the value's month, between firstDate and lastDate (1 January 2000
// and 1 January 2100 when not given); a picked day reaches the page through changed(day), a
// dismissed picker changes nothing. A clearable field with a value shows a close icon at its right
// end that asks cleared() instead of opening the picker. A slashed field writes its value as "05/03/2024". The page
// holds the value.
Item {
    id: root

    // A date, a JS Date or an ISO text; null for none.
    property var value: null
    property string label
    property bool required: false
    property string placeholder
    property bool dense: false
    property var firstDate: null
    property var lastDate: null
    property bool clearable: false
    property bool slashed: false

    property bool open: false
    readonly property string text: root.value === null || root.value === undefined ? "" : root.slashed ? Ops.dateSlash(root.value) : Ops.dateDash(root.value)
    readonly property bool hasValue: text.length > 0
    readonly property bool showClear: clearable && hasValue
    readonly property real clearSize: 28

    signal changed(date day)
    signal cleared

    function openPicker() {
        if (!root.enabled || root.open)
            return;
        root.open = true;
        const properties = { value: root.hasValue ? root.value : null, firstDate: root.firstDate, lastDate: root.lastDate };
        const windowWidth = Window.width > 0 ? Window.width : width;
        const request = ZvBreakpoint.isMobile(windowWidth)
            ? ZvOverlays.bottomSheet(picker, { padding: 0, properties: properties })
            : ZvOverlays.popover(root, picker, { width: Math.min(windowWidth - 32, 360), gap: 6, properties: properties });
        const finish = result => {
            if (!root)
                return;
            root.open = false;
            if (result !== undefined && result !== null)
                root.changed(result);
        };
        if (request.done)
            finish(request.result);
        else
            request.completed.connect(finish);
    }

    objectName: "dateField"
    implicitWidth: field.implicitWidth
    implicitHeight: field.implicitHeight

    Component {
        id: picker
        ZvDatePicker {}
    }

    ZvTextField {
        id: field
        width: parent.width
        enabled: root.enabled
        readOnly: true
        text: root.text
        label: root.label
        required: root.required
        placeholder: root.placeholder
        dense: root.dense
        prefixIcon: "calendar_today_outlined"
        suffix: root.showClear ? clearButton : null
        // Picked, not typed: the region over it is the Tab stop.
        tabStop: false
    }

    // Over the whole field but the close icon: a tap, or Space or Enter once Tab has reached it, opens the picker
    // instead of focusing the input.
    ZvHover {
        objectName: "dateFieldTap"
        width: field.width - (root.showClear ? root.clearSize + 12 : 0)
        height: field.height
        active: root.enabled
        focusRadius: ZvRadius.rMd
        onTapped: root.openPicker()
    }

    Component {
        id: clearButton
        ZvIconButton {
            objectName: "dateFieldClear"
            size: root.clearSize
            iconSize: 16
            icon: "close"
            iconColor: ZvTheme.textFaint
            tooltip: "Effacer la date"
            onClicked: root.cleared()
        }
    }
}
