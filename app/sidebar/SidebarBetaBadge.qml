import QtQuick
import Orvantis.Ui
import Orvantis.App

// A small pill beside a row's label: "NEW" in indigo, anything else in amber.
Rectangle {
    id: root
    property string text
    readonly property bool isNew: text === "NEW"

    implicitWidth: label.implicitWidth + 12
    implicitHeight: 18
    radius: 9
    color: isNew ? "#FFE0E7FF" : "#FFFEF3C7"

    ZvLabel {
        id: label
        anchors.centerIn: parent
        text: root.text
        textStyle: ZvText.sans(root.isNew ? "#FF3730A3" : "#FF92400E", 10, 600)
    }
}
