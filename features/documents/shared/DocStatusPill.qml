import QtQuick
import Orvantis.Ui
import Orvantis.Documents

// A document's display status as a fully rounded pill: the label in white, small and semi-bold,
// on the status colour.
Rectangle {
    id: root

    property docStatus status

    objectName: "docStatusPill"
    implicitWidth: label.implicitWidth + 20
    implicitHeight: label.implicitHeight + 6
    radius: height / 2
    color: root.status.color

    ZvLabel {
        id: label
        objectName: "docStatusPillLabel"
        anchors.centerIn: parent
        text: root.status.label
        textStyle: ZvText.xs11("white", 600)
        maximumLineCount: 1
    }
}
