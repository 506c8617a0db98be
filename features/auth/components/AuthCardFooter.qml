import QtQuick
import Orvantis.Ui
import Orvantis.Auth

// The card's footer: a thin line across, then its lines (question and link), centred, 8 apart.
// lines: [{ prefix, link, action }]; a link runs its line's action, a line without one is not enabled.
Column {
    id: root

    property var lines: []
    property real outerSpacing: 32
    property real innerSpacing: 24

    topPadding: outerSpacing

    Rectangle {
        objectName: "authFooterRule"
        width: root.width
        height: 1
        color: Qt.rgba(1, 1, 1, 0.2)
    }
    Item {
        width: 1
        height: root.innerSpacing
    }
    Column {
        width: root.width
        spacing: 8
        Repeater {
            model: root.lines
            AuthFooterLine {
                required property var modelData
                required property int index
                objectName: "authFooterLine" + index
                width: root.width
                prefix: modelData.prefix ?? ""
                linkText: modelData.link ?? ""
                enabled: typeof modelData.action === "function"
                onClicked: modelData.action()
            }
        }
    }
}
