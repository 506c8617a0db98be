import QtQuick
import Orvantis.Ui

// A date input of the documents screens: a field that cannot be typed into, showing the value as
// "05-03-2024" (placeholder "jj-mm-aaaa") after a calendar icon. A tap opens the date picker
// between 1 January 2000 and 1 January 2100 on the value (today without one); a picked date
// reaches the owner through changed(day), a cancelled picker changes nothing. Clearable with a
// value, a close icon at the end asks cleared(); the owner decides what that does.
Item {
    id: root

    property string label
    // A date, a JS Date or an ISO text; null for none.
    property var value: null
    property bool required: false
    property bool clearable: false

    signal changed(date day)
    signal cleared

    objectName: "dateField"
    implicitWidth: field.implicitWidth
    implicitHeight: field.implicitHeight

    OpsDateField {
        id: field
        objectName: "dateFieldInput"
        width: root.width
        label: root.label
        value: root.value
        required: root.required
        clearable: root.clearable
        placeholder: "jj-mm-aaaa"
        firstDate: new Date(2000, 0, 1)
        lastDate: new Date(2100, 0, 1)
        onChanged: (day) => root.changed(day)
        onCleared: root.cleared()
    }
}
