import QtQuick
import Orvantis.Ui
import Orvantis.App

// The name of an entry shown beside the collapsed sidebar: a left-pointing arrow and a dark bubble.
Item {
    id: root
    property string label

    implicitWidth: 6 + bubble.width
    implicitHeight: 34
    enabled: false

    Canvas {
        id: arrow
        width: 6
        height: 12
        anchors.verticalCenter: parent.verticalCenter
        renderStrategy: Canvas.Immediate
        onPaint: {
            const ctx = getContext("2d")
            ctx.reset()
            ctx.fillStyle = "#1E293B"
            ctx.beginPath()
            ctx.moveTo(width, 0)
            ctx.lineTo(0, height / 2)
            ctx.lineTo(width, height)
            ctx.closePath()
            ctx.fill()
        }
    }
    Rectangle {
        // The soft shadow, drawn the cheap way that also works on the software renderer.
        x: bubble.x
        y: bubble.y + 3
        width: bubble.width
        height: bubble.height
        radius: 8
        color: "#26000000"
    }
    Rectangle {
        id: bubble
        x: 6
        width: text.implicitWidth + 24
        height: 34
        radius: 8
        color: "#FF1E293B"
        ZvLabel {
            id: text
            anchors.centerIn: parent
            text: qsTr(root.label)
            textStyle: ZvText.sans("#FFFFFFFF", 13, 500)
        }
    }
}
