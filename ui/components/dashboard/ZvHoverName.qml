import QtQuick
import Orvantis.Ui

// The name of a ranked row: one line in the primary text colour, the accent while hovered when
// tappable; a tap raises tapped().
ZvHover {
    id: root

    property string text
    property bool tappable: false

    signal tapped()

    implicitWidth: label.implicitWidth
    implicitHeight: label.implicitHeight
    action: root.tappable ? () => root.tapped() : null

    ZvLabel {
        id: label
        objectName: "rowName"
        width: Math.min(implicitWidth, root.width)
        text: root.text
        textStyle: ZvText.xs(root.hovered && root.tappable ? "#FF4F46E5" : ZvTheme.textPrimary, 500)
        maximumLineCount: 1
        elide: Text.ElideRight
    }
}
