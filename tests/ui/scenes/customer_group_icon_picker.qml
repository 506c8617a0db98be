import QtQuick
import Orvantis.Ui
import Orvantis.CustomerGroups

// The body of the group icon picker, as the modal shows it, with "star" as the current icon; `query` filters it.
Rectangle {
    property string query
    implicitHeight: 560
    color: ZvTheme.surface

    CustomerGroupIconPicker {
        x: 24
        y: 24
        width: parent.width - 48
        currentClass: "fa-regular fa-star"
        query: parent.query
    }
}
