import QtQuick
import Orvantis.Ui

// One modal or confirmation on the overlay host: a backdrop over the whole window (black at 50 %
// above a blur of the page where the renderer affords one, ZvRenderCaps) that absorbs the
// pointer, and the panel centred above it. Both come in over 300 ms (fade, growth from 95 %, rise
// from 2 % of the panel's height) and leave the same way once the request has ended.
FocusScope {
    id: overlayLayer

    property ZvOverlayRequest overlayRequest: null
    property Item blurSource: null
    property real progress: 0
    readonly property bool confirmation: overlayRequest && overlayRequest.kind === ZvOverlayRequest.Confirm
    readonly property bool canBlur: blurSource !== null && ZvRenderCaps.blurs(Window.window)

    objectName: "modalLayer"

    NumberAnimation {
        id: enter
        target: overlayLayer
        property: "progress"
        to: 1
        duration: 300
        easing.type: Easing.Bezier
        easing.bezierCurve: [0, 0, 0.58, 1, 1, 1]
    }
    SequentialAnimation {
        id: leave
        NumberAnimation {
            target: overlayLayer
            property: "progress"
            to: 0
            duration: 300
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

    Loader {
        anchors.fill: parent
        active: overlayLayer.canBlur
        opacity: overlayLayer.progress
        sourceComponent: ZvBackdropBlur {
            sourceItem: overlayLayer.blurSource
            deviation: 4
        }
    }

    Rectangle {
        objectName: "modalBackdrop"
        anchors.fill: parent
        color: "#80000000"
        opacity: overlayLayer.progress
    }

    MouseArea {
        objectName: "modalBarrier"
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.AllButtons
        enabled: overlayLayer.overlayRequest && !overlayLayer.overlayRequest.done
        onClicked: overlayLayer.overlayRequest.barrierTapped()
        onWheel: wheel => wheel.accepted = true
    }

    Item {
        id: frame
        anchors.centerIn: parent
        width: panelLoader.item ? panelLoader.item.width : 0
        height: panelLoader.item ? panelLoader.item.height : 0
        opacity: overlayLayer.progress
        transform: [
            Scale {
                origin.x: frame.width / 2
                origin.y: frame.height / 2
                xScale: 0.95 + 0.05 * overlayLayer.progress
                yScale: 0.95 + 0.05 * overlayLayer.progress
            },
            Translate {
                y: (1 - overlayLayer.progress) * 0.02 * frame.height
            }
        ]

        // The panel takes its own clicks so that they do not reach the barrier.
        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
        }

        Loader {
            id: panelLoader
            sourceComponent: overlayLayer.confirmation ? confirmPanel : modalPanel
        }
    }

    Component {
        id: modalPanel
        ZvModalPanel {
            readonly property ZvModalRequest request: overlayLayer.overlayRequest
            windowWidth: overlayLayer.width
            windowHeight: overlayLayer.height
            body: request.content
            bodyProperties: request.properties
            title: request.title
            subtitle: request.subtitle
            textValues: request.textValues
            icon: request.icon === undefined ? null : request.icon
            iconBackground: request.iconBackground
            header: request.header
            footer: request.footer
            actions: request.actions
            size: request.size
            showClose: request.showClose
            paddingLeft: request.paddingLeft
            paddingTop: request.paddingTop
            paddingRight: request.paddingRight
            paddingBottom: request.paddingBottom
            scrollable: request.scrollable
            maxHeightFactor: 0.85
            radius: 24
        }
    }
    Component {
        id: confirmPanel
        ZvConfirmPanel {
            request: overlayLayer.overlayRequest
            windowWidth: overlayLayer.width
            windowHeight: overlayLayer.height
        }
    }
}
