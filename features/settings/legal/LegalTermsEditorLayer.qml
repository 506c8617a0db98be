import QtQuick
import Orvantis.Ui
import Orvantis.Settings

// The terms editor over the whole window: a darkened backdrop that closes it when tapped, and the
// panel centred, fading in and growing from 95 %. Nothing is kept when it closes.
Item {
    id: root

    property string html
    property string notice
    readonly property ZvOverlayRequest request: parent && parent.overlayRequest !== undefined ? parent.overlayRequest : null
    readonly property int leaveDuration: 300
    readonly property alias panel: panel
    property real progress: 0

    objectName: "legalTermsEditorLayer"
    anchors.fill: parent

    function leave() {
        enter.stop();
        leaving.start();
    }
    function close() {
        if (request)
            request.dismiss();
    }

    NumberAnimation { id: enter; target: root; property: "progress"; to: 1; duration: 300; easing.type: Easing.OutCubic }
    NumberAnimation { id: leaving; target: root; property: "progress"; to: 0; duration: 300; easing.type: Easing.InCubic }
    Component.onCompleted: enter.start()

    // The backdrop blur degrades to dimming on the software renderer.
    Rectangle {
        objectName: "legalEditorBackdrop"
        anchors.fill: parent
        color: Qt.rgba(0, 0, 0, 0.6)
        opacity: root.progress
        ZvHover {
            anchors.fill: parent
            onTapped: root.close()
        }
    }
    LegalTextEditorPanel {
        id: panel
        width: Math.min(896, root.width - 32)
        height: Math.round(root.height * 0.92)
        anchors.centerIn: parent
        html: root.html
        notice: root.notice
        opacity: root.progress
        scale: 0.95 + 0.05 * root.progress
        onCloseRequested: root.close()
        // Taps inside the panel stay there.
        MouseArea { anchors.fill: parent; z: -1; acceptedButtons: Qt.AllButtons }
    }
}
