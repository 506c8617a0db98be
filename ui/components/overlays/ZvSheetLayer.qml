import QtQuick
import Orvantis.Ui

// One bottom sheet on the overlay host: a black 50 % barrier and the sheet rising from the
// bottom edge, at most 9/16 of the window high. When the request is dismissible, a tap on the
// barrier or a drag down past half the sheet (or a quick flick) closes it.
FocusScope {
    id: overlayLayer

    property ZvModalRequest overlayRequest: null
    property real progress: 0
    property real dragOffset: 0
    readonly property bool dismissible: overlayRequest ? overlayRequest.dismissible : false

    objectName: "sheetLayer"

    NumberAnimation {
        id: enter
        target: overlayLayer
        property: "progress"
        to: 1
        duration: 250
        easing.type: Easing.Bezier
        easing.bezierCurve: [0, 0, 0.2, 1, 1, 1]
    }
    SequentialAnimation {
        id: leave
        NumberAnimation {
            target: overlayLayer
            property: "progress"
            to: 0
            duration: 200
            easing.type: Easing.Bezier
            easing.bezierCurve: [0, 0, 0.2, 1, 1, 1]
        }
        ScriptAction {
            script: overlayLayer.destroy()
        }
    }
    NumberAnimation {
        id: settle
        target: overlayLayer
        property: "dragOffset"
        to: 0
        duration: 200
        easing.type: Easing.OutCubic
    }

    Component.onCompleted: enter.start()
    Component.onDestruction: ZvOverlays.release(overlayRequest)

    Connections {
        target: overlayLayer.overlayRequest
        function onCompleted() {
            enter.stop();
            settle.stop();
            leave.start();
        }
    }

    Rectangle {
        objectName: "sheetBackdrop"
        anchors.fill: parent
        color: "#80000000"
        opacity: overlayLayer.progress
    }

    MouseArea {
        objectName: "sheetBarrier"
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.AllButtons
        enabled: overlayLayer.overlayRequest && !overlayLayer.overlayRequest.done
        onClicked: overlayLayer.overlayRequest.barrierTapped()
        onWheel: wheel => wheel.accepted = true
    }

    Item {
        id: holder
        width: overlayLayer.width
        height: sheet.height
        y: overlayLayer.height - holder.height * overlayLayer.progress + overlayLayer.dragOffset

        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
        }

        ZvBottomSheet {
            id: sheet
            readonly property ZvModalRequest request: overlayLayer.overlayRequest
            width: parent.width
            windowHeight: overlayLayer.height
            // The sheet's own limit is 92 %; the window keeps it within 9/16 of its height.
            maxHeightFactor: Math.min(0.92, 9 / 16)
            body: request.content
            bodyProperties: request.properties
            title: request.title
            subtitle: request.subtitle
            textValues: request.textValues
            icon: request.icon === undefined ? null : request.icon
            iconBackground: request.iconBackground
            showClose: request.showClose
            header: request.header
            footer: request.footer
            actions: request.actions
            paddingLeft: request.paddingLeft
            paddingTop: request.paddingTop
            paddingRight: request.paddingRight
            paddingBottom: request.paddingBottom
        }

        DragHandler {
            id: drag
            objectName: "sheetDrag"
            enabled: overlayLayer.dismissible && overlayLayer.overlayRequest && !overlayLayer.overlayRequest.done
            target: null
            xAxis.enabled: false
            property real startOffset: 0
            onActiveChanged: {
                if (active) {
                    settle.stop();
                    startOffset = overlayLayer.dragOffset;
                    return;
                }
                const velocity = centroid.velocity.y;
                if (overlayLayer.dragOffset > holder.height / 2 || velocity > 700)
                    overlayLayer.overlayRequest.dismiss();
                else
                    settle.start();
            }
            onTranslationChanged: overlayLayer.dragOffset = Math.max(0, startOffset + translation.y)
        }
    }
}
