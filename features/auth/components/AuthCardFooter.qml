import QtQuick
import Orvantis.Ui
import Orvantis.Auth

// The card's footer: a thin line across, then its lines (question and link), centred, 8 apart.
// lines: [{ prefix, link }] (a line with enabled: false is not enabled); a tap on a line's link raises
// linkClicked with the line's index, and the screen decides.
Column {
    id: root

    property var lines: []
    property real outerSpacing: 32
    property real innerSpacing: 24

    signal linkClicked(int index)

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
                enabled: modelData.enabled !== false
                onClicked: root.linkClicked(index)
            }
        }
    }
}
