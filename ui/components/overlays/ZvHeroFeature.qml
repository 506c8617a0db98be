import QtQuick

// One benefit listed by a hero modal: icon, title, text and the colour of its icon.
QtObject {
    property var icon: null
    property string title: ""
    property string text: ""
    property color color: "#6366F1"
}
