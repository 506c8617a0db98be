import QtQuick
import QtQuick.Controls.Basic
import Orvantis.App
import Orvantis.Ui
import Orvantis.Documents

// The document-reading assistant over the whole window: a dimmed backdrop (a tap closes it
// without a value) and the window with its header, its step indicator and the body of the
// session's step. It closes with the number of documents imported.
Item {
    id: root

    required property OcrSession session
    // The layout is fixed for the life of the assistant: read from the window's width when it opens.
    property bool mobile: false
    property bool sized: false
    onWidthChanged: {
        if (!sized && width > 0) {
            sized = true;
            mobile = ZvBreakpoint.isMobile(width);
        }
    }
    readonly property ZvOverlayRequest request: parent && parent.overlayRequest !== undefined ? parent.overlayRequest : null
    property real t: 0

    objectName: "ocrAssistant"
    anchors.fill: parent
    Component.onCompleted: t = 1
    Behavior on t { NumberAnimation { duration: 400; easing.type: Easing.OutCubic } }

    function close(value) {
        if (root.request)
            root.request.close(value === undefined ? root.session.importedCount : value);
    }

    Connections {
        target: root.session
        function onFilesRejected(messages) {
            for (let i = 0; i < messages.length; ++i)
                root.session.context.toast(messages[i], ZvToasts.Error);
        }
    }

    // The page behind is blurred where the renderer affords it (ZvRenderCaps: not on one that draws on the processor)
    // and dimmed; both come in with the window.
    ZvLayerBlur {
        anchors.fill: parent
        layerItem: root.parent
        deviation: 12
        opacity: root.t
    }
    Rectangle {
        objectName: "ocrBackdrop"
        anchors.fill: parent
        color: "#000000"
        opacity: 0.6 * root.t
        TapHandler { onTapped: { if (root.request) root.request.close(0); } }
    }

    Rectangle {
        id: panel
        objectName: "ocrWindow"
        readonly property real margin: root.mobile ? 0 : 16
        width: root.mobile ? root.width : Math.min(896, root.width - 32)
        height: root.mobile ? root.height : Math.min(root.height * 0.9, header.height + body.implicitHeight)
        anchors.centerIn: parent
        radius: root.mobile ? 0 : 16
        color: ZvTheme.surface
        clip: true
        opacity: root.t
        scale: 0.95 + 0.05 * root.t

        // Presses on the window's blank parts stay in the window: only the backdrop closes it.
        MouseArea { anchors.fill: parent; acceptedButtons: Qt.AllButtons }

        OcrHeader {
            id: header
            width: parent.width
            session: root.session
            mobile: root.mobile
            onCloseRequested: root.close()
        }

        Item {
            id: body
            objectName: "ocrBody"
            anchors.top: header.bottom
            width: parent.width
            height: panel.height - header.height
            implicitHeight: loader.item ? loader.item.implicitHeight : 200
            // A new step's body fades in and slides up from 2 % of its height to the top.
            Loader {
                id: loader
                width: parent.width
                height: parent.height
                sourceComponent: root.session.step === 1 ? typeStep : root.session.step === 2 ? uploadStep : verifyStep
                transform: Translate { id: rise }
                onLoaded: { enter.restart(); }
            }
            ParallelAnimation {
                id: enter
                NumberAnimation { target: loader; property: "opacity"; from: 0; to: 1; duration: 300; easing.type: Easing.OutCubic }
                NumberAnimation { target: rise; property: "y"; from: 0.02 * body.height; to: 0; duration: 300; easing.type: Easing.OutCubic }
            }
        }
    }

    Component {
        id: typeStep
        OcrTypeStep {
            session: root.session
            windowWidth: root.width
            onNext: root.session.goTo(2)
        }
    }
    Component {
        id: uploadStep
        OcrUploadStep {
            session: root.session
            mobile: root.mobile
            onBack: root.session.goTo(1)
            onNext: root.session.goTo(3)
        }
    }
    Component {
        id: verifyStep
        OcrVerificationStep {
            session: root.session
            windowWidth: root.width
            onBack: root.session.goTo(2)
            onImported: { if (root.session.fileCount === 0) closeTimer.start(); }
            onOpenExisting: (path) => { root.close(0); root.session.go(path); }
        }
    }
    Timer { id: closeTimer; interval: 1200; onTriggered: root.close() }
}
