import QtQuick

// The thin white line between groups of figures on a gradient card.
Rectangle {
    width: parent ? parent.width : 0
    height: 1
    color: Qt.rgba(1, 1, 1, 0.1)
}
