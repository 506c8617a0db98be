import QtQuick
import Orvantis.Ui
import Orvantis.App

// The notifications panel's layer: a backdrop of black at 40 % ("Fermer": a tap closes) and the
// panel moving in over 280 ms, from the right (440 wide, full height) on desktop and tablet, from
// the bottom (full width, 88 % high, upper corners 32) on mobile. Each opening builds a new body.
Item {
    id: panelLayer

    property var router: AppRouter
    property var controller: ShellController
    property bool mobile: false
    property bool shown: false
    property real position: 0
    readonly property bool isOpen: shown

    visible: position > 0 || shown
    enabled: shown

    function show(isMobile) {
        ZvHover.releaseAll();
        mobile = isMobile;
        bodyLoader.active = false;
        bodyLoader.active = true;
        shown = true;
        enter.restart();
    }
    function close() {
        if (!shown)
            return;
        shown = false;
        leave.restart();
    }

    NumberAnimation {
        id: enter
        target: panelLayer
        property: "position"
        to: 1
        duration: 280
        easing.type: Easing.OutCubic
    }
    NumberAnimation {
        id: leave
        target: panelLayer
        property: "position"
        to: 0
        duration: 200
        easing.type: Easing.OutCubic
        onFinished: bodyLoader.active = false
    }

    Rectangle {
        objectName: "notificationsBackdrop"
        anchors.fill: parent
        color: "black"
        opacity: 0.4 * panelLayer.position
        Accessible.name: qsTr("Fermer")
        MouseArea {
            anchors.fill: parent
            onClicked: panelLayer.close()
        }
    }

    Item {
        id: panel
        objectName: "notificationsPanelBox"
        width: panelLayer.mobile ? panelLayer.width : Math.min(440, panelLayer.width)
        height: panelLayer.mobile ? panelLayer.height * 0.88 : panelLayer.height
        x: panelLayer.mobile ? 0 : panelLayer.width - width * panelLayer.position
        y: panelLayer.mobile ? panelLayer.height - height * panelLayer.position : 0
        clip: true

        MouseArea {
            anchors.fill: parent
        }
        Rectangle {
            anchors.fill: parent
            anchors.bottomMargin: panelLayer.mobile ? -32 : 0
            radius: panelLayer.mobile ? 32 : 0
            color: ZvTheme.surface
        }
        Item {
            anchors.fill: parent
            Loader {
                id: bodyLoader
                anchors.fill: parent
                active: false
                sourceComponent: NotificationsPanelBody {
                    objectName: "notificationsPanelBody"
                    router: panelLayer.router
                    controller: panelLayer.controller
                    mobile: panelLayer.mobile
                    onCloseRequested: panelLayer.close()
                }
            }
        }
    }
}
