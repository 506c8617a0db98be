import QtQuick
import Orvantis.Ui

// One amount of a period card: the label in white at 80 % taking the free width, the amount in bold at the end.
Item {
    id: root

    property string label
    property string amount

    implicitHeight: 22
    ZvLabel { anchors.verticalCenter: parent.verticalCenter; width: parent.width - value.implicitWidth - 8; text: root.label; elide: Text.ElideRight; textStyle: ZvText.sm(Qt.rgba(1, 1, 1, 0.8)) }
    ZvLabel { id: value; anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter; text: root.amount; textStyle: ZvText.sm("white", Font.Bold) }
}
