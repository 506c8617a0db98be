import QtQuick
import Orvantis.Ui

// A full-width dashed line: floor(width / 10) dashes of 6 × 1.5 in the border colour, 4 apart.
Item {
    id: root

    objectName: "documentFormDashedRule"
    implicitHeight: 1.5

    Row {
        spacing: 4
        Repeater {
            model: Math.max(0, Math.floor(root.width / 10))
            Rectangle { width: 6; height: 1.5; color: ZvTheme.border }
        }
    }
}
