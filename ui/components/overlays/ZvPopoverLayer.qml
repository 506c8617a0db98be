import QtQuick
import Orvantis.Ui

// One popover on the overlay host: the panel where the request placed it (hanging below the
// anchor, or standing above it), exactly as wide as computed and at most the height limit. No
// backdrop is drawn; a tap anywhere outside closes it. It fades in and grows from 95 % out of the
// corner nearest the anchor over 200 ms.
FocusScope {
    id: overlayLayer

    property ZvPopoverRequest overlayRequest: null
    property real progress: 0

    objectName: "popoverLayer"

    NumberAnimation {
        id: enter
        target: overlayLayer
        property: "progress"
        to: 1
        duration: 200
        easing.type: Easing.Bezier
        easing.bezierCurve: [0, 0, 0.58, 1, 1, 1]
    }
    SequentialAnimation {
        id: leave
        NumberAnimation {
            target: overlayLayer
            property: "progress"
            to: 0
            duration: 200
            easing.type: Easing.Bezier
            easing.bezierCurve: [0, 0, 0.58, 1, 1, 1]
        }
        ScriptAction {
            script: overlayLayer.destroy()
        }
    }

    Component.onCompleted: enter.start()
    Component.onDestruction: ZvOverlays.release(overlayRequest)

    Connections {
        target: overlayLayer.overlayRequest
        function onCompleted() {
            enter.stop();
            leave.start();
        }
    }

    MouseArea {
        objectName: "popoverBarrier"
        anchors.fill: parent
        enabled: overlayLayer.overlayRequest && !overlayLayer.overlayRequest.done
        onClicked: overlayLayer.overlayRequest.barrierTapped()
        Accessible.role: Accessible.Button
        Accessible.name: qsTr("Fermer")
    }

    Item {
        id: panel
        objectName: "popoverPanel"
        readonly property ZvPopoverRequest request: overlayLayer.overlayRequest
        x: request.panelX
        y: request.above ? request.edgeY - height : request.edgeY
        width: request.panelWidth
        height: Math.min(content.implicitHeight, request.maxHeight)
        opacity: overlayLayer.progress
        transform: Scale {
            origin.x: panel.request.alignRight ? panel.width : 0
            origin.y: panel.request.above ? panel.height : 0
            xScale: 0.95 + 0.05 * overlayLayer.progress
            yScale: 0.95 + 0.05 * overlayLayer.progress
        }

        MouseArea {
            anchors.fill: parent
        }

        ZvComponentSlot {
            id: content
            width: parent.width
            height: parent.height
            fillHeight: true
            component: panel.request.content
            initialProperties: panel.request.properties
        }
    }
}
