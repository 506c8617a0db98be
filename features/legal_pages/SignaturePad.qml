import QtQuick
import Orvantis.Ui
import Orvantis.LegalPages

// The drawing surface of a handwritten signature: a white rounded box with a baseline, the hint
// while empty, the strokes of the controller and "Effacer" once something is drawn.
Rectangle {
    id: pad

    required property SignaturePadController controller
    property real padHeight: 118

    implicitHeight: padHeight
    height: padHeight
    color: "#FFFFFFFF"
    radius: 16
    border.width: 1
    border.color: ZvTheme.border
    clip: true

    onWidthChanged: controller.canvasSize = Qt.size(width, height)
    onHeightChanged: controller.canvasSize = Qt.size(width, height)
    Component.onCompleted: controller.canvasSize = Qt.size(width, height)

    Rectangle {
        objectName: "signatureBaseline"
        x: 20
        width: parent.width - 40
        height: 1
        y: parent.height - 34
        color: "#FFD1D5DB"
    }

    ZvLabel {
        objectName: "signatureHint"
        visible: pad.controller.empty
        x: 20
        y: parent.height - 12 - height
        text: qsTr("Signez ici avec la souris ou le doigt")
        textStyle: ZvText.xs("#FF9CA3AF")
    }

    SignatureCanvas {
        id: canvas
        objectName: "signatureCanvas"
        anchors.fill: parent
        controller: pad.controller
        enabled: pad.enabled
    }

    ZvButton {
        objectName: "signatureClear"
        visible: !pad.controller.empty
        anchors.top: parent.top
        anchors.topMargin: 6
        anchors.right: parent.right
        anchors.rightMargin: 8
        label: "Effacer"
        variant: ZvButtonVariant.Ghost
        size: ZvButtonSize.Sm
        enabled: pad.enabled
        onClicked: pad.controller.clear()
    }
}
